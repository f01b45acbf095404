/*
 * Gives the widget tests a panel that stands in for a command, and helpers that turn the state of
 * the session into plain texts to compare. A widget's notification travels up to the panel, which
 * notes its short name, its sender and the object itself, and goes no further. Tests then take the
 * names with Heard() and look at the object through Last(). Other helpers read the highlighted
 * set, the 3D labels, the drawn shapes or a container's layout. Work that has been put off must be
 * flushed before the labels are read or the panel is really gone.
 */
#pragma once

#include <commands/VEKTransaction.h>
#include <quorlith/feedback/VEKGuiTextSymbol.h>
#include <quorlith/feedback/VEKWyd3DISO.h>
#include <quorlith/menus/VEKGuiCommandStackNotification.h>
#include <quorlith/menus/VEKGuiContextualMenuData.h>
#include <scene/VEK3DManipulator.h>
#include <scene/VEK3DRep.h>
#include <scene/VEKHSO.h>
#include <scene/VEKISO.h>
#include <scene/VEKRecordingRender.h>
#include <shell/VEKFrmDialog.h>
#include <support/Session.h>
#include <widgets/VEKDlgContainer.h>

#include <gmock/gmock.h>

/// A panel in the place of a command: it notes what its widgets tell it.
class RecordingPanel : public VEKFrmDialog
{
public:
    RecordingPanel() : VEKFrmDialog(nullptr, "Panel") { SetVisibility(VEKDlgShow); }

    VEKNotifPropagationMode AnalyseNotification(VEKCommand* from, VEKNotification* notification) override
    {
        heard.push_back(ShortName(notification->IsA()));
        sender = from;
        last = VEKShare(notification);
        // The reaction is taken out before it runs. One that causes another notification is
        // therefore not called again for it, and it may set up its own successor.
        if (const auto react = std::exchange(reactOnce, nullptr))
            react();
        return VEKNotifDontTransmitToFather;
    }

    std::vector<std::string> heard;
    VEKRef<VEKNotification> last;
    VEKCommand* sender = nullptr;    ///< Of the last notification; not held.
    std::function<void()> reactOnce; ///< What the command does on the next notification.

private:
    /// "VEKKFLUIRemoveNotification" reads "Remove".
    static std::string ShortName(std::string name)
    {
        // Each part is cut out at most once, in this order: "VEKKFLUIDirRemoveNotification"
        // becomes "DirRemoveNotification", then "DirRemove".
        for (const std::string_view part : {"VEKKFLUI", "VEKDlg", "VEKGui", "Notification", "CmdStackFrame"})
            if (const std::size_t at = name.find(part); at != std::string::npos)
                name.erase(at, part.size());
        return name;
    }
};

/// An open part and a panel to put input widgets in.
class InputWidgetFixture : public Session
{
protected:
    using Feature = VEKISpecObject_var;
    using Features = VEKListValVEKISpecObject_var;
    using Texts = std::vector<std::string>;

    // Runs before the destructor of Session, so the panel and its widgets end while the session is
    // still there.
    ~InputWidgetFixture() override { EndPanel(); }

    void EndPanel()
    {
        if (panel)
            panel->RequestDelayedDestruction();
        // The destruction above is merely requested; the flush carries it out. A test may call
        // EndPanel() itself, and the call from the destructor then finds no panel.
        VEKTransaction::Flush();
    }

    static VEKGuiContextualMenuData Items(std::initializer_list<const char*> names)
    {
        VEKGuiContextualMenuData data;
        for (const char* name : names)
            data = data | VEKGuiContextualMenuData(nullptr, name);
        return data;
    }

    /// "Point.1" to "Point.<count>", side by side.
    Features Points(int count)
    {
        // Point.1 lies at z = 0, Point.2 at 20, Point.3 at 40. The list counts from 1, so
        // points[1] is Point.1.
        Features points;
        while (points.Size() < count)
            points.Append(build.Point({0, 0, 20.0 * points.Size()}));
        return points;
    }

    Feature Edge() { return build.Curve({{0, 0, 0}, {10, 0, 0}}); }
    Feature Face() { return build.Surface({{0, 0, 0}, {10, 0, 0}, {0, 10, 0}}); }

    // Takes the names and leaves an empty list, so each check sees what came since the previous
    // call. The last notification stays available.
    Texts Heard() { return std::exchange(panel->heard, {}); }

    template <class Notification>
    Notification& Last()
    {
        // A cast to a reference throws std::bad_cast on another type, so a wrong notification
        // fails the test. At least one must have arrived before.
        return dynamic_cast<Notification&>(*panel->last);
    }

    static Texts NamesOf(const Features& features)
    {
        Texts names;
        for (const Feature& feature : features)
            names.push_back(feature ? feature->GetName().Str() : "null");
        return names;
    }

    /// The leaves of the highlighted paths, sorted.
    Texts Highlighted()
    {
        Features leaves;
        for (const VEKRef<VEKBaseUnknown>& element : editor->GetHSO()->GetElements())
            leaves.Append(dynamic_cast<VEKPathElement&>(*element).GetLeaf());
        return Sorted(NamesOf(leaves));
    }

    /// The 3D labels in the viewer, sorted, each as "text=feature".
    Texts Labels()
    {
        Texts labels;
        for (const VEKGuiTextSymbol* label : LabelsInViewer()) {
            VEKBaseUnknown_var reference;
            label->GetReferenceSpec(reference);
            labels.push_back(label->GetAssociatedText().Str() + "=" + Feature(reference)->GetName().Str());
        }
        return Sorted(labels);
    }

    Texts DrawnTexts()
    {
        VEKTransaction::Flush();
        return Sorted(Draw()->GetTexts());
    }

    /// With the right button when `context` is set.
    bool PickLabel(const VEKUnicodeString& text, bool context = false)
    {
        // Aims at the centre of the first text that matches: a box at (100, 40), 60 wide and 20
        // high, is picked at (130, 50). If no such text is drawn, nothing is picked and the result
        // is false.
        for (const VEKDrawnShape& shape : Draw()->GetShapes(VEKDrawnShape::Text))
            if (shape.text == text) {
                const VEKPixel middle{shape.box.corner.x + shape.box.width / 2,
                                      shape.box.corner.y + shape.box.height / 2};
                return context ? user.RightPick(middle) : user.Pick(middle);
            }
        return false;
    }

    /// Each tabulation line of the container: "h3/5: frame1" is horizontal line 3, centred, holding "frame1".
    static Texts Lines(const VEKDlgContainer& container)
    {
        Texts lines;
        for (const auto& [direction, tabulations] :
             {std::pair{'h', &container.GetHorizontalTabulations()}, {'v', &container.GetVerticalTabulations()}})
            for (const auto& [line, tabulation] : *tabulations) {
                std::string text = direction + std::to_string(line) + "/" + std::to_string(tabulation.attachment) + ":";
                for (const VEKDialog* widget : tabulation.widgets)
                    text += " " + widget->GetName().Str();
                lines.push_back(text);
            }
        return lines;
    }

    // Works on its own copy. Sorting lets tests compare whole lists without depending on the order
    // in which the editor keeps its elements.
    static Texts Sorted(Texts texts)
    {
        std::ranges::sort(texts);
        return texts;
    }

    VEKWeak<RecordingPanel> panel = new RecordingPanel;

private:
    VEKRef<VEKRecordingRender> Draw()
    {
        auto render = VEKMake<VEKRecordingRender>(*viewer);
        viewer->Draw(*render);
        return render;
    }

    std::vector<const VEKGuiTextSymbol*> LabelsInViewer()
    {
        VEKTransaction::Flush();
        std::vector<const VEKGuiTextSymbol*> labels;
        // Elements of other types are passed over. The label itself is not in the set: it is
        // reached as the father of the manipulator on the holder's representation.
        for (const VEKRef<VEKBaseUnknown>& element : editor->GetISO()->GetElements())
            if (auto* holder = dynamic_cast<VEKWyd3DISO*>(element.Get()))
                labels.push_back(
                    dynamic_cast<VEKGuiTextSymbol*>(holder->GetAttachedRep()->GetManipulator()->GetFather()));
        return labels;
    }
};
