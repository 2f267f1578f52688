#pragma once
// The few GDAL operations the raster import and its option page need: opening and closing a
// dataset (read-only), its coordinate system as a PROJ string, the outer corners from its
// geotransform, its metadata, a text report, and GDAL's translate and warp. GDAL is linked
// normally and registered once per process by LoadGDAL (gridding/GDAL_Binding.h); a
// TGDAL_Tools only makes sure of that, so nothing is unloaded when one is freed.
//
// OpenDataset and WarpDataset raise; the other operations answer through their result, an
// error-message output or the logger. Datasets opened here are closed by the caller with
// CloseDataset. Main thread (the warp reports into the standby window).

#include <string>
#include <vector>

// GDAL's opaque dataset handle (GDALDatasetH).
using TGDAL_Dataset = void*;

struct TCorner_Point {
    double X = 0, Y = 0;
};

struct TCorners {
    TCorner_Point SW, NW, NE, SE;
    double X_Spacing = 0, Y_Spacing = 0;
};

class TGDAL_Tools {
public:
    // Registers GDAL's drivers when that has not happened yet (LoadGDAL's failure propagates).
    TGDAL_Tools();

    // Read-only; raises Exception "Could not open dataset: <file>" when GDAL cannot open it.
    TGDAL_Dataset OpenDataset(const std::string& File_Name);
    // GDALClose / GDALReleaseDataset when Dataset holds one; Dataset becomes null.
    void CloseDataset(TGDAL_Dataset& Dataset);
    void ReleaseDataset(TGDAL_Dataset& Dataset);

    // The dataset's definition (or its ground control points') as a PROJ string; false with
    // the reason in Error_Message.
    bool Get_Projection(TGDAL_Dataset Dataset, std::string& Projection, std::string& Error_Message);
    // The outer corners of the raster; false, with an error line logged, without a geotransform.
    bool Get_Corner_Coordinates(TGDAL_Dataset Dataset, TCorners& Corners);
    bool Get_Projection_And_Corners(TGDAL_Dataset Dataset, std::string& Projection, TCorners& Corners);
    // The default domain's name=value lines, or "No metadata found.".
    void Get_Metadata(TGDAL_Dataset Dataset, std::vector<std::string>& Lines);

    // gdal_translate with the option strings onto Destination; failures are logged.
    bool TranslateDataset(TGDAL_Dataset Source, const std::string& Destination, const std::vector<std::string>& Options);
    // gdalwarp with the option strings into a new dataset the caller owns (the options name an
    // in-memory format); raises GDALException on failure. Progress goes to the standby window
    // while one is shown, and its abort stops the warp.
    TGDAL_Dataset WarpDataset(TGDAL_Dataset Source, const std::vector<std::string>& Options);

    // The report of the option page: the projection (a ".prj" beside the raster first), a
    // line of one carriage return and GDAL's information with statistics, a line each. Empty for a
    // missing or unreadable file. No_Geographic_Info is set for a plain image. GDAL keeps its
    // computed statistics in memory: no side file is written beside the raster.
    std::vector<std::string> Raster_Report(const std::string& Input_File_Name, std::string& Projection,
                                           bool& No_Geographic_Info);
};
