/*
 * Drives the coordinate dialogs through their own widgets and checks what the calling functions
 * hand back. A modal call does not return until its window closes, so When_Shown is given the
 * user's actions beforehand and runs them once the window is up. Dialogs that are built but not
 * shown are checked with isVisibleTo, because isVisible is false for the children of a hidden
 * window. The window functions are reached through a shared table, which the last test checks for
 * empty entries.
 */
#include "coords/CoordWindows.h"
#include "coords/ui/CrsSearchForm.h"
#include "coords/ui/PickerButtons.h"
#include "coords/ui/ProjInitForm.h"
#include "coords/ui/ProjReferenceForms.h"
#include "coords/ui/SetProjectionForm.h"
#include "tests/common/When_Shown.h"
#include "tests/coords/CoordsTestEnv.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

TEST(CoordDialogs, ProjectionDialogShowsTheParsedDefinition)
{
    TfrmSetProjection d;
    int fired = 0;
    // The dialog's own handler is kept and called from the counting one, since it is what carries
    // the button's choice into the text. Replacing it outright would break the second half of the
    // test.
    const auto utm = d.btnUTMZone->OnChange;
    d.btnUTMZone->OnChange = [&](QObject* s) {
        ++fired;
        utm(s);
    };
    // The +south term turns zone 12 into -12 on the button. Filling the button from the text must
    // not fire OnChange, so the count stays at 0 until SetZone is called.
    d.SetProjection("+proj=utm +zone=12 +south +datum=WGS84");
    EXPECT_TRUE(d.gbUTMZone->isVisibleTo(&d));
    EXPECT_FALSE(d.gbSPCZone->isVisibleTo(&d));
    EXPECT_EQ(d.btnUTMZone->Zone(), -12);
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(d.cbDatum->currentText(), "WGS84");
    EXPECT_EQ(d.cbProjection->currentText(), "Universal Transverse Mercator (UTM)");
    EXPECT_EQ(d.lblUnits->text(), "Meter");

    // The button's choice goes into the text.
    d.btnUTMZone->SetZone(12);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(d.Projection(), "+proj=utm +zone=12 +datum=WGS84\n");

    d.SetProjection("+init=NAD83:502");
    EXPECT_TRUE(d.gbSPCZone->isVisibleTo(&d));
    EXPECT_EQ(d.btnSPCZone->Zone(), 502);
    EXPECT_NE(d.btnSPCZone->text().indexOf("Colorado Central"), -1) << d.btnSPCZone->text().toStdString();
    // A bare code has no parts to show, so both zone boxes are hidden and the lists have no
    // selection, while the text itself is kept as given.
    d.SetProjection("EPSG:26913");
    EXPECT_FALSE(d.gbSPCZone->isVisibleTo(&d));
    EXPECT_FALSE(d.gbUTMZone->isVisibleTo(&d));
    EXPECT_EQ(d.cbProjection->currentIndex(), -1);
    EXPECT_EQ(d.cbEllipsoid->currentIndex(), -1);
    EXPECT_EQ(d.cbDatum->currentIndex(), -1);
    EXPECT_EQ(d.memProj->toPlainText(), "EPSG:26913");
}

TEST(CoordDialogs, SearchWindowFindsAndReturnsTheCode)
{
    When_Shown<TfrmListSearch2>([](TfrmListSearch2* f) {
        f->edtSearchTerm->setText("UTM");
        f->btnAdd->click();
        f->edtSearchTerm->setText("13N");
        f->btnAdd->click();
        EXPECT_EQ(f->lbxSearch->count(), 2);
        // Two terms joined by "and" give the smaller list. Switching to "or" has to make it
        // longer, so the count is saved first.
        const int both = f->lbxList->count();
        EXPECT_GT(both, 10);
        f->rbOr->click();
        EXPECT_GT(f->lbxList->count(), both);
        const auto found = f->lbxList->findItems("EPSG:32613 - WGS 84 / UTM zone 13N", Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        f->lbxList->setCurrentItem(found.first());
        f->btnOk->click();
    });
    EXPECT_EQ(Search_Projected_Crs(nullptr), "EPSG:32613");
    // OK without a selected row returns an empty string, so callers must treat empty as no choice.
    When_Shown<TfrmListSearch2>([](TfrmListSearch2* f) { f->btnOk->click(); });
    EXPECT_EQ(Search_Projected_Crs(nullptr), "");
}

TEST(CoordDialogs, InitEditorEditsOnlyAlone)
{
    When_Shown<TfrmProjInit>([](TfrmProjInit* f) {
        EXPECT_TRUE(f->pnlButton->isVisibleTo(f));
        EXPECT_FALSE(f->btnFavorites->isVisibleTo(f));
        {
            // The second window is built while the first is open and is expected to hide its
            // button panel. The block destroys it before the first window is used again.
            TfrmProjInit second;
            second.SetFilename("RIZazizo");
            EXPECT_FALSE(second.pnlButton->isVisibleTo(&second));
        }
        ASSERT_GT(f->lbxCode->count(), 1);
        f->lbxCode->setCurrentRow(1);
        f->btnOk->click();
    });
    std::string file, code;
    ASSERT_TRUE(Edit_Proj_Init_File(nullptr, file, code, 8));
    EXPECT_EQ(file, "RIZazizo");
    EXPECT_EQ(code, "NAD83_LL");
}

TEST(CoordDialogs, ReferenceWindows)
{
    When_Shown<TfrmEllipsoidSelector>([](TfrmEllipsoidSelector* f) {
        EXPECT_EQ(f->lbEllipsoid->count(), 43);
        EXPECT_EQ(f->lbEllipsoid->currentRow(), 0);
        f->lbEllipsoid->setCurrentItem(f->lbEllipsoid->findItems("WGS 84", Qt::MatchExactly).first());
        // Italics mark the derived value: WGS 84 is defined by its equatorial radius and inverse
        // flattening, and the polar radius follows from them.
        EXPECT_TRUE(f->lblPolarRadius->font().italic());
        EXPECT_FALSE(f->lblInverseFlattening->font().italic());
        f->btnOk->click();
    });
    std::string name;
    ASSERT_TRUE(Select_Ellipsoid(name, false));
    EXPECT_EQ(name, "WGS 84");

    When_Shown<TfrmEditDatum>([](TfrmEditDatum* f) {
        EXPECT_TRUE(f->pnlGrid->isVisibleTo(f));
        EXPECT_FALSE(f->pnlTransform->isVisibleTo(f));
        EXPECT_EQ(f->lbNadGrids->count(), 4);
        f->Select_Datum("Potsdam Rauenberg 1950 DHDN");
        EXPECT_TRUE(f->rbMethod[1]->isChecked());
        EXPECT_EQ(f->cbEllipsoid->currentText(), "Bessel 1841");
        f->btnOk->click();
    });
    // The name goes in as well as out: the 1927 datum makes the window open on the grid page, and
    // choosing Potsdam then switches the method and the ellipsoid.
    name = "North American Datum 1927";
    ASSERT_TRUE(Select_Proj_Datum(name));
    EXPECT_EQ(name, "Potsdam Rauenberg 1950 DHDN");
}

TEST(CoordDialogs, WindowsAreInstalled)
{
    EXPECT_TRUE(static_cast<bool>(Coord_Windows().Search_Projected_Crs));
    EXPECT_TRUE(static_cast<bool>(Coord_Windows().Edit_Projection));
    EXPECT_TRUE(static_cast<bool>(Coord_Windows().Edit_Proj_Init_File));
    When_Shown<TfrmSetProjection>([](TfrmSetProjection* f) {
        EXPECT_TRUE(f->gbUTMZone->isVisible());
        f->btnOk->click();
    });
    std::string def = "+proj=utm +zone=13 +datum=WGS84";
    ASSERT_TRUE(Ask_Projection_Definition(def));
    // Accepting the definition unchanged still adds a line end, so the result is not byte for byte
    // the input.
    EXPECT_EQ(def, "+proj=utm +zone=13 +datum=WGS84\n");
}
