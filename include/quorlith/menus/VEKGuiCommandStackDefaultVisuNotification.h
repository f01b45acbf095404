#pragma once

#include <commands/VEKNotification.h>
#include <model/VEKISpecObject.h>
#include <quorlith/Export.h>

/// Asks for one of the host's display commands, named by its header, to be run on some features.
class QUORLITH_API VEKGuiCommandStackDefaultVisuNotification : public VEKNotification
{
    VEK_DECLARE_CLASS(VEKGuiCommandStackDefaultVisuNotification);

    explicit VEKGuiCommandStackDefaultVisuNotification(const VEKString& headerName);

    VEKString GetHeaderName() const { return _headerName; }
    void GetListOfFeatures(VEKListValVEKISpecObject_var& oFeatures) const { oFeatures = _features; }
    void SetListOfFeatures(const VEKListValVEKISpecObject_var& features) { _features = features; }

private:
    VEKString _headerName;
    VEKListValVEKISpecObject_var _features;
};
