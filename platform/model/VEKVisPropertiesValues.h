#pragma once

#include <foundation/Types.h>

#include <array>
#include <optional>

using VEKVisPropertyType = int;
inline constexpr VEKVisPropertyType VEKVPColor = 0;
inline constexpr VEKVisPropertyType VEKVPOpacity = 1;
inline constexpr VEKVisPropertyType VEKVPLineType = 3;
inline constexpr VEKVisPropertyType VEKVPShow = 7;
inline constexpr VEKVisPropertyType VEKVPPick = 8;

/// The geometry that a property is meant for.
inline constexpr int VEKVPGlobalType = 0;
inline constexpr int VEKVPMesh = 1;
inline constexpr int VEKVPEdge = 2;
inline constexpr int VEKVPLine = 3;

inline constexpr int VEKShowAttr = 0;
inline constexpr int VEKNoShowAttr = 1;
inline constexpr int VEKNoPickAttr = 0;
inline constexpr int VEKPickAttr = 1;

/// Values of visual properties, each of which may be missing: its getter then fails and writes nothing.
/// The last argument of a setter says whether the value is a reset; the platform keeps no such mark.
class VEKVisPropertiesValues
{
public:
    void SetShowAttr(int show) { _show = show; }
    void SetPickAttr(int pick) { _pick = pick; }
    void SetOpacity(int opacity, int = 0) { _opacity = opacity; }
    void SetLineType(int lineType, int = 0) { _lineType = lineType; }
    void SetColor(int red, int green, int blue, int = 0) { _color = {red, green, blue}; }

    HRESULT GetShowAttr(int& oShow) const { return Read(_show, oShow); }
    HRESULT GetPickAttr(int& oPick) const { return Read(_pick, oPick); }
    HRESULT GetOpacity(int& oOpacity) const { return Read(_opacity, oOpacity); }
    HRESULT GetLineType(int& oLineType) const { return Read(_lineType, oLineType); }
    HRESULT GetColor(std::array<int, 3>& oRgb) const { return Read(_color, oRgb); }

private:
    template <class T>
    static HRESULT Read(const std::optional<T>& value, T& oValue)
    {
        if (!value)
            return E_FAIL;
        oValue = *value;
        return S_OK;
    }

    std::optional<int> _show;
    std::optional<int> _pick;
    std::optional<int> _opacity;
    std::optional<int> _lineType;
    std::optional<std::array<int, 3>> _color;
};
