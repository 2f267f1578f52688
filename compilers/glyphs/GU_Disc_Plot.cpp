/*
 * Does the whole plot in one ProcessMe call instead of row by row. The extractor fills a particle
 * set of parallel arrays, and the loop passes each dip to the scene object as a disc in one output
 * group. DoProcessing runs after the discs are added; its result decides whether Finalize runs and
 * is what the caller gets.
 */
#include "compilers/glyphs/GU_Disc_Plot.h"

#include "Zembra3D/Zb3D_Object.h"
#include "compilers/glyphs/Glyph_Rows.h"
#include "datasheet/Orientation_Extract.h"
#include "datasheet/Particle_Core.h"
#include "datasheet/SuperGrid_Core.h"
#include "settings/Settings.h"

bool TGU_DiscPlot::ProcessMe()
{
    if (!Zb3D) return false;
    // Anything but exactly nine mapped columns counts as no mapping, so m is indexed only behind
    // this flag.
    const bool mapped = External_Columns.size() == 9;
    const std::vector<int>& m = External_Columns;
    TParticles dips;
    {
        TExtract_Dips_From_DataSheet_To_Particles extractor(op_type, GatorGrid);
        extractor.Include_Z = true;
        extractor.Include_Radii = true;
        extractor.Include_Apertures = true;
        // Position 5, the title column, is left out here because the extractor has no use for it;
        // it is read further down.
        if (mapped) {
            extractor.X_Column = m[0];
            extractor.Y_Column = m[1];
            extractor.Z_Column = m[2];
            extractor.Direction_Column = m[3];
            extractor.Dip_Column = m[4];
            extractor.Color_Column = m[6];
            extractor.Radius_Column = m[7];
            extractor.Aperture_Column = m[8];
        }
        extractor.ProcessMe();
        dips = extractor.Particles;
    }
    if (dips.Population == 0) {
        Check_Minimum_Points(dips, 1);
        return false;
    }
    const int title_column = mapped ? m[5] : Read_Opt_Int("DISC_PLOT", "TITLE_COLUMN", 0);
    // Only a data column gives titles; the row-number and Use columns are not titles.
    const bool titled = Glyph_Rows::Optional_Column(*this, title_column) >= 0;
    const bool stretch = Read_Opt_Bool("DISC_PLOT", "STRETCH", false);
    TScene_Element* group = Glyph_Rows::Output_Group(*Zb3D, "DISCPLOT");
    for (int i = 0; i < dips.Population; ++i) {
        const auto k = static_cast<std::size_t>(i);
        // ID gives the datasheet row the dip came from, which keeps the title with its dip even
        // when i and the row number differ.
        const std::string title = titled ? GatorGrid->Cells(title_column, dips.ID.Dat[k]) : std::string();
        // The extractor keeps dips negative; the disc takes the measured dip.
        Zb3D->disk(group, title, stretch, {dips.X3.Dat[k], dips.Y3.Dat[k], dips.Z3.Dat[k]}, dips.Azi1.Dat[k],
                   -dips.Dip1.Dat[k], static_cast<TColor>(dips.Color.Dat[k]), dips.Aperture.Dat[k],
                   dips.Radius.Dat[k]);
    }
    const bool ok = DoProcessing();
    if (ok) Finalize();
    return ok;
}
