// Writes every report template of the beam-column program from the one
// master template (reports/beam_column_report.htm.in): one file per name the
// program's template rule can give, with the master's "@if" sections reduced
// to the template's family, class and support and its "$(name)" texts put in.
// Usage: make_report_templates <master> <program folder>
#include "beam_column/BeamColumnTemplate.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QStringList>

#include <cstdio>
#include <vector>

namespace {

struct Variant {
    QString family;   // I, S, RE, SQ, RO, or X for a name without a family part
    QString klass;    // C1, C2, C3
    QString support;  // supported, unsupported
};

// For example, "BI_C1S.HTM" gives family "I", class "C1", supported, and "BC2U.HTM" has no
// underscore, so it gives family X, class "C2", unsupported. Any letter other than 'S' after the
// class means unsupported.
Variant variantOf(const QString& name) {
    // "B" [family "_"] "C" digit ("S" | "U") ".HTM"
    Variant v;
    const qsizetype underscore = name.indexOf(QLatin1Char('_'));
    v.family = underscore < 0 ? QStringLiteral("X") : name.mid(1, underscore - 1);
    const QString rest = name.mid(underscore < 0 ? 1 : underscore + 1);
    v.klass = rest.left(2);
    v.support = rest.mid(2, 1) == QLatin1String("S") ? QStringLiteral("supported") : QStringLiteral("unsupported");
    return v;
}

// The values for "$(name)" in the master. A family missing from the maps gives empty texts.
QMap<QString, QString> textsOf(const Variant& v) {
    static const QMap<QString, QString> pictures{{"I", "bi_sect.jpg"},   {"S", "bs_sect.jpg"},   {"RE", "bre_sect.jpg"},
                                                 {"SQ", "bsq_sect.jpg"}, {"RO", "bro_sect.jpg"}, {"X", "bx_sect.jpg"}};
    static const QMap<QString, QString> families{{"I", "I-shaped section (W, M, HP, WWF or SLB shape)"},
                                                 {"S", "S shape"},
                                                 {"RE", "Rectangular hollow section"},
                                                 {"SQ", "Square hollow section"},
                                                 {"RO", "Circular hollow section (round HSS or pipe)"},
                                                 {"X", "Section"}};
    const bool iShaped = v.family == QLatin1String("I") || v.family == QLatin1String("S");
    QString number = v.klass.mid(1);
    // Only I-shapes and S shapes have a class 2 template; the others share class 1.
    if (!iShaped && number == QLatin1String("1")) number = QStringLiteral("1 or 2");
    // Only I-shapes and S shapes at class 1 get betaX 0.85 and betaY 0.6; every other case gets
    // 1.0 for both.
    const bool reducedBeta = iShaped && v.klass == QLatin1String("C1");
    return {
        {"picture", pictures.value(v.family)},
        {"familyText", families.value(v.family)},
        {"classNumber", number},
        {"classText", QStringLiteral("class ") + number},
        {"supportText", v.support == QLatin1String("supported")
                            ? QStringLiteral("laterally supported (L<SUB>y</SUB> = 0)")
                            : QStringLiteral("laterally unsupported over L<SUB>y</SUB>")},
        {"Z", v.klass == QLatin1String("C3") ? QStringLiteral("S") : QStringLiteral("Z")},
        // S F_y is the yield moment, Z F_y the plastic one.
        {"Mp", v.klass == QLatin1String("C3") ? QStringLiteral("M<SUB>y</SUB>") : QStringLiteral("M<SUB>p</SUB>")},
        {"betaX", reducedBeta ? QStringLiteral("0.85") : QStringLiteral("1.0")},
        {"betaY", reducedBeta ? QStringLiteral("0.6") : QStringLiteral("1.0")},
    };
}

// An "@if" condition: every kind named must match; several words of one kind
// mean any of them.
bool matches(const QStringList& words, const Variant& v, QString& error) {
    static const QStringList families{"I", "S", "RE", "SQ", "RO", "X"};
    static const QStringList classes{"C1", "C2", "C3"};
    static const QStringList supports{"supported", "unsupported"};
    QStringList wantFamily, wantClass, wantSupport;
    for (const QString& word : words) {
        if (families.contains(word))
            wantFamily << word;
        else if (classes.contains(word))
            wantClass << word;
        else if (supports.contains(word))
            wantSupport << word;
        else
            error = QStringLiteral("unknown condition ") + word;
    }
    // A kind with no words places no restriction.
    return (wantFamily.isEmpty() || wantFamily.contains(v.family)) &&
           (wantClass.isEmpty() || wantClass.contains(v.klass)) &&
           (wantSupport.isEmpty() || wantSupport.contains(v.support));
}

// Reduces the master line by line. Each "@if" pushes a level holding whether the enclosing text
// was kept, the condition's result and whether "@else" has been reached; "@end" pops it.
bool reduce(const QString& master, const Variant& v, QString& out, QString& error) {
    struct Level {
        bool parentKeeps;
        bool condition;
        bool inElse;
    };
    std::vector<Level> stack;
    // A line is kept only when every open level keeps it: the "@if" branch needs a true condition
    // and the "@else" branch a false one, so condition == inElse drops the line.
    const auto keeping = [&] {
        for (const Level& level : stack)
            if (!level.parentKeeps || level.condition == level.inElse) return false;
        return true;
    };
    const QMap<QString, QString> texts = textsOf(v);
    // Matches "$(name)" where the name is letters only; capture 1 is the name.
    static const QRegularExpression variable(QStringLiteral(R"(\$\(([A-Za-z]+)\))"));
    int lineNo = 0;
    for (const QString& line : master.split(QLatin1Char('\n'))) {
        ++lineNo;
        const QString trimmed = line.trimmed();
        // "@#" lines are master comments and are dropped whether or not their section is kept.
        if (trimmed.startsWith(QLatin1String("@#"))) continue;
        // The trailing space is required; a bare "@if" falls through to the unknown-directive
        // error.
        if (trimmed.startsWith(QLatin1String("@if "))) {
            const bool parent = keeping();
            // The condition is checked even inside a dropped section, so an unknown word fails for
            // every variant.
            const bool condition = matches(trimmed.mid(4).split(QLatin1Char(' '), Qt::SkipEmptyParts), v, error);
            stack.push_back({parent, condition, false});
        } else if (trimmed == QLatin1String("@else")) {
            // A second "@else" on the same level is an error.
            if (stack.empty() || stack.back().inElse)
                error = QStringLiteral("stray @else");
            else
                stack.back().inElse = true;
        } else if (trimmed == QLatin1String("@end")) {
            if (stack.empty())
                error = QStringLiteral("stray @end");
            else
                stack.pop_back();
        } else if (trimmed.startsWith(QLatin1Char('@'))) {
            // Any other line that begins with '@' after trimming is rejected.
            error = QStringLiteral("unknown directive ") + trimmed;
        } else if (keeping()) {
            QString text = line;
            // replace changes every copy of the matched token, so a name used twice on one line is
            // filled on its first match. An unknown name sets error and is replaced by empty text.
            for (auto it = variable.globalMatch(line); it.hasNext();) {
                const auto match = it.next();
                if (!texts.contains(match.captured(1))) error = QStringLiteral("unknown text ") + match.captured(0);
                text.replace(match.captured(0), texts.value(match.captured(1)));
            }
            // The untrimmed line is written, so the master's indentation is kept.
            out += text + QLatin1Char('\n');
        }
        if (!error.isEmpty()) {
            error = QStringLiteral("line %1: ").arg(lineNo) + error;
            return false;
        }
    }
    // An open "@if" at the end of the master fails the whole variant.
    if (!stack.empty()) {
        error = QStringLiteral("@if without @end");
        return false;
    }
    return true;
}

}  // namespace

// Reduces the master once for each template name. The first failure stops the run with exit code
// 1.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_report_templates <master> <program folder>\n");
        return 2;
    }
    QFile masterFile(QString::fromLocal8Bit(argv[1]));
    if (!masterFile.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    // Read as Latin-1 with carriage returns removed, so CRLF masters split into clean lines and
    // every template is written with '\n' only.
    const QString master = QString::fromLatin1(masterFile.readAll()).remove(QLatin1Char('\r'));
    const QDir folder(QString::fromLocal8Bit(argv[2]));
    if (!folder.mkpath(QStringLiteral("."))) return 1;
    for (const QString& name : beam_column::beamColumnTemplateNames()) {
        QString text;
        QString error;
        if (!reduce(master, variantOf(name), text, error)) {
            std::fprintf(stderr, "%s: %s (for %s)\n", argv[1], qPrintable(error), qPrintable(name));
            return 1;
        }
        // The templates are 8-bit text; the master keeps to ASCII and HTML entities.
        QFile out(folder.filePath(name));
        // Truncate removes the tail of a longer older file. The flush is checked so a failed write
        // to disk is also reported.
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(text.toLatin1()) < 0 || !out.flush()) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(out.fileName()));
            return 1;
        }
    }
    return 0;
}
