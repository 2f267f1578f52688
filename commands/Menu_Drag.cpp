/*
 * Turns a press and a move on a menu item into the drag of its command, and carries the command
 * number as MIME data. Button_Down sets a candidate, Mouse_Move makes it pending, End_Popup
 * reports the pending drag without clearing it, and Start_Drag consumes it. A drop target reads
 * the number back with Menu_Command_Of.
 */
#include "commands/Menu_Drag.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <string>

void TMenu_Drag_Gesture::Button_Down(const TMenu_Drag_Item* Item, int X, int Y)
{
    FCandidate = false;
    if (!Item) return;
    FDownX = X;
    FDownY = Y;
    if (!Item->Enabled || Item->Has_Submenu || !Item->Has_Click || Item->Tag == 0) return;
    FCommand = Item->Tag;
    FCandidate = FCanDrag && FCanDrag(Item->Tag);
}

bool TMenu_Drag_Gesture::Mouse_Move(int X, int Y, bool Left_Held, int Drag_Width, int Drag_Height)
{
    if (!FCandidate || !Left_Held) return false;
    // One axis reaching its limit is enough: with both limits 4, a move by (4, 0) starts the drag
    // and (3, 3) does not.
    if (std::abs(X - FDownX) < Drag_Width && std::abs(Y - FDownY) < Drag_Height) return false;
    FCandidate = false;
    FPending = true;
    return true;
}

bool TMenu_Drag_Gesture::End_Popup()
{
    FCandidate = false;
    return FPending;
}

bool TMenu_Drag_Gesture::Start_Drag(bool Left_Held, bool Escape_Held, bool Button_Usable)
{
    if (!FPending) return false;
    // Cleared before the conditions are tested, so a refused start is not tried again.
    FPending = false;
    return Left_Held && !Escape_Held && Button_Usable;
}

TMenu_Command_Drag::TMenu_Command_Drag(int ACommand) : Command(ACommand)
{
    setData(Menu_Command_Mime_Type, QByteArray::number(ACommand));
}

bool Menu_Command_Of(const QMimeData* Data, int& Command)
{
    if (!Data) return false;
    if (const auto* drag = qobject_cast<const TMenu_Command_Drag*>(Data)) {
        Command = drag->Command;
        return true;
    }
    if (!Data->hasFormat(Menu_Command_Mime_Type)) return false;
    bool ok = false;
    const int number = Data->data(Menu_Command_Mime_Type).trimmed().toInt(&ok);
    if (!ok) return false;
    Command = number;
    return true;
}

bool Playlist_Add_Can_Drag(int Command)
{
    // The binary search needs this list in ascending order.
    static const int commands[] = {12,  88,  158, 190, 456, 488, 497, 533, 633, 635, 659, 731, 740, 747,
                                   797, 811, 917, 931, 932, 933, 965, 989, 999, 1094, 1095};
    return std::binary_search(std::begin(commands), std::end(commands), Command);
}
