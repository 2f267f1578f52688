// The gesture of dragging a command out of a menu, its payload, and the playlist's "Add" menu
// predicate.

#include "commands/Menu_Drag.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

const TCan_Drag_Menu_Command Even = [](int c) { return c % 2 == 0; };

TEST(MenuDragGesture, OnlyAnEnabledCommandItemThatThePredicateLetsBecomesACandidate)
{
    struct Case {
        const char* what;
        TMenu_Drag_Item item;
        bool with_predicate;
        bool candidate;
        int command;  // FCommand afterwards (starts at 0)
    };
    const Case cases[] = {
        {"draggable", {true, false, true, 12}, true, true, 12},
        {"predicate false", {true, false, true, 13}, true, false, 13},
        {"no predicate", {true, false, true, 12}, false, false, 12},
        {"disabled", {false, false, true, 12}, true, false, 0},
        {"sub-menu heading", {true, true, true, 12}, true, false, 0},
        {"no click action", {true, false, false, 12}, true, false, 0},
        {"tag 0", {true, false, true, 0}, true, false, 0},
    };
    for (const Case& c : cases) {
        TMenu_Drag_Gesture g(c.with_predicate ? Even : nullptr);
        g.Button_Down(&c.item, 100, 100);
        EXPECT_EQ(g.Candidate(), c.candidate) << c.what;
        EXPECT_EQ(g.Command(), c.command) << c.what;
        // Whatever is not a candidate never starts a drag.
        EXPECT_EQ(g.Mouse_Move(200, 200, true, 4, 4), c.candidate) << c.what;
        EXPECT_EQ(g.End_Popup(), c.candidate) << c.what;
        EXPECT_EQ(g.Start_Drag(true, false, true), c.candidate) << c.what;
    }

    // A press over no item keeps the last command but is no candidate; a tag-0 item likewise.
    TMenu_Drag_Gesture g(Even);
    const TMenu_Drag_Item item{true, false, true, 40};
    g.Button_Down(&item, 0, 0);
    g.Button_Down(nullptr, 0, 0);
    EXPECT_FALSE(g.Candidate());
    EXPECT_EQ(g.Command(), 40);
}

TEST(MenuDragGesture, TheMoveMustLeaveTheDragRectangleWithTheButtonHeld)
{
    const TMenu_Drag_Item item{true, false, true, 12};
    TMenu_Drag_Gesture g(Even);
    g.Button_Down(&item, 100, 100);
    EXPECT_FALSE(g.Mouse_Move(103, 97, true, 4, 4));  // inside on both axes
    EXPECT_FALSE(g.Mouse_Move(110, 100, false, 4, 4));  // button not held
    EXPECT_TRUE(g.Candidate());
    EXPECT_TRUE(g.Mouse_Move(100, 104, true, 4, 4));  // the height reached: outside
    EXPECT_FALSE(g.Candidate());
    EXPECT_TRUE(g.Pending());
    EXPECT_FALSE(g.Mouse_Move(120, 120, true, 4, 4));  // once only

    // A release or a key before the threshold returns to idle.
    for (int kind = 0; kind < 2; ++kind) {
        TMenu_Drag_Gesture h(Even);
        h.Button_Down(&item, 100, 100);
        if (kind == 0) h.Button_Up();
        else h.Key_Down();
        EXPECT_FALSE(h.Mouse_Move(150, 150, true, 4, 4)) << kind;
        EXPECT_FALSE(h.End_Popup()) << kind;
    }
}

TEST(MenuDragGesture, TheStartAfterTheMenuClosedNeedsTheButtonNoEscapeAndAUsableButton)
{
    struct Case {
        bool left_held, escape_held, usable, starts;
    };
    const Case cases[] = {
        {true, false, true, true},
        {false, false, true, false},  // released before the menu finished closing
        {true, true, true, false},    // Escape held
        {true, false, false, false},  // opened by code, or the button disabled or gone
    };
    const TMenu_Drag_Item item{true, false, true, 12};
    for (const Case& c : cases) {
        TMenu_Drag_Gesture g(Even);
        g.Button_Down(&item, 0, 0);
        ASSERT_TRUE(g.Mouse_Move(50, 0, true, 4, 4));
        ASSERT_TRUE(g.End_Popup());
        EXPECT_EQ(g.Start_Drag(c.left_held, c.escape_held, c.usable), c.starts);
        EXPECT_FALSE(g.Pending());
        EXPECT_FALSE(g.Start_Drag(true, false, true));  // a second posted start does nothing
    }
}

TEST(MenuDragPayload, CarriesTheCommandNumberAsObjectAndAsMimeText)
{
    int command = -1;
    TMenu_Command_Drag drag(497);
    EXPECT_TRUE(Menu_Command_Of(&drag, command));
    EXPECT_EQ(command, 497);
    EXPECT_EQ(drag.data(Menu_Command_Mime_Type), QByteArray("497"));

    QMimeData copied;
    copied.setData(Menu_Command_Mime_Type, "731");
    EXPECT_TRUE(Menu_Command_Of(&copied, command));
    EXPECT_EQ(command, 731);

    QMimeData text, garbage;
    text.setText("731");
    garbage.setData(Menu_Command_Mime_Type, "seven");
    command = -1;
    EXPECT_FALSE(Menu_Command_Of(&text, command));
    EXPECT_FALSE(Menu_Command_Of(&garbage, command));
    EXPECT_FALSE(Menu_Command_Of(nullptr, command));
    EXPECT_EQ(command, -1);
}

TEST(MenuDragPayload, PlaylistAddMenuLetsItsListedCommands)
{
    for (int c : {12, 88, 158, 731, 931, 932, 933, 1094, 1095}) EXPECT_TRUE(Playlist_Add_Can_Drag(c)) << c;
    for (int c : {0, 11, 930, 934, 1096}) EXPECT_FALSE(Playlist_Add_Can_Drag(c)) << c;
}

}  // namespace
