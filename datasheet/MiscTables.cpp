/*
 * Defines the kinds of lookup table, each a class whose DefineFields reports its columns to a
 * visitor: the key, then the project columns where the kind has them, then its own. TMTableType
 * ties the parts together: its ordinals index the static arrays, and Create_Misc_Table turns a
 * kind into an object. LoadTableDefinition must come before Open, Save or a lookup, as it chooses
 * the database or the file loader through which the later calls go. The row handlers number and
 * check new rows. Lookups such as TMinMaxColor::Color and TBargraphScale::Size walk the shared
 * DataSet and so move its cursor.
 */
#include "datasheet/MiscTables.h"

#include "core/File_Paths.h"
#include "core/TextHelpers.h"
#include "datasheet/Lookup_Table_Readers.h"
#include "datasheet/MiscTableLoaders.h"
#include "platform/DbErrors.h"
#include "platform/FDConnection.h"
#include "settings/Devavu.h"
#include "settings/Settings.h"
#include "settings/VnDNA.h"

#include <algorithm>
#include <cmath>

// Indexed by the ordinal of TMTableType, so the entries must stand in the order of the
// enumeration. MTableType_Of_Name matches stored names against these texts and
// MTableType_Row_Table builds the row table's name from them, so changing one cuts the link to
// data stored under the old name.
const char* const MTableTypeNames[kMTableTypeCount] = {
    "Unknown",     "MinMaxColor", "Contour",   "PointMapRange",    "3DPointMapRange", "RasterSymbolRange", "XYCoordinate",
    "XYPair",      "XYZ",         "Faults",    "Profile",          "Polygon",         "Polygons",          "BargraphScale",
    "IDWSolidModelingSec",        "DWGriddingSector", "Synonym", "ColorIndex",      "LineStyleIndex",    "PatternIndex",
    "SymbolIndex", "ColorNames",  "RockDensity", "DlgAttributes",  "LandGrid",        "WellStatus",        "SectionRoute"};

// In the same order as MTableTypeNames: ordinal 2 is "Contour" there and "Contour Table" here.
const char* const MTableTypeCaptions[kMTableTypeCount] = {"Unknown",
                                                          "Color Fill Table",
                                                          "Contour Table",
                                                          "Vector Symbol Range Table",
                                                          "Color Point Map Range Table",
                                                          "Raster Symbol Range Table",
                                                          "XY Coordinate Table",
                                                          "XY Pair Table",
                                                          "XYZ Table",
                                                          "VN17 Fault Table",
                                                          "Profile Table",
                                                          "Polygon Table",
                                                          "Polygon List Table",
                                                          "Bargraph Scale Table",
                                                          "3D IDW Sector Table",
                                                          "2D DW Sector Table",
                                                          "Synonym Table",
                                                          "Color Index Table",
                                                          "Line Style Index Table",
                                                          "Pattern Index Table",
                                                          "Symbol Index Table",
                                                          "Color Names",
                                                          "Rock Densities",
                                                          "DLG Attributes",
                                                          "Land Grid",
                                                          "Well Status",
                                                          "Section Lines Table"};

// The constructor takes HelpLink from here. Kinds may share a page, as the two polygon kinds do,
// but each still needs its own entry to keep the later ones in place.
const char* const MTableTypeHelp[kMTableTypeCount] = {
    "Undefined.htm",         "table_colorfill.htm",  "table_contour.htm",        "table_range.htm",     "table_range_3dsymbol.htm",
    "table_range.htm",       "table_xypoints.htm",   "table_xypairs.htm",        "table_xyz.htm",       "table_fault.htm",
    "table_profile.htm",     "table_polygon.htm",    "table_polygon.htm",        "table_bargraph_scale.htm", "table_idw.htm",
    "table_idw_2d.htm",      "table_synonym.htm",    "table_colorindex.htm",     "table_lineindex.htm", "table_patindex.htm",
    "table_symbolindex.htm", "table_colornames.htm", "table_density.htm",        "table_dlg.htm",       "table_landgrid.htm",
    "table_wellstatus.htm",  "table_section_route.htm"};

// The enumerators as text, again by ordinal; a new kind needs an entry in all four arrays.
const char* const MTableTypeEnumNames[kMTableTypeCount] = {
    "mttUnknown",        "mttMinMaxColor",     "mttContour",       "mttPointmapRange", "mttPointmap3DRange", "mttRasterSymbolRange",
    "mttXy",             "mttXyPair",          "mttXyz",           "mttFaults",        "mttProfile",         "mttPolygon",
    "mttPolygons",       "mttBargraphScale",   "mttIdwtbSector",   "mttDw2DtbSector",  "mttSynonym",         "mttColorIndex",
    "mttLineStyleIndex", "mttPatternIndex",    "mttSymbolIndex",   "mttColorName",     "mttDensity",         "mttDlgAttribute",
    "mttLandGrid",       "mttWellStatus",      "mttSectionRoute"};

// Being stored does not imply project columns: mttDensity passes here, but
// MTableType_Has_Project_Columns says no to it.
bool MTableType_Stored(TMTableType Kind) { return Kind != mttUnknown && Kind != mttWellStatus && Kind < kMTableTypeCount; }

bool MTableType_Has_Project_Columns(TMTableType Kind)
{
    // Relies on the order of the enumeration: the kinds from mttMinMaxColor to mttSymbolIndex lie
    // together, while mttSectionRoute comes after the kinds without these columns and is named
    // apart. The answer must agree with the base class: TMiscTable adds the columns,
    // TCustomMiscTable does not.
    return (Kind >= mttMinMaxColor && Kind <= mttSymbolIndex) || Kind == mttSectionRoute;
}

// A name is cut to 20 characters including the "t". The longest one now, tIDWSolidModelingSec, has
// exactly 20 and stays whole; a longer one would lose its end. Kind is used as an index without a
// check, so it must be a valid ordinal.
std::string MTableType_Row_Table(TMTableType Kind) { return ("t" + std::string(MTableTypeNames[Kind])).substr(0, 20); }

TMTableType MTableType_Of_Name(const std::string& StoredName)
{
    // Starts at 1, so the text "Unknown" is not matched as a kind of its own but ends at
    // mttUnknown like any unmatched name.
    for (int k = 1; k < kMTableTypeCount; ++k)
        if (Same_Text(StoredName, MTableTypeNames[k])) return static_cast<TMTableType>(k);
    return mttUnknown;
}

// ---- life cycle ----

TCustomMiscTable::TCustomMiscTable(TMTableType Kind) : HelpLink(MTableTypeHelp[Kind]), fTableType(Kind) {}

TCustomMiscTable::~TCustomMiscTable()
{
    // The rows go before the loader, the same order as in LoadTableDefinition, whatever order the
    // members are declared in.
    DataSet.reset();
    fTableLoader.reset();
}

// The key must be reported first: RowAfterInsert takes field 0 for it, RowBeforePost starts its
// search at field 1, and the text format skips it by position.
void TCustomMiscTable::DefineFields(const TVisitFieldProc& DoField) { DoField("Id", "id", ftAutoInc, ctKey, 0, 4, false, false); }

void TMiscTable::DefineFields(const TVisitFieldProc& DoField)
{
    // The base call comes first to keep the key at field 0. ProjectTablesId then lands at 1 and
    // SortOrder at 2, which is where the text format begins when it finds ProjectTablesId.
    TCustomMiscTable::DefineFields(DoField);
    DoField("ProjectTablesId", "ProjectTablesId", ftInteger, ctFKey, 0, 4, false, true);
    DoField("Order", "SortOrder", ftFloat, ctFloat, 40, 8, true, true);
}

// Gives the table its source; it can be called again to switch to another one, as the old rows and
// loader are dropped first. With a connection AName is a table in the database, without one it is
// a file name.
void TCustomMiscTable::LoadTableDefinition(const std::string& AName, TFDConnection* AConnection)
{
    DataSet.reset();
    fTableLoader.reset();
    if (AConnection) fTableLoader = std::make_unique<TDbDataLoader>(this);
    else fTableLoader = std::make_unique<TFileDataLoader>(this);
    // Connection and name are set before the loader runs, as it was given this table to work on.
    tbConnection = AConnection;
    fSourceTableName = AName;
    fTableLoader->LoadTableDefinition(AName);
}

// Loads a table from a file. The kind's own caption stands for the standard file, so "Rock
// Densities" becomes "Rock Densities.tab", looked for in the program-data folder and then in the
// tables folder. Any other name is passed on as the file name.
void TCustomMiscTable::LoadSysTableDefinition(const std::string& AName)
{
    std::string name = AName;
    if (Same_Text(AName, TableTypeCaption())) {
        const std::string file = TableTypeCaption() + ".tab";
        const std::string data = DNA ? Include_Trailing_Separator(DNA->Vantrel_PrgData_Folder) : std::string();
        // Without DNA this is the bare file name. When the file is in neither folder, the
        // program-data path stays and the loader is called with it.
        name = data + file;
        // No installer fills the program-data folder here: the shipped tables hold the files.
        if (!File_Exists(name) && DNA && File_Exists(DNA->Vantrel_Tables_Folder + file)) name = DNA->Vantrel_Tables_Folder + file;
    }
    LoadTableDefinition(name, nullptr);
}

TDataSet& TCustomMiscTable::Rows() const
{
    // Raising here lets callers use the result without a check of their own.
    if (!DataSet) DatabaseError("The Dataset has not been created.");
    return *DataSet;
}

void TCustomMiscTable::Open()
{
    // Called for its check alone: a table whose definition was not loaded raises the message here,
    // before the loader is used.
    Rows();
    fTableLoader->OpenTable();
}

void TCustomMiscTable::Save()
{
    // The filter goes off first so that rows hidden by it are within the loader's reach. It is not
    // switched on again here.
    Rows().SetFiltered(false);
    fTableLoader->SaveTable();
}

void TCustomMiscTable::SaveAsTab(const std::string& FileName, char Delimiter)
{
    // Without a loader nothing is written and nothing is raised, unlike SaveAsTable, whose call of
    // Rows raises when there is no dataset.
    if (fTableLoader) fTableLoader->SaveAsTab(FileName, Delimiter);
}

void TCustomMiscTable::SaveAsTable(const std::string& NewName, TFDConnection* AConnection)
{
    Rows();
    fTableLoader->SaveAsTable(NewName, AConnection);
}

std::string TCustomMiscTable::IndexFieldNames() const { return DataSet ? DataSet->IndexFieldNames() : std::string(); }

void TCustomMiscTable::SetIndexFieldNames(const std::string& Names)
{
    if (DataSet) DataSet->SetIndexFieldNames(Names);
}

// ---- row rules ----

namespace {

bool Data_Field(const TField& f)
{
    // Keeps the handlers from writing to fields that are not backed by a column, such as
    // calculated ones.
    return f.FieldKind() == fkData;
}

bool Holds_Value(const TField& f)
{
    if (f.IsNull()) return false;
    // Text and memo columns count as filled only when their text is not empty. For the other types
    // a value that is not null is enough, so a 0 typed by the user counts.
    return f.DataType() != ftString && f.DataType() != ftWideString && !IsMemoType(f.DataType()) ? true : !f.AsString().empty();
}

}  // namespace

// Fills the columns of a new row that the user need not enter. The key and SortOrder both get the
// row count plus one, so in a table of three rows the new one starts with 4. Code that appends
// rows, such as the text loader, may overwrite SortOrder afterwards.
void TCustomMiscTable::RowAfterInsert(TDataSet& DataSet_)
{
    const int next = DataSet_.RecordCount() + 1;
    if (DataSet_.FieldCount() > 0) {
        TField& key = DataSet_.Fields()[0];
        // A provisional key. A read-only key is left alone, and RowAfterPost refreshes the rows to
        // fetch the final one.
        if (!key.ReadOnly() && Data_Field(key)) key.SetAsInteger(next);
    }
    // Ties the row to its table: the rows of different tables of one kind share a row table and
    // are told apart by this number.
    if (TField* f = DataSet_.FindField("ProjectTablesId")) f->SetAsInteger(fProjectTablesId);
    if (TField* f = DataSet_.FindField("SortOrder"); f && Data_Field(*f)) f->SetAsFloat(next);
    // Set here, ShowLabel is no sign that the user entered something, which is why RowBeforePost
    // skips boolean columns.
    if (TField* f = DataSet_.FindField("ShowLabel")) f->SetAsBoolean(true);
    // A profile table holds one row.
    if (fTableType == mttProfile && DataSet_.RecordCount() > 0) DataSet_.Cancel();
}

// Checks new rows before they are stored; edited rows pass unchecked. A row in which nothing was
// entered is dropped without a message, and one whose SortOrder was cleared is dropped with a
// warning. It also notes for RowAfterPost whether the row is new.
void TCustomMiscTable::RowBeforePost(TDataSet& DataSet_)
{
    if (DataSet_.State() == dsEdit) {
        fInsertingRecord = false;
        return;
    }
    if (DataSet_.State() != dsInsert) return;
    fInsertingRecord = true;
    bool any = false;
    for (int i = 1; i < DataSet_.FieldCount(); ++i) {
        const TField& f = DataSet_.Fields()[i];
        // These columns are filled by RowAfterInsert or are plain switches, so they do not show
        // that anything was entered. A new contour row holding just its SortOrder is dropped,
        // while one with Level 0 is kept.
        if (Same_Text(f.FieldName(), "ProjectTablesId") || Same_Text(f.FieldName(), "SortOrder") || f.DataType() == ftBoolean) continue;
        if (Holds_Value(f)) {
            any = true;
            break;
        }
    }
    if (!any) {
        // Cancel discards the pending row, and the abort then stops the post that called this
        // handler.
        DataSet_.Cancel();
        AbortSilently();
    }
    const TField* order = DataSet_.FindField("SortOrder");
    // RowAfterInsert has filled SortOrder, so a null here means that it was cleared afterwards.
    if (order && Data_Field(*order) && order->IsNull()) {
        Devavu_Warning("The Index field cannot be empty.", 0);
        DataSet_.Cancel();
        AbortSilently();
    }
}

// By now the dataset has left the insert state, so the flag set by RowBeforePost is what tells a
// new row from an edited one.
void TCustomMiscTable::RowAfterPost(TDataSet& DataSet_)
{
    // The generated key of a new row is read back.
    if (fInsertingRecord) DataSet_.Refresh();
}

// ---- the kinds ----

namespace {

// The kinds' own columns, in the order of the visitor's arguments.
struct TColumn {
    const char* Title;
    const char* Name;
    TFieldType Type;
    TColumnType Column;
    int Width, Size;
    bool Shown, Indexed;
};

// Passes the columns on in list order, which becomes the field order. The text format hands out
// its tokens in that order, so moving a column changes how text files are read and written.
void Report(const TVisitFieldProc& DoField, std::initializer_list<TColumn> Columns)
{
    for (const TColumn& c : Columns) DoField(c.Title, c.Name, c.Type, c.Column, c.Width, c.Size, c.Shown, c.Indexed);
}

// Short forms for the column lists below.
constexpr TFieldType F = ftFloat, I = ftInteger, S = ftString, B = ftBoolean, M = ftMemo;

}  // namespace

// Writes the constructor and DefineFields of one kind. Base must be TMiscTable for the kinds with
// project columns and TCustomMiscTable for the others. The preprocessor splits the column lists at
// their commas, since braces do not protect them, and __VA_ARGS__ puts them together again with
// the commas in place.
#define VN_KIND_COLUMNS(Class, Base, Kind, ...)                                                 \
    Class::Class() : Base(Kind) {}                                                             \
    void Class::DefineFields(const TVisitFieldProc& DoField)                                   \
    {                                                                                          \
        Base::DefineFields(DoField);                                                           \
        Report(DoField, {__VA_ARGS__});                                                        \
    }

// In these lists a symbol, line or pattern column is followed directly by the hidden columns that
// belong to it: the colour for a symbol, width and colour for a line, and size, thickness,
// background and foreground for a pattern. The text format steps over them by count, so nothing
// may be put between them.
VN_KIND_COLUMNS(TMinMaxColor, TMiscTable, mttMinMaxColor, {"Minimum", "MinValue", F, ctFloat, 80, 8, true, true},
                {"Maximum", "MaxValue", F, ctFloat, 80, 8, true, false}, {"Color", "Color", I, ctColor, 60, 4, true, false},
                {"Show Label", "ShowLabel", B, ctBoolean, 0, 4, true, false})
VN_KIND_COLUMNS(TContour, TMiscTable, mttContour, {"Level", "Level", F, ctFloat, 80, 8, true, true},
                {"Style", "LineStyle", I, ctLine, 80, 4, true, false}, {"Width", "LineWidth", I, ctInteger, 80, 4, false, false},
                {"Color", "LineColor", I, ctColor, 60, 4, false, false}, {"Label", "Label", S, ctString, 120, 60, true, false})
VN_KIND_COLUMNS(TPointMapRange, TMiscTable, mttPointmapRange, {"Minimum", "Minimum", F, ctFloat, 70, 8, true, true},
                {"Maximum", "Maximum", F, ctFloat, 70, 8, true, true}, {"Symbol", "SymbolTypeId", I, ctSymbol, 50, 4, true, false},
                {"Color", "Color", I, ctColor, 60, 4, false, false}, {"Size", "DisplaySize", F, ctFloat, 40, 8, true, false})
VN_KIND_COLUMNS(T3DPointMapRange, TMiscTable, mttPointmap3DRange, {"Minimum", "Minimum", F, ctFloat, 70, 8, true, true},
                {"Maximum", "Maximum", F, ctFloat, 70, 8, true, true}, {"Size", "DisplaySize", F, ctFloat, 40, 8, true, false},
                {"Color", "Color", I, ctColor, 60, 4, true, false})
VN_KIND_COLUMNS(TRasterSymbolRange, TMiscTable, mttRasterSymbolRange, {"Minimum", "Minimum", F, ctFloat, 70, 8, true, true},
                {"Maximum", "Maximum", F, ctFloat, 70, 8, true, true},
                {"Raster Symbol", "RasterId", I, ctRasterSymbol, 50, 4, true, false},
                {"Size", "DisplaySize", F, ctFloat, 40, 8, true, false})
VN_KIND_COLUMNS(TXYCoordinate, TMiscTable, mttXy, {"X (Easting)", "X", F, ctFloat, 80, 8, true, false},
                {"Y (Northing)", "Y", F, ctFloat, 80, 8, true, false})
VN_KIND_COLUMNS(TXYZText, TMiscTable, mttXyz, {"X", "X", F, ctFloat, 80, 8, true, false}, {"Y", "Y", F, ctFloat, 80, 8, true, false},
                {"Z", "Z", F, ctFloat, 80, 8, true, false}, {"Comment", "Comment", S, ctString, 150, 150, true, false})
VN_KIND_COLUMNS(TProfile, TMiscTable, mttProfile, {"X1 (Easting)", "X1", F, ctFloat, 80, 8, true, false},
                {"Y1 (Northing)", "Y1", F, ctFloat, 80, 8, true, false}, {"X2 (Easting)", "X2", F, ctFloat, 80, 8, true, false},
                {"Y2 (Northing)", "Y2", F, ctFloat, 80, 8, true, false}, {"Swath", "Swath", F, ctFloat, 40, 8, true, false})
VN_KIND_COLUMNS(TPolygon, TMiscTable, mttPolygon, {"X (Easting)", "X", F, ctFloat, 80, 8, true, false},
                {"Y (Northing)", "Y", F, ctFloat, 80, 8, true, false})
VN_KIND_COLUMNS(TPolygons, TMiscTable, mttPolygons, {"Polygon Name", "Caption", S, ctString, 120, 60, true, false},
                {"Border Style", "LineStyle", I, ctLine, 80, 4, true, false}, {"Width", "LineWidth", I, ctInteger, 80, 4, false, false},
                {"Color", "LineColor", I, ctColor, 60, 4, false, false}, {"Fill", "PatternTypeId", I, ctPattern, 60, 4, true, false},
                {"Pattern Size", "PatternSize", F, ctFloat, 0, 8, false, false},
                {"Pattern Thickness", "PatternThick", I, ctInteger, 0, 4, false, false},
                {"Background Color", "Background", I, ctInteger, 0, 4, false, false},
                {"Foreground Color", "Foreground", I, ctInteger, 0, 4, false, false})
VN_KIND_COLUMNS(TBargraphScale, TMiscTable, mttBargraphScale, {"Minimum", "MinValue", F, ctFloat, 80, 8, true, true},
                {"Maximum", "MaxValue", F, ctFloat, 80, 8, true, false}, {"Size", "DisplaySize", F, ctFloat, 60, 8, true, false})
VN_KIND_COLUMNS(TIDWSolidModelingSector, TMiscTable, mttIdwtbSector, {"Min.Inc.", "MinInclination", F, ctFloat, 70, 8, true, true},
                {"Max.Inc.", "MaxInclination", F, ctFloat, 70, 8, true, true},
                {"Min.Azi.", "MinAzimuth", F, ctFloat, 70, 8, true, true}, {"Max.Azi.", "MaxAzimuth", F, ctFloat, 70, 8, true, false},
                {"Max.Dist", "MaxDistance", F, ctFloat, 70, 8, true, false})
VN_KIND_COLUMNS(TDWGriddingSector, TMiscTable, mttDw2DtbSector, {"Min.Angle", "MinAngle", I, ctInteger, 70, 4, true, true},
                {"Max.Angle", "MaxAngle", I, ctInteger, 70, 4, true, true}, {"Exponent", "Exponent", F, ctFloat, 70, 8, true, false})
VN_KIND_COLUMNS(TSynonym, TMiscTable, mttSynonym, {"Target", "Target", S, ctString, 150, 255, true, true},
                {"Replacement", "Replacement", S, ctString, 150, 255, true, false})
VN_KIND_COLUMNS(TColorIndex, TMiscTable, mttColorIndex, {"Color", "Color", I, ctColor, 60, 4, true, false},
                {"Caption", "Caption", S, ctString, 150, 60, true, false})
VN_KIND_COLUMNS(TLineStyle, TMiscTable, mttLineStyleIndex, {"Style", "LineStyle", I, ctLine, 80, 4, true, false},
                {"Width", "LineWidth", I, ctInteger, 80, 4, false, false}, {"Color", "LineColor", I, ctColor, 60, 4, false, false},
                {"Caption", "Caption", S, ctString, 120, 60, true, false})
VN_KIND_COLUMNS(TPatternIndex, TMiscTable, mttPatternIndex, {"Pattern", "PatternTypeId", I, ctPattern, 60, 4, true, false},
                {"Pattern Size", "PatternSize", F, ctFloat, 0, 8, false, false},
                {"Pattern Thickness", "PatternThick", I, ctInteger, 0, 4, false, false},
                {"Background Color", "Background", I, ctInteger, 0, 4, false, false},
                {"Foreground Color", "Foreground", I, ctInteger, 0, 4, false, false},
                {"Caption", "Caption", S, ctString, 150, 150, true, false})
VN_KIND_COLUMNS(TSymbolIndex, TMiscTable, mttSymbolIndex, {"Symbol", "SymbolTypeId", I, ctSymbol, 50, 4, true, false},
                {"Color", "Color", I, ctColor, 70, 4, false, false}, {"Caption", "Caption", S, ctString, 150, 150, true, false})
VN_KIND_COLUMNS(TRockDensities, TCustomMiscTable, mttDensity, {"Rock Type", "RockType", S, ctString, 200, 255, true, true},
                {"Grams/Cubic-Centimeter", "GPerCuCm", F, ctFloat, 140, 8, true, false})
VN_KIND_COLUMNS(TDLGAttribute, TCustomMiscTable, mttDlgAttribute, {"Major", "Major", I, ctInteger, 70, 4, true, true},
                {"Minor/Min", "MinorMin", I, ctInteger, 75, 4, true, true}, {"Minor/Max", "MinorMax", I, ctInteger, 75, 4, true, false},
                {"Line Style", "LineStyle", I, ctLine, 80, 4, true, false}, {"Width", "LineWidth", I, ctInteger, 80, 4, false, false},
                {"Color", "LineColor", I, ctColor, 60, 4, false, false},
                {"Description", "Description", S, ctString, 300, 255, true, false})
VN_KIND_COLUMNS(TLandGrid, TCustomMiscTable, mttLandGrid, {"Meridian", "Meridian", I, ctMeridian, 50, 4, true, true},
                {"Range", "Range", S, ctString, 40, 10, true, true}, {"Township", "Township", S, ctString, 55, 10, true, true},
                {"Section", "Section", I, ctInteger, 45, 4, true, true}, {"SW Lon", "SWLongitude", F, ctFloat, 75, 8, true, false},
                {"SW Lat", "SWLatitude", F, ctFloat, 65, 8, true, false}, {"NW Lon", "NWLongitude", F, ctFloat, 75, 8, true, false},
                {"NW Lat", "NWLatitude", F, ctFloat, 65, 8, true, false}, {"NE Lon", "NELongitude", F, ctFloat, 75, 8, true, false},
                {"NE Lat", "NELatitude", F, ctFloat, 65, 8, true, false}, {"SE Lon", "SELongitude", F, ctFloat, 75, 8, true, false},
                {"SE Lat", "SELatitude", F, ctFloat, 65, 8, true, false}, {"Range", "Range_num", I, ctInteger, 40, 4, false, false},
                {"Township", "Township_num", I, ctInteger, 40, 4, false, false},
                {"Acreage", "Acreage", F, ctFloat, 50, 8, true, false}, {"Points", "Points", I, ctInteger, 40, 4, true, false},
                {"Point Stream", "PointStream", M, ctMemo, 75, 16, true, false})
VN_KIND_COLUMNS(TWellStatusSymbol, TCustomMiscTable, mttWellStatus, {"Term", "Term", S, ctString, 60, 60, true, true},
                {"Symbol", "SymbolTypeId", I, ctSymbol, 50, 4, true, false}, {"Color", "Color", I, ctColor, 60, 4, false, false},
                {"Comment(s)", "Comments", S, ctString, 200, 255, true, false},
                {"Raster", "GEIcon", I, ctRasterSymbol, 50, 4, true, false})
VN_KIND_COLUMNS(TSectionRoute, TMiscTable, mttSectionRoute, {"BhId", "BhId", I, ctInteger, 0, 4, false, false},
                {"Borehole ID", "BoreholeID", S, ctString, 120, 100, true, false},
                {"X (Easting)", "X", F, ctFloat, 80, 8, true, false}, {"Y (Northing)", "Y", F, ctFloat, 80, 8, true, false})

VN_KIND_COLUMNS(TXYPair, TMiscTable, mttXyPair, {"X1 (Easting)", "X1", F, ctFloat, 80, 8, true, false},
                {"Y1 (Northing)", "Y1", F, ctFloat, 80, 8, true, false}, {"X2 (Easting)", "X2", F, ctFloat, 80, 8, true, false},
                {"Y2 (Northing)", "Y2", F, ctFloat, 80, 8, true, false})

TFaultsTable::TFaultsTable() : TXYPair(mttFaults) {}

// ---- lookups ----

namespace {

double Number_Or(const TDataSet& d, const char* field, double def)
{
    // The caller chooses what a null means: NaN makes a range that matches nothing, while 0 is
    // taken as an ordinary number.
    const TField& f = d.FieldByName(field);
    return f.IsNull() ? def : f.AsFloat();
}

// Reads the current row, so the caller must have placed the cursor. Columns are found by name,
// which lets line styles and polygons share the code although their columns stand at different
// positions.
void Line_Of(const TDataSet& d, LType& aLine)
{
    aLine.Style = static_cast<TPenStyle>(d.FieldByName("LineStyle").AsInteger());
    aLine.Width = d.FieldByName("LineWidth").AsInteger();
    aLine.Color = static_cast<TColor>(d.FieldByName("LineColor").AsInteger());
}

void Pattern_Of(const TDataSet& d, Pattern_Rec& aPattern)
{
    aPattern.Number = d.FieldByName("PatternTypeId").AsInteger();
    // PatternSize is stored as a float but used as a whole number. In the default rounding mode
    // 2.6 becomes 3, and a half goes to the even neighbour, so 2.5 becomes 2.
    aPattern.Size = std::nearbyint(d.FieldByName("PatternSize").AsFloat());
    aPattern.Thickness = d.FieldByName("PatternThick").AsInteger();
    aPattern.Background = static_cast<TColor>(d.FieldByName("Background").AsInteger());
    aPattern.Foreground = static_cast<TColor>(d.FieldByName("Foreground").AsInteger());
}

}  // namespace

// Finds the colour of the range that holds g, with both bounds included. The search runs from the
// last row to the first, so where ranges touch or overlap the later row wins: with rows 0 to 10
// and 10 to 20, the value 10 takes the second colour. The table is opened if need be, and the
// cursor stays on the row found.
TColor TMinMaxColor::Color(double g, bool& defined)
{
    TDataSet& d = Rows();
    if (!d.Active()) Open();
    defined = false;
    // A comparison with NaN is false, so a row with an empty bound matches no value.
    const double none = std::nan("");
    for (d.Last(); !d.Bof(); d.Prior())
        if (g >= Number_Or(d, "MinValue", none) && g <= Number_Or(d, "MaxValue", none)) {
            defined = true;
            return static_cast<TColor>(d.FieldByName("Color").AsInteger());
        }
    // White goes back when no range fits; defined tells this apart from a range that is itself
    // white.
    return 0xFFFFFF;
}

// Finds the bar size for g, with both bounds included. The search runs forward, so the first
// fitting row wins, the reverse of TMinMaxColor::Color: with rows 0 to 10 and 10 to 20, the value
// 10 takes the first size.
double TBargraphScale::Size(double g)
{
    TDataSet& d = Rows();
    if (!d.Active()) Open();
    const double none = std::nan("");
    for (d.First(); !d.Eof(); d.Next())
        if (Number_Or(d, "MinValue", none) <= g && Number_Or(d, "MaxValue", none) >= g) return Number_Or(d, "DisplaySize", 0);
    // The result is 0 both when no range fits and when the fitting row has no size, so the caller
    // cannot tell the two apart.
    return 0;
}

// This and the three setters below describe the row under the cursor; they neither search nor open
// the table.
void TLineStyle::SetLine(LType& aLine) const { Line_Of(Rows(), aLine); }
void TPolygons::SetLine(LType& aLine) const { Line_Of(Rows(), aLine); }
void TPatternIndex::SetPattern(Pattern_Rec& aPattern) const { Pattern_Of(Rows(), aPattern); }
void TPolygons::SetPattern(Pattern_Rec& aPattern) const { Pattern_Of(Rows(), aPattern); }

// ---- colour transfers ----

namespace {

// Copies the rows of From into a table of another kind inside the database: it gets a catalogue
// number for the target, then lets one INSERT with a SELECT do the work. What is copied is
// therefore what the database holds for From. The statement names the two numbers :Target and
// :Source, in the order in which they are passed.
void Transfer(TCustomMiscTable& From, TFDConnection* Connection, TMTableType Target, const std::string& TblName, const char* Statement)
{
    // A table loaded from a file has no connection and stops here, before a catalogue entry is
    // made.
    if (!Connection) DatabaseError("Colours are transferred only between tables of the project database.");
    const int target = Add_Catalogue_Entry(*Connection, Target, TblName);
    // A number of 0 or less means that there is no target to write to, so the statement is not
    // run.
    if (target <= 0) DatabaseError("Could not load table \"" + TblName + "\" (type \"" + MTableTypeNames[Target] + "\")");
    Connection->ExecSQL(Statement, {TVariant(target), TVariant(From.ProjectTablesId())});
}

}  // namespace

void TMinMaxColor::TransferColors(const std::string& TblName)
{
    // The bounds, colour and SortOrder carry over. ShowLabel has no column in the target and is
    // dropped, and DisplaySize, which the source lacks, becomes 1 in each row.
    Transfer(*this, tbConnection, mttPointmap3DRange, TblName,
             "INSERT INTO {id t3DPointMapRange} ({id ProjectTablesId}, {id SortOrder}, {id Minimum}, {id Maximum}, {id DisplaySize}, "
             "{id Color}) SELECT :Target, {id SortOrder}, {id MinValue}, {id MaxValue}, 1, {id Color} FROM {id tMinMaxColor} "
             "WHERE {id ProjectTablesId} = :Source");
}

void T3DPointMapRange::TransferColors(const std::string& TblName)
{
    // The counterpart of the transfer above: DisplaySize is dropped and ShowLabel set to true, so
    // copying a table there and back does not restore these two columns.
    Transfer(*this, tbConnection, mttMinMaxColor, TblName,
             "INSERT INTO {id tMinMaxColor} ({id ProjectTablesId}, {id SortOrder}, {id MinValue}, {id MaxValue}, {id Color}, "
             "{id ShowLabel}) SELECT :Target, {id SortOrder}, {id Minimum}, {id Maximum}, {id Color}, {l True} FROM "
             "{id t3DPointMapRange} WHERE {id ProjectTablesId} = :Source");
}

// ---- colour names ----

TColorName::TColorName() : TCustomMiscTable(mttColorName)
{
    // The filter is read once, when the object is made. It has no effect on the rows until
    // SetFiltered is called.
    fSystemFilter = Parse_Filter(Read_Opt_String("SYS", "COLORSYSTEMFILTER", ""));
}

// Stores the filter for the next object in the form that Parse_Filter reads: the numbers 3 and 7
// become "3,7". As this happens on destruction, of several objects alive together the last one
// freed decides what stays stored.
TColorName::~TColorName()
{
    std::string text;
    for (std::int32_t n : fSystemFilter) text += (text.empty() ? "" : ",") + std::to_string(n);
    Write_Opt_String(nullptr, "SYS", "COLORSYSTEMFILTER", text);
}

void TColorName::DefineFields(const TVisitFieldProc& DoField)
{
    // Written out because the macro would also define the constructor, which this class has of its
    // own. The base is TCustomMiscTable, so there are no project columns and Caption directly
    // follows the key.
    TCustomMiscTable::DefineFields(DoField);
    Report(DoField, {{"Caption", "Caption", S, ctString, 140, 60, true, true},
                     {"Color", "Color", I, ctColor, 60, 4, true, false},
                     {"Color System", "ColorSystem", I, ctInteger, 75, 4, true, false}});
}

TFilterList TColorName::Parse_Filter(const std::string& Text)
{
    // A token runs to the next comma or control character or blank; after a comma those are skipped.
    TFilterList out;
    size_t i = 0;
    while (i < Text.size()) {
        while (i < Text.size() && static_cast<unsigned char>(Text[i]) <= ' ') ++i;
        const size_t start = i;
        while (i < Text.size() && Text[i] != ',' && static_cast<unsigned char>(Text[i]) > ' ') ++i;
        const std::string token = Text.substr(start, i - start);
        int value = 0;
        // Empty tokens and those that are not integers are left out without a message: "1, 2,,x 3"
        // gives 1, 2 and 3.
        if (!token.empty() && Try_Val_Text_To_Int(token, value)) out.push_back(value);
        // Skip to the next token: past the comma that ends this one, or whatever ended it.
        while (i < Text.size() && Text[i] != ',' && static_cast<unsigned char>(Text[i]) <= ' ') ++i;
        // This step also keeps the loop moving: at a comma with no token before it nothing else
        // advances i, and ",," would never end.
        if (i < Text.size() && Text[i] == ',') ++i;
    }
    return out;
}

// Can be false after SetFiltered(true), namely when the list of colour systems is empty.
bool TColorName::Filtered() const { return DataSet && DataSet->Filtered(); }

void TColorName::SetFiltered(bool Value)
{
    TDataSet& d = Rows();
    // The handler is in place before filtering starts. It holds this object's address, so the
    // dataset must not be used with it after the object is gone; the base destructor frees the
    // dataset held in DataSet.
    d.SetOnFilterRecord([this](TDataSet& DataSet_, bool& Accept) { FilterColorRec(DataSet_, Accept); });
    // An empty list means no restriction, so filtering stays off whatever Value says.
    d.SetFiltered(Value && !fSystemFilter.empty());
}

void TColorName::FilterColorRec(TDataSet& DataSet_, bool& Accept) const
{
    if (fSystemFilter.empty()) return;
    const TField& system = DataSet_.FieldByName("ColorSystem");
    // A colour without a system is hidden as soon as a filter is active, since a null matches none
    // of the listed numbers.
    Accept = !system.IsNull() && std::find(fSystemFilter.begin(), fSystemFilter.end(), system.AsInteger()) != fSystemFilter.end();
}

// ---- the family ----

std::unique_ptr<TCustomMiscTable> Create_Misc_Table(TMTableType Kind)
{
    // The object returned has no dataset yet; LoadTableDefinition must follow before its rows are
    // used. A new kind needs a case here besides its class and its entries in the arrays above.
    switch (Kind) {
    case mttMinMaxColor: return std::make_unique<TMinMaxColor>();
    case mttContour: return std::make_unique<TContour>();
    case mttPointmapRange: return std::make_unique<TPointMapRange>();
    case mttPointmap3DRange: return std::make_unique<T3DPointMapRange>();
    case mttRasterSymbolRange: return std::make_unique<TRasterSymbolRange>();
    case mttXy: return std::make_unique<TXYCoordinate>();
    case mttXyPair: return std::make_unique<TXYPair>();
    case mttXyz: return std::make_unique<TXYZText>();
    case mttFaults: return std::make_unique<TFaultsTable>();
    case mttProfile: return std::make_unique<TProfile>();
    case mttPolygon: return std::make_unique<TPolygon>();
    case mttPolygons: return std::make_unique<TPolygons>();
    case mttBargraphScale: return std::make_unique<TBargraphScale>();
    case mttIdwtbSector: return std::make_unique<TIDWSolidModelingSector>();
    case mttDw2DtbSector: return std::make_unique<TDWGriddingSector>();
    case mttSynonym: return std::make_unique<TSynonym>();
    case mttColorIndex: return std::make_unique<TColorIndex>();
    case mttLineStyleIndex: return std::make_unique<TLineStyle>();
    case mttPatternIndex: return std::make_unique<TPatternIndex>();
    case mttSymbolIndex: return std::make_unique<TSymbolIndex>();
    case mttColorName: return std::make_unique<TColorName>();
    case mttDensity: return std::make_unique<TRockDensities>();
    case mttDlgAttribute: return std::make_unique<TDLGAttribute>();
    case mttLandGrid: return std::make_unique<TLandGrid>();
    case mttWellStatus: return std::make_unique<TWellStatusSymbol>();
    case mttSectionRoute: return std::make_unique<TSectionRoute>();
    // mttUnknown and any value outside the enumeration end here, so the caller has to check for
    // null.
    default: return nullptr;
    }
}

// Copies a colour table into an array that no longer depends on the table or the connection. An
// empty result can mean that there is no connected database, that the catalogue lacks the name, or
// that the table has no rows.
TColorfill_Array Load_MinMaxColor_Table(const std::string& TableName, bool Ordered, TFDConnection* Connection)
{
    TColorfill_Array out;
    // A connection passed in but not connected gives an empty result; the project's connection is
    // used only when none was passed.
    TFDConnection* c = Connection ? (Connection->Connected() ? Connection : nullptr) : Project_Lookup_Connection();
    // Looking in the catalogue first lets an unknown name return an empty array without trying to
    // load it. The test for null must stay in front, as c is dereferenced after it.
    if (!c || Find_Catalogue_Entry(*c, mttMinMaxColor, TableName) <= 0) return out;
    TMinMaxColor table;
    table.LoadTableDefinition(TableName, c);
    table.Open();
    // Set after opening and before the loop, so that the rows are read by rising minimum;
    // otherwise they come in the order in which the table was opened.
    if (Ordered) table.SetIndexFieldNames("MinValue");
    TDataSet& d = *table.DataSet;
    out.reserve(static_cast<size_t>(d.RecordCount()));
    for (d.First(); !d.Eof(); d.Next()) {
        const TField& show = d.FieldByName("ShowLabel");
        // An empty bound becomes 0 here, whereas TMinMaxColor::Color lets such a row match
        // nothing. A row whose ShowLabel is null counts as labelled.
        out.push_back({Number_Or(d, "MinValue", 0), Number_Or(d, "MaxValue", 0), static_cast<TColor>(d.FieldByName("Color").AsInteger()),
                       show.IsNull() || show.AsBoolean()});
    }
    return out;
}
