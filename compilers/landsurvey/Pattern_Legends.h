#pragma once
// The pattern legends of a 2D diagram: a box right of the drawing listing the types of one
// borehole type table (aquifers, lithology, stratigraphy, hydro-stratigraphy, well
// construction) that are marked ShowInLegend, in the table's order by GValue or Name, with
// their patterns and names. Each kind reads its own settings section as it stands (missing keys
// give false, 0, empty text or the default line type and are not created; only the lithology
// legend creates its SORTORDER switch). A table with no type marked for legends adds nothing.
// Without FILL_BACKGROUND a pattern is drawn in its background colour on an unfilled box.
// The 3D legends of the scenes bear the same class names outside this namespace. Main thread only.

#include "plot2d/Diagram.h"

#include <string>

class TUniPatLegend;

namespace Pattern_Legends {

class TLegendBuilder : public ::TLegendBuilder {
public:
    ~TLegendBuilder() override = default;

    // Reads Section and places the legend right of the document's drawing.
    virtual void Read_Options();
    // Adds the legend item on the layer Name + " Legend" (created when missing).
    void SaveAt(const Rectangle_Type& position) override;
    // Empties List and fills it with the legend-marked types of the table, ordered by SortField.
    void Load_Legend_Items(TUniPatLegend& List) const;

    TGPrime* fPlot = nullptr;  // not owned
    TLayerTrackType fTrackType = lttUnknown;
    std::string Name;
    std::string Section;
    std::string SortField;
    bool Fill_Background = false;
    bool Plot_Border = false;
    LType Border_LType = Default_LType;
    bool Plot_Title = false;
    std::string Title;
    bool Plot_Patterns = false;
    double Title_Width = 0, Title_Height = 0;
    double Cell_Width = 0, Cell_Spacing = 0;
    double Left_Margin = 0, Center_Margin = 0, Right_Margin = 0;
    bool Plot_Dividers = false;
    double Height = 0;
    double X_Offset = 0, Y_Offset = 0;

protected:
    explicit TLegendBuilder(TGPrime& plt);
    // The subclasses' row: the table kind, the legend name, the section and the order.
    void Set_Kind(TLayerTrackType Kind, const char* Legend_Name, const char* Section_Name, const char* Sort_Field);
};

class TAquiferLegend : public TLegendBuilder {
public:
    explicit TAquiferLegend(TGPrime& plt);
};
class TLithologyLegend : public TLegendBuilder {
public:
    explicit TLithologyLegend(TGPrime& plt);
    // Then SortField by 2D_LEGEND_LITHOLOGY SORTORDER (created false): Name when on.
    void Read_Options() override;
};
class TStratigraphyLegend : public TLegendBuilder {
public:
    explicit TStratigraphyLegend(TGPrime& plt);
};
class TZerezIviriigraphyLegend : public TLegendBuilder {
public:
    explicit TZerezIviriigraphyLegend(TGPrime& plt);
};
class TConstructionLegend : public TLegendBuilder {
public:
    explicit TConstructionLegend(TGPrime& plt);
};

// The five builders as the document's legend makers.
void Register_Legend_Builders();

}  // namespace Pattern_Legends
