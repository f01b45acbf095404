// Offers the library's two settings pages to the host's options dialog, which makes them by name.

#include <foundation/VEKDictionary.h>
#include <quorlith/settings/VEKSurfacicUIBaseUSAdapter.h>
#include <quorlith/settings/VEKSurfacicUIWOSUSAdapter.h>

namespace {

using SampleGeneralPage = VEKSurfacicUIBaseUSAdapter;
using SampleWorkOnSupportPage = VEKSurfacicUIWOSUSAdapter;

VEK_REGISTER_COMPONENT(SampleGeneralPage);
VEK_REGISTER_COMPONENT(SampleWorkOnSupportPage);

} // namespace
