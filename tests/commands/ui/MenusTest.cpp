// Command menus built under the offscreen platform against their fixed lists, their
// captions, hints, shortcuts and click actions, and the item painter.

#include "commands/ui/Popup_Builder.h"
#include "commands/dmCommand.h"
#include "tests/settings/Settings_Env.h"

#include <QAction>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QToolButton>
#include <QWidget>

#include <filesystem>
#include <memory>
#include <regex>

namespace {

// A menu as text: command numbers, "|" for separators, "[caption]" for headings and the
// entries of a sub-menu in parentheses after its item.
std::string Describe(const QMenu* menu)
{
    std::string out;
    for (QAction* a : menu->actions()) {
        if (!out.empty()) out += ' ';
        if (a->isSeparator()) out += '|';
        else if (a->data().isValid()) out += std::to_string(a->data().toInt());
        else out += "[" + a->text().toStdString() + "]";
        if (a->menu()) out += " ( " + Describe(a->menu()) + " )";
    }
    return out;
}

QAction* Find(const QMenu* menu, int command)
{
    for (QAction* a : menu->actions()) {
        if (!a->isSeparator() && a->data().isValid() && a->data().toInt() == command) return a;
        if (a->menu())
            if (QAction* found = Find(a->menu(), command)) return found;
    }
    return nullptr;
}

class Menus : public Settings_Env {
protected:
    void SetUp() override
    {
        Settings_Env::SetUp();
        Set_Command_Script_Program_Folder(tmp.file("no-program-folder"));
        std::filesystem::copy_file(std::string(VN_TABLES_DIR) + "/CommandDDL.txt", tmp.file("CommandDDL.txt"));
        Open_Command_Catalogue(nullptr, tmp.dir());
        host = std::make_unique<QWidget>();
    }
    void TearDown() override
    {
        host.reset();
        Close_Command_Catalogue();
        Set_Launch_Command_On_Main_Datasheet(nullptr);
        Set_Command_Script_Program_Folder(std::string());
        Settings_Env::TearDown();
    }
    QToolButton* Button(const char* name, QWidget* parent = nullptr)
    {
        auto* b = new QToolButton(parent ? parent : host.get());
        b->setObjectName(name);
        return b;
    }
    std::string Build(const char* name, unsigned options = 0, QWidget* parent = nullptr)
    {
        QToolButton* b = Button(name, parent);
        Show_Popup_Builder_Menu(b, nullptr, options);
        return b->menu() ? Describe(b->menu()) : std::string("(none)");
    }

    std::unique_ptr<QWidget> host;
};

TEST_F(Menus, ButtonsGetTheListsOfTheDesign)
{
    struct Case {
        const char* button;
        const char* menu;
    };
    const Case cases[] = {
        {"Boremaps_Button", "93 94 | 463 464 | 1013 | 1001 | 368 367"},
        {"Grid_Button", "15 ( 842 1050 845 | 1079 430 523 1043 | 296 | 428 | 369 ) | 286 971 972 | 21 ( 304 305 ) 314 18 ( 289 312 ) | 16 ( 270 255 257 | 264 258 | 265 273 | 804 805 ) 20 ( 978 960 285 308 1052 ) 22 ( 322 485 | 894 | 1081 294 297 309 | 302 321 481 | 284 | 992 | 282 ) 19 ( 256 987 226 986 298 299 303 306 1037 ( 307 1036 ) 310 319 30 ) | 1057 ( 1074 1058 1039 295 ) 17 ( 279 280 259 263 261 1085 269 941 260 267 266 268 278 275 276 277 281 | 326 ) | 287 249 | 272 274 316 317 1005 | 301"},
        {"Solid_Button", "41 ( 846 | 220 193 825 524 1047 1060 | 1051 315 964 | 704 ) | 194 906 984 1009 | 715 722 716 | 698 | 713 1020 | 46 ( 979 975 | 719 994 ) 47 ( 726 897 895 702 | 711 725 1077 | 1082 720 705 | 993 | 706 ) 43 ( 717 691 727 | 694 1034 455 985 1000 714 | 896 977 708 | 729 718 | 721 724 | 730 688 | 227 ) 45 ( 689 | 709 710 707 728 | 692 ) 40 ( 681 918 | 1004 | 682 687 712 1062 686 292 683 | 930 ) | 44 ( 476 703 271 ) 42 ( 327 922 1046 697 ) | 695 696"},
        {"Images_Button", "355 356 | 196 11 ( 330 331 ) 54 ( 824 827 | 178 1015 ( 585 1014 ) | 826 ) 527 | 526 184 1040 587 | | 27 ( 378 379 409 | 381 382 | 415 416 414 366 | 392 ) | 1063"},
        {"Misc_Button", "1076 1055 6 988 968 | 980 ( 814 )"},
        {"Pdata_Button", "519 | 514 | 510 854 ( 513 855 ) 511 505 | 518 509 | [Statistics && Charts] ( 517 506 507 516 1067 1070 ) [Data Transformations] ( 512 1016 515 504 508 ) [Conversions && Analysis] ( 241 500 1073 444 445 )"},
        {"Tools_2D_Button", "143 885 58 479 594 889 | 36 ( 64 195 202 675 ) 35 ( 570 560 574 563 866 ( 575 564 577 579 ) 892 ( 567 576 ) 568 878 572 566 )"},
        {"Stratigraphy_Button", "765 425 | 757 1022 | 759 848 ( 761 851 ) 760 50 ( 755 767 | 753 754 ) | 764 758 | 763 160 362 363 | 766 762 748 | 752 756 163"},
        {"BM_File_Button", "88 597 961 | 83 | 139 590 916 | 3 ( 56 ( 831 55 ( 880 832 833 834 835 838 1088 34 837 882 ) ) 179 8 ( 810 7 ( 881 171 172 173 174 177 1087 32 176 870 ) ) | 471 | 65 | 146 13 ( 239 240 ) 247 520 | 14 ( 243 244 245 ) 24 ( 353 354 ) 365 802 | 29 ( 422 420 ) 23 583 | 970 ) 2 ( 4 ( 97 98 96 1033 ) | 951 ( 437 946 ) 953 ( 751 949 ) 923 ( 337 926 945 ) 364 925 ( 782 927 948 ) 1089 924 ( 503 928 947 ) 558 952 ( 231 944 ) 950 ( 75 943 ) 829 147 822 ) | 120 138 125 502"},
        {"BM_Edit_Button", "121 | 108 113 110 | 105 104 123 107 | 112 109 | [Selection] ( 893 205 811 ) [Coordinates && Depths] ( 669 59 101 102 | 131 130 ) [Symbols] ( 817 1086 ) [Data] ( 166 111 148 )"},
        {"GU_Edit_Button", "627 625 645 631 628 626 652 | 700 701 | 635 636 633 634 |"},
        {"Setup_Button", "543 | 474 473 | 475"},
        {"Fault_Import_Button", "189 868 956 873 957 872 955 939 869 164 849 910 | 963"},
        {"project_folder_button", "490 494 589 483 591 | 823 674 | 183 | 88 597 961"},
        {"No_Such_Button", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(Build(c.button), c.menu) << c.button;
}

TEST_F(Menus, DatasheetFileMenuFollowsThePersonalityAndTheFrame)
{
    const std::string extra =
        "38 ( 73 813 175 181 182 201 204 836 242 246 28 ( 213 | 208 | 211 212 | 209 210 207 ) 251 252 253 323 419 "
        "478 487 668 677 421 803 | 170 ) ";
    // The datasheet frame is three parent levels above the button.
    QWidget frame(host.get());
    frame.setObjectName("DataSheet_Main");
    QWidget panel(&frame);
    QWidget bar(&panel);
    EXPECT_EQ(Build("GU_File_Button", 0, &bar),
              "489 493 588 | 660 661 658 | 647 | " + extra + "37 ( 608 607 609 1098 ) 39 ( 643 655 657 ) | 199");
    EXPECT_EQ(Build("GU_File_Button", Popup_Table_Personality, &bar),
              "660 661 | 647 | 38 ( 813 175 181 182 ) 37 ( 608 607 609 1098 )");
    EXPECT_EQ(Build("GU_File_Button"), "489 493 | 660 661 658 | 647 | 37 ( 608 607 609 1098 ) | 199");
    EXPECT_EQ(Build("GU_Filter_Button", Popup_Table_Personality), "619 621 | 632");
    EXPECT_EQ(Build("GU_Filter_Button"), "619 621 611 1093 180 648 | 632");
    EXPECT_EQ(Build("GU_View_Button", Popup_Table_Personality), "644 | 610");
    EXPECT_EQ(Build("GU_View_Button"), "622 644 | 610");
}

TEST_F(Menus, ItemsCarryCaptionHintTagShortcutAndIcon)
{
    QToolButton* b = Button("GU_Edit_Button");
    Show_Popup_Builder_Menu(b, nullptr, 0);
    QAction* copy = Find(b->menu(), 625);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->text().toStdString(), Command_Long_Title_Of(625) + " ...");
    EXPECT_EQ(copy->statusTip().toStdString(), Command_Name_Of(625, false));
    EXPECT_EQ(copy->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_C));
    EXPECT_EQ(Find(b->menu(), 652)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_A));  // short title "Select All"
    EXPECT_EQ(Find(b->menu(), 631)->shortcut(), QKeySequence(Qt::Key_Delete));
    EXPECT_TRUE(Find(b->menu(), 700)->shortcut().isEmpty());
    EXPECT_EQ(Find(b->menu(), 625)->property("Image_Index").toInt(), Command_Icon_Of(625));
    EXPECT_FALSE(copy->icon().isNull());
    EXPECT_EQ(b->contextMenuPolicy(), Qt::CustomContextMenu);

    QToolButton* grid = Button("Grid_Button");
    Show_Popup_Builder_Menu(grid, nullptr, 0);
    QAction* group = Find(grid->menu(), 15);
    EXPECT_EQ(group->text().toStdString(), Command_Long_Title_Of(15));  // a group gets no " ..."
    EXPECT_TRUE(Command_Is_Group(15));

    QToolButton* bm = Button("BM_Edit_Button");
    Show_Popup_Builder_Menu(bm, nullptr, 0);
    EXPECT_EQ(Find(bm->menu(), 1086)->text().toStdString(), "Assign Raster Symbols from Data ...");
}

// Every item of every menu against the catalogue: a real caption, a group exactly where a
// sub-menu opens, and a described location that ends in the caption of the item's parent.
void Check_Items(const QMenu* menu, const std::string& parent, bool short_titles, const std::string& button)
{
    static const std::regex placeholder("^Command [0-9]+( \\.\\.\\.)?$");
    for (QAction* a : menu->actions()) {
        if (a->isSeparator()) continue;
        const std::string caption = a->text().toStdString();
        if (!a->data().isValid()) {  // a heading
            EXPECT_FALSE(caption.empty()) << button;
            if (a->menu()) Check_Items(a->menu(), caption, short_titles, button);
            continue;
        }
        const int n = a->data().toInt();
        const std::string who = button + " " + std::to_string(n);
        const std::string title = short_titles ? Command_Short_Title_Of(n) : Command_Long_Title_Of(n);
        EXPECT_FALSE(title.empty()) << who;
        EXPECT_FALSE(std::regex_match(caption, placeholder)) << who << ": " << caption;
        EXPECT_EQ(Command_Is_Group(n), a->menu() != nullptr) << who;
        if (!(n == 1086 && button == "BM_Edit_Button"))  // the caption this menu gives the item itself
            EXPECT_EQ(caption, Command_Is_Group(n) ? title : title + " ...") << who;
        const std::string location = dmCommand->Location(n);
        if (!location.empty() && !parent.empty()) {
            std::string tail = parent;  // a heading shows "&&" as one "&"
            for (auto at = tail.find("&&"); at != std::string::npos; at = tail.find("&&", at + 1)) tail.erase(at, 1);
            const std::string end = " \xE2\x86\x92 " + tail;
            EXPECT_TRUE(location.size() > end.size() && location.compare(location.size() - end.size(), end.size(), end) == 0)
                << who << ": " << location << " under " << parent;
        }
        if (a->menu()) Check_Items(a->menu(), title, short_titles, button);
    }
}

TEST_F(Menus, EveryItemShowsItsCatalogueCaption)
{
    const char* const buttons[] = {
        "Boremaps_Button", "Striplogs_Button", "Lithology_Button", "Stratigraphy_Button", "Idata_Button", "Pdata_Button",
        "Tdata_Button", "Fractures_Button", "Aquifers_Button", "Colors_Button", "Vectors_Button", "Production_Button",
        "Grid_Button", "Solid_Button", "Volumetrics_Button", "Map_Button", "Three_D_Button", "Earth_Button",
        "Hydro_Button", "HydroChem_Button", "Linears_Button", "Planes_Button", "Stats_Button", "Survey_Button",
        "Coords_Button", "Misc_Button", "Tools_2D_Button", "Embellish_Button", "Tools_3D_Button", "Animate_Button",
        "Images_Button", "GU_File_Button", "GU_Edit_Button", "GU_Columns_Button", "GU_Rows_Button", "GU_Filter_Button",
        "GU_Search_Button", "GU_View_Button", "BM_File_Button", "BM_Edit_Button", "BM_View_Button",
        "Fault_Display_Button", "Fault_Import_Button", "Fault_Export_Button", "Project_Folder_Button", "Setup_Button"};
    for (const bool short_titles : {false, true}) {
        DNA->Global_INI->WriteBool("SYS", "SHORT_APP_TITLES", short_titles);
        for (const char* name : buttons) {
            // The main datasheet frame, so that the datasheet menus show all their entries.
            QWidget frame(host.get());
            frame.setObjectName("DataSheet_Main");
            QWidget panel(&frame);
            QWidget bar(&panel);
            QToolButton* b = Button(name, &bar);
            Show_Popup_Builder_Menu(b, nullptr, 0);
            ASSERT_NE(b->menu(), nullptr) << name;
            EXPECT_FALSE(b->menu()->actions().isEmpty()) << name;
            Check_Items(b->menu(), std::string(), short_titles, name);
        }
    }
}

TEST_F(Menus, ShortTitlesWhenTheSettingAsks)
{
    DNA->Global_INI->WriteBool("SYS", "SHORT_APP_TITLES", true);
    QToolButton* b = Button("GU_Edit_Button");
    Show_Popup_Builder_Menu(b, nullptr, 0);
    EXPECT_EQ(Find(b->menu(), 625)->text().toStdString(), "Copy ...");
}

TEST_F(Menus, ClickActionsAndTheDefaultLauncher)
{
    std::vector<int> owner, launched;
    Set_Launch_Command_On_Main_Datasheet([&](int n) { launched.push_back(n); });
    QToolButton* misc = Button("Misc_Button");
    Show_Popup_Builder_Menu(misc, [&](int n) { owner.push_back(n); }, 0);
    Find(misc->menu(), 6)->trigger();
    Find(misc->menu(), 980)->trigger();  // marked for the default action, but it heads a group
    Find(misc->menu(), 814)->trigger();
    EXPECT_EQ(owner, (std::vector<int>{6, 814}));
    EXPECT_TRUE(launched.empty());

    QToolButton* grid = Button("Grid_Button");
    Show_Popup_Builder_Menu(grid, nullptr, 0);
    Find(grid->menu(), 15)->trigger();  // a group has no click action
    Find(grid->menu(), 842)->trigger();
    EXPECT_EQ(launched, std::vector<int>{842});
}

TEST_F(Menus, MenuIsBuiltOnceAndAgainAfterItIsFreed)
{
    QToolButton* b = Button("Boremaps_Button");
    Show_Popup_Builder_Menu(b, nullptr, 0);
    QMenu* first = b->menu();
    EXPECT_EQ(b->palette().color(QPalette::Button), QColor(Qt::blue));
    EXPECT_EQ(b->palette().color(QPalette::ButtonText), QColor(Qt::white));
    Show_Popup_Builder_Menu(b, nullptr, 0);
    EXPECT_EQ(b->menu(), first);
    emit first->aboutToHide();
    EXPECT_EQ(b->palette().color(QPalette::ButtonText), QColor(Qt::black));
    Free_Popup_Builder_Menu(b);
    EXPECT_EQ(b->menu(), nullptr);
    Show_Popup_Builder_Menu(b, nullptr, 0);
    EXPECT_NE(b->menu(), nullptr);
    EXPECT_EQ(Describe(b->menu()), "93 94 | 463 464 | 1013 | 1001 | 368 367");
}

TEST_F(Menus, PainterFillsSelectsAndStartsTextAtTwentyEight)
{
    QImage img(240, 28, QImage::Format_RGB32);
    img.fill(Qt::gray);
    {
        QPainter p(&img);
        TDraw_Popup_Item::Draw_Item(p, QRect(10, 0, 230, 28), false, "Coordinates &&& Depths", QPixmap(), false, false);
    }
    EXPECT_EQ(QColor(img.pixel(5, 14)), QColor(Qt::gray));   // outside the rectangle
    EXPECT_EQ(QColor(img.pixel(12, 2)), QColor(Qt::white));  // background
    int first_ink = -1;
    for (int x = 0; x < img.width() && first_ink < 0; ++x)
        for (int y = 0; y < img.height(); ++y)
            if (qGray(img.pixel(x, y)) < 128) {
                first_ink = x;
                break;
            }
    EXPECT_GE(first_ink, 28);
    EXPECT_LE(first_ink, 32);

    img.fill(Qt::gray);
    {
        QPainter p(&img);
        TDraw_Popup_Item::Draw_Item(p, QRect(0, 0, 240, 28), true, "-", QPixmap(), true, false);
    }
    EXPECT_EQ(QColor(img.pixel(120, 2)), QColor(Qt::blue));
    EXPECT_EQ(QColor(img.pixel(120, 14)), QColor(192, 192, 192));  // the separator line
}

}  // namespace
