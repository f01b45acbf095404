#pragma once

#include <foundation/Types.h>

/// What is known of a setting besides its value: whether the administrator has locked it.
class VEKSettingInfo
{
public:
    static constexpr char Free = 'V';
    static constexpr char Locked = 'L';

    /// Fails, and writes nothing, while nobody has filled the information.
    HRESULT GetLock(char* oLock) const
    {
        if (!oLock || _lock == 0)
            return E_FAIL;
        *oLock = _lock;
        return S_OK;
    }
    void SetLock(char lock) { _lock = lock; }

private:
    char _lock = 0;
};
