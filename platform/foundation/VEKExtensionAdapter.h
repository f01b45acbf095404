#pragma once

#include <foundation/VEKBaseUnknown.h>

/// The base of extensions that are reached through a TIE. GetImpl answers the extended object.
class VEK_API VEKExtensionAdapter : public VEKBaseUnknown
{
    VEK_CLASS(VEKExtensionAdapter, VEKBaseUnknown);
};
