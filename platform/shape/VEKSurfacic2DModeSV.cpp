/*
 * Switches viewers to a flat display mode and back, one command class per mode. The command made
 * last is recorded in a shared pointer, through which the static functions find the mode to apply.
 * Each command also remembers the viewers it was applied to, so that ending it can restore them.
 * Is2DModeSynced compares three things: the mode stored on the part, the running command and the
 * current viewer.
 */
#include <shape/VEKSurfacic2DModeSV.h>

#include <foundation/VEKDictionary.h>
#include <scene/VEKViewer.h>
#include <shape/VEKIPrtPart.h>
#include <shape/VEKISurfacic2DModeDataMng.h>
#include <shape/VEKShapeTypes.h>
#include <shell/VEKFrmEditor.h>
#include <shell/VEKFrmLayout.h>

namespace {

using Data = VEKSurfacicCheckHeaderData;

// The latest command made; weak, so it does not keep that command alive.
VEKWeak<VEKSurfacic2DModeSV> running;

// A missing viewer or support reads as NoMode, so callers need no null test.
int ModeOf(VEKViewer* viewer)
{
    return viewer && viewer->GetSupport() ? viewer->GetSupport()->Get2DMode() : Data::NoMode;
}

void SetMode(VEKViewer* viewer, int mode)
{
    if (!viewer || !viewer->GetSupport())
        return;
    viewer->GetSupport()->Set2DMode(mode);
    viewer->Update();
}

class PartFlatModeData final : public VEKExtension<VEKISurfacic2DModeDataMng>
{
    void SetData(const Data& data) override { _data = data; }
    void GetData(Data& oData) const override { oData = _data; }
    void ResetData() override { _data.Init(); }

    Data _data;
};

VEK_EXTEND(PartFlatModeData, VEKShapeType::Part);

} // namespace

// Defines a command that differs from its base only in the mode it passes on, and registers it.
#define FLAT_MODE_COMMAND(Class, mode)                                                                                 \
    class Class final : public VEKSurfacic2DModeSV                                                                     \
    {                                                                                                                  \
        VEK_CLASS(Class, VEKSurfacic2DModeSV);                                                                         \
        Class() : VEKSurfacic2DModeSV(mode) {}                                                                         \
    };                                                                                                                 \
    VEK_REGISTER_COMMAND(Class)

FLAT_MODE_COMMAND(VEKSurfacic2DModeNV, Data::NoBackground);
FLAT_MODE_COMMAND(VEKSurfacic2DModeLLNP, Data::UnpickableLowlightBackground);
FLAT_MODE_COMMAND(VEKSurfacic2DModeNP, Data::UnpickableBackground);
FLAT_MODE_COMMAND(VEKSurfacic2DModeLL, Data::LowlightBackground);
VEK_REGISTER_COMMAND(VEKSurfacic2DModeSV);

VEKSurfacic2DModeSV::VEKSurfacic2DModeSV(int mode) : _mode(mode)
{
    // Must come before the call below, which takes its mode and its list of viewers from the
    // running command.
    running = this;
    Set2DModeViewer();
}

void VEKSurfacic2DModeSV::RequestDelayedDestruction()
{
    // A viewer that has since taken another mode is left alone: if this command gave it 5 and a
    // later one gave it 1, it stays at 1. A viewer listed twice is reset once, as its mode no
    // longer matches the second time.
    for (VEKViewer* viewer : std::exchange(_viewers, {}))
        if (ModeOf(viewer) == _mode)
            SetMode(viewer, Data::NoMode);
    // A newer command may have taken the place, and must keep it.
    if (running == this)
        running = nullptr;
    VEKCommand::RequestDelayedDestruction();
}

VEKBaseUnknown_var VEKSurfacic2DModeSV::LocalGetPart()
{
    const VEKFrmEditor* editor = VEKFrmEditor::GetCurrentEditor();
    return editor ? editor->GetUIActiveObject().Search<VEKIPrtPart>() : nullptr;
}

VEKSurfacic2DModeSV::SyncState VEKSurfacic2DModeSV::Is2DModeSynced()
{
    Data stored;
    if (const VEKISurfacic2DModeDataMng_var store = LocalGetPart())
        store->GetData(stored);
    // Tested before the viewer: with 3 stored and a command of mode 5 running, the answer is
    // CommandIsMissing whatever the viewer shows.
    if (stored.mode != Data::NoMode && (!running || running->_mode != stored.mode))
        return CommandIsMissing;
    if (ModeOf(VEKFrmLayout::FindCurrentViewer()) == stored.mode)
        return Synced;
    return stored.mode == Data::NoMode ? ViewerHasStaleMode : ViewerLacksMode;
}

void VEKSurfacic2DModeSV::Remove2DMode()
{
    SetMode(VEKFrmLayout::FindCurrentViewer(), Data::NoMode);
}

void VEKSurfacic2DModeSV::Set2DModeViewer()
{
    if (!running)
        return;
    VEKViewer* viewer = VEKFrmLayout::FindCurrentViewer();
    SetMode(viewer, running->_mode);
    // Recorded so that RequestDelayedDestruction can take the mode back.
    running->_viewers.emplace_back(viewer);
}
