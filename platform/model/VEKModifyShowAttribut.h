#pragma once

#include <model/VEKModify.h>

/// The model event that says an object was shown (0) or hidden (1).
class VEK_API VEKModifyShowAttribut : public VEKModify
{
    VEK_CLASS(VEKModifyShowAttribut, VEKModify);

    VEKModifyShowAttribut(VEKBaseUnknown* object, int show, int depth = 1, int /*geometry*/ = 0)
        : VEKModify(object, VEKBaseUnknown::ClassId(), depth), _show(show)
    {}

    int GetShowAttr() const { return _show; }

private:
    int _show;
};
