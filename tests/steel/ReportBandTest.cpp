#include "steel/ReportFill.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

QString filled(const QString& text, const steel::ReportFill& fill) { return steel::applyReportFill(text, fill); }

// Flange limits at Fy = 350 MPa: 7.751, 9.087, 10.690. A ratio on a limit
// passes it; past the class 3 limit the band stays 3 with that limit shown.
TEST(ReportBand, FlangeBandsShowTheirFactorAndLimit) {
    const steel::ClassLimits limits = steel::iShapeFlangeLimits(350);
    const double past = std::nextafter(limits.class2, std::numeric_limits<double>::infinity());
    struct Case {
        double ratio;
        int band;
        const char* shown;
    };
    const Case cases[] = {
        {7.0, 1, "7.0|145|7.8"},
        {limits.class1, 1, "7.8|145|7.8"},
        {past, 3, "9.1|200|10.7"},
        {25.0, 3, "25.0|200|10.7"},
    };
    for (const Case& c : cases) {
        steel::ReportFill fill;
        EXPECT_EQ(steel::fillElementBand(fill, steel::kFlangeBandTags, c.ratio, limits, steel::kIShapeFlangeFactors),
                  c.band)
            << c.ratio;
        EXPECT_EQ(filled(QStringLiteral("{b/t}|{btfact}|{btcmp}"), fill).toStdString(), c.shown) << c.ratio;
    }
}

// Web under p = 0 at Fy = 350 MPa: 1100 / 18.708 = 58.8 is the band 1 limit.
TEST(ReportBand, WebBandShowsBothFactorsAndItsClass) {
    steel::ReportFill fill;
    EXPECT_EQ(steel::fillWebBand(fill, 40.0, 350, 0), 1);
    EXPECT_EQ(filled(QStringLiteral("{h/w}|{hwfact1}|{hwfact2}|{hwcmp}|{wclass}"), fill).toStdString(),
              "40.0|1100.0|0.39|58.8|1");
}

}  // namespace
