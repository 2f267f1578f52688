/*
 * Lays one or two centred title lines out in a box and saves them as a chart file, and reads the
 * pixel size of an image. Each title is first fitted to the box, the second starting from a size
 * derived from the first; the measured heights then give the two vertical positions. The chart is
 * built in a local document, so the saved file and the log lines are all that remains of a call.
 */
#include "compilers/common/Title_Diagram.h"

#include "core/File_Paths.h"
#include "modelling/Model_Checks.h"
#include "plot2d/Diagram.h"
#include "plot2d/ZbObjectFactory.h"
#include "plot2d/ZbTextMetrics.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"

#include <QImage>
#include <QString>

#include <algorithm>

namespace {

constexpr TColor No_Background = 0x1FFFFFFF;

double Fitted(const std::string& Text, double Width, double Max_Height, double Start)
{
    // Fit_Text_Height receives Start in size and leaves its result there.
    double size = Start;
    Fit_Text_Height(Text, Width, Max_Height, size, "Arial");
    return size;
}

}  // namespace

// Without a project the name has no folder, so the file is relative to the working directory.
std::string Title_Diagram_File() { return (Project ? Include_Trailing_Separator(Project->Folder()) : std::string()) + "TEMP_TITLE.Vn2d"; }

bool Make_Title_Diagram(double Width, double Height, std::string Primary, std::string Secondary)
{
    if (Primary.empty() && !Secondary.empty()) std::swap(Primary, Secondary);
    if (Primary.empty()) {
        Current_Logger->Add("Error: Primary Title is blank.");
        return false;
    }
    // Written as negated comparisons so that a NaN size is refused too.
    if (!(Width > 0) || !(Height > 0)) {
        Current_Logger->Add("Error: 2D title width and height must be greater than zero.");
        return false;
    }
    Zb2D_Object doc(zbChart);
    const std::int64_t layer = doc.LayerNumber("Title");
    const double cx = Width / 2, cy = Height / 2;
    const std::string primary = " " + Primary + " ";
    const double max_height = Secondary.empty() ? Height : Height * 0.5;
    const double size1 = Fitted(primary, Width, max_height, Height / 2);
    Rectangle_Type r{};
    if (Secondary.empty()) {
        TZbObjectFactory::Save_Text(&doc, layer, cx, cy, primary, r,
                                    {.Size = size1, .Horz_Align = 1, .Vert_Align = 2, .Background = No_Background});
    } else {
        const std::string secondary = " " + Secondary + " ";
        const double size2 = Fitted(secondary, Width, max_height, 0.75 * size1);
        double w1 = 0, h1 = 0, w2 = 0, h2 = 0;
        Text_Width_And_Height(primary, "Arial", size1, w1, h1, 1);
        Text_Width_And_Height(secondary, "Arial", size2, w2, h2, 1);
        // g is half the height left over by both lines and a gap of half the first line's height:
        // height 10, h1 4 and h2 2 give g 1, so the lines are anchored at 6 and 4. When the text
        // is taller than the box g is negative, and max and min still keep the primary title above
        // the secondary.
        const double g = (Height - (1.5 * h1 + h2)) / 2;
        const double upper = std::max(cy + g, cy - g), lower = std::min(cy + g, cy - g);
        TZbObjectFactory::Save_Text(&doc, layer, cx, upper, primary, r,
                                    {.Size = size1, .Horz_Align = 1, .Vert_Align = 2, .Background = No_Background});
        TZbObjectFactory::Save_Text(&doc, layer, cx, lower, secondary, r,
                                    {.Size = size2, .Horz_Align = 1, .Background = No_Background});
    }
    const std::string file = Title_Diagram_File();
    if (!Save_Diagram_Logged(&doc, file, "temporary title diagram", nullptr)) {
        Current_Logger->Add("Error: Unable to save temporary title diagram \"" + file + "\".");
        return false;
    }
    return true;
}

bool PCX_Image_Size(const std::string& File_Name, std::int32_t& Width, std::int32_t& Height)
{
    const QImage image(QString::fromStdString(File_Name));
    // Width and Height are left untouched on failure.
    if (image.isNull()) return false;
    Width = image.width();
    Height = image.height();
    return true;
}
