/*
 * Tests the compression report. compressionReport turns a ReportInput (shape name, family code,
 * symmetry type, section, design load, lengths, Fy and exponent) into a ReportFill, and applyFill
 * writes that fill into a template text, replacing tags and keeping one option of each block. Most
 * tests fill a short '|'-separated tag string and compare the result field by field, so a failure
 * shows which tags got values, which stayed as written and which block option was kept. Other
 * tests cover classification bands, equality at limits, arithmetic faults, and the
 * family-to-template mapping, including a full fill of each generated template.
 */
#include "compression/CompressionReport.h"

#include "ReportTemplates.h"
#include "ReportTesting.h"
#include "RuleTesting.h"
#include "SampleSections.h"

#include <QStringList>

#include <cmath>
#include <set>
#include <string>

using compression::compressionReport;
using compression::compressionTemplateName;
using compression::ReportInput;
using compression::testing::applyFill;
using compression::testing::arithmeticFault;
using namespace compression::testing::sections;

namespace {

// Every tag and block the formatter knows, once each, so a test sees which
// ones a report fills, which it leaves as written and which group it keeps.
const QString everyTag = QStringLiteral(
    "{Section}|{Cf}|{A}|{KLx}|{KLy}|{KLz}|{rx}|{ry}|{phi}|{Fy}|{d}|{t}|{b}|{w}|{b1}|{g}|"
    "{J}|{Cw}|{xo}|{yo}|{x}|{y}|"
    "{h/w}|{hwfact1}|{hwfact2}|{hwfact}|{hwcmp}|{wclass}|{b/t}|{btfact}|{btcmp}|{fclass}|{d/t}|{dtcmp}|{sclass}|"
    "{rxp}|{ryp}|{KLrxy}|{KLryp}|{a0}|{a1}|{a2}|{fxm}|{fxmn}|{fxn}|{theta}|{Fe1}|{Fe2}|{Fe3}|"
    "{rosqr}|{beta}|{Fex}|{Fey}|{Fez}|{Fe}|{Lambdae}|{Cre}|"
    "{n}|{KLrx}|{KLry}|{KLrmax}|{Lambda}|{Cr}|"
    "{ssParam{ss1}{ss2}}|{nParam{n1}{n2}{n3}}|{slParam{sl1}{sl2}}|{sokParam{sok1}{sok2}}|"
    "{ltParam{lt1}{lt2}}|{okParam{ok1}{ok2}}|{lteParam{lte1}{lte2}}|{okeParam{oke1}{oke2}}|"
    "{ftParam{ft1}{ft2}}|{c4Param{}{c4}}");

// Builds the input every test uses. Fy is always 350 MPa, which the hand-worked numbers depend on,
// and n defaults to 1.34; only the class H tube passes 2.24. KLz is a separate argument, so a run
// can drop the torsional term by passing 0, as the flexural runs do.
ReportInput reportInput(const char* name, const char* code, const char* type, const steel::Section& section, double Cf,
                        double KLx, double KLy, double KLz, double n = 1.34) {
    ReportInput in;
    in.ShapeName = QString::fromLatin1(name);
    in.ShapeCode = code;
    in.ShapeType = type;
    in.section = section;
    in.design.DesignCf = Cf;
    in.design.DesignKLx = KLx;
    in.design.DesignKLy = KLy;
    in.design.DesignKLz = KLz;
    in.design.DesignFy = 350;
    in.design.ExponentN = n;
    return in;
}

}  // namespace

// Worked by hand, Fy = 350 MPa, E = 200000 MPa, phi = 0.9; sqrt(Fy) = 18.70829,
// sqrt(Fy / (pi² E)) = 0.01331581; formats: fixed d, general 7, exponent (3, 1).
TEST(CompressionReport, PlaceholdersAndBlocksOfEachSymmetry) {
    // Each case pairs an input with the text expected in each '|' field of everyTag, in the same
    // order as the tags.
    struct Case {
        const char* what;
        ReportInput in;
        QStringList expected;  // the fields of everyTag after the fill
    };
    const Case cases[] = {
        // W310x97, Cf 1500 kN, KL 5000 mm each, DS: no torsional values.
        // p = 1000 × 1500 / (12300 × 350) = 0.34843; web limit of band 1:
        // 1100 (1 - 0.39 × 0.34843) / 18.70829 = 50.81, h/w 28.0 → class 1.
        // Flange: 145/18.708 = 7.75, 170/18.708 = 9.09 < 9.9 ≤ 200/18.708 = 10.69 → band 3.
        // KL/r: 5000/134 = 37.31, 5000/76.7 = 65.19 (y governs); lambda = 65.19 × 0.013316 = 0.868;
        // Cr = 0.9 × 12300 × 350 × (1 + 0.868^2.68)^(-1/1.34) / 1000 = 3874.5 × 0.67767 = 2626 kN ≥ 1500.
        {"W, DS",
         reportInput("W310x97", "W", "DS", wideFlange(), 1500, 5000, 5000, 5000),
         {"W310x97",
          "1500",
          "12300",
          "5000",
          "5000",
          "5000",
          "134.0",
          "76.7",
          "0.9",
          "350",
          "308",
          "15.4",
          "305",
          "9.9",
          "{b1}",
          "{g}",
          "{J}",
          "{Cw}",
          "{xo}",
          "{yo}",
          "{x}",
          "{y}",
          "28.0",
          "1100.0",
          "0.39",
          "{hwfact}",
          "50.8",
          "1",
          "9.9",
          "200",
          "10.7",
          "3",
          "{d/t}",
          "{dtcmp}",
          "3",
          "{rxp}",
          "{ryp}",
          "{KLrxy}",
          "{KLryp}",
          "{a0}",
          "{a1}",
          "{a2}",
          "{fxm}",
          "{fxmn}",
          "{fxn}",
          "{theta}",
          "{Fe1}",
          "{Fe2}",
          "{Fe3}",
          "{rosqr}",
          "{beta}",
          "{Fex}",
          "{Fey}",
          "{Fez}",
          "{Fe}",
          "{Lambdae}",
          "{Cre}",
          "1.34",
          "37.3",
          "65.2",
          "65.2",
          "0.868",
          "2626",
          "{ssParam{ss1}{ss2}}",
          "n1",
          "sl1",
          "sok1",
          "lt1",
          "ok1",
          "{lteParam{lte1}{lte2}}",
          "{okeParam{oke1}{oke2}}",
          "ft1",
          ""}},
        // 200 x 100 x 8 rectangular hollow section of class H (n = 2.24), Cf 1800 kN,
        // KLx = KLy = 4000 mm, KLz = 0. Wall (d - 4t)/t = (200 - 32)/8 = 21.0
        // ≤ 420/18.708 = 22.45 → class 1. KL/r: 4000/78 = 51.28, 4000/60 = 66.67;
        // lambda = 66.67 × 0.013316 = 0.8877, lambda^4.48 = 0.58650;
        // Cr = 1858.5 × 1.58650^(-1/2.24) = 1858.5 × 0.81379 = 1512 kN < 1800.
        {"HRE, class H, too weak",
         reportInput("HSS200x100X8", "HRE", "DS", rectangularTube(), 1800, 4000, 4000, 0, 2.24),
         {"HSS200x100X8",
          "1800",
          "5900",
          "4000",
          "4000",
          "0",
          "78.0",
          "60.0",
          "0.9",
          "350",
          "200",
          "8",
          "100",
          "{w}",
          "{b1}",
          "{g}",
          "{J}",
          "{Cw}",
          "{xo}",
          "{yo}",
          "{x}",
          "{y}",
          "{h/w}",
          "{hwfact1}",
          "{hwfact2}",
          "{hwfact}",
          "{hwcmp}",
          "{wclass}",
          "21.0",
          "420",
          "22.4",
          "{fclass}",
          "{d/t}",
          "{dtcmp}",
          "1",
          "{rxp}",
          "{ryp}",
          "{KLrxy}",
          "{KLryp}",
          "{a0}",
          "{a1}",
          "{a2}",
          "{fxm}",
          "{fxmn}",
          "{fxn}",
          "{theta}",
          "{Fe1}",
          "{Fe2}",
          "{Fe3}",
          "{rosqr}",
          "{beta}",
          "{Fex}",
          "{Fey}",
          "{Fez}",
          "{Fe}",
          "{Lambdae}",
          "{Cre}",
          "2.24",
          "51.3",
          "66.7",
          "66.7",
          "0.888",
          "1512",
          "{ssParam{ss1}{ss2}}",
          "n2",
          "sl1",
          "sok1",
          "lt2",
          "ok2",
          "{lteParam{lte1}{lte2}}",
          "{okeParam{oke1}{oke2}}",
          "ft1",
          ""}},
        // WT155x48.5, SY, Cf 1100 kN, KL 3000 mm each. Stem h/w 15.7: 170/18.708
        // = 9.09 < 15.7 ≤ 340/18.708 = 18.17 → band 3; flange 9.9 → band 3.
        // ro² = 17.3² + 37.3² + 76.7² = 7573.47; Omega = 1 - 299.29/7573.47 = 0.9605;
        // Fey = pi² E / (3000/76.7)² = 1290.3 (about y, the axis of symmetry);
        // Fex = pi² E / (3000/37.3)² = 305.1;
        // Fez = (pi² E 0.798e9 / 3000² + 77000 × 454e3) / (6150 × 7573.47) = 754.3;
        // Fe = (1290.3 + 754.3)/(2 × 0.9605) (1 - sqrt(1 - 4 × 1290.3 × 754.3 × 0.9605 / 2044.6²)) = 718.6;
        // lambda_e = sqrt(350/718.6) = 0.698, Cre = 3874.5... for A = 6150: 1937.25 × 0.78576 = 1522 kN ≥ 1100.
        // Flexural: 3000/37.3 = 80.43 governs, lambda = 1.071, Cr = 1075 kN < 1100.
        {"WT, SY, torsional",
         reportInput("WT155x48.5", "WT", "SY", tee(), 1100, 3000, 3000, 3000),
         {"WT155x48.5", "1100",  "6150",  "3000",      "3000",      "3000",    "37.3",    "76.7",    "0.9",     "350",
          "155",        "15.4",  "305",   "9.9",       "{b1}",      "{g}",     "4.54E+5", "7.98E+8", "0",       "17.3",
          "{x}",        "{y}",   "15.7",  "{hwfact1}", "{hwfact2}", "340",     "18.2",    "3",       "9.9",     "200",
          "10.7",       "3",     "{d/t}", "{dtcmp}",   "3",         "{rxp}",   "{ryp}",   "{KLrxy}", "{KLryp}", "{a0}",
          "{a1}",       "{a2}",  "{fxm}", "{fxmn}",    "{fxn}",     "{theta}", "{Fe1}",   "{Fe2}",   "{Fe3}",   "7573",
          "0.960",      "305",   "1290",  "754",       "719",       "0.698",   "1522",    "1.34",    "80.4",    "39.1",
          "80.4",       "1.071", "1075",  "ss1",       "n1",        "sl1",     "sok1",    "lt2",     "ok2",     "lte1",
          "oke1",       "ft2",   ""}},
        // L152x102x12.7, AS, Cf 500 kN, KL 1500 mm each. Legs h/w 8.0, limit 10.69.
        // rx' = sqrt(48.5² + 29.0² - 21.9²) = 52.09; ro² = 18.55² + 43.95² + 52.09² + 21.9² = 5468.96;
        // Omega = 1 - 2275.72/5468.96 = 0.5839; Fex = pi² E/(1500/52.09)² = 2380.7;
        // Fey = pi² E/(1500/21.9)² = 420.8; Fez = (pi² E 0.226e9/1500² + 77000 × 169e3)/(3060 × 5468.96) = 789.4.
        // a2 = -(1/0.5839)((1 - 43.95²/5468.96) 2380.7 + (1 - 18.55²/5468.96) 420.8 + 789.4) = -4.66E+3,
        // a1 = (2380.7 × 420.8 + 2380.7 × 789.4 + 420.8 × 789.4)/0.5839 = 5.50E+6,
        // a0 = -2380.7 × 420.8 × 789.4/0.5839 = -1.35E+9; q = (3 a1 - a2²)/9 = -5.83E+5,
        // r = (9 a2 a1 - 2 a2³ - 27 a0)/54 = 1.58E+8; theta = arccos(r/sqrt(5.831E+5³)) = 1.2087;
        // m = 2 sqrt(5.831E+5) = 1527.3; F1 = m cos(0.40290) + 1554.8 = 2960,
        // F2 = m cos(0.40290 + 2.0944) + 1554.8 = 334, F3 = m cos(0.40290 + 4.1888) + 1554.8 = 1371.
        // lambda_e = sqrt(350/333.76) = 1.024, Cre = 963.9 × 0.58193 = 561 kN.
        // KL/r = 1500/21.9 = 68.49 (the minor principal axis), lambda = 0.912, Cr = 626 kN.
        {"L, AS, cubic",
         reportInput("L152x102X12.7", "L", "AS", angle(), 500, 1500, 1500, 1500),
         {"L152x102X12.7",
          "500",
          "3060",
          "1500",
          "1500",
          "1500",
          "48.5",
          "29.0",
          "0.9",
          "350",
          "152",
          "12.7",
          "102",
          "{w}",
          "{b1}",
          "{g}",
          "1.69E+5",
          "2.26E+8",
          "18.55",
          "43.95",
          "24.9",
          "50.3",
          "{h/w}",
          "{hwfact1}",
          "{hwfact2}",
          "200",
          "10.7",
          "{wclass}",
          "{b/t}",
          "{btfact}",
          "{btcmp}",
          "{fclass}",
          "8.0",
          "{dtcmp}",
          "3",
          "52.1",
          "21.9",
          "68.5",
          "68.5",
          "-1.35E+9",
          "5.50E+6",
          "-4.66E+3",
          "-5.83E+5",
          "5.83E+5",
          "1.58E+8",
          "1.2087",
          "2960",
          "334",
          "1371",
          "5469",
          "0.584",
          "2381",
          "421",
          "789",
          "334",
          "1.024",
          "561",
          "1.34",
          "30.9",
          "51.7",
          "68.5",
          "0.912",
          "626",
          "{ssParam{ss1}{ss2}}",
          "n1",
          "sl1",
          "sok1",
          "lt1",
          "ok1",
          "lte1",
          "oke1",
          "ft2",
          ""}},
    };
    // Both lists are split on '|', which works only because no tag or expected value contains one.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // applyFill writes the report's values into everyTag; block tags collapse to the option
        // that was chosen, or stay whole when the report has no value for them.
        const QStringList fields = applyFill(everyTag, compressionReport(c.in)).split(QLatin1Char('|'));
        const QStringList tags = everyTag.split(QLatin1Char('|'));
        // Comparing sizes first stops the loop from indexing past a list when a fill adds or drops
        // a separator.
        ASSERT_EQ(fields.size(), c.expected.size());
        // The tag name is streamed with each mismatch, so a failure names the field, not just its
        // index.
        for (qsizetype i = 0; i < fields.size(); ++i) EXPECT_EQ(fields[i], c.expected[i]) << tags[i].toStdString();
    }
}

// The classification bands a family shows, and the blocks they choose.
TEST(CompressionReport, ClassificationOfTheFamilies) {
    // Each case fills only the tags it names, with all lengths 0 so only classification changes
    // between cases.
    struct Case {
        const char* what;
        const char* code;
        const char* type;
        steel::Section section;
        double Cf;
        const char* tags;
        const char* expected;
    };
    steel::Section stocky = wideFlange();
    stocky.bt = 7.0;  // ≤ 7.75: band 1
    // bt 8.0 lies between 7.75 and 170/18.708 = 9.09, so the flange falls in band 2 and shows
    // limit 170 and 9.1.
    steel::Section flangeBand2 = wideFlange();
    flangeBand2.bt = 8.0;
    // The W section with band 1 flanges, given a reduced flange width b1 of 200 for the WRF case.
    steel::Section reduced = stocky;
    reduced.b1 = 200;
    // With bt and hw both 7.0, at or under 7.75, the tee's flange and stem are both class 1, yet
    // the section still shows class 2.
    steel::Section stockyTee = tee();
    stockyTee.bt = 7.0;
    stockyTee.hw = 7.0;
    // Stem h/w 9.0 is above 145/18.708 = 7.75 and not above 170/18.708 = 9.09, so the stem is band
    // 2 with limit 170.
    steel::Section stemBand2 = tee();
    stemBand2.hw = 9.0;
    // h/w 120 is above both band 3 web limits the cases show, 101.6 at Cf 0 and 35.5 at a very
    // large load, and the c4Param block takes its second option in both.
    steel::Section slenderWeb = wideFlange();
    slenderWeb.hw = 120;
    steel::Section pipe = rectangularTube();
    pipe.d = 600;
    pipe.t = 6;  // D/t 100 > 23000/350 = 65.7: class 4 by the classifier
    steel::Section pair = angle();
    pair.bt = 12.0;  // the first element above 10.69
    const Case cases[] = {
        {"W web band 1 at Cf 0", "W", "DS", stocky, 0, "{hwcmp}|{wclass}|{btcmp}|{fclass}|{sclass}", "58.8|1|7.8|1|1"},
        {"S flange band 2", "S", "DS", flangeBand2, 0, "{btfact}|{btcmp}|{fclass}|{sclass}", "170|9.1|2|2"},
        {"web limited to p = 1", "M", "DS", slenderWeb, 1e6, "{hwcmp}|{hwfact1}|{wclass}|{c4Param{one}{two}}",
         "35.5|1900.0|3|two"},  // 1900 (1 - 0.65) / 18.708; unlimited, p = 232 would make it negative
        {"web band 3 shows 1900", "HP", "DS", slenderWeb, 0, "{hwcmp}|{hwfact2}|{wclass}|{c4Param{one}{two}}",
         "101.6|0.65|3|two"},
        {"WRF class 1 elements", "WRF", "SY", reduced, 0, "{b1}|{sclass}|{ssParam{one}{two}}", "200|2|two"},
        {"WT class 1 elements", "WT", "SY", stockyTee, 0, "{hwfact}|{wclass}|{sclass}|{ssParam{one}{two}}",
         "145|1|2|two"},
        {"WWT stem band 2", "WWT", "SY", stemBand2, 0, "{hwfact}|{hwcmp}|{wclass}|{ssParam{one}{two}}",
         "170|9.1|2|one"},
        {"HSQ leaves b", "HSQ", "DS", rectangularTube(), 0, "{b}|{b/t}|{sclass}", "{b}|21.0|1"},
        {"PIPE class 3 without a test", "PIPE", "DS", pipe, 0,
         "{d/t}|{dtcmp}|{sclass}|{nParam{one}{two}{three}}|{c4Param{one}{two}}", "100.0|65.7|3|three|two"},
        {"HRO", "HRO", "DS", rectangularTube(), 0, "{d/t}|{sclass}|{nParam{one}{two}{three}}", "25.0|3|one"},
        {"channel flange always band 3", "C", "SX", stocky, 0,
         "{btfact}|{btcmp}|{fclass}|{wclass}|{sclass}|{ssParam{one}{two}}", "200|10.7|3|1|3|one"},
        {"CTT gap", "CTT", "DS", stocky, 0, "{g}|{sclass}", "12|3"},
        {"LS swaps the legs", "LS", "SY", pair, 0, "{h/w}|{b/t}|{g}|{c4Param{one}{two}}", "12.0|8.0|12|two"},
        {"LE keeps them", "LE", "SY", pair, 0, "{h/w}|{b/t}|{wclass}|{fclass}", "8.0|12.0|3|3"},
        {"unknown family", "ZZ", "DS", wideFlange(), 0, "{b}|{sclass}|{Cr}|{c4Param{one}{two}}",
         "{b}|{sclass}|3875|two"},
    };
    // Each family is run with the same input except code, type and section.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ReportInput in = reportInput("S", c.code, c.type, c.section, c.Cf, 0, 0, 0);
        // MemberGap fills {g}; the CTT and LS cases show it as 12.
        in.MemberGap = 12;
        // With all lengths 0, KL/r is 0 and Cr is the squash load: 0.9 × 12300 × 350 / 1000 =
        // 3874.5, shown as 3875 for the unknown family.
        EXPECT_EQ(applyFill(QString::fromLatin1(c.tags), compressionReport(in)), QString::fromLatin1(c.expected));
    }
}

// Equality passes the slenderness and load limits; the torsional blocks
// follow the torsional term alone.
TEST(CompressionReport, LimitsAndTorsionalBlocks) {
    // rx = ry = 50 and KLx = KLy = 10000 give KL/r = 200 exactly, the value that must still pass.
    steel::Section s = wideFlange();
    s.rx = 50;
    s.ry = 50;
    ReportInput atLimit = reportInput("W", "W", "DS", s, 0, 10000, 10000, 0);  // KL/r = 200 exactly
    EXPECT_EQ(applyFill("{KLrmax}|{slParam{one}{two}}", compressionReport(atLimit)), "200.0|one");
    // nextafter gives the next double above 10000, so KL/r is just over 200 and both the
    // slenderness and the combined blocks switch to their second option.
    atLimit.design.DesignKLx = std::nextafter(10000.0, 1e9);
    EXPECT_EQ(applyFill("{slParam{one}{two}}|{sokParam{one}{two}}", compressionReport(atLimit)), "two|two");

    // Cf exactly the flexural Cr.
    const steel::ReportFill first = compressionReport(reportInput("W", "W", "DS", wideFlange(), 0, 5000, 5000, 0));
    // Cr is read as the raw double from the fill's steps, so the next run can set Cf to exactly
    // that value rather than a rounded text.
    double Cr = 0;
    for (const steel::ReportStep& step : first.steps)
        if (step.tag == "{Cr}") Cr = step.value;
    // Cf equal to Cr keeps the first option of ltParam; a load one ulp higher takes the second.
    EXPECT_EQ(applyFill("{ltParam{one}{two}}",
                        compressionReport(reportInput("W", "W", "DS", wideFlange(), Cr, 5000, 5000, 0))),
              "one");
    EXPECT_EQ(applyFill("{ltParam{one}{two}}", compressionReport(reportInput("W", "W", "DS", wideFlange(),
                                                                             std::nextafter(Cr, 1e9), 5000, 5000, 0))),
              "two");

    // An "SY" tee with KLy = 0 has no torsional term.
    EXPECT_EQ(applyFill("{ftParam{one}{two}}|{Fe}|{J}",
                        compressionReport(reportInput("T", "WT", "SY", tee(), 0, 3000, 0, 3000))),
              "one|{Fe}|4.54E+5");
    // With KLx = 0 the Euler stress about x has no value and stays out.
    EXPECT_EQ(applyFill("{ftParam{one}{two}}|{Fex}|{Fey}",
                        compressionReport(reportInput("T", "WT", "SY", tee(), 0, 0, 3000, 3000))),
              "two|{Fex}|1290");
}

// A non-empty result from arithmeticFault is taken as the call having raised an arithmetic error.
TEST(CompressionReport, FaultsAreArithmeticErrors) {
    // rx = 0 makes KL/rx a division by zero.
    steel::Section noRadius = wideFlange();
    noRadius.rx = 0;
    EXPECT_FALSE(
        arithmeticFault([&] { compressionReport(reportInput("W", "W", "DS", noRadius, 0, 5000, 5000, 0)); }).empty());
    // A = 0 makes the load ratio 1000 Cf / (A Fy) a division by zero; Cf 100 gives it a non-zero
    // numerator.
    steel::Section noArea = wideFlange();
    noArea.A = 0;
    EXPECT_FALSE(
        arithmeticFault([&] { compressionReport(reportInput("W", "W", "DS", noArea, 100, 5000, 5000, 0)); }).empty());
}

// The template a family's report uses shows that family's section: the
// sketch each code must get is the shape its sections have.
TEST(CompressionTemplate, EachFamilyGetsTheSketchOfItsSection) {
    using presmo::Sketch;
    // Each case pairs a family code with the sketch its template must carry.
    struct Case {
        const char* code;
        Sketch sketch;
    };
    const Case cases[] = {
        {"W", Sketch::IShape},
        {"M", Sketch::IShape},
        {"HP", Sketch::IShape},
        {"WWF", Sketch::IShape},
        {"SLB", Sketch::IShape},
        {"S", Sketch::SShape},
        {"WRF", Sketch::ReducedFlange},
        {"HRE", Sketch::RectangularHollow},
        {"HSQ", Sketch::SquareHollow},
        {"HRO", Sketch::Round},
        {"PIPE", Sketch::Round},
        {"C", Sketch::Channel},
        {"MC", Sketch::Channel},
        {"CBB", Sketch::ChannelsBackToBack},
        {"CTT", Sketch::ChannelsToeToToe},
        {"L", Sketch::Angle},
        {"LE", Sketch::LongLegsBackToBack},
        {"LL", Sketch::LongLegsBackToBack},
        {"LS", Sketch::ShortLegsBackToBack},
        {"WT", Sketch::Tee},
        {"WWT", Sketch::WeldedTee},
        // Codes are matched as stored (upper case); anything else has no
        // report of its own.
        {"w", Sketch::Generic},
        {"", Sketch::Generic},
        {"MT", Sketch::Generic},
    };
    // The generated templates are looked up by fileName, so the name compressionTemplateName
    // returns must match one exactly.
    const std::vector<presmo::ReportTemplate> templates = presmo::reportTemplates();
    for (const Case& c : cases) {
        const QString name = compressionTemplateName(QString::fromLatin1(c.code));
        const auto found = std::find_if(templates.begin(), templates.end(),
                                        [&](const presmo::ReportTemplate& t) { return t.fileName == name; });
        // ASSERT stops the case before found is dereferenced when no template has that name.
        ASSERT_NE(found, templates.end()) << c.code << " names " << name.toStdString();
        EXPECT_EQ(found->sketch, c.sketch) << c.code << " names " << name.toStdString();
    }
}

// Each generated template, filled for sections of its families with and
// without the torsional term, and for a slender one, leaves no brace behind.
TEST(CompressionTemplate, EveryTemplateFilledLeavesNoPlaceholder) {
    // A section with every property the templates use set to a non-zero value, so each tag can get
    // a value; the single-angle family uses angle() instead.
    steel::Section generic;
    generic.A = 5000;
    generic.d = 200;
    generic.b = 150;
    generic.t = 10;
    generic.w = 8;
    generic.bt = 7.5;
    generic.hw = 18;
    generic.rx = 80;
    generic.ry = 40;
    generic.J = 3e5;
    generic.Cw = 1e10;
    generic.xo = 15;
    generic.yo = 20;
    generic.X = 30;
    generic.Y = 40;
    generic.b1 = 100;
    // Families pair a code with a symmetry type; WRF and ZZ are run under two types so both forms
    // of their templates are filled.
    struct Family {
        const char* code;
        const char* type;
        steel::Section section;
    };
    const Family families[] = {
        {"W", "DS", generic},   {"S", "DS", generic},   {"WRF", "SY", generic}, {"WRF", "DS", generic},
        {"HRE", "DS", generic}, {"HSQ", "DS", generic}, {"HRO", "DS", generic}, {"PIPE", "DS", generic},
        {"C", "SX", generic},   {"MC", "SX", generic},  {"CBB", "DS", generic}, {"CTT", "DS", generic},
        {"L", "AS", angle()},   {"LE", "SY", generic},  {"LL", "SY", generic},  {"LS", "SY", generic},
        {"WT", "SY", generic},  {"WWT", "SY", generic}, {"ZZ", "DS", generic},  {"ZZ", "SY", generic},
    };
    // Collects the distinct template names reached, for the count check at the end.
    std::set<QString> used;
    const std::vector<presmo::ReportTemplate> templates = presmo::reportTemplates();
    for (const Family& family : families) {
        const QString name = compressionTemplateName(QString::fromLatin1(family.code));
        used.insert(name);
        const auto found = std::find_if(templates.begin(), templates.end(),
                                        [&](const presmo::ReportTemplate& t) { return t.fileName == name; });
        ASSERT_NE(found, templates.end()) << name.toStdString();
        // Header fields are stored as HTML entities, so they are matched as literal text, not as
        // tags.
        for (const char* header : {"&lt;COMPANY&gt;", "&lt;PROJECT NAME&gt;", "&lt;PROJECT AREA&gt;", "&lt;AUTHOR&gt;",
                                   "&lt;CHECKED&gt;", "&lt;TIME&gt;", "&lt;DATE&gt;"})
            EXPECT_TRUE(found->text.contains(QLatin1String(header))) << name.toStdString() << " " << header;
        // The template must reference its own picture file in an image tag.
        EXPECT_TRUE(found->text.contains(QStringLiteral("<IMG SRC=\"") + found->picture + QLatin1Char('"')));
        // Raising bt, hw and d pushes the elements past their limits, so the class 4 blocks are
        // filled too.
        steel::Section slender = family.section;
        slender.bt = 50;
        slender.hw = 150;
        slender.d = 1000;
        struct Run {
            const char* what;
            steel::Section section;
            double KLz;
        };
        // Three runs per family: KLz 3000 with the torsional term, KLz 0 without it, and the
        // slender section.
        for (const Run& run : {Run{"torsional", family.section, 3000}, Run{"flexural", family.section, 0},
                               Run{"slender", slender, 3000}}) {
            SCOPED_TRACE(std::string(family.code) + " " + family.type + " " + run.what);
            // Cf 800 kN with KLx = KLy = 3000 mm; the name SECTION-7 must appear in the filled
            // text.
            const QString report =
                applyFill(found->text, compressionReport(reportInput("SECTION-7", family.code, family.type, run.section,
                                                                     800, 3000, 3000, run.KLz)));
            // Any brace left means a tag or block the fill did not replace.
            EXPECT_FALSE(report.contains(QLatin1Char('{'))) << report.toStdString();
            EXPECT_FALSE(report.contains(QLatin1Char('}')));
            EXPECT_TRUE(report.contains(QLatin1String("SECTION-7")));
        }
    }
    // Every template the rule can name is generated, and nothing else.
    EXPECT_EQ(used.size(), templates.size());
}
