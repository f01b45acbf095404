#pragma once

#include <commands/VEKNotification.h>
#include <model/VEKISpecObject.h>
#include <quorlith/Export.h>

/// Sent by the invert button of a selector list. A multi selector names the features of the selected lines.
class QUORLITH_API VEKKFLUIInvertNotification : public VEKNotification
{
    VEK_DECLARE_CLASS(VEKKFLUIInvertNotification);

    /// A null feature is ignored.
    void AppendSpec(const VEKISpecObject_var& feature);
    void EmptyListSpec() { _features.RemoveAll(); }
    VEKListValVEKISpecObject_var GetListOfSpec() const { return _features; }

private:
    VEKListValVEKISpecObject_var _features;
};
