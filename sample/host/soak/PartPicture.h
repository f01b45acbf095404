#pragma once

#include <model/VEKISpecObject.h>

#include <optional>
#include <string>
#include <vector>

/// What a user could tell of a part without opening it: each feature's name and type, in the order of the tree, with
/// the names of its inputs, its other values and the shape of its result.
class PartPicture
{
public:
    PartPicture() = default;
    /// The results of the features being worked on are left out: their commands compute them again when they resume.
    explicit PartPicture(const VEKISpecObject_var& part, const VEKListValVEKISpecObject_var& workedOn = {});

    /// Whether nothing visible has changed since the earlier picture. The result of a feature that waited for an
    /// update then was no shape of the part yet, as any update may compute it: it is compared with nothing.
    bool IsAsBefore(const PartPicture& earlier) const;

    /// One feature a line.
    std::string Describe() const;

    /// Whether a feature's input leads nowhere: it is removed, or a sub-element of a removed feature. Such an input is
    /// left out of the picture, as the user cannot tell it from none.
    static bool IsGone(const VEKISpecObject_var& input);

    /// The features below a part, tools among them, in the order of the tree.
    static VEKListValVEKISpecObject_var FeaturesOf(const VEKISpecObject_var& part);

private:
    struct Line
    {
        std::string feature;
        /// Empty for a feature without a result, none for one that waits for an update.
        std::optional<std::string> shape;
    };
    std::vector<Line> _lines;
};
