#pragma once
// The borehole database module: the one long-lived object through which the program reaches
// the project database. It owns the connection, the location datasets that follow the current
// borehole, the type-name datasets of the downhole data kinds and the per-borehole layer
// queries; it reads and writes project information items and subsites, looks boreholes up,
// answers the commands' queries, supplies the editing rules of borehole tables and keeps the
// stored downhole XYZ positions current from the borehole paths. It also holds the editing
// grids of the current borehole's downhole data, the rules of the downhole type tables, type
// records and pick lists, the stratigraphy fill, the consistency checks and the statements
// typed by the user. Main thread only; its datasets are not re-entrant. Start-up creates one
// instance and points `dmf` at it.
//
// SQL takes values as bound parameters; table and column names go through the identifier
// macro. Connection changes are announced to observers (coConnected, coDisconnecting,
// coDisconnected).

#include "boreholes/Worm.h"
#include "core/IdValueList.h"
#include "core/TypeDefs.h"
#include "core/VnUnits.h"
#include "core/UObserver.h"
#include "database/DbDataDefs.h"
#include "database/Db_Dataf.h"
#include "database/Downhole_Filter.h"
#include "database/DmfDownholeGrid.h"
#include "database/XYZUpdateQueries.h"
#include "platform/ClientDataSet.h"
#include "platform/Exceptions.h"
#include "platform/FDConnection.h"
#include "platform/FDQuery.h"
#include "platform/SQLPreprocessor.h"
#include "settings/ProjectDatabase.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// A position calculation that a caller depends on was cancelled.
VN_DECLARE_EXCEPTION(ECancelledXYZCalc, Exception)

inline constexpr const char* kCancelledXYZCalc = "Calculation of XYZ Values was canceled.";

// One entry of the subsite list: the subsite's name and its ProjectDescId.
struct TSubsiteItem {
    std::string Name;
    int ProjectDescId = 0;
};
using TSubsiteList = std::vector<TSubsiteItem>;

// What the module asks of windows it cannot reach itself. Each may be left empty.
struct TDmfHooks {
    // The execution-history panel: its cancel mode and its overall progress (position of total).
    std::function<void(bool)> ConfigureToAbort;
    std::function<void(double, double)> OverallPercent;
    // The Borehole Manager rebuilds its editors of the optional Location fields.
    std::function<void()> AddOptionalFields;
    // The units-only page of the new-project wizard, preset with a unit system; true on OK with
    // the chosen system and output XY kind. Without it a project without units gets no borehole.
    std::function<bool(TUnitz& Units, TVN_Units& OutXYUnits)> UnitsOnlyWizard;
    // The application is asked to end (no database to open). Default: the Qt event loop quits.
    std::function<void()> TerminateApplication;
    // Width and height of an image file in pixels; default: Qt's image readers.
    std::function<bool(const std::string& FileName, int& Width, int& Height)> ImageSize;
};

class TProjectData;
class TLst;

// The module is the open project's database (settings/ProjectDatabase.h): the first module
// created registers itself, and its connection handlers load the units and dimensions of the
// program-wide project object (Project), which must exist while the module connects.
class Tdmf : public UObserver::ISubject, public IProjectDatabase {
public:
    using TNotifyEvent = std::function<void(Tdmf&)>;

    Tdmf();
    ~Tdmf() override;
    Tdmf(const Tdmf&) = delete;
    Tdmf& operator=(const Tdmf&) = delete;

    // ---- components (the connection first: everything below uses it) ----
    TFDConnection dmConnection;
    TFDQuery qProjectInfoVal, qProjectDesc;
    TFDQuery qLocNames, qLocData, qLocCollar, qGetBhName;
    TFDCommand qUpLocXYZ;
    TFDQuery qIntervalNames, qPointNames, qTmIntervalNames, qITextNames, qPTextNames, qTTextNames;
    TFDQuery qLithValues, qStratValues, qZerezIviriValues, qAquiferValues, qBitmapValues, qWellConstValues, qFractureValues,
        qPatternValues, qSymbolValues, qVectorValues;

    // The downhole grids; absent until built, freed whenever the connection closes.
    std::unique_ptr<TClientDataSet> cdsPoint, cdsInterval, cdsTmInterval, cdsIText, cdsPText;

    // ---- state ----
    std::int32_t _bhid = -1;                 // a borehole just created through the list, to be located
    bool fSuppressXYZProgress = false;       // true while a batch of several boreholes runs
    bool InsertingANameRecord = false;       // from the list's new-record handler to its after-insert handler
    bool LocDataScrolling = true;            // the list may reload itself and follow the current record
    TNotifyEvent OnCalcUpdate;
    TNotifyEvent OnLocDataBeforeInsertPost;
    TDmfHooks Hooks;

    // ---- observers ----
    UObserver::TSubject* Subject() const { return fSubject.get(); }
    void Attach(UObserver::IObserver* AObserver) override;
    void Detach(UObserver::IObserver* AObserver) override;
    void Notify(TConnectionOperation ConnectionOp) override;

    // ---- the open project's database ----
    bool Connected() override { return dmConnection.Connected(); }
    std::string DriverName() override { return dmConnection.DriverName(); }
    int DataVersion() override { return Version(); }
    // The version of the program-wide dictionary (dmDict), 0 without one.
    int DictionaryVersion() override;
    TDataSet& SubsiteTable() override { return qProjectDesc; }
    // Through the program-wide dictionary (dmDict); raises without one.
    void EnsureBoreholeManagerPages(TProjectData& Proj) override;
    TFDConnection* Live_Connection() override { return &dmConnection; }
    // ConvertLocationFieldValue with option 2 over every borehole.
    bool Convert_Elevations_And_Depths(double Factor, int Decimals, std::string& Error) override;

    // ---- module and connection ----
    // Closes an open connection, connects, announces coConnected and opens the location list.
    void OpenDataBase();
    // Posts every pending edit of the module's datasets.
    void PostConnection();
    // Re-opens a dataset with a "BhId" parameter for another borehole. With TrapError a failure
    // is shown and logged and the dataset stays closed; otherwise it is logged and raised.
    void RefreshDataset(TDataSet& DataSet, int id, bool TrapError);
    // A prepared, unopened query over the first row of a table; null when there is no such table.
    std::unique_ptr<TFDQuery> GetDataSet(const std::string& aName);
    // The project database's data version ("General" "Version"; written as 1 when missing).
    int Version();
    void SetVersion(int Value);

    void dmConnectionBeforeConnect(TFDConnection& Conn);
    void dmConnectionLogin(TFDConnection& Conn, TFDConnectionDefParams& Params);
    void dmConnectionAfterConnect(TFDConnection& Conn);
    void dmConnectionBeforeDisconnect(TFDConnection& Conn);
    void dmConnectionAfterDisconnect(TFDConnection& Conn);
    void dmConnectionError(TFDConnection& Conn, const std::string& Initiator, EFDException& E);
    void qEditError(TDataSet& DataSet, EDatabaseError& E, TDataAction& Action);
    void qPostError(TDataSet& DataSet, EDatabaseError& E, TDataAction& Action);
    void qUpdateError(TDataSet& DataSet, EFDException& E, TUpdateKind Kind, TFDErrorAction& Action);

    // ---- project information items and subsites ----
    std::string ReadString(const std::string& Section, const std::string& Name, const std::string& Default) override;
    void WriteString(const std::string& Section, const std::string& Name, const std::string& Value) override;
    // "Item=Value" lines of a category; database errors are logged, not raised.
    void ReadSection(const std::string& Section, std::vector<std::string>& Strings) override;
    double ReadFloat(const std::string& Section, const std::string& Name, double Default) override;
    void WriteFloat(const std::string& Section, const std::string& Name, double Value) override;
    // Raises EConvertError for a stored value that is not an integer.
    int ReadInteger(const std::string& Section, const std::string& Name, int Default) override;
    void WriteInteger(const std::string& Section, const std::string& Name, int Value) override;
    // "Full Project" first, then the other subsites by name, each with its ProjectDescId.
    void LoadSubsites(TSubsiteList* List);
    void qProjectDescAfterOpen(TDataSet& DataSet);

    // ---- location datasets ----
    int Current_Log();
    int Total_Logs();
    void SetLocData(int BhId);
    void SetLocCollar(int BhId);
    void CalcUpdate();
    // True when the current borehole's stored positions are current (NeedXYZCalc false), so
    // that a changed downhole row must get its own positions at once.
    bool IsXYZCalcOutdated();
    // The location list's statement for a sort setting ("A,B"): currentSQL kept when it already
    // sorts so; on SQL Server "Enabled" sorts descending.
    static std::string Location_List_SQL(const std::string& CurrentSQL, const std::string& SortFields,
                                         const std::string& DriverName);

    void qLocNamesBeforeOpen(TDataSet& DataSet);
    void qLocNamesBeforeInsert(TDataSet& DataSet);
    void qLocNamesNewRecord(TDataSet& DataSet);
    void qLocNamesAfterInsert(TDataSet& DataSet);
    void qLocNamesBeforePost(TDataSet& DataSet);
    void qLocNamesAfterPost(TDataSet& DataSet);
    void qLocNamesBeforeCancel(TDataSet& DataSet);
    void qLocNamesAfterCancel(TDataSet& DataSet);
    void qLocNamesBeforeScroll(TDataSet& DataSet);
    void qLocNamesAfterScroll(TDataSet& DataSet);
    void qLocDataAfterOpen(TDataSet& DataSet);
    void qLocDataNewRecord(TDataSet& DataSet);
    void qLocDataAfterInsert(TDataSet& DataSet);
    void qLocDataBeforePost(TDataSet& DataSet);
    void qLocDataAfterCancel(TDataSet& DataSet);

    // ---- lookups and enabled lists ----
    int Enabled_Logs();
    void Enable_All(bool IncEnable);
    std::string GetBhName(int BhId);
    int GetBoreholeByName(const std::string& BhName);
    int GetBoreholeByNameEnabled(const std::string& BhName);
    // The nearest borehole to a point in output units, with its name and stored position; -1
    // (empty name, 0, 0) when none qualifies.
    int GetClosestPoint(double X, double Y, bool IncludeOnlyEnabled, std::string& bhName, double& Easting, double& Northing);
    int GetClosestPoint(double X, double Y);
    void ClosestPoint(double& X, double& Y, bool snap);
    double GetBhStickup(int BhId);
    void GetXYZValues(int BhId, double& X, double& Y, double& Z, double& TotalDepth, double& CollarElevation);
    std::string GetBoreholeTitle(int BhId, const std::string& lst, const std::string& Separator);
    // The names of the enabled (or disabled) boreholes in name order.
    std::vector<std::string> Enabled_Names(bool IncEnable);
    // Writes them into column 2 of a datasheet ("Borehole", width 60, text), from row 1.
    template <class TLedger>
    void Export_Enabled(TLedger& Ledger, bool IncEnable)
    {
        const std::vector<std::string> names = Enabled_Names(IncEnable);
        Ledger.Define_Column(2, "Borehole", 18, Units_Undefined, 60, {});
        Ledger.SetRowCount(static_cast<int>(names.size()) + 2);
        for (size_t i = 0; i < names.size(); ++i) Ledger.Set_Cell(2, static_cast<int>(i) + 1, names[i]);
        Ledger.SetModified(true);
    }
    void Import_Enabled(const std::string& filename, bool IncEnable, bool flip, bool UpSym, const Symbol_Rec& Sym);
    // The same with the settings of section "TXT_2_ENABLED".
    void Import_Enabled();

    // ---- orientation query and type lookups ----
    std::string GetOrientationQryString(int BhId);
    std::string GetOrientationQryString(const std::string& Alias);
    static double NewInclination(double Value, int current, int target);
    bool UseDepthOffset(const std::string& Tablename);
    int GetTrackId(const std::string& TrackName, TDataTrackType TrackType);
    int GetLayerId(const std::string& LayerName, TLayerTrackType LayerType);
    TFDQuery* TrackNames(TDataTrackType TrackType);
    std::string Track_Title(TDataTrackType TrackType, int Track);
    void Delete_From_Table(const std::string& TableName, int BhId);
    static void SetReadOnlyFieldValue(TField& Field, const TVariant& Value);
    static void ClearEndXYZ(TDataSet& DataSet, int EndNo);
    // The orientation rows of a borehole (depth, azimuth, inclination in the program's convention).
    void Orientation_Survey(int BhId, std::vector<TSurveyRec>& Survey);

    // ---- editing rules of borehole tables ----
    void DataSetAfterInsert(TDataSet& DataSet);
    void SetDefaults(TDataSet& DataSet);
    void DataSetAfterPost(TDataSet& DataSet);
    void qBeforePost(TDataSet& DataSet);
    void qFkBeforePost(TDataSet& DataSet);
    void OrientationBeforePost(TDataSet& DataSet);
    void OrientationAfterDelete(TDataSet& DataSet);
    void StratigraphyBeforeDelete(TDataSet& DataSet);
    void ZerezIviriigraphyBeforeDelete(TDataSet& DataSet);
    void NamesAfterOpen(TDataSet& DataSet);
    void NamesAfterInsert(TDataSet& DataSet);
    void fkAfterOpen(TDataSet& DataSet);
    void CheckBitmap(TDataSet& DataSet);
    void ClearUndefinedTrack(TDataTrackType TrackType);
    bool CancelIfUntouched(TDataSet& DataSet);
    static void CheckTrackColumnName(const std::string& Name, const TDataSet& GridDataSet, int FixedCount);
    void AssignTrackPage(TDataSet& DataSet, int PageKind, const std::string& Caption);
    static void MakeUniqueTrackFieldName(TDataSet& TypeDataSet, const std::vector<std::string>& UsedNames, std::string& Name,
                                         int& Counter);

    // ---- borehole data queries ----
    std::unique_ptr<TClientDataSet> BoreholeData(TIncludeBoreholes IncludeBHs, const std::string& ExtraFieldName,
                                                 const std::string& BoleholeName);
    std::unique_ptr<TClientDataSet> BoreholeData_dd(int BhId);
    std::unique_ptr<TClientDataSet> BoreHolePicks();
    std::unique_ptr<TClientDataSet> StratPicks();
    std::unique_ptr<TClientDataSet> ZerezIviriPicks();
    std::unique_ptr<TClientDataSet> StratData();
    std::unique_ptr<TClientDataSet> ZerezIviriData();
    std::unique_ptr<TClientDataSet> LithData(int id);
    std::unique_ptr<TClientDataSet> WellConstData(int id);
    void GetPopMinMaxPoint(const std::string& TableName, int BhId, int& Population, double& MinVal, double& MaxVal);
    void GetPopMinMaxInterval(const std::string& TableName, int BhId, int& Population, double& MinVal, double& MaxVal,
                              double& MinDt, double& MaxDt, bool AddDate);
    std::vector<std::string> Statistics();
    std::unique_ptr<TFDQuery> GetUnits(const std::string& TableName, bool Show_All, const std::string& OrderBy);
    std::unique_ptr<TFDQuery> GetUnits(TLayerTrackType UnitType, bool Show_All, const std::string& OrderBy);

    // ---- downhole XYZ ----
    void Calculate_XYZ(bool OnlyIfNeeded, bool OnlyDoNulls, TDataTrackType TrackType);
    bool CheckXYZValues(bool ShowDlg);
    void CalcXYZValues(TDataTrackType TrackType, const std::vector<int>& BhIds, const std::vector<int>& Tracks);
    void CalcXYZValues(const std::string& TableName, const std::vector<int>& BhIds);
    void CalculateXYZValues(TDataTrackType TrackType, const std::vector<int>& BhIds, const std::vector<int>& Tracks, bool& Success);
    void CalculateXYZValues(const std::string& TableName, const std::vector<int>& BhIds, bool& Success);
    // oList null: every data table of the borehole.
    void UpdateXYZValues(int BhId, TUpdateQueryList* oList);
    // The rebuilt path goes to the caller (null when cancelled).
    void UpdateXYZValues(int BhId, TUpdateQueryList* oList, std::unique_ptr<TWorm>& worm);
    std::unique_ptr<TWorm> BuildSnake(int BhId);
    std::unique_ptr<TWorm> MakeAWorm(int BoreId, double BoreTD, TWormType Control, double Direction, double Resolution);
    // The path in output units placed at the collar; BhId -1: the current borehole; Resolution
    // -1: the project's. Null when the project's Z units cannot be converted.
    std::unique_ptr<TWorm> GetAnOutputWorm(double& zConversion, int BhId, double Resolution);
    void SetNeedXYZCalc(int BhId, bool Value);
    // An empty list marks nothing; a list whose first id is negative marks every borehole.
    void SetNeedXYZCalc(const std::vector<int>& BhIds, bool Value);
    void SetNeedXYZCalcForDeviated();
    std::unique_ptr<TUpdateQueryCustom> GetXYZUpdateQuery(const std::string& TableName);
    TUpdateQueryList GetXYZUpdateQueries();
    // Positions of the current row being edited (no post); TableName empty: the query's table.
    void SetRowXYZ(TDataSet& DataSet, int BhId, const std::string& TableName = std::string());
    // Positions of every row from the current one on (one borehole, one depth or depth pair), posted.
    void UpdateRowsXYZ(TDataSet& DataSet, const std::string& TableName = std::string());

    // ---- statements typed by the user; text entry of the grids' fields ----
    // Runs each statement of the text ("|" stands for a line break, "||" for itself; split at
    // ";" outside quotes and comments; pieces of 7 characters or fewer are skipped) with one
    // result or error line each, reopening the database after each one that succeeds. The
    // result is the success of the last statement run (false when none ran).
    bool Process_SQL_Statement(const std::string& CommandText, std::vector<std::string>& ResultMsg);
    // "  login on host\r\n" per other login of a SQL Server database; empty for other kinds.
    std::string GetSQLUsers();
    // Blank text stores null; otherwise a number (or date-time) in the user's format, leniently;
    // raises EConvertError quoting the text.
    static void FloatFieldSetText(TField& Sender, const std::string& Text);
    static void DateTimeFieldSetText(TField& Sender, const std::string& Text);

    // ---- downhole data grids of the current borehole (DmfDownholeGrid.h) ----
    void LoadIntervalTable();
    void LoadTmIntervalTable();
    void LoadPointTable();
    void LoadITextTable();
    void LoadPTextTable();
    void DefineIntervalTable();
    void DefineTmIntervalTable();
    void DefinePointTable();
    void DefineITextTable();
    void DefinePTextTable();
    void SetIntervalRowXYZ(double Depth1, double Depth2);
    void SetTmIntervalRowXYZ(double Depth1, double Depth2);
    void SetPointRowXYZ(double Depth);
    void SetITextRowXYZ(double Depth1, double Depth2);
    void SetPTextRowXYZ(double Depth);
    // The grid and statements of a kind; raises EDatabaseError for T-Text and unknown kinds.
    TDownholeGrid& DownholeGrid(TDataTrackType TrackType);

    // ---- type tables of the downhole kinds and value accessors ----
    TFDCommand qDeleteIName, qDeleteTName, qDeletePName, qDeleteITName, qDeletePTName;
    TFDCommand qDeleteIColumn, qDeleteTColumn, qDeletePColumn, qDeleteITColumn, qDeletePTColumn;
    // A type row needs a name that is not one of its grid's fixed columns, and a page.
    void qIntervalNamesBeforePost(TDataSet& DataSet);
    void qTmIntervalNamesBeforePost(TDataSet& DataSet);
    void qPointNamesBeforePost(TDataSet& DataSet);
    void qITextNamesBeforePost(TDataSet& DataSet);
    void qPTextNamesBeforePost(TDataSet& DataSet);
    void qTTextNamesBeforePost(TDataSet& DataSet);
    // Deleting a type deletes its values in every borehole, once the user agrees to the count.
    void qIntervalNamesBeforeDelete(TDataSet& DataSet);
    void qTmIntervalNamesBeforeDelete(TDataSet& DataSet);
    void qPointNamesBeforeDelete(TDataSet& DataSet);
    void qITextNamesBeforeDelete(TDataSet& DataSet);
    void qPTextNamesBeforeDelete(TDataSet& DataSet);
    void qTTextNamesBeforeDelete(TDataSet& DataSet);
    // The open values of one borehole and type, with the type's name (and positions, except T-Text).
    std::unique_ptr<TDataSet> Get_IData(int BhId, int IntervalTypeId);
    std::unique_ptr<TDataSet> Get_TData(int BhId, int TmIntervalTypeId);
    std::unique_ptr<TDataSet> Get_PData(int BhId, int PointTypeId);
    std::unique_ptr<TDataSet> Get_IText(int BhId, int ITextTypeId);
    std::unique_ptr<TDataSet> Get_TText(int BhId, int TTextTypeId);
    std::unique_ptr<TDataSet> Get_PText(int BhId, int PTextTypeId);
    // One value without positions; NeedXYZCalc is left as it is.
    void InsertIValue(int IntervalTypeId, int BhId, double Depth1, double Depth2, double Value);
    void InsertTValue(int TmIntervalTypeId, int BhId, double Depth1, double Depth2, TDateTime Date, double Value);
    void InsertPValue(int PointTypeId, int BhId, double Depth, double Value);
    void InsertITValue(int ITextTypeId, int BhId, double Depth1, double Depth2, const std::string& Value);
    void InsertPTValue(int PTextTypeId, int BhId, double Depth, const std::string& Value);
    // Every value of a type, in all boreholes or in one.
    void DeleteIColumn(int IntervalTypeId);
    void DeleteTColumn(int TmIntervalTypeId);
    void DeletePColumn(int PointTypeId);
    void DeleteITColumn(int ITextTypeId);
    void DeletePTColumn(int PTextTypeId);
    void DeleteIBhColumn(int BhId, int IntervalTypeId);
    void DeleteTBhColumn(int BhId, int TmIntervalTypeId);
    void DeletePBhColumn(int BhId, int PointTypeId);
    void DeleteITBhColumn(int BhId, int ITextTypeId);
    void DeletePTBhColumn(int BhId, int PTextTypeId);
    // A new list (the caller's) of (key, Name) of a type table in name order.
    void LoadIdList(TDataTrackType Track, std::unique_ptr<TIdValueList>& List);
    void LoadIdList(TLayerTrackType Track, std::unique_ptr<TIdValueList>& List);
    void LoadIdList(const std::string& KeyName, const std::string& TableName, std::unique_ptr<TIdValueList>& List);
    // The location list moves to the borehole (its first row for an id it lacks or <= 0).
    void GoToBorehole(int BhId);
    // The statement of the depth intervals a lithology (0: a unit, 1: a G-value range) or
    // stratigraphy (2) filter keeps; empty for other kinds.
    std::string GetLithStratFilterSQL(int BhId, int FilterKind, int LithTypeId, double LowGValue, double HighGValue,
                                      int StratTypeId);

    // ---- downhole data filters and value ranges ----
    // The values of one borehole (-1: the current one) and type as a table of the caller's own,
    // detached from the database: with G_Filter.filter_g, values outside the discard cutoffs are
    // not read (both cutoffs: the range includes them; one: strictly beyond it) and values below
    // or above the replacement thresholds are replaced, the low test first; with
    // Lith_Strat_Filter only rows that overlap an interval of the lithology unit (kind 0), of a
    // lithology with a G-value in [G_Min, G_Max] (1) or of the stratigraphic unit (2) stay.
    // Columns Depth1, Depth2, Value (T-Data: Depth1, Depth2, SampleDate, Value; P-Data: Depth,
    // Value), then the positions with include_xyz. Database errors are raised.
    std::unique_ptr<TFDMemTable> filter_idata(int BhId, int IntervalTypeId, const TG_Filter& G_Filter, bool Lith_Strat_Filter,
                                              int Lith_Strat_Filter_Type, int Lith_Strat_Filter_Lith_Unit,
                                              double Lith_Strat_Filter_G_Min, double Lith_Strat_Filter_G_Max,
                                              int Lith_Strat_Filter_Strat_Unit, bool include_xyz);
    // A date is set when above 0: the start of an open window is exclusive, its end inclusive,
    // a closed window holds both ends, equal dates hold that instant; without Include_Time the
    // dates are days (midnight).
    std::unique_ptr<TFDMemTable> filter_tdata(int BhId, int TmIntervalTypeId, TDateTime beg_date, TDateTime end_date,
                                              const TG_Filter& G_Filter, bool Lith_Strat_Filter, int Lith_Strat_Filter_Type,
                                              int Lith_Strat_Filter_Lith_Unit, double Lith_Strat_Filter_G_Min,
                                              double Lith_Strat_Filter_G_Max, int Lith_Strat_Filter_Strat_Unit, bool include_xyz,
                                              bool Include_Time);
    // A point counts as the interval of 0.0002 around its depth for the layer filter.
    std::unique_ptr<TFDMemTable> filter_pdata(int BhId, int PointTypeId, const TG_Filter& G_Filter, bool Lith_Strat_Filter,
                                              int Lith_Strat_Filter_Type, int Lith_Strat_Filter_Lith_Unit,
                                              double Lith_Strat_Filter_G_Min, double Lith_Strat_Filter_G_Max,
                                              int Lith_Strat_Filter_Strat_Unit, bool include_xyz);
    // The type's name and the range of its values in one borehole, or for any negative BhId in
    // every enabled borehole; Positive leaves zero and negative values out. False with an empty
    // name and the empty range (1e27, -1e27) when no value matches.
    bool Get_Idata_Limits(int IntervalId, bool Positive, std::string& bhName, double& MinVal, double& MaxVal, int BhId);
    bool Get_Tdata_Limits(int TmIntervalId, bool Positive, std::string& bhName, double& MinVal, double& MaxVal, int BhId);
    bool Get_Pdata_Limits(int PointId, bool Positive, std::string& bhName, double& MinVal, double& MaxVal, int BhId);

    // ---- interval compositing ----
    // The values of the I-Data type InTrack composited over new intervals (Method 0 the
    // intervals of the stratigraphic unit StratUnit, 1 elevation steps of ElevIncr aligned on
    // Elevation, 2 depth steps of DepthIncr from 0, 3 the whole borehole, 4 the part between the
    // surfaces of two grid files) into the type OutTrack, for the current (BoreOpts 0), the
    // enabled (1) or every (2) borehole. A composite is the length-weighted average with
    // Gap_Grade over the uncovered length, or with UseDensity the density-weighted one over the
    // type DensityTrack. The rows of OutTrack of the boreholes composited are replaced in one
    // transaction, and those boreholes are marked for XYZ recalculation; any failure leaves the
    // database as it was. Errors are reported through the progress window; the path errors of
    // method 4 and database errors are raised. The overwrite question goes through the dialog
    // service, except in a playlist or batch mode, where a warning line is logged.
    void IDataComposite(int InTrack, int OutTrack, int Method, const std::string& StratUnit, double Elevation, double ElevIncr,
                        double DepthIncr, double Gap_Grade, const std::string& Upper_Grid_Name, const std::string& Lower_Grid_Name,
                        int BoreOpts, bool UseDensity, int DensityTrack);

    // ---- unit conversion and interval consolidation of stored depths ----
    // Multiplies a Location field (Option 0, FieldName), the borehole elevations (1), the
    // elevations and every depth (2) or every depth (3) of the chosen boreholes by the factor,
    // cut to `decimals` places by the database, and marks those boreholes for XYZ
    // recalculation, all in one transaction. False with errmsg (and nothing changed) on failure.
    bool ConvertLocationFieldValue(int Option, const std::string& FieldName, double ConversionFactor,
                                   TIncludeBoreholes IncludedBoreholes, int BhId, int decimals, std::string& errmsg);
    // Merges touching or overlapping intervals of one type of a layer table into one interval
    // per run (keeping the deepest base of the run); each borehole's merge is one transaction
    // and marks the borehole for XYZ recalculation. BoreId -1: the current borehole.
    void Consolidate(TLayerTrackType Track, TIncludeBoreholes AllHoles, int BoreId, bool Close_Upon_Completion);

    // ---- type records, pick lists, lookup tables, grids on request, stratigraphy fill ----
    TFDQuery qAquiferTypeValues, qLithTypeValues, qStratTypeValues, qZerezIviriTypeValues, qWellConstTypeValues;
    TFDQuery qLookupList, qFence, qSection;
    TFDCommand qDeleteFence, qDeleteSection;
    // Opens a type record query for the id; true when it holds the row. DataSet must be a query.
    bool LoadUnit(TDataSet& DataSet, int TypeId);
    bool Load_Aquifer_Unit(int AqTypeId);
    bool Load_Lith_Unit(int LithTypeId);
    bool Load_Strat_Unit(int StratTypeId);
    bool Load_ZerezIviri_Unit(int ZerezIviriTypeId);
    bool Load_Well_Const_Unit(int WellConstTypeId);
    bool Load_Aquifer_Unit(const std::string& Name);
    bool Load_Strat_Unit(const std::string& Name);
    bool TestUnit(TLayerTrackType LayerType, const std::string& Name, int& TypeId);
    // -1 when no bitmap type has the name.
    int BitmapTypeValue(const std::string& Name);
    bool MiscTableExists(const std::string& TableName, const std::string& TableType);
    void DeleteFence();
    void DeleteSection();
    // The saved pick list of a field, then (unless IncSavedOnly) the field's other stored values.
    void FillComboList(const std::string& TableName, const std::string& FieldName, std::vector<std::string>& List, bool IncSavedOnly);
    // The saved pick list becomes List (nothing happens without one).
    void UpdateComboList(const std::string& TableName, const std::string& FieldName, const std::vector<std::string>* List);
    // Command 756: stratigraphy, else hydrostratigraphy. Adds zero-thickness layers for missing
    // types and fills open bases, reporting into List. The module's datasets are closed
    // afterwards, and observers are told as on a reconnect.
    void FillStratigraphy(int Command, bool Show_All, std::vector<std::string>& List, bool AddZeroThickness, bool AddAbove);
    // The reloaded grid of a kind; null for T-Text; raises for an unknown kind.
    TDataSet* ReLoadTable(TDataTrackType aTrackType);
    // The caller's datasets: the borehole's Location row (null when none), its rock colours
    // (every borehole for a negative id), its production records.
    std::unique_ptr<TFDQuery> Load_Index(int BhId);
    std::unique_ptr<TFDQuery> ColorData(int BhId);
    std::unique_ptr<TClientDataSet> ProductionData(int BhId, const std::string& Formation, const std::vector<int>& yrs,
                                                   const std::vector<int>& mos);

    // ---- consistency checks, reported into an HTML results list ----
    void CheckDupIData(TLst& List, bool FixIt);
    void CheckDupITData(TLst& List, bool FixIt);
    void CheckDupPData(TLst& List, bool FixIt);
    void CheckDupPTData(TLst& List, bool FixIt);
    void CheckDupTData(TLst& List, bool FixIt);
    void CheckStratigraphy(TLst& List, TLayerTrackType LayerType);
    void CheckLithology(TLst& List);
    void CheckLocationSymbol(TLst& List);
    void CheckTypeTables(TLst& List);

private:
    void BuildComponents();
    // The grids' statements, the type tables' handlers and the lookup components.
    void BuildDownholeComponents();
    void UpdateXYZForBoreholes(const std::vector<int>& BhIds, bool OnlyIfNeeded, TUpdateQueryList* oList, bool& Success);
    // Every downhole depth of the boreholes that Where selects, times the factor; raises on a
    // zero factor.
    void ConvertDepthFieldValues(double ConversionFactor, const std::string& Where, int decimals);
    // The borehole's path as stored (nodes of Ouroboros, else its survey), for single rows.
    std::unique_ptr<TWorm> Stored_Worm(int BhId);
    bool Row_Depth_Offset(TDataSet& DataSet, const std::string& TableName);
    void Warn_Value_Required(const std::string& Text);
    bool Editing(const TDataSet& DataSet) const;
    std::string Table_Of(TDataSet& DataSet) const;

    // The project object; raises EInvalidOperation when there is none.
    TProjectData& Proj() const;

    std::unique_ptr<UObserver::TSubject> fSubject;
    // The module's side of a project folder change, registered with the module.
    std::unique_ptr<IProjectOpener> fOpener;
    std::int32_t fVersion = -1;
    bool fCancellingInsert = false;
    // By TDataTrackType - 1, I-Data to T-Data (T-Text has no grid).
    std::unique_ptr<TDownholeGrid> fGrids[dttTData];
};

// The program-wide module; the first one created until it is freed.
extern Tdmf* dmf;

// A new in-memory table with every row of the query (fields editable, first row current);
// the query is discarded.
std::unique_ptr<TClientDataSet> Copy_Query_Rows(TFDConnection& c, const std::string& sql,
                                                const std::vector<std::pair<std::string, TVariant>>& params);

// The statement that multiplies the depths of one downhole table (a point table's Depth, else
// Depth1 and Depth2) by the factor (invariant text), rounded to `decimals` places, in the rows
// of the boreholes that Where selects ("\r\nWHERE ..." or empty); a condition on Location
// columns joins Location as the kind of database allows.
std::string Depth_Conversion_SQL(const std::string& Table, bool Point, const std::string& Factor, const std::string& Where, int decimals,
                                 TFDRDBMSKind Kind);

// The names of the user's tables and views behind a connection, without brackets.
void List_Connection_Tables(TFDConnection& Connection, std::vector<std::string>& List);
