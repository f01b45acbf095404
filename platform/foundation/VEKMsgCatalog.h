#pragma once

#include <foundation/VEKList.h>

/// Texts for the user, read from `catalogs/<name>.catalog` in the resource folders. The file is UTF-8:
///
///     # A comment.
///     ErrorTitle = "Error"
///     Point.Moved = "{1} moved to \"{2}\".\nUpdate the part."
///
/// `{1}` to `{9}` stand for the parameters; the escapes are \n, \t, \" and \\. Nothing else in a text is special.
/// A UTF-8 mark of byte order at the very start is passed over.
/// Each key is given once. A file that is not UTF-8, holds a NUL byte, or has a line of another form is malformed;
/// so is a catalog that is a folder, a pipe or a device, a link that loops or leads nowhere, or a file that cannot be
/// read.
class VEK_API VEKMsgCatalog
{
public:
    /// A missing catalog or key answers the default. A malformed catalog counts as missing, and is reported once on
    /// standard error, naming the file, the line where there is one, and the reason.
    static VEKUnicodeString BuildMessage(const VEKString& catalog, const VEKString& key,
                                         const VEKListValVEKUnicodeString& parameters = {},
                                         const VEKUnicodeString& defaultText = {});

    /// The text as it stands in the file; null when there is none. It stays valid until the process ends.
    static const VEKUnicodeString* Find(const VEKString& catalog, const VEKString& key);

    /// S_OK when the catalog can be read; else a failure, with the reason and the file's name in the diagnostic.
    static HRESULT Load(const VEKString& catalog, VEKUnicodeString& oDiagnostic);
};
