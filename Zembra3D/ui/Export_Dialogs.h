#pragma once
// The option dialogs of the viewer's picture exports: TBitmapDlg in one of four modes (BMP,
// JPEG, PNG, TIFF) with the output size, background, the mode's options, the line-width
// addend, the file and whether to open it; and TPdfExportFrm with the PDF file, resolution,
// page size in inches or centimetres and the line-width addend. Each entry shows its dialog
// modally and gives the values back on OK; Cancel changes nothing. Ask_Export_PDF reads and
// writes section ZB3D_PDF itself. File and colour choosers go through the dialog service.

#include "Zembra3D/XBitmap_Image_Exports.h"
#include "core/TypeDefs.h"

#include <QDialog>

#include <string>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QSlider;
class QSpinBox;
class QWidget;

class TBitmapDlg : public QDialog {
public:
    explicit TBitmapDlg(QWidget* owner);

    TGraphicType GraphicType = gtBMP;
    double AspectRatio = 1;
    std::string CurrDir;

    // Applies the mode (visible group, caption, help topic) and the aspect; empties the file box.
    void FormShow();
    void WidthEdExit();
    void HeightEdExit();
    void BMPNameEdExit();
    void OKBtnClick();
    TColor Background() const { return BG; }
    void SetBackground(TColor c);
    TColor TransparentColor() const { return PngTransparent; }
    void SetTransparentColor(TColor c);

    QSpinBox *WidthEd, *HeightEd;
    QCheckBox* AspectCb;
    QPushButton* BGColorBtn;
    QGroupBox *BMPGrp, *JPEGGrp, *PngGrp, *TiffGrp, *LineWidthGrp, *FileGrp;
    QComboBox* BMPFormatCmb;
    QSlider* QualityEd;
    QCheckBox *PngProgressiveCb, *PngTransparentCb, *PngTrimBackgroundCb;
    QPushButton* PngTransparentColorBtn;
    QComboBox *PngCompCmb, *TifColorFormatCmb, *TifCompressionCmb;
    QSpinBox* LineWidthAdjustmentEd;
    QLineEdit* BMPNameEd;
    QPushButton* BrowseBtn;
    QCheckBox* DisplayCb;
    QPushButton *OKBtn, *CancelBtn, *HelpBtn;

private:
    std::string Help_Topic() const;
    TColor BG = 0, PngTransparent = 0;
};

class TPdfExportFrm : public QDialog {
public:
    explicit TPdfExportFrm(QWidget* owner);

    bool Inchs = false;
    double Aspect = 1;
    bool Changing = false;

    // Fills the controls from section ZB3D_PDF.
    void FormShow();
    // Writes the controls into ZB3D_PDF.
    void Store() const;
    void OKBtnClick();

    QLineEdit* PdfFilenameEd;
    QPushButton* BrowseBtn;
    QCheckBox* DisplayCb;
    QComboBox* DpiCmb;
    QGroupBox* PageGb;
    QDoubleSpinBox *WidthEd, *HeightEd;
    QComboBox* UnitsCmb;
    QSpinBox* LineWidthAdjustmentEd;
    QPushButton *OKBtn, *CancelBtn, *HelpBtn;
};

bool Ask_Export_BMP(QWidget* owner, const std::string& CurrDir, std::string& FileName, int& Width, int& Height,
                    TColor& Background, int& PixelFormat, int& LineWidth, bool& Display);
bool Ask_Export_JPEG(QWidget* owner, const std::string& CurrDir, std::string& FileName, int& Width, int& Height,
                     TColor& Background, int& Quality, int& LineWidth, bool& Display);
bool Ask_Export_PNG(QWidget* owner, const std::string& CurrDir, std::string& FileName, int& Width, int& Height,
                    TColor& Background, int& Compression, bool& Progressive, bool& Transparent,
                    TColor& TransparentColor, bool& Trim, int& LineWidth, bool& Display);
bool Ask_Export_TIFF(QWidget* owner, const std::string& CurrDir, std::string& FileName, int& Width, int& Height,
                     TColor& Background, int& Compression, int& ColorFormat, int& LineWidth, bool& Display);
// The aspect is the viewer panel's width over its height.
bool Ask_Export_PDF(double Aspect);
