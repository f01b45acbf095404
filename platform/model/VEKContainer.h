#pragma once

#include <model/VEKIContainer.h>

#include <map>

class VEKDocument;
class VEKModelMark;
class VEKSpecObject;

/// Owns features, names them, and tells its marks what is about to change.
class VEK_API VEKContainer : public VEKIContainer
{
    VEK_CLASS(VEKContainer, VEKIContainer);

    VEKContainer() = default;
    VEKContainer(const VEKContainer&) = delete;
    ~VEKContainer() override;

    VEKISpecObject_var CreateFeature(const VEKUnicodeString& type) override;
    int ListMembers(const VEKUnicodeString& type, VEKListValVEKISpecObject_var& oMembers) const override;

    VEKDocument* GetDocument() const { return _document; }
    VEKIContainer_var GetCatalogContainer(const VEKUnicodeString& catalog);

protected:
    /// The feature has lost its children, but still has its father and its users.
    virtual void BeforeRemoval(VEKSpecObject&) {}

private:
    friend class VEKDocument;
    friend class VEKModelMark;
    friend class VEKSpecObject;

    void BeforeChange(VEKSpecObject& feature);
    /// Makes the list of members agree with whether the feature is removed.
    void Enlist(VEKSpecObject& feature);
    void Close();

    VEKWeak<VEKDocument> _document;
    std::map<long, VEKRef<VEKSpecObject>> _membersByRank;
    std::map<VEKUnicodeString, int> _lastNumbers;
    std::map<VEKUnicodeString, VEKRef<VEKContainer>> _catalogs;
    std::vector<VEKModelMark*> _marks;
    long _lastRank = 0;
    bool _closed = false;
};
