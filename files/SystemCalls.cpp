#include "files/SystemCalls.h"

namespace zef {
namespace {

// The table a test has put in place, or none: then the real calls.
SystemCalls* installed = nullptr;

}  // namespace

SystemCalls& Calls()
{
    static SystemCalls real;
    return installed ? *installed : real;
}

ScopedSystemCalls::ScopedSystemCalls(SystemCalls& calls) : previous_(installed) { installed = &calls; }

ScopedSystemCalls::~ScopedSystemCalls() { installed = previous_; }

}  // namespace zef
