#pragma once

#include <commands/VEKNotification.h>
#include <model/VEKISpecObject.h>
#include <quorlith/Export.h>

/// Sent by the remove button of a selector list. A multi selector names the features; a plain list leaves them to
/// the command, which reads its selection.
class QUORLITH_API VEKKFLUIRemoveNotification : public VEKNotification
{
    VEK_DECLARE_CLASS(VEKKFLUIRemoveNotification);

    /// A null feature is ignored.
    void AppendSpecToRemove(const VEKISpecObject_var& feature);
    void EmptyListSpecToRemove() { _features.RemoveAll(); }
    VEKListValVEKISpecObject_var GetListOfSpecToRemove() const { return _features; }

private:
    VEKListValVEKISpecObject_var _features;
};
