/*
 * Gives typed access to settings kept in three repositories. A constant record describes each
 * setting by repository, key, fallback and, for some, an event. Getters read through their record
 * at every call and cache nothing, so they see what the repository holds at that moment. Setters
 * store the value, commit it if asked, and then announce it to the listeners of the one controller
 * object. Saving, committing, rolling back and resetting run over all three repositories, and the
 * last two announce the modes again, since their values may have changed.
 */
#include <shape/VEKKFLSettings.h>

#include <foundation/VEKSysSettingRepository.h>

namespace {

// The pages write into the first two repositories. The third holds what is written through the controller.
constexpr const char* General = "TorvaneGeneral";
constexpr const char* Support = "TorvaneWOS";
constexpr const char* Shape = "TorvaneShape";

VEKKFLSettings& controller = *new VEKKFLSettings; // Never destroyed: command headers listen to it to the very end.
// Decides only whether `GetKFLSettings` hands the controller out. The object itself lives on with
// its listeners, and they are still there when the flag turns true again.
bool controllerIsPresent = true;

// A setting kept in a further repository needs an entry here; otherwise `Save`, `Commit`,
// `Rollback` and `Reset` pass it by.
std::array<VEKSettingRepository*, 3> AllRepositories()
{
    return {VEKSysSettingRepository::GetRepository(General), VEKSysSettingRepository::GetRepository(Support),
            VEKSysSettingRepository::GetRepository(Shape)};
}

// Holds only literals and a function pointer, so the table below can be constexpr. The repository
// is looked up by name at each use and never held.
struct Setting
{
    const char* repository;
    const char* key;
    // Serves both kinds of reading. `Integer` cuts off the fraction, so 100 stays 100 but 0.001
    // would become 0; such a setting must be read with `Number`.
    double fallBack = 0;
    VEKCallbackEvent (*event)() = nullptr;

    VEKSettingRepository& Store() const { return *VEKSysSettingRepository::GetRepository(repository); }
    double Number() const { return Store().GetNumber(key, fallBack); }
    int Integer() const { return Store().GetInteger(key, static_cast<int>(fallBack)); }
    HRESULT GetInfo(VEKSettingInfo* oInfo) const { return Store().GetInfo(key, oInfo); }

    // Returns a copy of the texts. A missing value and a stored empty list look the same to the
    // caller.
    VEKListValVEKUnicodeString Texts() const
    {
        const VEKSettingValue* value = Store().Find(key);
        return value
                   ? VEKListValVEKUnicodeString(std::vector<VEKUnicodeString>(value->texts.begin(), value->texts.end()))
                   : VEKListValVEKUnicodeString();
    }

    // The order matters: listeners are called last, so one that reads the setting back finds the
    // new value already stored. With `commit` 0 the value stays open to a later `Rollback`.
    HRESULT Write(VEKSettingValue value, int commit) const
    {
        const HRESULT result = Store().Write(key, std::move(value));
        // A refused write must not commit, as that would make permanent an earlier value of this
        // key that was still uncommitted.
        if (SUCCEEDED(result) && commit != 0)
            Store().Commit(key);
        Announce(); // After a refusal too: a toolbar button that asked for the change then falls back.
        return result;
    }

    // The mode is stored as a double and comes back through `Integer`. Its range is not checked
    // here.
    HRESULT WriteMode(int mode, int commit) const { return Write({{static_cast<double>(mode)}}, commit); }

    // Takes the name lists as well as the fixed array of labels. Unless the caller passes
    // `commit`, the texts stay uncommitted.
    HRESULT WriteTexts(const auto& texts, int commit = 0) const
    {
        VEKSettingValue value;
        for (const VEKUnicodeString& text : texts)
            value.texts.push_back(text.Str());
        return Write(std::move(value), commit);
    }

    // A setting without an event changes silently. Events go out from the shared controller even
    // while `GetKFLSettings` answers null.
    void Announce() const
    {
        if (event)
            controller.GetCallbackManager().DispatchCallbacks(event());
    }
};

// The number in each row is the fallback passed along with the key when the setting is read. The
// rows for General and Support have no setter in this class.
constexpr Setting MergingDistance{General, "TMMergingDistance", 0.001};
constexpr Setting Deviation{General, "TMDeviation", 0.001};
constexpr Setting TolerantLayDown{General, "TMTolerantLayDownState", 0};
constexpr Setting SmoothingType{General, "TMSmoothingType", 0};
constexpr Setting TempAnalysis{General, "KFLTempAnalysisDefaultBehavior", 0};
constexpr Setting AxisLine{General, "AxisLineVisuOption", 1};
constexpr Setting GroupInput{General, "GroupInputOption", 0};
constexpr Setting InheritGP{General, "InheritGPMode", 0};
// Text lists have no fallback of their own: without a stored value they read as empty. They are
// kept in Shape because this controller writes them.
constexpr Setting AdminSections{Shape, "AdminSectionNameList"};
constexpr Setting UserSections{Shape, "UserSectionNameList"};
constexpr Setting HSpacing{Support, "WorkOnSupportHSpacing", 100};
constexpr Setting VSpacing{Support, "WorkOnSupportVSpacing", 100};
constexpr Setting HGraduation{Support, "WorkOnSupportHGraduation", 10};
constexpr Setting VGraduation{Support, "WorkOnSupportVGraduation", 10};
constexpr Setting Distortions{Support, "WorkOnSupportDistortionsAutorisation", 0};
// One fallback stands for three numbers here; the getter spreads it over all three directions.
constexpr Setting PrimarySpacings{Support, "WorkOnSupport3DPrimarySpacings", 100};
constexpr Setting LabelsUnit{Support, "WorkOnSupport3DLabelsUnit", 1};
constexpr Setting ClippingFactor{Support, "WorkOnSupport3DClippingFactor", 4};
constexpr Setting MaximumLines{Support, "WorkOnSupport3DNbMaxLine", 200};
// Stored in Shape, unlike the other 3D rows, because the labels have a setter here. Their defaults
// are in the getter.
constexpr Setting Labels{Shape, "WorkOnSupport3DLabels"};

// A mode that has an event must also be listed in `AnnounceModes`, or its listeners miss the
// changes made by `Rollback` and `Reset`.
constexpr Setting Keep{Shape, "KeepMode", 0, &VEKKFLSettings::KeepNoKeepModeCB};
constexpr Setting RemoveUnused{Shape, "RemoveUnusedCtxFeatsMode", 1};
constexpr Setting SaveAsDefault{Shape, "SaveAsDefaultMode", 0, &VEKKFLSettings::SaveAsDefaultModeEvt};
constexpr Setting ResizeInfinite{Shape, "ResizeInfiniteElementsMode", 0,
                                 &VEKKFLSettings::ResizeInfiniteElementsModeEvt};
constexpr Setting ZoomAllInfinite{Shape, "ZoomAllInfiniteElementsMode", 0,
                                  &VEKKFLSettings::ZoomAllInfiniteElementsModeEvt};
constexpr Setting Snap{Shape, "WorkOnSupportSnap", 0, &VEKKFLSettings::WorkOnSupportMode};
constexpr Setting Featurization{Shape, "WorkOnSupportFeaturizationMode", 1};

} // namespace

VEKKFLSettings* VEKKFLSettings::GetKFLSettings()
{
    return controllerIsPresent ? &controller : nullptr;
}

void VEKKFLSettings::SetPresent(bool present)
{
    controllerIsPresent = present;
}

HRESULT VEKKFLSettings::Save()
{
    HRESULT result = S_OK;
    // A failure does not stop the loop: if the second repository fails, the third is still saved
    // and the answer is E_FAIL. The caller does not learn which one failed.
    for (VEKSettingRepository* repository : AllRepositories())
        if (FAILED(repository->Save()))
            result = E_FAIL;
    return result;
}

void VEKKFLSettings::Commit()
{
    for (VEKSettingRepository* repository : AllRepositories())
        repository->Commit();
}

void VEKKFLSettings::Rollback()
{
    for (VEKSettingRepository* repository : AllRepositories())
        repository->Rollback();
    // Comes after the whole loop, so that no listener reads one repository rolled back and another
    // not yet.
    AnnounceModes();
}

void VEKKFLSettings::Reset()
{
    for (VEKSettingRepository* repository : AllRepositories())
        repository->Reset();
    // As after a rollback, the events wait until all three repositories have been reset.
    AnnounceModes();
}

// Does not compare old and new values, so a listener must cope with an event for a mode that has
// stayed the same.
void VEKKFLSettings::AnnounceModes()
{
    for (const Setting& mode : {Keep, SaveAsDefault, ResizeInfinite, ZoomAllInfinite, Snap})
        mode.Announce();
}

int VEKKFLSettings::GetKeepMode() const
{
    // Folds the permanent modes into the plain ones: 3 answers 1, and 4 answers 2. A stored value
    // outside the enum, such as 7, answers 0.
    switch (Keep.Integer()) {
    case KeepModeKeep:
    case KeepModePermanentKeep: return KeepModeKeep;
    case KeepModeNoKeep:
    case KeepModePermanentNoKeep: return KeepModeNoKeep;
    default: return KeepModeNone;
    }
}

// Stores the mode as given: after a successful call with 3 the repository holds 3, although
// `GetKeepMode` answers 1.
HRESULT VEKKFLSettings::SetKeepMode(int mode, int commit)
{
    return Keep.WriteMode(mode, commit);
}

void VEKKFLSettings::ValidateKeepMode()
{
    // Reads the stored value, because `GetKeepMode` would hide whether the mode is permanent. A
    // stored 1 or 2 is set to 0, committed and announced; a stored 3 or 4 stays, and no event goes
    // out.
    if (const int mode = Keep.Integer(); mode == KeepModeKeep || mode == KeepModeNoKeep)
        SetKeepMode(KeepModeNone);
}

void VEKKFLSettings::KeepNoKeepAvailable()
{
    // Set before the dispatch, so that a listener asking `IsKeepNoKeepAvailable` gets the new
    // answer. The flag is in no repository, so `Rollback` and `Reset` leave it alone.
    _keepNoKeepAvailable = true;
    GetCallbackManager().DispatchCallbacks(KeepNoKeepAvailability());
}

void VEKKFLSettings::KeepNoKeepUnavailable()
{
    _keepNoKeepAvailable = false;
    // Goes out at every call, even when the flag was already false.
    GetCallbackManager().DispatchCallbacks(KeepNoKeepUnavailability());
}

VEKListValVEKUnicodeString VEKKFLSettings::GetAdminSectionNameList() const
{
    return AdminSections.Texts();
}

VEKListValVEKUnicodeString VEKKFLSettings::GetUserSectionNameList() const
{
    return UserSections.Texts();
}

// Leaves the list uncommitted and sends no event; a `Rollback` before the next `Commit` drops it.
HRESULT VEKKFLSettings::SetAdminSectionNameList(const VEKListValVEKUnicodeString& names)
{
    return AdminSections.WriteTexts(names);
}

HRESULT VEKKFLSettings::SetUserSectionNameList(const VEKListValVEKUnicodeString& names)
{
    return UserSections.WriteTexts(names);
}

std::array<double, 3> VEKKFLSettings::GetWorkOnSupport3DPrimarySpacings() const
{
    std::array<double, 3> spacings;
    spacings.fill(PrimarySpacings.fallBack);
    // Goes to the stored value directly, since `Number` would give only a single number.
    const VEKSettingValue* value = PrimarySpacings.Store().Find(PrimarySpacings.key);
    // All three or none: if two numbers are stored, the answer is still 100, 100, 100. The test
    // also keeps the copy from running past the end of the array.
    if (value && value->numbers.size() == spacings.size())
        std::ranges::copy(value->numbers, spacings.begin());
    return spacings;
}

std::array<VEKUnicodeString, 3> VEKKFLSettings::GetWorkOnSupport3DLabels() const
{
    std::array<VEKUnicodeString, 3> labels = {"X", "Y", "Z"};
    // Another count than three leaves X, Y and Z in place, so stored and default labels never mix.
    if (const VEKListValVEKUnicodeString texts = Labels.Texts(); texts.size() == labels.size())
        std::ranges::copy(texts, labels.begin());
    return labels;
}

HRESULT VEKKFLSettings::SetWorkOnSupport3DLabels(const std::array<VEKUnicodeString, 3>& labels, int commit)
{
    return Labels.WriteTexts(labels, commit);
}

int VEKKFLSettings::GetRemoveUnusedCtxFeatsMode() const
{
    return RemoveUnused.Integer();
}

// Has no event, so whoever shows this mode must read it again to notice a change.
HRESULT VEKKFLSettings::SetRemoveUnusedCtxFeatsMode(int mode, int commit)
{
    return RemoveUnused.WriteMode(mode, commit);
}

int VEKKFLSettings::GetSaveAsDefaultMode() const
{
    return SaveAsDefault.Integer();
}

HRESULT VEKKFLSettings::SetSaveAsDefaultMode(int mode, int commit)
{
    return SaveAsDefault.WriteMode(mode, commit);
}

int VEKKFLSettings::GetResizeInfiniteElementsMode() const
{
    return ResizeInfinite.Integer();
}

HRESULT VEKKFLSettings::SetResizeInfiniteElementsMode(int mode, int commit)
{
    return ResizeInfinite.WriteMode(mode, commit);
}

int VEKKFLSettings::GetZoomAllInfiniteElementsMode() const
{
    return ZoomAllInfinite.Integer();
}

HRESULT VEKKFLSettings::SetZoomAllInfiniteElementsMode(int mode, int commit)
{
    return ZoomAllInfinite.WriteMode(mode, commit);
}

// Answers the stored number itself, not narrowed to 0 or 1.
int VEKKFLSettings::IsWorkOnSupportSnapOn() const
{
    return Snap.Integer();
}

// The event that follows is `WorkOnSupportMode`, and it is sent after a refusal too.
HRESULT VEKKFLSettings::SetWorkOnSupportSnap(int mode, int commit)
{
    return Snap.WriteMode(mode, commit);
}

// With nothing stored the answer is 1, so points stay plain coordinates.
int VEKKFLSettings::GetWorkOnSupportFeaturizationMode() const
{
    return Featurization.Integer();
}

HRESULT VEKKFLSettings::SetWorkOnSupportFeaturizationMode(int mode, int commit)
{
    return Featurization.WriteMode(mode, commit);
}

double VEKKFLSettings::GetTMMergingDistanceValue() const
{
    return MergingDistance.Number();
}

double VEKKFLSettings::GetTMDeviationValue() const
{
    return Deviation.Number();
}

int VEKKFLSettings::GetTMTolerantLayDownState() const
{
    return TolerantLayDown.Integer();
}

int VEKKFLSettings::GetTMSmoothingType() const
{
    return SmoothingType.Integer();
}

int VEKKFLSettings::GetTempAnalysisDefaultBehavior() const
{
    return TempAnalysis.Integer();
}

// The cast narrows an int, so this option and the two below must stay within the range of a short.
short VEKKFLSettings::GetAxisLineVisuOption() const
{
    return static_cast<short>(AxisLine.Integer());
}

short VEKKFLSettings::GetGroupInputOption() const
{
    return static_cast<short>(GroupInput.Integer());
}

short VEKKFLSettings::GetInheritGPMode() const
{
    return static_cast<short>(InheritGP.Integer());
}

double VEKKFLSettings::GetWorkOnSupportHSpacing() const
{
    return HSpacing.Number();
}

double VEKKFLSettings::GetWorkOnSupportVSpacing() const
{
    return VSpacing.Number();
}

// Graduations are read as whole numbers, so a stored fraction would be lost; the spacings above
// keep theirs.
int VEKKFLSettings::GetWorkOnSupportHGraduation() const
{
    return HGraduation.Integer();
}

int VEKKFLSettings::GetWorkOnSupportVGraduation() const
{
    return VGraduation.Integer();
}

int VEKKFLSettings::GetWorkOnSupportDistortionsAutorisation() const
{
    return Distortions.Integer();
}

double VEKKFLSettings::GetWorkOnSupport3DLabelsUnit() const
{
    return LabelsUnit.Number();
}

double VEKKFLSettings::GetWorkOnSupport3DClippingFactor() const
{
    return ClippingFactor.Number();
}

// The number of lines comes back as a double, 200.0 by default.
double VEKKFLSettings::GetWorkOnSupport3DNbMaxLine() const
{
    return MaximumLines.Number();
}

// Each info method goes through the same record as the getter, so value and info come from the
// same repository and key. The fallback plays no part, and the repository's result is returned
// unchanged.
HRESULT VEKKFLSettings::GetInfoTMMergingDistance(VEKSettingInfo* oInfo) const
{
    return MergingDistance.GetInfo(oInfo);
}

HRESULT VEKKFLSettings::GetInfoTMDeviation(VEKSettingInfo* oInfo) const
{
    return Deviation.GetInfo(oInfo);
}

HRESULT VEKKFLSettings::GetInfoTMTolerantLayDownState(VEKSettingInfo* oInfo) const
{
    return TolerantLayDown.GetInfo(oInfo);
}

HRESULT VEKKFLSettings::GetInfoTMSmoothingType(VEKSettingInfo* oInfo) const
{
    return SmoothingType.GetInfo(oInfo);
}

HRESULT VEKKFLSettings::GetInfoTempAnalysisDefaultBehavior(VEKSettingInfo* oInfo) const
{
    return TempAnalysis.GetInfo(oInfo);
}

HRESULT VEKKFLSettings::GetInfoAxisLineVisuOption(VEKSettingInfo* oInfo) const
{
    return AxisLine.GetInfo(oInfo);
}

HRESULT VEKKFLSettings::GetInfoGroupInputOption(VEKSettingInfo* oInfo) const
{
    return GroupInput.GetInfo(oInfo);
}

HRESULT VEKKFLSettings::GetInfoInheritGPMode(VEKSettingInfo* oInfo) const
{
    return InheritGP.GetInfo(oInfo);
}

// Asks Shape, where the names are stored, while the info methods above it ask General.
HRESULT VEKKFLSettings::GetInfoAdminSectionNameList(VEKSettingInfo* oInfo) const
{
    return AdminSections.GetInfo(oInfo);
}

HRESULT VEKKFLSettings::GetInfoWorkOnSupportHSpacing(VEKSettingInfo* oInfo) const
{
    return HSpacing.GetInfo(oInfo);
}

HRESULT VEKKFLSettings::GetInfoWorkOnSupportVSpacing(VEKSettingInfo* oInfo) const
{
    return VSpacing.GetInfo(oInfo);
}

HRESULT VEKKFLSettings::GetInfoWorkOnSupportHGraduation(VEKSettingInfo* oInfo) const
{
    return HGraduation.GetInfo(oInfo);
}

HRESULT VEKKFLSettings::GetInfoWorkOnSupportVGraduation(VEKSettingInfo* oInfo) const
{
    return VGraduation.GetInfo(oInfo);
}

HRESULT VEKKFLSettings::GetInfoWorkOnSupportDistortionsAutorisation(VEKSettingInfo* oInfo) const
{
    return Distortions.GetInfo(oInfo);
}

// The three spacings share one key, so one info covers them together.
HRESULT VEKKFLSettings::GetInfoWorkOnSupport3DPrimarySpacings(VEKSettingInfo* oInfo) const
{
    return PrimarySpacings.GetInfo(oInfo);
}

HRESULT VEKKFLSettings::GetInfoWorkOnSupport3DLabelsUnit(VEKSettingInfo* oInfo) const
{
    return LabelsUnit.GetInfo(oInfo);
}

HRESULT VEKKFLSettings::GetInfoWorkOnSupport3DClippingFactor(VEKSettingInfo* oInfo) const
{
    return ClippingFactor.GetInfo(oInfo);
}

HRESULT VEKKFLSettings::GetInfoWorkOnSupport3DNbMaxLine(VEKSettingInfo* oInfo) const
{
    return MaximumLines.GetInfo(oInfo);
}

// Asks Shape, like the getter and setter of the labels; the other 3D infos come from Support.
HRESULT VEKKFLSettings::GetInfoWorkOnSupport3DLabels(VEKSettingInfo* oInfo) const
{
    return Labels.GetInfo(oInfo);
}
