#pragma once
// The writer of a 3D scene's Collada models: a stand-alone ".dae" (SaveModel) or a KMZ archive
// for Google Earth (InitializeZip, AddModels, FinalizeZip) holding, in this order, the colour
// texture (named after the archive, "scene.kmz.png"), one ".dae" per model chunk (stem S gives
// S.dae, S97.dae, S98.dae ...), "texture.txt", the raster images as PNG and "doc.kml", whose
// folder places every chunk at (x, y, z) with the scales xscale, yscale, zscale.
//
// The archive's files are staged in a private temporary folder of their own, never beside the
// target, and the archive replaces the target atomically; the staging folder is removed on
// every path. Progress (50 to 100 %) goes to OnGauge when set. Settings: "ZB3D2GE"
// "CREDIT_LINE", the description of the KML folder (default the program's name).

#include "Zembra3D/Collada_Model.h"

#include <pugixml.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class TZip_Component;

enum TGEVersion { geNotFound, geStable, ge7_1_1_1580 };

// Whether the desktop has a program for ".kmz" files (normally Google Earth).
bool KMZ_Handler_Registered();

class TKMZ {
public:
    TKMZ(const std::string& fn, std::vector<std::unique_ptr<TdaeBase>>* Models, TdaeColors* Color, double xLong,
         double yLat, double zAlt, bool meters, double xmin, double ymin, double zmin, double zmax,
         double vertical_offset, double xscale, double yscale, double zscale, bool Normals, bool Auto_Offset,
         bool UseProjDim);
    ~TKMZ();
    TKMZ(const TKMZ&) = delete;
    TKMZ& operator=(const TKMZ&) = delete;

    const std::string& Filename() const { return FFilename; }
    // Also sets the title: the bare name without its extension.
    void SetFilename(const std::string& Value);
    void SetTextureName(const std::string& fn) { node_txtname = fn; }

    // The Collada document of the next chunk of model mIndex; Done when it has no further chunk.
    void AddModel(int mIndex, bool& Done, pugi::xml_document& doc);
    // Model 0 whole, as the file fn; raises "Unable to save Google Earth XML model: " + fn.
    void SaveModel(const std::string& fn);

    // Raises "The file path is longer than Windows allows (260 chars)." before staging anything.
    void InitializeZip();
    void AddModels();
    // Writes the archive from what was staged, also when a step raised, then removes the
    // staging folder.
    void FinalizeZip();

    // The file stem of a model in the archive: the identifier without spaces, '-', '.', '/',
    // ':', '<', '>' and '\'.
    static std::string ModelFileStem(const std::string& id);

    std::function<void(int Percent)> OnGauge;

    std::string node_txtname;
    TGEVersion version = geNotFound;
    double x, y, z;
    double xmin, ymin;
    double zmin, zmax;
    double xscale, yscale, zscale;
    bool meters;
    double vertical_offset;
    bool AdjustElev;
    bool UseProjDim;
    bool CreateNormals;
    std::string title;
    std::vector<std::string> ImageList;

private:
    void StageFile(const std::string& name, TStream& stream);
    void StageDocument(const std::string& name, const pugi::xml_document& doc);
    void AddPlacemark(const std::string& Value);
    void CreateKmlDocument(const std::string& Value);
    std::string Texture_Of(const TdaeBase& model, bool record);

    std::vector<std::unique_ptr<TdaeBase>>* data;
    TdaeColors* Colors;
    pugi::xml_document jKML;
    pugi::xml_node FolderNode;
    std::unique_ptr<TZip_Component> zip;
    std::string Staging;
    std::string FFilename;
};
