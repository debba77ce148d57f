#pragma once

#include <QString>

#include "texts/UserTexts.h"

namespace zef {

// A user-visible text as the widgets show it.
inline QString UiText(UserText key)
{
    const std::string_view text = Text(key);
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace zef
