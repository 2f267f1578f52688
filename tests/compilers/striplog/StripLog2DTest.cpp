// The PDF book's page resolution and manual scale options.

#include "compilers/striplog/StripLog2D.h"

#include <gtest/gtest.h>

TEST(Striplog_PDF, PageResolutionAndManualScale)
{
    const std::pair<int, int> dpis[] = {{0, 96}, {1, 300}, {2, 600}, {-1, 600}, {7, 600}};
    for (const auto& [option, dpi] : dpis) EXPECT_EQ(Striplog_PDF_Dpi(option), dpi) << option;
    EXPECT_DOUBLE_EQ(Striplog_PDF_Manual_Scale(20, true), 7.874015748031496);
    EXPECT_DOUBLE_EQ(Striplog_PDF_Manual_Scale(20, false), 20);
}
