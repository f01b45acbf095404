/*
 * Registers the axis system panel with the object modeler and puts its own message catalog ahead
 * of those of the base adapter.
 */
#include "VEKKFLUIStdAxisSystemPanel.h"

#include <model/VEKIStandardUserFrame.h>

VEK_IMPLEMENT_COMPONENT(VEKKFLUIStdAxisSystemPanel, VEKBaseUnknown);
VEK_REGISTER_CHAINED_TIE(VEKIStandardUserFrame, VEKKFLUIStdAxisSystemPanel);

const char* VEKKFLUIStdAxisSystemPanel::GetResourceFilename(int index) const
{
    // Index 0 gives this class's name; index 1 asks the base for its index 0, so no catalog of the
    // base is skipped.
    return index <= 0 ? ClassName() : VEKKFLUIStdPanelAdapter::GetResourceFilename(index - 1);
}
