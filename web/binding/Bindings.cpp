// The web page's entry into the core: one class, Calculator, whose methods the page's script
// calls for every user action. Texts cross as JavaScript strings (UTF-8 inside), file contents
// as Uint8Array.

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include "web/binding/PageSession.h"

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

val MessageList(const std::vector<PageMessage>& messages)
{
    val list = val::array();
    for (const PageMessage& message : messages) {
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

class Calculator {
public:
    // The messages to show: a notice naming saved values that are no numbers, or none.
    val LoadInputs(const val& bytes) { return MessageList(session_.LoadInputs(BytesOf(bytes))); }
    val SaveInputs(const val& bytes) { return ByteArray(session_.SaveInputs(BytesOf(bytes))); }
    val StorageRefused() const { return MessageList({PageSession::StorageRefused()}); }
    std::string EnterFieldText(int field, const std::string& text)
    {
        return VerdictText(session_.EnterFieldText(field, text));
    }
    std::string FieldText(int field) const { return session_.FieldText(field); }
    // The lists' positions are those of the unit and boiler type tables; -1 is no choice.
    void SetPowerUnit(int index) { session_.SetPowerUnit(PowerUnitAt(index)); }
    int ChosenPowerUnit() const
    {
        const auto unit = session_.ChosenPowerUnit();
        return unit ? static_cast<int>(*unit) : -1;
    }
    int ChosenBoilerType() const
    {
        const auto chamber = session_.ChosenChamber();
        return chamber ? static_cast<int>(*chamber) : -1;
    }
    void SetBoilerType(int index)
    {
        if (const auto chamber = ChamberAt(index))
            session_.SetChamber(*chamber);
    }
    // {messages: [...]}
    val Calculate()
    {
        val result = val::object();
        result.set("messages", MessageList(session_.Calculate()));
        return result;
    }
    // [[texts of page 0, top to bottom], ... page 3]
    val ResultTexts() const { return PagesOfTexts(session_.ResultTexts()); }
    // The same places: a hint replacing the field's own, or "" where it keeps its own.
    val ResultHints() const { return PagesOfTexts(session_.ResultHints()); }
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
    void ChooseGrilleCount(int count) { session_.ChooseGrilleCount(count); }
    val ChooseDeflectorCount(int count) { return MessageList(session_.ChooseDeflectorCount(count)); }

    // {volume: text or null, messages: [...]}
    val ComputeRoomVolume(const std::string& width, const std::string& length, const std::string& height,
                          const std::string& equipment)
    {
        std::vector<PageMessage> messages;
        const auto volume = session_.ComputeRoomVolume({width, length, height, equipment}, messages);
        val result = val::object();
        result.set("volume", volume ? val(*volume) : val::null());
        result.set("messages", MessageList(messages));
        return result;
    }

    bool ReportReady() const { return session_.ReportReady(); }
    val ReportBytes() { return ByteArray(session_.ReportBytes()); }

private:
    PageSession session_;
};

// How a number field takes a new text, by the verdict of the number field rules.
std::string JudgeText(const std::string& text) { return VerdictText(JudgeNumberEdit(text)); }

// The text a number field takes for a typed or pasted text: a decimal comma is the point, thousands
// separators go.
std::string FieldInput(const std::string& text) { return NumberFieldInput(text); }

}  // namespace
}  // namespace zef::web

EMSCRIPTEN_BINDINGS(zef)
{
    using zef::web::Calculator;
    emscripten::function("judgeText", &zef::web::JudgeText);
    emscripten::function("numberFieldInput", &zef::web::FieldInput);
    emscripten::class_<Calculator>("Calculator")
        .constructor<>()
        .function("loadInputs", &Calculator::LoadInputs)
        .function("saveInputs", &Calculator::SaveInputs)
        .function("storageRefused", &Calculator::StorageRefused)
        .function("enterFieldText", &Calculator::EnterFieldText)
        .function("fieldText", &Calculator::FieldText)
        .function("setPowerUnit", &Calculator::SetPowerUnit)
        .function("setBoilerType", &Calculator::SetBoilerType)
        .function("chosenPowerUnit", &Calculator::ChosenPowerUnit)
        .function("chosenBoilerType", &Calculator::ChosenBoilerType)
        .function("calculate", &Calculator::Calculate)
        .function("resultTexts", &Calculator::ResultTexts)
        .function("resultHints", &Calculator::ResultHints)
        .function("chooseGrilleCount", &Calculator::ChooseGrilleCount)
        .function("chooseDeflectorCount", &Calculator::ChooseDeflectorCount)
        .function("computeRoomVolume", &Calculator::ComputeRoomVolume)
        .function("reportReady", &Calculator::ReportReady)
        .function("reportBytes", &Calculator::ReportBytes);
}
