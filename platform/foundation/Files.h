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

/// The file's bytes; nothing when it cannot be read.
VEK_API std::optional<std::string> VEKReadFile(const std::string& path);

/// Writes a new file and renames it over the old one, so that a failure leaves the old one whole.
/// Missing folders are made.
VEK_API bool VEKReplaceFile(const std::string& path, std::string_view bytes);
