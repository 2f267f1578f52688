#pragma once
// A whole file's bytes as text, for a reader that works on them in place.

#include <string>

// Read once at the file's size (a file that grows meanwhile is read to its end); raises
// EFOpenError / EReadError as TMemoryStream::LoadFromFile does.
void Load_File_Bytes(const std::string& fileName, std::string& bytes);
