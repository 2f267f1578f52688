// One running copy per executable path: the decision, the key, the slots of two limiters on
// one folder, a copy in another folder, and the hand-over of the first argument.

#include "shell/Instance_Limiter.h"

#include "tests/core/TempFolder.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

TEST(Instance_Limiter, DecisionAndKey)
{
    EXPECT_EQ(Instance_Decision(true, false), TInstance_Verdict::Run);
    EXPECT_EQ(Instance_Decision(true, true), TInstance_Verdict::Run);
    EXPECT_EQ(Instance_Decision(false, false), TInstance_Verdict::End_Ok);
    // A refused batch start never ran its work: that is no success.
    EXPECT_EQ(Instance_Decision(false, true), TInstance_Verdict::End_Failed);

    EXPECT_EQ(Instance_Mapping_Name("C:\\Program Files\\Vantrel\\Vantrel20.exe"), "C:ProgramFilesVantrelVantrel20.exe");
    EXPECT_EQ(Instance_File_Base("/home/u/.config/x", "/opt/a b/Vantrel20"),
              Instance_File_Base("/home/u/.config/x/", "/opt/ab/Vantrel20"));
    EXPECT_NE(Instance_File_Base("/f/", "/opt/a/Vantrel20"), Instance_File_Base("/f/", "/opt/b/Vantrel20"));
    EXPECT_LT(Instance_File_Base("/home/user/.config/Kelvorn/Vantrel20/", "/x").size() + 5, 100u);
}

TEST(Instance_Limiter, OneSlotPerExecutableAndFolder)
{
    TempFolder tmp, other;
    const std::string exe = "/opt/Vantrel/Vantrel20";
    TInstance_Limiter first(tmp.dir(), exe);
    ASSERT_FALSE(first.Instance_Limit_Reached(1, ""));
    EXPECT_TRUE(first.Counted_Instance());
    {
        TInstance_Limiter second(tmp.dir(), exe);
        EXPECT_TRUE(second.Instance_Limit_Reached(1, ""));
        EXPECT_FALSE(second.Counted_Instance());
    }
    // The refused copy gave back nothing: the slot is still held.
    TInstance_Limiter third(tmp.dir(), exe);
    EXPECT_TRUE(third.Instance_Limit_Reached(1, ""));
    // Another executable path, or another user's folder, is a world of its own.
    TInstance_Limiter elsewhere(tmp.dir(), "/home/u/Vantrel20");
    EXPECT_FALSE(elsewhere.Instance_Limit_Reached(1, ""));
    TInstance_Limiter other_home(other.dir(), exe);
    EXPECT_FALSE(other_home.Instance_Limit_Reached(1, ""));
    // Two slots when two copies may run.
    TInstance_Limiter two(tmp.dir() + "two", exe), more(tmp.dir() + "two", exe), too_many(tmp.dir() + "two", exe);
    EXPECT_FALSE(two.Instance_Limit_Reached(2, ""));
    EXPECT_FALSE(more.Instance_Limit_Reached(2, ""));
    EXPECT_TRUE(too_many.Instance_Limit_Reached(2, ""));

    first.Release_Instance_Slot();
    first.Release_Instance_Slot();  // once only
    TInstance_Limiter after(tmp.dir(), exe);
    EXPECT_FALSE(after.Instance_Limit_Reached(1, ""));
}

TEST(Instance_Limiter, HandsTheFirstArgumentToTheRunningCopy)
{
    TempFolder tmp;
    const std::string exe = "/opt/Vantrel/Vantrel20";
    TInstance_Limiter running(tmp.dir(), exe);
    ASSERT_FALSE(running.Instance_Limit_Reached(1, ""));
    int tag = -1;
    std::string argument;
    running.On_Hand_Over = [&](int t, const std::string& a) {
        tag = t;
        argument = a;
    };
    std::atomic<bool> done{false}, refused{false};
    std::thread later([&] {
        TInstance_Limiter second(tmp.dir(), exe);
        refused = second.Instance_Limit_Reached(1, "/data/Wells/Grün.VnPlaylist");
        done = true;
    });
    while (!done) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    later.join();
    for (int i = 0; i < 10 && running.Hand_Overs() == 0; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_TRUE(refused);
    EXPECT_EQ(running.Hand_Overs(), 1);
    EXPECT_EQ(tag, 0);
    EXPECT_EQ(argument, "/data/Wells/Grün.VnPlaylist");
}
