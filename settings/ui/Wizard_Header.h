#pragma once
// The page header of the import and database wizards: the current page's caption and comment
// (settings/Wizard_Header_Texts.h) with a symbol in a highlighted box or a picture at the right,
// and an etched line at the bottom. 60 pixels high, along the top of its parent.

#include <QFont>
#include <QImage>
#include <QWidget>

#include <string>
#include <vector>

class QTabWidget;

class TVnWizardHeader : public QWidget {
public:
    explicit TVnWizardHeader(QWidget* Parent = nullptr);

    void SetCaptions(const std::vector<std::string>& Captions);
    void SetComments(const std::vector<std::string>& Comments);
    int PageNo() const { return FPageNo; }
    void SetPageNo(int Value);
    void SetSymbol(const std::string& Symbol);
    std::string Symbol() const { return FSymbol; }
    // A copy of the picture; its bottom-left pixel's colour is see-through.
    void SetGlyph(const QImage& Glyph);
    const QImage& Glyph() const { return FGlyph; }
    void SetCaptionFont(const QFont& f);
    void SetCommentFont(const QFont& f);
    void SetSymbolFont(const QFont& f);
    bool BufferedDraw = false;
    QTabWidget* FPageControl = nullptr;

    // The texts the header shows now (a page of -1 is kept as 0).
    std::string Shown_Caption();
    std::string Shown_Comment();

protected:
    void paintEvent(QPaintEvent*) override;

private:
    void Draw(QPainter& p);

    std::vector<std::string> FCaptions, FComments;
    int FPageNo = 1;
    QFont FCaptionFont, FCommentFont, FSymbolFont;
    std::string FSymbol;
    QImage FGlyph;
};
