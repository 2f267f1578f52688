#pragma once
// A local HTTP server that stands for the maker's web site in tests.

#include <QTcpServer>
#include <QTcpSocket>

#include <string>
#include <vector>

// Answers HEAD requests: 200 for the known paths, 404 otherwise; "silent" paths get no answer.
class TLocal_Site {
public:
    TLocal_Site()
    {
        server.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&server, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* s = server.nextPendingConnection()) {
                QObject::connect(s, &QTcpSocket::readyRead, [this, s] {
                    const QByteArray request = s->readAll();
                    Requests.push_back(request.left(request.indexOf('\r')).toStdString());
                    if (request.contains("/silent")) return;
                    const bool known = request.contains(" /support/knowledge_base/intro.mp4 ");
                    s->write(known ? "HTTP/1.1 200 OK\r\nContent-Length: 0\r\nConnection: close\r\n\r\n"
                                   : "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
                    s->disconnectFromHost();
                });
            }
        });
    }
    std::string Base() const { return "http://127.0.0.1:" + std::to_string(server.serverPort()); }

    QTcpServer server;
    std::vector<std::string> Requests;
};
