#include <foundation/Files.h>

#include <foundation/Environment.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include <dlfcn.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

std::vector<fs::path> FindInstalledFolders()
{
    Dl_info platform{};
    if (dladdr(reinterpret_cast<const void*>(&FindInstalledFolders), &platform) == 0)
        return {};
    std::error_code ignored;
    const fs::path prefix = fs::weakly_canonical(platform.dli_fname, ignored).parent_path().parent_path();
    std::vector<fs::path> folders(fs::directory_iterator(prefix / "share" / "vek", ignored), {});
    std::ranges::sort(folders);
    return folders;
}

std::vector<fs::path> ResourceFolders()
{
    std::vector<fs::path> folders;
    const char* variable = VEKGetEnv("VEKResourcePath");
    std::istringstream list(variable ? variable : "");
    for (std::string folder; std::getline(list, folder, ':');)
        if (!folder.empty())
            folders.emplace_back(folder);

    static const std::vector<fs::path> installed = FindInstalledFolders();
    folders.insert(folders.end(), installed.begin(), installed.end());
    return folders;
}

bool WriteDurably(const std::string& path, std::string_view bytes, fs::perms permissions)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    if (std::error_code ignored; permissions != fs::perms::unknown)
        fs::permissions(path, permissions, ignored);
    const bool written = (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file) == 1) &&
                         std::fflush(file) == 0 && fsync(fileno(file)) == 0;
    return std::fclose(file) == 0 && written;
}

} // namespace

bool VEKIsPlainName(std::string_view name)
{
    constexpr std::string_view separators("/\\\0", 3);
    return !name.empty() && name.find_first_of(separators) == std::string_view::npos &&
           name.find("..") == std::string_view::npos;
}

std::string VEKFindResource(std::string_view kind, std::string_view fileName)
{
    if (!VEKIsPlainName(fileName))
        return {};
    std::error_code ignored;
    for (const fs::path& folder : ResourceFolders())
        if (const fs::path path = folder / kind / fileName; fs::is_regular_file(path, ignored))
            return path;
    return {};
}

std::optional<std::string> VEKReadFile(const std::string& path)
{
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    if (error)
        return std::nullopt;
    std::string bytes(size, '\0');
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(size)))
        return std::nullopt;
    return bytes;
}

bool VEKReplaceFile(const std::string& path, std::string_view bytes)
{
    std::error_code ignored;
    fs::create_directories(fs::path(path).parent_path(), ignored);

    // A rename alone would put a file in the place of a link, and needs no right to write to the old file.
    const fs::file_status old = fs::status(path, ignored);
    const std::string target = fs::exists(old) ? fs::canonical(path, ignored).string() : path;
    if (fs::exists(old) && access(target.c_str(), W_OK) != 0)
        return false;

    const std::string draft = target + ".new" + std::to_string(getpid());
    if (WriteDurably(draft, bytes, old.permissions()) && std::rename(draft.c_str(), target.c_str()) == 0)
        return true;
    fs::remove(draft, ignored);
    return false;
}
