#pragma once
// The one error of the section import: a file that cannot be read, a value
// that is missing or not a number (the message names the row and column), or
// data that cannot make a valid table.
#include <QString>

#include <stdexcept>

namespace sections {

class ImportError : public std::runtime_error {
public:
    explicit ImportError(const QString& message) : std::runtime_error(message.toStdString()), message_(message) {}

    const QString& message() const { return message_; }

private:
    QString message_;
};

}  // namespace sections
