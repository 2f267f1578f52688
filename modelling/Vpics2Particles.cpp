/*
 * Turns panel pictures into one averaged colour per lattice node. Initialize binds the columns and
 * reads the filters, Process_Row adds each pixel of a row's picture to the sums in Reductor, and
 * Finalize divides the sums and emits the particles. Because Reductor is shared by all rows,
 * overlapping panels blend at common nodes. Vpics_To_Particles chooses the data source, sets up
 * the processor and hands over its result.
 */
#include "modelling/Vpics2Particles.h"

#include "core/EnRasterTools.h"
#include "core/File_Paths.h"
#include "core/Geometry.h"
#include "datasheet/Orientation_Extract.h"
#include "datasheet/Project_Frame.h"
#include "datasheet/SuperGrid_Core.h"
#include "settings/Devavu.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"

#include <QImage>

#include <cmath>
#include <filesystem>
#include <memory>

bool Panel_Colors_Match(std::int32_t Color1, std::int32_t Color2, std::int32_t Tolerance)
{
    // Tolerance 0 compares the whole integers, while the distance below uses only the three low
    // bytes. Channel differences of 3, 4 and 0 give a distance of 5, which matches at tolerance 5
    // but not at 4.
    if (Tolerance == 0) return Color1 == Color2;
    const auto channel = [](std::int32_t c, int k) { return static_cast<double>((c >> (8 * k)) & 0xFF); };
    double sum = 0;
    for (int k = 0; k < 3; ++k) {
        const double d = channel(Color1, k) - channel(Color2, k);
        sum += d * d;
    }
    return std::sqrt(sum) <= Tolerance;
}

void TVpics2Particles::Initialize()
{
    Devavu_Say("Extracting panel locations from datasheet ...");
    // All seven columns are needed, so a shorter map falls back to the column settings of
    // V_PANELS.
    if (External_Columns.size() >= 7) {
        const std::vector<int>& c = External_Columns;
        DefCol(P1, c[0], c[1], true, true, Project_Out_XY_Units());
        DefCol(P2, c[2], c[3], true, true, Project_Out_XY_Units());
        DefCol(Z1, c[4], true, false, Project_Out_Z_Units());
        DefCol(Z2, c[5], true, false, Project_Out_Z_Units());
        DefCol(File_Name, c[6], true);
    } else {
        DefCol(P1, "V_PANELS", "X1_COLUMN", "Y1_COLUMN", true, true, Project_Out_XY_Units());
        DefCol(P2, "V_PANELS", "X2_COLUMN", "Y2_COLUMN", true, true, Project_Out_XY_Units());
        DefCol(Z1, "V_PANELS", "Z1_COLUMN", true, false, Project_Out_Z_Units());
        DefCol(Z2, "V_PANELS", "Z2_COLUMN", true, false, Project_Out_Z_Units());
        DefCol(File_Name, "V_PANELS", "FILE_COLUMN", true);
    }
    const char* const f = "COLOR_FILTER";
    // This switch governs the two input filters only; Output_Filter works independently of it.
    Filter = Read_Opt_Bool(f, "ACTIVE", false);
    Input_Filter_1 = Read_Opt_Bool(f, "INPUT_FILTER_1", false);
    Input_Filter_1_Color = Read_Opt_Int(f, "INPUT_FILTER_1_COLOR", 0);
    Input_Filter_1_Tolerance = Read_Opt_Int(f, "INPUT_FILTER_1_TOLERANCE", 0);
    Input_Filter_2 = Read_Opt_Bool(f, "INPUT_FILTER_2", false);
    Input_Filter_2_Color = Read_Opt_Int(f, "INPUT_FILTER_2_COLOR", 0);
    Input_Filter_2_Tolerance = Read_Opt_Int(f, "INPUT_FILTER_2_TOLERANCE", 0);
    Output_Filter = Read_Opt_Bool(f, "OUTPUT_FILTER", false);
    Output_Filter_Color = Read_Opt_Int(f, "OUTPUT_FILTER_COLOR", 0);
    Output_Filter_Tolerance = Read_Opt_Int(f, "OUTPUT_FILTER_TOLERANCE", 0);
    Reductor.clear();
}

// A row that lacks a readable picture or a usable size is skipped, and the rows after it are still
// processed.
void TVpics2Particles::Process_Row(int GatorRow)
{
    (void)GatorRow;
    if (!P1 || !P2 || !Z1 || !Z2 || !File_Name || !Project) return;
    std::string file = File_Name->Value;
    // A bare name lies in the project folder.
    if (!file.empty() && !std::filesystem::path(file).has_parent_path()) file = Project->Folder() + file;
    if (!File_Exists(file)) {
        Devavu_Say("Error: Unable to locate file: " + file);
        return;
    }
    std::unique_ptr<QImage> picture = Load_Image_File(file);
    if (!picture || picture->isNull()) {
        Devavu_Say("Error: Unable to process bitmap: " + file);
        return;
    }
    Devavu_Say("Processing " + file + " ...");
    // The pixel loop reads three bytes per pixel in red, green, blue order, which holds only for
    // this format.
    const QImage image = picture->format() == QImage::Format_RGB888 ? *picture : picture->convertToFormat(QImage::Format_RGB888);
    double azimuth = 0, width = 0;
    Azimuth_And_Distance_2D(P1->X, P1->Y, P2->X, P2->Y, azimuth, width);
    const double height = std::fabs(Z2->Value - Z1->Value);
    // A panel without width or height would cause a division by zero in the scales below; the
    // negated form also skips NaN.
    if (!(width > 0) || !(height > 0)) return;
    // Pixels per map unit: a picture 1000 pixels wide on a panel 20 units long gives kx = 50, so
    // column 250 lies 5 units from P1 towards P2.
    const double kx = image.width() / width, kz = image.height() / height;
    const auto &X = Project->X; const auto &Y = Project->Y; const auto &Z = Project->Z;
    if (!(X.Spacing > 0) || !(Y.Spacing > 0) || !(Z.Spacing > 0)) return;
    for (int r = 0; r < image.height(); ++r) {
        // Image rows count downward from the top edge, so z falls from Z2 as r grows.
        const double z = Z2->Value - r / kz;
        const uchar* line = image.constScanLine(r);
        for (int c = 0; c < image.width(); ++c) {
            double x = 0, y = 0;
            Offset_By_Azimuth(P1->X, P1->Y, azimuth, c / kx, x, y);
            const int red = line[3 * c], green = line[3 * c + 1], blue = line[3 * c + 2];
            // Red goes in the low byte, the layout that Panel_Colors_Match takes apart again.
            const std::int32_t color = red + 256 * green + 65536 * blue;
            // Filtered pixels are left out before the averaging, so a background colour does not
            // tint the nodes it touches.
            if (Filter && ((Input_Filter_1 && Panel_Colors_Match(color, Input_Filter_1_Color, Input_Filter_1_Tolerance)) ||
                           (Input_Filter_2 && Panel_Colors_Match(color, Input_Filter_2_Color, Input_Filter_2_Tolerance))))
                continue;
            // Rounds to the nearest node: x = 12 with minimum 0 and spacing 5 gives 2.4, hence
            // node 2. The index is not limited to the project, so a pixel outside it gets a
            // negative or larger one.
            const TReductor_Key key{static_cast<std::int32_t>(std::nearbyint((x - X.Min) / X.Spacing)),
                                    static_cast<std::int32_t>(std::nearbyint((y - Y.Min) / Y.Spacing)),
                                    static_cast<std::int32_t>(std::nearbyint((z - Z.Min) / Z.Spacing))};
            // The first pixel on a node creates its entry with zero sums.
            TReductor_Data& d = Reductor[key];
            d.Red_Sum += red;
            d.Green_Sum += green;
            d.Blue_Sum += blue;
            ++d.Population;
        }
    }
}

bool TVpics2Particles::Finalize()
{
    Particles.Initialize(XYZG_Particles);
    if (Project) {
        const auto &X = Project->X; const auto &Y = Project->Y; const auto &Z = Project->Z;
        for (const auto& [key, d] : Reductor) {
            // Entries exist only for nodes that received a pixel, so Population is at least 1.
            // Reds of 250 and 101 average to 175.5 and are stored as 176.
            const auto mean = [&d](double sum) { return static_cast<std::int32_t>(std::nearbyint(sum / d.Population)); };
            const std::int32_t color = mean(d.Red_Sum) + 256 * mean(d.Green_Sum) + 65536 * mean(d.Blue_Sum);
            // The opposite sense of the input filters: a node is kept when its mean colour
            // matches. Command 825 ignores this filter.
            if (Output_Filter && Command == 826 && !Panel_Colors_Match(color, Output_Filter_Color, Output_Filter_Tolerance))
                continue;
            // The particle sits on the node itself, not at the mean position of its pixels.
            Particles.Add_XYZG(0, X.Min + key.X * X.Spacing, Y.Min + key.Y * Y.Spacing, Z.Min + key.Z * Z.Spacing, color);
        }
    }
    Reductor.clear();
    return Particles.Finalize(3, false, false, "") && TDataGator::Finalize();
}

bool Vpics_To_Particles(int Command, TSuperGrid* SuperGrid, TParticles& Particles)
{
    // Other commands have no section, so they use SuperGrid and the V_PANELS settings.
    const std::string section = Command == 825 ? "V_PANELS_SOLID_INPUT" : Command == 826 ? "V_PANELS_TO_XYZG" : "";
    // Owns the external sheet, to which the processor gets only a raw pointer, so it is declared
    // first and outlives the processor.
    std::unique_ptr<TSuperGrid> external;
    std::vector<int> columns;
    TSuperGrid* sheet = SuperGrid;
    if (!section.empty()) {
        const int source = Read_Opt_Int(section, "DATA_SOURCE", 0);
        if (source == 1 || source == 2) {
            const TCommand_Source_Loader& loader = Command_Source_Loader();
            if (!loader) {
                Devavu_Say("Error: The command data source loader is not built yet.");
                return false;
            }
            std::vector<std::pair<std::string, int>> map;
            if (!loader(Command, section, external, map) || !external) return false;
            // Only the column numbers are passed on, so the loader's order must be the one
            // External_Columns expects.
            for (const auto& entry : map) columns.push_back(entry.second);
            sheet = external.get();
        }
    }
    TVpics2Particles processor(0, sheet, false);
    // Both members must be set before ProcessMe, since Initialize reads the columns and Finalize
    // the command.
    processor.Command = static_cast<std::uint32_t>(Command);
    processor.External_Columns = columns;
    if (!processor.ProcessMe()) return false;
    // The caller's particles are replaced only after a successful run.
    Particles = std::move(processor.Particles);
    return true;
}
