#pragma once
// The legends of a command's 3D scene, written as elements of the scene's LEGENDS node: pattern
// legends (PATLEGEND) of the aquifer, well-construction, lithology, hydro-stratigraphy and
// stratigraphy tables, the model's colour legend (LEGEND with its COLOR_SCHEME, from
// LEGEND_3D_GENERIC and MODPLOT) and one colour legend per strip-log colour track. Each kind has
// its own section (INCLUDE, POSITION, X_OFFSET, Y_OFFSET, FONT, SCALER, FRAME, TITLE); with
// LEGENDS_3D AUTOMATIC on they are placed one after the other from X_INITIAL/Y_INITIAL by
// X_INCREMENT/Y_INCREMENT, after the legends the scene already holds. A colour legend over an
// empty range (G_MIN = G_MAX) is not written. The viewer draws these elements through its own
// legend items. Main thread only.

#include "core/TypeDefs.h"

#include <memory>
#include <string>
#include <vector>

class Zb3D_Object;
struct TScene_Element;

// One colour track's legend, recorded by the 3D strip-log compiler while it draws the logs.
struct TStriplog_Color_Legend {
    std::string Title;
    double Minimum = 0, Maximum = 0;
    // 1 one colour, 2 a minimum and a maximum colour, 4 a colour table.
    std::uint8_t Color_Kind = 0;
    TColor Color = 0, Min_Color = 0, Max_Color = 0;
    std::string Color_Table;
};

// The program-wide list the strip logs fill and the legends read; emptied by Add_3D_Extras.
std::vector<TStriplog_Color_Legend>& Striplog_Color_Legends();

// Writes one pattern legend (PATLEGEND) of its kind's table.
class TLegend3DBuilder {
public:
    virtual ~TLegend3DBuilder() = default;

    bool Active = false;
    std::string Name;
    std::string LegendType;
    std::string Section;
    std::string Position;
    Font3d font{};
    double scaler = 0;
    double X_Offset = 0, Y_Offset = 0;
    bool Sort_By_Name = false;

    // Reads Section at once; missing keys give 0, false or empty.
    void ReadIni();
    void AddLegendTo(Zb3D_Object& Scene, TScene_Element* Parent) const;
    void Auto_Save(Zb3D_Object& Scene, TScene_Element* Parent) const;

protected:
    TLegend3DBuilder(const char* Type, const char* Section_Name);
};

class TAquiferLegend : public TLegend3DBuilder {
public:
    TAquiferLegend();
};
class TLithologyLegend : public TLegend3DBuilder {
public:
    TLithologyLegend();
};
class TStratigraphyLegend : public TLegend3DBuilder {
public:
    TStratigraphyLegend();
};
class TZerezIviriigraphyLegend : public TLegend3DBuilder {
public:
    TZerezIviriigraphyLegend();
};
class TConstructionLegend : public TLegend3DBuilder {
public:
    TConstructionLegend();
};

// The builder of a pattern legend's kind number (1, 3, 4, 5, 6); none for 0, 2 and others.
std::unique_ptr<TLegend3DBuilder> Make_Legend_Builder(int Kind);
// The kind number of a legend section; 0 for any other section.
int Legend_Kind_Of_Section(const std::string& Section);

// The LEGEND elements already under the scene's LEGENDS node.
int Count_Scene_Legends(const Zb3D_Object& Scene);

// With EXTRAS 3D_LEGEND on, the pattern legends, the model legend (for commands that have one)
// and the strip-log legends; always true.
bool Add_3D_Legends(Zb3D_Object& Scene, int Command);
