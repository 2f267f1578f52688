// What every command number 0..1200 owns, as the options window and the executor see it: its
// option pages (every field of every entry, in tab order), its feature flags and its input
// columns. The lines are compared with tests/data/commands/Command_Declarations.txt; with
// VN_UPDATE_GOLDEN set the test writes that file instead.

#include "Frames/Command_Pages.h"
#include "commands/Command_Columns.h"
#include "commands/Command_Features.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

const std::string kSnapshot = std::string(VN_TEST_DATA_DIR) + "/commands/Command_Declarations.txt";

std::string Quoted(const std::string& Text)
{
    std::string out = "\"";
    for (char c : Text) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

std::string Quoted_List(const std::vector<std::string>& Texts)
{
    std::string out = "[";
    for (size_t i = 0; i < Texts.size(); ++i) {
        if (i) out += ", ";
        out += Quoted(Texts[i]);
    }
    return out + "]";
}

std::string Kind_Name(TPage_Entry_Kind Kind)
{
    switch (Kind) {
    case TPage_Entry_Kind::Page: return "Page";
    case TPage_Entry_Kind::Manifold_Page: return "Manifold_Page";
    case TPage_Entry_Kind::Method: return "Method";
    case TPage_Entry_Kind::Model_Source: return "Model_Source";
    }
    return "?";
}

std::string Condition_Name(TOmit_Condition Condition)
{
    switch (Condition) {
    case TOmit_Condition::Always: return "Always";
    case TOmit_Condition::Omit_Off: return "Omit_Off";
    case TOmit_Condition::Omit_On: return "Omit_On";
    }
    return "?";
}

// "<number> <aspect>", the start of each line.
std::string Head(int Command, const char* Aspect)
{
    std::ostringstream s;
    s << Command << " " << Aspect;
    return s.str();
}

std::string Entry_Text(const TPage_Entry& e)
{
    std::string frame = std::to_string(e.Frame);
    if (e.Kind == TPage_Entry_Kind::Page) frame = Frame_Type_Name(e.Frame);
    if (e.Kind == TPage_Entry_Kind::Manifold_Page) frame = Manifold_Name(e.Frame);
    const std::string method = e.Method == TPage_Method::None ? "None" : Page_Method_Name(e.Method);
    std::ostringstream s;
    s << "{" << Kind_Name(e.Kind) << "; " << Quoted(e.Title) << "; " << e.Tab_Type << "; " << Quoted(e.Primary) << "; "
      << Quoted(e.Secondary) << "; " << frame << "; " << Quoted(e.Parameter) << "; " << e.Own_Parameter << "; "
      << e.Command_Section << "; " << Quoted(e.Tab_Key) << "; " << method << "; " << Condition_Name(e.Condition) << "}";
    return s.str();
}

std::string Pages_Line(int Command)
{
    const TCommand_Pages_Row* row = Command_Pages_Of(Command);
    std::string line = Head(Command, "pages");
    if (!row) return line + " -";
    line += ":";
    for (const TPage_Entry& e : row->Entries) {
        line += ' ';
        line += Entry_Text(e);
    }
    return line;
}

struct TFeature_List {
    const char* Name;
    const std::vector<int>& Numbers;
};

std::string Features_Line(int Command)
{
    const TFeature_List lists[] = {
        {"Faulted_Grids", List_FG()},        {"Faulted_Contours", List_FC()}, {"Faulted_Solids", List_FS()},
        {"Map_Extras", List_FM()},           {"Scene_Extras", List_F3()},     {"Profile_Options", List_FP()},
        {"No_2D_Fault_Map", List_FD()},      {"Symbol_Map_Columns", List_PS()}, {"Slice_Index_Map", List_SI()},
        {"Vertical_Logs", List_VL()},        {"No_Collar_Distances", List_CD()}, {"No_3D_Output", List_NO3()},
        {"No_Keys", List_NK()},              {"No_North_Arrow", List_NA()},   {"No_Scale_Bar", List_SB()},
        {"Color_Key", List_CK()},            {"Vertical_Exaggeration", List_VE()}, {"No_Grid_Cells", List_GC()},
        {"No_3D_Group_Name", List_GN()},     {"Azimuth_Convention", List_AZ()}, {"Column_Page", List_CP()},
        {"Abstract_Docks_Left", List_AB()},  {"Not_Searchable", List_SE()},
    };
    std::string line = Head(Command, "features");
    bool any = false;
    for (const TFeature_List& l : lists)
        if (std::find(l.Numbers.begin(), l.Numbers.end(), Command) != l.Numbers.end()) {
            line += ' ';
            line += l.Name;
            any = true;
        }
    return any ? line : line + " -";
}

std::string Columns_Line(int Command)
{
    const TCommand_Input_Columns c = Get_Command_Input_Columns(Command);
    const int kind = Command_Input_Kind(Command);
    std::string line = Head(Command, "columns kind ") + std::to_string(kind);
    if (c.Section.empty() && c.Keys.empty() && c.Titles.empty() && !c.XY_Count && !c.Z_Count && !c.Required_Count)
        return line + " -";
    return line + " section " + Quoted(c.Section) + " xy " + std::to_string(c.XY_Count) + " z " +
           std::to_string(c.Z_Count) + " required " + std::to_string(c.Required_Count) + " keys " +
           Quoted_List(c.Keys) + " titles " + Quoted_List(c.Titles);
}

std::vector<std::string> Declaration_Lines()
{
    std::vector<std::string> lines;
    for (int n = 0; n <= 1200; ++n) {
        lines.push_back(Pages_Line(n));
        lines.push_back(Features_Line(n));
        lines.push_back(Columns_Line(n));
    }
    return lines;
}

std::vector<std::string> Snapshot_Lines()
{
    std::vector<std::string> lines;
    std::ifstream in(kSnapshot);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

}  // namespace

TEST(Command_Declarations, EveryNumberMatchesTheSnapshot)
{
    const std::vector<std::string> lines = Declaration_Lines();
    if (std::getenv("VN_UPDATE_GOLDEN")) {
        std::ofstream out(kSnapshot, std::ios::binary);
        for (const std::string& line : lines) out << line << "\n";
    }
    const std::vector<std::string> snapshot = Snapshot_Lines();
    ASSERT_EQ(snapshot.size(), lines.size()) << kSnapshot;
    for (size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i], snapshot[i]);
}
