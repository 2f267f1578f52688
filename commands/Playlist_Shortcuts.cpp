/*
 * Writes Desktop Entry files that start the running program with a playlist, synthesises short cue
 * sounds and plays or speaks them, and picks power-of-two texture sizes. Create_Playlist_Shortcuts
 * finds the program's path and passes it to Create_Shell_Link, which builds the file name, has the
 * text escaped and writes it. Play_Sound_Or_Speak builds a cue's WAVE bytes or cleans the text and
 * hands it to the current player: the one set from outside, else the Qt player made here. The
 * texture calculation shares nothing with the rest.
 */
#include "commands/Playlist_Shortcuts.h"

#include "core/Atomic_Output.h"
#include "core/File_Paths.h"
#include "core/VNFiles_OS_Shell.h"
#include "platform/Dialogs.h"
#include "platform/Exceptions.h"
#include "platform/MemoryStream.h"
#include "settings/Logger.h"
#include "settings/VnDNA.h"

#include <QAudioDevice>
#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

#include <cmath>
#include <filesystem>
#include <numbers>

namespace {

std::string Trim(const std::string& s)
{
    const std::size_t a = s.find_first_not_of(" \t");
    if (a == std::string::npos) return std::string();
    return s.substr(a, s.find_last_not_of(" \t") - a + 1);
}

// Low byte first, as RIFF wants it, whatever the byte order of the machine. A negative sample
// keeps its two's complement bits: -2 is written as FE FF.
void Put16(std::string& out, int v)
{
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>((v >> 8) & 0xFF);
}
void Put32(std::string& out, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
}

constexpr int Sample_Rate = 22050;

// A sum of partials with an attack and an exponential decay.
std::string Wave_Of(double seconds, const std::vector<std::pair<double, double>>& partials, double decay)
{
    const int n = static_cast<int>(seconds * Sample_Rate);
    std::string data;
    data.reserve(static_cast<std::size_t>(n) * 2);
    for (int i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / Sample_Rate;
        double v = 0;
        for (const auto& [f, a] : partials) v += a * std::sin(2 * std::numbers::pi * f * t);
        // Three factors shape the tone: a rise over the first 10 ms, the decay, and a fall over
        // the last 20 ms. At t = 0.005 the rise is 0.5. Without the two ramps the cue would begin
        // or end on a jump, heard as a click.
        const double envelope = std::min(1.0, t / 0.01) * std::exp(-decay * t) * std::min(1.0, (seconds - t) / 0.02);
        // The clamp bounds the sample to -32000..32000, so partials that add up to more than 1
        // cannot overflow 16 bits.
        Put16(data, static_cast<int>(std::lround(std::clamp(v * envelope, -1.0, 1.0) * 32000)));
    }
    std::string out = "RIFF";
    // The RIFF size leaves out its own first 8 bytes: the header is 44 bytes, so 36 plus the
    // samples. A 4 second cue has 88200 samples, 176400 bytes, and 176436 goes here.
    Put32(out, static_cast<std::uint32_t>(36 + data.size()));
    out += "WAVEfmt ";
    Put32(out, 16);
    Put16(out, 1);  // PCM
    Put16(out, 1);  // mono
    Put32(out, Sample_Rate);
    // Bytes per second, 22050 * 2 = 44100; the next two fields are the bytes per sample frame and
    // the bits per sample, and all three must change together with the sample format.
    Put32(out, Sample_Rate * 2);
    Put16(out, 2);
    Put16(out, 16);
    out += "data";
    Put32(out, static_cast<std::uint32_t>(data.size()));
    return out + data;
}

class TQt_Sound_Player : public ISound_Player {
public:
    bool Play_Wave(const std::string& Name, const std::string& Wave) override
    {
        // QSoundEffect and the event loop need a running application; without one, or without an
        // output device, false lets the caller log the warning.
        if (!QCoreApplication::instance() || QMediaDevices::audioOutputs().isEmpty()) return false;
        // The effect reads a file: the cue is written once to the private temporary folder.
        const std::string file = Temp_File(Name + ".wav");
        // The file is found by its name alone, so a waveform changed under an old name is not
        // written while the earlier file is there.
        if (!File_Exists(file)) {
            TMemoryStream stream(Wave);
            Atomic_Write_Stream(file, &stream, "sound cue");
        }
        QSoundEffect effect;
        effect.setSource(QUrl::fromLocalFile(QString::fromStdString(file)));
        QEventLoop loop;
        // Loading may finish only once the loop runs, so playing starts from the status signal; a
        // load error has no playing to wait for and ends the loop.
        QObject::connect(&effect, &QSoundEffect::statusChanged, &loop, [&] {
            if (effect.status() == QSoundEffect::Ready) effect.play();
            if (effect.status() == QSoundEffect::Error) loop.quit();
        });
        // The signal also comes when playing starts; only the change to not playing may end the
        // wait.
        QObject::connect(&effect, &QSoundEffect::playingChanged, &loop, [&] {
            if (!effect.isPlaying()) loop.quit();
        });
        // A source that was ready before the handlers were connected sends no further status
        // change, so it is started here.
        if (effect.status() == QSoundEffect::Ready) effect.play();
        // Upper limit of the wait should no signal end it. The timer is bound to the loop, so it
        // lapses when the loop is destroyed on return.
        QTimer::singleShot(30000, &loop, &QEventLoop::quit);
        // User input is held back while the cue plays, so no click can start something else in the
        // middle of the call.
        loop.exec(QEventLoop::ExcludeUserInputEvents);
        return effect.status() != QSoundEffect::Error;
    }
    bool Speak(const std::string& Text) override
    {
        // Speech goes through the desktop's speech service; its client waits until the text
        // has been spoken.
        const QString client = QStandardPaths::findExecutable("spd-say");
        if (client.isEmpty()) return false;
        TProcess_Options options;
        options.Wait = true;
        // The "--" ends the options, so a text that begins with a dash is spoken and not read as
        // an option.
        const TProcess_Outcome outcome = Run_Process_Args(client.toStdString(), {"--wait", "--", Text}, options);
        return outcome.Started && outcome.Exit_Code == 0;
    }

private:
    static std::string Temp_File(const std::string& name)
    {
        // Temp_Folder is joined as it stands and so has to end in a separator; the system's folder
        // gets one added.
        return (DNA && !DNA->Temp_Folder.empty() ? DNA->Temp_Folder : std::filesystem::temp_directory_path().string() + "/") + name;
    }
};

ISound_Player*& Player_Slot()
{
    static ISound_Player* player = nullptr;
    return player;
}

ISound_Player& Player()
{
    static TQt_Sound_Player own;
    return Player_Slot() ? *Player_Slot() : own;
}

}  // namespace

// ---- Shortcuts

std::string Shortcut_File_Name(const std::string& Link_Name)
{
    std::string name;
    for (const char c : Link_Name) {
        // A separator turns into "_" instead of vanishing, so "a/b" and "ab" stay different names.
        // The unsigned cast keeps UTF-8 bytes from 0x80 up, which would be negative, and dropped,
        // where char is signed.
        if (c == '/' || c == '\\') name += '_';
        else if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) name += c;
    }
    // Blanks go first so that the points behind them are seen: " ../a" is " .._a" by now, then
    // ".._a", and ends as "_a".
    name = Trim(name);
    // No name of only points ("." and ".." among them), and no hidden file.
    while (!name.empty() && name.front() == '.') name.erase(0, 1);
    name = Trim(name);
    return name.empty() ? std::string("Playlist") : name;
}

// An empty argument is quoted too, else it would disappear from the command line. The four
// characters that get a backslash are all reserved, so an escape only ever stands inside quotes: a
// b$ becomes "a b\$", while 50% becomes 50%% without quotes.
std::string Desktop_Exec_Argument(const std::string& Argument)
{
    static const std::string reserved = " \t\n\"'\\><~|&;$*?#()`";
    bool quote = Argument.empty();
    std::string body;
    for (const char c : Argument) {
        if (reserved.find(c) != std::string::npos) quote = true;
        if (c == '"' || c == '`' || c == '$' || c == '\\') body += '\\';
        body += c;
        if (c == '%') body += '%';
    }
    return quote ? "\"" + body + "\"" : body;
}

std::string Desktop_String_Value(const std::string& Value)
{
    std::string out;
    for (const char c : Value) {
        switch (c) {
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default: out += c;
        }
    }
    return out;
}

std::string Desktop_Entry_Text(const std::string& Target, const std::string& Name, const std::string& Working_Folder,
                               const std::string& Playlist, const std::string& Description, const std::string& Icon_File)
{
    const std::string exec = Desktop_Exec_Argument(Target) + " /Playlist " + Desktop_Exec_Argument(Playlist);
    std::string text = "[Desktop Entry]\nType=Application\nVersion=1.0\n";
    text += "Name=" + Desktop_String_Value(Name) + "\n";
    if (!Description.empty()) text += "Comment=" + Desktop_String_Value(Description) + "\n";
    // The command is escaped twice, first as arguments and then as a string value, and a reader
    // undoes this in reverse order. One backslash in a path is two after the first step and four
    // in the file.
    text += "Exec=" + Desktop_String_Value(exec) + "\n";
    if (!Working_Folder.empty()) text += "Path=" + Desktop_String_Value(Working_Folder) + "\n";
    // Only an absolute path is written; anything else would be looked up as the name of a theme
    // icon.
    if (!Icon_File.empty() && Icon_File.front() == '/') text += "Icon=" + Desktop_String_Value(Icon_File) + "\n";
    text += "Terminal=false\n";
    return text;
}

std::string Shortcut_Folder(int Location)
{
    // Every location other than 0 means the applications menu.
    const auto kind = Location == 0 ? QStandardPaths::DesktopLocation : QStandardPaths::ApplicationsLocation;
    std::string folder = QStandardPaths::writableLocation(kind).toStdString();
    if (folder.empty()) throw EInOutError("The folder for shortcuts cannot be found.");
    if (folder.back() != '/') folder += '/';
    return folder;
}

std::string Create_Shell_Link(const std::string& Target, const std::string& Link_Name, int Location,
                              const std::string& Working_Folder, const std::string& Playlist,
                              const std::string& Description, const std::string& Icon_File)
{
    const std::string folder = Shortcut_Folder(Location);
    const std::string file = folder + Shortcut_File_Name(Link_Name) + ".desktop";
    // Asked before anything is created, so a refusal leaves the disk as it was.
    if (File_Exists(file) &&
        Message_Dlg("The shortcut \"" + file + "\" exists already. Replace it?", mtConfirmation, {mbYes, mbNo}) != mrYes)
        return std::string();
    std::filesystem::create_directories(folder);
    const std::string working = Working_Folder.empty() ? Extract_File_Path(Target) : Working_Folder;
    TMemoryStream stream(Desktop_Entry_Text(Target, Link_Name, Exclude_Trailing_Separator(working), Playlist, Description, Icon_File));
    Atomic_Write_Stream(file, &stream, "shortcut");
    // Has to follow the write, since the file must exist; "add" keeps the permission bits it
    // already has.
    std::filesystem::permissions(file, std::filesystem::perms::owner_exec | std::filesystem::perms::group_exec,
                                 std::filesystem::perm_options::add);
    return file;
}

std::string Playlist_Icon_File()
{
    // Without DNA the path is relative, and Desktop_Entry_Text then leaves the icon out.
    return (DNA ? DNA->Vantrel_Tables_Folder : std::string()) + "resources/PLAYLIST_ICON.png";
}

void Create_Playlist_Shortcuts(const std::string& Title, const std::string& Description, const std::string& Playlist,
                               bool To_Desktop, bool To_Start_Menu)
{
    // Without a Qt application the path comes from the process's own link in /proc.
    const std::string program = QCoreApplication::instance() ? QCoreApplication::applicationFilePath().toStdString()
                                                             : std::filesystem::read_symlink("/proc/self/exe").string();
    if (To_Desktop) Create_Shell_Link(program, Title, 0, "", Playlist, Description, Playlist_Icon_File());
    if (To_Start_Menu) Create_Shell_Link(program, Title, 1, "", Playlist, Description, Playlist_Icon_File());
}

// ---- Sounds and speech

std::string Sound_Cue_Name(int Kind)
{
    switch (Kind) {
    case 1: return "BASS_NOTE_01";
    case 2: return "CAR_HORN_01";
    case 3: return "DROP_CHORD_01";
    default: return std::string();
    }
}

std::string Sound_Cue_Wave(int Kind)
{
    // The amplitudes of each cue add up to 1.0 or less, so the clamp in Wave_Of does not distort
    // them. The decay sets the character: 2.5 over 1.6 s falls to about 2 percent, 0.2 over 1.7 s
    // only to about 71.
    switch (Kind) {
    case 1: return Wave_Of(1.6, {{55, 0.6}, {110, 0.3}, {165, 0.1}}, 2.5);
    case 2: return Wave_Of(1.7, {{370, 0.35}, {466, 0.35}, {740, 0.1}, {932, 0.1}}, 0.2);
    case 3: return Wave_Of(4.0, {{261.6, 0.25}, {329.6, 0.25}, {392.0, 0.25}, {523.3, 0.15}}, 0.9);
    default: return std::string();
    }
}

std::string Speech_Text(const std::string& Text)
{
    std::string out;
    for (const char c : Text)
        if (c != '_') out += c;
    return out;
}

// The pointer is only borrowed: the caller keeps the player alive until another one or nullptr is
// set.
void Set_Sound_Player(ISound_Player* Value) { Player_Slot() = Value; }

void Play_Sound_Or_Speak(int Kind, const std::string& Text, int Count)
{
    if (Kind < 0 || Kind > 3) return;
    for (int i = 0; i < Count; ++i) {
        const bool played = Kind == 0 ? Player().Speak(Speech_Text(Text)) : Player().Play_Wave(Sound_Cue_Name(Kind), Sound_Cue_Wave(Kind));
        if (!played) {
            Current_Logger->Add(Kind == 0 ? "Warning: Text cannot be spoken: no speech engine is available."
                                          : "Warning: Sound " + Sound_Cue_Name(Kind) + " cannot be played: no audio output is available.");
            return;
        }
    }
}

// ---- Texture sizes

bool Fit_Texture_Size(int Width, int Height, int Maximum, int& Out_Width, int& Out_Height)
{
    Out_Width = Out_Height = 0;
    if (Width < 1 || Height < 1 || Maximum < 1) return false;
    // Wider than int because doubling can pass its range: a width of 2^30 + 1 gives 2^31.
    long long w = 1, h = 1;
    while (w < Width) w *= 2;
    while (h < Height) h *= 2;
    // 1000 x 300 with Maximum 512 starts as 1024 x 512 and ends as 512 x 256. A side that has
    // reached 1 stays there while the other is halved on: 4096 x 2 with Maximum 1024 ends as 1024
    // x 1.
    while (w > Maximum || h > Maximum) {
        if (w > 1) w /= 2;
        if (h > 1) h /= 2;
        if (w == 1 && h == 1) break;
    }
    Out_Width = static_cast<int>(w);
    Out_Height = static_cast<int>(h);
    return true;
}
