#include "compilers/googleearth/Google_Earth_Commands.h"

#include "commands/Command_Registry.h"
#include "commands/KML_Writers.h"
#include "commands/Master_Compiler.h"
#include "datasheet/SuperGrid_Core.h"
#include "platform/Exceptions.h"
#include "settings/Settings.h"

#include <cmath>
#include <limits>

namespace {

// A list-form role of the file source; a required one outside the file raises.
int Role(const TKML_Writer& w, std::size_t role, const char* key)
{
    const int c = role < w.External_Line_Columns.size() ? w.External_Line_Columns[role] : -1;
    if (c < 0) throw Exception(std::string("Select a valid source column for ") + key);
    return c;
}

}  // namespace

void TGE_Icons::Initialize()
{
    const bool external = !External_Line_Columns.empty();
    auto column = [&](std::size_t role, const char* section, const char* key) {
        return external ? Role(*this, role, key) : Read_Opt_Int(section, key, 0);
    };
    DefCol(XY, column(0, "GE", "X_COLUMN"), external ? Role(*this, 1, "Y_COLUMN") : Read_Opt_Int("GE", "Y_COLUMN", 0),
           true, true, XY_DD);
    icon_uniform = Read_Opt_Bool("GE_ICONS", "ICON_UNIFORM", false);
    if (icon_uniform)
        icon_number = Read_Opt_Int("GE_ICONS", "ICON_NUMBER", 0);
    else
        DefCol(icon_data, column(3, "GE_ICONS", "ICON_COLUMN"), true, false, Units_Undefined);
    Size_Scheme = Read_Opt_Int("GE_ICONS", "SIZE_SCHEME", 0);
    if (Size_Scheme == 2) {
        DefCol(Size, column(4, "GE_ICONS", "SIZE_COLUMN"), true, false, Units_Undefined);
    } else if (Size_Scheme == 3) {
        const int c = column(5, "GE_ICONS", "SIZE_Z_COLUMN");
        DefCol(Size, c, true, false, Units_Undefined);
        Size_Min = Read_Opt_Float("GE_ICONS", "SIZE_MIN", 0);
        Size_Max = Read_Opt_Float("GE_ICONS", "SIZE_MAX", 0);
        Size_Range = Size_Max - Size_Min;
        // The value column's range over the rows in use.
        double lo = std::numeric_limits<double>::infinity(), hi = -lo;
        if (GatorGrid)
            for (int r = 0; r < GatorGrid->RowCount(); ++r) {
                if (Cell(1, r) == "0") continue;
                double v = 0;
                if (Try_Text_To_Float_Fmt(Cell(c, r), v, Number_Format())) {
                    lo = std::min(lo, v);
                    hi = std::max(hi, v);
                }
            }
        Size_Z_Min = std::isfinite(lo) ? lo : 0;
        Size_Z_Range = std::isfinite(lo) ? hi - lo : 0;
    } else {
        Size_Min = Read_Opt_Float("GE_ICONS", "SIZE", 0);
    }
    altitude_uniform = Read_Opt_Bool("GE_ICONS", "ALTITUDE_UNIFORM", false);
    if (altitude_uniform)
        altitude = Read_Opt_Float("GE_ICONS", "ALTITUDE", 0);
    else
        DefCol(altitude_data, column(6, "GE_ICONS", "ALTITUDE_COLUMN"), true, true, Linear_Meters);
    label_include = Read_Opt_Bool("GE", "LABEL_INCLUDE", false);
    if (label_include) {
        const int c = external ? (External_Line_Columns.size() > 2 ? External_Line_Columns[2] : -1)
                               : Read_Opt_Int("GE", "LABEL_COLUMN", 0);
        if (c >= 0) DefCol(label_data, c, false);
        label_color = static_cast<TColor>(Read_Opt_Int("GE", "LABEL_COLOR", 0));
        label_size = Read_Opt_Float("GE", "LABEL_SIZE", 0);
    }
    Define(Hotlink);
}

void TGE_Icons::Process_Row(int)
{
    const int icon = icon_uniform ? icon_number : static_cast<int>(std::nearbyint(icon_data->Value));
    double scale = Size_Min;
    if (Size_Scheme == 2) scale = Size->Value;
    if (Size_Scheme == 3 && Size_Z_Range != 0) scale = Size_Min + Size_Range * (Size->Value - Size_Z_Min) / Size_Z_Range;
    const double alt = altitude_uniform ? altitude : altitude_data->Value;
    const std::string name = label_include && label_data && label_data->Found ? label_data->Value : std::string();
    Say("<Placemark>");
    set_name(name);
    set_description(GatorHotlink);
    Say("<Style>");
    if (label_include)
        set_label_style(label_color, 100, label_size);
    else
        set_label_style(0, 100, 0);
    set_icon_style(true, 0xFFFFFF, 100, scale, 0, icon);
    Say("</Style>");
    set_point(true, 1, XY->X, XY->Y, alt);
    Say("</Placemark>");
}

namespace Google_Earth_Commands {

namespace {

template <class T>
void Writer(int Command, const std::string& Section, const std::string& Title)
{
    Register_KML_Writer(Command,
                        {Section, Title,
                         [](int c, TSuperGrid* g, const std::string& t,
                            const TKML_Source_Columns& cols) -> std::unique_ptr<IKML_Output> {
                             auto w = std::make_unique<T>(static_cast<std::uint32_t>(c), g, t);
                             if (cols.From_File) {
                                 w->External_Line_Columns = cols.Line_Columns;
                                 w->External_X = cols.X;
                                 w->External_Y = cols.Y;
                                 w->External_Z = cols.Z;
                                 w->External_G = cols.G;
                             }
                             w->ProcessMe();
                             return w;
                         }});
}

}  // namespace

void Register_Commands(TCommand_Registry& Registry)
{
    Writer<TGE_Icons>(390, "GE_ICONS", "Points");
    TCommand_Row row;
    row.Commands = {390};
    row.Outputs = {3};
    row.Body = [](TMaster_Compiler&, TCommand_Context&) { return true; };
    Registry.Register(std::move(row));
}

}  // namespace Google_Earth_Commands
