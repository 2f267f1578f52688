// The node colour array: words 0..255 per channel handed out as 0..1 colours.

#include "Zembra3D/Zb3D_Node_Colors.h"

#include <gtest/gtest.h>

TEST(Node_Colors, Half_Rounds_To_Even_Word_And_Unset_Cell_Is_Transparent_Black)
{
    TNxMxLColor c;
    EXPECT_TRUE(c.Empty());
    ASSERT_TRUE(c.SetSize(3, 2, 4));
    c.SetColor(2, 1, 3, {0.5f, 0.5f, 0.5f, 1});
    // 127.5 goes to the even word.
    EXPECT_EQ(c.Red[2 * 2 * 4 + 1 * 4 + 3], 128);
    const T3DColor got = c.GetColor(2, 1, 3);
    EXPECT_FLOAT_EQ(got.Red, 128 / 255.0f);
    EXPECT_FLOAT_EQ(got.Green, 128 / 255.0f);
    EXPECT_FLOAT_EQ(got.Blue, 128 / 255.0f);
    EXPECT_FLOAT_EQ(got.Alpha, 1);
    // Neighbours of the set cell stay untouched.
    for (auto [x, y, z] : {std::tuple{0, 0, 0}, {2, 1, 2}, {2, 0, 3}, {1, 1, 3}}) {
        const T3DColor u = c.GetColor(x, y, z);
        EXPECT_EQ(u.Red + u.Green + u.Blue + u.Alpha, 0) << x << y << z;
    }
    // A new size clears every cell.
    c.SetSize(3, 2, 4);
    EXPECT_EQ(c.GetColor(2, 1, 3).Alpha, 0);
}
