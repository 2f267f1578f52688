/*
 * Writes a point set into a datasheet grid, one row per point and one column per defined channel.
 * The set is copied first, so titles, decimals and channel flags can be adjusted for the kind of
 * sheet. Column definitions and cell writers are then built together in one pass, and a second
 * pass over the points runs the writers. For Kind 7, a query on the layer table adds the displayed
 * user fields as further columns, matched to each point by borehole and type ID.
 */
#include "datasheet/Particles_To_Datasheet.h"

#include "core/Conversions.h"
#include "core/IdValueList.h"
#include "database/DictData.h"
#include "database/VnDmF.h"
#include "datasheet/Particle_Core.h"
#include "datasheet/SuperGrid_Core.h"
#include "platform/SQLPreprocessor.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"

#include <functional>

namespace {

// Moves the cursor of the field dictionary, so it must not be called inside a loop that is walking
// cdField. A name that is not found counts as not displayed.
bool Field_Displayed(TdmDict& d, const std::string& name)
{
    return d.cdField.Locate("FieldName", TVariant(name), loCaseInsensitive) && d.cdField.FieldByName("IsDisplayed").AsBoolean();
}

}  // namespace

// Captions and the query's fields from index 2 on run in the same order, which the caller relies
// on to pair them. The result is null without a dictionary or when no field qualifies; in the
// latter case Dip_Fields_Shown has still been set and remains usable.
std::unique_ptr<TFDQuery> Build_Extra_Fields_Query(TLayerTrackType Track, std::vector<std::string>& Captions, bool& Dip_Fields_Shown)
{
    Captions.clear();
    Dip_Fields_Shown = false;
    const bool strat = Track == lttStrat;
    const std::string table = strat ? "Stratigraphy" : "ZerezIviriigraphy";
    // BhId and Id come first and keep these names because the caller locates records by "BhId;Id"
    // and skips two fields to reach the extras.
    std::string select = "SELECT {id BhId}, " + Id_Macro(strat ? "StratTypeId" : "ZerezIviriTypeId") + " as Id";
    if (!dmDict) return nullptr;
    TdmDict& d = *dmDict;
    d.PositionTable(table);
    for (d.cdField.First(); !d.cdField.Eof(); d.cdField.Next()) {
        if (!d.cdField.FieldByName("IsDisplayed").AsBoolean() || !d.cdField.FieldByName("IsEditable").AsBoolean() ||
            d.cdField.FieldByName("IsVN").AsBoolean())
            continue;
        select += ", " + Id_Macro(d.cdField.FieldByName("FieldName").AsString());
        Captions.push_back(d.cdField.FieldByName("ShortDesc").AsString());
    }
    // One displayed dip field is enough to set the flag. For the other table it stays false, which
    // makes the caller drop all four orientation columns.
    if (strat)
        for (const char* f : {"D1DipDirection", "D1DipAngle", "D2DipDirection", "D2DipAngle"})
            Dip_Fields_Shown = Field_Displayed(d, f) || Dip_Fields_Shown;
    if (Captions.empty()) return nullptr;
    auto q = std::make_unique<TFDQuery>(&dmf->dmConnection);
    q->SetSQL(select + " FROM " + Id_Macro(table) + " ORDER BY 1,2");
    q->Open();
    q->FetchAll();
    return q;
}

// Kind 0 names types from the aquifer list, Kind 1 shows G as a colour, and Kind 7 names types
// from a layer list and adds the extra fields. Other kinds show type IDs as numbers.
void Particles_To_Datasheet(const TParticles& Particles, TSuperGrid& Grid, int Kind)
{
    TParticles p;
    p.Copy_Particles(Particles);
    if (Project) Project->SetUnitZFromProject(Grid.Unitz);
    Current_Logger->Add("Formating datasheet...");
    p.G.Decimals = Kind == 1 ? 0 : 9;

    std::unique_ptr<TIdValueList> types;
    std::unique_ptr<TFDQuery> extra;
    std::vector<std::string> captions;
    if (Kind == 0) {
        dmf->LoadIdList(lttAquifer, types);
        p.Typ.Title = "Aquifer Name";
    } else if (Kind == 7) {
        const TLayerTrackType layer = Read_Opt_Bool("STRAT_TYPE", "TABLE", false) ? lttStrat : lttZerezIviri;
        dmf->LoadIdList(layer, types);
        p.Typ.Title = std::string(layer == lttStrat ? "Stratigraphy" : "ZerezIviriigraphy") + " Unit";
        bool dips = false;
        extra = Build_Extra_Fields_Query(layer, captions, dips);
        // Clearing Defined on the copy is enough to hide the columns, since the column helpers
        // skip undefined channels.
        if (!dips) p.Azi1.Defined = p.Dip1.Defined = p.Azi2.Defined = p.Dip2.Defined = false;
    }

    const TVN_Units out_z = Project ? Project->OutZUnits() : Units_Undefined;
    const TVN_Units out_xy = Project ? Project->OutXYUnits() : Units_Undefined;
    // One writer per column, in column order.
    std::vector<std::function<std::string(int)>> writers;
    int col = 1;
    auto define = [&](const std::string& title, int type, TVN_Units unit, TAlignment align, std::function<std::string(int)> w) {
        ++col;
        // Column indexes start at 0, so col must stay below ColCount. With 12 columns, reaching
        // col 12 grows the grid to 22.
        if (col >= Grid.ColCount()) Grid.SetColCount(col + 10);
        Grid.Define_Column(col, title, type, unit, 100, align);
        writers.push_back(std::move(w));
    };
    // The writers keep a reference to the channel inside p, so p must outlive them and its
    // channels must not be refilled before the copy loop ends.
    auto real = [&](TReal_Particles& c, int type, TVN_Units unit) {
        if (!c.Defined) return;
        define(c.Title, type, unit, taRightJustify, [&c](int i) { return Float_To_Text(c.Dat[static_cast<std::size_t>(i)], c.Decimals); });
    };
    auto integer = [&](TInteger_Particles& c, int type) {
        if (!c.Defined) return;
        define(c.Title, type, Units_Undefined, taRightJustify, [&c](int i) { return Int_To_Text(c.Dat[static_cast<std::size_t>(i)]); });
    };
    auto date = [&](TReal_Particles& c) {
        if (!c.Defined) return;
        define(c.Title, ctDATE, Units_Undefined, taRightJustify,
               [&c](int i) { return Date_To_Text(c.Dat[static_cast<std::size_t>(i)], User_Format); });
    };

    if (p.ID.Defined)
        define(p.ID.Title, ctTEXT, Units_Undefined, taRightJustify, [&p](int i) { return dmf->GetBhName(p.ID.Dat[static_cast<std::size_t>(i)]); });
    if (p.Typ.Defined)
        define(p.Typ.Title, ctTEXT, Units_Undefined, taRightJustify, [&p, &types](int i) {
            const std::int32_t t = p.Typ.Dat[static_cast<std::size_t>(i)];
            return types ? types->ValueOf(t) : Int_To_Text(t);
        });
    // Time follows the type column for Kind 0 and comes after Aperture for the others.
    if (Kind == 0) date(p.Time);
    for (TReal_Particles* c : {&p.D1, &p.D2, &p.D3}) real(*c, ctZVALUE, out_z);
    real(p.X1, ctXY, out_xy);
    real(p.Y1, ctXY, out_xy);
    real(p.Z1, ctZVALUE, out_z);
    real(p.X2, ctXY, out_xy);
    real(p.Y2, ctXY, out_xy);
    real(p.Z2, ctZVALUE, out_z);
    real(p.X3, ctXY, out_xy);
    real(p.Y3, ctXY, out_xy);
    real(p.Z3, ctZVALUE, out_z);
    real(p.G, Kind == 1 ? ctCOLOR : ctTEXT, Units_Undefined);
    for (TReal_Particles* c : {&p.Azi1, &p.Dip1, &p.Azi2, &p.Dip2}) real(*c, ctTEXT, Units_Undefined);
    real(p.Radius, ctZVALUE, out_z);
    real(p.Aperture, ctZVALUE, out_z);
    if (Kind != 0) date(p.Time);
    integer(p.Sym, ctTEXT);
    integer(p.Color, ctCOLOR);
    integer(p.Thickness, ctTEXT);
    integer(p.Style, ctTEXT);
    // Taken before the caption loop advances col. With five writers in columns 2 to 6, the extra
    // fields start at column 7.
    const int first_extra = col + 1;
    for (const std::string& c : captions) {
        ++col;
        if (col >= Grid.ColCount()) Grid.SetColCount(col + 10);
        Grid.Define_Column(col, c, ctTEXT, Units_Undefined, 100, taLeftJustify);
    }

    Current_Logger->Add("Copying data to datasheet...");
    const int first_row = Grid.FixedRows();
    // The grid only grows here. With one fixed row and 100 points it needs 102 rows: points fill
    // rows 1 to 100 and one row is left over.
    if (Grid.RowCount() < first_row + p.Population + 1) Grid.SetRowCount(first_row + p.Population + 1);
    for (int i = 0; i < p.Population; ++i) {
        const int row = first_row + i;
        for (std::size_t c = 0; c < writers.size(); ++c) Grid.Set_Cell(2 + static_cast<int>(c), row, writers[c](i));
        // Only Kind 7 can have a query, and it needs both the ID and Typ channels filled. A point
        // without a matching record gets no extra cells written.
        if (extra && extra->Locate("BhId;Id", {TVariant(p.ID.Dat[static_cast<std::size_t>(i)]), TVariant(p.Typ.Dat[static_cast<std::size_t>(i)])})) {
            for (std::size_t f = 0; f < captions.size(); ++f)
                Grid.Set_Cell(first_extra + static_cast<int>(f), row, extra->Fields()[static_cast<int>(f) + 2].AsString());
        }
        if (i % 100 == 0) Current_Logger->Percent(i, p.Population);
    }
    extra.reset();
    Grid.Optimize();
    Grid.Update_MetaData(false, true);
    Grid.SetModified(true);
}
