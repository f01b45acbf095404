/*
 * Implements the interface as a child of VEKBaseUnknown under its identifier.
 */
#include <foundation/IClassFactory.h>

VEK_IMPLEMENT_INTERFACE(IClassFactory, VEKBaseUnknown, "{00000001-0000-0000-C000-000000000046}");
