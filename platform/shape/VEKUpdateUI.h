#pragma once

#include <model/VEKISpecObject.h>

/// An update as the user sees it: it raises nothing, and tells in a report which features could not be built.
class VEK_API VEKUpdateUI final : public VEKBaseUnknown
{
    VEK_CLASS(VEKUpdateUI, VEKBaseUnknown);

    /// The action after which the features are built; with any other they are only looked at.
    static constexpr int UpdateAndReroute = 1;
    /// The level of a report that gives the reason with each name.
    static constexpr int FullReport = 3;

    static VEKRef<VEKUpdateUI> CreateUpdateUI() { return VEKMake<VEKUpdateUI>(); }

    /// With 1, the whole part of each element is updated.
    void SetUpdateAllArg(int wholePart) { _wholePart = wholePart != 0; }
    /// With 0, the report is added to the former one.
    void SetDestroyOldReport(int destroy) { _destroysOldReport = destroy != 0; }
    void SetAction(int action) { _action = action; }
    void AddElement(const VEKISpecObject_var& feature);

    void Run();
    void CreateReport(int level);

    /// The report that the user is shown: one line for each feature in error.
    static const VEKListValVEKUnicodeString& GetReport();

private:
    VEKListValVEKISpecObject_var _elements;
    int _action = 0;
    bool _wholePart = true;
    bool _destroysOldReport = true;
};
