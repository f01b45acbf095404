#pragma once

#include <foundation/Export.h>

/// The level of behaviour of the shape libraries, with which a record of the user's actions is replayed as it was made.
class VEK_API VEKYekSoftwareRecordLevel
{
public:
    static constexpr const char* Name = "ShapeRecordLevel";
    static constexpr int Current = 2;

    /// Stamps the current level on the record that is being captured, if there is one.
    static void SetSoftwareRecordLevel();

    /// The level of the record that is being replayed; the current level otherwise.
    static int GetSoftwareRecordLevel();
};
