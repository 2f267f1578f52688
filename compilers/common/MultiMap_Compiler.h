#pragma once
// The multivariate symbol map builder that the grid (972), solid (1009) and lithology (443)
// multimaps feed: up to 199 elements (grids, solid layers or lithology types), each with a
// title, a fill pattern and, at each map location, its share of the total. A symbol shows the
// shares as a pie, a starburst, a bar chart, a spidergram or one square in the blended colour.
//
// Options, read once by the constructor from the command's section ("LITH_MULTIMAP" 443,
// "GRID_MULTIMAP" 972, "SOLID_MULTIMAP" 1009): "DIAGRAM_TYPE", "DIAGRAM_RADII", "NORMALIZE",
// "PATTERNS", "BORDERS", "LABEL_WEDGES", "INCLUDE_ID", "INCLUDE_THICKNESS", "INCLUDE_VOLUME",
// "FONT_SIZE", "THICKNESS_DECIMALS", "THICKNESS_SUFFIX", "MULTIPLIER", "VOLUME_DECIMALS",
// "VOLUME_SUFFIX"; and "PERI2D" "SYMKEY" for the symbol key handed to the peripherals.
//
// Process_Grids walks the first grid's lattice every DIAGRAM_RADII nodes; each element's share
// is its grid's sum over the nodes within DIAGRAM_RADII nodes of the lattice node. A neighbourhood
// that touches a null node gives a negative total and no symbol there. A step below 1 is refused
// before anything is drawn.

#include "core/TypeDefs.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

class TVN_Grid;
class Zb2D_Object;

class TMultiMap_Compiler {
public:
    static constexpr int Max_Elements = 200;

    struct TElement {
        std::string Title;
        Pattern_Rec Pattern{};
        std::string File_Name;
        double Percent = 0;
        double Min_Azimuth = 0, Max_Azimuth = 0;
        double Radius = 0;
        double Sum = 0;
        std::unique_ptr<TVN_Grid> Grid;
        std::int64_t Layer_Number = 0;
        std::int32_t Population = 0;
        double G = 0;
        double Thickness = 0, Volume = 0;
    };

    explicit TMultiMap_Compiler(std::uint32_t aCommand);
    ~TMultiMap_Compiler();
    TMultiMap_Compiler(const TMultiMap_Compiler&) = delete;
    TMultiMap_Compiler& operator=(const TMultiMap_Compiler&) = delete;

    // The option section of a multimap command; empty for any other number.
    static std::string Section_Of(std::uint32_t aCommand);

    // Fills slot Elements and advances it, except at the last slot, which no loop reaches: the
    // first add that lands there warns once that the element and any later ones are left out.
    void Initialize_Element(const std::string& Title, const Pattern_Rec& Pattern, const std::string& File_Name);
    // Samples the element grids, draws the symbols (and the key) and frees the grids. False when
    // DIAGRAM_RADII is below 1 or the user aborts.
    bool Process_Grids();
    // One symbol from the current Percent values; nothing when no element is in use.
    void Plot_Diagram(double X_Midpoint, double Y_Midpoint);
    void Plot_Symbol_Key();

    std::uint32_t Command = 0;
    std::array<TElement, Max_Elements + 1> Element;  // 1 .. 200; slot 0 unused
    std::int32_t Elements = 1;
    std::int32_t Diagram_Type = 0;
    std::int32_t Diagram_Radii = 0;
    bool Normalize = false, Patterns = false, Borders = false;
    bool Label_Wedges = false, Include_ID = false, Include_Thickness = false, Include_Volume = false;
    double Font_Scaler = 0;
    std::int32_t Thickness_Decimals = 0;
    std::string Thickness_Suffix;
    double Volume_Multiplier = 0;
    std::int32_t Volume_Decimals = 0;
    std::string Volume_Suffix;
    std::int32_t Search_Radius = 0;
    double Max_Radius = 0;
    Zb2D_Object* Zb2D = nullptr;

private:
    int In_Use() const;
    void Plot_Wedges(double x, double y);
    void Plot_Bars(double x, double y);
    void Plot_Spider(double x, double y);
    void Plot_Blend(double x, double y);
    bool fOverflow_Warned = false;
};
