#pragma once
// The byte channel of the BMP codec: reads, writes, seeks and position queries go either to a
// file opened for reading or to a growable in-memory buffer with a used length and a position.
// Saves are built in memory and placed by the atomic-replace helper, so a channel never writes
// a file itself.
//
// The buffer grows on writing to the needed size plus half of its current capacity; when that
// fails for want of memory it retries once without the extra, and otherwise writes what fits
// and reports failure. Reading answers what is left when fewer bytes remain; moving the
// position beyond the used length (for a file: its end) fails. No function raises.

#include "symbols/RasterImage.h"

#include <cstdint>
#include <cstdio>
#include <string>

class TByteChannel {
public:
    // An empty memory channel; maxCapacity (0: none) makes growth past it fail as out of memory.
    explicit TByteChannel(std::int64_t maxCapacity = 0);
    ~TByteChannel();
    TByteChannel(const TByteChannel&) = delete;
    TByteChannel& operator=(const TByteChannel&) = delete;

    // Closes what was open and opens the file for reading; false when it cannot be opened.
    bool OpenFile(const std::string& fileName);
    // Closes what was open and becomes a memory channel holding the bytes, at position 0.
    void OpenMemory(const TAB& bytes = {});
    void Close();
    bool IsFile() const { return fFile != nullptr; }

    // The number of bytes read (fewer at the end, 0 on a failure).
    std::int64_t Read(void* buffer, std::int64_t count);
    // True when all count bytes were written.
    bool Write(const void* buffer, std::int64_t count);
    bool Seek(std::int64_t position);
    std::int64_t Position() const { return fPosition; }
    std::int64_t Size() const { return fSize; }

    // The used bytes of a memory channel.
    TAB Bytes() const { return TAB(fBuffer.begin(), fBuffer.begin() + fSize); }

private:
    bool Grow(std::int64_t needed);

    std::FILE* fFile = nullptr;
    TAB fBuffer;
    std::int64_t fSize = 0;
    std::int64_t fPosition = 0;
    std::int64_t fMaxCapacity = 0;
};
