// usage: check-installed PREFIX
// Succeeds when the libraries were loaded from PREFIX, their catalogs, icons and standards are read from there, and
// a sibling's menu item meets the installed library's priorities. Prints what failed.

#include <foundation/Files.h>
#include <foundation/VEKDictionary.h>
#include <foundation/VEKMsgCatalog.h>
#include <quorlith/menus/VEKIKFLCtxComponentPriority.h>
#include <scene/VEKPixelImage.h>

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include <link.h>

namespace {

// Gathers the path of every object the loader has mapped into this process. The callback gets the
// vector through the untyped pointer and returns 0 to go on, since any other value ends the walk.
std::vector<std::string> LoadedLibraries()
{
    std::vector<std::string> paths;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* data) {
            static_cast<std::vector<std::string>*>(data)->emplace_back(info->dlpi_name);
            return 0;
        },
        &paths);
    return paths;
}

// Prints each failure and remembers it instead of stopping, so one run reports everything that is
// wrong.
class Check
{
public:
    explicit Check(std::string_view prefix) : _prefix(prefix) {}

    void That(bool ok, const std::string& what)
    {
        if (!ok) {
            std::fprintf(stderr, "check-installed: %s\n", what.c_str());
            _failed = true;
        }
    }

    void FromPrefix(const std::string& path, const std::string& what)
    {
        That(path.starts_with(_prefix), what + " was found at \"" + path + "\", not in the prefix");
    }

    bool Failed() const { return _failed; }

private:
    std::string _prefix;
    bool _failed = false;
};

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: check-installed PREFIX\n");
        return 2;
    }
    // The added slash keeps a neighbour out: with "/opt/a", a path under "/opt/ab" does not pass.
    // The comparison is of plain text, so the prefix must be given without a slash at its end.
    Check check(std::string(argv[1]) + "/");

    int libraries = 0;
    for (const std::string& path : LoadedLibraries())
        if (path.ends_with("/libQuorlith.so") || path.ends_with("/libVEKPlatform.so")) {
            check.FromPrefix(path, "a library");
            ++libraries;
        }
    // Exactly two: a library that is missing or linked under another name gives fewer, a second
    // copy more.
    check.That(libraries == 2, "the program has not loaded both installed libraries");

    check.That(VEKMsgCatalog::BuildMessage("VEKGuiCommandStackPanel", "Title") == "Running Commands",
               "the command stack's catalog gives no title");
    check.FromPrefix(VEKFindResource("catalogs", "VEKGuiCommandStackPanel.catalog"), "the catalog");

    const VEKRef<VEKPixelImage> icon = VEKPixelImage::CreateFromFile(VEKGetImagePathName("I_KFLRepRemove"));
    check.That(icon && icon->GetWidth() > 0 && icon->GetHeight() > 0, "the remove icon cannot be read");
    // A missing icon has been reported already, and its path cannot be asked for.
    if (icon)
        check.FromPrefix(icon->GetSourcePath().Str(), "the remove icon");

    const std::string standard = VEKFindResource("standards", "3DModelingDefaultValues.xml");
    check.FromPrefix(standard, "the modelling standard");
    // A file that cannot be read becomes an empty text, so the one search for a tag covers that
    // case too.
    check.That(VEKReadFile(standard).value_or("").find("<") != std::string::npos,
               "the modelling standard cannot be read");

    check.That(VEKInstantiateComponent<VEKIKFLCtxComponentPriority>("VEKKFLPointMenu") != nullptr,
               "the sample's menu item has no priority");
    // 1 means that a check failed, while 2 is kept for wrong usage.
    return check.Failed() ? 1 : 0;
}
