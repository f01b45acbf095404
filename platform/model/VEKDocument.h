#pragma once

#include <model/VEKIContainer.h>

class VEKContainer;

enum VEKIbzDocDirtyStatus
{
    VEKIbzDocClean = 0,
    VEKIbzDocModified = 1,
};

/// What an editor opens. Its features are removed when it ends, whoever still holds them or their container.
class VEK_API VEKDocument : public VEKBaseUnknown
{
    VEK_CLASS(VEKDocument, VEKBaseUnknown);

    /// Without a container, the document gets a plain one.
    explicit VEKDocument(VEKUnicodeString name = {}, VEKRef<VEKContainer> container = nullptr);
    VEKDocument(const VEKDocument&) = delete;
    ~VEKDocument() override;

    const VEKUnicodeString& GetName() const { return _name; }
    VEKIContainer_var GetRootContainer() const;

    /// Any change to a feature makes it modified.
    VEKIbzDocDirtyStatus GetDirtyStatus() const { return _status; }
    void SetDirtyStatus(VEKIbzDocDirtyStatus status) { _status = status; }

private:
    VEKUnicodeString _name;
    VEKRef<VEKContainer> _container;
    VEKIbzDocDirtyStatus _status = VEKIbzDocClean;
};

/// Fails without a document.
VEK_API HRESULT VEKGetDocumentDirtyStatus(const VEKDocument* document, VEKIbzDocDirtyStatus& oStatus);
