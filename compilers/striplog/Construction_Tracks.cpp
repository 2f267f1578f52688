/*
 * Gathers the construction rows of the current borehole into a list of strips, then draws that
 * list twice in different orders. Plot_Construction scans the rows once for the largest diameter,
 * because strip widths are shares of it, and a second time to build the elements through
 * Construction_Strips. The fills go out sorted by GValue; the list is then sorted again by depth
 * so that Spread_Construction_Captions can move the captions down. The strips are collected even
 * when only the text column is active, since the captions hang on them.
 */
#include "compilers/striplog/Construction_Tracks.h"

#include "compilers/common/BorePlot2D.h"
#include "compilers/striplog/Lith_Tracks.h"
#include "compilers/striplog/Log_Primitives.h"
#include "core/Conversions.h"
#include "database/VnDmF.h"
#include "platform/DataSet.h"
#include "plot2d/Diagram.h"
#include "plot2d/ZbObjectFactory.h"
#include "settings/ProjectData.h"

#include <algorithm>
#include <cmath>

std::vector<TConstruction_Strip> Construction_Strips(double width, double mid, double inner_diameter,
                                                     double outer_diameter, double offset, double max_diameter,
                                                     bool text_right)
{
    // Without a positive diameter there is nothing to scale by: a solid strip across the column.
    if (!(max_diameter > 0)) return {{mid - width / 2, mid + width / 2, true}};
    // Half widths are measured from mid. With width 2, mid 5, diameters 4 and 8, maximum 8 and no
    // offset, the halves are 0.5 and 1, giving strips from 4 to 4.5 and from 5.5 to 6.
    const double outer_half = width * outer_diameter / max_diameter * 0.5;
    const double inner_half = width * inner_diameter / max_diameter * 0.5;
    const double shift = offset / max_diameter * width;
    // Without a noticeable inner diameter the element is solid and its one strip carries the
    // caption. Of an annulus only the half nearer the text column does, so an element is captioned
    // once.
    if (inner_half < 1e-4) return {{mid - outer_half + shift, mid + outer_half + shift, true}};
    return {{mid - outer_half + shift, mid - inner_half + shift, !text_right},
            {mid + inner_half + shift, mid + outer_half + shift, text_right}};
}

void Spread_Construction_Captions(std::vector<TConstruction_Element>& Elements, double size, double Exaggeration)
{
    // Exaggeration stretches depth on the page, so a text size has to be divided by it to become a
    // depth distance.
    const double gap = size * 0.1 / Exaggeration;
    double previous = 0;
    for (TConstruction_Element& e : Elements) {
        // Strips without a caption must not count as the previous one, or they would push down
        // captions that have nothing above them.
        if (!e.include_caption) continue;
        // With size 1, exaggeration 1, previous 5 and d4 5.1, the test is 5.1 > 5.0, so d4 becomes
        // 6 and the leader's start d3 moves by 0.1. The next caption is then measured from 6.
        if (previous + gap > e.d4 - gap) {
            e.d3 += size * 0.1;
            e.d4 = previous + size / Exaggeration;
        }
        previous = e.d4;
    }
}

namespace {

bool Present(const TField& f) { return !f.IsNull(); }

}  // namespace

void Plot_Construction(TBorePlot2D& Plot)
{
    const TLith& con = Plot.Vars().WellCon;
    const TWellCon_Text& text = Plot.Vars().WellCon_Text;
    // Decides which half of an annulus is captioned and which column edge the leaders head for.
    const bool text_right = text.Col.Left > con.Col.Left;
    const double offset = Plot.Table_Depth_Offset("WellConstruction");
    const double width = con.Col.Width, mid = con.Col.Midpoint;
    std::vector<TConstruction_Element> list;
    TDataSet* data = Plot.Construction_data;
    const int bh = Plot.Current_BhId();
    // With no dataset, no database module or no row for this borehole the list stays empty; then
    // only the frame of an active construction column is drawn.
    if (data && dmf && data->Active() && data->Locate("BhId", TVariant(bh))) {
        double max_diameter = 0;
        int rows = 0;
        // The scan ends at the first row of another borehole, so it relies on a borehole's rows
        // standing together. Both diameters count, and so do rows that are skipped later on.
        for (; !data->Eof() && data->FieldByName("BhId").AsInteger() == bh; data->Next(), ++rows)
            for (const char* f : {"Diameter1", "Diameter2"})
                if (Present(data->FieldByName(f))) max_diameter = std::max(max_diameter, data->FieldByName(f).AsFloat());
        // The first pass has moved the cursor past the rows, so it goes back to the start before
        // the second pass, which is bounded by the row count.
        data->Locate("BhId", TVariant(bh));
        for (int i = 0; i < rows && !data->Eof(); ++i, data->Next()) {
            const TField& f1 = data->FieldByName("Depth1");
            const TField& f2 = data->FieldByName("Depth2");
            double top = 0, base = 0;
            if (Present(f1) && Present(f2)) {
                top = Log_Depth(f1.AsFloat(), offset);
                base = Log_Depth(f2.AsFloat(), offset);
            } else if (Present(f2)) {
                // Only a lower depth is known, so the element starts at log depth 0, where top was
                // initialised.
                base = Log_Depth(f2.AsFloat(), offset);
            } else if (Present(f1) && i == rows - 1) {
                // Only an upper depth is known: the last row reaches down to fTD. An earlier row
                // of this kind has no usable end and is skipped.
                top = Log_Depth(f1.AsFloat(), offset);
                base = Plot.fTD();
            } else {
                continue;
            }
            TDataSet& type = dmf->qWellConstTypeValues;
            if (!dmf->Load_Well_Const_Unit(data->FieldByName("WellConstTypeId").AsInteger())) {
                type.Close();
                continue;
            }
            // Only a row with both depths gets caption text; open-ended elements are drawn but
            // stay without a caption.
            std::string caption;
            if (Present(f1) && Present(f2)) {
                // The depths shown are log depths with the table offset taken out, while the
                // thickness is the converted difference of the stored depths, in which an offset
                // would cancel.
                if (text.Plot_Depths) caption += Float_To_Text(top, 3) + "-" + Float_To_Text(base, 3) + ": ";
                if (text.Plot_Thicknesses)
                    caption += Float_To_Text(Project ? Project->Compute_Z(std::fabs(f2.AsFloat() - f1.AsFloat()))
                                                     : std::fabs(f2.AsFloat() - f1.AsFloat()),
                                             3) +
                               ": ";
                if (text.Plot_Keywords) caption += data->FieldByName("Comment").AsString();
            }
            // A null number reads as 0, so a missing Diameter1 gives a solid strip and a missing
            // Offset leaves it centred.
            const auto number = [&](const char* f) {
                const TField& field = data->FieldByName(f);
                return Present(field) ? field.AsFloat() : 0.0;
            };
            for (const TConstruction_Strip& s : Construction_Strips(width, mid, number("Diameter1"), number("Diameter2"),
                                                                   number("Offset"), max_diameter, text_right)) {
                TConstruction_Element e;
                e.d1 = top;
                e.d2 = base;
                // d3 is where the leader leaves the strip and d4 where the text stands. They start
                // together at the middle depth and part only when captions are spread.
                e.d3 = e.d4 = (top + base) / 2;
                e.X1 = s.X1;
                e.X2 = s.X2;
                e.x3 = (s.X1 + s.X2) / 2;
                e.background = type.FieldByName("Background").AsInteger();
                e.foreground = type.FieldByName("Foreground").AsInteger();
                e.pattern_number = type.FieldByName("PatternTypeId").AsInteger();
                e.thickness = type.FieldByName("PatternThick").AsInteger();
                e.pattern_density = type.FieldByName("PatternSize").AsFloat();
                e.GValue = type.FieldByName("GValue").AsFloat();
                e.include_caption = s.include_caption;
                e.caption = caption;
                list.push_back(e);
            }
            type.Close();
        }
    }
    if (con.Col.Active && !list.empty()) {
        // The stable sort keeps rows of equal GValue in dataset order, so overlapping elements
        // come out in the same order each time.
        std::stable_sort(list.begin(), list.end(),
                         [](const TConstruction_Element& a, const TConstruction_Element& b) { return a.GValue < b.GValue; });
        for (const TConstruction_Element& e : list) {
            // An element without thickness encloses no area, so a line across the strip stands in
            // for the fill.
            if (std::fabs(e.d1 - e.d2) <= 1e-7) {
                Plot_Log_Line(Plot, e.d1, e.X1, e.d2, e.X2, Default_LType);
                continue;
            }
            Build_Interval_Outline(Plot, e.d1, e.d2, e.X1, e.X2);
            LType border = Default_LType;
            // The border is not left out but takes the background colour, so it blends into the
            // fill.
            if (con.No_Pattern_Borders) border.Color = static_cast<TColor>(e.background);
            Save_Pattern_Fill(Plot, static_cast<TColor>(e.background), border, e.pattern_number,
                              static_cast<TColor>(e.foreground), e.thickness, e.pattern_density);
        }
    }
    if (con.Col.Active) Plot_Column_Frame(Plot, con.Col, "", "WellConstruction");
    if (text.Col.Active && !list.empty()) {
        Plot_Column_Frame(Plot, text.Col, "", "WellConstruction");
        // Spreading compares each caption with the one before it and needs depth order. It also
        // changes the list, so this must come after the fills are drawn.
        std::stable_sort(list.begin(), list.end(),
                         [](const TConstruction_Element& a, const TConstruction_Element& b) { return a.d3 < b.d3; });
        const double size = text.Font.size;
        Spread_Construction_Captions(list, size, Plot.Exaggeration);
        const double edge = text_right ? con.Col.Right : con.Col.Left;
        for (const TConstruction_Element& e : list) {
            if (!e.include_caption || e.caption.empty()) continue;
            if (!Plot.In_Snip(Log_Elevation(Plot, e.d4))) continue;
            // The leader starts on the strip, so it makes sense only when the construction column
            // itself is drawn.
            if (con.Col.Active) Plot_Log_Line(Plot, e.d3, e.x3, e.d4, size / 2 + edge, Default_LType);
            Plot_Log_Text(Plot, e.d4, size / 2 + text.Col.Left, e.caption, text.Font, 0, 1, true);
        }
    }
}
