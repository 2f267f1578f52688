#pragma once
// The option frames of the stratigraphy commands: the shared stratigraphic rules (STRAT_TYPE
// TABLE, STRAT_PREF), the table or unit a command reads, structural horizons, the units a model
// includes, unit filters, fill and correlation styles, exploded diagrams, isopach contacts, the
// horizon data type, hanging on a datum, the constraining surface, base plate, polygon filter
// and solid output of stratigraphic models, pinch-out filtering and the stratigraphic
// volumetrics. Choosing the table on the rules page announces "STRAT_TYPE" (data: one byte,
// 4 stratigraphy, 5 the other table) at once, and the unit pickers of the other pages re-list
// for that table. On 362 the isopach page's own table chooser (Strat_Table_Chooser.h) drives
// its pickers; while no chooser is installed the page says it is not built yet.

#include "Frames/ui/Base_Frame.h"

#include <array>
#include <memory>

class QLabel;
class TBitBtn;
class TCheckBox;
class TComboBox;
class TElComboBox;
class TElGroupBox;
class TElSpinEdit;
class TESBPosFloatEdit;
class TLabel;
class TRadioButton;
class TStrat_Table_Chooser;
class TTrackLayerItem;
class TVNFileEdit;

// The kind of a table choice: 4 stratigraphy, 5 the other table.
TLayerTrackType Strat_Kind_Of(bool Stratigraphy_Table);

class TStrat_Rules_Frame : public TBase_Frame {
    Q_OBJECT
public:
    explicit TStrat_Rules_Frame(QWidget* AOwner);
    void Process() override;
    void Update_Frame();
    void StratTableClick();

    TRadioButton *Strat_Table = nullptr, *Other_Table = nullptr;
    TCheckBox *Infer_Partial = nullptr, *Infer_Missing = nullptr, *Insert_Missing = nullptr, *Pinchout = nullptr;
    TElGroupBox* Supplementals = nullptr;
    TLabel* File_Label = nullptr;
    TVNFileEdit* Supplemental_File = nullptr;
    TCheckBox* Plot_Spheres = nullptr;
    TLabel* Radius_Label = nullptr;
    TESBPosFloatEdit* Radius = nullptr;
    QWidget* Help_Button = nullptr;
};

class TStrat_Input_Frame : public TBase_Frame {
    Q_OBJECT
public:
    explicit TStrat_Input_Frame(QWidget* AOwner);
    void Process() override;
    void Receive_Alert(void* Subject, const std::string& Alert_Prefix, void* Alert_Dat) override;
    void All_StratTypesClick();

    TElGroupBox* Table_Group = nullptr;
    TRadioButton *Strat_Table = nullptr, *Other_Table = nullptr;
    TElGroupBox* Unit_Group = nullptr;
    TRadioButton *All_Units = nullptr, *Single_Unit = nullptr;
    TElComboBox* Target = nullptr;
    TTrackLayerItem* Picker = nullptr;
};

class TStrat_Structure_Frame : public TBase_Frame {
    Q_OBJECT
public:
    explicit TStrat_Structure_Frame(QWidget* AOwner);
    void Process() override;
    void Receive_Alert(void* Subject, const std::string& Alert_Prefix, void* Alert_Dat) override;

    TLabel* Prompt = nullptr;
    TElComboBox* Unit = nullptr;
    TRadioButton *Superface = nullptr, *Subface = nullptr;
    TTrackLayerItem* Picker = nullptr;
};

class TStrat_Include_Frame : public TBase_Frame {
    Q_OBJECT
public:
    explicit TStrat_Include_Frame(QWidget* AOwner);
    void Process() override;
    void Receive_Alert(void* Subject, const std::string& Alert_Prefix, void* Alert_Dat) override;
    void Caption_For(TLayerTrackType Kind);

    TElGroupBox* Group = nullptr;
    TRadioButton *All_Types = nullptr, *Legend_Only = nullptr;
};

class TStrat_Unit_Frame : public TBase_Frame {
    Q_OBJECT
public:
    explicit TStrat_Unit_Frame(QWidget* AOwner);
    void Process() override;

    TElComboBox* Unit = nullptr;
};

class TStrat_Fill_Frame : public TBase_Frame {
    Q_OBJECT
public:
    explicit TStrat_Fill_Frame(QWidget* AOwner);
    void Process() override;

    TCheckBox *Fill_Background = nullptr, *Plot_Patterns = nullptr, *Plot_Outlines = nullptr;
    TElSpinEdit *Outline_Width = nullptr, *Smoothing_Passes = nullptr;
    TPanel* Smoothing_Panel = nullptr;
};

class TStrat_Correlations_Frame : public TBase_Frame {
    Q_OBJECT
public:
    explicit TStrat_Correlations_Frame(QWidget* AOwner);
    void Process() override;

    TComboBox* Style = nullptr;
    TCheckBox* Label_Partials = nullptr;
    TBitBtn* Partials_Font = nullptr;
    TRadioButton *Edge_To_Edge = nullptr, *Axis_To_Axis = nullptr;
    TCheckBox* Edge_Fill = nullptr;
};

class TStrat_Diagram_Frame : public TBase_Frame {
    Q_OBJECT
public:
    explicit TStrat_Diagram_Frame(QWidget* AOwner);
    void Process() override;
    void Save() override;
    void PC1MouseDown(int X, int Y);

    TElPageControl* PC1 = nullptr;
    TElTabSheet *Explode_Sheet = nullptr, *Hide_Sheet = nullptr;
    TESBPosFloatEdit* Offset = nullptr;
    TLabel* Units = nullptr;
    bool Explode = false;
    bool Hide = false;
};

class TStrat_Isopach_Frame : public TBase_Frame {
    Q_OBJECT
public:
    explicit TStrat_Isopach_Frame(QWidget* AOwner);
    ~TStrat_Isopach_Frame() override;
    void Process() override;
    void Save() override;
    void Receive_Alert(void* Subject, const std::string& Alert_Prefix, void* Alert_Dat) override;
    void UpdateStrat();

    TPanel* Main_Panel = nullptr;
    TLabel* Chooser_Missing = nullptr;
    TElComboBox *Superface = nullptr, *Subface = nullptr;
    TRadioButton *Super_Top = nullptr, *Super_Base = nullptr, *Sub_Top = nullptr, *Sub_Base = nullptr;
    TCheckBox* Truncate_Base = nullptr;
    TTrackLayerItem *Super_Picker = nullptr, *Sub_Picker = nullptr;
    std::unique_ptr<TStrat_Table_Chooser> Chooser;
};

class THorizon_Frame : public TBase_Frame {
    Q_OBJECT
public:
    explicit THorizon_Frame(QWidget* AOwner);
    void Process() override;

    std::array<TRadioButton*, 5> Data_Type{};
};

class THang_Frame : public TBase_Frame {
    Q_OBJECT
public:
    explicit THang_Frame(QWidget* AOwner);
    void Process() override;
    void Receive_Alert(void* Subject, const std::string& Alert_Prefix, void* Alert_Dat) override;

    TElComboBox* Unit = nullptr;
    TTrackLayerItem* Picker = nullptr;
};

class TStratMod_Grnd_Filter_Frame : public TBase_Frame {
    Q_OBJECT
public:
    explicit TStratMod_Grnd_Filter_Frame(QWidget* AOwner);
    void Process() override;
    void Surface_GridChange();

    TPanel* Help_Picture = nullptr;
    TVNFileEdit* Grid = nullptr;
    TRadioButton *Above = nullptr, *Below = nullptr;
    TCheckBox* Replace = nullptr;
};

class TStratMod_Base_Plate_Frame : public TBase_Frame {
    Q_OBJECT
public:
    explicit TStratMod_Base_Plate_Frame(QWidget* AOwner);
    void Process() override;
    void Receive_Alert(void* Subject, const std::string& Alert_Prefix, void* Alert_Dat) override;

    TPanel* Help_Picture = nullptr;
    TElComboBox* Unit = nullptr;
    TESBPosFloatEdit* Elevation = nullptr;
    TCheckBox* Truncate = nullptr;
    TTrackLayerItem* Picker = nullptr;
};

class TStratMod_Poly_Filter_Frame : public TBase_Frame {
    Q_OBJECT
public:
    explicit TStratMod_Poly_Filter_Frame(QWidget* AOwner);
    void Process() override;

    TPanel* Help_Picture = nullptr;
    TElComboBox* Table = nullptr;
    TRadioButton *Exterior = nullptr, *Interior = nullptr;
};

class TStratMod_Volume_Frame : public TBase_Frame {
    Q_OBJECT
public:
    explicit TStratMod_Volume_Frame(QWidget* AOwner);
    void Process() override;

    TPanel* Help_Picture = nullptr;
};

class TStrat_Solid_Ops_Frame : public TBase_Frame {
    Q_OBJECT
public:
    explicit TStrat_Solid_Ops_Frame(QWidget* AOwner);
    void Process() override;

    TVNFileEdit* Output_Solid = nullptr;
};

class TPinchOut_Frame : public TBase_Frame {
    Q_OBJECT
public:
    explicit TPinchOut_Frame(QWidget* AOwner);
    void Process() override;
    void Save() override;

    std::array<TVNFileEdit*, 4> Grids{};  // top in, base in, top out, base out
    std::array<TRadioButton*, 3> Style{};
    TElPageControl* Thick_PC = nullptr;
    TElTabSheet *Thickness_Sheet = nullptr, *Polygon_Sheet = nullptr;
    TESBPosFloatEdit* Min_Thick = nullptr;
    TElPageControl* Polygon_PC = nullptr;
    TElTabSheet *Table_Sheet = nullptr, *File_Sheet = nullptr;
    TComboBox* Polygon_Table = nullptr;
    TVNFileEdit* Polygon_File = nullptr;
    TRadioButton *Filter_Interior = nullptr, *Filter_Exterior = nullptr;
    int Thick_Type = 0;
    int Polygon_Type = 0;
};

// The volumetrics of a stratigraphic solid (Units false: TStrat_Vol_Frame, STRATVOL) or of the
// units (TStrata_Volume_Frame, STRATAVOLUME).
class TStrat_Volumetrics_Frame : public TBase_Frame {
    Q_OBJECT
public:
    TStrat_Volumetrics_Frame(QWidget* AOwner, bool Units);
    void Process() override;

    const bool Units;
    TRadioButton *Strat_Table = nullptr, *Other_Table = nullptr;
    TVNFileEdit* Input_Solid = nullptr;
    TRadioButton *Every_Layer = nullptr, *User_Defined = nullptr;
    std::array<TESBPosFloatEdit*, 3> Elevations{};  // top, base, interval
    std::array<TLabel*, 3> Z_Units{};
    std::array<TCheckBox*, 4> Show{};  // nodes, volume, mass, percent
    std::array<TElSpinEdit*, 3> Decimals{};
};

void Register_Strat_Frames();
