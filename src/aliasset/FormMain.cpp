/*
 * The alias utility's window runs once: the first show queues run on the event loop, and FormShow
 * loads the existing log beside the program and calls Action1. Action1 reads the alias folder,
 * updates the alias and logs each step. It then saves the log and emits ended(0). WriteLog needs
 * the LogList that FormShow creates. FormClose saves the log again on close unless run's error
 * path has already discarded it.
 */
#include "aliasset/FormMain.h"

#include "aliasset/para.h"
#include "launcher/kvStr.h"
#include "platform/dialogs/DialogService.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QTimer>
#include <QVBoxLayout>

#include <exception>

namespace aliasset {

// An empty folder means the folder the running executable is in.
TFormMain::TFormMain(const QString& programFolder, QWidget* parent)
    : QWidget(parent), folder_(programFolder.isEmpty() ? QCoreApplication::applicationDirPath() : programFolder) {
    setObjectName(QStringLiteral("FormMain"));
    setWindowTitle(QStringLiteral("Database alias"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Setting up the shape database alias..."), this));
    setFixedSize(340, 70);
}

// Trailing separators are stripped before the name is joined, so "C:/tools/" and "C:/tools" both
// give "C:/tools" plus separator plus name; a one-character folder is left as it is.
QString TFormMain::filePath(const char* name) const {
    QString folder = folder_;
    while (folder.size() > 1 && kv::isSeparator(folder.back())) folder.chop(1);
    return folder + QDir::separator() + QString::fromLatin1(name);
}

void TFormMain::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // showEvent comes again after each hide and show; only the first one starts the run.
    if (started_) return;
    started_ = true;
    // From the event loop, so that ending the program ends its loop.
    QTimer::singleShot(0, this, &TFormMain::run);
}

void TFormMain::closeEvent(QCloseEvent* event) {
    FormClose();
    QWidget::closeEvent(event);
}

// On an error the log is dropped, so the FormClose that follows on closing saves nothing and ended
// carries exit code 1.
void TFormMain::run() {
    try {
        FormShow();
    } catch (const std::exception& error) {
        LogList.reset();
        dialogs::showDefaultError(QString::fromUtf8(error.what()));
        emit ended(1);
    }
}

void TFormMain::FormShow() {
    LogFile = filePath(logFileName);
    LogList = std::make_unique<kv::TInfo>(kv::WhenFull::DropOldest);
    // An existing log is loaded so new entries join the old ones.
    if (QFileInfo::exists(LogFile)) LogList->LoadFromFile(LogFile);
    Action1();
}

void TFormMain::FormClose() {
    if (!LogList) return;
    LogList->SaveToFile(LogFile);
    LogList.reset();
}

void TFormMain::Action1() {
    WriteLog(QStringLiteral("Info"), QStringLiteral("Action1 starting"));
    if (!ReadAliasPath())
        WriteLog(QStringLiteral("Err"), QStringLiteral("Failed to find alias path."));
    else if (!UpdateAlias())
        WriteLog(QStringLiteral("Err"), QStringLiteral("Failed to update DB alias."));
    WriteLog(QStringLiteral("Info"), QStringLiteral("Action1 ending"));
    LogList->SaveToFile(LogFile);
    emit ended(0);
}

// A folder without a leading separator or drive: one inside the install tree.
static bool isRelativeFolder(const QString& path) {
    // Expects a non-empty path, because path[0] is read; ReadAliasPath tests for empty before
    // calling. "D:\shapes" and "\shapes" count as absolute, "data\shapes" as relative.
    const bool drive = path.size() >= 2 && path[1] == QLatin1Char(':') && path[0].isLetter();
    return !drive && !kv::isSeparator(path[0]);
}

// For example, with folder_ "/app/bin/util" and relative "data" the result is "/app/data" in
// native separators.
QString TFormMain::inInstallRoot(const QString& relative) const {
    // The utility stands two folders below the top of the install tree.
    return QDir::toNativeSeparators(
        QDir::cleanPath(QDir(folder_).absoluteFilePath(QStringLiteral("../../") + relative)));
}

bool TFormMain::ReadAliasPath() {
    const QString config = filePath(configFileName);
    if (!QFileInfo(config).isFile()) return false;
    kv::TInfo info;
    info.LoadFromFile(config);
    AliasPath = kv::CleanPath(kv::TrimControl(info.GetValue(QStringLiteral("dbAliasPath"))));
    if (!AliasPath.isEmpty() && isRelativeFolder(AliasPath)) AliasPath = inInstallRoot(AliasPath);
    return !AliasPath.isEmpty();
}

bool TFormMain::UpdateAlias() {
    return !AliasPath.isEmpty() && UpdateDbAlias(QStringLiteral("shape"), AliasPath, QStringLiteral("C:\\"));
}

// The system's long time format without its time-zone name, which a clock
// time in a log key does not carry.
static QString longTimeFormat(const QLocale& locale) {
    // Drops every unquoted 't', the time-zone letter, and keeps quoted literal text; simplified
    // then removes the space that is left. For example, "h:mm:ss AP t" becomes "h:mm:ss AP".
    QString format = locale.timeFormat(QLocale::LongFormat);
    QString out;
    bool quoted = false;
    for (const QChar c : format) {
        if (c == QLatin1Char('\'')) quoted = !quoted;
        if (!quoted && c == QLatin1Char('t')) continue;
        out += c;
    }
    return out.simplified();
}

QString TFormMain::logKey(const QDateTime& when, const QString& kind) {
    const QLocale system = QLocale::system();
    // The kind follows the time with no space between, as in "…10:15:03 AMInfo".
    return system.toString(when.date(), QLocale::ShortFormat) + QLatin1Char(' ') +
           system.toString(when.time(), longTimeFormat(system)) + kind;
}

void TFormMain::WriteLog(const QString& kind, const QString& message) {
    // Reads the clock through the replaceable now member, so a test can fix the time in each key.
    LogList->AddValue(logKey(now(), kind), message);
}

}  // namespace aliasset

#include "moc_FormMain.cpp"
