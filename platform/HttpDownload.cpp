#include "platform/HttpDownload.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>

namespace {

size_t Append_Body(char* data, size_t size, size_t count, void* user)
{
    static_cast<std::string*>(user)->append(data, size * count);
    return size * count;
}

bool Global_Init()
{
    static std::once_flag once;
    static bool ok = false;
    std::call_once(once, [] { ok = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK; });
    return ok;
}

struct Easy_Deleter {
    void operator()(CURL* c) const { curl_easy_cleanup(c); }
};
struct List_Deleter {
    void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};

} // namespace

THttp_Download_Result Http_Download(const std::string& address, const std::string& agent, std::string& body,
                                    long timeoutSeconds)
{
    THttp_Download_Result r;
    std::unique_ptr<CURL, Easy_Deleter> curl(Global_Init() ? curl_easy_init() : nullptr);
    if (!curl) {
        r.Status = THttp_Download_Result::InitFailed;
        return r;
    }
    std::unique_ptr<curl_slist, List_Deleter> headers(curl_slist_append(nullptr, "Cache-Control: no-cache"));
    headers.reset(curl_slist_append(headers.release(), "Pragma: no-cache"));

    char error[CURL_ERROR_SIZE] = {};
    CURL* c = curl.get();
    curl_easy_setopt(c, CURLOPT_URL, address.c_str());
    curl_easy_setopt(c, CURLOPT_USERAGENT, agent.c_str());
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(c, CURLOPT_MAXREDIRS, 10L);
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, 30L);
    curl_easy_setopt(c, CURLOPT_TIMEOUT, timeoutSeconds);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, error);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, Append_Body);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &body);

    const CURLcode code = curl_easy_perform(c);
    if (code == CURLE_OK) return r;
    r.Code = static_cast<int>(code);
    r.Error_Text = error[0] ? error : curl_easy_strerror(code);
    switch (code) {
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_URL_MALFORMAT:
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
    case CURLE_HTTP_RETURNED_ERROR:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_TOO_MANY_REDIRECTS:
        r.Status = THttp_Download_Result::OpenFailed;
        break;
    default:
        r.Status = THttp_Download_Result::ReadFailed;
        break;
    }
    return r;
}
