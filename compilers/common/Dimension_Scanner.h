#pragma once
// Proposes the project's model dimensions from the boreholes or a datasheet: the envelope of their paths, a
// horizontal resolution by the user's method (average nearest-neighbour distance, a fixed
// spacing or node counts) and a vertical one, then widening of flat axes, margins, tidy values
// and an expanded perimeter. The result is saved as the dimensions of the chosen subsite.
// Also finishes dimensions imported from elsewhere by the same rules. Main thread only.

#include "datasheet/DataGator.h"
#include "settings/DimSet.h"

#include <cstdint>
#include <vector>

class TSuperGrid;

// Collects the X, Y (and Z) points of a datasheet's enabled rows, in the project's output units.
class TDatasheetScanner : public TDataGator {
public:
    using TDataGator::TDataGator;
    void Initialize() override;
    bool Finalize() override;
    void Process_Row(int GatorRow) override;

    struct TPoint {
        double X, Y, Z;
    };
    TGatorXY* XY = nullptr;
    TGatorReal* Z1 = nullptr;
    bool scan_z = false;
    // X, Y, Z columns of an external data source (three entries), else empty.
    std::vector<int> External_Columns;
    bool compute_amhd = false;
    std::vector<TPoint> Particles;
    // For each point the smallest planar distance to any later point (zeros included), averaged.
    double amhd = 0;
};

class TScanner {
public:
    TScanner() = default;
    virtual ~TScanner() = default;
    TScanner(const TScanner&) = delete;
    TScanner& operator=(const TScanner&) = delete;

    // Every option the scan uses, re-read at the start of each operation.
    void Read_Options();
    // Loads the stored dimensions of "SCAN_LOGS" "SCAN_SITE" (or of the full project when that
    // subsite is gone); raises when neither exists.
    void Select_Subsite();
    // Command 663. Ends without a change when the envelope cannot be made, on abort, or when
    // a fixed spacing is not above 0.
    void Scan_Borehole_Limits();
    // Command 664. Ends without a change when no row gives a point or the average minimum
    // distance of method 0 is 0.
    void Scan_Datasheet_Limits(TSuperGrid* Datasheet, const std::vector<int>& Columns);
    void Set_Z_Resolution();
    void Finish_Dimensions();
    void Widen_Flat_Axes();
    void Tidy_Dimensions();
    static double Tidy_Spacing(double Min, double Max, std::int32_t Nodes);
    void Expand_Perimeter();
    void Publish_Dimensions();
    void Adjust_Dimensions();

    // X and Y from the fixed spacing, the node counts or (method 0) ave_min_dist; then the
    // refinement when XY_50X50 and method 0. False (and a message) when a spacing the user
    // fixed is not above 0.
    bool Apply_XY_Method();
    // Shrinks both spacings by 10 % until both node counts reach 50 (when the rule allows).
    void Refine_To_50x50();

    std::int32_t x_column = 0, y_column = 0, z_column = 0;
    bool scan_z = false;
    double ave_min_dist = 0;
    bool User_Scan_All_Logs = false;
    std::int32_t User_XY_Method = 0;
    double User_XY_Multiplier = 0;
    double User_XY_Spacing = 0;
    std::int32_t User_X_Nodes = 0, User_Y_Nodes = 0;
    std::int32_t User_Z_Method = 0;
    double User_Z_Spacing = 0;
    std::int32_t User_Z_Nodes = 0;
    bool User_Clean_Data = false;
    double User_H_Margin = 0, User_V_Margin = 0;
    bool User_Expand = false;
    double User_Expand_Dist = 0;
    bool User_50x50 = false;

    TDimSet fDims;
};

// Command 663.
void Scan_Borehole_Dimensions();
// Command 664 on the datasheet, or on an external source's grid with its X, Y, Z columns.
void Scan_Datasheet_Dimensions(TSuperGrid* Datasheet, const std::vector<int>& Columns);
// Copies aDims (with its subsite name) into a scanner and finishes them.
void Adjust_Imported_Dimensions(const TDimSet& aDims);

inline constexpr const char* Zero_Distance_Text = "The average minimum distance is 0.\r\nCheck your resolution settings.";
// The text shown when a fixed spacing is not above 0.
inline constexpr const char* Spacing_Not_Positive_Text = "The spacing must be greater than 0.\r\nCheck your resolution settings.";
