#pragma once

/// Marks what the platform library exports; everything else is hidden.
#define VEK_API __attribute__((visibility("default")))

/// Marks a function or a datum that the host finds under its plain name.
#define VEK_PLAIN_EXPORT extern "C" __attribute__((visibility("default")))
