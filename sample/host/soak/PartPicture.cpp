/*
 * Turns a part into one text line per feature, so that two moments of it can be compared as
 * strings. The constructor takes the features in tree order, writes name, type, inputs and other
 * values into the first half of a line, and puts a fingerprint of the result's vertices into the
 * second. IsAsBefore holds two such lists against each other, and Describe prints one. A picture
 * keeps text alone, so it stays usable after the features it was taken from are removed.
 */
#include "PartPicture.h"

#include <model/VEKIDescendants.h>
#include <model/VEKSpecObject.h>
#include <model/VEKStartUp.h>
#include <shape/VEKIKvoBRep.h>
#include <shape/VEKPyvUtilitiesBody.h>
#include <topology/VEKBody.h>
#include <topology/VEKCell.h>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

/// Enough digits that a moved vertex shows, few enough that a value computed twice reads the same.
std::string Number(double value)
{
    char text[32];
    // Negative zero equals 0 and becomes 0.0 here; otherwise it would print as "-0" and look like
    // a change.
    std::snprintf(text, sizeof text, "%.9g", value == 0 ? 0.0 : value);
    return text;
}

std::string TextOf(const VEKAttrValue& value)
{
    if (const auto* number = std::get_if<double>(&value))
        return Number(*number);
    if (const auto* whole = std::get_if<int>(&value))
        return std::to_string(*whole);
    if (const auto* flag = std::get_if<bool>(&value))
        return *flag ? "true" : "false";
    if (const auto* text = std::get_if<VEKUnicodeString>(&value))
        return '"' + text->Str() + '"';
    return {};
}

/// The values that are not inputs; those are named apart.
std::string ValuesOf(const VEKSpecObject& feature)
{
    std::string values;
    for (const VEKAttrDefinition& attribute : feature.GetStartUp().attributes) {
        // Inputs are told apart by IsGone in the constructor; listing them here as well would make
        // a removed input show as a changed value.
        if (attribute.kind == VEKAttrSpecObject || attribute.kind == VEKAttrComponent ||
            attribute.kind == VEKAttrObject)
            continue;
        const auto count = static_cast<int>(feature.CountValues(attribute.name));
        for (int index = 0; index < count; ++index)
            if (const VEKAttrValue* value = feature.GetValue(attribute.name, attribute.list ? index + 1 : 0))
                values += " " + attribute.name.Str() + "=" + TextOf(*value);
    }
    return values;
}

/// The vertices of the result, as a short fingerprint: a surface has too many of them to be read.
std::string GeometryOf(const VEKISpecObject_var& feature)
{
    const VEKBody* body = VEKPyvUtilitiesBody::GetFirstBody(feature);
    if (!body)
        return {};
    std::string coordinates;
    int count = 0;
    for (const VEKCell* vertex : body->GetAllCells(0)) {
        const VEKMathPoint position = vertex->GetPosition();
        coordinates += Number(position.x) + "," + Number(position.y) + "," + Number(position.z) + ";";
        ++count;
    }
    // The coordinates are joined in the order of the cells, so the same vertices in another order
    // give another fingerprint. std::hash promises equal results within one run only, so the
    // number must not be kept for a later run.
    return " geometry " + std::to_string(count) + " vertices #" + std::to_string(std::hash<std::string>()(coordinates));
}

} // namespace

PartPicture::PartPicture(const VEKISpecObject_var& part, const VEKListValVEKISpecObject_var& workedOn)
{
    for (const VEKISpecObject_var& feature : FeaturesOf(part)) {
        std::string line = feature->GetName().Str() + " (" + feature->GetType().Str() + ")";
        const char* separator = " <- ";
        const VEKSpecObject& own = *VEKSpecObject::Of(feature);
        for (const VEKISpecObject_var& input : own.GetInputs()) {
            // A null input does not count as gone, so it is written as "null".
            if (IsGone(input))
                continue;
            line += separator + (input ? input->GetName().Str() : std::string("null"));
            separator = ", ";
        }
        std::optional<std::string> shape;
        // An empty shape is still a shape to IsAsBefore. Compare pictures taken with the same
        // features worked on, or the fingerprint of one will differ from the empty text of the
        // other.
        if (workedOn.Contains(feature))
            shape = "";
        else if (feature->IsUpToDate())
            shape = GeometryOf(feature);
        _lines.push_back({line + ValuesOf(own), shape});
    }
}

bool PartPicture::IsAsBefore(const PartPicture& earlier) const
{
    // Lists of unequal length are never equal, so an added or removed feature shows. The test has
    // a direction: a shape missing from the earlier picture is ignored, but one that is missing
    // only now counts as a change.
    return std::ranges::equal(_lines, earlier._lines, [](const Line& now, const Line& then) {
        return now.feature == then.feature && (!then.shape || now.shape == then.shape);
    });
}

std::string PartPicture::Describe() const
{
    std::string text;
    for (const Line& line : _lines)
        text += "    " + line.feature + line.shape.value_or(" waiting for an update") + '\n';
    return text;
}

bool PartPicture::IsGone(const VEKISpecObject_var& input)
{
    // A sub-element loses its owner when that is removed.
    const VEKIKvoBRep_var subElement = input;
    return input && (input->IsRemoved() || (subElement && !subElement->GetSupport()));
}

VEKListValVEKISpecObject_var PartPicture::FeaturesOf(const VEKISpecObject_var& part)
{
    VEKListValVEKISpecObject_var features;
    // A null part, or one without this interface, leaves descendants null, and the test stops
    // before the part is used. The result is then an empty list.
    if (const VEKIDescendants_var descendants = part; descendants && !part->IsRemoved())
        descendants->GetAllChildren(VEKISpecObject::ClassName(), features);
    return features;
}
