// The modelling standard, fed spoilt files: it is read as it stands or refused by name, and a read changes nothing.

#include <foundation/Files.h>
#include <host/PrivateSettings.h>
#include <model/VEKIStandardManager.h>
#include <quorlith/services/VEKKFLUIStandardServices.h>
#include <support/Mutations.h>
#include <support/Session.h>
#include <support/SmallXml.h>

#include <algorithm>
#include <filesystem>
#include <optional>

using namespace testing;
namespace fs = std::filesystem;

namespace {

constexpr int Count = 1500;
constexpr const char* Type = "3DModelingDefaultValues";
constexpr const char* FileName = "3DModelingDefaultValues.xml";

/// A group or a value, as the rules of standards let a file give it.
struct Node
{
    std::string name;
    bool isValue = false;
    std::string type;
    std::string text;
    std::vector<Node> children;

    // The comparison goes down through the children in order, so two trees are equal only when
    // every group and value has the same name, kind, type, text and position.
    bool operator==(const Node&) const = default;
};

// The children of the root stand at level 1, so a group at level 64 is accepted as long as it is
// empty, and anything inside it, at level 65, is refused.
constexpr int DeepestLevel = 64;

// Appends what stands under the element to oNodes and calls itself for each group. After a false
// return oNodes may hold part of the tree, so the caller has to drop it, as NodesIn does.
bool ReadNodes(const SmallXml::Element& element, int level, std::vector<Node>& oNodes)
{
    // This holds for the root and for groups. The text of a value never comes through here.
    if (!SmallXml::IsBlank(element.text))
        return false;
    for (const SmallXml::Element& child : element.children) {
        const std::string* name = child.Attribute("name");
        const std::string* type = child.Attribute("type");
        const bool isValue = child.name == "value";
        // The attribute count shuts out unknown attributes without listing them: a group with name
        // and Name has two where one is expected. Names must differ among siblings only, but a
        // group and a value cannot share one either.
        if ((!isValue && child.name != "group") || level > DeepestLevel || !name || name->empty() ||
            std::ranges::any_of(oNodes, [&](const Node& node) { return node.name == *name; }) ||
            child.attributes.size() != 1u + (type ? 1 : 0) || (type && !isValue))
            return false;
        // A missing type is stored as "text", so a value that spells that type out compares equal
        // to one that leaves it out. The reference stays good during the recursion, which appends
        // to node.children and not to oNodes.
        Node& node = oNodes.emplace_back(Node{*name, isValue, type ? *type : "text", {}, {}});
        if (isValue) {
            if (!child.children.empty())
                return false;
            // Kept untrimmed, so a save that loses blanks around a text shows up as a difference.
            node.text = child.text;
        } else if (!ReadNodes(child, level + 1, node.children)) {
            return false;
        }
    }
    return true;
}

/// The groups and values of a standard, read as XML and the rules of standards read them; nothing when it breaks one.
std::optional<std::vector<Node>> NodesIn(const std::string& bytes)
{
    const std::optional<SmallXml::Element> root = Mutations::IsSoundText(bytes) ? SmallXml::Parse(bytes) : std::nullopt;
    std::vector<Node> nodes;
    if (!root || root->name != "standard" || !root->attributes.empty() || !ReadNodes(*root, 1, nodes))
        return std::nullopt;
    return nodes;
}

class SpoiltStandard : public Session
{
protected:
    // Set before the test body runs, so the manager it asks for looks under the private folder.
    SpoiltStandard() { setenv("VEKCollectionStandard", PrivateSettings::Folder().c_str(), 1); }

    const fs::path file = PrivateSettings::Folder() + "/" + Type + "/" + FileName;
    const std::string copy = PrivateSettings::Folder() + "/copy.xml";
};

TEST_F(SpoiltStandard, IsReadAsWrittenOrRefusedByName)
{
    VEKIStandardManager_var manager;
    ASSERT_EQ(VEKKFLUIStandardServices::GetStandardManager(manager), S_OK);
    fs::create_directories(file.parent_path());
    // The first seed has nested groups and typed values; the second has a declaration, comments, a
    // two-byte character, references, a CDATA section and empty elements.
    const std::vector<std::string> seeds = {
        R"(<standard>
  <group name="AxisSystem">
    <value name="Current" type="boolean">Yes</value>
  </group>
  <group name="Surfaces">
    <group name="Offset"><value name="Distance" type="length">2.5mm</value></group>
  </group>
</standard>)",
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!-- team -->\n<standard><group name=\"caf\xC3\xA9\"><value "
        "name=\"Text\">a &amp; b &#xE9; <![CDATA[<x>]]> <!-- c --> </value><value name=\"Empty\"/><group "
        "name=\"Deep\"><group "
        "name=\"Deeper\"/></group></group></standard>\n",
    };
    // Many of these pieces break a rule that ReadNodes checks: <group/> has no name, unit is an
    // unknown attribute and <setting/> an unknown element.
    Mutations mutations({"<",
                         ">",
                         "/",
                         "\"",
                         "&",
                         "&#0;",
                         "&#xDFFF;",
                         "<!--",
                         "-->",
                         "<![CDATA[",
                         "]]>",
                         "<standard>",
                         "</standard>",
                         "<group name=\"G\">",
                         "</group>",
                         "<group/>",
                         "<value>",
                         "</value>",
                         "<value name=\"Current\">No</value>",
                         "<b>x</b>",
                         " type=\"length\"",
                         " name=\"Current\"",
                         " Name=\"x\"",
                         " unit=\"mm\"",
                         "<setting/>"},
                        {},
                        {{"standard", "group", "value", "Group", "b", "setting"},
                         {"name", "type", "Name", "unit"},
                         {"Current", "Offset", "Distance", "length", "boolean", "", "Yes", "a b", "x\ty", "&#9;",
                          "a & b", "&bogus;", "&#0;"}});
    int refused = 0;
    // A failed ASSERT returns from this callback only, and needs it to return nothing.
    const int tried = mutations.Run(seeds, Count, [&](const std::string& bytes, int) {
        Mutations::Put(file, bytes);
        const HRESULT loaded = manager->LoadStandard(FileName, Type);
        // Checked before the outcome is looked at, so neither an accepted nor a refused load may
        // touch the file.
        ASSERT_EQ(VEKReadFile(file), bytes);
        const std::optional<std::vector<Node>> nodes = NodesIn(bytes);
        // NodesIn is a second reading that does not use the manager. The two must agree both ways:
        // a refusal needs a broken rule, and an accepted file must break none.
        if (FAILED(loaded)) {
            ASSERT_THAT(manager->GetDiagnostic().Str(), StartsWith(file.string() + ":")) << bytes;
            ASSERT_FALSE(nodes) << "a sound standard is refused: " << manager->GetDiagnostic() << "\n" << bytes;
            ++refused;
            return;
        }
        ASSERT_TRUE(nodes) << "a standard that breaks the rules is read: " << bytes;
        ASSERT_EQ(manager->GetDiagnostic(), "");
        // Saved, the standard holds every group and value of the file as it was, and reads back as it was saved.
        fs::remove(copy);
        ASSERT_EQ(manager->SaveStandard(std::string(Type) + ":" + FileName, copy), S_OK);
        const std::string saved = *VEKReadFile(copy);
        // Trees are compared and not bytes, since comments, CDATA sections and spacing may be
        // written differently.
        ASSERT_TRUE(NodesIn(saved) == nodes) << bytes << "\nsaved as\n" << saved;
        // The saved form takes the place of the spoilt file, and saving it once more must give the
        // same bytes.
        Mutations::Put(file, saved);
        ASSERT_EQ(manager->LoadStandard(FileName, Type), S_OK) << manager->GetDiagnostic();
        fs::remove(copy);
        ASSERT_EQ(manager->SaveStandard(std::string(Type) + ":" + FileName, copy), S_OK);
        ASSERT_EQ(VEKReadFile(copy), saved);
    });
    Mutations::Tell("standards", tried, refused);
    // If every input were refused, or none, one half of the checks above would never have run.
    EXPECT_GT(refused, 0);
    EXPECT_GT(tried - refused, 0);
}

} // namespace
