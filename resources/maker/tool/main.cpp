// zef-maker-texts: run by the build to make the built-in texts' bytes from their sources and to
// give the texts and the page "О программе" the maker details of this build.
//
//   zef-maker-texts encode SOURCE OUTPUT
//       a text's or template's program bytes (Windows-1251, CR LF, terminating NUL) from its
//       source (UTF-8, LF)
//   zef-maker-texts text TEMPLATE OUTPUT [DETAILS...]
//       a built-in text (Windows-1251, CR LF, terminating NUL) from its template
//   zef-maker-texts page TEMPLATE LICENCE DESCRIPTION OUTPUT --version=V [DETAILS...]
//       the page from its HTML template and the two built-in texts already made
//
// DETAILS are --site=, --email=, --payment-details=, --payment-page= (UTF-8; an empty or missing
// one is not given) and, for texts, --about-page-file=NAME, the page's file name. Outputs are
// written atomically; on any fault nothing is written and the tool ends with status 1.
#include <cstdio>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "encoding/Cp1251.h"
#include "files/AtomicFile.h"
#include "resources/maker/AboutPage.h"
#include "resources/maker/BuiltInTextBytes.h"
#include "resources/maker/MakerTexts.h"

namespace {

struct Arguments {
    std::vector<std::string> files;
    std::map<std::string, std::string, std::less<>> options;  // "--name=value" as name → value

    std::string Option(std::string_view name) const
    {
        const auto found = options.find(name);
        return found == options.end() ? std::string() : found->second;
    }
};

Arguments ParseArguments(int argc, char** argv)
{
    Arguments parsed;
    for (int i = 2; i < argc; ++i) {
        const std::string_view argument = argv[i];
        const std::size_t equals = argument.find('=');
        if (argument.starts_with("--") && equals != std::string_view::npos)
            parsed.options.emplace(argument.substr(2, equals - 2), argument.substr(equals + 1));
        else
            parsed.files.emplace_back(argument);
    }
    return parsed;
}

zef::MakerDetails Details(const Arguments& arguments)
{
    return {arguments.Option("site"), arguments.Option("email"), arguments.Option("payment-details"),
            arguments.Option("payment-page")};
}

std::optional<std::string> ReadFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    if (file.bad())
        return std::nullopt;
    return bytes.str();
}

// A built-in text as the help windows show it: decoded, without its NUL, "\n" line ends.
std::string ShownText(std::string_view cp1251)
{
    if (cp1251.ends_with('\0'))
        cp1251.remove_suffix(1);
    std::string text;
    for (char c : zef::DecodeCp1251(cp1251))
        if (c != '\r')
            text += c;
    return text;
}

int Fail(const std::string& message)
{
    std::fprintf(stderr, "zef-maker-texts: %s\n", message.c_str());
    return 1;
}

int Write(const std::string& path, const std::optional<std::string>& bytes, const std::string& error)
{
    if (!bytes)
        return Fail(error);
    std::error_code writeError;
    if (!zef::WriteFileAtomically(path, *bytes, &writeError))
        return Fail(path + ": " + writeError.message());
    return 0;
}

int Encode(const Arguments& arguments)
{
    if (arguments.files.size() != 2)
        return Fail("encode needs SOURCE and OUTPUT");
    const std::optional<std::string> source = ReadFile(arguments.files[0]);
    if (!source)
        return Fail("cannot read " + arguments.files[0]);
    std::string error;
    const std::optional<std::string> bytes = zef::BuiltInTextBytes(*source, error);
    return Write(arguments.files[1], bytes, arguments.files[0] + ": " + error);
}

int MakeText(const Arguments& arguments)
{
    if (arguments.files.size() != 2)
        return Fail("text needs TEMPLATE and OUTPUT");
    const std::optional<std::string> source = ReadFile(arguments.files[0]);
    if (!source)
        return Fail("cannot read " + arguments.files[0]);
    const zef::PlaceholderValues lines = zef::MakerLines(Details(arguments), arguments.Option("about-page-file"));
    std::string error;
    const std::optional<std::string> text = zef::FillBuiltInText(*source, lines, error);
    return Write(arguments.files[1], text, arguments.files[0] + ": " + error);
}

int MakePage(const Arguments& arguments)
{
    if (arguments.files.size() != 4)
        return Fail("page needs TEMPLATE, LICENCE, DESCRIPTION and OUTPUT");
    std::vector<std::string> inputs;
    for (std::size_t i = 0; i < 3; ++i) {
        const std::optional<std::string> bytes = ReadFile(arguments.files[i]);
        if (!bytes)
            return Fail("cannot read " + arguments.files[i]);
        inputs.push_back(*bytes);
    }
    const zef::AboutPageContent content{arguments.Option("version"), ShownText(inputs[2]), ShownText(inputs[1]),
                                        Details(arguments)};
    std::string error;
    const std::optional<std::string> page = zef::FillAboutPage(inputs[0], content, error);
    return Write(arguments.files[3], page, arguments.files[0] + ": " + error);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2)
        return Fail("usage: zef-maker-texts encode|text|page FILES... [--name=value...]");
    const Arguments arguments = ParseArguments(argc, argv);
    const std::string problem = zef::CheckMakerDetails(Details(arguments));
    if (!problem.empty())
        return Fail(problem);
    const std::string_view mode = argv[1];
    if (mode == "encode")
        return Encode(arguments);
    if (mode == "text")
        return MakeText(arguments);
    if (mode == "page")
        return MakePage(arguments);
    return Fail("unknown mode \"" + std::string(mode) + "\"");
}
