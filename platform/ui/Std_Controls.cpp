/*
 * Gives plain Qt widgets std::string texts, click callbacks and a list selection that can stay
 * empty. Panels and images paint themselves from a stored caption or picture and raise OnClick
 * from the mouse release. The combo box keeps fStyle beside Qt's editable flag, and its text
 * methods act on the typed text or on the selected item accordingly.
 */
#include "platform/ui/Std_Controls.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>

// Qt sets WA_ForceDisabled on a widget disabled by its own setEnabled(false), not on one disabled
// through its parent. Null counts as not enabled.
bool Own_Enabled(const QWidget* Control) { return Control && !Control->testAttribute(Qt::WA_ForceDisabled); }

QColor Control_Font_Color(const QWidget* Control) { return Control->palette().color(QPalette::WindowText); }

void Set_Control_Font_Color(QWidget* Control, const QColor& Color)
{
    QPalette p = Control->palette();
    // Labels, edits and buttons draw with different roles, and disabled controls with their own
    // group, so each pair gets the colour.
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) p.setColor(group, role, Color);
    Control->setPalette(p);
}

void Use_Parent_Font(QWidget* Control)
{
    // A default palette sets no role itself, so the roles fall back to the parent's.
    Control->setPalette(QPalette());
    Control->setAttribute(Qt::WA_SetPalette, false);
}

// ---------------------------------------------------------------- TBitBtn

TBitBtn::TBitBtn(QWidget* Parent) : TButton(Parent)
{
    connect(this, &QPushButton::clicked, this, [this] {
        if (OnClick) OnClick(this);
    });
}

std::string TBitBtn::Caption() const { return text().toStdString(); }
void TBitBtn::SetCaption(const std::string& Value) { setText(QString::fromStdString(Value)); }

// ---------------------------------------------------------------- TPanel

TPanel::TPanel(QWidget* Parent) : QFrame(Parent) { setFrameShape(QFrame::StyledPanel); }

void TPanel::SetCaption(const std::string& Value)
{
    fCaption = Value;
    update();
}

void TPanel::paintEvent(QPaintEvent* Event)
{
    QFrame::paintEvent(Event);
    if (fCaption.empty()) return;
    QPainter p(this);
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    p.drawText(rect(), Qt::AlignCenter, QString::fromStdString(fCaption));
}

void TPanel::mouseReleaseEvent(QMouseEvent* Event)
{
    QFrame::mouseReleaseEvent(Event);
    // A release outside the panel is no click, so dragging off cancels it.
    if (Event->button() == Qt::LeftButton && rect().contains(Event->position().toPoint()) && OnClick) OnClick(this);
}

// ---------------------------------------------------------------- TImage

TImage::TImage(QWidget* Parent) : QWidget(Parent) {}

QImage& TImage::Picture()
{
    // At least 1 by 1, since an empty QImage is null and cannot be painted on.
    const QSize s = size().isEmpty() ? QSize(1, 1) : size();
    // A new size discards the drawing, so callers must draw the whole picture again after a
    // resize. They also call update() themselves, as nothing here schedules a repaint.
    if (fPicture.size() != s) {
        fPicture = QImage(s, QImage::Format_RGB32);
        fPicture.fill(Qt::white);
    }
    return fPicture;
}

void TImage::SetTransparent(bool Value)
{
    fTransparent = Value;
    update();
}

void TImage::paintEvent(QPaintEvent*)
{
    if (fPicture.isNull()) return;
    QPainter p(this);
    if (fTransparent) p.setOpacity(0.35);
    p.drawImage(rect(), fPicture);
}

void TImage::mouseReleaseEvent(QMouseEvent* Event)
{
    QWidget::mouseReleaseEvent(Event);
    if (Event->button() == Qt::LeftButton && rect().contains(Event->position().toPoint()) && OnClick) OnClick(this);
}

// ---------------------------------------------------------------- TComboBox

TComboBox::TComboBox(QWidget* Parent) : QComboBox(Parent) {}

std::vector<std::string> TComboBox::Items() const
{
    std::vector<std::string> r;
    for (int i = 0; i < count(); ++i) r.push_back(itemText(i).toStdString());
    return r;
}

void TComboBox::SetItems(const std::vector<std::string>& Items)
{
    clear();
    for (const auto& s : Items) addItem(QString::fromStdString(s));
    // Qt selects the first item put into an empty list; this undoes it.
    setCurrentIndex(-1);
}

void TComboBox::AddItem(const std::string& Item)
{
    // Read before the insertion, because only an item added to an empty list gets selected by Qt;
    // later additions keep the selection.
    const bool was_empty = count() == 0;
    addItem(QString::fromStdString(Item));
    // A VCL list keeps nothing selected when items are added.
    if (was_empty && fStyle == csDropDownList) setCurrentIndex(-1);
}

int TComboBox::IndexOf(const std::string& Text) const
{
    const QString t = QString::fromStdString(Text);
    for (int i = 0; i < count(); ++i)
        if (itemText(i).compare(t, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

void TComboBox::SetItemIndex(int Index) { setCurrentIndex(Index >= 0 && Index < count() ? Index : -1); }

std::string TComboBox::Text() const
{
    if (isEditable()) return currentText().toStdString();
    return currentIndex() < 0 ? std::string() : itemText(currentIndex()).toStdString();
}

void TComboBox::SetText(const std::string& Value)
{
    const QString v = QString::fromStdString(Value);
    if (isEditable()) {
        setEditText(v);
        return;
    }
    // Case counts here, unlike in IndexOf: with an item "On", the text "on" clears the selection
    // though IndexOf finds it.
    setCurrentIndex(findText(v, Qt::MatchExactly));
}

void TComboBox::SetStyle(TComboBoxStyle Value)
{
    fStyle = Value;
    // Text and SetText ask isEditable while AddItem asks fStyle, so the two must change together.
    setEditable(Value == csDropDown);
}
