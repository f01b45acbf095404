#pragma once

#include <foundation/Export.h>

/// Creates the headers of the sample's workbench, unless they exist: those of the library's tables, and the button of
/// the datum mode. The host calls it once its application frame exists; one that loads the sample finds it by name.
VEK_PLAIN_EXPORT void QuorlithSampleOpenWorkbench();
