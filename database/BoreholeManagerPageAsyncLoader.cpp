#include "database/BoreholeManagerPageAsyncLoader.h"

#include "platform/ClientDataSet.h"
#include "platform/Exceptions.h"
#include "platform/FDConnection.h"

#include <QCoreApplication>
#include <QEvent>

#include <algorithm>

TBoreholeManagerPageLoadWorker::TBoreholeManagerPageLoadWorker(TBoreholeManagerPageAsyncLoader* Owner,
                                                               std::unique_ptr<TFDConnection> Connection,
                                                               std::unique_ptr<TBoreholeManagerPage> Page, int BhId, int Offset,
                                                               int PageSize, std::uint32_t RequestId)
    : fBhId(BhId), fConnection(std::move(Connection)), fOffset(Offset), fOwner(Owner), fPage(std::move(Page)), fPageSize(PageSize),
      fRequestId(RequestId)
{
}

TBoreholeManagerPageLoadWorker::~TBoreholeManagerPageLoadWorker()
{
    // The thread may still be leaving run() after queueing its completion.
    wait();
    fDataSet.reset();
    fConnection.reset();
}

void TBoreholeManagerPageLoadWorker::Cancel()
{
    requestInterruption();
    std::lock_guard<std::mutex> lock(fConnectionLock);
    if (!fConnectionOpen) return;
    try {
        fConnection->AbortJob();
    } catch (...) {
    }
}

void TBoreholeManagerPageLoadWorker::run()
{
    try {
        if (!isInterruptionRequested()) {
            fConnection->Open();
            {
                std::lock_guard<std::mutex> lock(fConnectionLock);
                fConnectionOpen = true;
            }
            if (!isInterruptionRequested()) {
                TBoreholeManagerPageLoader loader(fConnection.get());
                fDataSet = loader.Load(fPage.get(), fBhId, fOffset, fPageSize, fHasMore, [this] { return isInterruptionRequested(); });
            }
        }
    } catch (const std::exception& e) {
        fDataSet.reset();
        fErrorMessage = e.what();
        if (fErrorMessage.empty()) fErrorMessage = "The page could not be loaded.";
    }
    // The worker lives on the main thread, so the call runs there; removing the worker's posted
    // events drops it.
    QMetaObject::invokeMethod(this, [this] { NotifyOwner(); }, Qt::QueuedConnection);
}

void TBoreholeManagerPageLoadWorker::NotifyOwner()
{
    if (fOwner) fOwner->WorkerFinished(this);
}

namespace {

std::vector<TBoreholeManagerPageAsyncLoader*>& Live_Loaders()
{
    static std::vector<TBoreholeManagerPageAsyncLoader*> loaders;
    return loaders;
}

}  // namespace

void Stop_All_Page_Loaders()
{
    for (TBoreholeManagerPageAsyncLoader* l : Live_Loaders()) l->Stop_And_Wait();
}

TBoreholeManagerPageAsyncLoader::TBoreholeManagerPageAsyncLoader() { Live_Loaders().push_back(this); }

TBoreholeManagerPageAsyncLoader::~TBoreholeManagerPageAsyncLoader()
{
    std::erase(Live_Loaders(), this);
    fDestroying = true;
    OnLoaded = nullptr;
    Stop_And_Wait();
}

void TBoreholeManagerPageAsyncLoader::Stop_And_Wait()
{
    ++fRequestId;
    for (TBoreholeManagerPageLoadWorker* w : fWorkers) {
        w->DetachOwner();
        w->Cancel();
        QCoreApplication::removePostedEvents(w, QEvent::MetaCall);
    }
    for (TBoreholeManagerPageLoadWorker* w : fWorkers) {
        w->wait();
        QCoreApplication::removePostedEvents(w, QEvent::MetaCall);
    }
    for (TBoreholeManagerPageLoadWorker* w : fWorkers) delete w;
    fWorkers.clear();
}

std::uint32_t TBoreholeManagerPageAsyncLoader::Start(TFDConnection* Connection, const TBoreholeManagerPage* Page, int BhId, int Offset,
                                                     int PageSize)
{
    if (fDestroying) throw EInvalidOperation("The asynchronous page loader is shutting down.");
    if (!Connection) throw EArgumentNilException("Connection");
    if (!Page) throw EArgumentNilException("Page");
    if (!Connection->Connected()) throw EInvalidOperation("The project database connection is not open.");
    if (Offset < 0) throw EArgumentOutOfRangeException("Offset");
    if (PageSize <= 0) throw EArgumentOutOfRangeException("PageSize");
    Cancel();
    const std::uint32_t id = fRequestId;
    auto connection = std::make_unique<TFDConnection>();
    connection->Name = Connection->Name;
    connection->Params().SetText(Connection->Params().Text());
    connection->LoginPrompt = false;
    auto worker =
        std::make_unique<TBoreholeManagerPageLoadWorker>(this, std::move(connection), ClonePage(*Page), BhId, Offset, PageSize, id);
    fWorkers.push_back(worker.get());
    worker.release()->start();
    return id;
}

void TBoreholeManagerPageAsyncLoader::Cancel()
{
    ++fRequestId;
    for (TBoreholeManagerPageLoadWorker* w : fWorkers) w->Cancel();
}

void TBoreholeManagerPageAsyncLoader::WorkerFinished(TBoreholeManagerPageLoadWorker* Worker)
{
    const auto it = std::find(fWorkers.begin(), fWorkers.end(), Worker);
    if (it == fWorkers.end()) return;
    const bool current = !fDestroying && !Worker->Cancelled() && Worker->RequestId() == fRequestId;
    const std::uint32_t requestId = Worker->RequestId();
    const int pageId = Worker->PageId(), bhId = Worker->BhId(), offset = Worker->Offset();
    const bool hasMore = Worker->HasMore();
    const std::string error = Worker->ErrorMessage();
    std::unique_ptr<TClientDataSet> data = Worker->DetachDataSet();
    fWorkers.erase(it);
    Worker->DetachOwner();
    // Never inside this call: the worker's own queued completion is still on the stack.
    QMetaObject::invokeMethod(QCoreApplication::instance(), [Worker] { delete Worker; }, Qt::QueuedConnection);
    if (current && OnLoaded) {
        const TBoreholeManagerPageLoadedEvent handler = OnLoaded;
        handler(*this, requestId, pageId, bhId, offset, hasMore, std::move(data), error);
    }
}
