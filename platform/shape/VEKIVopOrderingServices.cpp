/*
 * Refuses an input that a linear body places at or behind the current feature; the check holds no
 * state, and callers obtain it through the factory function at the end.
 */
#include <shape/VEKIVopOrderingServices.h>

#include <scene/VEKIPathAccess.h>
#include <shape/VEKVopImplementServicesAccess.h>
#include <shape/VEKZEBServicesForLinearBody.h>

namespace {

VEKRef<VEKPathElement> PathOf(const VEKIPathAccess_var& feature)
{
    // A null feature gives a null path, which goes to the comparison as it is.
    return feature ? feature->GetPathElement() : nullptr;
}

class OrderingServices : public VEKIVopOrderingServices
{
    HRESULT CheckInputOrder(const VEKISpecObject_var& current, const VEKISpecObject_var& input,
                            VEKUnicodeString& oMessage, int) override
    {
        int position = 0;
        VEKBaseUnknown_var body;
        const HRESULT compared =
            VEKZEBServicesForLinearBody::ComparePosition(PathOf(input).Get(), PathOf(current).Get(), position, body);
        // Only a comparison that succeeds with a position of 0 or less refuses the input; any
        // result other than S_OK lets it through.
        if (compared != S_OK || position > 0)
            return S_OK;
        oMessage = input->GetName() + " comes after " + current->GetName() + ".";
        return E_FAIL;
    }
};

} // namespace

HRESULT VEKVopImplementServicesAccess::CreateVopOrderingServices(VEKIVopOrderingServices_var& oServices)
{
    oServices = VEKMake<OrderingServices>();
    return oServices ? S_OK : E_OUTOFMEMORY;
}
