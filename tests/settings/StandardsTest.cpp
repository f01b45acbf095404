/*
 * Drives the modelling standard through its services, its option object and its editing panel, and
 * compares what they return with what is left on disk. The fixture writes a team standard into a
 * private folder and points the collection variable at it, so reads and writes go to that file
 * unless a test changes the variable or the file. Values travel from the file through the manager
 * to the typed getters, and a value kept in the part comes before the one in the file. Many tests
 * fill outputs with odd numbers first, so that a failed call that writes something is noticed.
 */
#include <foundation/Files.h>
#include <foundation/VEKDictionary.h>
#include <host/PrivateSettings.h>
#include <model/VEKINavigateObject.h>
#include <model/VEKIStandardManager.h>
#include <model/VEKParmDictionary.h>
#include <model/VEKStandardEditor.h>
#include <model/VEKTvrParamFrame.h>
#include <model/VEKTvrParmServices.h>
#include <quorlith/services/VEK3DModelingStandardServices.h>
#include <quorlith/services/VEKKFLUIStandardServices.h>
#include <quorlith/services/VEKSurfacicUIDefaultValues.h>
#include <quorlith/settings/VEKKFLUIStdPanelAdapter.h>
#include <quorlith/workbench/VEKIQONXMLStandards.h>
#include <support/FullDisk.h>
#include <support/Session.h>

#include <cmath>
#include <filesystem>
#include <unistd.h>

using namespace testing;

namespace {

using Standard = VEKKFLUIStandardServices;
using Defaults = VEK3DModelingStandardServices;

// The units differ from those the getters return, so a missing conversion shows: 0.01m must be
// read as 10 and 1.5707963267948966rad as 90. "Odd" claims to be a boolean by neither type nor
// text, and "Side" must come out as "Left" although a comment splits it.
constexpr const char* TeamStandard = R"(<standard>
  <group name="AxisSystem">
    <value name="Current" type="boolean">No</value>
    <group name="Look"/>
    <value name="Size" type="length">2cm</value>
  </group>
  <group name="Surfaces">
    <group name="Offset">
      <value name="Distance" type="length">0.01m</value>
      <value name="Draft" type="angle">1.5707963267948966rad</value>
      <value name="Both" type="boolean">Yes</value>
      <value name="Side">Le<!-- a comment does not end a text -->ft</value>
      <value name="Odd">Maybe</value>
      <group name="Fine"><value name="Step" type="length">3</value></group>
    </group>
  </group>
</standard>)";

/// Keeps its defaults under "Offset". Each failure leaves a misleading output behind.
struct OffsetNaming : VEKExtension<VEKIQONXMLStandards>
{
    // "Distance" becomes "Offset.Distance". For "Unknown" the path returned with E_FAIL leads to a
    // real value, Yes, so a caller that ignores the result would read or overwrite it.
    HRESULT GetStandardValueName(const VEKUnicodeString& name, VEKUnicodeString& oPath) override
    {
        oPath = name == "Unknown" ? "Offset.Both" : "Offset." + name;
        return name == "Unknown" ? E_FAIL : S_OK;
    }
    // "Maybe" gives 2 together with E_FAIL, which is also the number for "Right".
    HRESULT ConvertStringToInteger(const VEKUnicodeString&, const VEKUnicodeString& text, int& oValue) override
    {
        oValue = text == "Left" ? 1 : 2;
        return text == "Left" || text == "Right" ? S_OK : E_FAIL;
    }
    // 3 gives "Right" together with E_FAIL, so an unchecked result would put a valid text into the
    // file.
    HRESULT ConvertIntegerToString(const VEKUnicodeString&, VEKUnicodeString& oText, int value) override
    {
        oText = value == 1 ? "Left" : "Right";
        return value == 1 || value == 2 ? S_OK : E_FAIL;
    }
};

class Standards : public Session
{
protected:
    Standards()
    {
        // The variable and the file have to be in place before the first read or write of the
        // standard.
        setenv("VEKCollectionStandard", PrivateSettings::Folder().c_str(), 1);
        VEKReplaceFile(file, TeamStandard);
        // Objects of this late type, which Offset() makes, get the naming above; a plain point
        // does not.
        VEKExtend<OffsetNaming>("OffsetWithStandard");
    }

    static VEKIStandardManager_var Manager()
    {
        VEKIStandardManager_var manager;
        Standard::GetStandardManager(manager);
        return manager;
    }
    // The result is not checked: "none" stays in the text when the read fails, so an expected
    // "none" means that nothing was found.
    static std::string Text(const char* path, int depth = 0)
    {
        VEKUnicodeString text = "none";
        Standard::GetStringValue(path, text, depth);
        return text.Str();
    }
    // Positions count from 1: 1 is AxisSystem and 2 is Surfaces.
    static VEKIStandardObject_var TopObject(int position)
    {
        // The text is thrown away; the read is made for its effect on the manager before the
        // standard is asked for.
        Text("Current");
        VEKIStandard_var standard;
        Manager()->GetStandard("3DModelingDefaultValues:3DModelingDefaultValues", standard);
        return standard->GetTopObjects()[position];
    }
    VEKISpecObject* Offset() { return build.Make("OffsetWithStandard").Get(); }

    const std::string file = PrivateSettings::Folder() + "/3DModelingDefaultValues/3DModelingDefaultValues.xml";
    const VEKITvrType_var length = VEKParmDictionary::LengthType();
    const VEKITvrType_var angle = VEKParmDictionary::AngleType();
};

TEST_F(Standards, ValuesAreFoundAtTheirDepthAndConverted)
{
    // Paths leave out the top group, here Surfaces. A bare "Step" is found with depth 1 but not
    // with 0, while "Current", which stands directly in its top group, is not found with depth 1.
    EXPECT_EQ(Text("Offset.Fine.Step"), "3");
    EXPECT_EQ(Text("Step"), "none");
    EXPECT_EQ(Text("Step", 1), "3");
    EXPECT_EQ(Text("Current", 1), "none");

    double value = 0;
    EXPECT_EQ(Standard::GetDoubleValue("Offset.Distance", length, value), S_OK);
    EXPECT_DOUBLE_EQ(value, 10);
    EXPECT_EQ(Standard::GetDoubleValue("Offset.Draft", angle, value), S_OK);
    // Asking for a length as an angle fails and must leave the 90 of the read before it.
    EXPECT_EQ(Standard::GetDoubleValue("Offset.Distance", angle, value), E_FAIL);
    EXPECT_DOUBLE_EQ(value, 90);

    // 7 is neither true nor false, so it can only survive if the failed getter writes nothing.
    VEKBoolean yes = 7;
    EXPECT_EQ(Standard::GetBooleanValue("Offset.Odd", yes), E_FAIL);
    EXPECT_EQ(yes, 7);
}

TEST_F(Standards, WrittenValuesAreReadByAnotherProcess)
{
    // The writes run in a child process whose memory is lost when it exits, so what the parent
    // reads below can only come from the file. The first write that fails ends the chain and makes
    // the exit code 1.
    EXPECT_EXIT(_exit(Defaults::SetStdDefaultDoubleValue(Offset(), "Distance", 25, Defaults::InStandard) != S_OK ||
                      Defaults::SetStdDefaultBooleanValue(Offset(), "Both", 2, Defaults::InStandard) != S_OK ||
                      Defaults::SetStdDefaultIntegerValue(Offset(), "Side", 2, Defaults::InStandard) != S_OK ||
                      Standard::SetDoubleValue("Offset.Draft", angle, 30) != S_OK),
                ExitedWithCode(0), "");
    // The boolean was written as 2, which is not VEKTrue and is stored as No. The integer 2 went
    // through ConvertIntegerToString to become "Right", and the untouched Step shows that the rest
    // of the file was kept.
    EXPECT_THAT((std::array{Text("Offset.Distance"), Text("Offset.Both"), Text("Offset.Side"), Text("Offset.Draft"),
                            Text("Step", 1)}),
                ElementsAre("25mm", "No", "Right", "30deg", "3"));
}

TEST_F(Standards, ThePartComesBeforeTheStandard)
{
    // The results are not checked: a 9 left in the tuple shows that this getter found nothing.
    const auto read = [](VEKISpecObject* feature) {
        std::tuple<VEKBoolean, double, int> values = {9, 9, 9};
        Defaults::GetStdDefaultBooleanValue(feature, "Both", std::get<0>(values));
        Defaults::GetStdDefaultDoubleValue(feature, "Distance", std::get<1>(values));
        Defaults::GetStdDefaultIntegerValue(feature, "Side", std::get<2>(values));
        return values;
    };
    // Without a feature there is no naming to lead to the standard, and the part holds nothing
    // yet.
    EXPECT_THAT(read(nullptr), FieldsAre(9, 9, 9));
    // With the part still empty, the values come from the file: Yes gives 1, 0.01m gives 10 and
    // Left gives 1.
    EXPECT_THAT(read(Offset()), FieldsAre(1, 10, 1));

    // The part keeps values under their bare names, so they can be written without a feature and
    // are then found for Offset(). The target 5 in the last call is neither InPart nor InStandard,
    // and its value still goes to the part.
    EXPECT_THAT((std::array{Defaults::SetStdDefaultBooleanValue(nullptr, "Both", VEKFalse, Defaults::InPart),
                            Defaults::SetStdDefaultDoubleValue(nullptr, "Distance", 4, Defaults::InPart),
                            Defaults::SetStdDefaultIntegerValue(nullptr, "Side", 2, 5)}),
                Each(S_OK));
    EXPECT_THAT(read(Offset()), FieldsAre(0, 4, 2));
    EXPECT_EQ(VEKReadFile(file), TeamStandard);
}

TEST_F(Standards, FailedNamingOrConversionReadsAndWritesNothing)
{
    VEKBoolean yes = 9;
    int number = 9;
    // Each call fails at another point: "Unknown" in the naming, "Odd" and 3 in the conversion,
    // "Absent" because the file has no such value, and the point because it has no naming. The
    // last two are refused for a value that is not a number and for a type that does not fit a
    // length.
    EXPECT_THAT(
        (std::array{Defaults::GetStdDefaultBooleanValue(Offset(), "Unknown", yes),
                    Defaults::GetStdDefaultIntegerValue(Offset(), "Odd", number),
                    Defaults::SetStdDefaultBooleanValue(Offset(), "Unknown", VEKFalse, Defaults::InStandard),
                    Defaults::SetStdDefaultBooleanValue(Offset(), "Absent", VEKFalse, Defaults::InStandard),
                    Defaults::SetStdDefaultIntegerValue(Offset(), "Side", 3, Defaults::InStandard),
                    Defaults::SetStdDefaultDoubleValue(build.Point().Get(), "Distance", 1, Defaults::InStandard),
                    Standard::SetDoubleValue("Offset.Distance", length, std::nan("")),
                    Standard::SetDoubleValue("Offset.Distance", VEKParmDictionary::BooleanType(), 1)}),
        Each(E_FAIL));
    EXPECT_EQ(yes, 9);
    EXPECT_EQ(number, 9);
    // "Absent" in particular must not have been added to the file.
    EXPECT_EQ(VEKReadFile(file), TeamStandard);
}

TEST_F(Standards, WithoutACollectionTheShippedStandardChangesInMemoryOnly)
{
    ASSERT_EQ(chdir(PrivateSettings::Folder().c_str()), 0); // Where an empty folder name would lead.
    setenv("VEKCollectionStandard", "", 1);
    // The team's file says No, so Yes shows that it was not read.
    EXPECT_EQ(Text("Current"), "Yes");
    EXPECT_EQ(Standard::SetBooleanValue("Current", VEKFalse), S_OK);
    EXPECT_EQ(Text("Current"), "No");
    // The change above succeeded and was read back, yet the file in the private folder keeps its
    // bytes.
    EXPECT_EQ(VEKReadFile(file), TeamStandard);
}

TEST_F(Standards, UnsoundFileIsNamedIgnoredAndLeftAlone)
{
    const auto group = [](const std::string& inside) {
        return "<standard>\n<group name=\"AxisSystem\">\n<value name=\"Current\" type=\"boolean\">No</value>" + inside +
               "</group></standard>";
    };
    // Each reason is what must follow the file's path in the diagnostic. The first file is the
    // team standard cut after 120 characters, with its groups still open; for that one only the
    // path is expected.
    const std::pair<std::string, const char*> cases[] = {
        {std::string(TeamStandard, 120), ""},
        {"<standard><value/></standard>", ":1: <value> has no name"},
        {group("<value name=\"Size\">caf\xE9</value>"), ":3: is not UTF-8"},
        {group("<value name=\"Size\">\xEF\xBF</value>"), ":3: is not UTF-8"},
        {group(std::string("<value name=\"Size\">") + '\0' + "</value>"), ":3: holds a NUL byte"},
        {group("<value name=\"Size\">&#xD800;</value>"), ":3: refers to a character"},
        {group("") + "\n<standard/>", ":4: holds a second root element"},
        {group("<value name=\"Size\" unit=\"mm\">2</value>"), ":3: <value> has an unknown attribute unit"},
        {group("<group name=\"Look\" Name=\"x\"/>"), ":3: <group> has an unknown attribute Name"},
        {"<standard version=\"1\"/>", ":1: <standard> has an unknown attribute version"},
        {group("<value name=\"Size\">2<unit>cm</unit></value>"), ":3: <value> holds <unit>"},
        {group("<value name=\"Current\">Yes</value>"), ":3: \"AxisSystem.Current\" is given twice"},
        {group("stray"), ":3: <group> holds text between its elements"},
    };
    // The file is replaced on every turn, and each diagnostic must name the new fault, so a
    // refused file is not remembered in place of the next one.
    for (const auto& [content, reason] : cases) {
        SCOPED_TRACE(content);
        VEKReplaceFile(file, content);
        EXPECT_EQ(Standard::SetBooleanValue("Current", VEKFalse), E_FAIL);
        // The answer is 1 even where the refused file says No, so nothing is taken from the part
        // of it that could be read.
        EXPECT_EQ(VEKSurfacicUIDefaultValues().GetCurrentCheckButtonStatus(), 1);
        EXPECT_THAT(Manager()->GetDiagnostic().Str(), HasSubstr(file + reason));
        EXPECT_EQ(VEKReadFile(file), content);
    }

    // Once the file is sound, it is read without anything being reset.
    VEKReplaceFile(file, TeamStandard);
    EXPECT_EQ(Text("Current"), "No");
    // The standard is already in memory by now, so the spoilt file is not noticed: the change
    // succeeds, but it must not overwrite a file that has been altered in the meantime.
    VEKReplaceFile(file, "<standard>");
    EXPECT_EQ(Standard::SetBooleanValue("Current", VEKTrue), S_OK);
    EXPECT_EQ(VEKReadFile(file), "<standard>");
}

TEST_F(Standards, ALinkThatLeadsNowhereIsNamedAndKept)
{
    namespace fs = std::filesystem;
    const fs::path gone = PrivateSettings::Folder() + "/gone.xml";
    // The link takes the place of the file the fixture wrote, and its target does not exist yet.
    fs::remove(file);
    fs::create_symlink(gone, file);
    EXPECT_EQ(Standard::SetBooleanValue("Current", VEKFalse), E_FAIL);
    EXPECT_EQ(Text("Current"), "none") << "not the shipped standard in its place";
    EXPECT_THAT(Manager()->GetDiagnostic().Str(), HasSubstr(file + ": is a link that leads nowhere"));
    // The refused write must neither replace the link by a file nor create the target.
    EXPECT_EQ(fs::read_symlink(file), gone);
    EXPECT_FALSE(fs::exists(gone));

    // As soon as the target exists the standard can be written, and the text goes through the link
    // into the target while the link stays a link.
    VEKReplaceFile(gone, TeamStandard);
    EXPECT_EQ(Standard::SetStringValue("Offset.Side", "Right"), S_OK);
    EXPECT_TRUE(fs::is_symlink(file));
    EXPECT_THAT(VEKReadFile(gone), Optional(HasSubstr(">Right<")));
}

TEST_F(Standards, SaveThatFailsOrIsKilledHalfWayLeavesTheFileWhole)
{
    // The text is twice FullDisk::Room long, so that the save counts as a long write for the two
    // helpers below.
    const auto write = [] { return Standard::SetStringValue("Offset.Side", std::string(2 * FullDisk::Room, 'x')); };
    // The helper is called first, inside the child process, so the parent's own writes are not
    // affected. The exit code is 0 only if the write reports a failure, and the message on the
    // error stream must name the file.
    EXPECT_EXIT((FullDisk::FailLongWrites(), _exit(write() != S_OK)), ExitedWithCode(0), HasSubstr(file));
    EXPECT_EXIT((FullDisk::KillAtLongWrite(), write()), KilledBySignal(SIGKILL), "");
    // Both children worked on this same file, so a save that wrote straight into it would leave it
    // cut short here.
    EXPECT_EQ(VEKReadFile(file), TeamStandard);
}

TEST_F(Standards, PartKeepsOptionsAndLists)
{
    VEKSurfacicUIDefaultValues values(build.Point());
    EXPECT_EQ(values.GetCurrentCheckButtonStatus(), 0) << "the standard says No";
    // The change is made through a temporary copy and seen through the first object, because the
    // option is kept in the part and not in the object.
    VEKSurfacicUIDefaultValues(values).SetCurrentCheckButtonStatus(VEKTrue);
    EXPECT_EQ(values.GetCurrentCheckButtonStatus(), 1);

    // One mode is set by its name and one by its own setter; the third is never set and stays 0.
    values.SetDefaultValue("QuickEditShowParentMode", 1);
    values.SetShowChildrenMode(2);
    EXPECT_THAT((std::array{values.GetShowParentMode(), values.GetShowChildrenMode(), values.GetShowCurrentMode()}),
                ElementsAre(1, 2, 0));

    const int ranks[] = {4, 5, 6};
    const double sizes[] = {0.5, 1.5};
    int readRanks[3] = {};
    double readSizes[2] = {};
    values.SetDefaultValue("Ranks", ranks, 3);
    // The second list is shorter and replaces the first as a whole. Reading it gives 5 and 6, and
    // the last place keeps the 0 it was initialised with.
    values.SetDefaultValue("Ranks", ranks + 1, 2);
    values.SetDefaultValue("Sizes", sizes, 2);
    EXPECT_EQ(values.GetDefaultValue("Ranks", readRanks), S_OK);
    EXPECT_EQ(values.GetDefaultValue("Sizes", readSizes), S_OK);
    // A list of integers is not converted to doubles. The call must leave readSizes as the read
    // before it filled it, which is checked below.
    EXPECT_EQ(values.GetDefaultValue("Ranks", readSizes), E_FAIL);
    EXPECT_THAT(readRanks, ElementsAre(5, 6, 0));
    EXPECT_THAT(readSizes, ElementsAre(0.5, 1.5));

    const VEKUnicodeString names[] = {"a", "b"};
    // The second turn writes an empty list over the two names. It must read back as a list with no
    // entries, and not as a failure or as the old names.
    for (const int written : {2, 0}) {
        VEKUnicodeString* read = nullptr;
        int count = -1;
        values.SetDefaultStringValues("Names", names, written);
        ASSERT_EQ(values.GetDefaultStringValues("Names", &read, count), S_OK);
        EXPECT_THAT(std::vector(read, read + count), ElementsAreArray(names, written));
        // The getter hands over an array that the caller has to delete.
        delete[] read;
    }
}

TEST_F(Standards, AValueOfAnotherNameOrKindFailsAndLeavesTheOutputsAlone)
{
    VEKSurfacicUIDefaultValues values(build.Point());
    values.SetDefaultBooleanValue("Flag", VEKTrue);
    values.SetDefaultDoubleValue("Ratio", 0.25);
    values.SetDefaultValue("Rank", 3);
    const int ranks[] = {4, 5};
    values.SetDefaultValue("Ranks", ranks, 2);
    const double sizes[] = {0.5, 1.5};
    values.SetDefaultValue("Sizes", sizes, 2);
    const VEKUnicodeString names[] = {"a", "b"};
    values.SetDefaultStringValues("Names", names, 2);
    // The first object was made while there was a part and goes on reading from it; the one made
    // after this line has none.
    user.SwitchTo(nullptr);
    const VEKSurfacicUIDefaultValues withoutPart;

    /// The getters that succeed, each followed by what it wrote; those that fail must write nothing.
    const auto read = [](const VEKSurfacicUIDefaultValues& from, const char* name) {
        std::string found;
        // Checks both directions: a getter that fails must leave its output alone, and one that
        // succeeds must have changed it.
        const auto note = [&](const char* getter, HRESULT result, bool untouched, const std::string& value) {
            EXPECT_EQ(FAILED(result), untouched) << getter << " of " << name;
            if (SUCCEEDED(result))
                found += std::string(found.empty() ? "" : " ") + getter + "=" + value;
        };
        VEKBoolean flag = 7;
        // The getter is called in a statement of its own, because the arguments of note may be
        // evaluated in any order and flag could be looked at before it is written.
        HRESULT result = from.GetDefaultBooleanValue(name, flag);
        note("boolean", result, flag == 7, std::to_string(flag));
        double ratio = -1;
        result = from.GetDefaultDoubleValue(name, ratio);
        note("double", result, ratio == -1, std::to_string(ratio));
        int rank = -1;
        result = from.GetDefaultValue(name, rank);
        note("integer", result, rank == -1, std::to_string(rank));
        int ranks[2] = {-1, -1};
        result = from.GetDefaultValue(name, ranks);
        note("integers", result, ranks[0] == -1 && ranks[1] == -1,
             std::to_string(ranks[0]) + "," + std::to_string(ranks[1]));
        double sizes[2] = {-1, -1};
        result = from.GetDefaultValue(name, sizes);
        note("doubles", result, sizes[0] == -1 && sizes[1] == -1,
             std::to_string(sizes[0]) + "," + std::to_string(sizes[1]));
        VEKUnicodeString untouched;
        // The pointer starts at a local object, so a changed address shows that the getter has
        // written. Only then is there an array to delete.
        VEKUnicodeString* texts = &untouched;
        int count = -1;
        result = from.GetDefaultStringValues(name, &texts, count);
        note("texts", result, texts == &untouched && count == -1, std::to_string(count));
        if (texts != &untouched)
            delete[] texts;
        return found;
    };

    // Each stored name may be answered by one getter only, so "Rank" is not found as a list and
    // "Ranks" not as a single integer. std::to_string writes six decimals, which turns 0.25 into
    // 0.250000.
    const struct
    {
        const VEKSurfacicUIDefaultValues& from;
        const char* name;
        const char* found;
    } cases[] = {
        {values, "Flag", "boolean=1"},
        {values, "Ratio", "double=0.250000"},
        {values, "Rank", "integer=3"},
        {values, "Ranks", "integers=4,5"},
        {values, "Sizes", "doubles=0.500000,1.500000"},
        {values, "Names", "texts=2"},
        {values, "Missing", ""},
        {values, "", ""},
        {withoutPart, "Rank", ""},
        {withoutPart, "Names", ""},
    };
    for (const auto& row : cases)
        EXPECT_EQ(read(row.from, row.name), row.found) << row.name;
}

TEST_F(Standards, OnlyANoInTheStandardKeepsANewAxisSystemFromBeingCurrent)
{
    // Written as a string, since the boolean setter could not store "Maybe". That text is no
    // boolean, so the answer falls back to 1.
    for (const auto& [text, current] : {std::pair("No", 0), std::pair("Yes", 1), std::pair("Maybe", 1)}) {
        ASSERT_EQ(Standard::SetStringValue("Current", text), S_OK);
        EXPECT_EQ(VEKSurfacicUIDefaultValues().GetCurrentCheckButtonStatus(), current) << text;
    }
}

TEST_F(Standards, WithoutAPartThereAreOnlyTheBuiltInDefaults)
{
    user.CloseWindow();
    VEKSurfacicUIDefaultValues values;
    // There is no part to keep the option, so the set value is lost and the getter still answers
    // 0.
    values.SetRetainViewAfterOK(1);
    EXPECT_EQ(values.GetRetainViewAfterOK(), 0);
    // The file says No, which would give 0; without a window there is no manager to read it
    // through.
    EXPECT_EQ(values.GetCurrentCheckButtonStatus(), 1);
    EXPECT_FALSE(Manager());
}

TEST_F(Standards, AxisSystemPanelEditsOneRowForEachValue)
{
    auto* room = new VEKDlgFrame(MainWindow(), "Standards");
    // There is no panel for the Surfaces group, and the caller gets null.
    EXPECT_EQ(VEKStandardEditor::CreatePanel(TopObject(2), room), nullptr);
    auto* panel = dynamic_cast<VEKKFLUIStdPanelAdapter*>(VEKStandardEditor::CreatePanel(TopObject(1), room));
    ASSERT_NE(panel, nullptr);
    // CreatePanel has already built the panel, as the tests below use it without this call.
    // Building again must not add a second frame, hence the single child.
    EXPECT_EQ(panel->Build(), S_OK);
    EXPECT_EQ(panel->GetTitle(), "Axis system");
    EXPECT_EQ(panel->GetChildCount(), 1);
    // Each row is centred on its line; its label starts it, and its editor starts in the next column and stretches to
    // the end. The rows fill the panel's width.
    const auto lines = [](const VEKDlgContainer::Tabulations& tabulations) {
        std::vector<std::string> texts;
        for (const auto& [line, tabulation] : tabulations) {
            std::string text = std::to_string(line) + "/" + std::to_string(tabulation.attachment) + ":";
            for (const VEKDialog* widget : tabulation.widgets)
                text += " " + widget->GetName().Str();
            texts.push_back(text);
        }
        return texts;
    };
    const auto* rows = user.Find<VEKDlgFrame>("GlobalFrame");
    EXPECT_THAT(lines(rows->GetHorizontalTabulations()),
                ElementsAre("0/5: TvrLabel1 TvrFrame1", "2/5: TvrLabel3 TvrFrame3"));
    EXPECT_THAT(lines(rows->GetVerticalTabulations()),
                ElementsAre("0/1: TvrLabel1 TvrLabel3", "1/1: TvrFrame1 TvrFrame3", "2/4: TvrFrame1 TvrFrame3"));
    EXPECT_THAT(lines(panel->GetHorizontalTabulations()), ElementsAre("0/1: GlobalFrame"));
    EXPECT_THAT(lines(panel->GetVerticalTabulations()), ElementsAre("0/1: GlobalFrame", "1/4: GlobalFrame"));

    EXPECT_EQ(user.TextOf("TvrLabel1"), "Make it current");
    const auto* current = user.Find<VEKTvrParamFrame>("TvrFrame1");
    EXPECT_EQ(current->GetWidth(), 18);
    EXPECT_THAT(current->GetShortHelp().Str(), StartsWith("Whether"));
    EXPECT_THAT(current->GetLongHelp().Str(), StartsWith("With Yes"));

    user.Type("TvrFrame1", "Yes");
    user.Type("TvrFrame3", 35);
    // The typed value is read back before Commit, so the panel edits the standard in memory;
    // Commit then brings it to the file.
    EXPECT_EQ(Text("Current"), "Yes");
    EXPECT_EQ(
        VEKStandardEditor::Commit(*panel, *Manager(), "3DModelingDefaultValues:3DModelingDefaultValues.xml", file),
        S_OK);
    // The length was 2cm in the file and is written in millimetres after the edit.
    EXPECT_THAT(VEKReadFile(file), Optional(HasSubstr(">35mm<")));

    // Without an object to show, Build fails.
    EXPECT_EQ((new VEKKFLUIStdPanelAdapter(nullptr, room, "Empty"))->Build(), E_FAIL);
}

TEST_F(Standards, CancelledPanelEditsAreNeitherReadNorSavedLater)
{
    auto* room = new VEKDlgFrame(MainWindow(), "Standards");
    VEKStandardEditor::CreatePanel(TopObject(1), room);
    user.Type("TvrFrame3", 35);
    // The edit counts at once, before anything is saved.
    EXPECT_EQ(Text("Size"), "35mm");
    EXPECT_EQ(VEKStandardEditor::Cancel(*Manager(), "3DModelingDefaultValues.xml", "3DModelingDefaultValues"), S_OK);
    EXPECT_EQ(Text("Size"), "2cm");

    // Changes another value to force a save of the standard. The file must then hold 2cm, which
    // shows that the cancelled 35mm is not carried along.
    EXPECT_EQ(Standard::SetBooleanValue("Current", VEKTrue), S_OK);
    EXPECT_THAT(VEKReadFile(file), Optional(AllOf(HasSubstr(">Yes<"), HasSubstr(">2cm<"))));
}

TEST_F(Standards, ARefusedReloadDropsTheEditsAndASoundOneClearsTheDiagnostic)
{
    auto* room = new VEKDlgFrame(MainWindow(), "Standards");
    VEKStandardEditor::CreatePanel(TopObject(1), room);
    user.Type("TvrFrame3", 35);
    // The file is spoilt while the edit is still pending, so the reload made by Cancel has nothing
    // sound to go back to.
    VEKReplaceFile(file, "<standard>");
    EXPECT_EQ(VEKStandardEditor::Cancel(*Manager(), "3DModelingDefaultValues.xml", "3DModelingDefaultValues"), E_FAIL);
    EXPECT_EQ(Text("Size"), "none") << "neither the cancelled edit nor the old standard";
    // After the refused reload there is no standard to change, and the write must fail and not
    // replace the spoilt file.
    EXPECT_EQ(Standard::SetBooleanValue("Current", VEKTrue), E_FAIL);
    EXPECT_EQ(VEKReadFile(file), "<standard>");

    // The same call succeeds once the file is sound, and it has to clear the message left by the
    // refusal as well.
    VEKReplaceFile(file, TeamStandard);
    EXPECT_EQ(VEKStandardEditor::Cancel(*Manager(), "3DModelingDefaultValues.xml", "3DModelingDefaultValues"), S_OK);
    EXPECT_EQ(Manager()->GetDiagnostic(), "");
    EXPECT_EQ(Text("Size"), "2cm");
}

/// A standard value that claims to stand under any path.
struct ValueAt : VEKIStandardUIObject
{
    struct Place : VEKIStandardObject
    {
        // Keeps the pointer and not a copy, so the path has to outlive the object. The string
        // literals used below do.
        explicit Place(const char* fullPath) : path(fullPath) {}
        VEKUnicodeString GetName() const override { return {}; }
        VEKUnicodeString GetFullPath() const override { return path; }
        VEKListValVEKIStandardObject_var GetChildren() const override { return {}; }
        const char* path;
    };

    // The late type is what ties the object to the ValuesAtOddPaths extension, which gives it its
    // children.
    explicit ValueAt(const char* path) : place(VEKMake<Place>(path)) { SetLateType(&VEKLateType::Named("ValueAt")); }
    VEKListValVEKBaseUnknown_var GetParameters() const override { return {parameter}; }
    VEKIStandardObject_var GetReferencedObject() const override { return place; }

    VEKIStandardObject_var place;
    // The parameter that GetParameters hands out, giving the panel something to make an editor
    // for.
    VEKITvrParm_var parameter = VEKParmDictionary::GetVolatileFactory()->CreateInteger("Value", 1);
};

struct ValuesAtOddPaths : VEKExtension<VEKINavigateObject>
{
    std::unique_ptr<VEKListValVEKBaseUnknown_var> GetChildren() override
    {
        auto children = std::make_unique<VEKListValVEKBaseUnknown_var>();
        // The order matters, as the test refers to the editors by number. The first path has both
        // a colon and a dot, the second neither, the third only the colon and the fourth only the
        // dot.
        for (const char* path : {"3DModelingDefaultValues:A.Current", "Current", "3DModelingDefaultValues:Current",
                                 "3DModelingDefaultValues.Current"})
            children->Append(VEKMake<ValueAt>(path));
        return children;
    }
};

TEST_F(Standards, HelpsNeedAColonAndADotInThePath)
{
    VEKTvrParmServices::ForceDictionaryInit();
    // Has to come before the panel is built, since the object with the empty path gets its four
    // children from this extension.
    VEKExtend<ValuesAtOddPaths>("ValueAt");
    (new VEKKFLUIStdPanelAdapter(VEKMake<ValueAt>("").Get(), new VEKDlgFrame(MainWindow(), "Standards"), "Panel"))
        ->Build();

    EXPECT_NE(user.Find("TvrFrame1")->GetShortHelp(), "");
    // These editors exist but have no help, so a path that cannot be split costs the help text and
    // not the row.
    for (const char* editor : {"TvrFrame2", "TvrFrame3", "TvrFrame4"})
        EXPECT_EQ(user.Find(editor)->GetShortHelp(), "") << editor;
}

} // namespace
