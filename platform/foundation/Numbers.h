#pragma once

#include <foundation/Export.h>

#include <optional>
#include <string_view>

/// The finite number at the start of the text, whatever the locale. The text loses it and the blanks around it.
VEK_API std::optional<double> VEKTakeNumber(std::string_view& text);

/// The nearest value that an `int` can hold; 0 for what is not a number.
VEK_API int VEKNearestInteger(double value);
