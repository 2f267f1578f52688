#pragma once
// The user's number and date format of a locale for the life of the object; the previous one
// comes back afterwards.

#include "core/Conversions.h"

#include <QLocale>

class User_Locale {
public:
    explicit User_Locale(const QLocale& locale) : saved_(User_Format)
    {
        Set_User_Format(Format_Settings_From_Locale(locale));
    }
    ~User_Locale() { Set_User_Format(saved_); }
    User_Locale(const User_Locale&) = delete;
    User_Locale& operator=(const User_Locale&) = delete;

private:
    TFormatSettings saved_;
};
