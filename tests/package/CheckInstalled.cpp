// usage: check-installed PREFIX
// Succeeds when a sibling's menu item meets the installed library's priorities, and the resources come from PREFIX.

#include <foundation/Files.h>
#include <foundation/VEKDictionary.h>
#include <quorlith/menus/VEKIKFLCtxComponentPriority.h>

#include <cstdio>

int main(int argc, char** argv)
{
    const std::string icon = VEKFindResource("icons", "I_Point.bmp");
    if (argc != 2 || !icon.starts_with(argv[1])) {
        std::fprintf(stderr, "check-installed: the icon was found at \"%s\"\n", icon.c_str());
        return 1;
    }
    if (!VEKInstantiateComponent<VEKIKFLCtxComponentPriority>("VEKKFLPointMenu")) {
        std::fprintf(stderr, "check-installed: the sample's menu item has no priority\n");
        return 1;
    }
    return 0;
}
