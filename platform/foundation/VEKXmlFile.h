#pragma once

// For the platform's own source files.

#include <foundation/Types.h>

#include <initializer_list>
#include <pugixml.hpp>
#include <string>
#include <string_view>

/// An XML file that is never half written, and never written over when it is there but cannot be understood.
/// A failure is told on standard error and in the diagnostic, with the file's name and, where it is known, the line.
///
/// `Read` refuses what no format of the platform's has: bytes that are not UTF-8 or hold a NUL, an & that starts no
/// reference that XML knows or refers to a character that XML has not, a declaration of another encoding, anything but
/// one root element of the given name, an attribute given twice and a < in an attribute's value. Each format checks the
/// rest with `Refuse`, `HasOnly` and `HoldsTextOnly`.
class VEKXmlFile
{
public:
    VEKXmlFile(std::string path, const char* rootName, std::string& diagnostic);

    /// Also when it is a link that leads nowhere, which is then refused by `Read` and never written over.
    bool Exists() const;

    /// The root element; an empty node on failure.
    pugi::xml_node Read();

    /// The root element of a new content, for `Write`.
    pugi::xml_node Start();
    HRESULT Write();

    HRESULT Fail(const std::string& reason);
    /// Fails, naming the line of the node.
    HRESULT Refuse(pugi::xml_node node, const std::string& reason);

    /// Refuses an element with an attribute of another name. Names are told apart by case.
    bool HasOnly(pugi::xml_node element, std::initializer_list<std::string_view> attributes);
    /// All the text that the element holds, CDATA sections included: a comment between two pieces does not end it.
    static std::string TextOf(pugi::xml_node element);

    /// Refuses an element that holds another element.
    bool HoldsTextOnly(pugi::xml_node element);
    /// Refuses text that stands between elements; white space may.
    bool HoldsElementsOnly(pugi::xml_node element);

private:
    bool IsSoundDeclaration(pugi::xml_node declaration);
    bool HasSoundAttributes(pugi::xml_node root);
    HRESULT FailAtLine(int line, const std::string& reason);
    HRESULT Tell(std::string diagnostic);

    std::string _path;
    const char* _rootName;
    std::string& _diagnostic;
    std::string _bytes;
    pugi::xml_document _content;
};
