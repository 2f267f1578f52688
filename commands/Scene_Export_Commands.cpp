/*
 * Renders a 3D scene once into a temporary PNG and makes the chosen PNG and PDF files from that
 * one picture. Scene_To_Pictures checks the options and output names first, renders with report
 * images suspended, then copies and converts, and removes the temporary file last. Problems are
 * logged and turn the result to false. Register_Commands binds this run to command 1092 and
 * declares its option pages.
 */
#include "commands/Scene_Export_Commands.h"

#include "commands/Command_Registry.h"
#include "commands/Master_Compiler.h"
#include "commands/Output_Services.h"
#include "core/Atomic_Output.h"
#include "core/EnRasterTools.h"
#include "core/File_Paths.h"
#include "core/Logged_File_Ops.h"
#include "core/VNFiles_OS.h"
#include "settings/Logger.h"
#include "settings/Settings.h"
#include "commands/Family_Registrar.h"

#include <QImage>

#include <QString>

#include <cstdio>

namespace Scene_Export_Commands {

namespace {

constexpr const char* Section = "ZB3DTOPNG";

void Log(const std::string& line) { Current_Logger->Add(line); }

// Ignoring case treats "A.PNG" and "a.png" as one file even where the file system keeps them
// apart.
bool Same_File_Name(const std::string& a, const std::string& b)
{
    return QString::fromStdString(a).compare(QString::fromStdString(b), Qt::CaseInsensitive) == 0;
}

}  // namespace

bool Scene_To_Pictures(int Command)
{
    const bool save_png = Read_Opt_Bool(Section, "SAVE_PNG", true);
    const bool save_pdf = Read_Opt_Bool(Section, "SAVE_PDF", false);
    const std::string png = Read_Opt_Filename(Section, "OUTPUT_PNG", "");
    const std::string pdf = Read_Opt_Filename(Section, "OUTPUT_PDF", "");
    if (!save_png && !save_pdf) {
        Log("Error: Select PNG and/or PDF output.");
        return false;
    }
    std::string reason;
    if (save_png && !Check_Output_File_Logged(png, "PNG file", reason)) {
        Log("Error: " + reason);
        return false;
    }
    if (save_pdf && !Check_Output_File_Logged(pdf, "PDF file", reason)) {
        Log("Error: " + reason);
        return false;
    }
    // With equal names the PDF, written second, would replace the PNG.
    if (save_png && save_pdf && Same_File_Name(png, pdf)) {
        Log("Error: PNG and PDF output filenames must be different.");
        return false;
    }
    TOutput_Services& s = Output_Services();
    if (!Service_Ready(s.Render_Scene_To_PNG, "Rendering 3D scenes")) return false;
    const std::string temp = Unique_Temp_File_Name("Zb3DExport", ".png");
    // The name comes reserved as an empty file: only the render may make it exist again.
    std::remove(temp.c_str());
    // Paired with the call after the render. Standard exceptions are caught in between, so a
    // render that throws one still gets report images switched on again.
    if (!Suspend_Report_Images(true)) return false;
    bool rendered = false;
    try {
        rendered = s.Render_Scene_To_PNG(Command, Read_Opt_Filename(Section, "INPUT_FILE", ""), false, temp, nullptr);
    } catch (const std::exception& e) {
        Log(std::string("Error: ") + e.what());
    }
    Suspend_Report_Images(false);
    // A render that reported success without a picture has not made one.
    rendered = rendered && File_Exists(temp);
    bool ok = rendered;
    if (rendered && save_png) {
        // Each output has its own try block, so a PNG that cannot be saved does not keep the PDF
        // from being made. When Report_Image returns false the run counts as failed, but the
        // copied picture stays.
        try {
            Copy_File_Atomic(temp, png, true);
            if (!Report_Image(png)) ok = false;
            if (Read_Opt_Bool(Section, "DISPLAY_PNG", false)) Open_Output_File(png);
        } catch (const std::exception&) {
            Log("Error: Unable to save PNG: " + png);
            ok = false;
        }
    }
    if (rendered && save_pdf) {
        bool made = false;
        try {
            // Read from the temporary picture and not from OUTPUT_PNG, so a PDF can be made
            // without a PNG.
            std::unique_ptr<QImage> image = Load_Image_File(temp);
            made = image && Save_Dib_As_Pdf(*image, pdf);
        } catch (const std::exception&) {
            made = false;
        }
        if (!made) {
            Log("Error: Unable to save PDF: " + pdf);
            ok = false;
        } else if (Read_Opt_Bool(Section, "DISPLAY_PDF", false)) {
            Open_Output_File(pdf);
        }
    }
    // Only now, since both outputs read this file; a failed render comes through here as well.
    Delete_File_If_Present(temp, "temporary 3D export image");
    return ok;
}

void Register_Commands(TCommand_Registry& Registry)
{
    TCommand_Row row;
    row.Commands = {1092};
    row.Body = [](TMaster_Compiler&, TCommand_Context&) { return Scene_To_Pictures(1092); };
    Registry.Register(std::move(row));
    Declare_Commands(Registry);
}

void Register_Family(TFamily_Registrar& Family)
{
    Register_Commands(Family.Commands);
}

}  // namespace Scene_Export_Commands
