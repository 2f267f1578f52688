#include "plot2d/Zb_Clipboard.h"

#include "platform/MemoryStream.h"
#include "plot2d/GPrime.h"

#include <QByteArray>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <exception>
#include <memory>

namespace {

QClipboard* Clipboard()
{
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::clipboard() : nullptr;
}

}  // namespace

std::string Clipboard_Format(const std::string& Name) { return "application/x-vantrel-" + Name; }

std::string CF_VNZ_OBJECTS() { return Clipboard_Format("CF_VNZ_OBJECTS"); }

bool Clipboard_Has_Format(const std::string& Format)
{
    QClipboard* c = Clipboard();
    const QMimeData* data = c ? c->mimeData() : nullptr;
    return data && data->hasFormat(QString::fromStdString(Format));
}

bool Stream_To_Clipboard(const std::string& Format, const TMemoryStream* Stream)
{
    QClipboard* c = Clipboard();
    if (!Stream || !c) return false;
    auto* data = new QMimeData;
    data->setData(QString::fromStdString(Format),
                  QByteArray(reinterpret_cast<const char*>(Stream->Memory()), static_cast<qsizetype>(Stream->Size())));
    c->setMimeData(data);
    return true;
}

TMemoryStream* Clipboard_To_Stream(const std::string& Format)
{
    if (!Clipboard_Has_Format(Format)) return nullptr;
    const QByteArray bytes = Clipboard()->mimeData()->data(QString::fromStdString(Format));
    auto* ms = new TMemoryStream(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    ms->SetPosition(0);
    return ms;
}

bool Copy_Items_To_Clipboard(TGPrime& Selection)
{
    TMemoryStream ms;
    try {
        if (!Selection.SaveToStream(ms)) return false;
    } catch (const std::exception&) {
        return false;
    }
    return Stream_To_Clipboard(CF_VNZ_OBJECTS(), &ms);
}

int Paste_Items_From_Clipboard(TGPrime& Document)
{
    std::unique_ptr<TMemoryStream> ms(Clipboard_To_Stream(CF_VNZ_OBJECTS()));
    if (!ms) return 0;
    TGPrime pasted(true);
    try {
        if (!pasted.LoadFromStream(*ms)) return 0;
    } catch (const std::exception&) {
        return 0;
    }
    const int before = Document.Count();
    Document.Append(pasted);
    return Document.Count() - before;
}
