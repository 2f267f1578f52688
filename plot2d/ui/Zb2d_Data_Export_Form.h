#pragma once
// The export of the 2D viewer's digitised data: the options window "Data Export Options" (the
// destination, the kind of export, the datasheet columns, the text file, the borehole collar and
// depth; settings section ZB2D_DATA_EXPORT) and the run of the chosen destination. Questions and
// warnings go through the dialog service.

#include "plot2d/Zb2d_Data_Export.h"

#include <QDialog>

#include <string>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QStackedWidget;

class TZb2dDataExportForm : public QDialog {
public:
    explicit TZb2dDataExportForm(TZbDiagram Kind, QWidget* Parent = nullptr);
    // The destination and type from the controls; pages and enabled states follow.
    void Update_Controls();
    // Every value back to its setting.
    void Save_Settings();

    TZbDiagram Diagram_Type;
    TZb2D_Data_Export_Destination Export_Destination = Datasheet_Export;
    TZb2D_Data_Export_Type Export_Type = All_Data;

    QRadioButton* ClipboardRb = nullptr;
    QRadioButton* DatasheetRb = nullptr;
    QRadioButton* TextFileRb = nullptr;
    QRadioButton* ZoneTableRb = nullptr;
    QRadioButton* PolylineTableRb = nullptr;
    QRadioButton* BoreholesRb = nullptr;
    QCheckBox* ConvertCb = nullptr;
    QLabel* ConvertNote = nullptr;
    QRadioButton* AllInfoRb = nullptr;
    QRadioButton* NumericRb = nullptr;
    QStackedWidget* Pages = nullptr;
    QLineEdit* FileNameEd = nullptr;
    QCheckBox* OpenEditorCb = nullptr;
    QLineEdit* ZoneEd = nullptr;
    QRadioButton* FromSurfaceRb = nullptr;
    QRadioButton* FixedElevationRb = nullptr;
    QLineEdit* SurfaceGridEd = nullptr;
    QLineEdit* FixedElevationEd = nullptr;
    QLineEdit* TotalDepthEd = nullptr;
};

// The options window for the diagram kind with FileName in its file editor; on OK FileName
// takes the editor's name and the settings are stored.
bool Show_Data_Export_Options(TZbDiagram Diagram_Type, std::string& FileName);

// The export: options, then the destination of the settings. Warnings name what was missing.
void Run_Zb2D_Data_Export(const std::vector<std::string>& Lines, TZbDiagram Diagram_Type, const TSection_Line& Line);

class TSuperGrid;

// Datasheet column numbers (data columns start at 2) and decimals of the datasheet destination.
struct TDatasheet_Columns {
    int Text = 2, X1 = 3, Y1 = 4, Z1 = 5, X2 = 6, Y2 = 7, Z2 = 8;
};
struct TDatasheet_Decimals {
    int Point = 2, EndPoint = 2, Polyline = 2, Polygon = 2;
};
// Writes the records from the row after the last used one; answers that first row.
int Export_Records_To_Datasheet(const std::vector<TZb2D_Data_Record>& Records, TSuperGrid& Grid,
                                const TDatasheet_Columns& Cols, const TDatasheet_Decimals& Dec,
                                TZb2D_Data_Export_Type Type, bool Convert);
// The zone table: each polyline vertex goes to the datasheet row nearest it (columns 3 and 4;
// the first nearest row wins), whose "Top:" + Zone columns from column 7 on, and the column
// before each beyond 7, take the vertex's z with one decimal. Answers the rows' column 2 names.
std::vector<std::string> Export_Records_To_Zone_Table(const std::vector<TZb2D_Data_Record>& Records, TSuperGrid& Grid,
                                                      const std::string& Zone);
