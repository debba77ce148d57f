#pragma once

// Shared by the report tests and the report runner tests: recorders for the message box and the
// desktop shell, a temporary directory, and the named values a report reads.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "formula/DataValue.h"
#include "platform/MessageService.h"
#include "params/Cp1251.h"
#include "params/NamedValueStore.h"
#include "params/ParameterNames.h"
#include "report/core/ReportDataItems.h"
#include "report/core/ReportFile.h"
#include "platform/ShellService.h"

namespace zef::test {

class RecordingShell : public ShellService {
public:
    void Open(std::string_view target) override {
        opened.emplace_back(target);
        if (onOpen) onOpen(target);
    }
    std::vector<std::string> opened;
    std::function<void(std::string_view)> onOpen;
};

class RecordingMessages : public MessageService {
public:
    struct Shown {
        std::string caption;
        std::string text;
    };
    void ShowMessage(std::string_view caption, std::string_view text) override {
        shown.push_back({std::string(caption), std::string(text)});
    }
    std::vector<Shown> shown;
};

// A fresh directory under the system's temporary folder, removed with its content.
class TemporaryDirectory {
public:
    TemporaryDirectory() {
        static int counter = 0;
        path_ = std::filesystem::temp_directory_path() /
                ("zef-report-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TemporaryDirectory() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

inline std::string ReadFileBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Whether a "[" followed by a digit, the start of a placeholder, is left in `text`.
inline bool HasBracketBeforeDigit(std::string_view text) {
    for (std::size_t at = text.find('['); at != std::string_view::npos;
         at = text.find('[', at + 1)) {
        if (at + 1 < text.size() && text[at + 1] >= '0' && text[at + 1] <= '9') return true;
    }
    return false;
}

// The report file in `directory`, decoded from Windows-1251.
inline std::string ReportIn(const std::filesystem::path& directory) {
    return DecodeCp1251(ReadFileBytes(ReportFilePath(directory)));
}

struct ReportSources {
    ReportSources()
        : bindings(BindReportDataItems(store)), chamberType(store.Bind(names::kChamberType)) {}

    void Set(const char* name, DataValue value) { store.Bind(name).Write(value); }

    // The source values of a fresh installation and the results "Расчитать" makes of them.
    void WriteDefaultsAndResults() {
        Set(names::kPower, DataValue::Real(102));
        Set(names::kPowerInKilowatts, DataValue::Real(102));
        Set(names::kEfficiency, DataValue::Real(92));
        Set(names::kHeatingValue, DataValue::Real(8000));
        Set(names::kRoomVolume, DataValue::Real(56));
        Set(names::kGasConsumption, DataValue::Real(11.9));
        Set(names::kCombustionAir, DataValue::Real(135.7));
        Set(names::kSupplyAir, DataValue::Real(303.7));
        Set(names::kGrilleFreeSection, DataValue::Real(0.0844));
        Set(names::kAirExchange, DataValue::Real(3));
        Set(names::kAirVelocity, DataValue::Real(1));
        Set(names::kExcessAir, DataValue::Real(1.2));
    }

    NamedValueStore store;
    std::vector<NamedValueStore::Binding> bindings;
    NamedValueStore::Binding chamberType;
};

}  // namespace zef::test
