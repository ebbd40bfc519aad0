/*
 * Implements small line, path and host helpers. TrimControl and TrimBlanks cut characters at the
 * ends, and CountTokens and GetToken split a line at a delimiter. CleanPath and ExtractDir accept
 * either separator. The remaining functions hand off to the dialog and shell services, turning a
 * single-instance failure into std::runtime_error.
 */
#include "launcher/kvStr.h"

#include "platform/dialogs/DialogService.h"
#include "platform/shell/OpticalDrives.h"
#include "platform/shell/ShellService.h"
#include "platform/shell/SingleInstance.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include <stdexcept>

namespace kv {

bool isBlankOrControl(QChar c) { return c.unicode() <= 0x20; }

QString TrimControl(const QString& s) {
    qsizetype first = 0;
    qsizetype last = s.size() - 1;
    while (first <= last && isBlankOrControl(s[first])) ++first;
    while (last >= first && isBlankOrControl(s[last])) --last;
    // In an all-blank text, first ends one past last, so mid takes 0 characters and gives the
    // empty text.
    return s.mid(first, last - first + 1);
}

QString TrimBlanks(const QString& s) {
    // A single space or tab is returned as it is, not trimmed.
    if (s.size() <= 1) return s;
    const auto blank = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); };
    qsizetype first = 0;
    qsizetype last = s.size() - 1;
    while (first <= last && blank(s[first])) ++first;
    while (last >= first && blank(s[last])) --last;
    return s.mid(first, last - first + 1);
}

int CountTokens(const QString& s, QChar delim) {
    const QString t = TrimControl(s);
    if (t.isEmpty()) return 0;
    return static_cast<int>(t.count(delim)) + 1;
}

// Example: "a=b=c" with n 2 gives count 3. The first '=' moves from to 2, and the second is the
// 2nd delimiter, setting end to 3, so the result is "b". With n 3, no delimiter sets end, so the
// field runs to the text's end and the result is "c".
QString GetToken(const QString& s, int n, QChar delim) {
    const QString t = TrimBlanks(s);
    const int count = CountTokens(t, delim);
    if (s.isEmpty() || n < 1 || count < n) return {};
    qsizetype from = 0;
    qsizetype end = t.size();  // one past the field's last character
    int k = 0;
    for (qsizetype i = 0; i < t.size(); ++i) {
        if (t[i] != delim) continue;
        if (++k == n) {
            end = i;
            break;
        }
        from = i + 1;
    }
    if (count == n) end = t.size();
    // An empty field gives the empty text, as in "a==c" with n 2.
    return end > from ? t.mid(from, end - from) : QString();
}

void ShowInfoBox(const QString& caption, const QString& text) { dialogs::showInformation(caption, text); }

void RunProgram(const QString& fileName, const QString& params, const QString& folder, int /*showCmd*/) {
    // Without parameters, everything goes to the shell. With parameters, only an executable file
    // is started directly with the split parameters; anything else is opened through the shell and
    // the parameters are dropped.
    if (params.trimmed().isEmpty()) {
        shell::open(fileName, folder);
        return;
    }
    const QFileInfo info(fileName);
    if (info.isFile() && info.isExecutable())
        shell::service().startProgram(fileName, QProcess::splitCommand(params), folder);
    else
        shell::open(fileName, folder);
}

bool isSeparator(QChar c) { return c == QLatin1Char('\\') || c == QLatin1Char('/'); }

QString CleanPath(const QString& s) {
    const QString t = TrimControl(s);
    if (t.size() < 2) return {};
    const bool twoLeading = isSeparator(t[0]) && isSeparator(t[1]);
    const QChar host = QDir::separator();
    QString result;
    result.reserve(t.size() + 1);
    if (twoLeading) result += host;
    // A run of separators is written once, at its last separator. For example, "//srv//a\b" gives
    // "//srv/a/b" when the host separator is "/", and a trailing separator stays.
    for (qsizetype i = 0; i < t.size(); ++i) {
        if (!isSeparator(t[i])) {
            result += t[i];
        } else if (i + 1 == t.size() || !isSeparator(t[i + 1])) {
            result += host;
        }
    }
    return result;
}

QString ExtractDir(const QString& s) {
    for (qsizetype i = s.size() - 1; i >= 0; --i)
        if (isSeparator(s[i])) return s.left(i);
    return {};
}

QStringList GetCDDrives() { return shell::opticalMountPoints(); }

QString FindOnCD(const QString& path) {
    QString relative = path;
    relative.replace(QLatin1Char('\\'), QLatin1Char('/'));
    while (relative.startsWith(QLatin1Char('/'))) relative.remove(0, 1);
    if (relative.isEmpty()) return {};
    for (const QString& drive : GetCDDrives()) {
        const QString candidate =
            drive.endsWith(QLatin1Char('/')) ? drive + relative : drive + QLatin1Char('/') + relative;
        if (QFileInfo(candidate).isFile()) return QDir::toNativeSeparators(candidate);
    }
    return {};
}

bool CheckAppAlreadyRunning(const QString& name, bool activate, bool closeMapping) {
    try {
        // closeMapping is passed negated.
        return shell::checkAlreadyRunning(name, activate, !closeMapping);
    } catch (const shell::InstanceError& error) {
        throw std::runtime_error(error.step() == shell::InstanceError::Step::Register
                                     ? "CheckAppAlreadyRunning: can't create file mapping"
                                     : "CheckAppAlreadyRunning: can't create map view of file.");
    }
}

}  // namespace kv
