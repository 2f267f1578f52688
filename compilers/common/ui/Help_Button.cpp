/*
 * Makes a flat "?" tool button whose menu opens at once on a press.
 */
#include "compilers/common/ui/Help_Button.h"

#include "Frames/ui/Frame_Controls.h"

#include <QToolButton>

QToolButton* Make_Help_Button(QWidget* Parent, const char* Name)
{
    auto* b = Named<QToolButton>(Parent, Name);
    b->setText("?");
    b->setAutoRaise(true);
    b->setPopupMode(QToolButton::InstantPopup);
    return b;
}
