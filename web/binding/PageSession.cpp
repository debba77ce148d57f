#include "web/binding/PageSession.h"

#include <filesystem>

#include "calc/core/BoilerTypes.h"
#include "calc/core/GrilleSizeTable.h"
#include "calc/core/PowerUnits.h"
#include "calc/core/RoomVolumeFormula.h"
#include "params/AtomicFile.h"
#include "params/FileBytes.h"
#include "params/ParameterNames.h"
#include "params/SavedInputsFile.h"
#include "report/core/ReportFile.h"
#include "report/core/ReportRun.h"
#include "report/core/ShellService.h"

namespace zef::web {

namespace {

// The seven source fields from top to bottom, and the order in which they are filled.
constexpr std::array<const char*, PageSession::kSourceFieldCount> kFieldNames = {
    names::kPower,      names::kEfficiency,  names::kHeatingValue, names::kRoomVolume,
    names::kAirExchange, names::kAirVelocity, names::kExcessAir,
};
constexpr int kPowerField = 0;
constexpr int kRoomVolumeField = 3;
constexpr std::array<int, PageSession::kSourceFieldCount> kFillOrder = {3, 2, 1, 0, 4, 5, 6};

// The page's files live in the module's memory file system only while an action runs.
const std::filesystem::path kWorkFolder = "/page";

// The report's data items 0 to 11; item 7 is the heat output in kW that the calculation used.
std::vector<NamedValueStore::Binding> ReportSourceValues(NamedValueStore& store)
{
    const std::array<const char*, 12> itemNames = {
        names::kPower,         names::kEfficiency,     names::kHeatingValue, names::kRoomVolume,
        names::kGasConsumption, names::kCombustionAir, names::kSupplyAir,    names::kPowerInKilowatts,
        names::kGrilleFreeSection, names::kAirExchange, names::kAirVelocity, names::kExcessAir,
    };
    std::vector<NamedValueStore::Binding> items;
    for (const char* name : itemNames)
        items.push_back(name ? store.Bind(name) : NamedValueStore::Binding());
    return items;
}

// The page opens nothing: the browser offers the report's bytes as a download.
class NoShell : public ShellService {
public:
    void Open(std::string_view) override {}
};

// A room volume field's value: its number, or an empty value while it is not a whole number.
class TextArgument : public ArgumentSource {
public:
    explicit TextArgument(const std::string& text) : text_(text) {}
    std::optional<DataValue> Value() override { return NumberFieldValue(text_); }

private:
    const std::string& text_;
};

std::filesystem::path WorkFile(std::string_view bytes)
{
    std::filesystem::create_directories(kWorkFolder);
    const std::filesystem::path file = kWorkFolder / std::string(kSavedInputsFileName);
    std::filesystem::remove(file);
    if (!bytes.empty())
        WriteFileAtomically(file, bytes);
    return file;
}

}  // namespace

void CollectedMessages::ShowMessage(std::string_view caption, std::string_view text)
{
    messages_.push_back({std::string(caption), std::string(text)});
}

std::vector<PageMessage> CollectedMessages::Take()
{
    return std::exchange(messages_, {});
}

PageSession::PageSession()
    : fields_{{
          {store_.Bind(kFieldNames[0]), {}, {}, {}},
          {store_.Bind(kFieldNames[1]), {}, {}, {}},
          {store_.Bind(kFieldNames[2]), {}, {}, {}},
          {store_.Bind(kFieldNames[3]), {}, {}, {}},
          {store_.Bind(kFieldNames[4]), {}, {}, {}},
          {store_.Bind(kFieldNames[5]), {}, {}, {}},
          {store_.Bind(kFieldNames[6]), {}, {}, {}},
      }},
      calculation_(store_, messages_,
                   {fields_[1].value, fields_[2].value, fields_[3].value, fields_[4].value,
                    fields_[5].value, fields_[6].value}),
      deflector_(store_, messages_)
{
}

void PageSession::LoadInputs(std::string_view zefFt)
{
    SavedInputsFile(store_, WorkFile(zefFt)).Load();
    for (const int field : kFillOrder)
        ShowInField(field, AsText(fields_[field].named.Read()));
    RecomputePower();
}

std::string PageSession::SaveInputs(std::string_view zefFt)
{
    const std::filesystem::path file = WorkFile(zefFt);
    SavedInputsFile(store_, file).Save();
    std::string bytes;
    ReadFileBytes(file, bytes);
    return bytes;
}

NumberEdit PageSession::EnterFieldText(int field, std::string_view text)
{
    SourceField& f = fields_.at(static_cast<std::size_t>(field));
    const NumberEdit verdict = JudgeNumberEdit(text);
    switch (verdict) {
    case NumberEdit::Accept:
        f.text = f.lastAccepted = std::string(text);
        f.named.Write(DataValue::Real(AsReal(NumberFieldValue(text))));
        break;
    case NumberEdit::Unfinished:
        f.text = std::string(text);
        break;
    case NumberEdit::Revert:
        f.text = f.lastAccepted;
        break;
    }
    f.value.Set(NumberFieldValue(f.text));
    if (field == kPowerField)
        RecomputePower();
    return verdict;
}

std::string PageSession::FieldText(int field) const
{
    return fields_.at(static_cast<std::size_t>(field)).text;
}

void PageSession::ShowInField(int field, const std::string& text)
{
    EnterFieldText(field, text);
}

void PageSession::SetPowerUnit(int index)
{
    powerUnit_ = index;
    RecomputePower();
}

void PageSession::RecomputePower()
{
    calculation_.SetConvertedPower(ConvertedPower(powerUnit_, fields_[kPowerField].value.Value().value()));
}

void PageSession::SetBoilerType(int index)
{
    if (index != kOpenChamber && index != kClosedChamber)
        return;
    calculation_.SetBoilerType(index);
    store_.Bind(names::kChamberType).Write(DataValue::Integer(index));
}

std::vector<PageMessage> PageSession::Calculate(bool& calculated)
{
    calculated = calculation_.Run() == 0;
    ChooseGrilleCount(grilleCount_);
    ProposeDeflector();
    return messages_.Take();
}

std::string PageSession::NamedValueText(std::string_view name)
{
    return AsText(store_.Bind(name).Read());
}

std::string PageSession::ChooseGrilleCount(int count)
{
    grilleCount_ = count;
    const std::string areaText = NamedValueText(names::kGrilleArea);
    if (const auto size = ChooseGrilleSize(AreaPerGrille(areaText, count)))
        grilleSize_ = *size;
    return grilleSize_;
}

std::vector<PageMessage> PageSession::ChooseDeflectorCount(int count)
{
    deflectorCount_ = count;
    ProposeDeflector();
    return messages_.Take();
}

void PageSession::ProposeDeflector()
{
    if (const auto diameter = deflector_.Propose(deflectorCount_))
        deflectorDiameter_ = *diameter;
}

std::optional<std::string> PageSession::ComputeRoomVolume(const std::array<std::string, 4>& texts,
                                                          std::vector<PageMessage>& messages)
{
    TextArgument width(texts[0]), length(texts[1]), height(texts[2]), equipment(texts[3]);
    RoomVolumeFormula formula(messages_, width, length, height, equipment);
    const std::optional<double> volume = formula.Evaluate();
    messages = messages_.Take();
    if (!volume)
        return std::nullopt;
    fields_[kRoomVolumeField].named.Write(DataValue::Real(*volume));
    ShowInField(kRoomVolumeField, AsText(fields_[kRoomVolumeField].named.Read()));
    return RealToText(*volume);
}

std::string PageSession::ReportBytes()
{
    NoShell shell;
    ReportRun run(ReportSourceValues(store_), store_.Bind(names::kChamberType), shell, messages_);
    std::filesystem::create_directories(kWorkFolder);
    run.Start(kWorkFolder);
    while (run.Step()) {
    }
    std::string bytes;
    ReadFileBytes(ReportFilePath(kWorkFolder), bytes);
    return bytes;
}

}  // namespace zef::web
