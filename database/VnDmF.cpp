// The module's life, its connection with login and announcements, re-opening datasets, the
// shared error handlers and the table listing.

#include "database/VnDmF.h"
#include "database/ProjectOpener.h"

#include "core/TextHelpers.h"
#include "database/BoreholeManagerPages.h"
#include "database/Db_Dataf.h"
#include "database/DictData.h"
#include "database/ProjectDb.h"
#include "platform/Dialogs.h"
#include "settings/Devavu.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"

#include <QCoreApplication>
#include <QImageReader>

#include <algorithm>

// Set by the first Tdmf constructed and cleared again by that same object's destructor, so it is
// null outside that lifetime. It is a plain pointer and owns nothing.
Tdmf* dmf = nullptr;

namespace {

void Warning_Task(const std::string& Title, const std::string& Text)
{
    TTaskDialog d;
    d.Title = Title;
    d.Text = Text;
    d.MainIcon = mtWarning;
    d.CommonButtons = {mbOK};
    d.BatchResult = mrOk;
    d.Execute();
}

// Both texts are lower-cased before the search. An empty part counts as found, because find
// answers 0 for it.
bool Contains_No_Case(const std::string& text, const std::string& part)
{
    return Lower_Case(text).find(Lower_Case(part)) != std::string::npos;
}

// Answers the pixel size of an image file for Hooks.ImageSize. When neither the header nor a full
// read yields an image, the answer is false and Width and Height keep the values the caller passed
// in.
bool Qt_Image_Size(const std::string& FileName, int& Width, int& Height)
{
    QImageReader reader(QString::fromStdString(FileName));
    // QImageReader can usually read the size without decoding the picture. Some formats don't
    // support that and give an invalid size, and then the whole image is read below just to
    // measure it.
    const QSize s = reader.size();
    if (s.isValid()) {
        Width = s.width();
        Height = s.height();
        return true;
    }
    const QImage image = reader.read();
    if (image.isNull()) return false;
    Width = image.width();
    Height = image.height();
    return true;
}

}  // namespace

// ---- life ----

Tdmf::Tdmf()
{
    // The connection settings and handlers are put in place before the module is published through
    // dmf, Set_Project_Database and Set_Project_Opener, so code reaching it that way finds its
    // queries built. Each of the three is taken only when still free; a second Tdmf living beside
    // the first leaves them alone.
    InsertingANameRecord = false;
    _bhid = -1;
    fSubject = std::make_unique<UObserver::TSubject>(this);
    LocDataScrolling = true;
    dmConnection.Name = "dmConnection";
    dmConnection.LoginPrompt = false;
    BuildComponents();
    // quit() only asks the Qt event loop to end and then returns, so a caller of this hook has to
    // leave its own work itself, as OpenDataBase does. Without an application object the hook does
    // nothing.
    Hooks.TerminateApplication = [] {
        if (QCoreApplication::instance()) QCoreApplication::quit();
    };
    Hooks.ImageSize = Qt_Image_Size;
    if (!dmf) dmf = this;
    if (!Project_Database()) Set_Project_Database(this);
    fOpener = std::make_unique<TDmfProjectOpener>(*this);
    if (!Project_Opener()) Set_Project_Opener(fOpener.get());
}

Tdmf::~Tdmf()
{
    // The subject goes first on purpose. Closing the connection below still runs the disconnect
    // handlers, and with fSubject null they neither announce anything to observers nor save the
    // units while the module is being torn down.
    fSubject.reset();
    // An exception leaving a destructor would end the program, so a failing close is swallowed
    // here.
    try {
        if (dmConnection.Connected()) dmConnection.Close();
    } catch (...) {
    }
    // The globals are reset only if they point to this object; another module that has registered
    // itself stays registered.
    if (dmf == this) dmf = nullptr;
    if (Project_Database() == this) Set_Project_Database(nullptr);
    if (Project_Opener() == fOpener.get()) Set_Project_Opener(nullptr);
}

// Wires the connection's handlers and gives the fixed queries their names, SQL and events. Nothing
// is opened here. The handlers capture this, so the module must stay at its address for as long as
// the connection and datasets can fire events.
void Tdmf::BuildComponents()
{
    dmConnection.BeforeConnect = [this](TFDConnection& c) { dmConnectionBeforeConnect(c); };
    dmConnection.OnLogin = [this](TFDConnection& c, TFDConnectionDefParams& p) { dmConnectionLogin(c, p); };
    dmConnection.AfterConnect = [this](TFDConnection& c) { dmConnectionAfterConnect(c); };
    dmConnection.BeforeDisconnect = [this](TFDConnection& c) { dmConnectionBeforeDisconnect(c); };
    dmConnection.AfterDisconnect = [this](TFDConnection& c) { dmConnectionAfterDisconnect(c); };

    auto query = [this](TFDQuery& q, const char* name, const std::string& sql) {
        q.Name = name;
        q.SetConnection(&dmConnection);
        q.SetSQL(sql);
    };
    query(qProjectInfoVal, "qProjectInfoVal",
          "SELECT {id ProjectInfoId}, {id Item}, {id Category}, {id Value}\nFROM {id ProjectInfo}\n"
          "WHERE ({id Item} = :Item) AND ({id Category} = :Category)");
    query(qProjectDesc, "qProjectDesc",
          "SELECT ProjectDescId, ProjName, ProjImageName, ProjDesc,\n  XMin, XMax, XSpacing, XNodes, \n"
          "  YMin, YMax, YSpacing, YNodes, \n  ZMin, ZMax, ZSpacing, ZNodes \nFROM {id ProjectDesc}");
    // Names the column that identifies a row when FireDAC writes an edit of this query back to the
    // table.
    qProjectDesc.UpdateOptions().KeyFields = "ProjectDescId";
    qProjectDesc.AfterOpen = [this](TDataSet& d) { qProjectDescAfterOpen(d); };

    query(qLocNames, "qLocNames",
          "SELECT {id BhId}, {id Name}, {id Enabled}, {id NeedXYZCalc} \nFROM {id Location} ORDER BY {id Name}");
    qLocNames.BeforeOpen = [this](TDataSet& d) { qLocNamesBeforeOpen(d); };
    qLocNames.BeforeInsert = [this](TDataSet& d) { qLocNamesBeforeInsert(d); };
    qLocNames.OnNewRecord = [this](TDataSet& d) { qLocNamesNewRecord(d); };
    qLocNames.AfterInsert = [this](TDataSet& d) { qLocNamesAfterInsert(d); };
    qLocNames.BeforePost = [this](TDataSet& d) { qLocNamesBeforePost(d); };
    qLocNames.AfterPost = [this](TDataSet& d) { qLocNamesAfterPost(d); };
    qLocNames.BeforeCancel = [this](TDataSet& d) { qLocNamesBeforeCancel(d); };
    qLocNames.AfterCancel = [this](TDataSet& d) { qLocNamesAfterCancel(d); };
    qLocNames.BeforeScroll = [this](TDataSet& d) { qLocNamesBeforeScroll(d); };
    qLocNames.AfterScroll = [this](TDataSet& d) { qLocNamesAfterScroll(d); };
    qLocNames.OnPostError = [this](TDataSet& d, EDatabaseError& e, TDataAction& a) { qPostError(d, e, a); };
    qLocNames.OnEditError = [this](TDataSet& d, EDatabaseError& e, TDataAction& a) { qEditError(d, e, a); };
    qLocNames.OnUpdateError = [this](TDataSet& d, EFDException& e, TUpdateKind k, TFDErrorAction& a) { qUpdateError(d, e, k, a); };

    query(qLocData, "qLocData", "SELECT *  \nFROM  {id Location} \nWHERE {Id BhId} = :BhId");
    // The type is declared up front because the parameter has no value yet from which one could be
    // derived. The same holds for the other BhId parameters and for Vald.
    qLocData.ParamByName("BhId").DataType = ftInteger;
    qLocData.AfterOpen = [this](TDataSet& d) { qLocDataAfterOpen(d); };
    qLocData.OnNewRecord = [this](TDataSet& d) { qLocDataNewRecord(d); };
    qLocData.AfterInsert = [this](TDataSet& d) { qLocDataAfterInsert(d); };
    qLocData.BeforePost = [this](TDataSet& d) { qLocDataBeforePost(d); };
    qLocData.AfterCancel = [this](TDataSet& d) { qLocDataAfterCancel(d); };
    qLocData.OnPostError = [this](TDataSet& d, EDatabaseError& e, TDataAction& a) { qPostError(d, e, a); };

    query(qLocCollar, "qLocCollar",
          "SELECT {id BhId},{id Name}, {id Easting}, {id Northing}, {id Elevation}, {id TotalDepth}, {id CollarElevation}, "
          "{id NeedXYZCalc}, {id Orientation}, {id Enabled}, {id SymbolTypeId}, {id Color}, {id GEIcon} \n"
          "FROM {id Location} \nWHERE {id BhId}=:BhId");
    qLocCollar.ParamByName("BhId").DataType = ftInteger;
    query(qGetBhName, "qGetBhName", "SELECT {id Name} FROM {id Location} \nWHERE {id BhId} = :BhId");

    qUpLocXYZ.Name = "qUpLocXYZ";
    qUpLocXYZ.SetConnection(&dmConnection);
    qUpLocXYZ.SetCommandText("UPDATE {id Location} SET {id NeedXYZCalc} = :Vald \nWHERE {id BhId} = :BhId");
    qUpLocXYZ.ParamByName("Vald").DataType = ftBoolean;
    qUpLocXYZ.ParamByName("BhId").DataType = ftInteger;

    // Six type-name queries differ only in their table prefix, taken from DataTrackTable by kind.
    // A prefix T gives the component name qTNames and the statement SELECT * FROM {id TType} ORDER
    // BY {id TTypeId}, so the type tables must follow that naming. The handlers are shared and are
    // handed the dataset that fired.
    const std::pair<TFDQuery*, TDataTrackType> names[] = {{&qIntervalNames, dttIData}, {&qPointNames, dttPData},
                                                          {&qTmIntervalNames, dttTData}, {&qITextNames, dttIText},
                                                          {&qPTextNames, dttPText}, {&qTTextNames, dttTText}};
    for (const auto& [q, kind] : names) {
        const std::string t = DataTrackTable[kind];
        q->Name = "q" + t + "Names";
        q->SetConnection(&dmConnection);
        q->SetSQL("SELECT * FROM " + Id_Macro(t + "Type") + " ORDER BY " + Id_Macro(t + "TypeId"));
        q->AfterOpen = [this](TDataSet& d) { NamesAfterOpen(d); };
        q->AfterInsert = [this](TDataSet& d) { NamesAfterInsert(d); };
        q->AfterPost = [this](TDataSet& d) { DataSetAfterPost(d); };
    }

    // The interval queries below join their type table to get Name. The type id is qualified with
    // its table because both sides of the join have that column. Being inner joins, they leave out
    // a row whose type id has no match in the type table.
    query(qLithValues, "qLithValues",
          "SELECT {id LithId}, {id Depth1}, {id Depth2}, {id Lithology}.{id LithTypeId}, {id Name}, {id X1}, {id Y1}, {id Z1}, "
          "{id X2}, {id Y2}, {id Z2}, {id BhId}, {id Comment}\n"
          " FROM {id Lithology} INNER JOIN {id LithType} ON {id Lithology}.{id LithTypeId}={id LithType}.{id LithTypeId}\n"
          " WHERE {id BhId} = :BhId\n ORDER BY {id Depth1}, {id Depth2}");
    // Sorted by the unit's GValue first and by depth second, so a unit with GValue 1 at depth 50
    // comes before one with GValue 2 at depth 10. Code that walks these rows can't assume that
    // depth increases throughout.
    query(qStratValues, "qStratValues",
          "SELECT {id StratId}, {id BhId}, {id Depth1}, {id Depth2}, {id Stratigraphy}.{id StratTypeId}, {id Name}, \n"
          "    {id X1}, {id Y1}, {id Z1}, {id X2}, {id Y2}, {id Z2}, {id D1DipDirection}, {id D1DipAngle}, {id D2Dipdirection}, "
          "{id D2DipAngle}, {id Comment}\n"
          " FROM {id Stratigraphy} INNER JOIN {id StratType} ON {id Stratigraphy}.{id StratTypeId} = {id StratType}.{id StratTypeId}\n"
          " WHERE {id BhId} = :BhId\n ORDER BY {id GValue}, {id Depth1}");
    query(qZerezIviriValues, "qZerezIviriValues",
          "SELECT {id ZerezIviriId}, {id BhId}, {id Depth1}, {id Depth2}, {id ZerezIviriigraphy}.{id ZerezIviriTypeId}, {id Name}, \n"
          "    {id X1}, {id Y1}, {id Z1}, {id X2}, {id Y2}, {id Z2}, {id D1DipDirection}, {id D1DipAngle}, {id D2Dipdirection}, "
          "{id D2DipAngle}, {id Comment}\n"
          " FROM {id ZerezIviriigraphy} INNER JOIN {id ZerezIviriType} ON {id ZerezIviriigraphy}.{id ZerezIviriTypeId} = "
          "{id ZerezIviriType}.{id ZerezIviriTypeId}\n"
          " WHERE {id BhId} = :BhId\n ORDER BY {id GValue}, {id Depth1}");
    query(qAquiferValues, "qAquiferValues",
          "SELECT {id BhId}, {id AquiferId}, {id Aquifer}.{id AquiferTypeId}, {id Depth1}, {id Depth2}, {id SampleDate}, {id Name}, "
          "{id X1}, {id Y1}, {id Z1}, {id X2}, {id Y2}, {id Z2}\n"
          " FROM {id Aquifer} INNER JOIN {id AquiferType} ON {id Aquifer}.{id AquiferTypeId}={id AquiferType}.{id AquiferTypeId}\n"
          " WHERE {id BhId} = :BhId\n ORDER BY {id Depth1}, {id Depth2}");
    query(qBitmapValues, "qBitmapValues",
          " SELECT {id BhId}, {id BitmapId}, {id Bitmap}.{id BitmapTypeId}, {id Depth1}, {id Depth2}, {id Header}, {id Footer}, "
          "{id Filename},  {id Depth1Adj}, {id Depth2Adj}, {id BitmapWidth}, {id BitmapHeight}, {id DataOk}, \n"
          " {id X1}, {id Y1}, {id Z1}, {id X2}, {id Y2}, {id Z2}\n"
          " FROM {id Bitmap} INNER JOIN {id BitmapType} ON {id Bitmap}.{id BitmapTypeId}={id BitmapType}.{id BitmapTypeId}\n"
          " WHERE {id BhId} = :BhId\n ORDER BY {id Depth1}, {id Depth2}");
    query(qWellConstValues, "qWellConstValues",
          "SELECT {id WellConstructionId}, {id BhId}, {id Name}, {id WellConstruction}.{id WellConstTypeId}, {id Depth1}, "
          "{id Depth2}, {id Offset}, {id Diameter1}, {id Diameter2}, {id Comment}, {id X1},{id Y1},{id Z1},{id X2},{id Y2},{id Z2}\n"
          " FROM {id WellConstruction} INNER JOIN {id WellConstructionType} ON {id WellConstruction}.{id WellConstTypeId}="
          "{id WellConstructionType}.{id WellConstTypeId}\n"
          " WHERE {id BhId} = :BhId\n ORDER BY {id Depth1}, {id Depth2}");
    query(qFractureValues, "qFractureValues",
          "SELECT {id Depth}, {id Azimuth}, {id Inclination}, {id Radius}, {id Aperture}, {id Color}, {id X}, {id Y}, {id Z}\n"
          " FROM {id Fracture} WHERE {id BhId} = :BhId\n ORDER BY {id Depth} ");
    query(qPatternValues, "qPatternValues",
          "SELECT {id Depth1}, {id Depth2}, {id Background}, {id Foreground}, {id PatternTypeId}, {id PatternSize}, "
          "{id PatternThick}, {id Comment}, {id X1}, {id Y1}, {id Z1}, {id X2}, {id Y2}, {id Z2}\n"
          " FROM {id Pattern} WHERE {id BhId} = :BhId\n ORDER BY {id Depth1}, {id Depth2}");
    query(qSymbolValues, "qSymbolValues",
          "SELECT {id Depth}, {id Comment}, {id SymbolTypeId}, {id Color}, {id X}, {id Y}, {id Z}\n"
          " FROM {id Symbol} WHERE {id BhId} = :BhId\n ORDER BY {id Depth}");
    query(qVectorValues, "qVectorValues",
          "SELECT {id Depth}, {id Azimuth}, {id Inclination}, {id Color}, {id Value}, {id X}, {id Y}, {id Z}\n"
          " FROM {id Vector} WHERE {id BhId} = :BhId\n ORDER BY {id Depth}");
    // A new per-borehole query belongs in this list, so that its BhId is typed, and in the list of
    // PostConnection, so that its pending edits are posted.
    for (TFDQuery* q : {&qLithValues, &qStratValues, &qZerezIviriValues, &qAquiferValues, &qBitmapValues, &qWellConstValues,
                        &qFractureValues, &qPatternValues, &qSymbolValues, &qVectorValues})
        q->ParamByName("BhId").DataType = ftInteger;
    BuildDownholeComponents();
}

// ---- observers and the project ----

void Tdmf::Attach(UObserver::IObserver* AObserver)
{
    if (fSubject) fSubject->Attach(AObserver);
}

void Tdmf::Detach(UObserver::IObserver* AObserver)
{
    if (fSubject) fSubject->Detach(AObserver);
}

// Does nothing once the destructor has released the subject; Attach and Detach behave the same
// way, so a late call from an observer is harmless to the list.
void Tdmf::Notify(TConnectionOperation ConnectionOp)
{
    if (fSubject) fSubject->Notify(ConnectionOp);
}

// Turns a missing project into an exception instead of a null dereference. Code that can do
// without a project tests Project directly, as the login dialog's title and the unit saving do.
TProjectData& Tdmf::Proj() const
{
    if (!Project) throw EInvalidOperation("The borehole database module needs an open project object.");
    return *Project;
}

int Tdmf::DictionaryVersion() { return dmDict ? dmDict->Version() : 0; }

// The member function hides the free function of the same name, so the leading :: is needed to
// reach the latter. The dictionary is dereferenced for that call, hence the check before it.
void Tdmf::EnsureBoreholeManagerPages(TProjectData& P)
{
    if (!dmDict) throw EInvalidOperation("The data dictionary is not open; the Borehole Manager pages cannot be repaired.");
    ::EnsureBoreholeManagerPages(dmConnection, *dmDict, P);
}

// ---- connection handlers ----

void Tdmf::dmConnectionBeforeConnect(TFDConnection& Conn)
{
    // Decides anew at each connect whether a login is asked for. Drivers other than MSSQL are not
    // prompted. With MSSQL, OSAuthent equal to exactly "Yes" skips the prompt; otherwise an empty
    // user name or an empty password is enough to bring it up.
    if (Conn.DriverName() != "MSSQL") {
        Conn.LoginPrompt = false;
        return;
    }
    if (Conn.Params().Value("OSAuthent") == "Yes") Conn.LoginPrompt = false;
    else Conn.LoginPrompt = Conn.Params().UserName().empty() || Conn.Params().Password().empty();
}

// Asks for user and password and opens the connection itself from inside the login event, with up
// to three tries. A cancelled dialog, a missing dialog handler or a third failure ends in
// EDatabaseLoginError. What was typed stays in user and password, so the next dialog starts from
// the last entry.
void Tdmf::dmConnectionLogin(TFDConnection& Conn, TFDConnectionDefParams& Params)
{
    const std::string keptUser = Params.UserName();
    const std::string keptPassword = Params.Password();
    std::string user = keptUser, password = keptPassword;
    for (int attempt = 1;; ++attempt) {
        const auto& dialog = TFDConnection::LoginDialog();
        if (!dialog || !dialog(Project ? Project->Name() : std::string(), user, password)) throw EDatabaseLoginError("User Cancelled login");
        Params.SetUserName(user);
        Params.SetPassword(password);
        // The prompt is switched off around the nested Open, which would otherwise lead back into
        // this login. The former setting is put back after success and after a failed try alike.
        const bool prompt = Conn.LoginPrompt;
        Conn.LoginPrompt = false;
        try {
            Conn.Open();
        } catch (const Exception&) {
            Conn.LoginPrompt = prompt;
            if (attempt >= 3) throw EDatabaseLoginError("Unsuccessful login");
            continue;
        }
        Conn.LoginPrompt = prompt;
        // Only a login that worked gets here, so rejected entries never reach the project.
        // LoginOverride is a bit set: 1 for a changed user, 2 for a changed password, 3 when both
        // differ from what the parameters held at the start.
        if (user != keptUser) {
            Proj().UserId = user;
            Proj().LoginOverride |= 1;
        }
        if (password != keptPassword) {
            Proj().Password = password;
            Proj().LoginOverride |= 2;
        }
        return;
    }
}

// Runs inside dmConnection.Open(), so the units are loaded before OpenDataBase announces
// coConnected. Proj() throws when no project is set, which makes a project a precondition for
// connecting.
void Tdmf::dmConnectionAfterConnect(TFDConnection&) { LoadUnits(*this, Proj()); }

void Tdmf::dmConnectionBeforeDisconnect(TFDConnection&)
{
    // A null subject means that the destructor is closing the connection; units and observers are
    // then left alone.
    if (!fSubject) return;
    // The units are saved while the connection is still open and before observers hear
    // coDisconnecting. It takes both a true answer from NotifyObservers and a project.
    if (fSubject->NotifyObservers() && Project) Project->SaveUnits();
    Notify(coDisconnecting);
}

void Tdmf::dmConnectionAfterDisconnect(TFDConnection&)
{
    if (fSubject) Notify(coDisconnected);
    // The client datasets are dropped after the coDisconnected announcement, so observers must not
    // keep pointers to them past it. PostConnection tests them for null for this reason.
    cdsTmInterval.reset();
    cdsInterval.reset();
    cdsPoint.reset();
    cdsIText.reset();
    cdsPText.reset();
}

void Tdmf::dmConnectionError(TFDConnection&, const std::string& Initiator, EFDException& E)
{
    std::string line = "Connection Error: ";
    if (!Initiator.empty()) line += " [" + Initiator + "] ";
    Current_Logger->Add(line + E.what());
}

// ---- opening ----

void Tdmf::OpenDataBase()
{
    // Reopening goes through a full disconnect first, so observers get coDisconnecting and
    // coDisconnected before the new coConnected.
    if (dmConnection.Connected()) dmConnection.Close();
    // Without connection parameters nothing can be opened. The message goes to the error dialog if
    // Devavu exists and to the log otherwise, then the termination hook runs.
    if (dmConnection.Params().Count() == 0) {
        const std::string text = "No Database specified, cannot continue!";
        if (Devavu) Devavu_Error(text, 0);
        else Current_Logger->Add("Error: " + text);
        if (Hooks.TerminateApplication) Hooks.TerminateApplication();
        return;
    }
    dmConnection.Open();
    // Observers are told before the location list is opened, and one of them may open it while
    // handling the announcement; the Active test below avoids opening it twice. If Open throws, no
    // coConnected is sent.
    Notify(coConnected);
    if (!qLocNames.Active()) qLocNames.Open();
    if (qLocNames.RecordCount() > 0) {
        try {
            // The handler is called directly, without an insert taking place. An EAbort from it is
            // expected and ends just this step; other exceptions pass on to the caller.
            qLocNamesBeforeInsert(qLocNames);
        } catch (const EAbort&) {
        }
    }
    Current_Logger->Hides();
}

// Posts what is still being edited in the listed datasets, in list order. Sets that are not in
// edit or insert state are skipped. An exception from one Post ends the loop, leaving the later
// sets unposted.
void Tdmf::PostConnection()
{
    std::vector<TDataSet*> sets = {&qProjectInfoVal, &qProjectDesc, &qLocNames, &qLocData, &qLocCollar, &qGetBhName,
                                   &qIntervalNames, &qPointNames, &qTmIntervalNames, &qITextNames, &qPTextNames, &qTTextNames,
                                   &qLithValues, &qStratValues, &qZerezIviriValues, &qAquiferValues, &qBitmapValues,
                                   &qWellConstValues, &qFractureValues, &qPatternValues, &qSymbolValues, &qVectorValues};
    for (auto* cds : {cdsPoint.get(), cdsInterval.get(), cdsTmInterval.get(), cdsIText.get(), cdsPText.get()})
        if (cds) sets.push_back(cds);
    for (TDataSet* d : sets)
        if (Editing(*d)) d->Post();
}

bool Tdmf::Editing(const TDataSet& DataSet) const { return DataSet.State() == dsEdit || DataSet.State() == dsInsert; }

// Reopens a dataset for the borehole id. Pending edits are posted before the close so that they
// are not lost, and the parameter is set while the dataset is closed so that Open uses the new id.
// A dataset that isn't a TFDQuery is just closed and opened, and id is ignored. Post, Close and
// the parameter lookup lie outside the try, so their errors reach the caller even with TrapError
// set.
void Tdmf::RefreshDataset(TDataSet& DataSet, int id, bool TrapError)
{
    auto* q = dynamic_cast<TFDQuery*>(&DataSet);
    if (Editing(DataSet)) DataSet.Post();
    if (DataSet.Active()) DataSet.Close();
    if (q) q->ParamByName("BhId").SetAsInteger(id);
    try {
        DataSet.Open();
    } catch (const Exception& e) {
        const std::string sql = q ? q->SQL() : std::string();
        // Without TrapError the failure is logged and rethrown. With it, the user sees a dialog
        // with the SQL in the expandable part, the log gets the same text, and the method returns
        // normally; the caller must then check Active() before reading.
        if (!TrapError) {
            Current_Logger->Add("Error: " + e.Message() + "\n" + sql);
            throw;
        }
        TTaskDialog d;
        d.Caption = "Error";
        d.Title = "Could not open dataset";
        d.Text = e.Message();
        d.MainIcon = mtError;
        d.CommonButtons = {mbOK};
        d.ExpandButtonCaption = "SQL Statement";
        d.ExpandedText = sql;
        d.BatchResult = mrOk;
        d.Execute();
        Current_Logger->Add(e.Message() + "\n" + sql);
        if (DataSet.Active()) DataSet.Close();
    }
}

// Answers a query that is connected but not yet opened, limited to one row, or null when no table,
// view or synonym has that name (letter case aside). The caller owns the query, which works on
// this module's connection.
std::unique_ptr<TFDQuery> Tdmf::GetDataSet(const std::string& aName)
{
    std::vector<std::string> names;
    dmConnection.GetTableNames("", "", "", names, osMy, tkTable | tkView | tkSynonym, true);
    const bool found = std::any_of(names.begin(), names.end(), [&](const std::string& n) { return SameTextNoCase(n, aName); });
    if (!found) return nullptr;
    auto q = std::make_unique<TFDQuery>(&dmConnection);
    // The row limit has no common syntax: SQLite takes LIMIT at the end, the other branch writes
    // TOP after SELECT.
    if (dmConnection.RDBMSKind() == mkSQLite) q->SetSQL("SELECT * FROM " + Id_Macro(aName) + " LIMIT 1 ");
    else q->SetSQL("SELECT TOP 1 * FROM " + Id_Macro(aName));
    return q;
}

void List_Connection_Tables(TFDConnection& Connection, std::vector<std::string>& List)
{
    std::string catalog, schema;
    const TFDRDBMSKind kind = Connection.RDBMSKind();
    if (kind == mkMSSQL) {
        catalog = Connection.Params().Database();
        // List serves as scratch space here: it receives the schema names, the first of which
        // becomes the schema to search, with "dbo" as fallback when there are none. The table
        // listing below then uses the same vector for its result.
        Connection.GetSchemaNames(catalog, "", List);
        schema = List.empty() ? "dbo" : List.front();
    } else if (kind == mkPostgreSQL) {
        schema = "public";
    }
    Connection.GetTableNames(catalog, schema, "", List, osMy, tkTable | tkView | tkSynonym, true);
    // Strips quoting brackets wherever they stand, so "[dbo].[Location]" becomes "dbo.Location".
    for (std::string& n : List) {
        n.erase(std::remove(n.begin(), n.end(), '['), n.end());
        n.erase(std::remove(n.begin(), n.end(), ']'), n.end());
    }
}

// ---- version ----

int Tdmf::Version()
{
    // Reads the stored value afresh at each call, with -1 standing for "no entry". In that case
    // SetVersion stores 1 and updates fVersion, which is then returned, so asking for the version
    // can write to the database.
    fVersion = ReadInteger("General", "Version", -1);
    if (fVersion == -1) SetVersion(1);
    return fVersion;
}

void Tdmf::SetVersion(int Value)
{
    fVersion = Value;
    WriteInteger("General", "Version", Value);
}

// ---- dataset error handlers ----

void Tdmf::qEditError(TDataSet&, EDatabaseError& E, TDataAction& Action)
{
    Warning_Task("Database Edit Error: ", E.what());
    // daAbort ends the operation without a second message from the dataset, since the user has
    // just seen the warning.
    Action = daAbort;
}

// Sorts post failures by the wording of the driver's message. A row that can't be found any more
// and a uniqueness violation are explained to the user and aborted silently; other errors are left
// to the dataset's normal error path through daFail.
void Tdmf::qPostError(TDataSet& DataSet, EDatabaseError& E, TDataAction& Action)
{
    const std::string msg = E.what();
    if (Contains_No_Case(msg, "Row cannot be located")) {
        Message_Dlg("Someone else has changed the record. Your edit was canceled. Please refresh your data and then retry your edit.",
                    mtWarning, {mbOK});
        // The pending edit is thrown away so that the dataset leaves edit state; otherwise the
        // next scroll or close would try to post the same record again.
        DataSet.Cancel();
        Action = daAbort;
    } else if (Contains_No_Case(msg, " unique ")) {
        // Cuts the bracketed prefixes off the driver's text: in "[A][B]Not a unique name" the last
        // bracket is at index 5, so the text from index 6 on, "Not a unique name", is shown.
        // Without a bracket the whole message is used, and the result is capped at 999 bytes.
        const size_t bracket = msg.rfind(']');
        std::string text = bracket == std::string::npos ? msg : msg.substr(bracket + 1);
        if (text.size() > 999) text.resize(999);
        Warning_Task("Please enter unique value!", text);
        Action = daAbort;
    } else {
        Action = daFail;
    }
}

void Tdmf::qUpdateError(TDataSet&, EFDException& E, TUpdateKind, TFDErrorAction& Action)
{
    Warning_Task("Location table update error: ", E.what());
    Action = eaExitSuccess;
}
