#pragma once

/// Marks what sibling libraries may use; everything else is hidden.
#define QUORLITH_API __attribute__((visibility("default")))
