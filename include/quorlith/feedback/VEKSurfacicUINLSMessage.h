#pragma once

#include <quorlith/Export.h>

#include <foundation/VEKList.h>

class VEKCommand;
class VEKError;

/// The texts of one feedback message, gathered from the catalogs of the running commands.
///
/// The key K is looked for as "<name>.K.Title", ".Request", ".Diagnostic", ".Message" and ".ShortHelp" in the resource
/// files of each dialog agent, from a starting command up through its fathers. The first text found wins, so a
/// concrete command can word the feedback that is shown on its behalf.
class QUORLITH_API VEKSurfacicUINLSMessage
{
public:
    virtual ~VEKSurfacicUINLSMessage() = default;

    /// A text that nobody has stays empty, but for the title, which then names the command. The parameters, which may
    /// be null, go into all but the title and the request. Without a start it fails and changes nothing.
    HRESULT Build(const VEKCommand* start, const VEKString& key, const VEKListValVEKUnicodeString* parameters);

    /// The error's advice follows its diagnostic on a new line. Both arguments may be null; it never fails.
    HRESULT BuildFromError(const VEKCommand* start, const VEKError* error);

    /// One text, by its key with the suffix. When there is none it fails and writes the empty text.
    static HRESULT LookUp(const VEKCommand* start, const VEKString& key, const VEKListValVEKUnicodeString* parameters,
                          VEKUnicodeString& oText);

    VEKUnicodeString GetTitle() const { return _title; }
    VEKUnicodeString GetRequest() const { return _request; }
    VEKUnicodeString GetShortHelp() const { return _shortHelp; }
    /// A general text stands in for an empty one.
    VEKUnicodeString GetDiagnostic() const;

private:
    VEKUnicodeString _title;
    VEKUnicodeString _request;
    VEKUnicodeString _diagnostic;
    VEKUnicodeString _message;
    VEKUnicodeString _shortHelp;
};
