/*
 * Takes numbers off the front of a text, so that repeated calls walk through a list parted by
 * blanks, and rounds doubles into the range of int.
 */
#include <foundation/Numbers.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace {

std::string_view Trimmed(std::string_view text)
{
    constexpr std::string_view Blanks = " \t\r\n";
    // For nothing but blanks the search gives npos and the minimum removes the whole text; below,
    // npos + 1 wraps to 0 and the result is empty.
    text.remove_prefix(std::min(text.find_first_not_of(Blanks), text.size()));
    return text.substr(0, text.find_last_not_of(Blanks) + 1);
}

} // namespace

std::optional<double> VEKTakeNumber(std::string_view& text)
{
    text = Trimmed(text);
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The finite test is needed because from_chars also reads "inf" and "nan". On failure the text
    // has lost only its outer blanks.
    if (error != std::errc() || !std::isfinite(number))
        return std::nullopt;
    text = Trimmed(text.substr(static_cast<std::size_t>(end - text.data())));
    return number;
}

int VEKNearestInteger(double value)
{
    using Limits = std::numeric_limits<int>;
    // Clamped while still a double, since converting one outside the range of int is undefined:
    // 3e9 gives 2147483647. Halves go away from zero, so -2.5 gives -3.
    return std::isnan(value) ? 0
                             : static_cast<int>(std::clamp<double>(std::round(value), Limits::min(), Limits::max()));
}
