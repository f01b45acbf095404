/*
 * Checks how menu data turns into a dialog menu and what the commands behind the entries do.
 * MenuOf makes data from external items; Convert passes data through FillMenu and returns the
 * titles, keeping the menu and the records for closer checks. Display skips the menu and hands a
 * notification for a named header straight to the service. The last test needs no session and
 * covers the description of a command alone.
 */
#include <quorlith/menus/VEKGuiCommandStackDefaultVisuNotification.h>
#include <quorlith/menus/VEKGuiCommandStackNotification.h>
#include <quorlith/menus/VEKGuiCommandStackPrivateServices.h>
#include <quorlith/menus/VEKGuiContextualMenuData.h>
#include <quorlith/menus/VEKIKFLCtxItem.h>
#include <quorlith/menus/VEKIKFLCtxItemDefinition.h>
#include <scene/VEKHSO.h>
#include <shape/VEKKFLSettings.h>
#include <shell/VEKCommandHeader.h>
#include <support/Session.h>
#include <widgets/VEKDlgCheckItem.h>
#include <widgets/VEKDlgMenu.h>
#include <widgets/VEKDlgPushItem.h>

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using Data = VEKGuiContextualMenuData;
using Services = VEKGuiCommandStackPrivateServices;

// Stops the build, before any test runs, if the notification becomes copyable.
static_assert(!std::is_copy_constructible_v<VEKGuiCommandStackNotification> &&
              !std::is_copy_assignable_v<VEKGuiCommandStackNotification>);

// The defaults describe a plain push entry that launches nothing, so a test names only what
// differs. The one name also serves as title and, after "I_", as icon.
struct ExternalItem
{
    const char* name;
    int type = VEKIKFLCtxItem::PushEntry;
    VEKNotification* notification = nullptr;
    bool separator = false;
    bool available = true;
};

Data MenuOf(std::initializer_list<ExternalItem> items)
{
    Data menu;
    for (const ExternalItem& item : items) {
        VEKIKFLCtxItemDefinition* handed = nullptr;
        const Data data = CreateVEKGuiExternalContextualMenuData(handed);
        // Adopted before the setters run, so the reference is released at the end of each pass
        // while the data keeps the item.
        const VEKRef definition = VEKAdopt(handed);
        definition->SetName(item.name);
        definition->SetTitle(item.name);
        definition->SetIconName(VEKString("I_") + item.name);
        definition->SetItemType(item.type);
        definition->SetNotification(item.notification);
        definition->SetSeparatorBefore(item.separator);
        definition->SetAvailable(item.available);
        // A union, so two items of the same name would become one. External items have no priority
        // and stay in the order given.
        menu = menu | data;
    }
    return menu;
}

class MenuEntries : public Session
{
protected:
    struct Record
    {
        VEKCommand* entry;
        VEKNotification* chosen;
        VEKNotification* toLaunch;
    };

    /// The titles; a separator reads "-".
    std::vector<std::string> Convert(const Data& data, const VEKListValVEKISpecObject_var& features = {})
    {
        // Each call replaces the menu and empties the records, so check them before converting
        // again.
        menu = new VEKDlgMenu(MainWindow(), "Menu");
        records.clear();
        // FillMenu reports its entries from the last to the first; inserting at the front brings
        // the records into menu order.
        Services::FillMenu(data, menu, features, VEKTrue,
                           [&](auto... pointers) { records.insert(records.begin(), {pointers...}); });
        std::vector<std::string> titles;
        for (const VEKDlgMenuItem* entry : menu->GetEntries())
            titles.push_back(entry->GetName() == "Separator" ? "-" : entry->GetTitle().Str());
        return titles;
    }

    static void Display(const char* header, const VEKListValVEKISpecObject_var& features)
    {
        // Lives until the function returns, so the command runs inside the transaction.
        const VEKTransaction transaction;
        VEKGuiCommandStackDefaultVisuNotification notification(header);
        notification.SetListOfFeatures(features);
        Services::StartStaticVisuCommand(&notification);
    }

    VEKDlgMenu* menu = nullptr;
    std::vector<Record> records;
};

TEST_F(MenuEntries, OnlyOfferedItemsOfAKnownTypeGetAnEntryAndNoMenuBeginsWithASeparator)
{
    // First loses its separator because nothing stands before it, and Withheld takes its own away
    // with it. Unknown gets no entry either, but its separator stays and ends up before Last,
    // which asked for none.
    EXPECT_THAT(Convert(MenuOf({{.name = "Untyped", .type = 0},
                                {.name = "First", .separator = true},
                                {.name = "Withheld", .separator = true, .available = false},
                                {.name = "Second"},
                                {.name = "Unknown", .type = 3, .separator = true},
                                {.name = "Last"}})),
                ElementsAre("First", "Second", "-", "Last"));
    EXPECT_EQ(menu->FindEntry("Last")->GetIconName(), "I_Last");
}

TEST_F(MenuEntries, OnlyAnEntryThatLaunchesSomethingGetsARecord)
{
    VEKNotification pushed;
    VEKNotification checked;
    Convert(MenuOf(
        {{"Push", VEKIKFLCtxItem::PushEntry, &pushed}, {"Mute"}, {"Check", VEKIKFLCtxItem::CheckEntry, &checked}}));
    auto* push = menu->FindWidget<VEKDlgPushItem>("Push");
    auto* check = menu->FindWidget<VEKDlgCheckItem>("Check");
    using testing::FieldsAre;
    // Mute has no notification and so leaves no record. A record joins the widget, the
    // notification it sends when chosen and the one to launch.
    EXPECT_THAT(records, ElementsAre(FieldsAre(push, push->GetMenuIActivateNotification(), &pushed),
                                     FieldsAre(check, check->GetChkIModifyNotification(), &checked)));
    EXPECT_EQ(check->GetState(), VEKDlgUnchecked);
}

TEST_F(MenuEntries, ACheckEntryWithoutAStateShowsThatOfTheItemBefore)
{
    VEKKFLSettings::GetKFLSettings()->SetRemoveUnusedCtxFeatsMode(1);
    // The first item takes its state from the setting, which is on. The second has none of its own
    // and shows checked too, whereas a lone check entry starts unchecked.
    Convert(Data(nullptr, "VEKKFLRemoveUnusedCtxFeatsMenu") | MenuOf({{"Check", VEKIKFLCtxItem::CheckEntry}}));
    EXPECT_EQ(menu->FindWidget<VEKDlgCheckItem>("Check")->GetState(), VEKDlgChecked);
}

TEST_F(MenuEntries, ItemsAreOfferedAccordingToTheFeatures)
{
    Data data("VEKKFLLawCategory", "VEKKFLLawMenu"); // No library brings its start-up.
    for (const char* item : {"VEKKFLCenterGraphMenu", "VEKKFLEditMenu", "VEKKFLRemoveMenu", "VEKKFLForceRemoveMenu",
                             "VEKKFLUninverseLocalInverseMenu"})
        data = data | Data(nullptr, item);
    const VEKISpecObject_var line = build.Line();
    const VEKISpecObject_var inverse = build.Inverse(line);

    // The same data gives different menus: with nothing selected only the clearing entry, with two
    // features only Remove, and with a single line Center Graph and Edit as well.
    EXPECT_THAT(Convert(data), ElementsAre("Clear Selection"));
    EXPECT_THAT(Convert(data, {line, inverse}), ElementsAre("Remove"));
    EXPECT_THAT(Convert(data, {line}), ElementsAre("Center Graph", "-", "Edit", "Remove"));
    EXPECT_EQ(Convert(data, {inverse}).back(), "Undo Inversion");
    // The entry at the end is the one for the inversion, and the notification behind it must carry
    // the selected feature.
    EXPECT_EQ(VEKQuery<VEKGuiCommandStackNotification>(records.back().toLaunch)->GetInfo()->GetFeature(), inverse);
}

TEST_F(MenuEntries, OneFeatureIsHighlightedAndStartsEvenAnUnavailableHeader)
{
    const VEKISpecObject_var line = build.Line();
    VEKCommandHeader* header = VEKCommandHeader::GetHeaderFromList("ImmediatSwapHideShow");
    header->BecomeUnavailable();
    // Puts another point into the highlight first, so the size of 1 below shows that the old
    // content was replaced and not added to.
    editor->GetHSO()->AddElement(PartBuilder::PathOf(build.Point()).Get());

    // The inverse is passed, but the line it was built from is what gets hidden and highlighted.
    Display("ImmediatSwapHideShow", {build.Inverse(line)});
    EXPECT_FALSE(PartBuilder::IsShown(line));
    // The command ran although the header was unavailable, and the header must still be so
    // afterwards.
    EXPECT_FALSE(header->IsAvailable());
    EXPECT_EQ(editor->GetHSO()->GetSize(), 1);
    EXPECT_TRUE(editor->GetHSO()->IsMember(PartBuilder::PathOf(line).Get()));
}

TEST_F(MenuEntries, SeveralFeaturesAreAllSwappedTheWayOfTheFirst)
{
    const VEKISpecObject_var first = build.Point();
    const VEKISpecObject_var second = build.Point();
    const auto shown = [&] { return std::pair(PartBuilder::IsShown(first), PartBuilder::IsShown(second)); };
    // The two points start in different states; otherwise following the first could not be told
    // from swapping each one.
    PartBuilder::Hide(second);

    // Neither this call nor the next three may change anything: another header with several
    // features, an unknown header, no feature, and a null feature.
    Display("CenterGraph", {first, second});
    Display("NoSuchHeader", {first});
    Display("ImmediatSwapHideShow", {});
    Display("ImmediatSwapHideShow", {nullptr});
    EXPECT_EQ(shown(), std::pair(true, false));
    // The first point is shown, so both are hidden; swapping each by itself would have shown the
    // second. The next call finds the first hidden and shows both.
    Display("ImmediatSwapHideShow", {first, second});
    EXPECT_EQ(shown(), std::pair(false, false));
    Display("ImmediatSwapHideShow", {first, second});
    EXPECT_EQ(shown(), std::pair(true, true));
}

TEST(CommandDescription, HasAClassIdentifierOnlyOnceItIsSet)
{
    VEKGuiCommandStackInfo info(VEKGuiCommandStackInfo::Create, nullptr, "KFLPoint", "Item");
    // Preset to a known identifier, so that the failing call can be seen to leave its output
    // untouched.
    GUID read = VEKIKFLCtxItem::ClassId();
    EXPECT_EQ(info.GetStartCLSID(read), E_FAIL);
    EXPECT_EQ(read, VEKIKFLCtxItem::ClassId());
    EXPECT_EQ(info.GetStackItem(), "Item");
    EXPECT_EQ(info.GetCatalogName(), "");

    info.SetStartCLSID(GUID());
    // Reads from a copy, which shows that copying carries the identifier along.
    EXPECT_EQ(VEKGuiCommandStackInfo(info).GetStartCLSID(read), S_OK);
    EXPECT_EQ(read, GUID());
}

} // namespace
