#pragma once
// The 3D reference cage page (F_Cage): the box around a 3D scene with side, base and top
// panels, grid lines per face, coordinate and distance labels along its edges and a small north
// arrow, all in section CAGE (the base Save writes the bindings). Extents come from the output
// dimensions, automatically from the map, or manually. For command 1061 the cage shrinks to a
// base plane: only base panel, base grid and base labels are offered and CONVERT_Z is neither
// shown nor saved. A preview sketches the cage with the current choices.

#include "Frames/ui/Base_Frame.h"

#include <array>

class TRadioButton;
class TCheckBox;
class TESBPosFloatEdit;
class TvnColorButton;
class TImage;
class TElSpinEdit;
class TElGroupBox;
class TEdit;
class TBitBtn;
class TElPageControl;
class QPushButton;
class QLabel;

class TCage_Frame : public TBase_Frame {
    Q_OBJECT
public:
    explicit TCage_Frame(QWidget* AOwner);
    void Process() override;
    void Update_Frame();
    void Toggle_Panels(bool On);
    void Toggle_Grids(bool On);
    void Toggle_Axis_Labels(bool On);
    void Toggle_Distance_Labels(bool On);
    void DimensionsButtonClick();
    void Draw_Preview();

    TElPageControl* PC1 = nullptr;
    std::array<TRadioButton*, 3> Dimension_Method{};
    QPushButton* Dimensions_Button = nullptr;
    QWidget* Manual_Panel = nullptr;
    std::array<TESBPosFloatEdit*, 6> Extents{};  // X min, X max, Y min, Y max, Z min, Z max
    std::array<QWidget*, 3> Z_Row{};
    TElGroupBox *XY_Group = nullptr, *Z_Group = nullptr, *XY_Decimals_Group = nullptr, *Z_Decimals_Group = nullptr;
    TRadioButton *XY_Manual = nullptr, *XY_Automatic = nullptr, *Z_Manual = nullptr, *Z_Automatic = nullptr;
    TESBPosFloatEdit *XY_Interval = nullptr, *Z_Interval = nullptr;
    TCheckBox *Convert_XY = nullptr, *Convert_Z = nullptr;
    // West, East, South, North, Base, Top
    std::array<TCheckBox*, 6> Panels{}, Grids{};
    std::array<TvnColorButton*, 6> Panel_Colors{};
    TImage* Grid_LType = nullptr;
    // Coordinate (0) and distance (1) labels: corners SW NW NE SE, top W N E S, base W N E S.
    std::array<std::array<TCheckBox*, 4>, 2> Corner_Labels{}, Top_Labels{}, Base_Labels{};
    std::array<QWidget*, 2> Corner_Column{}, Top_Column{};
    std::array<TBitBtn*, 2> Fonts{};
    std::array<TESBPosFloatEdit*, 2> Offsets{};
    std::array<TCheckBox*, 2> Leaders{};
    TCheckBox* North_Arrow = nullptr;
    TESBPosFloatEdit* Distance_Divisor = nullptr;
    TEdit* Distance_Suffix = nullptr;
    TRadioButton *XY_Dec_Automatic = nullptr, *XY_Dec_Manual = nullptr, *Z_Dec_Automatic = nullptr,
                 *Z_Dec_Manual = nullptr;
    TElSpinEdit *XY_Decimals = nullptr, *Z_Decimals = nullptr;
    TImage* Image = nullptr;
};
