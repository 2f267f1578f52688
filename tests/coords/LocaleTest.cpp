/*
 * Checks that PROJ definitions, exported coordinate system files and datum numbers come out the
 * same whatever number format the user has set. Proj_Texts switches the global User_Format,
 * collects the texts in a fixed order and puts the format back; the test runs it for English and
 * German and compares the lists item by item. A decimal comma slipping into any of the texts would
 * show up as a difference.
 */
#include "coords/CoordinateTransform.h"
#include "coords/DatumInfo.h"
#include "coords/ProjDefinitions.h"
#include "core/Conversions.h"
#include "core/CoordServices.h"
#include "tests/coords/CoordsTestEnv.h"

#include <gtest/gtest.h>

#include <QLocale>

#include <string>
#include <vector>

namespace {

// Every PROJ text the layer writes, for one user format.
std::vector<std::string> Proj_Texts(const QLocale& locale)
{
    // The format is global and is restored by hand at the end, so no early return may be added in
    // between.
    const TFormatSettings saved = User_Format;
    Set_User_Format(Format_Settings_From_Locale(locale));
    std::vector<std::string> texts;

    std::string def = "+proj=tmerc +lat_0=30.5";
    Set_Proj_Param(def, "k", 0.9999333333333333);
    Set_Proj_Param(def, "x_0", 213360.0);
    Set_Proj_Param(def, "to_meter", 0.3048006096012192);
    Set_Proj_Param(def, "lon_0", -87.5);
    texts.push_back(def);
    std::vector<std::string> list;
    Proj_String_To_List(def, list);
    texts.push_back(Proj_List_To_String(list));
    // The second definition differs slightly, for example by 1e-11 in lat_0, so a match shows that
    // values are compared with a tolerance and not as text.
    texts.push_back(Proj_Params_Match(def, "+proj=tmerc +lat_0=30.50000000001 +k=0.99993333333333 +x_0=213360 "
                                           "+to_meter=0.304800609601219 +lon_0=-87.5")
                        ? "match"
                        : "no match");
    texts.push_back(Resolve_Proj_Init("+init=nad83:502 +type=crs"));
    texts.push_back(Authority_Code_To_Proj_String("EPSG", "2232"));
    std::string msg, resolved, description, proj_string;
    Validate_Proj_Definition("+init=nad83:101 +type=crs", msg, resolved, description, proj_string);
    texts.push_back(proj_string);
    texts.push_back(Proj_Summary_Text("+proj=utm +zone=13 +datum=NAD83 +ellps=GRS80", true));

    TempFolder dir;
    for (int format = 0; format < 4; ++format) {
        const std::string file = dir.file("crs" + std::to_string(format));
        Export_Crs_To_File("+init=nad83:502 +units=us-ft +type=crs", file, format);
        texts.push_back(Read_Bytes(file));
    }
    // Reads back the file written for format 1, so it must come after the export loop.
    texts.push_back(Prj_File_To_Proj_String(dir.file("crs1")));

    TDatum_Info datums;
    datums.SetInfo(0);
    texts.push_back(Float_To_Invariant_Text(datums.Datum.a) + " " + Float_To_Invariant_Text(datums.Datum.b) + " " +
                    Float_To_Invariant_Text(datums.Datum.Inverse_Flattening));

    Set_User_Format(saved);
    return texts;
}

} // namespace

TEST(ProjTextsAndLocale, EnglishAndGermanWriteTheSameTexts)
{
    const std::vector<std::string> english = Proj_Texts(QLocale(QLocale::English, QLocale::UnitedStates));
    const std::vector<std::string> german = Proj_Texts(QLocale(QLocale::German, QLocale::Germany));
    ASSERT_EQ(english.size(), german.size());
    // Both lists must have the same length before they are indexed together. The check for empty
    // text matters too, since two calls that both produced nothing would otherwise count as equal.
    for (std::size_t i = 0; i < english.size(); ++i) {
        EXPECT_FALSE(english[i].empty()) << "text " << i;
        EXPECT_EQ(english[i], german[i]) << "text " << i;
    }
    // Values are written with 15 significant digits, which shortens 0.9999333333333333 by one
    // digit.
    EXPECT_EQ(english[0], "+proj=tmerc +lat_0=30.5 +k=0.999933333333333 +x_0=213360 +to_meter=0.304800609601219 +lon_0=-87.5");
    EXPECT_EQ(english[2], "match");
    EXPECT_EQ(english.back(), "6377563.396 6356256.90923729 299.3249646");
}
