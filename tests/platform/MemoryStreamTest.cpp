/*
 * Checks that reads stop at the end, that writing past it fills the gap with zero bytes, and that
 * ReadBuffer throws where Read returns fewer.
 */
#include "platform/Exceptions.h"
#include "platform/MemoryStream.h"

#include <gtest/gtest.h>

TEST(MemoryStream, ReadsPastEndDeliverFewerBytesAndWritesGrow)
{
    TMemoryStream s("abc");
    char buf[8] = {};
    s.SetPosition(1);
    EXPECT_EQ(s.Read(buf, 8), 2);
    EXPECT_EQ(std::string(buf, 2), "bc");
    EXPECT_EQ(s.Read(buf, 8), 0);
    s.SetPosition(5);
    s.Write("xy", 2);
    EXPECT_EQ(s.Size(), 7);
    EXPECT_EQ(s.ToString(), std::string("abc\0\0xy", 7));
    EXPECT_THROW(s.ReadBuffer(buf, 1), EReadError);
}
