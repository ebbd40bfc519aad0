/*
 * Carries out the substitutions a ReportFill records and supplies the helpers that record element
 * bands. applyReportFill runs the steps in order over the whole template. Each step searches the
 * text the earlier steps left, so a tag that an earlier value inserted can be matched by a later
 * step. replaceAll and selectAlternativeAll build a new string in one pass over the input;
 * scanBlock is the brace counter behind the second. The band helpers queue fixed-format numbers
 * for one element's ratio, factor and limit.
 */
#include "steel/ReportFill.h"

#include <QList>

#include <utility>

namespace steel {

QString replaceAll(const QString& tag, const QString& value, const QString& text) {
    if (tag.isEmpty()) return text;
    // With no occurrence the input comes back as it is, and no copy is built.
    qsizetype found = text.indexOf(tag);
    if (found < 0) return text;
    QString result;
    result.reserve(text.size());
    qsizetype from = 0;
    // A loop rather than one call per occurrence: thousands of occurrences
    // must not cost stack.
    while (found >= 0) {
        result += QStringView(text).mid(from, found - from);
        result += value;
        // The search runs over the input text, so inserted values are never searched. Resuming
        // past the whole tag keeps matches from overlapping: in "aaa" the tag "aa" is replaced
        // once.
        from = found + tag.size();
        found = text.indexOf(tag, from);
    }
    result += QStringView(text).mid(from);
    return result;
}

namespace {

struct BlockScan {
    QList<qsizetype> braces;  // positions of every brace met, in order
    qsizetype end = -1;       // position after the closing brace; -1 when unclosed
};

// Scans from `from` (the first character after the key's brace) to the brace
// that closes the block.
BlockScan scanBlock(const QString& text, qsizetype from) {
    BlockScan scan;
    // depth counts opening minus closing braces after the key's own brace; dropping below zero
    // means the brace that closes the block was met. For "{p{a}{b}}" scanned from 1, braces holds
    // 2, 4, 5, 7, 8 and end is 9.
    int depth = 0;
    for (qsizetype i = from; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('{')) {
            ++depth;
        } else if (c == QLatin1Char('}')) {
            --depth;
        } else {
            // Other characters are not recorded, so the indices of braces number the braces met.
            continue;
        }
        scan.braces.append(i);
        if (depth < 0) {
            scan.end = i + 1;
            break;
        }
    }
    return scan;
}

}  // namespace

QString selectAlternativeAll(const QString& param, int k, const QString& text) {
    const QString key = QLatin1Char('{') + param;
    qsizetype found = text.indexOf(key);
    if (found < 0) return text;
    QString result;
    result.reserve(text.size());
    qsizetype from = 0;
    while (found >= 0) {
        // found + 1 starts past the key's opening brace, so that brace never enters the depth
        // count.
        const BlockScan scan = scanBlock(text, found + 1);
        if (scan.end < 0) break;  // unclosed: the rest stays as written
        result += QStringView(text).mid(from, found - from);
        // The k-th group lies between brace 2k-1 and brace 2k (from 1); the
        // closing brace itself cannot open or close a group.
        const qsizetype closing = k >= 1 ? 2 * qsizetype(k) : 0;
        // The test is closing < size, not <=, because the last recorded brace closes the block
        // itself. With braces 2, 4, 5, 7, 8 and k = 2, closing is 4, open is 5 and close is 7,
        // giving "b". With k = 3, closing is 6, which is not below 5, so the block is kept.
        if (k >= 1 && closing < scan.braces.size()) {
            const qsizetype open = scan.braces[closing - 2];
            const qsizetype close = scan.braces[closing - 1];
            result += QStringView(text).mid(open + 1, close - open - 1);
        } else {
            // Kept as written, from the key's brace through the block's closing brace.
            result += QStringView(text).mid(found, scan.end - found);
        }
        // Searching resumes after the whole block, so a key nested inside it is never handled on
        // its own.
        from = scan.end;
        found = text.indexOf(key, from);
    }
    result += QStringView(text).mid(from);
    return result;
}

void fillSectionConstants(ReportFill& fill, const Section& s) {
    const std::pair<const char*, double> constants[] = {{"{Ix}", s.Ix}, {"{Sx}", s.Sx}, {"{Zx}", s.Zx}, {"{Iy}", s.Iy},
                                                        {"{Sy}", s.Sy}, {"{Zy}", s.Zy}, {"{J}", s.J},   {"{Cw}", s.Cw}};
    for (const auto& [tag, value] : constants) fill.exponent(QLatin1String(tag), value);
}

// Unlike elementClass there is no class 3 test: with limits 10, 12 and 14, a ratio of 20 still
// gets band 3.
int reportBand(double ratio, const ClassLimits& limits) {
    if (ratio <= limits.class1) return 1;
    if (ratio <= limits.class2) return 2;
    return 3;
}

// Any band other than 1 or 2 reads class3.
double bandValue(int band, const ClassLimits& limits) {
    return band == 1 ? limits.class1 : band == 2 ? limits.class2 : limits.class3;
}

void fillBand(ReportFill& fill, const BandTags& tags, double ratio, double factor, double limit) {
    fill.fixed(QLatin1String(tags.ratio), ratio, 1);
    fill.fixed(QLatin1String(tags.factor), factor, 0);
    fill.fixed(QLatin1String(tags.limit), limit, 1);
}

int fillElementBand(ReportFill& fill, const BandTags& tags, double ratio, const ClassLimits& limits,
                    const ClassLimits& factors) {
    const int band = reportBand(ratio, limits);
    fillBand(fill, tags, ratio, bandValue(band, factors), bandValue(band, limits));
    return band;
}

// The web's tags are written here rather than through fillBand because its limit combines two
// factors. Band 2, for example, shows 1700, 0.61 and the limit 1700 (1 - 0.61 p) / sqrt(Fy).
int fillWebBand(ReportFill& fill, double hw, double Fy, double p) {
    const ClassLimits limits = iShapeWebLimits(Fy, p);
    const int band = reportBand(hw, limits);
    fill.fixed(QStringLiteral("{h/w}"), hw, 1);
    fill.fixed(QStringLiteral("{hwfact1}"), bandValue(band, kIShapeWebFactors), 1);
    fill.fixed(QStringLiteral("{hwfact2}"), bandValue(band, kIShapeWebLoadFactors), 2);
    fill.fixed(QStringLiteral("{hwcmp}"), bandValue(band, limits), 1);
    fill.general(QStringLiteral("{wclass}"), band);
    return band;
}

QString applyReportFill(QString text, const ReportFill& fill, const std::function<void()>& stepProgress) {
    for (const ReportStep& step : fill.steps) {
        switch (step.kind) {
        case ReportStep::Kind::Text:
            text = replaceAll(step.tag, step.text, text);
            break;
        case ReportStep::Kind::Float:
            text = replaceAll(step.tag, text::formatFloat(step.value, step.format, step.precision, step.digits), text);
            break;
        case ReportStep::Kind::Alternative:
            text = selectAlternativeAll(step.tag, step.choice, text);
            break;
        // A progress step leaves the text alone, and an empty callback skips it.
        case ReportStep::Kind::Progress:
            if (stepProgress) stepProgress();
            break;
        }
    }
    return text;
}

}  // namespace steel
