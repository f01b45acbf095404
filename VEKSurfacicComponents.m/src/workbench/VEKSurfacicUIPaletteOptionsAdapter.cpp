/*
 * Offers the header of the dialog zone as the single palette option, creating it hidden if it is
 * not listed yet.
 */
#include <quorlith/workbench/VEKSurfacicUIPaletteOptionsAdapter.h>

#include <shell/VEKCommandHeaderWithSDOForAgent.h>
#include <shell/VEKIOznDialogForAgent.h>

namespace {

constexpr const char* DialogZone = "HOVDlgZoneHeader";

} // namespace

VEKSurfacicUIPaletteOptionsAdapter::VEKSurfacicUIPaletteOptionsAdapter() = default;
VEKSurfacicUIPaletteOptionsAdapter::~VEKSurfacicUIPaletteOptionsAdapter() = default;

VEKListPtrVEKCommandHeader VEKSurfacicUIPaletteOptionsAdapter::GetPaletteOptions()
{
    VEKCommandHeader* header = VEKCommandHeader::GetHeaderFromList(DialogZone);
    if (!header) {
        // No pointer is kept here: the next call looks the header up under the same id.
        header = new VEKCommandHeaderWithSDOForAgent(DialogZone, VEKIOznDialogForAgent::ClassId());
        header->SetVisibility(false);
    }
    return {header};
}
