/*
 * Fills a widget with a help page from the program's resources, or a tree from an indented-text
 * resource. Add_Help_Side_Panel rebuilds the parent around a splitter and then calls
 * Add_Help_Image_Panel for the new panel. That one looks for a picture, an animation and a text
 * page in this order, shows the first it finds and puts it in place through Fill.
 */
#include "settings/ui/Help_Panels.h"

#include "core/Text_Files.h"
#include "settings/Help_Topics.h"
#include "settings/Settings.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMovie>
#include <QScrollArea>
#include <QSplitter>
#include <QTextEdit>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <vector>

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Puts the page into Control, filling it.
void Fill(QWidget* Control, QWidget* Page)
{
    if (!Control->layout()) {
        auto* l = new QVBoxLayout(Control);
        l->setContentsMargins(0, 0, 0, 0);
    }
    Control->layout()->addWidget(Page);
}

}  // namespace

bool Add_Help_Image_Panel(const std::string& Resource_Name, QWidget* Control, bool Force)
{
    if (!Force && !Read_Opt_Bool("SYS", "SHOW_HELP", false)) return true;
    if (!Control) return false;

    if (const std::string png = Program_Resource_File(Resource_Name, "PNG"); !png.empty()) {
        const QPixmap picture(Q(png));
        auto* scroll = new QScrollArea(Control);
        scroll->setObjectName("HelpImageScroll");
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidgetResizable(false);
        scroll->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        const int dpi = Control->logicalDpiX();
        // Sizes are taken as made for 96 dpi: at 144 dpi a picture 200 wide becomes 200 * 144 / 96
        // = 300. Multiplying before the integer division keeps the fraction.
        const QSize scaled(picture.width() * dpi / 96, picture.height() * dpi / 96);
        auto* image = new QLabel;
        image->setObjectName("HelpImage");
        image->setFixedSize(scaled);
        image->setPixmap(picture.scaled(scaled, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        scroll->setWidget(image);
        Fill(Control, scroll);
        return true;
    }
    if (const std::string gif = Program_Resource_File(Resource_Name, "GIF"); !gif.empty()) {
        auto* label = new QLabel(Control);
        label->setObjectName("HelpAnimation");
        // The label owns the movie, so the animation ends with it.
        auto* movie = new QMovie(Q(gif), QByteArray(), label);
        movie->setSpeed(100);
        label->setMovie(movie);
        movie->start();
        Fill(Control, label);
        return true;
    }
    if (const std::string page = Program_Resource_File(Resource_Name, "RCDATA"); !page.empty()) {
        QTextEdit* rich = nullptr;
        for (QObject* child : Control->children())
            if ((rich = qobject_cast<QTextEdit*>(child))) break;
        // An editor found among the direct children is reused, so another call replaces its text
        // instead of stacking a second page. The loop leaves null here when no child is an editor.
        if (!rich) {
            rich = new QTextEdit(Control);
            rich->setObjectName("HelpPage");
            rich->setReadOnly(true);
            rich->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            rich->setStyleSheet("QTextEdit { background: #FFFBF0; }");
            rich->document()->setDocumentMargin(3);
            Fill(Control, rich);
        }
        std::vector<std::string> lines;
        Load_Text_List(page, &lines);
        QStringList text;
        for (const std::string& l : lines) text << Q(l);
        rich->clear();
        rich->setHtml(text.join('\n'));
        return true;
    }
    return false;
}

void Add_Help_Side_Panel(QWidget* Control, const std::string& Resource_Name, int Width)
{
    QWidget* parent = Control ? Control->parentWidget() : nullptr;
    if (!parent) return;
    const QString name = parent->objectName();
    auto* splitter = new QSplitter(Qt::Horizontal, parent);
    splitter->setObjectName(name + "_Help_Splitter");
    auto* panel = new QWidget;
    panel->setObjectName(name + "_Help_Panel");
    // Must come before the splitter takes Control: that changes Control's parent and removes it
    // from this layout, and there would be no place left to swap.
    if (QLayout* l = parent->layout()) l->replaceWidget(Control, splitter);
    splitter->addWidget(Control);
    splitter->addWidget(panel);
    // With a parent 800 wide and Width 300 the shares are 500 and 300; the max keeps Control's
    // share positive in a parent narrower than the panel.
    splitter->setSizes({std::max(1, parent->width() - Width), Width});
    if (!parent->layout()) {
        auto* l = new QHBoxLayout(parent);
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(splitter);
    }
    Add_Help_Image_Panel(Resource_Name, panel, false);
}

bool Load_Resource_Tree(const std::string& Resource_Name, QTreeWidget* Tree)
{
    std::vector<std::string> lines;
    if (!Tree || !Load_Resource_Lines(Resource_Name, lines)) return false;
    Tree->clear();
    std::vector<QTreeWidgetItem*> parents;
    for (const std::string& line : lines) {
        std::size_t level = 0, at = 0;
        // A tab or a pair of blanks counts one level, so a tab and two blanks give level 2. A
        // single blank ends the indentation and stays in the text.
        while (at < line.size() && (line[at] == '\t' || (line[at] == ' ' && at + 1 < line.size() && line[at + 1] == ' '))) {
            at += line[at] == '\t' ? 1 : 2;
            ++level;
        }
        if (at >= line.size()) continue;
        // parents[k] is the latest item at depth k. A line that jumps too deep is pulled up to one
        // below the item before it: after a top item, level 3 becomes 1. Without this, resize
        // would add null parents. Cutting the list to level then leaves the new item's parent at
        // the back.
        level = std::min(level, parents.size());
        parents.resize(level);
        auto* item = level == 0 ? new QTreeWidgetItem(Tree) : new QTreeWidgetItem(parents.back());
        item->setText(0, Q(line.substr(at)));
        parents.push_back(item);
    }
    return true;
}
