#pragma once

#include <model/VEKISpecObject.h>
#include <scene/VEKPathElement.h>

#include <optional>

// What the input widgets need to know of the features they show.

class VEKHSO;
class VEKNotification;

/// The option of a 3D label's `SetReferenceSpec` that makes it find its place on the feature.
inline constexpr int computeLabelPlace = 1;

/// Both are null without a current editor.
VEKHSO* CurrentHighlightedSet();
VEKRef<VEKPathElement> WorkingPath();
/// Null without a working path, and for a feature that cannot build its path.
VEKRef<VEKPathElement> PathOf(const VEKISpecObject_var& feature, const VEKRef<VEKPathElement>& workingPath);

/// 0 for a point, 1 for a curve, 2 for a surface; nothing for anything else.
std::optional<int> FindElementDimension(const VEKISpecObject_var& feature);

bool IsInvertedBRep(const VEKISpecObject_var& feature);
/// A B-rep feature or a local inverse can change its orientation, and with it its name, and stay the same feature.
bool MayTurnRoundInPlace(const VEKISpecObject_var& feature);
/// Whether the command-stack notification is about an inverse, whose result then takes the inverse's own line.
bool IsAboutAnInverse(const VEKNotification* stackNotification);

bool HasEditCommand(const VEKISpecObject_var& feature);
/// One that has a keep mode, is an inverse, or was made on the fly: the kinds that are edited from the field they fill.
bool IsEditedFromItsField(const VEKISpecObject_var& feature);
bool IsLockedAgainstEdition(const VEKISpecObject_var& feature);
bool IsDatumSketch(const VEKISpecObject_var& feature);

/// Whether two B-rep features designate the same cells, or one a part of the other's.
bool DesignateSameCells(const VEKISpecObject_var& feature, const VEKISpecObject_var& entry);

/// Those of the line numbers that a list of that size has, ascending and each once.
std::vector<int> DistinctLines(const int* lines, int count, int size);
/// Takes out the features of those lines (from 0, ascending and distinct) in one pass, and answers them.
VEKListValVEKISpecObject_var TakeLines(VEKListValVEKISpecObject_var& features, const std::vector<int>& lines);
