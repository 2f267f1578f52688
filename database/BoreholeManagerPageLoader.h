#pragma once
// Reads one composite page of the Borehole Manager for one borehole into an in-memory table:
// one row per distinct geometry of the page's value tables (interval, point or interval with a
// sample date), "BhId", the key and the hidden coordinate fields, then per page column its value
// field "BM_<source>_<type id>" and the hidden id of the record that supplied the value
// ("..._Id"). Either every geometry row or one window of them (Offset, PageSize); the window
// asks the database for one row more than it keeps, to know whether more rows exist. Geometries
// are grouped exactly (10 and 10.000000000001 are two rows); values find their row by exact key
// first, then within a relative tolerance. Reads only; any thread, on the thread's own connection.

#include "database/BoreholeManagerPageRepository.h"

#include <functional>
#include <memory>
#include <string>

class TClientDataSet;
class TFDConnection;

// True when the load must stop; polled before each geometry row, between the two phases and
// before each value row, from the loading thread.
using TBoreholeManagerCancelCheck = std::function<bool()>;

// |a - b| <= max(min(|a|, |b|) * 1e-12, 1e-12).
bool SameBoreholeManagerValue(double A, double B);

// A copy of the page and its columns, the columns sorted.
std::unique_ptr<TBoreholeManagerPage> ClonePage(const TBoreholeManagerPage& Page);

// The key fields of a page kind in order ("Depth1", "Depth2", "SampleDate"); raises
// EDatabaseError "Unknown Borehole Manager page kind %d." for another kind.
std::vector<std::string> GetGeometryFieldNames(TBoreholeManagerPageKind Kind);

class TBoreholeManagerPageLoader {
public:
    // The connection is used, not owned; raises EArgumentNilException "Connection" without one.
    explicit TBoreholeManagerPageLoader(TFDConnection* Connection);

    // A new page table the caller owns, every field read-only. PageSize 0 loads every row
    // (coordinates stay empty), else the window of PageSize rows from Offset; HasMore says
    // whether rows follow it. A cancelled load returns what it has, no error. Argument errors:
    // "Page", a closed connection, "Offset", "PageSize", Offset without PageSize; a column of
    // another kind than the page raises before any query runs.
    std::unique_ptr<TClientDataSet> Load(const TBoreholeManagerPage* Page, int BhId, int Offset, int PageSize, bool& HasMore,
                                         const TBoreholeManagerCancelCheck& IsCancelled = nullptr);

    // The statement that reads the geometry rows (empty for a page without columns); the SQL
    // Server form uses OFFSET ... FETCH.
    static std::string GeometrySQL(const TBoreholeManagerPage& Page, bool Windowed, bool SqlServer);

private:
    TFDConnection* fConnection;
};
