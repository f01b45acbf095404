#pragma once

#include <foundation/Export.h>

#include <optional>
#include <string>
#include <string_view>

/// Whether the text can only name a file in a given folder: it is not empty and holds no separator and no "..".
VEK_API bool VEKIsPlainName(std::string_view name);

/// The path of `<kind>/<fileName>` in the first resource folder that has it; empty when none does, or when the name
/// is not plain. The folders are those of the variable VEKResourcePath (parted by colons), then every folder in
/// `share/vek` beside the `lib` that holds the platform: each library installs its own there.
VEK_API std::string VEKFindResource(std::string_view kind, std::string_view fileName);

/// The path of the first `<kind>/<fileName>` in the resource folders that is there at all, be it a folder, a pipe or a
/// link that leads nowhere; empty when none is. For saying why a resource that `VEKFindResource` misses cannot be read.
VEK_API std::string VEKFindResourceEntry(std::string_view kind, std::string_view fileName);

/// The file's bytes; nothing when it cannot be read.
VEK_API std::optional<std::string> VEKReadFile(const std::string& path);

/// The bytes of a plain file, through any links; nothing when there are none, with the reason: it is not there, is a
/// folder, a pipe or a device, is a link that loops or leads nowhere, or cannot be read.
VEK_API std::optional<std::string> VEKReadFile(const std::string& path, std::string& oReason);

/// Whether something is at the path, a link that leads nowhere included.
VEK_API bool VEKIsThere(const std::string& path);

/// Where a text file first breaks the rule that it is UTF-8 without NUL bytes.
struct VEKTextFault
{
    std::size_t offset;
    const char* reason;
};
/// Nothing when the bytes are sound UTF-8 (no overlong forms, surrogates or code points past U+10FFFF) without NULs.
VEK_API std::optional<VEKTextFault> VEKFindTextFault(std::string_view bytes);

/// The line, counted from 1, that holds the byte at the offset.
VEK_API int VEKLineAt(std::string_view bytes, std::size_t offset);

/// Writes a new file and renames it over the old one, so that a failure leaves the old one whole.
/// Missing folders are made. Through a link the link's target is replaced; a link that loops or leads nowhere, and a
/// folder, a pipe or a device, at the path or at the link's end, are not.
VEK_API bool VEKReplaceFile(const std::string& path, std::string_view bytes);
/// The same, with the reason of a failure.
VEK_API bool VEKReplaceFile(const std::string& path, std::string_view bytes, std::string& oReason);
