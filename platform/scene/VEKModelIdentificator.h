#pragma once

#include <foundation/Handles.h>

/// Names the object that a representation stands for, without keeping it alive.
class VEKModelIdentificator
{
public:
    VEKModelIdentificator() = default;
    explicit VEKModelIdentificator(const VEKBaseUnknown* model) : _model(model ? model->GetImpl() : nullptr) {}

    /// Null when there is no model, or when it has ended.
    VEKBaseUnknown* GetId() const { return _model; }
    /// Equal for two identificators of one living object; 0 without one.
    std::uintptr_t GetIntId() const { return reinterpret_cast<std::uintptr_t>(GetId()); }

private:
    VEKWeak<VEKBaseUnknown> _model;
};
