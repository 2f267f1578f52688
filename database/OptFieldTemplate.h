#pragma once
// The "Optional Fields Template" window's rules: the template of ready-made optional Location
// fields (industries and their fields, in the dictionary's dataset cdOptfield) as a tree of
// industries and fields, the fields Location already has marked and never offered, selection
// by field or by whole industry, template entries inserted and edited, and the ids of the
// chosen new fields as the result. The window (database/ui/OptFieldTemplateForm.h, installed
// by Install_Database_UI) shows this object; without a window the dialog answers Cancel.
//
// The template is read from the user's copy "OptFields.xml" in the configuration folder when
// there is one, else from the installed "OptFields.xml" in the tables folder; edits are saved
// to the user's copy (through the atomic helper) when the window goes, so the installation is
// never written. Main thread only.

#include "platform/DataSet.h"
#include "platform/Dialogs.h"

#include <functional>
#include <string>
#include <vector>

class TdmDict;

// One node of the tree: an industry (level 0, image 1) or a field (level 1, image 0).
struct TOptTemplateNode {
    std::string Text;
    int Id = 0;              // OptFieldId of a field
    int Image = 0;
    int Overlay = -1;        // 0: Location has the field; 1: selected to be added; -1: none
    bool Selected = false;
    std::vector<TOptTemplateNode> Children;
};

class TfrmOptTemplate : public TDataSetObserver {
public:
    static constexpr int kFieldImage = 0, kIndustryImage = 1;
    static constexpr int kInUseOverlay = 0, kNewOverlay = 1;

    // The window on the dictionary (the program's own when none is given); the template files
    // from the environment's folders.
    explicit TfrmOptTemplate(TdmDict* Dict = nullptr);
    ~TfrmOptTemplate() override;
    TfrmOptTemplate(const TfrmOptTemplate&) = delete;
    TfrmOptTemplate& operator=(const TfrmOptTemplate&) = delete;

    std::string Installed_Template;   // "<tables>/OptFields.xml"
    std::string User_Template;        // "<configuration>/OptFields.xml"

    // The template, the Location fields and the tree; mrAbort after the error when Location or
    // the template is missing, else mrNone.
    TModalResult FormCreate();
    // Writes the edited template to the user's copy, closes it and lets the dictionary go.
    void FormDestroy();

    // Selection. A plain click (neither Shift nor Ctrl) selects only the node; an industry then
    // gives all its fields its own state. Node: industry index and field index (-1 for the industry).
    void TreeMouseDown(int Industry, int Field, bool ShiftOrCtrl);
    void cmdCheck_all_Execute();
    void cmdUncheck_all_Execute();
    // A selected field gets the new-field overlay, an unselected one loses it; fields Location has keep theirs.
    void TreeCustomDrawItem();
    // A field becoming current shows the first template record (in index order) with its label.
    void TreeChange(int Industry, int Field);

    // Add: the chosen new fields' ids into FieldsToAdd after the confirmation; mrOk to close,
    // mrNone to stay open.
    TModalResult btnAddClick();
    void btnHelpClick();
    // FormCreate, then the window; mrAbort when creation failed, mrCancel without a window.
    TModalResult ShowModal();

    void DataSetEvent(TDataSet& DataSet, TDataEvent Event, const TField* Field) override;

    std::vector<TOptTemplateNode> Tree;
    std::vector<std::string> IndustryItems;   // the Industry box's items
    bool IndustryVisible = false;             // while a record is edited or inserted
    bool wasInserted = false;
    int OptFieldsIndex = 0;
    std::string CurIndustry;
    std::vector<std::string> CurLocFields;    // Location's field names
    bool isExpanding = false;
    std::vector<int> FieldsToAdd;
    // Called after the tree changed under the window (a node added or moved).
    std::function<void()> OnTreeChanged;

    TdmDict& Dict() const { return *fDict; }
    bool Has_Location_Field(const std::string& Name) const;
    // The template file read: the user's copy when it exists, else the installed one.
    std::string Template_File() const;

private:
    void BuildTree();
    // The industry node of that name (without case), made with its Industry item when missing.
    int Industry_Node(const std::string& Industry);
    void BeforeEdit(TDataSet& DataSet);
    void AfterInsert(TDataSet& DataSet);
    void BeforePost(TDataSet& DataSet);
    void AfterPost(TDataSet& DataSet);

    TdmDict* fDict;
    bool fCreated = false;
    bool fChanged = false;
};

// The window that shows the template and returns its modal result, installed by Install_Database_UI.
using TOpt_Template_Window = std::function<TModalResult(TfrmOptTemplate& Form)>;
TOpt_Template_Window Set_Opt_Template_Window(TOpt_Template_Window Window);
