// The local-origin dialog offscreen (compute, the options written back on closing) and the XY
// output pair (texts, parsing, copy).

#include "compilers/sections/ui/Local_Origin_Dialog.h"

#include "coords/ui/CoordEntryFrames.h"
#include "settings/Settings.h"
#include "tests/settings/Settings_Env.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <cmath>

// Runs the local-origin dialog from stored calibration values through computing to closing, which
// writes the options back, and checks the XY output pair on its own. The settings fixture is used
// unchanged to supply the project.
class Local_Origin_Window : public Settings_Env {};

TEST_F(Local_Origin_Window, ComputesTheOriginAndStoresTheCalibration)
{
    Open_Project("[LOCAL_ORIGIN]\nCALIBRATION_EASTING=1000\nCALIBRATION_NORTHING=0\nCALIBRATION_LONGITUDE=-105\n"
                 "CALIBRATION_LATITUDE=40\nCALIBRATION_UNITS=0\n");
    TLocal_Origin_Dialog d;
    EXPECT_TRUE(d.LCS_Feet->isChecked());
    d.btnComputeClick();
    const xy_type origin = d.frOrigin->GetCoord();
    // 304.8 m west at latitude 40 on the sphere.
    EXPECT_NEAR(origin.Y, 40, 1e-6);
    // The easting of 1000 feet is 304.8 m. The longitude difference is turned into radians and
    // multiplied by the radius and cos(40°) to get metres back; the zero northing leaves the
    // latitude at 40.
    EXPECT_NEAR((-105 - origin.X) * M_PI / 180 * 6378137 * std::cos(40 * M_PI / 180), 304.8, 1e-3);
    d.LCS_Meters->setChecked(true);
    // With no offset the origin is the calibration point itself, whatever the unit.
    d.frCallibrationEN->SetCoord(xy_type{0, 0});
    d.btnComputeClick();
    EXPECT_NEAR(d.frOrigin->GetCoord().X, -105, 1e-12);
    d.btnClose->click();
    // The fallbacks differ from the expected values, so a key not written on closing would fail.
    EXPECT_EQ(Read_Opt_Int("LOCAL_ORIGIN", "CALIBRATION_UNITS", 0), 1);
    EXPECT_EQ(Read_Opt_Float("LOCAL_ORIGIN", "CALIBRATION_EASTING", -1), 0);
    EXPECT_EQ(Read_Opt_Float("LOCAL_ORIGIN", "CALIBRATION_LONGITUDE", 0), -105);
}

TEST_F(Local_Origin_Window, XYOutputTextsParseAndCopy)
{
    TfrXYOutput f;
    f.SetXY("Easting / Northing", "12.5", "40.25");
    EXPECT_EQ(f.lblXY->text().toStdString(), "Easting / Northing");
    f.btnXYCopyClick();
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), "12.5\t40.25");
    xy_type p{};
    f.Update_Rec(p);
    EXPECT_DOUBLE_EQ(p.X, 12.5);
    f.SetXY("XY", "", "7");
    f.Update_Rec(p);
    // Empty text yields this marker value, while the other coordinate is still parsed.
    EXPECT_EQ(p.X, -1.7e308);
    EXPECT_DOUBLE_EQ(p.Y, 7);
    f.SetXY("XY", 1.5, 2.0, 3);
    EXPECT_EQ(f.edtY->text().toStdString(), "2.0");
}
