/*
 * Finds resources in a list of folders, reads plain files, checks text for UTF-8 and replaces
 * files by way of a draft and a rename. Both lookups walk the same folders and differ in what
 * counts as a hit: a regular file for one, anything at the path for the other. Reading checks the
 * kind of file before and after it opens it; replacing resolves links first, then tests the
 * target, and only then writes. Reasons are worded to follow the path in a sentence, so the caller
 * has to supply the path.
 */
#include <foundation/Files.h>

#include <foundation/Environment.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <vector>

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Asks the loader which module holds this very function and goes up two levels from it:
// /opt/x/lib/libp.so leads to /opt/x/share/vek. When that folder cannot be listed the result is
// empty. The sort is needed because a directory is listed in no particular order, and the first
// folder with a hit wins.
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
    // Empty parts are skipped, so "/a::/b" gives two folders.
    for (std::string folder; std::getline(list, folder, ':');)
        if (!folder.empty())
            folders.emplace_back(folder);

    // Looked up once per process, whereas the variable is read again at each call.
    static const std::vector<fs::path> installed = FindInstalledFolders();
    folders.insert(folders.end(), installed.begin(), installed.end());
    return folders;
}

bool WriteDurably(const std::string& path, std::string_view bytes, fs::perms permissions)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    // The permissions are unknown when there is no old file to copy them from, and the draft then
    // keeps the default ones.
    if (std::error_code ignored; permissions != fs::perms::unknown)
        fs::permissions(path, permissions, ignored);
    // Writing no bytes would make fwrite return 0 and look like a failure, hence the test for
    // empty. The flush hands the data to the system and fsync sends it to the disk, both before
    // the caller's rename makes the draft visible under the final name.
    const bool written = (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file) == 1) &&
                         std::fflush(file) == 0 && fsync(fileno(file)) == 0;
    // The close comes first in the condition so that it happens even when the writing failed.
    return std::fclose(file) == 0 && written;
}

// Takes the error as an argument because the look at the link may itself change errno. A missing
// target and a missing path both give ENOENT; only the link test tells them apart.
std::string WhyOpenFailed(const std::string& path, int error)
{
    std::error_code ignored;
    const bool isLink = fs::is_symlink(fs::symlink_status(path, ignored));
    if (error == ELOOP)
        return "is a link that loops";
    if (error == ENOENT)
        return isLink ? "is a link that leads nowhere" : "is not there";
    return std::string("cannot be read: ") + std::strerror(error);
}

/// Opens only what is a plain file once the links are followed: a pipe would block the reader, a device never end.
int OpenPlainFile(const std::string& path, std::string& oReason)
{
    struct stat entry = {};
    if (stat(path.c_str(), &entry) != 0) {
        oReason = WhyOpenFailed(path, errno);
        return -1;
    }
    if (!S_ISREG(entry.st_mode)) {
        oReason = S_ISDIR(entry.st_mode) ? "is a folder, not a file" : "is not a plain file";
        return -1;
    }
    // Without O_NONBLOCK, a pipe that took the path after the check would hold up the open until a
    // writer came.
    const int file = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (file < 0) {
        oReason = WhyOpenFailed(path, errno);
        return -1;
    }
    // Whatever took the checked file's place in between is looked at again.
    if (fstat(file, &entry) != 0 || !S_ISREG(entry.st_mode)) {
        oReason = "is not a plain file";
        close(file);
        return -1;
    }
    return file;
}

/// How many continuation bytes follow a lead byte, and the range of the first of them; 0 for a byte that leads none.
struct Lead
{
    int continuations;
    unsigned char low;
    unsigned char high;
};

// C0 and C1 lead nothing because they could only begin overlong forms, and neither does F5 or
// above, which would pass U+10FFFF. Bytes 80 to BF only continue a sequence.
Lead LeadOf(unsigned char byte)
{
    constexpr unsigned char Low = 0x80;
    constexpr unsigned char High = 0xBF;
    if (byte >= 0xC2 && byte <= 0xDF)
        return {1, Low, High};
    if (byte == 0xE0)
        return {2, 0xA0, High}; // Shorter forms are overlong.
    if (byte == 0xED)
        return {2, Low, 0x9F}; // Past that lie the surrogates.
    if (byte >= 0xE1 && byte <= 0xEF)
        return {2, Low, High};
    // A second byte below 0x90 would spell a code point under U+10000, which fits in three bytes.
    if (byte == 0xF0)
        return {3, 0x90, High};
    if (byte >= 0xF1 && byte <= 0xF3)
        return {3, Low, High};
    if (byte == 0xF4)
        return {3, Low, 0x8F}; // Past that lies U+10FFFF.
    return {0, 0, 0};
}

} // namespace

bool VEKIsPlainName(std::string_view name)
{
    // The length is given because the last of the three characters is a NUL, where a conversion
    // from the bare literal would stop. The ".." is refused anywhere in the name, so "a..b" is not
    // plain either.
    constexpr std::string_view separators("/\\\0", 3);
    return !name.empty() && name.find_first_of(separators) == std::string_view::npos &&
           name.find("..") == std::string_view::npos;
}

std::string VEKFindResource(std::string_view kind, std::string_view fileName)
{
    if (!VEKIsPlainName(fileName))
        return {};
    std::error_code ignored;
    // A folder or a pipe of that name does not end the search; later folders are still tried.
    for (const fs::path& folder : ResourceFolders())
        if (const fs::path path = folder / kind / fileName; fs::is_regular_file(path, ignored))
            return path;
    return {};
}

std::string VEKFindResourceEntry(std::string_view kind, std::string_view fileName)
{
    if (!VEKIsPlainName(fileName))
        return {};
    for (const fs::path& folder : ResourceFolders())
        if (const fs::path path = folder / kind / fileName; VEKIsThere(path))
            return path;
    return {};
}

std::optional<std::string> VEKReadFile(const std::string& path)
{
    std::string ignored;
    return VEKReadFile(path, ignored);
}

std::optional<std::string> VEKReadFile(const std::string& path, std::string& oReason)
{
    const int file = OpenPlainFile(path, oReason);
    if (file < 0)
        return std::nullopt;
    constexpr std::size_t Chunk = 1 << 16;
    std::string bytes;
    for (;;) {
        // Grows the buffer by a chunk, then cuts it back to what arrived. A file of 70000 bytes
        // may take a read of 65536, one of 4464 and one of 0, which marks the end; a short read
        // alone does not.
        const std::size_t size = bytes.size();
        bytes.resize(size + Chunk);
        const ssize_t count = read(file, bytes.data() + size, Chunk);
        // A signal interrupted the read before it brought anything, so the chunk is taken off
        // again and the read repeated.
        if (count < 0 && errno == EINTR) {
            bytes.resize(size);
            continue;
        }
        if (count <= 0) {
            // The reason is made before the close, which may change errno; on success it is
            // emptied.
            oReason = count < 0 ? std::string("cannot be read: ") + std::strerror(errno) : "";
            bytes.resize(size);
            close(file);
            return count < 0 ? std::nullopt : std::optional(std::move(bytes));
        }
        bytes.resize(size + static_cast<std::size_t>(count));
    }
}

bool VEKIsThere(const std::string& path)
{
    std::error_code ignored;
    return fs::exists(fs::symlink_status(path, ignored));
}

std::optional<VEKTextFault> VEKFindTextFault(std::string_view bytes)
{
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (byte == 0)
            return VEKTextFault{i, "holds a NUL byte"};
        if (byte < 0x80)
            continue;
        const Lead lead = LeadOf(byte);
        // The last continuation byte must lie inside the text. In the three bytes 61 E2 82 the
        // lead at 1 needs index 3, which is past the end, so the fault is reported at offset 1.
        bool sound = lead.continuations > 0 && i + lead.continuations < bytes.size();
        for (int next = 1; sound && next <= lead.continuations; ++next) {
            const auto continuation = static_cast<unsigned char>(bytes[i + next]);
            // Only the first continuation byte has the lead's narrower range: ED A0 80 fails at
            // A0, which is above 9F.
            sound = next == 1 ? continuation >= lead.low && continuation <= lead.high
                              : continuation >= 0x80 && continuation <= 0xBF;
        }
        if (!sound)
            return VEKTextFault{i, "is not UTF-8"};
        // Skips the continuation bytes; the loop's own step passes the lead.
        i += static_cast<std::size_t>(lead.continuations);
    }
    return std::nullopt;
}

int VEKLineAt(std::string_view bytes, std::size_t offset)
{
    const std::string_view before = bytes.substr(0, std::min(offset, bytes.size()));
    return 1 + static_cast<int>(std::ranges::count(before, '\n'));
}

bool VEKReplaceFile(const std::string& path, std::string_view bytes)
{
    std::string ignored;
    return VEKReplaceFile(path, bytes, ignored);
}

bool VEKReplaceFile(const std::string& path, std::string_view bytes, std::string& oReason)
{
    std::error_code ignored;
    // A failure here is not reported at once; it shows when the draft cannot be opened.
    fs::create_directories(fs::path(path).parent_path(), ignored);

    // A rename alone would put a file in the place of a link, and needs no right to write to the old file. A link
    // that loops or leads nowhere is not replaced either: its owner meant it to lead somewhere.
    std::error_code broken;
    // This status follows links and so describes what lies at their end, while the next line looks
    // at the path itself. For a link that loops or leads nowhere the first finds nothing and the
    // second still finds a link, which sends the path to canonical and sets the error.
    const fs::file_status old = fs::status(path, ignored);
    const bool isLink = fs::is_symlink(fs::symlink_status(path, ignored));
    const std::string target = fs::exists(old) || isLink ? fs::canonical(path, broken).string() : path;
    if (broken) {
        oReason = isLink ? "is a link that loops or leads nowhere, and is not replaced" : "cannot be replaced";
        return false;
    }
    // A pipe or a device that a link leads to is no file of ours: a rename would put one in its place.
    if (fs::exists(old) && !fs::is_regular_file(old)) {
        oReason = (target == path ? "" : "leads to " + target + ", which ") +
                  std::string(fs::is_directory(old) ? "is a folder" : "is not a plain file") + ", and is not replaced";
        return false;
    }
    if (fs::exists(old) && access(target.c_str(), W_OK) != 0) {
        oReason = "cannot be written: " + std::string(std::strerror(errno));
        return false;
    }

    // The draft lies beside the target because a rename cannot cross file systems, and the process
    // id keeps two processes from sharing one: process 42 writes /a/b.new42 for /a/b.
    const std::string draft = target + ".new" + std::to_string(getpid());
    if (WriteDurably(draft, bytes, old.permissions()) && std::rename(draft.c_str(), target.c_str()) == 0)
        return true;
    oReason = "cannot be written";
    // Also reached when the draft was never made; removing a missing file is no error.
    fs::remove(draft, ignored);
    return false;
}
