/*
 * A check button that shows and changes one setting. The header id selects a row of functions that
 * read and write the setting, name its change event and, for keep and no-keep, the partner button.
 * A click runs through SetCheck into the settings; a change made elsewhere comes back through a
 * callback and is shown silently, which keeps the two directions from feeding each other. The
 * settings object is fetched when the first toolbar representation is created, and until then
 * SetCheck stores nothing.
 */
#include <quorlith/workbench/VEKGuiCheckHeader.h>

#include <quorlith/menus/VEKKFLInfiniteElementServices.h>
#include <shape/VEKKFLSettings.h>

#include <algorithm>

VEK_IMPLEMENT_COMPONENT(VEKGuiCheckHeader, VEKCheckHeader);

namespace {

using Settings = VEKKFLSettings;

constexpr int Uncommitted = 0;
constexpr int Committed = 1;
constexpr int GridPointsPlain = 1;
constexpr int GridPointsFeaturized = 2;

/// What the user did to the button.
struct Toggle
{
    bool on;
    bool doubleClick;

    // Off wins over a double click. For the no-keep button, a single click on gives
    // KeepModeNoKeep, a double click on gives KeepModePermanentNoKeep, and off gives KeepModeNone.
    int KeepMode(int plain, int permanent) const
    {
        return !on ? Settings::KeepModeNone : doubleClick ? permanent : plain;
    }
};

bool IsKeepOn(const Settings& settings)
{
    return settings.GetKeepMode() == Settings::KeepModeKeep;
}

void WriteKeep(Settings& settings, Toggle toggle)
{
    settings.SetKeepMode(toggle.KeepMode(Settings::KeepModeKeep, Settings::KeepModePermanentKeep), Uncommitted);
}

bool IsNoKeepOn(const Settings& settings)
{
    return settings.GetKeepMode() == Settings::KeepModeNoKeep;
}

void WriteNoKeep(Settings& settings, Toggle toggle)
{
    settings.SetKeepMode(toggle.KeepMode(Settings::KeepModeNoKeep, Settings::KeepModePermanentNoKeep), Committed);
}

bool IsFeaturizationOn(const Settings& settings)
{
    return settings.GetWorkOnSupportFeaturizationMode() != GridPointsPlain;
}

// Writes only when the stored mode is the exact opposite: switching on turns 1 into 2 and leaves 2
// alone. A mode that is neither is not overwritten.
void WriteFeaturization(Settings& settings, Toggle toggle)
{
    if (settings.GetWorkOnSupportFeaturizationMode() == (toggle.on ? GridPointsPlain : GridPointsFeaturized))
        settings.SetWorkOnSupportFeaturizationMode(toggle.on ? GridPointsFeaturized : GridPointsPlain, Committed);
}

template <auto Get>
bool IsFlagOn(const Settings& settings)
{
    return (settings.*Get)() != 0;
}

// An unchanged value is not set again, so it causes no commit.
template <auto Get, auto Set>
void WriteFlag(Settings& settings, Toggle toggle)
{
    if (IsFlagOn<Get>(settings) != toggle.on)
        (settings.*Set)(toggle.on, Committed);
}

void WriteZoomAll(Settings& settings, Toggle toggle)
{
    // Leaving here when nothing changes also skips the zoom call below.
    if (IsFlagOn<&Settings::GetZoomAllInfiniteElementsMode>(settings) == toggle.on)
        return;
    settings.SetZoomAllInfiniteElementsMode(toggle.on, Committed);
    VEKKFLInfiniteElementServices::ZoomAllInfiniteElement(toggle.on ? 0 : 1);
}

} // namespace

struct VEKGuiCheckHeader::Option
{
    const char* id;
    bool (*isOn)(const Settings&);
    void (*write)(Settings&, Toggle);
    VEKCallbackEvent (*changeEvent)(); ///< Null when the option has none.
    const char* partner = nullptr;     ///< The other button of a keep and no-keep pair.

    template <auto Get, auto Set>
    static constexpr Option Flag(const char* id, VEKCallbackEvent (*changeEvent)())
    {
        return {id, IsFlagOn<Get>, WriteFlag<Get, Set>, changeEvent};
    }
};

// Gives null for an id outside the table. The table is static, so a header can keep the pointer
// for its whole life.
const VEKGuiCheckHeader::Option* VEKGuiCheckHeader::FindOption(const VEKString& id)
{
    constexpr auto Snap = Option::Flag<&Settings::IsWorkOnSupportSnapOn, &Settings::SetWorkOnSupportSnap>;
    constexpr auto Resize =
        Option::Flag<&Settings::GetResizeInfiniteElementsMode, &Settings::SetResizeInfiniteElementsMode>;
    constexpr auto SaveAsDefault = Option::Flag<&Settings::GetSaveAsDefaultMode, &Settings::SetSaveAsDefaultMode>;
    // Partners name each other within one family, so the Torvane and HybridPart pairs share one
    // setting, but a button releases only its own other half.
    static constexpr Option Options[] = {
        {"VEKTorvaneKeepMode", IsKeepOn, WriteKeep, Settings::KeepNoKeepModeCB, "VEKTorvaneNoKeepMode"},
        {"VEKTorvaneNoKeepMode", IsNoKeepOn, WriteNoKeep, Settings::KeepNoKeepModeCB, "VEKTorvaneKeepMode"},
        {"VEKHybridPartKeepMode", IsKeepOn, WriteKeep, Settings::KeepNoKeepModeCB, "VEKHybridPartNoKeepMode"},
        {"VEKHybridPartNoKeepMode", IsNoKeepOn, WriteNoKeep, Settings::KeepNoKeepModeCB, "VEKHybridPartKeepMode"},
        Snap("VEKTorvaneSnapGrid", Settings::WorkOnSupportMode),
        Snap("VEKHybridPartSnapGrid", Settings::WorkOnSupportMode),
        {"VEKTorvaneGridFeaturizationMode", IsFeaturizationOn, WriteFeaturization, nullptr},
        Resize("VEKTorvaneResizeInfiniteElements", Settings::ResizeInfiniteElementsModeEvt),
        {"VEKTorvaneZoomAllInfiniteElements", IsFlagOn<&Settings::GetZoomAllInfiniteElementsMode>, WriteZoomAll,
         Settings::ZoomAllInfiniteElementsModeEvt},
        SaveAsDefault("VEKSurfacicUISaveAsDefaultHdr", Settings::SaveAsDefaultModeEvt),
    };
    const auto found = std::ranges::find_if(Options, [&id](const Option& option) { return id == option.id; });
    return found == std::end(Options) ? nullptr : found;
}

// An unknown id leaves _option null, and the header then works as a check button with no setting
// behind it.
VEKGuiCheckHeader::VEKGuiCheckHeader(const VEKString& id, std::uint64_t availabilityMask)
    : VEKWorkbenchHeader(id), _option(FindOption(id))
{
    ApplyAvailabilityMask(availabilityMask);
}

VEKDialog* VEKGuiCheckHeader::CreateToolbarRep(VEKCmdStarter* starter, VEKDialog* parent)
{
    // Only the first representation reads the setting and subscribes; otherwise each further one
    // would register the same callbacks again.
    if (++_toolbarReps == 1) {
        if (!_settings)
            _settings = Settings::GetKFLSettings();
        StartFollowing();
        // A true result also proves that _option is set, so the partner can be read without
        // another test.
        const bool on = IsOptionOn();
        if (on && _option->partner)
            SetIconBoxAutoSelect(true);
        // Calls the base directly, so that showing the stored value neither writes it back nor
        // touches the partner.
        VEKCheckHeader::SetCheck(on, Silently);
    }
    return VEKCheckHeader::CreateToolbarRep(starter, parent);
}

void VEKGuiCheckHeader::DestroyToolbarRep(VEKCmdStarter* starter)
{
    --_toolbarReps;
    RemoveSubscriberCallbacks(_settings);
    VEKCheckHeader::DestroyToolbarRep(starter);
}

void VEKGuiCheckHeader::SetCheck(int state, int notify)
{
    if (_option && _settings && notify != Silently)
        _option->write(*_settings, {state != 0, IsModifiedWithDoubleClick()});
    // The partner is released silently, or it would write KeepModeNone over the mode just stored.
    // A state of 0 looks for no partner, so the two buttons cannot keep calling each other.
    if (state != 0 && _option && _option->partner)
        if (auto* partner = VEKQuery<VEKCheckHeader>(GetHeaderFromList(_option->partner, AllWorkbenches)))
            partner->SetCheck(false, Silently);
    VEKCheckHeader::SetCheck(state, Silently);
}

void VEKGuiCheckHeader::OnSettingsChange()
{
    // Silent because the setting already holds this value and must not be written again from its
    // own change event.
    SetCheck(IsOptionOn(), Silently);
}

void VEKGuiCheckHeader::OnJWBAvailabilityChange()
{
    // Acts on the header listed under this id, which need not be this object.
    if (VEKCommandHeader* listed = GetHeaderFromList(GetHeaderID(), AllWorkbenches))
        listed->BecomeAvailable();
}

void VEKGuiCheckHeader::OnJWBUnavailabilityChange()
{
    if (VEKCommandHeader* listed = GetHeaderFromList(GetHeaderID(), AllWorkbenches))
        listed->BecomeUnavailable();
}

bool VEKGuiCheckHeader::IsOptionOn() const
{
    return _option && _settings && _option->isOn(*_settings);
}

void VEKGuiCheckHeader::StartFollowing()
{
    // Without a change event the button is not told of changes made elsewhere; it shows what was
    // read when the first representation was created. Otherwise _settings must be set before this
    // runs.
    if (!_option || !_option->changeEvent)
        return;
    AddCallback(_settings, _option->changeEvent(), &VEKGuiCheckHeader::OnSettingsChange);
    if (_option->partner) {
        AddCallback(_settings, Settings::KeepNoKeepAvailability(), &VEKGuiCheckHeader::OnJWBAvailabilityChange);
        AddCallback(_settings, Settings::KeepNoKeepUnavailability(), &VEKGuiCheckHeader::OnJWBUnavailabilityChange);
    }
}
