#pragma once

#include <foundation/Environment.h>

/// The levels at which the part's user interface runs. Each is on when the environment variable of its name exists.
class VEKUILevelManager
{
public:
    /// Picks may featurize the edges where two shapes meet; with the second, only where they meet smoothly.
    static int UZM_BRANCH() { return VEKGetEnvValue("UZM_BRANCH") == 0; }
    static int UZM_C1BRANCH() { return VEKGetEnvValue("UZM_C1BRANCH") == 0; }
};
