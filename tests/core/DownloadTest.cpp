/*
 * Runs a real HTTP server as a child process on the loopback address and downloads from it. One
 * file must arrive byte for byte, while a missing resource, a port without a listener and a file
 * URL must raise EInOutError.
 */
#include "core/VNFiles_OS_Shell.h"
#include "platform/Exceptions.h"
#include "TempFolder.h"

#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// A port nobody listens on right now (bound, then released).
int Free_Port()
{
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    // The zeroed port lets the kernel pick one, which getsockname then reads back.
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t n = sizeof a;
    ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &n);
    ::close(s);
    return ntohs(a.sin_port);
}

} // namespace

TEST(Download, FetchesBytesAndReportsMissingResourcesAndDeadHosts)
{
    TempFolder tmp;
    // The explicit length carries the embedded zero byte along. The literal has 18 bytes, so 19
    // takes in its terminating zero too.
    const std::string body("line one\r\n\0binary\xff", 19);
    Write_Bytes(tmp.file("data.bin"), body);

    const int port = Free_Port();
    QProcess server;
    server.start(VN_PYTHON3, {"-m", "http.server", QString::number(port), "--bind", "127.0.0.1", "--directory",
                             QString::fromStdString(tmp.dir())});
    ASSERT_TRUE(server.waitForStarted(10000));
    const std::string base = "http://127.0.0.1:" + std::to_string(port) + "/";

    std::unique_ptr<TMemoryStream> got;
    // A started process may not be listening yet, so failures are retried for up to 100 pauses of
    // 50 ms.
    for (int i = 0; i < 100 && !got; ++i) {  // until the server listens
        try {
            got = Download_To_Stream(base + "data.bin");
        } catch (const EInOutError&) {
            QThread::msleep(50);
        }
    }
    ASSERT_TRUE(got);
    EXPECT_EQ(got->Position(), 0);
    EXPECT_EQ(got->ToString(), body);

    try {
        Download_To_Stream(base + "missing.bin");
        FAIL() << "a missing resource must raise";
    } catch (const EInOutError& e) {
        // Finding the text at position 0 is a prefix test; what follows may vary.
        EXPECT_EQ(std::string(e.what()).rfind("Cannot open URL " + base + "missing.bin", 0), 0u) << e.what();
    }
    server.kill();
    server.waitForFinished();

    EXPECT_THROW(Download_To_Stream("http://127.0.0.1:" + std::to_string(Free_Port()) + "/x"), EInOutError);
    EXPECT_THROW(Download_To_Stream("file:///etc/passwd"), EInOutError);
}
