/*
 * Turns one list of names into a family of exported notification classes that differ only in their
 * type, so a receiver can tell them apart by class alone. The list macro takes another macro as
 * its argument and applies it to each name; here that argument writes a class declaration. The
 * list stays defined for whoever includes the header, so the same names can be run through another
 * macro, while the declaring macro is dropped after its single use.
 */
#pragma once

#include <commands/VEKNotification.h>
#include <quorlith/Export.h>

/// What the parts of the concept assistant, which lives in other libraries, tell each other.
/// None of these notifications has data, and each belongs to its maker.
#define VEK_ASSISTANT_NOTIFICATIONS(EACH)                                                                              \
    EACH(VEKQONUIAssistantFeatureCenterTreeNotif)                                                                      \
    EACH(VEKQONUIAssistantFeatureChildEditionNotif)                                                                    \
    EACH(VEKQONUIAssistantFeatureChildNextNotif)                                                                       \
    EACH(VEKQONUIAssistantFeatureChildPreviousNotif)                                                                   \
    EACH(VEKQONUIAssistantFeatureChildSelectionNotif)                                                                  \
    EACH(VEKQONUIAssistantFeatureDumpAllNotif)                                                                         \
    EACH(VEKQONUIAssistantFeatureDumpOneNotif)                                                                         \
    EACH(VEKQONUIAssistantFeatureEditionNotif)                                                                         \
    EACH(VEKQONUIAssistantFeatureGeometryDisplayNotif)                                                                 \
    EACH(VEKQONUIAssistantFeatureNameUpdateNotif)                                                                      \
    EACH(VEKQONUIAssistantFeatureOrientationDisplayNotif)                                                              \
    EACH(VEKQONUIAssistantFeatureParentEditionNotif)                                                                   \
    EACH(VEKQONUIAssistantFeatureParentNextNotif)                                                                      \
    EACH(VEKQONUIAssistantFeatureParentPreviousNotif)                                                                  \
    EACH(VEKQONUIAssistantFeatureParentSelectionNotif)                                                                 \
    EACH(VEKQONUIAssistantFeatureParentsChildrenNotif)                                                                 \
    EACH(VEKQONUIAssistantFeatureReframeOnNotif)                                                                       \
    EACH(VEKQONUIAssistantFeatureStrategyNotif)

// The closing semicolon belongs to the macro because the rows of the list have no separator
// between them. A line comment inside the body would swallow the rest of it, since the backslashes
// join the lines before comments are removed.
#define VEK_DECLARE_ASSISTANT_NOTIFICATION(Class)                                                                      \
    class QUORLITH_API Class : public VEKNotification                                                                  \
    {                                                                                                                  \
        VEK_DECLARE_CLASS(Class);                                                                                      \
    };
// The macro is passed by its bare name and expands only once the list puts a parenthesis after it.
// The first row thus becomes `class QUORLITH_API VEKQONUIAssistantFeatureCenterTreeNotif : public
// VEKNotification { ... };`. It must therefore still be defined here, and the `#undef` has to come
// after.
VEK_ASSISTANT_NOTIFICATIONS(VEK_DECLARE_ASSISTANT_NOTIFICATION)
#undef VEK_DECLARE_ASSISTANT_NOTIFICATION
