#pragma once

// For the platform's own source files.

#include <foundation/Types.h>

#include <pugixml.hpp>
#include <string>

/// An XML file that is never half written, and never written over when it is there but cannot be understood.
/// A failure is told on standard error and in the diagnostic, with the file's name.
class VEKXmlFile
{
public:
    VEKXmlFile(std::string path, const char* rootName, std::string& diagnostic);

    bool Exists() const;

    /// The root element; an empty node on failure.
    pugi::xml_node Read();

    /// The root element of a new content, for `Write`.
    pugi::xml_node Start();
    HRESULT Write();

    HRESULT Fail(const std::string& reason);

private:
    std::string _path;
    const char* _rootName;
    std::string& _diagnostic;
    pugi::xml_document _content;
};
