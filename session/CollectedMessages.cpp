/*
 * Keeps each shown message in order until Take hands them all over and empties the list.
 */
#include "session/CollectedMessages.h"

#include <utility>

namespace zef {

void CollectedMessages::ShowMessage(std::string_view caption, std::string_view text)
{
    messages_.push_back({std::string(caption), std::string(text)});
}

std::vector<ShownMessage> CollectedMessages::Take() { return std::exchange(messages_, {}); }

}  // namespace zef
