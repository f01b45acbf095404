#pragma once

#include <widgets/VEKDialog.h>

#include <initializer_list>
#include <map>

/// A numbered line of a container, and the children that follow it.
struct VEKDlgTabulation
{
    VEKDlgAttachment attachment = VEKDlgAttachStart;
    std::vector<const VEKDialog*> widgets;
};

/// A widget that lays its children out, on tabulation lines or by their grid constraints.
class VEK_API VEKDlgContainer : public VEKDialog
{
    VEK_CLASS(VEKDlgContainer, VEKDialog);

    using Widgets = std::initializer_list<const VEKDialog*>;
    using Tabulations = std::map<int, VEKDlgTabulation>;

    /// Adds the widgets to that line. Null widgets are skipped, and a line without any widget is not made.
    void SetHorizontalTabulation(int line, VEKDlgAttachment attachment, Widgets widgets);
    void SetVerticalTabulation(int line, VEKDlgAttachment attachment, Widgets widgets);
    /// Makes the child fill the container, with the lines 0 and 1 of both directions.
    void Attach4Sides(const VEKDialog* child);
    /// Takes the child off every line.
    void ResetAttachment(const VEKDialog* child);

    const Tabulations& GetHorizontalTabulations() const { return _horizontal; }
    const Tabulations& GetVerticalTabulations() const { return _vertical; }

protected:
    using VEKDialog::VEKDialog;
    void OnChildGone(const VEKDialog* child) override;

private:
    Tabulations _horizontal;
    Tabulations _vertical;
};
