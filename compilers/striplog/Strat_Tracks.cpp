/*
 * Draws the unit column and the text column of one layer kind from a single sorted list of units.
 * TStrata_Renderer::Run loads the list once, and Walk_Units goes through it once per active
 * column, handing each unit to a callback for a whole unit or for a lone contact. Stratum_Decision
 * or, in EAA mode, EAA_Clamp chooses between them, and the label functions only build text. Both
 * walks share Units, the depth offset and the total depth, so Run sets these before the first
 * walk.
 */
#include "compilers/striplog/Strat_Tracks.h"

#include "compilers/common/BorePlot2D.h"
#include "compilers/striplog/Lith_Tracks.h"
#include "compilers/striplog/Log_Primitives.h"
#include "core/Conversions.h"
#include "core/Geometry.h"
#include "core/VnUnits.h"
#include "database/VnDmF.h"
#include "platform/DataSet.h"
#include "platform/Exceptions.h"
#include "plot2d/Diagram.h"
#include "plot2d/ZbObjectFactory.h"
#include "plot2d/ZbTextMetrics.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"

#include <cmath>

namespace {

// A contact the sorter could give no depth.
bool No_Depth(double d) { return std::fabs(d) > 1e26; }

// One call of the renderer for one layer kind: private copies of the kind's options, its type
// dataset and the unit list.
class TStrata_Renderer {
public:
    // Any kind other than lttStrat selects the second set of options and types. The cast gives
    // both branches of the dataset choice one base type, so Type refers to the dataset inside dm
    // and not to a copy.
    TStrata_Renderer(TBorePlot2D& Plot, Tdmf& dm, TLayerTrackType Kind)
        : P(Plot),
          dm(dm),
          Unit_Col(Kind == lttStrat ? Plot.Vars().Strat : Plot.Vars().HyStrat),
          Text(Kind == lttStrat ? Plot.Vars().Strat_Text : Plot.Vars().HyStrat_Text),
          Type(Kind == lttStrat ? static_cast<TDataSet&>(dm.qStratTypeValues) : dm.qZerezIviriTypeValues),
          Table(Kind == lttStrat ? "Stratigraphy" : "ZerezIviriigraphy"),
          Kind(Kind)
    {
    }
    // Type belongs to dm and outlives the renderer, so it is closed here, also when an exception
    // leaves Run.
    ~TStrata_Renderer() { Type.Close(); }

    void Run()
    {
        // With both columns off, nothing is sorted or loaded.
        if (!Unit_Col.Col.Active && !Text.Col.Active) return;
        Offset = P.Table_Depth_Offset(Table);
        // Sorted with this Offset, which EAA_Clamp later takes as the top of the hole, at depth
        // -Offset.
        Get_Sorted_Strata(dm, Kind, P.Current_BhId(), P.fTD(), Offset, P.Infer_Partial_Contacts || P.Insert_Missing_Units,
                          Units);
        Total_Depth = Location_Total_Depth();
        if (Unit_Col.Col.Active) {
            Walk_Units([this](TStrata_Unit& u) { Plot_Stratum(u); },
                       [this](const TStrata_Unit&, double depth, std::int32_t) { Plot_Contact_Line(depth); });
            Plot_Column_Frame(P, Unit_Col.Col, "", Table);
            Type.Close();
        }
        if (Text.Col.Active) Plot_Strata_Text();
    }

private:
    double Location_Total_Depth() const
    {
        // The depth is stored in the project's Z units but compared with unit depths in output
        // units. If the conversion fails, the stored number is used as it is.
        double td = P.Location->FieldByName("TotalDepth").AsFloat();
        if (Project && Project->ZUnits() != Project->OutZUnits()) {
            double converted = td;
            if (Convert_Units(td, Project->ZUnits(), Project->OutZUnits(), converted)) td = converted;
        }
        return td;
    }

    // A Formation of -1 means no type, and then the database is not asked. On success Type holds
    // the unit's row, and callers read its fields straight afterwards, before the next load
    // replaces it.
    bool Load_Type(const TStrata_Unit& u) { return u.Formation != -1 && dm.LoadUnit(Type, u.Formation); }

    void Plot_Stratum(const TStrata_Unit& u)
    {
        if (std::fabs(u.Thickness) <= 1e-7 || u.Formation == -1) return;
        if (No_Depth(u.Pt1.Depth) || No_Depth(u.Pt2.Depth)) return;
        if (!Load_Type(u)) return;
        Plot_Type_Fill(P, Unit_Col, Type, u.Pt1.Depth, u.Pt2.Depth);
    }

    void Plot_Contact_Line(double depth)
    {
        if (No_Depth(depth)) return;
        const TColumn& c = Unit_Col.Col;
        Plot_Log_Line(P, depth, c.Left, depth, c.Left + c.Width, Default_LType);
    }

    void Plot_Strata_Text()
    {
        Plot_Column_Frame(P, Text.Col, "", Table);
        Total_Depth = Location_Total_Depth();
        Walk_Units([this](TStrata_Unit& u) { Label_Stratum(u); },
                   [this](const TStrata_Unit& u, double depth, std::int32_t vertical_position) {
                       Label_Partial_Contact(u, depth, vertical_position);
                   });
    }

    // Every unit by the EAA cut or by the decision table: Whole(unit) for a unit shown whole,
    // Contact(unit, depth, 0 top / 2 base) for each contact shown alone.
    template <class TWhole, class TContact>
    void Walk_Units(TWhole Whole, TContact Contact)
    {
        const bool eaa = Read_Opt_Bool("LOGS", "EAA_MODE", false);
        // Taken by reference because EAA_Clamp edits the unit in place. The text walk therefore
        // meets units already cut, and cutting them again to the same limits changes nothing.
        for (TStrata_Unit& u : Units) {
            if (eaa) {
                if (EAA_Clamp(u, Offset, Total_Depth)) Whole(u);
                continue;
            }
            switch (Stratum_Decision(u, P.Infer_Partial_Contacts, P.Infer_Missing_Contacts)) {
            case TStratum_Show::Nothing: break;
            case TStratum_Show::Fill: Whole(u); break;
            case TStratum_Show::Top_Line: Contact(u, u.Pt1.Depth, 0); break;
            case TStratum_Show::Base_Line: Contact(u, u.Pt2.Depth, 2); break;
            case TStratum_Show::Both_Lines:
                Contact(u, u.Pt1.Depth, 0);
                Contact(u, u.Pt2.Depth, 2);
                break;
            }
        }
    }

    void Label_Stratum(const TStrata_Unit& u)
    {
        if (std::fabs(u.Thickness) <= 1e-7 || u.Formation == -1) return;
        if (No_Depth(u.Pt1.Depth) || No_Depth(u.Pt2.Depth)) return;
        // Unlike the fill, a label does not need the type row: a unit whose type fails to load is
        // still labelled, without a name. The fields are read only when has is true.
        const bool has = Load_Type(u);
        const std::string label = Stratum_Label(Text, u, has, has ? Type.FieldByName("Name").AsString() : "");
        Plot_Interval_Text(P, u.Pt1.Depth, u.Pt2.Depth, Text.Col.Left, Text.Col.Width, Text.Font, label,
                           Text.Plot_Text_Border, Text.Text_Position, Text.Fill_Interval, Text.Text_Fill_Color);
    }

    void Label_Partial_Contact(const TStrata_Unit& u, double depth, std::int32_t vertical_position)
    {
        if (!Text.Label_Partials || No_Depth(depth)) return;
        const bool has = Load_Type(u);
        const std::string label =
            Partial_Contact_Label(Text, depth, has, has ? Type.FieldByName("Name").AsString() : "", vertical_position);
        const Font2d& f = Text.Partials_Font;
        // The width serves only to find a second point along the contact, so that the label's
        // direction follows the hole's path over the length of the text.
        const double width = Text_Width(label, Diagram_Font_Name(P), f.size);
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        P.Log_Point(depth, Text.Col.Left, x1, y1);
        P.Log_Point(depth, Text.Col.Left + width, x2, y2);
        if (!P.In_Snip(y1)) return;
        const double direction = Azimuth_Between(x1, y1, x2, y2);
        double sx = 0, sy = 0, qx = 0, qy = 0;
        // Moves the label off the contact and into its unit. On a level contact with azimuth 90, a
        // top goes towards 180, below the line, and a base towards 0, above it. The short line
        // saved below then leads from the contact's left end to the start of the text.
        Offset_By_Azimuth(x1, y1, vertical_position == 0 ? direction + 90 : direction - 90,
                          f.size / 2 / P.Exaggeration, sx, sy);
        Offset_By_Azimuth(sx, sy, direction, f.size, qx, qy);
        TZbObjectFactory::Save_Line(P.Document(), P.Layer(), Text.Partials_Ltype, x1, y1, qx, qy, true);
        TZbObjectFactory::Save_Txt(
            P.Document(), P.Layer(), qx, qy, label,
            {.Direction = direction, .Size = f.size, .Vert_Align = vertical_position, .Foreground = f.color});
    }

    TBorePlot2D& P;
    Tdmf& dm;
    const TLith Unit_Col;
    const TStrat_Text Text;
    TDataSet& Type;
    const std::string Table;
    const TLayerTrackType Kind;
    TSorted_Strata Units;
    double Offset = 0;
    double Total_Depth = 0;
};

}  // namespace

// Certain contacts decide first, then the two inference choices. With the top certain, the base
// bogus, partial contacts inferred and missing ones not, the result is Top_Line; inferring missing
// contacts as well makes it Fill. With neither contact certain and no inference, the unit shows
// nothing.
TStratum_Show Stratum_Decision(const TStrata_Unit& u, bool Infer_Partial_Contacts, bool Infer_Missing_Contacts)
{
    const bool top = u.Pt1.Depth_Certain, base = u.Pt2.Depth_Certain;
    if (top && base) return TStratum_Show::Fill;
    const TStratum_Show lines = top ? TStratum_Show::Top_Line : base ? TStratum_Show::Base_Line : TStratum_Show::Both_Lines;
    if (!Infer_Partial_Contacts) return top || base ? lines : TStratum_Show::Nothing;
    if (!u.Pt1.Depth_Bogus && !u.Pt2.Depth_Bogus) return TStratum_Show::Fill;
    if (Infer_Missing_Contacts) return TStratum_Show::Fill;
    return lines;
}

bool EAA_Clamp(TStrata_Unit& u, double Offset, double Total_Depth)
{
    // A unit that only touches a limit is dropped too, so no zero-thickness slice is kept from the
    // edge. With an Offset of 2 and a Total_Depth of 100, a unit from -5 to 30 becomes -2 to 30
    // with thickness 32, and one starting at 100 is dropped.
    if (u.Pt1.Depth >= Total_Depth || u.Pt2.Depth <= -Offset) return false;
    if (u.Pt1.Depth < -Offset) u.Pt1.Depth = -Offset;
    if (u.Pt2.Depth > Total_Depth) u.Pt2.Depth = Total_Depth;
    u.Thickness = u.Pt2.Depth - u.Pt1.Depth;
    return true;
}

// The inferred marks do not depend on the options. With all parts on, a unit from 10 to 12.5 with
// a bogus base reads "10.00-12.50: 2.50: Name [Base Inferred]".
std::string Stratum_Label(const TStrat_Text& o, const TStrata_Unit& u, bool Has_Type, const std::string& Name)
{
    std::string s;
    if (o.Plot_Depths) s += Float_To_Text(u.Pt1.Depth, 2) + "-" + Float_To_Text(u.Pt2.Depth, 2) + ": ";
    if (o.Plot_Thicknesses) s += Float_To_Text(u.Thickness, 2) + ": ";
    if (o.Plot_Keywords && Has_Type) s += Name;
    if (u.Pt1.Depth_Bogus) s += " [Top Inferred]";
    if (u.Pt2.Depth_Bogus) s += " [Base Inferred]";
    return s;
}

// Here the name does not depend on Plot_Keywords, which adds only the closing word: "12.00: Name
// Top" with it, "12.00: Name" without.
std::string Partial_Contact_Label(const TStrat_Text& o, double Depth, bool Has_Type, const std::string& Name,
                                  std::int32_t Vertical_Position)
{
    std::string s;
    if (o.Plot_Depths) s += Float_To_Text(Depth, 2) + ": ";
    if (Has_Type) s += Name;
    if (o.Plot_Keywords) s += Vertical_Position == 0 ? " Top" : " Base";
    return s;
}

void Plot_Strata(TBorePlot2D& Plot, TLayerTrackType Kind)
{
    if (!dmf) throw Exception("The borehole database is not open.");
    TStrata_Renderer r(Plot, *dmf, Kind);
    r.Run();
}
