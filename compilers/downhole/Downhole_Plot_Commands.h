#pragma once
// The downhole plotting commands: 444 the lithophysical model (a chart and its accuracy ledger),
// 445 the lithology prediction (database backup first), 507 point-data statistics by lithology (a
// chart, and a ledger report when asked), 1040 digitizing a scanned log image into point data or
// a CSV file, 1090 time series of datasheet columns and 1100 of a T-data
// constituent per well (charts), 463 strip logs beside their collars on a map, 464 strip logs
// along their paths in plan view (both output kind 5).

class TCommand_Registry;

namespace Downhole_Commands {
void Register_Plot_Commands(TCommand_Registry& Registry);
}
