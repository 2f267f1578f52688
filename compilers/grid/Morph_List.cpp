/*
 * Packs morph end members, each a file name with two dates, into fixed-size records inside one
 * shared byte string and reads them back by number. Add and Save both go through Write_Rec, which
 * writes at the stream's position and moves it on; Load fills Rec and moves the same position too.
 * Fill_Morph_List supplies the records, either from two named files or from datasheet rows that
 * TExtract_Morph_List turns into calls of Add. A stream must exist before anything is written.
 */
#include "compilers/grid/Morph_List.h"

#include "core/Logged_File_Ops.h"
#include "platform/Exceptions.h"
#include "settings/Devavu.h"

#include <bit>
#include <cstring>

namespace {

// Shifting puts the lowest eight bits first whatever the machine's own byte order: 1.0 becomes six
// zero bytes, then F0 and 3F.
void Put_Double(char* At, double Value)
{
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(Value);
    for (int i = 0; i < 8; ++i) At[i] = static_cast<char>((bits >> (8 * i)) & 0xFF);
}

double Get_Double(const char* At)
{
    std::uint64_t bits = 0;
    // The step through unsigned char matters where char is signed: a byte such as F0 would
    // otherwise widen to a negative number and set all the bits above it.
    for (int i = 0; i < 8; ++i) bits |= static_cast<std::uint64_t>(static_cast<unsigned char>(At[i])) << (8 * i);
    return std::bit_cast<double>(bits);
}

}  // namespace

std::string Cut_Morph_Name(const std::string& Name)
{
    if (Name.size() <= TMorph_List::Max_Name_Bytes) return Name;
    // Name[n] is the first byte to be dropped. If a two-byte character sits at bytes 254 and 255,
    // byte 255 is a continuation byte, so n steps back to 254 and 254 bytes are kept.
    std::size_t n = TMorph_List::Max_Name_Bytes;
    // Back over continuation bytes to the start of the character that would be split.
    while (n > 0 && (static_cast<unsigned char>(Name[n]) & 0xC0) == 0x80) --n;
    return Name.substr(0, n);
}

void TMorph_List::Create_Stream() { Stream = std::make_shared<TMorph_Stream>(); }

void TMorph_List::Free_Stream() { Stream.reset(); }

void TMorph_List::Open_Bytes(std::string Bytes)
{
    // A new stream, not new contents in the old one, so copies of this list made earlier keep the
    // bytes they had.
    Stream = std::make_shared<TMorph_Stream>();
    Stream->Bytes = std::move(Bytes);
}

void TMorph_List::Write_Rec()
{
    if (!Stream) throw EInvalidOperation("The morph list has no stream.");
    char record[Record_Size] = {};
    // Rec is public and Save writes it as it stands, so the cut is repeated here: the length must
    // fit one byte and the name must end before the dates at byte 256.
    const std::string name = Cut_Morph_Name(Rec.File_Name);
    record[0] = static_cast<char>(name.size());
    std::memcpy(record + 1, name.data(), name.size());
    Put_Double(record + 256, Rec.Min_Date);
    Put_Double(record + 264, Rec.Max_Date);
    std::string& bytes = Stream->Bytes;
    // A position beyond the end is reached by zero padding, since replace throws when it starts
    // past the end. A skipped record then loads as an empty name with both dates 0.
    if (bytes.size() < Stream->Position) bytes.resize(Stream->Position, '\0');
    // The replaced length shrinks to what is left, so one call both overwrites and appends: with
    // 272 bytes and position 272 it replaces none and inserts 272.
    bytes.replace(Stream->Position, std::min<std::size_t>(Record_Size, bytes.size() - Stream->Position), record,
                  Record_Size);
    Stream->Position += Record_Size;
}

void TMorph_List::Add(const std::string& File_Name, TDateTime Min_Date, TDateTime Max_Date)
{
    Rec.File_Name = Cut_Morph_Name(File_Name);
    Rec.Min_Date = Min_Date;
    Rec.Max_Date = Max_Date;
    Write_Rec();
}

void TMorph_List::Load(int Rec_Num)
{
    const int population = Population();
    // Population is 0 without a stream, so this test also protects the use of Stream below.
    if (Rec_Num < 0 || Rec_Num >= population)
        throw EReadError("Morph list record " + std::to_string(Rec_Num) + " is outside the list of " +
                         std::to_string(population) + " records.");
    const std::size_t at = static_cast<std::size_t>(Rec_Num) * Record_Size;
    const char* record = Stream->Bytes.data() + at;
    const std::size_t length = static_cast<unsigned char>(record[0]);
    Rec.File_Name.assign(record + 1, length);
    Rec.Min_Date = Get_Double(record + 256);
    Rec.Max_Date = Get_Double(record + 264);
    // The position now follows the loaded record, so an Add after Load(0) overwrites record 1 if
    // there is one.
    Stream->Position = at + Record_Size;
}

void TMorph_List::Save(int Rec_Num)
{
    // Must come before the cast below, which would turn a negative number into a huge offset.
    if (Rec_Num < 0) throw EWriteError("Morph list record " + std::to_string(Rec_Num) + " cannot be written.");
    if (!Stream) throw EInvalidOperation("The morph list has no stream.");
    Stream->Position = static_cast<std::size_t>(Rec_Num) * Record_Size;
    Write_Rec();
}

int TMorph_List::Population() const
{
    return Stream ? static_cast<int>(Stream->Bytes.size() / Record_Size) : 0;
}

TExtract_Morph_List::TExtract_Morph_List(int Op_Type, TSuperGrid* Grid) : TDataGator(Op_Type, Grid, false) {}

void TExtract_Morph_List::Initialize()
{
    DefCol(File_Name, File_Column, true);
    // Column 0 holds the row's switch, never a date: no column there.
    DefCol(Starting_Date, Starting_Date_Column > 0 ? Starting_Date_Column : -1, false);
    DefCol(Ending_Date, Ending_Date_Column > 0 ? Ending_Date_Column : -1, false);
}

void TExtract_Morph_List::Process_Row(int)
{
    const TDateTime start = Starting_Date && Starting_Date->Found ? Starting_Date->Value : 0;
    const TDateTime end = Ending_Date && Ending_Date->Found ? Ending_Date->Value : 0;
    Morphs.Add(File_Name->Value, start, end);
}

bool Fill_Morph_List(TSuperGrid* Datasheet, int Input_Type, const std::string& Initial_File,
                     const std::string& Final_File, TDateTime Initial_Date, TDateTime Final_Date, int File_Column,
                     int Starting_Date_Column, int Ending_Date_Column, TMorph_List& List)
{
    if (Input_Type == 1) {
        if (!Locate_Input_File_Logged(Initial_File, "initial morph end-member file")) {
            Devavu_Error_Or_Log("Unable to locate initial morph end-member file (" + Initial_File + ").");
            return false;
        }
        if (!Locate_Input_File_Logged(Final_File, "final morph end-member file")) {
            Devavu_Error_Or_Log("Unable to locate final morph end-member file (" + Final_File + ").");
            return false;
        }
        // Both files have been located by now, so a missing final file leaves the list as it was.
        List.Add(Initial_File, Initial_Date, Initial_Date);
        List.Add(Final_File, Final_Date, Final_Date);
        return true;
    }
    if (Input_Type != 2) return true;
    TExtract_Morph_List extract(0, Datasheet);
    extract.File_Column = File_Column;
    extract.Starting_Date_Column = Starting_Date_Column;
    extract.Ending_Date_Column = Ending_Date_Column;
    // The copy shares List's stream, so accepted rows land there directly and stay there even when
    // ProcessMe answers false. The copy back also hands over the last Rec.
    extract.Morphs = List;
    const bool ok = extract.ProcessMe();
    List = extract.Morphs;
    return ok;
}
