#pragma once
// The one error the database layer raises: a missing or corrupt file, a table
// or column that is not there, a malformed filter expression, a failed write.
// Its message is what the forms show.
#include <QString>

#include <stdexcept>

namespace db {

class DatabaseError : public std::runtime_error {
public:
    explicit DatabaseError(const QString& message) : std::runtime_error(message.toStdString()), message_(message) {}

    const QString& message() const { return message_; }

private:
    QString message_;
};

}  // namespace db
