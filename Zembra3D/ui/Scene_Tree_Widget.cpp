#include "Zembra3D/ui/Scene_Tree_Widget.h"

#include "Zembra3D/Scene_Edit_Commands.h"
#include "Zembra3D/Zb3D_Base_Grid.h"
#include "Zembra3D/Zb3D_Cutout.h"
#include "Zembra3D/Zb3D_Solid_Model.h"
#include "Zembra3D/Zb3D_Strat_Unit.h"
#include "Zembra3D/Zb3D_View.h"
#include "platform/Dialogs.h"
#include "Zembra3D/ui/World_Grid_Ops_Form.h"
#include "platform/Exceptions.h"
#include "settings/Settings.h"

#include <QClipboard>
#include <QListWidget>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QMenu>
#include <QMimeData>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>
#include <QTimer>

namespace {

constexpr int Node_Role = Qt::UserRole + 1;

}  // namespace

TScene_Tree_Widget::TScene_Tree_Widget(TZb3D_View& view, QWidget* parent) : QTreeWidget(parent), View(view)
{
    setHeaderHidden(true);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
    setExpandsOnDoubleClick(false);
    setContextMenuPolicy(Qt::CustomContextMenu);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDropIndicatorShown(true);
    setDragDropMode(QAbstractItemView::InternalMove);
    DataPopup = new QMenu(this);
    auto not_built = [this](const std::string& what) { return [this, what] { Report(what + " is not built yet"); }; };
    Entry("Options", "Open options for the selected item.", [this] { Options2Click(); });
    Entry("Delete", "Delete the selected item.", [this] { Delete1Click(); });
    Entry("Offset Items", "Apply an offset to the selected item.", not_built("The offset dialog"));
    Entry("Edit Text Size...", "Change text size for the selected item.", not_built("The text size dialog"));
    Entry("Zoom to Data Item", "Zoom the view to the selected data item.", [this] { View.Pop_Zoom_View(Selected_Node()); });
    DataPopup->addSeparator();
    Entry("Copy Selected", "Copy the selected item.", not_built("Copying items"));
    Entry("Paste", "Paste the copied item.", not_built("Pasting items"));
    DataPopup->addSeparator();
    auto check = [this](bool on, bool recursive) {
        return [this, on, recursive] {
            if (TScene_Tree_Node* n = Selected_Node()) View.Check_Children(n, on, recursive);
            Rebuild();
        };
    };
    Entry("Check All Children", "", check(true, false));
    Entry("Uncheck All Children", "", check(false, false));
    Entry("Check All Recursively", "", check(true, true));
    Entry("Uncheck All Recursively", "", check(false, true));
    DataPopup->addSeparator();
    Entry("Add Info", "Add an information item.", not_built("Adding information items"));
    Entry("Edit Title", "Edit the title for the selected item.", not_built("The title editor"));
    Entry("Add Label", "", not_built("Adding labels"));
    Entry("Add a Logo", "", not_built("Adding logos"));
    Entry("Add a Scalebar", "Add a scalebar to the diagram.", not_built("Adding scale bars"));
    DataPopup->addSeparator();
    Entry("Add Isosurface", "", not_built("Adding iso-surfaces"));
    Entry("Animate IsoLevel ...", "", [] {});
    DataPopup->addSeparator();
    Entry("Add Cutout ...", "", [this] { Add_Cutout(false); });
    Entry("Copy Cutout", "", [this] { Copy_Cutout(); });
    Entry("Paste Cutout", "", [this] { Add_Cutout(true); });
    DataPopup->addSeparator();
    Entry("Legend", "", not_built("Adding legends"));
    DataPopup->addSeparator();
    Entry("Go to View", "Restore the selected saved view.", [this] {
        if (TScene_Tree_Node* n = Selected_Node(); n && View.Bookmark_Of(n)) View.GotoView(n);
    });
    Entry("Add View...", "Save the current view as a bookmark.", [this] {
        View.AddBookmark(true, "");
    });
    Entry("Update View", "", [this] {
        if (TScene_Tree_Node* n = Selected_Node(); n && View.Bookmark_Of(n)) View.Update_View(n);
    });
    Entry("Delete View", "Delete the selected saved view.", [this] {
        TScene_Tree_Node* n = Selected_Node();
        if (!n || !View.Bookmark_Of(n)) return;
        // The widget items go first: they point into the node about to be freed.
        clear();
        Items.clear();
        View.DeleteView(n);
        Rebuild();
    });

    connect(this, &QTreeWidget::itemChanged, this, &TScene_Tree_Widget::Item_Changed);
    connect(this, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item, int) { DataTVDblClick(item); });
    connect(this, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        DataPopupPopup();
        // One row lower than the pointer, so the row stays visible.
        DataPopup->popup(viewport()->mapToGlobal(p + QPoint(0, sizeHintForRow(0))));
    });
    Rebuild();
}

void TScene_Tree_Widget::Entry(const std::string& caption, const std::string& hint, std::function<void()> run)
{
    QAction* a = DataPopup->addAction(QString::fromStdString(caption));
    a->setStatusTip(QString::fromStdString(hint));
    a->setToolTip(QString::fromStdString(hint));
    if (caption == "Copy Selected") a->setShortcut(QKeySequence("Ctrl+C"));
    if (caption == "Paste") a->setShortcut(QKeySequence("Ctrl+V"));
    if (caption == "Check All Children") a->setShortcut(QKeySequence("Alt+C"));
    if (caption == "Uncheck All Children") a->setShortcut(QKeySequence("Alt+U"));
    Runs[caption] = std::move(run);
    connect(a, &QAction::triggered, this, [this, caption] {
        try {
            if (const auto& run = Runs[caption]) run();
        } catch (const Exception& e) {
            Report(e.what());
        }
    });
    Entries[caption] = a;
}

void TScene_Tree_Widget::Set_Entry(const std::string& caption, std::function<void()> run)
{
    Entries.at(caption);
    Runs[caption] = std::move(run);
}

void TScene_Tree_Widget::Rebuild()
{
    Filling = true;
    std::map<const TScene_Tree_Node*, bool> expanded;
    for (auto& [node, item] : Items) expanded[node] = item->isExpanded();
    clear();
    Items.clear();
    for (const auto& root : View.Tree().Roots()) Add_Items(nullptr, root.get());
    for (auto& [node, item] : Items)
        if (auto it = expanded.find(node); it != expanded.end()) item->setExpanded(it->second);
    Filling = false;
}

void TScene_Tree_Widget::Add_Items(QTreeWidgetItem* parent, TScene_Memory_Node* node)
{
    auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(this);
    item->setText(0, QString::fromStdString(node->Text()));
    item->setData(0, Node_Role, QVariant::fromValue(reinterpret_cast<quintptr>(node)));
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (node->Has_Check_Box()) {
        flags |= Qt::ItemIsUserCheckable;
        item->setCheckState(0, node->Checked() ? Qt::Checked : Qt::Unchecked);
    }
    if (Tree_Can_Rename(Tree_Subject_Of(View, node, 1))) flags |= Qt::ItemIsEditable;
    item->setFlags(flags);
    Items[node] = item;
    for (const auto& c : node->Children()) Add_Items(item, c.get());
}

TScene_Tree_Node* TScene_Tree_Widget::Node_Of(const QTreeWidgetItem* item) const
{
    return item ? reinterpret_cast<TScene_Tree_Node*>(item->data(0, Node_Role).value<quintptr>()) : nullptr;
}

QTreeWidgetItem* TScene_Tree_Widget::Item_Of(const TScene_Tree_Node* node) const
{
    auto it = Items.find(node);
    return it == Items.end() ? nullptr : it->second;
}

TScene_Tree_Node* TScene_Tree_Widget::Selected_Node() const { return Node_Of(currentItem()); }

void TScene_Tree_Widget::Item_Changed(QTreeWidgetItem* item, int)
{
    TScene_Tree_Node* node = Node_Of(item);
    if (Filling || !node) return;
    if (item->flags() & Qt::ItemIsUserCheckable) {
        const bool on = item->checkState(0) == Qt::Checked;
        if (on != node->Checked()) {
            node->SetChecked(on);
            if (!View.LoadingDisplayGraphic) {
                // A cutout switched on or off: its model colours itself anew (strat units do not).
                if (auto* cut = dynamic_cast<T3DCutout*>(node->Item()); cut && cut->ModelParent &&
                                                                      cut->ModelParent->Key != tdStratUnit) {
                    if (auto* grid = dynamic_cast<T3DBaseGrid*>(cut->ModelParent)) grid->UpdateGridColors();
                    else if (auto* solid = dynamic_cast<T3DSolidModel*>(cut->ModelParent)) solid->UpdateGridColors();
                }
                if (On_Repaint) On_Repaint();
                if (On_Modified) On_Modified();
            }
        }
    }
    const std::string text = item->text(0).toStdString();
    if (text == node->Text()) return;
    if (!Tree_Can_Rename(Tree_Subject_Of(View, node, 1))) {
        Filling = true;
        item->setText(0, QString::fromStdString(node->Text()));
        Filling = false;
        return;
    }
    node->SetText(text);
    if (TBookmark* b = View.Bookmark_Of(node)) {
        b->Name = text;
        setCurrentItem(item);
        View.GotoView(node);
        return;
    }
    if (T3DBase* it = node->Item()) {
        it->ID = text;
        // Legends draw their caption into their image.
        if (it->Key == tdLegend || it->Key == tdPatLegend) {
            it->Changed = true;
            if (On_Repaint) On_Repaint();
        }
    }
    if (On_Modified) On_Modified();
}

void TScene_Tree_Widget::DataTVDblClick(QTreeWidgetItem* item)
{
    TScene_Tree_Node* node = Node_Of(item);
    if (!node) return;
    View.Lock();
    try {
        switch (Tree_Double_Click_For(Tree_Subject_Of(View, node, 1))) {
        case dcWorld_Grid: {
            const int wall = View.Index_Of(node) - TZb3D_View::First_Wall_Index;
            if (Show_World_Grid_Options(this, &View, node->Text(), View.Walls[wall]) && On_Repaint) On_Repaint();
            break;
        }
        case dcOptions: Open_Item_Dialog(View, node); break;
        case dcGoto_View: View.GotoView(node); break;
        case dcToggle: item->setExpanded(!item->isExpanded()); break;
        case dcNothing: break;
        }
    } catch (const Exception& e) {
        View.UnLock();
        Report(e.what());
        return;
    }
    View.UnLock();
}

void TScene_Tree_Widget::Delete1Click()
{
    std::vector<TScene_Tree_Node*> nodes;
    for (QTreeWidgetItem* item : selectedItems())
        if (TScene_Tree_Node* n = Node_Of(item)) nodes.push_back(n);
    if (nodes.empty()) return;
    const std::string question =
        nodes.size() == 1 ? "Do you want to delete the node \"" + nodes.front()->Text() + "\" and its children?"
                          : "Do you want to delete the " + std::to_string(nodes.size()) +
                                " selected nodes and their children?";
    if (Message_Dlg(question, mtConfirmation, {mbYes, mbNo}) != mrYes) return;
    // The widget items go first: they point into the nodes about to be freed.
    setUpdatesEnabled(false);
    clear();
    Items.clear();
    View.Delete_Nodes(nodes);
    Rebuild();
    setUpdatesEnabled(true);
}

TNodeType TScene_Tree_Widget::DataTVStartDrag()
{
    Drag_Node = Selected_Node();
    NodeType = Drag_Node ? Tree_Drag_Kind(Tree_Subject_Of(View, Drag_Node, 1)) : ntNone;
    if (NodeType == ntNone) Drag_Node = nullptr;
    return NodeType;
}

bool TScene_Tree_Widget::DataTVDragOver(QTreeWidgetItem* target) const
{
    if (!Drag_Node) return false;
    TScene_Tree_Node* t = Node_Of(target);
    const TTree_Subject over = Tree_Subject_Of(View, t, 1);
    return Tree_Drop_Accepted(NodeType, Tree_Subject_Of(View, Drag_Node, 1), t ? &over : nullptr);
}

void TScene_Tree_Widget::DataTVDragDrop(QTreeWidgetItem* target)
{
    TTree_Drop_Result r;
    if (Drag_Node && DataTVDragOver(target)) {
        try {
            r = Tree_Drop(View, NodeType, Drag_Node, Node_Of(target));
        } catch (const Exception& e) {
            Report(e.what());
        }
    }
    NodeType = ntNone;
    Drag_Node = nullptr;
    if (r.Moved) Rebuild();
    if (r.Modified && On_Modified) On_Modified();
    if (r.Moved && On_Repaint) On_Repaint();
}

void TScene_Tree_Widget::startDrag(Qt::DropActions actions)
{
    if (DataTVStartDrag() != ntNone) QTreeWidget::startDrag(actions);
}

void TScene_Tree_Widget::dragMoveEvent(QDragMoveEvent* e)
{
    if (e->source() == this && DataTVDragOver(itemAt(e->position().toPoint())))
        e->acceptProposedAction();
    else
        e->ignore();
}

void TScene_Tree_Widget::dropEvent(QDropEvent* e)
{
    // The node tree moves; the widget is rebuilt from it after the drag returns.
    QTreeWidgetItem* target = e->source() == this ? itemAt(e->position().toPoint()) : nullptr;
    e->setDropAction(Qt::IgnoreAction);
    e->accept();
    if (e->source() != this || !Drag_Node) return;
    TScene_Tree_Node* t = Node_Of(target);
    QTimer::singleShot(0, this, [this, t] { DataTVDragDrop(t ? Item_Of(t) : nullptr); });
}

void TScene_Tree_Widget::Options2Click()
{
    TScene_Tree_Node* node = Selected_Node();
    if (!node) return;
    try {
        Open_Item_Dialog(View, node);
    } catch (const Exception& e) {
        Report(e.what());
    }
}

void TScene_Tree_Widget::DataPopupPopup()
{
    if (!currentItem()) {
        TScene_Tree_Node* data = View.Data_Node();
        TScene_Tree_Node* pick = data->FirstChild() ? data->FirstChild() : data;
        setCurrentItem(Item_Of(pick));
    }
    const int n = std::max<int>(1, static_cast<int>(selectedItems().size()));
    TTree_Subject subject = Tree_Subject_Of(View, Selected_Node(), n);
    subject.Grid_Or_Model = Selected_Node() && dynamic_cast<T3DBaseGrid*>(Selected_Node()->Item());
    const QMimeData* clip = QGuiApplication::clipboard()->mimeData();
    subject.Clipboard_Cutout = Cutout_From_Mime_Data(clip).has_value();
    subject.Clipboard_Item = clip && clip->hasFormat(Base_Mime_Type);
    const TTree_Menu m = Tree_Menu_For(subject);
    auto show = [this](const char* caption, bool on) { Entries.at(caption)->setVisible(on); };
    auto enable = [this](const char* caption, bool on) { Entries.at(caption)->setEnabled(on); };
    show("Options", m.Options);
    show("Delete", m.Delete);
    show("Offset Items", m.Offset_Items);
    show("Zoom to Data Item", m.Zoom_To_Item);
    enable("Copy Selected", m.Copy_Enabled);
    enable("Paste", m.Paste_Enabled);
    enable("Check All Children", m.Check_Children_Enabled);
    enable("Uncheck All Children", m.Check_Children_Enabled);
    show("Add Info", m.Add_Info);
    show("Edit Title", m.Edit_Title);
    show("Add Isosurface", m.Add_Isosurface);
    show("Animate IsoLevel ...", m.Animate_IsoLevel);
    show("Add Cutout ...", m.Add_Cutout);
    show("Paste Cutout", m.Paste_Cutout);
    show("Copy Cutout", m.Copy_Cutout);
    show("Legend", m.Legend);
    for (const char* c : {"Go to View", "Update View", "Delete View"}) show(c, m.View_Entries);
}

void TScene_Tree_Widget::Report(const std::string& message) { Message_Dlg(message, mtError, {mbOK}); }

void TScene_Tree_Widget::Add_Cutout(bool From_Clipboard)
{
    TScene_Tree_Node* node = Selected_Node();
    auto* grid = node ? dynamic_cast<T3DBaseGrid*>(node->Item()) : nullptr;
    // A strat unit takes new cutouts only through "Add Cutout ...", never from the clipboard.
    auto* unit = node && !grid ? dynamic_cast<T3DStratUnit*>(node->Item()) : nullptr;
    if (unit && From_Clipboard) return;
    if (!grid && !unit) {
        Report("Cutouts of this item are not built yet");
        return;
    }
    std::optional<TCutout> pasted;
    if (From_Clipboard) {
        pasted = Cutout_From_Mime_Data(QGuiApplication::clipboard()->mimeData());
        if (!pasted) return;
    }
    const bool added = unit ? unit->AddCutout() : pasted ? grid->AddCutout(*pasted) : grid->AddCutout();
    if (!added) return;
    if (grid && !pasted) grid->UpdateGridColors();
    const T3DCutoutList& cutouts = unit ? unit->Cutouts : grid->Cutouts;
    TScene_Tree_Node* cut_node = cutouts.Items.back()->ParentNode();
    Rebuild();
    if (QTreeWidgetItem* item = Item_Of(cut_node)) setCurrentItem(item);
    if (On_Modified) On_Modified();
    if (On_Repaint) On_Repaint();
    if (pasted) return;
    if (const TItem_Dialog_Show* show = Find_Item_Dialog("Show_Cutout_Dialog"))
        (*show)(View, cut_node);
    else
        Report(Missing_Item_Dialog_Text("Show_Cutout_Dialog"));
}

void TScene_Tree_Widget::Copy_Cutout()
{
    TScene_Tree_Node* node = Selected_Node();
    if (const auto* cut = node ? dynamic_cast<const T3DCutout*>(node->Item()) : nullptr)
        QGuiApplication::clipboard()->setMimeData(Cutout_Mime_Data(cut->Cutout()));
}

// ---------------------------------------------------------------- the panel

TScene_Tree_Panel::TScene_Tree_Panel(TZb3D_View& view, QSplitter* split) : QWidget(split), Split(split)
{
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(2);
    auto* row = new QHBoxLayout;
    lay->addLayout(row);
    auto button = [this, row](const char* caption, const char* hint) {
        auto* b = new QToolButton(this);
        b->setText(caption);
        b->setToolTip(hint);
        row->addWidget(b);
        return b;
    };
    Left_Align_Button = button("<<", "Put the tree left of the diagram.");
    Expand_Button = button("+", "Expand all.");
    Collapse_Button = button("-", "Collapse all.");
    row->addStretch();
    Right_Align_Button = button(">>", "Put the tree right of the diagram.");
    Tree = new TScene_Tree_Widget(view, this);
    lay->addWidget(Tree, 1);
    File_List = new QListWidget(this);
    File_List->setMaximumHeight(120);
    lay->addWidget(File_List);
    connect(Expand_Button, &QToolButton::clicked, this, [this] { ExpandButtonClick(); });
    connect(Collapse_Button, &QToolButton::clicked, this, [this] { CollapseButtonClick(); });
    connect(Left_Align_Button, &QToolButton::clicked, this, [this] { Left_Align_ButtonClick(true); });
    connect(Right_Align_Button, &QToolButton::clicked, this, [this] { Left_Align_ButtonClick(false); });
    Split->addWidget(this);
    Split->setStretchFactor(0, 1);
    Split->setStretchFactor(1, 0);
    Split->setSizes({600, 220});
    if (!Read_Opt_Bool("ZB3D", "SCENE_RIGHT", true)) Left_Align_ButtonClick(true);
    else Right_Align_Button->setEnabled(false);
}

void TScene_Tree_Panel::ExpandButtonClick() { Tree->expandAll(); }
void TScene_Tree_Panel::CollapseButtonClick() { Tree->collapseAll(); }

void TScene_Tree_Panel::Left_Align_ButtonClick(bool Left)
{
    const int mine = Split->sizes().value(Split->indexOf(this)), all = Split->width();
    Split->insertWidget(Left ? 0 : Split->count() - 1, this);
    // The drawing keeps its share and its stretch on either side.
    Split->setStretchFactor(Left ? 1 : 0, 1);
    Split->setStretchFactor(Left ? 0 : 1, 0);
    if (Split->count() == 2 && mine > 0 && all > mine)
        Split->setSizes(Left ? QList<int>{mine, all - mine} : QList<int>{all - mine, mine});
    Left_Align_Button->setEnabled(!Left);
    Right_Align_Button->setEnabled(Left);
    Write_Opt_Bool(nullptr, "ZB3D", "SCENE_RIGHT", !Left);
}
