#pragma once
// TVarioMatrix, the variogram matrix: one chart document that sums up a variography run. Its
// first row holds the lag-search settings, the search spokes over the data area, a rose of the
// experimental semivariances and a scatter of every lag; then each model that VARIO INCLUDE_...
// names gets a row of its parameters (the best one framed), its range rose and one small
// semivariogram per search direction, wrapping after VARIO VARIOGRAMS_PER_ROW cells. Cells are
// unit squares on a pitch of 1.2. The caller takes the document over and saves it.

#include "core/TypeDefs.h"

#include <memory>

class TGeoStat;
class Zb2D_Object;

class TVarioMatrix {
public:
    TVarioMatrix();
    ~TVarioMatrix();
    TVarioMatrix(const TVarioMatrix&) = delete;
    TVarioMatrix& operator=(const TVarioMatrix&) = delete;

    std::unique_ptr<Zb2D_Object> Zb2D;

    // Builds the document; Map_Rect is the XY extent of the data points. Always true.
    bool Create_Matrix_Diagram(const Rectangle_Type& Map_Rect, const TGeoStat& Geostats);
};

// Draws the matrix of the run over the points' XY extent, saves it to a temporary 2D diagram
// ("Variograms" prefix) as the "variogram-matrix 2D diagram" and shows it in a 2D viewer; false
// when it could not be saved.
bool Show_Variogram_Matrix(const Rectangle_Type& Map_Rect, const TGeoStat& Geostats);
