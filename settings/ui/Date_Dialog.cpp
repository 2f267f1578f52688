/*
 * Converts between day numbers and QDateTime, and wraps a date-time picker in a dialog that reads
 * and writes such numbers. Date and SetDate go through the two conversions, which work in UTC like
 * the picker, so the clock time shown is the one stored.
 */
#include "settings/ui/Date_Dialog.h"

#include <QCalendarWidget>
#include <QDateTimeEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTextCharFormat>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

const QDate Scale_Zero(1899, 12, 30);

}  // namespace

QDateTime Date_Time_Of(TDateTime Value)
{
    const double days = std::trunc(Value);
    const double fraction = std::fabs(Value - days);
    // A fraction just under 1 can round up to 86400000, which QTime would wrap to midnight of the
    // same day; the cap below holds it at 23:59:59.999.
    const qint64 ms = static_cast<qint64>(std::llround(fraction * 86400000.0));
    // Universal time: a date-time of the scale never falls into a daylight-saving gap.
    return QDateTime(Scale_Zero.addDays(static_cast<qint64>(days)),
                     QTime(0, 0).addMSecs(static_cast<int>(std::min<qint64>(ms, 86399999))), Qt::UTC);
}

TDateTime Date_Time_Value(const QDateTime& Value)
{
    const QDateTime utc = Value.toUTC();
    const double days = static_cast<double>(Scale_Zero.daysTo(utc.date()));
    const double fraction = utc.time().msecsSinceStartOfDay() / 86400000.0;
    // Before day 0 the time is subtracted, mirroring Date_Time_Of: 29 December 1899 06:00 is -1 -
    // 0.25 = -1.25.
    return days >= 0 ? days + fraction : days - fraction;
}

TdlgDate::TdlgDate(QWidget* Parent) : QDialog(Parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName("dlgDate");
    setWindowTitle("Select Date");
    auto* box = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel("Date:", this));
    edtDate = new QDateTimeEdit(this);
    edtDate->setObjectName("edtDate");
    edtDate->setCalendarPopup(true);
    const QLocale locale;
    edtDate->setDisplayFormat(locale.dateFormat(QLocale::ShortFormat) + " " + locale.timeFormat(QLocale::LongFormat));
    // Qt's picker starts at the year 100, later than the scale's first day (1 January 1).
    edtDate->setMinimumDateTime(std::max(Date_Time_Of(-693593), QDateTime(QDate(100, 1, 1), QTime(0, 0), Qt::UTC)));
    edtDate->setTimeSpec(Qt::UTC);
    edtDate->setMaximumDateTime(QDateTime(Scale_Zero.addDays(999999), QTime(23, 59, 59, 999), Qt::UTC));
    QTextCharFormat weekend;
    weekend.setForeground(Qt::red);
    // calendarWidget() returns null unless the calendar pop-up is on and the format shows a date,
    // so both are set earlier.
    edtDate->calendarWidget()->setWeekdayTextFormat(Qt::Saturday, weekend);
    edtDate->calendarWidget()->setWeekdayTextFormat(Qt::Sunday, weekend);
    row->addWidget(edtDate, 1);
    box->addLayout(row);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    bbtnOk = new QPushButton("OK", this);
    bbtnOk->setObjectName("bbtnOk");
    bbtnOk->setDefault(true);
    bbtnCancel = new QPushButton("Cancel", this);
    bbtnCancel->setObjectName("bbtnCancel");
    buttons->addWidget(bbtnOk);
    buttons->addWidget(bbtnCancel);
    box->addLayout(buttons);
    connect(bbtnOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(bbtnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Returns what the picker holds, whichever button closed the dialog; the caller has to check the
// result.
TDateTime TdlgDate::Date() const { return Date_Time_Value(edtDate->dateTime()); }

void TdlgDate::SetDate(TDateTime Value) { edtDate->setDateTime(Date_Time_Of(Value)); }
