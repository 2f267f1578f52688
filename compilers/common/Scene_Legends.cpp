/*
 * Writes the legends of a 3D scene as XML elements under its legend node: PATLEGEND for pattern
 * legends and LEGEND for colour scales. Add_3D_Legends drives the work and passes one
 * TLegend_Placement through all the legends, so that automatic placement can step from one to the
 * next. Pattern legends go through small builder classes that load their own settings section.
 * Colour legends take their range and colours either from the model's settings or from a record in
 * the shared strip-log list, which must be filled before the call.
 */
#include "compilers/common/Scene_Legends.h"

#include "Zembra3D/Zb3D_Object.h"
#include "commands/Command_Features.h"
#include "core/File_Paths.h"
#include "core/Geometry.h"
#include "core/Vector3.h"
#include "settings/Logger.h"
#include "settings/Settings.h"

#include <cmath>

namespace {

constexpr const char* Automatic_Section = "LEGENDS_3D";
constexpr const char* Generic_Section = "LEGEND_3D_GENERIC";
constexpr const char* Striplog_Section = "LEGEND_3D_STRIPLOGS";

// The placement shared by all legends of one Add_3D_Legends call.
struct TLegend_Placement {
    // 0 is left and 1 is right; Location_Text turns other values into an empty location.
    int Position = 0;
    double X = 0, Y = 0;
    // True until the first automatic Read, which takes the initial offsets instead of adding an
    // increment.
    bool First = true;
    Font3d Font{};
    double Scaler = 0;
    bool Frame = false;
    std::string Title;

    // Call once for each legend that is really drawn: in automatic mode every call moves on by one
    // slot. With X_INITIAL 0 and X_INCREMENT 0.1, the third call leaves X at 0.2. In manual mode X
    // and Y are replaced by the section's own offsets, so nothing accumulates.
    void Read(const std::string& Section)
    {
        Position = Read_Opt_Int(Section, "POSITION", 0);
        if (Read_Opt_Bool(Automatic_Section, "AUTOMATIC", false)) {
            const double dx = Read_Opt_Float(Automatic_Section, "X_INCREMENT", 0);
            const double dy = Read_Opt_Float(Automatic_Section, "Y_INCREMENT", 0);
            if (First) {
                X = Read_Opt_Float(Automatic_Section, "X_INITIAL", 0);
                Y = Read_Opt_Float(Automatic_Section, "Y_INITIAL", 0);
                First = false;
            } else {
                X += dx;
                Y += dy;
            }
        } else {
            const bool striplogs = Section == Striplog_Section;
            // Older settings kept the strip-log legends at the origin, under the model legend.
            if (striplogs && Read_Opt_Int(Section, "PLACEMENT_VERSION", 0) == 0) {
                // The new offsets are stored along with version 1, so this runs once and offsets
                // the user sets later are kept.
                Write_Opt_Double(nullptr, Section, "X_OFFSET", 0.1);
                Write_Opt_Double(nullptr, Section, "Y_OFFSET", 0);
                Write_Opt_Int(nullptr, Section, "PLACEMENT_VERSION", 1);
            }
            X = Read_Opt_Float(Section, "X_OFFSET", 0);
            Y = Read_Opt_Float(Section, "Y_OFFSET", 0);
            // Strip-log offsets that are both zero within 1e-7 are still moved to 0.1, even when
            // the stored version is already 1.
            if (striplogs && std::fabs(X) <= 1e-7 && std::fabs(Y) <= 1e-7) X = 0.1;
        }
        Font = Read_Opt_Font3d(Section, "FONT");
        Scaler = Read_Opt_Float(Section, "SCALER", 0);
        Frame = Read_Opt_Bool(Section, "FRAME", false);
        Title = Read_Opt_String(Section, "TITLE", "");
    }
};

const char* Location_Text(int Position) { return Position == 0 ? "Left" : Position == 1 ? "Right" : ""; }

void Write_Placement(pugi::xml_node e, const Font3d& Font, const std::string& Location, double X, double Y,
                     double Scaler)
{
    pugi::xml_node f = e.append_child("FONT");
    f.append_child("NAME").text() = Font.name.c_str();
    f.append_child("SIZE").text() = Font.size;
    XML_Write_Color(f, Font.color, "COLOR");
    e.append_child("LOCATION").append_attribute("LocType") = Location.c_str();
    XML_Write_Float(e, "VERTICAL_OFFSET", Y);
    XML_Write_Float(e, "HORIZONTAL_OFFSET", X);
    XML_Write_Float(e, "SCALER", Scaler);
}

// The legend's name: a title given as a file path loses its folder and extension.
std::string Legend_Name(const std::string& Title)
{
    const std::string name = Extract_File_Name(Title);
    // Only the last extension goes: "model.v2.grd" becomes "model.v2". A name whose only dot comes
    // first, such as ".grd", stays whole.
    const std::size_t dot = name.find_last_of('.');
    return dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
}

void Add_Pattern_Legend(Zb3D_Object& Scene, TLegend_Placement& Placement, const std::string& Section)
{
    // Both early returns come before Placement.Read, so a legend that is not drawn uses up no
    // automatic slot.
    if (!Read_Opt_Bool(Section, "INCLUDE", false)) return;
    const std::unique_ptr<TLegend3DBuilder> b = Make_Legend_Builder(Legend_Kind_Of_Section(Section));
    if (!b) return;
    Placement.Read(Section);
    // The builder's constructor has already loaded font, scaler and sorting from the same section.
    // Only the name and the placement are replaced here, since automatic offsets are known to
    // Placement alone.
    b->Name = Placement.Title;
    b->X_Offset = Placement.X;
    b->Y_Offset = Placement.Y;
    if (Placement.Position == 0 || Placement.Position == 1) b->Position = Location_Text(Placement.Position);
    b->AddLegendTo(Scene, Scene.LgndNode);
}

// Draws one colour scale. With From_Record the title, range and colours come from Record and Index
// is its 1-based place in the list; otherwise they come from Section and the MODPLOT settings, and
// Record and Index are ignored.
void Add_Color_Legend(Zb3D_Object& Scene, TLegend_Placement& Placement, const std::string& Section,
                      bool From_Record, const TStriplog_Color_Legend& Record, int Index)
{
    if (!Read_Opt_Bool(Section, "INCLUDE", false)) return;
    std::string title = From_Record ? Record.Title : Read_Opt_String(Section, "TITLE", "");
    double lo = From_Record ? Record.Minimum : Read_Opt_Float(Section, "G_MIN", 0);
    double hi = From_Record ? Record.Maximum : Read_Opt_Float(Section, "G_MAX", 0);
    // A range without width has no scale to draw. Leaving before Placement.Read keeps the
    // automatic slot free for the next legend.
    if (std::fabs(hi - lo) <= 1e-7) return;
    Placement.Read(Section);
    if (From_Record) {
        // Read has just reset X to the section's offset, so manual strip-log legends are spread by
        // their index: with X_OFFSET 0.1 the third one lands at 0.1 + 2 * 0.1 = 0.3. Automatic
        // placement has already made its own step.
        if (!Read_Opt_Bool(Automatic_Section, "AUTOMATIC", false)) Placement.X += (Index - 1) * 0.1;
    } else {
        title = Placement.Title;
    }
    const bool auto_intervals = Read_Opt_Bool(Section, "AUTOMATIC_INTERVALS", false);
    const double manual_interval = Read_Opt_Float(Section, "MANUAL_INTERVAL", 0);
    const bool auto_decimals = Read_Opt_Bool(Section, "AUTO_DECIMALS", false);
    const int manual_decimals = Read_Opt_Int(Section, "MANUAL_DECIMALS", 0);

    // These defaults hold for records, which stay at scheme 0 with one cycle unless their kind
    // asks for a colour table.
    int scheme = 0, cycles = 1;
    TColor first = 0, middle = 0, last = 0;
    std::string table;
    const char* MP = "MODPLOT";
    if (!From_Record) {
        scheme = Read_Opt_Int(MP, "COLOR_SCHEME", 0);
        const TColor min_color = Read_Opt_Color(MP, "MIN_COLOR", 0), max_color = Read_Opt_Color(MP, "MAX_COLOR", 0);
        const TColor mmm_min = Read_Opt_Color(MP, "MMM_MIN_COLOR", 0), mmm_mid = Read_Opt_Color(MP, "MMM_MID_COLOR", 0),
                     mmm_max = Read_Opt_Color(MP, "MMM_MAX_COLOR", 0);
        const TColor false_color = Read_Opt_Color(MP, "FALSE_COLOR", 0), true_color = Read_Opt_Color(MP, "TRUE_COLOR", 0);
        cycles = Read_Opt_Int(MP, "CYCLES", 0);
        table = Read_Opt_String(MP, "COLOR_TABLE", "");
        // Set for every scheme, though only the min-mid-max type is chosen with a middle colour in
        // mind.
        middle = mmm_mid;
        if (scheme == 1)
            first = mmm_min, last = mmm_max;
        else if (scheme == 2)
            first = false_color, last = true_color;
        else
            first = min_color, last = max_color;
    } else {
        // Kind 1 gives both ends the same colour, so the scale is uniform. Kinds 2 and 4 use the
        // record's end colours, and any other kind leaves both at 0.
        if (Record.Color_Kind == 1)
            first = last = Record.Color;
        else if (Record.Color_Kind == 2 || Record.Color_Kind == 4)
            first = Record.Min_Color, last = Record.Max_Color;
        if (Record.Color_Kind == 4) scheme = 3, table = Record.Color_Table;
    }
    TColorType type = gcMinMax;
    switch (scheme) {
    case 0: type = gcMinMax; break;
    case 1: type = gcMinMidMax; break;
    case 2: type = gcLogical; break;
    case 3: type = gcColorTable; break;
    default:
        // Only the model's COLOR_SCHEME can get here, because records yield 0 or 3. The colours
        // are read again so that they match the min-max type now used.
        Current_Logger->Add("Warning: Unrecognized Color_Type " + std::to_string(scheme) + " reset to Min-Max");
        type = gcMinMax;
        first = Read_Opt_Color(MP, "MIN_COLOR", 0);
        last = Read_Opt_Color(MP, "MAX_COLOR", 0);
        break;
    }
    // A logical scheme has two classes and no steps between them.
    double interval = 1;
    // Kept for a logical scheme only; the other types replace both the interval and the decimals
    // below.
    int decimals = 6;
    if (type != gcLogical) {
        if (auto_intervals) {
            double minor = 0;
            // The order counts: the interval has to be known before the range is snapped to it,
            // and automatic decimals are worked out from the resulting lo and hi. The minor step
            // is not used.
            Nice_Tick_Intervals(lo, hi, 20, minor, interval);
            Snap_Range_To_Step(interval, lo, hi);
        } else {
            interval = manual_interval;
        }
        decimals = auto_decimals ? Decimals_For_Range(lo, hi) : manual_decimals;
    }
    pugi::xml_node e = Scene.LgndNode->Node.append_child("LEGEND");
    e.append_attribute("Enabled") = "true";
    e.append_child("NAME").text() = Legend_Name(title).c_str();
    XML_Write_Color_Scheme(e, type, table, Int_To_3DColor(first), lo, hi, Int_To_3DColor(first),
                           Int_To_3DColor(middle), Int_To_3DColor(last), interval, cycles, nullptr);
    XML_Write_Integer(e, "DECIMALS", decimals);
    Write_Placement(e, Placement.Font, Location_Text(Placement.Position), Placement.X, Placement.Y, Placement.Scaler);
    e.append_child("FRAME").text() = Bool_To_XML_Text(Placement.Frame);
}

}  // namespace

// One list for the whole program, returned by reference so that callers can fill and clear it in
// place.
std::vector<TStriplog_Color_Legend>& Striplog_Color_Legends()
{
    static std::vector<TStriplog_Color_Legend> list;
    return list;
}

// ---- TLegend3DBuilder

TLegend3DBuilder::TLegend3DBuilder(const char* Type, const char* Section_Name) : LegendType(Type), Section(Section_Name)
{
}

// Loads the section once into a list and picks the values from it. Name is not among them, so the
// caller has to set it before the legend is written.
void TLegend3DBuilder::ReadIni()
{
    std::vector<std::string> list;
    Read_Opt_Section(Section, list);
    Active = List_Opt_Bool("INCLUDE", list, false);
    font = List_Opt_Font3d("FONT", list);
    scaler = List_Opt_Float("SCALER", list, 0);
    const int position = List_Opt_Int("POSITION", list, 0);
    Position = position == 0 || position == 1 ? Location_Text(position) : "";
    X_Offset = List_Opt_Float("X_OFFSET", list, 0);
    Y_Offset = List_Opt_Float("Y_OFFSET", list, 0);
    // Other sections stay unsorted even if they hold a SORT_BY_NAME entry.
    Sort_By_Name = Section == "LEGEND_3D_LITHOLOGY" && List_Opt_Bool("SORT_BY_NAME", list, false);
}

// Writes the element whatever Active says; Auto_Save is the variant that respects the INCLUDE
// switch.
void TLegend3DBuilder::AddLegendTo(Zb3D_Object&, TScene_Element* Parent) const
{
    pugi::xml_node e = Parent->Node.append_child("PATLEGEND");
    e.append_attribute("Enabled") = "true";
    e.append_attribute("Type") = LegendType.c_str();
    e.append_child("NAME").text() = Name.c_str();
    Write_Placement(e, font, Position, X_Offset, Y_Offset, scaler);
    e.append_child("SORT_BY_NAME").text() = Bool_To_XML_Text(Sort_By_Name);
    e.append_child("FRAME").text() = "false";
}

void TLegend3DBuilder::Auto_Save(Zb3D_Object& Scene, TScene_Element* Parent) const
{
    if (Active) AddLegendTo(Scene, Parent);
}

// The base constructor only stores the type and the section name, so each derived constructor
// calls ReadIni itself to load its settings.
TAquiferLegend::TAquiferLegend() : TLegend3DBuilder("Aquifer", "LEGEND_3D_AQUIFERS") { ReadIni(); }
TLithologyLegend::TLithologyLegend() : TLegend3DBuilder("Lithology", "LEGEND_3D_LITHOLOGY") { ReadIni(); }
TStratigraphyLegend::TStratigraphyLegend() : TLegend3DBuilder("Stratigraphy", "LEGEND_3D_STRATIGRAPHY") { ReadIni(); }
TZerezIviriigraphyLegend::TZerezIviriigraphyLegend() : TLegend3DBuilder("Hydro-Stratigraphy", "LEGEND_3D_ZEREZIVIRI")
{
    ReadIni();
}
TConstructionLegend::TConstructionLegend() : TLegend3DBuilder("Well-Construction", "LEGEND_3D_CONSTRUCTION")
{
    ReadIni();
}

// The numbers must agree with the table in Legend_Kind_Of_Section. Any other kind, including its 0
// for an unknown section, gives null, which the caller has to check.
std::unique_ptr<TLegend3DBuilder> Make_Legend_Builder(int Kind)
{
    switch (Kind) {
    case 1: return std::make_unique<TAquiferLegend>();
    case 3: return std::make_unique<TLithologyLegend>();
    case 4: return std::make_unique<TStratigraphyLegend>();
    case 5: return std::make_unique<TZerezIviriigraphyLegend>();
    case 6: return std::make_unique<TConstructionLegend>();
    default: return nullptr;
    }
}

int Legend_Kind_Of_Section(const std::string& Section)
{
    static const std::pair<const char*, int> kinds[] = {{"LEGEND_3D_AQUIFERS", 1},
                                                        {"LEGEND_3D_LITHOLOGY", 3},
                                                        {"LEGEND_3D_STRATIGRAPHY", 4},
                                                        {"LEGEND_3D_ZEREZIVIRI", 5},
                                                        {"LEGEND_3D_CONSTRUCTION", 6}};
    for (const auto& [name, kind] : kinds)
        if (Section == name) return kind;
    return 0;
}

// Counts colour scales only; pattern legends are PATLEGEND elements and do not match the name.
int Count_Scene_Legends(const Zb3D_Object& Scene)
{
    int n = 0;
    for (pugi::xml_node c : Scene.LgndNode->Node.children("LEGEND")) n += c ? 1 : 0;
    return n;
}

bool Add_3D_Legends(Zb3D_Object& Scene, int Command)
{
    if (!Read_Opt_Bool("EXTRAS", "3D_LEGEND", false)) return true;
    // Fills the record parameter of the model legend's call, which does not look at it.
    const TStriplog_Color_Legend model_record{};
    TLegend_Placement placement;
    // Colour legends already in the scene use up their slots first. With two of them, the next
    // Read gives the initial offsets plus two increments. The font and title read here do not
    // matter, as each drawn legend reads its own.
    if (Read_Opt_Bool(Automatic_Section, "AUTOMATIC", false))
        for (int n = Count_Scene_Legends(Scene); n > 0; --n) placement.Read(Generic_Section);
    // This order fixes who gets which automatic slot: pattern legends first, then the model's
    // colour scale, then the strip logs.
    for (const char* section : {"LEGEND_3D_AQUIFERS", "LEGEND_3D_CONSTRUCTION", "LEGEND_3D_LITHOLOGY",
                                "LEGEND_3D_ZEREZIVIRI", "LEGEND_3D_STRATIGRAPHY"})
        Add_Pattern_Legend(Scene, placement, section);
    if (Command_Has_3D_Model_Legend(Command))
        Add_Color_Legend(Scene, placement, Generic_Section, false, model_record, 0);
    const std::vector<TStriplog_Color_Legend>& logs = Striplog_Color_Legends();
    // All logs share the strip-log section's font, scaler, intervals and decimals; title, range
    // and colours differ by record.
    if (Read_Opt_Bool(Striplog_Section, "INCLUDE", false) && !logs.empty())
        for (std::size_t n = 0; n < logs.size(); ++n)
            Add_Color_Legend(Scene, placement, Striplog_Section, true, logs[n], static_cast<int>(n) + 1);
    return true;
}
