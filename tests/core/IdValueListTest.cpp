/*
 * Checks the id and value list, its comparer and the bounds of a triangle collection. The list is
 * filled pair by pair and then from a small in-memory dataset that offers the cursor calls the
 * filling needs. Lookup by id, search by text, sorting and binary search run on the result; the
 * last two depend on the comparer handed to the list, and the binary search needs the sort before
 * it.
 */
#include "core/IdValueList.h"
#include "platform/Exceptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Rows of (text, integer) fields, walked like a dataset.
class Rows {
public:
    struct Field {
        const std::string* text;
        std::string AsString() const { return *text; }
        int AsInteger() const { return std::stoi(*text); }
    };
    explicit Rows(std::vector<std::vector<std::string>> rows) : rows_(std::move(rows)) {}
    void First() { at_ = 0; }
    bool Eof() const { return at_ >= rows_.size(); }
    void Next() { ++at_; }
    Field Fields(int i) const { return {&rows_[at_][static_cast<size_t>(i)]}; }
    // Starts beyond the two rows used below, so a filling that did not call First would meet Eof
    // at once and add nothing.
    size_t at_ = 7;

private:
    std::vector<std::vector<std::string>> rows_;
};

} // namespace

TEST(IdValueList, LookupsAndFilling)
{
    TIdValueList l;
    EXPECT_EQ(l.AddIdValueItem("WELL-1", 4), 0);
    EXPECT_EQ(l.AddIdValueItem("WELL-2", 9), 1);
    EXPECT_EQ(l.AddIdValueItem("again", 4), 2);
    EXPECT_EQ(l.ValueOf(4), "WELL-1");  // the first pair with that id
    EXPECT_EQ(l.ValueOf(5), "");
    std::int32_t idx = -3;
    EXPECT_TRUE(l.Find("well-2", idx));
    EXPECT_EQ(idx, 1);
    idx = -3;
    EXPECT_FALSE(l.Find("well", idx));
    EXPECT_EQ(idx, -3);
    EXPECT_THROW(l[3], EListError);

    Rows rows({{"x", "Sand", "12"}, {"y", "Clay", "13"}});
    l.AddItems(rows, 1, 2);
    EXPECT_TRUE(rows.Eof());
    ASSERT_EQ(l.Count(), 5);
    EXPECT_EQ(l[4].Value, "Clay");
    EXPECT_EQ(l[4].Id, 13);
    l.TableName = "Lithology";
    l.TypeIdName = "LithId";
    EXPECT_EQ(l.TableName, "Lithology");
}

TEST(IdValueList, ComparerOrdersWithoutCase)
{
    const TIdValueListComparer cmp;
    EXPECT_LT(cmp.Compare({1, "abc"}, {0, "ABD"}), 0);
    EXPECT_EQ(cmp.Compare({1, "Well"}, {2, "wELL"}), 0);
    EXPECT_GT(cmp.Compare({1, "a_"}, {2, "A["}), 0);  // letters fold to upper case, others by code
    EXPECT_LT(cmp.Compare({1, "ab"}, {2, "abc"}), 0);

    TIdValueList l(&cmp);
    for (const char* v : {"delta", "Alpha", "charlie", "BRAVO"})
        l.AddIdValueItem(v, 0);
    l.Sort();
    std::vector<std::string> order;
    for (const TIdValue& v : l.Items)
        order.push_back(v.Value);
    EXPECT_EQ(order, (std::vector<std::string>{"Alpha", "BRAVO", "charlie", "delta"}));
    std::int32_t at = -1;
    EXPECT_TRUE(l.BinarySearch({0, "CHARLIE"}, at));
    EXPECT_EQ(at, 2);
    // "bz" sorts after BRAVO and before charlie, so a failed search still sets the index, to the
    // place 2 where the value would go.
    EXPECT_FALSE(l.BinarySearch({0, "bz"}, at));
    EXPECT_EQ(at, 2);
}

TEST(ColorTriangles, Bounds)
{
    TColorTriangles t;
    Rectangle_Type b = t.GetBounds();
    // With no triangles the bounds are inverted, minimum above maximum, so the first corner added
    // replaces both.
    EXPECT_EQ(b.X_Min, 1e27);
    EXPECT_EQ(b.X_Max, -1e27);
    t.Add(TTriangle::Create(0, 0, 4, 1, 2, 3, 255, 7.5));
    b = t.GetBounds();
    EXPECT_EQ(b.X_Min, 0);
    EXPECT_EQ(b.Y_Min, 0);
    EXPECT_EQ(b.X_Max, 4);
    EXPECT_EQ(b.Y_Max, 3);
    // Corners (-1,5), (0,0), (0,0) widen only the left and top sides of the earlier 0..4 by 0..3.
    t.Add(TTriangle::Create(-1, 5, 0, 0, 0, 0, 0, 0));
    b = t.GetBounds();
    EXPECT_EQ(b.X_Min, -1);
    EXPECT_EQ(b.Y_Max, 5);
    EXPECT_EQ(t.Items[0].Color, 255);
    EXPECT_EQ(t.Items[0].z, 7.5);
    EXPECT_EQ(t.Items[0].p2.X, 4);
}
