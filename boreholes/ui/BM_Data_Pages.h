#pragma once
// The Borehole Manager's data pages: one table page (TDbBob) per shown table of the
// dictionary's tab sheets and one composite page per shown page definition, placed where the
// user put them; the tab manager and the page designer rebuild them, and dragging a tab stores
// the composite pages' order. Main thread.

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

// Writes a dictionary dataset's saved packet back to its file, reopening it; a locked file is
// retried up to 20 times, each retry logged.
void RestoreDictionaryDataSet(TClientDataSet& DataSet, TStream& Stream, const std::string& Label);

// The frame's data page operations and the launcher's direct action 126 (Tab_Manager).
void Register_BM_Data_Pages();
