#pragma once
// Algorithms 17 "Trend Solid" and 18 "Trend Solid Residuals" over the polynomial trend of the
// control points (TTrend_Modeler): the first stores the trend at each voxel centre, with the
// TREND_SOLID low and high replacements; the second replaces every control point's G by its
// residual (G minus trend) and stores the inverse-square-distance mean of the residuals, as
// absolute values with TREND_SOLID_RESIDUALS ABSOLUTES. Both run on the calling thread.

#include "modelling/Modeler_Core.h"
#include "modelling/TrendSolid.h"

#include <memory>

class TModeler_Trend_Solid : public TModeler_Core {
public:
    std::unique_ptr<TTrend_Modeler> Trendo;
    // False when the fit fails (its error line is written) or after an abort.
    bool Process_Model() override;
    void Interpolate_Voxel(const xyz_type& Node_Global, int X, int Y, int Z) override;
};

class TModeler_Trend_Residuals : public TModeler_Core {
public:
    std::unique_ptr<TTrend_Modeler> Trendo;
    bool Process_Model() override;
};

// The trend of Control_Points of the given order, fitted; null when the fit fails.
std::unique_ptr<TTrend_Modeler> Fit_Control_Point_Trend(int Order);
