#pragma once
// The map peripherals page (F_Peri2D): a title, a title block, a north arrow, a scale bar, an
// image, a perimeter frame and the seven legends (aquifers, well construction, model colours,
// lithology, hydrostratigraphy, stratigraphy, symbols), all in the section Parameter_1 ("PERI2D",
// or "PERI2D_LOCMAP" for a location map, which offers only title, title block, north arrow,
// scale bar, image and perimeter). Each element has a tab of PC1 whose check image is its on/off
// key, a page of settings and, except the perimeter, four position spinners (PREFIX_X, _Y, _W,
// _H; the hydrostratigraphy legend's prefix is "HydroKey") tied to a placement box in the layout
// preview. Only offered elements are bound, read or saved. Layout slots 1..5 are the files
// "<Parameter_1>_Settings_<n>.VnMnu" in the program-data folder (the section's script lines,
// UTF-8); "Default Layout" is the section Parameter_1 of the shipped ProjectDefaults.ini.
// Process first runs the peripherals settings upgrade (Check_Peripherals_Version).

#include "Frames/ui/Base_Frame.h"
#include "compilers/common/Scaler.h"

#include <QImage>

#include <array>
#include <memory>

class TElPageControl;
class TElTabSheet;
class TElFloatSpinEdit;
class TElSpinEdit;
class TSmartPaintBox;
class TEdit;
class TCheckBox;
class TRadioButton;
class TElGroupBox;
class TESBPosFloatEdit;
class TvnColorButton;
class TVNFileEdit;
class TImage;
class TComboBox;
class QPushButton;
class QFrame;
class QMenu;

class TPeri2D_Frame : public TBase_Frame {
    Q_OBJECT
public:
    // The elements in the order they are created, bound, saved and painted.
    enum TElement { eAquaKey, eBlock, eColorKey, eConstKey, eImage, eLithKey, eNorth, ePerimeter, eScaleBar,
                    eHydroKey, eStratKey, eSymKey, eTitle, Element_Count };
    struct TPeri_Element {
        std::string Key;             // on/off key and key prefix
        std::string Position_Prefix; // prefix of the four position keys
        std::string Box_Caption;
        bool Width_Based_On_Height = false;
        TElTabSheet* Sheet = nullptr;
        TElFloatSpinEdit *X = nullptr, *Y = nullptr, *W = nullptr, *H = nullptr;
        TSmartPaintBox* Box = nullptr;
        bool Include = false;
        bool Plot = false;
    };
    // A pattern legend's page controls.
    struct TPattern_Legend {
        TEdit* Title = nullptr;
        TElFloatSpinEdit *Title_Size = nullptr, *Box_Width = nullptr;
        TRadioButton *Sort_Name = nullptr, *Sort_GValue = nullptr;
        TCheckBox* Show_Pats = nullptr;
    };

    explicit TPeri2D_Frame(QWidget* AOwner);
    ~TPeri2D_Frame() override;
    void Process() override;
    void Save() override;

    bool Location_Map() const;
    void PC1_OnMouseDown(int X, int Y);
    void PC1_OnChange();
    void Change(QWidget* Sender);
    void Flip();
    void Draw_Perimeter();
    void Change_Preview_Size();
    // Slot 1..5.
    void Save_Layout(int Slot);
    void Load_Layout(int Slot);
    void Load_Default_Layout();
    std::string Layout_File(int Slot) const;
    void ColorKey_Scheme_OnClick();

    std::array<TPeri_Element, Element_Count> Elements;
    TScaler Scaler;
    bool Initializing = false;
    int ColorKey_Scheme = 0;
    std::string ColorKey_Table;

    TElPageControl* PC1 = nullptr;
    TElTabSheet* Legends_Sheet = nullptr;
    QWidget* Work_Area = nullptr;
    QWidget* Map = nullptr;
    QFrame* Perimeter = nullptr;
    QPushButton* Refresh_Button = nullptr;
    QPushButton* Options_Button = nullptr;
    QMenu* Options_Popup = nullptr;
    QImage Map_Cartoon, ColorKey_Image, SymKey_Image;

    std::array<TPattern_Legend, 5> Pattern_Legends;  // aquifer, construction, lithology, hydro, strat
    // Title block
    TElGroupBox *Block_Plot_Logo = nullptr, *Block_Plot_Comments = nullptr;
    TVNFileEdit* Block_Logo_File = nullptr;
    std::array<TEdit*, 6> Block_Company{};
    TEdit* Block_Project = nullptr;
    std::array<TEdit*, 8> Block_Revision{};
    TElSpinEdit *Block_Logo_Width = nullptr, *Block_Title_Height = nullptr, *Block_Comment_Height = nullptr;
    // Colour legend
    TElPageControl* ColorKey_Page_Control = nullptr;
    TElTabSheet* ColorKey_Scheme_Sheet = nullptr;
    TElGroupBox *ColorKey_Plot_Title = nullptr, *ColorKey_Manual_Labs = nullptr;
    TEdit *ColorKey_Title = nullptr, *ColorKey_Prefix = nullptr, *ColorKey_Suffix = nullptr;
    TCheckBox *ColorKey_Bold = nullptr, *ColorKey_Underline = nullptr, *ColorKey_Fill_Background = nullptr,
              *ColorKey_Border = nullptr, *ColorKey_Cells = nullptr, *ColorKey_Ticks = nullptr,
              *ColorKey_SciNot = nullptr, *ColorKey_Manual_Decimals = nullptr, *ColorKey_Decimate = nullptr,
              *ColorKey_Descending = nullptr;
    TvnColorButton* ColorKey_Background_Color = nullptr;
    TImage *ColorKey_Border_LType = nullptr, *ColorKey_Cell_LType = nullptr, *ColorKey_Tick_LType = nullptr;
    TElSpinEdit *ColorKey_Decimals = nullptr, *ColorKey_Decimation = nullptr;
    TComboBox* ColorKey_Font = nullptr;
    std::array<TESBPosFloatEdit*, 4> ColorKey_Manual{};   // min, max, colour interval, label interval
    std::array<QWidget*, 4> ColorKey_Manual_Labels{};
    std::array<TESBPosFloatEdit*, 6> ColorKey_Dimensions{};  // title height, cell width, spacing, margins
    QPushButton* ColorKey_Scheme_Button = nullptr;
    // Image
    TVNFileEdit* Image_File = nullptr;
    TRadioButton *Image_Preserve = nullptr, *Image_Stretch = nullptr;
    TCheckBox* Image_Border = nullptr;
    // North arrow
    std::array<TRadioButton*, 20> North_Arrows{};
    // Perimeter
    TvnColorButton* Perimeter_Color = nullptr;
    TElSpinEdit* Perimeter_Thickness = nullptr;
    TESBPosFloatEdit *Perimeter_X_Margin = nullptr, *Perimeter_Y_Margin = nullptr;
    // Scale bar
    TElGroupBox* ScaleBar_Override = nullptr;
    TESBPosFloatEdit *ScaleBar_Manual_Width = nullptr, *ScaleBar_Interval = nullptr;
    TEdit* ScaleBar_Units = nullptr;
    // Symbol legend
    TEdit* SymKey_Title = nullptr;
    TElFloatSpinEdit* SymKey_Title_Size = nullptr;
    // Title
    TEdit *Title_Primary = nullptr, *Title_Secondary = nullptr;
    TCheckBox* Title_Border = nullptr;

private:
    void Build_Position(TElement E, QWidget* Page);
    void Read_Flags();
    void Bind_Element(TElement E);
    void Paint_Element(TElement E, TSmartPaintBox* Box);
    void Paint_Title_Block(TSmartPaintBox* Box);
    void Paint_Scale_Bar(TSmartPaintBox* Box);
    void Map_OnPaint(QPainter& P);
    void Route(QWidget* Control, TElement E);
    void Read_ColorKey_Scheme();
    bool ColorKey_Own_Scheme() const;
    bool fBuilt_Boxes = false;
};
