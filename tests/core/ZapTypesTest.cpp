#include "core/Zap_Types.h"
#include "platform/Exceptions.h"

#include <gtest/gtest.h>

TEST(ConversionResult, SuccessFollowsErrorsAndMessagesPileUp)
{
    TZap_Conversion_Result r;
    EXPECT_FALSE(r.Success());
    EXPECT_EQ(r.Message_Count(), 0);
    EXPECT_THROW(r.Get_Message(0), EArgumentOutOfRangeException);

    r.SetSuccess(true);
    r.Add_Info("");
    EXPECT_TRUE(r.Success());
    r.Add_Error("bad");
    r.Add_Warning("careful");
    EXPECT_FALSE(r.Success());
    r.SetSuccess(true);
    ASSERT_EQ(r.Message_Count(), 3);
    EXPECT_EQ(r.Get_Message(0).Text, "");
    EXPECT_EQ(r.Get_Message(1).Kind, mk_Error);
    EXPECT_EQ(TZap_Conversion_Result::Labelled(r.Get_Message(2)), "Warning: careful");
    EXPECT_THROW(r.Get_Message(-1), EArgumentOutOfRangeException);
    EXPECT_THROW(r.Get_Message(3), EArgumentOutOfRangeException);
}
