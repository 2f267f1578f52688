#include "converters/Zap_Zb3DXml_To_Vn3D.h"

#include "converters/Zap_Output.h"
#include "core/TextHelpers.h"
#include "platform/Exceptions.h"

#include <optional>
#include <sstream>

void Add_Default_Coordinates(pugi::xml_node root, TZap_Conversion_Result* result)
{
    if (root.child("COORDINATES")) return;
    pugi::xml_node coordinates = root.append_child("COORDINATES");
    coordinates.append_attribute("XY_Units") = "XY_UTM_Meters";
    coordinates.append_attribute("Z_Units") = "Linear_Meters";
    pugi::xml_node utm = coordinates.append_child("UTM");
    utm.append_attribute("Datum") = "22";
    utm.append_attribute("Zone") = "13";
    TZap_Report{result}.Warning(
        "Legacy file has no coordinate metadata; UTM meters, WGS 84, zone 13 defaults were added.");
}

bool Convert_Zb3DXml_To_Vn3D(const std::string& input_path, const std::string& output_path, TZap_Conversion_Result* result)
{
    return Run_Conversion(result, [&](const TZap_Report& report) {
        std::string input = input_path;
        std::string output = output_path;
        const TZap_Path_Checks checks{.Require_Names = true,
                                      .Input_Extension = ".zb3dxml",
                                      .Input_Message = "Input must be an ZB3DXML file.",
                                      .Output_Extension = ".vn3d",
                                      .Output_Message = "Output must be an Vn3D file."};
        Check_Conversion_Paths(checks, input, output);

        pugi::xml_document legacy;
        // Declarations are parsed only to be seen and refused.
        const pugi::xml_parse_result parsed = legacy.load_file(input.c_str(), pugi::parse_full);
        if (!parsed) {
            std::string reason = parsed.description();
            if (parsed.status != pugi::status_file_not_found && parsed.status != pugi::status_io_error)
                reason += " (offset " + std::to_string(parsed.offset) + ")";
            throw EReadError("Unable to read legacy Zembra3D XML: " + reason);
        }
        for (pugi::xml_node n : legacy.children())
            if (n.type() == pugi::node_doctype)
                throw EReadError("Unable to read legacy Zembra3D XML: document type/entity declarations are unsupported.");
        report.Info("Loaded legacy Zembra3D XML: " + input);

        const pugi::xml_node old_root = legacy.document_element();
        if (!old_root || !Same_Text(old_root.name(), "ZB3D")) throw EConvertError("Expected an ZB3D document root.");

        pugi::xml_document scene;
        pugi::xml_node declaration = scene.append_child(pugi::node_declaration);
        declaration.append_attribute("version") = "1.0";
        declaration.append_attribute("encoding") = "utf-8";
        pugi::xml_node root = scene.append_child("ZB3D");
        for (pugi::xml_attribute a : old_root.attributes()) root.append_copy(a);
        for (pugi::xml_node n : old_root.children()) root.append_copy(n);
        Add_Default_Coordinates(root, report.Result);

        std::ostringstream text;
        scene.save(text, "\t", pugi::format_default, pugi::encoding_utf8);
        std::optional<TZap_Temp_Output> temp;
        try {
            temp.emplace(Temporary_Output_Name(output));
            temp->Write(text.str());
            temp->Close();
        } catch (const Exception& e) {
            throw EWriteError("Unable to write converted Zembra3D XML: " + e.Message());
        }
        if (temp->Place(output) != 0) throw EWriteError("Unable to finalize output file: " + output);
        report.Info("Converted legacy Zembra3D XML to: " + output);
    });
}
