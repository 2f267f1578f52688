/*
 * Builds small pieces of option pages and hands back the controls that a caller may need to keep.
 * Pages and groups carry a vertical layout, which Rows fetches so that the other helpers can stack
 * controls in call order. The form helpers instead add a prompt and an edit to a QFormLayout
 * supplied by the caller, who must place that layout on the page.
 */
#pragma once
// Layout helpers shared by the output and ledger option frames: left-tabbed page controls whose
// sheets stack rows, titled groups holding one file edit, prompt rows on form layouts and sets
// of named radio buttons. Every control gets an object name where it is made.

#include "Frames/ui/Frame_Controls.h"
#include "Frames/ui/Page_Master.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <string>
#include <vector>

namespace Output_Controls {

// The layout made here is not stored, because handing it the sheet as parent installs it; Rows
// depends on it later.
inline TElTabSheet* Sheet(TElPageControl* Control, const char* Name, const char* Caption, int Image)
{
    auto* s = new TElTabSheet(Control, Caption);
    s->setObjectName(Name);
    s->SetImageIndex(Image);
    new QVBoxLayout(s);
    return s;
}

inline TElPageControl* Left_Tabs(QWidget* Parent, const char* Name)
{
    auto* pc = Named<TElPageControl>(Parent, Name);
    pc->setTabPosition(QTabWidget::West);
    return pc;
}

// The cast is unchecked, so W must already own a QVBoxLayout. On a widget without a layout this
// returns null, and adding a row through it would crash.
inline QVBoxLayout* Rows(QWidget* W)
{
    return static_cast<QVBoxLayout*>(W->layout());
}

// A titled group holding one file edit.
inline TVNFileEdit* File_Box(QWidget* Page, const char* Group_Name, const char* Title, const char* Edit_Name,
                        TElGroupBox** Group = nullptr)
{
    TElGroupBox* g = Named_Group(Page, Group_Name, Title);
    TVNFileEdit* f = Named_File_Edit(g, Edit_Name);
    Rows(g)->addWidget(f);
    Rows(Page)->addWidget(g);
    // Wanted by callers that switch the whole group on and off together with its edit.
    if (Group) *Group = g;
    return f;
}

template <class T>
T* Add_Row(QWidget* Page, T* Control)
{
    Rows(Page)->addWidget(Control);
    return Control;
}

inline TESBPosFloatEdit* Form_Float(QFormLayout* Form, QWidget* Parent, const char* Name, const char* Prompt, int Decimals,
                             const char* Suffix = nullptr)
{
    TESBPosFloatEdit* e = Named_Float_Edit(Parent, Name, Decimals);
    if (Suffix) {
        auto* line = new QHBoxLayout;
        line->addWidget(e);
        line->addWidget(new QLabel(Suffix, Parent));
        // The stretch takes up spare width, so the suffix stays next to the edit.
        line->addStretch(1);
        Form->addRow(new QLabel(Prompt, Parent), line);
    } else {
        Form->addRow(new QLabel(Prompt, Parent), e);
    }
    return e;
}

inline TESBIntEdit* Form_Int(QFormLayout* Form, QWidget* Parent, const char* Name, TLabel** Prompt_Out, const char* Prompt)
{
    auto* e = Named<TESBIntEdit>(Parent, Name);
    // The prompt's object name derives from the edit's: Resolution gives Resolution_Prompt.
    auto* p = Named<TLabel>(Parent, (std::string(Name) + "_Prompt").c_str(), Prompt);
    Form->addRow(p, e);
    if (Prompt_Out) *Prompt_Out = p;
    return e;
}

// The Automatic / Manual naming buttons of the Save pages.
inline void Naming_Buttons(QWidget* Page, TRadioButton*& Automatic, TRadioButton*& Manual,
                           const char* Automatic_Caption = "Automatic*",
                           const char* Manual_Caption = "Manual: Based on file name specified below.")
{
    // Radio buttons exclude each other among siblings, so both get this panel as parent.
    auto* panel = Named<TPanel>(Page, "Naming_Panel");
    auto* v = new QVBoxLayout(panel);
    Automatic = Named<TRadioButton>(panel, "Automatic", Automatic_Caption);
    Manual = Named<TRadioButton>(panel, "Manual", Manual_Caption);
    v->addWidget(Automatic);
    v->addWidget(Manual);
    Rows(Page)->addWidget(panel);
}

inline TLabel* Note(QWidget* Page, const char* Name, const char* Text)
{
    auto* l = Named<TLabel>(Page, Name, Text);
    l->setWordWrap(true);
    Rows(Page)->addWidget(l);
    return l;
}

// Object names are the prefix plus the position, so prefix Pen_ gives Pen_0, Pen_1 and so on, and
// the result keeps caption order.
inline std::vector<TRadioButton*> Buttons(QWidget* Parent, QLayout* Layout, const std::vector<const char*>& Captions,
                                   const char* Name_Prefix)
{
    std::vector<TRadioButton*> out;
    for (std::size_t i = 0; i < Captions.size(); ++i) {
        auto* b = Named<TRadioButton>(Parent, (std::string(Name_Prefix) + std::to_string(i)).c_str(), Captions[i]);
        Layout->addWidget(b);
        out.push_back(b);
    }
    return out;
}

}  // namespace Output_Controls
