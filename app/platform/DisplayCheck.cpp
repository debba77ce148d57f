/*
 * Decides from the environment, through an injected lookup, whether a window can be shown; a
 * variable counts only when it is set to a non-empty value.
 */
#include "app/platform/DisplayCheck.h"

#include <QtGlobal>

namespace zef {

namespace {

bool IsSet(const EnvironmentLookup& environment, const char* name)
{
    const char* value = environment(name);
    // An empty DISPLAY counts as unset.
    return value != nullptr && *value != '\0';
}

}  // namespace

bool DisplayAvailable(const EnvironmentLookup& environment)
{
#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)
    (void)environment;
    return true;
#else
    return IsSet(environment, "QT_QPA_PLATFORM") || IsSet(environment, "DISPLAY") ||
           IsSet(environment, "WAYLAND_DISPLAY");
#endif
}

}  // namespace zef
