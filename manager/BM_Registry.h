#pragma once
// What the Borehole Manager frame (TBM) shows and does beyond its borehole list comes from the
// units that build it, through this registry: the composite page frames, and the operations of
// the data pages, the Location page, the borehole commands and the data checks, by name. Each
// unit registers its entries from its own Register_... function, which Install_Manager_UI
// calls. An operation nobody registered reports "<what> is not built yet." and fails; the
// frame's steps at every database opening say so in the run log only. Main thread only.

#include "platform/Window_Handle.h"

#include <functional>
#include <string>
#include <vector>

class TAbstractDbBob;
class TBM;
class TBoreholeManagerPage;

// ---- composite pages

// Builds the page frame of one composite page definition, parented to its tab sheet; the
// frame keeps it and calls its RefreshDataset when the current borehole changes.
using TBM_Composite_Page_Builder = std::function<TAbstractDbBob*(const TBoreholeManagerPage& Page, TWindow_Handle Parent)>;
// Registers (or, when empty, removes) the builder.
void Register_BM_Composite_Page(TBM_Composite_Page_Builder Builder);
bool BM_Composite_Page_Registered();
// The built page; null after "The Borehole Manager's composite page frame is not built yet." when
// no builder is registered.
TAbstractDbBob* Build_BM_Composite_Page(const TBoreholeManagerPage& Page, TWindow_Handle Parent);

// ---- operations

// Answers whether it succeeded.
using TBM_Operation = std::function<bool(TBM& Frame)>;

// The operations of the frame that later units perform, and what each is called when it is
// missing.
namespace BM_Operation {
// Data pages and tabs
inline constexpr const char* SetAllTabSettings = "SetAllTabSettings";
inline constexpr const char* Show_Data_Page = "Show_Data_Page";
inline constexpr const char* Tab_Manager = "Tab_Manager";
inline constexpr const char* Show_XYZ = "Show_XYZ";
inline constexpr const char* Reset_Tabs = "pmiResetTabsClick";
inline constexpr const char* Reset_Tab_Columns = "pmiResetTabColumnsClick";
// Location page
inline constexpr const char* AddOptionalFields = "AddOptionalFields";
inline constexpr const char* ClearOptionalFields = "ClearOptionalFields";
inline constexpr const char* ReSetNeedsXYZCalcLbl = "ReSetNeedsXYZCalcLbl";
inline constexpr const char* Set_Collar_Units = "Set_Collar_Units";
inline constexpr const char* Load_Coordinate_Controls = "Load_Coordinate_Controls";
inline constexpr const char* Refresh_Symbol_Buttons = "Refresh_Symbol_Buttons";
inline constexpr const char* Choose_Optional_Fields = "Choose_Optional_Fields";
// Borehole commands
inline constexpr const char* Create_New_Log = "Create_New_Log";
inline constexpr const char* Duplicate_Borehole = "Duplicate_Borehole";
inline constexpr const char* Delete_Borehole = "Delete_Borehole";
inline constexpr const char* Delete_Boreholes = "Delete_Boreholes";
inline constexpr const char* Find_Borehole = "Find_Borehole";
inline constexpr const char* Select_By_Location = "Select_By_Location";
inline constexpr const char* Filter_By_Location = "Filter_By_Location";
inline constexpr const char* Edit_As_Datasheet = "Edit_As_Datasheet";
inline constexpr const char* Calculate_Current_XYZ = "Calculate_Current_XYZ";
inline constexpr const char* Create_Empty_DB = "Create_Empty_DB";
inline constexpr const char* Statistics_Execute = "Statistics_Execute";
inline constexpr const char* Total_Drilled_Thickness = "Total_Drilled_Thickness";
// Data checks
inline constexpr const char* Update_DB_Button = "Update_DB_Button";
inline constexpr const char* Check_Database = "Check_Database";
inline constexpr const char* View_Duplicate_Records = "View_Duplicate_Records";
}  // namespace BM_Operation

// The names above, in their order.
const std::vector<std::string>& BM_Operation_Names();
// What a missing operation is called ("The Borehole Manager's data page builder"); empty for a name
// that is not an operation of the frame.
std::string BM_Operation_What(const std::string& Name);
// Registers (or, when empty, removes) an operation; EInvalidOperation for an unknown name.
void Register_BM_Operation(const std::string& Name, TBM_Operation Operation);
bool BM_Operation_Registered(const std::string& Name);
// Runs it; without one writes "Error: <what> is not built yet." and answers false.
bool Run_BM_Operation(const std::string& Name, TBM& Frame);
// The same for the frame's own steps (database opening, borehole changes): a missing one is a
// plain run-log line ("<what> is not built yet."), not an error the user meets every time.
bool Run_BM_Step(const std::string& Name, TBM& Frame);
