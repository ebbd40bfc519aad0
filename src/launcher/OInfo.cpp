/*
 * Keeps up to Capacity key=value pairs in two parallel fixed arrays; the first count_ entries are
 * in use, in insertion order. LoadFromFile reads the bytes and LoadFromBytes splits them into
 * lines, skips blank and comment lines, and appends each pair through append. On a full list,
 * append either refuses the pair or first shifts out the oldest one. SaveToFile writes the pairs
 * back as CR LF lines. SetValue updates the first matching key or falls back to AddValue, which
 * reports a refusal in an error box, whereas loading reports it by throwing.
 */
#include "launcher/OInfo.h"

#include "launcher/kvStr.h"
#include "platform/dialogs/DialogService.h"
#include "platform/files/AtomicWrite.h"

#include <QFile>
#include <QStringList>

#include <algorithm>

namespace kv {
namespace {

// Only a to z are changed, so non-ASCII letters compare exactly.
QChar asciiUpper(QChar c) {
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ? QChar(c.unicode() - 'a' + 'A') : c;
}

// Lines end with CR LF, LF or a lone CR.
QStringList splitLines(const QString& text) {
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c != QLatin1Char('\n') && c != QLatin1Char('\r')) continue;
        lines.append(text.mid(start, i - start));
        // A CR directly followed by LF ends one line, not two, and a text ending in a line break
        // yields no empty last line. For example, "a", CR LF, "b", LF gives the two lines "a" and
        // "b".
        if (c == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n')) ++i;
        start = i + 1;
    }
    if (start < text.size()) lines.append(text.mid(start));
    return lines;
}

bool isSkipped(const QString& line) {
    const QString t = TrimControl(line);
    return t.isEmpty() || t.startsWith(QLatin1Char(';'));
}

}  // namespace

TInfo::TInfo(WhenFull whenFull) : whenFull_(whenFull) { Clear(); }

void TInfo::Clear() { count_ = 0; }

bool TInfo::sameKey(const QString& a, const QString& b) {
    if (a.size() != b.size()) return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (asciiUpper(a[i]) != asciiUpper(b[i])) return false;
    return true;
}

QString TInfo::fullListText(const QString& key) {
    return QStringLiteral("The list is full: it holds at most %1 key=value pairs, so \"%2\" was not stored.")
        .arg(Capacity)
        .arg(key);
}

int TInfo::find(const QString& key) const {
    for (int i = 0; i < count_; ++i)
        if (sameKey(keys_[static_cast<std::size_t>(i)], key)) return i;
    return -1;
}

void TInfo::dropOldest() {
    // Shifts every used pair one place down, dropping index 0. append calls this only on a full
    // list, so count_ is above 0 here.
    std::move(keys_.begin() + 1, keys_.begin() + count_, keys_.begin());
    std::move(values_.begin() + 1, values_.begin() + count_, values_.begin());
    --count_;
}

bool TInfo::append(const QString& key, const QString& value) {
    if (isFull() && whenFull_ == WhenFull::DropOldest) dropOldest();
    if (isFull()) return false;
    keys_[static_cast<std::size_t>(count_)] = key;
    values_[static_cast<std::size_t>(count_)] = value;
    ++count_;
    return true;
}

bool TInfo::LoadFromFile(const QString& fileName) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw InfoFileError(QStringLiteral("Cannot read file %1: %2").arg(fileName, file.errorString()));
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw InfoFileError(QStringLiteral("Cannot read file %1: %2").arg(fileName, file.errorString()));
    LoadFromBytes(bytes, fileName);
    return true;
}

void TInfo::LoadFromBytes(const QByteArray& bytes, const QString& sourceName) {
    // Starts over from an empty list. If a throw happens below, the list keeps the pairs appended
    // up to that point.
    count_ = 0;
    for (const QString& line : splitLines(QString::fromUtf8(bytes))) {
        if (isSkipped(line)) continue;
        // The key is the text before the first '=', and the value is the text between the first
        // and second '='. GetToken trims spaces and tabs from the line's ends first.
        if (!append(GetToken(line, 1, QLatin1Char('=')), GetToken(line, 2, QLatin1Char('='))))
            throw InfoFileError(
                QStringLiteral("File %1 holds more than %2 key=value pairs.").arg(sourceName).arg(Capacity));
    }
}

bool TInfo::SaveToFile(const QString& fileName) const {
    QByteArray bytes;
    for (int i = 0; i < count_; ++i) bytes += (keyAt(i) + QLatin1Char('=') + valueAt(i)).toUtf8() + "\r\n";
    try {
        files::writeAtomically(fileName, bytes);
    } catch (const files::WriteError& error) {
        throw InfoFileError(QString::fromStdString(error.what()));
    }
    return true;
}

bool TInfo::SetValue(const QString& key, const QString& value) {
    if (key.isEmpty()) {
        dialogs::showError(QStringLiteral("Caption not defined"));
        return false;
    }
    const int index = find(key);
    if (index >= 0) {
        // The key is rewritten as well, so the stored letter case becomes this call's.
        keys_[static_cast<std::size_t>(index)] = key;
        values_[static_cast<std::size_t>(index)] = value;
        return true;
    }
    return AddValue(key, value);
}

bool TInfo::AddValue(const QString& key, const QString& value) {
    if (append(key, value)) return true;
    dialogs::showError(fullListText(key));
    return false;
}

void TInfo::GetValue(const QString& key, QString& value) const {
    const int index = find(key);
    value = index >= 0 ? values_[static_cast<std::size_t>(index)] : QString();
}

QString TInfo::GetValue(const QString& key) const {
    QString value;
    GetValue(key, value);
    return value;
}

}  // namespace kv
