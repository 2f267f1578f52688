/*
 * Exercises observer lists, the alerter that broadcasts text messages, and the global abort flag
 * that long work polls. Small observers record what they are told or change the list during a
 * notification, and the tests compare those records with the order of events. The alerter and the
 * abort flag are shared by the whole process, so the tests that raise the flag clear it first and
 * leave it down. The last two tests cover polling from a worker thread and the limit on how often
 * polling handles Qt events.
 */
#include "core/Alerter.h"
#include "core/Cancellation.h"
#include "core/UObserver.h"

#include "DialogRecorder.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

struct Listener : UObserver::IObserver {
    std::vector<std::pair<void*, TConnectionOperation>> seen;
    void UpdateV(void* Subject, TConnectionOperation op) override { seen.emplace_back(Subject, op); }
};

struct Frame : Alerter::IObserver {
    std::vector<std::string> texts;
    void* data = nullptr;
    // Starts true so that a false afterwards proves the callback ran and found the flag down; a
    // missed alert cannot pass.
    bool abortSeenDuringNotify = true;
    void Receive_Alert(void*, const std::string& prefix, void* dat) override
    {
        texts.push_back(prefix);
        data = dat;
        abortSeenDuringNotify = Global_Alert->Abort;
    }
};

// Detaches another observer while being notified.
struct Detacher : UObserver::IObserver {
    // Neither pointer is owned, and both must be set before the first notification, because
    // UpdateV uses them unchecked.
    UObserver::TSubject* subject = nullptr;
    UObserver::IObserver* victim = nullptr;
    void UpdateV(void*, TConnectionOperation) override { subject->Detach(victim); }
};

}  // namespace

TEST(Observers, SubjectKeepsOneEntryPerObserverAndDropsItsEmptyList)
{
    // Only the address matters: the subject hands this pointer to its observers as the sender, not
    // its own address.
    int controller = 0;
    UObserver::TSubject subject(&controller);
    Listener a, b;
    EXPECT_FALSE(subject.Has_Observer_List());
    subject.Attach(&a);
    // The second Attach of the same observer must add nothing, or the single Notify below would
    // reach it twice.
    subject.Attach(&a);
    subject.Attach(&b);
    subject.Notify(coDisconnecting);
    ASSERT_EQ(a.seen.size(), 1u);
    EXPECT_EQ(a.seen[0].first, &controller);
    EXPECT_EQ(a.seen[0].second, coDisconnecting);
    EXPECT_EQ(b.seen.size(), 1u);

    // Switching notification off holds back delivery but keeps the list, so a still has just its
    // one record.
    subject.SetNotifyObservers(false);
    subject.Notify(coConnected);
    EXPECT_EQ(a.seen.size(), 1u);
    subject.SetNotifyObservers(true);

    subject.Detach(&a);
    // Detaching an observer that is no longer listed is harmless.
    subject.Detach(&a);
    subject.Detach(&b);
    EXPECT_FALSE(subject.Has_Observer_List());
    subject.Notify(coConnected);  // nobody, no failure
    // Attaching after the list was dropped has to build it again.
    subject.Attach(&b);
    EXPECT_EQ(subject.Observer_Count(), 1);
}

TEST(Observers, DetachingDuringNotifyFailsInsteadOfReachingAGoneObserver)
{
    UObserver::TSubject subject(nullptr);
    Detacher d;
    Listener gone;
    d.subject = &subject;
    d.victim = &gone;
    // The order matters: d is notified first and removes gone before its turn. The other way
    // round, gone would already have a record when d ran.
    subject.Attach(&d);
    subject.Attach(&gone);
    EXPECT_THROW(subject.Notify(coConnected), EListError);
    EXPECT_TRUE(gone.seen.empty());
}

TEST(Observers, AnnounceCancelRaisesAbortAfterNotifying)
{
    Clear_Global_Abort();
    Frame f;
    int data = 7;
    Global_Alert->Attach(&f);
    // The match is case-sensitive: lower-case text reaches the observers but does not raise the
    // flag.
    Global_Alert->Announce("cancel", &data);
    EXPECT_FALSE(Global_Alert->Abort);
    // Checked before the next Announce, which overwrites f.data with its null pointer.
    EXPECT_EQ(f.data, &data);
    Global_Alert->Announce("CANCEL", nullptr);
    // The value was recorded inside the callback for "CANCEL", so the observers run before the
    // flag goes up.
    EXPECT_FALSE(f.abortSeenDuringNotify);
    EXPECT_TRUE(Global_Alert->Abort);
    EXPECT_TRUE(Global_Abort_Requested());
    EXPECT_EQ(f.texts, (std::vector<std::string>{"cancel", "CANCEL"}));
    // The alerter outlives this local frame, so it must not keep a pointer to it.
    Global_Alert->Detach(&f);
    Clear_Global_Abort();
    EXPECT_FALSE(Global_Abort_Requested());
}

TEST(AbortFlag, RequestClearAndAcknowledge)
{
    TDialog_Recorder dialogs;

    Clear_Global_Abort();
    Acknowledge_Global_Abort("Operation Cancelled by User.");  // nothing requested: nothing shown
    Request_Global_Abort();
    EXPECT_TRUE(Global_Abort_Requested());
    EXPECT_TRUE(Global_Alert->Abort);
    Acknowledge_Global_Abort("");
    EXPECT_FALSE(Global_Abort_Requested());
    Request_Global_Abort();
    Acknowledge_Global_Abort("Operation Cancelled by User.");
    EXPECT_FALSE(Global_Abort_Requested());
    // An assertion, because the next lines index the first entry. The acknowledgement made before
    // any request must not have added one.
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].Text, "Operation Cancelled by User.");
    EXPECT_EQ(dialogs.asked[0].DlgType, mtInformation);
}

TEST(AbortFlag, WorkersSeeTheRequestOfTheMainThread)
{
    Clear_Global_Abort();
    // Both threads use these two, hence the atomics; the join keeps them alive for as long as the
    // worker holds references to them.
    std::atomic<bool> started{false};
    std::atomic<long> polls{0};
    std::thread worker([&] {
        started = true;
        while (!Poll_Global_Abort()) ++polls;  // off the main thread: no event processing
    });
    while (!started) std::this_thread::yield();
    // Raised only once the worker is known to run, so the request arrives from another thread
    // during its work, not before its start.
    Request_Global_Abort();
    // This returns only if the worker sees the request; a flag that stayed invisible to it would
    // hang the test here.
    worker.join();
    // The worker's poll reads the request without using it up.
    EXPECT_TRUE(Global_Abort_Requested());
    Clear_Global_Abort();
}

TEST(AbortFlag, PollPumpsEventsAtMostEvery50ms)
{
    int delivered = 0;
    // A zero timer fires only when events are processed, so delivered counts what the polls on
    // this thread let through.
    auto post = [&] { QTimer::singleShot(0, QCoreApplication::instance(), [&] { ++delivered; }); };
    // Let the gate open, then two polls in quick succession.
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
    // Taken before the first poll, so elapsed is never shorter than the gap between the two polls.
    const auto start = std::chrono::steady_clock::now();
    post();
    Poll_Global_Abort();
    const int afterFirst = delivered;
    post();
    Poll_Global_Abort();
    const auto elapsed = std::chrono::steady_clock::now() - start;
    // After a long pause the second poll may rightly handle events and deliver 2, so the counts
    // prove nothing then.
    if (elapsed >= std::chrono::milliseconds(50)) GTEST_SKIP() << "the machine was too slow to test the gate";
    EXPECT_EQ(afterFirst, 1);
    // The second timer is still waiting, because the second poll came too soon to handle events.
    EXPECT_EQ(delivered, 1);
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
    Poll_Global_Abort();
    // The held-back timer is delayed, not lost: the first poll after the wait delivers it.
    EXPECT_EQ(delivered, 2);
}
