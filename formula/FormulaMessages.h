#pragma once

#include <string_view>

namespace zef {

// The texts of the formula element's own error box, shown while no error handler is connected.
inline constexpr std::string_view kFormulaErrorCaption = "String-Debug";
inline constexpr std::string_view kFormulaSyntaxErrorLine = "Ошибка синтаксиса в элементе MathParser";
inline constexpr std::string_view kFormulaEvaluationErrorLine =
    "Ошибка вычисления в элементе MathParser";
inline constexpr std::string_view kFormulaErrorPositionPrefix = "Обнаружена в позиции ";
inline constexpr std::string_view kFormulaErrorLineBreak = "\r\n";

}  // namespace zef
