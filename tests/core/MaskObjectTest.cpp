#include "core/Cancellation.h"
#include "core/Mask_Object.h"
#include "platform/Exceptions.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

struct Extent {
    double x_min, x_max, y_min, y_max;
};

Extent Extents_Of(Mask_Object_Type& m)
{
    Extent e{};
    m.Extents(e.x_min, e.x_max, e.y_min, e.y_max);
    return e;
}

} // namespace

TEST(PlacementMask, AddOverlapAndExtents)
{
    Mask_Object_Type m;
    EXPECT_FALSE(m.Overlap(New_Rectangle(0, 0, 1, 1)));
    Extent e = Extents_Of(m);
    EXPECT_EQ(e.x_min, 1e27);
    EXPECT_EQ(e.x_max, -1e27);
    EXPECT_EQ(e.y_min, 1e27);
    EXPECT_EQ(e.y_max, -1e27);
    EXPECT_EQ(m.radius_increment, 0.01);

    Rectangle_Type swapped{};
    swapped.Create(2, 1, 0, 0);  // left 2, top 1, right 0, bottom 0: X reversed
    m.Add(swapped);
    m.Add(New_Rectangle(5, -3, 6, 0));
    EXPECT_EQ(m.total_masks, 2);
    e = Extents_Of(m);
    EXPECT_EQ(e.x_min, 0);
    EXPECT_EQ(e.x_max, 6);
    EXPECT_EQ(e.y_min, -3);
    EXPECT_EQ(e.y_max, 1);

    struct Case {
        Rectangle_Type query;
        bool overlaps;
    };
    const Case cases[] = {
        {New_Rectangle(2, 0, 3, 1), true},           // shares the right edge of (0,0,2,1)
        {New_Rectangle(0.5, 0.25, 1, 0.75), true},   // inside
        {New_Rectangle(-5, -5, 10, 10), true},       // holds both
        {New_Rectangle(2.1, 0, 3, 1), false},
        {New_Rectangle(0.4, -5, 0.6, 3), false},     // a plus sign through (0,0,2,1), centres apart
        {New_Rectangle(5.5, -1, 8, -0.5), true},     // corner in (5,-3,6,0)
    };
    for (const Case& c : cases)
        EXPECT_EQ(m.Overlap(c.query), c.overlaps) << c.query.X_Min << "," << c.query.Y_Min;
}

TEST(PlacementMask, FindPositionSearchesOutward)
{
    Mask_Object_Type m;
    Rectangle_Type free_spot = New_Rectangle(10, 10, 11, 11);
    const Rectangle_Type before = free_spot;
    ASSERT_TRUE(m.Find_Position(0, 0, free_spot));
    EXPECT_EQ(free_spot, before);
    EXPECT_EQ(free_spot.X_Min, 10);
    EXPECT_EQ(m.total_masks, 1);

    // A small box at the origin of a blocked square: rings of radius 0, 0.5 and 1 all
    // collide; at 1.5 the first direction (north) is free.
    Mask_Object_Type blocked;
    blocked.Add(New_Rectangle(-1, -1, 1, 1));
    blocked.radius_increment = 0.5;
    Rectangle_Type r = New_Rectangle(-0.1, -0.1, 0.1, 0.1);
    ASSERT_TRUE(blocked.Find_Position(0, 0, r));
    EXPECT_NEAR(r.CenterPoint().X, 0, 1e-9);
    EXPECT_NEAR(r.CenterPoint().Y, 1.5, 1e-9);
    EXPECT_NEAR(r.Get_Width(), 0.2, 1e-12);
    EXPECT_EQ(blocked.total_masks, 2);
    EXPECT_TRUE(blocked.Overlap(r));
}

TEST(PlacementMask, FindPositionEndsOnAbortOrRefuses)
{
    Mask_Object_Type m;
    m.Add(New_Rectangle(-1, -1, 1, 1));
    Rectangle_Type r = New_Rectangle(-0.1, -0.1, 0.1, 0.1);
    m.radius_increment = 0;
    EXPECT_THROW(m.Find_Position(0, 0, r), EArgumentOutOfRangeException);
    m.radius_increment = -1;
    EXPECT_THROW(m.Find_Position(0, 0, r), EArgumentOutOfRangeException);

    m.radius_increment = 0.5;
    Request_Global_Abort();
    const bool found = m.Find_Position(0, 0, r);
    Clear_Global_Abort();
    EXPECT_FALSE(found);
    EXPECT_EQ(m.total_masks, 1);
}

TEST(PlacementMask, FindPositionGivesUpFarFromTheOrigin)
{
    // Should the search never end by itself, the user's abort ends it after a while.
    std::atomic<bool> done{false};
    std::thread user([&] {
        for (int i = 0; i < 200 && !done; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
        if (!done) Request_Global_Abort();
    });
    const auto start = std::chrono::steady_clock::now();
    // A mask that covers every place there is.
    Mask_Object_Type everywhere;
    everywhere.Add(New_Rectangle(-1e300, -1e300, 1e300, 1e300));
    everywhere.radius_increment = 1;
    Rectangle_Type r = New_Rectangle(-0.5, -0.5, 0.5, 0.5);
    EXPECT_FALSE(everywhere.Find_Position(0, 0, r));
    EXPECT_EQ(everywhere.total_masks, 1) << "nothing is added";
    // A place so far out that the increment no longer grows the radius.
    Rectangle_Type f = New_Rectangle(1e17 - 1, 1e17 - 1, 1e17 + 1, 1e17 + 1);
    EXPECT_FALSE(everywhere.Find_Position(0, 0, f));
    EXPECT_EQ(everywhere.total_masks, 1);
    done = true;
    user.join();
    Clear_Global_Abort();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5)) << "ended by its limit, not by the abort";
}
