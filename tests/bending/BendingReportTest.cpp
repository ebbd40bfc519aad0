/*
 * Checks the fill that bendingReport builds for a bending report, and the report's template name
 * and cache values. Each case builds a ReportInput through report(), takes its section from
 * wSection() or sets one by hand, then renders each tag and each block through applyFill and
 * compares the text. Placeholders not expected for a family must come back exactly as written, so
 * stray fills are caught as well as missing ones. The comments above the cases trace the expected
 * values from Fy 350 and the section's properties.
 */
#include "bending/BendingReport.h"

#include "ReportFillHelper.h"
#include "platform/math/FloatGuard.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using bending::ReportInput;
using bending_test::applyFill;

// Every tag the formatter may fill.
const char* const allTags[] = {"{b}",       "{w}",      "{xo}",  "{g}",      "{h/w}",   "{hwfact1}", "{hwfact2}",
                               "{hwcmp}",   "{wclass}", "{b/t}", "{btfact}", "{btcmp}", "{fclass}",  "{sclass}",
                               "{Section}", "{Mfx}",    "{Mfy}", "{L}",      "{Kappa}", "{phi}",     "{Fy}",
                               "{d}",       "{t}",      "{Ix}",  "{Sx}",     "{Zx}",    "{Iy}",      "{Sy}",
                               "{Zy}",      "{J}",      "{Cw}",  "{w2}",     "{Mu}",    "{Mp}",      "{Mucmp}",
                               "{Mrx1}",    "{Mrx2}",   "{Mrx}", "{Mry}",    "{rMx}",   "{rMy}",     "{intChk}"};
// Every block the fill may choose a group for; each is rendered as a two-group template so that
// the output names the group kept.
const char* const allBlocks[] = {"mParam", "xParam", "xokParam", "yParam", "yokParam", "iParam", "iokParam", "c4Param"};

using Expected = std::map<QString, QString>;

// Each tag filled as expected; a tag not listed stays as written.
void expectPlaceholders(const steel::ReportFill& fill, const Expected& expected) {
    // Every known tag is checked, not just the expected ones, so a tag the case does not list must
    // be left unchanged.
    for (const char* tag : allTags) {
        SCOPED_TRACE(tag);
        const auto it = expected.find(QString::fromLatin1(tag));
        // Rendering the bare tag through the fill gives its substituted text, or the tag itself
        // when the fill has no step for it.
        EXPECT_EQ(applyFill(fill, tag), it == expected.end() ? QString::fromLatin1(tag) : it->second);
    }
}

// Each block is rendered with the group texts "1" and "2", so the output is the number of the
// group kept; at() throws if a block is missing from the expected map.
void expectBlocks(const steel::ReportFill& fill, const std::map<QString, int>& groups) {
    for (const char* param : allBlocks) {
        SCOPED_TRACE(param);
        // For example, mParam becomes "{mParam{1}{2}}", which renders as "1" or "2".
        const QString block = QStringLiteral("{%1{1}{2}}").arg(QLatin1String(param));
        EXPECT_EQ(applyFill(fill, block), QString::number(groups.at(QString::fromLatin1(param))));
    }
}

// Builds a report input from the shape, the design moments, the length and kappa; the section is
// left at its defaults for the caller to fill.
ReportInput report(const char* name, const char* code, int flexuralClass, double Mfx, double Mfy, double L,
                   double kappa) {
    ReportInput in;
    in.ShapeName = name;
    in.ShapeCode = code;
    in.FlexuralClass = flexuralClass;
    in.design.DesignMfx = Mfx;
    in.design.DesignMfy = Mfy;
    in.design.DesignL = L;
    in.design.DesignKappa = kappa;
    // Every case uses Fy 350, whose square root 18.7083 the worked limits above the tests divide
    // by.
    in.design.DesignFy = 350;
    return in;
}

// Section property tags in exponent (3, 1).
Expected properties(const steel::Section& s) {
    Expected e;
    const std::pair<const char*, double> values[] = {{"{Ix}", s.Ix}, {"{Sx}", s.Sx}, {"{Zx}", s.Zx}, {"{Iy}", s.Iy},
                                                     {"{Sy}", s.Sy}, {"{Zy}", s.Zy}, {"{J}", s.J},   {"{Cw}", s.Cw}};
    // With the arguments 3 and 1 this gives the texts the next test checks, 1.2e6 as 1.20E+6 and
    // 1e11 as 1.00E+11.
    for (const auto& [tag, value] : values) e[tag] = text::formatFloat(value, text::FloatFormat::Exponent, 3, 1);
    return e;
}

Expected merged(Expected a, const Expected& b) {
    // std::map::insert keeps an existing key, so a tag present in both maps keeps the value from
    // a, and b only adds new tags.
    a.insert(b.begin(), b.end());
    return a;
}

// A W-shape section whose values the worked numbers above the first cases use; the cases change
// copies of it where they need other ratios.
steel::Section wSection() {
    steel::Section s;
    s.d = 400;
    s.b = 200;
    s.t = 12;
    s.w = 8;
    s.bt = 8.5;
    s.hw = 40;
    s.Ix = 2.5e8;
    s.Sx = 0.95e6;
    s.Zx = 1.2e6;
    s.Iy = 20e6;
    s.Sy = 0.2e6;
    s.Zy = 0.31e6;
    s.J = 0.5e6;
    s.Cw = 1e11;
    return s;
}

TEST(BendingReport, PropertiesUseTheExponentFormat) {
    const steel::Section s = wSection();
    const auto e = properties(s);
    EXPECT_EQ(e.at("{Zx}"), "1.20E+6");
    EXPECT_EQ(e.at("{Cw}"), "1.00E+11");
}

// W, class 2, Fy = 350 (sqrt 18.7083), L = 5000, kappa 0, Mfx 200, Mfy 20.
//   web h/w 40 <= 1100 / 18.7083 = 58.797: class 1
//   flange b/t 8.5 > 145 / 18.7083 = 7.751, <= 170 / 18.7083 = 9.087: class 2
//   omega2 = 1.75; Mp = Zx Fy = 1.2e6 x 350e-6 = 420; Phi Mp = 378; 0.67 Mp = 281.4
//   Mu = (1.75 pi / 5000) sqrt((pi 200000 / 5000)^2 x 20e6 x 1e11 + 200000 x 20e6 x 77000 x 0.5e6) 1e-6
//      = 1.09956e-3 x sqrt(3.15827e22 + 1.54e23) x 1e-6 = 473.68 > 281.4: inelastic
//   M1 = 1.15 x 0.9 x 420 (1 - 0.28 x 420 / 473.68) = 434.7 x 0.75173 = 326.78 <= 378: Mrx = 326.78
//   Mry = 0.9 x 0.31e6 x 350e-6 = 97.65
//   200 / 326.78 = 0.612, 20 / 97.65 = 0.205, sum 0.817
TEST(BendingReport, WSectionOfClassTwoUnsupported) {
    // A nonzero length makes this member laterally unsupported, so Mu and M1 are computed.
    ReportInput in = report("W410x60", "W", 2, 200, 20, 5000, 0);
    in.section = wSection();
    const auto fill = bending::bendingReport(in);
    // A W section fills no {g} or {xo}, so those tags are left out here and must come back as
    // written.
    expectPlaceholders(
        fill, merged(properties(in.section), {{"{b}", "200"},           {"{w}", "8"},          {"{h/w}", "40.0"},
                                              {"{hwfact1}", "1100.0"},  {"{hwfact2}", "0.39"}, {"{hwcmp}", "58.8"},
                                              {"{wclass}", "1"},        {"{b/t}", "8.5"},      {"{btfact}", "170"},
                                              {"{btcmp}", "9.1"},       {"{fclass}", "2"},     {"{sclass}", "2"},
                                              {"{Section}", "W410x60"}, {"{Mfx}", "200"},      {"{Mfy}", "20"},
                                              {"{L}", "5000"},          {"{Kappa}", "0.00"},   {"{phi}", "0.9"},
                                              {"{Fy}", "350"},          {"{d}", "400"},        {"{t}", "12"},
                                              {"{w2}", "1.75"},         {"{Mu}", "474"},       {"{Mp}", "420"},
                                              {"{Mucmp}", "281"},       {"{Mrx1}", "327"},     {"{Mrx2}", "378"},
                                              {"{Mrx}", "327"},         {"{Mry}", "98"},       {"{rMx}", "0.61"},
                                              {"{rMy}", "0.20"},        {"{intChk}", "0.82"}}));
    // Every block keeps group 1 here, where the interaction sum 0.82 is below 1.
    expectBlocks(fill, {{"mParam", 1},
                        {"xParam", 1},
                        {"xokParam", 1},
                        {"yParam", 1},
                        {"yokParam", 1},
                        {"iParam", 1},
                        {"iokParam", 1},
                        {"c4Param", 1}});
}

// W, class 3, laterally supported, kappa -0.5, Mfx 250, Mfy 15.
//   web h/w 95 > 1700 / 18.7083 = 90.869: band 1900, limit 101.559, class 3
//   flange b/t 10 > 9.087: band 200, limit 10.690, class 3
//   omega2 = 1.75 - 0.525 + 0.075 = 1.30; Mp = Sx Fy = 0.96e6 x 350e-6 = 336; Phi Mp = 302.4
//   0.67 Mp = 225.12; Mu, M1 not computed (0): Mrx = Phi Mp = 302.4
//   Mry = 0.9 x Sy 0.2e6 x 350e-6 = 63
//   250 / 302.4 = 0.827, 15 / 63 = 0.238, sum 1.065 > 1
TEST(BendingReport, WSectionOfClassThreeSupported) {
    // A length of 0 marks the member as laterally supported, so Mu and M1 report 0 and Mrx falls
    // back to Phi Mp.
    ReportInput in = report("W410x54", "W", 3, 250, 15, 0, -0.5);
    in.section = wSection();
    // A flange ratio of 10 and a web ratio of 95 move both elements past their class 2 limits into
    // the class 3 bands, and Sx sets the moment capacity.
    in.section.bt = 10;
    in.section.hw = 95;
    in.section.Sx = 0.96e6;
    const auto fill = bending::bendingReport(in);
    expectPlaceholders(fill, merged(properties(in.section), {{"{b}", "200"},
                                                             {"{w}", "8"},
                                                             {"{h/w}", "95.0"},
                                                             {"{hwfact1}", "1900.0"},
                                                             {"{hwfact2}", "0.65"},
                                                             {"{hwcmp}", "101.6"},
                                                             {"{wclass}", "3"},
                                                             {"{b/t}", "10.0"},
                                                             {"{btfact}", "200"},
                                                             {"{btcmp}", "10.7"},
                                                             {"{fclass}", "3"},
                                                             {"{sclass}", "3"},
                                                             {"{Section}", "W410x54"},
                                                             {"{Mfx}", "250"},
                                                             {"{Mfy}", "15"},
                                                             {"{L}", "0"},
                                                             {"{Kappa}", "-0.50"},
                                                             {"{phi}", "0.9"},
                                                             {"{Fy}", "350"},
                                                             {"{d}", "400"},
                                                             {"{t}", "12"},
                                                             {"{w2}", "1.30"},
                                                             {"{Mu}", "0"},
                                                             {"{Mp}", "336"},
                                                             {"{Mucmp}", "225"},
                                                             {"{Mrx1}", "0"},
                                                             {"{Mrx2}", "302"},
                                                             {"{Mrx}", "302"},
                                                             {"{Mry}", "63"},
                                                             {"{rMx}", "0.83"},
                                                             {"{rMy}", "0.24"},
                                                             {"{intChk}", "1.06"}}));
    // Beside the class 2 case, mParam keeps group 2 for this class 3 section, and iParam and
    // iokParam take group 2 with a sum of 1.06 above 1.
    expectBlocks(fill, {{"mParam", 2},
                        {"xParam", 1},
                        {"xokParam", 1},
                        {"yParam", 1},
                        {"yokParam", 1},
                        {"iParam", 2},
                        {"iokParam", 2},
                        {"c4Param", 1}});
}

// HRE, class 2, L = 3000, kappa 0.5, Mfx 90, Mfy 10. The wall ratio is h/w,
// shown in "{b/t}"; no web or flange tags.
//   h/w 25 > 420 / 18.7083 = 22.450, <= 525 / 18.7083 = 28.062: class 2
//   omega2 = 1.75 + 0.525 + 0.075 = 2.35; Mp = 0.32e6 x 350e-6 = 112; Phi Mp = 100.8; 0.67 Mp = 75.04
//   Mu = (2.35 pi / 3000) sqrt(0 + 200000 x 10e6 x 77000 x 20e6) 1e-6 = 2.4609e-3 x 1.75499e12 x 1e-6 = 4318.9
//   M1 = 1.15 x 0.9 x 112 (1 - 0.28 x 112 / 4318.9) = 115.92 x 0.99274 = 115.08 > 100.8: Mrx = 100.8
//   Mry = 0.9 x 0.2e6 x 350e-6 = 63; 90 / 100.8 = 0.893, 10 / 63 = 0.159, sum 1.052
TEST(BendingReport, RectangularHollowSection) {
    ReportInput in = report("HSS203x102X6.4", "HRE", 2, 90, 10, 3000, 0.5);
    steel::Section& s = in.section;
    s.d = 203;
    s.b = 100;
    s.t = 6;
    s.bt = 12;
    s.hw = 25;
    s.Ix = 3e7;
    s.Sx = 0.25e6;
    s.Zx = 0.32e6;
    s.Iy = 10e6;
    s.Sy = 0.17e6;
    s.Zy = 0.2e6;
    s.J = 20e6;
    // A zero Cw removes the warping term under the root, so Mu comes from the torsion term alone,
    // as the worked value shows.
    s.Cw = 0;
    const auto fill = bending::bendingReport(in);
    // For this family {b/t} shows the hw value 25, not bt 12, and no web or flange class tags are
    // filled.
    expectPlaceholders(fill,
                       merged(properties(s), {{"{b}", "100"},      {"{b/t}", "25.0"}, {"{btfact}", "525"},
                                              {"{btcmp}", "28.1"}, {"{sclass}", "2"}, {"{Section}", "HSS203x102X6.4"},
                                              {"{Mfx}", "90"},     {"{Mfy}", "10"},   {"{L}", "3000"},
                                              {"{Kappa}", "0.50"}, {"{phi}", "0.9"},  {"{Fy}", "350"},
                                              {"{d}", "203"},      {"{t}", "6"},      {"{w2}", "2.35"},
                                              {"{Mu}", "4319"},    {"{Mp}", "112"},   {"{Mucmp}", "75"},
                                              {"{Mrx1}", "115"},   {"{Mrx2}", "101"}, {"{Mrx}", "101"},
                                              {"{Mry}", "63"},     {"{rMx}", "0.89"}, {"{rMy}", "0.16"},
                                              {"{intChk}", "1.05"}}));
    expectBlocks(fill, {{"mParam", 1},
                        {"xParam", 1},
                        {"xokParam", 1},
                        {"yParam", 1},
                        {"yokParam", 1},
                        {"iParam", 2},
                        {"iokParam", 2},
                        {"c4Param", 1}});
}

// Channel, class 3, L = 6000, kappa -0.5, Mfx 60, Mfy 5.
//   web h/w 30 <= 58.797: class 1; flange always band 200: limit 10.690, class 3; section 3
//   omega2 = 1.30; Mp = Sx Fy = 0.52e6 x 350e-6 = 182; Phi Mp = 163.8; 0.67 Mp = 121.94
//   Mu = (1.3 pi / 6000) sqrt((pi 200000 / 6000)^2 x 2e6 x 2e10 + 200000 x 2e6 x 77000 x 0.3e6) 1e-6
//      = 6.8068e-4 x sqrt(4.3865e20 + 9.24e21) x 1e-6 = 66.97 <= 121.94: elastic, Mrx = 0.9 x 66.97 = 60.27
//   Mry = 0.9 x Sy 0.08e6 x 350e-6 = 25.2; 60 / 60.27 = 0.996 (passes), 5 / 25.2 = 0.198, sum 1.194
TEST(BendingReport, ChannelWithElasticBuckling) {
    ReportInput in = report("C310X31", "C", 3, 60, 5, 6000, -0.5);
    steel::Section& s = in.section;
    s.d = 300;
    s.b = 90;
    s.t = 15;
    s.w = 10;
    s.bt = 6;
    s.hw = 30;
    // xo is set so that the channel's {xo} tag has a value, shown as 35.25.
    s.xo = 35.25;
    s.Ix = 5.4e7;
    s.Sx = 0.52e6;
    s.Zx = 0.6e6;
    s.Iy = 2e6;
    s.Sy = 0.08e6;
    s.Zy = 0.15e6;
    s.J = 0.3e6;
    s.Cw = 2e10;
    const auto fill = bending::bendingReport(in);
    // In the elastic case {Mrx1} reports 0, {Mrx2} shows Phi Mp 163.8 as 164, and Mrx 60.27 rounds
    // to 60, so rMx 0.996 shows 1.00.
    expectPlaceholders(fill, merged(properties(s), {{"{b}", "90"},           {"{w}", "10"},
                                                    {"{xo}", "35.25"},       {"{h/w}", "30.0"},
                                                    {"{hwfact1}", "1100.0"}, {"{hwfact2}", "0.39"},
                                                    {"{hwcmp}", "58.8"},     {"{wclass}", "1"},
                                                    {"{b/t}", "6.0"},        {"{btfact}", "200"},
                                                    {"{btcmp}", "10.7"},     {"{fclass}", "3"},
                                                    {"{sclass}", "3"},       {"{Section}", "C310X31"},
                                                    {"{Mfx}", "60"},         {"{Mfy}", "5"},
                                                    {"{L}", "6000"},         {"{Kappa}", "-0.50"},
                                                    {"{phi}", "0.9"},        {"{Fy}", "350"},
                                                    {"{d}", "300"},          {"{t}", "15"},
                                                    {"{w2}", "1.30"},        {"{Mu}", "67"},
                                                    {"{Mp}", "182"},         {"{Mucmp}", "122"},
                                                    {"{Mrx1}", "0"},         {"{Mrx2}", "164"},
                                                    {"{Mrx}", "60"},         {"{Mry}", "25"},
                                                    {"{rMx}", "1.00"},       {"{rMy}", "0.20"},
                                                    {"{intChk}", "1.19"}}));
    // The sum 1.19 takes iParam and iokParam to group 2 while xokParam stays at 1, since 60 /
    // 60.27 is below 1.
    expectBlocks(fill, {{"mParam", 2},
                        {"xParam", 1},
                        {"xokParam", 1},
                        {"yParam", 1},
                        {"yokParam", 1},
                        {"iParam", 2},
                        {"iokParam", 2},
                        {"c4Param", 1}});
}

// The bands of the other families and of slender elements, on a short list
// of tags; the check values are those of the cases above.
TEST(BendingReport, BandsOfEachFamily) {
    // Each case overrides the base section's bt and hw and the member gap, checks only the tags it
    // lists, and gives c4 as the group expected for c4Param.
    struct Case {
        const char* what;
        const char* code;
        int flexuralClass;
        double bt, hw, gap;
        Expected tags;
        int c4;
    };
    const Case cases[] = {
        {"built-up channels show the gap in whole mm",
         "CTT",
         3,
         6,
         30,
         12.6,
         {{"{g}", "13"}, {"{btfact}", "200"}, {"{fclass}", "3"}, {"{xo}", "35.25"}},
         1},
        {"back-to-back channels too", "CBB", 3, 6, 30, 8, {{"{g}", "8"}, {"{sclass}", "3"}}, 1},
        {"a plain channel has no gap", "MC", 3, 6, 30, 8, {{"{g}", "{g}"}}, 1},
        {"pipe above the last band shows the class 3 limit over Fy",
         "PIPE",
         4,
         200,
         0,
         0,
         {{"{b/t}", "200.0"}, {"{btfact}", "66000"}, {"{btcmp}", "188.6"}, {"{sclass}", "3"}, {"{b}", "{b}"}},
         2},
        {"round HSS reads the b/t value",
         "HRO",
         1,
         30,
         99,
         0,
         {{"{b/t}", "30.0"}, {"{btfact}", "13000"}, {"{btcmp}", "37.1"}, {"{sclass}", "1"}},
         1},
        {"square HSS leaves {b} and shows h/w",
         "HSQ",
         3,
         5,
         33,
         0,
         {{"{b}", "{b}"}, {"{b/t}", "33.0"}, {"{btfact}", "670"}, {"{btcmp}", "35.8"}, {"{sclass}", "3"}},
         1},
        {"slender W web: band 1900, class 3",
         "WWF",
         4,
         6,
         120,
         0,
         {{"{hwfact1}", "1900.0"}, {"{wclass}", "3"}, {"{fclass}", "1"}, {"{btfact}", "145"}, {"{sclass}", "3"}},
         2},
        {"flange exactly at the class 2 limit",
         "S",
         2,
         170 / std::sqrt(350.0),
         40,
         0,
         {{"{fclass}", "2"}, {"{btfact}", "170"}},
         1},
        {"no family: no band",
         "L",
         4,
         6,
         30,
         0,
         {{"{b/t}", "{b/t}"}, {"{sclass}", "{sclass}"}, {"{b}", "{b}"}, {"{Section}", "X1"}},
         2},
    };
    // All cases share the channel case's moments, length and kappa, so only the band and class
    // tags differ between them.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ReportInput in = report("X1", c.code, c.flexuralClass, 60, 5, 6000, -0.5);
        in.section = wSection();
        in.section.b = 90;
        in.section.xo = 35.25;
        in.section.bt = c.bt;
        in.section.hw = c.hw;
        // The gap is shown only for built-up channel families, rounded to whole mm, so 12.6 shows
        // as 13.
        in.MemberGap = c.gap;
        const auto fill = bending::bendingReport(in);
        for (const auto& [tag, text] : c.tags) EXPECT_EQ(applyFill(fill, tag), text) << qPrintable(tag);
        // The block renders as empty for group 1 and "slender" for group 2, so the flag appears
        // only where c4 is 2.
        EXPECT_EQ(applyFill(fill, "{c4Param{}{slender}}"), c.c4 == 2 ? "slender" : "");
    }
}

// A moment exactly equal to its resistance must pass: the ratio is 1.00 and both x blocks keep
// their first group.
TEST(BendingReport, MomentEqualToItsResistancePasses) {
    ReportInput in = report("W410x60", "W", 2, 0, 0, 0, 0);
    in.section = wSection();
    // The member's resistance is computed first with the same section and class, so that Mfx can
    // be set to exactly Mrx.
    const auto member = bending::reportBendingMember(in.design, in.section, 2);
    in.design.DesignMfx = member.resistance.Mrx;
    const auto fill = bending::bendingReport(in);
    // "aa" shows that xParam and xokParam both kept group "a", and {rMx} shows the ratio 1.00.
    EXPECT_EQ(applyFill(fill, "{xParam{a}{b}}{xokParam{a}{b}}{rMx}"), "aa1.00");
}

// A zero resistance divides by zero in the ratios; the formatter does not
// catch it, so the engine's error path ends the update.
TEST(BendingReport, ZeroResistanceIsAnArithmeticFault) {
    ReportInput in = report("W0", "W", 2, 10, 10, 0, 0);
    in.section = wSection();
    // A zero Zy makes Mry zero, so the Mfy ratio divides 10 by zero.
    in.section.Zy = 0;
    EXPECT_THROW(bending::bendingReport(in), fpmath::ArithmeticError);
}

// The name joins the family, the class band and the support: classes 1 and 2 give C1 and classes 3
// and 4 give C3, a length of 0 gives S and any other length gives U. A code with no family,
// including lowercase "w", gives a name with no family part.
TEST(BendingTemplate, NameByFamilyClassAndSupport) {
    struct Case {
        const char* code;
        int flexuralClass;
        double L;
        const char* name;
    };
    const Case cases[] = {
        {"W", 2, 5000, "MW_C1U.HTM"},  {"M", 1, 0, "MW_C1S.HTM"},     {"HP", 4, 100, "MW_C3U.HTM"},
        {"WWF", 3, 0, "MW_C3S.HTM"},   {"SLB", 1, 1, "MW_C1U.HTM"},   {"S", 2, 0, "MS_C1S.HTM"},
        {"HRE", 1, 0, "MRE_C1S.HTM"},  {"HSQ", 3, 10, "MSQ_C3U.HTM"}, {"HRO", 1, 1, "MRO_C1U.HTM"},
        {"PIPE", 2, 0, "MRO_C1S.HTM"}, {"C", 3, 0, "MC_C3S.HTM"},     {"MC", 3, 2, "MC_C3U.HTM"},
        {"CBB", 3, 0, "MCB_C3S.HTM"},  {"CTT", 4, 1, "MCT_C3U.HTM"},  {"L", 1, 0, "MC1S.HTM"},
        {"w", 1, 0, "MC1S.HTM"},       {"WT", 3, 5, "MC3U.HTM"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(bending::bendingTemplateName(c.code, c.flexuralClass, c.L), c.name);
    }
}

// The values whose change rebuilds the report, in the order its cache keeps
// them: Mfx, Mfy, L, Fy, kappa. The moduli and the resistance factor are not
// among them.
TEST(BendingTemplate, SkipValuesInTheirOrder) {
    bending::BendingDesign d;
    d.DesignMfx = 120;
    d.DesignMfy = 15;
    d.DesignL = 4000;
    d.DesignKappa = 0.5;
    d.DesignFy = 350;
    d.ModulusE = 200000;
    d.ModulusG = 77000;
    d.Phi = 0.9;
    // Fy comes before kappa in the result although kappa is set earlier here, and E, G and Phi are
    // not in the array, so changing them does not rebuild the report.
    EXPECT_EQ(bending::bendingReportSkipValues(d), (std::array<double, 5>{120, 15, 4000, 350, 0.5}));
}

}  // namespace
