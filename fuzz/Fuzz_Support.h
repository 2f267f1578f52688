#pragma once
// What every fuzz target shares: a quiet program environment made once (a private temporary
// folder with configuration and project folders, the shipped tables, a logger and message sinks
// that drop their lines, an off-screen Qt application for fonts and drawing), and a file in that
// folder holding the input, for readers that open files by name.
//
// A target feeds the input to one reader and lets only the program's Exception through its
// catch: any other exception, a crash, a sanitizer report, a hang or an allocation past the
// fuzzer's limit is a fault of the reader.

#include <cstddef>
#include <cstdint>
#include <string>

// Makes the environment on the first call; later calls do nothing.
void Fuzz_Environment();

// Writes the bytes to <private folder>/<name> (replacing it) and returns the path.
std::string Fuzz_Input_File(const std::string& name, const std::uint8_t* data, std::size_t size);

// The private folder, with a trailing '/'.
const std::string& Fuzz_Folder();
