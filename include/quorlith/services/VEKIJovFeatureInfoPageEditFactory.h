#pragma once

#include <foundation/VEKDictionary.h>
#include <quorlith/Export.h>
#include <shell/VEKIGenericFactory.h>

VEK_DECLARE_HANDLE(VEKIJovFeatureInfoPageEditFactory);

/// The interface by which the host's properties editor finds the factory of the "Information" page.
class QUORLITH_API VEKIJovFeatureInfoPageEditFactory : public VEKIGenericFactory
{
    VEK_DECLARE_INTERFACE(VEKIJovFeatureInfoPageEditFactory);
};

template <class Class>
class TIE_VEKIJovFeatureInfoPageEditFactory final : public VEKTie<VEKIJovFeatureInfoPageEditFactory, Class>
{
    VEKBoolean Support(const VEKUnicodeString& className) const override { return this->Target().Support(className); }
    VEKBaseUnknown* Create(const VEKUnicodeString& interfaceName) const override
    {
        return this->Target().Create(interfaceName);
    }
};
