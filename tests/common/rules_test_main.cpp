// The main of the rules' test programs: plain GoogleTest, no application
// object, so a rules test links no Qt GUI or widget library.
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
