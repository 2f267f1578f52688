#pragma once
// The hydrochemistry column selector: the datasheet columns of the major ions, four more
// cations and anions with their conversion factors, the sample attributes and location, the
// output columns of the ion balance and dissolved solids, and the nitrate options (in the
// command's own section, Hydrochem_Nitrate_Section). One frame for eight commands; most keys
// live in "HYDROCHEM". A host page puts text-file and workbook twins over the 24 datasheet
// selectors (External_Columns) and switches between them with Set_Source.

#include "Frames/ui/Base_Frame.h"

#include <array>
#include <string>
#include <vector>

class QLabel;
class TCheckBox;
class TComboBox;
class TElFloatSpinEdit;
class TElGroupBox;
class TRadioButton;

class TIon_Columns_Frame : public TBase_Frame {
    Q_OBJECT
public:
    explicit TIon_Columns_Frame(QWidget* AOwner);
    void Process() override;
    void UpdateDataCols() override;
    void Toggle();
    // 0 datasheet, 1 text file, 2 workbook.
    void Set_Source(int Source);

    // The 24 datasheet selectors in the host's order (Na .. SO4, cations A-D, anions A-D,
    // nitrate, ID, symbol, line style, date, X, Y, Z) and the host's twins.
    std::vector<TComboBox*> External_Columns;
    std::vector<TComboBox*> ASCII_Columns;
    std::vector<TComboBox*> Excel_Columns;

    TElGroupBox* Show_Location = nullptr;
    TComboBox* X_Column = nullptr;
    TComboBox* Y_Column = nullptr;
    TCheckBox* Show_Z = nullptr;
    TComboBox* Z_Column = nullptr;
    QWidget* Top_Panel = nullptr;
    QWidget* ID_Panel = nullptr;
    QWidget* Symbol_Panel = nullptr;
    QWidget* Line_Style_Panel = nullptr;
    TCheckBox* Show_Date = nullptr;
    TCheckBox* Show_ID = nullptr;
    TCheckBox* Show_Line_Style = nullptr;
    TCheckBox* Show_Symbol = nullptr;
    TComboBox* Date_Column = nullptr;
    TComboBox* ID_Column = nullptr;
    TComboBox* Line_Style_Column = nullptr;
    TComboBox* Symbol_Column = nullptr;
    TElGroupBox* Conversions = nullptr;
    TRadioButton* Convert = nullptr;
    TRadioButton* No_Convert = nullptr;
    // Na, K, Ca, Mg, Cl, HCO3, CO3, SO4.
    std::array<TComboBox*, 8> Major{};
    // Cations A-D, then anions A-D.
    std::array<TCheckBox*, 8> Extra_Include{};
    std::array<TComboBox*, 8> Extra_Column{};
    std::array<TElFloatSpinEdit*, 8> Extra_Factor{};
    std::array<QLabel*, 2> Factor_Titles{};
    QWidget* Output_Panel = nullptr;
    QLabel* Output_Title = nullptr;
    QWidget* IonBal_Panel = nullptr;
    QWidget* TDS_Panel = nullptr;
    TComboBox* IonBal_Column = nullptr;
    TComboBox* TDS_Column = nullptr;
    TElGroupBox* Piper_Nitrate_Group = nullptr;
    QLabel* Nitrate_Label = nullptr;
    TComboBox* Piper_Nitrate_Column = nullptr;
    QLabel* Nitrate_Column_Suffix = nullptr;
    TElGroupBox* Piper_Nitrate_Basis = nullptr;
    TRadioButton* As_NO3 = nullptr;
    TRadioButton* As_N = nullptr;
    TCheckBox* Combine_Nitrate = nullptr;
    std::string Nitrate_Section;

private:
    bool Shown(const QWidget* W) const { return !W->isHidden(); }
    bool mgL() const;
    std::array<QLabel*, 2> fXY_Labels{};
};

void Register_Ion_Columns_Frames();
