/*
 * Turns source rows into Section values, with one reader per family. Each reader keeps the rows of
 * its family and fills the shared fields through common: names, line, mass and area. It then reads
 * dimensions and bending properties and derives the ratios bt and hw and the shear-centre offsets.
 * The unit exponents below go to SourceTable::number for moments, moduli, J and Cw. Divisor
 * dimensions go through requirePositive, which throws ImportError naming the file, row and label.
 * readSourceDoubleAngles parses the double-angle names into the single's label, arrangement and
 * gap, keeping a few tabulated values.
 */
#include "sections/Families.h"

#include "sections/Designation.h"
#include "sections/ImportError.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace sections {

namespace {

// Exponents that turn the source's SI units into mm units.
constexpr int mm4 = 6;      // 10^6 mm^4
constexpr int mm3 = 3;      // 10^3 mm^3
constexpr int torsion = 3;  // J in 10^3 mm^4
constexpr int warping = 9;  // Cw in 10^9 mm^6

// Sections keep the source's row order; a read that throws stops the whole family.
template <typename Read>
std::vector<Section> readFamily(const SourceTable& source, const QString& family, Read read) {
    std::vector<Section> sections;
    for (const CsvRow& row : source.rows())
        if (source.family(row) == family) sections.push_back(read(row));
    return sections;
}

// Dimensions that divide ratios and radii must be positive.
void requirePositive(const SourceTable& source, const CsvRow& row, double value, const QString& what) {
    // Written as !(value > 0), so NaN fails as well as zero and negatives.
    if (!(value > 0))
        throw ImportError(QStringLiteral("%1: row %2 (%3): %4 must be greater than zero")
                              .arg(source.csv().source)
                              .arg(row.line)
                              .arg(source.metricLabel(row), what));
}

Section common(const SourceTable& source, const CsvRow& row, bool keepCapitalX) {
    Section s;
    s.sourceLabel = source.metricLabel(row);
    // keepCapitalX comes from the caller: true for channels and pipes, false otherwise.
    s.designation = searchableName(s.sourceLabel, keepCapitalX);
    // The imperial name is searched like the metric one when metric names are off.
    s.imperial = searchableName(source.imperialLabel(row), keepCapitalX);
    s.sourceLine = row.line;
    s.mass = source.number(row, QStringLiteral("W"));
    s.area = source.number(row, QStringLiteral("A"));
    // Area is divided by later, e.g. in the angles' rxPrincipal and the built-up pairs' rx and ry.
    requirePositive(source, row, s.area, QStringLiteral("A"));
    return s;
}

void readBending(const SourceTable& source, const CsvRow& row, Section& s) {
    s.Ix = source.number(row, QStringLiteral("Ix"), mm4);
    s.Sx = source.number(row, QStringLiteral("Sx"), mm3);
    s.Zx = source.number(row, QStringLiteral("Zx"), mm3);
    s.rx = source.number(row, QStringLiteral("rx"));
    s.Iy = source.number(row, QStringLiteral("Iy"), mm4);
    s.Sy = source.number(row, QStringLiteral("Sy"), mm3);
    s.Zy = source.number(row, QStringLiteral("Zy"), mm3);
    s.ry = source.number(row, QStringLiteral("ry"));
}

void readFlanged(const SourceTable& source, const CsvRow& row, Section& s) {
    s.d = source.number(row, QStringLiteral("d"));
    // The source's bf, tf and tw are stored as b, t and w.
    s.b = source.number(row, QStringLiteral("bf"));
    s.t = source.number(row, QStringLiteral("tf"));
    s.w = source.number(row, QStringLiteral("tw"));
    readBending(source, row, s);
    s.J = source.number(row, QStringLiteral("J"), torsion);
    s.Cw = source.number(row, QStringLiteral("Cw"), warping);
}

}  // namespace

PrincipalOffset principalShearCentre(double u, double v, double tanAlpha) {
    // cos and sin from the tangent alone, so that an equal-leg angle
    // (tan = 1) turns its equal offsets into exactly 0 across the axis of
    // symmetry.
    const double secant = std::sqrt(1 + tanAlpha * tanAlpha);
    // Example: an equal-leg angle with u = v = 10 and tan = 1 gives cos = sin = 1/√2, so xo =
    // 14.14 and yo = 0.
    const double cosine = 1 / secant;
    const double sine = tanAlpha / secant;
    // Rotates the offset (u, v) into the principal axes and keeps magnitudes only.
    return {std::abs(u * cosine + v * sine), std::abs(-u * sine + v * cosine)};
}

std::vector<Section> readIShapes(const SourceTable& source, const QString& family) {
    return readFamily(source, family, [&](const CsvRow& row) {
        Section s = common(source, row, false);
        readFlanged(source, row, s);
        requirePositive(source, row, s.t, QStringLiteral("tf"));
        requirePositive(source, row, s.w, QStringLiteral("tw"));
        // I-shapes use the half flange: b = 200 and t = 10 give bt = 10; hw is the clear web over
        // its thickness.
        s.bt = s.b / (2 * s.t);
        s.hw = (s.d - 2 * s.t) / s.w;
        return s;
    });
}

std::vector<Section> readChannels(const SourceTable& source, const QString& family) {
    return readFamily(source, family, [&](const CsvRow& row) {
        Section s = common(source, row, true);
        readFlanged(source, row, s);
        requirePositive(source, row, s.t, QStringLiteral("tf"));
        requirePositive(source, row, s.w, QStringLiteral("tw"));
        // Channels use the whole flange width over its thickness.
        s.bt = s.b / s.t;
        s.hw = (s.d - 2 * s.t) / s.w;
        s.x = source.number(row, QStringLiteral("x"));
        s.eo = source.number(row, QStringLiteral("eo"));
        // xo is the sum of the tabulated x and eo.
        s.xo = s.x + s.eo;
        // ro is optional here; a missing value becomes 0.
        s.sourceRo = source.optionalNumber(row, QStringLiteral("ro")).value_or(0.0);
        return s;
    });
}

std::vector<Section> readTees(const SourceTable& source, const QString& family) {
    return readFamily(source, family, [&](const CsvRow& row) {
        Section s = common(source, row, false);
        readFlanged(source, row, s);
        requirePositive(source, row, s.t, QStringLiteral("tf"));
        requirePositive(source, row, s.w, QStringLiteral("tw"));
        s.bt = s.b / (2 * s.t);
        // Tees divide the whole depth by the stem thickness.
        s.hw = s.d / s.w;
        s.y = source.number(row, QStringLiteral("y"));
        // The shear centre lies at the flange midline, t/2 below the flange face, so yo = y - t/2.
        s.yo = s.y - s.t / 2;
        s.sourceRo = source.optionalNumber(row, QStringLiteral("ro")).value_or(0.0);
        return s;
    });
}

std::vector<Section> readAngles(const SourceTable& source) {
    return readFamily(source, QStringLiteral("L"), [&](const CsvRow& row) {
        Section s = common(source, row, false);
        // The source tabulates the angle with its long leg upright: y is
        // measured along the long leg, Ix is about the axis across it.
        const double legA = source.number(row, QStringLiteral("d"));
        const double legB = source.number(row, QStringLiteral("b"));
        // The legs are sorted, so d is the long leg whichever column holds it.
        s.d = std::max(legA, legB);
        s.b = std::min(legA, legB);
        s.t = source.number(row, QStringLiteral("t"));
        s.w = s.t;
        requirePositive(source, row, s.t, QStringLiteral("t"));
        readBending(source, row, s);
        s.J = source.number(row, QStringLiteral("J"), torsion);
        s.Cw = source.number(row, QStringLiteral("Cw"), warping);
        // bt is the long leg over t and hw the short leg over t.
        s.bt = s.d / s.t;
        s.hw = s.b / s.t;
        s.x = source.number(row, QStringLiteral("x"));
        s.y = source.number(row, QStringLiteral("y"));
        const PrincipalOffset offset =
            principalShearCentre(s.x - s.t / 2, s.y - s.t / 2, source.number(row, QStringLiteral("tan(α)")));
        s.xo = offset.xo;
        s.yo = offset.yo;
        // The principal radii come from Iw through sqrt(Iw/A) and from rz as given.
        s.rxPrincipal = std::sqrt(source.number(row, QStringLiteral("Iw"), mm4) / s.area);
        s.ryPrincipal = source.number(row, QStringLiteral("rz"));
        s.sourceRo = source.optionalNumber(row, QStringLiteral("ro")).value_or(0.0);
        return s;
    });
}

HollowSections readHollowSections(const SourceTable& source) {
    HollowSections result;
    for (const CsvRow& row : source.rows()) {
        // Round hollow sections carry OD; rows without it are read as rectangular or square.
        if (source.family(row) != QLatin1String("HSS")) continue;
        Section s = common(source, row, false);
        s.t = source.number(row, QStringLiteral("tdes"));
        s.w = s.t;
        requirePositive(source, row, s.t, QStringLiteral("tdes"));
        readBending(source, row, s);
        s.J = source.number(row, QStringLiteral("J"), torsion);
        if (source.hasValue(row, QStringLiteral("OD"))) {
            s.d = source.number(row, QStringLiteral("OD"));
            s.b = s.d;
            s.bt = s.d / s.t;
            s.hw = s.bt;
            result.round.push_back(s);
            continue;
        }
        const double height = source.number(row, QStringLiteral("Ht"));
        const double width = source.number(row, QStringLiteral("B"));
        s.d = std::max(height, width);
        s.b = std::min(height, width);
        // d = 200 and t = 10 give hw = (200 - 40)/10 = 16.
        s.hw = (s.d - 4 * s.t) / s.t;
        s.bt = (s.b - 4 * s.t) / s.t;
        (height == width ? result.square : result.rectangular).push_back(s);
    }
    return result;
}

std::vector<Section> readPipes(const SourceTable& source) {
    return readFamily(source, QStringLiteral("PIPE"), [&](const CsvRow& row) {
        // keepCapitalX keeps names such as "PIPE50XXS" capital.
        Section s = common(source, row, true);
        s.d = source.number(row, QStringLiteral("OD"));
        s.b = s.d;
        s.t = source.number(row, QStringLiteral("tdes"));
        s.w = s.t;
        requirePositive(source, row, s.t, QStringLiteral("tdes"));
        readBending(source, row, s);
        s.J = source.number(row, QStringLiteral("J"), torsion);
        s.bt = s.d / s.t;
        s.hw = s.bt;
        return s;
    });
}

namespace {

// "3/8" or "1-1/2" or "1" inches in millimetres.
double inchesToMm(const QString& text, bool* ok) {
    // An optional whole number and hyphen, then a fraction or an integer: "1-1/2" gives 1 + 1/2 =
    // 1.5 in = 38.1 mm, and "3/8" gives 9.525 mm.
    static const QRegularExpression form(QStringLiteral("^(?:(\\d+)-)?(?:(\\d+)/(\\d+)|(\\d+))$"));
    const QRegularExpressionMatch m = form.match(text);
    *ok = m.hasMatch();
    if (!*ok) return 0;
    double inches = m.captured(1).isEmpty() ? 0.0 : m.captured(1).toDouble();
    if (!m.captured(4).isEmpty())
        inches += m.captured(4).toDouble();
    else
        inches += m.captured(2).toDouble() / m.captured(3).toDouble();
    return inches * 25.4;
}

}  // namespace

std::vector<SourceDoubleAngle> readSourceDoubleAngles(const SourceTable& source) {
    // US names: 2L<leg>X<leg>X<t>[X<gap>][LLBB|SLBB]; SI names the same with
    // the gap rounded, so the gap is taken from the US name.
    static const QRegularExpression usName(QStringLiteral("^2L([^X]+)X([^X]+)X([^X]+?)(?:X([^X]+?))?(LLBB|SLBB)?$"));
    static const QRegularExpression siName(QStringLiteral("^2L([^X]+)X([^X]+)X([^X]+?)(?:X([^X]+?))?(LLBB|SLBB)?$"));
    std::vector<SourceDoubleAngle> result;
    for (const CsvRow& row : source.rows()) {
        if (source.family(row) != QLatin1String("2L")) continue;
        SourceDoubleAngle pair;
        Section& s = pair.section;
        s.sourceLabel = source.metricLabel(row);
        // The designation here is the raw label, not passed through searchableName.
        s.designation = s.sourceLabel;
        s.imperial = source.imperialLabel(row);
        s.sourceLine = row.line;
        const QRegularExpressionMatch us = usName.match(s.imperial);
        const QRegularExpressionMatch si = siName.match(s.sourceLabel);
        // Both names must match. A gap is parsed only when present, and an unreadable gap also
        // clears ok.
        bool ok = us.hasMatch() && si.hasMatch();
        if (ok && !us.captured(4).isEmpty()) pair.gap = inchesToMm(us.captured(4), &ok);
        if (!ok)
            throw ImportError(QStringLiteral("%1: row %2: cannot read the double-angle name \"%3\"")
                                  .arg(source.csv().source)
                                  .arg(row.line)
                                  .arg(s.imperial));
        // The single's label is rebuilt from the SI name's legs and thickness, e.g. "L102X76X6.4".
        pair.singleLabel = QStringLiteral("L%1X%2X%3").arg(si.captured(1), si.captured(2), si.captured(3));
        const QString arrangement = si.captured(5);
        pair.pair = arrangement == QLatin1String("LLBB")   ? AnglePair::LongLegsBackToBack
                    : arrangement == QLatin1String("SLBB") ? AnglePair::ShortLegsBackToBack
                                                           : AnglePair::EqualLegs;
        s.area = source.number(row, QStringLiteral("A"));
        s.d = source.number(row, QStringLiteral("d"));
        s.b = source.number(row, QStringLiteral("b"));
        s.t = source.number(row, QStringLiteral("t"));
        s.y = source.number(row, QStringLiteral("y"));
        readBending(source, row, s);
        // Unlike the single-shape readers, this reader requires ro.
        s.sourceRo = source.number(row, QStringLiteral("ro"));
        result.push_back(pair);
    }
    return result;
}

}  // namespace sections
