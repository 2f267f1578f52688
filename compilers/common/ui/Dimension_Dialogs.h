#pragma once
// The three small windows of the project dimensions, each modal and freed by its opener:
// - the dimension-buffer dialog after a polygon import: Yes accepts the import and writes the
//   tidy-increment, margin and perimeter settings back ("SYS" "CLEAN_DATA", "H_MARGIN",
//   "V_MARGIN", "EXPAND_PERIMETER", "EXPANSION_DISTANCE"); Cancel leaves them;
// - the preview: node counts, memory need (8 bytes a node) and a wire-frame cartoon of the open
//   project's model box with its grid lines; a spacing at or below 0 (or one that would draw
//   more lines than a screen holds) draws no grid lines of that axis;
// - the output-dimensions window: a project-dimensions frame bound to the open project, whose
//   edits go into the project as they are typed. Install_Dimension_Windows makes it the window
//   that "Dimensions" buttons and the "Update Project Dimensions" question open.

#include <QDialog>

#include <string>
#include <vector>

class QGroupBox;
class QImage;
class QLabel;
class QPaintEvent;
class QPushButton;
class QSlider;
class TDimSet;
class TElGroupBox;
class TESBFloatEdit;
class TProject_Dimensions_Frame;

class TdlgDimBuffer : public QDialog {
    Q_OBJECT
public:
    explicit TdlgDimBuffer(QWidget* Owner);
    void FormShow();
    // Writes the options back when the result is Yes.
    void FormClose();
    void btnHelpClick();

    QPushButton* btnYes = nullptr;
    QPushButton* btnNo = nullptr;
    QPushButton* btnHelp = nullptr;
    TElGroupBox* Adjust = nullptr;
    TESBFloatEdit* H_Margin = nullptr;
    TESBFloatEdit* V_Margin = nullptr;
    TElGroupBox* Expand_Perimeter = nullptr;
    TESBFloatEdit* Expansion_Distance = nullptr;
    QLabel* XY_Units = nullptr;
};
// True when the dialog closed with Yes.
bool Ask_Dimension_Buffer(QWidget* Owner);

// A point of the model box in the preview's perspective, before fitting to the paint box.
struct TPreview_View {
    int Skew = 5, Tilt = 5, Exag = 5;
    double Eye = 1;
    double Min_X = 0, Min_Y = 0, Max_X = 1, Max_Y = 1;
    double Scale = 1, Offset_X = 0, Offset_Y = 0;
};
void Project_Point(const TDimSet& Dims, const TPreview_View& View, double x, double y, double z, double& Sx, double& Sy);
// Eye distance, bounding box of the eight projected corners, scale and offsets for a paint box.
void Fit_View(const TDimSet& Dims, TPreview_View& View, int Width, int Height);
// The grid values of an axis from Min by Spacing up to Max (at least Min itself); none for a
// spacing at or below 0, or more than Max_Preview_Lines of them.
inline constexpr int Max_Preview_Lines = 10000;
std::vector<double> Preview_Grid_Values(double Min, double Max, double Spacing);

class TProjectPreviewForm : public QDialog {
    Q_OBJECT
public:
    explicit TProjectPreviewForm(QWidget* Owner);
    void FormCreate();
    // Draws the cartoon of the open project into Image (the paint box's picture).
    void Pic1Paint(QImage& Image);

    QWidget* Pic1 = nullptr;
    QSlider* Skew_Slider = nullptr;
    QSlider* Tilt_Slider = nullptr;
    QSlider* Exag_Slider = nullptr;
    QLabel *XNodes = nullptr, *YNodes = nullptr, *ZNodes = nullptr;
    QLabel *NodesPerLayer = nullptr, *TotalNodes = nullptr, *RequiredMemory = nullptr;
    TPreview_View View;
};
void Show_Project_Preview();

class TOutput_Info_Form : public QDialog {
    Q_OBJECT
public:
    explicit TOutput_Info_Form(QWidget* Owner);
    ~TOutput_Info_Form() override;
    void FormCreate();

    QPushButton* OK_Button = nullptr;
    QGroupBox* gbDimensions = nullptr;
    TProject_Dimensions_Frame* Project_Dimensions_Frame = nullptr;
};
void Show_Output_Dimensions_Window(bool Flag);

// The output-dimensions window into its hook, and the rescan after a change of the project's
// coordinates into the project's hooks.
void Install_Dimension_Windows();
