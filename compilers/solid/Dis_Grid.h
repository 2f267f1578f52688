#pragma once
// A groundwater model's block-centred grid read from a discretization listing (".disvn"), and
// the sampling of a solid into its cells, layer by layer, for the matrix and zone files.

#include "core/TypeDefs.h"

#include <string>
#include <vector>

class TSolid;

using TText_Lines = std::vector<std::string>;

struct TCell {
    TCell() = default;
    TCell(double x, double y, double wd, double ht) : center{x, y}, width(wd), height(ht) {}
    xy_type center{};
    double width = 0, height = 0, elevation = 0;
    // Edges included: a voxel on a shared edge belongs to both cells.
    bool PointInCell(const xy_type& pt) const
    {
        return pt.X >= center.X - width / 2 && pt.X <= center.X + width / 2 && pt.Y >= center.Y - height / 2 &&
               pt.Y <= center.Y + height / 2;
    }
};

enum class TDis_Method { Closest, Lowest, Highest, Most_Common, Average, Median, Weighted_Mean, Harmonic_Mean };

// The token readers consume the text from the left.
std::string Dis_Next(const std::string& s);
int Dis_GetInteger(std::string& s);
double Dis_GetFloat(std::string& s);

class TDisGrid {
public:
    xy_type SW_Origin{};
    double N_Edge = 0;
    double angle = 0;
    int RowCnt = 0, ColCnt = 0, LayerCnt = 0;
    std::vector<std::string> Grids;
    std::vector<double> RowHeights;  // first row northernmost
    std::vector<double> ColWidths;   // first column westernmost
    bool UseAvgWt = false;

    // Missing or unreadable file: false without a message; a bad header or counts, or a file
    // that ends early, are reported. SimpleLayerHeights stops after the row heights.
    bool LoadDiscreticationFile(const std::string& fn, bool SimpleLayerHeights);
    bool Parse(const TText_Lines& lines, const std::string& fn, bool SimpleLayerHeights);
    bool Valid() const { return LayerCnt > 0 && RowCnt > 1 && ColCnt > 1; }
    // Surface 0 is the top of layer 1, surface k the bottom of layer k.
    const TCell& Zone(int surface, int col, int row) const
    {
        return ZoneMatrix[(static_cast<std::size_t>(surface) * ColCnt + col) * RowCnt + row];
    }
    void Generate_Layer(int k, TText_Lines& output, TDis_Method method, bool tie, const TSolid& solid) const;
    double Cell_Value(const TCell& top, const TCell& bottom, TDis_Method method, bool tie, const TSolid& solid) const;

private:
    std::vector<TCell> ZoneMatrix;
};

bool Run_Solid_To_Matrix();
bool Run_Solid_To_Zones();
