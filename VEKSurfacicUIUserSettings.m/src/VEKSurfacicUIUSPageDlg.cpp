/*
 * Provides the common machinery of the settings pages: it creates widgets, parameters and locks
 * from table rows and links their changes to actions. A derived page fills itself in BuildWidgets
 * and shows the current values in LoadWidgets, which Build and Load call when the settings
 * controller exists. Parameters are kept in _parameters under the name of their editor, and
 * actions in _actions for as long as callbacks may use them. While _loading is set, changes to
 * widgets and parameters run no action.
 */
#include "VEKSurfacicUIUSPageDlg.h"

#include <foundation/VEKError.h>
#include <foundation/VEKScopeExit.h>
#include <foundation/VEKSettingInfo.h>
#include <model/LifeCycleObject.h>
#include <model/VEKIContainer.h>
#include <model/VEKIParmAsStored.h>
#include <model/VEKIParmEvents.h>
#include <model/VEKITvrParamFrame.h>
#include <model/VEKParmDictionary.h>
#include <model/VEKParmNotification.h>
#include <model/VEKTvrManipulator.h>
#include <model/VEKTvrParmServices.h>
#include <quorlith/services/VEKGuiBasicUtilitiesServices.h>
#include <quorlith/widgets/VEKGuiDlgSeparatorWithLabel.h>
#include <shape/VEKIPrtContainer.h>
#include <topology/VEKGeoFactory.h>
#include <widgets/VEKDlgCheckButton.h>
#include <widgets/VEKDlgEditor.h>
#include <widgets/VEKDlgLabel.h>
#include <widgets/VEKDlgLock.h>
#include <widgets/VEKDlgRadioButton.h>
#include <widgets/VEKDlgSpinner.h>
#include <widgets/VEKDlgToolsOptionsFrame.h>

using namespace VEKSettingsRows;

namespace {

// Gives the factor by which table lengths are scaled. Without a current part or its geometric
// container it is 1, which leaves the lengths unchanged.
double UnitLengthOfCurrentPart()
{
    const VEKIPrtContainer_var container = VEKGuiBasicUtilitiesServices::GetCurrentContainer();
    const VEKGeoFactory_var factory = container ? container->GetGeometricContainer() : nullptr;
    if (!factory)
        return 1;
    const VEKTolerance& tolerance = factory->GetToleranceObject();
    if (tolerance.GetErrorIndicator() > 0)
        VEKToleranceError(tolerance.GetErrorIndicator());
    return tolerance.GetUnitLength();
}

// The volatile factory may not exist yet, so the dictionary is initialized on demand and the
// factory is asked for again. The result can still be null.
VEKITvrParmFactory_var ParameterFactory()
{
    if (!VEKParmDictionary::GetVolatileFactory())
        VEKTvrParmServices::ForceDictionaryInit();
    return VEKParmDictionary::GetVolatileFactory();
}

// Accepts values strictly above 0 with no upper limit; the second 0 in the range has no meaning
// because that side is unbounded. A step of 0 leaves the manipulator's own step in place.
VEKRef<VEKTvrManipulator> PositiveNumbers(VEKITvrParmFactory& factory, double step)
{
    VEKRef<VEKTvrManipulator> manipulator = factory.CreateManipulator();
    manipulator->SetRange(0, VEKTvr::Excluded, 0, VEKTvr::Unbounded);
    if (step > 0)
        manipulator->SetStep(step);
    return manipulator;
}

VEKDialog* MakeWidget(VEKDlgFrame& frame, const Widget& row)
{
    switch (row.kind) {
    case Separator: return new VEKGuiDlgSeparatorWithLabel(&frame, row.name);
    case Label: return new VEKDlgLabel(&frame, row.name, row.style);
    case Check: return new VEKDlgCheckButton(&frame, row.name, row.style);
    case Radio: return new VEKDlgRadioButton(&frame, row.name, row.style);
    case Editor: return new VEKDlgEditor(&frame, row.name, row.style);
    case Spinner: return new VEKDlgSpinner(&frame, row.name, row.style);
    }
    // Reached for a kind without a case, which Fill treats as a fatal error.
    return nullptr;
}

} // namespace

VEKSurfacicUIUSPageDlg::VEKSurfacicUIUSPageDlg(VEKDialog* parent, const char* name, const char* catalog,
                                               const char* repository)
    : VEKDlgFrame(parent, name, VEKDlgFrameBorderless | VEKDlgGridded), _catalog(catalog),
      _repository(OpenRepository(repository))
{
    // A second attempt is made when the first gives no repository. If that fails too, the member
    // stays null and the derived page has to test for it.
    if (!_repository)
        _repository = OpenRepository(repository);
}

// For each parameter the callback is removed before the parameter itself, because the publisher is
// obtained from the parameter and must still exist at that point.
VEKSurfacicUIUSPageDlg::~VEKSurfacicUIUSPageDlg()
{
    for (const auto& [editor, parameter] : _parameters) {
        if (const VEKIParmEvents_var events = parameter)
            RemoveCallbacksOn(events->GetPublisher(), events->GetChangeEvent());
        if (const LifeCycleObject_var lifeCycle = parameter)
            lifeCycle->Remove();
    }
}

VEKIASettingRepository_var VEKSurfacicUIUSPageDlg::OpenRepository(const char* name)
{
    VEKIASettingRepository* repository = nullptr;
    VEKSysInstantiateSettingRepository(name, &repository);
    return VEKAdopt(repository);
}

const char* VEKSurfacicUIUSPageDlg::GetResourceFilename(int index) const
{
    // The page's own catalog takes index 0 and the base's catalogs move up by one, so index 2 asks
    // the base for 1.
    return index <= 0 ? _catalog : VEKDlgFrame::GetResourceFilename(index - 1);
}

void VEKSurfacicUIUSPageDlg::Build()
{
    if (const VEKKFLSettings* settings = VEKKFLSettings::GetKFLSettings())
        BuildWidgets(*settings);
}

void VEKSurfacicUIUSPageDlg::Load()
{
    const VEKKFLSettings* settings = VEKKFLSettings::GetKFLSettings();
    if (!settings)
        return;
    _loading = true;
    // The flag is cleared on every way out of the function, also when LoadWidgets throws. If it
    // stayed set, the page would ignore all later input.
    const VEKScopeExit loaded([this] { _loading = false; });
    LoadWidgets(*settings);
}

VEKDlgFrame* VEKSurfacicUIUSPageDlg::AddBlock(int row, const char* name, const char* icon, VEKDlgStyle style)
{
    auto* block = new VEKDlgToolsOptionsFrame(this, name, icon, style);
    if (!block)
        return nullptr;
    block->SetGridConstraints({row, 0, 1, 1, VEKDlgCellFill});
    // Callers get the inner frame, since the rows belong inside the block; the grid cell was set
    // on the outer one.
    return block->GetInnerFrame();
}

// Locks come last because AddLock finds the widgets and parameter editors by name in the frame,
// and a lock made earlier would miss them.
void VEKSurfacicUIUSPageDlg::Fill(VEKDlgFrame& frame, const Frame& rows, const VEKKFLSettings& settings)
{
    for (const Widget& row : rows.widgets) {
        VEKDialog* widget = MakeWidget(frame, row);
        if (!widget)
            VEKFatalError("AssertionFailed:0", _catalog, __LINE__);
        widget->SetGridConstraints(row.cell);
    }
    if (!rows.parameters.empty())
        AddParameters(frame, rows.parameters);
    for (const Lock& row : rows.locks)
        AddLock(frame, row, rows.lockStyle, settings);
}

void VEKSurfacicUIUSPageDlg::AddParameters(VEKDlgFrame& frame, std::span<const Parameter> rows)
{
    const double unitLength = UnitLengthOfCurrentPart();
    const VEKITvrParmFactory_var factory = ParameterFactory();
    if (!factory)
        return;
    // One manipulator serves all rows without a step of their own; a row with a step gets a
    // separate one, so its step does not spread to others.
    const VEKRef<VEKTvrManipulator> shared = PositiveNumbers(*factory, 0);
    for (const Parameter& row : rows) {
        // A length is scaled by the unit length: a start of 0.001 with a unit length of 1000
        // becomes 1. An integer start is taken as it is, without its fraction.
        const VEKITvrParm_var parameter = row.type == Parameter::Length
                                              ? factory->CreateLength(row.name, row.start * unitLength)
                                              : factory->CreateInteger(row.name, static_cast<int>(row.start));
        const VEKITvrParamFrame_var editors = parameter;
        if (!editors)
            continue;
        // The same name goes to the editor below, so a single name finds both the widget and its
        // parameter.
        _parameters[row.editor] = parameter;
        parameter->SetManipulator(row.step > 0 ? PositiveNumbers(*factory, row.step * unitLength) : shared);
        if (VEKDialog* editor = editors->CreateEditor(nullptr, &frame, VEKTvrNoLabel | VEKTvrWithSpinner, row.editor))
            editor->SetGridConstraints(row.cell);
    }
}

void VEKSurfacicUIUSPageDlg::AddLock(VEKDlgFrame& frame, const Lock& row, VEKDlgStyle style,
                                     const VEKKFLSettings& settings)
{
    VEKSettingInfo info;
    char lockCharacter = VEKSettingInfo::Free;
    // If the lock state cannot be read, no lock is shown and the widgets keep their present
    // sensitivity.
    if (FAILED((settings.*row.getInfo)(&info)) || FAILED(info.GetLock(&lockCharacter)))
        return;
    auto* lock = new VEKDlgLock(&frame, row.name, info, style);
    lock->SetGridConstraints(row.cell);
    // Unused places in the fixed lists of names are null and are skipped here and in the loop
    // below.
    for (const char* widget : row.widgets)
        if (widget)
            lock->AddAssociatedWidget(frame.FindWidget(widget));

    for (const char* name : row.parameterEditors) {
        VEKDialog* editor = name ? frame.FindWidget(name) : nullptr;
        if (!editor)
            continue;
        const unsigned long sensitivity = lock->ViewLock(lockCharacter);
        editor->SetSensitivity(sensitivity);
        // The parameter follows its editor: VEKDlgDisable takes away the user's access, and any
        // other sensitivity grants it.
        FindParameter(name)->SetUserAccess(sensitivity != VEKDlgDisable);
    }
}

// Gives null for a name without a parameter, which the callers below take as nothing to do.
VEKITvrParm_var VEKSurfacicUIUSPageDlg::FindParameter(const char* editor) const
{
    const auto found = _parameters.find(editor);
    return found != _parameters.end() ? found->second : nullptr;
}

// The callback receives the address of the stored action, so _actions must keep its elements in
// place as it grows. A container that moves them would leave earlier callbacks with dangling
// pointers.
void VEKSurfacicUIUSPageDlg::Subscribe(VEKDialog& widget, VEKNotification* modification, Action action)
{
    AddAnalyseNotificationCB(&widget, modification, &VEKSurfacicUIUSPageDlg::RunAction,
                             &_actions.emplace_back(std::move(action)));
}

void VEKSurfacicUIUSPageDlg::RunAction(VEKCommand*, VEKNotification*, VEKCommandClientData action)
{
    if (!_loading)
        (*static_cast<Action*>(action))();
}

void VEKSurfacicUIUSPageDlg::OnParameterChange(const char* editor, Action action)
{
    const VEKIParmEvents_var events = FindParameter(editor);
    if (!events)
        return;
    AddCallback(events->GetPublisher(), events->GetChangeEvent(), [this, action](const VEKEvent& event) {
        const auto* notification = VEKQuery<VEKParmNotification>(event.notification);
        const VEKITvrParm_var changed = notification ? notification->GetInterfaceObject() : nullptr;
        // Setting a parameter from the code raises the same event, so changes made during loading
        // are filtered out here, along with those of read-only parameters.
        if (changed && !changed->IsReadOnly() && !_loading)
            action();
    });
}

void VEKSurfacicUIUSPageDlg::WriteParameter(const char* key, const char* editor)
{
    const VEKITvrParm_var parameter = FindParameter(editor);
    if (!parameter)
        return;
    // An integer parameter is written as long, any other as double; the key must belong to a
    // setting of the matching type.
    if (parameter->GetType() == VEKParmDictionary::IntegerType())
        Write<long>(key, parameter->GetIntegerValue());
    else
        Write(key, GetParameter(editor));
}

// A result of 0 can also mean that the parameter does not exist, so callers that must tell the two
// apart have to look it up first, as WriteParameter does.
double VEKSurfacicUIUSPageDlg::GetParameter(const char* editor) const
{
    const VEKIParmAsStored_var stored = FindParameter(editor);
    return stored ? stored->GetValue() : 0;
}

void VEKSurfacicUIUSPageDlg::SetParameter(const char* editor, double value)
{
    if (const VEKIParmAsStored_var stored = FindParameter(editor))
        stored->SetValue(value);
}

// A name without a toggle button is ignored, which lets a page set the state of buttons in blocks
// that it left out.
void VEKSurfacicUIUSPageDlg::SetChecked(const char* button, bool checked, int notify)
{
    if (auto* widget = FindWidget<VEKDlgToggleButton>(button))
        widget->SetState(VEKDlgCheckedIf(checked), notify);
}
