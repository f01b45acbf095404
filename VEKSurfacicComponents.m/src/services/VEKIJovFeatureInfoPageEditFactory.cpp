#include <quorlith/services/VEKIJovFeatureInfoPageEditFactory.h>

VEK_IMPLEMENT_INTERFACE(VEKIJovFeatureInfoPageEditFactory, VEKIGenericFactory,
                        "{70B3EBDD-6C0D-413D-A80B-D272D8E7DA3B}");
