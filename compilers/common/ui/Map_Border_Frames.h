#pragma once
// The map border page (F_Map_Border_Cartoon) and the margins page of vertical images
// (F_Margins).
//  - The border page sets axes on the four sides (BORDER_PLOT_*_AXIS, BORDER_BORDER_LTYPE), tick
//    marks (BORDER_TICK_STYLE: 0 none, 1 inside, 2 outside, 3 both; BORDER_TICK_SIZE), tick
//    labels and axis titles per side with their sizes and colours, major and minor grid lines,
//    the outer perimeter and CLIP_LABELS; all keys lie in section PERI2D whatever its
//    Parameter_1. A cartoon of a bordered map (409 x 401, the global window x 47..453,
//    y 147..553) shows every choice at once; switched-off items are drawn dotted in silver.
//    A size edit whose text is no number saves -1.7e308.
//  - The margins page sets uniform margins (four pixel counts) or per-row margins from four
//    datasheet columns, in section VERTICAL_IMAGE; command 824 offers only the pixel counts.

#include "Frames/ui/Base_Frame.h"
#include "compilers/common/VnCanvasTools.h"

#include <array>

class TCheckBox;
class TESBPosFloatEdit;
class TvnColorButton;
class TImage;
class TRadioButton;
class TElSpinEdit;
class TComboBox;
class TElGroupBox;

class TMap_Border_Cartoon_Frame : public TBase_Frame {
    Q_OBJECT
public:
    explicit TMap_Border_Cartoon_Frame(QWidget* AOwner);
    void Process() override;
    void Save() override;
    void draw_cartoon();
    void Update_Frame();
    // The six line-style pictures: the line-type dialog on that picture's line type.
    void Ltype_Click(int Index);

    // W, E, S, N
    std::array<TCheckBox*, 4> Titles{}, Labels{}, Axes{};
    TESBPosFloatEdit *Title_Size = nullptr, *Label_Size = nullptr, *Tick_Size = nullptr;
    TvnColorButton *Title_Color = nullptr, *Label_Color = nullptr;
    TCheckBox *Inside = nullptr, *Outside = nullptr, *Horizontals = nullptr, *Verticals = nullptr,
              *Perimeter = nullptr, *Plot_Minor = nullptr, *Clip_Labels = nullptr;
    // Axis, horizontal major, horizontal minor, vertical major, vertical minor, perimeter.
    std::array<TImage*, 6> Ltype_Images{};
    std::array<LType, 6> Ltypes{};
    TImage* Cartoon = nullptr;
    int Tick_Style = 0;
    TVnCanvasTools Tools;
};

class TMargins_Frame : public TBase_Frame {
    Q_OBJECT
public:
    explicit TMargins_Frame(QWidget* AOwner);
    void Process() override;
    void UpdateDataCols() override;
    void Toggle();
    void Set_Uniform_Margins(int Left, int Right, int Top, int Base);

    TRadioButton *Uniform = nullptr, *Variable = nullptr;
    TElGroupBox *Pixels_Group = nullptr, *Columns_Group = nullptr;
    std::array<TElSpinEdit*, 4> Margins{};  // left, right, top, base
    std::array<TComboBox*, 4> Columns{};
};
