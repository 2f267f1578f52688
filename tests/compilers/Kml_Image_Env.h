#pragma once
// The image and picture commands run through the executor on a datasheet in degrees, with one
// small PNG (pics/Photo.png) to place; the numbers of a KML element read back in order.

#include "tests/common/Kml_Text.h"
#include "tests/compilers/Kml_Command_Env.h"

#include <QImage>

// The text of every <tag> element as a number, in document order.
inline std::vector<double> Kml_Numbers(const std::string& kml, const char* tag)
{
    std::vector<double> v;
    for (const std::string& t : Kml_All(kml, std::string("<") + tag + ">([^<]*)</" + tag + ">"))
        v.push_back(std::stod(t));
    return v;
}

class Kml_Image_Env : public Kml_Command_Env {
protected:
    void SetUp() override
    {
        Kml_Command_Env::SetUp();
        std::filesystem::create_directories(tmp.file("pics"));
        photo = Picture("Photo.png");
        Save_Picture(photo);
    }
    std::string Picture(const std::string& name) const { return tmp.file("pics/" + name); }
    static void Save_Picture(const std::string& file)
    {
        QImage image(8, 4, QImage::Format_RGB888);
        image.fill(Qt::blue);
        ASSERT_TRUE(image.save(QString::fromStdString(file), "PNG"));
    }
    // Columns from 2 by kind: 'x' degrees, 'm' metres, 'n' plain numbers, 'd' dates (M/d/yyyy),
    // anything else text.
    void Sheet(const std::string& kinds, const std::vector<std::vector<std::string>>& rows)
    {
        sheet.Unitz.XY_Units = XY_DD;
        sheet.NumericFormat.ShortDateFormat = "M/d/yyyy";
        sheet.NumericFormat.DateSeparator = "/";
        for (std::size_t c = 0; c < kinds.size(); ++c) {
            const int col = 2 + static_cast<int>(c);
            if (kinds[c] == 'x') sheet.Define_Column(col, "XY", ctXY, XY_DD, taRightJustify);
            else if (kinds[c] == 'm') sheet.Define_Column(col, "M", ctZVALUE, Linear_Meters, taRightJustify);
            else if (kinds[c] == 'n') sheet.Define_Column(col, "N", ctZVALUE, Units_Undefined, taRightJustify);
            else if (kinds[c] == 'd') sheet.Define_Column(col, "D", ctDATE, Units_Undefined, taLeftJustify);
            else sheet.Define_Column(col, "T", ctTEXT, Units_Undefined, taLeftJustify);
        }
        Fill(sheet, rows);
    }
    // The archive's KML after unzip -t and xmllint accept them.
    std::string Linted_Kml()
    {
        const std::string kmz = project_folder + "out.kmz";
        EXPECT_EQ(RunProgram("unzip", {"-t", kmz}).exitCode, 0);
        const std::string kml = RunProgram("unzip", {"-p", kmz, "out.kml"}).out;
        Write_Bytes(tmp.file("out.kml"), kml);
        const TProgramResult lint = RunProgram("xmllint", {"--noout", tmp.file("out.kml")});
        EXPECT_EQ(lint.exitCode, 0) << lint.err << kml;
        return kml;
    }
    std::string Entries() { return RunProgram("unzip", {"-Z1", project_folder + "out.kmz"}).out; }
    std::string photo;
};
