#pragma once
// Zip packages built in memory (Office documents, workbooks), so that the finished bytes can
// go to their file through the atomic-replace helper in one step.

#include <string>

#include <cstdint>

struct zip;
struct zip_source;

// A new archive; parts keep the order in which they were added and are deflated.
class TZip_Memory_Writer {
public:
    TZip_Memory_Writer();
    ~TZip_Memory_Writer();
    TZip_Memory_Writer(const TZip_Memory_Writer&) = delete;
    TZip_Memory_Writer& operator=(const TZip_Memory_Writer&) = delete;

    void Add(const std::string& Name, std::string Bytes);
    // The archive's bytes; the writer is finished afterwards. Raises Exception on failure.
    std::string Finish();

private:
    struct TState;
    TState* d;
};

// Every byte of a zip source whose archive was closed; false when it cannot be read back.
bool Zip_Source_Bytes(zip_source* Source, std::string& Bytes);

// The bytes of entry Index of an open archive, read whole. Its stated size is checked against
// Max before anything is allocated; false (nothing read) when the entry is larger, cannot be
// read or comes out shorter than it says.
bool Zip_Entry_Bytes(zip* Archive, std::uint64_t Index, std::uint64_t Max, std::string& Bytes);
