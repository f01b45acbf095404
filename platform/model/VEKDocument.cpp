#include <model/VEKDocument.h>

#include <model/VEKContainer.h>

VEKDocument::VEKDocument(VEKUnicodeString name, VEKRef<VEKContainer> container)
    : _name(std::move(name)), _container(container ? std::move(container) : VEKMake<VEKContainer>())
{
    _container->_document = this;
}

VEKDocument::~VEKDocument()
{
    _container->Close();
}

VEKIContainer_var VEKDocument::GetRootContainer() const
{
    return _container;
}

HRESULT VEKGetDocumentDirtyStatus(const VEKDocument* document, VEKIbzDocDirtyStatus& oStatus)
{
    if (!document)
        return E_FAIL;
    oStatus = document->GetDirtyStatus();
    return S_OK;
}
