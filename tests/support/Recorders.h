#pragma once

// Recorders that stand in for the desktop in tests: message boxes and the shell's "open" are
// written down instead of shown or run.

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/MessageService.h"
#include "platform/ShellService.h"

namespace zef::test {

struct RecordedMessage {
    std::string caption;
    std::string text;
    bool operator==(const RecordedMessage&) const = default;
};

class RecordingMessages : public MessageService {
public:
    void ShowMessage(std::string_view caption, std::string_view text) override
    {
        shown.push_back({std::string(caption), std::string(text)});
    }
    std::vector<RecordedMessage> shown;
};

// Records what the desktop shell is asked to open; `onOpen`, when set, runs at each call. The
// shell answers `opens`: false as a desktop with no program for the target answers. The failure
// watches it was given are kept, for a test to report a late failure through them.
class RecordingShell : public ShellService {
public:
    bool Open(std::string_view target) override
    {
        opened.emplace_back(target);
        if (onOpen)
            onOpen(target);
        return opens;
    }
    bool OpenWatchingForFailure(std::string_view target, std::function<void()> failedLater) override
    {
        failureWatches.push_back(std::move(failedLater));
        return Open(target);
    }
    std::vector<std::string> opened;
    std::vector<std::function<void()>> failureWatches;
    std::function<void(std::string_view)> onOpen;
    bool opens = true;
};

}  // namespace zef::test
