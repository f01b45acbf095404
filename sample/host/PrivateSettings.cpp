/*
 * Points the settings paths in the environment at a fresh temporary folder and removes it at the
 * end. The folder's name is one variable for the whole program, so one object at a time should
 * exist.
 */
#include <host/PrivateSettings.h>

#include <foundation/Files.h>
#include <foundation/VEKError.h>

#include <cstdlib>
#include <filesystem>

namespace {

std::string folder;

} // namespace

PrivateSettings::PrivateSettings()
{
    folder = std::filesystem::temp_directory_path() / "quorlith-XXXXXX";
    // Replaces the six X in place, so the string holds the real name from here on.
    if (!mkdtemp(folder.data()))
        VEKAbend("no temporary folder for the settings");
    setenv("VEKUserSettingPath", (folder + "/user").c_str(), 1);
    setenv("VEKReferenceSettingPath", (folder + "/administrator").c_str(), 1);
    unsetenv("VEKCollectionStandard");
}

PrivateSettings::~PrivateSettings()
{
    // Given an error code, the removal does not throw a file system error out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

std::string PrivateSettings::Folder()
{
    return folder;
}

std::string PrivateSettings::UserFile(std::string_view repository)
{
    return folder + "/user/" + std::string(repository) + ".xml";
}

std::string PrivateSettings::AdministratorFile(std::string_view repository)
{
    return folder + "/administrator/" + std::string(repository) + ".xml";
}

void PrivateSettings::Administer(std::string_view repository, std::string_view settings)
{
    VEKReplaceFile(AdministratorFile(repository), "<settings>" + std::string(settings) + "</settings>");
}
