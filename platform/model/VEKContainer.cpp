#include <model/VEKContainer.h>

#include <model/VEKDocument.h>
#include <model/VEKICatalogManager.h>
#include <model/VEKICutAndPastable.h>
#include <model/VEKIDescendants.h>
#include <model/VEKModelMark.h>
#include <model/VEKSpecObject.h>

VEKContainer::~VEKContainer()
{
    Close();
}

void VEKContainer::Close()
{
    _closed = true;
    for (const auto& [rank, feature] : _membersByRank)
        feature->Clear();
    _membersByRank.clear();
    _catalogs.clear();
}

VEKISpecObject_var VEKContainer::CreateFeature(const VEKUnicodeString& type)
{
    const VEKStartUp* startUp = VEKStartUp::Find(type);
    if (!startUp || _closed)
        return nullptr;
    const VEKRef<VEKSpecObject> feature = VEKAdopt(startUp->create ? startUp->create() : new VEKSpecObject);
    feature->Instantiate(*startUp, *this, ++_lastRank);

    const VEKUnicodeString& baseName = startUp->baseName.IsEmpty() ? type : startUp->baseName;
    feature->_state.name = baseName + "." + VEKUnicodeString::FromNumber(++_lastNumbers[baseName]);
    feature->Edit().removed = false; // To a mark, a new feature is a removed one that has come back.
    Enlist(*feature);
    return feature;
}

int VEKContainer::ListMembers(const VEKUnicodeString& type, VEKListValVEKISpecObject_var& oMembers) const
{
    const int before = oMembers.Size();
    for (const auto& [rank, feature] : _membersByRank)
        if (type.IsEmpty() || feature->GetStartUp().type == type)
            oMembers.Append(feature);
    return oMembers.Size() - before;
}

VEKIContainer_var VEKContainer::GetCatalogContainer(const VEKUnicodeString& catalog)
{
    const std::vector<VEKUnicodeString> types = VEKStartUp::ListTypes(catalog);
    if (types.empty())
        return nullptr;
    VEKRef<VEKContainer>& opened = _catalogs[catalog];
    // A library loaded since the catalog was opened may have declared more types.
    if (!opened || opened->_membersByRank.size() != types.size()) {
        opened = VEKMake<VEKContainer>();
        // A start-up stands for its type, so it bears no number.
        for (const VEKUnicodeString& type : types)
            if (VEKSpecObject* startUp = VEKSpecObject::Of(opened->CreateFeature(type)))
                if (const VEKUnicodeString& name = startUp->GetStartUp().baseName; !name.IsEmpty())
                    startUp->SetName(name);
    }
    return opened;
}

void VEKContainer::BeforeChange(VEKSpecObject& feature)
{
    for (VEKModelMark* mark : _marks)
        mark->Remember(feature);
    if (_document)
        _document->SetDirtyStatus(VEKIbzDocModified);
}

void VEKContainer::Enlist(VEKSpecObject& feature)
{
    if (feature.IsRemoved())
        _membersByRank.erase(feature._rank);
    else
        _membersByRank.try_emplace(feature._rank, VEKShare(&feature));
}

namespace {

class CatalogManager : public VEKExtension<VEKICatalogManager, VEKContainer>
{
public:
    VEKIContainer_var GetCatalogContainer(const VEKUnicodeString& catalog) override
    {
        return Impl().GetCatalogContainer(catalog);
    }
};

class CutAndPastable : public VEKExtension<VEKICutAndPastable, VEKContainer>
{
public:
    void Extract(const VEKListValVEKBaseUnknown_var& objects, VEKListValVEKBaseUnknown_var& oExtracted) override
    {
        for (const VEKISpecObject_var feature : objects) {
            if (!feature)
                continue;
            VEKListValVEKISpecObject_var family{feature};
            if (const VEKIDescendants_var descendants = feature)
                descendants->GetAllChildren(VEKISpecObject::ClassName(), family);
            for (const VEKISpecObject_var& member : family)
                oExtracted.Append(member);
        }
    }

    void Remove(const VEKListValVEKBaseUnknown_var& objects) override
    {
        for (const VEKBaseUnknown_var& object : objects)
            if (VEKSpecObject* feature = VEKSpecObject::Of(object))
                feature->Remove();
    }
};

VEK_EXTEND(CatalogManager, "VEKContainer");
VEK_EXTEND(CutAndPastable, "VEKContainer");

} // namespace
