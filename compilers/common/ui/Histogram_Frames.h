#pragma once
// The histogram pages of the histogram commands (294, 328, 341, 486, 506, 702, 785). Every key
// lies in section HISTOGRAM, the layout page's in MULTIHIST; none of these frames reads its
// Parameter_1. The frames only store the keys; the histogram drawing reads them.
//  - Aspect (F_Histo_Aspect): FIXED_SIZE_RATIO and WIDTH_HEIGHT_RATIO, read and saved here.
//  - Bin colours (F_Histo_Bin_Color): radio tabs choose COLOR_SCHEME (0 Monochrome, 1 Discrete,
//    2 Hot->Cold->Hot, 3 Cold->Hot, 4 Table-Based); a code outside 0..4 marks no tab and is
//    saved back unchanged. "&Edit" picks COLORFILL_TABLE from the project's table list and
//    writes it at once; the preview shows one cell per table row, one white pixel apart.
//  - Bin size (F_Histo_Bin_Size): radio tabs choose X_SCALE_TYPE (0 Linear, 1 Logarithmic,
//    2 Custom) with the bin widths of each and the ten custom bins.
//  - Annotation (F_Histogram_Annotation): statistics, axis labels, Y scaling and two vertical
//    threshold lines; each option enables the controls that depend on it.
//  - Layout (F_Histogram_Layout): several histograms on a sheet; DIAGRAMS_PER_ROW only for 486.
//  - Legend (F_Histo_Legend): the statistical legend box.

#include "Frames/ui/Base_Frame.h"
#include "core/TypeDefs.h"

#include <array>

class TCheckBox;
class TRadioButton;
class TESBPosFloatEdit;
class TElSpinEdit;
class TElPageControl;
class TElTabSheet;
class TvnColorButton;
class TImage;
class TBitBtn;
class TEdit;
class TLabel;
class QPushButton;
class QToolButton;
class QWidget;

class THisto_Aspect_Frame : public TBase_Frame {
    Q_OBJECT
public:
    explicit THisto_Aspect_Frame(QWidget* AOwner);
    void Process() override;
    void Save() override;

    TCheckBox* Fixed_Size = nullptr;
    TESBPosFloatEdit* Ratio = nullptr;
};

class THisto_Bin_Color_Frame : public TBase_Frame {
    Q_OBJECT
public:
    explicit THisto_Bin_Color_Frame(QWidget* AOwner);
    void Process() override;
    void Save() override;
    void PC1MouseDown(int X, int Y);
    void Edit_Click();
    void Custom_PaintBox_Paint();

    TElPageControl* PC1 = nullptr;
    // Monochrome, Discrete, Hot->Cold->Hot, Cold->Hot, Table-Based.
    std::array<TElTabSheet*, 5> Sheets{};
    TvnColorButton *Monochrome = nullptr, *Background = nullptr, *Slight = nullptr, *Moderate = nullptr,
                   *Strong = nullptr;
    QPushButton* Edit_Button = nullptr;
    TLabel* Table_Label = nullptr;
    TImage* Custom_PaintBox = nullptr;

    int Color_Scheme = 0;
    std::string Table_Name;
    TColorfill_Array Colors;

private:
    bool fPictures_Loaded = false;
};

class THisto_Bin_Size_Frame : public TBase_Frame {
    Q_OBJECT
public:
    explicit THisto_Bin_Size_Frame(QWidget* AOwner);
    void Process() override;
    void Save() override;
    void PC1MouseDown(int X, int Y);

    TElPageControl* PC1 = nullptr;
    // Linear, Logarithmic, Custom.
    std::array<TElTabSheet*, 3> Sheets{};
    // Linear (0) and logarithmic (1) pages.
    std::array<TRadioButton*, 2> Automatic{}, Manual{};
    std::array<TElSpinEdit*, 2> Divisor{};
    std::array<TESBPosFloatEdit*, 2> Manual_Width{};
    TCheckBox* Confirm_Range = nullptr;
    TCheckBox* Sci_Notation = nullptr;
    std::array<TCheckBox*, 10> Bins{};
    std::array<TESBPosFloatEdit*, 10> Bin_Min{}, Bin_Max{};

    int Scale_Type = 0;

private:
    bool fPictures_Loaded = false;
};

class THistogram_Annotation_Frame : public TBase_Frame {
    Q_OBJECT
public:
    explicit THistogram_Annotation_Frame(QWidget* AOwner);
    void Process() override;
    void Update_Frame();
    void Help_Click();

    TCheckBox *Plot_Statistics = nullptr, *Verbose = nullptr, *Plot_X_Labels = nullptr, *Plot_Y_Labels = nullptr,
              *Plot_Percentages = nullptr;
    TBitBtn *Statistics_Font = nullptr, *X_Font = nullptr, *Y_Font = nullptr;
    TRadioButton *Auto_Y = nullptr, *Manual_Y = nullptr;
    TLabel* Y_Max_Label = nullptr;
    TESBPosFloatEdit* Y_Max = nullptr;
    // Threshold lines #1 and #2.
    std::array<TCheckBox*, 2> Plot_Threshold{}, Opaque{};
    std::array<TESBPosFloatEdit*, 2> Magnitude{};
    std::array<TBitBtn*, 2> Threshold_Font{};
    std::array<TImage*, 2> Threshold_Style{};
    std::array<TEdit*, 2> Caption{};
    QToolButton* Threshold_Help = nullptr;
};

class THistogram_Layout_Frame : public TBase_Frame {
    Q_OBJECT
public:
    explicit THistogram_Layout_Frame(QWidget* AOwner);
    void Process() override;

    QWidget* Per_Row_Panel = nullptr;
    TElSpinEdit* Per_Row = nullptr;
    TESBPosFloatEdit *Ratio = nullptr, *X_Spacing = nullptr, *Y_Spacing = nullptr;
};

class THisto_Legend_Frame : public TBase_Frame {
    Q_OBJECT
public:
    explicit THisto_Legend_Frame(QWidget* AOwner);
    void Process() override;

    TESBPosFloatEdit *Width = nullptr, *X_Offset = nullptr, *Height = nullptr, *Y_Offset = nullptr;
    TCheckBox *Plot_Title = nullptr, *Plot_Border = nullptr, *Hor_Dividers = nullptr, *Vert_Divider = nullptr;
    TEdit* Title = nullptr;
    TvnColorButton *Title_Color = nullptr, *Left_Color = nullptr, *Right_Color = nullptr;
    TImage *Border_LType = nullptr, *Hor_LType = nullptr, *Vert_LType = nullptr;
    // Left, Center, Right.
    std::array<TRadioButton*, 3> Left_Justification{}, Right_Justification{};
};

// Registers the six histogram frame classes.
void Register_Histogram_Frames();
