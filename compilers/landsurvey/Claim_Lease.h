#pragma once
// Parcels as polygons: mining claims from four corner columns (141 areas, 142 map) and leases
// from a land-survey description (424 map, 739 corner coordinates). TGU_QuadStuff builds the
// current row's polygon in the project's output coordinates with its area in the project's
// area units, and draws it filled, patterned and titled into the map.
// Rows come from the datasheet or, with an external source, from the loaded sheet whose
// columns External_Columns gives; 141 and 739 then list the rows they wrote for the write-back.

#include "core/TypeDefs.h"
#include "core/VnUnits.h"
#include "coords/PLSS_Footage.h"
#include "datasheet/DataGator.h"
#include "datasheet/Particle_Core.h"

#include <string>
#include <vector>

class Zb2D_Object;

struct poly_type {
    std::string Title;
    Pattern_Rec Pattern{};
    TPLSS PLS_Def;
    TParticles Particles;
    double Area = 0;
    xy_type Midpoint{};
};

class TGU_QuadStuff : public TDataGator {
public:
    using TDataGator::TDataGator;
    void Initialize() override;

    void Adjust_Label_Dimensions(double& label_size) const;
    // The row's title and pattern; the pattern starts from the defaults on every row.
    void load_title_and_pattern();
    void load_quadrilateral();
    bool load_pls_data(int GatorRow);
    void save_zb2d_polygon();

    Zb2D_Object* Zb2D = nullptr;
    TGatorString* Title = nullptr;
    TGatorString* Pattern = nullptr;
    TGatorLease* Lease = nullptr;
    TGatorXY *xy1 = nullptr, *xy2 = nullptr, *xy3 = nullptr, *xy4 = nullptr;
    bool zb_titles = false;
    double zb_text_size = 0;
    TColor zb_text_color = 0;
    LType zb_perimeter_ltype{};
    bool zb_fill_polygons = false;
    bool zb_plot_patterns = false;
    int area_column = 0;
    poly_type Poly;
    TVN_Units OutXYUnits = Units_Undefined;
    TVN_Units Output_Area_Units = Units_Undefined;
    int Decimals = 0;
    std::vector<int> External_Columns;

protected:
    // The eight corner columns, from the settings or the first eight external entries.
    void Define_Corners(const std::string& Section);
    void Define_Lease(const std::string& Section);
    // Title and pattern columns (external entries First and First + 1) and the drawing options.
    void Define_Drawing(const std::string& Section, int First);
};

class TClaim_Area_Compiler : public TGU_QuadStuff {
public:
    using TGU_QuadStuff::TGU_QuadStuff;
    void Initialize() override;
    void Process_Row(int GatorRow) override;
    bool Finalize() override;

    bool External_Source = false;
    std::vector<int> Output_Columns;
    std::vector<int> Written_Rows;
    bool Show_Total_Area = false;
    double Total_Area = 0;
};

class TClaim_Map_Compiler : public TGU_QuadStuff {
public:
    using TGU_QuadStuff::TGU_QuadStuff;
    void Initialize() override;
    void Process_Row(int GatorRow) override;
};

class TLease_Map_Compiler : public TGU_QuadStuff {
public:
    using TGU_QuadStuff::TGU_QuadStuff;
    void Initialize() override;
    void Process_Row(int GatorRow) override;
};

class TSpot_Lease_Compiler : public TGU_QuadStuff {
public:
    using TGU_QuadStuff::TGU_QuadStuff;
    void Initialize() override;
    void Process_Row(int GatorRow) override;

    bool External_Source = false;
    std::vector<int> Output_Columns;
    std::vector<int> Written_Rows;
    int x_sw_column = 0, y_sw_column = 0, x_nw_column = 0, y_nw_column = 0;
    int x_ne_column = 0, y_ne_column = 0, x_se_column = 0, y_se_column = 0;
};

class TCommand_Registry;
namespace Claim_Lease_Commands {
// 141, 142, 424 and 739.
void Register_Commands(TCommand_Registry& Registry);
}
