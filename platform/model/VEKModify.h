#pragma once

#include <commands/VEKNotification.h>

/// The model event that says an object has changed. It belongs to its maker and only borrows the object.
class VEK_API VEKModify : public VEKNotification
{
    VEK_CLASS(VEKModify, VEKNotification);

    /// The identifier names the interface whose view of the object is stale; the depth how far below it that holds.
    explicit VEKModify(VEKBaseUnknown* object, const IID& = VEKBaseUnknown::ClassId(), int /*depth*/ = 1)
        : VEKNotification(0), _object(object)
    {}

    VEKBaseUnknown* GetObject() const { return _object; }

private:
    VEKBaseUnknown* _object;
};
