#pragma once

#include <string_view>

namespace zef {

// Every Russian text the program shows a user, by name: captions, window titles, button and menu
// texts, hints and message texts. Grouped by where they appear. Values that are also data (named
// values, list items with their factors or formulas, file names, the built-in texts) stay with
// their data.
enum class UserText {
    // Message boxes.
    InputErrorCaption,
    InputErrorText,
    NoPowerUnitText,
    // A source value outside what the room can physically have.
    PowerNotPositive,
    EfficiencyOutOfRange,
    HeatingValueNotPositive,
    RoomVolumeNegative,
    AirExchangeNegative,
    AirVelocityNotPositive,
    ExcessAirBelowOne,
    // A saved zef.ft value that is not a number (the web page's notice).
    SavedValueNotANumberCaption,
    SavedValueNotANumberIntro,
    SavedValueNotANumberOutro,
    // A zef.ft whose encoding cannot be read faithfully: named once, and kept as it is.
    UnreadableSavedInputsCaption,
    UnreadableSavedInputsPrefix,
    UnreadableSavedInputsBrokenUtf8,
    UnreadableSavedInputsUtf16WithoutMark,
    UnreadableSavedInputsBinary,
    UnreadableSavedInputsOutro,
    // A zef.ft named by the user that cannot be read at all: the window keeps its file.
    UnreadableSavedInputsNotRead,
    NoReadPermission,
    FileNotFound,
    // The page's kept inputs that the browser's storage refuses.
    BrowserStorageRefused,
    InfoCaption,
    InfoText,
    FormulaErrorCaption,
    FormulaSyntaxErrorLine,
    FormulaEvaluationErrorLine,
    FormulaErrorPositionPrefix,
    ReportWriteFailedPrefix,
    // The report was written, but the desktop has no program that opens it.
    ReportNotOpenedCaption,
    ReportNotOpenedPrefix,
    ReportNotOpenedSuffix,
    SavedInputsWriteFailedPrefix,
    NoUserFolderForSavedInputs,
    // Why a file (the report, the saved inputs) could not be written.
    NoWritePermission,
    NoDiskSpace,
    FolderOfThatName,
    NotARegularFile,
    ReadOnlyFileSystem,
    FolderNotFound,
    FileTooLarge,
    InputOutputError,
    EncodingNotReadable,
    SystemErrorPrefix,
    // The main window, its menu and the site button.
    MainWindowTitle,
    CalculateButton,
    ReportButton,
    AboutMenuItem,
    LicenceMenuItem,
    // The menu items that open and save the inputs under a name, with their files' kind in the
    // file dialogs, and what stands between the caption and the file's name.
    OpenMenuItem,
    SaveAsMenuItem,
    InputsFileKind,
    TitleFileSeparator,
    SiteButton,
    SiteButtonHint,
    HelpWindowTitle,
    // The source data panel: its frame, lists, button, field captions and field hints.
    SourceDataCaption,
    BoilerTypeHint,
    RoomVolumeButton,
    RoomVolumeButtonHint,
    // The two lists' names for a screen reader, as the web page names them.
    BoilerTypeListName,
    PowerUnitListName,
    PowerCaption,
    EfficiencyCaption,
    HeatingValueCaption,
    RoomVolumeCaption,
    AirExchangeCaption,
    AirVelocityCaption,
    ExcessAirCaption,
    PowerHint,
    EfficiencyHint,
    HeatingValueHint,
    RoomVolumeHint,
    AirExchangeHint,
    AirVelocityHint,
    ExcessAirHint,
    // The result pages: the frame, the tabs, each page's row captions and hints.
    ResultPageCaption,
    GeneralTab,
    GrilleTab,
    DeflectorTab,
    GlazingTab,
    GasConsumptionCaption,
    CombustionAirCaption,
    SupplyAirCaption,
    ExhaustAirCaption,
    GasConsumptionHint,
    CombustionAirHint,
    SupplyAirHint,
    ExhaustAirHint,
    FreeSectionCaption,
    GrilleAreaCaption,
    GrilleCountCaption,
    GrilleSizeCaption,
    FreeSectionHint,
    GrilleAreaHint,
    GrilleCountSelectorHint,
    // A count selector's arrows for a screen reader, each followed by its row's caption.
    LowerCountArrowName,
    RaiseCountArrowName,
    GrilleCountHint,
    GrilleSizeHint,
    // The grille page's check: the area per grille beside the proposed grille's own area.
    GrilleCheckCaption,
    GrilleCheckHint,
    AreaPerGrilleSymbol,
    ProposedGrille,
    SquareMetres,
    NoStandardGrilleSize,
    // A size field's text and hint when no standard grille or deflector is large enough: raise
    // the count, and at the largest count, what else the designer can do.
    NoStandardSize,
    NoStandardGrilleHint,
    NoStandardDeflectorHint,
    NoStandardGrilleAtMostHint,
    NoStandardDeflectorAtMostHint,
    ComputedDiameterCaption,
    DeflectorCountCaption,
    RequiredDiameterCaption,
    ComputedDiameterHint,
    DeflectorCountSelectorHint,
    DeflectorCountHint,
    RequiredDiameterHint,
    SmallRoomsGlazingCaption,
    BuiltInRoomsGlazingCaption,
    SmallRoomsGlazingHint,
    BuiltInRoomsGlazingHint,
    // The room volume window.
    RoomVolumeWindowTitle,
    RoomParametersCaption,
    WidthCaption,
    LengthCaption,
    HeightCaption,
    EquipmentVolumeCaption,
    RoomVolumeCalculateButton,
    RoomVolumeResultCaption,
    CubicMetres,

    Count
};

// The text of `key`, UTF-8, never empty.
std::string_view Text(UserText key);

}  // namespace zef
