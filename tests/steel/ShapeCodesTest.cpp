/*
 * Checks the shape code table and the family lookups and grouping predicates built on it. It
 * confirms that the table's distinct codes are exactly the 21 listed, each with its family. It
 * also shows that lookups are exact and case-sensitive and that each predicate agrees case by
 * case.
 */
#include "steel/ShapeCodes.h"

#include <gtest/gtest.h>

#include <set>
#include <string_view>

namespace {

using steel::ShapeFamily;

TEST(ShapeCodes, EveryCodeOnceWithItsFamily) {
    struct Case {
        std::string_view code;
        ShapeFamily family;
    };
    const Case cases[] = {
        {"W", ShapeFamily::IShaped},
        {"S", ShapeFamily::IShaped},
        {"M", ShapeFamily::IShaped},
        {"HP", ShapeFamily::IShaped},
        {"WWF", ShapeFamily::IShaped},
        {"SLB", ShapeFamily::IShaped},
        {"WRF", ShapeFamily::UnequalFlangeI},
        {"WT", ShapeFamily::Tee},
        {"WWT", ShapeFamily::Tee},
        {"C", ShapeFamily::Channel},
        {"MC", ShapeFamily::Channel},
        {"CBB", ShapeFamily::DoubleChannel},
        {"CTT", ShapeFamily::DoubleChannel},
        {"L", ShapeFamily::Angle},
        {"LE", ShapeFamily::DoubleAngle},
        {"LL", ShapeFamily::DoubleAngle},
        {"LS", ShapeFamily::DoubleAngle},
        {"HSQ", ShapeFamily::RectangularHollow},
        {"HRE", ShapeFamily::RectangularHollow},
        {"HRO", ShapeFamily::CircularHollow},
        {"PIPE", ShapeFamily::CircularHollow},
    };
    std::set<std::string_view> codes;
    for (const auto& entry : steel::shapeCodes) codes.insert(entry.code);
    // The set drops repeats, so a size of 21 together with every listed code being present shows
    // the distinct codes are exactly these.
    EXPECT_EQ(codes.size(), 21u);
    for (const Case& c : cases) {
        EXPECT_EQ(steel::shapeFamily(c.code), c.family) << c.code;
        EXPECT_EQ(codes.count(c.code), 1u) << c.code;
    }
}

TEST(ShapeCodes, CodesAreExactAndCaseSensitive) {
    // Nothing is trimmed or case-folded: stray spaces, other spellings and unlisted names all give
    // Unknown.
    for (std::string_view code : {"w", "Pipe", "pipe", "W ", " W", "", "HSS", "2L", "MT"})
        EXPECT_EQ(steel::shapeFamily(code), ShapeFamily::Unknown) << '"' << code << '"';
    // The predicates follow the same exact match as the family lookup.
    EXPECT_FALSE(steel::isIShaped("w"));
    EXPECT_FALSE(steel::isWelded("wwf"));
}

TEST(ShapeCodes, GroupingsTheRulesTest) {
    struct Case {
        std::string_view code;
        bool iShaped, iElements, rectangular, circular, channel, tee, angle, welded;
    };
    // The rows hold the distinctions that matter. WRF has I-shape elements yet is not I-shaped,
    // and WWF, WRF and WWT are the welded ones. CTT and MC both count as channel-like and LS as
    // angle-like, while the unknown X fails every predicate.
    const Case cases[] = {
        {"W", true, true, false, false, false, false, false, false},
        {"WWF", true, true, false, false, false, false, false, true},
        {"WRF", false, true, false, false, false, false, false, true},
        {"WWT", false, false, false, false, false, true, false, true},
        {"HSQ", false, false, true, false, false, false, false, false},
        {"PIPE", false, false, false, true, false, false, false, false},
        {"CTT", false, false, false, false, true, false, false, false},
        {"MC", false, false, false, false, true, false, false, false},
        {"L", false, false, false, false, false, false, true, false},
        {"LS", false, false, false, false, false, false, true, false},
        {"X", false, false, false, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(steel::isIShaped(c.code), c.iShaped);
        EXPECT_EQ(steel::hasIShapeElements(c.code), c.iElements);
        EXPECT_EQ(steel::isRectangularHollow(c.code), c.rectangular);
        EXPECT_EQ(steel::isCircularHollow(c.code), c.circular);
        EXPECT_EQ(steel::isChannelLike(c.code), c.channel);
        EXPECT_EQ(steel::isTee(c.code), c.tee);
        EXPECT_EQ(steel::isAngleLike(c.code), c.angle);
        EXPECT_EQ(steel::isWelded(c.code), c.welded);
    }
}

}  // namespace
