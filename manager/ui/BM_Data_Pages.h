#pragma once
// The Borehole Manager's data pages: one table page (TDbBob) per shown table of the
// dictionary's tab sheets and one composite page per shown page definition, placed where the
// user put them; the tab manager and the page designer rebuild them, and dragging a tab stores
// the composite pages' order. Main thread.

#include "core/TypeDefs.h"

#include <cstdint>
#include <string>
#include <vector>

class QWidget;
class TAbstractDbBob;
class TBM;
class TClientDataSet;
class TStream;

// The index of the data page showing the table (tab-sheet TableName, or "BMPage_<id>" for a
// composite page), -1 when none.
int TabSheetByTable(TBM& Frame, const std::string& TableName);
// The page frame a data tab sheet holds, or null.
TAbstractDbBob* Data_Page_Frame(QWidget* Sheet);

void SetAllTabSettings(TBM& Frame, bool ShowAll);
void Build_Composite_Pages(TBM& Frame, int Start);
void Free_Composite_Pages(TBM& Frame);
void RefreshCompositePages(TBM& Frame);
// Asks for RefreshCompositePages after the current event has finished.
void Post_Refresh_Composite_Pages(TBM& Frame);
// The ids of the composite pages in tab order.
std::vector<std::int32_t> Composite_Tab_Order(TBM& Frame);
// After a tab moved: column settings, then the composite pages' order in the database.
void Data_Page_Moved(TBM& Frame);
void Tab_Manager(TBM& Frame);
void Configure_Data_Pages_Click(TBM& Frame);
void Show_Data_Page(TBM& Frame, QWidget* Sheet);

// Re-binds a table page's table (repairing its dataset against the dictionary), then the page's
// columns go back to the dictionary's; nothing for the Location page.
void Reset_Page_Columns(TBM& Frame, QWidget* Sheet);
// Every created table page shown again.
void pmiResetTabsClick(TBM& Frame);
void pmiResetTabColumnsClick(TBM& Frame);
void ResetAllTabColumns(TBM& Frame);
// The float display format on every open page dataset and the current-record dataset.
void ReSetFloatDisplay(TBM& Frame);
// The type lists, then the data, of every table page of that kind.
void RefreshFkDataset(TBM& Frame, TLayerTrackType TrackType);
// After an import: populated, unassigned data columns go to the default pages when the
// setting allows, then the composite pages of an open manager (Frame) are rebuilt.
void AutoConfigureImportedDataPages(TBM* Frame);
// "<table>'s Grid Column Fields: a, (b), c" of the page's grid columns (hidden ones in brackets).
std::string Grid_Column_Fields_Text(TAbstractDbBob& Page);
// Shows the active page's column fields.
void ToolButton1Click(TBM& Frame);

// Writes a dictionary dataset's saved packet back to its file, reopening it; a locked file is
// retried up to 20 times, each retry logged.
void RestoreDictionaryDataSet(TClientDataSet& DataSet, TStream& Stream, const std::string& Label);

// The frame's data page operations and the launcher's direct action 126 (Tab_Manager).
void Register_BM_Data_Pages();
