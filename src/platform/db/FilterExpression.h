#pragma once
// The filter language of the tables, parsed into a tree:
//   expression := term { AND term }          (AND in any letter case)
//   term       := "(" expression ")" | comparison
//   comparison := field op literal           op: ">=", "<=", "="
//   field      := name | UPPER "(" name ")"
//   name       := bare name (everything up to the operator, blanks trimmed,
//                 e.g. Area, b/t, rx') | quoted name ('Designation')
//   literal    := number (sign, digits, '.' or ',' as decimal separator,
//                 exponent) | quoted text ('W310x39*')
// Quoted texts double an inner quote (''). A text ending in an unpaired "*"
// is a prefix: "=" means "begins with", ">=" and "<=" compare with the text
// before the "*". UPPER(name) compares the field's text in capitals, so with
// a literal in capitals the letter case of the stored text does not matter;
// it takes a quoted text only. An empty or blank expression passes every row.
// A malformed expression raises DatabaseError.
#include <QString>

#include <vector>

namespace db {

enum class CompareOp { Equal, GreaterEqual, LessEqual };

struct FilterComparison {
    QString field;
    CompareOp op = CompareOp::Equal;
    bool isText = false;  // literal is a quoted text, else a number
    double number = 0;
    QString text;  // without the trailing "*" of a prefix
    bool prefix = false;
    bool upperField = false;  // UPPER(field): the field's text in capitals
};

struct FilterNode {
    enum class Kind { And, Compare };
    Kind kind = Kind::And;
    std::vector<FilterNode> children;  // the terms of an And (none: passes every row)
    FilterComparison comparison;       // for Compare
};

FilterNode parseFilter(const QString& expression);

// A text as a quoted literal of the filter language: any character may appear,
// a quote is doubled, so the text can never change what the expression means.
// quoteFilterText("O'Brien") gives 'O''Brien'. Code composing an expression
// from a typed text must quote it here.
QString quoteFilterText(const QString& text);

// A typed text as a "begins with" literal: quoteFilterText(text + "*").
QString quoteFilterPrefix(const QString& text);

}  // namespace db
