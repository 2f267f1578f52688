#pragma once
// The downhole plotting commands, one row each:
//   444  the lithophysical model of two point tracks (a chart and its accuracy ledger);
//   445  the lithology prediction from that model (database backup first);
//   507  point-data statistics by lithology (a chart; a ledger report when asked);
//   1040 a scanned log image digitized into point data or a CSV file;
//   1090 datasheet columns as time series (a chart);
//   1100 a T-data constituent over time per well (a chart);
//   463  strip logs beside their collars on a map, 464 along their paths in plan (maps).

class TCommand_Registry;

namespace Downhole_Commands {
void Register_Plot_Commands(TCommand_Registry& Registry);
}
