/*
 * Checks that every report template the bending rule can name fills completely. For each family
 * code, flexural class 1 to 4 and an unbraced length of 0 or 4000, the test builds the template
 * name and reads that file from the program folder. It first requires and replaces the header
 * tags, then fills the text from a bending report of one shared section. It then checks that no
 * brace is left, that the section name appears, that the slender notice and pictures show up where
 * expected, and that every referenced picture file exists.
 */
#include "ReportFillHelper.h"
#include "bending/BendingReport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace {

QDir programFolder() { return QDir(qEnvironmentVariable("SUITE_STAGE") + QStringLiteral("/suite/kurvat")); }

QString readTemplate(const QString& name) {
    QFile file(programFolder().filePath(name));
    // A template that cannot be opened comes back empty, which the assertion in the loop reports
    // as missing from the program folder.
    if (!file.open(QIODevice::ReadOnly)) return QString();
    return QString::fromLatin1(file.readAll());
}

// Each tag must be present in every template; it is then replaced with plain text, so the rest of
// the checks see the text with its header already filled.
const char* const headerTags[] = {"&lt;COMPANY&gt;", "&lt;PROJECT NAME&gt;", "&lt;PROJECT AREA&gt;", "&lt;AUTHOR&gt;",
                                  "&lt;CHECKED&gt;", "&lt;TIME&gt;",         "&lt;DATE&gt;"};

// One section that every family's bands can read.
steel::Section representative() {
    steel::Section s;
    s.d = 310;
    s.b = 165;
    s.t = 9.7;
    s.w = 5.8;
    s.bt = 8.5;
    s.hw = 50;
    s.xo = 20;
    s.Ix = 1.19e8;
    s.Sx = 0.77e6;
    s.Zx = 0.87e6;
    s.Iy = 7.3e6;
    s.Sy = 0.088e6;
    s.Zy = 0.135e6;
    s.J = 0.2e6;
    s.Cw = 1.6e11;
    return s;
}

// Every template the rule can name, filled for a section of its family at
// each class and support, keeps no placeholder, block or header tag raw and
// names the section; a slender section is flagged, the others are not.
TEST(BendingTemplates, EveryGeneratedTemplateFillsCompletely) {
    // Placeholders and blocks are written with braces, so any brace left after filling means a
    // field or block was not resolved.
    const QRegularExpression unfilled(QStringLiteral("[{}]"));
    int checked = 0;
    for (const char* code : {"W", "S", "HRE", "HSQ", "PIPE", "C", "CBB", "CTT", "WT"})
        for (const int flexuralClass : {1, 2, 3, 4})
            for (const double L : {0.0, 4000.0}) {
                const QString name = bending::bendingTemplateName(code, flexuralClass, L);
                SCOPED_TRACE(qPrintable(name + QStringLiteral(" class ") + QString::number(flexuralClass)));
                QString text = readTemplate(name);
                ASSERT_FALSE(text.isEmpty()) << "missing in " << qPrintable(programFolder().path());
                for (const char* tag : headerTags) {
                    EXPECT_TRUE(text.contains(QLatin1String(tag))) << tag;
                    text.replace(QLatin1String(tag), QStringLiteral("header"));
                }
                bending::ReportInput in;
                in.ShapeName = QStringLiteral("SECTION-310");
                in.ShapeCode = code;
                in.FlexuralClass = flexuralClass;
                in.design.DesignMfx = 120;
                in.design.DesignMfy = 10;
                in.design.DesignL = L;
                in.design.DesignKappa = 0.2;
                in.design.DesignFy = 350;
                in.MemberGap = 10;
                in.section = representative();
                // The report's values are substituted into the template; any braces still left are
                // what the next check finds.
                text = bending_test::applyFill(bending::bendingReport(in), text);

                const auto raw = unfilled.match(text);
                // The failure message shows 80 characters starting 40 before the stray brace, with
                // the start clamped at 0; a brace at offset 10 prints text.mid(0, 80).
                EXPECT_FALSE(raw.hasMatch())
                    << qPrintable(text.mid(std::max<qsizetype>(0, raw.capturedStart() - 40), 80));
                EXPECT_TRUE(text.contains(QLatin1String("SECTION-310")));
                // The slender-section notice must appear for class 4 and for no other class.
                EXPECT_EQ(text.contains(QLatin1String("Slender section")), flexuralClass == 4);
                // Pictures are referenced in upper case, so the export finds and copies them.
                static const QRegularExpression picture(QStringLiteral("<IMG SRC=\"([^\"]+)\""));
                for (auto it = picture.globalMatch(text); it.hasNext();) {
                    const QString file = it.next().captured(1);
                    EXPECT_TRUE(programFolder().exists(file)) << qPrintable(file);
                }
                // Every family except "WT" must reference at least one picture.
                EXPECT_EQ(text.contains(QLatin1String("<IMG SRC=")), std::string_view(code) != "WT");
                ++checked;
            }
    // 9 family codes times 4 classes times 2 lengths gives 72 filled templates.
    EXPECT_EQ(checked, 72);
}

}  // namespace
