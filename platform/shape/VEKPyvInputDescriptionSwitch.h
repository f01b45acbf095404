#pragma once

#include <model/VEKISpecObject.h>

/// Lets the feature that a command is working on give its inputs back for the time being, so that they can be seen
/// and picked: in the mode `Suspended` it does not count among the features that modify or absorb another.
class VEK_API VEKPyvInputDescriptionSwitch
{
public:
    /// The modes.
    static constexpr int Suspended = 0;
    static constexpr int Effective = 1;

    /// What can be done to a feature's cached description. Descriptions are worked out at each question here, so
    /// only discarding has an effect.
    static constexpr int BypassCache = 0;
    static constexpr int ResumeCache = 1;
    static constexpr int DiscardCache = 2;

    /// Published on a feature whose description is to be read again.
    static constexpr const char* DescriptionEvent = "InputDescriptionChanged";

    static void SetModeOfInputDescription(int mode);
    static int GetModeOfInputDescription();

    /// The switch does not keep the feature alive.
    static void SetCurrentEditedFeature(const VEKISpecObject_var& feature);
    static VEKISpecObject_var GetCurrentEditedFeature();

    static void ManageInputDescriptionCache(const VEKISpecObject_var& feature, int operation);

    /// Whether the feature is the edited one, or one of its members, in the mode `Suspended`.
    static bool IsSuspended(const VEKISpecObject_var& feature);
};
