/*
 * Draws, reads, writes and converts borehole tubes in two forms: a column joined through the Top
 * points of its sections, and a list of cylinders that stand apart. Both forms share Sections and
 * Count, and the loops that draw, write or convert stop at the smaller of the two. Legacy text
 * fills one slot at a time through SetSectionData, which needs Sections sized beforehand, while
 * XMLRead sizes it as it goes. Each drawing runs from Begin_Draw to End_Draw and sets the shared
 * tube globals in between, before its first tube.
 */
#include "Zembra3D/Zb3D_Borings.h"

#include "Zembra3D/DrawGL.h"
#include "Zembra3D/Tube_Mesh.h"
#include "Zembra3D/Zb3D_Glyphs.h"
#include "core/Conversions.h"

namespace {

// The legacy text form spells true as -1, not 1.
const char* Legacy_Bool(bool b) { return b ? "-1" : "0"; }

}  // namespace

bool T3DBoring::Skip(TDrawBase* dObj, TDrawMode DrawMode) const
{
    return dynamic_cast<TDrawGL*>(dObj) && SkipInPass(DrawMode);
}

void T3DBoring::Draw(TDrawBase* dObj, bool, TDrawMode DrawMode)
{
    if (Skip(dObj, DrawMode)) return;
    Begin_Draw(dObj, DrawMode);
    // Draw_Tube and Draw_Boring_Tube are given no radius and no value colours, so these globals
    // must be set before the loop.
    Set_Tube_Globals(Radius, dObj->CSides, PlotValue1, PlotValue2, ValueColor1, ValueColor2);
    {
        TGlyph_Exaggeration ve(dObj, ParentFrame);
        dObj->SetObjName(Caption());
        const std::int32_t n = std::min<std::int32_t>(Count, static_cast<std::int32_t>(Sections.size()));
        // A tube needs two points, so 4 sections give 3 tubes and a single section draws nothing.
        // The colour and values of a tube are those of the section at its start; the last section
        // lends just its Top.
        for (std::int32_t i = 0; i + 1 < n; ++i) {
            TSectionRec& s = Sections[i];
            // The alpha stored in the section is overwritten on each drawing, so a changed
            // transparency shows at the next one.
            s.Color.Alpha = static_cast<float>(Transparency());
            const TVector3 P1 = ve.Apply(s.Top), P2 = ve.Apply(Sections[i + 1].Top);
            Draw_Tube(dObj, s.Color, P1, P2, false);
            Draw_Boring_Tube(dObj, P1, P2, s.Value1, s.Value2);
        }
    }
    End_Draw(dObj, DrawMode, "Boring");
}

void T3DBoring::Write(std::ostream& F, int Level, bool Enabled)
{
    Write_Open_Line(F, Level, Enabled, "BORING");
    const std::string in = Tabs(Level) + "\t";
    F << in << Legacy_Float(Radius) << "\n" << in << T3DColor_To_Int(ValueColor1) << "\n";
    F << in << T3DColor_To_Int(ValueColor2) << "\n" << in << Legacy_Bool(PlotValue1) << "\n";
    F << in << Legacy_Bool(PlotValue2) << "\n";
    // The columns stand in the order in which SetSectionData takes them apart; change both
    // together.
    for (std::int32_t i = 0; i < Count && i < static_cast<std::int32_t>(Sections.size()); ++i) {
        const TSectionRec& s = Sections[i];
        F << in << T3DColor_To_Int(s.Color) << "\t" << Legacy_Point(s.Top) << "\t" << Legacy_Float(s.Value1) << "\t"
          << Legacy_Float(s.Value2) << "\n";
    }
    Write_Close_Line(F, Level + 1, "BORING");
}

void T3DBoring::AdjustCoordinates(TGConvert& Converter)
{
    T3DBase::AdjustCoordinates(Converter);
    // T3DRadiusBoring inherits this loop and draws from Base and the section radius, which a plain
    // boring's tubes do not use.
    for (std::int32_t i = 0; i < Count && i < static_cast<std::int32_t>(Sections.size()); ++i) {
        Converter.ConvertXYZ(Sections[i].Top);
        Converter.ConvertXYZ(Sections[i].Base);
        Converter.ConvertHeight(Sections[i].Radius);
    }
}

void T3DBoring::UpdateDim(TWorldDim& Dim)
{
    for (const TSectionRec& s : Sections) {
        Extents_Add_Cylinder(Dim, s.Top, s.Radius);
        Extents_Add_Cylinder(Dim, s.Base, s.Radius);
    }
}

void T3DBoring::SetSectionData(const std::string& st, int index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= Sections.size()) return;
    // Each read below takes its part off the front of this copy, so the order of the statements is
    // the order of the columns.
    std::string line = st;
    TSectionRec& s = Sections[index];
    s.Color = Str_To_3DColor(Cut_First_Word(line));
    s.Top = Legacy_Vector(line);
    s.Value1 = Legacy_Number(line);
    s.Value2 = Legacy_Number(line);
}

void T3DRadiusBoring::Draw(TDrawBase* dObj, bool, TDrawMode DrawMode)
{
    if (Skip(dObj, DrawMode)) return;
    Begin_Draw(dObj, DrawMode);
    Set_Tube_Globals(Radius, dObj->CSides, PlotValue1, PlotValue2, ValueColor1, ValueColor2);
    {
        TGlyph_Exaggeration ve(dObj, ParentFrame);
        for (std::int32_t i = 0; i < Count && i < static_cast<std::int32_t>(Sections.size()); ++i) {
            TSectionRec& s = Sections[i];
            s.Color.Alpha = static_cast<float>(Transparency());
            dObj->SetObjName(Caption());
            const TVector3 P1 = ve.Apply(s.Top), P2 = ve.Apply(s.Base);
            // The image call takes no section colour, so transparency is passed on its own; the
            // plain cylinder carries it in the alpha set above.
            if (!s.BmpFn.empty())
                Draw_Radius_Boring_Segment(dObj, ExpandFileRef(s.BmpFn), P1, P2, s.Radius, Capped, Transparency());
            else Set_Cylinder_Globals(dObj, s.Color, P1, P2, s.Radius, Capped);
        }
    }
    End_Draw(dObj, DrawMode, "Radius Boring");
}

void T3DRadiusBoring::Write(std::ostream& F, int Level, bool Enabled)
{
    Write_Open_Line(F, Level, Enabled, "RBORING");
    const std::string in = Tabs(Level) + "\t";
    F << in << Legacy_Bool(Capped) << "\n";
    // The image name of a section is not written here; XMLWrite keeps it.
    for (std::int32_t i = 0; i < Count && i < static_cast<std::int32_t>(Sections.size()); ++i) {
        const TSectionRec& s = Sections[i];
        F << in << T3DColor_To_Int(s.Color) << "\t" << Legacy_Point(s.Top) << "\t" << Legacy_Point(s.Base) << "\t"
          << Legacy_Float(s.Radius) << "\n";
    }
    Write_Close_Line(F, Level + 1, "RBORING");
}

bool T3DRadiusBoring::XMLRead(pugi::xml_node PXNode)
{
    T3DBase::XMLRead(PXNode);
    Count = 0;
    TSectionRec rec;
    for (pugi::xml_node c : PXNode.children()) {
        if (Read_Common_Child(c)) continue;
        if (XML_Name_Is(c, "CAPPED")) Capped = XML_Read_Enabled(c);
        else if (XML_Name_Is(c, "TRANSPARENCY")) SetTransparency(XML_Read_Float_Range(c, 0, 1));
        else if (XML_Name_Is(c, "CYLINDER") && XML_Read_Cylinder(c, rec)) {
            // Counted only once a cylinder has been read successfully, so a rejected one leaves no
            // gap.
            ++Count;
            // Grows in blocks: from an empty vector the first cylinder makes 101 slots and the
            // 102nd makes 202.
            if (Sections.size() < static_cast<std::size_t>(Count)) Sections.resize(Count + 100);
            Sections[Count - 1] = rec;
        }
    }
    // Drops the spare slots. UpdateDim walks the whole vector and not just Count, so blank ones
    // would enter the extents.
    Sections.resize(Count);
    return Count > 0;
}

void T3DRadiusBoring::XMLWrite(pugi::xml_node PXNode)
{
    pugi::xml_node e = Write_Common_Element(PXNode, "CYLINDERS");
    XML_Write_Float(e, "TRANSPARENCY", Transparency());
    e.append_child("CAPPED").append_attribute("Enabled") = Bool_To_XML_Text(Capped);
    for (std::int32_t i = 0; i < Count && i < static_cast<std::int32_t>(Sections.size()); ++i) {
        const TSectionRec& s = Sections[i];
        XML_Write_Cylinder(e, T3DColor_To_Int(s.Color), s.Top, s.Base, s.Radius, s.BmpFn);
    }
}

// Leaves the image name and Count untouched, and ignores an index outside Sections.
void T3DRadiusBoring::SetSectionData(const std::string& st, int index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= Sections.size()) return;
    std::string line = st;
    TSectionRec& s = Sections[index];
    s.Color = Str_To_3DColor(Cut_First_Word(line));
    s.Top = Legacy_Vector(line);
    s.Base = Legacy_Vector(line);
    s.Radius = Legacy_Number(line);
}
