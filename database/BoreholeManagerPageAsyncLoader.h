#pragma once
// Loads windows of a composite page off the main thread. Each `Start` makes every earlier
// request stale, asks its workers to stop (their flag and an interrupt of the statement they
// run) and starts one worker thread with its own connection (a copy of the given one's
// parameters) and its own copy of the page. Results come back to the main thread as queued
// calls; only the latest request's result reaches `OnLoaded`, the others are freed on arrival.
// Destroying the loader interrupts and waits for every worker; nothing is delivered after it.
// Stop_All_Page_Loaders does the same for every live loader without destroying it, so that
// maintenance of the database file (VACUUM) meets no worker's statement or connection.
// Needs a running Qt event loop on the main thread for results to arrive.

#include "database/BoreholeManagerPageLoader.h"

#include <QThread>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class TBoreholeManagerPageAsyncLoader;

// Sender, RequestId, PageId, BhId, Offset, HasMore, DataSet (null on error; the handler owns
// it), ErrorMessage (empty on success).
using TBoreholeManagerPageLoadedEvent = std::function<void(TBoreholeManagerPageAsyncLoader&, std::uint32_t, int, int, int, bool,
                                                           std::unique_ptr<TClientDataSet>, const std::string&)>;

class TBoreholeManagerPageLoadWorker : public QThread {
public:
    // Owns Connection and Page; the thread is not started.
    TBoreholeManagerPageLoadWorker(TBoreholeManagerPageAsyncLoader* Owner, std::unique_ptr<TFDConnection> Connection,
                                   std::unique_ptr<TBoreholeManagerPage> Page, int BhId, int Offset, int PageSize, std::uint32_t RequestId);
    // Waits for the thread, then frees the dataset, the page copy and the connection.
    ~TBoreholeManagerPageLoadWorker() override;

    // Sets the stop flag and interrupts the running statement; does not wait.
    void Cancel();
    bool Cancelled() const { return isInterruptionRequested(); }
    std::unique_ptr<TClientDataSet> DetachDataSet() { return std::move(fDataSet); }
    void DetachOwner() { fOwner = nullptr; }

    int BhId() const { return fBhId; }
    int Offset() const { return fOffset; }
    int PageId() const { return fPage ? fPage->Id() : 0; }
    std::uint32_t RequestId() const { return fRequestId; }
    bool HasMore() const { return fHasMore; }
    const std::string& ErrorMessage() const { return fErrorMessage; }

protected:
    void run() override;

private:
    void NotifyOwner();

    int fBhId;
    std::unique_ptr<TFDConnection> fConnection;
    std::unique_ptr<TClientDataSet> fDataSet;
    std::string fErrorMessage;
    bool fHasMore = false;
    int fOffset;
    TBoreholeManagerPageAsyncLoader* fOwner;
    std::unique_ptr<TBoreholeManagerPage> fPage;
    int fPageSize;
    std::uint32_t fRequestId;
    // The statement interrupt touches the connection only while it is open.
    std::mutex fConnectionLock;
    bool fConnectionOpen = false;
};

class TBoreholeManagerPageAsyncLoader {
public:
    TBoreholeManagerPageAsyncLoader();
    ~TBoreholeManagerPageAsyncLoader();
    TBoreholeManagerPageAsyncLoader(const TBoreholeManagerPageAsyncLoader&) = delete;
    TBoreholeManagerPageAsyncLoader& operator=(const TBoreholeManagerPageAsyncLoader&) = delete;

    // The new request's id. The caller keeps Connection and Page. Raises EInvalidOperation while
    // shutting down or on a closed connection, EArgumentNilException "Connection"/"Page",
    // EArgumentOutOfRangeException "Offset" (below 0) or "PageSize" (0 or below).
    std::uint32_t Start(TFDConnection* Connection, const TBoreholeManagerPage* Page, int BhId, int Offset, int PageSize);
    // Every outstanding request becomes stale and its worker is asked to stop; does not wait.
    void Cancel();
    // Cancels, then waits for every worker and frees it with its connection; nothing of theirs
    // is delivered. Later requests start as usual.
    void Stop_And_Wait();

    TBoreholeManagerPageLoadedEvent OnLoaded;
    std::uint32_t RequestId() const { return fRequestId; }
    int WorkerCount() const { return static_cast<int>(fWorkers.size()); }

    // Main thread, from a worker's queued completion.
    void WorkerFinished(TBoreholeManagerPageLoadWorker* Worker);

private:
    bool fDestroying = false;
    std::uint32_t fRequestId = 0;
    std::vector<TBoreholeManagerPageLoadWorker*> fWorkers;
};

// Stop_And_Wait on every live loader of the program. Main thread only.
void Stop_All_Page_Loaders();
