#pragma once
// Georeferenced raster images in outputs: draped over a grid surface in a scene (section
// "DRAPE"), laid flat at one elevation in a scene ("FLOAT") and put under a 2D map as its
// background ("MAP_BACKGROUND", layer "Image.Bitmap", beneath everything drawn later). The
// image's rectangle comes from the location method: 0 the project's X and Y dimensions, 1 a
// world file (found beside the image with "AUTO_WORLD", else "WORLD_FILE"), 2 the manual
// "X_MIN" ... "Y_MAX". With "USE_PROJECT_IMAGE" the project's image and the location keys of
// "PROJECT_IMAGE" are used. Opacity defaults to 0 for the scene images and to 100 for the map
// background. A missing image, grid or world file fails with its message.

#include "Zembra3D/Zb3D_Object_Styles.h"
#include "core/TypeDefs.h"

#include <cstdint>
#include <string>

class Zb2D_Object;
class Zb3D_Object;

class TDrapeFloat {
public:
    virtual ~TDrapeFloat() = default;
    virtual void Create();
    virtual bool Process() = 0;

    std::string Root;
    Zb3D_Object* Zb3D = nullptr;
    std::string Image_Name;
    int Location_Method = 0;
    bool Auto_World = false;
    std::string World_File;
    Rectangle_Type Rectangle{};
    std::string Layer_Name;
    bool Transparent = false;
    TColor Transparent_Color = 0;
    int Tolerance = 0;
    int Opacity = 0;

protected:
    // Where the image lies and how it shows, from the options above.
    TImage_Drape_Style Image_Style() const;
};

class TDrape_Compiler : public TDrapeFloat {
public:
    void Create() override;
    bool Process() override;

    std::string Grid_Name;
    double Vertical_Offset = 0;
};

class TFloat_Compiler : public TDrapeFloat {
public:
    void Create() override;
    bool Process() override;

    int Elevation_Type = 0;  // 0 project Z minimum, 1 maximum, else Elevation
    double Elevation = 0;
};

class TImage_To_Zb2D_Compiler {
public:
    explicit TImage_To_Zb2D_Compiler(const std::string& Primary);
    bool Process();

    Zb2D_Object* Zb2D = nullptr;
    std::string Bitmap_Name;
    int Dimensioning_Method = 0;
    bool Automatic = false;
    std::string World_Name;
    double Manual_X_Min = 0, Manual_Y_Min = 0, Manual_X_Max = 0, Manual_Y_Max = 0;
    std::string Layer_Name = "Image";
    int Opacity = 100;
};

// The scene extras "3D_DRAPE" and "3D_FLOAT", with their warning on failure.
bool Add_3D_Drape(Zb3D_Object& Scene);
bool Add_3D_Float(Zb3D_Object& Scene);
