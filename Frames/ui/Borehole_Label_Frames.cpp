/*
 * Builds seven option pages for a borehole map's labels and ties their controls to stored options.
 * A constructor creates and lays out the widgets, and Process then binds them through MM to keys
 * under the page's Primary section. Three pages also override Save, because they hold a value that
 * Process reads by hand or that has to be written from a widget's text: the aquifer name, the
 * extra stratigraphy field and the list of ticked location fields. Process has to run before Save,
 * since it fills the lists and names that Save writes back. The last function makes the pages
 * known to the frame registry.
 */
#include "Frames/ui/Borehole_Label_Frames.h"

#include "Frames/Frame_Registry.h"
#include "Frames/ui/Output_Frame_Controls.h"
#include "Frames/ui/Strat_Control.h"
#include "commands/dmCommand.h"
#include "core/TextHelpers.h"
#include "database/DictData.h"
#include "database/LayerType.h"
#include "database/VnDmF.h"
#include "database/ui/LayerPickerForm.h"
#include "platform/DbVariant.h"
#include "settings/Settings.h"
#include "settings/ui/Color_Button.h"
#include "settings/ui/Help_Panels.h"

#include <QListWidget>
#include <QPushButton>

#include <algorithm>
#include <cstdint>

using namespace Output_Controls;

namespace {

// Prefix and suffix edits beside a check box, on one row of Parent.
TInterval_Label_Row Interval_Row(QWidget* Parent, QGridLayout* Grid, int Row, const std::string& Name, const char* Caption)
{
    // Name is the stem of the three object names: H2O_Thickness gives Include_H2O_Thickness,
    // H2O_Thickness_Prefix and H2O_Thickness_Suffix. Column 0 takes the check box, so the edits
    // fall under the headings set by Interval_Grid.
    TInterval_Label_Row r;
    r.Include = Named<TCheckBox>(Parent, ("Include_" + Name).c_str(), Caption);
    r.Prefix = Named<TEdit>(Parent, (Name + "_Prefix").c_str());
    r.Suffix = Named<TEdit>(Parent, (Name + "_Suffix").c_str());
    Grid->addWidget(r.Include, Row, 0);
    Grid->addWidget(r.Prefix, Row, 1);
    Grid->addWidget(r.Suffix, Row, 2);
    return r;
}

QGridLayout* Interval_Grid(QWidget* Parent)
{
    // The headings take row 0, so callers start their interval rows at 1. The grid is created
    // without a parent and gets one when the caller adds it to a layout.
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel("Prefix", Parent), 0, 1);
    grid->addWidget(new QLabel("Suffix", Parent), 0, 2);
    return grid;
}

void Prefix_Suffix_Frame(TBase_Frame* Frame, TEdit*& Prefix, TEdit*& Suffix, const char* Prefix_Name,
                         const char* Suffix_Name)
{
    // Prefix and Suffix are references to the calling frame's own members, which stay null until
    // this has run. The two object names differ per page, while the visible captions are the same.
    auto* layout = new QVBoxLayout(Frame);
    auto* f = new QFormLayout;
    Prefix = Named<TEdit>(Frame, Prefix_Name);
    Suffix = Named<TEdit>(Frame, Suffix_Name);
    f->addRow(new QLabel("Prefix:", Frame), Prefix);
    f->addRow(new QLabel("Suffix:", Frame), Suffix);
    layout->addLayout(f);
    layout->addStretch(1);
}

bool Field_Flag(TdmDict& D, const char* Name)
{
    // Reads from the dictionary row the field cursor is on, so the caller must have positioned the
    // table and moved to a field first.
    return D.cdField.FieldByName(Name).AsBoolean();
}

std::string Field_Text(TdmDict& D, const char* Name)
{
    return D.cdField.FieldByName(Name).AsString();
}

std::vector<std::string> Split_Commas(const std::string& Text)
{
    // Empty items are dropped, so "A,,B" gives A and B: the second pass starts at 2, finds the
    // comma at 2 and cuts a piece of length 0. An empty text gives an empty list.
    std::vector<std::string> out;
    std::size_t from = 0;
    // The test includes from == size because a trailing comma leaves from there. Taking substr at
    // the very end is legal and gives an empty item, after which the missing comma ends the loop.
    while (from <= Text.size()) {
        const std::size_t at = Text.find(',', from);
        const std::string item = Trim(Text.substr(from, at == std::string::npos ? std::string::npos : at - from));
        if (!item.empty()) out.push_back(item);
        if (at == std::string::npos) break;
        from = at + 1;
    }
    return out;
}

}  // namespace

// ---------------------------------------------------------------- IDs and collar elevations

TBoreMap_ID_Labels_Frame::TBoreMap_ID_Labels_Frame(QWidget* AOwner) : TBase_Frame(AOwner)
{
    Prefix_Suffix_Frame(this, ID_Prefix, ID_Suffix, "ID_Prefix", "ID_Suffix");
}

void TBoreMap_ID_Labels_Frame::Process()
{
    // MM ties the edit to its option, so this page needs no Save of its own. The keys are the
    // stored names; renaming one would lose touch with values saved before.
    MM->Strng(Primary, "ID_PREFIX", ID_Prefix);
    MM->Strng(Primary, "ID_SUFFIX", ID_Suffix);
}

TBoreMap_Collr_Labels_Frame::TBoreMap_Collr_Labels_Frame(QWidget* AOwner) : TBase_Frame(AOwner)
{
    Prefix_Suffix_Frame(this, CE_Prefix, CE_Suffix, "CE_Prefix", "CE_Suffix");
}

void TBoreMap_Collr_Labels_Frame::Process()
{
    // Same binding as on the ID page, but under CE_ keys, so the two pages can share one Primary
    // section without overwriting each other.
    MM->Strng(Primary, "CE_PREFIX", CE_Prefix);
    MM->Strng(Primary, "CE_SUFFIX", CE_Suffix);
}

// ---------------------------------------------------------------- log traces

TBoreMap_Path_Frame::TBoreMap_Path_Frame(QWidget* AOwner) : TBase_Frame(AOwner)
{
    // Passing the frame as parent installs the layout on it, so the pointer need not be kept. The
    // rows added below go into this layout.
    new QVBoxLayout(this);
    auto* line = Add_Row(this, Named_Group(this, "Line_Style_Group", "Line Style"));
    Traces_Ltype_Image = Add_Row(line, Named<TImage>(line, "Traces_Ltype_Image"));
    Traces_Ltype_Image->setFixedSize(120, 24);
    Plot_TD_Symbol = Add_Row(this, Named_Group(this, "Plot_TD_Symbol", "Plot TD Symbol"));
    // The group's own check box serves as the on/off option for the symbol, bound through Groupbox
    // in Process. Qt disables the controls inside a checkable group box while it is unticked.
    Plot_TD_Symbol->setCheckable(true);
    auto* f = new QFormLayout;
    TD_Symbol_Size = Form_Float(f, Plot_TD_Symbol, "TD_Symbol_Size", "Size:", 3);
    TDSymbolThickEd = Named_Spin(Plot_TD_Symbol, "TDSymbolThickEd", 1, 9);
    f->addRow(new QLabel("Thickness:", Plot_TD_Symbol), TDSymbolThickEd);
    Rows(Plot_TD_Symbol)->addLayout(f);
    // The stretch comes after the last row and takes the spare height, which keeps the groups
    // together at the top of the page.
    Rows(this)->addStretch(1);
}

void TBoreMap_Path_Frame::Process()
{
    MM->LineStyle(Primary, "TRACE_LTYPE", Traces_Ltype_Image);
    MM->Groupbox(Primary, "INCLUDE_TD_SYMBOL", Plot_TD_Symbol);
    MM->Real(Primary, "TD_SYMBOL_SIZE", TD_Symbol_Size, 3);
    // The limits 1 and 9 repeat those given to the spin box in the constructor. Change both places
    // together, or the control and its binding will disagree about the range.
    MM->IntSpin(Primary, "TD_SYMBOL_THICKNESS", TDSymbolThickEd, 1, 9, 1);
    Add_Help_Image_Panel("LOG_TRACES_01", this, false);
}

// ---------------------------------------------------------------- label options

TBoreMap_Label_Ops_Frame::TBoreMap_Label_Ops_Frame(QWidget* AOwner) : TBase_Frame(AOwner)
{
    new QVBoxLayout(this);
    auto* decimals = Add_Row(this, Named_Group(this, "Decimals_Group", "Decimals"));
    Decimals = Add_Row(decimals, Named_Spin(decimals, "Decimals", 0, 9));
    auto* font = Add_Row(this, Named_Group(this, "Font_Group", "Font"));
    auto* ff = new QFormLayout;
    // The colour button and the size edit have the font group as parent, while the controls
    // created for the grid below belong to the frame itself. Only the layout decides where they
    // appear.
    Font_Color = Named<TvnColorButton>(font, "Font_Color");
    ff->addRow(new QLabel("Color:", font), Font_Color);
    Font_Size = Form_Float(ff, font, "Font_Size", "Size:", 3);
    Rows(font)->addLayout(ff);
    auto* g = new QGridLayout;
    Plot_Leaders = Named<TCheckBox>(this, "Plot_Leaders", "Leader Lines");
    Leader_Ltype_Image = Named<TImage>(this, "Leader_Ltype_Image");
    Include_Perimeter = Named<TCheckBox>(this, "Include_Perimeter", "Enclosing Rectangle");
    Perimeter_Ltype_Image = Named<TImage>(this, "Perimeter_Ltype_Image");
    // Both line samples get the same fixed size as the one on the log trace page, so the line
    // styles are shown at one scale.
    for (TImage* i : {Leader_Ltype_Image, Perimeter_Ltype_Image}) i->setFixedSize(120, 24);
    Opaque_Perimeter = Named<TCheckBox>(this, "Opaque_Perimeter", "Opaque Background");
    HaloMode = Named<TCheckBox>(this, "HaloMode", "Halo Effect");
    Perimeter_Fill_Color = Named<TvnColorButton>(this, "Perimeter_Fill_Color");
    // Each option sits in column 0 and the control that styles it, where there is one, beside it
    // in column 1. The halo option has no partner, so its second cell stays empty.
    g->addWidget(Plot_Leaders, 0, 0);
    g->addWidget(Leader_Ltype_Image, 0, 1);
    g->addWidget(Include_Perimeter, 1, 0);
    g->addWidget(Perimeter_Ltype_Image, 1, 1);
    g->addWidget(Opaque_Perimeter, 2, 0);
    g->addWidget(Perimeter_Fill_Color, 2, 1);
    g->addWidget(HaloMode, 3, 0);
    Rows(this)->addLayout(g);
    auto* of = new QFormLayout;
    Title_Offset = Form_Float(of, this, "Title_Offset", "Initial Offset Relative To Symbol:", 3);
    Rows(this)->addLayout(of);
    Auto_Offset = Add_Row(this, Named<TCheckBox>(this, "Auto_Offset", "Auto-Offset"));
    auto* missing = Add_Row(this, Named_Group(this, "Missing_Group", "Missing Data"));
    // The two radio buttons share the group as parent, and Qt makes sibling radio buttons exclude
    // each other. Giving one of them another parent would let both be on.
    ShowMissingData = Add_Row(missing, Named<TRadioButton>(missing, "ShowMissingData", "Show as \"Undefined\""));
    OmitMissingData = Add_Row(missing, Named<TRadioButton>(missing, "OmitMissingData", "Omit Altogether"));
    // The doubled ampersand shows as a single one, because Qt takes a lone ampersand in a button's
    // text as the mark of a shortcut key.
    CombineLayersCb =
        Add_Row(this, Named<TCheckBox>(this, "CombineLayersCb", "Combine All Symbols && Labels Into 1 Layer"));
    Rows(this)->addStretch(1);
}

void TBoreMap_Label_Ops_Frame::Process()
{
    // The range 0 to 9 matches the spin box limits set in the constructor, and the two have to be
    // changed together.
    MM->IntSpin(Primary, "DECIMALS", Decimals, 0, 9, 1);
    MM->Color(Primary, "FONT_COLOR", Font_Color);
    MM->Real(Primary, "FONT_SIZE", Font_Size, 3);
    MM->Checkbox(Primary, "PLOT_LEADERS", Plot_Leaders);
    MM->LineStyle(Primary, "LEADER_LTYPE", Leader_Ltype_Image);
    MM->Checkbox(Primary, "INCLUDE_PERIMETER", Include_Perimeter);
    MM->LineStyle(Primary, "PERIMETER_LTYPE", Perimeter_Ltype_Image);
    MM->Checkbox(Primary, "OPAQUE_PERIMETER", Opaque_Perimeter);
    MM->Checkbox(Primary, "HALO_MODE", HaloMode);
    MM->Color(Primary, "PERIMETER_FILL_COLOR", Perimeter_Fill_Color);
    MM->Real(Primary, "TITLE_OFFSET", Title_Offset, 3);
    MM->Checkbox(Primary, "AUTO_OFFSET", Auto_Offset);
    // One stored option drives both radio buttons, so the pair is bound in a single call and
    // neither button has a key of its own.
    MM->BChoice(Primary, "SHOW_MISSING_DATA", ShowMissingData, OmitMissingData);
    MM->Checkbox(Primary, "COMBINE_LAYERS", CombineLayersCb);
}

// ---------------------------------------------------------------- aquifer intervals

TBoreMap_Aq_Labels_Frame::TBoreMap_Aq_Labels_Frame(QWidget* AOwner) : TBase_Frame(AOwner)
{
    new QVBoxLayout(this);
    auto* aquifer = Add_Row(this, Named_Group(this, "Aquifer_Group", "Aquifer"));
    // The button has no caption yet. Process puts the aquifer name on it, and from then on its
    // text is the place where the current choice is kept.
    Aq_TrackBtn = Add_Row(aquifer, Named<TButton>(aquifer, "Aq_TrackBtn"));
    auto* annotation = Add_Row(this, Named_Group(this, "Annotation_Group", "Annotation"));
    Include_H2O_Name = Add_Row(annotation, Named<TCheckBox>(annotation, "Include_H2O_Name", "Aquifer Name"));
    QGridLayout* grid = Interval_Grid(annotation);
    // names and captions are parallel to Intervals and to the keys array in Process. An entry
    // added, removed or moved in one has to change in the others too, or a row would be bound to
    // another row's option.
    const char* const names[] = {"H2O_Top_Depth", "H2O_Top_Elevation", "H2O_Base_Depth", "H2O_Base_Elevation",
                                 "H2O_Thickness"};
    const char* const captions[] = {"Superface Depth", "Superface Elevation", "Subface Depth", "Subface Elevation",
                                    "Thickness"};
    // The grid row is i + 1 because row 0 holds the headings. For i = 0 this makes the "Superface
    // Depth" row with the check box Include_H2O_Top_Depth in grid row 1.
    for (std::size_t i = 0; i < Intervals.size(); ++i)
        Intervals[i] = Interval_Row(annotation, grid, static_cast<int>(i) + 1, names[i], captions[i]);
    Rows(annotation)->addLayout(grid);
    Include_H2O_Dates =
        Add_Row(annotation, Named<TCheckBox>(annotation, "Include_H2O_Dates", "Include Date && Time Information"));
    Rows(this)->addStretch(1);
    connect(Aq_TrackBtn, &QPushButton::clicked, this, [this] { Aq_TrackBtnClick(); });
}

// Defined here rather than in the header, where TLayerType is only declared. The unique_ptr needs
// the complete type to delete the table.
TBoreMap_Aq_Labels_Frame::~TBoreMap_Aq_Labels_Frame() = default;

void TBoreMap_Aq_Labels_Frame::Process()
{
    // The stored name is shown unchanged when there is no table to check it against, so opening
    // the page without a database does not lose the choice.
    std::string name = Read_Opt_String(Primary, "AQ_TRACK", "");
    // Without an open borehole database there is no aquifer table to check the name against.
    if (dmf && dmf->Connected()) Aquifers = std::make_unique<TLayerType>(lttAquifer);
    // GetNumber gives -1 for a name the table does not have. The name is then replaced by the
    // table's first aquifer, or by an empty text when the table has no rows, and Save will store
    // that replacement.
    if (Aquifers && Aquifers->GetNumber(name) == -1) {
        Aquifers->First();
        name = Aquifers->Eof() ? std::string() : Aquifers->LayerName();
    }
    Aq_TrackBtn->setText(QString::fromStdString(name));
    MM->Checkbox(Primary, "INCLUDE_H2O_NAME", Include_H2O_Name);
    const char* const keys[] = {"H2O_TOP_DEPTH", "H2O_TOP_ELEVATION", "H2O_BASE_DEPTH", "H2O_BASE_ELEVATION",
                                "H2O_THICKNESS"};
    for (std::size_t i = 0; i < Intervals.size(); ++i) {
        // Each row uses three options made from one stem. For i = 0 they are
        // INCLUDE_H2O_TOP_DEPTH, H2O_TOP_DEPTH_PREFIX and H2O_TOP_DEPTH_SUFFIX.
        MM->Checkbox(Primary, std::string("INCLUDE_") + keys[i], Intervals[i].Include);
        MM->Strng(Primary, std::string(keys[i]) + "_PREFIX", Intervals[i].Prefix);
        MM->Strng(Primary, std::string(keys[i]) + "_SUFFIX", Intervals[i].Suffix);
    }
    MM->Checkbox(Primary, "INCLUDE_H2O_DATES", Include_H2O_Dates);
}

void TBoreMap_Aq_Labels_Frame::Aq_TrackBtnClick()
{
    // The picker starts from the name on the button, and the button changes only when the picker
    // reports success, so a cancelled choice leaves it alone. Without a loaded aquifer table a
    // click does nothing.
    std::string name = Aq_TrackBtn->text().toStdString();
    if (Aquifers && Pick_Layer_Unit_Name(name, lttAquifer, Aquifers.get())) Aq_TrackBtn->setText(QString::fromStdString(name));
}

void TBoreMap_Aq_Labels_Frame::Save()
{
    TBase_Frame::Save();
    // The aquifer name is not bound through MM, so it has to be written here from the button's
    // text.
    Write_Opt_String(Kvcl_List, Primary, "AQ_TRACK", Aq_TrackBtn->text().toStdString());
    // Lets go of the aquifer table once the page is saved. Until Process loads it again,
    // Aq_TrackBtnClick finds no table and ignores the click.
    Aquifers.reset();
}

// ---------------------------------------------------------------- stratigraphy intervals

TBoreMap_Strat_Labels_Frame::TBoreMap_Strat_Labels_Frame(QWidget* AOwner) : TBase_Frame(AOwner)
{
    auto* layout = new QVBoxLayout(this);
    // The page's content sits in a panel with its own layout, so that Process can later insert the
    // table chooser at the top of it.
    Main_Panel = Named<TPanel>(this, "Main_Panel");
    new QVBoxLayout(Main_Panel);
    layout->addWidget(Main_Panel);
    Strat_Group = Add_Row(Main_Panel, Named_Group(Main_Panel, "Strat_Group", "Stratigraphic Unit"));
    Strat_Unit = Add_Row(Strat_Group, Named<TElComboBox>(Strat_Group, "Strat_Unit"));
    auto* labels = Add_Row(Main_Panel, Named<TPanel>(Main_Panel, "Label_Panel"));
    new QVBoxLayout(labels);
    QGridLayout* grid = Interval_Grid(labels);
    // Six stems here against five on the aquifer page; the last is the extra field. The order must
    // match captions, Intervals and the keys array in Process.
    const char* const names[] = {"Strat_Top_Depth",   "Strat_Top_Elevation", "Strat_Base_Depth",
                                 "Strat_Base_Elevation", "Strat_Thickness",  "Strat_Extra_Field"};
    const char* const captions[] = {"Superface Depth",   "Superface Elevation", "Subface Depth",
                                    "Subface Elevation", "Thickness",           "Additional Field"};
    for (std::size_t i = 0; i < Intervals.size(); ++i)
        Intervals[i] = Interval_Row(labels, grid, static_cast<int>(i) + 1, names[i], captions[i]);
    Rows(labels)->addLayout(grid);
    auto* f = new QFormLayout;
    Strat_Extra_Field = Named<TComboBox>(labels, "Strat_Extra_Field");
    f->addRow(new QLabel("Field:", labels), Strat_Extra_Field);
    Rows(labels)->addLayout(f);
    Strat_Info_At_Top = Add_Row(labels, Named<TCheckBox>(labels, "Strat_Info_At_Top",
                                                         " Plot stratigraphic data labels adjacent to\n"
                                                         " bolehole symbols for inclined and deviated\n"
                                                         " boreholes (versus downhole locations)."));
    layout->addStretch(1);
    // Keeps Saved_Field in step with what the user picks. Set_Track_Kind blocks this signal while
    // it refills the list, so a refill does not count as a choice.
    connect(Strat_Extra_Field, &QComboBox::currentTextChanged, this, [this] { Strat_Extra_FieldChange(); });
}

TBoreMap_Strat_Labels_Frame::~TBoreMap_Strat_Labels_Frame()
{
    // The callback given to Attach in Process captures this frame, so the control must drop it
    // before the frame is gone. StratControl stays null on a page that follows the rules page
    // instead.
    if (StratControl) StratControl->Detach(this);
}

std::vector<std::string> TBoreMap_Strat_Labels_Frame::Extra_Fields_Of(TLayerTrackType Kind)
{
    // The track kind's numeric value is the index into this array, so the order of the entries
    // must follow the values of TLayerTrackType. The range check below, 0 to 6, has to grow with
    // the array.
    static const char* const tables[] = {"Unknown",        "Aquifer",           "Bitmap",          "Lithology",
                                         "Stratigraphy",   "ZerezIviriigraphy", "WellConstruction"};
    // The empty first entry stands for no field. It is there even without a dictionary or with a
    // kind out of range, so the result is never empty and index 0 can always be selected.
    std::vector<std::string> out{""};
    const int k = static_cast<int>(Kind);
    if (!dmDict || k < 0 || k > 6) return out;
    TdmDict& d = *dmDict;
    // This moves the shared dictionary to another table and leaves its field cursor at the end.
    // Code that relies on the dictionary's position must set it again after this call.
    d.PositionTable(tables[k]);
    // A field is offered when it is displayed and editable and is neither computed nor marked
    // IsVN. The names come out in dictionary order.
    for (d.cdField.First(); !d.cdField.Eof(); d.cdField.Next())
        if (Field_Flag(d, "IsDisplayed") && Field_Flag(d, "IsEditable") && !Field_Flag(d, "IsComputed") &&
            !Field_Flag(d, "IsVN"))
            out.push_back(Field_Text(d, "FieldName"));
    return out;
}

void TBoreMap_Strat_Labels_Frame::Set_Track_Kind(TLayerTrackType Kind)
{
    // fUnit_Item is null until Process has bound the unit list, and dynamic_cast of null gives
    // null. A call before that point still updates the caption and the field list.
    if (auto* item = dynamic_cast<TTrackLayerItem*>(fUnit_Item)) item->SetTrackType(Kind);
    Strat_Group->setTitle(Kind == lttStrat ? "Stratigraphic Unit" : "Hydro-Stratigraphic Unit");
    // The wanted field is kept apart from what the list shows. With "X" saved, a table offering
    // "", "A", "X" selects index 2; a table offering "", "A" falls back to index 0, yet
    // Saved_Field stays "X", so switching back selects index 2 again.
    const std::string keep = Saved_Field;
    const std::vector<std::string> fields = Extra_Fields_Of(Kind);
    {
        // Without the blocker, refilling the list would fire currentTextChanged, and
        // Strat_Extra_FieldChange would overwrite Saved_Field with a passing text. The inner
        // braces end the blocking as soon as the selection is set.
        const QSignalBlocker quiet(Strat_Extra_Field);
        Strat_Extra_Field->SetItems(fields);
        const auto at = std::find(fields.begin(), fields.end(), keep);
        Strat_Extra_Field->SetItemIndex(at == fields.end() ? 0 : static_cast<int>(at - fields.begin()));
    }
    Saved_Field = keep;
}

void TBoreMap_Strat_Labels_Frame::Process()
{
    const TLayerTrackType kind = Strat_Track_Type();
    MM->LayerTrack(Primary, "STRAT_UNIT", Strat_Unit, kind);
    // Taken straight after the unit list is bound, before further bindings are added.
    // Set_Track_Kind uses this item to switch the list to the other kind of unit.
    fUnit_Item = MM->LastItem();
    // Command_Frame_Flags fills nine flags at once, and the lambda keeps the eight unneeded ones
    // out of the function's scope.
    const bool rules_page = [&] {
        bool spatial, rules, time, log2d, log3d, section, prosection, profile, fence;
        Command_Frame_Flags(Command, spatial, rules, time, log2d, log3d, section, prosection, profile, fence);
        return rules;
    }();
    // When the command has a rules page, the table choice arrives as a STRAT_TYPE alert in
    // Receive_Alert. Otherwise this page makes a chooser of its own and listens to it through
    // Attach.
    if (!rules_page) {
        auto* owner = qobject_cast<QWidget*>(Owner.data());
        StratControl = new TStratControl(owner ? owner : this);
        // The chooser's group is moved into this page and put at index 0, above the stratigraphic
        // unit. The control object itself belongs to the page's owner, or to the page when the
        // owner is not a widget.
        StratControl->StratTable_Group->setParent(Main_Panel);
        Rows(Main_Panel)->insertWidget(0, StratControl->StratTable_Group);
        StratControl->MM = MM.get();
        StratControl->Attach(this, [this](TStratControl* Sender) {
            Set_Track_Kind(Sender->rbStratigraphy->isChecked() ? lttStrat : lttZerezIviri);
        });
        // Bound under its own STRAT_TYPE section rather than Primary, so the table choice is not
        // private to this page's section.
        MM->BChoice("STRAT_TYPE", "TABLE", StratControl->rbStratigraphy, StratControl->rbZerezIviriigraphy);
    }
    const char* const keys[] = {"STRAT_TOP_DEPTH",      "STRAT_TOP_ELEVATION", "STRAT_BASE_DEPTH",
                                "STRAT_BASE_ELEVATION", "STRAT_THICKNESS",     "STRAT_EXTRA_FIELD"};
    for (std::size_t i = 0; i < Intervals.size(); ++i) {
        MM->Checkbox(Primary, std::string("INCLUDE_") + keys[i], Intervals[i].Include);
        MM->Strng(Primary, std::string(keys[i]) + "_PREFIX", Intervals[i].Prefix);
        MM->Strng(Primary, std::string(keys[i]) + "_SUFFIX", Intervals[i].Suffix);
    }
    // The field list first, so the bound name finds its entry.
    Saved_Field = Read_Opt_String(Primary, "STRAT_EXTRA_FIELD", "");
    // Uses the kind read at the start of Process, so the unit list, the caption and the extra
    // fields agree before the combo box is bound.
    Set_Track_Kind(kind);
    MM->ComboBoxStr(Primary, "STRAT_EXTRA_FIELD", Strat_Extra_Field);
    MM->Checkbox(Primary, "STRAT_INFO_AT_TOP", Strat_Info_At_Top);
    // From here on the saved name is the one the bound combo box really shows, which may differ
    // from the text read above.
    Saved_Field = Strat_Extra_Field->currentText().toStdString();
    // Comes last, so that the callback attached above, if it runs now, finds the bindings and
    // Saved_Field already in place.
    if (StratControl) StratControl->Notify();
}

void TBoreMap_Strat_Labels_Frame::Strat_Extra_FieldChange()
{
    // Choosing the empty entry counts as a choice too: it clears the saved name, and a later
    // switch of table will not bring the old field back.
    Saved_Field = Strat_Extra_Field->currentText().toStdString();
}

void TBoreMap_Strat_Labels_Frame::Receive_Alert(void* Subject, const std::string& Alert_Prefix, void* Alert_Dat)
{
    // The alert data is read as a single byte: 4 selects lttStrat and any other value
    // lttZerezIviri. An alert with another prefix, or without data, goes on to the base class.
    if (Alert_Prefix == "STRAT_TYPE" && Alert_Dat) {
        const auto kind = *static_cast<const std::uint8_t*>(Alert_Dat);
        Set_Track_Kind(kind == 4 ? lttStrat : lttZerezIviri);
        return;
    }
    TBase_Frame::Receive_Alert(Subject, Alert_Prefix, Alert_Dat);
}

void TBoreMap_Strat_Labels_Frame::Save()
{
    TBase_Frame::Save();
    // Writes the text the list shows, not Saved_Field. If the current table lacks the remembered
    // field, the list is on its empty entry and an empty name is stored.
    Write_Opt_String(Kvcl_List, Primary, "STRAT_EXTRA_FIELD", Strat_Extra_Field->currentText().toStdString());
    if (StratControl) StratControl->Detach(this);
}

// ---------------------------------------------------------------- optional location fields

TBoreMap_Op_Labels_Frame::TBoreMap_Op_Labels_Frame(QWidget* AOwner) : TBase_Frame(AOwner)
{
    new QVBoxLayout(this);
    auto* fields = Add_Row(this, Named_Group(this, "Fields_Group", "Fields"));
    OptionalFieldsclb = Add_Row(fields, Named<QListWidget>(fields, "OptionalFieldsclb"));
    OptionalFieldsclb->setStyleSheet("background: white;");
    include_field_name = Add_Row(this, Named<TCheckBox>(this, "include_field_name", "Include Field Name"));
    auto* g = new QGridLayout;
    include_field_prefix = Named<TCheckBox>(this, "include_field_prefix", "Include Prefix");
    field_prefix = Named<TEdit>(this, "field_prefix");
    include_field_postfix = Named<TCheckBox>(this, "include_field_postfix", "Include Suffix");
    field_postfix = Named<TEdit>(this, "field_postfix");
    g->addWidget(include_field_prefix, 0, 0);
    g->addWidget(field_prefix, 0, 1);
    g->addWidget(include_field_postfix, 1, 0);
    g->addWidget(field_postfix, 1, 1);
    Rows(this)->addLayout(g);
    Rows(this)->addStretch(1);
}

void TBoreMap_Op_Labels_Frame::Process()
{
    const std::vector<std::string> stored = Split_Commas(Read_Opt_String(Primary, "OPTIONAL_FIELDS", ""));
    // Cleared before the refill so that running Process again does not double the fields. Without
    // a dictionary it stays empty, and so does the list.
    fFields.clear();
    if (dmDict) {
        TdmDict& d = *dmDict;
        d.PositionTable("Location");
        for (d.cdField.First(); !d.cdField.Eof(); d.cdField.Next()) {
            if (!Field_Flag(d, "IsDisplayed") || !Field_Flag(d, "IsEditable") || Field_Flag(d, "IsInternal")) continue;
            // Required fields are left out, except those whose column type is Boolean.
            if (Field_Flag(d, "IsRequired") && !SameTextNoCase(Field_Text(d, "ColType"), "Boolean")) continue;
            fFields.emplace_back(Field_Text(d, "ShortDesc"), Field_Text(d, "FieldName"));
        }
    }
    OptionalFieldsclb->clear();
    for (const auto& [desc, name] : fFields) {
        // These fields stay in fFields but get no row in the list, so they cannot be ticked and
        // Save will not write them.
        if (SameTextNoCase(desc, "enabled") || SameTextNoCase(name, "CollarElevation")) continue;
        // Constructing the item with the list as parent appends it and gives the list ownership,
        // so no separate add or delete is needed.
        auto* item = new QListWidgetItem(QString::fromStdString(desc), OptionalFieldsclb);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // Stored names are matched without regard to case. The comparison is on the field name,
        // not on the description shown in the row.
        const bool ticked = std::any_of(stored.begin(), stored.end(), [&](const std::string& s) { return SameTextNoCase(s, name); });
        // The state is set for unticked rows too, because Qt draws no check box for an item that
        // has never been given a check state.
        item->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
    }
    MM->Checkbox(Primary, "INCLUDE_FIELD_NAME", include_field_name);
    MM->Checkbox(Primary, "INCLUDE_FIELD_PREFIX", include_field_prefix);
    MM->Strng(Primary, "FIELD_PREFIX", field_prefix);
    MM->Checkbox(Primary, "INCLUDE_FIELD_POSTFIX", include_field_postfix);
    MM->Strng(Primary, "FIELD_POSTFIX", field_postfix);
}

void TBoreMap_Op_Labels_Frame::Save()
{
    TBase_Frame::Save();
    // Rebuilds the option from the ticked rows in list order, turning each description back into
    // its field name. Rows for fields F1 and F3 give "F1,F3". Split_Commas reads this back, so a
    // field name must not contain a comma.
    std::string names;
    for (int i = 0; i < OptionalFieldsclb->count(); ++i) {
        if (OptionalFieldsclb->item(i)->checkState() != Qt::Checked) continue;
        const std::string desc = OptionalFieldsclb->item(i)->text().toStdString();
        // Two fields with one description both stand for the first of them.
        const auto at = std::find_if(fFields.begin(), fFields.end(), [&](const auto& f) { return f.first == desc; });
        if (at == fFields.end()) continue;
        if (!names.empty()) names += ",";
        names += at->second;
    }
    // Written even when nothing is ticked, so that clearing the last tick also clears the stored
    // list.
    Write_Opt_String(Kvcl_List, Primary, "OPTIONAL_FIELDS", names);
}

// ---------------------------------------------------------------- registration

void Register_Borehole_Label_Frames()
{
    // Ties a frame id and class name to a factory that builds the page for a given owner. The
    // explicit return type makes the lambdas yield TBase_Frame* instead of the derived pointer. A
    // new page on this list needs an entry of its own.
    Register_Frame_Class(F_BoreMap_ID_Labels, "TBoreMap_ID_Labels_Frame",
                         [](QWidget* O) -> TBase_Frame* { return new TBoreMap_ID_Labels_Frame(O); });
    Register_Frame_Class(F_BoreMap_Collr_Labels, "TBoreMap_Collr_Labels_Frame",
                         [](QWidget* O) -> TBase_Frame* { return new TBoreMap_Collr_Labels_Frame(O); });
    Register_Frame_Class(F_BoreMap_Path, "TBoreMap_Path_Frame",
                         [](QWidget* O) -> TBase_Frame* { return new TBoreMap_Path_Frame(O); });
    Register_Frame_Class(F_BoreMap_Label_Ops, "TBoreMap_Label_Ops_Frame",
                         [](QWidget* O) -> TBase_Frame* { return new TBoreMap_Label_Ops_Frame(O); });
    Register_Frame_Class(F_BoreMap_Aq_Labels, "TBoreMap_Aq_Labels_Frame",
                         [](QWidget* O) -> TBase_Frame* { return new TBoreMap_Aq_Labels_Frame(O); });
    Register_Frame_Class(F_BoreMap_Strat_Labels, "TBoreMap_Strat_Labels_Frame",
                         [](QWidget* O) -> TBase_Frame* { return new TBoreMap_Strat_Labels_Frame(O); });
    Register_Frame_Class(F_BoreMap_Op_Labels, "TBoreMap_Op_Labels_Frame",
                         [](QWidget* O) -> TBase_Frame* { return new TBoreMap_Op_Labels_Frame(O); });
}
