/*
 * Adds to Qt's combo, spin, line, date and group boxes the behaviour option pages need. The spin
 * edits hold two states, the text on screen and fValue: SetValue writes both, typing changes only
 * the text, and Apply_Typed carries the text over when editing finishes or a step begins. The
 * numeric edits store no number; reading one parses the text. In both families OnChange hangs on
 * textChanged, so it fires for code as well as for typing.
 */
#include "platform/ui/Pack_Controls.h"

#include <QKeyEvent>
#include <QLocale>
#include <QStyle>
#include <QStyleOptionComboBox>

#include <algorithm>
#include <cmath>

// ---------------------------------------------------------------- TElComboBox

TElComboBox::TElComboBox(QWidget* Parent) : TComboBox(Parent), fAltButton(new QToolButton(this))
{
    fAltButton->setAutoRaise(false);
    fAltButton->setCursor(Qt::ArrowCursor);
    fAltButton->setFocusPolicy(Qt::NoFocus);
    fAltButton->resize(16, 16);
    fAltButton->hide();
    connect(fAltButton, &QToolButton::clicked, this, [this] {
        if (OnAltButtonClick) OnAltButtonClick(this);
    });
}

void TElComboBox::SetAltButtonVisible(bool Value)
{
    fAltButton->setVisible(Value);
    Place_Alt_Button();
}

void TElComboBox::SetAltButtonWidth(int Value)
{
    fAltButton->resize(Value, fAltButton->height());
    Place_Alt_Button();
}

void TElComboBox::resizeEvent(QResizeEvent* Event)
{
    TComboBox::resizeEvent(Event);
    Place_Alt_Button();
}

void TElComboBox::Place_Alt_Button()
{
    QStyleOptionComboBox opt;
    initStyleOption(&opt);
    // The style decides where the arrow is, so it is asked each time. With the arrow at 80, a
    // button 16 wide starts at 64; without an arrow it ends at the right edge.
    const QRect arrow = style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxArrow, this);
    const int w = fAltButton->width();
    const int right = arrow.isValid() ? arrow.left() : width();
    fAltButton->setGeometry(std::max(0, right - w), 1, w, std::max(1, height() - 2));
}

// ---------------------------------------------------------------- spin edits

template <class Value_Type>
TSpin_Edit<Value_Type>::TSpin_Edit(QWidget* Parent) : QAbstractSpinBox(Parent)
{
    setKeyboardTracking(false);
    connect(lineEdit(), &QLineEdit::textChanged, this, [this] {
        if (OnChange) OnChange(this);
    });
    connect(this, &QAbstractSpinBox::editingFinished, this, [this] { Apply_Typed(); });
}

template <class Value_Type>
void TSpin_Edit<Value_Type>::SetValue(Value_Type Value)
{
    fValue = Value;
    const QString t = Format(fValue);
    // Setting an equal text emits no textChanged, so OnChange is called by hand here; in the other
    // branch the signal calls it.
    if (lineEdit()->text() == t) {
        if (OnChange) OnChange(this);
    } else {
        lineEdit()->setText(t);
    }
}

template <class Value_Type>
void TSpin_Edit<Value_Type>::SetText(const std::string& Value)
{
    lineEdit()->setText(QString::fromStdString(Value));
}

template <class Value_Type>
void TSpin_Edit<Value_Type>::Apply_Typed()
{
    Value_Type v{};
    // Unreadable or out-of-range text leaves fValue alone and stays on screen, so the two can
    // differ until the next SetValue.
    if (Parse(Text(), v) && v >= MinValue && v <= MaxValue) fValue = v;
}

template <class Value_Type>
void TSpin_Edit<Value_Type>::Step_To(Value_Type Value)
{
    // SetValue does not limit, so steps are limited here. std::clamp needs the lower bound first,
    // which min and max ensure even when MinValue exceeds MaxValue.
    SetValue(std::clamp(Value, std::min(MinValue, MaxValue), std::max(MinValue, MaxValue)));
}

template <class Value_Type>
void TSpin_Edit<Value_Type>::stepBy(int Steps)
{
    // Steps start from what is typed: with value 5 and Increment 1, typed 12 steps up to 13, while
    // typed 250 above a MaxValue of 100 is passed over and gives 6.
    Apply_Typed();
    Step_To(fValue + Steps * Increment);
}

template <class Value_Type>
void TSpin_Edit<Value_Type>::keyPressEvent(QKeyEvent* Event)
{
    if (Event->key() == Qt::Key_PageUp || Event->key() == Qt::Key_PageDown) {
        Apply_Typed();
        Step_To(fValue + (Event->key() == Qt::Key_PageUp ? LargeIncrement : -LargeIncrement));
        return;
    }
    QAbstractSpinBox::keyPressEvent(Event);
}

template class TSpin_Edit<int>;
template class TSpin_Edit<double>;

TElSpinEdit::TElSpinEdit(QWidget* Parent) : TSpin_Edit<int>(Parent) { lineEdit()->setText("0"); }

bool TElSpinEdit::Parse(const std::string& Text, int& Value) const
{
    bool ok = false;
    const int v = QString::fromStdString(Text).trimmed().toInt(&ok);
    if (ok) Value = v;
    return ok;
}

TElFloatSpinEdit::TElFloatSpinEdit(QWidget* Parent) : TSpin_Edit<double>(Parent) { lineEdit()->setText(Format(0)); }

QChar TElFloatSpinEdit::Decimal_Separator() const
{
    const QString d = locale().decimalPoint();
    return d.isEmpty() ? QChar('.') : d.at(0);
}

bool TElFloatSpinEdit::Parse(const std::string& Text, double& Value) const
{
    QString t = QString::fromStdString(Text).trimmed();
    if (t.isEmpty()) return false;
    // The C locale reads the number, so the control's separator becomes a point first: 1,5 turns
    // into 1.5. Where the point is the separator, a comma is refused, as it could pass for a group
    // separator.
    if (Decimal_Separator() != QChar('.')) t.replace(Decimal_Separator(), QChar('.'));
    else if (t.contains(',')) return false;
    bool ok = false;
    const double v = QLocale::c().toDouble(t, &ok);
    if (!ok || !std::isfinite(v)) return false;
    Value = v;
    return true;
}

QString TElFloatSpinEdit::Format(double Value) const
{
    QString t = QLocale::c().toString(Value, 'f', Decimals);
    if (Decimal_Separator() != QChar('.')) t.replace(QChar('.'), Decimal_Separator());
    return t;
}

// ---------------------------------------------------------------- numeric edits

TESBBaseEdit::TESBBaseEdit(QWidget* Parent) : QLineEdit(Parent)
{
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (OnChange) OnChange(this);
    });
}

int TESBIntEdit::AsInteger() const
{
    bool ok = false;
    int v = text().trimmed().toInt(&ok);
    if (!ok) v = 0;
    // The 0 of unreadable text is limited too: bounds 1 to 10 make it 1. With an upper bound below
    // the lower one, the lower one wins.
    if (BoundsEnabled) v = std::clamp(v, BoundLower, std::max(BoundLower, BoundUpper));
    return v;
}

void TESBIntEdit::SetAsInteger(int Value) { setText(QString::number(Value)); }

double TESBFloatEdit::AsFloat() const
{
    if (IsNull()) return 0;
    QString t = text().trimmed();
    t.remove(QLocale::c().groupSeparator());
    bool ok = false;
    const double v = QLocale::c().toDouble(t, &ok);
    return ok ? v : 0;
}

void TESBFloatEdit::SetAsFloat(double Value) { setText(Format(Value)); }

bool TESBFloatEdit::IsNull() const
{
    const QString t = text().trimmed();
    return t.isEmpty() || t.compare(QString::fromStdString(NullText), Qt::CaseInsensitive) == 0;
}

void TESBFloatEdit::SetNull() { setText(QString::fromStdString(NullText)); }

void TESBFloatEdit::SetDecimals(int Value)
{
    // Both are read before the text is rewritten; the null state needs its own flag because
    // AsFloat gives 0 for it.
    const bool null = IsNull();
    const double v = AsFloat();
    fDecimals = std::max(0, Value);
    if (!null) SetAsFloat(v);
}

QString TESBFloatEdit::Format(double Value) const { return QLocale::c().toString(Value, 'f', fDecimals); }

QString TESBSciFloatEdit::Format(double Value) const { return QLocale::c().toString(Value, 'E', fDecimals); }

// ---------------------------------------------------------------- date picker, group box

TElDateTimePicker::TElDateTimePicker(QWidget* Parent) : QDateTimeEdit(Parent) { setCalendarPopup(true); }

namespace {
// Day 0 of the date-time numbers is 30 December 1899.
const QDateTime& Epoch()
{
    static const QDateTime e(QDate(1899, 12, 30), QTime(0, 0));
    return e;
}
}  // namespace

TDateTime TElDateTimePicker::DateTime() const
{
    const QDateTime d = dateTime();
    const qint64 days = Epoch().date().daysTo(d.date());
    // Whole days plus the part of the day: 1 January 1900, 06:00 is 2.25.
    return static_cast<double>(days) + d.time().msecsSinceStartOfDay() / 86400000.0;
}

void TElDateTimePicker::SetDateTime(TDateTime Value)
{
    // floor keeps the time of day positive before day 0 and matches DateTime: -0.25 is day -1 at
    // 18:00.
    const double day = std::floor(Value);
    const QDate date = Epoch().date().addDays(static_cast<qint64>(day));
    // Rounding can reach 86400000, which addMSecs would wrap to 00:00 of the same day; the min
    // below stops at the last millisecond.
    const int ms = static_cast<int>(std::llround((Value - day) * 86400000.0));
    setDateTime(QDateTime(date, QTime(0, 0).addMSecs(std::min(ms, 86399999))));
}

TElGroupBox::TElGroupBox(QWidget* Parent) : QGroupBox(Parent)
{
    setCheckable(true);
    // The children are disabled by themselves, so that their own enabled flag says so.
    connect(this, &QGroupBox::toggled, this, [this](bool on) {
        // setEnabled(false) sets the flag Own_Enabled reads. Checking enables each direct child,
        // even one disabled for another reason, so such a child has to be disabled again
        // afterwards.
        for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) w->setEnabled(on);
    });
}
