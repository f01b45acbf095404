#pragma once

#include <foundation/VEKList.h>

/// The record of the user's work, from which a macro could be written. It is closed unless it is forced open.
class VEK_API VEKYekJournaling
{
public:
    static void ForceOpenLog();
    /// Ends the forcing.
    static void RemiseAJourEtatLog();

    /// Ignored while the journal is closed.
    static void Write(const VEKUnicodeString& line);

    /// The lines written since the last call.
    static VEKListValVEKUnicodeString TakeLines();
};
