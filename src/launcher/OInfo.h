#pragma once
// TInfo: a fixed-size list of key=value pairs read from and written to a text
// file. Keys compare with ASCII letter case ignored; keys and values are kept
// letter for letter.
//
// File format: one pair a line, key "=" value, written with CR LF. Lines that
// are blank or begin with ";" (after blanks and control characters) are
// skipped; a line without "=" is a key with an empty value; text after a
// second "=" is dropped.
#include <QByteArray>
#include <QString>

#include <array>
#include <stdexcept>

namespace kv {

// A key=value file that cannot be read or written, or holds more pairs than
// the list has room for.
class InfoFileError : public std::runtime_error {
public:
    explicit InfoFileError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

// What a full list does with a new pair: refuse it, or make room by dropping
// the oldest pair (for logs that must go on growing unattended).
enum class WhenFull { Refuse, DropOldest };

class TInfo {
public:
    static constexpr int Capacity = 500;

    explicit TInfo(WhenFull whenFull = WhenFull::Refuse);
    void Clear();

    // Reads the file into pairs 1, 2, ...; true. Raises InfoFileError when the
    // file cannot be read or, with WhenFull::Refuse, holds more than Capacity
    // pairs (then the list keeps the first Capacity pairs, and a caller must
    // not write it back). With WhenFull::DropOldest the list keeps the file's
    // last Capacity pairs.
    bool LoadFromFile(const QString& fileName);
    // The same from the file's bytes (UTF-8); `sourceName` names the file in errors.
    void LoadFromBytes(const QByteArray& bytes, const QString& sourceName);
    // Creates or replaces the file with the pairs in use; true. Raises
    // InfoFileError when the file cannot be written (the old file stays).
    bool SaveToFile(const QString& fileName) const;

    // Replaces the first pair whose key equals `key` (taking this call's
    // letter case too) or appends a new pair. An empty key, or a new pair for
    // a full list that refuses, is refused with an error box; the result says
    // whether the pair was stored.
    bool SetValue(const QString& key, const QString& value);
    // Appends a pair even when one with the same key exists; a full list
    // refuses it with an error box or drops its oldest pair, as set.
    bool AddValue(const QString& key, const QString& value);
    // The value of the first pair whose key equals `key`; empty when none.
    void GetValue(const QString& key, QString& value) const;
    QString GetValue(const QString& key) const;

    int Count() const { return count_; }
    bool isFull() const { return count_ >= Capacity; }
    // The pairs in use, numbered from 0.
    const QString& keyAt(int index) const { return keys_.at(static_cast<std::size_t>(index)); }
    const QString& valueAt(int index) const { return values_.at(static_cast<std::size_t>(index)); }

    // ASCII letters upper-cased, then compared exactly.
    static bool sameKey(const QString& a, const QString& b);
    // The message of a refused pair on a full list.
    static QString fullListText(const QString& key);

private:
    int find(const QString& key) const;
    bool append(const QString& key, const QString& value);
    void dropOldest();

    std::array<QString, Capacity> keys_;
    std::array<QString, Capacity> values_;
    int count_ = 0;
    WhenFull whenFull_;
};

}  // namespace kv
