#pragma once
// The picked boreholes: the ordered list of borehole numbers of table "WellPick" (the
// boreholes along a section, profile or fence line, in the order they are met). The list is
// read from the table when the object is made; Save replaces the table's rows by it, each row
// numbered by the database in list order. A row the database refuses (a number that is no
// borehole) is reported on the logger, left out, and makes Save answer false; the other
// numbers are still written. Main thread only.

#include "platform/FDQuery.h"

#include <cstdint>
#include <vector>

class TFDConnection;

class TWellPick : public std::vector<std::int32_t> {
public:
    // On the borehole database module's live connection (dmf); raises without one.
    TWellPick();
    explicit TWellPick(TFDConnection& Connection);
    virtual ~TWellPick() = default;
    TWellPick(const TWellPick&) = delete;
    TWellPick& operator=(const TWellPick&) = delete;

    // Appends the table's numbers in "WellPickId" order. Errors are raised.
    virtual void Load();
    // Empties the table (on SQL Server also resetting its numbering; a failed reset is
    // reported and saving goes on) and writes the list. False when a row was refused; errors of
    // emptying the table are raised.
    virtual bool Save();

    TFDQuery qWellPick;
};
