#include <quorlith/workbench/VEKQONUIPathElementServices.h>

#include <foundation/VEKDictionary.h>
#include <foundation/VEKError.h>
#include <scene/VEKPathElement.h>
#include <shape/VEKIWubUserFilter.h>

namespace {

/// The functional interfaces belong to a library that may not be loaded, and then nothing answers them.
bool Answers(const VEKBaseUnknown& element, const char* interfaceName)
{
    const VEKMetaClass* meta = VEKFindMetaObject(interfaceName);
    return meta && element.FindInterface(meta);
}

bool IsFunctionalSet(const VEKBaseUnknown& element)
{
    return !Answers(element, "VEKIFunctionalBody") && Answers(element, "VEKIFunctionalSet");
}

} // namespace

HRESULT VEKQONUIPathElementServices::FilterPathElement(VEKPathElement* iPath, VEKSurfPathElementFilterMode iMode,
                                                       VEKPathElement*& oPath)
{
    if (!iPath)
        return E_INVALIDARG;

    VEKRef<VEKPathElement> result = VEKShare(iPath);
    // The walk has a path of its own, which neither a filter nor a cut can change.
    VEKPathElement walk = *iPath;
    VEKFlushErrors([&] {
        walk.InitToLeafElement();
        while (VEKBaseUnknown* element = walk.NextFatherElement()) {
            if (const VEKIWubUserFilter_var filter = element)
                result = filter->Filter(result.Get());
            if (!result)
                return;
            if (iMode == StopAtFunctionalSets && IsFunctionalSet(*element))
                result->CutBelow(element);
        }
    });
    oPath = result.Detach();
    return oPath ? S_OK : E_FAIL;
}
