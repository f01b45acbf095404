/*
 * Shows one parameter in a text editor or a spinner and keeps the two in step. An entry goes to
 * TakeEntry, which passes it on if it is acceptable and then shows the parameter's value again, so
 * a refused entry gives way to the value in force. Where the parameter offers change events, they
 * lead to ShowValue too.
 */
#include <model/VEKTvrParamFrame.h>

#include <model/VEKIParmAsStored.h>
#include <model/VEKIParmEvents.h>
#include <model/VEKIParmPublisher.h>
#include <model/VEKITvrMagnitude.h>
#include <model/VEKITvrRelation.h>
#include <model/VEKParmDictionary.h>
#include <model/VEKTvrManipulator.h>
#include <widgets/VEKDlgEditor.h>
#include <widgets/VEKDlgLabel.h>
#include <widgets/VEKDlgSpinner.h>

#include <cmath>

VEKTvrParamFrame::VEKTvrParamFrame(VEKITvrParm& parameter, VEKIParmPublisher* publisher, VEKDialog* parent,
                                   VEKTvrOptions options, const VEKString& name)
    : VEKDlgFrame(parent, name, VEKDlgFrameBorderless), _parameter(&parameter), _publisher(publisher), _options(options)
{
    if (!(options & VEKTvrNoLabel))
        (new VEKDlgLabel(this, "Name"))->SetTitle(parameter.GetTitle());
    // ShowValue writes to the field, so the field must be built first. BuildField makes either the
    // editor or the spinner, and the other methods test which one is there.
    BuildField();
    ShowValue();
    if (const VEKIParmEvents_var events = &parameter)
        AddCallback(events->GetPublisher(), events->GetChangeEvent(), &VEKTvrParamFrame::ShowValue);
}

void VEKTvrParamFrame::BuildField()
{
    const VEKITvrMagnitude_var magnitude = _parameter->GetType();
    const bool isNumber = magnitude || _parameter->GetType() == VEKParmDictionary::IntegerType();
    // What is neither a magnitude nor an integer gets the editor, even when a spinner is asked
    // for.
    if (!isNumber || !(_options & VEKTvrWithSpinner)) {
        _editor = new VEKDlgEditor(this, "Value");
        AddAnalyseNotificationCB(_editor, _editor->GetModifyNotification(), &VEKTvrParamFrame::TakeEntry);
        return;
    }
    _spinner = new VEKDlgSpinner(this, "Value", VEKDlgNumeric);
    // Only the step is taken over; the manipulator's limits are applied to the entry, in Accepts.
    if (const VEKTvrManipulator* manipulator = _parameter->GetManipulator())
        _spinner->SetRange(_spinner->GetMinimum(), _spinner->GetMaximum(), manipulator->GetStep());
    AddAnalyseNotificationCB(_spinner, _spinner->GetModifyNotification(), &VEKTvrParamFrame::TakeEntry);
    (new VEKDlgLabel(this, "Unit"))->SetTitle(magnitude ? magnitude->GetUnit()->GetSymbol() : "");
}

void VEKTvrParamFrame::SetEditorHelps(const VEKUnicodeString& help, const VEKUnicodeString& shortHelp,
                                      const VEKUnicodeString& longHelp)
{
    _help = help;
    SetShortHelp(shortHelp);
    _longHelp = longHelp;
}

void VEKTvrParamFrame::SetWidth(int width)
{
    _width = width;
    if (_editor)
        _editor->SetVisibleTextWidth(width);
}

void VEKTvrParamFrame::ShowValue()
{
    if (!_parameter)
        return;
    if (_spinner)
        _spinner->SetValue(VEKIParmAsStored_var(_parameter.Get())->GetValue());
    else
        _editor->SetText(_parameter->Show());
}

bool VEKTvrParamFrame::Accepts(double value) const
{
    const VEKTvrManipulator* manipulator = _parameter->GetManipulator();
    // True for all types but the integer, where 2.0 passes and 2.5 does not.
    const bool whole = _parameter->GetType() != VEKParmDictionary::IntegerType() || value == std::trunc(value);
    return std::isfinite(value) && whole && (!manipulator || manipulator->Allows(value));
}

void VEKTvrParamFrame::TakeEntry(VEKCommand*, VEKNotification*, VEKCommandClientData)
{
    const VEKITvrParm_var parameter = _parameter.Get();
    // A parameter that a relation computes is not changed by hand.
    if (parameter && !parameter->IsReadOnly() && !parameter->GetRelation()) {
        if (const VEKITvrType_var type = parameter->GetType()) {
            const std::optional<double> value = _spinner ? _spinner->GetValue() : type->Parse(_editor->GetText());
            if (value && Accepts(*value))
                VEKIParmAsStored_var(parameter)->SetValue(*value);
        } else {
            // Without a type there is no spinner, so the editor is sure to exist.
            parameter->ValuateFromText(_editor->GetText());
        }
    }
    ShowValue();
}
