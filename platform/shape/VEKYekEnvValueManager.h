#pragma once

#include <foundation/Types.h>
#include <foundation/VEKString.h>

/// The switches of the shape workbenches. Each is the environment variable of its name, read at every call.
class VEK_API VEKYekEnvValueManager
{
public:
    /// True when the variable exists, whatever it holds; its value is then written where asked.
    static VEKBoolean IsSurfacicVariableSet(const VEKUnicodeString& name, VEKUnicodeString* oValue = nullptr);

    // 1 when the variable is set, else 0.
    static short WBQ_INPUTSDISPLAY() { return IsSurfacicVariableSet("WBQ_INPUTSDISPLAY"); }
    static short WBQ_NO_SWITCH_INPUTDESC() { return IsSurfacicVariableSet("WBQ_NO_SWITCH_INPUTDESC"); }
    static short WBQ_PERFO_MANAGE_OBJECT_IN_SHAPEBODY()
    {
        return IsSurfacicVariableSet("WBQ_PERFO_MANAGE_OBJECT_IN_SHAPEBODY");
    }
    static short WBQ_SECTION_PROJECT() { return IsSurfacicVariableSet("WBQ_SECTION_PROJECT"); }
    static short WBQ_WORKBENCH_PACKAGING_PRODUCTS()
    {
        return IsSurfacicVariableSet("WBQ_WORKBENCH_PACKAGING_PRODUCTS");
    }
};
