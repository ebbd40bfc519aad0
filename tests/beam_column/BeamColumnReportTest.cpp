/*
 * Tests beamColumnReport, which turns a ReportInput into a steel::ReportFill: an ordered list of
 * steps, each filling a placeholder tag with text or choosing a numbered alternative block. It
 * also tests the naming rule that picks the HTML template such a fill is applied to. Four
 * hand-worked sections are compared tag by tag, through reporttest helpers that flatten a fill
 * into tag-to-text and parameter-to-block maps. Further tests pin step order, class band edges,
 * the class 4 note, an unknown family, the arithmetic error and reportKey. Every installed
 * template is read from the staged suite folder and filled with reporttest::apply, and must then
 * hold no brace.
 */
#include "beam_column/BeamColumnReport.h"

#include "ReportFillHelpers.h"
#include "beam_column/BeamColumnTemplate.h"
#include "common/TestSupport.h"
#include "platform/math/FloatGuard.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <utility>
#include <vector>

using beam_column::beamColumnReport;
using beam_column::ReportInput;

namespace {

using Texts = std::vector<std::pair<const char*, const char*>>;
using Blocks = std::vector<std::pair<const char*, int>>;

// W310x97, Fy 350, class 3 by its flange.
ReportInput wideFlange() {
    // Designated initializers leave every unnamed Section field at its default. The classes match
    // the working below: the web band gives class 1, and the flange b/t of 9.9 lies between 170 /
    // sqrt(350) = 9.09 and 200 / sqrt(350) = 10.69, which makes it class 3.
    ReportInput in;
    in.ShapeName = "W310x97";
    in.ShapeTableName = "W shapes";
    in.ShapeCode = "W";
    in.AxialClass = 3;
    in.FlexuralClass = 3;
    in.Section = {.A = 12300,
                  .rx = 134,
                  .ry = 76.9,
                  .d = 308,
                  .b = 305,
                  .t = 15.4,
                  .w = 9.9,
                  .bt = 9.9,
                  .hw = 27.9,
                  .Ix = 222e6,
                  .Sx = 1440e3,
                  .Zx = 1590e3,
                  .Iy = 72.4e6,
                  .Sy = 475e3,
                  .Zy = 722e3,
                  .J = 914e3,
                  .Cw = 1.61e12};
    in.DesignCf = 1500;
    in.DesignMfx = 200;
    in.DesignMfy = 50;
    in.DesignLx = 6000;
    in.DesignLy = 4000;
    return in;
}

// HSS 203x203x8 of a class H table, laterally supported, no weak-axis moment.
ReportInput squareHollow() {
    // No class is set, so both keep ReportInput's defaults. w and Cw are not given, and Cw prints
    // as 0.00E+0. ExponentN 2.24 goes with nParam 2, and case codes 3 and 4 go with w2Param 3 and
    // wyParam 4 in the expected fill.
    ReportInput in;
    in.ShapeName = "HSS203x203x8.0";
    in.ShapeCode = "HSQ";
    in.Section = {.A = 6920,
                  .rx = 79,
                  .ry = 79,
                  .d = 203,
                  .b = 203,
                  .t = 8.86,
                  .bt = 18.9,
                  .hw = 18.9,
                  .Ix = 43.2e6,
                  .Sx = 426e3,
                  .Zx = 500e3,
                  .Iy = 43.2e6,
                  .Sy = 426e3,
                  .Zy = 500e3,
                  .J = 68.0e6};
    in.DesignCf = 800;
    in.DesignMfx = 90;
    in.DesignMfy = 0;
    in.DesignLx = 5000;
    in.DesignLy = 0;
    in.ExponentN = 2.24;
    in.Omega2CaseX = 3;
    in.Omega1CaseY = 4;
    return in;
}

// HSS 254x152x8, class 2 walls, moments about both axes from transverse loads.
ReportInput rectangularHollow() {
    // DesignKappaX -1 prints as {Kappax} -1.00. Case codes 2, 3 and 2 go with wxParam 2, wyParam 3
    // and w2Param 2 in the expected fill. The omega values 1.0 and 0.85 appear as {w1x} and {w1y}.
    ReportInput in;
    in.ShapeName = "HSS254x152x8.0";
    in.ShapeCode = "HRE";
    in.FlexuralClass = 2;
    in.AxialClass = 2;
    in.Section = {.A = 7150,
                  .rx = 90.7,
                  .ry = 62.3,
                  .d = 254,
                  .b = 152,
                  .t = 8.86,
                  .bt = 25.7,
                  .hw = 25.7,
                  .Ix = 58.8e6,
                  .Sx = 463e3,
                  .Zx = 571e3,
                  .Iy = 27.8e6,
                  .Sy = 365e3,
                  .Zy = 417e3,
                  .J = 60.1e6};
    in.DesignCf = 900;
    in.DesignMfx = 120;
    in.DesignMfy = 30;
    in.DesignLx = 4000;
    in.DesignLy = 4000;
    in.DesignKappaX = -1;
    in.DesignOmega1X = 1.0;
    in.DesignOmega1Y = 0.85;
    in.DesignOmega2X = 1.0;
    in.Omega1CaseX = 2;
    in.Omega1CaseY = 3;
    in.Omega2CaseX = 2;
    return in;
}

// PIPE 219x8.2 under compression: flexural class raised to 3.
ReportInput pipe() {
    // No b or w is given, and {b} and {w} stay unfilled for this family. DesignMfxMin appears as
    // {Mfxe} -30.00 and DesignKappaX as {Kappax} -0.50.
    ReportInput in;
    in.ShapeName = "PIPE219x8.2";
    in.ShapeCode = "PIPE";
    in.FlexuralClass = 3;
    in.AxialClass = 3;
    in.Section = {.A = 5440,
                  .rx = 74.6,
                  .ry = 74.6,
                  .d = 219,
                  .t = 8.18,
                  .bt = 26.8,
                  .hw = 26.8,
                  .Ix = 30.3e6,
                  .Sx = 277e3,
                  .Zx = 366e3,
                  .Iy = 30.3e6,
                  .Sy = 277e3,
                  .Zy = 366e3,
                  .J = 60.6e6};
    in.DesignCf = 600;
    in.DesignMfx = 60;
    in.DesignMfy = 20;
    in.DesignLx = 3500;
    in.DesignLy = 3500;
    in.DesignMfxMin = -30;
    in.DesignKappaX = -0.5;
    return in;
}

// texts lists tag-to-text pairs that must match exactly. blocks lists alternative parameters with
// the block number each must choose. unfilled lists tags that must not be filled at all.
struct WorkedReport {
    const char* name;
    ReportInput input;
    Texts texts;
    Blocks blocks;
    std::vector<const char*> unfilled;
};

// Worked by hand, E 200000, G 77000, phi 0.9, sqrt(350) = 18.7083,
// sqrt(Fy / (pi² E)) = 0.0133159.
//
// W310x97, Cf 1500, Mfx 200, Mfy 50, Lx 6000, Ly 4000, K 1, omega 0.6/0.6/1.75:
//   p = 1.5e6 / (12300 x 350) = 0.34843; web 1100 (1 - 0.39 p) / 18.7083 =
//   50.81 >= 27.9: class 1; flange 9.9 > 170/18.7083 = 9.087, <= 200/18.7083
//   = 10.690: class 3. Class 3: Sx, Sy; beta 1.
//   KL/r: 6000/134 = 44.78, 4000/76.9 = 52.016 (governs); lambda = 0.69263;
//   Cr = 0.9 x 12300 x 350 (1 + 0.69263^2.68)^(-1/1.34) / 1000 = 3057.
//   Mp = 1440e3 x 350e-6 = 504; Mu = 1.75 pi/4000 sqrt((pi 2e5/4000)² 72.4e6
//   1.61e12 + 2e5 72.4e6 77000 914e3) 1e-6 = 2713 > 0.67 Mp = 337.7:
//   Mrx1 = 1.15 x 0.9 x 504 (1 - 0.28 x 504/2712.6) = 494.5 > phi Mp = 453.6,
//   so Mrx = 453.6; Mry = 0.9 x 475e3 x 350e-6 = 149.6.
//   200/453.6 = 0.441, 50/149.6 = 0.334, sum 0.775.
//   css: 1.5e6/(0.9 x 12300 x 350) = 0.387 + 0.441 + 0.334 = 1.162 > 1.
//   Mfy != 0: lambda_o = 0.0133159 x 52.016 = 0.6926, Cro = 3057.
//   Cex = pi² 2e5 222e6 / 6000² / 1000 = 12173, Cey = pi² 2e5 72.4e6 / 4000²
//   / 1000 = 8932; U1x = 0.6/(1 - 1500/12173) = 0.684, U1y = 0.721.
//   oms: 1500/3057 = 0.491 + 0.684 x 0.441 = 0.302 + 0.721 x 0.334 = 0.241
//   = 1.033 > 1. lts: 0.491 + 1.0 x 0.441 + 0.241 = 1.173 > 1.
//
// HSS203x203x8, class H, Cf 800, Mfx 90, Lx 5000, Ly 0:
//   wall 18.9 <= 420/18.7083 = 22.45: class 1 (Z). KL/r = 5000/79 = 63.29,
//   lambda = 0.84278; Cr = 0.9 x 6920 x 350 (1 + 0.84278^4.48)^(-1/2.24)
//   / 1000 = 1838. Mp = 500e3 x 350e-6 = 175, Ly 0: Mu 0, Mrx = phi Mp =
//   157.5, Mry 157.5. 90/157.5 = 0.571. css 0.367 + 0.571 = 0.938.
//   Mfy 0: lambda_o = lambda_x = 0.8428, Cro 1838; Cex = pi² 2e5 43.2e6 /
//   5000² / 1000 = 3411, Cey 1e12; U1x = 0.6/(1 - 800/3411) = 0.784,
//   U1y 0.60. oms 800/1838 = 0.435 + 0.784 x 0.571 = 0.448: 0.883.
//   lts: Cry = phi A Fy = 2179.8, 800/2179.8 = 0.367 + 0.571 = 0.938.
//
// HSS254x152x8, class 2, Cf 900, Mfx 120, Mfy 30, Lx = Ly = 4000,
// omega1x 1.0, omega1y 0.85, omega2x 1.0:
//   wall 25.7 > 22.45, <= 525/18.7083 = 28.06: band 2. KL/r 44.10 and
//   64.21 (governs), lambda 0.85495, Cr = 1545. Mp = 571e3 x 350e-6 =
//   199.85; Mu = pi/4000 sqrt(2e5 27.8e6 77000 60.1e6) 1e-6 = 3984 (Cw 0);
//   Mrx1 = 1.15 x 0.9 x 199.85 (1 - 0.28 x 199.85/3984) = 203.9 > 179.865
//   = Mrx. Mry = 0.9 x 417e3 x 350e-6 = 131.355. 0.667 + 0.228 = 0.896.
//   css 0.3996 + 0.667 + 0.228 = 1.295. lambda_o = 0.0133159 x 64.205 =
//   0.855, Cro 1545; Cex = 7254, Cey = 3430; U1x = 1/(1 - 900/7254) =
//   1.142, U1y = 0.85/(1 - 900/3430) = 1.152; oms 0.583 + 0.762 + 0.263 =
//   1.607; lts 0.583 + 1.142 x 120/179.865 = 0.762 + 0.263 = 1.607.
//
// PIPE219x8.2, class 3 (Cf > 0), Cf 600, Mfx 60, Mfy 20, Lx = Ly = 3500:
//   D/t 26.8 <= 13000/350 = 37.14: band 1; 23000/350 = 65.71. Sx, Sy.
//   KL/r = 3500/74.6 = 46.92, lambda 0.62474, Cr = 1422. Mp = 277e3 x
//   350e-6 = 96.95; Mu = 1.75 pi/3500 sqrt(2e5 30.3e6 77000 60.6e6) 1e-6 =
//   8353; Mrx1 = 1.15 x 0.9 x 96.95 (1 - 0.28 x 96.95/8353) = 100.0 > 87.255
//   = Mrx = Mry. 0.688 + 0.229 = 0.917. css 0.350 + 0.688 + 0.229 = 1.267.
//   Cex = Cey = pi² 2e5 30.3e6 / 3500² / 1000 = 4882; U1 = 0.6/(1 -
//   600/4882) = 0.684; oms 600/1422 = 0.422 + 0.470 + 0.157 = 1.049; lts
//   0.422 + 0.688 + 0.157 = 1.266.
std::vector<WorkedReport> workedReports() {
    // Each tag is printed at its own fixed precision. Forces and moments are rounded to whole
    // numbers (Mp 96.95 shows as 97, and Mucmp 338 is 0.67 x 504), ratios to two decimals, and
    // section constants in E notation. In these cases block 2 goes with a sum over 1: W310x97 has
    // intChk 0.78 with iParam 1 but cssChk 1.16 with cssParam 2.
    return {
        {"W310x97",
         wideFlange(),
         {{"{Section}", "W310x97"}, {"{b}", "305"},        {"{w}", "9.9"},        {"{h/w}", "27.9"},
          {"{hwfact1}", "1100.0"},  {"{hwfact2}", "0.39"}, {"{hwcmp}", "50.8"},   {"{wclass}", "1"},
          {"{b/t}", "9.9"},         {"{btfact}", "200"},   {"{btcmp}", "10.7"},   {"{fclass}", "3"},
          {"{sclass}", "3"},        {"{A}", "12300"},      {"{d}", "308"},        {"{t}", "15.4"},
          {"{rx}", "134"},          {"{Ix}", "2.22E+8"},   {"{Cw}", "1.61E+12"},  {"{Cf}", "1500"},
          {"{w2x}", "1.75"},        {"{Kx}", "1.00"},      {"{phi}", "0.9"},      {"{n}", "1.34"},
          {"{KLrx}", "44.8"},       {"{KLry}", "52.0"},    {"{KLrmax}", "52.0"},  {"{Lambda}", "0.693"},
          {"{Cr}", "3057"},         {"{Mp}", "504"},       {"{Mu}", "2713"},      {"{Mucmp}", "338"},
          {"{Mrx1}", "495"},        {"{Mrx2}", "454"},     {"{Mrx}", "454"},      {"{Mry}", "150"},
          {"{rMx}", "0.44"},        {"{rMy}", "0.33"},     {"{intChk}", "0.78"},  {"{cssC}", "0.39"},
          {"{cssMx}", "0.44"},      {"{cssMy}", "0.33"},   {"{cssChk}", "1.16"},  {"{Lrx}", "44.78"},
          {"{Lry}", "52.02"},       {"{Lrmax}", "52.02"},  {"{LambdaO}", "0.69"}, {"{LambdaX}", "0.69"},
          {"{Cro}", "3057"},        {"{Cex}", "12173"},    {"{Cey}", "8932"},     {"{Climx}", "1500"},
          {"{U1x}", "0.68"},        {"{U1y}", "0.72"},     {"{omsC}", "0.49"},    {"{omsMx}", "0.30"},
          {"{omsMy}", "0.24"},      {"{omsChk}", "1.03"},  {"{LambdaY}", "0.69"}, {"{Cry}", "3057"},
          {"{U1xs}", "1.00"},       {"{ltsC}", "0.49"},    {"{ltsMx}", "0.44"},   {"{ltsMy}", "0.24"},
          {"{ltsChk}", "1.17"}},
         {{"nParam", 1},   {"slParam", 1},   {"sokParam", 1}, {"cParam", 1},    {"cokParam", 1}, {"mParam", 1},
          {"xParam", 1},   {"yParam", 1},    {"iParam", 1},   {"iokParam", 1},  {"w2Param", 1},  {"wxParam", 1},
          {"wyParam", 1},  {"croParam", 1},  {"cssParam", 2}, {"csokParam", 2}, {"omsParam", 2}, {"omokParam", 2},
          {"ltsParam", 2}, {"ltokParam", 2}, {"c4Param", 1}},
         {"{btcmpc}"}},
        {"HSS203x203x8.0",
         squareHollow(),
         {{"{b/t}", "18.9"},     {"{btfact}", "420"},   {"{btcmp}", "22.4"},  {"{sclass}", "1"},
          {"{Fy}", "350"},       {"{Ly}", "0"},         {"{n}", "2.24"},      {"{KLrmax}", "63.3"},
          {"{Lambda}", "0.843"}, {"{Cr}", "1838"},      {"{Mp}", "175"},      {"{Mu}", "0"},
          {"{Mucmp}", "117"},    {"{Mrx1}", "0"},       {"{Mrx}", "158"},     {"{Mry}", "158"},
          {"{rMx}", "0.57"},     {"{rMy}", "0.00"},     {"{cssChk}", "0.94"}, {"{LambdaX}", "0.84"},
          {"{Cro}", "1838"},     {"{Cex}", "3411"},     {"{U1x}", "0.78"},    {"{U1y}", "0.60"},
          {"{omsChk}", "0.88"},  {"{LambdaY}", "0.00"}, {"{Cry}", "2180"},    {"{ltsChk}", "0.94"},
          {"{J}", "6.80E+7"},    {"{Cw}", "0.00E+0"}},
         {{"nParam", 2},
          {"mParam", 2},
          {"croParam", 2},
          {"cssParam", 1},
          {"omsParam", 1},
          {"ltsParam", 1},
          {"ltokParam", 1},
          {"w2Param", 3},
          {"wyParam", 4},
          {"c4Param", 1}},
         {"{b}", "{w}", "{h/w}", "{fclass}", "{btcmpc}"}},
        {"HSS254x152x8.0",
         rectangularHollow(),
         {{"{b}", "152"},       {"{b/t}", "25.7"},     {"{btfact}", "525"},   {"{btcmp}", "28.1"}, {"{sclass}", "2"},
          {"{KLrx}", "44.1"},   {"{KLry}", "64.2"},    {"{Lambda}", "0.855"}, {"{Cr}", "1545"},    {"{Mp}", "200"},
          {"{Mu}", "3984"},     {"{Mrx1}", "204"},     {"{Mrx}", "180"},      {"{Mry}", "131"},    {"{intChk}", "0.90"},
          {"{cssChk}", "1.30"}, {"{LambdaO}", "0.85"}, {"{Cex}", "7254"},     {"{Cey}", "3430"},   {"{U1x}", "1.14"},
          {"{U1y}", "1.15"},    {"{omsChk}", "1.61"},  {"{U1xs}", "1.14"},    {"{ltsMx}", "0.76"}, {"{ltsChk}", "1.61"},
          {"{w1x}", "1.00"},    {"{w1y}", "0.85"},     {"{Kappax}", "-1.00"}},
         {{"nParam", 1},
          {"mParam", 1},
          {"iParam", 1},
          {"croParam", 1},
          {"cssParam", 2},
          {"omsParam", 2},
          {"ltsParam", 2},
          {"w2Param", 2},
          {"wxParam", 2},
          {"wyParam", 3},
          {"c4Param", 1}},
         {"{w}", "{fclass}", "{btcmpc}"}},
        {"PIPE219x8.2",
         pipe(),
         {{"{b/t}", "26.8"},     {"{btfact}", "13000"}, {"{btcmp}", "37.1"},  {"{sclass}", "1"},
          {"{btcmpc}", "65.7"},  {"{d}", "219"},        {"{t}", "8.18"},      {"{KLrmax}", "46.9"},
          {"{Lambda}", "0.625"}, {"{Cr}", "1422"},      {"{Mp}", "97"},       {"{Mu}", "8353"},
          {"{Mucmp}", "65"},     {"{Mrx1}", "100"},     {"{Mrx}", "87"},      {"{Mry}", "87"},
          {"{intChk}", "0.92"},  {"{cssChk}", "1.27"},  {"{Cex}", "4882"},    {"{U1x}", "0.68"},
          {"{omsChk}", "1.05"},  {"{ltsChk}", "1.27"},  {"{Mfxe}", "-30.00"}, {"{Kappax}", "-0.50"},
          {"{Sx}", "2.77E+5"}},
         {{"nParam", 3},
          {"mParam", 1},
          {"iParam", 1},
          {"cssParam", 2},
          {"omsParam", 2},
          {"ltsParam", 2},
          {"c4Param", 1}},
         {"{b}", "{w}", "{h/w}", "{fclass}"}},
    };
}

// texts.value falls back to <unfilled>, so a missing tag reports that word rather than an empty
// string. blocks.value gives 0 for a parameter with no step.
TEST(BeamColumnReport, PlaceholdersAndBlocksWorkedByHand) {
    for (const WorkedReport& c : workedReports()) {
        SCOPED_TRACE(c.name);
        const steel::ReportFill fill = beamColumnReport(c.input);
        const QMap<QString, QString> texts = reporttest::placeholderTexts(fill);
        const QMap<QString, int> blocks = reporttest::blockChoices(fill);
        for (const auto& [tag, text] : c.texts) EXPECT_EQ(texts.value(tag, "<unfilled>"), text) << tag;
        for (const auto& [param, k] : c.blocks) EXPECT_EQ(blocks.value(param), k) << param;
        for (const char* tag : c.unfilled) EXPECT_FALSE(texts.contains(tag)) << tag;
        // Paired blocks always agree.
        for (const auto& [a, b] : {std::pair{"slParam", "sokParam"},
                                   {"cParam", "cokParam"},
                                   {"xParam", "xokParam"},
                                   {"yParam", "yokParam"},
                                   {"iParam", "iokParam"},
                                   {"cssParam", "csokParam"},
                                   {"omsParam", "omokParam"},
                                   {"ltsParam", "ltokParam"}})
            EXPECT_EQ(blocks.value(a), blocks.value(b)) << a;
        // The {Section} text must be the shape name, which each case also uses as its name.
        EXPECT_EQ(texts.value("{Section}"), c.name);
    }
}

// The bands come before the common values: web, then flange, "{sclass}" last.
TEST(BeamColumnReport, BandsComeFirstInTheirOrder) {
    const steel::ReportFill fill = beamColumnReport(wideFlange());
    QStringList order;
    for (const steel::ReportStep& step : fill.steps) order << step.tag;
    EXPECT_EQ(order.mid(0, 12), (QStringList{"{b}", "{w}", "{h/w}", "{hwfact1}", "{hwfact2}", "{hwcmp}", "{wclass}",
                                             "{b/t}", "{btfact}", "{btcmp}", "{fclass}", "{sclass}"}));
    // The class 4 note choice closes the fill as its last step.
    EXPECT_EQ(order.last(), "c4Param");
}

TEST(BeamColumnReport, BandEdges) {
    struct Case {
        const char* name;
        ReportInput input;
        Texts texts;
    };
    // The class 1 flange limit, 145 / sqrt(350) = 7.75, is printed as 7.8.
    ReportInput classOneFlange = wideFlange();
    classOneFlange.Section.bt = 145 / std::sqrt(350.0);  // equal to the limit: class 1
    ReportInput slenderFlange = wideFlange();
    slenderFlange.Section.bt = 12;  // above 200/sqrt(Fy): shown as band 3
    ReportInput squashed = wideFlange();
    squashed.DesignCf = 1e6;  // p capped at 1: 1900 (1 - 0.65) / 18.7083 = 35.5
    // A web h/w of 40 exceeds the capped limit of 35.5 and so lands in web class 3.
    squashed.Section.hw = 40;
    ReportInput slenderPipe = pipe();
    slenderPipe.Section.hw = 200;  // above 66000/Fy = 188.6: band 66000, class 3
    const Case cases[] = {
        {"flange at the class 1 limit", classOneFlange, {{"{btfact}", "145"}, {"{btcmp}", "7.8"}, {"{fclass}", "1"}}},
        {"slender flange", slenderFlange, {{"{btfact}", "200"}, {"{btcmp}", "10.7"}, {"{fclass}", "3"}}},
        {"web at full squash load",
         squashed,
         {{"{hwfact1}", "1900.0"}, {"{hwfact2}", "0.65"}, {"{hwcmp}", "35.5"}, {"{wclass}", "3"}}},
        {"slender pipe", slenderPipe, {{"{btfact}", "66000"}, {"{btcmp}", "188.6"}, {"{sclass}", "3"}}},
    };
    for (const Case& c : cases) {
        const QMap<QString, QString> texts = reporttest::placeholderTexts(beamColumnReport(c.input));
        for (const auto& [tag, text] : c.texts) EXPECT_EQ(texts.value(tag), text) << c.name << ' ' << tag;
    }
}

// A slender section keeps every value and every pass/fail; only the
// "c4Param" note changes.
TEST(BeamColumnReport, SlenderSectionGetsTheNoteOnly) {
    // flexural declares a slender-flange W section class 4 in both classes. axial raises only the
    // pipe's AxialClass, since its FlexuralClass is already 3. Each is compared with the same
    // input declared class 3.
    ReportInput slender = wideFlange();
    slender.Section.bt = 12;
    ReportInput flexural = slender;
    flexural.FlexuralClass = 4;
    flexural.AxialClass = 4;
    ReportInput axial = pipe();
    axial.AxialClass = 4;
    for (const ReportInput& in : {flexural, axial}) {
        ReportInput asClassThree = in;
        asClassThree.FlexuralClass = 3;
        asClassThree.AxialClass = 3;
        const steel::ReportFill fill = beamColumnReport(in);
        EXPECT_EQ(reporttest::blockChoices(fill).value("c4Param"), 2);
        // The placeholder maps are compared whole, so class 4 must change no printed value at all.
        EXPECT_EQ(reporttest::placeholderTexts(fill), reporttest::placeholderTexts(beamColumnReport(asClassThree)));
        QMap<QString, int> blocks = reporttest::blockChoices(fill);
        blocks.remove("c4Param");
        QMap<QString, int> classThreeBlocks = reporttest::blockChoices(beamColumnReport(asClassThree));
        classThreeBlocks.remove("c4Param");
        EXPECT_EQ(blocks, classThreeBlocks);
    }
}

TEST(BeamColumnReport, UnknownFamilyFillsNoBand) {
    // WT is not a family the band rule knows, so no band tag or {sclass} is filled, while strength
    // values such as {Cr} still are.
    ReportInput in = wideFlange();
    in.ShapeCode = "WT";
    const QMap<QString, QString> texts = reporttest::placeholderTexts(beamColumnReport(in));
    for (const char* tag : {"{b}", "{w}", "{h/w}", "{b/t}", "{btfact}", "{sclass}", "{btcmpc}"})
        EXPECT_FALSE(texts.contains(tag)) << tag;
    EXPECT_TRUE(texts.contains("{Cr}"));
}

TEST(BeamColumnReport, ZeroResistanceRaisesTheArithmeticError) {
    ReportInput in = wideFlange();
    in.Section.J = 0;
    in.Section.Cw = 0;  // Mu = 0 under Ly > 0: Mrx = 0 and Mfx / Mrx divides by zero
    // The error propagates out of beamColumnReport, so no fill is returned for this input.
    EXPECT_THROW(beamColumnReport(in), fpmath::ArithmeticError);
}

TEST(BeamColumnReport, KeyFollowsEveryInputTheReportReads) {
    const ReportInput base = pipe();
    // The same case made afresh has the same key: the key holds values, not identities.
    EXPECT_EQ(beam_column::reportKey(pipe()), beam_column::reportKey(base));
    // Each variant changes one field the report reads, and each key is compared with == alone.
    ReportInput kappa = base;
    kappa.DesignKappaX = 0.75;
    ReportInput caseCode = base;
    caseCode.Omega1CaseY = 5;
    ReportInput table = base;
    table.ShapeTableName = "Other";
    for (const ReportInput& changed : {kappa, caseCode, table})
        EXPECT_FALSE(beam_column::reportKey(changed) == beam_column::reportKey(base));
}

// Representative inputs for a template name: its family, its class and its
// support condition.
ReportInput inputFor(const QString& templateName) {
    // Maps a template name back to an input of its kind. The BI_, BS_, BRE_, BSQ_ and BRO_
    // prefixes pick the section, BS_ reusing the wide flange under code S, and any other name gets
    // a WT section. The EXPECT_EQ confirms that the naming rule sends the built input back to the
    // same name, so this helper and the rule must stay inverse to each other.
    ReportInput in;
    if (templateName.startsWith("BI_"))
        in = wideFlange();
    else if (templateName.startsWith("BS_")) {
        in = wideFlange();
        in.ShapeCode = "S";
    } else if (templateName.startsWith("BRE_"))
        in = rectangularHollow();
    else if (templateName.startsWith("BSQ_"))
        in = squareHollow();
    else if (templateName.startsWith("BRO_"))
        in = pipe();
    else {
        in = wideFlange();
        in.ShapeCode = "WT";
    }
    // C1 gives class 1 and C2 class 2; every other name is treated as class 3. A name ending in
    // S.HTM is a laterally supported member built with Ly 0, and any other name gets Ly 4000.
    const int sectionClass = templateName.contains("C1") ? 1 : templateName.contains("C2") ? 2 : 3;
    in.FlexuralClass = sectionClass;
    in.DesignLy = templateName.endsWith("S.HTM") ? 0 : 4000;
    EXPECT_EQ(beam_column::beamColumnTemplateName(QString::fromStdString(in.ShapeCode), in.FlexuralClass, in.DesignLy),
              templateName);
    return in;
}

// Every template the rule can name is installed; filled for a section of its
// kind it names the section, keeps the header tags for the engine, and has
// no placeholder or block left.
TEST(BeamColumnTemplates, EveryTemplateFillsCompletely) {
    // The rule names 28 templates. The HTML-escaped header markers must survive in each file, and
    // each file must show a section picture matching the pics/b..._sect.jpg pattern.
    const QStringList names = beam_column::beamColumnTemplateNames();
    EXPECT_EQ(names.size(), 28);
    const QStringList headerTags{"&lt;COMPANY&gt;", "&lt;PROJECT NAME&gt;", "&lt;PROJECT AREA&gt;", "&lt;AUTHOR&gt;",
                                 "&lt;CHECKED&gt;", "&lt;TIME&gt;",         "&lt;DATE&gt;"};
    // Only laterally unsupported members show the buckling moment.
    const QStringList unsupportedOnly{"{Mu}", "{Mucmp}", "{Mrx1}", "{mParam"};
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        QFile file(testsupport::stagedPath(QStringLiteral("suite/tarvox/") + name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // Template files are read as Latin-1 text.
        const QString text = QString::fromLatin1(file.readAll());
        for (const QString& tag : headerTags) EXPECT_TRUE(text.contains(tag)) << tag.toStdString();
        EXPECT_TRUE(text.contains(QRegularExpression(R"(<IMG SRC="pics/b\w+_sect\.jpg")")));

        // The second pass sets AxialClass 4 so the slender note block is exercised too; the note
        // phrase must appear only in that pass.
        for (int k = 0; k < 2; ++k) {
            ReportInput in = inputFor(name);
            if (k == 1) in.AxialClass = 4;
            const steel::ReportFill fill = beamColumnReport(in);
            for (const steel::ReportStep& step : fill.steps) {
                // An alternative step is searched as an opening brace followed by its parameter
                // name, a text step by its full tag. Supported-member templates are excused from
                // the buckling-moment tags.
                const QString key = step.kind == steel::ReportStep::Kind::Alternative ? "{" + step.tag : step.tag;
                if (name.endsWith("S.HTM") && unsupportedOnly.contains(key)) continue;
                EXPECT_TRUE(text.contains(key)) << "not shown: " << key.toStdString();
            }
            const QString filled = reporttest::apply(text, fill);
            // After apply no brace may remain, so every placeholder and block in the file must be
            // covered by the fill.
            EXPECT_FALSE(filled.contains('{') || filled.contains('}')) << filled.toStdString();
            EXPECT_TRUE(filled.contains(in.ShapeName));
            EXPECT_EQ(filled.contains("is slender (class 4)"), k == 1);
        }
    }
}

// Codes W, HP and SLB share BI_, S gets BS_, HRE BRE_, PIPE and HRO BRO_, HSQ BSQ_, and other
// codes such as WT and CBB take a bare B. Class 2 hollow sections and WT are named C1, and class 4
// is named C3. Ly 0 gives S, while any positive Ly, even 1, gives U.
TEST(BeamColumnTemplates, RuleNamesTheFamilyClassAndSupport) {
    struct Case {
        const char* code;
        int flexuralClass;
        double ly;
        const char* expected;
    };
    const Case cases[] = {
        {"W", 2, 5000, "BI_C2U.HTM"},  {"S", 1, 0, "BS_C1S.HTM"},    {"HRE", 2, 1, "BRE_C1U.HTM"},
        {"HRE", 2, 0, "BRE_C1S.HTM"},  {"HP", 4, 1, "BI_C3U.HTM"},   {"HP", 4, 0, "BI_C3S.HTM"},
        {"PIPE", 2, 1, "BRO_C1U.HTM"}, {"HRO", 3, 0, "BRO_C3S.HTM"}, {"HSQ", 1, 1, "BSQ_C1U.HTM"},
        {"SLB", 2, 0, "BI_C2S.HTM"},   {"WT", 2, 1, "BC1U.HTM"},     {"CBB", 4, 0, "BC3S.HTM"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(beam_column::beamColumnTemplateName(c.code, c.flexuralClass, c.ly), c.expected) << c.code;
}

}  // namespace
