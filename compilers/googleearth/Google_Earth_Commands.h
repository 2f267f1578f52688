#pragma once
// The Google Earth commands. Row-driven KML writers walk their datasheet (the main one, or their
// section's file source) and write as they go: icons 390, lines 393, polygons and polylines
// 403-406, circles 370, claims 371 and leases 391, cell maps 369, arcs and pipes 394-396, 400 and
// 401, glyphs 373-376 and 412, images and labels 377-382 and 409, upright pictures 366 and
// 414-416, fly-over tours 384-388, the site tour 413, golf holes 389 and survey traverses 914 and
// 915. Others write from the project database (borehole maps 367 and 368, strata logs 410 and
// 411), from shipped outlines (country and state outlines 407) or from options and copied text
// alone: the fly-overs 144 and 372, the sea-level animation 383, the legend overlay 392, the
// project's perimeter 397-399 and calibration circles 1041; 564, 575 and 579 place saved 2D
// diagrams. The executor packs and shows the KMZ.
// Register_Commands adds their command row (output kind 3, a body that only succeeds) and the
// writers to the KML writer registry, and rows 207-213, the KML extraction into the current
// datasheet.

#include "compilers/common/KmlWriter.h"

#include <memory>

struct TFamily_Registrar;
class TCommand_Registry;
class TGatorFile;
class TGatorHotlink;
class TGatorInteger;
class TGatorReal;
class TGatorString;
class TGatorXY;

// Command 390: one icon placemark per row.
class TGE_Icons : public TKML_Writer {
public:
    using TKML_Writer::TKML_Writer;
    void Initialize() override;
    void Process_Row(int GatorRow) override;

    TGatorHotlink* Hotlink = nullptr;
    TGatorXY* XY = nullptr;
    bool icon_uniform = true;
    TGatorReal* icon_data = nullptr;
    int icon_number = 1;
    int Size_Scheme = 1;
    TGatorReal* Size = nullptr;
    double Size_Min = 0, Size_Max = 0, Size_Range = 0, Size_Z_Min = 0, Size_Z_Range = 0;
    bool altitude_uniform = true;
    TGatorReal* altitude_data = nullptr;
    double altitude = 0;
    bool label_include = false;
    TGatorString* label_data = nullptr;
    TColor label_color = 0;
    double label_size = 0;
};

// Command 393: one two-point line per row.
class TGE_Lines : public TKML_Writer {
public:
    using TKML_Writer::TKML_Writer;
    void Initialize() override;
    void Process_Row(int GatorRow) override;

    int Altitude_Mode = 0;
    bool Fixed_Color = false;
    TGatorInteger* Color = nullptr;
    TColor Fixed_Color_Value = 0;
    TGatorString* Name = nullptr;
    bool Fixed_Thickness = false;
    TGatorReal* Thickness = nullptr;
    double Fixed_Thickness_Value = 1;
    TGatorXY *XY1 = nullptr, *XY2 = nullptr;
    TGatorReal *Z1 = nullptr, *Z2 = nullptr;
    bool Clamped = false;
    bool Fixed_Elevations = false;
    double Fixed_Elevation = 0;
    int Opacity = 100;
    bool Extrude = false;
};

// Command 403: one polygon through all rows.
class TGE_Polygon : public TKML_Writer {
public:
    TGE_Polygon(std::uint32_t A_Command, TSuperGrid* A_SuperGrid, const std::string& A_Main_Group_Name);
    void Initialize() override;
    void Process_Row(int GatorRow) override;
    bool Finalize() override;

    TGatorXY* xy = nullptr;
    bool Perimeter = false;
    TColor Perimeter_Color = 0;
    double Perimeter_Thickness = 1;
    bool Fill = false;
    TColor Fill_Color = 0;
    int altitude_mode = 0;
    double elevation = 0;
    bool extrude = false;
    std::string name = "Polygon";
    std::unique_ptr<TParticles> Particles;
    int Opacity = 100;
};

// Command 405: one polyline through all rows.
class TGE_Polyline : public TKML_Writer {
public:
    TGE_Polyline(std::uint32_t A_Command, TSuperGrid* A_SuperGrid, const std::string& A_Main_Group_Name);
    void Initialize() override;
    void Process_Row(int GatorRow) override;
    bool Finalize() override;

    TGatorXY* XY = nullptr;
    TGatorReal* Z1 = nullptr;
    double line_thickness = 1;
    TColor line_color = 0;
    int altitude_mode = 0;
    bool extrude = false;
    TColor fill_color = 0;
    int Opacity = 100;
    bool clamped = false, fixed = false;
    double fixed_elevation = 0;
    std::unique_ptr<TParticles> Particles;
};

// Command 404: one polygon per row from the vertex datasheet file the row names.
class TGE_Polygons : public TKML_Writer {
public:
    using TKML_Writer::TKML_Writer;
    void Initialize() override;
    void Process_Row(int GatorRow) override;

    TGatorString* Name = nullptr;
    TGatorFile* File_Name = nullptr;
    TGatorInteger *Perimeter_Color = nullptr, *Fill_Color = nullptr;
    double Perimeter_Thickness = 1;
    int Fill_Opacity = 100;
    int Altitude_Mode = 0;
    bool Extrude = false, Override_Elevations = false;
    double Elevation = 0;
    TGatorHotlink* Hotlink = nullptr;
};

// Command 406: one polyline per row from the vertex datasheet file the row names.
class TGE_Polylines : public TKML_Writer {
public:
    using TKML_Writer::TKML_Writer;
    void Initialize() override;
    void Process_Row(int GatorRow) override;

    TGatorString* Name = nullptr;
    TGatorFile* File_Name = nullptr;
    TColor line_color = 0;
    double line_thickness = 1;
    bool extrude = false;
    TColor fill_color = 0;
    int altitude_mode = 0;
    bool override_elevations = false;
    double elevation = 0;
};

// One placemark at a longitude and latitude, named by them with '.' in every locale; it has no
// rows and writes everything in Initialize.
class TGE_OnePoint : public TKML_Writer {
public:
    using TKML_Writer::TKML_Writer;
    void Initialize() override;
    bool ProcessMe() override;

    xy_type coord{};
    int Symbol_Idx = 1;
};

namespace Google_Earth_Commands {
// Registers the family at start-up: its commands and, when the program is installing its
// hooks, what the family serves them (see commands/Family_Registrar.h).
void Register_Family(TFamily_Registrar& Family);
void Register_Commands(TCommand_Registry& Registry);
// The family's option pages, feature flags and input columns (in Google_Earth_Pages.cpp); called by
// Register_Commands.
void Declare_Commands(TCommand_Registry& Registry);
// The coordinate frames' "show in Google Earth": TGE_OnePoint under command 0's KMZ options.
void Install_Single_Point_Viewer();
// The animator's KMZ: one time-spanned ground overlay per frame in folder "Images".
void Install_Animation_Writer();
}
