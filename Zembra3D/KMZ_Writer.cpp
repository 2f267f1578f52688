/*
 * Exports 3D models as a KMZ archive, or one model as a stand-alone XML document. For an archive,
 * InitializeZip starts the KML document, the zip and a private staging folder, AddModels stages
 * the model documents and adds a placemark for each, and FinalizeZip stages the images and the
 * KML, runs the zip and removes the folder. They must run in that order, because they share
 * Staging, zip, jKML and ImageList. SaveModel writes straight to its target and needs no staging.
 */
#include "Zembra3D/KMZ_Writer.h"

#include "settings/Zip_Events.h"
#include "core/Atomic_Output.h"
#include "core/EnRasterTools.h"
#include "core/File_Paths.h"
#include "core/Logged_File_Ops.h"
#include "core/Private_Temp_Folder.h"
#include "core/VNFiles_OS_Shell.h"
#include "platform/Exceptions.h"
#include "settings/Devavu.h"
#include "settings/Settings.h"

#include <QImage>

#include <algorithm>
#include <cctype>
#include <set>
#include <sstream>

namespace {

constexpr int Max_Windows_Path = 260;

std::string Lower(std::string s)
{
    // The lambda takes unsigned char because tolower is undefined for negative char values.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

void Save_Document(const pugi::xml_document& doc, TMemoryStream& stream)
{
    std::ostringstream text;
    doc.save(text, "  ", pugi::format_default, pugi::encoding_utf8);
    stream.Assign(text.str());
}

pugi::xml_node Child_Text(pugi::xml_node parent, const char* name, const std::string& text)
{
    pugi::xml_node n = parent.append_child(name);
    n.text() = text.c_str();
    return n;
}

// The image kinds the exports read; anything else is refused.
bool Known_Image_Kind(const std::string& ext)
{
    static const char* kinds[] = {".png", ".bmp", ".jpg", ".jpeg", ".tif", ".tiff", ".gif"};
    // The extension is compared with its dot and in lower case, so ".PNG" matches ".png".
    const std::string e = Lower(ext);
    return std::any_of(std::begin(kinds), std::end(kinds), [&](const char* k) { return e == k; });
}

}  // namespace

bool KMZ_Handler_Registered() { return Has_File_Association(".kmz"); }

// Only stores the arguments; folders and files wait until InitializeZip.
TKMZ::TKMZ(const std::string& fn, std::vector<std::unique_ptr<TdaeBase>>* Models, TdaeColors* Color, double xLong,
           double yLat, double zAlt, bool meters_, double xmin_, double ymin_, double zmin_, double zmax_,
           double vertical_offset_, double xscale_, double yscale_, double zscale_, bool Normals, bool Auto_Offset,
           bool UseProjDim_)
    : x(xLong), y(yLat), z(zAlt), xmin(xmin_), ymin(ymin_), zmin(zmin_), zmax(zmax_), xscale(xscale_),
      yscale(yscale_), zscale(zscale_), meters(meters_), vertical_offset(vertical_offset_), AdjustElev(Auto_Offset),
      UseProjDim(UseProjDim_), CreateNormals(Normals), data(Models), Colors(Color), FFilename(fn)
{
}

TKMZ::~TKMZ()
{
    // FinalizeZip clears Staging after removing the folder, so this acts when an export was given
    // up between InitializeZip and that point.
    if (!Staging.empty()) Remove_Private_Temp_Folder(Staging);
}

void TKMZ::SetFilename(const std::string& Value)
{
    FFilename = Value;
    // InitializeZip uses title as the name of the KML folder.
    title = Extract_File_Base(Value);
}

std::string TKMZ::ModelFileStem(const std::string& id)
{
    // Always cleaned: an identifier is an item name from the scene file, never a path.
    std::string stem;
    // "Well-1: A/B" becomes "Well1AB". With separators and dots gone, the stem is a single file
    // name that can be appended to the staging folder.
    for (char c : id)
        if (std::string(" -./:<>\\").find(c) == std::string::npos) stem += c;
    return stem;
}

// The name returned goes into the model document and must match the one FinalizeZip stages:
// "/a/map.jpg" gives "map.png" in both. A model without an existing raster falls back to the
// colour texture staged by InitializeZip.
std::string TKMZ::Texture_Of(const TdaeBase& model, bool record)
{
    if (!model.RasterPath.empty() && File_Exists(model.RasterPath)) {
        if (record) ImageList.push_back(model.RasterPath);
        return Change_File_Ext(Extract_File_Name(model.RasterPath), ".png");
    }
    return node_txtname;
}

void TKMZ::AddModel(int mIndex, bool& Done, pugi::xml_document& doc)
{
    TdaeBase& model = *(*data)[static_cast<std::size_t>(mIndex)];
    const std::string texture = Texture_Of(model, true);
    Write_Dae_Document(doc, model, *Colors, {texture, meters, CreateNormals}, Done);
}

// Saves the first model of the list. An empty list raises std::out_of_range from at(), outside the
// try block, so it does not become the save error below.
void TKMZ::SaveModel(const std::string& fn)
{
    // A stand-alone document holds the whole model: one chunk without a limit.
    TdaeBase& model = *data->at(0);
    // The raised limit stays on the caller's model after the call.
    model.MaxTris = 2147483647;
    pugi::xml_document doc;
    bool done = false;
    AddModel(0, done, doc);
    try {
        TMemoryStream stream;
        Save_Document(doc, stream);
        Atomic_Write_Stream(fn, &stream, "Google Earth XML model");
    } catch (const std::exception&) {
        throw Exception("Unable to save Google Earth XML model: " + fn);
    }
}

void TKMZ::CreateKmlDocument(const std::string& Value)
{
    // FolderNode is a handle into jKML, so it is set anew below after the reset; AddPlacemark
    // hangs its nodes on it.
    jKML.reset();
    pugi::xml_node decl = jKML.append_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = "UTF-8";
    pugi::xml_node kml = jKML.append_child("kml");
    kml.append_attribute("xmlns") = "http://earth.google.com/kml/2.1";
    kml.append_attribute("xmlns:gx") = "http://www.google.com/kml/ext/2.2";
    FolderNode = kml.append_child("Folder");
    Child_Text(FolderNode, "name", Value);
    // CDATA lets a credit line containing markup pass through unescaped.
    FolderNode.append_child("description")
        .append_child(pugi::node_cdata)
        .set_value(Read_Opt_String("ZB3D2GE", "CREDIT_LINE", "Vantrel").c_str());
    Child_Text(FolderNode, "visibility", "1");
    pugi::xml_node look = FolderNode.append_child("LookAt");
    Child_Text(look, "heading", "0");
    Child_Text(look, "tilt", "0");
    Child_Text(look, "latitude", Dae_Number(y));
    Child_Text(look, "longitude", Dae_Number(x));
    double range = (zmax - zmin) * 10;
    // A height span of 20 gives a range of 200; a span of 5 gives 50, which is too close and
    // becomes 1000.
    if (range < 100) range = 1000;
    Child_Text(look, "range", Dae_Number(range));
    Child_Text(look, "altitude", Dae_Number(z));
}

// Value serves as both the placemark's label and its link, so it must be the name under which the
// model document was staged.
void TKMZ::AddPlacemark(const std::string& Value)
{
    pugi::xml_node p = FolderNode.append_child("Placemark");
    Child_Text(p, "name", Value);
    p.append_child("Style").append_attribute("id") = "default";
    pugi::xml_node model = p.append_child("Model");
    // With relativeToGround the altitude counts from the terrain, with absolute from sea level.
    Child_Text(model, "altitudeMode", AdjustElev ? "relativeToGround" : "absolute");
    pugi::xml_node loc = model.append_child("Location");
    Child_Text(loc, "longitude", Dae_Number(x));
    Child_Text(loc, "latitude", Dae_Number(y));
    Child_Text(loc, "altitude", Dae_Number(z));
    pugi::xml_node o = model.append_child("Orientation");
    Child_Text(o, "heading", "0");
    Child_Text(o, "tilt", "0");
    Child_Text(o, "roll", "0");
    pugi::xml_node s = model.append_child("Scale");
    Child_Text(s, "x", Dae_Number(xscale));
    Child_Text(s, "y", Dae_Number(yscale));
    Child_Text(s, "z", Dae_Number(zscale));
    Child_Text(model.append_child("Link"), "href", Value);
}

void TKMZ::StageFile(const std::string& name, TStream& stream)
{
    // The name is appended directly, so Staging has to end in a separator.
    const std::string file = Staging + name;
    try {
        Atomic_Write_Stream(file, &stream, "KMZ staging file");
    } catch (const std::exception&) {
        throw Exception("Unable to write KMZ staging file: " + name);
    }
    // Listed after the write has succeeded, so a file that failed is not handed to the zip.
    zip->FSpecArgs.push_back(file);
}

void TKMZ::StageDocument(const std::string& name, const pugi::xml_document& doc)
{
    TMemoryStream stream;
    Save_Document(doc, stream);
    StageFile(name, stream);
}

void TKMZ::InitializeZip()
{
    // For "/out/site.kmz" this is "site.kmz.png". It must be set before any model is written,
    // since Texture_Of returns it.
    node_txtname = Extract_File_Name(FFilename) + ".png";
    CreateKmlDocument(title);
    zip = std::make_unique<TZip_Component>();
    zip->AddDirNames = true;
    const std::string folder = Extract_File_Path(FFilename);
    // Tested before the staging folder is made, so a refusal leaves nothing on disk to remove.
    if (static_cast<int>(folder.size()) > Max_Windows_Path)
        throw Exception("The file path is longer than Windows allows (" + std::to_string(Max_Windows_Path) + " chars).");
    zip->ZipFileName = FFilename;
    zip->RootDir = folder;
    // A repeated call goes on using the folder it already has.
    if (Staging.empty()) Staging = Make_Private_Temp_Folder("kmz_");
    const auto texture = Colors->CreateTexture();
    StageFile(node_txtname, *texture);
}

void TKMZ::AddModels()
{
    const int n = static_cast<int>(data->size());
    for (int i = 0; i < n; ++i) {
        const std::string stem = ModelFileStem((*data)[static_cast<std::size_t>(i)]->id);
        // The first chunk takes the plain stem and later ones a number from 97 up: "Well.dae",
        // "Well97.dae", "Well98.dae".
        int counter = 96;
        bool done = false;
        // A model too large for one document is written as several, each with its own placemark,
        // until AddModel reports done.
        do {
            pugi::xml_document doc;
            AddModel(i, done, doc);
            const std::string name = counter < 97 ? stem + ".dae" : stem + std::to_string(counter) + ".dae";
            ++counter;
            StageDocument(name, doc);
            AddPlacemark(name);
        } while (!done);
        // Covers the second half of the gauge; adding n / 2 rounds to the nearest whole number.
        // Four models report 50, 63, 75 and 88.
        if (OnGauge) OnGauge(50 + (50 * i + n / 2) / n);
    }
}

void TKMZ::FinalizeZip()
{
    // A staging error is held here so that the folder is removed before the error reaches the
    // caller.
    std::exception_ptr failure;
    try {
        // One line per texture, its name given twice, with line breaks between the lines and none
        // at the end.
        std::string text = node_txtname + " " + node_txtname;
        for (const std::string& image : ImageList) {
            const std::string png = Change_File_Ext(Extract_File_Name(image), ".png");
            text += "\r\n" + png + " " + png;
        }
        TMemoryStream list(text);
        StageFile("texture.txt", list);
        std::set<std::string> staged;
        for (const std::string& image : ImageList) {
            const std::string bare = Extract_File_Name(image);
            // One model of several chunks lists its image once per chunk.
            if (!staged.insert(image).second) continue;
            // An image that is of another kind or does not load is reported and passed over; the
            // export goes on without it.
            if (!Known_Image_Kind(Extract_File_Ext(image))) {
                Devavu_Say("Error: Unknown file type [" + bare + "].");
                continue;
            }
            QImage picture;
            if (!picture.load(QString::fromStdString(image))) {
                Devavu_Say("Error: Unable to load the Google Earth KMZ image " + image);
                continue;
            }
            // Encoded as PNG whatever the source kind, because the model documents refer to a .png
            // name.
            const QByteArray bytes = Encode_With_Qt(picture, "PNG");
            // The source can go now that the picture is in memory; this applies to paths
            // containing "ge_temp".
            if (image.find("ge_temp") != std::string::npos)
                Delete_File_If_Present(image, "temporary Google Earth image file");
            TMemoryStream stream(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
            StageFile(Change_File_Ext(bare, ".png"), stream);
        }
        // Staged after AddModels has added its placemarks, since the document is written out as it
        // stands here.
        StageDocument("doc.kml", jKML);
    } catch (...) {
        failure = std::current_exception();
    }
    int code = 0;
    std::string message;
    if (zip) {
        code = zip->Add();
        message = zip->ErrMessage();
    }
    // Has to wait for Add, which reads the staged files. Clearing the name keeps the destructor
    // from removing the folder again.
    Remove_Private_Temp_Folder(Staging);
    Staging.clear();
    // A staging error takes precedence over the zip's own code, which is often just its
    // consequence.
    if (failure) std::rethrow_exception(failure);
    if (code != 0) throw Exception("Unable to create KMZ file: " + FFilename + " (" + message + ")");
}
