#pragma once
// Byte streams of the class library: an abstract stream with a position, and the growable
// in-memory stream. Reads at or past the end deliver fewer bytes (or none) without an error;
// a write past the end grows the stream.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

enum class TSeekOrigin { soBeginning, soCurrent, soEnd };

class TStream {
public:
    virtual ~TStream() = default;
    virtual std::int64_t Read(void* buffer, std::int64_t count) = 0;
    virtual std::int64_t Write(const void* buffer, std::int64_t count) = 0;
    virtual std::int64_t Seek(std::int64_t offset, TSeekOrigin origin) = 0;
    virtual std::int64_t Size() const = 0;
    virtual void SetSize(std::int64_t newSize) = 0;

    std::int64_t Position() { return Seek(0, TSeekOrigin::soCurrent); }
    void SetPosition(std::int64_t pos) { Seek(pos, TSeekOrigin::soBeginning); }

    // Raise EReadError / EWriteError when fewer bytes move than asked.
    void ReadBuffer(void* buffer, std::int64_t count);
    void WriteBuffer(const void* buffer, std::int64_t count);
    // Copies count bytes from source's position (count 0: the whole source from its start).
    std::int64_t CopyFrom(TStream& source, std::int64_t count);
};

class TMemoryStream : public TStream {
public:
    TMemoryStream() = default;
    explicit TMemoryStream(std::string_view bytes);

    std::int64_t Read(void* buffer, std::int64_t count) override;
    std::int64_t Write(const void* buffer, std::int64_t count) override;
    std::int64_t Seek(std::int64_t offset, TSeekOrigin origin) override;
    std::int64_t Size() const override { return static_cast<std::int64_t>(data_.size()); }
    void SetSize(std::int64_t newSize) override;

    void Clear();
    const std::uint8_t* Memory() const { return data_.data(); }
    std::uint8_t* Memory() { return data_.data(); }
    std::string ToString() const { return std::string(reinterpret_cast<const char*>(data_.data()), data_.size()); }
    void Assign(std::string_view bytes);

    // Whole-file transfer; raise EFOpenError / EFCreateError / EWriteError with the system message.
    // A save replaces the file whole (a new file beside it, renamed over it): on failure the old
    // file stays as it was. It goes through the program's atomic-replace helper once the
    // start-up has installed it (Set_Stream_File_Saver); before that a QSaveFile stands in.
    void LoadFromFile(const std::string& fileName);
    void SaveToFile(const std::string& fileName) const;

private:
    std::vector<std::uint8_t> data_;
    std::int64_t pos_ = 0;
};

// The one road of TMemoryStream::SaveToFile to disk: the atomic-replace helper of core installs
// itself here at start-up (Install_Atomic_Stream_Saves). nullptr: the stand-in again.
using TStream_File_Saver = std::function<void(const std::string& fileName, const TMemoryStream& stream)>;
TStream_File_Saver Set_Stream_File_Saver(TStream_File_Saver saver);
