#pragma once
// Three small services of the playlist runner and its commands: shortcuts that start the
// program with a playlist (Desktop Entry files on the desktop and in the applications menu),
// the three built-in sound cues and spoken text, and the power-of-two texture size of the 3D
// raster code. Main thread; sound and speech block it while they play.

#include <string>

// ---- Shortcuts

// The link name as a plain file name: no folder parts ("/", "\\"), no "." or ".." alone, no
// control characters, surrounding blanks trimmed; "Playlist" when nothing stays.
std::string Shortcut_File_Name(const std::string& Link_Name);
// One argument of an Exec line, quoted by the Desktop Entry rules when it needs it; "%" is
// doubled in any case.
std::string Desktop_Exec_Argument(const std::string& Argument);
// A string value of a Desktop Entry key (backslash, line breaks and tabs escaped).
std::string Desktop_String_Value(const std::string& Value);
// The text of the Desktop Entry file.
std::string Desktop_Entry_Text(const std::string& Target, const std::string& Name, const std::string& Working_Folder,
                               const std::string& Playlist, const std::string& Description, const std::string& Icon_File);

// The folder of location 0 (the desktop) or 1 (the applications menu).
std::string Shortcut_Folder(int Location);
// Writes folder + plain name + ".desktop" (executable, so desktops start it); an existing file
// is replaced only when the user agrees. Returns the file written, "" when the user kept the
// old one. Raises when it cannot be written.
std::string Create_Shell_Link(const std::string& Target, const std::string& Link_Name, int Location,
                              const std::string& Working_Folder, const std::string& Playlist,
                              const std::string& Description, const std::string& Icon_File);
// The running program with " /Playlist " and the playlist, on the desktop and/or in the menu.
void Create_Playlist_Shortcuts(const std::string& Title, const std::string& Description, const std::string& Playlist,
                               bool To_Desktop, bool To_Start_Menu);
// The playlist icon file of the installation.
std::string Playlist_Icon_File();

// ---- Sounds and speech

// The cue of kind 1 "BASS_NOTE_01", 2 "CAR_HORN_01", 3 "DROP_CHORD_01", as WAVE bytes (16-bit
// mono PCM, made here); empty for other kinds.
std::string Sound_Cue_Name(int Kind);
std::string Sound_Cue_Wave(int Kind);
// The text as spoken: every "_" removed.
std::string Speech_Text(const std::string& Text);

// What plays cues and speaks; the program's plays through QtMultimedia and
// speaks through the desktop's speech service (spd-say).
class ISound_Player {
public:
    virtual ~ISound_Player() = default;
    // Plays the WAVE bytes and returns when they have finished; false when nothing can play.
    virtual bool Play_Wave(const std::string& Name, const std::string& Wave) = 0;
    // Speaks the text and returns when it has been spoken; false when no speech engine exists.
    virtual bool Speak(const std::string& Text) = 0;
};
void Set_Sound_Player(ISound_Player* Player);  // nullptr: the program's own again

// Kind 0 speaks the text, 1 to 3 play a cue, Count times one after the other (nothing for a
// Count below 1; other kinds do nothing). When sounds or speech are not available one warning
// line goes to the logger for the call and the playlist goes on.
void Play_Sound_Or_Speak(int Kind, const std::string& Text, int Count);

// ---- Texture sizes

// Powers of two not below width and height, halved together while one exceeds Maximum; false
// with 0 x 0 when any of the three is below 1.
bool Fit_Texture_Size(int Width, int Height, int Maximum, int& Out_Width, int& Out_Height);
