#include <foundation/Export.h>
