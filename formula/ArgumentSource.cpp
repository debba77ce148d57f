/*
 * Defaults for a source without parameters, lists or tables: the parameter is ignored, and list
 * and table reads answer nothing.
 */
#include "formula/ArgumentSource.h"

namespace zef {

std::optional<DataValue> ArgumentSource::ValueWithParameter(const DataValue&) { return Value(); }

std::optional<DataValue> ArgumentSource::ListElement(const DataValue&) { return std::nullopt; }

std::optional<DataValue> ArgumentSource::TableCell(std::int64_t, std::int64_t) { return std::nullopt; }

}  // namespace zef
