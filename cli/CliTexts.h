#pragma once

#include <string_view>

namespace zef::cli {

// Every English text zef-calc prints: its usage text and the fragments of its error lines, by
// name. The code composes a line from them and the option names, file names and values it
// inserts; option names and CSV columns are matched against input and stay with the code.
enum class CliText {
    Usage,
    // Every line zef-calc writes to standard error begins so.
    LinePrefix,
    // A wrong command line.
    UnknownOption,
    UnknownArgument,
    SeeHelp,
    NeedsAValue,
    NeedsFourVolumeValues,
    GivenTwice,
    And,
    ExcludeEachOther,
    CsvCannotBeCombined,
    Or,
    // A value refused for a setting: "\"value\" is not a number".
    Is,
    NotANumber,
    NotAPowerUnit,
    NotAChamber,
    NotACount,
    NotASetting,
    // Files.
    CannotReadInputsFile,
    CannotReadSavedInputsFile,
    CalculatingWithoutIt,
    CannotReadCsvFile,
    CannotBeRead,
    StandardInput,
    CannotWriteStandardOutput,
    IsTheSavedInputsFile,
    // A CSV batch.
    NoHeaderRow,
    UnknownColumn,
    TheColumnsAre,
    Column,
    NamedTwice,
    ValuesFor,
    Columns,
    NoValue,
    EndsAtNul,
    DecimalCommaAmongPoints,
    DecimalPointAmongCommas,
    // A calculation.
    NotCalculated,
    NoBoilerType,
    NoReport,
    // A saved value that is not a number.
    WarningPrefix,
    NoNumberReadAsEmpty,
    // A zef.ft whose encoding cannot be read faithfully.
    EncodingCannotBeRead,
    BrokenUtf8,
    Utf16WithoutMark,
    NotAText,
    CalculatingWithTheDefaults,

    Count
};

// The text of `key`, never empty.
std::string_view Text(CliText key);

}  // namespace zef::cli
