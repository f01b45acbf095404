#pragma once

#include <model/VEKISpecObject.h>
#include <shape/VEKIVopPartInfrastructurePreferencesAtt.h>

class VEKPathElement;
class VEKSurfacicUIStateCommand;

/// What the feature commands ask of a feature, and tell it. A feature that is empty, or lacks the interface, has
/// nothing to answer and is told nothing.
namespace FeatureQueries {

/// The depth at which a change is announced: the feature and what it holds.
inline constexpr int WithChildren = 1;

bool IsAlive(const VEKISpecObject_var& feature);
/// A path leads nowhere once any feature on it is removed: a sub-element goes with what it is a part of.
bool IsGone(const VEKPathElement& path);
bool IsOfType(const VEKISpecObject_var& feature, const char* lateType);
bool IsMultiSelection(const VEKISpecObject_var& feature);
bool IsDatum(const VEKISpecObject_var& feature);
bool IsHidden(const VEKISpecObject_var& feature);

/// All that a multi-selection feature lists, those beyond its count included; any other feature alone.
VEKListValVEKISpecObject_var MembersOf(const VEKISpecObject_var& feature);

int KeepModeOf(const VEKISpecObject_var& feature, int fallBack = 0);
void SetKeepMode(const VEKISpecObject_var& feature, int mode);

/// Whether the feature is of the kind that modifies its inputs.
bool Modifies(const VEKISpecObject_var& feature);
bool ModifiesInPlace(const VEKISpecObject_var& feature);
VEKListValVEKBaseUnknown_var ListModified(const VEKISpecObject_var& feature);
/// The features among those, whatever the kind.
VEKListValVEKISpecObject_var ListModifiedFeatures(const VEKISpecObject_var& feature);
/// The same for a feature that `Modifies`; nothing for any other.
VEKListValVEKISpecObject_var ModifiedInputsOf(const VEKISpecObject_var& feature);
VEKISpecObject_var MainInputOf(const VEKISpecObject_var& feature);

/// The feature's path under the working path of the current editor.
VEKRef<VEKPathElement> PathInEditor(const VEKISpecObject_var& feature);

/// Writes and announces the show attribute when it differs. Fails for a feature without visual properties.
HRESULT ChangeShowAttribute(const VEKISpecObject_var& feature, int show);
void Redraw(const VEKISpecObject_var& feature);
void AnnounceModification(const VEKISpecObject_var& feature);

bool IsInputsDisplayOn();

/// Empty in a host without part infrastructure.
VEKIVopPartInfrastructurePreferencesAtt_var Preferences();
bool PrefersReplacing(const VEKIVopPartInfrastructurePreferencesAtt_var& preferences);
void MarkDatumModeUsed();

/// While it lives, the command's own feature counts among those that modify and absorb their inputs.
class [[nodiscard]] DescriptionInEffect
{
public:
    explicit DescriptionInEffect(VEKSurfacicUIStateCommand& command);
    DescriptionInEffect(const DescriptionInEffect&) = delete;
    DescriptionInEffect& operator=(const DescriptionInEffect&) = delete;
    ~DescriptionInEffect();

private:
    VEKSurfacicUIStateCommand& _command;
    int _formerMode;
};

} // namespace FeatureQueries
