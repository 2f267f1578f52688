/*
 * Builds the drop-down menu of a tool button from a text list of command numbers and paints it in
 * its own style. Show_Popup_Builder_Menu colours the button and, if it has no menu yet, lets a
 * TPopup_Builder pick the list by the button's object name and parse it into nested menus.
 * Previous_Level_Parent remembers the latest entry of each depth, so entries must be added in list
 * order. A click runs the caller's handler or else the shared launcher. One shared
 * TDraw_Popup_Item measures and draws the items.
 */
#include "commands/ui/Popup_Builder.h"

#include "commands/Command_Features.h"
#include "commands/ui/Menu_Drag_Controller.h"
#include "settings/ui/Icon_Module.h"
#include "commands/dmCommand.h"
#include "platform/Dialogs.h"
#include "settings/ui/App_Windows.h"
#include "settings/Settings.h"

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QMenu>
#include <QPainter>
#include <QStyleOptionMenuItem>
#include <QToolButton>

#include <cctype>
#include <map>
#include <utility>

namespace {

// The menu lists, one per button name: numbers are commands, "|" a separator, braces
// hold the entries one level deeper, a quoted caption is a heading whose braces are its
// sub-menu, and "*" marks an item that always takes the default click action.
const std::map<std::string, std::string, std::less<>>& Menu_Lists()
{
    // The map is built once, on first use, and then stays, so Find_List can hand out pointers into
    // it. A brace must follow the entry it belongs to: Add_Entries attaches its contents to the
    // latest entry one level up.
    static const std::map<std::string, std::string, std::less<>> lists = {
        {"Boremaps_Button",
         "93, 94 | 463, 464 | 1013 | 1001 | 368, 367"},
        {"Striplogs_Button",
         "769, 770, 465, 470, 466 | 460, 469 | 411, 410 | 528, 529, 781 | 206, 95 | 990 | 100, 133, 498, 843, 996"},
        {"Lithology_Button",
         "454 | 450 | 447, 449, 448, 440 | 452, 446, 443 | 453, 438, 995 { 997, 441 }, 442 | 1072, 451, 1032, 1006 | 1096, 439, 434, 433"},
        {"Stratigraphy_Button",
         "765, 425 | 757, 1022 | 759, 848 { 761, 851 }, 760, 50 { 755, 767 | 753, 754 } | 764, 758 | 763, 160, 362, 363 | 766, 762, 748 | 752, 756, 163"},
        {"Idata_Button",
         "351 | 347 | 343, 852 { 346, 853 }, 344, 339 | 350, 342 | 349, 341, 348, 1066, 1069 | 352 | 338, 340, 345"},
        {"Pdata_Button",
         "519 | 514 | 510, 854 { 513, 855 }, 511, 505 | 518, 509 | \"Statistics && Charts\" { 517, 506, 507, 516, 1067, 1070 }, \"Data Transformations\" { 512, 1016, 515, 504, 508 }, \"Conversions && Analysis\" { 241, 500, 1073, 444, 445 }"},
        {"Tdata_Button",
         "794 | 790, 913 | 787, 856 { 789, 857 }, 788, 784 | 793, 786 | 792, 785, 791, 1100, 127, 128, 783, 1068, 1071 | 795, 1023"},
        {"Fractures_Button",
         "237 | 234, 236, 235, 232 | 238, 233 | 467, 602 | 468, 744"},
        {"Aquifers_Button",
         "82 | 81 | 77 | 78, 80, 79 | 76 | 118, 119, 117"},
        {"Colors_Button",
         "156 | 151, 155, 152, 149 | 157, 150 | 159, 584"},
        {"Vectors_Button",
         "136"},
        {"Production_Button",
         "548, 547, 549, 545, 546"},
        {"Grid_Button",
         "15 { 842, 1050, 845 | 1079, 430, 523, 1043 | 296 | 428 | 369 } | 286, 971, 972 | 21 { 304, 305 }, 314, 18 { 289, 312 } | 16 { 270, 255, 257 | 264, 258 | 265, 273 | 804, 805 }, 20 { 978, 960, 285, 308, 1052 }, 22 { 322, 485 | 894 | 1081, 294, 297, 309 | 302, 321, 481 | 284 | 992 | 282 }, 19 { 256, 987, 226, 986, 298, 299, 303, 306, 1037 { 307, 1036 }, 310, 319, 30 } | 1057 { 1074, 1058, 1039, 295 }, 17 { 279, 280, 259, 263, 261, 1085, 269, 941, 260, 267, 266, 268, 278, 275, 276, 277, 281 | 326 } | 287, 249 | 272, 274, 316, 317, 1005 | 301"},
        {"Solid_Button",
         "41 { 846 | 220, 193, 825, 524, 1047, 1060 | 1051, 315, 964 | 704 } | 194, 906, 984, 1009 | 715, 722, 716 | 698 | 713, 1020 | 46 { 979, 975 | 719, 994 }, 47 { 726, 897, 895, 702 | 711, 725, 1077 | 1082, 720, 705 | 993 | 706 }, 43 { 717, 691, 727 | 694, 1034, 455, 985, 1000, 714 | 896, 977, 708 | 729, 718 | 721, 724 | 730, 688 | 227 }, 45 { 689 | 709, 710, 707, 728 | 692 }, 40 { 681, 918 | 1004 | 682, 687, 712, 1062, 686, 292, 683 | 930 } | 44 { 476, 703, 271 }, 42 { 327, 922, 1046, 697 } | 695, 696"},
        {"Volumetrics_Button",
         "216 | 596, 1091 | 324, 325 | 214, 1097 | 912, 959"},
        {"Map_Button",
         "777 | 807 | 89, 531, 1018, 738, 134, 1083 | 358 | 429, 534, 522, 1012, 671 | 142, 424, 538"},
        {"Three_D_Button",
         "540 | 1054 | 215 | 542, 357, 539, 521, 535, 809 | 332, 828 | 495, 806 | 48 { 733, 732 | 735, 734 | 737, 736 }"},
        {"Earth_Button",
         "390, 370, 373, 374 | 371, 391, 402 | 403, 404, 407 | 393, 405, 406 | 394, 395, 396 | 400, 401, 412 | 914, 915"},
        {"Hydro_Button",
         "197, 198, 1003 | 333 | 290, 291, 262, 818 | 1080, 228"},
        {"HydroChem_Button",
         "200, 532, 1024, 745, 746 | 361, 796 | 921"},
        {"Linears_Button",
         "87, 840 | 431, 432 | 544, 819"},
        {"Planes_Button",
         "743, 1017 | 192 | 376, 375 | 161, 800 | 90, 91, 536, 603, 768 | 191"},
        {"Stats_Button",
         "815 | 491, 741 | 328, 486, 1078 | 666, 1090 | 798, 799 | 847, 820 | 678 | 1019, 57, 665 | 1061, 1065 | 581"},
        {"Survey_Button",
         "775, 772, 776, 773, 774 | 808 | 841, 672, 1048 | 482 | 141, 423"},
        {"Coords_Button",
         "408 | 168, 167 | 541, 839, 844 | 86, 559 | 595, 604, 670 | 739 | 457 | 742 | 801"},
        {"Misc_Button",
         "1076, 1055, 6, 988, 968 | 980* { 814 }"},
        {"Tools_2D_Button",
         "143, 885, 58, 479, 594, 889 | 36 { 64, 195, 202, 675 }, 35 { 570, 560, 574, 563, 866 { 575, 564, 577, 579 }, 892 { 567, 576 }, 568, 878, 572, 566 }"},
        {"Embellish_Button",
         "60, 61, 62, 63"},
        {"Tools_3D_Button",
         "1045, 135, 919, 911, 1092"},
        {"Animate_Button",
         "162, 902 | 300, 900 | 905, 907, 1099, 940, 1031 | 909, 898, 530 | 26 { 385, 386, 387, 413 | 384, 388 | 389 | 144, 372 }, 377, 380, 383"},
        {"Images_Button",
         "355, 356 | 196, 11 { 330, 331 }, 54 { 824, 827 | 178, 1015 { 585, 1014 } | 826 }, 527 | 526, 184, 1040, 587 | | 27 { 378, 379, 409 | 381, 382 | 415, 416, 414, 366 | 392 } | 1063"},
        {"GU_Edit_Button",
         "627, 625, 645, 631, 628, 626, 652 | 700, 701 | 635, 636, 633, 634 |"},
        {"GU_Columns_Button",
         "618, 615 | 612, 883, 613, 614 | 620, 617, 616, 815, 629 | 630, 649, 492 | 623"},
        {"GU_Rows_Button",
         "651, 650 | 641, 642, 640 | 653, 654"},
        {"GU_Search_Button",
         "637, 638, 639 | 459"},
        {"BM_File_Button",
         "88, 597, 961 | 83 | 139, 590, 916 | 3 { 56 { 831, 55 { 880, 832, 833, 834, 835, 838, 1088, 34, 837, 882 } }, 179, 8 { 810, 7 { 881, 171, 172, 173, 174, 177, 1087, 32, 176, 870 } } | 471 | 65 | 146, 13 { 239, 240 }, 247, 520 | 14 { 243, 244, 245 }, 24 { 353, 354 }, 365, 802 | 29 { 422, 420 }, 23, 583 | 970 }, 2 { 4 { 97, 98, 96, 1033 } | 951 { 437, 946 }, 953 { 751, 949 }, 923 { 337, 926, 945 }, 364, 925 { 782, 927, 948 }, 1089, 924 { 503, 928, 947 }, 558, 952 { 231, 944 }, 950 { 75, 943 }, 829, 147, 822 } | 120, 138, 125, 502"},
        {"BM_Edit_Button",
         "121 | 108, 113, 110 | 105, 104, 123, 107 | 112, 109 | \"Selection\" { 893, 205, 811 }, \"Coordinates && Depths\" { 669, 59, 101, 102 | 131, 130 }, \"Symbols\" { 817, 1086 }, \"Data\" { 166, 111, 148 }"},
        {"BM_View_Button",
         "114, 124 | 116 | 115, 458 | 99, 106, 129 | 132 | 103 | 126, 122"},
        {"Fault_Display_Button",
         "874, 217"},
        {"Fault_Import_Button",
         "189, 868, 956, 873, 957, 872, 955, 939, 869, 164, 849, 910 | 963"},
        {"Fault_Export_Button",
         "871, 958, 1025, 1026, 1029, 1030, 890"},
        {"Project_Folder_Button",
         "490, 494, 589, 483, 591 | 823, 674 | 183 | 88, 597, 961"},
        {"Setup_Button",
         "543 | 474, 473 | 475"},
    };
    return lists;
}

std::string Lower(std::string s)
{
    // The cast to unsigned char is needed because std::tolower is undefined for negative char
    // values, which non-ASCII bytes can have.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Compares without regard to case, so the map's own lookup cannot serve and the lists are scanned
// one by one. Null means that no list has this name.
const std::string* Find_List(const std::string& name)
{
    const std::string key = Lower(name);
    for (const auto& [button, list] : Menu_Lists())
        if (Lower(button) == key) return &list;
    return nullptr;
}

// Holds the one launcher shared by all the menus. As a local static it exists whenever it is first
// asked for, whatever the start-up order; it is empty until one is set.
std::function<void(int)>& Launcher()
{
    static std::function<void(int)> launcher;
    return launcher;
}

void Default_Action(int Command)
{
    // Taking the focus away ends a pending cell edit before the command reads the datasheet.
    if (QWidget* main = Main_Window()) main->setFocus();
    else if (QWidget* focus = QApplication::focusWidget()) focus->clearFocus();
    // With no launcher set, the click ends after the focus change.
    if (Launcher()) Launcher()(Command);
}

// Expects the short title, so a match does not depend on whether the menu shows long captions.
// "Select All" becomes "select all" and gives Ctrl+A; an unlisted title gives an empty sequence,
// which means no shortcut.
QKeySequence Standard_Shortcut(const std::string& short_title)
{
    const std::string t = Lower(short_title);
    if (t == "cut") return QKeySequence(Qt::CTRL | Qt::Key_X);
    if (t == "copy") return QKeySequence(Qt::CTRL | Qt::Key_C);
    if (t == "paste") return QKeySequence(Qt::CTRL | Qt::Key_V);
    if (t == "select all") return QKeySequence(Qt::CTRL | Qt::Key_A);
    if (t == "delete") return QKeySequence(Qt::Key_Delete);
    return QKeySequence();
}

// Marks the button as open with white on blue, or puts back the application's button colour with
// black text. Build and Show_Popup_Builder_Menu switch it on, and the menu's aboutToHide switches
// it off.
void Paint_Button(QToolButton* button, bool open)
{
    QPalette pal = button->palette();
    pal.setColor(QPalette::Button, open ? QColor(Qt::blue) : QApplication::palette().color(QPalette::Button));
    pal.setColor(QPalette::ButtonText, open ? QColor(Qt::white) : QColor(Qt::black));
    button->setPalette(pal);
    // The background must be filled automatically for the blue to show behind the button.
    button->setAutoFillBackground(open);
}

// The datasheet frame of a datasheet-page button sits three parent levels above it.
bool Is_Main_Datasheet_Frame(QToolButton* button)
{
    QWidget* w = button;
    // The walk stops at a missing parent, so a button with fewer than three ancestors is simply
    // not on a datasheet.
    for (int i = 0; i < 3 && w; ++i) w = w->parentWidget();
    if (!w) return false;
    const std::string name = Lower(w->objectName().toStdString());
    // rfind with position 0 is a prefix test, so a name that merely begins with "datasheet"
    // counts, while the grid names must match in full.
    return name.rfind("datasheet", 0) == 0 || name == "grid_1" || name == "grid_2" || name == "grid_3" ||
           name == "grid_4";
}

// Puts together the file menu for one of three cases; Build never passes both flags as true. With
// both false the result is "489, 493 | 660, 661, 658 | 647 | 37 { 608, 607, 609, 1098 } | 199";
// with T alone it starts at "660, 661", gains a short group 38 and loses the closing 199.
std::string File_Menu(bool T, bool D)
{
    std::string s;
    if (D) s += "489, 493, 588 | ";
    else if (!T) s += "489, 493 | ";
    s += T ? "660, 661 | 647 | " : "660, 661, 658 | 647 | ";
    if (D) {
        s += "38 { 73, 813, 175, 181, 182, 201, 204, 836, 242, 246, 28 { 213 | 208 | 211, 212 | 209, 210, 207 }, "
             "251, 252, 253, 323, 419, 478, 487, 668, 677, 421, 803 | 170 }, ";
    } else if (T) {
        s += "38 { 813, 175, 181, 182 }, ";
    }
    s += "37 { 608, 607, 609, 1098 }";
    if (D) s += ", 39 { 643, 655, 657 }";
    if (!T) s += " | 199";
    return s;
}

}  // namespace

// Returns the launcher that was set before, so a caller can put it back later. Default_Action
// looks the launcher up at click time, so menus already built use the new one too.
std::function<void(int Command)> Set_Launch_Command_On_Main_Datasheet(std::function<void(int Command)> launcher)
{
    return std::exchange(Launcher(), std::move(launcher));
}

// A command must pass all four tests. Build hands this function to the drag controller as its rule
// for which entries may be dragged.
bool Command_Is_Draggable(int Command)
{
    return !Command_Is_Group(Command) && Command_Flyout(Command) && Command_Kvcl_Able(Command) &&
           Command_Runs_From_Launcher(Command);
}

// The setting is read once per builder, so a change shows in menus built afterwards and not in
// those already made.
TPopup_Builder::TPopup_Builder() { Short_Titles = Read_Opt_Bool("SYS", "SHORT_APP_TITLES", false); }

QMenu* TPopup_Builder::Build(QToolButton* Button, const TPopup_Click& BtnEvent, unsigned Options)
{
    Click = BtnEvent;
    // Clearing the remembered entries keeps a second Build on the same builder from attaching
    // items to the earlier popup.
    for (QAction*& p : Previous_Level_Parent) p = nullptr;
    QWidget* owner = Button->parentWidget() ? Button->parentWidget() : Button;
    Popup = new QMenu(owner);
    // The menu carries a link back to its button, which the aboutToHide handler below reads to
    // restore the button's colours.
    Popup->setProperty("Popup_Button", QVariant::fromValue(static_cast<QObject*>(Button)));
    Popup->setFont(QApplication::font());
    Set_Popup_Owner_Draw(Popup);
    QObject::connect(Popup, &QMenu::aboutToHide, Popup, [menu = Popup]() {
        if (auto* b = qobject_cast<QToolButton*>(menu->property("Popup_Button").value<QObject*>())) Paint_Button(b, false);
    });
    Paint_Button(Button, true);
    // setMenu does not take ownership; the popup belongs to the owner widget chosen above.
    Button->setMenu(Popup);
    Button->setPopupMode(QToolButton::InstantPopup);

    const std::string name = Lower(Button->objectName().toStdString());
    // Options is compared as a whole value, not tested as a bit mask.
    const bool T = Options == Popup_Table_Personality;
    // These three menus vary with Options, and the file menu also with the button's place, so they
    // are put together here; the rest come from the table. A name found in neither leaves the menu
    // empty.
    if (name == "gu_file_button") {
        Add_Entries(File_Menu(T, !T && Is_Main_Datasheet_Frame(Button)));
    } else if (name == "gu_filter_button") {
        Add_Entries(T ? "619, 621 | 632" : "619, 621, 611, 1093, 180, 648 | 632");
    } else if (name == "gu_view_button") {
        Add_Entries(T ? "644 | 610" : "622, 644 | 610");
    } else if (const std::string* list = Find_List(name)) {
        Add_Entries(*list);
    }
    if (name == "bm_edit_button") {
        // findChildren searches all depths, which is needed because 1086 sits in the "Symbols"
        // sub-menu. The new text replaces the caption under both title settings.
        for (QAction* a : Popup->findChildren<QAction*>())
            if (a->data().toInt() == 1086 && !a->isSeparator()) a->setText("Assign Raster Symbols from Data ...");
    }
    if (name == "bm_edit_button" || name == "gu_edit_button") {
        Button->setContextMenuPolicy(Qt::CustomContextMenu);
        // The popup is the context object of the connection, so deleting the menu also ends the
        // right-click handler that points to it.
        QObject::connect(Button, &QWidget::customContextMenuRequested, Popup,
                         [Button, menu = Popup](const QPoint& at) { menu->popup(Button->mapToGlobal(at)); });
    }
    // The first call found an empty menu; this one also reaches the sub-menus that the entries
    // have created since.
    Set_Popup_Owner_Draw(Popup);
    Attach_Menu_Drag_Controller(Popup, Command_Is_Draggable);
    return Popup;
}

// Reads the list from left to right and keeps the current brace depth. For "995 { 997, 441 }, 442"
// it adds 995 at level 0, 997 and 441 at level 1, inside the sub-menu of 995, and 442 at level 0
// again.
void TPopup_Builder::Add_Entries(const std::string& List)
{
    int level = 0;
    size_t i = 0;
    while (i < List.size()) {
        const char c = List[i];
        if (std::isspace(static_cast<unsigned char>(c)) || c == ',') {
            // Commas and spaces only part the entries, so doubled or trailing ones do no harm.
            ++i;
        } else if (c == '{') {
            ++level;
            ++i;
        } else if (c == '}') {
            --level;
            ++i;
        } else if (c == '|') {
            Add_Separator(level);
            ++i;
        } else if (c == '"') {
            const size_t end = List.find('"', i + 1);
            // A heading goes to the top level whatever the depth, so quoted captions belong
            // outside braces. The closing quote must be present, as the scan continues right after
            // it.
            Add_Heading(List.substr(i + 1, end - i - 1));
            i = end + 1;
        } else {
            size_t j = i;
            while (j < List.size() && std::isdigit(static_cast<unsigned char>(List[j]))) ++j;
            // Anything that is not one of the marks above must start with a digit: otherwise the
            // substring is empty and std::stoi throws.
            const int command = std::stoi(List.substr(i, j - i));
            const bool star = j < List.size() && List[j] == '*';
            Add_Command(level, command, star);
            // The star is stepped over together with its number: "980* { 814 }" adds 980 with the
            // default action and goes on at the space.
            i = star ? j + 1 : j;
        }
    }
}

// Finds the menu for entries of this level: the popup itself for 0, else the sub-menu of the
// latest entry one level up. Null means that this entry does not exist or is a separator, which
// cannot hold a sub-menu.
QMenu* TPopup_Builder::Parent_Menu(int Level)
{
    if (Level == 0) return Popup;
    QAction* parent = Previous_Level_Parent[Level - 1];
    if (!parent || parent->isSeparator()) return nullptr;
    // The sub-menu is made only when its first entry arrives, so an entry without braces stays a
    // plain item.
    if (!parent->menu()) {
        // Sub-menus of every depth are children of the popup, so deleting the popup frees them
        // all.
        auto* sub = new QMenu(Popup);
        sub->setFont(Popup->font());
        // Qt does not pass a style set with setStyle on to child widgets, so it is set on each
        // sub-menu.
        sub->setStyle(Popup->style());
        parent->setMenu(sub);
    }
    return parent->menu();
}

void TPopup_Builder::Add_Command(int Level, int Command, bool Always_Default)
{
    const bool group = Command_Is_Group(Command);
    std::string caption = Short_Titles ? Command_Short_Title_Of(Command) : Command_Long_Title_Of(Command);
    // Only entries that run something get the dots; a group merely opens its sub-menu.
    if (!group) caption += " ...";
    QMenu* menu = Parent_Menu(Level);
    // An entry without a parent is reported and left out, and parsing goes on with the next one.
    if (!menu) {
        Show_Message("Unable to locate parent menu item for " + caption + " (" + Command_Name_Of(Command, false) + " )");
        return;
    }
    auto* item = new QAction(QString::fromStdString(caption), menu);
    item->setShortcut(Standard_Shortcut(Command_Short_Title_Of(Command)));
    item->setStatusTip(QString::fromStdString(Command_Name_Of(Command, false)));
    item->setToolTip(item->statusTip());
    const int icon = Command_Icon_Of(Command);
    item->setProperty("Image_Index", icon);
    // Number 0 stands for no icon, and a number the icon list lacks leaves the item without one.
    if (icon != 0 && IconList().Has(icon)) item->setIcon(QIcon(IconList().Bitmap(icon)));
    // The command number stored here is what Build looks for when it renames item 1086.
    item->setData(Command);
    Set_Menu_Item_Click(item, !group);
    if (!group) {
        // The caller's handler wins unless it is empty or the entry is starred. The choice is
        // copied into the connection, so the item still works after the builder is gone.
        const TPopup_Click action = (Click && !Always_Default) ? Click : TPopup_Click(Default_Action);
        QObject::connect(item, &QAction::triggered, item, [action, Command]() { action(Command); });
    }
    menu->addAction(item);
    // Entries of levels 0 to 3 are remembered, so lists can nest down to level 4 and no deeper.
    if (Level <= 3) Previous_Level_Parent[Level] = item;
}

void TPopup_Builder::Add_Separator(int Level)
{
    QMenu* menu = Parent_Menu(Level);
    if (!menu) {
        Show_Message("Unable to locate parent menu item for horizontal line.");
        return;
    }
    QAction* line = menu->addSeparator();
    line->setText("-");
    // The line counts as the latest entry of its level, so a brace directly after "|" finds no
    // parent and its entries are reported.
    if (Level <= 3) Previous_Level_Parent[Level] = line;
}

// Adds a caption without a command or click handler. It becomes the level 0 parent, so the braces
// that follow fill its sub-menu.
void TPopup_Builder::Add_Heading(const std::string& Caption)
{
    auto* item = new QAction(QString::fromStdString(Caption), Popup);
    Popup->addAction(item);
    Previous_Level_Parent[0] = item;
}

// Colours the button on every call but builds the menu only when there is none, so a later call
// with another handler or other options keeps the existing menu. Free_Popup_Builder_Menu has to
// come first for a new one.
void Show_Popup_Builder_Menu(QToolButton* Button, const TPopup_Click& BtnEvent, unsigned Options)
{
    Paint_Button(Button, true);
    if (Button->menu()) return;
    TPopup_Builder builder;
    builder.Build(Button, BtnEvent, Options);
}

// The button lets go of the menu before it is deleted, so it never holds a dangling pointer. A
// button without a menu is fine, since deleting null does nothing.
void Free_Popup_Builder_Menu(QToolButton* Button)
{
    QMenu* menu = Button->menu();
    Button->setMenu(nullptr);
    delete menu;
}

// ---- Painting

namespace {

// Makes the background of an icon transparent by taking the bottom left pixel as the key colour:
// in a 16 by 16 image that is (0, 15). Every pixel of exactly that colour is cleared, also inside
// the picture.
QPixmap Transparent(const QPixmap& pm)
{
    // A null pixmap has no pixel to read the key from, so it goes back as it came.
    if (pm.isNull()) return pm;
    QImage img = pm.toImage().convertToFormat(QImage::Format_ARGB32);
    const QRgb key = img.pixel(0, img.height() - 1);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) == key) img.setPixel(x, y, qRgba(0, 0, 0, 0));
    return QPixmap::fromImage(img);
}

// One style object serves all the popups. QWidget::setStyle takes no ownership, so the object is
// kept for the whole run and must not be deleted with a menu.
TDraw_Popup_Item& Painter_Style()
{
    static TDraw_Popup_Item* style = new TDraw_Popup_Item();
    return *style;
}

}  // namespace

// Fusion is the base on every platform and draws whatever this class does not handle itself.
TDraw_Popup_Item::TDraw_Popup_Item() : QProxyStyle(QStringLiteral("Fusion")) {}

void TDraw_Popup_Item::Draw_Item(QPainter& Canvas, const QRect& ARect, bool Selected, const QString& Caption,
                                 const QPixmap& Image, bool Has_Submenu, bool Separator)
{
    // Font and pen are changed below; save and restore keep that from reaching the next item
    // drawn.
    Canvas.save();
    Canvas.fillRect(ARect, Selected ? QColor(Qt::blue) : QColor(Qt::white));
    // In a row of 28 pixels, the least height sizeFromContents allows, an offset of 6 centres the
    // 16 pixel icon: 6 + 16 + 6.
    if (!Image.isNull()) Canvas.drawPixmap(ARect.left() + 4, ARect.top() + 6, Transparent(Image));
    if (Has_Submenu) {
        const QPixmap arrow =
            IconList().Bitmap(Selected ? TIconModule::Submenu_Arrow_Selected : TIconModule::Submenu_Arrow);
        // QRect::right() is the last pixel inside, hence the + 1: for a row from 0 to 199 the
        // arrow starts at 184 and ends at the edge.
        Canvas.drawPixmap(ARect.right() + 1 - 16, ARect.top() + 6, Transparent(arrow));
    }
    QFont font = QApplication::font();
    Canvas.setFont(font);
    Canvas.setPen(Selected ? QColor(Qt::white) : QColor(Qt::black));
    if (Separator || Caption == "-") {
        Canvas.setPen(QColor(192, 192, 192));
        const int y = ARect.top() + ARect.height() / 2;
        Canvas.drawLine(ARect.left(), y, ARect.right(), y);
    } else {
        // Qt puts the shortcut after a tab in the item text, so "Copy ...\tCtrl+C" is drawn as
        // "Copy ...".
        QString text = Caption.section('\t', 0, 0);
        const int amp = text.indexOf('&');
        // Removing one ampersand covers both uses: a mnemonic mark disappears, and "Statistics &&
        // Charts" becomes "Statistics & Charts".
        if (amp >= 0) text.remove(amp, 1);
        const QFontMetrics fm(font);
        // Centres the line: a row of 28 and a font height of 16 give 14 - 8 = 6 pixels from the
        // top.
        const int y = ARect.top() + ARect.height() / 2 - fm.height() / 2;
        Canvas.drawText(QRect(28, y, std::max(1, ARect.right() - 28), fm.height()), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
    }
    Canvas.restore();
}

void TDraw_Popup_Item::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                   const QWidget* widget) const
{
    // Only menu items are painted here. Other elements, and an option of an unexpected type, fall
    // through to the base style.
    if (element == CE_MenuItem) {
        if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option)) {
            const bool separator = item->menuItemType == QStyleOptionMenuItem::Separator;
            // A separator is not highlighted even when the option carries the selected state.
            const bool selected = (item->state & State_Selected) && !separator;
            const QPixmap image = item->icon.isNull() ? QPixmap() : item->icon.pixmap(16, 16);
            Draw_Item(*painter, item->rect, selected, item->text, image,
                      item->menuItemType == QStyleOptionMenuItem::SubMenu, separator);
            return;
        }
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

QSize TDraw_Popup_Item::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                                         const QWidget* widget) const
{
    QSize s = QProxyStyle::sizeFromContents(type, option, size, widget);
    if (type == CT_MenuItem) {
        if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option)) {
            // Separators keep the width from the base style but are only 7 pixels high.
            if (item->menuItemType == QStyleOptionMenuItem::Separator) return QSize(s.width(), 7);
            const QFontMetrics fm(QApplication::font());
            // The 28 pixels on the left are where Draw_Item starts the text, and those on the
            // right leave room for the sub-menu arrow. Text 100 pixels wide thus asks for at least
            // 156; a larger width from the base style is kept.
            s.setWidth(std::max(s.width(), 28 + fm.horizontalAdvance(item->text.section('\t', 0, 0)) + 28));
            s.setHeight(std::max(s.height(), 28));
        }
    }
    return s;
}

// Sets the shared style on the menu and, by calling itself, on the sub-menus it has at that
// moment; those attached later are not covered, which is why Build calls it again at its end.
void Set_Popup_Owner_Draw(QMenu* Popup)
{
    if (!Popup) return;
    Popup->setStyle(&Painter_Style());
    for (QAction* a : Popup->actions())
        if (a->menu()) Set_Popup_Owner_Draw(a->menu());
}
