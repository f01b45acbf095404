#pragma once

#include <foundation/VEKExtensionAdapter.h>

/// The base of the extensions of VEKEditorManager that make a page; each answers a kind of VEKIGenericFactory.
class VEK_API VEKEditorFactory : public VEKExtensionAdapter
{
    VEK_CLASS(VEKEditorFactory, VEKExtensionAdapter);
};
