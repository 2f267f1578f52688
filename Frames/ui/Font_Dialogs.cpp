/*
 * Lets the user edit a font kept as one text, and draws colour-scheme ramps for previews. An edit
 * parses the text into a font, fills a modal dialog from it and builds the text again only after
 * OK; on Cancel the caller's text is untouched. The dialog classes only lay out widgets and wire
 * the preset buttons, while the edit functions move the values in and out. A ramp is either drawn
 * again at each paint of a widget or drawn once into a label's picture.
 */
#include "Frames/ui/Font_Dialogs.h"

#include "core/Conversions.h"
#include "datasheet/Font_Texts.h"
#include "platform/Dialogs.h"
#include "settings/Color_Helpers.h"
#include "settings/Settings.h"

#include <QApplication>
#include <QComboBox>
#include <QFontComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>
#include <limits>

namespace {

// The lowest byte of a TColor is red, then green, then blue: 0xFF8000 gives red 0, green 128 and
// blue 255. Higher bits are masked off.
QColor Qt_Color(TColor c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

// Hands the two buttons back through the reference parameters, which the dialogs bind to their own
// fields. Accept and reject end exec(), and that result decides whether an edit is written back.
void Buttons(QDialog* dialog, QVBoxLayout* layout, QPushButton*& ok, QPushButton*& cancel)
{
    auto* row = new QHBoxLayout;
    row->addStretch();
    ok = new QPushButton("OK", dialog);
    ok->setObjectName("OkButton");
    ok->setDefault(true);
    cancel = new QPushButton("Cancel", dialog);
    cancel->setObjectName("CancelButton");
    row->addWidget(ok);
    row->addWidget(cancel);
    layout->addLayout(row);
    QObject::connect(ok, &QPushButton::clicked, dialog, &QDialog::accept);
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
}

// The button reference is filled here, so the dialog's ColorButton is valid only once its
// constructor has called this.
QGroupBox* Color_Group(QWidget* parent, TColor_Panel_Button*& button)
{
    auto* group = new QGroupBox("Color", parent);
    auto* g = new QHBoxLayout(group);
    button = new TColor_Panel_Button(group);
    g->addWidget(button);
    return group;
}

// A ramp that repaints itself at the paint box's size.
class TRamp_Painter : public QObject {
public:
    // The box is also the QObject parent, so the painter is deleted with it and box_ cannot
    // outlive its widget.
    TRamp_Painter(QWidget* box, int scheme, TColor lo, TColor mid, TColor hi, int cycles)
        : QObject(box), box_(box), scheme_(scheme), lo_(lo), mid_(mid), hi_(hi), cycles_(cycles)
    {
    }
    // Works during the box's own paint event, the time when Qt allows painting on a widget. The
    // size is read at each paint, so the ramp follows a resize. Returning true keeps the widget's
    // own paint handler from running; other events pass through.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == box_ && event->type() == QEvent::Paint) {
            QPainter p(box_);
            Draw_Color_Scheme_Ramp(p, box_->width(), box_->height(), scheme_, lo_, mid_, hi_, cycles_);
            return true;
        }
        return false;
    }

private:
    QWidget* box_;
    int scheme_;
    TColor lo_, mid_, hi_;
    int cycles_;
};

}  // namespace

TColor_Panel_Button::TColor_Panel_Button(QWidget* Parent) : QPushButton(Parent)
{
    setObjectName("ColorButton");
    setMinimumSize(80, 24);
    QObject::connect(this, &QPushButton::clicked, this, [this] { ColorButtonClick(); });
}

// Keeps the value for Color() and shows it as the background, so the stored and the visible colour
// change together.
void TColor_Panel_Button::Set_Color(TColor Value)
{
    Color_ = Value;
    setStyleSheet(QString("QPushButton { background-color: %1; }").arg(Qt_Color(Value).name()));
}

void TColor_Panel_Button::ColorButtonClick() { Set_Color(Choose_Color(Color_)); }

TFont2DDialog::TFont2DDialog(QWidget* AOwner) : QDialog(AOwner)
{
    setWindowTitle("Font");
    setProperty("HelpContext", 13588);
    auto* layout = new QVBoxLayout(this);
    auto* size = new QGroupBox("Size", this);
    auto* s = new QHBoxLayout(size);
    Small = new QPushButton("&Small", size);
    Medium = new QPushButton("&Medium", size);
    Large = new QPushButton("&Large", size);
    Size2d = new QLineEdit(size);
    Size2d->setObjectName("Size2d");
    for (QWidget* w : std::initializer_list<QWidget*>{Small, Medium, Large, Size2d}) s->addWidget(w);
    layout->addWidget(size);
    layout->addWidget(Color_Group(this, ColorButton));
    AngleGroup = new QGroupBox("Angle", this);
    AngleGroup->setObjectName("AngleGroup");
    auto* a = new QHBoxLayout(AngleGroup);
    FontAngle = new QLineEdit(AngleGroup);
    FontAngle->setObjectName("FontAngle");
    Vertical = new QPushButton("Vertical", AngleGroup);
    Diagonal = new QPushButton("Diagonal", AngleGroup);
    Horizontal = new QPushButton("Horizontal", AngleGroup);
    for (QWidget* w : std::initializer_list<QWidget*>{FontAngle, Vertical, Diagonal, Horizontal}) a->addWidget(w);
    layout->addWidget(AngleGroup);
    Buttons(this, layout, OkButton, CancelButton);
    // Presets only fill the edit field; the value counts when OK is pressed. With auto-default
    // left on, a focused preset button would take the Enter key from OK.
    auto size_button = [this](QPushButton* b, double v) {
        b->setAutoDefault(false);
        QObject::connect(b, &QPushButton::clicked, this, [this, v] { Size2d->setText(QString::fromStdString(Float_To_Text(v, 2))); });
    };
    size_button(Small, 0.5);
    size_button(Medium, 1);
    size_button(Large, 2);
    // The captured pointer stays valid after the constructor because the callers pass string
    // literals.
    auto angle_button = [this](QPushButton* b, const char* v) {
        b->setAutoDefault(false);
        QObject::connect(b, &QPushButton::clicked, this, [this, v] { FontAngle->setText(v); });
    };
    angle_button(Vertical, "0");
    angle_button(Diagonal, "45");
    angle_button(Horizontal, "90");
}

// The font list is walked from its end, so that removing an entry does not shift the indexes still
// to be visited.
TFont3dDialog::TFont3dDialog(QWidget* AOwner) : QDialog(AOwner)
{
    setWindowTitle("Font");
    setProperty("HelpContext", 13588);
    auto* layout = new QVBoxLayout(this);
    auto* font = new QGroupBox("TrueType Font", this);
    auto* f = new QHBoxLayout(font);
    FontName = new QFontComboBox(font);
    FontName->setObjectName("FontName");
    FontName->setFontFilters(QFontComboBox::ScalableFonts);
    FontName->setEditable(true);
    // Vertical-writing faces (an at sign first) are left out.
    for (int i = FontName->count() - 1; i >= 0; --i)
        if (FontName->itemText(i).startsWith('@')) FontName->removeItem(i);
    f->addWidget(FontName);
    layout->addWidget(font);
    auto* size = new QGroupBox("Size", this);
    auto* s = new QHBoxLayout(size);
    size3d = new QComboBox(size);
    size3d->setObjectName("size3d");
    size3d->setEditable(true);
    // Offers 4 to 36 in steps of 1; the box is editable, so other sizes can be typed.
    for (int i = 4; i <= 36; ++i) size3d->addItem(QString::number(i));
    s->addWidget(size3d);
    layout->addWidget(size);
    layout->addWidget(Color_Group(this, ColorButton));
    Buttons(this, layout, OkButton, CancelButton);
}

// With_Angle decides three things together: whether the angle group is shown, whether the angle is
// read back and whether Font2D_Text is asked to include it.
bool Edit_Font2D(std::string& Font_Text, bool With_Angle)
{
    Font2d font = Parse_Font2d(Font_Text);
    TFont2DDialog dialog(QApplication::activeWindow());
    dialog.Size2d->setText(QString::fromStdString(Float_To_Text(font.size, 2)));
    dialog.ColorButton->Set_Color(font.color);
    dialog.AngleGroup->setVisible(With_Angle);
    dialog.FontAngle->setText(QString::number(font.angle));
    if (dialog.exec() != QDialog::Accepted) return false;
    const std::string typed = dialog.Size2d->text().toStdString();
    // NaN as the default marks text that cannot be read, which 0 could not do because 0 can also
    // be typed. The isfinite test then rejects infinity too.
    const double size = Text_To_Float_Def(typed, std::numeric_limits<double>::quiet_NaN());
    // An unreadable size would be stored as the lowest double: the size stays as it was.
    if (std::isfinite(size)) font.size = size;
    else Show_Message("\"" + typed + "\" is not a valid font size; the size stays " + Font_Size_Text(font.size) + ".");
    font.color = dialog.ColorButton->Color();
    // An angle that cannot be read becomes 0, without a message, unlike the size.
    if (With_Angle) font.angle = Text_To_Int_Def(dialog.FontAngle->text().toStdString(), 0);
    Font_Text = Font2D_Text(font, With_Angle);
    return true;
}

bool Edit_Font3D(std::string& Font_Text)
{
    Font3d font = Parse_Font3d(Font_Text);
    TFont3dDialog dialog(QApplication::activeWindow());
    // In an editable box this sets the text even when the list lacks the name, so a font not
    // installed here survives an OK.
    dialog.FontName->setCurrentText(QString::fromStdString(font.name));
    dialog.size3d->setCurrentText(QString::number(font.size));
    dialog.ColorButton->Set_Color(font.color);
    if (dialog.exec() != QDialog::Accepted) return false;
    font.name = dialog.FontName->currentText().toStdString();
    font.size = Text_To_Int_Def(dialog.size3d->currentText().toStdString(), 0);
    font.color = dialog.ColorButton->Color();
    Font_Text = Font3D_Text(font);
    return true;
}

void Paint_Color_Scheme_Preview(QWidget* Paint_Box, int Color_Scheme, TColor Min_Color, TColor Mid_Color,
                                TColor Max_Color, int Cycles)
{
    for (QObject* old : Paint_Box->children())
        if (auto* painter = dynamic_cast<TRamp_Painter*>(old)) {
            Paint_Box->removeEventFilter(painter);
            delete painter;
        }
    // The painter keeps the scheme and colours given here, so a changed setting needs another
    // call. update() only schedules the paint, in which the filter then draws.
    Paint_Box->installEventFilter(new TRamp_Painter(Paint_Box, Color_Scheme, Min_Color, Mid_Color, Max_Color, Cycles));
    Paint_Box->update();
}

// Chosen only when the pointer's static type is QLabel; a label passed as a QWidget pointer gets
// the paint-time ramp instead. The picture is drawn once at the present size, so call again after
// a resize.
void Paint_Color_Scheme_Preview(QLabel* Image, int Color_Scheme, TColor Min_Color, TColor Mid_Color, TColor Max_Color,
                                int Cycles)
{
    // At least 1 by 1, because a QPixmap with a zero side is null and cannot be painted on.
    QPixmap picture(std::max(1, Image->width()), std::max(1, Image->height()));
    picture.fill(Qt::white);
    QPainter p(&picture);
    Draw_Color_Scheme_Ramp(p, Image->width(), Image->height(), Color_Scheme, Min_Color, Mid_Color, Max_Color, Cycles);
    // Painting must end before the pixmap is handed to the label.
    p.end();
    Image->setPixmap(picture);
}
