#pragma once

/// The plain types of the knowledge parameters.
namespace VEKTvr {

enum Boolean
{
    False = 0,
    True = 1
};

/// How one end of a range binds.
enum Bound
{
    Unbounded = 0,
    Included = 1,
    Excluded = 2
};

} // namespace VEKTvr
