#pragma once

#include <foundation/VEKList.h>
#include <widgets/VEKDlgFrame.h>

class VEKDlgEditor;
VEK_DECLARE_HANDLE(VEKISpecObject);

/// The text of the "Information" page: a feature's name, and the counts of its cells and of its mesh elements.
class VEKJovFeatureInfoPageDlg : public VEKDlgFrame
{
public:
    static constexpr const char* Catalog = "VEKJovFeatureInfoPageDlg";

    explicit VEKJovFeatureInfoPageDlg(VEKDialog* parent);

    const char* GetResourceFilename(int index) const override;

    void Build();

    /// Leaves the page empty unless there is exactly one object, and it has a body.
    void Fill(const VEKListValVEKBaseUnknown_var& objects);

    /// The feature at the end of a selected path; empty for anything else.
    static VEKISpecObject_var FeatureOf(const VEKBaseUnknown_var& selected);

private:
    VEKDlgEditor* _editor = nullptr;
};
