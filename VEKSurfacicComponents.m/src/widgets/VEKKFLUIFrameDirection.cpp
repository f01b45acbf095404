/*
 * Shows and edits a direction, given either by an element or by three components, in a selector
 * field. Menu choices arrive in OpenPanelCoordinates, which reads the parameters, saves the
 * components and then either applies an axis at once or opens the components' panel. The panel's
 * OK gives the direction its axis system, while Cancel and closing write the saved components
 * back. UpdateComponentsDisplay brings the field's text in line after such changes. The direction,
 * the three parameters and the axis system are shared by these steps, so the parameters must be
 * read before the panel is built.
 */
#include <quorlith/widgets/VEKKFLUIFrameDirection.h>

#include "MenuItems.h"

#include <model/VEKIParmAsStored.h>
#include <model/VEKIParmEvents.h>
#include <model/VEKITvrParm.h>
#include <quorlith/services/VEKGuiBasicUtilitiesServices.h>
#include <quorlith/widgets/VEKIKFLFrameDirection.h>
#include <quorlith/widgets/VEKKFLUIFraDirNotifications.h>
#include <quorlith/widgets/VEKKFLUIPanelCoord.h>
#include <quorlith/widgets/VEKKFLUISelectorNotifications.h>
#include <scene/VEKIPathAccess.h>
#include <shape/VEKHykModuleServices.h>
#include <shape/VEKIFeaturize.h>
#include <shape/VEKIKvo3DAxisSystem.h>
#include <shape/VEKIKvo3DAxisSystemManager.h>
#include <shape/VEKIMechanicalProperties.h>
#include <shape/VEKIPrtPart.h>
#include <shape/VEKIVopOrderingServices.h>
#include <shape/VEKVopImplementServicesAccess.h>
#include <shape/VEKZEBServicesForLinearBody.h>
#include <shell/VEKFrmEditor.h>
#include <shell/VEKI3DCompass.h>
#include <widgets/VEKDlgSelectorList.h>

namespace {

// The values travel through the callbacks' untyped data, hence the pointer-sized type. The three
// local modes must stay consecutive, since ApplyMode computes the axis number from their distance
// to LocalXMode.
enum Mode : std::intptr_t
{
    EditComponentsMode = 1,
    XMode,
    YMode,
    ZMode,
    LocalXMode,
    LocalYMode,
    LocalZMode,
    CompassMode,
};

// One row ties a menu item to its notification and its mode. WithModeItems offers the items and
// ListenToMenu listens for the notifications, so a new row serves both, but ApplyMode needs a case
// for its mode.
struct MenuMode
{
    Mode mode;
    const char* item;
    const char* (*notificationName)();
};

constexpr MenuMode menuModes[] = {
    {EditComponentsMode, "VEKKFLFraDirEditComponentsMenu", &VEKKFLUIFraDirEditComponentsNotification::ClassName},
    {XMode, "VEKKFLFraDirXAxisMenu", &VEKKFLUIFraDirXAxisNotification::ClassName},
    {YMode, "VEKKFLFraDirYAxisMenu", &VEKKFLUIFraDirYAxisNotification::ClassName},
    {ZMode, "VEKKFLFraDirZAxisMenu", &VEKKFLUIFraDirZAxisNotification::ClassName},
    {LocalXMode, "VEKKFLFraDirLocalXAxisMenu", &VEKKFLUIFraDirLocalXAxisNotification::ClassName},
    {LocalYMode, "VEKKFLFraDirLocalYAxisMenu", &VEKKFLUIFraDirLocalYAxisNotification::ClassName},
    {LocalZMode, "VEKKFLFraDirLocalZAxisMenu", &VEKKFLUIFraDirLocalZAxisNotification::ClassName},
    {CompassMode, "VEKKFLFraDirCompassDirMenu", &VEKKFLUIFraDirCompassDirNotification::ClassName},
};

/// The axis that a vector runs along. It is also the position of its text among the keys.
enum Alignment
{
    Oblique,
    AlongX,
    AlongY,
    AlongZ,
};

// The order follows Alignment: the oblique text comes first, then X, Y and Z, then the local three
// at an offset of 3. AlongY is 2, so its local text is at 2 + 3 = 5, "ComponentsYLoc".
constexpr std::array componentKeys = {"Components",     "ComponentsX",    "ComponentsY",   "ComponentsZ",
                                      "ComponentsXLoc", "ComponentsYLoc", "ComponentsZLoc"};
constexpr int localKeysOffset = 3;
constexpr double alignmentTolerance = 0.001;

constexpr int outOfAxis = 0;
constexpr int intoAxis = 1;

VEKCommandClientData AsData(std::intptr_t value)
{
    return reinterpret_cast<VEKCommandClientData>(value);
}

VEKGuiContextualMenuData WithModeItems(VEKGuiContextualMenuData data)
{
    for (const MenuMode& entry : menuModes)
        data = data | MenuItem(entry.item);
    return data;
}

// The vector must have length one, because the tolerance is absolute. (0.0005, 0, 1) counts as
// along Z, and (0.6, 0.8, 0) is oblique. The sign plays no part, so (0, 0, -1) is along Z too. A
// zero vector would also pass as along Z, so callers keep it out.
Alignment AlignmentOf(const VEKMathVector& unit)
{
    const auto isNil = [](double component) { return std::abs(component) < alignmentTolerance; };
    if (isNil(unit.x) && isNil(unit.y))
        return AlongZ;
    if (isNil(unit.z) && isNil(unit.y))
        return AlongX;
    return isNil(unit.x) && isNil(unit.z) ? AlongY : Oblique;
}

/// Without an axis system the vector stays as it is.
VEKMathVector Convert(const VEKMathVector& vector, int way, const VEKIKvo3DAxisSystem_var& axisSystem)
{
    // The result starts as the vector itself, which is what comes back when there is no axis
    // system to convert with.
    VEKMathPoint result(vector);
    if (axisSystem)
        ConvertCoordinates(axisSystem->GetMathAxis(), way, 0, VEKMathPoint(vector), result);
    return VEKMathVector(result);
}

VEKIKvo3DAxisSystem_var CurrentAxisSystem()
{
    const VEKIKvo3DAxisSystemManager_var manager = VEKGuiBasicUtilitiesServices::GetCurrentContainer();
    return manager ? manager->GetCurrentAxisSystem() : nullptr;
}

/// `axis` counts from 1.
VEKISpecObject_var FeaturizeLocalAxis(int axis)
{
    const VEKIKvo3DAxisSystem_var axisSystem = CurrentAxisSystem();
    const VEKIFeaturize_var access = axisSystem ? axisSystem->GetAxisBRep(axis) : nullptr;
    // The axis becomes a feature of its own, so that a direction can refer to it as its element.
    // Without a current axis system the answer is null.
    return access ? access->Featurize(KvoPermanentBody) : nullptr;
}

/// In the coordinates of the object being edited; zero without a compass.
VEKMathVector CompassNormal()
{
    const VEKI3DCompass_var compass = VEKGuiBasicUtilitiesServices::GetInfraCompass();
    VEKMathPlane plane;
    if (!compass || FAILED(compass->GetPlane(plane)))
        return {};
    const VEKMathTransformation& placement = VEKFrmEditor::GetCurrentEditor()->GetTransformation();
    // The inverse placement takes the normal from the editor's space into that of the edited
    // object; an identity placement needs no such step.
    return placement.IsIdentity() ? plane.GetNormal() : placement.Inverse() * plane.GetNormal();
}

bool IsActiveAndUpToDate(const VEKISpecObject_var& feature)
{
    const VEKIMechanicalProperties_var properties = feature;
    // A feature without mechanical properties, null included, is refused before the last test
    // dereferences it.
    return properties && properties->IsInactive() == 0 && feature->IsUpToDate();
}

bool MayBeUsedAfter(const VEKISpecObject_var& current, const VEKISpecObject_var& input)
{
    VEKIVopOrderingServices_var ordering;
    VEKUnicodeString reason;
    // The input must first be accepted by the ordering services with exactly S_OK; any other
    // success code is refused as well.
    if (FAILED(VEKVopImplementServicesAccess::CreateVopOrderingServices(ordering)) ||
        ordering->CheckInputOrder(current, input, reason, 0) != S_OK)
        return false;

    const auto pathOf = [](const VEKIPathAccess_var& access) { return access ? access->GetPathElement() : nullptr; };
    const VEKRef inputPath = pathOf(input);
    const VEKRef currentPath = pathOf(current);
    if (!inputPath || !currentPath)
        return false;
    int position = 0;
    VEKBaseUnknown_var common;
    const HRESULT compared =
        VEKZEBServicesForLinearBody::ComparePosition(inputPath.Get(), currentPath.Get(), position, common);
    // With S_OK the position must be positive; S_FALSE is accepted whatever the position says.
    // Other results refuse the input.
    return (compared == S_OK && position > 0) || compared == S_FALSE;
}

} // namespace

VEKKFLUIFrameDirection::VEKKFLUIFrameDirection(VEKDlgDialog* dialog, VEKDialog* parent, VEKIKFLDirection_var direction,
                                               const VEKString& name, VEKDlgStyle style,
                                               VEKKFLUISelectorStyle selectorStyle,
                                               const VEKGuiContextualMenuData& menuData, std::uint64_t withLabel,
                                               VEKBoolean withPushButton)
    : VEKKFLUISelector(parent, name, style, withLabel, selectorStyle, WithModeItems(menuData), NameView,
                       withPushButton),
      _commandDialog(dialog)
{
    // This ties the number of keys to the size of the text array, so that the transform below
    // cannot write past its end.
    static_assert(componentKeys.size() == componentTextCount);
    std::ranges::transform(componentKeys, _componentTexts.begin(),
                           [this](const char* key) { return GetResourceText(key, key); });
    // A selection in the field's editor leads to ManageSelFrameDir, which marks the frame as
    // selected before the ordinary selection.
    AddAnalyseNotificationCB(_editor, VEKKFLUISelector::GetSelectNotification(),
                             &VEKKFLUIFrameDirection::ManageSelFrameDir);
    SetDirectionFeature(direction);
    if (direction)
        direction->GetAxisSystem(_axisSystem);
    ListenToMenu();
}

VEKKFLUIFrameDirection::~VEKKFLUIFrameDirection()
{
    RemoveCallBacks();
    // The direction's extension may still know this frame, so it is told to forget it before the
    // frame is gone.
    if (const VEKIKFLFrameDirection_var extension = _direction)
        extension->ForgetFrame(this);
}

void VEKKFLUIFrameDirection::ListenToMenu()
{
    using Self = VEKKFLUIFrameDirection;
    for (const MenuMode& entry : menuModes)
        AddAnalyseNotificationCB(this, entry.notificationName(), &Self::OpenPanelCoordinates, AsData(entry.mode));
    AddAnalyseNotificationCB(this, VEKKFLUISelectorRemoveNotification::ClassName(), &Self::RemoveMenuSelection);
    // The non-null data is the only difference between the two removals: RemoveMenuSelection reads
    // it as the wish for a default.
    AddAnalyseNotificationCB(this, VEKKFLUIDefaultSelNotification::ClassName(), &Self::RemoveMenuSelection, AsData(1));
}

const char* VEKKFLUIFrameDirection::GetResourceFilename(int index) const
{
    // This class's file comes first and the base's follow, shifted by one: index 0 is this
    // class's, and index 1 is the base's 0.
    return index < 1 ? "VEKKFLUIFrameDirection_N8" : VEKKFLUISelector::GetResourceFilename(index - 1);
}

// Showing the direction

void VEKKFLUIFrameDirection::SetDirectionFeature(VEKIKFLDirection_var direction)
{
    if (!direction)
        return;
    // The direction is stored before the display is updated, because UpdateComponentsDisplay reads
    // it from the member. A null direction has returned above and leaves the present one in place.
    _direction = direction;
    if (direction->GetKind() != VEKIKFLDirection::ByElement) {
        UpdateComponentsDisplay();
        return;
    }
    VEKISpecObject_var element;
    direction->GetElement(element);
    SetFeature(element);
}

void VEKKFLUIFrameDirection::SetUseDirectionFeature(const VEKIKFLUseDirection_var& user)
{
    if (!user)
        return;
    // The user is queried for its direction interface. If it has none, the member becomes null and
    // the call below changes nothing.
    _direction = user;
    SetDirectionFeature(_direction);
}

void VEKKFLUIFrameDirection::UpdateComponentsDisplay()
{
    if (!_direction)
        return;
    VEKISpecObject_var element;
    _direction->GetElement(element);
    // The element is set even when null, which clears a feature shown earlier before the
    // components' text takes its place.
    SetFeature(element);
    if (element)
        return;

    // The remove item is offered only for a feature, and components are none.
    if (HoldsItem(_menuData, removeItem))
        _menuData = _menuData | MenuItem(forceRemoveItem);
    if (!_editor)
        return;
    // A zero vector is sorted out here and shown as no selection, so DescribeComponents never
    // divides by a zero length.
    if (const VEKMathVector components = ReadComponents(); components == VEKMathVector())
        SetNoSelectionText(_noSelectionText);
    else
        ShowLine(DescribeComponents(components));
    Refresh3DLabel();
}

const VEKUnicodeString& VEKKFLUIFrameDirection::DescribeComponents(const VEKMathVector& components) const
{
    // The components must not be zero. (0, 0, 5) becomes (0, 0, 1), which gives AlongZ and the
    // text "ComponentsZ".
    const VEKMathVector unit = components / components.Norm();
    // With an axis system of their own, the components are already in its coordinates, so an
    // oblique result is final. Only without one is the current axis system tried as well.
    if (const Alignment alignment = AlignmentOf(unit); alignment != Oblique || _axisSystem)
        return _componentTexts[alignment];
    const Alignment local = AlignmentOf(Convert(unit, intoAxis, CurrentAxisSystem()));
    // A vector along the current system's X axis gives 1 + 3 = 4, "ComponentsXLoc". One that is
    // oblique there too stays at 0, without the offset.
    return _componentTexts[local == Oblique ? local : local + localKeysOffset];
}

// This shows the general components' text whatever the values are, since they are about to be
// edited in the panel.
void VEKKFLUIFrameDirection::SetComponentsDisplay()
{
    SetFeature(nullptr);
    if (_editor)
        ShowLine(_componentTexts[Oblique]);
}

void VEKKFLUIFrameDirection::SetNoSelectionText(const VEKUnicodeString& text)
{
    _noSelectionText = text;
    // The field is redrawn only if it is showing this text now, that is, with neither a feature
    // nor components.
    if (!_feature && _direction && !_direction->HasComponents())
        SetFeature(nullptr);
}

void VEKKFLUIFrameDirection::GetName(VEKUnicodeString& oLine)
{
    if (_editor)
        oLine = _editor->GetLine(0);
}

// Needs a direction. One without components reads as zero, which UpdateComponentsDisplay then
// shows as no selection.
VEKMathVector VEKKFLUIFrameDirection::ReadComponents() const
{
    VEKMathVector components;
    if (_direction->HasComponents())
        _direction->GetValues(components.x, components.y, components.z);
    return components;
}

void VEKKFLUIFrameDirection::WriteComponents(const VEKMathVector& components)
{
    _direction->SetValues(components.x, components.y, components.z);
}

// The test uses the direction's resulting vector and not its stored components, and compares the
// length with exactly zero. Needs a direction.
bool VEKKFLUIFrameDirection::IsZeroVector() const
{
    VEKMathVector vector;
    _direction->GetVector(vector.x, vector.y, vector.z);
    return vector.Norm() == 0;
}

// The menu's modes

void VEKKFLUIFrameDirection::OpenPanelCoordinates(VEKCommand*, VEKNotification*, VEKCommandClientData data)
{
    const auto mode = reinterpret_cast<std::intptr_t>(data);
    if (mode == EditComponentsMode)
        _isPanelOpen = true;
    if (!_direction)
        return;
    // The panel is built on these parameters, and UpdateAxisSystem converts their values, so they
    // are fetched before either can happen.
    _direction->GetParameters(_parameters[0], _parameters[1], _parameters[2]);
    // In every mode: the panel may be open, and its Cancel writes these back.
    _savedComponents = ReadComponents();
    if (mode == EditComponentsMode)
        EditComponents();
    else
        ApplyMode(mode);
}

void VEKKFLUIFrameDirection::ApplyMode(std::intptr_t mode)
{
    // The components are cleared first, so a local mode that finds no axis, or a compass mode
    // without a compass, leaves a zero direction instead of the former one.
    WriteComponents({});
    switch (mode) {
    case XMode: WriteComponents({1, 0, 0}); break;
    case YMode: WriteComponents({0, 1, 0}); break;
    case ZMode: WriteComponents({0, 0, 1}); break;
    // The normal is converted into the axis system that the components are expressed in; without
    // one it is written as it is.
    case CompassMode: WriteComponents(Convert(CompassNormal(), intoAxis, GetAxisSystemOfComponents())); break;
    case LocalXMode:
    case LocalYMode:
    case LocalZMode:
        // The distance to LocalXMode gives the axis number from 1: LocalYMode is 6 and LocalXMode
        // 5, so the axis is 6 - 5 + 1 = 2.
        if (const VEKISpecObject_var axis = FeaturizeLocalAxis(static_cast<int>(mode - LocalXMode) + 1))
            _direction->SetElement(axis);
        break;
    // An unknown mode leaves without updating the display or telling the father.
    default: return;
    }
    // The field shows the new direction before the father is told. The father then gets both the
    // components' notification and the one for OK, since an axis chosen in the menu needs no
    // confirmation.
    UpdateComponentsDisplay();
    SendToFather(_componentsNotification.Get());
    SendToFather(_panelOKNotification.Get());
}

void VEKKFLUIFrameDirection::EditComponents()
{
    // For a direction that had no components, this writes explicit zeros for the panel to start
    // from.
    WriteComponents(_savedComponents);
    SetComponentsDisplay();
    // A panel that is already open is kept and shown again, so its callbacks are not registered
    // twice.
    if (!_panel)
        OpenPanel();
    SetOKButtonSensitivity();
    _panel->SetVisibility(VEKDlgShow);
    SendToFather(_componentsNotification.Get());
}

// The components' panel

void VEKKFLUIFrameDirection::OpenPanel()
{
    _panel = new VEKKFLUIPanelCoord(this);
    _panel->BuildPanel(_parameters[0], _parameters[1], _parameters[2]);
    _direction->GetAxisSystem(_axisSystem);
    // A default is looked for only when the direction has neither an axis system nor components:
    // existing values would mean another direction in another system.
    if (!_axisSystem && !_direction->HasComponents())
        ChooseDefaultAxisSystem();
    _panel->SetElemFeature(_axisSystem);
    // The listeners come last, so that setting the panel up does not trigger them.
    ListenToPanel();
}

void VEKKFLUIFrameDirection::ChooseDefaultAxisSystem()
{
    const VEKISpecObject_var axisSystem = CurrentAxisSystem();
    // An inactive or outdated axis system, or none at all, leaves the direction without one.
    if (!IsActiveAndUpToDate(axisSystem))
        return;
    const VEKIPrtPart_var part = VEKGuiBasicUtilitiesServices::GetCurrentPart();
    const VEKISpecObject_var current = part ? part->GetCurrentFeature() : nullptr;
    // The axis system is taken only if the ordering lets the part's current feature use it;
    // without a current feature that cannot be checked, so none is taken.
    if (!current || !MayBeUsedAfter(current, axisSystem))
        return;
    _axisSystem = axisSystem;
    _direction->SetAxisSystem(axisSystem);
}

void VEKKFLUIFrameDirection::ListenToPanel()
{
    using Self = VEKKFLUIFrameDirection;
    // Each parameter's change re-evaluates the OK button, so it follows the values as they are
    // typed. RemoveCallBacks must undo the same subscriptions.
    for (const VEKIParmEvents_var events : _parameters)
        if (events)
            AddCallback(events->GetPublisher(), events->GetChangeEvent(), &Self::SetOKButtonSensitivity);
    AddAnalyseNotificationCB(_panel, _panel->GetDiaOKNotification(), &Self::ManagePanelCoordOK);
    // Closing the window and pressing Cancel share one callback, so both write the saved
    // components back.
    AddAnalyseNotificationCB(_panel, _panel->GetWindCloseNotification(), &Self::ManagePanelClose);
    AddAnalyseNotificationCB(_panel, _panel->GetDiaCANCELNotification(), &Self::ManagePanelClose);
    if (VEKKFLUISelector* axisSelector = _panel->GetAxisSelector())
        AddAnalyseNotificationCB(axisSelector, VEKKFLUISelectorRemoveNotification::ClassName(), &Self::RemoveAxis);
}

void VEKKFLUIFrameDirection::SetOKButtonSensitivity()
{
    // A zero vector gives no direction, so OK is disabled for it. The call is harmless before the
    // panel exists.
    if (_panel && _direction)
        _panel->SetOKSensitivity(VEKDlgEnableIf(!IsZeroVector()));
}

// The parameters must still be those that ListenToPanel subscribed to. The destructor calls this
// too, since the parameters can outlive the frame.
void VEKKFLUIFrameDirection::RemoveCallBacks()
{
    for (const VEKIParmEvents_var events : _parameters)
        if (events)
            RemoveCallbacksOn(events->GetPublisher(), events->GetChangeEvent());
}

void VEKKFLUIFrameDirection::EndPanel()
{
    RemoveCallBacks();
    // The member is cleared at once though the destruction is delayed, so later tests of _panel
    // see it as closed. There must be a panel when this is called.
    std::exchange(_panel, nullptr)->RequestDelayedDestruction();
}

void VEKKFLUIFrameDirection::ManagePanelCoordOK(VEKCommand*, VEKNotification*, VEKCommandClientData)
{
    if (!_direction)
        return;
    // The direction gets the axis system chosen in the panel only now; until this point it was
    // held by the frame alone.
    _direction->SetAxisSystem(_axisSystem);
    const bool isZero = IsZeroVector();
    UpdateComponentsDisplay();
    if (_panel) {
        // The panel gives up the input focus before it ends, and the command's dialog, if there is
        // one, takes it over.
        _panel->ReleasePowerInputFocus();
        if (_commandDialog)
            _commandDialog->TakePowerInputFocus();
    }
    if (_panel && !isZero) {
        EndPanel();
        SendToFather(_panelOKNotification.Get());
    }
    _isPanelOpen = false;
    _axisSystem = nullptr;
    _previousAxisSystem = nullptr;
}

void VEKKFLUIFrameDirection::ManagePanelClose(VEKCommand*, VEKNotification*, VEKCommandClientData)
{
    _isPanelOpen = false;
    if (_direction) {
        // The direction's own axis system replaces the one chosen in the panel, which is thereby
        // dropped, and the components saved when the menu mode started are restored.
        _direction->GetAxisSystem(_axisSystem);
        WriteComponents(_savedComponents);
    }
    if (_panel)
        EndPanel();
    // The display is updated after the panel has gone, so the field shows the restored direction.
    UpdateComponentsDisplay();
}

// The axis system of the components

VEKISpecObject_var VEKKFLUIFrameDirection::GetAxisSystemOfComponents() const
{
    // While the panel is open, they are already in the one that its OK will give the direction.
    VEKISpecObject_var axisSystem = _axisSystem;
    if (!_panel)
        _direction->GetAxisSystem(axisSystem);
    return axisSystem;
}

void VEKKFLUIFrameDirection::SetAxisSystem(const VEKISpecObject_var& axisSystem)
{
    // The former system is kept because the parameters are still expressed in it; UpdateAxisSystem
    // needs both to convert them.
    _previousAxisSystem = std::exchange(_axisSystem, VEKISpecObject_var(axisSystem));
    if (_panel)
        _panel->SetElemFeature(_axisSystem);
    UpdateAxisSystem();
}

void VEKKFLUIFrameDirection::RemoveAxis(VEKCommand*, VEKNotification*, VEKCommandClientData)
{
    // Removing the axis system converts the parameters back out of it, so the direction in space
    // is kept.
    SetAxisSystem(nullptr);
}

void VEKKFLUIFrameDirection::UpdateAxisSystem()
{
    const auto read = [](const VEKIParmAsStored_var& stored) { return stored ? stored->GetValue() : 0.0; };
    const auto write = [](const VEKITvrParm_var& parameter, double value) {
        // A parameter without a stored value, or one that is not explicitly writable, is skipped
        // while the others are still written.
        if (const VEKIParmAsStored_var stored = parameter; stored && parameter->IsReadOnly() == VEKTvr::False)
            stored->SetValue(value);
    };

    const VEKMathVector before(read(_parameters[0]), read(_parameters[1]), read(_parameters[2]));
    // The values go out of the former system and then into the new one. Suppose both share an
    // origin and the former X axis runs along the absolute Y: (1, 0, 0) becomes (0, 1, 0), and
    // with no new system that is what is written.
    const VEKMathVector after = Convert(Convert(before, outOfAxis, _previousAxisSystem), intoAxis, _axisSystem);
    write(_parameters[0], after.x);
    write(_parameters[1], after.y);
    write(_parameters[2], after.z);
}

HRESULT VEKKFLUIFrameDirection::GetPositioningAxisFromModule(VEKISpecObject_var& oAxis)
{
    const VEKISpecObject_var feature = _direction;
    VEKIVopModule_var module;
    if (!feature || FAILED(VEKHykModuleServices(feature).GetFatherModule(module)) || !module)
        return E_FAIL;
    // A successful call that yields no axis still answers E_FAIL, so S_OK guarantees a usable
    // axis.
    return SUCCEEDED(module->GetPositioningAxis(oAxis)) && oAxis ? S_OK : E_FAIL;
}

// Selection and removal

HRESULT VEKKFLUIFrameDirection::Select()
{
    _frameSelection = 1;
    // The father learns that an element is expected before the base class makes the field active.
    SendToFather(_elementNotification.Get());
    return VEKKFLUISelector::Select();
}

void VEKKFLUIFrameDirection::ManageSelFrameDir(VEKCommand*, VEKNotification*, VEKCommandClientData)
{
    _frameSelection = 1;
    Select();
}

void VEKKFLUIFrameDirection::RemoveMenuSelection(VEKCommand*, VEKNotification*, VEKCommandClientData askForDefault)
{
    if (!_direction)
        return;
    // This detaches the element from the direction, and the next line clears it from the field;
    // doing one alone would leave them in disagreement.
    _direction->SetElement(nullptr);
    SetFeature(nullptr);

    VEKGuiContextualMenuData menuData;
    GetContextualMenu(menuData);
    // UpdateComponentsDisplay adds the forced removal for components; once the direction is
    // emptied it is withdrawn again.
    SetContextualMenu(menuData - MenuItem(forceRemoveItem));

    // The notification object is reused, so the flag is set at every removal and cannot keep the
    // value of an earlier one.
    _removeNotification->AskForDefault(askForDefault != nullptr);
    SendToFather(_removeNotification.Get());
}

void VEKKFLUIFrameDirection::ReceivedRepRemoveNotification(VEKCommand* sender, VEKNotification* notification,
                                                           void* data)
{
    // The field becomes active first, then the removal runs as if chosen from the menu, with the
    // sender's data still deciding whether a default is asked for.
    Select();
    RemoveMenuSelection(sender, notification, data);
}
