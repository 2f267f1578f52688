#pragma once
// The PROJ init file editor: browses one init file or all of them, and edits the user's own
// file RIZazizo (entries and their parameters) while it is the only editor window open; and
// the small dialog that enters an entry's code and comment or a parameter's name and value.
// The work is done by TProj_Init_Editor (coords/ProjInitEditor.h).

#include "coords/ProjInitEditor.h"

#include <QDialog>

#include <string>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTableWidget;
class QWidget;

class TfrmProjInit : public QDialog {
    Q_OBJECT
public:
    explicit TfrmProjInit(QWidget* parent = nullptr);
    ~TfrmProjInit() override;

    // The open file's name, or while all files are open the selected entry's file.
    std::string Filename() const;
    void SetFilename(const std::string& Name);
    void Open_All_Files();
    void Show_Selection();
    void Apply_Search(const QString& Text);
    TInitEntry* Selected() const;

    void Add_Entry();
    void Edit_Entry();
    void Delete_Entry();
    void Add_Param();
    void Edit_Param();
    void Delete_Param();
    void Build_Params();
    void Search_Crs();
    bool Save();

    TProj_Init_Editor Model;
    std::string Desc;
    QListWidget* lbxCode = nullptr;
    QTableWidget* sgParams = nullptr;
    QLabel* lblCode = nullptr;
    QLineEdit* edtCode = nullptr;
    QLineEdit* edtName = nullptr;
    QLineEdit* edtSearch = nullptr;
    QWidget* pnlButton = nullptr;
    QPushButton* btnFavorites = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnCancel = nullptr;
    QAction* actSave = nullptr;
    QAction* actHeader = nullptr;

protected:
    void done(int r) override;

private:
    void Fill_List(const std::vector<TInitEntry*>& Entries);
    void Ask_To_Save();
};

class TfrmProjInitParam : public QDialog {
    Q_OBJECT
public:
    explicit TfrmProjInitParam(QWidget* parent = nullptr);
    // Entry mode (code and comment) or parameter mode (name and value, with the label list).
    void Prepare(bool IsParam, bool Locked);
    // Selects the label of the parameter named in the code box, or none.
    void Code_Changed();
    // A label chosen: its key into the code box and the value box prepared for it.
    void Label_Chosen(int Index);
    // The value: the text, or only the identifier of a "[id] name" line.
    std::string ValueText() const;

    QLabel* lblCode = nullptr;
    QLineEdit* edtCode = nullptr;
    QComboBox* cbDesc = nullptr;
    QLabel* lblValue = nullptr;
    QComboBox* edtValue = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnCancel = nullptr;

protected:
    void done(int r) override;
};

bool Edit_Proj_Init_File(QWidget* Owner, std::string& FileName, std::string& Code, int Index);
bool Edit_Proj_Param(QWidget* Owner, bool IsEdit, bool IsParam, const std::string& Caption, std::string& Code,
                     std::string& Value);
