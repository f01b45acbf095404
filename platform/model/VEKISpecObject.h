#pragma once

#include <foundation/VEKList.h>
#include <model/VEKAttrKey.h>
#include <model/VEKIContainer.h>

class VEKSpecPointing;
using VEKListPtrVEKSpecPointing = VEKList<VEKSpecPointing>; ///< It holds its pointings, which end with it.

/// A feature: an object of a late type, with attributes, that lives in a container.
///
/// A feature that was removed, or whose document was closed, stays a valid object for those who hold it. It has no
/// father and no values, and refuses to be changed.
class VEK_API VEKISpecObject : public VEKBaseUnknown
{
    VEK_INTERFACE(VEKISpecObject, VEKBaseUnknown);

    virtual VEKUnicodeString GetType() const = 0;
    /// True for the feature's own type and for its ancestors.
    virtual bool IsSubTypeOf(const VEKUnicodeString& type) const = 0;
    /// The name that the user sees, such as "Point.1".
    virtual VEKUnicodeString GetName() const = 0;

    virtual VEKISpecObject_var GetFather() const = 0;
    virtual VEKIContainer_var GetFeatContainer() const = 0;
    virtual bool IsRemoved() const = 0;

    /// On a no, the argument receives a feature that awaits its update: this one or one of its members.
    virtual bool IsUpToDate(VEKISpecObject_var* oOutdated = nullptr) const = 0;
    /// A feature that goes out of date takes with it all that point to it.
    virtual void SetUpToDate(bool upToDate) = 0;
    /// Builds what is out of date, inputs first. Raises the platform's error when a build fails.
    virtual void Update() = 0;
    virtual int GetUpdateStamp() const = 0;

    /// The element kind is that of a list's members. Fails when the name is taken.
    virtual HRESULT AddAttribute(const VEKUnicodeString& name, VEKAttrKind kind,
                                 VEKAttrKind elementKind = VEKAttrInteger) = 0;

    /// The attributes that point to this feature, the father's aggregation among them. Fails once it is removed.
    virtual HRESULT GetPointings(VEKListPtrVEKSpecPointing& oPointings) const = 0;
};

/// One attribute of one feature that points to another.
class VEKSpecPointing
{
public:
    VEKSpecPointing(VEKISpecObject_var owner, VEKAttrKey key) : _owner(std::move(owner)), _key(std::move(key)) {}

    const VEKISpecObject_var& GetAccess() const { return _owner; }
    const VEKUnicodeString& GetAttributeName() const { return _key.GetName(); }

private:
    VEKISpecObject_var _owner;
    VEKAttrKey _key;
};

/// Exchanges the names of two features.
VEK_API void VEKUjoSwapAutoNaming(VEKBaseUnknown* first, VEKBaseUnknown* second);
