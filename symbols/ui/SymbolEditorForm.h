#pragma once
// The vector symbol editor: one record of a symbol library drawn with the mouse on the 21 by 21
// design grid, segment by segment (at most 50; a click without dragging makes a dot), with undo,
// clear, the import of another record and a 30 by 30 preview. OK writes the whole library back.
// The geometry is in symbols/Symbol_Library_Rules.h. Main thread only.

#include "symbols/SymbolFile.h"
#include "symbols/Symbol_Library_Rules.h"

#include <QDialog>
#include <QImage>
#include <QWidget>

#include <string>

class QLabel;
class QPushButton;
class TSymbolEditorForm;

// The design image: shows the editor's picture and the segment being drawn.
class TSymbol_Design_Cell : public QWidget {
public:
    TSymbol_Design_Cell(TSymbolEditorForm* Editor, QWidget* Parent);

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    TSymbolEditorForm* fEditor;
};

class TSymbolEditorForm : public QDialog {
public:
    TSymbolEditorForm(const std::string& SymFile, int symbol_number, QWidget* Parent = nullptr);

    std::string SymFile;
    int symbol_number = 0;
    TSymbolList sym;
    symbol_type symbol{};
    TSymbol_Design Design;
    bool Drawing = false;
    QPoint Origin, MovePt;

    TSymbol_Design_Cell* UCell = nullptr;
    QLabel* SymbolPreviewImage = nullptr;
    QLabel* SegmentLbl = nullptr;
    QPushButton* UndoBtn = nullptr;
    QPushButton* ClearBtn = nullptr;
    QPushButton* ImportBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
    QPushButton* OkBtn = nullptr;
    // The design image and the preview as last drawn.
    QImage DesignPicture;
    QImage PreviewPicture;

    // Loads the library and the record into the design.
    void Load_Symbol();
    void Draw_Design();
    void Draw_Preview();
    void Mouse_Down(const QPoint& Pixel);
    void Mouse_Move(const QPoint& Pixel);
    void Mouse_Up(const QPoint& Pixel);
    void Undo();
    void Clear();
    void Import();
    // Stores the design as the record and writes the library.
    void Ok();
};

// The editor modally on one record; a missing library shows "The file [<name>] doesn't exist."
// instead. True when the library was written.
bool Edit_Vector_Symbol(int symbol_number, const std::string& symbol_file_name);
