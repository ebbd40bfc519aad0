/*
 * Builds the shipped shape tables. The family readers turn source rows into sections, and the
 * channel pairs and double angles are derived from those. makeTable then attaches the property
 * columns, the index row's column map and the group flags. Each family is read once and its
 * sections reused. With five gaps the result holds 38 tables in a fixed order. makeTable throws on
 * any empty family, so that one family stops the whole build.
 */
#include "sections/ShapeTables.h"

#include "sections/BuiltUp.h"
#include "sections/Families.h"
#include "sections/GroupRule.h"
#include "sections/ImportError.h"

namespace sections {

// Each enumerator maps to exactly one Section member; the final return only serves a value outside
// the named enumerators.
double fieldValue(const Section& s, Field field) {
    switch (field) {
    case Field::Mass:
        return s.mass;
    case Field::Area:
        return s.area;
    case Field::Depth:
        return s.d;
    case Field::Width:
        return s.b;
    case Field::T:
        return s.t;
    case Field::W:
        return s.w;
    case Field::BT:
        return s.bt;
    case Field::HW:
        return s.hw;
    case Field::Ix:
        return s.Ix;
    case Field::Sx:
        return s.Sx;
    case Field::Zx:
        return s.Zx;
    case Field::Rx:
        return s.rx;
    case Field::Iy:
        return s.Iy;
    case Field::Sy:
        return s.Sy;
    case Field::Zy:
        return s.Zy;
    case Field::Ry:
        return s.ry;
    case Field::RxPrincipal:
        return s.rxPrincipal;
    case Field::RyPrincipal:
        return s.ryPrincipal;
    case Field::J:
        return s.J;
    case Field::Cw:
        return s.Cw;
    case Field::X:
        return s.x;
    case Field::Y:
        return s.y;
    case Field::Xo:
        return s.xo;
    case Field::Yo:
        return s.yo;
    }
    return 0;
}

// These 21 names, in this order, become the keys of every table's columnMap; mapEntry resolves
// each of them per family.
const QStringList& mapColumns() {
    static const QStringList names{"Area", "Depth", "Width", "t",  "w",  "b/t", "h/w", "Ix", "Sx", "Zx", "Iy",
                                   "Sy",   "Zy",    "J",     "Cw", "rx", "ry",  "X",   "Y",  "xo", "yo"};
    return names;
}

// Each gap gets one CBB table and one table per angle pairing, so adding a value here adds four
// tables.
const std::vector<double>& memberGaps() {
    static const std::vector<double> gaps{8, 10, 12, 16, 20};
    return gaps;
}

namespace {

const QString mm = QStringLiteral("mm");
const QString mm2 = QStringLiteral("mm²");
const QString mm3 = QStringLiteral("mm³");
const QString mm4 = QStringLiteral("mm⁴");
const QString mm6 = QStringLiteral("mm⁶");
const QString length = QStringLiteral("0.0");
const QString thickness = QStringLiteral("0.0#");
const QString ratio = QStringLiteral("0.00");
const QString modulus = QStringLiteral("#,##0");
const QString large = QStringLiteral("0.000E+00");

// Gives the shape-table name, unit and display pattern of a field's column; the ratios carry no
// unit and the principal radii are named rx' and ry'.
PropertyColumn column(Field field) {
    switch (field) {
    case Field::Mass:
        return {"Mass", field, "kg/m", length};
    case Field::Area:
        return {"Area", field, mm2, QStringLiteral("#,##0")};
    case Field::Depth:
        return {"d", field, mm, length};
    case Field::Width:
        return {"b", field, mm, length};
    case Field::T:
        return {"t", field, mm, thickness};
    case Field::W:
        return {"w", field, mm, thickness};
    case Field::BT:
        return {"b/t", field, QString(), ratio};
    case Field::HW:
        return {"h/w", field, QString(), ratio};
    case Field::Ix:
        return {"Ix", field, mm4, large};
    case Field::Sx:
        return {"Sx", field, mm3, modulus};
    case Field::Zx:
        return {"Zx", field, mm3, modulus};
    case Field::Rx:
        return {"rx", field, mm, length};
    case Field::Iy:
        return {"Iy", field, mm4, large};
    case Field::Sy:
        return {"Sy", field, mm3, modulus};
    case Field::Zy:
        return {"Zy", field, mm3, modulus};
    case Field::Ry:
        return {"ry", field, mm, length};
    case Field::RxPrincipal:
        return {"rx'", field, mm, length};
    case Field::RyPrincipal:
        return {"ry'", field, mm, length};
    case Field::J:
        return {"J", field, mm4, large};
    case Field::Cw:
        return {"Cw", field, mm6, large};
    case Field::X:
        return {"x", field, mm, length};
    case Field::Y:
        return {"y", field, mm, length};
    case Field::Xo:
        return {"xo", field, mm, length};
    case Field::Yo:
        return {"yo", field, mm, length};
    }
    return {};
}

std::vector<PropertyColumn> columns(std::initializer_list<Field> fields) {
    std::vector<PropertyColumn> result;
    for (const Field field : fields) result.push_back(column(field));
    return result;
}

using enum Field;

// Also the columns of both channel-pair families, CBB and CTT.
std::vector<PropertyColumn> iShapeColumns() {
    return columns({Mass, Area, Depth, Width, T, W, BT, HW, Ix, Sx, Zx, Rx, Iy, Sy, Zy, Ry, J, Cw});
}

std::vector<PropertyColumn> channelColumns() {
    return columns({Mass, Area, Depth, Width, T, W, BT, HW, Ix, Sx, Zx, Rx, Iy, Sy, Zy, Ry, J, Cw, X, Xo});
}

std::vector<PropertyColumn> teeColumns() {
    return columns({Mass, Area, Depth, Width, T, W, BT, HW, Ix, Sx, Zx, Rx, Iy, Sy, Zy, Ry, J, Cw, Y, Yo});
}

// No W column, since an angle's leg thickness stands for both t and w; the principal radii appear
// in no other column list.
std::vector<PropertyColumn> angleColumns() {
    return columns({Mass, Area, Depth, Width,       T,           BT, HW, Ix, Sx, Zx, Rx, Iy,
                    Sy,   Zy,   Ry,    RxPrincipal, RyPrincipal, J,  Cw, X,  Y,  Xo, Yo});
}

std::vector<PropertyColumn> doubleAngleColumns() {
    return columns({Mass, Area, Depth, Width, T, BT, HW, Ix, Sx, Zx, Rx, Iy, Sy, Zy, Ry, J, Cw, Y, Yo});
}

std::vector<PropertyColumn> rectangularHollowColumns() {
    return columns({Mass, Area, Depth, Width, T, BT, HW, Ix, Sx, Zx, Rx, Iy, Sy, Zy, Ry, J});
}

// Round sections have no Width or h/w column, and their b/t column is renamed D/t; mapEntry then
// answers "Width" with d and both "b/t" and "h/w" with "D/t".
std::vector<PropertyColumn> roundHollowColumns() {
    std::vector<PropertyColumn> result = columns({Mass, Area, Depth, T, BT, Ix, Sx, Zx, Rx, Iy, Sy, Zy, Ry, J});
    for (PropertyColumn& c : result)
        if (c.field == BT) c.name = QStringLiteral("D/t");
    return result;
}

// The shape-table column for one map column: the field it stands for, else a
// stand-in the family uses (the leg or wall thickness for the web, the
// diameter for the width, D/t for both ratios), else "0" for a property that
// is zero throughout or "-" for a missing plastic modulus.
QString mapEntry(const std::vector<PropertyColumn>& cols, const QString& key) {
    // Each key lists the fields to try in order of preference, and the first one present among the
    // table's columns wins. For a round hollow table, "w" finds no W column, so it takes T and
    // returns "t".
    static const QList<QPair<QString, QList<Field>>> wanted{
        {"Area", {Area}},  {"Depth", {Depth}}, {"Width", {Width, Depth}},
        {"t", {T}},        {"w", {W, T}},      {"b/t", {BT}},
        {"h/w", {HW, BT}}, {"Ix", {Ix}},       {"Sx", {Sx}},
        {"Zx", {Zx}},      {"Iy", {Iy}},       {"Sy", {Sy}},
        {"Zy", {Zy}},      {"J", {J}},         {"Cw", {Cw}},
        {"rx", {Rx}},      {"ry", {Ry}},       {"X", {X}},
        {"Y", {Y}},        {"xo", {Xo}},       {"yo", {Yo}}};
    // Each key appears once in the list, so at most one entry is searched; if none of its fields
    // is present, control falls through to the fallbacks.
    for (const auto& [name, fields] : wanted) {
        if (name != key) continue;
        for (const Field field : fields)
            for (const PropertyColumn& c : cols)
                if (c.field == field) return c.name;
    }
    if (key == QLatin1String("Zx") || key == QLatin1String("Zy")) return QStringLiteral("-");
    static const QStringList zeroable{"J", "Cw", "X", "Y", "xo", "yo"};
    if (zeroable.contains(key)) return QStringLiteral("0");
    // Area, Depth, t, b/t, Ix, Sx, Iy, Sy, rx and ry have no fallback, so a column list lacking
    // one of them fails here.
    throw ImportError(QStringLiteral("No column for \"%1\"").arg(key));
}

ShapeTable makeTable(const QString& title, const QString& code, const QString& type, const QString& shape,
                     std::vector<PropertyColumn> cols, std::vector<Section> sections) {
    // An empty family is an error rather than an empty table, so a reader that matches no rows
    // stops the build with the table's title in the message.
    if (sections.empty()) throw ImportError(QStringLiteral("The source has no sections for \"%1\"").arg(title));
    ShapeTable table;
    table.title = title;
    table.code = code;
    table.type = type;
    table.shape = shape;
    // The shape name with "Format" appended, e.g. "HSQC" gives "HSQCFormat".
    table.format = shape + QStringLiteral("Format");
    table.columns = std::move(cols);
    // Must come after the move into table.columns, because mapEntry reads the columns from the
    // table itself.
    for (const QString& key : mapColumns()) table.columnMap.append({key, mapEntry(table.columns, key)});
    table.sections = std::move(sections);
    // Dominance is judged only among the sections of this one table.
    table.group = efficientGroup(table.sections);
    return table;
}

// Six significant digits without trailing zeros, so the gaps print as "8", "10", "12", "16" and
// "20", giving shape names such as "CBB8" and "LE12".
QString gapText(double gap) { return QString::number(gap, 'g', 6); }

// Takes the first list by value, so the caller's list is left unchanged; a's sections come before
// b's.
std::vector<Section> concat(std::vector<Section> a, const std::vector<Section>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

}  // namespace

std::vector<ShapeTable> buildShapeTables(const SourceTable& source) {
    std::vector<ShapeTable> tables;
    const auto add = [&](ShapeTable table) { tables.push_back(std::move(table)); };

    add(makeTable("W - Wide-Flange Shapes", "W", "DS", "W", iShapeColumns(), readIShapes(source, "W")));
    add(makeTable("S - American Standard Beams", "S", "DS", "S", iShapeColumns(), readIShapes(source, "S")));
    add(makeTable("M - Miscellaneous Shapes", "M", "DS", "M", iShapeColumns(), readIShapes(source, "M")));
    add(makeTable("HP - Bearing Piles", "HP", "DS", "HP", iShapeColumns(), readIShapes(source, "HP")));

    // Read once: each hollow family's sections are shared by its class C and class H tables, which
    // differ only in title and shape name.
    const HollowSections hollow = readHollowSections(source);
    struct Hollow {
        QString name, code, shape;
        const std::vector<Section>* sections;
        bool round;
    };
    const Hollow hollowFamilies[] = {
        {"Square", "HSQ", "HSQ", &hollow.square, false},
        {"Rectangular", "HRE", "HRE", &hollow.rectangular, false},
        {"Round", "HRO", "HRO", &hollow.round, true},
    };
    // Class C comes before class H for each family. The Square pass gives the title "HSS Square
    // Class C - Square Hollow Sections, Class C" with shape "HSQC", then the matching H table with
    // shape "HSQH".
    for (const Hollow& family : hollowFamilies)
        for (const QString& cls : {QStringLiteral("C"), QStringLiteral("H")})
            add(makeTable(QStringLiteral("HSS %1 Class %2 - %1 Hollow Sections, Class %2").arg(family.name, cls),
                          family.code, "DS", family.shape + cls,
                          family.round ? roundHollowColumns() : rectangularHollowColumns(), *family.sections));
    add(makeTable("Pipe - Steel Pipe", "PIPE", "DS", "PIPE", roundHollowColumns(), readPipes(source)));

    const std::vector<Section> c = readChannels(source, "C");
    const std::vector<Section> mc = readChannels(source, "MC");
    add(makeTable("C - Standard Channels", "C", "SX", "C", channelColumns(), c));
    add(makeTable("MC - Miscellaneous Channels", "MC", "SX", "MC", channelColumns(), mc));
    // C channels come before MC channels in every pair table, and each CBB table holds one pair
    // per channel.
    const std::vector<Section> channels = concat(c, mc);
    for (const double gap : memberGaps()) {
        std::vector<Section> pairs;
        for (const Section& channel : channels) pairs.push_back(channelsBackToBack(channel, gap));
        add(makeTable(QStringLiteral("CBB %1 Gap - Channels Back to Back, %1 Gap").arg(gapText(gap)), "CBB", "DS",
                      QStringLiteral("CBB%1").arg(gapText(gap)), iShapeColumns(), pairs));
    }
    // channelsToeToToe may give no pair for a channel; only channels that give one enter the CTT
    // table, so it can hold fewer rows than there are channels.
    std::vector<Section> toeToToe;
    for (const Section& channel : channels)
        if (const auto pair = channelsToeToToe(channel)) toeToToe.push_back(*pair);
    add(makeTable("CTT c=d - Channels Toe to Toe, c=d", "CTT", "DS", "CTT", iShapeColumns(), toeToToe));

    add(makeTable("WT - Tees Cut from W Shapes", "WT", "SY", "WT", teeColumns(), readTees(source, "WT")));
    add(makeTable("MT - Tees Cut from M Shapes", "WT", "SY", "MT", teeColumns(), readTees(source, "MT")));
    add(makeTable("ST - Tees Cut from S Shapes", "WT", "SY", "ST", teeColumns(), readTees(source, "ST")));

    const std::vector<Section> angles = readAngles(source);
    add(makeTable("L - Single Angles", "L", "AS", "L", angleColumns(), angles));
    struct Pairing {
        QString code, description;
        AnglePair pair;
    };
    const Pairing pairings[] = {
        {"LE", "Double Angles, Equal Legs", AnglePair::EqualLegs},
        {"LL", "Double Angles, Long Legs Back to Back", AnglePair::LongLegsBackToBack},
        {"LS", "Double Angles, Short Legs Back to Back", AnglePair::ShortLegsBackToBack},
    };
    // Three pairings times five gaps give fifteen tables: all LE gaps first, then LL, then LS.
    for (const Pairing& pairing : pairings)
        for (const double gap : memberGaps()) {
            std::vector<Section> pairs;
            for (const Section& angle : angles) {
                // Exact comparison of the legs: equal-leg angles go only to the LE tables, and
                // every other angle goes to both the LL and LS tables.
                const bool equal = angle.d == angle.b;
                if (equal == (pairing.pair == AnglePair::EqualLegs))
                    pairs.push_back(doubleAngle(angle, pairing.pair, gap));
            }
            // The pairing's code and gap make both the title and the shape name, e.g. "LL 16 Gap -
            // Double Angles, Long Legs Back to Back, 16 Gap" and "LL16".
            add(makeTable(QStringLiteral("%1 %2 Gap - %3, %2 Gap").arg(pairing.code, gapText(gap), pairing.description),
                          pairing.code, "SY", pairing.code + gapText(gap), doubleAngleColumns(), pairs));
        }
    return tables;
}

}  // namespace sections
