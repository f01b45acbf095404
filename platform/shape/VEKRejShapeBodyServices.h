#pragma once

#include <model/VEKISpecObject.h>

/// The features of a shape body, where one that modifies another absorbs it.
class VEK_API VEKRejShapeBodyServices
{
public:
    /// What a command is doing with a feature.
    enum Management
    {
        NeverManaged = -1,
        CreationBegins = 0,
        CreationEnds = 1,
        EditionBegins = 2,
        EditionEnds = 3,
    };

    /// Notes it on the object, for the tree to show. Null is ignored.
    static void ManageObjectInShapeBody(VEKBaseUnknown* object, Management management);
    static Management GetManagement(const VEKBaseUnknown* object);

    static bool BelongsToShapeBody(const VEKISpecObject_var& feature);

    /// The features that take this one as their main input.
    static VEKListValVEKISpecObject_var GetInverseMainInputs(const VEKISpecObject_var& feature);
};
