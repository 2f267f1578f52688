#pragma once
// The viewer's scene tree on a QTreeWidget: a view over the frame's node tree, which owns the
// items. Check boxes are the items' visibility, captions are renamed in place where the tree's
// rules allow, several nodes can be selected, and the context menu shows its entries by the
// selected node's place and kind. Double clicks and "Options" open the node's dialog through
// the dock's registry; a dialog that is not built yet is reported as an error.

#include "Zembra3D/Scene_Tree_Rules.h"

#include <QTreeWidget>

#include <functional>
#include <map>
#include <string>

class QAction;
class QListWidget;
class QMenu;
class QSplitter;
class QToolButton;
class TZb3D_View;

class TScene_Tree_Widget : public QTreeWidget {
public:
    TScene_Tree_Widget(TZb3D_View& view, QWidget* parent = nullptr);

    // Shows the view's tree anew (after a load or a clear).
    void Rebuild();
    TScene_Tree_Node* Node_Of(const QTreeWidgetItem* item) const;
    QTreeWidgetItem* Item_Of(const TScene_Tree_Node* node) const;
    TScene_Tree_Node* Selected_Node() const;

    // Events of the tree; public so that tests drive them.
    void DataTVDblClick(QTreeWidgetItem* item);
    void Options2Click();
    // Deletes the selected nodes after the question.
    void Delete1Click();
    // Drag of the current node: what it carries (ntNone: nothing), whether a target takes it,
    // and the drop (null target: empty space).
    TNodeType DataTVStartDrag();
    bool DataTVDragOver(QTreeWidgetItem* target) const;
    void DataTVDragDrop(QTreeWidgetItem* target);
    // Selects the Data node (or its first child) when nothing is selected and sets the menu's
    // entries for the selection.
    void DataPopupPopup();
    // The selected grid's new default cutout, or one from the cutout on the clipboard; and the
    // selected cutout to the clipboard.
    void Add_Cutout(bool From_Clipboard);
    void Copy_Cutout();

    // The frame marks the scene modified and repaints through these.
    std::function<void()> On_Modified, On_Repaint;

    QMenu* DataPopup;
    // The menu's entries by caption; Set_Entry gives one the command it runs.
    std::map<std::string, QAction*> Entries;
    void Set_Entry(const std::string& caption, std::function<void()> run);

protected:
    void startDrag(Qt::DropActions actions) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private:
    void Add_Items(QTreeWidgetItem* parent, TScene_Memory_Node* node);
    void Item_Changed(QTreeWidgetItem* item, int column);
    void Report(const std::string& message);
    void Entry(const std::string& caption, const std::string& hint, std::function<void()> run);

    TZb3D_View& View;
    std::map<const TScene_Tree_Node*, QTreeWidgetItem*> Items;
    bool Filling = false;
    TNodeType NodeType = ntNone;
    TScene_Tree_Node* Drag_Node = nullptr;
    std::map<std::string, std::function<void()>> Runs;
};

// The tree's panel: the tree under a row of buttons that expand or collapse every node and put
// the panel left ("<<") or right (">>") of the drawing in the splitter (ZB3D SCENE_RIGHT).
class TScene_Tree_Panel : public QWidget {
public:
    TScene_Tree_Panel(TZb3D_View& view, QSplitter* split);

    TScene_Tree_Widget* Tree;
    // The files the scene's items refer to, under the tree.
    QListWidget* File_List;
    QToolButton *Expand_Button, *Collapse_Button, *Left_Align_Button, *Right_Align_Button;

    void ExpandButtonClick();
    void CollapseButtonClick();
    void Left_Align_ButtonClick(bool Left);

private:
    QSplitter* Split;
};
