#include "compilers/solid/Model_Export.h"

#include "compilers/solid/Net_Cdf.h"
#include "coords/ShapeFile.h"
#include "core/Atomic_Output.h"
#include "core/Conversions.h"
#include "core/Geometry.h"
#include "core/Logged_File_Ops.h"
#include "core/Text_Files.h"
#include "core/VNFiles_OS_Shell.h"
#include "modelling/Model_Checks.h"
#include "modelling/Solid_Core.h"
#include "settings/Logger.h"
#include "settings/Settings.h"
#include "settings/VnDNA.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

namespace {

constexpr const char* Section = "SOLID_EXPORT";

// Lines go out in blocks through a stream that replaces the file only once it is complete.
class TBlock_Writer {
public:
    explicit TBlock_Writer(const std::string& file) : out(file) {}
    void Put(const char* p, std::size_t n)
    {
        buffer.append(p, n);
        if (buffer.size() >= 1 << 16) Flush();
    }
    void Put(const std::string& s) { Put(s.data(), s.size()); }
    void Commit()
    {
        Flush();
        out.Commit();
    }

private:
    void Flush()
    {
        out.Write(buffer.data(), static_cast<std::int64_t>(buffer.size()));
        buffer.clear();
    }
    TAtomic_File_Stream out;
    std::string buffer;
};

// "%.*f" with '.' whatever the locale; a negative count means 6, as printf takes it.
std::string Fixed(double v, int decimals)
{
    if (decimals < 0) decimals = 6;
    if (decimals > 30) decimals = 30;
    char buf[512];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, decimals);
    return r.ec == std::errc{} ? std::string(buf, r.ptr) : std::string("0");
}

bool Save_Config_Text(const std::string& fn, const std::string& text)
{
    if (Save_Text_String(fn, text, std::nullopt)) return true;
    Current_Logger->Add("Error: Unable to write " + fn + ".");
    return false;
}

std::string Config_Folder() { return DNA ? DNA->Vantrel_Config_Folder : std::string(); }

}  // namespace

std::string Noesys_Number(double v)
{
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific, 14);
    std::string s(buf, r.ptr);
    const std::size_t e = s.find('e');
    if (r.ec != std::errc{} || e == std::string::npos) return (v < 0 ? "-" : " ") + s;
    const int exponent = std::atoi(s.c_str() + e + 1);
    char tail[16];
    std::snprintf(tail, sizeof tail, "E%c%04d", exponent < 0 ? '-' : '+', std::abs(exponent));
    std::string out(1, v < 0 ? '-' : ' ');
    out.append(s, 0, e);
    out += tail;
    return out;
}

TModelExport::TModelExport()
{
    input_file = Read_Opt_Filename(Section, "INPUT_SOLID", "");
    output_file = Read_Opt_Filename(Section, "OUTPUT_NAME", "");
    export_format = Read_Opt_Int(Section, "OUTPUT_FORMAT", 0);
    delimiter = Read_Opt_Int(Section, "ASCII_DELIMITER", 0);
    export_nulls = Read_Opt_Bool(Section, "EXPORT_NULLS", false);
    replace_nulls = Read_Opt_Bool(Section, "REPLACE_NULLS", false);
    null_value = Read_Opt_Float(Section, "NULL_REPLACEMENT", 0);
    xyz_decimals = Read_Opt_Int(Section, "ASCII_XYZ_DECIMALS", 0);
    g_decimals = Read_Opt_Int(Section, "ASCII_G_DECIMALS", 0);
    include_header = Read_Opt_Bool(Section, "ASCII_HEADER", false);
    noesys_filter = Read_Opt_Bool(Section, "NOESYS_FILTER", false);
    noesys_lower_threshold = Read_Opt_Float(Section, "NOESYS_LOWER_THRESHOLD", 0);
    noesys_lower_replacement = Read_Opt_Float(Section, "NOESYS_LOWER_REPLACEMENT", 0);
    noesys_upper_threshold = Read_Opt_Float(Section, "NOESYS_UPPER_THRESHOLD", 0);
    noesys_upper_replacement = Read_Opt_Float(Section, "NOESYS_UPPER_REPLACEMENT", 0);
    execute_noesys = Read_Opt_Bool(Section, "EXECUTE_NOESYS", false);
    noesys_path = Read_Opt_String(Section, "NOESYS_PATH", "");
    slicer_filter = Read_Opt_Bool(Section, "SLICER_FILTER", false);
    slicer_lower_threshold = Read_Opt_Float(Section, "SLICER_LOWER_THRESHOLD", 0);
    slicer_lower_replacement = Read_Opt_Float(Section, "SLICER_LOWER_REPLACEMENT", 0);
    slicer_upper_threshold = Read_Opt_Float(Section, "SLICER_UPPER_THRESHOLD", 0);
    slicer_upper_replacement = Read_Opt_Float(Section, "SLICER_UPPER_REPLACEMENT", 0);
    slicer_variable_name = Read_Opt_String(Section, "SLICER_VARIABLE_NAME", "");
    execute_slicer = Read_Opt_Bool(Section, "EXECUTE_SLICER", false);
    slicer_path = Read_Opt_String(Section, "SLICER_PATH", "");
}

bool TModelExport::Load_Input(TSolid& solid, const char* what)
{
    return Load_Solid_Logged(&solid, input_file, std::string(what) + " solid export input", nullptr, false);
}

bool TModelExport::Check_Output(const char* what)
{
    std::string error;
    if (Check_Output_File_Logged(output_file, std::string(what) + " solid export file", error)) return true;
    Current_Logger->Add("Warning: " + error);
    return false;
}

bool TModelExport::solid_to_ascii_xyzg()
{
    Current_Logger->Add("Loading " + input_file + " ...");
    TSolid s;
    if (!Load_Input(s, "ASCII") || !Check_Output("ASCII")) return false;
    Current_Logger->Add("Converting to ASCII XYZG format [" + output_file + "] ...");
    // Code 0 (the option's default) would put NUL bytes into a text file; a blank stands in.
    const char sep = delimiter > 0 && delimiter < 256 ? static_cast<char>(delimiter) : ' ';
    TBlock_Writer out(output_file);
    if (include_header) {
        const struct {
            double v;
            const char* label;
        } header[] = {
            {s.X_Min, " <--- Xmin (western border)"},     {s.X_Max, " <--- Xmax (eastern border)"},
            {s.Y_Min, " <--- Ymin (southern border)"},    {s.Y_Max, " <--- Ymax (northern border)"},
            {s.Z_Min, " <--- Zmin (lower border)"},       {s.Z_Max, " <--- Zmax (upper border)"},
            {s.X_Spacing, " <--- X (East/West) node spacing"}, {s.Y_Spacing, " <--- Y (North/South) node spacing"},
            {s.Z_Spacing, " <--- Z (Vertical) node spacing"},
        };
        for (const auto& h : header) out.Put(Fixed(h.v, xyz_decimals) + h.label + "\r\n");
    }
    std::string line;
    for (int z = 0; z < s.Z_Nodes; ++z) {
        const std::string zt = Fixed(s.Z_Global(z), xyz_decimals);
        for (int y = 0; y < s.Y_Nodes; ++y) {
            const std::string yt = Fixed(s.Y_Global(y), xyz_decimals);
            for (int x = 0; x < s.X_Nodes; ++x) {
                double g = s.Node(x, y, z);
                if (TSolid::Is_Null(static_cast<float>(g))) {
                    if (!export_nulls) continue;
                    g = replace_nulls ? null_value : No_Data_Value;
                }
                line = Fixed(s.X_Global(x), xyz_decimals);
                line += sep;
                line += yt;
                line += sep;
                line += zt;
                line += sep;
                line += Fixed(g, g_decimals);
                line += "\r\n";
                out.Put(line);
            }
        }
        Current_Logger->Percent(z, s.Z_Nodes);
    }
    out.Commit();
    return true;
}

bool TModelExport::solid_to_noesys()
{
    Current_Logger->Add("Loading " + input_file + " ...");
    TSolid s;
    if (!Load_Input(s, "NOeSYS") || !Check_Output("NOeSYS")) return false;
    Current_Logger->Add("Converting to NOeSYS-compatible ASCII [" + output_file + "] ...");
    double low, high;
    Init_Real_Range(low, high);
    {
        TBlock_Writer out(output_file);
        for (int x = 0; x < s.X_Nodes; ++x) {
            for (int y = 0; y < s.Y_Nodes; ++y)
                for (int z = 0; z < s.Z_Nodes; ++z) {
                    double v = s.Node(x, y, z);
                    if (noesys_filter) {
                        if (v < noesys_lower_threshold) v = noesys_lower_replacement;
                        if (v > noesys_upper_threshold) v = noesys_upper_replacement;
                    }
                    out.Put(Noesys_Number(v) + "\r\n");
                    Update_Real_Range(low, high, v);
                }
            Current_Logger->Percent(x, s.X_Nodes);
        }
        out.Commit();
    }
    if (!execute_noesys) return true;
    const std::string imp = Config_Folder() + "VN.IMP";
    // Nx names the fastest axis of the data file, which is the solid's Z.
    const std::string text = ":\r\n"
                             "; T3D Template File\r\n"
                             "; Created by Kelvorn Export command.\r\n"
                             ";\r\n"
                             "\r\n"
                             "Name = " + output_file + "\r\n"
                             "Nx = " + std::to_string(s.Z_Nodes) + "\r\n"
                             "Ny = " + std::to_string(s.Y_Nodes) + "\r\n"
                             "Nz = " + std::to_string(s.X_Nodes) + "\r\n"
                             "Signed = True\r\n"
                             "Min = " + Float_To_Text(low, 6) + "\r\n"
                             "Max = " + Float_To_Text(high, 6) + "\r\n"
                             "Type = Ascii\r\n"
                             "ByteSwap = False\r\n"
                             "Offset = 0\r\n";
    if (!Save_Config_Text(imp, text)) return false;
    // The path alone: the command line puts the blank before it, and a blank inside the quoted
    // word would become part of the name the program receives.
    if (Run_Program(noesys_path, imp, true, false, false)) return true;
    Current_Logger->Add("Error: Unable to load " + imp + " into " + noesys_path + ".");
    return false;
}

bool TModelExport::solid_to_slicer()
{
    Current_Logger->Add("Loading " + input_file + " ...");
    TSolid s;
    if (!Load_Input(s, "Slicer") || !Check_Output("Slicer")) return false;
    Current_Logger->Add("Converting to Slicer-compatible binary [" + output_file + "] ...");
    double low, high;
    Init_Real_Range(low, high);
    {
        TBlock_Writer out(output_file);
        for (int z = 0; z < s.Z_Nodes; ++z) {
            for (int y = 0; y < s.Y_Nodes; ++y)
                for (int x = 0; x < s.X_Nodes; ++x) {
                    float v = s.Node(x, y, z);
                    if (slicer_filter) {
                        if (slicer_lower_threshold > v) v = static_cast<float>(slicer_lower_replacement);
                        if (v > slicer_upper_threshold) v = static_cast<float>(slicer_upper_replacement);
                    }
                    if (v < -1e20f) v = 0;
                    std::uint32_t bits = std::bit_cast<std::uint32_t>(v);
                    if constexpr (std::endian::native == std::endian::big)
                        bits = (bits >> 24) | ((bits >> 8) & 0xFF00u) | ((bits << 8) & 0xFF0000u) | (bits << 24);
                    char bytes[4];
                    std::memcpy(bytes, &bits, 4);
                    out.Put(bytes, 4);
                    Update_Real_Range(low, high, v);
                }
            Current_Logger->Percent(z, s.Z_Nodes);
        }
        out.Commit();
    }
    const std::string gm = Config_Folder() + "SlicrMDF.GM";
    auto quoted = [](const std::string& t) { return "\"" + t + "\""; };
    const std::string text = quoted("Slicer Dicer Generic Metadata File") + "\r\n" + quoted(output_file) + "\r\n" +
                             quoted(slicer_variable_name) + "\r\n" + quoted("float") + "\r\n" + Fixed(low, 6) + " " +
                             Fixed(high, 6) + "\r\n3\r\n" + quoted("Z") + " " + std::to_string(s.Z_Nodes) +
                             " 0 0\r\n" + quoted("Y") + " " + std::to_string(s.Y_Nodes) + " 0 0\r\n" + quoted("X") +
                             " " + std::to_string(s.X_Nodes) + " 0 0\r\n";
    if (!Save_Config_Text(gm, text)) return false;
    if (!execute_slicer) return true;
    if (Run_Program(slicer_path, quoted(gm), true, false, false)) return true;
    Current_Logger->Add("Error: Unable to load " + gm + " into " + slicer_path + ".");
    return false;
}

bool TModelExport::solid_to_shape_point()
{
    TSolid s;
    if (!Load_Input(s, "shapefile")) return false;
    Current_Logger->Add("Converting to Shape format [" + output_file + "] ...");
    if (!Check_Output("shapefile")) return false;
    struct THide {
        ~THide() { Current_Logger->Hides(); }
    } hide;
    TShapeDbfHeader fields;
    fields.AddFieldRecord(true, "Value", 'N', 20, 9);
    TShapeFile shp(output_file, &fields);
    TValues value(static_cast<std::size_t>(fields.RecordCount()));
    // N(20,9) cannot hold the no-data value: a null voxel leaves Value blank (null to readers).
    const TValues no_value;
    shp.CreateShapeAndIndexHeader(shpPointZ);
    double X = s.X_Min;
    for (int x = 0; x < s.X_Nodes; ++x, X += s.X_Spacing) {
        double Y = s.Y_Min;
        for (int y = 0; y < s.Y_Nodes; ++y, Y += s.Y_Spacing) {
            double Z = s.Z_Min;
            for (int z = 0; z < s.Z_Nodes; ++z, Z += s.Z_Spacing) {
                const float g = s.Node(x, y, z);
                const bool null = TSolid::Is_Null(g);
                if (!null) value[0] = static_cast<double>(g);
                shp.WritePointZ(X, Y, Z, g, null ? no_value : value);
            }
        }
    }
    shp.CloseShapeFiles();
    return true;
}

bool Run_Solid_Export()
{
    TModelExport e;
    switch (e.export_format) {
    case 0:
        return e.solid_to_ascii_xyzg();
    case 1:
        return e.solid_to_noesys();
    case 2:
        return e.solid_to_slicer();
    case 3:
        return e.solid_to_shape_point();
    case 4: {
        TnetCdf nc;
        return nc.Solid_to_netCdf(e.input_file, e.output_file);
    }
    default:
        Current_Logger->Add("Error: Unknown OUTPUT_FORMAT " + std::to_string(e.export_format) + " in SOLID_EXPORT.");
        return false;
    }
}
