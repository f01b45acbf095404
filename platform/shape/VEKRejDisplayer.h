#pragma once

#include <foundation/Handles.h>

class VEKISO;
class VEKModelForRep3D;

/// Shows a B-rep feature, which has no drawing of its own, in the interactive set of the editor that was current
/// when the displayer was made. What it shows cannot be picked, and goes with it.
class VEK_API VEKRejDisplayer : public VEKBaseUnknown
{
    VEK_CLASS(VEKRejDisplayer, VEKBaseUnknown);

    VEKRejDisplayer();
    VEKRejDisplayer(const VEKRejDisplayer&) = delete;
    VEKRejDisplayer& operator=(const VEKRejDisplayer&) = delete;
    ~VEKRejDisplayer() override;

    /// Replaces what was shown. Anything but a B-rep feature with a body shows nothing.
    void Show(const VEKBaseUnknown_var& element);
    void Hide();

private:
    VEKWeak<VEKISO> _iso;
    VEKRef<VEKModelForRep3D> _model;
};
