// The viewer's picture exports as the user meets them: the dialog of each mode (its values, the
// extension a typed name gets, the aspect kept), the written file, the options stored after OK
// and left alone after Cancel, and the PDF page in inches or centimetres.

#include "Zembra3D/ui/Export_Dialogs.h"
#include "platform/DialogScript.h"
#include "tests/Zembra3D/ui/Viewer_Scene_Env.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTimer>

#include <functional>

namespace {

// Runs With on the modal dialog of type D as soon as it is shown.
template <typename D>
void When_Shown(std::function<void(D&)> With)
{
    // The zero timer fires only when an event loop runs, and that is the loop the modal dialog
    // starts, so this must be called before the action that opens the dialog. With is copied
    // because this function returns before the timer fires; what the caller's lambda captures by
    // reference must live until the dialog is done. A failed ASSERT leaves only this lambda, not
    // the test.
    QTimer::singleShot(0, [With] {
        auto* d = dynamic_cast<D*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        With(*d);
    });
}

using Export_Actions = Viewer_Scene_Env;

TEST_F(Export_Actions, APngExportWritesTheFileAtTheChosenSizeAndStoresItsOptions)
{
    const int pw = f->OpenGL()->width(), ph = f->OpenGL()->height();
    const std::string name = tmp.file("view");
    // The expectations on size and groups come before any edit, so they check what the dialog
    // opens with: the panel's own size and only the PNG options.
    When_Shown<TBitmapDlg>([&](TBitmapDlg& d) {
        EXPECT_EQ(d.WidthEd->value(), pw);
        EXPECT_EQ(d.HeightEd->value(), ph);
        EXPECT_TRUE(d.PngGrp->isVisibleTo(&d));
        EXPECT_FALSE(d.JPEGGrp->isVisibleTo(&d));
        EXPECT_TRUE(d.BMPNameEd->text().isEmpty());
        d.WidthEd->setValue(pw * 2);
        // The exit handler is called by hand, because setting the value in code moves no focus out
        // of the field.
        d.WidthEdExit();
        // The aspect is taken in floating point: a 600 x 400 panel doubled to 1200 gives 1200 /
        // 1.5 = 800, while integer division would make the aspect 1 and the height 1200.
        EXPECT_EQ(d.HeightEd->value(), static_cast<int>(std::lround(pw * 2 / (double(pw) / ph))));
        d.PngCompCmb->setCurrentIndex(2);
        // Trimming is switched off so that the file keeps the full width that is checked below.
        d.PngTrimBackgroundCb->setChecked(false);
        d.BMPNameEd->setText(QString::fromStdString(name));
        d.OKBtn->click();
    });
    f->File_Export_PNG_Action_Execute();
    // The name was typed without an extension, and the file is looked for with capital letters,
    // which matters on a case-sensitive file system.
    const QImage picture(QString::fromStdString(name + ".PNG"));
    ASSERT_FALSE(picture.isNull()) << ::testing::PrintToString(log.Lines);
    EXPECT_EQ(picture.width(), pw * 2);
    EXPECT_GT(Magenta_Share(picture), 0.03);
    // The fallbacks, -1 here and true below, differ from the expected values, so a key that was
    // never written fails the test.
    EXPECT_EQ(Read_Opt_Int("RASTER_EXPORT", "PNG_COMPRESSION", -1), 2);
    EXPECT_FALSE(Read_Opt_Bool("RASTER_EXPORT", "PNG_TRIM_BACKGROUND", true));
    EXPECT_FALSE(f->Printing());
}

TEST_F(Export_Actions, JpegAndTiffKeepTheirOwnExtensionsAndStoreTheirCodes)
{
    // 9 matches no colour format of the dialog. It opens on True Color instead, and OK then stores
    // that entry's code, 5, over the 9.
    Write_Opt_Int(nullptr, "RASTER_EXPORT", "TIF_PIXEL_FORMAT", 9);
    const std::string jpeg = tmp.file("view.jpeg"), tiff = tmp.file("map.tiff");
    When_Shown<TBitmapDlg>([&](TBitmapDlg& d) {
        d.QualityEd->setValue(0);
        d.BMPNameEd->setText(QString::fromStdString(jpeg));
        d.OKBtn->click();
    });
    f->File_Export_JPEG_Action_Execute();
    EXPECT_FALSE(QImage(QString::fromStdString(jpeg)).isNull()) << ::testing::PrintToString(log.Lines);
    EXPECT_EQ(Read_Opt_Int("RASTER_EXPORT", "JPG_QUALITY", -1), 1) << "position 0 is stored as 1";
    When_Shown<TBitmapDlg>([&](TBitmapDlg& d) {
        EXPECT_EQ(d.TifColorFormatCmb->currentText(), "True Color") << "a stored code outside 2..5";
        // Entry 1 is PackBits: tiffinfo must find it in the file, and the same 1 must be in the
        // stored options.
        d.TifCompressionCmb->setCurrentIndex(1);
        d.BMPNameEd->setText(QString::fromStdString(tiff));
        d.OKBtn->click();
    });
    f->File_Export_TIFF_Execute();
    const TProgramResult info = RunProgram("tiffinfo", {tiff});
    EXPECT_NE(info.out.find("PackBits"), std::string::npos) << info.out << info.err;
    EXPECT_EQ(Read_Opt_Int("RASTER_EXPORT", "TIF_COMPRESSION", -1), 1);
    EXPECT_EQ(Read_Opt_Int("RASTER_EXPORT", "TIF_PIXEL_FORMAT", -1), 5);
}

TEST_F(Export_Actions, BmpOpensAnUnknownFormatOnItsFirstEntryAndAFilenameIsRequired)
{
    // No entry of the format list stands for 4, so the list opens on entry 0, and OK replaces the
    // stored 4 with that entry's code, 1.
    Write_Opt_Int(nullptr, "RASTER_EXPORT", "BMP_PIXEL_FORMAT", 4);
    const std::string name = tmp.file("scene");
    TScriptedDialogs script;
    // The answer to the message is scripted before the export starts, since the message comes up
    // inside the first click on OK, while the dialog is still open.
    script.Expect(TDialogKind::dkMessage, "You must enter a filename.", mrOk);
    When_Shown<TBitmapDlg>([&](TBitmapDlg& d) {
        EXPECT_EQ(d.BMPFormatCmb->currentIndex(), 0);
        d.OKBtn->click();  // empty name: the dialog stays
        EXPECT_TRUE(d.isVisible());
        d.BMPNameEd->setText(QString::fromStdString(name));
        d.OKBtn->click();
    });
    f->File_Export_BMP_Action_Execute();
    script.Verify();
    EXPECT_FALSE(QImage(QString::fromStdString(name + ".BMP")).isNull());
    EXPECT_EQ(Read_Opt_Int("RASTER_EXPORT", "BMP_PIXEL_FORMAT", -1), 1);
}

TEST_F(Export_Actions, CancelChangesNoKey)
{
    // Each key starts with a value that differs from what the callbacks enter below, so a write on
    // Cancel would show.
    Write_Opt_Int(nullptr, "RASTER_EXPORT", "LINE_WIDTH", 3);
    Write_Opt_Int(nullptr, "RASTER_EXPORT", "JPG_QUALITY", 77);
    Write_Opt_Int(nullptr, "RASTER_EXPORT", "BMP_PIXEL_FORMAT", 6);
    Write_Opt_Int(nullptr, "ZB3D_PDF", "PDF_DPI", 1);
    // The flag tells the callback which dialog class to expect, as the four picture exports share
    // one and the PDF export has another.
    const struct {
        std::function<void()> action;
        bool pdf;
    } actions[] = {{[&] { f->File_Export_BMP_Action_Execute(); }, false},
                   {[&] { f->File_Export_JPEG_Action_Execute(); }, false},
                   {[&] { f->File_Export_PNG_Action_Execute(); }, false},
                   {[&] { f->File_Export_TIFF_Execute(); }, false},
                   {[&] { f->File_Export_PDF_Action_Execute(); }, true}};
    for (const auto& a : actions) {
        // When_Shown needs the dialog type at compile time, so the loop sets its own timer. A
        // dialog of the wrong class makes the reference cast throw instead of giving null.
        QTimer::singleShot(0, [pdf = a.pdf] {
            QWidget* w = QApplication::activeModalWidget();
            ASSERT_NE(w, nullptr);
            if (pdf) {
                auto& d = dynamic_cast<TPdfExportFrm&>(*w);
                d.DpiCmb->setCurrentIndex(4);
                d.CancelBtn->click();
            } else {
                auto& d = dynamic_cast<TBitmapDlg&>(*w);
                // The same edits are made in all four picture modes, including the quality in
                // modes other than JPEG, so no mode may store a field on Cancel.
                d.LineWidthAdjustmentEd->setValue(-5);
                d.QualityEd->setValue(50);
                d.CancelBtn->click();
            }
        });
        a.action();
    }
    EXPECT_EQ(Read_Opt_Int("RASTER_EXPORT", "LINE_WIDTH", -1), 3);
    EXPECT_EQ(Read_Opt_Int("RASTER_EXPORT", "JPG_QUALITY", -1), 77);
    // No callback touches the bitmap format, so a change here could come only from opening or
    // cancelling a dialog.
    EXPECT_EQ(Read_Opt_Int("RASTER_EXPORT", "BMP_PIXEL_FORMAT", -1), 6);
    EXPECT_EQ(Read_Opt_Int("ZB3D_PDF", "PDF_DPI", -1), 1);
}

TEST_F(Export_Actions, ThePdfPageIsStoredInInchesAndRefusedWithoutSize)
{
    // 25.4 cm is stored as 10 inches and shown as 25.4 cm again.
    When_Shown<TPdfExportFrm>([&](TPdfExportFrm& d) {
        EXPECT_EQ(d.PageGb->title(), "Page Size (Aspect=1.50)");
        // The unit is chosen before the width, so that 25.4 is entered as centimetres: 25.4 / 2.54
        // = 10 inches. The height follows from the aspect, 25.4 / 1.5 = 16.93, within the rounding
        // of the field.
        d.UnitsCmb->setCurrentIndex(1);
        d.WidthEd->setValue(25.4);
        EXPECT_NEAR(d.HeightEd->value(), 25.4 / 1.5, 0.01);
        d.OKBtn->click();
    });
    ASSERT_TRUE(Ask_Export_PDF(1.5));
    EXPECT_NEAR(Read_Opt_Float("ZB3D_PDF", "PDF_WIDTH", 0), 10, 1e-9);
    // False stands for centimetres. The width key holds inches in either case, so the unit changes
    // only what the dialog shows.
    EXPECT_FALSE(Read_Opt_Bool("ZB3D_PDF", "PDF_UNITS", true));
    When_Shown<TPdfExportFrm>([&](TPdfExportFrm& d) {
        EXPECT_EQ(d.UnitsCmb->currentText(), "cm");
        EXPECT_NEAR(d.WidthEd->value(), 25.4, 1e-9);
        d.CancelBtn->click();
    });
    EXPECT_FALSE(Ask_Export_PDF(1.5));
    // A zero page is refused and the dialog stays open.
    TScriptedDialogs script;
    script.Expect(TDialogKind::dkMessage, "greater than zero", mrOk);
    When_Shown<TPdfExportFrm>([&](TPdfExportFrm& d) {
        d.WidthEd->setValue(0);
        d.OKBtn->click();
        // The click returns only after the message has been answered, so the dialog's state can be
        // checked at once.
        EXPECT_TRUE(d.isVisible());
        d.CancelBtn->click();
    });
    EXPECT_FALSE(Ask_Export_PDF(1.5));
    script.Verify();
    // Neither the refused zero nor the Cancel after it replaces the 10 inches stored by the first
    // dialog.
    EXPECT_NEAR(Read_Opt_Float("ZB3D_PDF", "PDF_WIDTH", 0), 10, 1e-9);
}

TEST_F(Export_Actions, APdfOfTenInchesAt300DpiHolds3000Pixels)
{
    const std::string pdf = tmp.file("page.pdf");
    // With the name, unit, width and resolution stored beforehand, the dialog needs nothing but
    // OK.
    Write_Opt_String(nullptr, "ZB3D_PDF", "PDF_NAME", pdf);
    Write_Opt_Bool(nullptr, "ZB3D_PDF", "PDF_UNITS", true);
    Write_Opt_Double(nullptr, "ZB3D_PDF", "PDF_WIDTH", 10);
    Write_Opt_Int(nullptr, "ZB3D_PDF", "PDF_DPI", 2);
    When_Shown<TPdfExportFrm>([&](TPdfExportFrm& d) {
        EXPECT_EQ(d.DpiCmb->currentText(), "300");
        d.OKBtn->click();
    });
    f->File_Export_PDF_Action_Execute();
    ASSERT_EQ(RunProgram("qpdf", {"--check", pdf}).exitCode, 0) << ::testing::PrintToString(log.Lines);
    const TProgramResult images = RunProgram("pdfimages", {"-list", pdf});
    // The spaces keep 3000 from matching inside a longer number in the listing.
    EXPECT_NE(images.out.find(" 3000 "), std::string::npos) << images.out;
    // PDF page sizes are in points, 72 to the inch, so 10 inches must read as 720. This checks the
    // page itself, apart from the pixels of the picture on it.
    const std::string box = Python("import sys\nfrom pypdf import PdfReader\nprint(round(float(PdfReader(sys.argv[1]).pages[0].mediabox.width)))\n", {pdf});
    EXPECT_EQ(box, "720\n") << "10 inches";
}

TEST_F(Export_Actions, CopyImageFramesTheViewWithoutTheOrientationItem)
{
    TScene_Memory_Node* orientation = f->Node_At(TZb3D_View::Orientation_Index);
    orientation->SetChecked(true);
    Write_Opt_Bool(nullptr, "ZB", "INNER_BORDER", true);
    Write_Opt_Int(nullptr, "ZB", "INNER_THICKNESS", 2);
    // The colour has red in its lowest byte, so 0x0000FF is pure red and not blue, as the corner
    // pixel below confirms.
    Write_Opt_Int(nullptr, "ZB", "INNER_COLOR", 0x0000FF);
    f->Copy_Image();
    EXPECT_TRUE(orientation->Checked()) << "restored after the capture";
    const QImage copied = QApplication::clipboard()->image();
    ASSERT_FALSE(copied.isNull());
    // A border of thickness 2 adds 5 pixels to each dimension, not 4: a 600 x 400 panel is copied
    // as 605 x 405.
    EXPECT_EQ(copied.width(), f->OpenGL()->width() + 5);
    EXPECT_EQ(copied.height(), f->OpenGL()->height() + 5);
    EXPECT_EQ(copied.pixelColor(0, 0), QColor(255, 0, 0));
}

}  // namespace
