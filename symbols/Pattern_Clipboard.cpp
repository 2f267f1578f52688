/*
 * Turns a selection into a CLIPBOARD document and appends such a document to a pattern, with
 * separate functions that carry its bytes through the system clipboard. The document functions
 * need no clipboard and can be used alone.
 */
#include "symbols/Pattern_Clipboard.h"

#include <QByteArray>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <pugixml.hpp>

#include <sstream>

namespace {

// Null when there is no application object or it is not a GUI one, which makes both copy and paste
// return false.
QClipboard* Clipboard()
{
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::clipboard() : nullptr;
}

} // namespace

std::string Pattern_Clipboard_Document(TPatternLst& Selection)
{
    pugi::xml_document doc;
    pugi::xml_node root = doc.append_child("CLIPBOARD");
    for (int i = 0; i < Selection.Count(); ++i) Selection.Items(i)->Save(root);
    std::ostringstream out;
    doc.save(out, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
    return out.str();
}

bool Paste_Pattern_Clipboard_Document(TPatternLst& Pattern, const std::string& Bytes)
{
    pugi::xml_document doc;
    if (!doc.load_buffer(Bytes.data(), Bytes.size())) return false;
    const pugi::xml_node root = doc.document_element();
    // The root name matters beyond recognition: TPatternLst::Load clears the pattern first for any
    // root other than CLIPBOARD.
    if (!root || std::string(root.name()) != "CLIPBOARD") return false;
    return Pattern.Load(root);
}

bool Copy_Pattern_Elements(TPatternLst& Selection)
{
    QClipboard* clipboard = Clipboard();
    if (!clipboard) return false;
    const std::string bytes = Pattern_Clipboard_Document(Selection);
    auto* data = new QMimeData;
    data->setData(Pattern_Clipboard_Format, QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
    // The clipboard takes ownership of the QMimeData, so it is not deleted here.
    clipboard->setMimeData(data);
    return true;
}

bool Paste_Pattern_Elements(TPatternLst& Pattern)
{
    QClipboard* clipboard = Clipboard();
    const QMimeData* data = clipboard ? clipboard->mimeData() : nullptr;
    if (!data || !data->hasFormat(Pattern_Clipboard_Format)) return false;
    return Paste_Pattern_Clipboard_Document(Pattern, data->data(Pattern_Clipboard_Format).toStdString());
}
