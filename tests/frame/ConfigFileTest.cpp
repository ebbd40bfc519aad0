/*
 * Exercises opening and saving design-case files through openConfigFile and saveConfigFile against
 * a DesignState, with every message box captured by RecordingDialogs so texts, captions and icons
 * can be compared. The fixture gives each test a temporary folder, a fresh state for the
 * beam-column program, and openCustomCase, which loads a file with values unlike the defaults so
 * that a refused open can be shown to change nothing by comparing Snapshots. Opening either
 * applies a record and then runs the optional callback before the state is marked as titled, or
 * refuses it with messages and leaves the state whole. Refusals cover records of other programs,
 * impossible numbers, bad lengths and versions, and a callback that throws, which the CaseRollback
 * undoes. Saving runs its callback after the metric switch is stored, then checks and writes the
 * record; a failed save leaves both the previous file and the file-related state unchanged.
 */
#include "frame/ConfigFile.h"

#include "ReportHeaderCheck.h"
#include "TarvoxDescription.h"
#include "beam_column/TarvoxProgram.h"
#include "beam_column/TarvoxRecord.h"
#include "bending/KurvatRecord.h"
#include "common/FileSizeLimit.h"
#include "common/TestSupport.h"
#include "compression/PresmoRecord.h"
#include "platform/dialogs/RecordingDialogs.h"
#include "platform/math/FloatGuard.h"
#include "platform/text/Real48.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <limits>
#include <optional>
#include <unistd.h>
#include <vector>

using namespace frame;
using beam_column::beamColumnDefaults;
using beam_column::completeOldValues;
using beam_column::repairMissingFactors;
using bending::bendingDefaults;
using compression::compressionDefaults;

using testsupport::defaultReportHeader;
using testsupport::readFile;
using testsupport::reportHeaderOf;
using testsupport::writeFile;

namespace {

using frametest::tarvox;

// Messages shown when the record's kind byte names another program; compared whole against the
// recorded boxes, so any change of wording must be made here too.
const QString kCompressionText =
    QStringLiteral("This file was created using the Compression Module. Use the Compression Module to view this file.");
const QString kBeamDesignText =
    QStringLiteral("This file was created using the Beam Design Module. Use the Beam Design Module to view this file.");
const QString kBeamColumnText =
    QStringLiteral("This file was created using the Beam-Column Module. Use the Beam-Column Module to view this file.");

// The file name is appended unshortened, which the long-path case relies on.
QString openError(const QString& name) { return QStringLiteral("Error opening file ") + name; }
QString readError(const QString& name) { return QStringLiteral("Error reading file ") + name; }

// What a refused file must leave as it was.
struct Snapshot {
    // The config is held as its written bytes, so the comparison covers exactly the fields the
    // writer stores, including those past the old 768-byte part.
    QByteArray config;
    bool isUntitled;
    QString workDir;
    bool useMetric;
    QString nameField;
    double cf, lx, kx, mfxMin;
    QString company;
    double marginBottom;
    bool operator==(const Snapshot&) const = default;
};

// Aggregate initialization: the values must stay in the order the Snapshot members are declared.
Snapshot snapshot(const DesignState& s) {
    return {toBytes(s.Config), s.IsUntitled, s.WorkDir,      s.UseMetric,     s.NameField,   s.DesignCf,
            s.DesignLx,        s.DesignKx,   s.DesignMfxMin, s.ReportCompany, s.MarginBottom};
}

// A version-202 file: the first 768 bytes of a record.
QByteArray oldFileBytes(TConfigRecord r) {
    // The record is taken by value, so the caller's copy keeps its own version; the version is set
    // before cutting because it lies in the leading bytes that remain.
    r.Version = 202;
    return toBytes(r).left(kOldConfigRecordSize);
}

class ConfigFileTest : public ::testing::Test {
protected:
    QString path(const QString& name) const { return dir.filePath(name); }

    // A state that has a file open already, with values of its own, so that a
    // refusal that changed anything would show.
    void openCustomCase() {
        // Each value differs from the beam-column defaults, so a refused open that fell back to
        // defaults would differ from the snapshot.
        TConfigRecord r = beamColumnDefaults();
        r.CfSlot.Value = 2500;
        r.LxSlot.Value = 8000;
        r.KxSlot.Value = 1.4;
        r.MfxMinSlot.Value = 75;
        // A value of 0 makes UseMetric false, which differs from the default of 1.
        r.MetricDesignations = 0;
        r.Company = QStringLiteral("Acme Steel");
        // Index 3 is the bottom margin, the one the Snapshot keeps as marginBottom.
        r.PrintMargins[3] = 1.0;
        writeFile(path("first/case.cfg"), toBytes(r));
        // An ASSERT failing in this helper returns only from the helper, and the calling test then
        // goes on with whatever state it has.
        ASSERT_TRUE(openConfigFile(state, tarvox(), path("first/case.cfg")));
        // Cleared so that each test counts only the boxes raised by the calls it checks.
        dialogsSeen.clear();
    }

    QTemporaryDir dir;
    DesignState state{tarvox()};
    // Collects the boxes the code under test shows; tests clear it before every call whose
    // messages they compare.
    dialogs::RecordingDialogs dialogsSeen;
};

}  // namespace

TEST_F(ConfigFileTest, SavedRightAfterStartTheFileHoldsTheDefaults) {
    saveConfigFile(state, tarvox(), path("Default.cfg"));
    const QByteArray bytes = readFile(path("Default.cfg"));
    // 1296 bytes is the size of a current record.
    ASSERT_EQ(bytes.size(), 1296);
    // The first four bytes are the version field, compared by their hex spelling.
    EXPECT_EQ(bytes.left(4).toHex(), QByteArray("2c010000"));
    // Byte 0x50c is the ProgramKind field, and 2 is the kind beamColumnDefaults writes.
    EXPECT_EQ(static_cast<std::uint8_t>(bytes[0x50c]), 2);
    EXPECT_EQ(bytes, toBytes(beamColumnDefaults()));
    EXPECT_FALSE(state.IsUntitled);
    // WorkDir is the absolute folder of the saved file with a trailing slash.
    EXPECT_EQ(state.WorkDir, QDir(dir.path()).absolutePath() + "/");
    EXPECT_TRUE(dialogsSeen.boxes.isEmpty());
}

TEST_F(ConfigFileTest, SaveLetsTheFormsWriteAfterTheMetricSwitchIsStored) {
    setUseMetric(state, false);
    bool metricStoredFirst = false;
    // The callback stands for the forms writing their fields; it runs after the metric switch is
    // put into Config, and what it writes into Config ends up in the file.
    saveConfigFile(state, tarvox(), path("case.cfg"), [&] {
        metricStoredFirst = state.Config.MetricDesignations == 0;
        state.Config.SectionName = QStringLiteral("W360x122");
        state.Config.GraphMode = 2;
    });
    EXPECT_TRUE(metricStoredFirst);
    const TConfigRecord written = fromBytes(readFile(path("case.cfg")));
    EXPECT_EQ(written.SectionName, QStringLiteral("W360x122"));
    EXPECT_EQ(written.GraphMode, 2);
    EXPECT_EQ(written.MetricDesignations, 0);
}

TEST_F(ConfigFileTest, ACurrentRecordOfThisProgramBecomesTheDesignCase) {
    TConfigRecord r = beamColumnDefaults();
    r.CfSlot.Value = 1234;
    r.MfxMinSlot.Value = 100;
    r.SingleCurvatureX = 1;
    r.MomentBetweenSupports = 1;
    r.MetricDesignations = 0;
    // No shape-table count is passed to this open, so position 6 is not checked against any list.
    r.ShapeTableIndex = 6;
    r.Author = QStringLiteral("Ren\u00e9e");
    r.PrintMargins = {1.0, 1.5, 2.5, 3.0};
    const QString file = path("jobs/Frame1.cfg");
    writeFile(file, toBytes(r));

    bool appliedBeforeMarking = false;
    int appliedCalls = 0;
    // The callback must run exactly once and see the record already applied while IsUntitled is
    // still true, which shows the state is marked titled only after the load messages.
    ASSERT_TRUE(openConfigFile(state, tarvox(), file, [&] {
        ++appliedCalls;
        appliedBeforeMarking = state.Config == r && state.IsUntitled && state.DesignCf == 1234;
    }));
    EXPECT_EQ(appliedCalls, 1);
    EXPECT_TRUE(appliedBeforeMarking) << "the load messages go out after the record is applied";
    EXPECT_TRUE(dialogsSeen.boxes.isEmpty());

    EXPECT_EQ(state.Config, r);
    EXPECT_FALSE(state.UseMetric);
    // With MetricDesignations 0 the name field shows the imperial heading; the metric case shows
    // "Designation".
    EXPECT_EQ(state.NameField, QStringLiteral("Name Imperial"));
    EXPECT_EQ(state.DesignCf, 1234);
    // The state holds the minimum moment negated: a slot value of 100 becomes -100.
    EXPECT_EQ(state.DesignMfxMin, -100);
    // Follows from the curvature and support flags, both set to 1 above.
    EXPECT_EQ(state.Omega2CaseX, 2);
    EXPECT_EQ(state.ReportAuthor, QStringLiteral("Ren\u00e9e"));
    // MarginBottom comes from PrintMargins[3], the last of the four.
    EXPECT_EQ(state.MarginBottom, 3.0);
    EXPECT_FALSE(state.IsUntitled);
    EXPECT_EQ(state.WorkDir, QFileInfo(file).absolutePath() + "/");
    // The caption drops both the folder and the extension.
    EXPECT_EQ(configCaption(tarvox(), file), QStringLiteral("Beam-Column Design - Frame1"));
}

TEST_F(ConfigFileTest, ACurrentRecordWithoutFactorDataIsRepaired) {
    TConfigRecord r = beamColumnDefaults();
    // Clearing the Kx and Cf slots leaves a current-version record without factor data, which the
    // open repairs before applying.
    r.KxSlot = {};
    r.CfSlot = {};
    r.LySlot = {0, 25000, 6000, 250};
    r.Criteria[2].ComboIndex = 3;
    writeFile(path("nofactors.cfg"), toBytes(r));
    ASSERT_TRUE(openConfigFile(state, tarvox(), path("nofactors.cfg")));
    // The repaired Cf slot keeps its limits but starts at 0, and Lx is copied whole from Ly, so
    // the design values become Kx 1.0, Cf 0 and Lx 6000.
    EXPECT_EQ(state.Config.KxSlot, (TScrollSlot{0.5, 2.0, 1.0, 0.01}));
    EXPECT_EQ(state.Config.CfSlot, (TScrollSlot{0, 12000, 0, 100}));
    EXPECT_EQ(state.Config.LxSlot, r.LySlot);
    // The repair also resets the criteria, so the odd combination index 3 goes back to 0.
    EXPECT_EQ(state.Config.Criteria[2].ComboIndex, 0);
    EXPECT_EQ(state.DesignKx, 1.0);
    EXPECT_EQ(state.DesignCf, 0);
    EXPECT_EQ(state.DesignLx, 6000);
}

TEST_F(ConfigFileTest, AnotherProgramsRecordGivesItsMessageThenTheOpenError) {
    openCustomCase();
    const Snapshot before = snapshot(state);
    struct Case {
        TConfigRecord record;
        QString message;
    };
    TConfigRecord unknownKind = beamColumnDefaults();
    // Kind 9 belongs to no program, yet it still gets the Beam Design text.
    unknownKind.ProgramKind = 9;
    const std::vector<Case> cases = {
        {compressionDefaults(), kCompressionText},
        {bendingDefaults(), kBeamDesignText},
        {unknownKind, kBeamDesignText},
    };
    for (const Case& c : cases) {
        // The kind is part of the name, so each case writes its own file.
        const QString file = path(QStringLiteral("other/kind%1.cfg").arg(c.record.ProgramKind));
        writeFile(file, toBytes(c.record));
        dialogsSeen.clear();
        bool applied = false;
        // Two boxes are expected: the program message first, then the open error, both as errors,
        // and the callback never runs.
        EXPECT_FALSE(openConfigFile(state, tarvox(), file, [&] { applied = true; }));
        EXPECT_FALSE(applied);
        EXPECT_EQ(dialogsSeen.texts(), (QStringList{c.message, openError(file)}));
        for (const auto& box : dialogsSeen.boxes) {
            EXPECT_EQ(box.caption, QStringLiteral("Error"));
            EXPECT_EQ(box.icon, dialogs::Icon::Error);
        }
        EXPECT_EQ(snapshot(state), before);
    }
}

TEST_F(ConfigFileTest, ARecordWithAnImpossibleNumberIsRefusedWithOneMessage) {
    openCustomCase();
    const Snapshot before = snapshot(state);
    struct Case {
        const char* what;
        QByteArray bytes;
        // The number of shape tables the program knows; nullopt means the position is not checked.
        std::optional<int> shapeTables;
        QString fault;
    };
    TConfigRecord nanCf = beamColumnDefaults();
    nanCf.CfSlot.Value = std::numeric_limits<double>::quiet_NaN();
    TConfigRecord lowFy = beamColumnDefaults();
    lowFy.FySlot.Value = -50;
    TConfigRecord farTable = beamColumnDefaults();
    farTable.ShapeTableIndex = 6;
    // Position 5 of an old file is 6 now.
    TConfigRecord oldFarTable = farTable;
    // Written as an old file, this position is renumbered to 6 before the check, so it fails like
    // the current record with 6.
    oldFarTable.ShapeTableIndex = 5;
    const Case cases[] = {
        {"NaN Cf", toBytes(nanCf), std::nullopt, "Cf is not a finite number"},
        {"old NaN Cf", oldFileBytes(nanCf), std::nullopt, "Cf is not a finite number"},
        {"Fy -50", toBytes(lowFy), std::nullopt, "Fy is -50 MPa, but must be at least 1 and at most 2000 MPa"},
        {"old Fy -50", oldFileBytes(lowFy), std::nullopt, "Fy is -50 MPa, but must be at least 1 and at most 2000 MPa"},
        {"table 6 of 6", toBytes(farTable), 6, "shape table position 6 lies outside the list of 6 shape tables"},
        {"old table 5 of 6", oldFileBytes(oldFarTable), 6,
         "shape table position 6 lies outside the list of 6 shape tables"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString file = path(QStringLiteral("impossible/case.cfg"));
        writeFile(file, c.bytes);
        dialogsSeen.clear();
        bool applied = false;
        EXPECT_FALSE(openConfigFile(
            state, tarvox(), file, [&] { applied = true; }, RecordLists{.shapeTables = c.shapeTables}));
        EXPECT_FALSE(applied);
        // A value fault yields one box: the open error, a colon, and the fault text, with no
        // separate read error.
        EXPECT_EQ(dialogsSeen.texts(), QStringList{openError(file) + QStringLiteral(": ") + c.fault});
        ASSERT_EQ(dialogsSeen.boxes.size(), 1);
        EXPECT_EQ(dialogsSeen.boxes[0].caption, QStringLiteral("Error"));
        EXPECT_EQ(dialogsSeen.boxes[0].icon, dialogs::Icon::Error);
        EXPECT_EQ(snapshot(state), before);
    }
    // The same position opens when the list holds it.
    writeFile(path("fits.cfg"), toBytes(farTable));
    dialogsSeen.clear();
    // With 7 tables, position 6 lies inside the list, so the same record opens without a message.
    EXPECT_TRUE(openConfigFile(state, tarvox(), path("fits.cfg"), {}, RecordLists{.shapeTables = 7}));
    EXPECT_TRUE(dialogsSeen.boxes.isEmpty());
    EXPECT_EQ(state.Config.ShapeTableIndex, 6);
}

// Own kind gives an empty string, meaning not foreign; kinds 0 and 1 always name the Compression
// and Beam Design modules; any other kind gets a text that depends on the reading program, e.g.
// kind 200 read by pkCombined gives the Beam Design text, while kind 255 read by pkBending gives
// the Beam-Column text.
TEST(ConfigFileMessages, EachProgramNamesTheProgramThatWroteTheRecord) {
    struct Row {
        ProgramKind program;
        std::uint8_t kind;
        QString text;
    };
    const std::vector<Row> rows = {
        {pkCombined, 0, kCompressionText},   {pkCombined, 1, kBeamDesignText},    {pkCombined, 2, QString()},
        {pkCombined, 200, kBeamDesignText},  {pkCompression, 0, QString()},       {pkCompression, 1, kBeamDesignText},
        {pkCompression, 2, kBeamColumnText}, {pkCompression, 3, kBeamColumnText}, {pkBending, 0, kCompressionText},
        {pkBending, 1, QString()},           {pkBending, 2, kBeamColumnText},     {pkBending, 255, kBeamColumnText},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(foreignRecordMessage(row.program, row.kind), row.text)
            << int(row.program) << " reads kind " << int(row.kind);
    }
}

TEST_F(ConfigFileTest, OldFilesRenumberTheShapeTableAndResetTheReportHeader) {
    // Pairs of old and current shape-table positions: 12 becomes 5, 7 becomes 8, and 3 stays 3.
    for (const auto& [oldIndex, newIndex] : {std::pair{12, 5}, {7, 8}, {3, 3}}) {
        SCOPED_TRACE(oldIndex);
        DesignState s(tarvox());
        TConfigRecord r = beamColumnDefaults();
        r.ShapeTableIndex = oldIndex;
        r.SectionName = QStringLiteral("W250x58");
        r.LxSlot.Value = 9000;
        const QString file = path(QStringLiteral("old%1.cfg").arg(oldIndex));
        writeFile(file, oldFileBytes(r));

        ASSERT_TRUE(openConfigFile(s, tarvox(), file));
        EXPECT_TRUE(dialogsSeen.boxes.isEmpty());
        EXPECT_EQ(s.Config.ShapeTableIndex, newIndex);
        // An accepted old file is lifted to version 300 in Config.
        EXPECT_EQ(s.Config.Version, 300);
        EXPECT_EQ(s.Config.SectionName, QStringLiteral("W250x58"));
        EXPECT_EQ(s.DesignLx, 9000);
        // Old files end before the report header, so the header globals are reset to the defaults
        // with a bottom margin of 2.0.
        EXPECT_EQ(reportHeaderOf(s), defaultReportHeader(2.0));

        // Saved (the set-up form stores the report globals) and opened again:
        // a current record with the same position, header and margins.
        const QString saved = path(QStringLiteral("saved%1.cfg").arg(oldIndex));
        // The callback copies the report globals into Config as the set-up form does; without it
        // the saved file would hold the record's own header fields instead.
        saveConfigFile(s, tarvox(), saved, [&] {
            s.Config.Company = s.ReportCompany;
            s.Config.ProjectName = s.ReportProjectName;
            s.Config.ProjectArea = s.ReportProjectArea;
            s.Config.Author = s.ReportAuthor;
            s.Config.Checker = s.ReportChecker;
            s.Config.PrintMargins = {s.MarginLeft, s.MarginTop, s.MarginRight, s.MarginBottom};
        });
        const QByteArray bytes = readFile(saved);
        ASSERT_EQ(bytes.size(), 1296);
        DesignState again(tarvox());
        ASSERT_TRUE(openConfigFile(again, tarvox(), saved));
        EXPECT_EQ(again.Config.ShapeTableIndex, newIndex);
        EXPECT_EQ(again.ReportCompany, QStringLiteral("Quorndale Development Corporation"));
        EXPECT_EQ(again.ReportChecker, QStringLiteral("CHECKER"));
        EXPECT_EQ(again.MarginBottom, 2.0);
        // The left margin comes back as 3.8 rounded to the 6-byte real, not as the double 3.8.
        EXPECT_EQ(again.MarginLeft, text::roundToReal48(3.8));
        EXPECT_TRUE(dialogsSeen.boxes.isEmpty());
    }
}

TEST_F(ConfigFileTest, AnOldFileKeepsTheRestOfTheOpenRecord) {
    openCustomCase();
    TConfigRecord r = beamColumnDefaults();
    r.MetricDesignations = 1;
    writeFile(path("old.cfg"), oldFileBytes(r));
    ASSERT_TRUE(openConfigFile(state, tarvox(), path("old.cfg")));
    // Only the first 768 bytes come from the old file; the open record's report header and margins
    // remain in Config, while the report globals are still reset.
    EXPECT_EQ(state.Config.Company, QStringLiteral("Acme Steel")) << "bytes 768 on are kept";
    EXPECT_EQ(state.Config.PrintMargins[3], 1.0);
    EXPECT_EQ(state.ReportCompany, QStringLiteral("Quorndale Development Corporation"));
    // MetricDesignations 1 from the old bytes switches the state back to metric.
    EXPECT_TRUE(state.UseMetric);
    EXPECT_EQ(state.NameField, QStringLiteral("Designation"));
}

TEST_F(ConfigFileTest, AnOldFileWithoutFactorAndCompressionDataIsCompleted) {
    // As the bending program wrote it: Kx and Cf slots without limits.
    TConfigRecord r = bendingDefaults();
    r.LySlot = {0, 25000, 6500, 250};
    r.MfxSlot.Value = 800;
    writeFile(path("bending.cfg"), oldFileBytes(r));
    ASSERT_TRUE(openConfigFile(state, tarvox(), path("bending.cfg")));
    // Values are filled in: K factors 1.0, omegas 0.6 and 1.75, Cf 0, and Lx and Ly both take the
    // 6500 from the Ly slot.
    EXPECT_EQ(state.DesignKx, 1.0);
    EXPECT_EQ(state.DesignKy, 1.0);
    EXPECT_EQ(state.DesignOmega1X, 0.6);
    EXPECT_EQ(state.DesignOmega2X, 1.75);
    EXPECT_EQ(state.DesignOmega1Y, 0.6);
    EXPECT_EQ(state.DesignCf, 0);
    EXPECT_EQ(state.DesignLx, 6500);
    EXPECT_EQ(state.DesignLy, 6500);
    EXPECT_EQ(state.DesignMfx, 800) << "the Mfx slot has limits";
    // After completion the slots carry limits too: Cf gets its range with value 0, and Kx and Ky
    // get the beam-column defaults.
    EXPECT_EQ(state.Config.CfSlot, (TScrollSlot{0, 12000, 0, 100}));
    EXPECT_EQ(state.Config.LxSlot, r.LySlot);
    EXPECT_EQ(state.Config.KxSlot, (TScrollSlot{0.5, 2.0, 1.0, 0.01}));
    EXPECT_EQ(state.Config.KySlot, (TScrollSlot{0.5, 2.0, 1.0, 0.01}));
}

TEST_F(ConfigFileTest, FilesOfOtherLengthsAndVersions) {
    TConfigRecord old = beamColumnDefaults();
    old.Version = 202;
    const QByteArray oldFull = toBytes(old);
    TConfigRecord unknown = beamColumnDefaults();
    unknown.Version = 301;
    struct Case {
        const char* name;
        QByteArray bytes;
        bool accepted;
        bool readError;
    };
    // Below 768 bytes the read itself fails; at 768 or more the version decides. Version 202
    // accepts any length from 768 up, version 300 needs the full 1296 bytes and ignores any extra,
    // and an unknown version is refused with only the open error.
    const std::vector<Case> cases = {
        {"1295 bytes, version 202", oldFull.left(1295), true, false},
        {"1296 bytes, version 202", oldFull, true, false},
        {"768 bytes, version 202", oldFull.left(768), true, false},
        {"1300 bytes, version 300", toBytes(beamColumnDefaults()) + "tail", true, false},
        {"1000 bytes, version 300", toBytes(beamColumnDefaults()).left(1000), false, false},
        {"1296 bytes, version 301", toBytes(unknown), false, false},
        {"767 bytes, version 202", oldFull.left(767), false, true},
        {"500 bytes", oldFull.left(500), false, true},
        {"empty", QByteArray(), false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DesignState s(tarvox());
        const Snapshot before = snapshot(s);
        // Length plus an a or r suffix keeps cases with the same length, such as 1296 bytes
        // accepted and refused, in separate files.
        const QString file = path(QStringLiteral("len%1.cfg").arg(c.bytes.size()) + (c.accepted ? "a" : "r"));
        writeFile(file, c.bytes);
        dialogsSeen.clear();
        EXPECT_EQ(openConfigFile(s, tarvox(), file), c.accepted);
        if (c.accepted) {
            EXPECT_TRUE(dialogsSeen.boxes.isEmpty());
            EXPECT_EQ(s.Config.Version, 300);
        } else {
            // A read failure adds its own message before the open error; other refusals show the
            // open error alone.
            const QStringList expected =
                c.readError ? QStringList{readError(file), openError(file)} : QStringList{openError(file)};
            EXPECT_EQ(dialogsSeen.texts(), expected);
            EXPECT_EQ(snapshot(s), before);
        }
    }
}

TEST_F(ConfigFileTest, AFileThatCannotBeOpenedGivesOneMessageAndChangesNothing) {
    openCustomCase();
    const Snapshot before = snapshot(state);
    // A folder with a .cfg name cannot be opened as a file and is treated like a missing one.
    QDir(dir.path()).mkpath("folder.cfg");
    // A long path is shown whole.
    const QString longMissing = path(QString(150, QLatin1Char('d')) + "/" + QString(120, QLatin1Char('n')) + ".cfg");
    // A missing file, a folder, an empty name and an overlong path each give one open error and no
    // read error.
    for (const QString& file : {path("missing.cfg"), path("folder.cfg"), QString(), longMissing}) {
        SCOPED_TRACE(file.toStdString());
        dialogsSeen.clear();
        EXPECT_FALSE(openConfigFile(state, tarvox(), file));
        EXPECT_EQ(dialogsSeen.texts(), QStringList{openError(file)});
        ASSERT_EQ(dialogsSeen.boxes.size(), 1);
        EXPECT_EQ(dialogsSeen.boxes[0].caption, QStringLiteral("Error"));
        EXPECT_EQ(dialogsSeen.boxes[0].icon, dialogs::Icon::Error);
        EXPECT_EQ(snapshot(state), before);
    }
    // Over 270 characters shows that the message was not cut.
    EXPECT_GT(openError(longMissing).size(), 270);
}

TEST_F(ConfigFileTest, SavedAndOpenedAgainTheCaseIsTheSame) {
    // The half sign lies in Windows-1252, so the text comes back unchanged.
    state.Config.SearchText = QStringLiteral("W 3\u00bd");
    state.Config.Criteria[0] = {10, 90, 20, 80, 5, 2};
    state.Config.PrintMargins = {2.5, 1.25, 1.75, 3.1};
    state.Config.KappaX = -0.35;
    saveConfigFile(state, tarvox(), path("round.cfg"));
    DesignState again(tarvox());
    ASSERT_TRUE(openConfigFile(again, tarvox(), path("round.cfg")));
    EXPECT_EQ(again.Config.SearchText, QStringLiteral("W 3\u00bd"));
    EXPECT_EQ(again.Config.Criteria[0], (TCriterionSlot{10, 90, 20, 80, 5, 2}));
    EXPECT_EQ(again.Config.KappaX, -0.35);
    // Margins are held at the 6-byte real's precision.
    EXPECT_EQ(again.MarginBottom, text::roundToReal48(3.1));
    // Rounding to the 6-byte real moves 3.1 by less than 1e-9.
    EXPECT_NEAR(again.MarginBottom, 3.1, 1e-9);
}

TEST_F(ConfigFileTest, ASaveThatCannotCreateTheFileRaisesAndKeepsTheFileState) {
    openCustomCase();
    const QString workDir = state.WorkDir;
    const QString file = path("no such folder/case.cfg");
    try {
        saveConfigFile(state, tarvox(), file);
        FAIL() << "expected an error";
    } catch (const ConfigWriteError& e) {
        // Only the start of the message is fixed; any further text after the name is not checked.
        EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith(QStringLiteral("Cannot create file ") + file));
    }
    // WorkDir and IsUntitled change only after a successful write, so a failed save keeps the
    // previous file state.
    EXPECT_EQ(state.WorkDir, workDir);
    EXPECT_FALSE(QFileInfo::exists(file));

    // A default-constructed state starts untitled and stays untitled after the failure.
    DesignState fresh;
    EXPECT_THROW(saveConfigFile(fresh, tarvox(), file), ConfigWriteError);
    EXPECT_TRUE(fresh.IsUntitled);
}

// The program never writes a file it would refuse to open.
TEST_F(ConfigFileTest, ARecordTheProgramWouldRefuseIsNotWritten) {
    openCustomCase();
    const QString file = path("kept.cfg");
    saveConfigFile(state, tarvox(), file);
    const QByteArray saved = readFile(file);
    const QString workDir = state.WorkDir;
    // Set so that a wrongly applied success mark would show as false.
    state.IsUntitled = true;
    try {
        // A step of 0 is set only in the callback, so the check runs on the record after the forms
        // have written it and before the file is touched.
        saveConfigFile(state, tarvox(), file, [&] { state.Config.KxSlot = {0.5, 2.0, 1.0, 0}; });
        FAIL() << "expected an error";
    } catch (const ConfigWriteError& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), QStringLiteral("Error saving file ") + file +
                                                   QStringLiteral(": the step of Kx is 0, but must be greater than 0"));
    }
    // The earlier file keeps its bytes exactly.
    EXPECT_EQ(readFile(file), saved);
    EXPECT_EQ(state.WorkDir, workDir);
    EXPECT_TRUE(state.IsUntitled);
}

TEST_F(ConfigFileTest, AWriteThatFailsHalfwayLeavesThePreviousFileWhole) {
    const QString file = path("case.cfg");
    saveConfigFile(state, tarvox(), file);
    const QByteArray previous = readFile(file);
    ASSERT_EQ(previous.size(), 1296);

    state.Config.SectionName = QStringLiteral("W530x150");
    state.IsUntitled = true;
    state.WorkDir = QStringLiteral("/elsewhere/");
    {
        // Files written under this limit fail partway, since a record needs 1296 bytes; the limit
        // ends with the scope, before the file is read back.
        const testsupport::FileSizeLimit limit(500);
        EXPECT_THROW(saveConfigFile(state, tarvox(), file), ConfigWriteError);
    }
    EXPECT_EQ(readFile(file), previous);
    // Only the original name remains in the folder, so a write that failed partway leaves no other
    // file behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"case.cfg"}) << "no temporary file is left";
    EXPECT_TRUE(state.IsUntitled);
    EXPECT_EQ(state.WorkDir, QStringLiteral("/elsewhere/"));
}

TEST_F(ConfigFileTest, AMarginTooLargeToStoreRaisesBeforeTheFileIsTouched) {
    const QString file = path("case.cfg");
    saveConfigFile(state, tarvox(), file);
    const QByteArray previous = readFile(file);
    // 1e300 cannot be held in the 6-byte real.
    state.Config.PrintMargins[0] = 1e300;
    // writeConfigFile alone raises overflow_error before the file is opened, so the previous bytes
    // stay.
    EXPECT_THROW(writeConfigFile(file, state.Config), std::overflow_error);
    EXPECT_EQ(readFile(file), previous);
    // Saving names the margin first: it lies outside the report set-up's.
    EXPECT_THROW(saveConfigFile(state, tarvox(), file), ConfigWriteError);
    EXPECT_EQ(readFile(file), previous);
}

TEST_F(ConfigFileTest, ReplacingAFileKeepsItsPermissionsAndLinks) {
    const QString file = path("shared.cfg");
    writeFile(file, "old");
    // Owner read and write plus group read, a set that a newly created file would not normally
    // get.
    const auto permissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;
    QFile::setPermissions(file, permissions);
    saveConfigFile(state, tarvox(), file);
    // The mask keeps the owner, group and others bits of Qt's permission flags.
    EXPECT_EQ(QFile::permissions(file) & 0x7077, permissions & 0x7077);  // owner, group, others
    EXPECT_EQ(readFile(file).size(), 1296);

    const QString link = path("link.cfg");
    ASSERT_TRUE(QFile::link(file, link));
    state.Config.SectionName = QStringLiteral("W200x46");
    // Saving through the link writes the target's content, and the link itself stays a link.
    saveConfigFile(state, tarvox(), link);
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(fromBytes(readFile(file)).SectionName, QStringLiteral("W200x46"));

    QDir(dir.path()).mkpath("folder.cfg");
    EXPECT_THROW(saveConfigFile(state, tarvox(), path("folder.cfg")), ConfigWriteError);
    EXPECT_THROW(saveConfigFile(state, tarvox(), QString()), ConfigWriteError);
    // Hidden entries are listed too, so a leftover hidden file would also fail the test.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), (QStringList{"link.cfg", "shared.cfg"}));
}

TEST_F(ConfigFileTest, AFileThatMayNotBeWrittenIsNotReplaced) {
    // Permission bits do not stop the superuser, so the refusal could not happen.
    if (::geteuid() == 0) GTEST_SKIP() << "the superuser may write any file";
    const QString file = path("locked.cfg");
    writeFile(file, "old");
    QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    try {
        saveConfigFile(state, tarvox(), file);
        FAIL() << "expected an error";
    } catch (const ConfigWriteError& e) {
        // A read-only target is reported as a file that cannot be created, and its content stays.
        EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith(QStringLiteral("Cannot create file ") + file));
    }
    EXPECT_EQ(readFile(file), QByteArray("old"));
    EXPECT_TRUE(state.IsUntitled);
}

TEST(ConfigFileNames, CaptionAndFolderOfAFile) {
    EXPECT_EQ(untitledCaption(tarvox()), QStringLiteral("Beam-Column Design - Default"));
    EXPECT_EQ(configCaption(tarvox(), "/jobs/Frame1.cfg"), QStringLiteral("Beam-Column Design - Frame1"));
    // Only the last extension is dropped, whatever its case, so inner dots remain.
    EXPECT_EQ(configCaption(tarvox(), "/jobs/tower.v2.CFG"), QStringLiteral("Beam-Column Design - tower.v2"));
    EXPECT_EQ(configCaption(tarvox(), "/jobs/noext"), QStringLiteral("Beam-Column Design - noext"));
    const QString longName = QString(120, QLatin1Char('x'));
    // Long names are not shortened in the caption.
    EXPECT_EQ(configCaption(tarvox(), "/jobs/" + longName + ".cfg"), "Beam-Column Design - " + longName);
    // folderOf keeps the trailing slash, also for the root folder.
    EXPECT_EQ(folderOf("/jobs/Frame1.cfg"), QStringLiteral("/jobs/"));
    EXPECT_EQ(folderOf("/Frame1.cfg"), QStringLiteral("/"));
    // A relative name lies in the current folder: stand in one that exists,
    // since a test run before this one may have removed its own.
    QDir::setCurrent(QDir::tempPath());
    EXPECT_EQ(folderOf("relative.cfg"), QDir::currentPath() + "/");
}

// The load messages compute the new case for the first time; when that
// fails, the case held before comes back whole, the window is asked to show
// it again, and one message says what failed.
TEST_F(ConfigFileTest, AFailedFirstComputationPutsTheHeldCaseBack) {
    openCustomCase();
    const Snapshot before = snapshot(state);
    const TConfigRecord heldConfig = state.Config;
    TConfigRecord next = beamColumnDefaults();
    next.FySlot.Value = 420;
    const QString file = path("second/next.cfg");
    writeFile(file, toBytes(next));

    QStringList calls;
    double fyWhenApplied = 0;
    // The first function runs before the new record is applied, and the second runs after a
    // failure, once Config already holds the old record again.
    const CaseRollback rollback{[&] { calls << QStringLiteral("keep"); },
                                [&] {
                                    calls << QStringLiteral("restore");
                                    EXPECT_EQ(state.Config, heldConfig) << "restored before the forms are";
                                }};
    EXPECT_FALSE(openConfigFile(
        state, tarvox(), file,
        [&] {
            calls << QStringLiteral("applied");
            fyWhenApplied = state.DesignFy;
            // Stands for the first computation overflowing during the load messages.
            throw fpmath::ArithmeticError("Floating point overflow");
        },
        {}, rollback));
    // The order is keep, then applied, then restore; restore is not called when the callback
    // succeeds.
    EXPECT_EQ(calls, (QStringList{"keep", "applied", "restore"}));
    EXPECT_EQ(fyWhenApplied, 420);
    EXPECT_EQ(dialogsSeen.texts(),
              QStringList{QStringLiteral("Error opening file ") + file + QStringLiteral(": Floating point overflow.")});
    EXPECT_EQ(snapshot(state), before);
    EXPECT_EQ(state.Config, heldConfig);

    // The same file opens once its computation runs.
    dialogsSeen.clear();
    // A callback that does not throw lets the same file open with no message and Fy 420.
    EXPECT_TRUE(openConfigFile(
        state, tarvox(), file, [] {}, {}, rollback));
    EXPECT_TRUE(dialogsSeen.boxes.isEmpty());
    EXPECT_EQ(state.DesignFy, 420);
}
