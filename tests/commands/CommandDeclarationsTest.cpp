// What the command registry holds besides rows: the pages, feature flags and columns declared
// per number, a declared number without a row, and the refusal of a second declaration.

#include "commands/Command_Registry.h"
#include "platform/Exceptions.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

TPage_Entry Page(const char* Title) { return {.Title = Title, .Frame = 3}; }

}  // namespace

TEST(Command_Declarations, EachAspectOfANumberIsDeclaredOnce)
{
    struct TCase {
        const char* Aspect;
        std::function<void(TCommand_Registry&, std::vector<int>)> Declare;
        std::function<bool(const TCommand_Registry&, int)> Declared;
    };
    const TCase cases[] = {
        {"pages", [](TCommand_Registry& r, std::vector<int> n) { r.Declare_Pages(std::move(n), {Page("Options")}); },
         [](const TCommand_Registry& r, int n) { return r.Pages_Of(n) != nullptr; }},
        {"features",
         [](TCommand_Registry& r, std::vector<int> n) { r.Declare_Features(std::move(n), TCommand_Feature::No_Keys); },
         [](const TCommand_Registry& r, int n) { return r.Features_Of(n).Has(TCommand_Feature::No_Keys); }},
        {"columns",
         [](TCommand_Registry& r, std::vector<int> n) { r.Declare_Columns(std::move(n), {.Kind = uimXYZ}); },
         [](const TCommand_Registry& r, int n) { return r.Columns_Of(n) != nullptr; }},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Aspect);
        TCommand_Registry r;
        c.Declare(r, {40, 41});
        // Again in a later call, and twice within one call: the message names the number and
        // the failing call declares nothing.
        for (const auto& [numbers, named] : {std::pair{std::vector<int>{42, 41}, 41}, {std::vector<int>{43, 43}, 43}}) {
            try {
                c.Declare(r, numbers);
                ADD_FAILURE() << "no error";
            } catch (const EInvalidOperation& e) {
                EXPECT_EQ(std::string(e.what()),
                          "Command " + std::to_string(named) + " declares its " + c.Aspect + " twice.");
            }
        }
        EXPECT_FALSE(c.Declared(r, 42));
        EXPECT_FALSE(c.Declared(r, 43));
        EXPECT_TRUE(c.Declared(r, 41));
        // The other aspects of a declared number stay free.
        for (const TCase& other : cases)
            if (&other != &c) EXPECT_NO_THROW(other.Declare(r, {40}));
    }
}

TEST(Command_Declarations, ADeclaredNumberWithoutARowIsNotBuiltYet)
{
    TCommand_Registry r;
    r.Register(No_Op_Row({7}));
    r.Declare_Pages({7, 9}, {Page("First"), Method_Entry(TPage_Method::Add_Map_Options, TOmit_Condition::Omit_Off)});
    r.Declare_Pages({8}, {});
    r.Declare_Features({9}, TCommand_Feature::Map_Extras | TCommand_Feature::Color_Key);
    r.Declare_Columns({12}, {.Columns = {.Section = "S", .Keys = {"A_COLUMN"}, .Titles = {"A"}, .Required_Count = 1}});

    EXPECT_EQ(r.Find(9), nullptr);
    EXPECT_EQ(r.Commands(), std::vector<int>{7});
    EXPECT_EQ(r.Declared_Commands(), (std::vector<int>{7, 8, 9, 12}));

    // Numbers declared together share one row; the rows keep their declaration order.
    ASSERT_NE(r.Pages_Of(9), nullptr);
    EXPECT_EQ(r.Pages_Of(7), r.Pages_Of(9));
    EXPECT_EQ(r.Pages_Of(9)->Numbers, (std::vector<int>{7, 9}));
    ASSERT_EQ(r.Pages_Of(9)->Entries.size(), 2u);
    EXPECT_EQ(r.Pages_Of(9)->Entries[1].Kind, TPage_Entry_Kind::Method);
    EXPECT_EQ(r.Pages_Of(9)->Entries[1].Condition, TOmit_Condition::Omit_Off);
    ASSERT_NE(r.Pages_Of(8), nullptr);
    EXPECT_TRUE(r.Pages_Of(8)->Entries.empty());
    EXPECT_EQ(r.Pages_Of(10), nullptr);
    const auto rows = r.Page_Rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(&rows[0].get(), r.Pages_Of(7));
    EXPECT_EQ(&rows[1].get(), r.Pages_Of(8));

    EXPECT_TRUE(r.Features_Of(9).Has(TCommand_Feature::Color_Key));
    EXPECT_FALSE(r.Features_Of(9).Has(TCommand_Feature::No_Keys));
    EXPECT_TRUE(r.Features_Of(7).Empty());
    ASSERT_NE(r.Columns_Of(12), nullptr);
    EXPECT_EQ(r.Columns_Of(12)->Kind, uimGeometryColumns);
    EXPECT_EQ(r.Columns_Of(12)->Columns.Keys, std::vector<std::string>{"A_COLUMN"});

    // The installed registry carries its declarations along.
    TCommand_Registry before = Set_Command_Registry(std::move(r));
    EXPECT_NE(Command_Registry().Pages_Of(9), nullptr);
    EXPECT_EQ(Command_Registry().Find(9), nullptr);
    Set_Command_Registry(std::move(before));
}

// The flags fill more than one machine word: a set must keep flags on either side of a word
// apart, and a flag and the one a word further on must not alias.
TEST(Command_Declarations, FeatureSetsKeepEveryFlagApart)
{
    using F = TCommand_Feature;
    const int count = static_cast<int>(F::Flag_Count);
    ASSERT_GT(count, 64);
    const F low = F::Faulted_Grids;
    const F high = static_cast<F>(count - 1);
    const TCommand_Features set = low | high;
    for (int i = 0; i < count; ++i) {
        const F flag = static_cast<F>(i);
        EXPECT_EQ(set.Has(flag), flag == low || flag == high) << i;
        EXPECT_TRUE(TCommand_Features(flag).Has(flag)) << i;
        EXPECT_FALSE(TCommand_Features(flag).Empty()) << i;
        if (i >= 64) EXPECT_FALSE(TCommand_Features(flag) == TCommand_Features(static_cast<F>(i - 64))) << i;
    }
    EXPECT_TRUE(TCommand_Features().Empty());
    EXPECT_EQ(set, TCommand_Features(high) | low);
    EXPECT_FALSE(set == TCommand_Features(low));
}
