#pragma once

#include <functional>

namespace zef {

inline constexpr const char* kNoDisplayMessage =
    "zef: no display found; start it from a desktop session (or set QT_QPA_PLATFORM=offscreen)";

// Reads an environment variable: its value, or null when it is not set.
using EnvironmentLookup = std::function<const char*(const char*)>;

// Whether a window can be shown. On Linux and other X11/Wayland systems that needs DISPLAY or
// WAYLAND_DISPLAY, unless QT_QPA_PLATFORM names a platform; Windows and macOS always have one.
bool DisplayAvailable(const EnvironmentLookup& environment);

}  // namespace zef
