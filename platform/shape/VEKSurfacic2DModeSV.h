#pragma once

#include <commands/VEKCommand.h>
#include <shape/VEKSurfacicCheckHeaderData.h>

#include <vector>

class VEKViewer;

/// The command of the flat mode whose background stays visible and pickable, and the base of the four other modes.
///
/// Making one puts the current viewer in its mode; ending it takes the mode from every viewer that it was given to.
/// It runs beside the editors' commands and ends none of them.
class VEK_API VEKSurfacic2DModeSV : public VEKCommand
{
    VEK_CLASS(VEKSurfacic2DModeSV, VEKCommand);

    /// How the current viewer and the running command stand to the mode that the current part stores.
    enum SyncState
    {
        Synced = 0,
        ViewerHasStaleMode = 1, ///< The part stores none.
        ViewerLacksMode = 2,    ///< The mode's command runs, but for another viewer.
        CommandIsMissing = 3
    };

    explicit VEKSurfacic2DModeSV(int mode = VEKSurfacicCheckHeaderData::PickableVisibleBackground);

    void RequestDelayedDestruction() override;

    /// The part in which the user works, or none.
    static VEKBaseUnknown_var LocalGetPart();
    static SyncState Is2DModeSynced();
    /// Takes the current viewer out of any mode.
    static void Remove2DMode();
    /// Gives the current viewer the mode of the running command.
    static void Set2DModeViewer();

private:
    int _mode;
    std::vector<VEKWeak<VEKViewer>> _viewers;
};
