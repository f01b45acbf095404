#include "PartPicture.h"

#include <model/VEKIDescendants.h>
#include <model/VEKSpecObject.h>

PartPicture::PartPicture(const VEKISpecObject_var& part)
{
    for (const VEKISpecObject_var& feature : FeaturesOf(part)) {
        std::string line = feature->GetName().Str() + " (" + feature->GetType().Str() + ")";
        const char* separator = " <- ";
        for (const VEKISpecObject_var& input : VEKSpecObject::Of(feature)->GetInputs()) {
            line += separator + (input ? input->GetName().Str() : std::string("null"));
            separator = ", ";
        }
        _lines.push_back(std::move(line));
    }
}

std::string PartPicture::Describe() const
{
    std::string text;
    for (const std::string& line : _lines)
        text += "    " + line + '\n';
    return text;
}

VEKListValVEKISpecObject_var PartPicture::FeaturesOf(const VEKISpecObject_var& part)
{
    VEKListValVEKISpecObject_var features;
    if (const VEKIDescendants_var descendants = part; descendants && !part->IsRemoved())
        descendants->GetAllChildren(VEKISpecObject::ClassName(), features);
    return features;
}
