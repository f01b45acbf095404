/*
 * Writes menus as short strings and checks how union, difference, intersection and equality treat
 * their entries, how priorities order them, and whether the registered priorities agree with the
 * guide. Item expands a short word to component names and Read shortens the result again, so both
 * sides of a case stay readable. The fixture compares the number of live objects before and after
 * each test, so an unreleased reference fails the test that caused it.
 */
#include <commands/VEKNotification.h>
#include <quorlith/menus/VEKGuiContextualMenuData.h>
#include <quorlith/menus/VEKIKFLCtxCategory.h>
#include <quorlith/menus/VEKIKFLCtxComponentPriority.h>
#include <quorlith/menus/VEKIKFLCtxItem.h>
#include <quorlith/menus/VEKIKFLCtxItemDefinition.h>

#include <gmock/gmock.h>

#include <cstdlib>
#include <dlfcn.h>
#include <fstream>
#include <regex>
#include <sstream>

namespace {

using Data = VEKGuiContextualMenuData;

/// Categories that have no priority, and the priority 0.
class LooseCategory : public VEKIKFLCtxCategory
{
    VEK_CLASS(LooseCategory, VEKIKFLCtxCategory);
    HRESULT GetName(VEKString&) override { return E_FAIL; }
    HRESULT GetTitle(VEKUnicodeString&) override { return E_FAIL; }
};
class UnorderedCategory : public LooseCategory
{
    VEK_CLASS(UnorderedCategory, VEKIKFLCtxCategory);
};
class NoNumber : public VEKExtension<VEKIKFLCtxComponentPriority>
{
    // The assignment yields 0, which is also S_OK, so one expression sets the priority and reports
    // success.
    HRESULT GetPriority(int& oPriority) override { return oPriority = 0; }
};
VEK_REGISTER_COMPONENT(LooseCategory);
VEK_REGISTER_COMPONENT(UnorderedCategory);
// Bound to this one type name, so LooseCategory stays without any priority.
VEK_EXTEND(NoNumber, "UnorderedCategory");

/// "Edit" is an item without category, "Wireframe:Point" one in a category.
Data Item(const std::string& text)
{
    const std::size_t colon = text.find(':');
    std::string category = colon == std::string::npos ? "" : text.substr(0, colon) + "Category";
    // The two categories defined here are registered under their bare names; others get the
    // prefix, so "Wireframe:Point" asks for "VEKKFLWireframeCategory" and "VEKKFLPointMenu".
    if (!category.empty() && category != "LooseCategory" && category != "UnorderedCategory")
        category = "VEKKFL" + category;
    // Without a colon, npos + 1 wraps round to 0 and substr takes the whole text, so "Edit"
    // becomes "VEKKFLEditMenu".
    return Data(category.c_str(), ("VEKKFL" + text.substr(colon + 1) + "Menu").c_str());
}

/// The items, united from left to right.
Data Union(const std::string& items)
{
    // Adds one entry at a time to an empty data. The order of the words matters, since entries
    // with equal numbers stay in the order they came.
    Data data;
    std::istringstream words(items);
    for (std::string word; words >> word;)
        data = data | Item(word);
    return data;
}

std::vector<VEKIKFLCtxItem_var> ItemsOf(const Data& data)
{
    VEKListPtrVEKBaseUnknown items;
    data.GetListOfCtxItemComponents(items);
    return {items.begin(), items.end()};
}

std::string Read(const Data& data)
{
    std::string text;
    for (const VEKIKFLCtxItem_var& item : ItemsOf(data)) {
        VEKString name;
        item->GetName(name);
        const std::string& full = name.Str();
        // Drops the 6 characters of the prefix and the 4 of "Menu": "VEKKFLEditMenu" has 14, so
        // substr(6, 4) leaves "Edit". Names without the prefix, such as those of external items,
        // are shown whole. The category is not shown.
        text += (text.empty() ? "" : " ") + (full.starts_with("VEKKFL") ? full.substr(6, full.size() - 10) : full);
    }
    return text;
}

Data External(const char* name)
{
    VEKIKFLCtxItemDefinition* definition = nullptr;
    Data data = CreateVEKGuiExternalContextualMenuData(definition);
    // The adopted reference is given up at the end of this statement; the data goes on holding the
    // item.
    VEKAdopt(definition)->SetName(name);
    return data;
}

/// The table of menu priorities that the guide gives the developers of sibling libraries.
std::map<std::string, int> PrioritiesInTheGuide()
{
    const char* const path = std::getenv("QUORLITH_GUIDE");
    if (!path) {
        ADD_FAILURE() << "QUORLITH_GUIDE names no guide: run the test through CTest";
        return {};
    }
    std::ifstream guide(path);
    std::map<std::string, int> priorities;
    bool inTable = false;
    // Matches a row whose first cell is a name in backquotes and whose second is a number without
    // sign, so the table's heading and ruler are passed over.
    const std::regex row(R"(^\| `(\w+)` \| (\d+) \|)");
    for (std::string line; std::getline(guide, line);) {
        // Every heading of this level switches the table on or off, so rows in other sections are
        // not read.
        if (line.starts_with("### "))
            inTable = line == "### Menu priorities";
        else if (std::smatch match; inTable && std::regex_search(line, match, row))
            priorities[match[1]] = std::stoi(match[2]);
    }
    // An empty table would otherwise show up only as a long mismatch in the comparison.
    EXPECT_FALSE(priorities.empty()) << "no priorities read from " << path;
    return priorities;
}

class MenuData : public testing::Test
{
    // Runs after the test's local variables are gone, so whatever still lives above the starting
    // count was leaked.
    void TearDown() override { EXPECT_EQ(VEKBaseUnknown::CountLiveObjects(), _liveObjects); }

    const long _liveObjects = VEKBaseUnknown::CountLiveObjects();
};

TEST_F(MenuData, UnionPlacesEachEntryByPriority)
{
    // Each pair gives the entries as they arrive and the order expected. An entry in a category is
    // placed among the others by its category's number, and by its own within the category: Line
    // and Point land between Remove and Check, with Point first although Line arrived earlier.
    const std::pair<const char*, const char*> cases[] = {
        {"Remove CenterGraph Edit", "CenterGraph Edit Remove"},
        {"Edit Edit", "Edit"},
        {"List Edit GoToProfileDef Remove", "Edit Remove List GoToProfileDef"},
        {"Edit Check Wireframe:Line Remove Wireframe:Point", "Edit Remove Point Line Check"},
        {"Operations:Assemble Wireframe:CoGpoint Surfaces:Loft", "CoGpoint Loft Assemble"},
        {"Wireframe:Curve Surfaces:Fill Wireframe:SRSPoint Wireframe:Plane", "Plane Curve SRSPoint Fill"},
        {"Wireframe:Point List Edit Rotation", "Edit Point Rotation List"},
        {"Edit OtherSelections FlagsExpansion:FlagsCollapseAll FlagsExpansion:FlagsExpandAll",
         "OtherSelections FlagsExpandAll FlagsCollapseAll Edit"},
        // The same item in another category is another entry.
        {"Wireframe:Point Point", "Point Point"},
        // Any category goes before an unordered item, but one without a number overtakes nothing else.
        {"Edit List Loose:Point", "Edit Point List"},
        {"Edit List Unordered:Point", "Edit Point List"},
        // In a category without priority an entry is met with its own number, and with none it yields to any key.
        {"Loose:Line CenterGraph Edit", "CenterGraph Line Edit"},
        {"Loose:Curve Loose:Point Rotation", "Rotation Curve Point"},
        // A category of priority 0 orders its own items, and is never overtaken.
        {"Unordered:Line Unordered:Point Edit", "Point Line Edit"},
        // The wireframe category and the spine item have one number: whichever came first stays first.
        {"Wireframe:Point Spine", "Point Spine"},
        {"Spine Wireframe:Point", "Spine Point"},
    };
    for (const auto& [items, expected] : cases)
        EXPECT_EQ(Read(Union(items)), expected) << items;
}

TEST_F(MenuData, UnionOfSeveralEntriesKeepsItsOwnInPlace)
{
    const Data unsorted = Union("Loose:Line Loose:Point");
    // Premise of the next check: these two are out of their usual order, so a union that sorted
    // its left operand again would show.
    ASSERT_EQ(Read(unsorted), "Line Point");
    EXPECT_EQ(Read(unsorted | unsorted), "Line Point");
    EXPECT_EQ(Read(Union("Edit") | Union("CenterGraph List")), "CenterGraph Edit List");
}

TEST_F(MenuData, UnitedItemsShareOneCategoryObject)
{
    const Data line = Item("Wireframe:Line");
    const Data both = Item("Wireframe:Point") | line;
    VEKIKFLCtxCategory* ofPoint = nullptr;
    VEKIKFLCtxCategory* ofLine = nullptr;
    // Point sorts before Line, so index 0 is the Point item. The comparison below is of addresses:
    // two equal but separate category objects would fail.
    ItemsOf(both)[0]->GetCategory(ofPoint);
    ItemsOf(line)[0]->GetCategory(ofLine);
    EXPECT_NE(ofPoint, nullptr);
    EXPECT_EQ(ofLine, ofPoint);
}

TEST_F(MenuData, DifferenceAndIntersectionMindCategoriesAndEqualityDoesNot)
{
    const Data menu = Union("Edit Remove Wireframe:Point");
    // Only Remove goes. The Point in the menu belongs to the wireframe category, so neither a
    // Point without category nor one under surfaces matches it.
    EXPECT_EQ(Read(menu - Union("Remove Point Surfaces:Point")), "Edit Point");
    EXPECT_EQ(Read(menu - menu), "");
    EXPECT_EQ(Read(menu & Union("Edit Point Wireframe:Point Check")), "Edit Point");
    // The left operand has Line first and the right one Point first; the result takes the order of
    // the right.
    EXPECT_EQ(Read(Union("Loose:Line Loose:Point") & Union("Loose:Point Loose:Line")), "Point Line");

    EXPECT_TRUE(Data() == Data());
    EXPECT_TRUE(menu == Union("Edit Remove Point"));
    EXPECT_TRUE(menu != Union("Edit Remove"));
    const Data pointTwice = Union("Wireframe:Point Point");
    // Both sides have two entries, and both Points on the right find a Point on the left. With the
    // sides swapped, Edit finds no partner.
    EXPECT_TRUE(Union("Edit Point") == pointTwice);
    EXPECT_TRUE(pointTwice != Union("Edit Point"));
}

TEST_F(MenuData, NamesFollowTheLeftOperandExceptIntoAnIntersection)
{
    Data sketch(nullptr, "VEKKFLSketchBased", "I_Sketcher", "KFLSketchStacked");
    const Data& alias = sketch;
    // Assigns the data to itself; the item must survive, so the assignment may not drop its
    // content before copying it.
    sketch = alias;
    EXPECT_EQ(ItemsOf(sketch).size(), 1U);
    EXPECT_EQ((sketch | Item("Edit")).GetIconName(), "I_Sketcher");
    // The difference has no items left, yet keeps the names of its left operand.
    EXPECT_EQ((sketch - sketch).GetStartUpName(), "KFLSketchStacked");
    EXPECT_EQ((sketch & sketch).GetStartUpName(), "");
    EXPECT_EQ((sketch & sketch).GetIconName(), "");
}

TEST_F(MenuData, WhatCannotBeMadeLeavesAnEmptyDataWithItsNames)
{
    const char* category = "VEKKFLWireframeCategory";
    const char* item = "VEKKFLPointMenu";
    // Covers an unknown category, an item given as category, items that cannot be made, and a gate
    // variable that is not set.
    for (const Data& data :
         {Data("Unknown", item, "icon"), Data(item, item, "icon"), Data(category, "Unknown", "icon"),
          Data(category, "", "icon"), Data(category, nullptr, "icon"), Data(category, item, "icon", {}, "MENU_GATE")}) {
        EXPECT_FALSE(data);
        EXPECT_EQ(data.GetIconName(), "icon");
    }
    // Must come after the loop, whose last case needs the variable to be unset.
    setenv("MENU_GATE", "", 1);
    EXPECT_TRUE(Data(category, item, {}, {}, "MENU_GATE"));
}

TEST_F(MenuData, ExternalItemsAreToldApartByName)
{
    const Data menu = External("A") | External("B") | External("A") | Item("Edit");
    EXPECT_EQ(Read(menu), "Edit A B");
    EXPECT_EQ(Read(menu - External("B")), "Edit A");
    // An external item that borrows a built-in item's name is still another item, whichever side
    // it stands on.
    EXPECT_TRUE(External("VEKKFLEditMenu") != Item("Edit"));
    EXPECT_TRUE(Item("Edit") != External("VEKKFLEditMenu"));
}

TEST_F(MenuData, EveryPriorityIsExportedAndHasItsComponent)
{
    std::map<std::string, int> priorities;
    for (const VEKDictionaryRow* row : VEKGetDictionaryContents().rows) {
        // Keeps the rows that implement the priority interface and skips the interface's own row.
        if (row->interface != VEKIKFLCtxComponentPriority::MetaObject() || row->implementation == row->interface)
            continue;
        const std::string lateType = row->implementation->GetLateTypeName();
        const std::string creation = "CreateBOAVEKIKFLCtxComponentPriority" + lateType + "Priority";
        // Looks the creation function up by name among the exported symbols, so one that is hidden
        // in its library fails here even if the component works.
        EXPECT_NE(dlsym(RTLD_DEFAULT, creation.c_str()), nullptr) << creation;
        const auto component = VEKInstantiateComponent<VEKIKFLCtxComponentPriority>(lateType.c_str());
        ASSERT_TRUE(component) << lateType;
        EXPECT_EQ(component.GetImpl()->IsA(), lateType);
        // Starts from -1, so a component that writes no number keeps a value that no row of the
        // guide can match.
        component->GetPriority(priorities[lateType] = -1);
    }
    // The exact count must change together with the guide whenever a priority is added or removed.
    EXPECT_EQ(priorities.size(), 98U);
    EXPECT_EQ(priorities, PrioritiesInTheGuide());
    EXPECT_FALSE(VEKIKFLCtxComponentPriority_var(VEKInstantiateComponent<VEKIKFLCtxItem>("VEKKFLPlyformBased")));
}

} // namespace
