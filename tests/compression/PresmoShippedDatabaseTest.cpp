// The compression program on a copy of the section database the build ships,
// with the report templates the build writes: every table listed, the gaps
// and picture prefixes by table, the criteria filter, the single-angle data
// columns and the filled reports.
#include "PresmoFixture.h"
#include "compression/MemberCheck.h"
#include "controls/RScroll.h"
#include "frame/Check.h"
#include "frame/Messages.h"
#include "frame/Select.h"
#include "platform/db/StorageWriter.h"
#include "platform/db/Table.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

using namespace frame;
using namespace compression;

namespace {

class PresmoShipped : public compressiontest::PresmoFixture {
protected:
    void SetUp() override {
        PresmoFixture::SetUp();
        if (IsSkipped()) return;
        // The report templates and their pictures beside the program.
        const QDir templates(stage + QStringLiteral("/suite/presmo"));
        for (const QString& name : templates.entryList({QStringLiteral("*.HTM")}, QDir::Files))
            QFile::copy(templates.filePath(name), exeDir + name);
    }

    TSelectForm& select() { return tab<TSelectForm>(SelectTab); }

    void chooseTable(const QString& prefix) {
        QComboBox* combo = select().SectCombo;
        int index = -1;
        for (int i = 0; i < combo->count() && index < 0; ++i)
            if (combo->itemText(i).startsWith(prefix)) index = i;
        ASSERT_GE(index, 0) << prefix.toStdString();
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    }

    QString report() {
        switchTo(CheckTab);
        return tab<TCheckForm>(CheckTab).ReportText;
    }
};

TEST_F(PresmoShipped, ListsEveryTableWithItsGapAndPicturePrefix) {
    TMainForm& main = start();
    EXPECT_TRUE(boxes.boxes.isEmpty()) << boxes.texts().join(QLatin1Char('|')).toStdString();
    // Every index row, the channels back to back and toe to toe included.
    EXPECT_EQ(select().SectCombo->count(), 38);
    EXPECT_GE(select().SectCombo->findText(QStringLiteral("CTT c=d - Channels Toe to Toe, c=d")), 0);
    EXPECT_EQ(main.State.DiagramPrefix, QStringLiteral("cw"));

    const struct {
        const char* table;
        const char* prefix;
        const char* type;
    } tables[] = {{"CBB 16 Gap", "ccb", "DS"}, {"WT -", "cwt", "SY"}, {"L -", "cl", "AS"},
                  {"LS 8 Gap", "cll", "SY"},   {"C -", "cc", "SX"},   {"HSS Round Class C", "cro", "DS"}};
    for (const auto& t : tables) {
        chooseTable(QString::fromLatin1(t.table));
        EXPECT_EQ(main.State.DiagramPrefix, QString::fromLatin1(t.prefix)) << t.table;
        EXPECT_EQ(main.State.ShapeType, QString::fromLatin1(t.type)) << t.table;
    }
    chooseTable(QStringLiteral("LE 16 Gap"));
    EXPECT_DOUBLE_EQ(main.State.MemberGap, 16);
    chooseTable(QStringLiteral("W -"));
    EXPECT_DOUBLE_EQ(main.State.MemberGap, 16);  // no "Gap" in the title: kept
    // Toe to toe: the gap of each section read, d - 2b.
    chooseTable(QStringLiteral("CTT"));
    ASSERT_TRUE(main.State.ShapeSelected);
    const steel::Section& s = main.State.SectionProperties;
    EXPECT_DOUBLE_EQ(main.State.MemberGap, s.d - 2 * s.b);
}

TEST_F(PresmoShipped, CriteriaMakeTheWorkedFilter) {
    TMainForm& main = start();
    switchTo(SelectTab);
    TSelectForm& form = select();
    const int cf = form.PrimaryCombo->findText(QStringLiteral("Cf"));
    form.PrimaryCombo->setCurrentIndex(cf);
    emit form.PrimaryCombo->activated(cf);
    form.PrScroll->SetParams(0, 12000, 2000, 12000, 200);
    const int kly = form.SecondaryCombo->findText(QStringLiteral("KLy"));
    form.SecondaryCombo->setCurrentIndex(kly);
    emit form.SecondaryCombo->activated(kly);
    form.SeScroll->SetParams(0, 25000, 3000, 25000, 500);
    form.OnScrollChange(form.SeScroll);
    EXPECT_EQ(form.ShapeTable->filter(), QStringLiteral("(Filter = 1) AND (Area >= 6349.21) AND (ry >= 15)"));
    EXPECT_EQ(main.State.CfWindow.Low, 2000);
    EXPECT_EQ(main.State.KLyWindow.Low, 3000);
    EXPECT_EQ(main.State.KLxWindow.High, 25000);
}

TEST_F(PresmoShipped, SingleAngleReadsItsPrincipalRadiiAndReports) {
    TMainForm& main = start();
    const QString w = report();
    EXPECT_FALSE(w.isEmpty());
    EXPECT_FALSE(w.contains(QRegularExpression(QStringLiteral("\\{[A-Za-z][^}]*\\}")))) << w.toStdString();
    EXPECT_TRUE(w.contains(main.State.ShapeName));

    switchTo(SelectTab);
    chooseTable(QStringLiteral("L -"));
    ASSERT_TRUE(main.State.ShapeSelected);
    const steel::Section& s = main.State.SectionProperties;
    EXPECT_GT(s.rxPrime, 0);
    EXPECT_GT(s.ryPrime, 0);
    EXPECT_LT(s.ryPrime, s.rxPrime);
    EXPECT_DOUBLE_EQ(main.State.ExponentN, 1.34);
    const QString angle = report();
    EXPECT_TRUE(tab<TCheckForm>(CheckTab).ReportTemplateName.endsWith(QStringLiteral("CRPT_L.HTM")));
    EXPECT_FALSE(angle.contains(QRegularExpression(QStringLiteral("\\{[A-Za-z][^}]*\\}")))) << angle.toStdString();
    EXPECT_TRUE(angle.contains(main.State.ShapeName));
}

// The shipped equal-leg angle carries its shear centre on its axis of
// symmetry, in the principal axes the rule pairs it with: at KL = 2000 mm
// buckling about the minor axis governs, Cr about 243 kN.
TEST_F(PresmoShipped, EqualLegAngleShearCentreInPrincipalAxes) {
    TMainForm& main = start();
    switchTo(SelectTab);
    chooseTable(QStringLiteral("L -"));
    // The row is read by its name, with the criteria's filter set aside.
    select().ShapeTable->setFiltered(false);
    main.State.ShapeName = QStringLiteral("L102x102X9.5");
    sendMessage(&select(), UM_UPDATEPROPERTIES);
    ASSERT_EQ(main.State.ShapeName, QStringLiteral("L102x102X9.5"));
    const steel::Section& s = main.State.SectionProperties;
    EXPECT_NEAR(s.xo, 33.85, 0.005);
    EXPECT_EQ(s.yo, 0.0);
    main.State.DesignKLx = main.State.DesignKLy = main.State.DesignKLz = 2000;
    const CheckResult r = checkMember(checkInput(main.State));
    ASSERT_TRUE(r.torsional);
    EXPECT_NEAR(singlySymmetricFe(r.torsion.Fex, r.torsion.Fez, r.torsion.omega), 485.2, 0.1);
    EXPECT_NEAR(r.torsion.Fe, eulerStress(200000, 2000, s.ryPrime), 1e-9);
    EXPECT_NEAR(r.Cr, 243.9, 0.1);
}

}  // namespace
