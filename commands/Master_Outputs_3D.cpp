// The 3D finishing step: the scene saved, rendered into the optional PNG and PDF images and
// shown; the image-to-PDF conversion; diagrams converted into the scene (command 568).

#include "commands/Master_Outputs.h"

#include "commands/Committed_Outputs.h"

#include "core/Atomic_Output.h"
#include "core/EnRasterTools.h"
#include "core/File_Paths.h"
#include "core/Image_Output.h"
#include "core/Logged_File_Ops.h"
#include "core/Private_Temp_Folder.h"
#include "modelling/Model_Checks.h"
#include "plot2d/Diagram.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"
#include "Zembra3D/Zb3D_Object.h"

#include <QImage>

#include <cstdio>

namespace {

// Finishes a 3D scene held in memory: it can be saved, rendered to one temporary picture that
// feeds the PNG and PDF exports, and handed to a viewer. Finish_3D_Output drives the sequence and
// needs Zb3D to be filled beforehand. The save and the exports run inside one replace group, so
// files are opened and the scene is shown only after the commit has told which targets failed.
// Failures mostly become warnings and a false answer while the remaining steps go on. Add_2D_To_3D
// works the other way round, adding a stored 2D diagram to the scene.
void Log(const std::string& line) { Current_Logger->Add(line); }

// Empty when no project is open; an automatic scene name then has no folder in front of it.
std::string Project_Folder() { return Project ? Project->Folder() : std::string(); }

bool Abort_Requested() { return Current_Logger->Aborted(); }

}  // namespace

// Name is the settings section for the save and export switches, while the PNG and PDF details
// come from their own sections, ZB3D_PNG and ZB3D_PDF. Zb3D is empty on return, whatever the
// outcome, so a second call answers false.
bool TMaster_Outputs::Finish_3D_Output(const std::string& Name)
{
    if (!Zb3D) return false;
    TOutput_Services& s = Output_Services();
    // An animation run bypasses the save, export and display options. The scene goes to a
    // temporary file and is freed before rendering, so the renderer gets the file name and a null
    // document. A failed save does not stop the rendering but still makes the answer false.
    if (Run_Animation_Compiler) {
        const std::string scene = Program_Temp_Folder() + "Temp.Vn3D";
        bool ok = Zb3D->Save_To_File(scene);
        Zb3D.reset();
        if (!Service_Ready(s.Render_Scene_To_PNG, "Rendering 3D scenes")) return false;
        return s.Render_Scene_To_PNG(Command, scene, true, "", nullptr) && ok;
    }
    bool ok = true;
    // "untitled" is the marker Show_3D_Output tests for: it means no saved file stands behind the
    // scene, so the viewer must take the object from memory.
    std::string shown = "untitled";
    const bool save = Read_Opt_Bool(Name, "OUTPUT_3D_SAVE", false);
    const bool exports = Read_Opt_Bool(Name, "OUTPUT_3D_EXPORT", false);
    std::string file;
    // The scene and its pictures are replaced together at the end: a run stopped on the way
    // leaves the older set whole.
    std::vector<std::string> set;
    if (save) {
        file = Read_Opt_Bool(Name, "OUTPUT_3D_AUTOMATIC", false) ? Numbered_Output_Name(Project_Folder(), Name, ".Vn3D")
                                                                 : Read_Opt_Filename(Name, "OUTPUT_3D_FILE", "");
        // Storing the name keeps the setting in step with the file really written. With
        // Name_1.Vn3D already in the project folder, an automatic save picks Name_2.Vn3D and
        // records that.
        Write_Opt_String(nullptr, Name, "OUTPUT_3D_FILE", file);
        set.push_back(file);
    }
    if (exports) {
        if (Read_Opt_Bool("ZB3D_PNG", "ACTIVE", false)) set.push_back(Read_Opt_Filename("ZB3D_PNG", "FILE_NAME", ""));
        if (Read_Opt_Bool("ZB3D_PDF", "ACTIVE", false)) set.push_back(Read_Opt_Filename("ZB3D_PDF", "PDF_NAME", ""));
    }
    {
        // The group has to exist before the first write and needs the full list of targets, which
        // is why the names are gathered above from the same settings that the export step reads
        // again.
        TAtomic_Replace_Group together(set);
        if (save) {
            std::string reason;
            if (!Check_Output_File_Logged(file, "Zembra3D file", reason)) {
                Log("Warning: " + reason);
                ok = false;
            } else {
                try {
                    if (Zb3D->Save_To_File(file))
                        shown = file;
                    else
                        ok = false;
                } catch (const std::exception& e) {
                    Log("Warning: Unable to save Zembra3D file: " + file + " - " + e.what());
                    ok = false;
                }
            }
        }
        // The export is called before ok is tested, so a failed save does not skip it through
        // short-circuiting. The display step below uses the same order.
        if (exports) ok = Export_3D_Images(Name) && ok;
        const auto failures = together.Commit();
        // A write that went well earlier can still fail here, at the replacement. For the scene
        // file, shown goes back to "untitled" so that the viewer does not load an older file under
        // that name.
        for (const auto& [target, message] : failures) {
            ok = false;
            if (target == file) {
                Log("Warning: Unable to save Zembra3D file: " + file + " - " + message);
                shown = "untitled";
            } else if (target == Read_Opt_Filename("ZB3D_PDF", "PDF_NAME", "")) {
                Log("Warning: Unable to save PDF file: " + target + " - " + message);
            } else {
                Log("Warning: Unable to save 3D PNG file: " + target + " - " + message);
            }
        }
        Open_Committed_Outputs(Opened_After_Commit, failures);
    }
    // A scene whose file was not replaced is shown from memory.
    if (Read_Opt_Bool("GENERAL", "DISPLAY_3D", false)) ok = Show_3D_Output(shown) && ok;
    // Frees the scene if it is still held here; after a viewer has taken it over there is nothing
    // left to free.
    Zb3D.reset();
    return ok;
}

// Renders the scene once into Temp.png and derives both exports from that picture. It runs inside
// the caller's replace group, so files to be displayed are queued with Open_When_Written rather
// than opened on the spot.
bool TMaster_Outputs::Export_3D_Images(const std::string& Name)
{
    TOutput_Services& s = Output_Services();
    const bool png_on = Read_Opt_Bool("ZB3D_PNG", "ACTIVE", false);
    const bool pdf_on = Read_Opt_Bool("ZB3D_PDF", "ACTIVE", false);
    if (!png_on && !pdf_on) return true;
    bool ok = true;
    bool rendered = false;
    const std::string temp_png = Program_Temp_Folder() + "Temp.png";
    Log("Loading and rendering in-memory 3D diagram ...");
    Current_Logger->Percent(0, 100);
    {
        // Image reporting is suspended around work on the temporary picture; the finished PNG is
        // reported under its own name further down. The suspension must be lifted again, which is
        // why exceptions are caught before that call.
        if (!Suspend_Report_Images(true)) ok = false;
        // A picture left by an earlier run must not pass for this one.
        std::remove(temp_png.c_str());
        try {
            if (Service_Ready(s.Render_Scene_To_PNG, "Rendering 3D scenes"))
                rendered = s.Render_Scene_To_PNG(Command, Program_Temp_Folder() + "Temp.Vn3D", false, temp_png,
                                                 Zb3D.get()) &&
                           File_Exists(temp_png);
        } catch (const std::exception& e) {
            Log(std::string("Warning: Unable to create temporary Zembra3D PNG for export: ") + e.what());
            rendered = false;
        }
        Suspend_Report_Images(false);
    }
    Log("3D diagram image rendered.");
    Current_Logger->Percent(100, 100);
    if (!rendered) {
        Log("Warning: Optional Zembra3D PNG/PDF export skipped because the temporary PNG was not created.");
        ok = false;
    }
    if (rendered && Read_Opt_Bool(Name, "ADJOIN", false)) {
        if (!Service_Ready(s.Merge_PNGs, "Merging images")) {
            ok = false;
        } else {
            if (!Suspend_Report_Images(true)) ok = false;
            // The merged picture overwrites the temporary one, so the PNG and the PDF both include
            // the adjoined image. If merging fails, the answer turns false but the exports still
            // go ahead.
            if (!s.Merge_PNGs(temp_png, Read_Opt_Filename(Name, "ADJOIN_FILE", ""), temp_png, false)) ok = false;
            Suspend_Report_Images(false);
        }
    }
    if (png_on) {
        const std::string target = Read_Opt_Filename("ZB3D_PNG", "FILE_NAME", "");
        std::string reason;
        if (!rendered) {
            Log("Warning: Unable to create optional 3D PNG file because the source image was not available: " + target);
            ok = false;
        } else if (!Check_Output_File_Logged(target, "3D PNG file", reason)) {
            Log("Warning: " + reason);
            ok = false;
        } else {
            try {
                Copy_File_Atomic(temp_png, target, true);
                if (!Report_Image(target)) ok = false;
                if (Read_Opt_Bool("ZB3D_PNG", "DISPLAY", false)) Open_When_Written(target);
            } catch (const std::exception& e) {
                Log("Warning: Unable to save 3D PNG file: " + target + " - " + e.what());
                ok = false;
            }
        }
    }
    // Without a rendered picture the PDF is passed over silently, since the warning and the false
    // answer were already given above.
    if (pdf_on && rendered) {
        const std::string pdf = Read_Opt_Filename("ZB3D_PDF", "PDF_NAME", "");
        // Display is false because the conversion would open the PDF at once, before the group has
        // put it in place.
        if (!Convert_Image_To_PDF(temp_png, pdf, false))
            ok = false;
        else if (Read_Opt_Bool("ZB3D_PDF", "DISPLAY", false))
            Open_When_Written(pdf);
    }
    return ok;
}

// Shown_File is either the path of a committed scene file or "untitled". In the second case the
// viewer receives Zb3D itself, and this object must not use the scene afterwards.
bool TMaster_Outputs::Show_3D_Output(const std::string& Shown_File)
{
    TOutput_Services& s = Output_Services();
    Log("Creating Zembra3D display tab ...");
    if (!Service_Ready(s.Show_Zb3D_Viewer, "The 3D viewer")) return false;
    IZb3D_Viewer* viewer = s.Show_Zb3D_Viewer(Output_Title, Output_Page_Control == nullptr);
    if (!viewer) {
        Log("Warning: Unable to display Zembra3D diagram: " + Output_Title);
        return true;
    }
    Log("Zembra3D form created. Docking display tab ...");
    viewer->Dock(Output_Page_Control);
    Log("Zembra3D display tab docked. Loading 3D diagram ...");
    // The viewer takes an unsaved scene over; nothing it holds is freed here.
    if (Shown_File != "untitled")
        viewer->Display_File(Shown_File);
    else
        viewer->Display_Document(std::move(Zb3D));
    Log("Zembra3D diagram loaded. Activating display tab ...");
    viewer->UnLock();
    viewer->Begin_Generating(Output_Page_Control != nullptr);
    Log("Zembra3D display tab laid out. Fitting diagram to final tab size ...");
    Log("Zembra3D final diagram rendering ...");
    Current_Logger->SetProgress(0);
    viewer->Final_Render();
    // Begin_Generating is matched by End_Generating on both paths, with true marking a cancelled
    // rendering. Cancelling the display does not count as a failed output, so the answer stays
    // true.
    if (Abort_Requested()) {
        viewer->End_Generating(true);
        Log("Zembra3D final diagram rendering cancelled by user.");
        return true;
    }
    viewer->End_Generating(false);
    Log("Zembra3D display tab ready.");
    return true;
}

// The target is checked before the image is loaded, so an unusable PDF name costs no decoding.
// Exceptions from the save are turned into a warning and false, and with Display set the PDF opens
// only after a successful save.
bool Convert_Image_To_PDF(const std::string& Image_File, const std::string& Pdf_File, bool Display)
{
    if (!File_Exists(Image_File)) {
        Log("Warning: Unable to locate image file for PDF conversion: " + Image_File);
        return false;
    }
    std::string reason;
    if (!Check_Output_File_Logged(Pdf_File, "PDF file", reason)) {
        Log("Warning: " + reason);
        return false;
    }
    std::unique_ptr<QImage> image = Load_Image_File(Image_File);
    if (!image) {
        Log("Warning: Unable to initialize image file for PDF conversion: " + Image_File);
        return false;
    }
    if (!Load_Graphic_Logged(image.get(), Image_File, "image-to-PDF input image")) {
        Log("Warning: Unable to load image file for PDF conversion: " + Image_File);
        return false;
    }
    try {
        if (!Save_Dib_As_Pdf(*image, Pdf_File)) {
            Log("Warning: Unable to save PDF file: " + Pdf_File);
            return false;
        }
    } catch (const std::exception& e) {
        Log("Warning: Unable to save PDF file: " + Pdf_File + " - " + e.what());
        return false;
    }
    if (Display) Open_Output_File(Pdf_File);
    return true;
}

// Loads the diagram only to learn its kind from the header; the converters are given the file name
// instead of the loaded object. Sections take the profile conversion, other diagrams are draped,
// floated or both.
bool TMaster_Outputs::Add_2D_To_3D()
{
    if (!Zb3D) return false;
    TOutput_Services& s = Output_Services();
    const std::string file = Command == 568 ? Read_Opt_Filename("ZB2D_2_ZB3D", "INPUT_FILE", "") : std::string();
    auto diagram = std::make_unique<Zb2D_Object>(zbUnknown);
    if (!Load_Diagram_Logged(diagram.get(), file, "Zembra2D to Zembra3D input file", nullptr)) return false;
    if (diagram->Header().Diagram == zbSection) {
        // The result is kept in a local because the diagram holding the points is freed on the
        // next line. One stored point is refused, two are enough to go on.
        const bool enough = diagram->Header().ProfilePoints.size() > 1;
        diagram.reset();
        if (!enough) {
            Log("Error: Section/profile Zembra3D export requires at least two stored profile points.");
            return false;
        }
        if (!Service_Ready(s.Section_Profile_To_3D, "The section and profile conversion to 3D")) return false;
        return s.Section_Profile_To_3D(*Zb3D, file);
    }
    diagram.reset();
    bool ok = true;
    // Draping comes first, then floating. With both switched on, the same file is added twice;
    // with neither, nothing is added and the answer is true. A failure in the first does not
    // prevent the second.
    for (const bool drape : {true, false}) {
        if (!Read_Opt_Bool("ZB2D_2_ZB3D", drape ? "DRAPE" : "FLOAT", false)) continue;
        if (!Service_Ready(s.Diagram_To_3D, drape ? "Draping 2D diagrams in 3D" : "Floating 2D diagrams in 3D"))
            ok = false;
        else
            ok = s.Diagram_To_3D(*Zb3D, file, drape) && ok;
    }
    return ok;
}
