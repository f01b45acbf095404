#pragma once

// For the platform's own source files.

#include <model/VEKIStandardObject.h>

#include <optional>

/// A node of a loaded standard.
class VEKStandardNode final : public VEKIStandardObject
{
public:
    VEKUnicodeString GetName() const override { return name; }
    VEKUnicodeString GetFullPath() const override { return fullPath; }
    VEKListValVEKIStandardObject_var GetChildren() const override
    {
        return VEKListValVEKIStandardObject_var(std::vector<VEKIStandardObject_var>(children.begin(), children.end()));
    }

    std::string name;
    std::string fullPath;
    std::string valueType;
    std::optional<std::string> value; ///< None for a group.
    std::vector<VEKRef<VEKStandardNode>> children;
};
