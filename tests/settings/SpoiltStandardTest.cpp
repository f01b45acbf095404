// The modelling standard, fed spoilt files: it is read as it stands or refused by name, and a read changes nothing.

#include <foundation/Files.h>
#include <host/PrivateSettings.h>
#include <model/VEKIStandardManager.h>
#include <quorlith/services/VEKKFLUIStandardServices.h>
#include <support/Mutations.h>
#include <support/Session.h>

#include <filesystem>
#include <regex>

using namespace testing;
namespace fs = std::filesystem;

namespace {

constexpr int Count = 1500;
constexpr const char* Type = "3DModelingDefaultValues";
constexpr const char* FileName = "3DModelingDefaultValues.xml";

/// How many groups and values the file holds outside its comments and CDATA sections.
long NodesIn(std::string bytes)
{
    static const std::regex comment(R"re(<!--[^]*?-->|<!\[CDATA\[[^]*?\]\]>)re");
    // A tag stands after another or after white space; one in an attribute's value is no node.
    static const std::regex node(R"re((^|[>\s])<(group|value)[\s/>])re");
    bytes = std::regex_replace(bytes, comment, "");
    return std::distance(std::sregex_iterator(bytes.begin(), bytes.end(), node), std::sregex_iterator());
}

class SpoiltStandard : public Session
{
protected:
    SpoiltStandard() { setenv("VEKCollectionStandard", PrivateSettings::Folder().c_str(), 1); }

    const fs::path file = PrivateSettings::Folder() + "/" + Type + "/" + FileName;
    const std::string copy = PrivateSettings::Folder() + "/copy.xml";
};

TEST_F(SpoiltStandard, IsReadAsWrittenOrRefusedByName)
{
    VEKIStandardManager_var manager;
    ASSERT_EQ(VEKKFLUIStandardServices::GetStandardManager(manager), S_OK);
    fs::create_directories(file.parent_path());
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
        "name=\"Text\">a &amp; b &#xE9; <![CDATA[<x>]]></value><value name=\"Empty\"/><group name=\"Deep\"><group "
        "name=\"Deeper\"/></group></group></standard>\n",
    };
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
                         "<setting/>"});
    int refused = 0;
    const int tried = mutations.Run(seeds, Count, [&](const std::string& bytes, int) {
        Mutations::Put(file, bytes);
        const HRESULT loaded = manager->LoadStandard(FileName, Type);
        ASSERT_EQ(VEKReadFile(file), bytes);
        if (FAILED(loaded)) {
            ASSERT_THAT(manager->GetDiagnostic().Str(), StartsWith(file.string() + ":")) << bytes;
            ++refused;
            return;
        }
        ASSERT_TRUE(Mutations::IsSoundText(bytes)) << bytes;
        // Saved, the standard holds every group and value of the file, and reads back as it was saved.
        fs::remove(copy);
        ASSERT_EQ(manager->SaveStandard(std::string(Type) + ":" + FileName, copy), S_OK);
        const std::string saved = *VEKReadFile(copy);
        ASSERT_EQ(NodesIn(saved), NodesIn(bytes)) << bytes;
        Mutations::Put(file, saved);
        ASSERT_EQ(manager->LoadStandard(FileName, Type), S_OK) << manager->GetDiagnostic();
        fs::remove(copy);
        ASSERT_EQ(manager->SaveStandard(std::string(Type) + ":" + FileName, copy), S_OK);
        ASSERT_EQ(VEKReadFile(copy), saved);
    });
    Mutations::Tell("standards", tried, refused);
    EXPECT_GT(refused, 0);
    EXPECT_GT(tried - refused, 0);
}

} // namespace
