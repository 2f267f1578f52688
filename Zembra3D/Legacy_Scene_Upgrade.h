#pragma once
// The launch of the two legacy-scene upgraders that ship beside the program: Zb3DXmlUpgrader
// for XML scenes (".zb3dxml", ".xml") and Zb3DUpgrader for line-based scenes (".zb3d", or a
// ".Vn3D" whose first line is "<REFERENCE>"). Each takes exactly the input and the output file;
// exit code 0 is success. The upgrader runs without a shell, with an argument list, its input
// from the null device and its output and errors in a log file; it is killed after the time-out.
// The converted scene lands in the program's private temporary folder; the caller reads it and
// deletes it. Nothing else is left behind: the log is read into LogText and deleted.

#include <string>

// The upgrader in Folder, else in its Converter_Tool sub-folder; "" when neither exists.
std::string Find_Zb3DXml_Upgrader(const std::string& Folder);
std::string Find_3D_Scene_Converter(const std::string& Folder);

// A program this system can start: an ELF file, or a script ("#!") with its execute bit.
// Raises when the file cannot be opened.
bool Is_Upgrader_Program(const std::string& FileName);

// True with OutputFile naming the converted scene; false with the reason at the end of LogText
// (after the upgrader's own output). Never raises.
bool Convert_Legacy_Zb3DXml(const std::string& SourceFile, const std::string& ConverterPath, std::string& OutputFile,
                            std::string& LogText, int TimeoutMs);
bool Convert_Legacy_Zb3D(const std::string& SourceFile, const std::string& ConverterPath, std::string& OutputFile,
                         std::string& LogText, int TimeoutMs);

// The time-out the viewer gives the upgraders.
inline constexpr int Upgrader_Timeout_Ms = 120000;
