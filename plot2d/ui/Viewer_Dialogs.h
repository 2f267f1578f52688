#pragma once
// The small dialogs of the 2D viewer's actions: new-borehole options (settings ADD_BOREHOLE),
// a new subsite, a new table's name, the clip rectangle, the diagram extents and the coordinate
// projection with its vertical units (settings VN2D_PROJ). Each is made for one use; invalid
// input is answered through the dialog service and the dialog stays open. Main thread only.

#include "core/VnUnits.h"

#include <QDialog>

#include <string>
#include <vector>

class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class TDimSet;
class TGPrime;
class TVNFileEdit;
class TfrProjSys;

class TNewBHDlg : public QDialog {
public:
    explicit TNewBHDlg(QWidget* Parent = nullptr);
    // The four ADD_BOREHOLE keys from the controls.
    void Save_Settings();
    QRadioButton* FromSurfaceRb = nullptr;
    QRadioButton* FixedElevationRb = nullptr;
    QRadioButton* NoneRb = nullptr;
    TVNFileEdit* SurfaceGridFileEd = nullptr;
    QLineEdit* FixedElevationEd = nullptr;
    QLineEdit* TotalDepthEd = nullptr;
};
// True on OK; the settings are stored on OK only.
bool Edit_New_Borehole_Options();

class TdlgNewSubsite : public QDialog {
public:
    explicit TdlgNewSubsite(QWidget* Parent = nullptr);
    // True on OK with the trimmed name; the dimensions go into Dims.
    bool Execute(TDimSet& Dims, std::string& Subsite_Name);
    // The dimensions are valid (else the status label says why and shows).
    bool OkBtnClick();
    QLineEdit* Name_Edit = nullptr;
    QLineEdit* Min_Edits[3] = {};
    QLineEdit* Max_Edits[3] = {};
    QLabel* Status_Label = nullptr;
    TDimSet* FDims = nullptr;
};

class TNewTableFrm : public QDialog {
public:
    TNewTableFrm(const std::string& Kind, const std::vector<std::string>& Tables, QWidget* Parent = nullptr);
    // Accepts a usable name (asking before an existing one); false keeps the dialog open.
    bool OkBtnClick();
    QLineEdit* TablenameEd = nullptr;
    std::vector<std::string> TableList;
};
bool Ask_New_Table_Name(const std::string& Kind, std::string& Name, const std::vector<std::string>& TableList,
                        bool& Exists);

class TClipVNZFrm : public QDialog {
public:
    TClipVNZFrm(double XMin, double YMin, double XMax, double YMax, QWidget* Parent = nullptr);
    void ProjectBtnClick();
    // Accepts a rectangle that overlaps the given one.
    bool OkBtnClick();
    double xmin, ymin, xmax, ymax;
    QLineEdit* XMinRe = nullptr;
    QLineEdit* YMaxRe = nullptr;
    QLineEdit* XMaxRe = nullptr;
    QLineEdit* YMinRe = nullptr;
};
bool Edit_Clip_Rectangle(double& XMin, double& YMin, double& XMax, double& YMax);

class TZbBoundsFrm : public QDialog {
public:
    TZbBoundsFrm(double XMin, double YMin, double XMax, double YMax, TGPrime* Document, QWidget* Parent = nullptr);
    void RescanBtnClick();
    void ProjectBtnClick();
    // Adds Step to all four margins.
    void UpDownClick(int Step);
    bool OkBtnClick();
    double XMin, YMin, XMax, YMax;
    TGPrime* Document;
    QLineEdit* YMaxEd = nullptr;
    QLineEdit* XMinEd = nullptr;
    QLineEdit* XMaxEd = nullptr;
    QLineEdit* YMinEd = nullptr;
    QDoubleSpinBox* TopMarginEd = nullptr;
    QDoubleSpinBox* LeftMarginEd = nullptr;
    QDoubleSpinBox* RightMarginEd = nullptr;
    QDoubleSpinBox* BottomMarginEd = nullptr;
    QWidget* ProjectBtn = nullptr;

private:
    void Show_With_Margins(double x0, double y0, double x1, double y1);
};
bool Edit_Diagram_Extents(double& XMin, double& YMin, double& XMax, double& YMax, TGPrime& Document);

class TfrCoordProj : public QDialog {
public:
    explicit TfrCoordProj(QWidget* Owner = nullptr);
    // Pages of mask 118, degree formats, radio tabs with units; the vertical group only with
    // ShowVert; the settings' projection shown.
    void Initialize(bool ShowVert);
    void SetProjSystem(const TUnitz& U);
    TUnitz GetProjSystem() const;
    void SetHelp(const std::string& Topic) { Help_str = Topic; }
    void Load_Unitz();
    void Save_Unitz();
    // OK: Unitz from the frame (and the vertical buttons when shown), stored in VN2D_PROJ.
    void OkBtnClick();

    TfrProjSys* HorizontalProjectionUnits = nullptr;
    QGroupBox* gbVertical = nullptr;
    QRadioButton* rbVFeet = nullptr;
    QRadioButton* rbVMeters = nullptr;
    TUnitz Unitz;
    std::string Help_str = "zb3d_convert";
};
bool Pick_Coordinate_Projection(QWidget* AOwner, const std::string& Caption, const std::string& HelpStr, bool ShowVert,
                                TUnitz& Unitz);
