#pragma once
// The "Select Date" dialog: a date and time picker (the user's short date and long time, a
// pop-up calendar) from 1 January 100 (the toolkit's earliest) to the last day of the date
// scale, in the year 4637, with OK and Cancel.

#include "platform/DbTypes.h"

#include <QDateTime>
#include <QDialog>

class QDateTimeEdit;
class QPushButton;

class TdlgDate : public QDialog {
public:
    explicit TdlgDate(QWidget* Parent = nullptr);
    // The picker's value as a date-time number (days since 30 December 1899).
    TDateTime Date() const;
    void SetDate(TDateTime Value);

    QDateTimeEdit* edtDate = nullptr;
    QPushButton* bbtnOk = nullptr;
    QPushButton* bbtnCancel = nullptr;
};

// Day numbers (day 0 is 30 December 1899; a negative number's fraction is its time of day, as
// the platform's date scale has it) and the date-times of the pickers, in universal time.
QDateTime Date_Time_Of(TDateTime Value);
TDateTime Date_Time_Value(const QDateTime& Value);
