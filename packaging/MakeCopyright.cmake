# Writes OUTPUT, the Debian copyright file: HEADER followed by the licence agreement LICENCE (a
# built-in text: Windows-1251, CR LF, one trailing NUL) as the text of its License field, each
# line indented by one space and an empty line written as " .".
cmake_minimum_required(VERSION 3.25)

execute_process(COMMAND "${ICONV}" -f CP1251 -t UTF-8 "${LICENCE}"
                COMMAND tr -d "\\r\\000"
                OUTPUT_VARIABLE text COMMAND_ERROR_IS_FATAL ANY)
string(STRIP "${text}" text)
# Twice, so that a run of empty lines gets a dot on each.
string(REPLACE "\n\n" "\n.\n" text "${text}")
string(REPLACE "\n\n" "\n.\n" text "${text}")
string(REPLACE "\n" "\n " text "${text}")

file(READ "${HEADER}" header)
file(WRITE "${OUTPUT}" "${header} ${text}\n")
