/*
 * Tells whether a selection filter is checked by finding its header at each call, so no copy of
 * the state is kept here.
 */
#include <foundation/VEKDictionary.h>
#include <shape/VEKIJovSelectionFilterAccessServices.h>
#include <shell/VEKOznSelectionModeHeader.h>

/// Reads the selection filters from their headers; made by name.
class VEKJovSelectionFilterAccessServicesImpl final : public VEKIJovSelectionFilterAccessServices
{
    VEK_DECLARE_CLASS(VEKJovSelectionFilterAccessServicesImpl);

    HRESULT GetSelectionFilterState(int iFilter, VEKBoolean& oChecked) override
    {
        // The number is used as an index into Filters below, so it must be checked first. On
        // either failure oChecked is left as the caller set it.
        if (iFilter < FeatureFilter || iFilter > CloudFilter)
            return E_FAIL;
        const auto* header = VEKOznSelectionModeHeader::Find(VEKOznSelectionModeHeader::Filters[iFilter]);
        if (!header)
            return E_FAIL;
        oChecked = header->IsChecked();
        return S_OK;
    }
};

VEK_IMPLEMENT_COMPONENT(VEKJovSelectionFilterAccessServicesImpl, VEKIJovSelectionFilterAccessServices);
VEK_REGISTER_BOA(VEKIJovSelectionFilterAccessServices, VEKJovSelectionFilterAccessServicesImpl);
VEK_REGISTER_COMPONENT(VEKJovSelectionFilterAccessServicesImpl);
