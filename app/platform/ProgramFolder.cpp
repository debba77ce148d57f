/*
 * Converts Qt's application folder to a filesystem path via UTF-16, so that the path does not pass
 * through a local 8-bit encoding.
 */
#include "app/platform/ProgramFolder.h"

#include <QCoreApplication>

namespace zef {

std::filesystem::path ProgramFolder()
{
    return std::filesystem::path(QCoreApplication::applicationDirPath().toStdU16String());
}

}  // namespace zef
