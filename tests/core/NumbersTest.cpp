/*
 * Tests the number parsers. leadingNumber reads the longest numeric prefix, with a dot and an
 * optional exponent, and gives 0 when there is none. toInt32 takes the whole text, with a comma or
 * dot decimal part rounded half to even. leadingDigits reads digits at the very start only.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/Numbers.h"

namespace zemal {
namespace {

TEST(Numbers, LeadingNumber) {
    struct Case {
        const char* text;
        double value;
    };
    // A comma ends the number, an exponent without digits is dropped, and 1e-999 underflows to 0.
    const Case cases[] = {
        {"3,5", 3},  {"-2.5x", -2.5}, {"", 0},        {"abc", 0},    {"  12 ", 12},  {"+4", 4},
        {".5", 0.5}, {"-.5", -0.5},   {"1.2.3", 1.2}, {"1e3", 1000}, {"2E-2", 0.02}, {"1e", 1},
        {"1e+", 1},  {"-", 0},        {".", 0},       {"007", 7},    {"1 2", 1},     {"1e-999", 0},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(leadingNumber(c.text), c.value) << c.text;
    EXPECT_TRUE(std::isinf(leadingNumber("1e999")));
    EXPECT_LT(leadingNumber("-1e999"), 0);
}

TEST(Numbers, ToInt32) {
    struct Case {
        const char* text;
        std::optional<int> value;
    };
    // 2,5 gives 2 and 3,5 gives 4, both rounded to the even neighbour; 2147483647,5 rounds to
    // 2147483648, past the int range, so it is refused.
    const Case cases[] = {
        {"12", 12},
        {" 7 ", 7},
        {"2,5", 2},
        {"3,5", 4},
        {"2.5", 2},
        {"2,51", 3},
        {"-2,5", -2},
        {"-3,5", -4},
        {"4,49", 4},
        {"+5", 5},
        {"5,", 5},
        {",5", 0},
        {"0012", 12},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"2147483647,5", std::nullopt},
        {"2147483648", std::nullopt},
        {"99999999999", std::nullopt},
        {"abc", std::nullopt},
        {"", std::nullopt},
        {"  ", std::nullopt},
        {"1 2", std::nullopt},
        {"12a", std::nullopt},
        {",", std::nullopt},
        {"-", std::nullopt},
        {"1,2,3", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(toInt32(c.text), c.value) << c.text;
}

TEST(Numbers, LeadingDigits) {
    EXPECT_EQ(leadingDigits("12;x"), 12);
    EXPECT_EQ(leadingDigits("007"), 7);
    EXPECT_EQ(leadingDigits("x1"), std::nullopt);
    EXPECT_EQ(leadingDigits(" 1"), std::nullopt);
    EXPECT_EQ(leadingDigits(""), std::nullopt);
    // Too many digits for the result gives no value.
    EXPECT_EQ(leadingDigits("99999999999999999999"), std::nullopt);
}

}  // namespace
}  // namespace zemal
