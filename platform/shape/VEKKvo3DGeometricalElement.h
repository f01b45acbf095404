#pragma once

#include <model/VEKSpecObject.h>
#include <shape/VEKIBRepAccess.h>

#include <unordered_map>

class VEKCldBody;

/// The class of the features that have a result: a body or a cloud of points.
class VEK_API VEKKvo3DGeometricalElement : public VEKSpecObject
{
    VEK_CLASS(VEKKvo3DGeometricalElement, VEKSpecObject);

    /// Null for any other object.
    template <class Interface>
    static VEKKvo3DGeometricalElement* Of(const VEKVar<Interface>& object)
    {
        return VEKQuery<VEKKvo3DGeometricalElement>(object.GetImpl());
    }

    /// The feature whose result the body is, or null.
    static VEKKvo3DGeometricalElement* OwnerOf(const VEKBody* body);

    /// For build functions: the body of the input in that attribute. Raises the platform's error when there is none.
    static VEKRef<VEKBody> GetInputBody(const VEKSpecObject& feature, const VEKAttrKey& key, int index = 0);

    /// For build functions, and for datums. A body that is already another feature's result is copied.
    static void SetResult(VEKSpecObject& feature, const VEKRef<VEKBody>& body);
    static void SetResult(VEKSpecObject& feature, const VEKRef<VEKCldBody>& cloud);

    VEKBody* GetBody() const;
    VEKCldBody* GetCloud() const;
    bool IsDatum() const;

    /// Empty for a cell that the result does not have.
    VEKIBRepAccess_var GetAccess(VEKCell& cell);

protected:
    void Build() override;

private:
    const VEKBaseUnknown* GetResult() const;

    std::unordered_map<const VEKCell*, VEKWeak<VEKIBRepAccess>> _accesses;
};
