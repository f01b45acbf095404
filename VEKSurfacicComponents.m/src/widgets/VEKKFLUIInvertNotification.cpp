#include <quorlith/widgets/VEKKFLUIInvertNotification.h>

VEK_IMPLEMENT_COMPONENT(VEKKFLUIInvertNotification, VEKNotification);

void VEKKFLUIInvertNotification::AppendSpec(const VEKISpecObject_var& feature)
{
    if (feature)
        _features.Append(feature);
}
