#include "compilers/utility/HyperMap_Builder.h"

#include "core/File_Paths.h"
#include "core/Text_Files.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <cstdio>
#include <exception>
#include <stdexcept>

std::string Html_Encode(const std::string& Text)
{
    return QString::fromStdString(Text).toHtmlEscaped().toStdString();
}

std::string Js_String_Literal(const std::string& Text)
{
    std::string r = "'";
    for (const char ch : Text) {
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
        case '\b': r += "\\b"; break;
        case '\t': r += "\\t"; break;
        case '\n': r += "\\n"; break;
        case '\f': r += "\\f"; break;
        case '\r': r += "\\r"; break;
        case '"': r += "\\\""; break;
        case '\'': r += "\\'"; break;
        case '\\': r += "\\\\"; break;
        default:
            if (c < 32) {
                char buf[8];
                std::snprintf(buf, sizeof(buf), "\\u%04X", c);
                r += buf;
            } else {
                r += ch;
            }
        }
    }
    return r + "'";
}

std::string File_To_Base64(const std::string& File)
{
    QFile f(QString::fromStdString(File));
    if (!f.open(QIODevice::ReadOnly)) throw std::runtime_error("Unable to read " + File);
    return f.readAll().toBase64().toStdString();
}

namespace {

const char* const Style[] = {
    "html,body{height:100%;margin:0;font-family:Segoe UI,Arial,sans-serif;color:#202124;background:#f4f6f8;}",
    ".hypermap{height:100%;}",
    ".mapPane{height:100%;overflow:auto;padding:4px;background:#ffffff;box-sizing:border-box;text-align:center;}",
    ".pdfPane{display:none;position:fixed;inset:0;background:#dde2e7;z-index:10;}",
    ".pdfPane.active{display:block;}",
    ".mapToolbar{position:fixed;left:10px;top:10px;z-index:5;display:flex;gap:6px;}",
    ".mapToolbar button{font:600 13px Segoe UI,Arial,sans-serif;border:1px solid #8b949e;background:#ffffff;"
    "color:#202124;border-radius:4px;padding:6px 10px;box-shadow:0 2px 8px rgba(0,0,0,.18);cursor:pointer;}",
    ".mapToolbar button:hover,.mapToolbar button:focus{background:#f1f3f4;outline:2px solid #1a73e8;outline-offset:1px;}",
    ".pdfToolbar{position:absolute;left:12px;top:12px;z-index:11;}",
    ".pdfToolbar button{font:600 14px Segoe UI,Arial,sans-serif;border:1px solid #8b949e;background:#ffffff;"
    "color:#202124;border-radius:4px;padding:7px 12px;box-shadow:0 2px 8px rgba(0,0,0,.18);cursor:pointer;}",
    ".pdfToolbar button:hover,.pdfToolbar button:focus{background:#f1f3f4;outline:2px solid #1a73e8;outline-offset:1px;}",
    ".mapWrap{position:relative;display:inline-block;max-width:none;max-height:none;}",
    ".mapWrap img{display:block;max-width:none;max-height:none;width:auto;height:auto;}",
    ".hotspot{position:absolute;width:18px;height:18px;transform:translate(-50%,-50%);border:2px solid #ffffff;"
    "border-radius:50%;background:#d71920;box-shadow:0 0 0 1px rgba(0,0,0,.45),0 2px 8px rgba(0,0,0,.35);cursor:pointer;}",
    ".hotspot:hover,.hotspot:focus{outline:none;background:#ffcc00;box-shadow:0 0 0 2px #202124,0 2px 10px rgba(0,0,0,.45);}",
    "iframe{width:100%;height:100%;border:0;background:#ffffff;}",
};

const char* const Script[] = {
    "const bytes=Uint8Array.from(atob(pdfBase64),c=>c.charCodeAt(0));",
    "const pdfUrl=URL.createObjectURL(new Blob([bytes],{type:\"application/pdf\"}));",
    "const frame=document.getElementById(\"pdfFrame\");",
    "const pdfPane=document.querySelector(\".pdfPane\");",
    "const mapPane=document.querySelector(\".mapPane\");",
    "const mapWrap=document.querySelector(\".mapWrap\");",
    "const mapImage=document.getElementById(\"mapImage\");",
    "let mapScale=1;",
    "function applyMapScale(){const w=mapImage.naturalWidth*mapScale;mapImage.style.width=w+\"px\";mapWrap.style.width=w+\"px\";}",
    "function fitMap(){const sx=(window.innerWidth-8)/mapImage.naturalWidth;const sy=(window.innerHeight-8)/"
    "mapImage.naturalHeight;mapScale=Math.min(sx,sy,1);applyMapScale();mapPane.scrollLeft=0;mapPane.scrollTop=0;}",
    "function zoomMap(factor){mapScale=Math.max(0.1,Math.min(8,mapScale*factor));applyMapScale();}",
    "mapImage.addEventListener(\"load\",fitMap);",
    "if(mapImage.complete)fitMap();",
    "window.addEventListener(\"resize\",()=>{if(mapScale<=1)fitMap();});",
    "document.getElementById(\"zoomIn\").addEventListener(\"click\",()=>zoomMap(1.25));",
    "document.getElementById(\"zoomOut\").addEventListener(\"click\",()=>zoomMap(0.8));",
    "document.getElementById(\"zoomFit\").addEventListener(\"click\",fitMap);",
    "function showPdf(page,destination){pdfPane.classList.add(\"active\");frame.src=\"about:blank\";setTimeout(()=>{"
    "frame.src=pdfUrl+\"#page=\"+page+\"&pagemode=none\";},25);}",
    "document.querySelectorAll(\".hotspot\").forEach(button=>button.addEventListener(\"click\",()=>showPdf("
    "button.dataset.page,button.dataset.destination)));",
    "document.getElementById(\"mapButton\").addEventListener(\"click\",()=>pdfPane.classList.remove(\"active\"));",
};

std::string Hotspot(const THyperMapTarget& t)
{
    char pos[96];
    std::snprintf(pos, sizeof(pos), "left:%.6f%%;top:%.6f%%", t.LeftPercent, t.TopPercent);
    const std::string title = Html_Encode(t.Title);
    return std::string("<button class=\"hotspot\" style=\"") + pos + "\" title=\"" + title + "\" aria-label=\"" + title +
           "\" data-destination=\"" + Html_Encode(t.Destination) + "\" data-page=\"" + std::to_string(t.PageNumber) +
           "\"></button>";
}

}  // namespace

bool Write_HyperMap_Html(const std::string& Html_File, const std::string& Png_File, const std::string& Pdf_File,
                         const std::string& Title, const THyperMapTargets& Targets, std::string& Message)
{
    Message.clear();
    if (!File_Exists(Png_File)) {
        Message = "The HyperMap map image was not found: " + Png_File;
        return false;
    }
    if (!File_Exists(Pdf_File)) {
        Message = "The HyperMap PDF was not found: " + Pdf_File;
        return false;
    }
    try {
        const std::string png = File_To_Base64(Png_File), pdf = File_To_Base64(Pdf_File);
        const std::string t = Html_Encode(Title);
        TText_Lines l = {"<!doctype html>", "<html lang=\"en\">", "<head>", "<meta charset=\"utf-8\">",
                         "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">",
                         "<title>" + t + "</title>", "<style>"};
        for (const char* s : Style) l.push_back(s);
        for (const char* s :
             {"</style>", "</head>", "<body>", "<main class=\"hypermap\">", "<section class=\"mapPane\">",
              "<div class=\"mapToolbar\"><button type=\"button\" id=\"zoomIn\">Zoom In</button><button type=\"button\" "
              "id=\"zoomOut\">Zoom Out</button><button type=\"button\" id=\"zoomFit\">Fit</button></div>",
              "<div class=\"mapWrap\">"})
            l.push_back(s);
        l.push_back("<img id=\"mapImage\" src=\"data:image/png;base64," + png + "\" alt=\"" + t + "\">");
        for (const THyperMapTarget& target : Targets) l.push_back(Hotspot(target));
        for (const char* s : {"</div>", "</section>", "<section class=\"pdfPane\">",
                              "<div class=\"pdfToolbar\"><button type=\"button\" id=\"mapButton\">Return to Map</button></div>",
                              "<iframe id=\"pdfFrame\" title=\"Linked PDF\"></iframe>", "</section>", "</main>", "<script>"})
            l.push_back(s);
        l.push_back("const pdfBase64=" + Js_String_Literal(pdf) + ";");
        for (const char* s : Script) l.push_back(s);
        for (const char* s : {"</script>", "</body>", "</html>"}) l.push_back(s);
        if (!Save_Text_List_Encoded(Html_File, &l, std::nullopt)) {
            Message = "Unable to write " + Html_File;
            return false;
        }
        return true;
    } catch (const std::exception& e) {
        Message = e.what();
        return false;
    }
}
