/*
 * Serves reads, writes and seeks from a file or a memory buffer through one position and one used
 * length. Opening either source closes the previous one first and starts at position 0. In memory
 * the buffer may be longer than the used length, because growth adds slack; Write raises the used
 * length only as far as bytes were stored, and Read and Seek go by that length.
 */
#include "symbols/ByteChannel.h"

#include <algorithm>
#include <cstring>
#include <new>

TByteChannel::TByteChannel(std::int64_t maxCapacity) : fMaxCapacity(maxCapacity) {}

TByteChannel::~TByteChannel() { Close(); }

bool TByteChannel::OpenFile(const std::string& fileName)
{
    Close();
    fFile = std::fopen(fileName.c_str(), "rb");
    if (!fFile) return false;
    if (std::fseek(fFile, 0, SEEK_END) != 0) {
        Close();
        return false;
    }
    fSize = std::ftell(fFile);
    if (fSize < 0 || std::fseek(fFile, 0, SEEK_SET) != 0) {
        Close();
        return false;
    }
    return true;
}

void TByteChannel::OpenMemory(const TAB& bytes)
{
    Close();
    fBuffer = bytes;
    fSize = static_cast<std::int64_t>(bytes.size());
}

void TByteChannel::Close()
{
    if (fFile) std::fclose(fFile);
    fFile = nullptr;
    fBuffer.clear();
    fSize = 0;
    fPosition = 0;
}

std::int64_t TByteChannel::Read(void* buffer, std::int64_t count)
{
    if (count <= 0 || !buffer) return 0;
    const std::int64_t n = std::min(count, fSize - fPosition);
    if (n <= 0) return 0;
    if (fFile) {
        const std::int64_t got = static_cast<std::int64_t>(std::fread(buffer, 1, static_cast<std::size_t>(n), fFile));
        fPosition += got;
        return got;
    }
    std::memcpy(buffer, fBuffer.data() + fPosition, static_cast<std::size_t>(n));
    fPosition += n;
    return n;
}

// With 100 bytes held and 110 needed, 160 is tried first and then 110. A size past the cap throws
// into the same handler as a real lack of memory, so both take the retry; a failed resize leaves
// the buffer as it was.
bool TByteChannel::Grow(std::int64_t needed)
{
    const std::int64_t capacity = static_cast<std::int64_t>(fBuffer.size());
    for (const std::int64_t size : {needed + capacity / 2, needed}) {
        try {
            if (fMaxCapacity > 0 && size > fMaxCapacity) throw std::bad_alloc();
            fBuffer.resize(static_cast<std::size_t>(size));
            return true;
        } catch (const std::bad_alloc&) {
        }
    }
    return false;
}

bool TByteChannel::Write(const void* buffer, std::int64_t count)
{
    if (fFile) return false;
    if (count <= 0) return true;
    const std::int64_t needed = fPosition + count;
    bool all = true;
    if (needed > static_cast<std::int64_t>(fBuffer.size()) && !Grow(needed)) all = false;
    // After a failed growth only the room left is filled: 100 bytes held, position 90 and count 20
    // store 10 bytes and answer false.
    const std::int64_t n = std::min(count, static_cast<std::int64_t>(fBuffer.size()) - fPosition);
    if (n > 0) {
        std::memcpy(fBuffer.data() + fPosition, buffer, static_cast<std::size_t>(n));
        fPosition += n;
        fSize = std::max(fSize, fPosition);
    }
    return all && n == count;
}

bool TByteChannel::Seek(std::int64_t position)
{
    if (position < 0 || position > fSize) return false;
    if (fFile && std::fseek(fFile, static_cast<long>(position), SEEK_SET) != 0) return false;
    fPosition = position;
    return true;
}
