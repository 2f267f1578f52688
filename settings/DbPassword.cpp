/*
 * Seals and opens the database password with a secret key read from a file, or generated there on
 * first use. Protect_Password and Unprotect_Password both get the key from Load_Key, which asks
 * Password_Key_File for the path, so an override through Set_Password_Key_File must come before
 * either of them. A failure to get the key throws while sealing but gives an empty password while
 * opening.
 */
#include "settings/DbPassword.h"

#include "platform/Exceptions.h"
#include "settings/VnDNA.h"

#include <QByteArray>
#include <QStandardPaths>

#include <sodium.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const std::string kMarker = "SBX1:";
std::string g_keyFile;

std::string Default_Key_File()
{
    std::string folder;
    if (DNA && !DNA->Vantrel_Config_Folder.empty()) folder = DNA->Vantrel_Config_Folder;
    else folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation).toStdString() + "/Vantrel/";
    // Without the trailing slash the file name would fuse with the last folder's name.
    if (!folder.empty() && folder.back() != '/') folder += '/';
    return folder + "db_password.key";
}

// The user's secret key, made when the file does not exist yet.
std::string Load_Key()
{
    if (sodium_init() < 0) throw Exception("The password protection library cannot be initialised.");
    const std::string file = Password_Key_File();
    std::string key(crypto_secretbox_KEYBYTES, '\0');
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
        struct stat st{};
        // The mask 077 covers all group and other permission bits: mode 0600 passes, while 0640
        // leaves 040 and is refused.
        const bool ok = ::fstat(fd, &st) == 0 && st.st_uid == ::getuid() && (st.st_mode & 077) == 0;
        const ssize_t n = ok ? ::read(fd, key.data(), key.size()) : -1;
        ::close(fd);
        if (!ok) throw Exception("The password key file " + file + " must belong to this user and be readable by no one else.");
        if (n != static_cast<ssize_t>(key.size())) throw Exception("The password key file " + file + " is damaged.");
        return key;
    }
    // Only a missing file leads on to a new key. Replacing an existing key that cannot be read
    // would make the passwords sealed with it impossible to open.
    if (errno != ENOENT) throw EOSError("Unable to read the password key file " + file + ": " + std::strerror(errno), errno);
    std::error_code ec;
    // The error code is ignored here because a folder that is still missing makes the following
    // open fail, and that throws.
    std::filesystem::create_directories(std::filesystem::path(file).parent_path(), ec);
    randombytes_buf(key.data(), key.size());
    // O_EXCL makes creation fail when the file already exists, so a key written by another
    // instance is not overwritten.
    fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        if (errno == EEXIST) return Load_Key();   // another instance made it first
        throw EOSError("Unable to create the password key file " + file + ": " + std::strerror(errno), errno);
    }
    const bool written = ::write(fd, key.data(), key.size()) == static_cast<ssize_t>(key.size()) && ::fsync(fd) == 0;
    ::close(fd);
    // A partly written key is removed, otherwise later calls would find it and report it as
    // damaged.
    if (!written) {
        ::unlink(file.c_str());
        throw EOSError("Unable to write the password key file " + file, errno);
    }
    return key;
}

}  // namespace

std::string Password_Key_File() { return g_keyFile.empty() ? Default_Key_File() : g_keyFile; }
void Set_Password_Key_File(const std::string& fileName) { g_keyFile = fileName; }

bool Is_Protected_Password(const std::string& stored) { return stored.compare(0, kMarker.size(), kMarker) == 0; }

std::string Protect_Password(const std::string& clear)
{
    if (clear.empty()) return std::string();
    std::string key = Load_Key();
    // Layout: 24 bytes of nonce, 16 of authentication tag, then the cipher text. A password of 8
    // characters gives 48 bytes, which are 64 Base64 characters, or 69 with the marker.
    std::string box(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + clear.size(), '\0');
    auto* nonce = reinterpret_cast<unsigned char*>(box.data());
    // A fresh nonce for each call, so sealing the same password twice gives different texts.
    randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES, reinterpret_cast<const unsigned char*>(clear.data()), clear.size(),
                          nonce, reinterpret_cast<const unsigned char*>(key.data()));
    sodium_memzero(key.data(), key.size());
    return kMarker + QByteArray(box.data(), static_cast<qsizetype>(box.size())).toBase64().toStdString();
}

std::string Unprotect_Password(const std::string& stored)
{
    if (!Is_Protected_Password(stored)) return stored;
    const QByteArray raw = QByteArray::fromBase64(QByteArray::fromStdString(stored.substr(kMarker.size())));
    // Shorter data cannot hold nonce and tag, and the unsigned subtractions below would wrap
    // around.
    if (raw.size() < static_cast<qsizetype>(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES)) return std::string();
    std::string key;
    try {
        key = Load_Key();
    } catch (const Exception&) {
        return std::string();
    }
    const auto* nonce = reinterpret_cast<const unsigned char*>(raw.data());
    const size_t cipherLen = static_cast<size_t>(raw.size()) - crypto_secretbox_NONCEBYTES;
    std::string clear(cipherLen - crypto_secretbox_MACBYTES, '\0');
    const int rc = crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(clear.data()), nonce + crypto_secretbox_NONCEBYTES,
                                              cipherLen, nonce, reinterpret_cast<const unsigned char*>(key.data()));
    sodium_memzero(key.data(), key.size());
    // The tag did not match: another key, or altered data.
    if (rc != 0) return std::string();
    return clear;
}
