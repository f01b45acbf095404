#pragma once

#include <model/VEKDocument.h>
#include <model/VEKISpecObject.h>

/// A document that holds one part. The part starts with an empty body, "PartBody", and an empty geometrical set,
/// which is its current feature.
class VEK_API VEKPartDocument : public VEKDocument
{
    VEK_CLASS(VEKPartDocument, VEKDocument);

    explicit VEKPartDocument(const VEKUnicodeString& name = "Part1");

    VEKISpecObject_var GetPart() const;
};
