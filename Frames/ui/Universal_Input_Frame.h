#pragma once
// The "Data Source" page of the commands that read rows of coordinates or values: where the
// rows come from (the datasheet, a delimited text file, an Excel workbook or, for a few
// commands, the project's boreholes) and which column holds each value. What rows exist and
// which keys they bind is Universal_Input_Layout (Frames/Universal_Input_Rules.h); this class
// builds and saves that. The source choice lives in the combo until Save writes it, except in
// kind uimBoreholeAndXYZG, which also records the chosen page as SOURCE_PAGE when the user
// changes it.
//
// Workbook columns are stored 1-based (1 = A). Before the sheet is read the lists offer the
// letters A .. GQ; a stored column beyond those shows no selection until the sheet is read,
// and a row the user never touched saves its stored column unchanged.

#include "Frames/Universal_Input_Rules.h"
#include "Frames/ui/Base_Frame.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QLabel;
class QStackedWidget;
class TButton;
class TCheckBox;
class TComboBox;
class TElComboBox;
class TElGroupBox;
class TElSpinEdit;
class TIon_Columns_Frame;
class TPanel;
class TVNFileEdit;

class TUniversal_Input_Frame : public TBase_Frame {
    Q_OBJECT
public:
    enum TPage_Index { Datasheet_Page, ASCII_Page, Excel_Page, Lithology_Page, Stratigraphy_Page, IData_Page,
                       PData_Page, TData_Page, Page_Count };
    static constexpr int Default_Excel_Columns = 199;

    explicit TUniversal_Input_Frame(QWidget* AOwner);
    void Process() override;
    void Save() override;
    void UpdateDataCols() override;
    void Receive_Alert(void* Subject, const std::string& Alert_Prefix, void* Alert_Dat) override;

    void Source_Changed(QObject* Sender);
    void Source_Toggle_Click();
    void Collapse_Options();
    bool Is_Borehole_Source() const;
    void Read_Excel_Columns();
    void Excel_Source_Changed(QObject* Sender);

    // The page shown now (Page_Count before the first switch), and its caption.
    int Active_Page() const { return fActive; }
    std::string Page_Caption(int Page) const;

    // The boxes the workbook columns are picked in, in order (X, Y, Z, G as shown, then extras).
    std::vector<TComboBox*> Excel_Column_Boxes() const;

    struct TRow {
        TPanel* Panel = nullptr;
        QLabel* Label = nullptr;
        QWidget* Control = nullptr;
    };

    TUniversal_Input_Mode Input_Mode = uimBoreholeAndXYZG;
    bool XY_Only = false;
    bool XYZ_Only = false;
    TInput_Layout Layout;

    QWidget* Header = nullptr;
    QLabel* Source_Prompt = nullptr;
    TButton* Source_Toggle = nullptr;
    QFrame* Outline = nullptr;
    TComboBox* Source_Combo = nullptr;
    QStackedWidget* Pages = nullptr;
    std::array<QWidget*, Page_Count> Page{};
    std::array<TElGroupBox*, 3> Column_Group{};
    // Rows per page (datasheet, ASCII, Excel): X, Y, Z, G, then the extra rows.
    std::array<std::vector<TRow>, 3> Rows;
    TVNFileEdit* ASCII_File = nullptr;
    TPanel* Delimiter_Panel = nullptr;
    QLabel* Sieve_Label = nullptr;
    QLabel* Excel_Status = nullptr;
    QLabel* Excel_Note = nullptr;
    TVNFileEdit* Excel_File = nullptr;
    TElSpinEdit* Excel_Worksheet = nullptr;
    TCheckBox* Excel_Headings = nullptr;
    TButton* Read_Columns_Button = nullptr;
    std::array<QLabel*, Page_Count> Borehole_Label{};
    TElComboBox* IData_Track = nullptr;
    TElComboBox* PData_Track = nullptr;
    TElComboBox* TData_Track = nullptr;
    TElComboBox* Grid_Strat_Unit = nullptr;
    QWidget* Sampling_Panel = nullptr;
    TElSpinEdit* Sampling_Spin = nullptr;

    // The hydrochemistry commands' column selector and the keys of its text-file and workbook twins.
    TIon_Columns_Frame* Hydrochem_Columns = nullptr;
    std::vector<std::string> Hydrochem_ASCII_Keys;
    std::vector<int> Hydrochem_ASCII_Indexes;
    std::vector<int> Hydrochem_Excel_Indexes;
    bool Hydrochem_Excel_Ready = false;
    // Workbook output columns: "Append" then A .. XFD.
    TElGroupBox* Excel_Output_Group = nullptr;
    std::vector<TComboBox*> Line_Output_Columns;
    // Datasheet output columns, and the predicted and residual columns on both pages.
    TElGroupBox* Sheet_Output_Group = nullptr;
    std::vector<TComboBox*> Sheet_Output_Columns;
    TComboBox* Predicted_Output = nullptr;
    TComboBox* Residual_Output = nullptr;
    TComboBox* Excel_Predicted_Output = nullptr;
    TComboBox* Excel_Residual_Output = nullptr;
    std::vector<TComboBox*> Line_Excel_Columns;
    std::vector<std::string> Line_Excel_Keys;
    std::function<void(TUniversal_Input_Frame*)> On_Activity;

private:
    void Build_Form();
    TRow Add_Row(int Page_Index, const std::string& Caption, bool Spin);
    void Shape_Rows();
    void Bind_Rows();
    void Bind_Excel();
    void Set_Up_Source_Choice();
    void Hide_Row(int Page_Index, int Row);
    void Fill_Excel_Column_Lists(const TSuperGrid* Grid, bool Titles);
    void Reset_Excel_Column_Lists() { Fill_Excel_Column_Lists(nullptr, false); }
    void Guess_Excel_Columns(const TSuperGrid& Grid);
    void Select_Excel(TComboBox* Box, int Stored);
    void Fit_Height();
    void Set_Up_Hydrochem();
    void Arrange_Hydrochem(int Page_Index);
    void Build_Excel_Outputs();
    void Build_Sheet_Outputs();

    int fActive = Page_Count;
    std::array<std::string, Page_Count> fCaption;
    // Workbook boxes: the stored 1-based column and whether the user or a read chose since.
    std::vector<int> fExcel_Stored;
    std::vector<bool> fExcel_Touched;
    std::vector<TComboBox*> fExcel_Fixed;
    TBaseMenuItem* fStrat_Item = nullptr;
};
