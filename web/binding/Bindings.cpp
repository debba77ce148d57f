// The web page's entry into the core: one class, Calculator (the core's calculator, its
// messages collected), whose methods the page's script calls for every user action; the help
// windows' texts; and the orders of the page's things (the source fields, the result tabs, the
// room volume window's fields) as enums and constants, so that the page's script names them
// instead of counting them. Texts cross as JavaScript strings (UTF-8 inside), file contents as
// Uint8Array.

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "calc/core/BoilerTypes.h"
#include "calc/core/PowerUnits.h"
#include "calc/core/ResultTabs.h"
#include "calc/core/RoomVolumeFromTexts.h"
#include "calc/core/SourceFields.h"
#include "encoding/Cp1251.h"
#include "params/NamedValueStore.h"
#include "resources/BuiltInTexts.h"
#include "session/Calculator.h"
#include "session/CollectedMessages.h"
#include "texts/UserTexts.h"

namespace zef::web {
namespace {

using emscripten::val;

std::string BytesOf(const val& array)
{
    return array.isUndefined() || array.isNull() ? std::string() : array.as<std::string>();
}

val ByteArray(const std::string& bytes)
{
    return val::global("Uint8Array")
        .new_(emscripten::typed_memory_view(bytes.size(), reinterpret_cast<const unsigned char*>(bytes.data())))
        .call<val>("slice");
}

val MessageList(const std::vector<ShownMessage>& messages)
{
    val list = val::array();
    for (const ShownMessage& message : messages) {
        val item = val::object();
        item.set("caption", message.caption);
        item.set("text", message.text);
        list.call<void>("push", item);
    }
    return list;
}

// "accept", "unfinished" (kept, not a number yet) or "revert" (refused).
std::string VerdictText(NumberEdit verdict)
{
    switch (verdict) {
    case NumberEdit::Accept:
        return "accept";
    case NumberEdit::Unfinished:
        return "unfinished";
    case NumberEdit::Revert:
        break;
    }
    return "revert";
}

// The page's calculator: the core's, with its messages collected and handed to the page's
// script with each action's answer.
class PageCalculator {
public:
    // The messages to show: a notice naming saved values that are no numbers, or none.
    val LoadInputs(const val& bytes)
    {
        std::vector<ShownMessage> notice;
        if (auto message = calculator_.LoadInputs(BytesOf(bytes)))
            notice.push_back(std::move(*message));
        return MessageList(notice);
    }
    val SaveInputs(const val& bytes) { return ByteArray(calculator_.SaveInputs(BytesOf(bytes))); }
    // The message of inputs that the browser's storage refuses to keep.
    val StorageRefused() const
    {
        return MessageList({ShownMessage{std::string(Text(UserText::InputErrorCaption)),
                                         std::string(Text(UserText::BrowserStorageRefused))}});
    }
    std::string EnterFieldText(SourceField field, const std::string& text)
    {
        return VerdictText(calculator_.EnterFieldText(static_cast<int>(Index(field)), text));
    }
    std::string FieldText(SourceField field) const { return calculator_.FieldText(static_cast<int>(Index(field))); }
    // The lists' positions are those of the unit and boiler type tables; -1 is no choice.
    void SetPowerUnit(int index) { calculator_.SetPowerUnit(PowerUnitAt(index)); }
    int ChosenPowerUnit() const
    {
        const auto unit = calculator_.ChosenPowerUnit();
        return unit ? static_cast<int>(*unit) : -1;
    }
    int ChosenBoilerType() const
    {
        const auto chamber = calculator_.ChosenChamber();
        return chamber ? static_cast<int>(*chamber) : -1;
    }
    void SetBoilerType(int index)
    {
        if (const auto chamber = ChamberAt(index))
            calculator_.SetChamber(*chamber);
    }
    // {messages: [...]}
    val Calculate()
    {
        val result = val::object();
        calculator_.Calculate();
        result.set("messages", MessageList(messages_.Take()));
        return result;
    }
    // [[texts of page 0, top to bottom], ... page 3]
    val ResultTexts() const { return PagesOfTexts(calculator_.ResultTexts()); }
    // The same places: a hint replacing the field's own, or "" where it keeps its own.
    val ResultHints() const { return PagesOfTexts(calculator_.ResultHints()); }
    static val PagesOfTexts(const std::array<std::vector<std::string>, 4>& pagesOfTexts)
    {
        val pages = val::array();
        for (const std::vector<std::string>& texts : pagesOfTexts) {
            val page = val::array();
            for (const std::string& text : texts)
                page.call<void>("push", text);
            pages.call<void>("push", page);
        }
        return pages;
    }
    void ChooseGrilleCount(int count) { calculator_.ChooseGrilleCount(count); }
    val ChooseDeflectorCount(int count)
    {
        calculator_.ChooseDeflectorCount(count);
        return MessageList(messages_.Take());
    }

    // {volume: text or null, messages: [...]}
    val ComputeRoomVolume(const std::string& width, const std::string& length, const std::string& height,
                          const std::string& equipment)
    {
        const auto volume = calculator_.ComputeRoomVolume({width, length, height, equipment});
        val result = val::object();
        result.set("volume", volume ? val(*volume) : val::null());
        result.set("messages", MessageList(messages_.Take()));
        return result;
    }

    bool ReportReady() const { return calculator_.ReportReady(); }
    val ReportBytes() { return ByteArray(calculator_.ReportBytes()); }

private:
    NamedValueStore store_;
    CollectedMessages messages_;
    Calculator calculator_{store_, messages_};
};

// A help window's text as the windows show it: the built-in text's Windows-1251 decoded, its CR LF
// line ends as line breaks.
std::string HelpText(const char* builtInText)
{
    const std::optional<std::string_view> bytes = FindBuiltInText(builtInText);
    if (!bytes)
        return {};
    std::string text = DecodeCp1251(*bytes);
    std::string lines;
    lines.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            continue;
        lines += text[i];
    }
    return lines;
}

std::string LicenceText() { return HelpText("Str1"); }
std::string AboutText() { return HelpText("Str2"); }

// How a number field takes a new text, by the verdict of the number field rules.
std::string JudgeText(const std::string& text) { return VerdictText(JudgeNumberEdit(text)); }

// The text a number field takes for a typed or pasted text: a decimal comma is the point, thousands
// separators go.
std::string FieldInput(const std::string& text) { return NumberFieldInput(text); }

}  // namespace
}  // namespace zef::web

EMSCRIPTEN_BINDINGS(zef)
{
    using zef::web::PageCalculator;
    // The page's things in the order of its elements ("field-0" ... "field-6", "tab-0" ... "tab-3"):
    // core.SourceField.RoomVolume.value is the room volume field's number, and
    // core.SourceField.values lists the fields by their numbers. A method that takes a SourceField
    // takes these objects, never a bare number.
    emscripten::enum_<zef::SourceField>("SourceField")
        .value("Power", zef::SourceField::Power)
        .value("Efficiency", zef::SourceField::Efficiency)
        .value("HeatingValue", zef::SourceField::HeatingValue)
        .value("RoomVolume", zef::SourceField::RoomVolume)
        .value("AirExchange", zef::SourceField::AirExchange)
        .value("AirVelocity", zef::SourceField::AirVelocity)
        .value("ExcessAir", zef::SourceField::ExcessAir);
    emscripten::enum_<zef::ResultTab>("ResultTab")
        .value("General", zef::ResultTab::General)
        .value("Grille", zef::ResultTab::Grille)
        .value("Deflector", zef::ResultTab::Deflector)
        .value("Glazing", zef::ResultTab::Glazing);
    emscripten::constant("roomVolumeFieldCount", static_cast<int>(zef::RoomVolumeFromTexts::kTextCount));
    emscripten::function("licenceText", &zef::web::LicenceText);
    emscripten::function("aboutText", &zef::web::AboutText);
    emscripten::function("judgeText", &zef::web::JudgeText);
    emscripten::function("numberFieldInput", &zef::web::FieldInput);
    emscripten::class_<PageCalculator>("Calculator")
        .constructor<>()
        .function("loadInputs", &PageCalculator::LoadInputs)
        .function("saveInputs", &PageCalculator::SaveInputs)
        .function("storageRefused", &PageCalculator::StorageRefused)
        .function("enterFieldText", &PageCalculator::EnterFieldText)
        .function("fieldText", &PageCalculator::FieldText)
        .function("setPowerUnit", &PageCalculator::SetPowerUnit)
        .function("setBoilerType", &PageCalculator::SetBoilerType)
        .function("chosenPowerUnit", &PageCalculator::ChosenPowerUnit)
        .function("chosenBoilerType", &PageCalculator::ChosenBoilerType)
        .function("calculate", &PageCalculator::Calculate)
        .function("resultTexts", &PageCalculator::ResultTexts)
        .function("resultHints", &PageCalculator::ResultHints)
        .function("chooseGrilleCount", &PageCalculator::ChooseGrilleCount)
        .function("chooseDeflectorCount", &PageCalculator::ChooseDeflectorCount)
        .function("computeRoomVolume", &PageCalculator::ComputeRoomVolume)
        .function("reportReady", &PageCalculator::ReportReady)
        .function("reportBytes", &PageCalculator::ReportBytes);
}
