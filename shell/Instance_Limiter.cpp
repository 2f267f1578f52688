/*
 * Limits how many copies of one executable run at once and lets a refused copy pass its argument
 * to a running one. Instance_Limit_Reached tries numbered lock files: a copy that wins one keeps
 * it and starts a socket server, and a copy that wins none connects to that server as a client.
 * Both sides derive the same base_ from folder and path, which is how they find each other. The
 * server's handlers use this object, so the server is destroyed with it.
 */
#include "shell/Instance_Limiter.h"

#include "platform/Exceptions.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QString>

#include <cerrno>
#include <cstring>

namespace {

// Applies separately to connecting, writing and waiting for the answer, so an unresponsive running
// copy can hold up a refused start for about six seconds.
constexpr int kConnectWaitMs = 2000;

}  // namespace

TInstance_Verdict Instance_Decision(bool Slot_Taken, bool Batch_Start)
{
    if (Slot_Taken) return TInstance_Verdict::Run;
    return Batch_Start ? TInstance_Verdict::End_Failed : TInstance_Verdict::End_Ok;
}

// "C:\My App\x.exe" becomes "C:MyAppx.exe". Letter case and forward slashes are kept, so two
// spellings of one path count as different programs.
std::string Instance_Mapping_Name(const std::string& Executable_Path)
{
    std::string name;
    for (char c : Executable_Path)
        if (c != '\\' && c != ' ') name += c;
    return name;
}

std::string Instance_File_Base(const std::string& Folder, const std::string& Executable_Path)
{
    // Sixteen hex digits keep 64 bits of the hash, and the name's length does not grow with the
    // path.
    const QByteArray hash = QCryptographicHash::hash(QByteArray::fromStdString(Instance_Mapping_Name(Executable_Path)),
                                                     QCryptographicHash::Sha256)
                                .toHex()
                                .left(16);
    std::string folder = Folder;
    if (!folder.empty() && folder.back() != '/') folder += '/';
    return folder + "Vantrel-" + hash.toStdString();
}

TInstance_Limiter::TInstance_Limiter(const std::string& Folder, const std::string& Executable_Path)
    : base_(Instance_File_Base(Folder, Executable_Path))
{
}

TInstance_Limiter::~TInstance_Limiter() { Release_Instance_Slot(); }

bool TInstance_Limiter::Instance_Limit_Reached(int MaxInstances, const std::string& Hand_Over_Argument)
{
    // Without a slash rfind gives npos, and adding 1 wraps to 0; the folder is then empty and no
    // directory is created.
    const std::string folder = base_.substr(0, base_.rfind('/') + 1);
    if (!folder.empty() && !QDir().mkpath(QString::fromStdString(folder)))
        throw EOSError("Cannot create the folder \"" + folder + "\" of the instance lock", EACCES);
    // One lock file per slot: the first free one is this copy's.
    for (int slot = 0; slot < std::max(MaxInstances, 1); ++slot) {
        auto lock = std::make_unique<QLockFile>(QString::fromStdString(base_ + "-" + std::to_string(slot) + ".lock"));
        lock->setStaleLockTime(0);  // only a dead holder's lock is stale
        if (lock->tryLock(0)) {
            lock_ = std::move(lock);
            counted_ = true;
            Listen();
            return false;
        }
        // Must not pass for a taken slot: an unwritable folder would otherwise make the program
        // refuse to start with no other copy running.
        if (lock->error() == QLockFile::PermissionError)
            throw EOSError("Cannot write the instance lock \"" + base_ + "\"", EACCES);
    }
    counted_ = false;
    Hand_Over(Hand_Over_Argument);
    return true;
}

void TInstance_Limiter::Listen()
{
    // The copy that registers last takes the hand-overs, as a later counted start would.
    const QString name = QString::fromStdString(base_ + ".sock");
    // A socket file left by a crashed copy would make listen fail on Unix, so the name is cleared
    // first.
    QLocalServer::removeServer(name);
    server_ = std::make_unique<QLocalServer>();
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server_->listen(name)) {
        server_.reset();  // no hand-overs; later starts still end
        return;
    }
    QObject::connect(server_.get(), &QLocalServer::newConnection, [this] {
        while (QLocalSocket* socket = server_->nextPendingConnection()) {
            QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            QObject::connect(socket, &QLocalSocket::readyRead, socket, [this, socket] {
                const QByteArray bytes = socket->readAll();
                // A message may arrive in several pieces, so the bytes gather on the socket itself
                // until the end test passes.
                socket->setProperty("vn_bytes", socket->property("vn_bytes").toByteArray() + bytes);
                const QByteArray all = socket->property("vn_bytes").toByteArray();
                // A whole message ends with the UTF-16 NUL after the 4-byte tag.
                if (all.size() < 6 || all.size() % 2 != 0 || all.at(all.size() - 1) != 0 || all.at(all.size() - 2) != 0)
                    return;
                std::int32_t tag = 0;
                std::memcpy(&tag, all.constData(), sizeof tag);
                // The count leaves out tag and terminator: "ab" arrives as 10 bytes, and (10 - 4)
                // / 2 - 1 gives 2 characters. An empty argument is 6 bytes and gives 0.
                const QString text = QString::fromUtf16(reinterpret_cast<const char16_t*>(all.constData() + 4),
                                                        (all.size() - 4) / 2 - 1);
                ++hand_overs_;
                socket->write(QByteArray(4, '\0'));  // the answer: 0
                // Pushes the answer out before the callback runs, so the waiting copy is not held
                // up by what the callback does.
                socket->flush();
                if (On_Hand_Over) On_Hand_Over(tag, text.toStdString());
            });
        }
    });
}

// True means a connection was made, not that the answer came. The caller ignores the result, as
// the start is refused either way.
bool TInstance_Limiter::Hand_Over(const std::string& Argument) const
{
    QLocalSocket socket;
    socket.connectToServer(QString::fromStdString(base_ + ".sock"));
    if (!socket.waitForConnected(kConnectWaitMs)) return false;  // the first copy is not listening yet
    const QString text = QString::fromStdString(Argument);
    QByteArray message(4, '\0');  // tag 0
    message.append(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    message.append(2, '\0');
    socket.write(message);
    socket.waitForBytesWritten(kConnectWaitMs);
    socket.waitForReadyRead(kConnectWaitMs);  // sent synchronously: wait for the answer
    socket.disconnectFromServer();
    return true;
}

// Can be called repeatedly, since both pointers are null after the first call. counted_ keeps its
// value.
void TInstance_Limiter::Release_Instance_Slot()
{
    server_.reset();
    if (lock_) lock_->unlock();
    lock_.reset();
}
