#pragma once
// The label pages of a borehole map (all bound in the page's Primary, "BOREHOLE_MAP" on the
// borehole-map manifold): borehole IDs and collar elevations (prefix and suffix), log traces,
// the shared label options, aquifer and stratigraphy intervals, and optional location fields.
// The aquifer page keeps AQ_TRACK a real aquifer of the project (the first one when the stored
// name is gone); the stratigraphy page follows the stratigraphy table choice (its own chooser,
// or the strat-rules page's "STRAT_TYPE" alert) and keeps its extra field while the other table
// has it; the optional-fields page stores field names, ticked by their descriptions.

#include "Frames/ui/Base_Frame.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

class QListWidget;
class TCheckBox;
class TEdit;
class TElComboBox;
class TElGroupBox;
class TElSpinEdit;
class TESBPosFloatEdit;
class TImage;
class TLayerType;
class TRadioButton;
class TStratControl;
class TvnColorButton;

// Registers the seven frames below; called by Register_Output_Frames.
void Register_Borehole_Label_Frames();

class TBoreMap_ID_Labels_Frame : public TBase_Frame {
    Q_OBJECT
public:
    explicit TBoreMap_ID_Labels_Frame(QWidget* AOwner);
    void Process() override;
    TEdit* ID_Prefix = nullptr;
    TEdit* ID_Suffix = nullptr;
};

class TBoreMap_Collr_Labels_Frame : public TBase_Frame {
    Q_OBJECT
public:
    explicit TBoreMap_Collr_Labels_Frame(QWidget* AOwner);
    void Process() override;
    TEdit* CE_Prefix = nullptr;
    TEdit* CE_Suffix = nullptr;
};

class TBoreMap_Path_Frame : public TBase_Frame {
    Q_OBJECT
public:
    explicit TBoreMap_Path_Frame(QWidget* AOwner);
    void Process() override;
    TImage* Traces_Ltype_Image = nullptr;
    TElGroupBox* Plot_TD_Symbol = nullptr;
    TESBPosFloatEdit* TD_Symbol_Size = nullptr;
    TElSpinEdit* TDSymbolThickEd = nullptr;
};

class TBoreMap_Label_Ops_Frame : public TBase_Frame {
    Q_OBJECT
public:
    explicit TBoreMap_Label_Ops_Frame(QWidget* AOwner);
    void Process() override;
    TElSpinEdit* Decimals = nullptr;
    TvnColorButton* Font_Color = nullptr;
    TESBPosFloatEdit* Font_Size = nullptr;
    TCheckBox* Plot_Leaders = nullptr;
    TImage* Leader_Ltype_Image = nullptr;
    TCheckBox* Include_Perimeter = nullptr;
    TImage* Perimeter_Ltype_Image = nullptr;
    TCheckBox* Opaque_Perimeter = nullptr;
    TCheckBox* HaloMode = nullptr;
    TvnColorButton* Perimeter_Fill_Color = nullptr;
    TESBPosFloatEdit* Title_Offset = nullptr;
    TCheckBox* Auto_Offset = nullptr;
    TRadioButton* ShowMissingData = nullptr;
    TRadioButton* OmitMissingData = nullptr;
    TCheckBox* CombineLayersCb = nullptr;
};

// One "Include" row of an interval page: the check box and its prefix and suffix edits.
struct TInterval_Label_Row {
    TCheckBox* Include = nullptr;
    TEdit* Prefix = nullptr;
    TEdit* Suffix = nullptr;
};

class TBoreMap_Aq_Labels_Frame : public TBase_Frame {
    Q_OBJECT
public:
    explicit TBoreMap_Aq_Labels_Frame(QWidget* AOwner);
    ~TBoreMap_Aq_Labels_Frame() override;
    void Process() override;
    void Save() override;
    void Aq_TrackBtnClick();
    std::unique_ptr<TLayerType> Aquifers;
    TButton* Aq_TrackBtn = nullptr;
    TCheckBox* Include_H2O_Name = nullptr;
    // Top depth, top elevation, base depth, base elevation, thickness.
    std::array<TInterval_Label_Row, 5> Intervals{};
    TCheckBox* Include_H2O_Dates = nullptr;
};

class TBoreMap_Strat_Labels_Frame : public TBase_Frame {
    Q_OBJECT
public:
    explicit TBoreMap_Strat_Labels_Frame(QWidget* AOwner);
    ~TBoreMap_Strat_Labels_Frame() override;
    void Receive_Alert(void* Subject, const std::string& Alert_Prefix, void* Alert_Dat) override;
    void Process() override;
    void Save() override;
    void Strat_Extra_FieldChange();
    // The unit list, the group caption and the field list follow the track kind.
    void Set_Track_Kind(TLayerTrackType Kind);
    // The fields of the kind's table a label can show, after an empty first entry.
    static std::vector<std::string> Extra_Fields_Of(TLayerTrackType Kind);

    TStratControl* StratControl = nullptr;
    std::string Saved_Field;
    TElGroupBox* Strat_Group = nullptr;
    TElComboBox* Strat_Unit = nullptr;
    QWidget* Main_Panel = nullptr;
    // Top depth, top elevation, base depth, base elevation, thickness, extra field.
    std::array<TInterval_Label_Row, 6> Intervals{};
    TComboBox* Strat_Extra_Field = nullptr;
    TCheckBox* Strat_Info_At_Top = nullptr;

private:
    TBaseMenuItem* fUnit_Item = nullptr;
};

class TBoreMap_Op_Labels_Frame : public TBase_Frame {
    Q_OBJECT
public:
    explicit TBoreMap_Op_Labels_Frame(QWidget* AOwner);
    void Process() override;
    void Save() override;
    QListWidget* OptionalFieldsclb = nullptr;
    TCheckBox* include_field_name = nullptr;
    TCheckBox* include_field_prefix = nullptr;
    TEdit* field_prefix = nullptr;
    TCheckBox* include_field_postfix = nullptr;
    TEdit* field_postfix = nullptr;

private:
    // The location fields offered, as (short description, field name) in dictionary order.
    std::vector<std::pair<std::string, std::string>> fFields;
};
