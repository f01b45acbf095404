#pragma once

#include <string>
#include <string_view>

/// Keeps a program away from the user's settings and standards, in a temporary folder that ends with it.
class PrivateSettings
{
public:
    PrivateSettings();
    PrivateSettings(const PrivateSettings&) = delete;
    ~PrivateSettings();

    static std::string Folder();
    static std::string UserFile(std::string_view repository);
    static std::string AdministratorFile(std::string_view repository);

    /// Writes the administrator's file, which counts only when the repository has not been opened yet.
    /// `settings` is what stands inside its root element.
    static void Administer(std::string_view repository, std::string_view settings);
};
