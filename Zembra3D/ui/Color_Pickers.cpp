/*
 * Shows a colour with its values for copying, and lets a pixel of a picture be clicked to choose
 * one. Both windows run modally on the stack of a free function, and accept() is what turns a
 * click into a result. In the picture picker the spin box drives SizeChange, which resizes the
 * picture box inside the scroll area; a press in that box goes to ImageMouseDown, which divides by
 * the zoom, stores selected_color and closes the window. Scale remembers the zoom last applied, so
 * load_graphic has to reset it together with the spin box.
 */
#include "Zembra3D/ui/Color_Pickers.h"

#include "settings/Devavu.h"

#include <QApplication>
#include <QClipboard>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QVBoxLayout>

#include <cmath>

namespace {

QLineEdit* Edit(QWidget* parent)
{
    auto* e = new QLineEdit(parent);
    e->setAlignment(Qt::AlignRight);
    return e;
}

// The picture, stretched to the widget's size.
class TPicture_Box : public QWidget {
public:
    TPicture_Box(TPickColorForm* form, QWidget* parent) : QWidget(parent), Form(form)
    {
        setCursor(Qt::CrossCursor);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        // Nothing is painted until load_graphic has stored a picture.
        if (Form->DIB.isNull()) return;
        QPainter p(this);
        // Drawing into rect() stretches the picture, so resizing this widget is all that zooming
        // takes.
        p.drawImage(rect(), Form->DIB);
    }
    // The position is relative to this widget, which the scroll area moves as a whole, so it
    // already includes the scroll offset.
    void mousePressEvent(QMouseEvent* e) override { Form->ImageMouseDown(e->position().toPoint()); }

private:
    TPickColorForm* Form;
};

}  // namespace

TColorFrm::TColorFrm(QWidget* parent) : QDialog(parent)
{
    setWindowTitle("Color Picker");
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setFixedSize(257, 190);
    auto* outer = new QVBoxLayout(this);
    ColorShp = new QLabel(this);
    ColorShp->setFixedHeight(54);
    // Without the automatic fill the label would not paint the palette's Window colour that
    // SetColor changes.
    ColorShp->setAutoFillBackground(true);
    outer->addWidget(ColorShp);
    auto* form = new QFormLayout;
    outer->addLayout(form);
    // Stores the new box, and the button if one is wanted, through the caller's members; a null
    // copy gives a row without a button.
    auto row = [&](const char* caption, QLineEdit*& edit, QPushButton** copy) {
        edit = Edit(this);
        if (!copy) {
            form->addRow(caption, edit);
            return;
        }
        auto* h = new QHBoxLayout;
        h->addWidget(edit);
        *copy = new QPushButton("Copy", this);
        h->addWidget(*copy);
        form->addRow(caption, h);
    };
    row("Hexadecimal:", HexEd, &CopyHexBtn);
    row("Integer:", IntEd, &IntCopyBtn);
    row("Red:", RedEd, nullptr);
    row("Green:", GreenEd, nullptr);
    row("Blue:", BlueEd, nullptr);
    connect(CopyHexBtn, &QPushButton::clicked, this, &TColorFrm::CopyHexBtnClick);
    connect(IntCopyBtn, &QPushButton::clicked, this, &TColorFrm::IntCopyBtnClick);
}

void TColorFrm::SetColor(TColor colour)
{
    // Unsigned, so the shifts below bring in zeros from the top. 0xFF8000 splits into red 0, green
    // 128 and blue 255.
    const auto c = static_cast<std::uint32_t>(colour);
    QPalette pal = ColorShp->palette();
    pal.setColor(QPalette::Window, QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF));
    ColorShp->setPalette(pal);
    // There is no zero padding: pure red shows as FF, pure blue as FF0000.
    HexEd->setText(QString::number(c, 16).toUpper());
    IntEd->setText(QString::number(colour));
    RedEd->setText(QString::number(c & 0xFF));
    GreenEd->setText(QString::number((c >> 8) & 0xFF));
    BlueEd->setText(QString::number((c >> 16) & 0xFF));
}

void TColorFrm::CopyHexBtnClick()
{
    QGuiApplication::clipboard()->setText(HexEd->text());
    // Accepting is what makes Pick_Color return true; closing the window any other way rejects it.
    accept();
}

void TColorFrm::IntCopyBtnClick()
{
    QGuiApplication::clipboard()->setText(IntEd->text());
    accept();
}

bool Pick_Color(TColor colour)
{
    TColorFrm f(QApplication::activeWindow());
    f.SetColor(colour);
    return f.exec() == QDialog::Accepted;
}

TPickColorForm::TPickColorForm(QWidget* parent) : QDialog(parent)
{
    setWindowTitle("Click on a pixel to select a color ...");
    auto* outer = new QVBoxLayout(this);
    WorkSpace = new QScrollArea(this);
    // The scroll area must leave the widget's size alone, because that size carries the zoom.
    WorkSpace->setWidgetResizable(false);
    Image = new TPicture_Box(this, WorkSpace);
    WorkSpace->setWidget(Image);
    WorkSpace->hide();
    outer->addWidget(WorkSpace, 1);
    auto* bottom = new QHBoxLayout;
    outer->addLayout(bottom);
    bottom->addWidget(new QLabel("Image Size (%):", this));
    Size = new QSpinBox(this);
    Size->setRange(1, 1000);
    Size->setValue(100);
    bottom->addWidget(Size);
    bottom->addStretch();
    // Connected after the starting value is set, so building the form does not run SizeChange.
    connect(Size, &QSpinBox::valueChanged, this, [this](int) { SizeChange(); });
}

void TPickColorForm::load_graphic(const QImage& picture)
{
    setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // A deep copy, so the form does not depend on the caller's pixels. A null copy of a picture
    // that is not null means the allocation failed.
    DIB = picture.copy();
    if (DIB.isNull() && !picture.isNull())
        Devavu_Error("Out of memory - Unable to allocate memory for " + std::to_string(picture.width()) + " x " +
                         std::to_string(picture.height()) + " image ...",
                     0);
    else
        Image->resize(DIB.size());
    QApplication::restoreOverrideCursor();
    setEnabled(true);
    WorkSpace->show();
    // With signals on, going back to 100 would run SizeChange and rescale the scroll positions of
    // the new picture from the old zoom. Scale is therefore set by hand.
    const QSignalBlocker block(Size);
    Size->setValue(100);
    Scale = 1.0;
}

double TPickColorForm::ImageScale() const { return Size->value() / 100.0; }

void TPickColorForm::SizeChange()
{
    // The positions are scaled by new zoom over old: going from 100 to 200 percent moves a scroll
    // value of 50 to 100.
    const double old = Scale;
    const int h = WorkSpace->horizontalScrollBar()->value(), v = WorkSpace->verticalScrollBar()->value();
    Scale = ImageScale();
    // The scroll ranges follow the widget's size, so the resize comes before the new positions,
    // which the old ranges could cut short.
    Image->resize(static_cast<int>(std::lround(Scale * DIB.width())), static_cast<int>(std::lround(Scale * DIB.height())));
    // The visible part stays in place proportionally.
    WorkSpace->horizontalScrollBar()->setValue(static_cast<int>(std::lround(h * Scale / old)));
    WorkSpace->verticalScrollBar()->setValue(static_cast<int>(std::lround(v * Scale / old)));
    Image->update();
}

void TPickColorForm::ImageMouseDown(const QPoint& at)
{
    if (DIB.isNull()) return;
    // Undoes the zoom: at 200 percent a press at (100, 60) means pixel (50, 30). A result outside
    // the picture is ignored and the window stays open.
    const int x = static_cast<int>(std::lround(at.x() / ImageScale()));
    const int y = static_cast<int>(std::lround(at.y() / ImageScale()));
    if (!DIB.rect().contains(x, y)) return;
    const QColor c = DIB.pixelColor(x, y);
    // Packs red into the lowest byte: red 255, green 128, blue 0 gives 255 + 128 * 256 = 33023.
    selected_color = static_cast<TColor>(c.red() | (c.green() << 8) | (c.blue() << 16));
    accept();
}

TColor Pick_Color_From_Image(const QImage& picture)
{
    TPickColorForm f(QApplication::activeWindow());
    // One arrow step scrolls a twenty-fifth of the picture, 40 pixels for a width of 1000, and at
    // least one pixel for tiny pictures.
    f.WorkSpace->horizontalScrollBar()->setSingleStep(std::max(1, picture.width() / 25));
    f.WorkSpace->verticalScrollBar()->setSingleStep(std::max(1, picture.height() / 25));
    f.Size->setSingleStep(5);
    f.load_graphic(picture);
    if (QScreen* s = QGuiApplication::primaryScreen()) f.setGeometry(s->availableGeometry());
    return f.exec() == QDialog::Accepted ? f.selected_color : 0;
}
