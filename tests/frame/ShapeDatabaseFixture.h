#pragma once
// A small section database for the tests of the Sections tab, and a guard that
// points the "SHAPE" alias at it (and the engine configuration at nothing) for
// as long as it lives.
#include "platform/db/StorageWriter.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <vector>

namespace sectionstest {

// The index columns of the column map, in index-table order.
inline QList<db::ColumnDef> indexColumns() {
    QList<db::ColumnDef> columns;
    for (const char* name : {"Name", "Code", "Type", "Format", "Shape", "Area", "Depth", "Width", "t",  "w",  "b/t",
                             "h/w",  "Ix",   "Sx",   "Zx",     "Iy",    "Sy",   "Zy",    "J",     "Cw", "rx", "ry"})
        columns.append({QString::fromLatin1(name), db::ColumnType::Text});
    return columns;
}

inline QVariantList indexRow(const QString& title, const QString& code, const QString& format, const QString& shape,
                             const QString& zx = QStringLiteral("Zx"), const QString& zy = QStringLiteral("Zy"),
                             const QString& j = QStringLiteral("J"), const QString& cw = QStringLiteral("Cw")) {
    return {title,  code,  QStringLiteral("DS"),
            format, shape, "Area",
            "d",    "b",   "t",
            "w",    "b/t", "h/w",
            "Ix",   "Sx",  zx,
            "Iy",   "Sy",  zy,
            j,      cw,    "rx",
            "ry"};
}

inline QList<db::ColumnDef> shapeColumns(bool withFilter = true) {
    using T = db::ColumnType;
    QList<db::ColumnDef> columns{{"Designation", T::Text},
                                 {"Area", T::Real},
                                 {"d", T::Real},
                                 {"b", T::Real},
                                 {"t", T::Real},
                                 {"w", T::Real},
                                 {"b/t", T::Real},
                                 {"h/w", T::Real},
                                 {"Ix", T::Real},
                                 {"Sx", T::Real},
                                 {"Zx", T::Real},
                                 {"Iy", T::Real},
                                 {"Sy", T::Real},
                                 {"Zy", T::Real},
                                 {"J", T::Real},
                                 {"Cw", T::Real},
                                 {"rx", T::Real},
                                 {"ry", T::Real},
                                 {"Name Imperial", T::Text},
                                 {"Group", T::Integer}};
    if (withFilter) columns.append({"Filter", T::Integer});
    return columns;
}

struct Section {
    const char* designation;
    double A, d, b, t, w, bt, hw, Ix, Sx, Zx, Iy, Sy, Zy, J, Cw, rx, ry;
    const char* imperial;
    int group;
};

// W sections; the first passes the default design case.
inline const QList<Section>& wSections() {
    static const QList<Section> rows{
        {"W1100x607", 77400,  1140,  409,    55.1,   31,      3.7114, 33.219, 1.61e10,   2.83e7,
         3.28e7,      6.33e8, 3.1e6, 4.87e6, 5.58e7, 1.86e14, 457,    90.4,   "W44X408", 1},
        {"W310x39", 4940,   310,   165,    9.7,    5.8,     8.5, 46.0, 8.49e7,   5.47e5,
         6.1e5,     7.23e6, 8.8e4, 1.34e5, 1.38e5, 1.65e11, 131, 38.3, "W12X26", 1},
        {"W310x45", 5690,   313,    166,    11.2,   6.6,     7.4, 40.0, 9.91e7,   6.33e5,
         7.1e5,     8.45e6, 1.02e5, 1.55e5, 2.14e5, 1.95e11, 132, 38.5, "W12X30", 0},
        {"W360x57", 7220,   358,    172,    13.1,   7.9,     6.6, 39.0, 1.6e8,    8.96e5,
         1.01e6,    1.11e7, 1.29e5, 1.97e5, 3.31e5, 3.34e11, 149, 39.3, "W14X38", 1},
        {"W200x15", 1910,  200,    100,    5.21,   4.32,  9.597, 43.88, 1.28e7,  1.28e5,
         1.45e5,    8.7e5, 1.74e4, 2.72e4, 1.77e4, 8.3e9, 81.8,  21.4,  "W8X10", 1},
    };
    return rows;
}

inline QVariantList shapeRow(const Section& s, bool withFilter = true, int filter = 1) {
    QVariantList row{s.designation, s.A,  s.d,  s.b,  s.t, s.w,  s.bt, s.hw, s.Ix,       s.Sx,
                     s.Zx,          s.Iy, s.Sy, s.Zy, s.J, s.Cw, s.rx, s.ry, s.imperial, s.group};
    if (withFilter) row.append(filter);
    return row;
}

inline QList<db::ColumnDef> formatColumns() {
    using T = db::ColumnType;
    return {{"Name", T::Text},    {"Visible", T::Integer}, {"Format", T::Text},   {"Unit Str", T::Text},
            {"Minimum", T::Real}, {"Maximum", T::Real},    {"Increment", T::Real}};
}

// Rows "Big": `rows` sections of area 1000 + 10 i, every other one in group 1.
inline void writeBigTable(db::StorageWriter& writer, int rows) {
    writer.createTable("Big", shapeColumns());
    for (int i = 0; i < rows; ++i) {
        Section s = wSections()[0];
        const QByteArray name = QStringLiteral("B%1").arg(i, 3, 10, QLatin1Char('0')).toLatin1();
        s.designation = name.constData();
        s.A = 1000 + 10.0 * i;
        s.group = i % 2 == 0 ? 1 : 0;
        writer.insertRow("Big", shapeRow(s));
    }
}

// Names of several families in the letter case the shipped tables store
// them, larger sections first, so a search that compares letter case or
// lists every later name finds a section other than the one meant.
inline const QStringList& mixedFamilyNames() {
    static const QStringList names{
        "W920x1377",       "W690x125",        "W310x39",        "W310x45",
        "C380X74",         "C230X30",         "C230X22",        "HSS558.8x558.8X25.4",
        "HSS254x254X15.9", "HSS254x254X12.7", "L305x305X34.9",  "L76x76X12.7",
        "L76x76X9.5",      "PIPE650STD",      "PIPE100STD",     "PIPE100XS",
        "WT550x303.5",     "WT345x62.5",      "2L305x305X34.9", "2L102x102X15.9",
        "WT345x62",        "O'Brien",
    };
    return names;
}

// Names typed in the engineer's own letter case, or their starts, on the
// mixed-family names: the section each selects and the sections listed.
struct TypedNameCase {
    const char* typed;
    const char* selected;
    QStringList listed;
};
inline const std::vector<TypedNameCase>& typedNameCases() {
    static const std::vector<TypedNameCase> cases{
        {"c230x30", "C230X30", {"C230X30"}},
        {"hss254x254x15.9", "HSS254x254X15.9", {"HSS254x254X15.9"}},
        {"l76x76x12.7", "L76x76X12.7", {"L76x76X12.7"}},
        {"pipe100std", "PIPE100STD", {"PIPE100STD"}},
        {"wt345x62.5", "WT345x62.5", {"WT345x62.5"}},
        {"2l102x102x15.9", "2L102x102X15.9", {"2L102x102X15.9"}},
        {"W690X125", "W690x125", {"W690x125"}},
        {"w690x125", "W690x125", {"W690x125"}},
        {"W690x125", "W690x125", {"W690x125"}},
        // A start of a name: the first section that begins with it, and all those listed.
        {"w310", "W310x39", {"W310x39", "W310x45"}},
        {"Pipe100", "PIPE100STD", {"PIPE100STD", "PIPE100XS"}},
        {"c230", "C230X30", {"C230X30", "C230X22"}},
        // A whole name that begins another one selects itself, not the first listed.
        {"wt345x62", "WT345x62", {"WT345x62.5", "WT345x62"}},
        // Blanks around the text are not part of it.
        {"  w310x45 ", "W310x45", {"W310x45"}},
        // A quote is a character of the name.
        {"o'b", "O'Brien", {"O'Brien"}},
    };
    return cases;
}

// Table "Mixed": a section of each mixed-family name, area 1000 + 10 i.
inline void writeMixedTable(db::StorageWriter& writer) {
    writer.createTable("Mixed", shapeColumns());
    for (int i = 0; i < mixedFamilyNames().size(); ++i) {
        Section s = wSections()[0];
        const QByteArray name = mixedFamilyNames()[i].toLatin1();
        s.designation = name.constData();
        s.A = 1000 + 10.0 * i;
        writer.insertRow("Mixed", shapeRow(s));
    }
}

enum class FirstRow { Listed, Unlisted };

// Index rows, in order (the first one unlisted on request):
//   "W Shapes" (W), "CBB Shapes" (never listed), "Pipe Shapes" (PIPE; no
//   plastic moduli, J and Cw 0), "Elastic Class H Shapes" (Zy "-"),
//   "Missing Shapes" (its shape table is not there), "Bob's Shapes" (W again,
//   the format table missing), "Big Shapes" (450 rows), "Bare Shapes" (no
//   "Filter" column), and on request "Mixed Shapes" (mixedFamilyNames()).
inline QString writeSectionDatabase(const QString& folder, FirstRow first = FirstRow::Listed, int bigRows = 450,
                                    bool withMixed = false) {
    QDir().mkpath(folder);
    const QString file = folder + QStringLiteral("/") + db::databaseFileName();
    db::StorageWriter writer(file);
    writer.createTable("Index", indexColumns());
    if (first == FirstRow::Unlisted) writer.insertRow("Index", indexRow("CBB First", "CBB", "WFormat", "W"));
    writer.insertRow("Index", indexRow("W Shapes", "W", "WFormat", "W"));
    if (first == FirstRow::Listed) writer.insertRow("Index", indexRow("CBB Shapes", "CBB", "WFormat", "W"));
    writer.insertRow("Index", indexRow("Pipe Shapes", "PIPE", "WFormat", "Pipe", "-", "Zy", "0", "0"));
    writer.insertRow("Index", indexRow("Elastic Class H Shapes", "W", "WFormat", "Elastic", "Zx", "-"));
    writer.insertRow("Index", indexRow("Missing Shapes", "W", "WFormat", "Nowhere"));
    writer.insertRow("Index", indexRow("Bob's Shapes", "W", "NoFormat", "W"));
    writer.insertRow("Index", indexRow("Big Shapes", "W", "WFormat", "Big"));
    writer.insertRow("Index", indexRow("Bare Shapes", "W", "WFormat", "Bare"));
    if (withMixed) writer.insertRow("Index", indexRow("Mixed Shapes", "W", "WFormat", "Mixed"));

    // 20 rows describe the 21 columns: "Filter" is left out.
    writer.createTable("WFormat", formatColumns());
    writer.insertRow("WFormat", {"Designation", 1, "", "", 0.0, 0.0, 0.0});
    writer.insertRow("WFormat", {"Area", 1, "#,##0", "mm2", 0.0, 40000.0, 1000.0});
    writer.insertRow("WFormat", {"d", 1, "0.0", "mm", 100.0, 1150.0, 50.0});
    writer.insertRow("WFormat", {"b", 1, "0", "mm", 100.0, 480.0, 10.0});
    writer.insertRow("WFormat", {"t", 0, "0.0#", "mm", 0.0, 140.0, 5.0});
    for (const char* column : {"w", "b/t", "h/w", "Ix", "Sx", "Zx", "Iy", "Sy", "Zy", "J", "Cw", "rx", "ry"})
        writer.insertRow("WFormat", {column, 1, "0.00", "x", 0.0, 100.0, 1.0});
    writer.insertRow("WFormat", {"Name Imperial", 1, "", "", 0.0, 0.0, 0.0});
    writer.insertRow("WFormat", {"Group", 0, "", "", 0.0, 0.0, 0.0});

    writer.createTable("W", shapeColumns());
    for (const Section& s : wSections()) writer.insertRow("W", shapeRow(s));

    writer.createTable("Pipe", shapeColumns());
    Section pipe{"PIPE100", 2000, 114, 114, 6, 6, 0, 0, 3e6, 5e4, 7e4, 3e6, 5e4, 7e4, 6e6, 0, 38, 38, "Pipe4", 1};
    writer.insertRow("Pipe", shapeRow(pipe));
    pipe.designation = "PIPE0";
    pipe.t = 0;
    writer.insertRow("Pipe", shapeRow(pipe));

    writer.createTable("Elastic", shapeColumns());
    for (const Section& s : wSections()) writer.insertRow("Elastic", shapeRow(s));

    writeBigTable(writer, bigRows);

    writer.createTable("Bare", shapeColumns(false));
    for (const Section& s : wSections()) writer.insertRow("Bare", shapeRow(s, false));
    if (withMixed) writeMixedTable(writer);
    writer.commit();
    return file;
}

// The section database the build stages; the file may be missing.
inline QString shippedDatabasePath() {
    return qEnvironmentVariable("SUITE_STAGE") + QStringLiteral("/database/") + db::databaseFileName();
}

// Copies the staged database into `folder`; false when the build has none or
// the copy fails.
inline bool copyShippedDatabase(const QString& folder) {
    const QString shipped = shippedDatabasePath();
    return QFile::exists(shipped) && QDir().mkpath(folder) &&
           QFile::copy(shipped, folder + QLatin1Char('/') + db::databaseFileName());
}

// Sets an environment variable for as long as it lives.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const QString& value) : name_(name), had_(qEnvironmentVariableIsSet(name)) {
        saved_ = qgetenv(name);
        qputenv(name, value.toUtf8());
    }
    ~ScopedEnv() {
        if (had_)
            qputenv(name_, saved_);
        else
            qunsetenv(name_);
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* name_;
    bool had_;
    QByteArray saved_;
};

// The "SHAPE" alias on `folder`, with no engine configuration read.
class ShapeAlias {
public:
    explicit ShapeAlias(const QString& folder)
        : shapeDir_("SUITE_SHAPE_DIR", folder),
          config_("SUITE_DB_CONFIG", folder + QStringLiteral("/no-engine-config/engine.cfg")) {}

private:
    ScopedEnv shapeDir_;
    ScopedEnv config_;
};

}  // namespace sectionstest
