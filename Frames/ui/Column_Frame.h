#pragma once
// The "Data Columns" page of the commands that read or fill datasheet columns: one row per
// column the command reads (the "Input" group) or fills (the "Output" group), a prompt and a
// drop-down list of the datasheet's columns. A row stores a datasheet column number (list
// index + 2; 1 when nothing is chosen) under its layout's section and key
// (Frames/Column_Frame_Layouts.h); the command reads that key when it runs.
//
// After the datasheet changes, a row whose candidate titles match a column selects it; any
// other row keeps its column only while that column's title is unchanged, so a stored number
// never silently points at another column.

#include "Frames/ui/Base_Frame.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class QGroupBox;
class QLabel;

struct Col_Type {
    bool Defined = false;
    std::string Primary;
    std::string Secondary;
    TPanel* Panel = nullptr;
    QLabel* Prompt = nullptr;
    TComboBox* ComboBox = nullptr;
    std::vector<std::string> Names;
};

class TColumn_Frame : public TBase_Frame {
    Q_OBJECT
public:
    static constexpr int Max_Rows = 17;

    explicit TColumn_Frame(QWidget* AOwner);
    void Process() override;
    void Save() override;
    void UpdateDataCols() override;

    void Add_Input_Column(const std::string& Section, const std::string& Key, const std::string& Caption);
    void Add_Input_Column(const std::string& Section, const std::string& Key, const std::string& Caption,
                          const std::vector<std::string>& Names);
    void Add_Output_Column(const std::string& Section, const std::string& Key, const std::string& Caption);
    void Add_Output_Column(const std::string& Section, const std::string& Key, const std::string& Caption,
                           const std::vector<std::string>& Names);

    QGroupBox* Input_Group = nullptr;
    QGroupBox* Output_Group = nullptr;
    std::array<Col_Type, Max_Rows> Input_Col;
    std::array<Col_Type, Max_Rows> Output_Col;
    std::int32_t Input_Cols = 0;
    std::int32_t Output_Cols = 0;

private:
    void Add_Column(QGroupBox* Group, std::array<Col_Type, Max_Rows>& Rows, std::int32_t& Count,
                    const std::string& Section, const std::string& Key, const std::string& Caption,
                    const std::vector<std::string>* Names);
    // Hidden without rows; else every label as wide as the widest and the box at least that + 218.
    void Layout_Group(QGroupBox* Group, std::array<Col_Type, Max_Rows>& Rows, std::int32_t Count);
    void Update_Row(Col_Type& Row);
};

// Registers TColumn_Frame for F_Column. Called once by the program's window install.
void Register_Column_Frames();
