/*
 * Offers optional fields for the Location table from an XML template grouped by industry, and lets
 * the user edit that template. FormCreate loads the template into the dictionary's cdOptfield,
 * hooks the dataset's events to this object and builds Tree; later posts update the tree through
 * AfterPost instead of rebuilding it. CurLocFields, read once at creation, decides which fields
 * are in use and so locked. btnAddClick only leaves the chosen ids in FieldsToAdd and writes
 * nothing to Location. FormDestroy unhooks the dataset and saves changes to the user's copy.
 */
#include "database/OptFieldTemplate.h"

#include "core/Atomic_Output.h"
#include "core/File_Paths.h"
#include "core/TextHelpers.h"
#include "database/DictData.h"
#include "platform/MemoryStream.h"
#include "settings/Devavu.h"
#include "settings/Format_Args.h"
#include "settings/Help_Topics.h"
#include "settings/VnDNA.h"

#include <algorithm>
#include <filesystem>
#include <utility>

namespace {

// A local static is built on first use, so a window can be installed even while other static
// objects are still being initialised.
TOpt_Template_Window& Window()
{
    static TOpt_Template_Window window;
    return window;
}

}  // namespace

// Hands back the window installed before, so a caller can put it back later.
TOpt_Template_Window Set_Opt_Template_Window(TOpt_Template_Window Window_)
{
    return std::exchange(Window(), std::move(Window_));
}

// A null Dict falls back to the global dmDict; when that is null too, construction fails, so the
// other methods can use fDict unchecked.
TfrmOptTemplate::TfrmOptTemplate(TdmDict* Dict) : fDict(Dict ? Dict : dmDict)
{
    if (!fDict) throw EInvalidOperation("The data dictionary is not open.");
    if (DNA) {
        // The tables folder is joined as it stands and must already end in a separator; the config
        // folder gets one when needed. Without DNA both paths stay empty.
        Installed_Template = DNA->Vantrel_Tables_Folder + "OptFields.xml";
        User_Template = Include_Trailing_Separator(DNA->Vantrel_Config_Folder) + "OptFields.xml";
    }
}

TfrmOptTemplate::~TfrmOptTemplate()
{
    // An exception that leaves a destructor ends the program, so a failed save, which FormDestroy
    // passes on, is logged here instead.
    try {
        FormDestroy();
    } catch (const Exception& e) {
        Devavu_Log("Error: the optional field template could not be closed: " + e.Message());
    }
}

bool TfrmOptTemplate::Has_Location_Field(const std::string& Name) const
{
    // Answers from the names read in FormCreate, not from the live dictionary, so a field added to
    // Location since then is not noticed.
    return std::any_of(CurLocFields.begin(), CurLocFields.end(), [&](const std::string& f) { return SameTextNoCase(f, Name); });
}

std::string TfrmOptTemplate::Template_File() const
{
    // The user's copy wins as soon as it exists. The installed path is returned unchecked, which
    // is why FormCreate tests the file itself.
    return !User_Template.empty() && File_Exists(User_Template) ? User_Template : Installed_Template;
}

// ---- creation and destruction ----

TModalResult TfrmOptTemplate::FormCreate()
{
    isExpanding = false;
    OptFieldsIndex = 0;
    // Switched on before the checks that can abort; FormDestroy therefore switches it off before
    // it looks at fCreated.
    fDict->cdFieldType.SetFiltered(true);
    if (!fDict->cdTable.Locate("TableName", TVariant("Location"), loCaseInsensitive)) {
        Devavu_Error("The Location table is missing.", 0);
        return mrAbort;
    }
    fDict->PositionTable("Location");
    CurLocFields.clear();
    for (fDict->cdField.First(); !fDict->cdField.Eof(); fDict->cdField.Next())
        CurLocFields.push_back(fDict->cdField.FieldByName("FieldName").AsString());
    std::sort(CurLocFields.begin(), CurLocFields.end(), [](const std::string& a, const std::string& b) { return CompareTextNoCase(a, b) < 0; });

    const std::string file = Template_File();
    if (file.empty() || !File_Exists(file)) {
        Devavu_Error("The template file \"OptFields\" was not found.", 0);
        return mrAbort;
    }
    TClientDataSet& t = fDict->cdOptfield;
    if (t.Active()) t.Close();
    // These handlers and the observer point at this object while the dataset belongs to the
    // dictionary, so FormDestroy has to take them off again.
    t.BeforeEdit = [this](TDataSet& ds) { BeforeEdit(ds); };
    t.AfterInsert = [this](TDataSet& ds) { AfterInsert(ds); };
    t.BeforePost = [this](TDataSet& ds) { BeforePost(ds); };
    t.AfterPost = [this](TDataSet& ds) { AfterPost(ds); };
    t.AddObserver(this);
    // Set before the load, so that FormDestroy still unhooks the dataset when LoadFromFile throws.
    fCreated = true;
    t.LoadFromFile(file);
    BuildTree();
    return mrNone;
}

void TfrmOptTemplate::FormDestroy()
{
    fDict->cdFieldType.SetFiltered(false);
    // Makes a repeated call, or one after an aborted FormCreate, stop here.
    if (!fCreated) return;
    fCreated = false;
    TClientDataSet& t = fDict->cdOptfield;
    t.RemoveObserver(this);
    // An edit that was not posted is dropped, not saved. The observer is already gone and hears
    // nothing of it.
    if (t.State() == dsEdit || t.State() == dsInsert) t.Cancel();
    t.BeforeEdit = nullptr;
    t.AfterInsert = nullptr;
    t.BeforePost = nullptr;
    t.AfterPost = nullptr;
    CurLocFields.clear();
    if (fChanged && t.Active() && !User_Template.empty()) {
        // The user's own copy: the installed template is never written.
        t.MergeChangeLog();
        // The change log is merged beforehand, so the stream holds the resulting records rather
        // than the edits that led to them.
        TMemoryStream ms;
        t.SaveToStream(ms);
        // With an error code the call does not throw, and the code is not examined: a folder that
        // could not be made shows only through the write that follows.
        std::error_code ec;
        std::filesystem::create_directories(Extract_File_Path(User_Template), ec);
        try {
            Atomic_Write_Stream(User_Template, &ms, "optional field template");
        } catch (...) {
            // Closes the dataset on failure too, so that the dictionary is not left with an open
            // template.
            t.Close();
            throw;
        }
    }
    if (t.Active()) t.Close();
}

// ---- the tree ----

void TfrmOptTemplate::BuildTree()
{
    // Opens a new industry node when the industry differs from the previous record's, ignoring
    // case, so records of one industry must be adjacent. Industries A, A, B give two nodes with
    // two fields and one.
    Tree.clear();
    IndustryItems.clear();
    TClientDataSet& t = fDict->cdOptfield;
    // Lets the first record open a node even if its industry is empty; Tree.back() below needs
    // one.
    bool first = true;
    std::string previous;
    for (t.First(); !t.Eof(); t.Next()) {
        const std::string industry = t.FieldByName("Industry").AsString();
        if (first || !SameTextNoCase(industry, previous)) {
            TOptTemplateNode node;
            node.Text = industry;
            node.Image = kIndustryImage;
            Tree.push_back(node);
            IndustryItems.push_back(industry);
            previous = industry;
            first = false;
        }
        TOptTemplateNode field;
        field.Text = t.FieldByName("ShortDesc").AsString();
        field.Id = t.FieldByName("OptFieldId").AsInteger();
        field.Image = kFieldImage;
        // Keeps the highest id for numbering new records: ids 3, 7 and 5 leave 7, and BeforePost
        // then gives 8.
        OptFieldsIndex = std::max(OptFieldsIndex, field.Id);
        if (Has_Location_Field(t.FieldByName("FieldName").AsString())) field.Overlay = kInUseOverlay;
        Tree.back().Children.push_back(field);
    }
    t.First();
}

// Finds the industry or appends it at the end. It returns an index, since growing Tree can
// invalidate references to its nodes.
int TfrmOptTemplate::Industry_Node(const std::string& Industry)
{
    for (std::size_t i = 0; i < Tree.size(); ++i)
        if (SameTextNoCase(Tree[i].Text, Industry)) return static_cast<int>(i);
    TOptTemplateNode node;
    node.Text = Industry;
    node.Image = kIndustryImage;
    Tree.push_back(node);
    if (std::none_of(IndustryItems.begin(), IndustryItems.end(), [&](const std::string& s) { return SameTextNoCase(s, Industry); }))
        IndustryItems.push_back(Industry);
    return static_cast<int>(Tree.size()) - 1;
}

// A negative Field means the industry itself. A plain click selects only what was clicked; with
// Shift or Ctrl the flags stay as they are. In both cases a click on an industry passes its flag
// on to its fields.
void TfrmOptTemplate::TreeMouseDown(int Industry, int Field, bool ShiftOrCtrl)
{
    if (Industry < 0 || Industry >= static_cast<int>(Tree.size())) return;
    TOptTemplateNode& industry = Tree[static_cast<std::size_t>(Industry)];
    if (Field >= static_cast<int>(industry.Children.size())) return;
    if (!ShiftOrCtrl) {
        for (TOptTemplateNode& i : Tree) {
            i.Selected = false;
            for (TOptTemplateNode& f : i.Children) f.Selected = false;
        }
        (Field < 0 ? industry : industry.Children[static_cast<std::size_t>(Field)]).Selected = true;
    }
    if (Field < 0)
        for (TOptTemplateNode& f : industry.Children) f.Selected = industry.Selected;
    TreeCustomDrawItem();
}

void TfrmOptTemplate::cmdCheck_all_Execute()
{
    for (TOptTemplateNode& i : Tree) {
        i.Selected = true;
        for (TOptTemplateNode& f : i.Children) f.Selected = true;
    }
    TreeCustomDrawItem();
}

void TfrmOptTemplate::cmdUncheck_all_Execute()
{
    for (TOptTemplateNode& i : Tree) {
        i.Selected = false;
        for (TOptTemplateNode& f : i.Children) f.Selected = false;
    }
    TreeCustomDrawItem();
}

// Derives the overlays from the selection, with -1 for none. The in-use mark is kept, so a
// selected field that Location already has does not look new, and btnAddClick skips it.
void TfrmOptTemplate::TreeCustomDrawItem()
{
    for (TOptTemplateNode& i : Tree)
        for (TOptTemplateNode& f : i.Children)
            if (f.Overlay != kInUseOverlay) f.Overlay = f.Selected ? kNewOverlay : -1;
}

void TfrmOptTemplate::TreeChange(int Industry, int Field)
{
    if (Industry < 0 || Industry >= static_cast<int>(Tree.size()) || Field < 0) return;
    const TOptTemplateNode& industry = Tree[static_cast<std::size_t>(Industry)];
    if (Field >= static_cast<int>(industry.Children.size())) return;
    const std::string& text = industry.Children[static_cast<std::size_t>(Field)].Text;
    TClientDataSet& t = fDict->cdOptfield;
    t.CheckBrowseMode();
    // Searches by the displayed text, ignoring case. The return leaves the dataset on the first
    // match; without one it goes back to the first record.
    for (t.First(); !t.Eof(); t.Next())
        if (SameTextNoCase(t.FieldByName("ShortDesc").AsString(), text)) return;
    t.First();
}

// ---- template editing ----

void TfrmOptTemplate::DataSetEvent(TDataSet& DataSet, TDataEvent Event, const TField*)
{
    // True only while a record is being edited or inserted.
    if (Event == deUpdateState || Event == deActiveChange)
        IndustryVisible = DataSet.State() == dsEdit || DataSet.State() == dsInsert;
    // The industry of the record shown; a record being inserted has none yet and takes it.
    if ((Event == deDataSetScroll || Event == deDataSetChange || Event == deRecordChange || Event == deActiveChange) &&
        DataSet.State() == dsBrowse && !DataSet.IsEmpty())
        CurIndustry = DataSet.FieldByName("Industry").AsString();
}

void TfrmOptTemplate::BeforeEdit(TDataSet& DataSet)
{
    // Tested with the stored name before editing starts, so a field that Location already has
    // cannot be changed even in its descriptions.
    if (!Has_Location_Field(DataSet.FieldByName("FieldName").AsString())) return;
    Show_Message(Format_Args("The Field \"%s\" is already in use and cannot be edited here.", {DataSet.FieldByName("ShortDesc").AsString()}));
    AbortSilently();
}

void TfrmOptTemplate::AfterInsert(TDataSet& DataSet) { DataSet.FieldByName("Industry").SetAsString(CurIndustry); }

void TfrmOptTemplate::BeforePost(TDataSet& DataSet)
{
    // Remembered for AfterPost, because the dataset has left the insert state by then.
    wasInserted = DataSet.State() == dsInsert;
    TField& id = DataSet.FieldByName("OptFieldId");
    // A number is given only when the id is null, so a record whose post was refused keeps its
    // number on the next try.
    if (wasInserted && id.IsNull()) {
        ++OptFieldsIndex;
        id.SetAsInteger(OptFieldsIndex);
    }
    const std::string name = DataSet.FieldByName("FieldName").AsString();
    if (Has_Location_Field(name)) {
        Devavu_Error_Fmt("The Fieldname \"%s\" is already in use.", {name});
        AbortSilently();
    }
    if (Trim(name).empty()) {
        Devavu_Error("The Fieldname cannot be blank.", 0);
        AbortSilently();
    }
    TField& shortDesc = DataSet.FieldByName("ShortDesc");
    // The order matters, as each text falls back on the one before: with only the name "Casing"
    // typed, ShortDesc and then LongDesc become "Casing".
    if (Trim(shortDesc.AsString()).empty()) shortDesc.SetAsString(name);
    TField& longDesc = DataSet.FieldByName("LongDesc");
    if (Trim(longDesc.AsString()).empty()) longDesc.SetAsString(shortDesc.AsString());
    TDataSet& types = fDict->cdFieldType;
    // A type without a fixed length needs a size, so null, 0 or a negative value becomes 50. When
    // the type is not found, the size is left alone.
    if (types.Active() && types.Locate("Name", TVariant(DataSet.FieldByName("ColType").AsString()), loCaseInsensitive) &&
        !types.FieldByName("IsFixedLength").AsBoolean()) {
        TField& size = DataSet.FieldByName("Size");
        if (size.IsNull() || size.AsInteger() <= 0) size.SetAsInteger(50);
    }
    TField& industry = DataSet.FieldByName("Industry");
    if (Trim(industry.AsString()).empty()) industry.SetAsString(CurIndustry);
}

void TfrmOptTemplate::AfterPost(TDataSet& DataSet)
{
    // This flag is what makes FormDestroy write the user's copy.
    fChanged = true;
    const int id = DataSet.FieldByName("OptFieldId").AsInteger();
    const std::string text = DataSet.FieldByName("ShortDesc").AsString();
    const std::string industry = DataSet.FieldByName("Industry").AsString();
    if (wasInserted) {
        CurIndustry = industry;
        const int at = Industry_Node(industry);
        TOptTemplateNode node;
        node.Text = text;
        node.Id = id;
        node.Image = kFieldImage;
        Tree[static_cast<std::size_t>(at)].Children.push_back(node);
        OptFieldsIndex = std::max(OptFieldsIndex, id);
    } else {
        for (std::size_t i = 0; i < Tree.size(); ++i) {
            auto& children = Tree[i].Children;
            // An edited record is matched by id, since its text and industry may both have
            // changed.
            const auto it = std::find_if(children.begin(), children.end(), [&](const TOptTemplateNode& n) { return n.Id == id; });
            if (it == children.end()) continue;
            if (it->Text != text) it->Text = text;
            if (!SameTextNoCase(Tree[i].Text, industry)) {
                // Copied before the erase, which destroys the original. The copy keeps the node's
                // selection and overlay under its new industry.
                const TOptTemplateNode moved = *it;
                children.erase(it);
                const int at = Industry_Node(industry);
                Tree[static_cast<std::size_t>(at)].Children.push_back(moved);
            }
            // Leaves the loop once the record is handled, so a node moved to a later industry is
            // not met again.
            break;
        }
    }
    wasInserted = false;
    if (OnTreeChanged) OnTreeChanged();
}

// ---- adding ----

TModalResult TfrmOptTemplate::btnAddClick()
{
    // Starts afresh, so ids from an earlier attempt are not added twice.
    FieldsToAdd.clear();
    std::string texts;
    for (const TOptTemplateNode& i : Tree)
        for (const TOptTemplateNode& f : i.Children)
            if (f.Selected && f.Overlay != kInUseOverlay) {
                FieldsToAdd.push_back(f.Id);
                texts += (texts.empty() ? "" : ", ") + f.Text;
            }
    if (FieldsToAdd.empty()) {
        Show_Message("No new fields were selected to be added");
        // Closes with mrOk although the list is empty, so a caller has to look at FieldsToAdd and
        // not only at the result.
        return mrOk;
    }
    const std::string summary = "Appending New Fields: \n  " + texts;
    // The count picks the wording: 1 gives "1 new field", 2 gives "2 new fields".
    const int n = static_cast<int>(FieldsToAdd.size());
    const std::string question = summary + "\n\n" +
                                 Format_Args("You are about to add %d new field%s to the Location Table.", {n, n == 1 ? "" : "s"}) +
                                 "\nAre you sure?";
    if (Devavu_Confirm(question, 0)) {
        Devavu_Log(summary);
        return mrOk;
    }
    // A declined question empties the list again, and mrNone keeps the window open for another
    // choice.
    FieldsToAdd.clear();
    return mrNone;
}

void TfrmOptTemplate::btnHelpClick() { Open_Help_Topic("data_bh_loc_optional.htm"); }

TModalResult TfrmOptTemplate::ShowModal()
{
    if (FormCreate() == mrAbort) return mrAbort;
    // Without a window, or in batch mode, the result is mrCancel with nothing chosen, but the
    // template is already loaded and stays so until FormDestroy.
    if (!Window() || Dialog_Batch_Mode() || !Dialog_Windows_Available()) return mrCancel;
    return Window()(*this);
}
