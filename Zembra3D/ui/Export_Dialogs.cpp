// The picture export dialogs of the 3D viewer.

#include "Zembra3D/ui/Export_Dialogs.h"

#include "Zembra3D/ui/Dialog_Rows.h"
#include "platform/Dialogs.h"
#include "platform/Exceptions.h"
#include "settings/Help_Topics.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>

#include <cmath>
#include <functional>

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

QGroupBox* Group(const char* caption, QVBoxLayout* into)
{
    auto* g = new QGroupBox(caption);
    into->addWidget(g);
    return g;
}

}  // namespace

// ---------------------------------------------------------------- TBitmapDlg

TBitmapDlg::TBitmapDlg(QWidget* owner) : QDialog(owner)
{
    setWindowTitle("Export Bitmap");
    setModal(true);
    auto* outer = new QVBoxLayout(this);
    auto* dims = new QFormLayout(Group("Dimensions (Pixels)", outer));
    WidthEd = new QSpinBox(this);
    HeightEd = new QSpinBox(this);
    for (QSpinBox* e : {WidthEd, HeightEd}) e->setRange(1, 1000000);
    AspectCb = new QCheckBox("Maintain Aspect Ratio", this);
    dims->addRow("Width:", WidthEd);
    dims->addRow("Height:", HeightEd);
    dims->addRow(AspectCb);
    auto* bg = new QHBoxLayout(Group("Background Color", outer));
    BGColorBtn = new QPushButton(this);
    bg->addWidget(BGColorBtn);

    BMPGrp = Group("BMP Color Options", outer);
    BMPFormatCmb = new QComboBox(this);
    BMPFormatCmb->addItems({"Black/White", "16 Colors", "256 Colors", "16 Bit Color", "24 Bit Color", "32 bit Color"});
    (new QHBoxLayout(BMPGrp))->addWidget(BMPFormatCmb);

    JPEGGrp = Group("Quality/Compression Options", outer);
    auto* jpeg = new QHBoxLayout(JPEGGrp);
    QualityEd = new QSlider(Qt::Horizontal, this);
    QualityEd->setRange(0, 100);
    QualityEd->setTickInterval(10);
    QualityEd->setTickPosition(QSlider::TicksBelow);
    jpeg->addWidget(new QLabel("Highest Compression\n1", this));
    jpeg->addWidget(QualityEd, 1);
    jpeg->addWidget(new QLabel("Highest Quality\n100", this));

    PngGrp = Group("PNG Options", outer);
    auto* png = new QFormLayout(PngGrp);
    PngProgressiveCb = new QCheckBox("Progressive Save", this);
    PngTransparentCb = new QCheckBox("Transparent", this);
    PngTransparentColorBtn = new QPushButton(this);
    PngCompCmb = new QComboBox(this);
    PngCompCmb->addItems({"Low", "Medium", "High"});
    PngTrimBackgroundCb = new QCheckBox("Trim Background Margins", this);
    png->addRow(PngProgressiveCb);
    png->addRow(PngTransparentCb, PngTransparentColorBtn);
    png->addRow("Compression:", PngCompCmb);
    png->addRow(PngTrimBackgroundCb);

    TiffGrp = Group("TIFF Options", outer);
    auto* tiff = new QFormLayout(TiffGrp);
    TifColorFormatCmb = new QComboBox(this);
    TifColorFormatCmb->addItems({"256 Gray Levels", "16 Colors", "256 Colors", "True Color", ""});
    TifColorFormatCmb->setCurrentIndex(3);
    TifCompressionCmb = new QComboBox(this);
    TifCompressionCmb->addItems({"None", "Packbits"});
    tiff->addRow("Color Format:", TifColorFormatCmb);
    tiff->addRow("Compression:", TifCompressionCmb);

    LineWidthGrp = Group("Line Width Adjustment", outer);
    LineWidthAdjustmentEd = new QSpinBox(this);
    LineWidthAdjustmentEd->setRange(-10, 10);
    (new QHBoxLayout(LineWidthGrp))->addWidget(LineWidthAdjustmentEd);

    FileGrp = Group("File Name", outer);
    auto* file = new QVBoxLayout(FileGrp);
    auto* name_row = new QHBoxLayout;
    BMPNameEd = new QLineEdit(this);
    BrowseBtn = new QPushButton("...", this);
    name_row->addWidget(BMPNameEd, 1);
    name_row->addWidget(BrowseBtn);
    file->addLayout(name_row);
    DisplayCb = new QCheckBox("Display in Default Viewer", this);
    file->addWidget(DisplayCb);
    Dialog_Button_Row(this, outer, OKBtn, CancelBtn, HelpBtn);

    connect(WidthEd, &QSpinBox::editingFinished, this, [this] { WidthEdExit(); });
    connect(HeightEd, &QSpinBox::editingFinished, this, [this] { HeightEdExit(); });
    connect(BMPNameEd, &QLineEdit::editingFinished, this, [this] { BMPNameEdExit(); });
    connect(BMPNameEd, &QLineEdit::textChanged, this, [this](const QString& t) { BMPNameEd->setToolTip(t); });
    connect(QualityEd, &QSlider::valueChanged, this, [this](int v) {
        if (!JPEGGrp->isHidden()) JPEGGrp->setTitle(QString("Quality/Compression Options (Quality = %1)").arg(v));
    });
    connect(PngTransparentCb, &QCheckBox::toggled, PngTransparentColorBtn, &QPushButton::setEnabled);
    connect(BGColorBtn, &QPushButton::clicked, this, [this] {
        TColor c = BG;
        if (Choose_Colour(c)) SetBackground(c);
    });
    connect(PngTransparentColorBtn, &QPushButton::clicked, this, [this] {
        TColor c = PngTransparent;
        if (Choose_Colour(c)) SetTransparentColor(c);
    });
    connect(BrowseBtn, &QPushButton::clicked, this, [this] {
        TSaveDialog d;
        d.Title = "Browse";
        d.InitialDir = CurrDir;
        d.DefaultExt = Export_Default_Extension(GraphicType);
        static const char* filters[] = {"Windows Bitmap (*.bmp)|*.bmp", "JPEG (*.jpg;*.jpeg)|*.jpg;*.jpeg",
                                        "PNG (*.png)|*.png", "TIFF (*.tif,*.tiff)|*.tif;*.tiff"};
        d.Filter = filters[GraphicType];
        d.FileName = BMPNameEd->text().toStdString();
        if (d.Execute()) {
            BMPNameEd->setText(Q(d.FileName));
            BMPNameEdExit();
        }
    });
    connect(OKBtn, &QPushButton::clicked, this, [this] { OKBtnClick(); });
    connect(HelpBtn, &QPushButton::clicked, this, [this] { Open_Help_Topic(Help_Topic()); });
    SetBackground(0);
    SetTransparentColor(0);
    PngTransparentColorBtn->setEnabled(false);
}

void TBitmapDlg::SetBackground(TColor c)
{
    BG = c;
    Paint_Colour_Button(BGColorBtn, c);
}

void TBitmapDlg::SetTransparentColor(TColor c)
{
    PngTransparent = c;
    Paint_Colour_Button(PngTransparentColorBtn, c);
}

std::string TBitmapDlg::Help_Topic() const
{
    static const char* topics[] = {"zb3d_export_bmp", "zb3d_export_jpg", "zb3d_export_png", "zb3d_export_tiff"};
    return topics[GraphicType];
}

void TBitmapDlg::FormShow()
{
    AspectRatio = HeightEd->value() > 0 ? static_cast<double>(WidthEd->value()) / HeightEd->value() : 1;
    AspectCb->setChecked(true);
    BMPGrp->setVisible(GraphicType == gtBMP);
    JPEGGrp->setVisible(GraphicType == gtJPG);
    PngGrp->setVisible(GraphicType == gtPNG);
    TiffGrp->setVisible(GraphicType == gtTIF);
    static const char* captions[] = {"Export Windows Bitmap", "Export JPEG", "Export PNG", "Export TIFF"};
    setWindowTitle(captions[GraphicType]);
    if (GraphicType == gtJPG)
        JPEGGrp->setTitle(QString("Quality/Compression Options (Quality = %1)").arg(QualityEd->value()));
    PngTransparentColorBtn->setEnabled(PngTransparentCb->isChecked());
    BMPNameEd->clear();
    adjustSize();
}

void TBitmapDlg::WidthEdExit()
{
    if (AspectCb->isChecked()) {
        if (AspectRatio > 0) HeightEd->setValue(static_cast<int>(std::lround(WidthEd->value() / AspectRatio)));
    } else if (HeightEd->value() > 0) {
        AspectRatio = static_cast<double>(WidthEd->value()) / HeightEd->value();
    }
}

void TBitmapDlg::HeightEdExit()
{
    if (AspectCb->isChecked())
        WidthEd->setValue(static_cast<int>(std::lround(AspectRatio * HeightEd->value())));
    else if (HeightEd->value() > 0)
        AspectRatio = static_cast<double>(WidthEd->value()) / HeightEd->value();
}

void TBitmapDlg::BMPNameEdExit()
{
    const std::string name = BMPNameEd->text().toStdString();
    const std::string fixed = Export_File_Name_With_Extension(name, GraphicType);
    if (fixed != name) BMPNameEd->setText(Q(fixed));
}

void TBitmapDlg::OKBtnClick()
{
    OKBtn->setFocus();
    BMPNameEdExit();
    QApplication::processEvents();
    if (BMPNameEd->text().isEmpty()) {
        Message_Dlg("You must enter a filename.", mtWarning, TMsgDlgButtons{mbOK});
        BMPNameEd->setFocus();
        return;
    }
    accept();
}

namespace {

// Creates, fills, shows and reads back the bitmap dialog; the caller's values change only on OK.
bool Run_Bitmap_Dialog(QWidget* owner, TGraphicType type, const std::string& CurrDir, std::string& FileName,
                       int& Width, int& Height, TColor& Background, int& LineWidth, bool& Display,
                       const std::function<void(TBitmapDlg&)>& Load, const std::function<void(TBitmapDlg&)>& Read)
{
    try {
        TBitmapDlg d(owner);
        d.GraphicType = type;
        d.CurrDir = CurrDir;
        d.WidthEd->setValue(Width);
        d.HeightEd->setValue(Height);
        d.SetBackground(Background);
        Load(d);
        d.DisplayCb->setChecked(Display);
        d.LineWidthAdjustmentEd->setValue(LineWidth);
        d.FormShow();
        if (d.exec() != QDialog::Accepted) return false;
        FileName = d.BMPNameEd->text().toStdString();
        Width = d.WidthEd->value();
        Height = d.HeightEd->value();
        Background = d.Background();
        Read(d);
        LineWidth = d.LineWidthAdjustmentEd->value();
        Display = d.DisplayCb->isChecked();
        return true;
    } catch (const std::exception& e) {
        Message_Dlg(std::string("Unable to create or display the Bitmap dialog - ") + e.what(), mtError,
                    TMsgDlgButtons{mbOK});
        return false;
    }
}

}  // namespace

bool Ask_Export_BMP(QWidget* owner, const std::string& CurrDir, std::string& FileName, int& Width, int& Height,
                    TColor& Background, int& PixelFormat, int& LineWidth, bool& Display)
{
    return Run_Bitmap_Dialog(
        owner, gtBMP, CurrDir, FileName, Width, Height, Background, LineWidth, Display,
        [&](TBitmapDlg& d) { d.BMPFormatCmb->setCurrentIndex(Bmp_Format_List_Index(PixelFormat)); },
        [&](TBitmapDlg& d) { PixelFormat = Bmp_Format_Code(d.BMPFormatCmb->currentIndex()); });
}

bool Ask_Export_JPEG(QWidget* owner, const std::string& CurrDir, std::string& FileName, int& Width, int& Height,
                     TColor& Background, int& Quality, int& LineWidth, bool& Display)
{
    return Run_Bitmap_Dialog(
        owner, gtJPG, CurrDir, FileName, Width, Height, Background, LineWidth, Display,
        [&](TBitmapDlg& d) { d.QualityEd->setValue(Quality); },
        [&](TBitmapDlg& d) { Quality = Jpeg_Quality_Stored(d.QualityEd->value()); });
}

bool Ask_Export_PNG(QWidget* owner, const std::string& CurrDir, std::string& FileName, int& Width, int& Height,
                    TColor& Background, int& Compression, bool& Progressive, bool& Transparent,
                    TColor& TransparentColor, bool& Trim, int& LineWidth, bool& Display)
{
    return Run_Bitmap_Dialog(
        owner, gtPNG, CurrDir, FileName, Width, Height, Background, LineWidth, Display,
        [&](TBitmapDlg& d) {
            d.PngCompCmb->setCurrentIndex(Compression >= 0 && Compression <= 2 ? Compression : 0);
            d.PngProgressiveCb->setChecked(Progressive);
            d.PngTransparentCb->setChecked(Transparent);
            d.SetTransparentColor(TransparentColor);
            d.PngTrimBackgroundCb->setChecked(Trim);
        },
        [&](TBitmapDlg& d) {
            Compression = d.PngCompCmb->currentIndex();
            Progressive = d.PngProgressiveCb->isChecked();
            Transparent = d.PngTransparentCb->isChecked();
            TransparentColor = d.TransparentColor();
            Trim = d.PngTrimBackgroundCb->isChecked();
        });
}

bool Ask_Export_TIFF(QWidget* owner, const std::string& CurrDir, std::string& FileName, int& Width, int& Height,
                     TColor& Background, int& Compression, int& ColorFormat, int& LineWidth, bool& Display)
{
    return Run_Bitmap_Dialog(
        owner, gtTIF, CurrDir, FileName, Width, Height, Background, LineWidth, Display,
        [&](TBitmapDlg& d) {
            d.TifColorFormatCmb->setCurrentIndex(Tiff_Color_List_Index(ColorFormat));
            d.TifCompressionCmb->setCurrentIndex(Tiff_Compression_List_Index(Compression));
        },
        [&](TBitmapDlg& d) {
            Tiff_Color_Code(d.TifColorFormatCmb->currentIndex(), ColorFormat);
            if (d.TifCompressionCmb->currentIndex() >= 0) Compression = d.TifCompressionCmb->currentIndex();
        });
}

// ---------------------------------------------------------------- TPdfExportFrm

TPdfExportFrm::TPdfExportFrm(QWidget* owner) : QDialog(owner)
{
    setWindowTitle("PDF (Portable Document Format) Export");
    setModal(true);
    auto* outer = new QVBoxLayout(this);
    auto* file = new QVBoxLayout(Group("Output File", outer));
    auto* name_row = new QHBoxLayout;
    PdfFilenameEd = new QLineEdit(this);
    BrowseBtn = new QPushButton("...", this);
    name_row->addWidget(PdfFilenameEd, 1);
    name_row->addWidget(BrowseBtn);
    file->addLayout(name_row);
    DisplayCb = new QCheckBox("Display in Default Viewer", this);
    file->addWidget(DisplayCb);
    DpiCmb = new QComboBox(this);
    DpiCmb->addItems({"96", "150", "300", "600", "1200"});
    (new QHBoxLayout(Group("Resolution (DPI)", outer)))->addWidget(DpiCmb);
    PageGb = Group("Page Size", outer);
    auto* page = new QHBoxLayout(PageGb);
    WidthEd = new QDoubleSpinBox(this);
    HeightEd = new QDoubleSpinBox(this);
    for (QDoubleSpinBox* e : {WidthEd, HeightEd}) e->setDecimals(2), e->setRange(0, 1e6);
    UnitsCmb = new QComboBox(this);
    UnitsCmb->addItems({"in", "cm"});
    page->addWidget(new QLabel("Width:", this));
    page->addWidget(WidthEd);
    page->addWidget(new QLabel("Height:", this));
    page->addWidget(HeightEd);
    page->addWidget(UnitsCmb);
    LineWidthAdjustmentEd = new QSpinBox(this);
    LineWidthAdjustmentEd->setRange(-10, 10);
    (new QHBoxLayout(Group("Line Width Adjustment", outer)))->addWidget(LineWidthAdjustmentEd);
    Dialog_Button_Row(this, outer, OKBtn, CancelBtn, HelpBtn);

    connect(WidthEd, &QDoubleSpinBox::valueChanged, this, [this](double w) {
        if (Changing || Aspect <= 0) return;
        Changing = true;
        HeightEd->setValue(w / Aspect);
        Changing = false;
    });
    connect(HeightEd, &QDoubleSpinBox::valueChanged, this, [this](double h) {
        if (Changing) return;
        Changing = true;
        WidthEd->setValue(h * Aspect);
        Changing = false;
    });
    connect(BrowseBtn, &QPushButton::clicked, this, [this] {
        TSaveDialog d;
        d.Title = "Save File";
        d.DefaultExt = "pdf";
        d.Filter = "Pdf (*.pdf)|*.pdf|All files (*.*)|*.*";
        d.Options = ofOverwritePrompt;
        d.InitialDir = Project ? Project->Folder() : "";
        d.FileName = PdfFilenameEd->text().toStdString();
        if (d.Execute()) PdfFilenameEd->setText(Q(d.FileName));
    });
    connect(OKBtn, &QPushButton::clicked, this, [this] { OKBtnClick(); });
    connect(HelpBtn, &QPushButton::clicked, this, [] { Open_Help_Topic("zb3d_export_pdf"); });
}

void TPdfExportFrm::FormShow()
{
    Changing = true;
    PageGb->setTitle(QString::asprintf("%s (Aspect=%.2f)", "Page Size", Aspect));
    PdfFilenameEd->setText(Q(Read_Opt_Filename("ZB3D_PDF", "PDF_NAME", "")));
    DisplayCb->setChecked(Read_Opt_Bool("ZB3D_PDF", "PDF_DISPLAY", false));
    const int dpi = Read_Opt_Int("ZB3D_PDF", "PDF_DPI", 0);
    DpiCmb->setCurrentIndex(dpi >= 0 && dpi <= 4 ? dpi : 4);
    LineWidthAdjustmentEd->setValue(Read_Opt_Int("ZB3D_PDF", "LINE_WIDTH", 0));
    Inchs = Read_Opt_Bool("ZB3D_PDF", "PDF_UNITS", false);
    const double width = Read_Opt_Float("ZB3D_PDF", "PDF_WIDTH", 0);
    UnitsCmb->setCurrentIndex(Inchs ? 0 : 1);
    WidthEd->setValue(Inchs ? width : width * 2.54);
    HeightEd->setValue(Aspect > 0 ? WidthEd->value() / Aspect : 0);
    adjustSize();
    Changing = false;
}

void TPdfExportFrm::OKBtnClick()
{
    // A page without size or a resolution not chosen gives no picture: refuse it here.
    if (!(WidthEd->value() > 0) || !(HeightEd->value() > 0)) {
        Message_Dlg("The page width and height must be greater than zero.", mtWarning, TMsgDlgButtons{mbOK});
        WidthEd->setFocus();
        return;
    }
    if (DpiCmb->currentIndex() < 0) {
        Message_Dlg("Choose a resolution greater than zero.", mtWarning, TMsgDlgButtons{mbOK});
        DpiCmb->setFocus();
        return;
    }
    accept();
}

void TPdfExportFrm::Store() const
{
    Write_Opt_Filename(nullptr, "ZB3D_PDF", "PDF_NAME", PdfFilenameEd->text().toStdString());
    Write_Opt_Int(nullptr, "ZB3D_PDF", "PDF_DPI", DpiCmb->currentIndex());
    const bool cm = UnitsCmb->currentText() == "cm";
    Write_Opt_Bool(nullptr, "ZB3D_PDF", "PDF_UNITS", !cm);
    Write_Opt_Double(nullptr, "ZB3D_PDF", "PDF_WIDTH", Pdf_Inches(WidthEd->value(), cm));
    Write_Opt_Double(nullptr, "ZB3D_PDF", "PDF_HEIGHT", Pdf_Inches(HeightEd->value(), cm));
    Write_Opt_Bool(nullptr, "ZB3D_PDF", "PDF_DISPLAY", DisplayCb->isChecked());
    Write_Opt_Int(nullptr, "ZB3D_PDF", "LINE_WIDTH", LineWidthAdjustmentEd->value());
}

bool Ask_Export_PDF(double Aspect)
{
    TPdfExportFrm d(QApplication::activeWindow());
    d.Aspect = Aspect;
    d.FormShow();
    if (d.exec() != QDialog::Accepted) return false;
    d.Store();
    return true;
}
