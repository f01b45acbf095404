/*
 * Gives the feedback tests a container to fill, a command that owns it, and ways to read what is
 * drawn. Each query makes a new recording pass over the elements of the editor's ISO, so it shows
 * the state of that moment and returns copies. The pixels found this way go to the session's user
 * for hovering, picking or dragging, and what the container then sends is noted by the owner until
 * a test takes it.
 */
#pragma once

#include <quorlith/feedback/VEKKFLUIRep.h>

#include <foundation/Files.h>
#include <foundation/VEKError.h>
#include <interaction/VEKDialogAgent.h>
#include <scene/VEKISO.h>
#include <scene/VEKPixelImage.h>
#include <scene/VEKRecordingRender.h>
#include <scene/VEKVueNotification.h>
#include <support/Drawing.h>
#include <support/Session.h>

#include <cstdlib>

/// The command that shows the feedback: it has texts of its own, and notes what reaches it.
class FeedbackOwner : public VEKDialogAgent
{
public:
    explicit FeedbackOwner(const VEKString& name = "Sweep") : VEKDialogAgent(name) {}

    const char* GetResourceFilename(int index) const override
    {
        // The null ends the list, so the index must stay within 0 to 2. Both catalogues define
        // Sweep.Gap.Title and Sweep.Gap.Request with different texts, so the text shown tells
        // which one was used.
        constexpr const char* catalogs[] = {"SweepCommand", "SweepBase", nullptr};
        return catalogs[index];
    }

    VEKNotifPropagationMode AnalyseNotification(VEKCommand* sender, VEKNotification* notification) override
    {
        std::string entry = notification->IsA();
        VEKListValVEKISpecObject_var features;
        // The query gives null for a notification of another class, which is then noted by its
        // class name alone.
        if (const auto* removal = VEKQuery<VEKKFLUIRepRemoveNotification>(notification))
            features = removal->GetListOfSpecToRemove();
        if (const auto* replacement = VEKQuery<VEKKFLUIRepReplaceNotification>(notification))
            features = replacement->GetListOfSpecToReplace();
        for (const VEKISpecObject_var& feature : features)
            entry += " " + feature->GetName().Str();
        if (auto* activation = VEKQuery<VEKActivate>(notification))
            pickedPath = activation->GetPath(sender);
        // Moves leave no entry and do not change lastSender, so a test can hover between requests
        // and still compare exact lists.
        if (!VEKQuery<VEKMove>(notification)) {
            _received.push_back(entry);
            lastSender = sender;
        }
        return VEKNotifDontTransmitToFather;
    }

    /// The classes of the notifications since the last call, each with the features that it names.
    std::vector<std::string> Take() { return std::exchange(_received, {}); }

    VEKRef<VEKPathElement> pickedPath;
    VEKCommand* lastSender = nullptr; ///< Of the last notification noted; not held.

private:
    std::vector<std::string> _received;
};

/// A session with one feedback container. In its view a model unit is a millimetre, or four pixels.
class FeedbackSession : public Session
{
protected:
    using Shapes = std::vector<VEKDrawnShape>;
    using Texts = std::vector<std::string>;

    FeedbackSession()
    {
        // Comes first, as WriteResource puts its files under this path. VEKUserSettingPath must be
        // set by now, because setenv cannot take a null value. The owner and the container already
        // exist, since member initialisers run before this body.
        setenv("VEKResourcePath", std::getenv("VEKUserSettingPath"), 1);
        WriteResource("catalogs/SweepCommand.catalog", R"(
            Sweep.Title = "Sweep"
            Sweep.Gap.Title = "Gap {1}"
            Sweep.Gap.Request = ""
            Sweep.Gap.Diagnostic = "{1} wide at {2}"
            Sweep.Gap.ShortHelp = "Gap of {1}"
            Sweep.Terse.Request = "Look"
            Trim.Gap.Title = "Trimmed gap")");
        WriteResource("catalogs/SweepBase.catalog", R"(
            Sweep.Gap.Title = "Never seen"
            Sweep.Gap.Request = "Close the gap")");
    }

    ~FeedbackSession() override
    {
        // The container is ended here while the owner and the session still exist, as members and
        // base are destroyed after this body. It may be null if it has ended before.
        const VEKTransaction transaction;
        if (feedback)
            feedback->RequestDelayedDestruction();
    }

    static void WriteResource(const std::string& name, std::string_view bytes)
    {
        // A failed write ends this function only; the constructor goes on with the failure
        // recorded.
        ASSERT_TRUE(VEKReplaceFile(std::getenv("VEKResourcePath") + ("/" + name), bytes));
    }

    /// One pass over the feedback alone, without the part.
    void DrawInto(VEKRender& render) const
    {
        for (const VEKRef<VEKBaseUnknown>& element : editor->GetISO()->GetElements())
            render.DrawRep(*VEKISO::GetRepOf(*element));
    }

    Shapes Drawn() const
    {
        // The pass also lays out a label that has no layout yet, so even a query can change what
        // later passes draw.
        VEKRecordingRender render(*viewer);
        DrawInto(render);
        return render.GetShapes();
    }

    Shapes Drawn(VEKDrawnShape::Kind kind) const
    {
        Shapes shapes = Drawn();
        std::erase_if(shapes, [kind](const VEKDrawnShape& shape) { return shape.kind != kind; });
        return shapes;
    }

    Texts DrawnTexts() const
    {
        Texts texts;
        for (const VEKDrawnShape& shape : Drawn(VEKDrawnShape::Text))
            texts.push_back(shape.text.Str());
        return texts;
    }

    /// The file names of the images.
    Texts DrawnIcons() const
    {
        Texts names;
        for (const VEKDrawnShape& shape : Drawn(VEKDrawnShape::Image))
            names.push_back(NameOf(shape));
        return names;
    }

    /// The first text or image of that name.
    VEKDrawnShape Shape(const std::string& name) const
    {
        for (const VEKDrawnShape& shape : Drawn())
            if (NameOf(shape) == name)
                return shape;
        ADD_FAILURE() << name << " is not drawn";
        // One empty point lets callers read points[0] after the failure has been recorded.
        return {.points = {{}}};
    }

    VEKPixel PixelOf(const std::string& name) const { return CenterOf(Shape(name).box); }

    VEKColor Color(unsigned index) const { return viewer->GetVEKColormap().GetColor(index); }

    // Declared before the container, which takes the owner when it is made.
    VEKRef<FeedbackOwner> owner = VEKMake<FeedbackOwner>();
    VEKWeak<VEKKFLUIRep> feedback = new VEKKFLUIRep(owner.Get());

private:
    static std::string NameOf(const VEKDrawnShape& shape)
    {
        if (!shape.image)
            return shape.text.Str();
        const std::string& path = shape.image->GetSourcePath().Str();
        // Without a slash rfind gives npos, and npos + 1 is 0, so the whole path is the name.
        return path.substr(path.rfind('/') + 1);
    }
};

/// The feedback of these tests lies in the plane of the default view.
inline auto IsAt(double x, double y)
{
    // The third coordinate is compared too and has to be 0.
    return IsAt(x, y, 0);
}
