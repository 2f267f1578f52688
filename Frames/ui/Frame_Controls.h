#pragma once
// Small makers of the named controls option frames are built from: the object name is what
// tests and the enable rules find a control by, so every control gets one where it is made.

#include "platform/ui/Pack_Controls.h"
#include "platform/ui/Std_Controls.h"
#include "settings/ui/File_Edit.h"

#include <QVBoxLayout>

#include <QString>

template <class T>
T* Named(QWidget* Parent, const char* Name, const char* Caption = nullptr)
{
    auto* w = new T(Parent);
    w->setObjectName(Name);
    if constexpr (requires { w->setText(QString()); })
        if (Caption) w->setText(Caption);
    return w;
}

inline TESBPosFloatEdit* Named_Float_Edit(QWidget* Parent, const char* Name, int Decimals)
{
    auto* e = Named<TESBPosFloatEdit>(Parent, Name);
    e->SetDecimals(Decimals);
    return e;
}

inline TElSpinEdit* Named_Spin(QWidget* Parent, const char* Name, int Min, int Max)
{
    auto* s = Named<TElSpinEdit>(Parent, Name);
    s->MinValue = Min;
    s->MaxValue = Max;
    s->Increment = 1;
    return s;
}

// A group box with a vertical layout for its rows.
inline TElGroupBox* Named_Group(QWidget* Parent, const char* Name, const char* Title)
{
    auto* g = Named<TElGroupBox>(Parent, Name);
    g->setTitle(Title);
    new QVBoxLayout(g);
    return g;
}

inline TVNFileEdit* Named_File_Edit(QWidget* Parent, const char* Name)
{
    auto* e = new TVNFileEdit(Parent);
    e->setObjectName(Name);
    return e;
}
