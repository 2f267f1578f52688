#include "settings/Web_Endpoints.h"

#include "core/TextHelpers.h"
#include "core/VNFiles_OS_Shell.h"
#include "settings/Logger.h"
#include "settings/Settings.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

namespace {

std::string Address_Setting(const char* key) { return Trim(Read_Opt_String("SYS", key, "")); }

// Base + path without doubling or losing the '/' between them.
std::string Join(const std::string& base, const std::string& path)
{
    if (base.empty()) return std::string();
    const bool base_slash = base.back() == '/';
    const bool path_slash = !path.empty() && path.front() == '/';
    if (base_slash && path_slash) return base + path.substr(1);
    if (!base_slash && !path_slash && !path.empty()) return base + "/" + path;
    return base + path;
}

}  // namespace

std::string Web_Base_Address() { return Address_Setting("WEB_BASE_ADDRESS"); }
std::string Knowledge_Base_Address() { return Address_Setting("KNOWLEDGE_BASE_ADDRESS"); }
std::string Downloads_List_Address() { return Address_Setting("DOWNLOADS_LIST_ADDRESS"); }
std::string Spatial_Reference_Catalogue_Address() { return Address_Setting("SPATIAL_REFERENCE_CATALOGUE_ADDRESS"); }

std::string Version_Request_Address(const std::string& Query)
{
    const std::string base = Web_Base_Address();
    return base.empty() ? std::string() : Join(base, "downloads/directtm.php") + "?" + Query;
}

std::string Installer_Request_Address(const std::string& Query)
{
    const std::string base = Web_Base_Address();
    return base.empty() ? std::string() : Join(base, "downloads/direct.php") + "?" + Query;
}

std::string Revisions_Page_Address() { return Join(Web_Base_Address(), "/vantrel/revisions/current_revisions.htm"); }

std::string Knowledge_Base_Video_Address(const std::string& Video)
{
    return Join(Knowledge_Base_Address(), "/support/knowledge_base/" + Video);
}

std::string Assistant_Start_Page_Address() { return Join(Web_Base_Address(), "support/knowledge_base/AI_Bridge/START-HERE.md"); }

std::string Advisor_Page_Address() { return Join(Web_Base_Address(), "support/advisor/"); }
std::string Training_Index_Address() { return Join(Web_Base_Address(), "support/training/index.html"); }
std::string Knowledge_Base_Index_Address() { return Join(Knowledge_Base_Address(), "/support/knowledge_base/index.html"); }
std::string Knowledge_Base_Documents_Address() { return Join(Knowledge_Base_Address(), "/support/knowledge_base/"); }

std::string Web_Address_Not_Set(const std::string& Setting)
{
    return "The web address SYS " + Setting + " is not set, so nothing was sent.";
}

int Web_Head_Status(const std::string& Address, int Timeout_Ms)
{
    if (Trim(Address).empty() || !QCoreApplication::instance()) return 0;
    const QUrl url(QString::fromStdString(Address));
    if (!url.isValid() || (url.scheme() != "http" && url.scheme() != "https")) return 0;
    QNetworkAccessManager manager;
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setTransferTimeout(Timeout_Ms);
    QNetworkReply* reply = manager.head(request);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // Connecting and answering have a time-out each; the transfer time-out covers the answer.
    QTimer::singleShot(2 * Timeout_Ms, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    int status = 0;
    if (reply->isFinished() && reply->error() == QNetworkReply::NoError)
        status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    reply->abort();
    reply->deleteLater();
    return status;
}

bool Web_Page_Answers(const std::string& Address, int Timeout_Ms)
{
    const int status = Web_Head_Status(Address, Timeout_Ms);
    return status >= 200 && status <= 399;
}

bool Open_Web_Address(const std::string& Address, const std::string& Setting)
{
    if (Trim(Address).empty()) {
        const std::string message = Web_Address_Not_Set(Setting);
        if (Current_Logger) Current_Logger->Add("Warning: " + message);
        Show_Error("Web address not set", message);
        return false;
    }
    Open_Hyperlink(Address);
    return true;
}
