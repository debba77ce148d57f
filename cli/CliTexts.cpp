/*
 * Holds the English texts of the command-line tool, each keyed by a CliText, in a table that Text
 * looks up. The table holds the usage text with its options, defaults, CSV rules and exit
 * statuses, and the fragments the tool's messages are built from. The fragments fall into groups:
 * wrong command lines, refused setting values, files, CSV batches, calculations, saved values that
 * are not numbers, and unreadable encodings. Several fragments list Russian spellings the tool
 * also accepts. The usage text is only text, so a change to the options, defaults or exit statuses
 * needs a matching edit here.
 */
#include "cli/CliTexts.h"

#include <array>

#include "texts/KeyedTexts.h"

namespace zef::cli {
namespace {

// In the order of CliText. The blanks at the ends of the fragments are where the inserted names
// and values go.
constexpr auto kTexts = std::to_array<KeyedText<CliText>>({
    {CliText::Usage,
     "usage: zef-calc [OPTIONS]\n"
     "\n"
     "Calculates the ventilation of a gas-fired boiler room as the ZEF window does, from the\n"
     "saved inputs (zef.ft, the window's file; never written) and the options, and prints the\n"
     "results of the four result pages with the window's captions.\n"
     "\n"
     "Source values (numbers as the window's fields take them, e.g. 120, 1.5, 1,5, 1 500, 2e3):\n"
     "  --power Q              heat output of the boiler room, in the unit of --unit\n"
     "  --unit U               kW, MW, kcal/h or Gcal/h (or кВт, МВт, ккал/час, Гкал/час);\n"
     "                         default the unit saved in zef.ft, else kW\n"
     "  --efficiency PERCENT   efficiency of the boiler room (boiler), %\n"
     "  --heating-value Q      lower heating value of the gas, kcal/nm3\n"
     "  --volume V             room volume including the equipment, m3\n"
     "  --volume-from W L H E  room volume from width, length, height (m) and equipment volume (m3)\n"
     "  --air-exchange N       required air exchange rate, 1/h\n"
     "  --velocity V           allowed air velocity in the grille, m/s\n"
     "  --excess-air ALFA      excess air coefficient behind the boilers\n"
     "  --chamber open|closed  boilers with open or closed combustion chamber (or открытая,\n"
     "                         закрытая); default the type saved in zef.ft, else open\n"
     "  --grilles N            number of louver grilles sharing the area, 1 to 4; default 1\n"
     "  --deflectors N         number of deflectors sharing the exhaust, 1 to 4; default 1\n"
     "  --inputs FILE          read the saved inputs from FILE instead of zef.ft\n"
     "\n"
     "Output (default: the results as text):\n"
     "  --json                 one JSON object: the named values and the proposals\n"
     "  --report [FILE]        also write the report (default Отчетzef.doc here), unless a step\n"
     "                         could not be calculated; it is never opened\n"
     "  --csv FILE             many rooms: FILE (- for standard input) is a CSV file whose\n"
     "                         header names its columns by the options above without dashes\n"
     "                         (power;unit;efficiency;...); separated by semicolons or commas,\n"
     "                         with a decimal point or a decimal comma (a cell whose mark is\n"
     "                         not that of the file's other numbers is refused); UTF-8 or,\n"
     "                         when it is not, Windows-1251. Columns left out take the saved\n"
     "                         inputs and the options. Writes one CSV row per room with its\n"
     "                         inputs, all results and an error column, in FILE's encoding;\n"
     "                         its numbers with a decimal comma when FILE is separated by\n"
     "                         semicolons, unless its numbers use decimal points and none a\n"
     "                         comma.\n"
     "  --help                 this text\n"
     "\n"
     "Examples:\n"
     "  zef-calc --power 1.2 --unit MW --chamber closed\n"
     "  zef-calc --json --grilles 2\n"
     "  zef-calc --csv rooms.csv > results.csv\n"
     "  zef-calc --volume-from 6 4 3.5 10 --report\n"
     "\n"
     "A zef.ft that is there but cannot be read is named on standard error, and the\n"
     "calculation goes on without it.\n"
     "\n"
     "Exit status: 0 done; 1 a step could not be calculated (its message on standard error),\n"
     "a CSV row was bad, the report or the standard output could not be written; 2 a wrong\n"
     "command line or a file of --inputs or --csv that cannot be read.\n"},
    {CliText::LinePrefix, "zef-calc: "},

    // A wrong command line.
    {CliText::UnknownOption, "unknown option "},
    {CliText::UnknownArgument, "unknown argument "},
    {CliText::SeeHelp, " (see zef-calc --help)"},
    {CliText::NeedsAValue, " needs a value"},
    {CliText::NeedsFourVolumeValues, " needs four values: width, length, height and equipment volume"},
    {CliText::GivenTwice, " is given twice"},
    {CliText::And, " and "},
    {CliText::ExcludeEachOther, " exclude each other"},
    {CliText::CsvCannotBeCombined, " writes CSV rows: it cannot be combined with "},
    {CliText::Or, " or "},

    // A value refused for a setting.
    {CliText::Is, " is "},
    {CliText::NotANumber, "not a number"},
    {CliText::NotAPowerUnit, "not a power unit (kW, MW, kcal/h, Gcal/h)"},
    {CliText::NotAChamber, "not a combustion chamber (open, closed, открытая, закрытая)"},
    {CliText::NotACount, "not a count from 1 to 4"},
    {CliText::NotASetting, "not a setting"},

    // Files.
    {CliText::CannotReadInputsFile, "cannot read the inputs file "},
    {CliText::CannotReadSavedInputsFile, "cannot read the saved inputs file "},
    {CliText::CalculatingWithoutIt, "; calculating without it"},
    {CliText::CannotReadCsvFile, "cannot read the CSV file "},
    {CliText::CannotBeRead, "cannot be read"},
    {CliText::StandardInput, "standard input"},
    {CliText::CannotWriteStandardOutput, "cannot write the standard output: "},
    {CliText::IsTheSavedInputsFile, " is the saved inputs file, which zef-calc never writes"},

    // A CSV batch.
    {CliText::NoHeaderRow, "no header row naming the columns"},
    {CliText::UnknownColumn, "unknown column "},
    {CliText::TheColumnsAre, " (the columns are "},
    {CliText::Column, "column "},
    {CliText::NamedTwice, " is named twice"},
    {CliText::ValuesFor, " values for "},
    {CliText::Columns, " columns"},
    {CliText::NoValue, "no value"},
    {CliText::EndsAtNul, "value ends at a NUL byte: "},
    {CliText::DecimalCommaAmongPoints, "written with a decimal comma, where the file's numbers have decimal points"},
    {CliText::DecimalPointAmongCommas, "written with a decimal point, where the file's numbers have decimal commas"},

    // A calculation.
    {CliText::NotCalculated, "not calculated: "},
    {CliText::NoBoilerType,
     "not calculated: no boiler type chosen (the one saved names none of open, closed, открытая, закрытая)"},
    {CliText::NoReport, "no report: its equations would not hold"},

    // A saved value that is not a number.
    {CliText::WarningPrefix, "warning: "},
    {CliText::NoNumberReadAsEmpty, " is not a number: the calculation reads it as empty"},

    // A zef.ft whose encoding cannot be read faithfully.
    {CliText::EncodingCannotBeRead, ": its encoding cannot be read faithfully ("},
    {CliText::BrokenUtf8, "bytes that are no UTF-8 in a UTF-8 text"},
    {CliText::Utf16WithoutMark, "UTF-16 without a byte order mark"},
    {CliText::NotAText, "not a text file"},
    {CliText::CalculatingWithTheDefaults, "); calculating with the built-in values, the file is left as it is"},
});

// The check runs at compile time, so a CliText key added without an entry in the matching place,
// or an entry moved out of order, stops the build. For example, a key declared between Is and
// NotANumber needs its text in exactly that slot of the table.
static_assert(EveryKeyInPlaceWithAText(kTexts), "one text for every key of CliText, in its order, none empty");

}  // namespace

// Fragments carry their own leading and trailing blanks, so callers join them as they are:
// LinePrefix, then "--grilles", then Is and NotACount reads "zef-calc: --grilles is not a count
// from 1 to 4". The texts are string literals, which last for the whole program.
std::string_view Text(CliText key) { return TextOf(kTexts, key); }

}  // namespace zef::cli
