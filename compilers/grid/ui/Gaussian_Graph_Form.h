#pragma once
// The "Gaussian Concentration Graph" dialog of inverse-distance gridding: the concentration,
// K value and minimum distance of the Gaussian damping, with the weight factor drawn against
// distance up to a maximum range. The gridding-method options open it from "View Graph".

#include "gridding/Neighbour_Queues.h"

#include <QDialog>

#include <memory>
#include <vector>

class QCheckBox;
class QDoubleSpinBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QSpinBox;

// A typed K value outside 1.01 .. 10.0: below becomes 1.01, above becomes 1.10.
double K_Value_Within_Bounds(double Value);
// The spin buttons: up adds 0.01; down subtracts 0.01 only while above 1.01.
double K_Value_Up(double Value);
double K_Value_Down(double Value);

// The graph in a W x H box whose digits are Text_Height high: its axes, and the curve from
// (O.x, m) through one point per Minor of distance, while x < W - m. Empty curve when no
// positive pixel step fits.
struct TGaussian_Graph_Geometry {
    int Margin = 0;
    int Origin_X = 0, Origin_Y = 0;
    int Plot_Width = 0, Plot_Height = 0;
    std::vector<std::pair<int, int>> Curve;   // pixel points of the curve, from the start point
    std::vector<std::pair<int, double>> Labels;  // x pixel of each distance label and its distance
};
TGaussian_Graph_Geometry Gaussian_Graph_Geometry(int W, int H, int Text_Height, double Max_Range, double Minor,
                                                 double Major, const TConcentration& Conc);

class TGaussGraph : public QDialog {
public:
    TGaussGraph(QWidget* Owner, double XY_Distance, double Min_Offset, int Concentration_Value, double K);
    ~TGaussGraph() override;

    void Update_Ranges();
    void Update_Concentration();
    void Values(double& Min_Offset, int& Concentration_Value, double& K) const;

    double Minor = 0, Major = 0;
    std::unique_ptr<TConcentration> Conc;
    QWidget* PB = nullptr;
    QSpinBox* Concentration = nullptr;
    QDoubleSpinBox* KValue = nullptr;
    QGroupBox* UseMinDistance = nullptr;
    QLineEdit* MinOffset = nullptr;
    QLineEdit* MaxRange = nullptr;
    QPushButton* OkButton = nullptr;
    QPushButton* CancelButton = nullptr;

private:
    void MaxRangeExit();
};

// Shows the dialog modally; on OK the edited values and true, otherwise false and the values
// untouched.
bool Show_Gaussian_Graph(double& MinOffset, int& Concentration, double& K_Value, double XY_Distance);
