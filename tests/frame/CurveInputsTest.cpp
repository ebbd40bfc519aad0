// Every input that enters the candidate curves, in every design program:
// changed on its tab, the Graph tab then shows the curves and the candidate
// list of the new inputs, the same as a computation made afresh. And the
// three messages of a computation that ends without curves, each with the
// status bar and the progress bar put back as they were before it.
#include "../beam_column/MainFormFixture.h"
#include "beam_column/TarvoxProgram.h"
#include "bending/KurvatProgram.h"
#include "compression/PresmoProgram.h"
#include "controls/LScroll.h"
#include "controls/RScroll.h"
#include "frame/DesignState.h"
#include "frame/Select.h"
#include "platform/db/Sqlite.h"
#include "platform/db/StorageWriter.h"
#include "platform/db/Table.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QProgressBar>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <functional>

using namespace frame;

namespace {

// What the Graph tab shows: the kept candidates with their curves, and the
// number of rows the Sections tab lists.
struct ShownCurves {
    int count = 0;
    std::vector<QString> names;
    std::vector<std::vector<steel::Curve>> views;
    int listed = 0;

    bool operator==(const ShownCurves& other) const {
        if (count != other.count || names != other.names || listed != other.listed) return false;
        for (std::size_t v = 0; v < views.size(); ++v)
            for (int i = 0; i < count; ++i)
                for (int p = 0; p < steel::CurvePointCount; ++p)
                    if (views[v][i][p].x != other.views[v][i][p].x || views[v][i][p].y != other.views[v][i][p].y)
                        return false;
        return true;
    }
};

enum class Curves { Change, Stay, Either };

using Step = std::function<void(TMainForm&)>;

struct InputCase {
    const char* program;
    const char* change;
    Step prepare;  // brings the case to where the change matters
    Step act;
    Curves curves;
};

class CurveInputs : public testsupport::ShippedDatabaseFixture {
protected:
    ShownCurves shown() const {
        ShownCurves s;
        const steel::CurveStore& store = form->State.Curves;
        s.count = store.CurveCount;
        s.names.assign(store.CurveNames.begin(), store.CurveNames.begin() + s.count);
        for (const steel::CurveView& view : store.Views)
            s.views.emplace_back(view.Points.begin(), view.Points.begin() + s.count);
        auto* select = static_cast<TSelectForm*>(form->form(TabRole::Sections));
        s.listed = select->ShapeTable->isOpen() ? select->ShapeTable->recordCount() : -1;
        return s;
    }

    void showGraph() { switchTo(tabIndexOf(form->Program, TabRole::Graph)); }

    // The curves of the current inputs, computed whatever the flags say.
    ShownCurves afresh() {
        switchTo(0);
        form->State.SectionsDirty = true;
        showGraph();
        return shown();
    }
};

// The tab of the form that holds `widget`.
int tabOf(TMainForm& main, const QWidget* widget) {
    for (std::size_t i = 0; i < main.ChildForms.size(); ++i)
        if (main.ChildForms[i] && main.ChildForms[i]->isAncestorOf(widget)) return static_cast<int>(i);
    return -1;
}

// The user types the value into the named strip on its tab and confirms it.
Step typeInto(const char* control, double value) {
    return [=](TMainForm& main) {
        auto* scroll = main.findChild<TLimitScroll*>(QString::fromLatin1(control));
        ASSERT_NE(scroll, nullptr) << control;
        main.PageControl1->setCurrentIndex(tabOf(main, scroll));
        QLineEdit* edit = scroll->findChild<QLineEdit*>(QStringLiteral("ValueEdit"));
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, QString::number(value));
        QTest::keyClick(edit, Qt::Key_Return);
        ASSERT_NEAR(scroll->Value(), value, 1e-9 * std::max(1.0, std::abs(value))) << control;
    };
}

// The user clicks the named check box or radio button on its tab.
Step click(const char* control) {
    return [=](TMainForm& main) {
        auto* button = main.findChild<QAbstractButton*>(QString::fromLatin1(control));
        ASSERT_NE(button, nullptr) << control;
        main.PageControl1->setCurrentIndex(tabOf(main, button));
        button->click();
    };
}

// The user picks the shape table of that title on the Sections tab.
Step chooseTable(const char* title) {
    return [=](TMainForm& main) {
        main.PageControl1->setCurrentIndex(tabIndexOf(main.Program, TabRole::Sections));
        auto* select = static_cast<TSelectForm*>(main.form(TabRole::Sections));
        const int index = select->SectCombo->findText(QString::fromLatin1(title));
        ASSERT_GE(index, 0) << title;
        select->SectCombo->setCurrentIndex(index);
        emit select->SectCombo->activated(index);
    };
}

Step both(Step first, Step second) {
    return [=](TMainForm& main) {
        first(main);
        second(main);
    };
}

const Step nothing = [](TMainForm&) {};

ProgramDescription programNamed(const QString& name) {
    if (name == QStringLiteral("tarvox")) return beam_column::tarvoxProgram();
    if (name == QStringLiteral("kurvat")) return bending::kurvatProgram();
    return compression::presmoProgram();
}

}  // namespace

TEST_F(CurveInputs, GraphShowsTheCurvesOfTheNewInputs) {
    // Torsional buckling, and with it KLz, matters only off the doubly symmetric tables.
    static constexpr const char* kTees = "WT - Tees Cut from W Shapes";
    const InputCase cases[] = {
        // beam-columns: Cf 6000, Mfx 4000, Mfy 0, Lx 10000, Ly 5000, Fy 350, Kx = Ky = 1, all factors automatic
        {"tarvox", "Cf", nothing, typeInto("CfScroll", 3000), Curves::Either},
        {"tarvox", "Mfx with a minimum end moment", typeInto("Mfx2Scroll", 2000), typeInto("Mfx1Scroll", 1000),
         Curves::Change},
        {"tarvox", "Mfy", nothing, typeInto("Mfy1Scroll", 500), Curves::Stay},
        {"tarvox", "Lx", nothing, typeInto("LxScroll", 5000), Curves::Change},
        {"tarvox", "Ly", nothing, typeInto("LyScroll", 8000), Curves::Change},
        {"tarvox", "Fy", nothing, typeInto("FyScroll", 300), Curves::Change},
        {"tarvox", "Kx", nothing, typeInto("KxScroll", 2), Curves::Change},
        {"tarvox", "Ky", nothing, typeInto("KyScroll", 2), Curves::Change},
        {"tarvox", "Mfx,min", nothing, typeInto("Mfx2Scroll", 2000), Curves::Change},
        {"tarvox", "Mfy,min", typeInto("Mfy1Scroll", 500), typeInto("Mfy2Scroll", 250), Curves::Stay},
        {"tarvox", "curvature about x", typeInto("Mfx2Scroll", 2000), click("DCurveRadioX"), Curves::Change},
        {"tarvox", "maximum between supports", both(typeInto("Mfx2Scroll", 2000), click("DistRadioX")),
         click("MidCheckX"), Curves::Change},
        {"tarvox", "omega1 x entered", click("Omega1CheckX"), typeInto("Omega1ScrollX", 0.9), Curves::Stay},
        {"tarvox", "omega2 entered", click("Omega2CheckX"), typeInto("Omega2ScrollX", 1.3), Curves::Change},
        {"tarvox", "omega1 y entered", click("Omega1CheckY"), typeInto("Omega1ScrollY", 0.9), Curves::Stay},
        // bending members: Mfx 6000, Mfx,min 3000 single curvature, kappa automatic, L 10000, Fy 350
        {"kurvat", "Mfx", nothing, typeInto("Mfx1Scroll", 12000), Curves::Change},
        {"kurvat", "Mfy", nothing, typeInto("MfyScroll", 100), Curves::Stay},
        {"kurvat", "L", nothing, typeInto("LyScroll", 5000), Curves::Stay},
        {"kurvat", "Fy", nothing, typeInto("FyScroll", 300), Curves::Change},
        {"kurvat", "Mfx,min", nothing, typeInto("Mfx2Scroll", 1000), Curves::Change},
        {"kurvat", "curvature", nothing, click("DCurveRadio"), Curves::Change},
        {"kurvat", "flange unsupported", nothing, click("SptCheck"), Curves::Change},
        {"kurvat", "maximum between supports", nothing, click("MidCheck"), Curves::Change},
        {"kurvat", "kappa entered", click("KappaCheck"), typeInto("KappaScroll", 0.5), Curves::Change},
        {"kurvat", "Mfx with kappa entered", click("KappaCheck"), typeInto("Mfx1Scroll", 12000), Curves::Stay},
        // compression members: Cf 6000, KLx = KLy = KLz = 10000, Fy 350
        {"presmo", "Cf", nothing, typeInto("CfScroll", 3000), Curves::Either},
        {"presmo", "KLx to 0", nothing, typeInto("KLxScroll", 0), Curves::Either},
        {"presmo", "KLy", nothing, typeInto("KLyScroll", 5000), Curves::Stay},
        {"presmo", "KLy to 0", nothing, typeInto("KLyScroll", 0), Curves::Either},
        {"presmo", "tee, KLx to 0", chooseTable(kTees), typeInto("KLxScroll", 0), Curves::Either},
        {"presmo", "tee, KLy to 0", chooseTable(kTees), typeInto("KLyScroll", 0), Curves::Change},
        {"presmo", "tee, KLz", chooseTable(kTees), typeInto("KLzScroll", 5000), Curves::Stay},
        {"presmo", "Fy", nothing, typeInto("FyScroll", 300), Curves::Change},
    };
    for (const InputCase& c : cases) {
        SCOPED_TRACE(std::string(c.program) + ": " + c.change);
        TMainForm& main = make(true, {}, programNamed(QString::fromLatin1(c.program)));
        c.prepare(main);
        showGraph();
        const ShownCurves before = shown();
        ASSERT_GT(before.count, 0) << boxes.texts().join(QLatin1Char('|')).toStdString();

        c.act(main);
        showGraph();
        const ShownCurves after = shown();
        const ShownCurves expected = afresh();
        EXPECT_TRUE(after == expected) << "curves " << after.count << " shown, " << expected.count << " due";
        if (c.curves == Curves::Change) {
            EXPECT_FALSE(expected == before) << "the change should move the curves";
        }
        if (c.curves == Curves::Stay) {
            EXPECT_TRUE(expected == before) << "the change should leave the curves";
        }
        EXPECT_TRUE(boxes.boxes.isEmpty()) << boxes.texts().join(QLatin1Char('|')).toStdString();
        boxes.clear();
    }
}

namespace {

// The dialog service during a curve computation: each box goes on to the
// fixture's recording service. It notes what the status bar showed when the
// progress bar last moved, and, as each box came up, the status text, whether
// the progress bar was up and the row count the progress bar ran to.
class StatusWatchingDialogs final : public dialogs::DialogService {
public:
    StatusWatchingDialogs(dialogs::RecordingDialogs& recording, const TMainForm& main)
        : recording_(recording), main_(main) {
        dialogs::setService(this);
        stepping_ =
            QObject::connect(main.SBProgBar, &QProgressBar::valueChanged, [this] { whileComputing = status(); });
    }
    ~StatusWatchingDialogs() override {
        QObject::disconnect(stepping_);
        dialogs::setService(&recording_);
    }

    void message(const QString& caption, const QString& text, dialogs::Icon icon) override {
        atBox << status();
        progressUpAtBox << !main_.SBProgBar->isHidden();
        progressEnd = main_.SBProgBar->maximum();
        recording_.message(caption, text, icon);
    }
    bool askYesNo(const QString& caption, const QString& text) override { return recording_.askYesNo(caption, text); }

    QString status() const { return main_.AStatusBar->Panels[0].Text; }

    QString whileComputing;
    QStringList atBox;
    QList<bool> progressUpAtBox;
    int progressEnd = -1;

private:
    dialogs::RecordingDialogs& recording_;
    const TMainForm& main_;
    QMetaObject::Connection stepping_;
};

// The user picks a criterion on the Sections tab and types a bound of its
// strip ("LowEdit" or "HighEdit"), confirming it with Return.
Step criterion(const char* combo, const char* item, const char* edit, double bound) {
    return [=](TMainForm& main) {
        main.PageControl1->setCurrentIndex(tabIndexOf(main.Program, TabRole::Sections));
        auto* select = static_cast<TSelectForm*>(main.form(TabRole::Sections));
        auto* box = select->findChild<QComboBox*>(QString::fromLatin1(combo));
        ASSERT_NE(box, nullptr) << combo;
        const int index = box->findText(QString::fromLatin1(item));
        ASSERT_GE(index, 0) << item;
        box->setCurrentIndex(index);
        emit box->activated(index);
        const QString scrollName = QString::fromLatin1(combo).left(2) + QStringLiteral("Scroll");
        auto* scroll = select->findChild<TRangeScroll*>(scrollName);
        ASSERT_NE(scroll, nullptr) << scrollName.toStdString();
        auto* line = scroll->findChild<QLineEdit*>(QString::fromLatin1(edit));
        ASSERT_NE(line, nullptr) << edit;
        line->setFocus();
        line->selectAll();
        QTest::keyClicks(line, QString::number(bound));
        QTest::keyClick(line, Qt::Key_Return);
    };
}

// Gives the second row of a table of the staged copy an area and a radius of
// gyration of 0: the classifier divides by the one, the lateral-torsional
// buckling of the bending curves by the other.
void corruptSecondRow(const QString& databaseFile, const char* table) {
    db::sqlite::Connection connection(databaseFile, db::sqlite::OpenMode::ReadWrite);
    const QString name = db::sqlite::quoteIdentifier(QString::fromLatin1(table));
    connection.exec(QStringLiteral("UPDATE %1 SET \"Area\" = 0, \"ry\" = 0 WHERE rowid = "
                                   "(SELECT rowid FROM %1 ORDER BY rowid LIMIT 1 OFFSET 1)")
                        .arg(name));
}

QString sectionCount(int rows) { return QStringLiteral("Number of sections in table: %1").arg(rows); }

}  // namespace

// A computation that ends without curves says why in a box; when the box comes
// up, the status bar shows again the section count it showed before the
// computation and the progress bar is gone. A corrupted row leaves the curves
// shown before; otherwise there are none.
TEST_F(CurveInputs, AComputationWithoutCurvesSaysWhyAndPutsTheStatusBack) {
    static constexpr const char* kBeams = "S - American Standard Beams";
    static constexpr const char* kNoSections = "No sections have been selected.";
    static constexpr const char* kCorrupted = "Shape table is corrupted.";
    static constexpr const char* kBending = "Computing bending curves:";
    static constexpr const char* kCompression = "Computing compression curves:";
    struct MessageCase {
        const char* program;
        const char* situation;
        Step act;
        const char* message;
        const char* computing;       // the status while the rows are computed; none when there are none
        const char* corruptedTable;  // whose second row the case corrupts first
    };
    const Step noAreaBelow100 = criterion("PrimaryCombo", "Area", "HighEdit", 100);
    // Ly >= 6000 mm and Mfx >= 1400 kN m list the largest S sections
    // (ry >= 30 mm, Zx >= 4.44e6 mm3); unbraced over 6000 mm none of them
    // resists 1400 kN m.
    const Step sBeamsUnbraced = both(chooseTable(kBeams), both(criterion("SecondaryCombo", "Ly", "LowEdit", 6000),
                                                               criterion("PrimaryCombo", "Mfx", "LowEdit", 1400)));
    const MessageCase cases[] = {
        // No W section has an area below 100 mm2.
        {"tarvox", "no section listed", noAreaBelow100, kNoSections, nullptr, nullptr},
        {"kurvat", "no section listed", noAreaBelow100, kNoSections, nullptr, nullptr},
        {"presmo", "no section listed", noAreaBelow100, kNoSections, nullptr, nullptr},
        {"tarvox", "no curve in the windows", sBeamsUnbraced, "No curves fall inside the specified filter ranges.",
         kBending, nullptr},
        {"kurvat", "no curve in the windows", sBeamsUnbraced, "No curves fall inside the specified ranges of Mf and L.",
         kBending, nullptr},
        // Cf >= 12000 kN and KLy >= 24000 mm list the two heaviest W360
        // sections (A >= 38095 mm2, ry >= 120 mm), which carry about 7400 kN
        // at KL/r = 194.
        {"presmo", "no curve in the windows",
         both(criterion("PrimaryCombo", "Cf", "LowEdit", 12000), criterion("SecondaryCombo", "KLy", "LowEdit", 24000)),
         "No curves fall inside the specified ranges of Cf and KL.", kCompression, nullptr},
        {"tarvox", "a row with no area", chooseTable(kBeams), kCorrupted, kBending, "S"},
        {"kurvat", "a row with no area", chooseTable(kBeams), kCorrupted, kBending, "S"},
        {"presmo", "a row with no area", chooseTable(kBeams), kCorrupted, kCompression, "S"},
    };
    for (const MessageCase& c : cases) {
        SCOPED_TRACE(std::string(c.program) + ": " + c.situation);
        // Each case on a fresh copy: a computation writes its marks into the table.
        const QString database = root + QStringLiteral("shipped/") + db::databaseFileName();
        form.reset();
        ASSERT_TRUE(QFile::remove(database));
        ASSERT_TRUE(sectionstest::copyShippedDatabase(root + QStringLiteral("shipped")));
        if (c.corruptedTable) corruptSecondRow(database, c.corruptedTable);
        TMainForm& main = make(true, {}, programNamed(QString::fromLatin1(c.program)));
        switchTo(tabIndexOf(main.Program, TabRole::Sections));
        ASSERT_TRUE(boxes.boxes.isEmpty()) << boxes.texts().join(QLatin1Char('|')).toStdString();
        ASSERT_TRUE(main.SBProgBar->isHidden());
        const int curvesBefore = main.State.Curves.CurveCount;
        ASSERT_GT(curvesBefore, 0);

        StatusWatchingDialogs watching(boxes, main);
        c.act(main);
        ASSERT_EQ(boxes.boxes.size(), 1) << boxes.texts().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(boxes.boxes[0].text, QString::fromLatin1(c.message));
        EXPECT_EQ(boxes.boxes[0].caption, QStringLiteral("Error"));
        EXPECT_EQ(boxes.boxes[0].icon, dialogs::Icon::Error);
        EXPECT_FALSE(watching.progressUpAtBox[0]);
        EXPECT_TRUE(main.SBProgBar->isHidden());
        if (c.computing) {
            EXPECT_EQ(watching.whileComputing, QString::fromLatin1(c.computing));
            // The progress bar ran over the rows listed, the count shown before.
            EXPECT_GT(watching.progressEnd, 0);
            EXPECT_EQ(watching.atBox[0], sectionCount(watching.progressEnd));
        } else {
            EXPECT_EQ(watching.atBox[0], sectionCount(0));
        }
        EXPECT_EQ(main.State.Curves.CurveCount, c.corruptedTable ? curvesBefore : 0);
        boxes.clear();
    }
}
