/*
 * Checks the number-to-text helpers: str for captions, plain and plainTenths for values written
 * out, and toDisplayText for line breaks.
 */
#include "platform/NumberText.h"
#include "platform/DisplayText.h"

#include <gtest/gtest.h>

#include <clocale>

namespace vanto {
namespace {

// A non-negative number gets a leading blank where a sign would go, so 5 becomes " 5" while -1
// stays "-1".
TEST(NumberText, CaptionsCarryALeadingBlankUnlessNegative) {
    EXPECT_EQ(str(5), QStringLiteral(" 5"));
    EXPECT_EQ(str(0), QStringLiteral(" 0"));
    EXPECT_EQ(str(12000), QStringLiteral(" 12000"));
    EXPECT_EQ(str(-1), QStringLiteral("-1"));
}

// Values one rounding step off, such as 13 * 0.1 or 24.999999999999996, print as 1.3 and 25; whole
// values drop the point, 1e16 is written in full, and an empty optional gives an empty string.
TEST(NumberText, PlainFormIsShortestDecimalWithAPoint) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {13 * 0.1, "1.3"},
        {0.4, "0.4"},
        {30.0, "30"},
        {31.8, "31.8"},
        {-2.5, "-2.5"},
        {1e16, "10000000000000000"},
        {24.999999999999996, "25"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(plain(c.value), QString::fromLatin1(c.text)) << c.value;
    EXPECT_EQ(plain(std::optional<int>{}), QString());
    EXPECT_EQ(plain(std::optional<int>{0}), QStringLiteral("0"));
}

// plainTenths takes a count of tenths, so 318 gives 31.8 and 20 gives 2 with no floating-point
// step.
TEST(NumberText, TenthsAreExact) {
    EXPECT_EQ(plainTenths(13), QStringLiteral("1.3"));
    EXPECT_EQ(plainTenths(20), QStringLiteral("2"));
    EXPECT_EQ(plainTenths(318), QStringLiteral("31.8"));
    EXPECT_EQ(plainTenths(4), QStringLiteral("0.4"));
    EXPECT_EQ(plainTenths(-4), QStringLiteral("-0.4"));
    EXPECT_EQ(plainTenths(std::optional<int>{}), QString());
}

TEST(NumberText, PlainFormIgnoresTheUsersLocale) {
    // A locale with a decimal comma must not reach the saved file or the answer page.
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8"))
        GTEST_SKIP() << "no German locale on this machine";
    // Runs only when the German locale could be set; the C locale is put back afterwards.
    EXPECT_EQ(plain(1.3), QStringLiteral("1.3"));
    std::setlocale(LC_ALL, "C");
}

// \r\n, \n\r and a lone \r each become one \n, so two \r\n in a row leave one empty line.
TEST(DisplayText, EveryKindOfBreakBecomesOneLine) {
    EXPECT_EQ(toDisplayText(QStringLiteral("a\r\nb")), QStringLiteral("a\nb"));
    EXPECT_EQ(toDisplayText(QStringLiteral("a\r\n\r\nb")), QStringLiteral("a\n\nb"));
    EXPECT_EQ(toDisplayText(QStringLiteral("a\n\rb\n\rc")), QStringLiteral("a\nb\nc"));
    EXPECT_EQ(toDisplayText(QStringLiteral("a\rb")), QStringLiteral("a\nb"));
}

} // namespace
} // namespace vanto
