#pragma once
// A case file holding one impossible number is refused whole, in each design
// program: the cases are each program's own, the checks are the same. Also
// the check that the limits a program declares for its record are those of
// the controls that show the inputs.
#include "MainFormFixture.h"
#include "controls/LScroll.h"
#include "frame/Global.h"
#include "frame/Select.h"
#include "platform/db/Field.h"
#include "platform/db/Table.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace testsupport {

struct RefusedCase {
    const char* what;                                   // for the failure trace
    std::function<void(frame::TConfigRecord&)> change;  // makes the good record impossible
    QString fault;                                      // what the message says is wrong
    bool asOld = false;                                 // written as a 768-byte version-202 file
    std::function<void(QByteArray&)> patch{};           // then changes the file's bytes
};

// The file's bytes with the length byte of the company name past its room
// and text after the name, as a crafted file can hold.
inline void overlongCompanyName(QByteArray& bytes) {
    bytes[frame::offsets::Company] = char(250);
    for (int i = 1; i <= frame::offsets::CompanyLength; ++i)
        if (bytes[frame::offsets::Company + i] == '\0') bytes[frame::offsets::Company + i] = 'x';
}
inline const QString kOverlongCompanyFault =
    QStringLiteral("the company name is 250 characters long, but its field holds at most 100");

// The open design case as the user sees it and the program computes with it.
struct VisibleCase {
    QByteArray config;
    std::vector<double> workingInputs;
    std::vector<double> shownInputs;
    double kappa, kappaX, kappaY, mfxMin;
    QString title, tablePanel, shapeName, saveName, workDir;
    bool sectionOK, untitled, metric;
    bool operator==(const VisibleCase&) const = default;
};

inline TLimitScroll* inputControl(const frame::TMainForm& main, const QString& name) {
    for (frame::TChildForm* tab : main.ChildForms)
        if (tab)
            if (auto* scroll = tab->findChild<TLimitScroll*>(name)) return scroll;
    return nullptr;
}

inline VisibleCase visibleCase(const frame::TMainForm& main) {
    const frame::DesignState& s = main.State;
    VisibleCase seen{frame::toBytes(s.Config),
                     {},
                     {},
                     s.DesignKappa,
                     s.DesignKappaX,
                     s.DesignKappaY,
                     s.DesignMfxMin,
                     main.windowTitle(),
                     main.AStatusBar->Panels[0].Text,
                     s.ShapeName,
                     main.SaveDialog1.FileName,
                     s.WorkDir,
                     s.SectionOK,
                     s.IsUntitled,
                     s.UseMetric};
    for (const frame::DesignInput& input : main.Program.inputs) {
        if (input.member) seen.workingInputs.push_back(s.*input.member);
        if (const TLimitScroll* scroll = inputControl(main, input.control)) seen.shownInputs.push_back(scroll->Value());
    }
    return seen;
}

// The number of shape tables the Sections tab lists.
inline int listedShapeTables(const frame::TMainForm& main) {
    for (frame::TChildForm* tab : main.ChildForms)
        if (const auto* sections = qobject_cast<const frame::TSelectForm*>(tab)) return sections->SectCombo->count();
    return 0;
}

// The items of the Sections tab's criterion lists for its current table.
inline int criterionItems(const frame::TMainForm& main) {
    for (frame::TChildForm* tab : main.ChildForms)
        if (const auto* sections = qobject_cast<const frame::TSelectForm*>(tab)) return sections->PrimaryCombo->count();
    return 0;
}

inline QString criterionPositionFault(int criterion, int position, int items) {
    return QStringLiteral("selection criterion %1 names parameter %2, but its list holds items 0 to %3")
        .arg(criterion)
        .arg(position)
        .arg(items - 1);
}

inline QString writeCaseFile(const QString& path, frame::TConfigRecord record, bool asOld,
                             const std::function<void(QByteArray&)>& patch = {}) {
    if (asOld) record.Version = frame::kOldVersion;
    QByteArray bytes = frame::toBytes(record);
    if (asOld) bytes.truncate(frame::kOldConfigRecordSize);
    if (patch) patch(bytes);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
    return path;
}

// File, Open, choosing `path`.
inline void openThroughTheMenu(frame::TMainForm& main, const QString& path) {
    frame::ScopedFileDialogRunner runner(choosing(path));
    main.Open1->trigger();
}

// `good` with another yield strength opens as "Other", with no message.
inline void expectAnOrdinaryFileOpens(frame::TMainForm& main, dialogs::RecordingDialogs& boxes, const QString& folder,
                                      const frame::TConfigRecord& good) {
    boxes.clear();
    frame::TConfigRecord other = good;
    other.FySlot.Value = 300;
    openThroughTheMenu(main, writeCaseFile(folder + QStringLiteral("Other.cfg"), other, false));
    EXPECT_TRUE(boxes.boxes.isEmpty()) << boxes.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(main.windowTitle().endsWith(QStringLiteral(" - Other")));
    EXPECT_EQ(main.State.DesignFy, 300);
}

// Opens `good` from `folder` through File, Open, then each case: one message,
// "Error opening file " + its name + ": " + the fault; nothing sent to the
// forms; the case, the inputs shown, the title and the status bar as they
// were. A good file still opens afterwards.
inline void expectRefusedWhole(frame::TMainForm& main, dialogs::RecordingDialogs& boxes, const QString& folder,
                               const frame::TConfigRecord& good, const std::vector<RefusedCase>& cases) {
    const auto open = [&](const QString& path) { openThroughTheMenu(main, path); };
    open(writeCaseFile(folder + QStringLiteral("Good.cfg"), good, false));
    ASSERT_TRUE(boxes.boxes.isEmpty()) << boxes.texts().join(QLatin1Char('|')).toStdString();
    ASSERT_TRUE(main.windowTitle().endsWith(QStringLiteral(" - Good")));

    for (const RefusedCase& c : cases) {
        SCOPED_TRACE(c.what);
        frame::TConfigRecord impossible = good;
        c.change(impossible);
        const QString path = writeCaseFile(folder + QStringLiteral("Impossible.cfg"), impossible, c.asOld, c.patch);
        const VisibleCase before = visibleCase(main);
        boxes.clear();
        MessageLog log;
        open(path);
        const QString expected = QStringLiteral("Error opening file ") + path + QStringLiteral(": ") + c.fault;
        EXPECT_EQ(boxes.texts().join(QStringLiteral(" | ")).toStdString(), expected.toStdString());
        EXPECT_EQ(boxes.boxes.size(), 1);
        EXPECT_TRUE(log.sends.isEmpty()) << log.sends.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(visibleCase(main) == before);
    }

    expectAnOrdinaryFileOpens(main, boxes, folder, good);
}

// Sets every number of one section of a shape table to 0, as a damaged
// database can hold it: the design rules cannot compute such a section.
inline void zeroSection(const QString& databaseFolder, const QString& table, const QString& nameField,
                        const QString& name) {
    db::Table shapes;
    shapes.setDatabaseName(databaseFolder);
    shapes.setTableName(table);
    shapes.open();
    ASSERT_TRUE(shapes.locate(nameField, name)) << name.toStdString();
    shapes.edit();
    for (int i = 0; i < shapes.fieldCount(); ++i)
        if (shapes.fieldAt(i).dataType() == db::FieldType::Float) shapes.fieldAt(i).setValue(0.0);
    shapes.post();
    shapes.close();
}

// Opens `good`, then over it `failing`, a file the program accepts but whose
// first computation fails: one message "Error opening file " + its name +
// ": " + `failure`; the held case, the inputs shown, the title and the
// status bar as they were; Save writes the held case into its own file and
// leaves the failing file alone. An ordinary file still opens afterwards.
inline void expectFailedOpenKeepsTheHeldCase(frame::TMainForm& main, dialogs::RecordingDialogs& boxes,
                                             const QString& folder, const frame::TConfigRecord& good,
                                             const frame::TConfigRecord& failing, const QString& failure) {
    const auto open = [&](const QString& path) { openThroughTheMenu(main, path); };
    const QString goodPath = writeCaseFile(folder + QStringLiteral("Good.cfg"), good, false);
    open(goodPath);
    ASSERT_TRUE(boxes.boxes.isEmpty()) << boxes.texts().join(QLatin1Char('|')).toStdString();
    const VisibleCase before = visibleCase(main);

    const QString failingPath = writeCaseFile(folder + QStringLiteral("Failing.cfg"), failing, false);
    const QByteArray failingBytes = frame::toBytes(failing);
    boxes.clear();
    open(failingPath);
    EXPECT_EQ(boxes.texts().join(QStringLiteral(" | ")).toStdString(),
              (QStringLiteral("Error opening file ") + failingPath + QStringLiteral(": ") + failure).toStdString());
    EXPECT_TRUE(visibleCase(main) == before);
    EXPECT_TRUE(main.windowTitle().endsWith(QStringLiteral(" - Good")));

    // Save writes the held case into its own file, which opens as it was.
    boxes.clear();
    main.Save1->trigger();
    EXPECT_TRUE(boxes.boxes.isEmpty()) << boxes.texts().join(QLatin1Char('|')).toStdString();
    QFile saved(goodPath);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const frame::TConfigRecord written = frame::fromBytes(saved.readAll());
    EXPECT_EQ(written.FySlot, good.FySlot);
    EXPECT_EQ(written.SectionName, before.shapeName);
    QFile untouched(failingPath);
    ASSERT_TRUE(untouched.open(QIODevice::ReadOnly));
    EXPECT_EQ(untouched.readAll(), failingBytes);

    expectAnOrdinaryFileOpens(main, boxes, folder, good);
}

// The same on the shipped section database (in `databaseFolder`): the
// failing case opens a section of the S table whose numbers are damaged.
inline void expectADamagedShippedTableKeepsTheHeldCase(frame::TMainForm& main, dialogs::RecordingDialogs& boxes,
                                                       const QString& databaseFolder, const QString& folder,
                                                       frame::TConfigRecord good) {
    zeroSection(databaseFolder, QStringLiteral("S"), QStringLiteral("Designation"), QStringLiteral("S610x158"));
    good.MetricDesignations = 1;
    frame::TConfigRecord failing = good;
    failing.ShapeTableIndex = 1;  // "S - American Standard Beams"
    failing.SectionName = QStringLiteral("S610x158");
    failing.FySlot.Value = 300;
    expectFailedOpenKeepsTheHeldCase(main, boxes, folder, good, failing, QStringLiteral("Shape table is corrupted."));
}

// The report templates the build writes for a program (its folder under
// suite/) beside the program in a test's install tree.
inline void copyStagedTemplates(const QString& programFolder, const QString& exeDir) {
    const QDir staged(qEnvironmentVariable("SUITE_STAGE") + QStringLiteral("/suite/") + programFolder);
    for (const QFileInfo& page : staged.entryInfoList({QStringLiteral("*.HTM")}, QDir::Files))
        QFile::copy(page.filePath(), exeDir + page.fileName());
}

// Each input of the program at both ends of its hard limits, and a length at
// the smallest it may be other than 0, opened over `good` while the Check tab
// shows: the case is taken, its section checked and its report built, with
// no message but the curves' own "none kept".
inline void expectInputsAtTheirEndsCompute(frame::TMainForm& main, dialogs::RecordingDialogs& boxes,
                                           const QString& folder, const frame::TConfigRecord& good) {
    main.PageControl1->setCurrentIndex(frame::tabIndexOf(main.Program, frame::TabRole::Check));
    for (const frame::LimitedNumber& number : main.Program.limitedNumbers) {
        if (!number.slot) continue;
        const frame::HardLimits& limits = number.limits;
        std::vector<double> values{limits.min, limits.max};
        if (limits.smallestNonZero > 0) values.push_back(limits.smallestNonZero);
        for (double value : values) {
            SCOPED_TRACE(number.name.toStdString() + " " + std::to_string(value));
            frame::TConfigRecord record = good;
            frame::TScrollSlot& slot = record.*number.slot;
            slot.LimitMin = std::min(slot.LimitMin, value);
            slot.LimitMax = std::max(slot.LimitMax, value);
            if (slot.LimitMin == slot.LimitMax) slot.LimitMax = limits.max;
            if (slot.LimitMin == slot.LimitMax) slot.LimitMin = limits.min;
            slot.Value = value;
            const QString path = writeCaseFile(folder + QStringLiteral("AtTheEnd.cfg"), record, false);
            boxes.clear();
            openThroughTheMenu(main, path);
            QStringList messages = boxes.texts();
            const bool noneKept = messages.removeAll(main.Program.curveTexts.noneKept) > 0;
            EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('|')).toStdString();
            EXPECT_EQ(main.SaveDialog1.FileName, path);
            // A section is checked and reported on, unless the screening kept
            // none, which it says.
            if (main.State.ShapeName.isEmpty()) {
                EXPECT_TRUE(noneKept);
            } else {
                EXPECT_EQ(main.State.ReportCache.SectionName, main.State.ShapeName) << "the report was built";
            }
        }
    }
}

// Every input of the program has declared limits, and the control that shows
// it carries the same hard limits.
inline void expectDeclaredLimitsMatchTheControls(const frame::TMainForm& main) {
    for (const frame::DesignInput& input : main.Program.inputs) {
        SCOPED_TRACE(input.control.toStdString());
        const frame::LimitedNumber* declared = nullptr;
        for (const frame::LimitedNumber& number : main.Program.limitedNumbers)
            if (number.slot == input.slot) declared = &number;
        ASSERT_NE(declared, nullptr);
        const TLimitScroll* scroll = inputControl(main, input.control);
        ASSERT_NE(scroll, nullptr);
        EXPECT_EQ(scroll->AbsMin(), declared->limits.min);
        EXPECT_EQ(scroll->AbsMax(), declared->limits.max);
        EXPECT_EQ(scroll->EqualAbsMin(), declared->limits.equalMin);
        EXPECT_EQ(scroll->EqualAbsMax(), declared->limits.equalMax);
        EXPECT_EQ(scroll->SmallestNonZero(), declared->limits.smallestNonZero);
    }
}

}  // namespace testsupport
