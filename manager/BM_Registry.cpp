#include "manager/BM_Registry.h"

#include "commands/Output_Services.h"
#include "platform/Exceptions.h"
#include "settings/Devavu.h"

#include <map>
#include <utility>

namespace {

// Name, and what it is called while missing.
const std::vector<std::pair<std::string, std::string>>& Operation_Table()
{
    static const std::vector<std::pair<std::string, std::string>> table{
        {BM_Operation::SetAllTabSettings, "The Borehole Manager's data page builder"},
        {BM_Operation::Show_Data_Page, "The Borehole Manager's data page refresh"},
        {BM_Operation::Tab_Manager, "The Borehole Manager's tab manager"},
        {BM_Operation::Show_XYZ, "The Borehole Manager's XYZ column switch"},
        {BM_Operation::Reset_Tabs, "The Borehole Manager's tab reset"},
        {BM_Operation::Reset_Tab_Columns, "The Borehole Manager's tab column reset"},
        {BM_Operation::AddOptionalFields, "The Location page's optional-field editor"},
        {BM_Operation::ClearOptionalFields, "The Location page's optional-field editor"},
        {BM_Operation::ReSetNeedsXYZCalcLbl, "The Location page's XYZ calculation label"},
        {BM_Operation::Set_Collar_Units, "The Location page's collar unit caption"},
        {BM_Operation::Load_Coordinate_Controls, "The Location page's coordinate frame"},
        {BM_Operation::Refresh_Symbol_Buttons, "The Location page's symbol button refresh"},
        {BM_Operation::Choose_Optional_Fields, "The Borehole Manager's Choose_Optional_Fields"},
        {BM_Operation::Create_New_Log, "The Borehole Manager's Create_New_Log"},
        {BM_Operation::Duplicate_Borehole, "The Borehole Manager's Duplicate_Borehole"},
        {BM_Operation::Delete_Borehole, "The Borehole Manager's Delete_Borehole"},
        {BM_Operation::Delete_Boreholes, "The Borehole Manager's Delete_Boreholes"},
        {BM_Operation::Find_Borehole, "The Borehole Manager's Find_Borehole"},
        {BM_Operation::Select_By_Location, "The Borehole Manager's Select_By_Location"},
        {BM_Operation::Filter_By_Location, "The Borehole Manager's Filter_By_Location"},
        {BM_Operation::Edit_As_Datasheet, "The Borehole Manager's Edit_As_Datasheet"},
        {BM_Operation::Calculate_Current_XYZ, "The Borehole Manager's Calculate_Current_XYZ"},
        {BM_Operation::Create_Empty_DB, "The Borehole Manager's Create_Empty_DB"},
        {BM_Operation::Statistics_Execute, "The Borehole Manager's Statistics_Execute"},
        {BM_Operation::Total_Drilled_Thickness, "The Borehole Manager's Total_Drilled_Thickness"},
        {BM_Operation::Update_DB_Button, "The Borehole Manager's database button"},
        {BM_Operation::Check_Database, "The Borehole Manager's Check_Database"},
        {BM_Operation::View_Duplicate_Records, "The duplicate records view"},
    };
    return table;
}

std::map<std::string, TBM_Operation>& Operations()
{
    static std::map<std::string, TBM_Operation> ops;
    return ops;
}

TBM_Composite_Page_Builder& Composite_Builder()
{
    static TBM_Composite_Page_Builder builder;
    return builder;
}

}  // namespace

void Register_BM_Composite_Page(TBM_Composite_Page_Builder Builder) { Composite_Builder() = std::move(Builder); }

bool BM_Composite_Page_Registered() { return static_cast<bool>(Composite_Builder()); }

TAbstractDbBob* Build_BM_Composite_Page(const TBoreholeManagerPage& Page, TWindow_Handle Parent)
{
    if (!Composite_Builder()) {
        Report_Not_Built("The Borehole Manager's composite page frame");
        return nullptr;
    }
    return Composite_Builder()(Page, Parent);
}

const std::vector<std::string>& BM_Operation_Names()
{
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n;
        for (const auto& [name, what] : Operation_Table()) n.push_back(name);
        return n;
    }();
    return names;
}

std::string BM_Operation_What(const std::string& Name)
{
    for (const auto& [name, what] : Operation_Table())
        if (name == Name) return what;
    return {};
}

void Register_BM_Operation(const std::string& Name, TBM_Operation Operation)
{
    if (BM_Operation_What(Name).empty())
        throw EInvalidOperation("\"" + Name + "\" is no operation of the Borehole Manager.");
    if (Operation)
        Operations()[Name] = std::move(Operation);
    else
        Operations().erase(Name);
}

bool BM_Operation_Registered(const std::string& Name) { return Operations().count(Name) != 0; }

bool Run_BM_Operation(const std::string& Name, TBM& Frame)
{
    const auto it = Operations().find(Name);
    if (it == Operations().end()) return Report_Not_Built(BM_Operation_What(Name).empty() ? Name : BM_Operation_What(Name));
    return it->second(Frame);
}

bool Run_BM_Step(const std::string& Name, TBM& Frame)
{
    const auto it = Operations().find(Name);
    if (it != Operations().end()) return it->second(Frame);
    if (Devavu) Devavu->Log_Message((BM_Operation_What(Name).empty() ? Name : BM_Operation_What(Name)) + " is not built yet.");
    return false;
}
