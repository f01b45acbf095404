#include <foundation/Export.h>

/// The host looks this name up to recognise the library.
VEK_PLAIN_EXPORT int TALVERN_ATELIER_ZUN2_INTERNAL_Quorlith()
{
    return 1;
}
