#pragma once

#include <foundation/Handles.h>
#include <math/VEKMathPlane.h>

VEK_DECLARE_HANDLE(VEKI3DCompass);

/// The compass of an editor, which the user places and turns in the document.
class VEK_API VEKI3DCompass : public VEKBaseUnknown
{
    VEK_INTERFACE(VEKI3DCompass, VEKBaseUnknown);

    /// Its privileged plane, in the document's coordinates.
    virtual HRESULT GetPlane(VEKMathPlane& oPlane) const = 0;
};

/// The compass that a host gives to an editor.
class VEK_API VEK3DCompass : public VEKI3DCompass
{
    VEK_CLASS(VEK3DCompass, VEKI3DCompass);

    explicit VEK3DCompass(const VEKMathPlane& plane = {}) : _plane(plane) {}

    HRESULT GetPlane(VEKMathPlane& oPlane) const override
    {
        oPlane = _plane;
        return S_OK;
    }

private:
    VEKMathPlane _plane;
};
