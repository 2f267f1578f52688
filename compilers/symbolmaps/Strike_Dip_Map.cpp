#include "compilers/symbolmaps/Strike_Dip_Map.h"

#include "datasheet/Orientation_Extract.h"
#include "plot2d/Diagram.h"
#include "plot2d/ZbObjectFactory.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"

#include <set>

TStrike_Dip_Map_Compiler::TStrike_Dip_Map_Compiler(int Command, TSuperGrid* SuperGrid)
    : TDataGator(Command, SuperGrid, false)
{
}

TStrike_Dip_Map_Compiler::~TStrike_Dip_Map_Compiler() = default;

bool TStrike_Dip_Map_Compiler::ProcessMe()
{
    TParticles points;
    {
        TExtract_Dips_From_DataSheet_To_Particles dips(op_type, GatorGrid);
        if (External_Columns.size() == 5) {
            dips.X_Column = External_Columns[0];
            dips.Y_Column = External_Columns[1];
            dips.Direction_Column = External_Columns[2];
            dips.Dip_Column = External_Columns[3];
            dips.Color_Column = External_Columns[4];
        }
        if (Override_XY) {
            dips.X_Column = X_Column;
            dips.Y_Column = Y_Column;
        }
        if (!dips.ProcessMe()) return false;
        points.Copy_Particles(dips.Particles);
    }
    if (!points.Finalize(Filter_Rows ? 0 : 1, false, false, "")) return false;

    const double s = Project ? Project->Size(Size_2D) : 0;
    const double symbol_size = s * Read_Opt_Float("SD_MAP", "SYMBOL_SIZE", 0) / 100;
    const double label_size = s * Read_Opt_Float("SD_MAP", "FONT_SIZE", 0) / 100;
    const int thickness = Read_Opt_Int("SD_MAP", "LINE_THICKNESS", 0);
    if (!Zb2D) {
        Own_Diagram = std::make_unique<Zb2D_Object>(zbMap);
        Zb2D = Own_Diagram.get();
    }
    std::set<int> allowed;
    if (Filter_Rows) allowed.insert(Allowed_Rows.Dat.begin(), Allowed_Rows.Dat.end());
    for (int i = 0; i < points.Population; ++i) {
        if (Filter_Rows && !allowed.count(points.ID.Dat[i])) continue;
        double strike = points.Azi1.Dat[i] - 90;
        if (strike < 0) strike += 360;
        LType style{};
        style.SetLine(points.Color.Dat[i], thickness, psSolid, 0);
        TZbObjectFactory::Save_Strike_And_Dip_Symbol(Zb2D, Layer_Number, style, points.X3.Dat[i], points.Y3.Dat[i],
                                                     strike, points.Dip1.Dat[i], symbol_size, true, label_size);
    }
    return true;
}
