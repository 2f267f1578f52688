#include "commands/Xls_Import.h"

#include "core/File_Paths.h"
#include "core/TextHelpers.h"
#include "gridding/GDAL_Binding.h"
#include "settings/Logger.h"
#include "settings/Settings.h"

#include <cpl_conv.h>
#include <cpl_error.h>
#include <gdal.h>
#include <ogr_api.h>

#include <algorithm>
#include <optional>
#include <regex>

namespace {

// Rows beyond the last row a worksheet can have are not trusted.
constexpr GIntBig Max_Worksheet_Rows = 1048576;
constexpr int Max_Datasheet_Columns = 200;

// Headers off and every field as text, as open options and, for drivers that read them from
// the configuration instead, as thread-local configuration; GDAL's messages are kept quiet
// and read back.
class TXlsx_Read_Scope {
public:
    TXlsx_Read_Scope()
    {
        Set("OGR_XLSX_HEADERS", "DISABLE");
        Set("OGR_XLSX_FIELD_TYPES", "STRING");
        CPLPushErrorHandler(CPLQuietErrorHandler);
        CPLErrorReset();
    }
    ~TXlsx_Read_Scope()
    {
        CPLPopErrorHandler();
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it)
            CPLSetThreadLocalConfigOption(it->first.c_str(), it->second ? it->second->c_str() : nullptr);
    }
    TXlsx_Read_Scope(const TXlsx_Read_Scope&) = delete;
    TXlsx_Read_Scope& operator=(const TXlsx_Read_Scope&) = delete;

    static std::string Last_Message()
    {
        const char* text = CPLGetLastErrorMsg();
        return text ? std::string(text) : std::string();
    }

private:
    void Set(const char* key, const char* value)
    {
        const char* old = CPLGetThreadLocalConfigOption(key, nullptr);
        saved_.emplace_back(key, old ? std::optional<std::string>(old) : std::nullopt);
        CPLSetThreadLocalConfigOption(key, value);
    }
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

// The driver gives numbers in the invariant form; the sheet shows them in the user's.
std::string Localised_Number(const std::string& text)
{
    const std::string& separator = User_Format.DecimalSeparator;
    if (separator == "." || text.find('.') == std::string::npos) return text;
    static const std::regex number(R"([-+]?[0-9]+\.[0-9]+([eE][-+]?[0-9]+)?)");
    return std::regex_match(text, number) ? Replace_All(text, ".", separator) : text;
}

void Log(const std::string& line) { Current_Logger->Add(line); }

}  // namespace

bool Is_Binary_Workbook_Name(const std::string& File_Name) { return Same_Text(Extract_File_Ext(File_Name), ".xls"); }

namespace {

// The workbook opened with headers off and text fields; null with Message set when it cannot be.
GDALDatasetH Open_Workbook(const std::string& File_Name, std::string& Message)
{
    Message.clear();
    try {
        LoadGDAL();
    } catch (const std::exception& e) {
        Message = e.what();
        return nullptr;
    }
    const char* const drivers[] = {"XLSX", nullptr};
    const char* const options[] = {"HEADERS=DISABLE", "FIELD_TYPES=STRING", nullptr};
    GDALDatasetH ds = GDALOpenEx(File_Name.c_str(), GDAL_OF_VECTOR | GDAL_OF_READONLY, drivers, options, nullptr);
    if (!ds) {
        const std::string reason = TXlsx_Read_Scope::Last_Message();
        Message = "Error: Excel import failed: " +
                  (reason.empty() ? "The file is not an Excel workbook: " + File_Name : reason);
    }
    return ds;
}

struct TDataset_Closer {
    GDALDatasetH ds;
    ~TDataset_Closer() { if (ds) GDALClose(ds); }
};

}  // namespace

bool Read_Worksheet_Names(const std::string& File_Name, std::vector<std::string>& Names, std::string& Message)
{
    Names.clear();
    TXlsx_Read_Scope scope;
    GDALDatasetH ds = Open_Workbook(File_Name, Message);
    if (!ds) return false;
    TDataset_Closer closer{ds};
    for (int i = 0; i < GDALDatasetGetLayerCount(ds); ++i) Names.emplace_back(OGR_L_GetName(GDALDatasetGetLayer(ds, i)));
    return true;
}

bool Read_Worksheet_Cells(const std::string& File_Name, int Sheet, TWorksheet_Cells& Cells, std::string& Message)
{
    Cells = TWorksheet_Cells();
    TXlsx_Read_Scope scope;
    GDALDatasetH ds = Open_Workbook(File_Name, Message);
    if (!ds) return false;
    TDataset_Closer closer{ds};

    Cells.Sheet_Count = GDALDatasetGetLayerCount(ds);
    if (Sheet < 1) {
        Message = "Warning: Excel import worksheet index must be at least 1; requested " + std::to_string(Sheet) + ".";
        return false;
    }
    if (Sheet > Cells.Sheet_Count) {
        Message = "Warning: The Worksheet index (" + std::to_string(Sheet) + ") exceeds the Worksheet count (" +
                  std::to_string(Cells.Sheet_Count) + ").";
        return false;
    }
    OGRLayerH layer = GDALDatasetGetLayer(ds, Sheet - 1);
    const int columns = OGR_FD_GetFieldCount(OGR_L_GetLayerDefn(layer));
    if (columns >= Max_Datasheet_Columns) {
        Message = "Warning: Excel worksheet extends past the maximum Vantrel Datasheet column.";
        return false;
    }
    Cells.Used_Columns = columns;
    OGR_L_ResetReading(layer);
    while (OGRFeatureH f = OGR_L_GetNextFeature(layer)) {
        const GIntBig row = OGR_F_GetFID(f);
        if (row >= 1 && row <= Max_Worksheet_Rows) {
            std::vector<std::string> values(static_cast<std::size_t>(columns));
            bool any = false;
            for (int c = 0; c < columns; ++c) {
                if (!OGR_F_IsFieldSetAndNotNull(f, c)) continue;
                values[static_cast<std::size_t>(c)] = Localised_Number(OGR_F_GetFieldAsString(f, c));
                any = true;
            }
            if (any) Cells.Rows[static_cast<int>(row)] = std::move(values);
            Cells.Used_Rows = std::max(Cells.Used_Rows, static_cast<int>(row));
        }
        OGR_F_Destroy(f);
    }
    return true;
}

bool TXls2TY::OpenSource()
{
    if (!File_Exists(Filename)) {
        Log("Warning: " + FilterTypeName() + " import file does not exist: " + Filename);
        return false;
    }
    if (Is_Binary_Workbook_Name(Filename)) {
        Log("Warning: Old binary Excel workbooks (.xls) cannot be read; save " + Filename + " as an .xlsx workbook.");
        return false;
    }
    std::string message;
    if (!Read_Worksheet_Cells(Filename, Sheet_Num, XlsArray, message)) {
        Log(message);
        return false;
    }
    Used_Rows = XlsArray.Used_Rows;
    Used_Columns = XlsArray.Used_Columns;
    LineNo = 1;
    fOpen = true;
    return true;
}

void TXls2TY::CloseSource()
{
    XlsArray = TWorksheet_Cells();
    fOpen = false;
}

void TXls2TY::ReadIniVars(const std::string& APrimary)
{
    TImp2TY::ReadIniVars(APrimary);
    Sheet_Num = Read_Opt_Int(APrimary, "DATASHEET", 1);
}

bool TXls2TY::NextDataRow(std::vector<std::string>& DataLine)
{
    DataLine.clear();
    if (!fOpen || LineNo > Used_Rows) return false;
    const auto found = XlsArray.Rows.find(LineNo);
    if (found != XlsArray.Rows.end())
        DataLine = found->second;
    else
        DataLine.assign(static_cast<std::size_t>(Used_Columns), std::string());
    ++LineNo;
    return true;
}

void TTime_Series_Excel_Importer::Configure(const std::string& AFile_Name, std::int32_t AWorksheet, bool AHas_Headings)
{
    Filename = AFile_Name;
    Sheet_Num = AWorksheet;
    Use_Column_Defs = false;
    Lines_To_Skip = 0;
    Header_Rows = AHas_Headings ? 1 : 0;
}
