/*
 * A recursive-descent parser turns a filter text into a FilterNode tree, reading left to right
 * from one position shared by all its methods. parseAll drives parseConjunction, which gathers
 * terms joined by AND. parseTerm either recurses into a parenthesised conjunction or reads one
 * comparison through parseFieldName, parseQuoted and parseNumber. Every error throws DatabaseError
 * with the 1-based position where reading stopped. quoteFilterText and quoteFilterPrefix go the
 * other way, turning any text into a literal that parseQuoted reads back unchanged.
 */
#include "platform/db/FilterExpression.h"

#include "platform/db/DatabaseError.h"

namespace db {

namespace {

class Parser {
public:
    explicit Parser(const QString& text) : text_(text) {}

    FilterNode parseAll() {
        skipBlanks();
        // An empty or blank text gives an And node with no children, which passes every row.
        if (atEnd()) return FilterNode{};
        FilterNode node = parseConjunction();
        skipBlanks();
        // Leftover input is rejected, not ignored: in "A=1 )" the ')' fails here.
        if (!atEnd()) fail(QStringLiteral("unexpected '%1'").arg(text_[pos_]));
        return node;
    }

private:
    // The position counts from 1, so "=1" fails at position 1 with "a field name is missing".
    [[noreturn]] void fail(const QString& why) const {
        throw DatabaseError(
            QStringLiteral("Invalid filter expression \"%1\": %2 at position %3").arg(text_, why).arg(pos_ + 1));
    }

    bool atEnd() const { return pos_ >= text_.size(); }
    QChar peek(qsizetype ahead = 0) const { return pos_ + ahead < text_.size() ? text_[pos_ + ahead] : QChar(); }
    void skipBlanks() {
        while (!atEnd() && text_[pos_].isSpace()) ++pos_;
    }

    // The keyword must end at the text's end, a blank or '(': "ANDREW=1" is a field named ANDREW,
    // while "AND(" is the keyword.
    bool atAnd() const {
        if (pos_ + 3 > text_.size()) return false;
        if (text_.mid(pos_, 3).compare(QLatin1String("AND"), Qt::CaseInsensitive) != 0) return false;
        const QChar after = peek(3);
        return after.isNull() || after.isSpace() || after == QLatin1Char('(');
    }

    FilterNode parseConjunction() {
        // This caps recursion through nested parentheses at 200 levels, so a deeply nested text
        // raises an error instead of exhausting the stack.
        if (++depth_ > maxDepth) fail(QStringLiteral("too deeply nested"));
        FilterNode node;
        node.kind = FilterNode::Kind::And;
        node.children.push_back(parseTerm());
        for (;;) {
            skipBlanks();
            if (!atAnd()) break;
            pos_ += 3;
            node.children.push_back(parseTerm());
        }
        --depth_;
        // A single term comes back unwrapped, so "(A=1)" gives a Compare node rather than an And
        // with one child.
        if (node.children.size() == 1) return std::move(node.children.front());
        return node;
    }

    FilterNode parseTerm() {
        skipBlanks();
        if (atEnd()) fail(QStringLiteral("a condition is missing"));
        if (peek() == QLatin1Char('(')) {
            ++pos_;
            FilterNode inner = parseConjunction();
            skipBlanks();
            // "(A=1" reaches the end here and fails, since peek() then returns a null character.
            if (peek() != QLatin1Char(')')) fail(QStringLiteral("')' expected"));
            ++pos_;
            return inner;
        }
        FilterNode node;
        node.kind = FilterNode::Kind::Compare;
        node.comparison = parseComparison();
        return node;
    }

    FilterComparison parseComparison() {
        FilterComparison c;
        // This rejects an AND where a field should start, as in "A=1 AND AND B=2"; otherwise the
        // second AND would be read as a field name.
        if (atAnd()) fail(QStringLiteral("a condition is missing"));
        const bool quotedName = peek() == QLatin1Char('\'');
        c.field = parseFieldName();
        skipBlanks();
        if (peek() == QLatin1Char('(')) {
            // Only an unquoted UPPER may open a parenthesis, so 'UPPER'(x) and Foo(x) both fail
            // here.
            if (quotedName || c.field.compare(QLatin1String("UPPER"), Qt::CaseInsensitive) != 0)
                fail(QStringLiteral("unknown function '%1'").arg(c.field));
            ++pos_;
            skipBlanks();
            c.field = parseFieldName();
            skipBlanks();
            if (peek() != QLatin1Char(')')) fail(QStringLiteral("')' expected"));
            ++pos_;
            c.upperField = true;
            skipBlanks();
        }
        // A lone '<' or '>' matches none of the branches and ends in the error below.
        if (peek() == QLatin1Char('>') && peek(1) == QLatin1Char('=')) {
            c.op = CompareOp::GreaterEqual;
            pos_ += 2;
        } else if (peek() == QLatin1Char('<') && peek(1) == QLatin1Char('=')) {
            c.op = CompareOp::LessEqual;
            pos_ += 2;
        } else if (peek() == QLatin1Char('=')) {
            c.op = CompareOp::Equal;
            pos_ += 1;
        } else {
            fail(QStringLiteral("'>=', '<=' or '=' expected"));
        }
        skipBlanks();
        if (peek() == QLatin1Char('\'')) {
            c.isText = true;
            c.text = parseQuoted();
            // Any trailing '*' is removed and marks a prefix: 'W310*' gives text W310 with prefix
            // set, and 'a**' gives a* as a prefix.
            if (c.text.endsWith(QLatin1Char('*'))) {
                c.text.chop(1);
                c.prefix = true;
            }
        } else {
            // UPPER(Name) = 5 fails here, because the upper-cased field is compared only with
            // text.
            if (c.upperField) fail(QStringLiteral("UPPER compares with a quoted text only"));
            c.number = parseNumber();
        }
        return c;
    }

    // A quoted name, or a bare one up to an operator or parenthesis.
    QString parseFieldName() {
        QString name;
        if (peek() == QLatin1Char('\'')) {
            name = parseQuoted();
        } else {
            const qsizetype start = pos_;
            while (!atEnd() && !QStringLiteral("<>=()'").contains(text_[pos_])) ++pos_;
            // A quote inside a bare name (rx') belongs to it; one at the start opens a quoted name.
            while (!atEnd() && text_[pos_] == QLatin1Char('\'')) {
                ++pos_;
                while (!atEnd() && !QStringLiteral("<>=()'").contains(text_[pos_])) ++pos_;
            }
            // Trace of "rx' >= 2": the scan stops at the quote, the loop above consumes it and
            // scans on to '>', and "rx' " trimmed gives rx'.
            name = text_.mid(start, pos_ - start).trimmed();
        }
        if (name.isEmpty()) fail(QStringLiteral("a field name is missing"));
        return name;
    }

    // A quoted text from the opening quote; '' stands for one quote.
    QString parseQuoted() {
        // This skips the opening quote, which the caller has already seen. "'O''Brien'" yields
        // O'Brien, leaving pos_ just past the closing quote.
        ++pos_;
        QString value;
        for (;;) {
            // A text with no closing quote runs to the end and fails here.
            if (atEnd()) fail(QStringLiteral("closing quote missing"));
            const QChar ch = text_[pos_++];
            if (ch != QLatin1Char('\'')) {
                value += ch;
            } else if (peek() == QLatin1Char('\'')) {
                value += ch;
                ++pos_;
            } else {
                return value;
            }
        }
    }

    // The count covers digits on both sides of the separator, so "5." and ",5" pass while "-" or
    // "." alone fail. "-1,5e2" becomes "-1.5e2" below and gives -150.
    double parseNumber() {
        const qsizetype start = pos_;
        auto digits = [&] {
            const qsizetype from = pos_;
            while (!atEnd() && text_[pos_] >= QLatin1Char('0') && text_[pos_] <= QLatin1Char('9')) ++pos_;
            return pos_ - from;
        };
        if (peek() == QLatin1Char('+') || peek() == QLatin1Char('-')) ++pos_;
        qsizetype count = digits();
        if (peek() == QLatin1Char('.') || peek() == QLatin1Char(',')) {
            ++pos_;
            count += digits();
        }
        if (count == 0) {
            // pos_ goes back to where the literal began, so the reported position points at it.
            pos_ = start;
            fail(QStringLiteral("a number or a quoted text expected"));
        }
        if (peek() == QLatin1Char('e') || peek() == QLatin1Char('E')) {
            ++pos_;
            if (peek() == QLatin1Char('+') || peek() == QLatin1Char('-')) ++pos_;
            if (digits() == 0) fail(QStringLiteral("exponent digits expected"));
        }
        QString literal = text_.mid(start, pos_ - start);
        literal.replace(QLatin1Char(','), QLatin1Char('.'));
        bool ok = false;
        const double value = literal.toDouble(&ok);
        if (!ok) {
            pos_ = start;
            fail(QStringLiteral("number out of range"));
        }
        return value;
    }

    static constexpr int maxDepth = 200;
    // This is a reference: the string given to parseFilter must outlive the Parser, which holds
    // here because the Parser lives only for that call.
    const QString& text_;
    qsizetype pos_ = 0;
    int depth_ = 0;
};

}  // namespace

FilterNode parseFilter(const QString& expression) { return Parser(expression).parseAll(); }

// Doubling each quote lets parseQuoted read the text back exactly: "O'Brien" becomes 'O''Brien'.
QString quoteFilterText(const QString& text) {
    QString quoted = text;
    quoted.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

// quoteFilterPrefix("W310") gives 'W310*', which the parser reads as the text W310 with prefix
// set.
QString quoteFilterPrefix(const QString& text) { return quoteFilterText(text + QLatin1Char('*')); }

}  // namespace db
