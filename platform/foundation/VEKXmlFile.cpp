#include <foundation/VEKXmlFile.h>

#include <foundation/Files.h>

#include <cstdio>
#include <filesystem>
#include <sstream>

VEKXmlFile::VEKXmlFile(std::string path, const char* rootName, std::string& diagnostic)
    : _path(std::move(path)), _rootName(rootName), _diagnostic(diagnostic)
{}

bool VEKXmlFile::Exists() const
{
    std::error_code ignored;
    return std::filesystem::exists(_path, ignored);
}

pugi::xml_node VEKXmlFile::Read()
{
    const std::optional<std::string> bytes = VEKReadFile(_path);
    if (!bytes) {
        Fail("cannot be read");
        return {};
    }
    const pugi::xml_parse_result parsed =
        _content.load_buffer(bytes->data(), bytes->size(), pugi::parse_default | pugi::parse_ws_pcdata_single);
    if (!parsed) {
        Fail(parsed.description());
        return {};
    }
    const pugi::xml_node root = _content.child(_rootName);
    if (!root)
        Fail(std::string("has no element ") + _rootName);
    return root;
}

pugi::xml_node VEKXmlFile::Start()
{
    _content.reset();
    return _content.append_child(_rootName);
}

HRESULT VEKXmlFile::Write()
{
    if (Exists() && !VEKXmlFile(_path, _rootName, _diagnostic).Read())
        return E_FAIL;
    std::ostringstream bytes;
    _content.save(bytes, "  ");
    return VEKReplaceFile(_path, bytes.view()) ? S_OK : Fail("cannot be written");
}

HRESULT VEKXmlFile::Fail(const std::string& reason)
{
    _diagnostic = _path + ": " + reason;
    std::fprintf(stderr, "%s\n", _diagnostic.c_str());
    return E_FAIL;
}
