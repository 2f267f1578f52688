// The setting binders, one row per case: what is stored (or a missing key), what the control
// shows, what the user does, the text saved and the script line recorded.

#include "Binder_Env.h"

#include "Frames/Menu_Item_Rules.h"
#include "datasheet/SuperGrid_Core.h"
#include "settings/ui/Color_Button.h"
#include "settings/ui/File_Edit.h"

#include <QImage>

#include <functional>
#include <optional>

namespace {

// The loop at the end of the test spells out the same section and key in its settings text and its
// script line, so a change here has to be made there too.
const char* const Section = "BINDTEST";
const char* const Key = "VALUE";

// One row of the table. The rows are filled by position, so the order of the fields must match
// them. The callback returns the text shown before it acts, which lets one row check loading and
// saving together.
struct Binding_Case {
    const char* Name;
    std::optional<std::string> Stored;  // none: the key is missing from both settings files
    // Binds the control on the page, answers what it shows, then does what the user does.
    std::function<std::string(TMenu_Manager&, QWidget*)> Bind_Show_Act;
    std::string Shown;
    std::optional<std::string> Saved;  // none: nothing is written and no line recorded
};

// Creates a control owned by the page, so it goes when the page is replaced for the next row. The
// fixed size gives controls that draw something an area to draw on.
template <class T>
T* Make(QWidget* page)
{
    auto* c = new T(page);
    c->resize(120, 24);
    return c;
}

TComboBox* Combo(QWidget* page, const std::vector<std::string>& items)
{
    auto* c = Make<TComboBox>(page);
    c->SetItems(items);
    return c;
}

// Joins the positions of all checked buttons, so two checked at once cannot pass for one: buttons
// 0 and 2 give "02". No checked button gives "none".
std::string Checked_Name(const std::vector<TRadioButton*>& buttons)
{
    std::string r;
    for (std::size_t i = 0; i < buttons.size(); ++i)
        if (buttons[i]->isChecked()) r += std::to_string(i);
    return r.empty() ? "none" : r;
}

using Binders = Binder_Env;

TEST_F(Binders, EachBindingShowsItsSettingAndSavesItsTextWithItsScriptLine)
{
    // The expected null text comes from the same function that formats settings, so the rows do
    // not depend on how the number is spelled.
    const std::string null_text = Settings_Float_Text(No_Data_Value);
    TSuperGrid grid;
    grid.SetColCount(7);
    // Columns 2 to 6 get the headings A to E. The list of a column binding starts at column 2, so
    // column 5 is position 5 - 2 = 3 with heading 'A' + 3 = D.
    for (int c = 2; c < 7; ++c) grid.Set_Cell(c, 0, std::string(1, static_cast<char>('A' + c - 2)));
    std::string raster_folder = tmp.dir() + "raster/";
    std::filesystem::create_directories(raster_folder);
    // A single plain colour lets the raster rows test one pixel in the middle, however the picture
    // is scaled.
    QImage red(8, 8, QImage::Format_RGB32);
    red.fill(QColor(255, 0, 0));
    ASSERT_TRUE(red.save(QString::fromStdString(raster_folder + "0012.bmp")));
    // The folder has to be set before a raster row is bound, because the item looks up its bitmap
    // there: symbol 12 is the file 0012.bmp.
    dna->Raster_Symbols_Folder = raster_folder;
    // The integer spin row counts here how often the frame's own handler was called. It is
    // captured by reference and so must outlive the table.
    int frame_handler_calls = 0;
    Write_Bytes(project_folder + "data.csv", "x\n");

    // The callbacks run later, in the loop below, and some refer to the grid, the counter or the
    // fixture. In each row the binding comes first, then the shown text is taken, and only then
    // does the user's action follow.
    const std::vector<Binding_Case> cases = {
        {"check box", "1",
         [](TMenu_Manager& m, QWidget* p) {
             auto* c = Make<TCheckBox>(p);
             m.Checkbox(Section, Key, c);
             const std::string shown = c->isChecked() ? "checked" : "unchecked";
             c->setChecked(false);
             return shown;
         },
         "checked", "0"},
        {"column 5 is list position 3; nothing selected saves 1", "5",
         [&grid](TMenu_Manager& m, QWidget* p) {
             auto* c = Make<TComboBox>(p);
             m.Column(Section, Key, c, &grid);
             const std::string shown = std::to_string(c->ItemIndex()) + " " + c->Text();
             // Saving adds back the 2 that loading took off, so no selection is written as -1 + 2
             // = 1.
             c->SetItemIndex(-1);
             return shown;
         },
         "3 D", "1"},
        {"column below 2 selects nothing", "1",
         [&grid](TMenu_Manager& m, QWidget* p) {
             auto* c = Make<TComboBox>(p);
             m.Column(Section, Key, c, &grid);
             // Column 1 would be position 1 - 2 = -1, which is no selection. It goes back as 1, so
             // the setting survives unchanged.
             return std::to_string(c->ItemIndex());
         },
         "-1", "1"},
        {"combo index beyond the list selects the first", "7",
         [](TMenu_Manager& m, QWidget* p) {
             auto* c = Combo(p, {"a", "b", "c"});
             m.ComboBox(Section, Key, c);
             // Index 7 does not exist in a list of three, so the first entry is selected. Saving
             // then writes 0 over the stored 7, though the user did nothing.
             return c->Text();
         },
         "a", "0"},
        {"combo text matched without case", "meters",
         [](TMenu_Manager& m, QWidget* p) {
             auto* c = Combo(p, {"Feet", "Meters"});
             m.ComboBoxStr(Section, Key, c);
             // The saved text is the spelling of the list, so "meters" turns into "Meters" on the
             // first save.
             return c->Text();
         },
         "Meters", "Meters"},
        {"combo text of an empty list saves nothing", "Feet",
         [](TMenu_Manager& m, QWidget* p) {
             auto* c = Combo(p, {});
             m.ComboBoxStr(Section, Key, c);
             // With no entries there is nothing to select and no text to save. The stored "Feet"
             // must stay and no script line may appear.
             return std::to_string(c->ItemIndex());
         },
         "-1", std::nullopt},
        {"density caption not in the list", "Furlongs",
         [](TMenu_Manager& m, QWidget* p) {
             auto* c = Make<TComboBox>(p);
             m.DensityUnit(Section, Key, c);
             // An unknown caption falls back to Undefined, and that is also saved. The count fixes
             // the length of the list the binder fills in.
             return c->Text() + " of " + std::to_string(c->Count());
         },
         "Undefined of 9", "Undefined"},
        {"length units without U.S. survey feet", "feet",
         [](TMenu_Manager& m, QWidget* p) {
             auto* c = Make<TComboBox>(p);
             m.LengthUnits(Section, Key, c);
             return c->Text() + " of " + std::to_string(c->Count());
         },
         "Feet of 8", "Feet"},
        {"delimiter missing is created as the tab", std::nullopt,
         [](TMenu_Manager& m, QWidget* p) {
             auto* c = Make<TPanel>(p);
             m.Delimiter(Section, Key, c);
             // A missing key is created with code 9, the tab, and the name appears both as caption
             // and as hint.
             return c->Caption() + " | " + c->toolTip().toStdString();
         },
         "Horizontal Tab | Horizontal Tab", "9"},
        {"delimiter comma", "44",
         [](TMenu_Manager& m, QWidget* p) {
             auto* c = Make<TPanel>(p);
             m.Delimiter(Section, Key, c);
             return c->Caption();
         },
         "Comma", "44"},
        {"delimiter period shows the character", "46",
         [](TMenu_Manager& m, QWidget* p) {
             auto* c = Make<TPanel>(p);
             m.Delimiter(Section, Key, c);
             // The period shows the character in quotes after its name, unlike the comma above,
             // which shows the name alone.
             return c->Caption();
         },
         "Period  \".\"", "46"},
        {"2D font without angle drops the angle", "Arial/10/Black/90",
         [](TMenu_Manager& m, QWidget* p) {
             auto* c = Make<TBitBtn>(p);
             m.Font2DX(Section, Key, c);
             // The fourth part is cut when the value is loaded, not when it is saved:
             // Arial/10/Black/90 is already three parts in the caption.
             return c->Caption();
         },
         "Arial/10/Black", "Arial/10/Black"},
        {"2D font without angle of an empty text", "",
         [](TMenu_Manager& m, QWidget* p) {
             auto* c = Make<TBitBtn>(p);
             m.Font2DX(Section, Key, c);
             // An empty text still gives three parts, all blank, and the two slashes between them
             // are what is shown and saved.
             return c->Caption();
         },
         "//", "//"},
        {"2D font keeps its text", "Arial/3.0/Black/90",
         [](TMenu_Manager& m, QWidget* p) {
             auto* c = Make<TBitBtn>(p);
             m.Font2D(Section, Key, c);
             return c->Caption();
         },
         "Arial/3.0/Black/90", "Arial/3.0/Black/90"},
        {"3D font keeps its text", "Arial/12/Red",
         [](TMenu_Manager& m, QWidget* p) {
             auto* c = Make<TBitBtn>(p);
             m.Font3D(Section, Key, c);
             return c->Caption();
         },
         "Arial/12/Red", "Arial/12/Red"},
        {"nullable null, typed over, set to null again", "-1E27",
         [](TMenu_Manager& m, QWidget* p) {
             auto* c = Make<TPanel>(p);
             m.Nullable(Section, Key, c);
             // The binder builds the edit and the button inside the panel itself, so the test
             // reaches them through the item. LastItem is this item only until something else is
             // bound.
             auto* item = static_cast<TNullable_Item*>(m.LastItem());
             const std::string shown = item->Value->Text();
             item->Value->setText("12.5");
             // The click must win over the 12.5 typed before it. The control shows NULL, while the
             // setting holds the null number.
             item->Button->click();
             return shown;
         },
         "NULL", null_text},
        {"nullable number with six decimals", "3.5",
         [](TMenu_Manager& m, QWidget* p) {
             m.Nullable(Section, Key, Make<TPanel>(p));
             // The six decimals are for display only; the saved text is the short form, 3.5.
             return static_cast<TNullable_Item*>(m.LastItem())->Value->Text();
         },
         "3.500000", "3.5"},
        {"real edit shows -9.999999e26 as a number", "-9.999999E26",
         [](TMenu_Manager& m, QWidget* p) {
             auto* c = Make<TESBPosFloatEdit>(p);
             m.Real(Section, Key, c, 2);
             // This value differs from the null number -1E27 by one part in ten million. The null
             // test has to be narrow enough to leave it a number, or a real value would be saved
             // as null.
             return c->IsNull() ? std::string("NULL") : std::string("number");
         },
         "number", Settings_Float_Text(-9.999999e26)},
        {"real edit null", "-1E27",
         [](TMenu_Manager& m, QWidget* p) {
             auto* c = Make<TESBPosFloatEdit>(p);
             m.Real(Section, Key, c, 2);
             return c->Text();
         },
         "NULL", null_text},
        {"real edit typed number", "1.5",
         [](TMenu_Manager& m, QWidget* p) {
             auto* c = Make<TESBPosFloatEdit>(p);
             m.Real(Section, Key, c, 3);
             const std::string shown = c->Text();
             // The display pads to three decimals, 1.500, but a typed value is saved without
             // padding, as 2.25.
             c->setText("2.25");
             return shown;
         },
         "1.500", "2.25"},
        {"scientific edit", "0.00012",
         [](TMenu_Manager& m, QWidget* p) {
             auto* c = Make<TESBSciFloatEdit>(p);
             m.Sci(Section, Key, c, 2);
             // Two decimals here means two digits after the point of the mantissa: 0.00012 is
             // 1.20E-04. The saved text goes through the settings format, not the scientific one.
             return c->Text();
         },
         "1.20E-04", Settings_Float_Text(0.00012)},
        {"percent edit", "12.5",
         [](TMenu_Manager& m, QWidget* p) {
             auto* c = Make<TESBPercentEdit>(p);
             m.Percent(Section, Key, c, 1);
             return c->Text();
         },
         "12.5", "12.5"},
        {"integer edit limited to its bounds", "4",
         [](TMenu_Manager& m, QWidget* p) {
             auto* c = Make<TESBIntEdit>(p);
             m.IntEdit(Section, Key, c, 0, 10);
             const std::string shown = c->Text();
             // The setting takes the upper bound, 10, when the typed number is above it, so 25
             // never reaches the settings.
             c->setText("25");
             return shown;
         },
         "4", "10"},
        {"integer spin 5..10 missing creates 5; letters turn it red without the frame's handler", std::nullopt,
         [this, &frame_handler_calls](TMenu_Manager& m, QWidget* p) {
             auto* c = Make<TElSpinEdit>(p);
             // The handler is set before the binding on purpose: the item puts its own check in
             // front of it and must pass on the good changes.
             c->OnChange = [&frame_handler_calls](QWidget*) { ++frame_handler_calls; };
             const QColor normal = Control_Font_Color(c);
             m.IntSpin(Section, Key, c, 5, 10, 1);
             std::string shown = c->Text() + " stored " + Stored(Section, Key);
             // Counted after the binding, since showing the first value may itself have called the
             // handler.
             const int calls = frame_handler_calls;
             c->SetText("abc");
             // A text that is no number turns the font red and is kept from the frame, so the
             // count must not move.
             shown += Control_Font_Color(c) == QColor(Qt::red) && frame_handler_calls == calls ? ", red" : ", not red";
             c->SetText("7");
             // A valid number restores the colour taken before the binding and reaches the frame
             // exactly once.
             shown += Control_Font_Color(c) == normal && frame_handler_calls == calls + 1 ? ", normal" : ", not normal";
             return shown;
         },
         "5 stored 5, red, normal", "7"},
        {"float spin 1..10 missing creates 0, not its minimum", std::nullopt,
         [this](TMenu_Manager& m, QWidget* p) {
             auto* c = Make<TElFloatSpinEdit>(p);
             m.RealSpin(Section, Key, c, 1, 10, 0.5);
             // The missing key is created as 0 although the range starts at 1, and the later save
             // writes 0 as well. The integer spin above differs: it creates its minimum, 5.
             return c->Text() + " stored " + Stored(Section, Key) + " large " + std::to_string(c->LargeIncrement);
         },
         "0.0 stored 0 large 5.000000", "0"},
        {"colour red is the lowest byte", "255",
         [](TMenu_Manager& m, QWidget* p) {
             auto* c = Make<TvnColorButton>(p);
             m.Color(Section, Key, c);
             return std::to_string(c->Color());
         },
         "255", "255"},
        {"colour missing is black", std::nullopt,
         [](TMenu_Manager& m, QWidget* p) {
             auto* c = Make<TvnColorButton>(p);
             m.Color(Section, Key, c);
             return std::to_string(c->Color());
         },
         "0", "0"},
        {"raster symbol 12 draws 0012.bmp and saves even when disabled", "12",
         [](TMenu_Manager& m, QWidget* p) {
             auto* c = Make<TPanel>(p);
             c->resize(40, 40);
             m.RasSym(Section, Key, c);
             auto* item = static_cast<TRasterSymbolItem*>(m.LastItem());
             const QImage& picture = item->Image->Picture();
             // The middle pixel is red only if the bitmap was found and drawn.
             const bool red = QColor(picture.pixel(picture.width() / 2, picture.height() / 2)) == QColor(255, 0, 0);
             // Flipped off after the binding, the item still saves: the rule that a disabled
             // control keeps its setting does not hold for the symbol items.
             m.Flip(c, false);
             // Only the last eight characters, the length of 0012.bmp, are compared, which leaves
             // out the folder. A shorter path would make substr throw.
             return item->Symbol_File().substr(item->Symbol_File().size() - 8) + (red ? " red" : " not drawn");
         },
         "0012.bmp red", "12"},
        {"raster symbol without its bitmap draws nothing", "13",
         [](TMenu_Manager& m, QWidget* p) {
             auto* c = Make<TPanel>(p);
             c->resize(40, 40);
             m.RasSym(Section, Key, c);
             const QImage& picture = static_cast<TRasterSymbolItem*>(m.LastItem())->Image->Picture();
             // A missing bitmap must not change the setting: the picture has no red, yet 13 is
             // saved again.
             return QColor(picture.pixel(picture.width() / 2, picture.height() / 2)) == QColor(255, 0, 0) ? "red" : "blank";
         },
         "blank", "13"},
        {"radio position beyond the last checks the first", "3",
         [](TMenu_Manager& m, QWidget* p) {
             std::vector<TRadioButton*> b{Make<TRadioButton>(p), Make<TRadioButton>(p)};
             m.Choice(Section, Key, b);
             // Two buttons have positions 0 and 1, so 3 is out of range and falls back to 0, which
             // is then saved.
             return Checked_Name(b);
         },
         "0", "0"},
        {"radio position of a disabled button checks the first enabled one", "1",
         [](TMenu_Manager& m, QWidget* p) {
             std::vector<TRadioButton*> b{Make<TRadioButton>(p), Make<TRadioButton>(p), Make<TRadioButton>(p)};
             // Disabled before the binding, because the choice of a button is made while the
             // setting is loaded.
             b[1]->setEnabled(false);
             m.Choice(Section, Key, b);
             return Checked_Name(b);
         },
         "0", "0"},
        {"radio group with every button disabled saves nothing", "1",
         [](TMenu_Manager& m, QWidget* p) {
             std::vector<TRadioButton*> b{Make<TRadioButton>(p), Make<TRadioButton>(p)};
             // With no enabled button to fall back on, the stored position stays checked. Nothing
             // is saved, so the setting keeps its 1.
             for (auto* r : b) r->setEnabled(false);
             m.Choice(Section, Key, b);
             return Checked_Name(b);
         },
         "1", std::nullopt},
        {"yes/no choice: 1 checks yes, checking no saves 0", "1",
         [](TMenu_Manager& m, QWidget* p) {
             auto* yes = Make<TRadioButton>(p);
             auto* no = Make<TRadioButton>(p);
             m.BChoice(Section, Key, yes, no);
             const std::string shown = yes->isChecked() && !no->isChecked() ? "yes" : "no";
             // Only the no button is touched here; the saved 0 shows that the yes button let go of
             // its check.
             no->setChecked(true);
             return shown;
         },
         "yes", "0"},
        {"group box", "1",
         [](TMenu_Manager& m, QWidget* p) {
             auto* c = Make<TElGroupBox>(p);
             m.Groupbox(Section, Key, c);
             const std::string shown = c->Checked() ? "checked" : "unchecked";
             c->SetChecked(false);
             return shown;
         },
         "checked", "0"},
        {"text", "abc",
         [](TMenu_Manager& m, QWidget* p) {
             auto* c = Make<TEdit>(p);
             m.Strng(Section, Key, c);
             const std::string shown = c->Text();
             c->SetText("x y");
             return shown;
         },
         "abc", "x y"},
        {"date", "3/15/2024",
         [](TMenu_Manager& m, QWidget* p) {
             auto* c = Make<TElDateTimePicker>(p);
             m.DateTime(Section, Key, c);
             // Shown in ISO form to check that month and day were not swapped. The setting itself
             // is month first and without leading zeros, 3/15/2024.
             return c->date().toString(Qt::ISODate).toStdString();
         },
         "2024-03-15", "3/15/2024"},
        {"disabled line style still saves", "SOLID/2/255/0.00",
         [](TMenu_Manager& m, QWidget* p) {
             auto* c = Make<TImage>(p);
             // Disabled before the binding, and yet both loading and saving go on as usual for a
             // line style.
             c->setEnabled(false);
             m.LineStyle(Section, Key, c);
             auto* item = static_cast<TLineStyleItem*>(m.LastItem());
             return std::to_string(item->LineStyle.Width) + " " + std::to_string(item->LineStyle.Color);
         },
         "2 255", "SOLID/2/255/0.00"},
        {"pattern always saves", "5/2.00/16777215/255/1",
         [](TMenu_Manager& m, QWidget* p) {
             auto* c = Make<TImage>(p);
             m.Pattern(Section, Key, c);
             m.Flip(c, false);
             return std::to_string(static_cast<TPatternItem*>(m.LastItem())->Pattern.Number);
         },
         "5", "5/2.00/16777215/255/1"},
        {"vector symbol always saves", "14/255",
         [](TMenu_Manager& m, QWidget* p) {
             auto* c = Make<TImage>(p);
             c->setEnabled(false);
             m.VecSym(Section, Key, c);
             return std::to_string(static_cast<TVectorSymbolItem*>(m.LastItem())->Sym.Number);
         },
         "14", "14/255"},
        {"file table keeps its file name", "lith.pat",
         [](TMenu_Manager& m, QWidget* p) {
             auto* c = Make<TElComboBox>(p);
             m.Table(Section, Key, c, mttUnknown);
             // The edit line is read-only, so the name can change only through the control's list
             // or buttons, not by typing.
             return c->Text() + " | " + c->ButtonHint + " | " + c->AltButtonHint() + (c->lineEdit()->isReadOnly() ? " | read-only" : "");
         },
         "lith.pat | Choose Filename | Edit File | read-only", "lith.pat"},
        {"input file in the project folder is stored by its bare name", "data.csv",
         [this](TMenu_Manager& m, QWidget* p) {
             auto* c = Make<TVNFileEdit>(p);
             m.InFile(Section, Key, c, "Comma Separated Files (*.csv)|*.csv", "Data File");
             // The control holds the full path while the setting has the bare name. The path is
             // replaced by a short text here because the table cannot know the folder.
             return c->Filename() == project_folder + "data.csv" ? "project data.csv" : c->Filename();
         },
         "project data.csv", "data.csv"},
        {"output file, its item returned by the binder", "out.csv",
         [](TMenu_Manager& m, QWidget* p) {
             auto* c = Make<TVNFileEdit>(p);
             TOutFileItem* item = m.OutFile(Section, Key, c, "Comma Separated Files (*.csv)|*.csv", "Report File");
             // OutFile returns its item, which must be the one just added. The dialog title is
             // built around the caption given: Report File becomes Enter Report File Name ...
             return std::string(item == m.LastItem() ? "returned " : "other ") + c->DialogTitle();
         },
         "returned Enter Report File Name ...", "out.csv"},
    };

    for (const auto& row : cases) {
        SCOPED_TRACE(row.Name);
        // For a missing key the file gets another section instead, so that the project still opens
        // with some settings in it.
        Open_Project(row.Stored ? std::string("[BINDTEST]\nVALUE=") + *row.Stored + "\n" : std::string("[OTHER]\nA=1\n"));
        // A new page destroys the controls of the row before, whose manager is already gone by
        // then.
        page = std::make_unique<QWidget>();
        TScript_List lines;
        TMenu_Manager& m = Manager(&lines);
        // Read before the binding, so a row that saves nothing is compared with the setting as it
        // was at the start.
        const std::string before = Stored(Section, Key);
        EXPECT_EQ(row.Bind_Show_Act(m, page.get()), row.Shown);
        m.Save();
        if (row.Saved) {
            EXPECT_EQ(Stored(Section, Key), *row.Saved);
            EXPECT_EQ(lines, TScript_List{std::string("BINDTEST VALUE ") + *row.Saved});
        } else {
            EXPECT_EQ(Stored(Section, Key), before);
            EXPECT_TRUE(lines.empty());
        }
        // The manager has to go first: it holds a pointer to this row's list, and its spin items
        // give their handlers back to controls that must still exist.
        manager.reset();
    }
    // The first colour binding created the shared custom-colour file.
    EXPECT_TRUE(std::filesystem::exists(dna->CustomColors_File));
}

}  // namespace
