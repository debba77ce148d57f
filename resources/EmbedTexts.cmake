# Writes OUTPUT, a C++ file holding each of TEXTS (the files <NAME>.txt, separated by "|": the
# program's bytes of the texts, made at build time from their UTF-8 sources) as a string literal
# named kNAME. Each text must be Windows-1251 with CR LF line ends and end with exactly one NUL
# byte; anything else stops the build, so that a text the making got wrong never reaches the
# program.
cmake_minimum_required(VERSION 3.25)

string(REPLACE "|" ";" texts "${TEXTS}")

set(literals "")
set(entries "")
foreach(text ${texts})
  get_filename_component(name "${text}" NAME_WE)
  file(READ "${text}" hex HEX)

  # One "0x..," token per byte, so that the checks below match whole bytes.
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(LENGTH "${bytes}" length)
  math(EXPR last_byte_at "${length} - 5")
  string(FIND "${bytes}" "0x00," first_nul)
  if(NOT first_nul EQUAL last_byte_at)
    message(FATAL_ERROR "${text}: the text must end with one NUL byte and contain no other")
  endif()
  if(bytes MATCHES "^0x0a," OR bytes MATCHES "0x([1-9a-f][0-9a-f]|0[0-9a-ce-f]),0x0a,")
    message(FATAL_ERROR "${text}: a line feed without a carriage return before it")
  endif()
  if(bytes MATCHES "0x0d,0x([1-9a-f][0-9a-f]|0[0-9b-f]),")
    message(FATAL_ERROR "${text}: a carriage return without a line feed after it")
  endif()

  # Hex escapes, 16 bytes a line; the literal's own terminator stands for the text's NUL.
  string(REGEX REPLACE "00$" "" hex "${hex}")
  string(LENGTH "${hex}" hex_length)
  string(APPEND literals "const char k${name}[] =\n    \"\"\n")
  if(hex_length GREATER 0)
    math(EXPR last_at "${hex_length} - 1")
    foreach(at RANGE 0 ${last_at} 32)
      string(SUBSTRING "${hex}" ${at} 32 chunk)
      string(REGEX REPLACE "([0-9a-f][0-9a-f])" "\\\\x\\1" chunk "${chunk}")
      string(APPEND literals "    \"${chunk}\"\n")
    endforeach()
  endif()
  string(APPEND literals ";\n\n")
  string(APPEND entries "    {\"${name}\", std::string_view(k${name}, sizeof k${name} - 1)},\n")
endforeach()

file(WRITE "${OUTPUT}.tmp"
"// Generated from resources/*.txt by resources/EmbedTexts.cmake: do not edit.
#include \"resources/BuiltInTextTable.h\"

namespace zef::detail {
namespace {

${literals}const BuiltInText kTable[] = {
${entries}};

}  // namespace

std::span<const BuiltInText> BuiltInTextTable() { return kTable; }

}  // namespace zef::detail
")
file(RENAME "${OUTPUT}.tmp" "${OUTPUT}")
