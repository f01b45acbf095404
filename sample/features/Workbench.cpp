/*
 * Creates the workbench's headers, looking each group up by one identifier first so that a second
 * call adds nothing. The datum mode header reads its check from the part preferences when it is
 * made and writes each later change back to them.
 */
#include "Workbench.h"

#include <foundation/VEKDictionary.h>
#include <quorlith/workbench/VEKGuiCommandStackWorkbenchServices.h>
#include <shape/VEKIVopPartInfrastructurePreferencesAtt.h>
#include <shell/VEKCheckHeader.h>

namespace {

constexpr const char* DatumModeId = "VEKTorvaneDatumMode";

/// While it is checked, new features become datums.
class DatumModeHeader : public VEKCheckHeader
{
public:
    DatumModeHeader() : VEKCheckHeader(DatumModeId)
    {
        int mode = 0;
        if (_preferences)
            _preferences->GetDatumMode(mode);
        // The base version is called directly, so the mode just read is shown without being
        // written back.
        VEKCheckHeader::SetCheck(mode, Silently);
    }

    VEKString GetResourceFile(int index) const override
    {
        // Index 0 is this class's own file; index 1 asks the base class for its 0, and so on.
        return index == 0 ? "SampleHeaders" : VEKCheckHeader::GetResourceFile(index - 1);
    }

    void SetCheck(int state, int notify) override
    {
        if (_preferences)
            _preferences->SetDatumMode(state);
        VEKCheckHeader::SetCheck(state, notify);
    }

private:
    using Preferences = VEKIVopPartInfrastructurePreferencesAtt;

    VEKVar<Preferences> _preferences = VEKInstantiateComponent<Preferences>(Preferences::Controller);
};

} // namespace

void QuorlithSampleOpenWorkbench()
{
    if (!VEKCommandHeader::GetHeaderFromList("VEKTorvaneSetCurrentWS"))
        VEKGuiCommandStackWorkbenchServices::CreateStackingCommands();
    if (!VEKCommandHeader::GetHeaderFromList(DatumModeId)) {
        new DatumModeHeader;
        new VEKCommandHeader("SampleGallery", "SampleGallery", VEKFrmAvailable);
    }
}
