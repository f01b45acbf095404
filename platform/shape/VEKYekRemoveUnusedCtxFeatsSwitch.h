#pragma once

#include <foundation/Export.h>

/// On while a feature command runs: the libraries of the features may then remove an input that was made on the fly
/// as soon as nothing uses it.
class VEK_API VEKYekRemoveUnusedCtxFeatsSwitch
{
public:
    static void SwitchOn() { _isOn = true; }
    static void SwitchOff() { _isOn = false; }
    static bool IsOn() { return _isOn; }

private:
    static bool _isOn;
};
