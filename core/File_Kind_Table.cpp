#include "core/File_Kind_Table.h"

#include "core/TextHelpers.h"

namespace {

// The key PPG (not JPG) is the table's own.
const std::vector<TFile_Kind> Kinds = {
    {"AGL", "ASCII Graphics Language (*.agl)|*.agl", "agl"},
    {"AVI", "AVI Movie (*.avi)|*.avi", "avi"},
    {"BMP", "Bitmap (*.bmp)|*.bmp", "bmp"},
    {"CMD", "Command Script (*.VnCmd)|*.VnCmd", "VnCmd"},
    {"CMOD", "Color Cell Model (*.VnCMOD)|*.VnCMOD", "VnCMOD"},
    {"CSV", "Comma Separated Files (*.csv)|*.csv", "csv"},
    {"DBF", "dBase Files (*.dbf)|*.dbf", "dbf"},
    {"DISVN", "Groundwater Vista Discretization (*.disvn)|*.disvn", "disvn"},
    {"DLG", "Digital Line Graph (*.dlg)|*.dlg", "dlg"},
    {"DXF", "CAD DXF (*.Dxf)|*.dxf", "dxf"},
    {"EMF", "Enhanced Windows Meta File ( *.emf)|*.emf", "emf"},
    {"ENZ", "Ohio Scientific (*.enz)|*.enz", "enz"},
    {"FUGRO", "Fugro CPT (*.out)|*.out", "out"},
    {"FAULT", "Faults (*.VnFlt)|*.VnFlt", "VnFlt"},
    {"G38", "Geonics (*.g38)|*.g38", "g38"},
    {"GIF", "GIF (*.gif)|*.gif", "gif"},
    {"GDS", "GDS (*.dat)|*.dat", "dat"},
    {"GPL", "Delorme GPL (*.gpl)|*.gpl", "Gpl"},
    {"GPX", "Waypoints (*.gpx)|*.gpx", "Gpx"},
    {"GRID", "Grid Models (*.VnGrd)|*.VnGrd|Vantrel 15 Grid (*.grd)|*.grd", "VnGrd"},
    {"GXF", "Geosoft (*.gxf)|*.gxf", "Gxf"},
    {"GWV_MATRIX", "Groundwater Vista Matrix (*.VnMatrix)|*.vnmatrix", "VnMatrix"},
    {"GWV_ZONE", "Groundwater Vista Zone (*.VnZone)|*.vnzone", "VnZone"},
    {"IHS", "IHS Boreholes (*.97?)|*.97?", "97c"},
    {"INI", "Kelvorn Menu Settings (*.ini)|*.ini", "ini"},
    {"PPG", "JPEG Interchange Format (*.jpeg,*.jpg)|*.jpeg;*.jpg", "jpg"},
    {"DVKEY", "Dravel Keyword File (*.dvkey)|*.dvkey", "dvkey"},
    {"KML", "Google Earth KML (*.kml)|*.kml|Google Earth KMZ (*.kmz)|*.kmz", "Kml"},
    {"LAS", "LAS (*.las)|*.las", "Las"},
    {"MF_DIS", "Modflow Discretization (*.dis)|*.dis", "dis"},
    {"MF_ZON", "Modflow Zone (*.zone)|*.zone", "zone"},
    {"MENU", "Menu Settings (*.VnMnu)|*.VnMnu", "VnMnu"},
    {"MIF", "MapInfo (*.mif)|*.mif", "mif"},
    {"MODEL", "Block Models (*.VnMod)|*.VnMod|Vantrel 15 (*.mod)|*.mod", "VnMod"},
    {"PDF", "PDF File (*.pdf)|*.pdf", "pdf"},
    {"PNG", "Portable Network Graphic (*.png)|*.png", "png"},
    {"PAT", "Pattern File (*.VaVuz)|*.VaVuz", "VaVuz"},
    {"RASTER", "Pictures|*.bmp;*.jpg;*.jpeg;*.png;*.tif;*.tiff", "png"},
    {"KVCL", "Kelvorn Command Language (*.VnPlaylist)|*.VnPlaylist", "VnPlaylist"},
    {"RTF", "Rich Text Format (*.rtf)|*.rtf", "Rtf"},
    {"KVTM", "Kelvorn Terrain Model (*.kvtm)|*.kvtm", "Kvtm"},
    {"VN2D", "Zembra 2D (*.Vn2D)|*.Vn2D", "vn2D"},
    {"VN3D", "Zembra 3D (*.Vn3D)|*.Vn3D", "vn3D"},
    {"VNDAT", "Datasheet Files (*.VnDat)|*.VnDat", "VnDat"},
    {"VNDIM", "Vantrel Dimensions (*.vnDim)|*.vnDim", "vnDim"},
    {"SHAPE", "ESRI Shape (*.shp)|*.shp", "Shp"},
    {"SP1", "SEG P1 (*.sp1)|*.sp1", "Sp1"},
    {"SURFER", "Surfer Grid (*.grd)|*.grd", "grd"},
    {"SYM", "Symbol File (*.sym)|*.sym", "sym"},
    {"TEXT", "Text Files (*.txt)|*.txt", "txt"},
    {"TIF", "Tagged Image File Format (*.tiff,*.tif)|*.tiff;*.tif", "tif"},
    {"UDL", "Universal Data Link (*.udl)|*.udl", "udl"},
    {"VPRO", "VistaPro (*.grd)|*.grd", "grd"},
    {"WCS", "Tobin (*.wcs)|*.wcs", "wcs"},
    {"WMF", "Windows Meta File (*.wmf)|*.wmf", "wmf"},
    {"WRLD", "World Files|*.jfw;*.jgw;*.jpgw;*.bpw;*.pngw|TIFF (*.tfw)|*.tfw|JPG (*.jfw,*.jgw,*.jpgw)|*.jfw;*.jgw|BMP (*.bpw)|*.bpw|PNG (*.pngw)|*.pngw", "tfw"},
    {"XLS", "Excel Files (*.xls,*.xlsx,*.xlsm)|*.xls;*.xlsx;*.xlsm;", "xlsx"},
    {"XML", "XML Files (*.xml)|*.xml", "xml"},
    {"ZIP", "Zip (*.Zip)|*.Zip", "zip"},
};

}  // namespace

const std::vector<TFile_Kind>& File_Kind_Table() { return Kinds; }

const TFile_Kind* Find_File_Kind(const std::string& Key)
{
    for (const TFile_Kind& k : Kinds)
        if (Same_Text(k.Key, Key)) return &k;
    return nullptr;
}

const TFile_Kind* Find_File_Kind_By_Filter(const std::string& Filter)
{
    for (const TFile_Kind& k : Kinds)
        if (Same_Text(k.Filter, Filter)) return &k;
    return nullptr;
}
