#pragma once
// Ready-made converters over the program-wide coordinate converter (Global_Coordinate_Converter):
//  - TDDCordConverter moves points between one coordinate system and decimal-degree
//    longitude/latitude (KML writers, land maps, the 3D viewer);
//  - TMapCoordConverter converts the coordinates and sizes of a 2D or 3D document from one
//    system to another through TGConvert (Google Earth and MapInfo exports, reprojection).
// Both keep their own copies of the two systems and set them on the shared converter for every
// conversion, so other users of the shared converter in between do not change their results.
// Main thread only.

#include "core/TypeDefs.h"
#include "core/Vector3.h"
#include "core/VnUnits.h"

#include <functional>
#include <string>
#include <vector>

class TDDCordConverter {
public:
    // The system of the points; their longitude/latitude is XY_DD of the same record.
    void Initialize(const TUnitz& units);
    // Initialises with the open project's output system unless initialised already; raises
    // EProjError "Output projection has not been defined." when no project is open.
    void Ensure_Converter();
    bool Initialized() const { return fInitialized; }
    const TUnitz& System() const { return fSystem; }

    // In place: X, Y of the system -> longitude (X), latitude (Y). Failures raise EProjError
    // with the converter's message.
    void Convert_To_DD(double& X, double& Y);
    void Convert_To_DD(xy_type& XY);
    void Convert_To_DD(double X, double Y, double& Lon, double& Lat);
    // Every point of the array; Z unchanged. On a failure nothing is changed.
    void Convert_To_DD(std::vector<xyz_type>& Points);
    // Longitude (X), latitude (Y) -> the system.
    void Convert_From_DD(double& X, double& Y);
    void Convert_From_DD(xy_type& XY);
    void Convert_From_DD(std::vector<xyz_type>& Points);

private:
    void Run(const TUnitz& from, const TUnitz& to, double& X, double& Y);
    void Run_Array(const TUnitz& from, const TUnitz& to, std::vector<xyz_type>& Points);

    TUnitz fSystem;
    TUnitz fDD;
    bool fInitialized = false;
};

class TMapCoordConverter : public TGConvert {
public:
    void Initialize(const TUnitz& in_units, const TUnitz& out_units);
    // With the document's bounds: when either horizontal unit is degrees or undefined, sizes
    // are scaled by the converted bounds (output length per input length along X and Y). The
    // bounds need a width and a height (EArgumentException otherwise).
    void Initialize(const TUnitz& in_units, const TUnitz& out_units, const Rectangle_Type& Bounds);

    using TGConvert::ConvertHeight;
    using TGConvert::ConvertXYZ;
    // False for a point that does not convert (it is then left as it was).
    bool ConvertXYArray(TXYArray& xy) override;
    bool ConvertXYList(TXYPointList& xy) override;
    bool ConvertXY(xy_type& xy) override;
    bool ConvertXYZ(xyz_type& xyz) override;
    // Scene vectors: (first, third) is the horizontal pair, the second the height.
    bool ConvertXYZ(TVector3& xyz) override;
    bool ConvertXYZ(TFVector3& xyz) override;
    bool ConvertXYZ(double& x, double& y, double& z) override;
    bool ConvertXYZ(float& x, float& y, float& z) override;
    // From the input's Z_Units to the output's; an impossible pair raises EConvertError.
    bool ConvertZ(double& z) override;
    // Sizes: scaled by ScaleY / ScaleX where the scale applies, otherwise converted as lengths
    // from HorzInUnits to HorzOutUnits. Where the scale applies but no bounds were given
    // there is no scale: false, the size unchanged.
    bool ConvertHeight(double& ht) override;
    bool ConvertHeight(float& ht) override;
    bool ConvertWidth(double& wd) override;

    TVN_Units HorzInUnits = Units_Undefined;
    TVN_Units HorzOutUnits = Units_Undefined;
    double ScaleX = 0;
    double ScaleY = 0;
    // Either horizontal unit is degrees or undefined.
    bool Scale_Applies() const;
    bool Has_Scale() const { return fHasScale; }
    const TUnitz& In_Units() const { return fIn; }
    const TUnitz& Out_Units() const { return fOut; }

private:
    bool Convert_Size(double& size, double scale);

    TUnitz fIn;
    TUnitz fOut;
    bool fHasScale = false;
};

// The linear unit of a system's horizontal coordinates: degrees for the numeric degree forms,
// feet or metres for local, State Plane and UTM, the PROJ unit for custom systems (degrees when
// geographic); Units_Undefined for the text forms, PLSS and anything else.
TVN_Units Horizontal_Length_Unit(const TUnitz& units);

// Asks what to do when the X and Y columns of a datasheet carry no coordinate type: true means
// that the columns are to be set to the project's coordinates and the operation goes on. In
// batch or playlist mode true without a question. The warning window (coords/ui, installed by
// Install_Coords_UI) shows it where windows can be shown and no responder answers; otherwise
// the dialog service asks it as a task dialog.
bool Confirm_Missing_Coordinates(const std::string& XTitle, const std::string& YTitle);

// The texts of the warning.
struct TMissing_Coordinates_Texts {
    static const char* const Explanation_Text;
    static const char* const Fix_Caption;
    static const char* const Abort_Caption;
};

// The warning window: true to set the columns to the project's coordinates.
using TMissing_Coordinates_Window = std::function<bool(const std::string& XTitle, const std::string& YTitle)>;
TMissing_Coordinates_Window Set_Missing_Coordinates_Window(TMissing_Coordinates_Window window);
