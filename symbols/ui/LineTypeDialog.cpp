/*
 * Lets the user choose a line type from a grid of drawn samples and writes it back to the caller's
 * LType on OK. The dialog's style, width, colour and wave box are the shared state: a change to
 * any of them by the user leads to Draw_Samples, which paints the whole grid again. Edit_Line_Type
 * loads that state before the window opens and reads it after OK.
 */
#include "symbols/ui/LineTypeDialog.h"

#include "symbols/LineTypes.h"
#include "symbols/Symbols_Support.h"

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

namespace {

// Used for the samples and for the result, so the preview has the same wave that OK stores.
constexpr double Wavy_Amplitude = 1.2;

// The index is the sample's row and also its style number, which Draw_Samples casts to TPenStyle.
// The order here must therefore follow that enum.
const char* const Row_Names[5] = {"solid", "dash", "dot", "dash_dot", "dash_dot_dot"};
const char* const Row_Hints[5] = {"Solid", "Dashed", "Dot", "Dash-Dot", "Dash-Dot-Dot"};

// Row 1 with width 3 gives "Dashed Line Style - 3 Pixels Wide"; only width 1 takes the singular.
QString Sample_Hint(int row, int width)
{
    return QString("%1 Line Style - %2 %3 Wide").arg(Row_Hints[row]).arg(width).arg(width == 1 ? "Pixel" : "Pixels");
}

} // namespace

TLine_Sample_Image::TLine_Sample_Image(int Style, int Width, QWidget* Parent)
    : QLabel(Parent), Style(Style), Width(Width)
{
}

void TLine_Sample_Image::mousePressEvent(QMouseEvent* e)
{
    // Other buttons, and a left press without a handler, go on to QLabel.
    if (e->button() == Qt::LeftButton && OnClick) {
        OnClick();
        e->accept();
        return;
    }
    QLabel::mousePressEvent(e);
}

TLine_Color_Button::TLine_Color_Button(QWidget* Parent) : QPushButton(Parent)
{
    setFixedSize(40, 23);
    connect(this, &QPushButton::clicked, this, [this] { Choose(); });
    // Black equals the initial fColor, so nothing counts as changed; the call is needed to create
    // the swatch icon.
    SetValue(0);
}

void TLine_Color_Button::SetValue(TColor c)
{
    // Compared before fColor is overwritten. OnChange runs last, so a handler that calls Value()
    // already gets the new colour.
    const bool changed = c != fColor;
    fColor = c;
    QPixmap swatch(24, 12);
    swatch.fill(Sym_QColor(c));
    setIcon(swatch);
    setIconSize(swatch.size());
    if (changed && OnChange) OnChange(c);
}

bool TLine_Color_Button::Choose()
{
    const QColor chosen = QColorDialog::getColor(Sym_QColor(fColor), window());
    // QColorDialog returns an invalid colour when the user cancels.
    if (!chosen.isValid()) return false;
    // TColor holds red in the lowest byte, then green, then blue. Red 255, green 128, blue 0 gives
    // 255 + 128 * 256 = 33023.
    SetValue(static_cast<TColor>(chosen.red() | (chosen.green() << 8) | (chosen.blue() << 16)));
    return true;
}

TLineTypeDialog::TLineTypeDialog(QWidget* Parent) : QDialog(Parent)
{
    setWindowTitle("Select Line Properties ...");
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 5; ++c) {
            auto* img = new TLine_Sample_Image(r, c + 1, this);
            img->setObjectName(QString("%1_%2").arg(Row_Names[r]).arg(c + 1, 2, 10, QChar('0')));
            img->setToolTip(Sample_Hint(r, c + 1));
            img->setGeometry(8 + 115 * c, 8 + 36 * r, Sample_Width, Sample_Height);
            // r and c are captured by value because the loop variables are gone when the click
            // comes.
            img->OnClick = [this, r, c] { Sample_Click(r, c + 1); };
            Samples[r][c] = img;
        }

    // Samples are placed by hand, with 6 pixels between them (115 - 109 across, 36 - 30 down). The
    // grid ends at 8 + 144 + 30 = 182 and the window is 8 + 460 + 109 + 8 = 585 wide; changing a
    // step or sample size here must match setGeometry above.
    const int grid_bottom = 8 + 36 * 4 + Sample_Height;
    const int width = 8 + 115 * 4 + Sample_Width + 8;
    auto* panel = new QWidget(this);
    panel->setGeometry(0, grid_bottom + 8, width, 41);
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(8, 4, 8, 4);
    WavyLineCb = new QCheckBox("Wavy Line", panel);
    auto* color_label = new QLabel("Color:", panel);
    ColorButton = new TLine_Color_Button(panel);
    ColorButton->setToolTip(":Click here to change the line color.");
    OkBtn = new QPushButton("O&K", panel);
    OkBtn->setDefault(true);
    CancelBtn = new QPushButton("&Cancel", panel);
    row->addWidget(WavyLineCb);
    row->addSpacing(12);
    row->addWidget(color_label);
    row->addWidget(ColorButton);
    row->addStretch(1);
    row->addWidget(OkBtn);
    row->addWidget(CancelBtn);
    connect(OkBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(WavyLineCb, &QCheckBox::toggled, this, [this] { Draw_Samples(); });
    ColorButton->OnChange = [this](TColor) { Draw_Samples(); };

    setFixedSize(width, grid_bottom + 8 + 41);
}

void TLineTypeDialog::Draw_Samples()
{
    const double wave = WavyLineCb->isChecked() ? Wavy_Amplitude : 0;
    for (auto& row : Samples)
        for (TLine_Sample_Image* img : row) {
            LType t{};
            t.SetLine(ColorButton->Value(), img->Width, static_cast<TPenStyle>(img->Style), wave);
            img->Picture = QImage(Sample_Width, Sample_Height, QImage::Format_RGB32);
            img->Picture.fill(Qt::white);
            {
                // The inner block ends the painter before the image is turned into a pixmap.
                QPainter p(&img->Picture);
                Draw_Line_Type_Sample(&p, t, 0, 0, Sample_Width, Sample_Height,
                                      img->Width == Line_Width && img->Style == Line_Style, true);
            }
            img->setPixmap(QPixmap::fromImage(img->Picture));
        }
}

void TLineTypeDialog::Sample_Click(int Style, int Width)
{
    Line_Style = Style;
    Line_Width = Width;
    Draw_Samples();
}

void TLineTypeDialog::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    Draw_Samples();
}

bool Edit_Line_Type(LType& ltype, bool show_wavy)
{
    TLineTypeDialog d(QApplication::activeWindow());
    // A width or style outside the grid matches no sample, and OK returns it unchanged unless a
    // sample is clicked.
    d.Line_Style = ltype.Style;
    d.Line_Width = ltype.Width;
    d.ColorButton->SetValue(ltype.Color);
    d.WavyLineCb->setVisible(show_wavy);
    d.WavyLineCb->setChecked(show_wavy && ltype.IsWavy());
    if (d.exec() != QDialog::Accepted) return false;
    ltype.Style = static_cast<TPenStyle>(d.Line_Style);
    ltype.Width = d.Line_Width;
    ltype.Color = d.ColorButton->Value();
    // The amplitude is not carried over: a wavy line that came in with another value leaves with
    // Wavy_Amplitude.
    ltype.WavAmp = show_wavy && d.WavyLineCb->isChecked() ? Wavy_Amplitude : 0;
    return true;
}
