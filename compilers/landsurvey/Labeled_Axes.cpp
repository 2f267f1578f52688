#include "compilers/landsurvey/Labeled_Axes.h"

#include "core/Conversions.h"
#include "platform/Dialogs.h"
#include "plot2d/Diagram.h"
#include "plot2d/ZbObjectFactory.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"
#include "settings/VnDNA.h"

#include <cmath>
#include <string>

namespace {

constexpr const char* Section = "PERI2D";
constexpr TColor White = 0xFFFFFF;
const std::string Layer_Prefix = "Perimeter Annotation";

struct TArea {
    double X_Min = 0, Y_Min = 0, X_Max = 0, Y_Max = 0;
};

void Say(const std::string& Text) { Current_Logger->Add(Text); }

bool On(const char* Key) { return Read_Opt_Bool(Section, Key, false); }
double Real(const char* Key) { return Read_Opt_Float(Section, Key, 0); }

std::string One_Decimal(double Value) { return Float_To_Text(Value, 1); }

void Say_Corners(const TArea& A)
{
    Say("      Xmin: " + One_Decimal(A.X_Min) + "   Ymin: " + One_Decimal(A.Y_Min));
    Say("      Xmax: " + One_Decimal(A.X_Max) + "   Ymax: " + One_Decimal(A.Y_Max));
}

// The lines of a non-overlapping area and, when someone may answer, the question; false on Cancel.
bool Confirm_Outside_Area(const TArea& Diagram, const TArea& Area, int Dimensioning)
{
    Say("Warning: Diagram is outside area to be annotated.");
    const auto beyond = [](double Distance, const char* Side) {
        Say("   Diagram is " + One_Decimal(Distance) + " units " + Side + " of annotation area.");
    };
    if (Area.X_Min > Diagram.X_Max) beyond(Area.X_Min - Diagram.X_Max, "West");
    if (Diagram.X_Min > Area.X_Max) beyond(Diagram.X_Min - Area.X_Max, "East");
    if (Area.Y_Min > Diagram.Y_Max) beyond(Area.Y_Min - Diagram.Y_Max, "South");
    if (Diagram.Y_Min > Area.Y_Max) beyond(Diagram.Y_Min - Area.Y_Max, "North");
    Say("   Diagram Dimensions:");
    Say_Corners(Diagram);
    Say("   Annotation Area Dimensions:");
    Say_Corners(Area);
    if (Dialog_Batch_Mode() || (DNA && DNA->Batch_Or_Playlist_Mode())) return true;
    const std::string gap = "\n\r\n\r";
    std::string text = "Diagram to be annotated is outside specified annotation area." + gap;
    if (Dimensioning == 1)
        text += "Your annotation dimensions are set to use the Project Dimensions.  Please check these or switch to "
                "Automatic dimensioning.";
    else if (Dimensioning == 2)
        text += "Your annotation dimensions are set to Manual.  Please check these dimensions relative to the data "
                "that is being annotated.";
    text += gap + "More details about this error have been listed within the Execution History panel." + gap +
            "Press Cancel to abort.";
    if (Message_Box("WARNING!", text, mtWarning, mbOKCancel) == mrCancel) {
        Say("Annotation terminated by user.");
        return false;
    }
    return true;
}

// A switched-on set of dividers needs intervals it can step by.
bool Steppable(double Interval) { return Interval > 0 && std::isfinite(Interval); }

void Draw_Dividers(Zb2D_Object& Diagram, std::int64_t Layer, const TArea& A, bool Vertical, bool Minor_Too,
                   double Minor, double Major, const LType& Minor_Style, const LType& Major_Style)
{
    const double low = Vertical ? A.X_Min : A.Y_Min, high = Vertical ? A.X_Max : A.Y_Max;
    const auto lines = [&](double Interval, const LType& Style) {
        for (double v : Divider_Positions(low, high, Interval)) {
            if (Vertical)
                TZbObjectFactory::Save_Line(&Diagram, Layer, Style, v, A.Y_Min, v, A.Y_Max, true);
            else
                TZbObjectFactory::Save_Line(&Diagram, Layer, Style, A.X_Min, v, A.X_Max, v, true);
        }
    };
    if (Minor_Too) lines(Minor, Minor_Style);
    lines(Major, Major_Style);
}

}  // namespace

std::vector<double> Divider_Positions(double Low, double High, double Interval)
{
    std::vector<double> out;
    if (!Steppable(Interval) || !(Low <= High)) return out;
    // Multiples rather than running sums, so that far from the origin no drift creeps in.
    for (double k = std::ceil(Low / Interval);; k += 1) {
        const double v = k * Interval;
        if (v > High || k + 1 == k) break;
        if (v >= Low) out.push_back(v);
    }
    return out;
}

bool TLabeled_Axes_Compiler::Process(std::uint32_t)
{
    if (!Zb2D) return false;
    Zb2D_Object& d = *Zb2D;
    d.Update_Header();
    const TArea diagram{d.Header().X_Min, d.Header().Y_Min, d.Header().X_Max, d.Header().Y_Max};
    if (diagram.X_Max - diagram.X_Min < 1e-6 || diagram.Y_Max - diagram.Y_Min < 1e-6) {
        Say("Error: Annotation terminated - Width or Height of diagram to be annotated is zero.");
        return false;
    }

    struct TSide {
        const char *Axis, *Title_Switch, *Title, *Labels, *Parallel;
    };
    static const TSide Sides[4] = {
        {"BORDER_PLOT_WEST_AXIS", "BORDER_PLOT_WESTERN_TITLE", "BORDER_WESTERN_TITLE", "BORDER_PLOT_WESTERN_LABELS",
         "WEST_PARALLEL"},
        {"BORDER_PLOT_EAST_AXIS", "BORDER_PLOT_EASTERN_TITLE", "BORDER_EASTERN_TITLE", "BORDER_PLOT_EASTERN_LABELS",
         "EAST_PARALLEL"},
        {"BORDER_PLOT_SOUTH_AXIS", "BORDER_PLOT_SOUTHERN_TITLE", "BORDER_SOUTHERN_TITLE",
         "BORDER_PLOT_SOUTHERN_LABELS", "SOUTH_PARALLEL"},
        {"BORDER_PLOT_NORTH_AXIS", "BORDER_PLOT_NORTHERN_TITLE", "BORDER_NORTHERN_TITLE",
         "BORDER_PLOT_NORTHERN_LABELS", "NORTH_PARALLEL"}};
    struct TSide_Options {
        bool Axis, Labels, Parallel;
        std::string Title;
    } side[4];
    for (int i = 0; i < 4; ++i) {
        side[i].Axis = On(Sides[i].Axis);
        const bool titled = On(Sides[i].Title_Switch);
        const std::string title = Read_Opt_String(Section, Sides[i].Title, "");
        side[i].Title = titled ? title : std::string();
        side[i].Labels = On(Sides[i].Labels);
        side[i].Parallel = On(Sides[i].Parallel);
    }
    const bool perimeter = On("BORDER_PLOT_PERIMETER");
    const LType perimeter_style = Read_Opt_LType(Section, "BORDER_PERIMETER_LTYPE");
    const bool auto_decimals = On("BORDER_AUTOMATIC_DECIMALS");
    const int decimals = Read_Opt_Int(Section, "BORDER_DECIMAL_PLACES", 0);
    const bool vertical = On("BORDER_VERTICAL_DIVIDERS");
    const LType v_major_style = Read_Opt_LType(Section, "BORDER_VERTICAL_MAJOR_LTYPE");
    const LType v_minor_style = Read_Opt_LType(Section, "BORDER_VERTICAL_MINOR_LTYPE");
    const bool horizontal = On("BORDER_HORIZONTAL_DIVIDERS");
    const LType h_major_style = Read_Opt_LType(Section, "BORDER_HORIZONTAL_MAJOR_LTYPE");
    const LType h_minor_style = Read_Opt_LType(Section, "BORDER_HORIZONTAL_MINOR_LTYPE");
    const bool minor = On("BORDER_PLOT_MINOR");
    const int tick_style = Read_Opt_Int(Section, "BORDER_TICK_STYLE", 0);
    const int dimensioning = Read_Opt_Int(Section, "BORDER_DIMENSIONING", 0);
    const TArea manual{Real("BORDER_X_MIN"), Real("BORDER_Y_MIN"), Real("BORDER_X_MAX"), Real("BORDER_Y_MAX")};
    const bool manual_intervals = On("BORDER_MANUAL_INTERVALS");
    const double x_minor = Real("BORDER_X_MINOR"), x_major = Real("BORDER_X_MAJOR");
    const double y_minor = Real("BORDER_Y_MINOR"), y_major = Real("BORDER_Y_MAJOR");
    const double title_size_pct = Real("BORDER_TITLE_SIZE"), tick_size_pct = Real("BORDER_TICK_SIZE");
    const double label_size_pct = Real("BORDER_TICK_LABEL_SIZE");
    const TColor title_color = Read_Opt_Color(Section, "BORDER_TITLE_COLOR", 0);
    const TColor label_color = Read_Opt_Color(Section, "BORDER_LABEL_COLOR", 0);
    const LType axis_style = Read_Opt_LType(Section, "BORDER_BORDER_LTYPE");
    const double horz_margin_pct = Real("BORDER_HORZ_MARGIN"), vert_margin_pct = Real("BORDER_VERT_MARGIN");
    const int convert = Read_Opt_Int(Section, "CONVERT", 0);
    const bool clip = On("CLIP_LABELS");
    const int size_scheme = Read_Opt_Int(Section, "LABEL_SIZE_SCHEME", 0);

    // No area is defined for other dimensionings, and dividers must step forward.
    if (dimensioning < 0 || dimensioning > 2) return false;
    if (horizontal && (!Steppable(y_major) || (minor && !Steppable(y_minor)))) return false;
    if (vertical && (!Steppable(x_major) || (minor && !Steppable(x_minor)))) return false;

    const std::int64_t grid_layer = d.LayerNumber(Layer_Prefix + ".Border.Grid");
    const std::int64_t axis_layer = d.LayerNumber(Layer_Prefix + ".Border.Scalebars");
    const std::int64_t border_layer = d.LayerNumber(Layer_Prefix + ".Border.Outer_Border");

    TArea a = diagram;
    if (dimensioning == 1) {
        if (Project) a = {Project->X.Min, Project->Y.Min, Project->X.Max, Project->Y.Max};
    } else if (dimensioning == 2) {
        a = manual;
    }
    if (a.X_Min > diagram.X_Max || diagram.X_Min > a.X_Max || a.Y_Min > diagram.Y_Max || diagram.Y_Min > a.Y_Max)
        if (!Confirm_Outside_Area(diagram, a, dimensioning)) return false;

    const double w = a.X_Max - a.X_Min, h = a.Y_Max - a.Y_Min;
    const double size_base = size_scheme == 1 ? w : size_scheme == 2 ? h : std::hypot(w, h);
    if (a.X_Min >= a.X_Max) {
        Say("Error: Unable to add perimeter annotation because diagram is blank.");
        return true;
    }
    const double horz_margin = size_base * horz_margin_pct / 100, vert_margin = size_base * vert_margin_pct / 100;
    a.X_Min -= horz_margin, a.X_Max += horz_margin;
    a.Y_Min -= vert_margin, a.Y_Max += vert_margin;

    if (horizontal) Draw_Dividers(d, grid_layer, a, false, minor, y_minor, y_major, h_minor_style, h_major_style);
    if (vertical) Draw_Dividers(d, grid_layer, a, true, minor, x_minor, x_major, v_minor_style, v_major_style);

    const double label_size = size_base * label_size_pct / 100, tick_size = size_base * tick_size_pct / 100;
    const double title_size = size_base * title_size_pct / 100;
    const double factor = convert == 1 ? 3.2808399 : convert == 2 ? 0.3048 : 1;
    struct TAxis {
        double x1, y1, x2, y2, v1, v2;
        bool labels_right;
        double tick_interval, label_interval;
    };
    const TAxis axes[4] = {
        {a.X_Min, a.Y_Min, a.X_Min, a.Y_Max, a.Y_Min * factor, a.Y_Max * factor, false, y_minor, y_major},
        {a.X_Max, a.Y_Min, a.X_Max, a.Y_Max, a.Y_Min * factor, a.Y_Max * factor, true, y_minor, y_major},
        {a.X_Min, a.Y_Min, a.X_Max, a.Y_Min, a.X_Min * factor, a.X_Max * factor, true, x_minor, x_major},
        {a.X_Min, a.Y_Max, a.X_Max, a.Y_Max, a.X_Min * factor, a.X_Max * factor, false, x_minor, x_major}};
    for (int i = 0; i < 4; ++i) {
        if (!side[i].Axis) continue;
        const TAxis& x = axes[i];
        TZbObjectFactory::Save_Scalebar(&d, axis_layer, x.x1, x.y1, x.x2, x.y2, x.v1, x.v2,
                                        {.Elevation_Scaler = 0,
                                         .Host_Diagonal = size_base,
                                         .Line_Style = axis_style,
                                         .Label_Foreground = label_color,
                                         .Labels_Right = x.labels_right,
                                         .Char_Size = label_size,
                                         .Labels_Parallel = side[i].Parallel,
                                         .Tick_Size = tick_size,
                                         .Manual_Intervals = manual_intervals,
                                         .Tick_Interval = x.tick_interval,
                                         .Label_Interval = x.label_interval,
                                         .Title_Foreground = title_color,
                                         .Title_Char_Size = title_size,
                                         .Title_Parallel = true,
                                         .Title = side[i].Title,
                                         .Plot_Labels = side[i].Labels,
                                         .Manual_Decimals = !auto_decimals,
                                         .Decimals = decimals,
                                         .Clip = clip,
                                         .Tick_Style = tick_style,
                                         .Font_Name = "Arial"});
    }

    if (perimeter) {
        // Taken now, so that the border encloses the labels and titles of the axes.
        d.Update_Header();
        const double grow = size_base / 200;
        Rectangle_Type box{};
        box.X_Min = d.Header().X_Min - grow, box.Y_Min = d.Header().Y_Min - grow;
        box.X_Max = d.Header().X_Max + grow, box.Y_Max = d.Header().Y_Max + grow;
        TZbObjectFactory::Save_Rectangle(&d, border_layer, perimeter_style, box, {.Pattern_Size = 3.0});
    }
    return true;
}
