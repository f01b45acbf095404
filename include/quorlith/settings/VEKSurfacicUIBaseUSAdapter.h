#pragma once

#include <quorlith/settings/VEKSurfacicUIUSAdapter.h>

/// The "General" page of the host's settings editor.
class QUORLITH_API VEKSurfacicUIBaseUSAdapter : public VEKSurfacicUIUSAdapter
{
public:
    VEKSurfacicUIBaseUSAdapter();

    using VEKSurfacicUIUSAdapter::CancelModification;

    void BuildEditor(VEKEditorPage* parent) override;
    /// Also has the views follow the restored values.
    void CancelModification(VEKSettingRepository*) override;
};
