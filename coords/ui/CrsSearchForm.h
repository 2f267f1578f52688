#pragma once
// The "List Search" window over PROJ's database: search terms added, edited, deleted or
// dragged back onto their list, combined with And or Or, and the projected systems whose names
// match them; the search runs after every change (coords/CrsSearch.h).

#include "coords/CrsSearch.h"
#include "platform/FDConnection.h"

#include <QDialog>
#include <QPoint>

#include <string>

class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

class TfrmListSearch2 : public QDialog {
    Q_OBJECT
public:
    explicit TfrmListSearch2(const std::string& Database, QWidget* parent = nullptr);

    void DoSearch();
    void Add_Term();
    void Edit_Term();
    void Delete_Term();
    void Clear_Terms();

    QListWidget* lbxList = nullptr;
    QListWidget* lbxSearch = nullptr;
    QRadioButton* rbAnd = nullptr;
    QRadioButton* rbOr = nullptr;
    QLineEdit* edtSearchTerm = nullptr;
    QPushButton* btnAdd = nullptr;
    QPushButton* btnDelete = nullptr;
    QPushButton* btnEdit = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnHelp = nullptr;
    TCrs_Search Search;
    TFDConnection conSearchProj;
    QPoint DragStartPoint;

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// The authority and code of the system picked ("EPSG:32613"), or "" when none was. A missing
// database is reported and no window opens.
std::string Search_Projected_Crs(QWidget* Owner);
