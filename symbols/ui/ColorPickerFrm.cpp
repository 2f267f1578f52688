/*
 * Links a colour button and a list of named colours so that a change in one is carried to the
 * other. Line_Chosen copies a line's colour to the button, Color_Changed selects the line nearest
 * to the button's colour, and FUpdatingColor stops one from setting off the other.
 * Pick_Named_Color reads the table, sets the starting colour and returns the button's colour,
 * which need not be a named one.
 */
#include "symbols/ui/ColorPickerFrm.h"

#include "settings/ui/Color_Button.h"
#include "symbols/Symbols_Support.h"
#include "symbols/ui/Symbol_Windows.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace {

constexpr int Line_Height = 23;

// A line filled with its colour, its caption at the top-left corner.
class TNamed_Color_Delegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QColor color = index.data(Qt::UserRole).value<QColor>();
        p->fillRect(option.rect, color);
        // Dark fills get white text: pure red has a qGray of 87 and gets white, yellow has 215 and
        // gets black.
        p->setPen(qGray(color.rgb()) < 128 ? Qt::white : Qt::black);
        p->drawText(option.rect.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop, index.data(Qt::DisplayRole).toString());
        // The base paint is not called, so the selection is marked here by a frame, set in by one
        // pixel to stay within the line.
        if (option.state & QStyle::State_Selected) {
            p->setPen(QPen(option.palette.highlight().color(), 2));
            p->drawRect(option.rect.adjusted(1, 1, -1, -1));
        }
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return QSize(QStyledItemDelegate::sizeHint(option, index).width(), Line_Height);
    }
};

}  // namespace

TfrmColorPicker::TfrmColorPicker(const std::vector<TColor_Name_Entry>& Names, QWidget* Parent) : QDialog(Parent), Names(Names)
{
    setWindowTitle("Color Picker");
    auto* box = new QVBoxLayout(this);
    auto* row = new QHBoxLayout();
    row->addWidget(new QLabel("Pick a color:", this));
    ColorBtn = new TvnColorButton(this);
    row->addWidget(ColorBtn);
    box->addLayout(row);
    ColorCB = new QComboBox(this);
    ColorCB->setItemDelegate(new TNamed_Color_Delegate(ColorCB));
    ColorCB->setMaxVisibleItems(20);
    for (const TColor_Name_Entry& c : Names)
        ColorCB->addItem(QString::fromStdString(c.Caption), Sym_QColor(c.Color));
    // Adding the first item makes it current; this clears it. It comes before the connect, so
    // Line_Chosen does not run.
    ColorCB->setCurrentIndex(-1);
    box->addWidget(ColorCB);
    Add_Ok_Cancel(this, box, OkBtn, CancelBtn);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    connect(ColorCB, &QComboBox::currentIndexChanged, this, [this](int i) { Line_Chosen(i); });
    ColorBtn->OnChange = [this](TvnColorButton*) { Color_Changed(); };
}

void TfrmColorPicker::Line_Chosen(int Index)
{
    if (FUpdatingColor || Index < 0 || Index >= static_cast<int>(Names.size())) return;
    FUpdatingColor = true;
    ColorBtn->SetColor(Names[static_cast<std::size_t>(Index)].Color);
    FUpdatingColor = false;
}

void TfrmColorPicker::Color_Changed()
{
    if (FUpdatingColor) return;
    // Without the flag, selecting the nearest line would run Line_Chosen and replace a freely
    // chosen colour with the named one.
    FUpdatingColor = true;
    ColorCB->setCurrentIndex(Nearest_Named_Color(Names, ColorBtn->Color()));
    FUpdatingColor = false;
}

bool Pick_Named_Color(QWidget* Owner, TColor& color)
{
    std::vector<TColor_Name_Entry> names;
    bool read = false;
    Run_Guarded([&] {
        names = Read_Color_Names(true);
        // Tells a failed read from an empty table, for which the picker still opens.
        read = true;
    });
    if (!read) return false;
    TfrmColorPicker f(names, Owner);
    f.ColorBtn->SetColor(color);
    f.Color_Changed();
    if (f.exec() != QDialog::Accepted) return false;
    color = f.ColorBtn->Color();
    return true;
}
