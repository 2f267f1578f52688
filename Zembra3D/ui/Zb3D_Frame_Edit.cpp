// The viewer frame's editing commands: the Edit menu and the tree menu's entries that add
// groups, information items, labels, logos, scale bars and legends, rename nodes, set text sizes
// and offsets, add and copy cutouts, copy and paste whole items through the clipboard, add
// secondary iso-surfaces and append content built by a command. The tree work itself is the
// widget-free Scene_Edit_Commands; here are the questions, the clipboard and the redraws.

#include "Zembra3D/ui/Zb3D_Frame.h"

#include "Zembra3D/Cage_Edit.h"
#include "Zembra3D/Scene_Edit_Commands.h"
#include "Zembra3D/Scene_Tree_Rules.h"
#include "Zembra3D/Zb3D_Base_Grid.h"
#include "Zembra3D/Zb3D_Cutout.h"
#include "Zembra3D/ui/Scene_Tree_Widget.h"
#include "Zembra3D/ui/Reporting.h"
#include "commands/Launch_Command.h"
#include "core/Cancellation.h"
#include "core/TextHelpers.h"
#include "platform/Dialogs.h"
#include "platform/Exceptions.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>

namespace {

// Connects the Edit menu, the copy and paste keys and the tree's own menu to the scene edits. A
// typical command takes the selected node, returns quietly when it does not suit, asks or builds
// through functions registered elsewhere, and then rebuilds the tree widget, selects the new node
// and marks the file modified. Rebuilding comes before selecting, because the widget item of a new
// node is looked up from the scene node. The menus call the same methods, so the checks on the
// selection sit in those methods. Content made by a launched command comes in through an append
// callback instead.
const char* const Legend_Entries[] = {"Stratigraphy", "Hydro-Stratigraphy", "Lithology", "Well Construction",
                                      "Aquifers", "Colors"};

// A null item gives false, so the item of a group node can be passed without a test. Both keys
// count, so a further surface can be added from a secondary one too.
bool Is_Iso_Surface(const T3DBase* item)
{
    return item && (item->Key == tdIsoSurface || item->Key == tdXIsoSurface);
}

}  // namespace

void TZb3DFrm::Build_Edit_Commands()
{
    Edit_Menu = new QMenu(this);
    Add_Tool("Edit", "", Edit_Menu);
    // Returns the action so that the caller can keep it; copy and paste need theirs for the
    // enabling below. The command is moved into the connection and lives as long as that does.
    auto add = [this](QMenu* menu, const char* caption, const char* hint, std::function<void()> run) {
        QAction* a = menu->addAction(caption);
        a->setStatusTip(hint);
        a->setToolTip(hint);
        connect(a, &QAction::triggered, this, [run = std::move(run)] { Reporting(run); });
        return a;
    };
    add(Edit_Menu, "Add New Group ...", "Add a new group to organize diagram items.",
        [this] { Edit_Add_New_Group_Action_Execute(); });
    add(Edit_Menu, "Add Info", "Add an information item.", [this] { AddInfoClick(); });
    add(Edit_Menu, "Edit Title", "Edit the title for the selected item.", [this] { EditTitle1Click(); });
    Edit_Menu->addSeparator();
    add(Edit_Menu, "Add Label", "Add a label to the diagram.", [this] { Edit_Add_Label_Execute(); });
    add(Edit_Menu, "Add Logo", "Add a logo image to the diagram.", [this] { Edit_Add_Logo_Execute(); });
    add(Edit_Menu, "Add a Scalebar", "Add a scalebar to the diagram.", [this] { Pop_Add_Scalebar_ActionExecute(); });
    QMenu* legend = Edit_Menu->addMenu("Add Legend");
    // The caption is also the value handed to Add_Legend, so rewording an entry here changes what
    // is asked for there. Capturing the bare pointer is enough, since string literals last for the
    // whole run.
    for (const char* entry : Legend_Entries)
        add(legend, entry, "", [this, entry] { ELegendClick(entry); });
    Edit_Menu->addSeparator();
    add(Edit_Menu, "Edit Text Size...", "Change text size for the selected item.",
        [this] { pop_Edit_Text_Size_Action_Execute(); });
    add(Edit_Menu, "Offset Items", "Apply an offset to the selected item.", [this] { VerticalOffset1Click(); });
    Edit_Menu->addSeparator();
    add(Edit_Menu, "Add Cutout ...", "Add a cutout to the selected item.", [this] { Edit_Add_Cutout_Action_Execute(); });
    add(Edit_Menu, "Copy Cutout", "Copy the selected cutout.", [this] { Edit_Copy_Cutout_Action_Execute(); });
    add(Edit_Menu, "Paste Cutout", "Paste a copied cutout into the selected item.",
        [this] { Edit_Paste_Cutout_Action_Execute(); });
    Edit_Menu->addSeparator();
    QAction* copy = add(Edit_Menu, "Copy Selected", "Copy the selected item.", [this] { Edit_Copy_Action_Execute(); });
    QAction* paste = add(Edit_Menu, "Paste", "Paste the copied item.", [this] { Edit_Paste_Action_Execute(); });
    add(Edit_Menu, "Add Isosurface",
        "Add another isosurface with its own iso-level value. Set Cap to None in its options to leave model "
        "boundaries open.",
        [this] { Edit_Add_X_IsoSurface_Action_Execute(); });
    QMenu* content = Edit_Menu->addMenu("Add ...");
    add(content, "3D Striplogs", "", [this] { Add_3D_Striplogs(); });
    add(content, "Arial Photo (Draped Image)", "", [this] { Add_Aerial_Photo(); });
    add(content, "Perimeter Cage", "", [this] { Add_Perimeter_Cage(); });
    // Selection and clipboard can change while the menu is closed, so both states are worked out
    // at each opening.
    connect(Edit_Menu, &QMenu::aboutToShow, this, [this, copy, paste] {
        copy->setEnabled(Edit_Copy_Action_Update());
        paste->setEnabled(Edit_Paste_Action_Update());
    });
    // The keys work while the menu is closed; the update decides, as the menu shows.
    for (auto [key, run] : {std::pair<const char*, void (TZb3DFrm::*)()>{"Ctrl+C", &TZb3DFrm::Edit_Copy_Action_Execute},
                            {"Ctrl+V", &TZb3DFrm::Edit_Paste_Action_Execute}}) {
        auto* shortcut = new QAction(this);
        shortcut->setShortcut(QKeySequence(key));
        // The keys act while the focus is in this frame or one of its children; elsewhere in the
        // window Ctrl+C and Ctrl+V keep their own meaning.
        shortcut->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        addAction(shortcut);
        // The structured bindings are copied by init-captures because the loop's pair is gone when
        // the key is pressed. As a std::string, key is compared by its text; two char pointers
        // would be compared by address.
        connect(shortcut, &QAction::triggered, this, [this, run = run, key = std::string(key)] {
            if (key == "Ctrl+C" ? Edit_Copy_Action_Update() : Edit_Paste_Action_Update()) Reporting([&] { (this->*run)(); });
        });
    }
}

void TZb3DFrm::Wire_Tree_Edit_Commands()
{
    TScene_Tree_Widget* t = Scene_Tree;
    // The caption is the key under which the tree finds the entry, so it must match the tree's
    // wording and not the Edit menu's: the logo is "Add a Logo" here and "Add Logo" there.
    auto wire = [t](const char* caption, std::function<void()> run) { t->Set_Entry(caption, std::move(run)); };
    wire("Offset Items", [this] { VerticalOffset1Click(); });
    wire("Edit Text Size...", [this] { pop_Edit_Text_Size_Action_Execute(); });
    wire("Copy Selected", [this] { Edit_Copy_Action_Execute(); });
    wire("Paste", [this] { Edit_Paste_Action_Execute(); });
    wire("Add Info", [this] { AddInfoClick(); });
    wire("Edit Title", [this] { EditTitle1Click(); });
    wire("Add Label", [this] { Edit_Add_Label_Execute(); });
    wire("Add a Logo", [this] { Edit_Add_Logo_Execute(); });
    wire("Add a Scalebar", [this] { Pop_Add_Scalebar_ActionExecute(); });
    wire("Add Isosurface", [this] { Edit_Add_X_IsoSurface_Action_Execute(); });
    wire("Paste Cutout", [this] { Edit_Paste_Cutout_Action_Execute(); });
    // An empty function: this entry opens the submenu built below instead of running a command.
    wire("Legend", nullptr);
    // Owned by the tree, because QAction::setMenu does not take ownership of the menu.
    auto* legend = new QMenu(t);
    for (const char* entry : Legend_Entries)
        connect(legend->addAction(entry), &QAction::triggered, this,
                [this, entry] { Reporting([&] { ELegendClick(entry); }); });
    // at() throws when the tree has no entry of this name, so a renamed entry shows up as soon as
    // the commands are wired.
    t->Entries.at("Legend")->setMenu(legend);
}

// ---------------------------------------------------------------- groups, info and titles

void TZb3DFrm::Edit_Add_New_Group_Action_Execute()
{
    TScene_Memory_Node* node = Add_New_Group(*this);
    Scene_Tree->Rebuild();
    // EditTitle1Click works on the selected node, so the new group has to be current before the
    // title is asked for. Its answer is not used: after a cancel the group stays, under the title
    // it was made with, and the file still counts as modified.
    Scene_Tree->setCurrentItem(Scene_Tree->Item_Of(node));
    EditTitle1Click();
    FileModified();
}

void TZb3DFrm::AddInfoClick()
{
    TScene_Tree_Node* S = Scene_Tree->Selected_Node();
    // The new item needs a place inside the data section, and the section's root itself is not
    // accepted.
    if (!S || !In_Data_Section(*this, S) || S == Data_Node()) return;
    TScene_Memory_Node* node = Add_Info_Item(*this, S);
    if (!node) return;
    Scene_Tree->Rebuild();
    Scene_Tree->setCurrentItem(Scene_Tree->Item_Of(node));
    EditTitle1Click();
    FileModified();
}

// Renames the selected item or saved view. The loop comes round again just for a view name already
// taken; a cancel, or a node with neither item nor view, returns false with nothing changed.
bool TZb3DFrm::EditTitle1Click()
{
    TScene_Tree_Node* S = Scene_Tree->Selected_Node();
    TBookmark* view = S ? Bookmark_Of(S) : nullptr;
    if (!S || (!S->Item() && !view)) return false;
    std::string text = S->Text();
    while (Input_Query("Edit Title ", "New Title", text)) {
        if (view) {
            if (View_Name_Exists(Trim(text))) {
                Message_Dlg("The view " + text + " already exists.", mtError, {mbOK});
                // Back to the question with the refused text still in the box, so the user can
                // correct it.
                continue;
            }
            view->Name = text;
            S->SetText(text);
        } else {
            S->SetText(text);
            S->Item()->ID = text;
            if (S->Item()->Key == tdPatLegend) {
                S->Item()->Changed = true;
                Invalidate();
            }
        }
        if (QTreeWidgetItem* item = Scene_Tree->Item_Of(S)) {
            // setText makes the tree widget emit itemChanged, as an edit in place does; blocked
            // here, because the node already has its new text.
            const QSignalBlocker quiet(Scene_Tree);
            item->setText(0, QString::fromStdString(text));
        }
        return true;
    }
    return false;
}

// ---------------------------------------------------------------- legend section

namespace {

// A new legend-section node shown, its caption editable in place, the scene modified and its
// options opened.
void Show_New_Legend_Item(TZb3DFrm& frm, TScene_Memory_Node* node)
{
    frm.Scene_Tree->Rebuild();
    // Under a collapsed parent the new entry and its caption editor would be out of sight.
    if (QTreeWidgetItem* legends = frm.Scene_Tree->Item_Of(frm.Legends_Node())) legends->setExpanded(true);
    QTreeWidgetItem* item = frm.Scene_Tree->Item_Of(node);
    frm.Scene_Tree->setCurrentItem(item);
    // The caption editor is opened just in a tree that is on screen.
    if (item && frm.Scene_Tree->isVisible()) frm.Scene_Tree->editItem(item);
    frm.FileModified();
    // Comes last, so the new item is in the tree and the file counts as modified even if the
    // options are cancelled.
    Open_Item_Dialog(frm, node);
}

}  // namespace

void TZb3DFrm::Edit_Add_Label_Execute() { Show_New_Legend_Item(*this, Add_Legend_Section_Item(*this, tdLabel)); }
void TZb3DFrm::Edit_Add_Logo_Execute() { Show_New_Legend_Item(*this, Add_Legend_Section_Item(*this, tdLogo)); }
void TZb3DFrm::Pop_Add_Scalebar_ActionExecute()
{
    Show_New_Legend_Item(*this, Add_Legend_Section_Item(*this, tdScalebar));
}

void TZb3DFrm::ELegendClick(const std::string& Entry)
{
    Show_New_Legend_Item(*this, Add_Legend(*this, Entry));
    Invalidate();
}

// ---------------------------------------------------------------- text sizes and offsets

void TZb3DFrm::pop_Edit_Text_Size_Action_Execute()
{
    TScene_Tree_Node* S = Scene_Tree->Selected_Node();
    if (!In_Data_Section(*this, S)) return;
    const auto& ask = Scene_Edit_Dialogs().Show_Text_Size;
    // An unregistered dialog raises an error that names it, before anything in the scene is
    // changed.
    if (!ask) throw Exception(Missing_Item_Dialog_Text("Show_Text_Size"));
    // Goes into the dialog as the proposal and comes back by reference as the user's choice; a
    // cancel leaves the sizes as they are.
    int size = Text_Size_Proposal(S);
    if (!ask(size)) return;
    Set_Text_Size(S, size);
    Invalidate();
}

void TZb3DFrm::VerticalOffset1Click()
{
    TScene_Tree_Node* S = Scene_Tree->Selected_Node();
    if (!S) return;
    const auto& ask = Scene_Edit_Dialogs().Ask_Item_Offset;
    if (!ask) throw Exception(Missing_Item_Dialog_Text("Ask_Item_Offset"));
    // The dialog fills both the offsets and the children flag by reference, and the scene is not
    // touched until it has been accepted.
    TItem_Offsets offsets = Offset_Proposal(S);
    bool children = false;
    if (!ask(offsets, children)) return;
    Apply_Offsets(S, offsets, children);
    FileModified();
    Invalidate();
}

// ---------------------------------------------------------------- cutouts

void TZb3DFrm::Edit_Add_Cutout_Action_Execute() { Scene_Tree->Add_Cutout(false); }
void TZb3DFrm::Edit_Copy_Cutout_Action_Execute() { Scene_Tree->Copy_Cutout(); }

void TZb3DFrm::Edit_Paste_Cutout_Action_Execute()
{
    // Only grids and models of a cutout-capable kind take a pasted cutout.
    TScene_Tree_Node* S = Scene_Tree->Selected_Node();
    auto* grid = S ? dynamic_cast<T3DBaseGrid*>(S->Item()) : nullptr;
    if (!grid || !Kind_Is_Cutout_Capable(grid->Key)) return;
    // True asks for the copied cutout; Edit_Add_Cutout_Action_Execute passes false for a new one.
    Scene_Tree->Add_Cutout(true);
}

// ---------------------------------------------------------------- item copy and paste

bool TZb3DFrm::Edit_Copy_Action_Update() const
{
    // One test shared by the menu's enabling, the Ctrl+C key and the command itself, so the three
    // cannot disagree on what may be copied.
    const TScene_Tree_Node* S = Scene_Tree->Selected_Node();
    return S && S->Item() && In_Data_Section(*this, S);
}

void TZb3DFrm::Edit_Copy_Action_Execute()
{
    // Tested again because the tree's entry calls this method directly, without the test that the
    // key makes first.
    if (!Edit_Copy_Action_Update()) return;
    const std::string doc = Item_Document(Scene_Tree->Selected_Node());
    // No delete is needed: the clipboard takes ownership of the data in setMimeData.
    auto* data = new QMimeData;
    // The length is passed explicitly, so zero bytes inside the document survive. QByteArray
    // copies the bytes, so doc may go out of scope.
    data->setData(Base_Mime_Type, QByteArray(doc.data(), static_cast<qsizetype>(doc.size())));
    QGuiApplication::clipboard()->setMimeData(data);
}

bool TZb3DFrm::Edit_Paste_Action_Update() const
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data && data->hasFormat(Base_Mime_Type) && In_Data_Section(*this, Scene_Tree->Selected_Node());
}

void TZb3DFrm::Edit_Paste_Action_Execute()
{
    if (!Edit_Paste_Action_Update()) return;
    const QByteArray bytes = QGuiApplication::clipboard()->mimeData()->data(Base_Mime_Type);
    TScene_Tree_Node* S = Scene_Tree->Selected_Node();
    // Built with its length for the same reason as in the copy. A result of 0 means that nothing
    // was pasted, so the tree and the modified state are left alone.
    if (Paste_Item_Document(*this, S, std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()))) == 0)
        return;
    Scene_Tree->Rebuild();
    // A paste is new content: it must not be lost to a close without the save question.
    FileModified();
    Invalidate();
}

// ---------------------------------------------------------------- iso-surfaces

void TZb3DFrm::Edit_Add_X_IsoSurface_Action_Execute()
{
    TScene_Tree_Node* S = Scene_Tree->Selected_Node();
    if (!S || !Is_Iso_Surface(S->Item())) return;
    const auto& add = Scene_Edit_Dialogs().Add_X_IsoSurface;
    // Raised before the builder is called, so the scene is unchanged.
    if (!add) throw Exception("The secondary iso-surface builder is not built yet");
    TScene_Tree_Node* node = add(*S->Item());
    // Without a new node there is nothing to show, and the file is not marked as modified.
    if (!node) return;
    Scene_Tree->Rebuild();
    // The scene nodes S and node are carried across the rebuild, while their widget items are
    // looked up after it. Expanding S brings a surface placed beneath it into view.
    if (QTreeWidgetItem* item = Scene_Tree->Item_Of(S)) item->setExpanded(true);
    Scene_Tree->setCurrentItem(Scene_Tree->Item_Of(node));
    FileModified();
    Open_Item_Dialog(*this, node);
}

// ---------------------------------------------------------------- content from a command

namespace {

// The command's options are the launcher's; its completion appends what the builder made. A
// builder nobody registered is reported before anything is launched.
bool Launch_Content(TZb3DFrm& frm, bool registered, const char* what, unsigned command, bool (TZb3DFrm::*append)())
{
    if (!registered) throw Exception(std::string(what) + " is not built yet");
    // An abort left over from an earlier command must not stop this one.
    Clear_Global_Abort();
    // The callback copies the member pointer but holds the frame by reference, so the frame has to
    // exist whenever the launcher runs it.
    return Launch_Command_On_Main_Datasheet(command, false, &frm, false, [&frm, append] { return (frm.*append)(); },
                                            true, "");
}

}  // namespace

bool TZb3DFrm::Add_3D_Striplogs()
{
    // The bool conversion tests whether a builder is registered, without calling it.
    // Append_3D_Striplogs is passed as a member pointer and runs on this frame when the command
    // calls back.
    return Launch_Content(*this, bool(Zb3D_Window_Services().Add_3D_Striplogs), "The 3D strip log builder", 469,
                          &TZb3DFrm::Append_3D_Striplogs);
}

bool TZb3DFrm::Add_Aerial_Photo()
{
    return Launch_Content(*this, bool(Zb3D_Window_Services().Add_3D_Drape), "The 3D drape builder", 196,
                          &TZb3DFrm::Append_3D_Drape);
}

bool TZb3DFrm::Add_Perimeter_Cage()
{
    // A scene holds one cage: an existing one is shown and edited instead of building another.
    if (TScene_Tree_Node* cage = Find_Cage_Group(*this)) {
        // Checked first, so that a cage switched off earlier is visible again; the rebuild then
        // carries the check mark into the tree, and the picture is drawn before the dialog opens.
        // The result is the dialog's answer, and no command is launched.
        cage->SetChecked(true);
        Scene_Tree->Rebuild();
        Scene_Tree->setCurrentItem(Scene_Tree->Item_Of(cage));
        Render();
        return Open_Item_Dialog(*this, cage);
    }
    return Launch_Content(*this, bool(Zb3D_Window_Services().Add_3D_Cage), "The 3D cage builder", 135,
                          &TZb3DFrm::Append_3D_Cage);
}
