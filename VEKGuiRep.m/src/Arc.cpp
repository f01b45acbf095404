/*
 * Turns arcs into points for drawing, with exact ends and table values between them. FanPoints
 * first brings its angles into the range that ArcPoints requires, then puts the apex in front.
 */
#include "Arc.h"

#include <array>
#include <cmath>

namespace {

constexpr int StepsPerTurn = 24;
constexpr int QuarterTurn = StepsPerTurn / 4;
constexpr float Step = Arc::FullTurn / StepsPerTurn;

const std::array<float, StepsPerTurn>& Sines()
{
    // Filled once, at the first call, and shared by all arcs afterwards.
    static const auto sines = [] {
        std::array<float, StepsPerTurn> table{};
        for (int step = 0; step < StepsPerTurn; ++step)
            table[step] = std::sin(static_cast<float>(step) * Step);
        return table;
    }();
    return sines;
}

VEKMathPointf PointOf(const Arc& arc, float cosine, float sine)
{
    return arc.center + (arc.first * cosine + arc.second * sine) * arc.radius;
}

} // namespace

VEKMathPointf Arc::PointAt(double angle) const
{
    return PointOf(*this, static_cast<float>(std::cos(angle)), static_cast<float>(std::sin(angle)));
}

std::vector<VEKMathPointf> Arc::ArcPoints(float from, float to, std::size_t leading) const
{
    const int firstStep = static_cast<int>(std::lround(from / Step));
    // Keeps the last table point clear of the end: an end at 5.8 steps gives 5, one at 5.2 gives
    // 4.
    const int lastStep = static_cast<int>(to / Step - 0.5F);
    const auto& sines = Sines();

    std::vector<VEKMathPointf> points;
    points.reserve(leading + static_cast<std::size_t>(lastStep - firstStep + 3));
    points.resize(leading);
    points.push_back(PointAt(from));
    // The cosine is the sine a quarter turn further on. The remainder lets an arc run past a full
    // turn, but a negative step would index outside the table.
    for (int step = firstStep; step <= lastStep; ++step)
        points.push_back(PointOf(*this, sines[(step + QuarterTurn) % StepsPerTurn], sines[step % StepsPerTurn]));
    points.push_back(PointAt(to));
    return points;
}

std::vector<VEKMathPointf> Arc::FanPoints(const VEKMathPointf& apex, float from, float to) const
{
    // From -90 to 45 degrees becomes 270 to 405.
    const float wholeTurns = std::floor(from / FullTurn) * FullTurn;
    from -= wholeTurns;
    to -= wholeTurns;
    while (to < from)
        to += FullTurn;

    std::vector<VEKMathPointf> points = ArcPoints(from, to, 1);
    points.front() = apex;
    return points;
}
