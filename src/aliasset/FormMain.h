#pragma once
// The alias utility's window. Showing it does all the work: read the folder
// of the shape tables from "ldcfg.ini" (absolute, or relative to the top of
// the install tree), point the alias "shape" at it, log what happened in
// "ldlog.txt" (both beside the program) and end. The log keeps its newest
// entries when it is full.
#include "launcher/OInfo.h"

#include <QDateTime>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

namespace aliasset {

inline constexpr char configFileName[] = "ldcfg.ini";
inline constexpr char logFileName[] = "ldlog.txt";

class TFormMain : public QWidget {
    Q_OBJECT
public:
    // `programFolder` holds the two files: the utility's own folder unless a
    // test says otherwise.
    explicit TFormMain(const QString& programFolder = QString(), QWidget* parent = nullptr);

    // The whole run: FormShow, with any error it raises shown in the default
    // error message, which ends the program without writing the log.
    void run();

    void FormShow();
    void FormClose();
    void Action1();
    bool ReadAliasPath();
    bool UpdateAlias();
    void WriteLog(const QString& kind, const QString& message);

    // The log key of an entry: date and time in the system's short date and
    // long time formats, then the kind.
    static QString logKey(const QDateTime& when, const QString& kind);

    QString AliasPath;
    QString LogFile;
    std::unique_ptr<kv::TInfo> LogList;
    // The clock of the log entries.
    std::function<QDateTime()> now = [] { return QDateTime::currentDateTime(); };

signals:
    // The program is to end with this exit code.
    void ended(int exitCode);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

    // A folder named relative to the top of the install tree, made absolute.
    QString inInstallRoot(const QString& relative) const;

private:
    QString filePath(const char* name) const;

    QString folder_;
    bool started_ = false;
};

}  // namespace aliasset
