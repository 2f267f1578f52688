/*
 * Paints a wizard's header band from stored state: the setters record texts, page, picture and
 * fonts and ask for a repaint, and Draw turns that state into pixels. Texts and geometry come from
 * the Wizard_Header_ helpers, so the drawing code places what they return. Drawing also writes
 * back: the page number and symbol the helpers return replace the stored ones, so PageNo and
 * Symbol can answer differently after a paint.
 */
#include "settings/ui/Wizard_Header.h"

#include "settings/Wizard_Header_Texts.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QTabWidget>

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }
// Right and Bottom count as exclusive edges: Left 10 and Right 30 give a width of 20, covering 10
// to 29.
QRect R(const TRect& r) { return QRect(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top); }

}  // namespace

TVnWizardHeader::TVnWizardHeader(QWidget* Parent) : QWidget(Parent)
{
    setObjectName("WizardHeader");
    // Qt then skips erasing the background, so Draw has to fill the whole widget before anything
    // else.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFixedHeight(60);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    FCaptionFont = font();
    FCaptionFont.setBold(true);
    FCommentFont = QApplication::font();
    FSymbolFont = QFont("Wingdings", 26);
    FSymbolFont.setBold(true);
}

void TVnWizardHeader::SetCaptions(const std::vector<std::string>& Captions)
{
    FCaptions = Captions;
    update();
}

void TVnWizardHeader::SetComments(const std::vector<std::string>& Comments)
{
    FComments = Comments;
    update();
}

void TVnWizardHeader::SetPageNo(int Value)
{
    if (Value == FPageNo) return;
    FPageNo = Value;
    update();
}

void TVnWizardHeader::SetSymbol(const std::string& Symbol)
{
    FSymbol = Symbol;
    update();
}

void TVnWizardHeader::SetGlyph(const QImage& Glyph)
{
    // A deep copy, so a picture built over a caller's own buffer stays usable after that buffer is
    // gone.
    FGlyph = Glyph.copy();
    update();
}

void TVnWizardHeader::SetCaptionFont(const QFont& f)
{
    FCaptionFont = f;
    update();
}

void TVnWizardHeader::SetCommentFont(const QFont& f)
{
    FCommentFont = f;
    update();
}

void TVnWizardHeader::SetSymbolFont(const QFont& f)
{
    FSymbolFont = f;
    update();
}

// Not const, because the page number the helper settles on is stored for later calls and paints.
std::string TVnWizardHeader::Shown_Caption()
{
    const TWizard_Header_Texts t = Wizard_Header_Texts(FCaptions, FComments, FPageNo);
    FPageNo = t.Page_No;
    return t.Caption;
}

std::string TVnWizardHeader::Shown_Comment()
{
    const TWizard_Header_Texts t = Wizard_Header_Texts(FCaptions, FComments, FPageNo);
    FPageNo = t.Page_No;
    return t.Comment;
}

void TVnWizardHeader::paintEvent(QPaintEvent*)
{
    if (BufferedDraw) {
        QImage buffer(size(), QImage::Format_RGB32);
        QPainter b(&buffer);
        Draw(b);
        // Ends painting on the buffer before it is used as the source of the copy to the screen.
        b.end();
        QPainter(this).drawImage(0, 0, buffer);
        return;
    }
    QPainter p(this);
    Draw(p);
}

void TVnWizardHeader::Draw(QPainter& p)
{
    FSymbol = Wizard_Header_Symbol(FSymbol);
    const TWizard_Header_Texts t = Wizard_Header_Texts(FCaptions, FComments, FPageNo);
    FPageNo = t.Page_No;
    p.fillRect(rect(), palette().color(QPalette::Base));

    QRect text = R(Wizard_Header_Text_Rect(width(), height()));
    p.setPen(palette().color(QPalette::Text));
    p.setFont(FCaptionFont);
    p.drawText(text, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, Q(t.Caption));
    // setTop and setLeft move one edge and keep the opposite one, so the area shrinks to what lies
    // below the caption, indented by 20.
    text.setTop(text.top() + QFontMetrics(FCaptionFont).height());
    text.setLeft(text.left() + 20);
    p.setFont(FCommentFont);
    const QRect needed = QFontMetrics(FCommentFont).boundingRect(text, Qt::TextWordWrap, Q(t.Comment));
    QRect comment = text;
    // Centres the wrapped comment vertically: 40 available and 16 needed start it 12 lower. A
    // comment taller than the area would give a negative offset, so 0 keeps its first line
    // visible.
    comment.setTop(text.top() + std::max(0, (text.height() - needed.height()) / 2));
    p.drawText(comment, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, Q(t.Comment));

    if (!FGlyph.isNull() && FGlyph.width() > 0) {
        const TPoint at = Wizard_Header_Glyph_At(width(), height(), FGlyph.width(), FGlyph.height());
        QImage glyph = FGlyph.convertToFormat(QImage::Format_ARGB32);
        // Read before the loop, which overwrites this very pixel. Alpha is masked off on both
        // sides, so pixels match by colour alone.
        const QRgb key = glyph.pixel(0, glyph.height() - 1) & 0xFFFFFF;
        for (int y = 0; y < glyph.height(); ++y)
            for (int x = 0; x < glyph.width(); ++x)
                if ((glyph.pixel(x, y) & 0xFFFFFF) == key) glyph.setPixel(x, y, 0);
        p.drawImage(at.X, at.Y, glyph);
    } else if (!FSymbol.empty()) {
        const QRect box = R(Wizard_Header_Symbol_Box(width(), height()));
        p.fillRect(box, palette().color(QPalette::Highlight));
        p.setFont(FSymbolFont);
        p.setPen(palette().color(QPalette::HighlightedText));
        p.drawText(box, Qt::AlignCenter, Q(FSymbol));
    }
    // Drawn last, so neither the picture nor the symbol box can cover the line.
    QStyleOptionFrame line;
    line.rect = QRect(0, height() - 2, width(), 2);
    line.frameShape = QFrame::HLine;
    line.state = QStyle::State_Sunken;
    style()->drawControl(QStyle::CE_ShapedFrame, &line, &p, this);
}
