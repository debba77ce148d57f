/*
 * Keeps every user-facing text in one compile-time table, kTexts, with one KeyedText per UserText
 * enumerator in the enum's order. The static_assert below checks that table while the program
 * builds. Text then finds a key's text by using the enumerator's value as an index, with no
 * search. Adding, removing or moving an enumerator in texts/UserTexts.h without the same change
 * here stops the build. Adding one with its text at the same place needs no other change in this
 * file. Padded texts such as the tab captions keep their blanks here, and Trimmed in
 * texts/Trimmed.h strips a text's leading and trailing blanks where needed.
 */
#include "texts/UserTexts.h"

#include <array>

#include "texts/KeyedTexts.h"

namespace zef {
namespace {

// In the order of UserText. The texts keep the program's own spellings ("Расчитать", "для для",
// "встороенных", "составляет1,0") and the blanks some of them begin or end with: the windows show
// them so, and users and scripts know them so.
constexpr auto kTexts = std::to_array<KeyedText<UserText>>({
    // Message boxes.
    {UserText::InputErrorCaption, "ОШИБКА!!!"},
    {UserText::InputErrorText, "Проверьте правильность исходных данных!"},
    {UserText::NoPowerUnitText, "Выберите единицы мощности котельной."},
    {UserText::PowerNotPositive, "Мощность котельной должна быть больше нуля."},
    {UserText::EfficiencyOutOfRange, "КПД котельной должен быть больше нуля и не больше 100 %."},
    {UserText::HeatingValueNotPositive, "Низшая теплота сгорания газа должна быть больше нуля."},
    {UserText::RoomVolumeNegative, "Объем котельной не может быть отрицательным."},
    {UserText::AirExchangeNegative, "Требуемый воздухообмен в котельной не может быть отрицательным."},
    {UserText::AirVelocityNotPositive, "Допустимая скорость воздуха в решетке должна быть больше нуля."},
    {UserText::ExcessAirBelowOne, "Коэффициент избытка воздуха за котлами должен быть не меньше 1."},
    {UserText::SavedValueNotANumberCaption, "Внимание"},
    {UserText::SavedValueNotANumberIntro, "В файле zef.ft не число:"},
    {UserText::SavedValueNotANumberOutro, "Расчет читает эти поля как пустые, пока в них не введено число."},
    {UserText::UnreadableSavedInputsCaption, "Внимание"},
    {UserText::UnreadableSavedInputsPrefix, "Файл исходных данных "},
    {UserText::UnreadableSavedInputsBrokenUtf8, " не прочитан: в тексте UTF-8 есть байты, которые не являются UTF-8."},
    {UserText::UnreadableSavedInputsUtf16WithoutMark, " не прочитан: это текст UTF-16 без метки порядка байтов."},
    {UserText::UnreadableSavedInputsBinary, " не прочитан: это не текстовый файл."},
    {UserText::UnreadableSavedInputsOutro,
     "\nРасчет начат со значений по умолчанию. Файл оставлен как есть: исходные данные в него не сохраняются."},
    {UserText::UnreadableSavedInputsNotRead, " не прочитан: "},
    {UserText::NoReadPermission, "нет права на чтение"},
    {UserText::FileNotFound, "файл не найден"},
    {UserText::BrowserStorageRefused,
     "Не удалось сохранить исходные данные в браузере: его хранилище их не принимает (оно заполнено или "
     "отключено). Сохраните их в файл кнопкой «Сохранить zef.ft»."},
    {UserText::InfoCaption, "HiAsm Info"},
    {UserText::InfoText, "Сделано в HiAsm."},
    {UserText::FormulaErrorCaption, "String-Debug"},
    {UserText::FormulaSyntaxErrorLine, "Ошибка синтаксиса в элементе MathParser"},
    {UserText::FormulaEvaluationErrorLine, "Ошибка вычисления в элементе MathParser"},
    {UserText::FormulaErrorPositionPrefix, "Обнаружена в позиции "},
    {UserText::ReportWriteFailedPrefix, "Не удалось записать отчет в файл "},
    {UserText::ReportNotOpenedCaption, "Внимание"},
    {UserText::ReportNotOpenedPrefix, "Отчет записан в файл "},
    {UserText::ReportNotOpenedSuffix, ", но на компьютере нет программы, которая его открывает."},
    {UserText::SavedInputsWriteFailedPrefix, "Не удалось сохранить исходные данные в файл "},
    {UserText::NoUserFolderForSavedInputs,
     "Не удалось сохранить исходные данные: у пользователя нет папки для настроек (HOME не задан или задан "
     "не полным путем). В папку программы они не записываются."},

    // Why a file (the report, the saved inputs) could not be written.
    {UserText::NoWritePermission, "нет права на запись"},
    {UserText::NoDiskSpace, "нет места на диске"},
    {UserText::FolderOfThatName, "есть папка с таким именем"},
    {UserText::NotARegularFile, "это не обычный файл"},
    {UserText::ReadOnlyFileSystem, "файловая система доступна только для чтения"},
    {UserText::FolderNotFound, "папка не найдена"},
    {UserText::FileTooLarge, "файл слишком велик"},
    {UserText::InputOutputError, "ошибка ввода-вывода"},
    {UserText::EncodingNotReadable, "его кодировку не удалось прочитать без искажений, файл оставлен как есть"},
    {UserText::SystemErrorPrefix, "системная ошибка "},

    // The main window, its menu and the site button.
    {UserText::MainWindowTitle, "Расчет жалюзийной решетки ZEF2.5"},
    {UserText::CalculateButton, "Расчитать"},
    {UserText::ReportButton, "Вывести отчет на печать"},
    {UserText::AboutMenuItem, "О программе"},
    {UserText::LicenceMenuItem, "Лицензионное соглашение"},
    {UserText::OpenMenuItem, "Открыть…"},
    {UserText::SaveAsMenuItem, "Сохранить как…"},
    {UserText::InputsFileKind, "Исходные данные ZEF"},
    {UserText::TitleFileSeparator, " - "},
    {UserText::SiteButton, "Тамрис"},
    {UserText::SiteButtonHint, "Нажав на кнопку вы попадете на наш сайт"},
    {UserText::HelpWindowTitle, "Помощь"},

    // The source data panel.
    {UserText::SourceDataCaption, "Исходные данные"},
    {UserText::BoilerTypeHint, "Выбор типа котлов"},
    {UserText::RoomVolumeButton, "расчет"},
    {UserText::RoomVolumeButtonHint, "Расчет объема котельной"},
    {UserText::BoilerTypeListName, "Тип котлов"},
    {UserText::PowerUnitListName, "Единицы мощности"},
    {UserText::PowerCaption, "Мощность котельной, Q"},
    {UserText::EfficiencyCaption, "КПД котельной (котла), %"},
    {UserText::HeatingValueCaption, "Низшая теплота сгорания газа, Qpн(ккал/нм3)"},
    {UserText::RoomVolumeCaption, "Объем котельной, V (м3) "},
    {UserText::AirExchangeCaption, "Требуемый воздухообмен в котельной, (1/час)"},
    {UserText::AirVelocityCaption, "Допустимая скор. воздуха в решетке, v(м/с) "},
    {UserText::ExcessAirCaption, "Коэффиц.избытка воздуха за котлами, alfa"},
    {UserText::PowerHint, "Мощность котельной."},
    {UserText::EfficiencyHint, "КПД котельной (котла)."},
    {UserText::HeatingValueHint, "Низшая теплота сгорания газа."},
    {UserText::RoomVolumeHint, "Объем котельной с учетом объема оборудования."},
    {UserText::AirExchangeHint,
     "Для котельных с обслуживающим персоналом предусматривается 3-х кратный, без "
     "обслуживающего персонала 1-но кратный воздухообмен."},
    {UserText::AirVelocityHint,
     "Рекомендуемая скорость составляет1,0-1,3 м/с для котлов с наддувными горелками и 1,0 м/с "
     "для котлов с остальными горелками."},
    {UserText::ExcessAirHint, "Коэффициент избытка воздуха в топке. Для газообразного топлива принимается 1,1-1,3"},

    // The result pages.
    {UserText::ResultPageCaption, "Результат расчета"},
    {UserText::GeneralTab, "  Общие  "},
    {UserText::GrilleTab, "Жалюз. решетка"},
    {UserText::DeflectorTab, " Дефлектор "},
    {UserText::GlazingTab, " Остекление "},
    {UserText::GasConsumptionCaption, "Расход газа котельной, В(нм3/час) "},
    {UserText::CombustionAirCaption, "Расход воздуха на технологические нужды, Lтехн(м3/ч)"},
    {UserText::SupplyAirCaption, "Расход приточного воздуха, Lприт(м3/ч)"},
    {UserText::ExhaustAirCaption, "Расход вытяжного воздуха, Lвыт(м3/час)"},
    {UserText::GasConsumptionHint, "Расчетный расход газа"},
    {UserText::CombustionAirHint, "Потребность в воздухе для горения"},
    {UserText::SupplyAirHint, "Объем воздуха проходящий через решетку"},
    {UserText::ExhaustAirHint, "Объем воздуха проходящий через дефлектор"},
    {UserText::FreeSectionCaption, "Живое сечение решетки, м2"},
    {UserText::GrilleAreaCaption, "Площадь решетки, м2"},
    {UserText::GrilleCountCaption, "Выбор количества решеток, шт"},
    {UserText::GrilleSizeCaption, "Размер решетки, мм"},
    {UserText::FreeSectionHint, "Необходимая площадь решетки."},
    {UserText::GrilleAreaHint, "Площадь решетки, м2."},
    {UserText::GrilleCountSelectorHint, "Выберите необходимое количество решеток"},
    {UserText::LowerCountArrowName, "меньше"},
    {UserText::RaiseCountArrowName, "больше"},
    {UserText::GrilleCountHint, "Количество решеток."},
    {UserText::GrilleSizeHint, "Размер одной решетки, мм"},
    {UserText::GrilleCheckCaption, "Проверка площади одной решетки"},
    {UserText::GrilleCheckHint,
     "Площадь, приходящаяся на одну решетку (F1), и собственная площадь предложенной решетки, не меньшая F1."},
    {UserText::AreaPerGrilleSymbol, "F1"},
    {UserText::ProposedGrille, "решетка"},
    {UserText::SquareMetres, "м2"},
    {UserText::NoStandardGrilleSize, "размер решетки не найден"},
    {UserText::NoStandardSize, "не найден"},
    {UserText::NoStandardGrilleHint, "Ни один стандартный размер решетки не подходит: увеличьте количество решеток."},
    {UserText::NoStandardDeflectorHint,
     "Ни один стандартный диаметр дефлектора не подходит: увеличьте количество дефлекторов."},
    {UserText::NoStandardGrilleAtMostHint,
     "Ни один стандартный размер решетки не покрывает эту площадь даже при 4 решетках: примените нестандартную "
     "решетку или предусмотрите больше проемов для притока воздуха."},
    {UserText::NoStandardDeflectorAtMostHint,
     "Ни один стандартный диаметр дефлектора не подходит даже при 4 дефлекторах: примените нестандартный дефлектор "
     "или предусмотрите больше вытяжных шахт."},
    {UserText::ComputedDiameterCaption, "Расчетный диаметр дефлектора, мм"},
    {UserText::DeflectorCountCaption, "Выбор количества дефлекторов, шт"},
    {UserText::RequiredDiameterCaption, "Необходимый диаметр дефлектора, мм"},
    {UserText::ComputedDiameterHint, "Расчетный диаметр дефлектора, мм."},
    {UserText::DeflectorCountSelectorHint, "Выберите необходимое количество дефлекторов"},
    {UserText::DeflectorCountHint, "Количество дефлекторов."},
    {UserText::RequiredDiameterHint, "диаметр одного дефлектора."},
    {UserText::SmallRoomsGlazingCaption,
     "Площадь остекления для теплогенераторных до 200кВт и отдельностоящих котельных, м2"},
    {UserText::BuiltInRoomsGlazingCaption, "Площадь остекления для котельных встроенных, пристроенных и крышных, м2"},
    {UserText::SmallRoomsGlazingHint,
     "площадь остекления для теплогенераторных до 200кВт и отдельностоящих котельных."},
    {UserText::BuiltInRoomsGlazingHint, "площадь остекления для для котельных-встороенных, пристроенных и крышных."},

    // The room volume window.
    {UserText::RoomVolumeWindowTitle, "Расчет объема котельной"},
    {UserText::RoomParametersCaption, "Параметры котельной"},
    {UserText::WidthCaption, "Ширина, L2 (м)"},
    {UserText::LengthCaption, "Длина, L1(м)"},
    {UserText::HeightCaption, "Высота, Н(м)"},
    {UserText::EquipmentVolumeCaption, "Объем оборудования, V(м3)"},
    {UserText::RoomVolumeCalculateButton, "Расчитать объем котельной"},
    {UserText::RoomVolumeResultCaption, "Объем котельной, V (м3) "},
    {UserText::CubicMetres, "м3"},
});

// std::to_array takes its size N from the entries listed, so a missing or extra entry makes N
// differ from UserText::Count, and EveryEnumeratorInPlace returns false. If two neighbouring
// entries are swapped, for example GeneralTab and GrilleTab, the entry at GeneralTab's index names
// GrilleTab, and the check fails at that index. An entry written as "" fails the empty-text loop.
// Any of these failures makes the static_assert stop the build, so Text never needs a run-time
// check for a wrong or empty entry.
static_assert(EveryKeyInPlaceWithAText(kTexts), "one text for every key of UserText, in its order, none empty");

}  // namespace

// TextOf uses std::array::at with the enumerator's value. For every enumerator before Count, that
// value is below N, so the lookup lands on the entry naming that key. A value at or past Count,
// such as UserText::Count itself cast in, makes at() throw std::out_of_range. The returned view
// points at a string literal with static storage, so it stays valid after the call.
std::string_view Text(UserText key) { return TextOf(kTexts, key); }

}  // namespace zef
