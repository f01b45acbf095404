#include <widgets/VEKDlgContainer.h>

#include <algorithm>

namespace {

void Attach(VEKDlgContainer::Tabulations& tabulations, int line, VEKDlgAttachment attachment,
            VEKDlgContainer::Widgets widgets)
{
    for (const VEKDialog* widget : widgets) {
        if (!widget)
            continue;
        VEKDlgTabulation& tabulation = tabulations[line];
        tabulation.attachment = attachment;
        if (std::ranges::count(tabulation.widgets, widget) == 0)
            tabulation.widgets.push_back(widget);
    }
}

void Detach(VEKDlgContainer::Tabulations& tabulations, const VEKDialog* widget)
{
    for (auto& [line, tabulation] : tabulations)
        std::erase(tabulation.widgets, widget);
    std::erase_if(tabulations, [](const auto& entry) { return entry.second.widgets.empty(); });
}

} // namespace

void VEKDlgContainer::SetHorizontalTabulation(int line, VEKDlgAttachment attachment, Widgets widgets)
{
    Attach(_horizontal, line, attachment, widgets);
}

void VEKDlgContainer::SetVerticalTabulation(int line, VEKDlgAttachment attachment, Widgets widgets)
{
    Attach(_vertical, line, attachment, widgets);
}

void VEKDlgContainer::Attach4Sides(const VEKDialog* child)
{
    for (Tabulations* direction : {&_horizontal, &_vertical}) {
        Attach(*direction, 0, VEKDlgAttachStart, {child});
        Attach(*direction, 1, VEKDlgAttachStretch, {child});
    }
}

void VEKDlgContainer::ResetAttachment(const VEKDialog* child)
{
    Detach(_horizontal, child);
    Detach(_vertical, child);
}

void VEKDlgContainer::OnChildGone(const VEKDialog* child)
{
    ResetAttachment(child);
}
