/*
 * Builds the pattern legends of a 2D document from the borehole type tables. A maker registered
 * for each kind constructs a builder on the document; the constructor names the table, section and
 * order through Set_Kind and then reads the options, which also works out the legend's position.
 * Later SaveAt loads the marked types into the document's PatLegendList and hands that list and
 * the options to the object factory. The subclasses differ only in their Set_Kind row, apart from
 * lithology, which also lets a setting choose the order.
 */
#include "compilers/landsurvey/Pattern_Legends.h"

#include "core/Legend_Lists.h"
#include "database/DbDataDefs.h"
#include "database/VnDmF.h"
#include "platform/FDConnection.h"
#include "platform/SQLPreprocessor.h"
#include "plot2d/ZbObjectFactory.h"
#include "settings/Settings.h"

#include <memory>
#include <vector>

namespace Pattern_Legends {

// Only the address of the document is kept, so it must outlive the builder.
TLegendBuilder::TLegendBuilder(TGPrime& plt) : fPlot(&plt), SortField("GValue") {}

// Must run before Read_Options, which looks up its values in Section. The texts are copied into
// strings, so the pointers need not last, but none of them may be null.
void TLegendBuilder::Set_Kind(TLayerTrackType Kind, const char* Legend_Name, const char* Section_Name,
                              const char* Sort_Field)
{
    fTrackType = Kind;
    Name = Legend_Name;
    Section = Section_Name;
    SortField = Sort_Field;
}

void TLegendBuilder::Read_Options()
{
    std::vector<std::string> list;
    // The section is fetched once into list and the calls below pick their values out of it, with
    // the fallback given in each call.
    Read_Opt_Section(Section, list);
    Active = List_Opt_Bool("ACTIVE", list, false);
    Fill_Background = List_Opt_Bool("FILL_BACKGROUND", list, false);
    Plot_Border = List_Opt_Bool("PLOT_BORDER", list, false);
    Border_LType = List_Opt_LType("BORDER_LTYPE", list);
    Plot_Title = List_Opt_Bool("PLOT_TITLE", list, false);
    Title = List_Opt_String("TITLE", list, "");
    Plot_Patterns = List_Opt_Bool("PLOT_PATTERNS", list, false);
    Title_Width = List_Opt_Float("TITLE_WIDTH", list, 0);
    Title_Height = List_Opt_Float("TITLE_HEIGHT", list, 0);
    Cell_Width = List_Opt_Float("CELL_WIDTH", list, 0);
    Cell_Spacing = List_Opt_Float("CELL_SPACING", list, 0);
    Left_Margin = List_Opt_Float("LEFT_MARGIN", list, 0);
    Center_Margin = List_Opt_Float("CENTER_MARGIN", list, 0);
    Right_Margin = List_Opt_Float("RIGHT_MARGIN", list, 0);
    Plot_Dividers = List_Opt_Bool("PLOT_DIVIDERS", list, false);
    Width = List_Opt_Float("WIDTH", list, 0);
    Height = List_Opt_Float("HEIGHT", list, 0);
    X_Offset = List_Opt_Float("X_OFFSET", list, 0);
    Y_Offset = List_Opt_Float("Y_OFFSET", list, 0);
    // Has to stay last: the position is worked out from the width, height and offsets read just
    // above.
    LegendPosition = fPlot->Legend_Position(Width, Height, X_Offset, Y_Offset, true);
}

void TLegendBuilder::Load_Legend_Items(TUniPatLegend& List) const
{
    // Cleared before the early return, so an unknown kind or a closed database gives an empty list
    // and not the items of the legend before. The test for lttUnknown also keeps that value from
    // being used as an index into LayerTrackTypeTable.
    List.Clear();
    if (fTrackType == lttUnknown || !dmf || !dmf->Connected()) return;
    // Read straight, not through the units query, which adds an "Undefined" type to a table
    // that answers no rows: a legend never changes the project's tables.
    const auto q = std::make_unique<TFDQuery>(&dmf->dmConnection);
    // Id_Macro and the {id} and {l} escapes leave the quoting of names and the form of the Boolean
    // to the SQL preprocessor. SortField goes in as an identifier, so it must be a column of the
    // chosen table.
    q->SetSQL("SELECT * FROM " + Id_Macro(LayerTrackTypeTable[fTrackType]) + " WHERE {id ShowInLegend} = {l True} ORDER BY " +
              Id_Macro(SortField));
    q->Open();
    for (q->First(); !q->Eof(); q->Next())
        List.AddItem(static_cast<TColor>(q->FieldByName("Background").AsInteger()),
                     static_cast<TColor>(q->FieldByName("Foreground").AsInteger()),
                     q->FieldByName("PatternTypeId").AsInteger(), q->FieldByName("PatternSize").AsFloat(),
                     q->FieldByName("PatternThick").AsInteger(), q->FieldByName("Name").AsString());
}

void TLegendBuilder::SaveAt(const Rectangle_Type& position)
{
    const std::int64_t layer = fPlot->LayerNumber(Name + " Legend");
    // A reference to the document's own list, not a copy. Each legend empties and refills it, so
    // the items must be handed to the factory before another builder saves. Changing the colours
    // below alters this list only and leaves the table as it was.
    TUniPatLegend& list = fPlot->PatLegendList;
    Load_Legend_Items(list);
    if (list.Count() == 0) return;
    // An unfilled box shows each pattern in its background colour.
    if (!Fill_Background)
        for (int i = 0; i < list.Count(); ++i) list.Items(i).Pattern.Foreground = list.Items(i).Pattern.Background;
    TZbObjectFactory::Save_Pattern_Legend(fPlot, layer, position.X_Min, position.Y_Min, position.X_Max, position.Y_Max,
                                          {.Fill_Background = Fill_Background,
                                           .Plot_Patterns = Plot_Patterns,
                                           .Plot_Dividers = Plot_Dividers,
                                           .Table_Type = fTrackType,
                                           .Layout = {.Plot_Border = Plot_Border,
                                                      .Border_Style = Border_LType,
                                                      .Plot_Title = Plot_Title,
                                                      .Title = Title,
                                                      .Title_Width = Title_Width,
                                                      .Title_Height = Title_Height,
                                                      .Cell_Width = Cell_Width,
                                                      .Cell_Spacing = Cell_Spacing,
                                                      .Left_Margin = Left_Margin,
                                                      .Center_Margin = Center_Margin,
                                                      .Right_Margin = Right_Margin}});
}

TAquiferLegend::TAquiferLegend(TGPrime& plt) : TLegendBuilder(plt)
{
    Set_Kind(lttAquifer, "Aquifer", "2D_LEGEND_AQUIFERS", "GValue");
    Read_Options();
}

// Read_Options is virtual, but during construction the call reaches this class's version, which is
// the one that sets the order. An override in a class derived from this one would not run from
// here.
TLithologyLegend::TLithologyLegend(TGPrime& plt) : TLegendBuilder(plt)
{
    Set_Kind(lttLith, "Lithology", "2D_LEGEND_LITHOLOGY", "GValue");
    Read_Options();
}

void TLithologyLegend::Read_Options()
{
    TLegendBuilder::Read_Options();
    // Replaces the order given to Set_Kind in either case: SORTORDER on gives Name, off gives
    // GValue. Load_Legend_Items uses it only later, when the query is built.
    SortField = Read_Opt_Bool("2D_LEGEND_LITHOLOGY", "SORTORDER", false) ? "Name" : "GValue";
}

TStratigraphyLegend::TStratigraphyLegend(TGPrime& plt) : TLegendBuilder(plt)
{
    Set_Kind(lttStrat, "Stratigraphy", "2D_LEGEND_STRATIGRAPHY", "GValue");
    Read_Options();
}

TZerezIviriigraphyLegend::TZerezIviriigraphyLegend(TGPrime& plt) : TLegendBuilder(plt)
{
    Set_Kind(lttZerezIviri, "ZerezIviriigraphy", "2D_LEGEND_ZEREZIVIRIIGRAPHY", "GValue");
    Read_Options();
}

// The only kind that is always listed by Name.
TConstructionLegend::TConstructionLegend(TGPrime& plt) : TLegendBuilder(plt)
{
    Set_Kind(lttWellConst, "Well Construction", "2D_LEGEND_CONSTRUCTION", "Name");
    Read_Options();
}

namespace {

// Returns a maker that builds a fresh T for each document, so the settings are read when a legend
// is made and not at registration. The leading :: is needed because a plain TLegendBuilder means
// the class of this namespace here, while the maker must return the general base.
template <class T>
TLegend_Builder_Maker Maker()
{
    return [](Zb2D_Object& Document) -> std::unique_ptr<::TLegendBuilder> { return std::make_unique<T>(Document); };
}

}  // namespace

// The kind given here repeats the one each constructor passes to Set_Kind. The two must agree, or
// a request for one kind would list the types of another table.
void Register_Legend_Builders()
{
    Register_Legend_Builder(lttAquifer, Maker<TAquiferLegend>());
    Register_Legend_Builder(lttLith, Maker<TLithologyLegend>());
    Register_Legend_Builder(lttStrat, Maker<TStratigraphyLegend>());
    Register_Legend_Builder(lttZerezIviri, Maker<TZerezIviriigraphyLegend>());
    Register_Legend_Builder(lttWellConst, Maker<TConstructionLegend>());
}

}  // namespace Pattern_Legends
