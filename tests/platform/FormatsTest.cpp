/*
 * Pins down how numbers and moments turn into text and back, with exact expected results for the
 * edge cases.
 */
#include "platform/DateTime.h"
#include "platform/Numbers.h"
#include "support/Printers.h"

namespace {

TEST(NumbersTest, TakeOnlyTheDecimalSeparatorFromTheLocale)
{
    EXPECT_EQ(formatFixed(-12345.678, 2), "-12345,68");
    // 1.005 is stored in binary slightly below its written value, so plain rounding would give
    // 1,00.
    EXPECT_EQ(formatFixed(1.005, 2), "1,01");
    EXPECT_EQ(formatFixed(-0.001, 2), "0,00");
    EXPECT_EQ(formatNumber(0.55 * 100), "55");
    EXPECT_EQ(formatSigned(-0.2), "+0");
    EXPECT_EQ(formatSigned(-2.5), "-3");
}

TEST(NumbersTest, ATypedTextReadsAsTheNumberItBeginsWith)
{
    // Spaces are skipped, so "1 2" gives 12, while a comma ends the number, so "1,5" gives 1.
    const std::pair<const char*, double> cases[] = {
        {"+05", 5},   {"- 5", -5}, {"1 2", 12}, {"7.5x", 7.5}, {"1,5", 1},
        {"2e2", 200}, {"5-", 5},   {"-", 0},    {"", 0},
    };
    for (const auto& [text, number] : cases)
        EXPECT_EQ(leadingNumber(text), number) << text;
}

TEST(DateTimeTest, OnlyRealMomentsInTheStoredFormAreRead)
{
    EXPECT_EQ(fromStoredText("1900-02-28 23:59:58"), makeDateTime(1900, 2, 28, 23, 59, 58));
    EXPECT_EQ(toStoredText(makeDateTime(1900, 2, 28, 23, 59, 58)), "1900-02-28 23:59:58");
    // 1900 was no leap year, and hours end at 23.
    for (const char* text :
         {"1900-02-29 00:00:00", "2000-01-01 24:00:00", "2000-01-01T00:00:00", "2000-01-01"})
        EXPECT_FALSE(fromStoredText(text)) << text;
}

} // namespace
