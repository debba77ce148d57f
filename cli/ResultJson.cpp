/*
 * Renders the room as one JSON object: the named values first, then the rows of each result tab
 * that are not named values, under their trimmed captions. Every member is first gathered as a
 * name and a ready-made JSON value, so that the last one can be written without a trailing comma.
 */
#include "cli/ResultJson.h"

#include <cmath>
#include <cstdio>
#include <string_view>

#include "calc/core/ResultTabs.h"
#include "numbers/NumberText.h"
#include "texts/Trimmed.h"
#include "texts/UserTexts.h"

namespace zef::cli {

namespace {

// Escapes a text as a JSON string literal; bytes from 0x80 up pass through unchanged, so UTF-8
// stays as it is.
std::string JsonString(std::string_view text)
{
    std::string out = "\"";
    for (const char c : text) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
                out += escaped;
            } else {
                out += c;
            }
        }
    }
    return out + '"';
}

std::string JsonValue(const DataValue& value)
{
    switch (value.ValueKind()) {
    case DataValue::Kind::Empty:
        break;
    case DataValue::Kind::Integer:
        return IntegerToText(value.IntegerPart());
    case DataValue::Kind::Real:
        // JSON has no infinity or NaN, so a non-finite real becomes null, as an empty value does.
        if (std::isfinite(value.RealPart()))
            return RealToText(value.RealPart());
        break;
    case DataValue::Kind::Text:
        return JsonString(value.TextPart());
    }
    return "null";
}

}  // namespace

std::string ResultJson(const BoilerRoomCalculation& room)
{
    std::vector<std::pair<std::string, std::string>> members;
    for (const NamedValueStore::Binding& named : room.NamedValues())
        members.emplace_back(named.Name(), JsonValue(named.Read()));
    for (ResultTab tab : kResultTabs) {
        for (const ResultRow& row : ResultTabTexts(tab).rows) {
            // The loop above has already added the named values as members.
            if (row.content == RowContent::NamedValue)
                continue;
            const std::string text = ResultRowText(room, row);
            // A row's text goes in bare only when it reads as a number; a grille size is always a
            // string.
            members.emplace_back(
                Trimmed(Text(row.caption)),
                row.content == RowContent::GrilleSize || !IsNumberText(text) ? JsonString(text) : text);
        }
    }
    std::string out = "{\n";
    for (std::size_t i = 0; i < members.size(); ++i) {
        out += "  " + JsonString(members[i].first) + ": " + members[i].second;
        out += i + 1 < members.size() ? ",\n" : "\n";
    }
    return out + "}\n";
}

}  // namespace zef::cli
