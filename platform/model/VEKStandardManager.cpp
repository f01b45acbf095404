/*
 * Keeps a document's standards in memory as trees of named nodes, read from XML files and written
 * back to them. A load finds the file, reads it into a new tree and stores that under
 * "type:fileName"; a save writes a stored tree to a path. Values are read and changed by a second
 * extension of the same document, which reaches the trees through the manager. It works on the
 * nodes themselves, so a change counts at once but gets into a file only by a save.
 */
#include <foundation/Environment.h>
#include <foundation/Files.h>
#include <foundation/VEKDictionary.h>
#include <foundation/VEKXmlFile.h>
#include <model/VEKIStandardManager.h>
#include <model/VEKIStandardValue.h>
#include <model/VEKStandardNode.h>

#include <deque>
#include <filesystem>
#include <map>
#include <set>

namespace {

constexpr const char* RootElement = "standard";
constexpr const char* FileExtension = ".xml";
constexpr int DeepestLevel = 64;

/// Fails, naming the line, on what it could not write back as it was read: a node without a name or with an
/// unknown attribute, an unknown element, a value that holds more than text, two nodes of one name beside each other,
/// or nesting without end.
bool ReadChildren(VEKXmlFile& file, pugi::xml_node element, const std::string& prefix, int level,
                  VEKStandardNode& parent)
{
    if (!file.HoldsElementsOnly(element))
        return false;
    // One set for each group: a name may come again elsewhere in the tree, but a value and a group
    // side by side may not share one.
    std::set<std::string, std::less<>> names;
    for (const pugi::xml_node child : element.children()) {
        if (child.type() != pugi::node_element)
            continue;
        const std::string_view kind = child.name();
        if (kind != "value" && kind != "group")
            return SUCCEEDED(file.Refuse(child, "holds an unknown element <" + std::string(kind) + ">"));
        // Top nodes are at level 1, so level 64 is still read and a node at level 65 is refused.
        // The limit also bounds the recursion of WriteChildren and FindValueBelow.
        if (level > DeepestLevel)
            return SUCCEEDED(file.Refuse(child, "nests groups deeper than " + std::to_string(DeepestLevel)));
        // The node joins its parent before it is checked. After a refusal the tree is therefore
        // incomplete, and Read gives up the whole standard.
        const VEKRef<VEKStandardNode> node = parent.children.emplace_back(VEKMake<VEKStandardNode>());
        node->name = child.attribute("name").value();
        // With the prefix "ISO:" the group "Dim" becomes "ISO:Dim"; its children get the prefix
        // "ISO:Dim." and become, say, "ISO:Dim.Arrow".
        node->fullPath = prefix + node->name;
        if (node->name.empty())
            return SUCCEEDED(file.Refuse(child, "<" + std::string(kind) + "> has no name"));
        // The message leaves out the type: "ISO:Dim.Arrow" is reported as "Dim.Arrow".
        if (!names.insert(node->name).second)
            return SUCCEEDED(
                file.Refuse(child, "\"" + node->fullPath.substr(prefix.find(':') + 1) + "\" is given twice"));
        if (kind == "value") {
            if (!file.HasOnly(child, {"name", "type"}) || !file.HoldsTextOnly(child))
                return false;
            node->valueType = child.attribute("type").as_string("text");
            // From here on, having a value is what tells a value from a group, both in
            // WriteChildren and in the search.
            node->value = VEKXmlFile::TextOf(child);
        } else if (!file.HasOnly(child, {"name"}) ||
                   !ReadChildren(file, child, node->fullPath + ".", level + 1, *node)) {
            return false;
        }
    }
    return true;
}

void WriteChildren(const VEKStandardNode& parent, pugi::xml_node element)
{
    for (const VEKRef<VEKStandardNode>& node : parent.children) {
        pugi::xml_node child = element.append_child(node->value ? "value" : "group");
        child.append_attribute("name") = node->name.c_str();
        if (node->value) {
            // A value read without a type is written with type "text", so a saved file can differ
            // from the one read.
            child.append_attribute("type") = node->valueType.c_str();
            child.text() = node->value->c_str();
        }
        WriteChildren(*node, child);
    }
}

VEKStandardNode* FindValueBelow(const VEKStandardNode& parent, std::string_view path)
{
    for (const VEKRef<VEKStandardNode>& node : parent.children) {
        if (node->value && node->name == path)
            return node.Get();
        // For "Dim.Arrow.Size" the group "Dim" is searched for "Arrow.Size". Names may hold dots
        // themselves, so when that finds nothing the loop goes on: a sibling named "Dim.Arrow" can
        // match as well.
        if (path.starts_with(node->name + "."))
            if (VEKStandardNode* found = FindValueBelow(*node, path.substr(node->name.size() + 1)))
                return found;
    }
    return nullptr;
}

class Standard final : public VEKIStandard
{
public:
    VEKListValVEKIStandardObject_var GetTopObjects() const override { return root.GetChildren(); }

    // Holds the top nodes and has no name of its own, so it adds nothing to their paths.
    VEKStandardNode root;
};

class Manager final : public VEKExtension<VEKIStandardManager>
{
public:
    HRESULT GetStandard(const VEKUnicodeString& key, VEKIStandard_var& oStandard) const override
    {
        // Standards are stored under the file name with its extension: "ISO:Basic" finds
        // "ISO:Basic.xml" here. SaveStandard adds nothing and takes the full key.
        const auto found = _standards.find(key.Str() + FileExtension);
        if (found == _standards.end())
            return E_FAIL;
        oStandard = found->second;
        return S_OK;
    }

    HRESULT LoadStandard(const VEKUnicodeString& fileName, const VEKUnicodeString& type) override
    {
        // A refused reload drops what was loaded before: edits that a reload was to undo must not stay, to be saved
        // later.
        const std::string key = type.Str() + ":" + fileName.Str();
        _standards.erase(key);
        const std::string path = Locate(fileName.Str(), type.Str());
        // The path is also empty when one of the names is not a plain one.
        if (path.empty())
            return VEKXmlFile(fileName.Str(), RootElement, _diagnostic).Fail("no such standard");
        const VEKRef<Standard> standard = Read(path, type.Str());
        if (!standard)
            return E_FAIL;
        _standards[key] = standard;
        _diagnostic.clear();
        return S_OK;
    }

    HRESULT SaveStandard(const VEKUnicodeString& key, const VEKUnicodeString& path) override
    {
        const auto found = _standards.find(key.Str());
        VEKXmlFile file(path.Str(), RootElement, _diagnostic);
        // A file already there is overwritten only if it reads as a standard; one that could not
        // be written back as it was is left alone. The tree read is thrown away, so its paths need
        // no type.
        if (found == _standards.end() || (file.Exists() && !Read(path.Str(), {})))
            return E_FAIL;
        WriteChildren(found->second->root, file.Start());
        return file.Write();
    }

    VEKUnicodeString GetDiagnostic() const override { return _diagnostic; }

    /// Of several objects that bear the name's first word, the one nearest the top counts.
    VEKStandardNode* FindValue(std::string_view fullName) const
    {
        // Breadth first over all loaded standards, with every node tried as the start of the name:
        // "Arrow.Size" finds "ISO:Dim.Arrow.Size" once "Dim" is at the front. At equal depth the
        // standard whose key sorts first wins.
        std::deque<const VEKStandardNode*> parents;
        for (const auto& [key, standard] : _standards)
            parents.push_back(&standard->root);
        for (; !parents.empty(); parents.pop_front()) {
            if (VEKStandardNode* found = FindValueBelow(*parents.front(), fullName))
                return found;
            for (const VEKRef<VEKStandardNode>& child : parents.front()->children)
                parents.push_back(child.Get());
        }
        return nullptr;
    }

private:
    static std::string Locate(const std::string& fileName, const std::string& type)
    {
        if (!VEKIsPlainName(fileName) || !VEKIsPlainName(type))
            return {};
        // An empty variable counts as unset. The type picks a subdirectory here, while the search
        // in the resources goes by file name alone.
        if (const char* collection = VEKGetEnv("VEKCollectionStandard"); collection && *collection) {
            // A link there that leads nowhere is that file, and is refused by name when it is read.
            const std::filesystem::path path = std::filesystem::path(collection) / type / fileName;
            if (VEKIsThere(path))
                return path;
        }
        return VEKFindResource("standards", fileName);
    }

    VEKRef<Standard> Read(const std::string& path, const std::string& type)
    {
        VEKXmlFile file(path, RootElement, _diagnostic);
        const pugi::xml_node root = file.Read();
        // The root element may bear no attributes.
        if (!root || !file.HasOnly(root, {}))
            return nullptr;
        VEKRef<Standard> standard = VEKMake<Standard>();
        return ReadChildren(file, root, type + ":", 1, standard->root) ? standard : nullptr;
    }

    std::map<std::string, VEKRef<Standard>> _standards;
    std::string _diagnostic;
};

class Values final : public VEKExtension<VEKIStandardValue>
{
    HRESULT GetValue(const VEKUnicodeString& fullName, VEKUnicodeString& oValue, int instance) const override
    {
        const VEKStandardNode* node = Find(fullName, instance);
        if (!node)
            return E_FAIL;
        // The search returns only nodes that hold a value, so there is one to read.
        oValue = *node->value;
        return S_OK;
    }

    HRESULT SetValue(const VEKUnicodeString& fullName, const VEKUnicodeString& value, int instance) override
    {
        VEKStandardNode* node = Find(fullName, instance);
        if (!node)
            return E_FAIL;
        node->value = value.Str();
        return S_OK;
    }

    VEKStandardNode* Find(const VEKUnicodeString& fullName, int instance) const
    {
        const auto* manager = dynamic_cast<const Manager*>(VEKQuery<VEKIStandardManager>(this));
        // FindValue belongs to Manager and not to the interface, hence the cast. An instance other
        // than the first finds nothing.
        return manager && instance == FirstInstance ? manager->FindValue(fullName.Str()) : nullptr;
    }
};

} // namespace

// Both extend the same type, which lets Values reach the manager by a query on itself.
VEK_EXTEND(Manager, "VEKDocument");
VEK_EXTEND(Values, "VEKDocument");
