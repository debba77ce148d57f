#include "report/core/WriteFailureReason.h"

#include <cerrno>

namespace zef {

std::string WriteFailureReason(int errorNumber) {
    switch (errorNumber) {
    case EACCES:
    case EPERM:
        return "нет права на запись";
    case ENOSPC:
    case EDQUOT:
        return "нет места на диске";
    case EISDIR:
        return "есть папка с таким именем";
    case ENXIO:
        return "это не обычный файл";
    case EROFS:
        return "файловая система доступна только для чтения";
    case ENOENT:
    case ENOTDIR:
        return "папка не найдена";
    case EFBIG:
        return "файл слишком велик";
    case EIO:
        return "ошибка ввода-вывода";
    default:
        return "системная ошибка " + std::to_string(errorNumber);
    }
}

}  // namespace zef
