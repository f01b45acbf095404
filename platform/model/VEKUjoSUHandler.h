#pragma once

#include <model/VEKStartUp.h>

/// Designates a start-up in a catalog.
class VEKUjoSUHandler
{
public:
    VEKUjoSUHandler(VEKUnicodeString type, const VEKUnicodeString& /*client*/, VEKUnicodeString catalog)
        : _type(std::move(type)), _catalog(std::move(catalog))
    {}

    /// S_OK when the catalog has that start-up.
    HRESULT IsValid() const
    {
        const VEKStartUp* startUp = VEKStartUp::Find(_type);
        return startUp && !_catalog.IsEmpty() && startUp->catalog == _catalog ? S_OK : E_FAIL;
    }

private:
    VEKUnicodeString _type;
    VEKUnicodeString _catalog;
};
