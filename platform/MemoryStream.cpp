/*
 * Supplies the shared transfer routines of TStream, the byte vector behind TMemoryStream and the
 * code that moves whole files in and out of memory. ReadBuffer, WriteBuffer and CopyFrom build on
 * the virtual Read, Write and Seek, so a derived stream gets them for free. In TMemoryStream pos_
 * is the place of the next transfer; it may lie past the end of data_. SaveToFile prefers an
 * installed saver, which Set_Stream_File_Saver changes for the whole program.
 */
#include "platform/MemoryStream.h"

#include "platform/Exceptions.h"
#include "platform/File_Bytes.h"

#include <QSaveFile>

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <utility>

void TStream::ReadBuffer(void* buffer, std::int64_t count)
{
    if (count > 0 && Read(buffer, count) != count) throw EReadError("Stream read error");
}

void TStream::WriteBuffer(const void* buffer, std::int64_t count)
{
    if (count > 0 && Write(buffer, count) != count) throw EWriteError("Stream write error");
}

std::int64_t TStream::CopyFrom(TStream& source, std::int64_t count)
{
    if (count == 0) {
        source.SetPosition(0);
        // An empty source leaves count at 0, so the loop does not run and 0 is returned.
        count = source.Size();
    }
    // Data passes in blocks of at most 1 MiB, so 2.5 MiB take three rounds and the buffer stays
    // small.
    constexpr std::int64_t block = 1 << 20;
    std::vector<char> buffer(static_cast<size_t>(std::min(count, block)));
    std::int64_t left = count;
    while (left > 0) {
        const std::int64_t n = std::min(left, block);
        source.ReadBuffer(buffer.data(), n);
        WriteBuffer(buffer.data(), n);
        left -= n;
    }
    return count;
}

TMemoryStream::TMemoryStream(std::string_view bytes) { Assign(bytes); }

void TMemoryStream::Assign(std::string_view bytes)
{
    data_.assign(bytes.begin(), bytes.end());
    pos_ = 0;
}

std::int64_t TMemoryStream::Read(void* buffer, std::int64_t count)
{
    if (count <= 0 || pos_ >= Size()) return 0;
    const std::int64_t n = std::min(count, Size() - pos_);
    std::memcpy(buffer, data_.data() + pos_, static_cast<size_t>(n));
    pos_ += n;
    return n;
}

std::int64_t TMemoryStream::Write(const void* buffer, std::int64_t count)
{
    if (count <= 0) return 0;
    // After a seek past the end, resize fills the gap with zeros: with size 4 and pos_ 10, writing
    // 2 bytes gives size 12 and zeros at 4 to 9.
    if (pos_ + count > Size()) data_.resize(static_cast<size_t>(pos_ + count));
    std::memcpy(data_.data() + pos_, buffer, static_cast<size_t>(count));
    pos_ += count;
    return count;
}

std::int64_t TMemoryStream::Seek(std::int64_t offset, TSeekOrigin origin)
{
    std::int64_t base = 0;
    switch (origin) {
    case TSeekOrigin::soBeginning: base = 0; break;
    case TSeekOrigin::soCurrent: base = pos_; break;
    case TSeekOrigin::soEnd: base = Size(); break;
    }
    // A target before the start becomes 0. One past the end is kept, and the data grows only with
    // a later Write.
    pos_ = std::max<std::int64_t>(0, base + offset);
    return pos_;
}

void TMemoryStream::SetSize(std::int64_t newSize)
{
    data_.resize(static_cast<size_t>(std::max<std::int64_t>(0, newSize)));
    if (pos_ > Size()) pos_ = Size();
}

void TMemoryStream::Clear()
{
    data_.clear();
    pos_ = 0;
}

namespace {
struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

// The whole file: sized once from its length, then read on to its real end.
template <typename Bytes>
void Read_Whole_File(const std::string& fileName, Bytes& bytes)
{
    std::unique_ptr<std::FILE, FileCloser> f(std::fopen(fileName.c_str(), "rb"));
    if (!f) throw EFOpenError("Cannot open file \"" + fileName + "\". " + std::strerror(errno));
    struct stat st {};
    const bool sized = ::fstat(::fileno(f.get()), &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0;
    std::size_t have = 0;
    // The extra byte saves a doubling: a file of 10 bytes fills 10 of 11, and the next read
    // returns 0 and ends the loop. Without a usable length the buffer starts at 65536.
    bytes.resize(sized ? static_cast<std::size_t>(st.st_size) + 1 : std::size_t{65536});
    for (;;) {
        if (have == bytes.size()) bytes.resize(bytes.size() * 2);
        const std::size_t n = std::fread(bytes.data() + have, 1, bytes.size() - have, f.get());
        have += n;
        // There is free room at each read, so 0 means the end of the file or an error; ferror
        // tells them apart.
        if (n == 0) break;
    }
    if (std::ferror(f.get())) throw EReadError("Cannot read file \"" + fileName + "\". " + std::strerror(errno));
    bytes.resize(have);
}
}  // namespace

void TMemoryStream::LoadFromFile(const std::string& fileName)
{
    std::vector<std::uint8_t> bytes;
    Read_Whole_File(fileName, bytes);
    data_ = std::move(bytes);
    pos_ = 0;
}

void Load_File_Bytes(const std::string& fileName, std::string& bytes) { Read_Whole_File(fileName, bytes); }

namespace {

TStream_File_Saver& Stream_File_Saver()
{
    static TStream_File_Saver saver;
    return saver;
}

}  // namespace

// Hands back the saver installed before, so a caller can restore it.
TStream_File_Saver Set_Stream_File_Saver(TStream_File_Saver saver)
{
    return std::exchange(Stream_File_Saver(), std::move(saver));
}

void TMemoryStream::SaveToFile(const std::string& fileName) const
{
    if (Stream_File_Saver()) {
        Stream_File_Saver()(fileName, *this);
        return;
    }
    // The bytes go to a new file beside the target that replaces it only when all of them are
    // on disk: a failed save leaves the old file as it was.
    QSaveFile f(QString::fromStdString(fileName));
    // Unbuffered, a short write shows in the count written rather than vanishing in a flush.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw EFCreateError("Cannot create file \"" + fileName + "\". " + f.errorString().toStdString());
    const auto size = static_cast<qint64>(data_.size());
    if (size > 0 && f.write(reinterpret_cast<const char*>(data_.data()), size) != size) {
        // The message is copied before cancelWriting touches the file object again.
        const std::string why = f.errorString().toStdString();
        f.cancelWriting();
        throw EWriteError("Cannot write file \"" + fileName + "\". " + why);
    }
    if (!f.commit()) throw EWriteError("Cannot write file \"" + fileName + "\". " + f.errorString().toStdString());
}
