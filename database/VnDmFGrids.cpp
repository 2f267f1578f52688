// The module's side of the downhole grids and its type-table, lookup and fence components:
// building them with the module, and the per-kind entry points of the grids.

#include "database/VnDmF.h"

#include "platform/DbErrors.h"

namespace {

// Must run after the statement text is set, since the parameters come from that text. It suits
// only statements whose parameters are all integer ids.
void Integer_Params(TFDParams& params)
{
    for (int i = 0; i < params.Count(); ++i) params[i].DataType = ftInteger;
}

}  // namespace

// Has to run before any grid entry point below is used, because those dereference the grids
// created here.
void Tdmf::BuildDownholeComponents()
{
    // The slots are indexed by track type minus one, so their order must follow TDataTrackType
    // from dttIData to dttTData. A swapped pair would tie a grid to the wrong dataset without any
    // error.
    std::unique_ptr<TClientDataSet>* slots[dttTData] = {&cdsInterval, &cdsIText, &cdsPoint, &cdsPText, &cdsTmInterval};
    for (int t = dttIData; t <= dttTData; ++t)
        fGrids[t - 1] = std::make_unique<TDownholeGrid>(*this, *Downhole_Grid_Kind(static_cast<TDataTrackType>(t)), *slots[t - 1]);

    using THandler = void (Tdmf::*)(TDataSet&);
    // Pairs a type-name query with the member functions that guard its posts and deletes.
    struct TNamesHandlers {
        TFDQuery* q;
        THandler beforePost, beforeDelete;
    };
    const TNamesHandlers names[] = {
        {&qIntervalNames, &Tdmf::qIntervalNamesBeforePost, &Tdmf::qIntervalNamesBeforeDelete},
        {&qTmIntervalNames, &Tdmf::qTmIntervalNamesBeforePost, &Tdmf::qTmIntervalNamesBeforeDelete},
        {&qPointNames, &Tdmf::qPointNamesBeforePost, &Tdmf::qPointNamesBeforeDelete},
        {&qITextNames, &Tdmf::qITextNamesBeforePost, &Tdmf::qITextNamesBeforeDelete},
        {&qPTextNames, &Tdmf::qPTextNamesBeforePost, &Tdmf::qPTextNamesBeforeDelete},
        {&qTTextNames, &Tdmf::qTTextNamesBeforePost, &Tdmf::qTTextNamesBeforeDelete}};
    for (const TNamesHandlers& n : names) {
        // The handler is captured by value because the names array disappears when this method
        // returns, while the lambda stays on the query. It also holds this, so the module must
        // outlive any use of the query's events.
        n.q->BeforePost = [this, h = n.beforePost](TDataSet& d) { (this->*h)(d); };
        n.q->BeforeDelete = [this, h = n.beforeDelete](TDataSet& d) { (this->*h)(d); };
    }

    // The order inside matters: the text creates the parameters, and only then can they be given
    // their type.
    auto command = [this](TFDCommand& c, const char* name, const std::string& sql) {
        c.Name = name;
        c.SetConnection(&dmConnection);
        c.SetCommandText(sql);
        Integer_Params(c.Params());
    };
    // This group removes the data of one type from every borehole, as there is no borehole
    // condition.
    command(qDeleteIName, "qDeleteIName", "DELETE FROM {id Interval} \nWHERE {id IntervalTypeId} = :IntervalTypeId");
    command(qDeleteTName, "qDeleteTName", "DELETE FROM {id TmInterval} \nWHERE {id TmIntervalTypeId} = :TmIntervalTypeId");
    command(qDeletePName, "qDeletePName", "DELETE FROM {id Point} \nWHERE {id PointTypeId} = :PointTypeId");
    command(qDeleteITName, "qDeleteITName", "DELETE FROM {id IText} \nWHERE {id ITextTypeId} = :ITextTypeId");
    command(qDeletePTName, "qDeletePTName", "DELETE FROM {id PText} \nWHERE {id PTextTypeId} = :PTextTypeId");
    // This group is narrower and removes one type from a single borehole, so BhId must be bound as
    // well as the type id.
    command(qDeleteIColumn, "qDeleteIColumn",
            "DELETE FROM {id Interval} \nWHERE {id IntervalTypeId} = :IntervalTypeId AND {id BhId}=:BhId");
    command(qDeleteTColumn, "qDeleteTColumn",
            "DELETE FROM {id TmInterval} \nWHERE ({id TmIntervalTypeId} = :TmIntervalTypeId) AND ({id BhId}=:BhId) ");
    command(qDeletePColumn, "qDeletePColumn", "DELETE FROM {id Point}\nWHERE ({id PointTypeId} = :PointTypeId) AND ({id BhId}=:BhId) ");
    command(qDeleteITColumn, "qDeleteITColumn",
            "DELETE FROM {id IText} \nWHERE ({id ITextTypeId} = :ITextTypeId) AND ({id BhId}=:BhId) ");
    command(qDeletePTColumn, "qDeletePTColumn",
            "DELETE FROM {id PText} \nWHERE ({id PTextTypeId} = :PTextTypeId) AND ({id BhId}=:BhId) ");
    // Without a WHERE clause this and the next statement empty their whole tables.
    command(qDeleteFence, "qDeleteFence", "DELETE FROM {id Fence}");
    command(qDeleteSection, "qDeleteSection", "DELETE FROM {id Section}");

    // Unlike the command helper, this one leaves the parameter types alone; the queries that have
    // parameters get their types set separately below.
    auto query = [this](TFDQuery& q, const char* name, const std::string& sql) {
        q.Name = name;
        q.SetConnection(&dmConnection);
        q.SetSQL(sql);
    };
    struct TUnitQuery {
        TFDQuery* q;
        TLayerTrackType kind;
        const char* name;
    };
    const TUnitQuery units[] = {{&qAquiferTypeValues, lttAquifer, "qAquiferTypeValues"},
                                {&qLithTypeValues, lttLith, "qLithTypeValues"},
                                {&qStratTypeValues, lttStrat, "qStratTypeValues"},
                                {&qZerezIviriTypeValues, lttZerezIviri, "qZerezIviriTypeValues"},
                                {&qWellConstTypeValues, lttWellConst, "qWellConstTypeValues"}};
    for (const TUnitQuery& u : units) {
        // Table and id column differ by kind, but the parameter is called Id in all of them, so
        // they can be typed and bound alike.
        query(*u.q, u.name,
              "SELECT *\n FROM " + Id_Macro(LayerTrackTypeTable[u.kind]) + " \n WHERE " + Id_Macro(LayerTrackTypeIdField[u.kind]) + " = :Id");
        u.q->ParamByName("Id").DataType = ftInteger;
    }
    query(qLookupList, "qLookupList",
          "SELECT {id ListValue} FROM {id LookupLists} \nWHERE ({id TableName} = :tblname) AND ({id FieldName} = :fldname)\n"
          "ORDER BY {id ListValue}");
    // Both parameters take names as text, so the integer typing used for the delete statements
    // would not fit.
    qLookupList.ParamByName("tblname").DataType = ftWideString;
    qLookupList.ParamByName("fldname").DataType = ftWideString;
    query(qFence, "qFence", "SELECT * FROM {id Fence}");
    query(qSection, "qSection", "SELECT * FROM {id Section} ORDER BY {id SectionId}");
}

// Gives the grid of one data kind. The caller gets a reference to an object that the module keeps
// owning.
TDownholeGrid& Tdmf::DownholeGrid(TDataTrackType TrackType)
{
    // Kinds outside dttIData to dttTData have no slot, so the check must come before the index is
    // formed. The error does not return.
    if (TrackType < dttIData || TrackType > dttTData)
        DatabaseError(std::string("The ") + DataTrackTable[TrackType] + " data have no editing grid.");
    return *fGrids[TrackType - 1];
}

void Tdmf::LoadIntervalTable() { DownholeGrid(dttIData).Load(); }
void Tdmf::LoadTmIntervalTable() { DownholeGrid(dttTData).Load(); }
void Tdmf::LoadPointTable() { DownholeGrid(dttPData).Load(); }
void Tdmf::LoadITextTable() { DownholeGrid(dttIText).Load(); }
void Tdmf::LoadPTextTable() { DownholeGrid(dttPText).Load(); }

void Tdmf::DefineIntervalTable() { DownholeGrid(dttIData).Define(); }
void Tdmf::DefineTmIntervalTable() { DownholeGrid(dttTData).Define(); }
void Tdmf::DefinePointTable() { DownholeGrid(dttPData).Define(); }
void Tdmf::DefineITextTable() { DownholeGrid(dttIText).Define(); }
void Tdmf::DefinePTextTable() { DownholeGrid(dttPText).Define(); }

// The depths form the key of the rows to recalculate: top and base for intervals, a single depth
// for points. Their order in the braces has to match the key order of the grid.
void Tdmf::SetIntervalRowXYZ(double Depth1, double Depth2) { DownholeGrid(dttIData).SetKeyRowsXYZ({Depth1, Depth2}); }
void Tdmf::SetTmIntervalRowXYZ(double Depth1, double Depth2) { DownholeGrid(dttTData).SetKeyRowsXYZ({Depth1, Depth2}); }
void Tdmf::SetPointRowXYZ(double Depth) { DownholeGrid(dttPData).SetKeyRowsXYZ({Depth}); }
void Tdmf::SetITextRowXYZ(double Depth1, double Depth2) { DownholeGrid(dttIText).SetKeyRowsXYZ({Depth1, Depth2}); }
void Tdmf::SetPTextRowXYZ(double Depth) { DownholeGrid(dttPText).SetKeyRowsXYZ({Depth}); }

// Loads the grid again and returns its dataset, which remains the grid's property. Callers must be
// ready for a null result.
TDataSet* Tdmf::ReLoadTable(TDataTrackType aTrackType)
{
    switch (aTrackType) {
    // Null tells the caller that this kind has no grid to reload, and it is not treated as an
    // error.
    case dttTText: return nullptr;
    case dttUnknown:
        DatabaseError(std::string("Request to re-load table '") + DataTrackTable[aTrackType] + "' - failed!\nUnknown table type.");
    default: break;
    }
    // Any other kind without a grid is still refused by the range check in DownholeGrid.
    TDownholeGrid& grid = DownholeGrid(aTrackType);
    grid.Load();
    return grid.Grid();
}
