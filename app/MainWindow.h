#pragma once

// The calculator's main window. How a calculation flows through the program:
//
//   source data fields  →  named values  →  formula steps  →  result pages  →  report
//
// The source data panel forwards every text and choice to the boiler room's calculation (the
// core assembly that the headless calculator runs too), which publishes each number under its
// Russian name in the NamedValueStore. "Расчитать" runs the calculation's nine formula steps,
// which read their arguments from the fields' values and from named values and write their
// rounded results back as named values, and then its grille and deflector choices; the four
// result pages then show those results, and the report collects the named values as text.
// The panels never reach into one another: this window only builds them, wires their signals
// and runs the ordered steps of start-up, calculation and shutdown.

#include <QMainWindow>

#include <array>
#include <filesystem>
#include <memory>

#include "calc/core/BoilerRoomCalculation.h"
#include "calc/core/ResultTabs.h"
#include "params/NamedValueStore.h"
#include "params/SavedInputsFile.h"
#include "platform/MessageService.h"
#include "platform/ShellService.h"
#include "session/Calculator.h"
#include "session/InputsFileSession.h"

class QPushButton;
class QTabWidget;

namespace zef {

class HelpWindow;
class MenuBarRows;
class ReportProgressBar;
class ReportRunner;
class ResultPage;
class RoomVolumeWindow;
class SiteButton;
class SiteButtonSlide;
class SourceDataPanel;

class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    static constexpr int kOuterWidth = 351;
    // With a menu bar of one row; each further row of the menu bar adds its height.
    static constexpr int kOuterHeight = 550;

    // Builds the window and all its parts, hidden; nothing is published or calculated yet.
    MainWindow(NamedValueStore& store, MessageService& messages, ShellService& shell, SavedInputsLocation savedInputs,
               QWidget* parent = nullptr);
    ~MainWindow() override;

    // The creation step: loads the saved inputs (those of `named`, a file named on the command
    // line, else the user's own) into the named values and shows them in the source data panel's
    // fields; the caption names a named file.
    void LoadInputs(const std::filesystem::path& named = {});

    // Where "Открыть…" and "Сохранить как…" ask for a file: the file dialog unless replaced.
    void SetAskForInputsFile(AskForInputsFile ask) { askForFile_ = std::move(ask); }
    // "Открыть…" and "Сохранить как…".
    void OpenInputsFile();
    void SaveInputsAs();

    // The menu bar's items, in their order: "О программе", "Лицензионное соглашение", "Открыть…",
    // "Сохранить как…".
    const QList<QAction*>& MenuItems() const;

    // The calculate button: calculation, result pages, site button slide, and the report button,
    // enabled only when the calculation had no failure.
    void RunCalculation();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    void BuildOwnControls(QWidget* client);
    void BuildParts(QWidget* client, MessageService& messages, ShellService& shell);
    void ConnectParts();
    void PutSiteButtonUnderTheButtons();
    void OrderFocus();
    void ShowTab(int index);
    // Only the fields of the page in front of the tab `front` take the focus.
    void KeepFocusOnFrontPage(int front);
    void FitOuterSize();

    Calculator calculator_;
    BoilerRoomCalculation& calculation_;  // the calculator's, which the panels show
    InputsFileSession inputsFile_;
    AskForInputsFile askForFile_;
    QPushButton* reportButton_ = nullptr;
    QPushButton* calculateButton_ = nullptr;
    MenuBarRows* menu_ = nullptr;
    QAction* aboutItem_ = nullptr;
    QAction* licenceItem_ = nullptr;
    QAction* openItem_ = nullptr;
    QAction* saveAsItem_ = nullptr;
    SiteButton* siteButton_ = nullptr;
    SiteButtonSlide* slide_ = nullptr;
    ReportProgressBar* progressBar_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    std::array<ResultPage*, kEnumeratorCount<ResultTab>> pages_{};  // in tab order, one for each ResultTab
    HelpWindow* licenceWindow_ = nullptr;
    HelpWindow* aboutWindow_ = nullptr;
    SourceDataPanel* sourceData_ = nullptr;
    RoomVolumeWindow* roomVolumeWindow_ = nullptr;
    ReportRunner* report_ = nullptr;
    MessageService& messages_;
    ShellService& shell_;
    bool shutDown_ = false;
};

}  // namespace zef
