#include "steel/MemberGap.h"

#include <gtest/gtest.h>

namespace {

// A C250x30 pair: d = 254, b = 69, so toe to toe the gap is 254 - 138 = 116.
TEST(MemberGap, ToeToToeTablesTakeEachSectionsOwnGap) {
    steel::Section channel;
    channel.d = 254;
    channel.b = 69;
    struct Case {
        const char* title;
        double expected;
    };
    const Case cases[] = {
        {"CTT - Channels toe to toe c=d", 116},
        {"CBB - Channels back to back 10 Gap", 12.5},  // the gap read with the title stays
        {"W - Wide flange shapes", 12.5},
    };
    for (const Case& c : cases)
        EXPECT_EQ(steel::memberGapOfSection(QString::fromLatin1(c.title), channel, 12.5), c.expected) << c.title;
}

}  // namespace
