#pragma once

#include <foundation/VEKList.h>
#include <quorlith/Export.h>
#include <widgets/VEKDlgFrame.h>

#include <memory>

class VEKIStandardUIObject;

/// A panel of the host's standards editor: one row for each child of a standard object, with the title and the editor
/// of that child's first parameter.
class QUORLITH_API VEKKFLUIStdPanelAdapter : public VEKDlgFrame
{
public:
    /// The object, which may be null, is held for as long as the panel lives.
    VEKKFLUIStdPanelAdapter(VEKIStandardUIObject* object, VEKDlgFrame* parent, const VEKString& name);

    /// Fails only without an object. A second call adds nothing.
    virtual HRESULT Build();

    /// There is nothing to commit: the editors write their values themselves.
    virtual HRESULT CommitModification() { return S_OK; }

private:
    VEKRef<VEKIStandardUIObject> _object;
    std::unique_ptr<VEKListValVEKBaseUnknown_var> _children;
};
