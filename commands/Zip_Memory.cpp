#include "commands/Zip_Memory.h"

#include "platform/Exceptions.h"

#include <zip.h>

#include <algorithm>
#include <list>

struct TZip_Memory_Writer::TState {
    zip_source_t* Source = nullptr;
    zip_t* Archive = nullptr;
    // libzip reads the parts' bytes only when the archive is closed.
    std::list<std::string> Parts;
};

namespace {

[[noreturn]] void Fail(zip_error_t& error)
{
    const std::string reason = zip_error_strerror(&error);
    zip_error_fini(&error);
    throw Exception("The zip package could not be written: " + reason);
}

}  // namespace

TZip_Memory_Writer::TZip_Memory_Writer() : d(new TState)
{
    zip_error_t error;
    zip_error_init(&error);
    d->Source = zip_source_buffer_create(nullptr, 0, 0, &error);
    if (d->Source) d->Archive = zip_open_from_source(d->Source, ZIP_TRUNCATE, &error);
    if (!d->Archive) {
        if (d->Source) zip_source_free(d->Source);
        delete d;
        Fail(error);
    }
    // The source outlives the archive: the bytes are read back from it.
    zip_source_keep(d->Source);
    zip_error_fini(&error);
}

TZip_Memory_Writer::~TZip_Memory_Writer()
{
    if (d->Archive) zip_discard(d->Archive);
    if (d->Source) zip_source_free(d->Source);
    delete d;
}

void TZip_Memory_Writer::Add(const std::string& Name, std::string Bytes)
{
    if (!d->Archive) throw Exception("The zip package is already finished.");
    const std::string& kept = d->Parts.emplace_back(std::move(Bytes));
    zip_source_t* part = zip_source_buffer(d->Archive, kept.data(), kept.size(), 0);
    const zip_int64_t index = part ? zip_file_add(d->Archive, Name.c_str(), part, ZIP_FL_ENC_UTF_8) : -1;
    if (index < 0) {
        if (part) zip_source_free(part);
        throw Exception("The zip package could not take " + Name + ": " + zip_strerror(d->Archive));
    }
    zip_set_file_compression(d->Archive, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, 0);
}

std::string TZip_Memory_Writer::Finish()
{
    if (!d->Archive) throw Exception("The zip package is already finished.");
    zip_error_t error;
    zip_error_init(&error);
    if (zip_close(d->Archive) < 0) {
        zip_error_set(&error, zip_error_code_zip(zip_get_error(d->Archive)), zip_error_code_system(zip_get_error(d->Archive)));
        Fail(error);
    }
    d->Archive = nullptr;
    d->Parts.clear();
    std::string bytes;
    if (!Zip_Source_Bytes(d->Source, bytes)) {
        zip_error_set(&error, ZIP_ER_READ, 0);
        Fail(error);
    }
    zip_error_fini(&error);
    return bytes;
}

bool Zip_Source_Bytes(zip_source* Source, std::string& Bytes)
{
    if (zip_source_open(Source) < 0) return false;
    zip_source_seek(Source, 0, SEEK_END);
    const zip_int64_t size = zip_source_tell(Source);
    zip_source_seek(Source, 0, SEEK_SET);
    Bytes.resize(static_cast<std::size_t>(std::max<zip_int64_t>(size, 0)));
    const zip_int64_t n = size > 0 ? zip_source_read(Source, Bytes.data(), Bytes.size()) : 0;
    zip_source_close(Source);
    return n == size;
}

bool Zip_Entry_Bytes(zip* Archive, std::uint64_t Index, std::uint64_t Max, std::string& Bytes)
{
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat_index(Archive, Index, 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE) || st.size > Max) return false;
    zip_file_t* f = zip_fopen_index(Archive, Index, 0);
    if (!f) return false;
    std::string data(static_cast<std::size_t>(st.size), '\0');
    const zip_int64_t n = st.size > 0 ? zip_fread(f, data.data(), st.size) : 0;
    zip_fclose(f);
    if (n < 0 || static_cast<zip_uint64_t>(n) != st.size) return false;
    Bytes = std::move(data);
    return true;
}
