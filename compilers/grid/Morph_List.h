#pragma once
// The end members of a morph animation: model files with dates, kept as 272-byte records back
// to back in one memory stream (name: a length byte and up to 255 bytes, then the starting and
// the ending date as little-endian day numbers at bytes 256 and 264). Copies of a list share
// its stream and its position; the owner creates and frees it. Names are kept as UTF-8 and
// cut to 255 bytes at a character boundary, so a cut never leaves half a character.
//
// The grid morph and the solid morph fill the list either from two end-member files of their
// options or from the rows of the datasheet (Fill_Morph_List). Loading distrusts the stream:
// a record that the stream does not hold whole raises EReadError naming the list.

#include "core/Conversions.h"
#include "datasheet/DataGator.h"

#include <cstdint>
#include <memory>
#include <string>

struct TMorph_Stream {
    std::string Bytes;
    std::size_t Position = 0;
};

struct TMorph_List {
    static constexpr int Record_Size = 272;
    static constexpr int Max_Name_Bytes = 255;

    struct TMorph_Rec {
        std::string File_Name;
        TDateTime Min_Date = 0;  // the date the morph uses
        TDateTime Max_Date = 0;
    };

    std::shared_ptr<TMorph_Stream> Stream;
    TMorph_Rec Rec;

    // An empty stream (replacing the one held) and its release.
    void Create_Stream();
    void Free_Stream();
    // A stream over bytes as they stand, position 0 (for readers of saved lists and the fuzzer).
    void Open_Bytes(std::string Bytes);

    // Fills Rec and writes it at the stream's position (appending while the list is filled).
    void Add(const std::string& File_Name, TDateTime Min_Date, TDateTime Max_Date);
    // Record Rec_Num into Rec; EReadError when the stream does not hold it whole.
    void Load(int Rec_Num);
    // Rec written as record Rec_Num (the stream grows when it ends before it).
    void Save(int Rec_Num);
    // Whole records in the stream; 0 without one.
    int Population() const;

private:
    void Write_Rec();
};

// The name cut to at most Max_Name_Bytes bytes without splitting a UTF-8 character.
std::string Cut_Morph_Name(const std::string& Name);

// Appends (file, starting date, ending date) for every accepted row of the datasheet.
class TExtract_Morph_List : public TDataGator {
public:
    TExtract_Morph_List(int Op_Type, TSuperGrid* Grid);
    void Initialize() override;
    void Process_Row(int GatorRow) override;

    TMorph_List Morphs;
    int File_Column = 0, Starting_Date_Column = 0, Ending_Date_Column = 0;
    TGatorFile* File_Name = nullptr;
    TGatorDate* Starting_Date = nullptr;
    TGatorDate* Ending_Date = nullptr;
};

// Input type 1: the two files (each must exist, else "Unable to locate initial morph end-member
// file (<file>)." or the final one as an error, and false), each with its date as both dates.
// Input type 2: the datasheet's rows appended to List's stream; the row processor's answer.
// Any other type adds nothing and answers true.
bool Fill_Morph_List(TSuperGrid* Datasheet, int Input_Type, const std::string& Initial_File,
                     const std::string& Final_File, TDateTime Initial_Date, TDateTime Final_Date, int File_Column,
                     int Starting_Date_Column, int Ending_Date_Column, TMorph_List& List);
