#pragma once
// Fetching a resource over HTTP(S) into memory (libcurl). The system's proxy settings
// (http_proxy, https_proxy, no_proxy) apply; caches are bypassed.

#include <string>

struct THttp_Download_Result {
    enum Status { Ok, InitFailed, OpenFailed, ReadFailed } Status = Ok;
    int Code = 0;              // library error code of a failure
    std::string Error_Text;    // library error message of a failure
};

// Appends the resource's bytes to body. An HTTP status of 400 or above is an open failure.
THttp_Download_Result Http_Download(const std::string& address, const std::string& agent, std::string& body,
                                    long timeoutSeconds = 120);
