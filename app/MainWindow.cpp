#include "app/MainWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPushButton>
#include <QTabWidget>

#include <optional>
#include <string>
#include <vector>

#include "app/HelpWindow.h"
#include "app/InputsFileDialog.h"
#include "app/MenuBarRows.h"
#include "app/ReportProgressBar.h"
#include "app/SiteButton.h"
#include "app/SiteButtonSlide.h"
#include "app/SiteButtonTarget.h"
#include "app/platform/ProgramFolder.h"
#include "calc/core/ResultTabs.h"
#include "calc/widgets/DeflectorPage.h"
#include "calc/widgets/GeneralResultsPage.h"
#include "calc/widgets/GlazingPage.h"
#include "calc/widgets/GrillePage.h"
#include "calc/widgets/Hint.h"
#include "calc/widgets/Palette.h"
#include "calc/widgets/ResultPage.h"
#include "calc/widgets/RoomVolumeWindow.h"
#include "calc/widgets/SourceDataPanel.h"
#include "calc/widgets/UiText.h"
#include "files/Utf8Path.h"
#include "report/qt/ReportRunner.h"
#include "texts/UserTexts.h"

namespace zef {

namespace {

// Alt and an item's first letter press the menu item, as an underlined letter does in other
// programs' menus; the menu's texts stay as they are.
QKeySequence AltAndFirstLetter(const QString& text)
{
    return QKeySequence(QKeyCombination(Qt::AltModifier, static_cast<Qt::Key>(text.at(0).toUpper().unicode())));
}

// Tab moves the keyboard focus from each widget of `order` to the next.
void OrderKeyboardFocus(const std::vector<QWidget*>& order)
{
    for (std::size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

}  // namespace

MainWindow::MainWindow(NamedValueStore& store, MessageService& messages, ShellService& shell,
                       SavedInputsLocation savedInputs, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                              Qt::WindowCloseButtonHint),
      calculator_(store, messages),
      calculation_(calculator_.Room()),
      inputsFile_(store, calculator_, messages, std::move(savedInputs)),
      askForFile_([this](InputsFileQuestion question, const std::filesystem::path& current) {
          return AskWithFileDialog(this, question, current);
      }),
      messages_(messages),
      shell_(shell)
{
    setWindowTitle(UiText(UserText::MainWindowTitle));
    auto* client = new QWidget(this);
    client->setAutoFillBackground(true);
    QPalette white = client->palette();
    white.setColor(QPalette::Window, palette::kWhite);
    client->setPalette(white);
    setCentralWidget(client);

    BuildOwnControls(client);
    BuildParts(client, messages, shell);
    ConnectParts();
    OrderFocus();

    move(0, 0);
    FitOuterSize();
}

MainWindow::~MainWindow() = default;

void MainWindow::BuildOwnControls(QWidget* client)
{
    reportButton_ = new QPushButton(UiText(UserText::ReportButton), client);
    reportButton_->setObjectName(QStringLiteral("reportButton"));
    reportButton_->setGeometry(115, 268, 210, 25);
    reportButton_->setEnabled(false);

    calculateButton_ = new QPushButton(UiText(UserText::CalculateButton), client);
    calculateButton_->setObjectName(QStringLiteral("calculateButton"));
    calculateButton_->setGeometry(16, 268, 85, 25);

    // The four items do not fit the window's width on one row: the bar wraps, and the window
    // grows by the rows beyond the first (FitOuterSize).
    menu_ = new MenuBarRows(this);
    menu_->setObjectName(QStringLiteral("menu"));
    setMenuWidget(menu_);
    aboutItem_ = menu_->AddItem(UiText(UserText::AboutMenuItem));
    licenceItem_ = menu_->AddItem(UiText(UserText::LicenceMenuItem));
    for (QAction* item : {aboutItem_, licenceItem_})
        item->setShortcut(AltAndFirstLetter(item->text()));
    // After the program's own two items; "Открыть…" shares its first letter with "О программе",
    // so both take the desktop's usual keys.
    openItem_ = menu_->AddItem(UiText(UserText::OpenMenuItem));
    openItem_->setShortcut(QKeySequence::Open);
    saveAsItem_ = menu_->AddItem(UiText(UserText::SaveAsMenuItem));
    saveAsItem_->setShortcut(QKeySequence::SaveAs);

    siteButton_ = new SiteButton(client);
    siteButton_->setObjectName(QStringLiteral("siteButton"));
    siteButton_->setGeometry(SiteButtonSlide::kStartPosition, 268, 215, 25);
    AttachHint(siteButton_, UiText(UserText::SiteButtonHint), HintStyle::Plain);
    // Outside the window until the first calculation slides it in: no focus on what cannot be seen.
    siteButton_->setFocusPolicy(Qt::NoFocus);
    slide_ = new SiteButtonSlide(siteButton_, this);
    PutSiteButtonUnderTheButtons();

    progressBar_ = new ReportProgressBar(client);
    progressBar_->setObjectName(QStringLiteral("progressBar"));
    progressBar_->setGeometry(331, 10, 10, 475);

    tabs_ = new QTabWidget(client);
    tabs_->setObjectName(QStringLiteral("tabs"));
    tabs_->setGeometry(14, 300, 315, 185);
    for (ResultTab tab : kResultTabs)
        tabs_->addTab(new QWidget(), UiText(ResultTabTexts(tab).tab));
}

// The site button passes under the calculate button and comes to rest under the report button:
// both stay visible, and a click on either never reaches the site button.
void MainWindow::PutSiteButtonUnderTheButtons()
{
    calculateButton_->raise();
    reportButton_->raise();
}

void MainWindow::BuildParts(QWidget* client, MessageService& messages, ShellService& shell)
{
    // Pages built later lie above those built earlier: the general page ends on top.
    pages_[EnumeratorIndex(ResultTab::Glazing)] = new GlazingPage(calculation_, client);
    licenceWindow_ = new HelpWindow("Str1", {{494, 348}, true}, this);
    aboutWindow_ = new HelpWindow("Str2", {{428, 309}, false}, this);
    sourceData_ = new SourceDataPanel(calculation_, client);
    roomVolumeWindow_ = new RoomVolumeWindow(messages, this);
    // The report prints the last complete calculation as it was, never the named values edited since.
    report_ = new ReportRunner([this] { return calculator_.ReportContent(); }, shell, messages, this);
    pages_[EnumeratorIndex(ResultTab::Deflector)] = new DeflectorPage(calculation_, client);
    pages_[EnumeratorIndex(ResultTab::Grille)] = new GrillePage(calculation_, client);
    pages_[EnumeratorIndex(ResultTab::General)] = new GeneralResultsPage(calculation_, client);
    pages_[EnumeratorIndex(ResultTab::Glazing)]->setObjectName(QStringLiteral("glazingPage"));
    pages_[EnumeratorIndex(ResultTab::Deflector)]->setObjectName(QStringLiteral("deflectorPage"));
    pages_[EnumeratorIndex(ResultTab::Grille)]->setObjectName(QStringLiteral("grillePage"));
    pages_[EnumeratorIndex(ResultTab::General)]->setObjectName(QStringLiteral("generalPage"));
    licenceWindow_->setObjectName(QStringLiteral("licenceWindow"));
    aboutWindow_->setObjectName(QStringLiteral("aboutWindow"));
}

void MainWindow::ConnectParts()
{
    connect(calculateButton_, &QPushButton::clicked, this, &MainWindow::RunCalculation);
    connect(reportButton_, &QPushButton::clicked, report_, &ReportRunner::StartReport);
    connect(report_, &ReportRunner::Progress, progressBar_, &ReportProgressBar::ShowReportStep);
    connect(siteButton_, &SiteButton::clicked, this,
            [this] { shell_.Open(SiteButtonTarget(BuildMakerSite(), ProgramFolder())); });
    connect(siteButton_, &SiteButton::FocusLeft, this, &MainWindow::PutSiteButtonUnderTheButtons);
    connect(tabs_, &QTabWidget::currentChanged, this, &MainWindow::ShowTab);
    connect(aboutItem_, &QAction::triggered, aboutWindow_, &HelpWindow::ShowHelp);
    connect(licenceItem_, &QAction::triggered, licenceWindow_, &HelpWindow::ShowHelp);
    connect(openItem_, &QAction::triggered, this, &MainWindow::OpenInputsFile);
    connect(saveAsItem_, &QAction::triggered, this, &MainWindow::SaveInputsAs);
    connect(menu_, &MenuBarRows::RowsChanged, this, &MainWindow::FitOuterSize);
    connect(sourceData_, &SourceDataPanel::RoomVolumeRequested, roomVolumeWindow_, &RoomVolumeWindow::ShowRoomVolume);
    connect(roomVolumeWindow_, &RoomVolumeWindow::RoomVolumeComputed, sourceData_, &SourceDataPanel::ApplyRoomVolume);
    // A source input changed after a calculation: its report would no longer match the inputs.
    calculation_.SetCalculationOutdatedHandler([this] { reportButton_->setEnabled(false); });
}

// Tab visits the controls in reading order: the source data, the two buttons (and the site button
// once it has slid in), the tab bar, then the fields of the page in front; the page fields behind
// it are skipped. The focus starts at the boiler type.
void MainWindow::OrderFocus()
{
    std::vector<QWidget*> order = sourceData_->ControlsInReadingOrder();
    order.insert(order.end(), {calculateButton_, reportButton_, siteButton_, tabs_});
    for (ResultPage* page : pages_) {
        const std::vector<QWidget*> fields = page->FieldsInReadingOrder();
        order.insert(order.end(), fields.begin(), fields.end());
    }
    OrderKeyboardFocus(order);
    order.front()->setFocus();
    KeepFocusOnFrontPage(tabs_->currentIndex());
}

void MainWindow::KeepFocusOnFrontPage(int front)
{
    QWidget* focus = QApplication::focusWidget();
    for (int tab = 0; tab < static_cast<int>(pages_.size()); ++tab) {
        ResultPage* page = pages_[static_cast<std::size_t>(tab)];
        page->SetReachableByTab(tab == front);
        // A field of a page that has gone behind would keep a focus no one can see.
        if (tab != front && focus && page->isAncestorOf(focus))
            tabs_->setFocus();
    }
}

void MainWindow::LoadInputs(const std::filesystem::path& named)
{
    inputsFile_.Load(named);
    sourceData_->FillFields();
    setWindowTitle(QString::fromStdString(inputsFile_.WindowTitle()));
}

const QList<QAction*>& MainWindow::MenuItems() const { return menu_->Items(); }

void MainWindow::OpenInputsFile()
{
    const std::optional<std::filesystem::path> file = askForFile_(InputsFileQuestion::Open, inputsFile_.NamedFile());
    if (file && inputsFile_.Open(*file)) {
        sourceData_->FillFields();
        setWindowTitle(QString::fromStdString(inputsFile_.WindowTitle()));
    }
}

void MainWindow::SaveInputsAs()
{
    const std::optional<std::filesystem::path> file = askForFile_(InputsFileQuestion::SaveAs, inputsFile_.NamedFile());
    if (file && inputsFile_.SaveAs(*file))
        setWindowTitle(QString::fromStdString(inputsFile_.WindowTitle()));
}

void MainWindow::RunCalculation()
{
    const CalculationOutcome outcome = calculator_.Calculate();
    // Without a power unit, or with an impossible source value, nothing was calculated, and the
    // pages keep what they show.
    if (outcome.Ran()) {
        for (ResultPage* page : pages_)
            page->Refresh();
    }
    slide_->Restart();
    siteButton_->setFocusPolicy(Qt::TabFocus);
    // After a failed step the named values mix new results with stale ones, whose report would
    // print equations that do not hold: only a calculation without failure can be reported, and
    // only until a source input changes.
    reportButton_->setEnabled(calculator_.ReportReady());
}

void MainWindow::ShowTab(int index)
{
    if (index >= 0 && index < static_cast<int>(pages_.size())) {
        pages_[static_cast<std::size_t>(index)]->ShowPage();
        KeepFocusOnFrontPage(index);
    }
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (!shutDown_) {
        for (QWidget* window : {static_cast<QWidget*>(licenceWindow_), static_cast<QWidget*>(aboutWindow_),
                                static_cast<QWidget*>(roomVolumeWindow_)})
            window->close();
        const std::optional<ShownMessage> notSaved = inputsFile_.SaveOnClose();
        // From here on nothing reacts: no slide tick, no report step, no signal of a part, and no
        // further close event (one may come while the message box below is open) saves or tells.
        shutDown_ = true;
        slide_->Stop();
        delete report_;
        report_ = nullptr;
        for (QObject* part : centralWidget()->findChildren<QObject*>())
            part->blockSignals(true);
        // The typed values are lost: the user hears of it once, and the window closes.
        if (notSaved)
            messages_.ShowMessage(notSaved->caption, notSaved->text);
    }
    QMainWindow::closeEvent(event);
}

void MainWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    FitOuterSize();
}

void MainWindow::moveEvent(QMoveEvent* event)
{
    QMainWindow::moveEvent(event);
    FitOuterSize();
}

// The window's outer size is fixed at 351 × 550 whatever frame the window manager draws, and one
// menu row taller for each row the menu bar wraps onto, so that the client area under it keeps its
// size: the client size is what the frame leaves of it. Frame sizes are known only once the window
// is shown, so this runs again when the window appears, when the frame moves it and when the menu
// bar's rows change.
void MainWindow::FitOuterSize()
{
    const QRect outer = frameGeometry();
    const QRect inner = geometry();
    const QSize client(kOuterWidth - (outer.width() - inner.width()),
                       kOuterHeight + menu_->HeightBeyondFirstRow() - (outer.height() - inner.height()));
    if (client != size() || minimumSize() != client || maximumSize() != client)
        setFixedSize(client);
}

}  // namespace zef
