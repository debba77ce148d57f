#pragma once

// What the reader sees in the report templates: the 29 paragraphs of the calculation note with
// their alignment and font, the last 7 of them the grille, deflector and glazing results. Non-collapsing blanks are
// written as U+00A0, the tab as "\t", a subscript as "_{...}" and a superscript as "^{...}".

#include <string>
#include <vector>

namespace zef::test {

struct ExpectedParagraph {
    std::string text;
    const char* alignment;
    const char* font;    // the font of the paragraph's text run, 13 pt
    const char* indent;  // the paragraph's own indents
};

inline constexpr const char* kTimes = "font-size:13.0pt;font-family:\"Times New Roman\"";
inline constexpr const char* kArial = "font-size:13.0pt;font-family:Arial";
inline constexpr const char* kFirstLine = "text-indent:1.0cm'";
// An equation set close under the line that introduces it, so that the note stays one page.
inline constexpr const char* kCloseUnder = "text-indent:1.0cm;margin-top:0cm;margin-bottom:0cm'";

inline std::string Nbsp(int count)
{
    std::string blanks;
    for (int i = 0; i < count; ++i)
        blanks += "\u00A0";
    return blanks;
}

// The open-chamber template; the closed one differs in paragraphs 4 and 20 (indexes 3 and 19).
inline std::vector<ExpectedParagraph> OpenChamberParagraphs()
{
    return {
        {"Расчет сечения вентиляционной решетки", "center", kTimes, kFirstLine},
        {Nbsp(1), "justify", kArial, kFirstLine},
        {"Исходные данные для расчета:", "justify", kTimes, kFirstLine},
        {"В котельной используются котлы (котел) с открытой камерой сгорания.", "justify", kTimes, kFirstLine},
        {"- [8] кВт, мощность котельной (котла) ", "justify", kTimes, kFirstLine},
        {"- [2] %, КПД котельной (котла)", "justify", kTimes, kFirstLine},
        {"- [3] ккал/нм3, низшая теплота сгорания газа", "justify", kTimes, kFirstLine},
        {"- [4] м3, объем котельной", "justify", kTimes, kFirstLine},
        {"- [10], необходимая кратность воздухообмена", "justify", kTimes, kFirstLine},
        {"-[11] м/с, допустимая максимальная скорость воздуха проходящая через решетку", "justify", kTimes, kFirstLine},
        {"- [12], коэффициент избытка воздуха за котлами.", "justify", kTimes, kFirstLine},
        {"Требуемая площадь сечения вентиляционной решетки для притока воздуха в помещение "
         "котельной рассчитывается по формуле:",
         "justify", kTimes, kFirstLine},
        {"F = V / (3600 * Vp)," + Nbsp(2) + "м^{2}", "center", kArial, kFirstLine},
        {"где:\tVp = [11] м/с – скорость воздуха в решетке (принимаем согласно Изменению N1 СНиП "
         "II-35-76)",
         "justify", kTimes, kFirstLine},
        {"Рассчитываем максимальный расход газа для котельной:", "justify", kTimes, kFirstLine},
        {"Q_{max} = [8] * 859.8 / ([2]/100 * [3]) = [5] нм3/час", "center", kTimes, kFirstLine},
        {"Объем воздуха необходимый для горения газа равен:", "justify", kTimes, kFirstLine},
        {"V_{газа }= [5] * 9.5 * [12] = [6] м^{3}/ч", "center", kTimes, kFirstLine},
        {"Объем воздуха, поступающего в котельную:", "left", kTimes, kFirstLine},
        {Nbsp(3) + "V = [4] * [10] + [6] = [7] м^{3}/ч ", "justify", kTimes, "margin-left:1.0cm;text-indent:35.4pt'"},
        {"Площадь сечения жалюзийной (вентиляционной) решетки будет равен:", "justify", kTimes, "text-indent:0cm'"},
        {Nbsp(12) + "F = [7] / (3600 * [11]) = [9] м^{2}", "justify", kTimes, kFirstLine},
        // What the grille, deflector and glazing pages show, with their formulas.
        {"Площадь решетки с учетом живого сечения и одной из [17] шт. решеток:", "justify", kTimes, kFirstLine},
        {"F_{р} = [9] / 0.7 = [13] м^{2}," + Nbsp(3) + " F_{1} = [13] / [17] = [18] м^{2}[23]", "center", kTimes,
         kCloseUnder},
        {"Расчетный диаметр дефлектора и диаметр одного из [20] шт. дефлекторов:", "justify", kTimes, kFirstLine},
        {"D = (4 * [4] * [10] / (3600 * [11]) / π)^{0.5} * 1000 = [14] мм", "center", kTimes, kCloseUnder},
        {"d = [14] / [20]^{0.5} = [21] мм", "center", kTimes, kCloseUnder},
        {"Размер одной решетки, мм: [19]; диаметр дефлектора, мм: [22]", "justify", kTimes, kFirstLine},
        {"Площадь остекления для теплогенераторных до 200кВт и отдельностоящих котельных: F_{ост} = [4] * 0.03 = "
         "[15] м^{2}; для котельных встроенных, пристроенных и крышных: F_{ост} = [4] * 0.05 = [16] м^{2}.",
         "justify", kTimes, kFirstLine},
    };
}

inline std::vector<ExpectedParagraph> ClosedChamberParagraphs()
{
    std::vector<ExpectedParagraph> paragraphs = OpenChamberParagraphs();
    paragraphs[3].text = "В котельной используются котлы (котел) с закрытой камерой сгорания.";
    paragraphs[19].text = Nbsp(3) + "V = [4] * [10] = [7] м^{3}/ч ";
    return paragraphs;
}

}  // namespace zef::test
