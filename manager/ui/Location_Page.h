#pragma once
// The Borehole Manager's Location page: the "XYZ Not Calculated" label, the borehole name and
// symbol groups, and the sub-pages Collar Coordinates (Easting, Northing, Elevation, Collar
// Elevation, Total Depth with their unit labels), Comments, Other Coordinate Projections
// (TfrOtherCoords) and, from the fourth page on, one page per group of the optional Location
// fields the dictionary's Location tab columns name. Built once into the frame's Location_Page on
// first use. Every control is data-aware (manager/ui/Db_Field_Link.h): the name edits the
// borehole list, the others the module's current Location record; Escape in any of them cancels
// the pending edits of both. A changed collar value marks the record's NeedXYZCalc. The symbol
// buttons show the record's vector symbol (SYS SYMBOL_TABLE) and raster symbol ("%.4d.bmp" in the
// raster symbols folder). Main thread only.

#include "core/VnUnits.h"

#include <string>
#include <vector>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QTabWidget;
class QToolButton;
class QWidget;
class TBM;
class TDataSet;
class TDataSetObserver;
class TDb_Field_Link;
class TfrOtherCoords;

// The unit caption and decimals of the vertical (Elevation, Collar Elevation, Total Depth) and
// horizontal (Easting, Northing) collar edits.
struct TCollar_Units {
    std::string Vertical_Unit;
    int Vertical_Decimals = 2;
    std::string Horizontal_Unit;
    int Horizontal_Decimals = 2;
};
// Z units in feet or metres name their unit, any other leaves it blank with the metre
// decimals; horizontal units 0 mean feet, any other metres.
TCollar_Units Collar_Units_For(TVN_Units ZUnits, int XYUnits, int FeetDecimals, int MeterDecimals);

// The raster symbol file of a GEIcon value: "0001.bmp" for none or not above 0, else the
// number in four digits followed by ".bmp".
std::string GE_Symbol_File_Name(bool IsNull, int GEIcon);
// The GEIcon a chosen raster file name gives: the integer before its first ".", or Index when
// that text is no integer; false when the name has no ".".
bool GE_Icon_Of_File(const std::string& FileName, int Index, int& GEIcon);

// The width of the edit of an optional field by its dictionary type and tab column width:
// half the Easting width for "Integer", the Easting width for "Float", 400 below a column width
// of 51, else 0 (anchored to the right edge). Lists: 400 below 51, else 4 times the width.
int Optional_Edit_Width(const std::string& ColType, int ColumnWidth, int EastingWidth);
int Optional_List_Width(int ColumnWidth);

// A Location field of the dictionary, as the optional-field pages use it.
struct TOptional_Field {
    std::string FieldName, ShortDesc, LongDesc, ColType;
    int Size = 0;
    bool Displayed = false;
};

class TLocation_Page {
public:
    // The page of the frame, built on first call.
    static TLocation_Page& Of(TBM& Frame);

    ~TLocation_Page();
    TLocation_Page(const TLocation_Page&) = delete;
    TLocation_Page& operator=(const TLocation_Page&) = delete;

    void Set_Collar_Units(const TCollar_Units& Units);
    // Every control shows the current records again; blank without one.
    void Show_Record();
    void ReSetNeedsXYZCalcLbl();
    // Shows the label when the current record's NeedXYZCalc is true or null, hides it when false.
    void UpdateNeedXYZCalc();
    // The other coordinates of the current record, with the frame's fSettingCoordCtrls set meanwhile.
    void Load_Coordinate_Controls(TBM& Frame);
    // A changed other coordinate puts the browsing record into edit state.
    void BMCoordChange();
    // The other coordinates back into the record that is about to be posted, when one of them
    // changed or the record is new.
    void dsBoreDataUpdateData();
    // Escape cancels the pending edits of the list and the current record.
    void DbEdtKeyPress();

    // ---- symbols
    void Refresh_Symbol_Buttons();
    void Draw_Vector_Symbol(int Symbol, int Color);
    void Draw_Raster_Symbol(const std::string& FileName);
    void Symbol_ButtonClick();
    void GE_Symbol_ButtonClick();
    void btnEntryDefaultsClick();

    // ---- optional fields (Location_Optional_Fields.cpp)
    void AddOptionalFields();
    void ClearOptionalFields();
    void Choose_Optional_Fields();
    void EditListButtonClick(QWidget* Box);

    QWidget* Location_Panel = nullptr;
    QLabel* lblNeedsXYZCalc = nullptr;
    QLineEdit* Borehole_Name = nullptr;
    QToolButton* Symbol_Button = nullptr;
    QToolButton* GE_Symbol_Button = nullptr;
    QToolButton* Location_Help = nullptr;
    QTabWidget* PC2 = nullptr;
    QLineEdit* Easting = nullptr;
    QLineEdit* Northing = nullptr;
    QLineEdit* Elevation = nullptr;
    QLineEdit* Collar_Elevation = nullptr;
    QLineEdit* Total_Depth = nullptr;
    QPlainTextEdit* Comments = nullptr;
    QLabel* Easting_Unit = nullptr;
    QLabel* Northing_Unit = nullptr;
    QLabel* Elevation_Unit = nullptr;
    QLabel* Collar_Elevation_Unit = nullptr;
    QLabel* Total_Depth_Unit = nullptr;
    QPushButton* btnEntryDefaults = nullptr;
    TfrOtherCoords* OtherCoords = nullptr;
    QPushButton* Optional_Fields_Button = nullptr;
    QPushButton* Google_Earth_Button = nullptr;
    // Decimals the collar edits show, vertical and horizontal.
    int Vertical_Decimals = 2;
    int Horizontal_Decimals = 2;

private:
    explicit TLocation_Page(TBM& Frame);
    friend class TLocation_Record_Watch;
    TDb_Field_Link* Link(QWidget* Control, TDataSet& DataSet, const char* Field, int Kind);
    void Record_Changed();
    QWidget* Add_Optional_Group_Page(const std::string& Group);
    void Add_Optional_Field_Controls(QWidget* Page, const TOptional_Field* Field, int ColumnWidth, bool Visible, int LabelWidth);
    void Add_Optional_Field_Label(QScrollArea* Box, const std::string& Caption, const std::string& Hint, int Top, int Width);
    void Mark_Optional_Column(const std::string& FieldName, const std::string& ColType, int Size);

    TBM& fFrame;
    TDataSetObserver* fRecordWatch = nullptr;
    TDataSet* fRecord = nullptr;  // the watched Location record, null once it is gone
    std::vector<TDb_Field_Link*> fLinks;
    bool fDestroying = false;
    bool fCoordsTouched = false;  // an other coordinate changed since the record was loaded
};

// The Location page's operations of the frame (units, label, coordinate frame, symbol buttons,
// optional fields) and the launcher's direct action 122 Choose_Optional_Fields.
void Register_Location_Page();
