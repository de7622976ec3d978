// The worksheet with a battery other than the built-in WAIS-III: the Battery menu, and the
// battery and its last scores kept beside the state file.
#include "ProgramSettings.h"
#include "StateFilePath.h"
#include "TemplateForm.h"

#include "battery/BatteryFile.h"
#include "entry/StateFile.h"
#include "entry/StateFileLocation.h"
#include "files/TextFile.h"
#include "matrixentry/MatrixEntryDialog.h"
#include "dialogs/ErrorDisplay.h"
#include "dialogs/MessageBox.h"
#include "dialogs/OpenFileDialog.h"
#include "wording/BatteryWording.h"

#include <QActionGroup>
#include <QContextMenuEvent>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QShortcut>

#include <filesystem>
#include <memory>

namespace {

// Beside the WAIS-III's state file, in the folder it lies in.
constexpr const char* BatteryScoresFileName = "battery_scores.txt";

// None when the program keeps no state file.
std::optional<std::string> BesideStateFile(const std::optional<std::string>& stateFilePath,
                                           const char* name)
{
    if (!stateFilePath)
        return std::nullopt;
    return (std::filesystem::path(*stateFilePath).parent_path() / name).string();
}

void ShowUnusableBattery(const QString& path, const BatteryFileError& error)
{
    MessageBox::Warning(QString::fromStdString(
        UnusableBatteryMessage(QFileInfo(path).fileName().toStdString(), error.what())));
}

// None when the file cannot be read or holds no battery, once the user has been told why.
std::optional<Battery> ReadBatteryShowingProblems(const std::string& path)
{
    std::optional<Battery> battery;
    try {
        ErrorDisplay::Guard([&] { battery = ReadBatteryFile(path); });
    } catch (const BatteryFileError& error) {
        ShowUnusableBattery(QString::fromStdString(path), error);
    }
    return battery;
}

} // namespace

const Battery& TfrmTemplate::batteryInUse() const
{
    return m_battery ? *m_battery : Wais3Battery();
}

int TfrmTemplate::inputCount() const
{
    return batteryInUse().indexCount();
}

std::optional<std::string> TfrmTemplate::scoresFilePath() const
{
    return IsWais3(batteryInUse()) ? m_stateFilePath
                                   : BesideStateFile(m_stateFilePath, BatteryScoresFileName);
}

std::optional<std::string> TfrmTemplate::batteryFilePath() const
{
    return BesideStateFile(m_stateFilePath, KeptBatteryFileName);
}

void TfrmTemplate::createBatteryMenu()
{
    mnuBattery = new QMenu(QString::fromUtf8(BatteryMenuCaption), this);
    mnuBattery->setObjectName(QStringLiteral("mnuBattery"));
    mnuBattery->setAccessibleName(QString::fromUtf8(BatteryMenuCaption));
    mnuOpenBattery = mnuBattery->addAction(QString::fromUtf8(OpenBatteryItem));
    mnuMatrixEntry = mnuBattery->addAction(QString::fromUtf8(MatrixEntryItem));
    mnuBattery->addSeparator();
    mnuBatteryInUse = mnuBattery->addAction(QString());
    mnuWais3 = mnuBattery->addAction(QString::fromUtf8(Wais3Item));
    auto* inUse = new QActionGroup(mnuBattery);
    for (QAction* battery : {mnuBatteryInUse, mnuWais3}) {
        battery->setCheckable(true);
        inUse->addAction(battery);
    }
    // Choosing the battery in use again changes nothing.
    connect(mnuBatteryInUse, &QAction::triggered, this, &TfrmTemplate::markBatteryInUse);
    connect(mnuOpenBattery, &QAction::triggered, this, &TfrmTemplate::mnuOpenBatteryClick);
    connect(mnuMatrixEntry, &QAction::triggered, this, &TfrmTemplate::mnuMatrixEntryClick);
    connect(mnuWais3, &QAction::triggered, this, &TfrmTemplate::mnuWais3Click);
    mnuBattery->addSeparator();
    mnuReliabilityAnalyses = mnuBattery->addAction(QString::fromUtf8(ReliabilityAnalysesItem));
    mnuReliabilityAnalyses->setCheckable(true);
    mnuReliabilityAnalyses->setChecked(ReliabilityAnalysesWanted());
    connect(mnuReliabilityAnalyses, &QAction::triggered, this,
            &TfrmTemplate::mnuReliabilityAnalysesClick);

    // F10 opens it where a menu bar's first menu would open.
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), this);
    connect(f10, &QShortcut::activated, this,
            [this] { showBatteryMenu(DescripFld->mapToGlobal(QPoint(0, 0))); });
    setAccessibleDescription(QString::fromUtf8(BatteryMenuHint));
    for (QLineEdit* field : entryFields())
        offerBatteryMenuIn(field,
                           [field](const QPoint&) { return field->createStandardContextMenu(); });
    offerBatteryMenuIn(memoComments, [this](const QPoint& at) {
        return memoComments->createStandardContextMenu(at);
    });
    markBatteryInUse();
}

void TfrmTemplate::markBatteryInUse()
{
    // The score rows are shown once before the menu is made.
    if (mnuBattery == nullptr)
        return;
    const bool wais3 = IsWais3(batteryInUse());
    // An ampersand in the battery's name is shown, not taken for an access key.
    mnuBatteryInUse->setText(wais3 ? QString()
                                   : QString::fromStdString(m_battery->name).replace('&', "&&"));
    mnuBatteryInUse->setVisible(!wais3);
    mnuBatteryInUse->setChecked(!wais3);
    mnuWais3->setChecked(wais3);
}

void TfrmTemplate::offerBatteryMenuIn(QWidget* field,
                                      const std::function<QMenu*(const QPoint&)>& ownMenu)
{
    field->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(field, &QWidget::customContextMenuRequested, this,
            [this, field, ownMenu](const QPoint& at) {
                std::unique_ptr<QMenu> menu(ownMenu(at));
                menu->addSeparator();
                menu->addMenu(mnuBattery);
                menu->exec(field->mapToGlobal(at));
            });
}

void TfrmTemplate::showBatteryMenu(const QPoint& globalPlace)
{
    mnuBattery->popup(globalPlace);
    // Chosen at once, as a menu opened from the keyboard should be: the arrows move on from
    // it and Enter takes it.
    mnuBattery->setActiveAction(mnuOpenBattery);
}

// A right click on the window, or the context-menu key, opens the battery menu; in the
// fields and the notes it opens their own menus, which end in the battery menu.
void TfrmTemplate::contextMenuEvent(QContextMenuEvent* event)
{
    showBatteryMenu(event->globalPos());
}

void TfrmTemplate::mnuOpenBatteryClick()
{
    const std::optional<QString> chosen = OpenFileDialog::Run(
        this, QStringLiteral("Battery files (*") + QLatin1String(BatteryFileSuffix) +
                  QStringLiteral(" *") + QLatin1String(TomlFileSuffix) +
                  QStringLiteral(");;All files (*)"));
    if (chosen)
        openBatteryFile(*chosen);
}

void TfrmTemplate::mnuMatrixEntryClick()
{
    MatrixEntryDialog dialog(batteryInUse(), this);
    if (dialog.exec() == QDialog::Accepted)
        useBattery(dialog.battery());
}

void TfrmTemplate::mnuWais3Click()
{
    if (m_battery)
        useBattery(Wais3Battery());
}

void TfrmTemplate::mnuReliabilityAnalysesClick(bool checked)
{
    KeepReliabilityAnalysesWanted(checked);
}

void TfrmTemplate::openBatteryFile(const QString& path)
{
    if (const std::optional<Battery> battery =
            ReadBatteryShowingProblems(QFile::encodeName(path).toStdString()))
        ErrorDisplay::Guard([&] { useBattery(*battery); });
}

// A battery is kept only while it is in use: the built-in WAIS-III needs no file, and a new
// battery starts without the last one's scores. A WAIS-III with reliabilities is kept as any
// battery is, and takes the WAIS-III's own scores. Should the battery not be kept, it is
// still used until the program ends.
void TfrmTemplate::useBattery(const Battery& battery)
{
    if (const std::optional<std::string> scores =
            BesideStateFile(m_stateFilePath, BatteryScoresFileName))
        DeleteFileIfPresent(*scores);
    const std::optional<std::string> kept = batteryFilePath();
    for (QLineEdit* field : entryFields())
        field->clear();
    if (IsBuiltInWais3(battery)) {
        if (kept)
            DeleteFileIfPresent(*kept);
        m_battery.reset();
    } else {
        m_battery = battery;
        if (kept)
            ErrorDisplay::Guard([&] {
                CreateStateFileFolder(*kept);
                CheckStateFileFolder(*kept, ProgramFolder());
                WriteBatteryFile(*kept, *m_battery);
            });
    }
    ErrorDisplay::Guard([this] { LoadPreviousData(); });
    if (isVisible())
        FormShow();
}

// The battery of the last run, when one other than the built-in WAIS-III was in use. One
// that can no longer be read is reported, and the WAIS-III takes its place.
void TfrmTemplate::restoreBattery()
{
    const std::optional<std::string> path = batteryFilePath();
    if (!path || !FileExists(*path))
        return;
    bool folderTrusted = false;
    ErrorDisplay::Guard([&] {
        CheckStateFileFolder(*path, ProgramFolder());
        folderTrusted = true;
    });
    if (!folderTrusted)
        return;
    std::optional<Battery> battery = ReadBatteryShowingProblems(*path);
    if (battery && !IsBuiltInWais3(*battery))
        m_battery = std::move(battery);
}
