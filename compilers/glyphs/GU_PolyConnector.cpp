/*
 * Loads two point sets per row and joins them with triangles in one scene element. Initialize
 * settles the output units and the columns; Process_Row loads both files in those units before it
 * opens the element, then walks every pair of edges. A file that cannot be used is logged and ends
 * its row only.
 */
#include "compilers/glyphs/GU_PolyConnector.h"

#include "Zembra3D/Zb3D_Object.h"
#include "compilers/glyphs/Glyph_Rows.h"
#include "core/CoordinateConverter.h"
#include "datasheet/Particle_Core.h"
#include "datasheet/SuperGrid_Loaders.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"

namespace {
const char* const S = "GU_POLYCONNECTOR";
}

void TGU_Poly_Connector::Initialize()
{
    using Glyph_Rows::Column_Of;
    static const std::vector<int> none;
    // A map of any other length than four is treated as absent, and the option keys are used
    // instead.
    const std::vector<int>& m = External_Columns.size() == 4 ? External_Columns : none;
    if (!Zb3D) {
        AbortProcessing();
        return;
    }
    // The point files are read into the project's output system and units.
    TUnitz out;
    if (Project) Project->SetUnitZFromProjectOut(out);
    // This changes the shared converter, not a copy, so the output settings stay in place after
    // Initialize returns.
    if (Global_Coordinate_Converter) Global_Coordinate_Converter->OutDat = out;
    XY_Units = out.XY_Units;
    Z_Units = out.Z_Units;
    const int a = Column_Of(m, 0, S, "FILE_A_COLUMN");
    const int b = Column_Of(m, 1, S, "FILE_B_COLUMN");
    const int color = Column_Of(m, 2, S, "COLOR_COLUMN");
    for (int c : {a, b, color})
        if (!Glyph_Rows::Check_Required(*this, c)) return;
    DefCol(File_A, a, true);
    DefCol(File_B, b, true);
    DefCol(Segment_Color, color, true);
    DefCol(Segment_Name, Glyph_Rows::Optional_Column(*this, Column_Of(m, 3, S, "NAME_COLUMN")), false);
    Primary_Group = Glyph_Rows::Output_Group(*Zb3D, "POLYCONNECTOR");
}

void TGU_Poly_Connector::Process_Row(int GatorRow)
{
    const std::string name = Glyph_Rows::Row_Name(GatorRow, Segment_Name);
    TParticles a, b;
    // File A is loaded first, and a failure there ends the row before B is read.
    for (const auto& [file, points] : {std::pair{&File_A->Value, &a}, std::pair{&File_B->Value, &b}}) {
        bool ok = false;
        try {
            ok = Load_Particles_From_Datasheet(*file, *points, false, 0, 2, false, false, 0, XY_Units, Z_Units);
        } catch (const std::exception&) {
            // A standard exception from loading counts as an ordinary failure, so one bad file
            // does not stop the remaining rows.
            ok = false;
        }
        if (!ok || points->Population < 1) {
            Current_Logger->Add("Error: Unable to extract points from " + *file);
            return;
        }
    }
    TScene_Element* t = Zb3D->TriList_Start(Primary_Group, name, static_cast<TColor>(Segment_Color->Value), 1.0);
    const auto point = [](const TParticles& p, int i) -> xyz_type {
        // The modulo closes the polyline: with four points, the edge from index 3 asks for index 4
        // and gets point 0.
        const auto k = static_cast<std::size_t>(i % p.Population);
        return {p.X3.Dat[k], p.Y3.Dat[k], p.Z3.Dat[k]};
    };
    // The output grows with the product of the two point counts: 4 and 3 points make 12 edge pairs
    // and 72 vertices.
    for (int i = 0; i < a.Population; ++i) {
        const xyz_type ai = point(a, i), an = point(a, i + 1);
        for (int j = 0; j < b.Population; ++j) {
            const xyz_type bj = point(b, j), bn = point(b, j + 1);
            for (const xyz_type& v : {ai, bj, bn, ai, an, bn}) Zb3D->vertex(t, v);
        }
    }
}
