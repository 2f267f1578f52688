// The animation frame store, its labels and the video maker.

#include "commands/Animation_Frames.h"

#include "commands/Command_Features.h"
#include "commands/Output_Services.h"
#include "core/Atomic_Output.h"
#include "core/File_Paths.h"
#include "core/Image_Output.h"
#include "core/Logged_File_Ops.h"
#include "core/Private_Temp_Folder.h"
#include "core/VNFiles_OS.h"
#include "platform/DbFormat.h"
#include "platform/Exceptions.h"
#include "plot2d/Diagram.h"
#include "settings/Devavu.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace Animation_Frames {

namespace {

// Settings section for the animation options; the 3D exaggeration and the ffmpeg path are read
// from other sections.
constexpr const char* Section = "ANIMATOR";

QString Q(const std::string& s) { return QString::fromStdString(s); }

// TColor keeps red in the lowest byte, so 0x0000FF is red and 0xFF0000 is blue.
QColor Colour_Of(TColor c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

bool Has_Extension(const std::string& file, const char* ext)
{
    // The extension is given with its dot, which mid(1) drops because suffix() returns none. Case
    // is ignored: "clip.AVI" matches ".avi".
    return QFileInfo(Q(file)).suffix().compare(QString(ext).mid(1), Qt::CaseInsensitive) == 0;
}

// The frames of a folder: PNG files whose names begin with the prefix, in name order.
std::vector<std::string> Frames_In(const std::string& folder, const std::string& prefix)
{
    const QDir dir(Q(folder));
    // Name order is also frame order as long as the numbers are padded to the same width, as
    // Frame_File_Name does up to 99999.
    QStringList names = dir.entryList({Q(prefix) + "*.png"}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    std::vector<std::string> files;
    // The folder must already end in a slash, because the name is simply appended.
    for (const QString& n : names) files.push_back(folder + n.toStdString());
    return files;
}

}  // namespace

// Creates the folder if needed and returns it with a trailing slash, which callers rely on when
// appending file names. Throws when no project is open or the folder can't be made.
std::string Animation_Frames_Folder()
{
    if (!Project || Project->Folder().empty()) throw Exception("No project is open for the animation frames.");
    std::string folder = Project->Folder();
    if (folder.back() != '/') folder += '/';
    folder += "Animation_Frames/";
    if (!QDir().mkpath(Q(folder))) throw Exception("Unable to create the animation frame folder " + folder);
    return folder;
}

// Number of the next frame to save, shared by the whole process and handed out by reference. It
// begins at 0; Clear_Animation_Frames sets it to 1.
int& Frame_Counter()
{
    static int counter = 0;
    return counter;
}

std::string Frame_File_Name(const std::string& Prefix, int Counter)
{
    char digits[32];
    // Prefix "frame" and counter 7 give "frame00007.png". The padding must match the %05d pattern
    // in Ffmpeg_Arguments, or the encoder won't find the frames.
    std::snprintf(digits, sizeof digits, "%05d", Counter);
    return Prefix + digits + ".png";
}

void Clear_Animation_Frames()
{
    const std::string folder = Animation_Frames_Folder();
    // Files are picked by the prefix set at this moment; frames saved under a different prefix may
    // stay in the folder.
    for (const std::string& f : Frames_In(folder, Read_Opt_String(Section, "PREFIX", "frame")))
        Delete_File_If_Present(f, "animation frame");
    Frame_Counter() = 1;
}

void Draw_Animation_Label(QImage& Bitmap, const std::string& Text)
{
    if (Bitmap.isNull() || Text.empty()) return;
    if (Bitmap.hasAlphaChannel()) Bitmap = Bitmap.convertToFormat(QImage::Format_RGB32);
    const int W = Bitmap.width(), H = Bitmap.height();
    QFont font;
    font.setBold(true);
    // LABEL_SIZE is a percentage of the picture width: 3 on a 1920-pixel picture gives 57.6,
    // rounded to 58 points. The floor of 1 is there because Qt rejects a point size of zero or
    // less.
    font.setPointSize(std::max(1, static_cast<int>(std::lround(Read_Opt_Float(Section, "LABEL_SIZE", 3) * 0.01 * W))));
    QPainter p(&Bitmap);
    p.setFont(font);
    // Measuring against the bitmap uses its resolution, so the width and height match what the
    // painter will draw.
    const QFontMetrics fm(font, &Bitmap);
    const QString text = Q(Text);
    // The margin m equals one text height; half sets the padding of the background box.
    const int w = fm.horizontalAdvance(text), h = fm.height(), m = h, half = static_cast<int>(std::lround(0.5 * h));
    int x = m, y = m;
    // Positions 0 to 2 run left, centre, right along the top; 4 and 5 are bottom centre and right,
    // and 3 or any other value is bottom left. For a 1920x1080 picture with text 300x80, position
    // 5 gives x = 1920 - 380 = 1540 and y = 1080 - 160 = 920.
    switch (Read_Opt_Int(Section, "LABEL_POSITION", 3)) {
    case 0: x = m, y = m; break;
    case 1: x = (W - w) / 2, y = m; break;
    case 2: x = W - (w + m), y = m; break;
    case 4: x = (W - w) / 2, y = H - h - m; break;
    case 5: x = W - (w + m), y = H - h - m; break;
    default: x = m, y = H - h - m; break;
    }
    // The box is painted before the text so that it lies beneath. With a text height of 80, half
    // is 40, and integer division pads 10 pixels at the sides and 6 above and below.
    if (Read_Opt_Bool(Section, "LABEL_FILL_BACKGROUND", false))
        p.fillRect(QRect(QPoint(x - half / 4, y - half / 6), QPoint(x + w + half / 4, y + h + half / 6)),
                   Colour_Of(static_cast<TColor>(Read_Opt_Int(Section, "LABEL_BACKGROUND", 0xFFFFFF))));
    QColor colour;
    if (Read_Opt_Bool(Section, "LABEL_COLOR_AUTOMATIC", false)) {
        // The picture's top-left pixel sets the automatic colour, each channel going to the
        // opposite extreme: (200, 100, 30) gives (0, 255, 255).
        const QColor corner = Bitmap.pixelColor(0, 0);
        auto contrast = [](int v) { return v <= 128 ? 255 : 0; };
        colour = QColor(contrast(corner.red()), contrast(corner.green()), contrast(corner.blue()));
    } else {
        colour = Colour_Of(static_cast<TColor>(Read_Opt_Int(Section, "LABEL_COLOR", 0)));
    }
    p.setPen(colour);
    p.drawText(QRect(x, y, w + 1, h), Qt::AlignLeft | Qt::AlignTop, text);
}

void Save_Animation_Frame(int Command, const QImage& Bitmap, const std::string* Caption)
{
    const std::string file =
        Animation_Frames_Folder() + Frame_File_Name(Read_Opt_String(Section, "PREFIX", "frame"), Frame_Counter());
    // QImage copies share pixels until one is written to, so labelling this copy leaves the
    // caller's bitmap unchanged.
    QImage frame = Bitmap;
    if (Read_Opt_Bool(Section, "LABEL_IMAGES", false) && Command_Allows_Label_Images(Command)) {
        // A null Caption falls back to the CAPTION setting, while a pointer to an empty string
        // suppresses the label for this frame.
        const std::string text = Caption ? *Caption : Read_Opt_String(Section, "CAPTION", "");
        if (!text.empty()) Draw_Animation_Label(frame, text);
    }
    // MP4 frames are encoded as yuv420p, which stores colour for 2x2 pixel blocks and so needs
    // even sides. Clearing the lowest bit crops 1921 to 1920.
    if (Read_Opt_Int(Section, "VIDEO_FORMAT", 0) == 4 && (frame.width() % 2 || frame.height() % 2))
        frame = frame.copy(0, 0, frame.width() & ~1, frame.height() & ~1);
    if (!Save_Bitmap_As_Png_Logged(&frame, file, false, false, 0, 0))
        throw Exception("Unable to create the frame [" + file + "].");
    // The counter advances only after a successful save, so a failed frame leaves no gap in the
    // numbered sequence.
    ++Frame_Counter();
}

void Add_Animation_Frame_From_File(int Command, const std::string& File, const std::string* Caption)
{
    QImage picture;
    // An unreadable picture is skipped without an exception: no frame is written and the counter
    // stays put.
    if (!Load_Picture_Logged(&picture, File, "animation source image") || picture.isNull()) return;
    QImage frame(picture.size(), QImage::Format_RGB32);
    // Transparent parts of the source show this white, since the frame has no alpha channel.
    frame.fill(Qt::white);
    QPainter p(&frame);
    p.drawImage(0, 0, picture);
    // The painter must let go of the image before it is copied and saved.
    p.end();
    Save_Animation_Frame(Command, frame, Caption);
}

void Animate_2D_Diagram(int Command, Zb2D_Object& Diagram)
{
    Diagram.Close(true, false, 1);
    // Each call writes the same file name, so the picture has to be read back before the next
    // diagram is rendered.
    const std::string temp = Program_Temp_Folder() + "Temp.PNG";
    if (!Diagram.Create_Bitmap(temp, 100, 96, 1, true, 1920, 0))
        throw Exception("Unable to render the diagram for the animation frame.");
    // The null caption makes the frame take its label from the CAPTION setting.
    Add_Animation_Frame_From_File(Command, temp, nullptr);
}

// The caption is stored as a setting, so it applies to later frames saved without their own
// caption until it is replaced.
void Set_Animation_Caption(const std::string& Text) { Write_Opt_String(nullptr, Section, "CAPTION", Text); }

void Set_Animation_Date_Caption(TDateTime When)
{
    Set_Animation_Caption(FormatDateTimeMask(Read_Opt_String(Section, "LABEL_FORMAT", "c"), When));
}

// Interpolates linearly from Start on frame 0 to the final value on frame N - 1. With Start 1,
// final 5 and N = 5, frame 2 gets 1 + 4 * 2 / 4 = 3.
double Frame_Vertical_Exaggeration(double Start, int I, int N)
{
    if (!Read_Opt_Bool("SETUP_3D", "VE_ANIMATE", false)) return Start;
    const double final_ve = Read_Opt_Float("SETUP_3D", "VE_FINAL", 1);
    // Negating "greater than zero" also catches NaN, for which every comparison is false. The
    // check runs only when animation of the exaggeration is on.
    if (!(std::isfinite(Start) && Start > 0) || !(std::isfinite(final_ve) && final_ve > 0))
        throw EArgumentException("Initial and final vertical exaggeration must be greater than zero.");
    if (N <= 1 || I <= 0) return Start;
    // Returning the final value directly avoids rounding error on the last frame and caps indexes
    // beyond it. The line before has already ruled out N - 1 being zero.
    if (I >= N - 1) return final_ve;
    return Start + (final_ve - Start) * I / (N - 1);
}

// Holds the one KMZ writer for the process; the reference lets other code install it, and
// KMZ_Export tests it before use.
TKMZ_Animation_Writer& KMZ_Animation_Writer()
{
    static TKMZ_Animation_Writer writer;
    return writer;
}

// ---------------------------------------------------------------- the video maker

TAnimation_Compiler::TAnimation_Compiler()
{
    // The settings are read once here, so later changes to these options don't affect an existing
    // compiler. This line throws if no project is open.
    Image_Folder = Animation_Frames_Folder();
    Prefix = Read_Opt_String(Section, "PREFIX", "frame");
    Output_Format = Read_Opt_Int(Section, "VIDEO_FORMAT", 0);
    FPS = Read_Opt_Int(Section, "FPS", 10);
    Display_Video = Read_Opt_Bool(Section, "DISPLAY", false);
    // Formats 0 and 3 have no entry because Process handles them without an output file.
    static const struct {
        int format;
        const char* key;
        const char* ext;
    } outputs[] = {{1, "AVI_FILE", ".avi"}, {2, "GIF_FILE", ".gif"}, {4, "MP4_FILE", ".mp4"}, {5, "WMV_FILE", ".wmv"}};
    for (const auto& o : outputs) {
        if (o.format != Output_Format) continue;
        Output_File = Read_Opt_Filename(Section, o.key, "");
        // A wrong extension is kept and the right one appended: "clip.mov" for format 1 becomes
        // "clip.mov.avi". An empty name is left empty for Process to report.
        if (!Output_File.empty() && !Has_Extension(Output_File, o.ext)) {
            Current_Logger->Add("Error: Animation output file (" + Output_File + ") does not end in \"" + o.ext +
                                "\".  The extension has been added.");
            Output_File += o.ext;
        }
    }
}

std::vector<std::string> TAnimation_Compiler::Frame_Files() const { return Frames_In(Image_Folder, Prefix); }

QStringList TAnimation_Compiler::Ffmpeg_Arguments(const std::string& Output) const
{
    QStringList codec;
    switch (Output_Format) {
    case 1: codec = {"-vcodec", "rawvideo", "-pix_fmt", "rgb32"}; break;
    case 2:
        codec = {"-s", QString("%1x%2").arg(Read_Opt_Int(Section, "GIF_WIDTH", 0)).arg(Read_Opt_Int(Section, "GIF_HEIGHT", 0))};
        break;
    case 4: codec = {"-pix_fmt", "yuv420p"}; break;
    case 5: codec = {"-q", "0"}; break;
    default: break;
    }
    // Given before -i, the rate applies to the input images: 50 frames at 10 per second last 5
    // seconds. The scale filter rounds both sides down to even numbers, 1921 becoming 1920.
    QStringList args{"-r", QString::number(FPS), "-i", Q(Image_Folder + Prefix + "%05d.png"), "-vf",
                     "scale=trunc(iw/2)*2:trunc(ih/2)*2"};
    // ffmpeg applies options to the file that follows them, so the codec options come after the
    // input and the output name goes last.
    args << codec << "-hide_banner" << Q(Output);
    return args;
}

bool TAnimation_Compiler::Process()
{
    // Format 0 makes no video, which counts as success.
    if (Output_Format == 0) return true;
    if (Output_Format == 3) return KMZ_Export();
    // With 0 and 3 already handled, only 1, 2, 4 and 5 go on to the encoder.
    if (Output_Format < 0 || Output_Format > 5) {
        Current_Logger->Add("Error: Unknown animation video format " + std::to_string(Output_Format) + ".");
        return false;
    }
    if (Output_File.empty()) {
        Current_Logger->Add("Error: No animation output file is named.");
        return false;
    }
    if (Frame_Files().empty()) {
        Current_Logger->Add("Error: There are no animation frames in " + Image_Folder + " to make a video from.");
        return false;
    }
    if (File_Exists(Output_File) && Resolve_Locked_Output_File(Output_File)) return false;
    // Removing the old video first means a failed run can't leave it behind looking like the new
    // result.
    Delete_File_If_Present(Output_File, "stale animation output file");
    // The encoder writes beside our other temporary files; the video replaces the output whole.
    const std::string temp = Unique_Temp_File_Name("Vn_Video", QFileInfo(Q(Output_File)).suffix().prepend('.').toStdString());
    // The arguments carry no overwrite option and standard input is the null device, so ffmpeg
    // would refuse to replace a file of this name.
    std::remove(temp.c_str());
    bool made = Run_Ffmpeg(Ffmpeg_Arguments(temp));
    // A zero exit status isn't enough: a missing or empty file also counts as failure.
    if (made && (!File_Exists(temp) || QFileInfo(Q(temp)).size() == 0)) {
        Current_Logger->Add("Error: ffmpeg wrote no video: " + Output_File);
        made = false;
    }
    if (made) {
        try {
            Copy_File_Atomic(temp, Output_File, true);
        } catch (const std::exception& e) {
            Current_Logger->Add("Error: Unable to save the video " + Output_File + ": " + e.what());
            made = false;
        }
    }
    // Reached after success and failure alike, because an exception from the copy is caught above.
    std::remove(temp.c_str());
    if (made && Display_Video) Open_Output_File(Output_File);
    return made;
}

bool TAnimation_Compiler::KMZ_Export()
{
    TKMZ_Animation a;
    a.Drape = Read_Opt_Bool(Section, "GE_DRAPE", true);
    // Draped images get altitude 0. Otherwise the elevation is used as metres, or converted when
    // given in feet: 100 becomes 30.48.
    a.Altitude = a.Drape ? 0 : Read_Opt_Float(Section, "GE_ELEVATION", 0) *
                                   (Read_Opt_Bool(Section, "GE_FEET", false) ? 0.3048 : 1.0);
    a.Opacity = Read_Opt_Int(Section, "GE_OPACITY", 100);
    const TDateTime first = Read_Opt_Date(Section, "GE_INITIAL_DATE", 0);
    const TDateTime last = Read_Opt_Date(Section, "GE_FINAL_DATE", 0);
    if (Read_Opt_Bool(Section, "GE_USE_PROJECT_DIMENSIONS", false) && Project) {
        // Project axes may run in either direction, so the limits are sorted.
        a.X_Min = std::min(Project->X.Min, Project->X.Max), a.X_Max = std::max(Project->X.Min, Project->X.Max);
        a.Y_Min = std::min(Project->Y.Min, Project->Y.Max), a.Y_Max = std::max(Project->Y.Min, Project->Y.Max);
    } else {
        a.X_Min = Read_Opt_Float(Section, "GE_X_MIN", 0), a.X_Max = Read_Opt_Float(Section, "GE_X_MAX", 0);
        a.Y_Min = Read_Opt_Float(Section, "GE_Y_MIN", 0), a.Y_Max = Read_Opt_Float(Section, "GE_Y_MAX", 0);
    }
    const std::vector<std::string> frames = Frame_Files();
    if (frames.empty()) {
        Current_Logger->Add("Error: There are no animation frames in " + Image_Folder + " to make a KMZ from.");
        return false;
    }
    // The dates are split evenly, each frame starting where the previous one ends: five frames
    // over ten days get two days each. The empty check above keeps this from dividing by zero.
    const double step = (last - first) / static_cast<double>(frames.size());
    TDateTime at = first;
    for (const std::string& f : frames) {
        a.Overlays.push_back({f, at, at + step});
        at += step;
    }
    if (!KMZ_Animation_Writer()) return Report_Not_Built("The KML writer");
    return KMZ_Animation_Writer()(a);
}

int Isolevel_Frame_Count(double Minimum, double Maximum, double Increment)
{
    constexpr double Tiny = 1e-7;
    // An increment this close to zero yields no frames rather than a huge count. Its sign doesn't
    // matter, nor does the order of the two limits.
    if (std::fabs(Increment) < Tiny) return 0;
    const double q = std::fabs(Maximum - Minimum) / std::fabs(Increment);
    // A range of more frames than an int holds is no animation anyone can make.
    if (!std::isfinite(q) || q >= 2e9) return 0;
    const double whole = std::trunc(q);
    // Counts the start, each whole step and, if the range doesn't divide evenly, the end. From 0
    // to 10 by 3 gives 3 + 1 + 1 = 5 (0, 3, 6, 9, 10); by 5 gives 3. A quotient rounded to just
    // under 3 still gives 2 + 1 + 1 = 4, the same as exactly 3.
    return static_cast<int>(whole) + 1 + (std::fabs(q - whole) < Tiny ? 0 : 1);
}

bool Run_Animation_Compiler()
{
    TAnimation_Compiler c;
    return c.Process();
}

// Looks in the settings first, then beside the program, then on the search path. A configured path
// is returned unchecked, and an empty result means nothing was found.
std::string Ffmpeg_Program()
{
    const std::string configured = Read_Opt_String("SYS", "FFMPEG_PROGRAM", "");
    if (!configured.empty()) return configured;
    const std::string beside = Exe_Folder() + "ffmpeg";
    if (QFileInfo(Q(beside)).isExecutable()) return beside;
    return QStandardPaths::findExecutable("ffmpeg").toStdString();
}

bool Run_Ffmpeg(const QStringList& Arguments)
{
    std::string program = Ffmpeg_Program();
    // The bare name gives the "not found" message something to show.
    if (program.empty()) program = "ffmpeg";
    int code = -1;
    if (!Run_Program_And_Wait(program, Arguments, code)) {
        Devavu_Error_Or_Log("Unable to execute " + program + " Parameters = " + Arguments.join(' ').toStdString());
        return false;
    }
    // Run_Program_And_Wait returns true once the program has run to its end, even if it failed, so
    // the status must be checked separately.
    if (code != 0) {
        Current_Logger->Add("Error: ffmpeg ended with status " + std::to_string(code) + "; no video was made.");
        return false;
    }
    return true;
}

// Returns false if the program can't be found or started, or if the application is closing.
// Exit_Code stays -1 in those cases and is also -1 after a crash.
bool Run_Program_And_Wait(const std::string& Program, const QStringList& Arguments, int& Exit_Code)
{
    Exit_Code = -1;
    const QFileInfo info(Q(Program));
    const bool exists = info.isAbsolute() ? info.isFile() && info.isExecutable()
                                          : !QStandardPaths::findExecutable(Q(Program)).isEmpty();
    if (!exists) {
        Devavu_Error_Or_Log("Error: Application not found: " + Program +
                            " (install it, or name it in the program settings)");
        return false;
    }
    QProcess process;
    process.setProgram(Q(Program));
    process.setArguments(Arguments);
    // Relative paths in the arguments of a program named by absolute path resolve against that
    // program's folder, so pass absolute file names.
    if (info.isAbsolute()) process.setWorkingDirectory(info.absolutePath());
    // ffmpeg writes its messages to standard error; merging the channels lets readAll collect them
    // too.
    process.setProcessChannelMode(QProcess::MergedChannels);
    // A program that asks a question reads end of file at once instead of waiting for an answer.
    process.setStandardInputFile(QProcess::nullDevice());
    process.start();
    if (!process.waitForStarted(30000)) {
        Devavu_Error_Or_Log("Error launching " + Program);
        return false;
    }
    QByteArray output;
    while (process.state() != QProcess::NotRunning) {
        if (QCoreApplication::closingDown()) {
            process.kill();
            process.waitForFinished(5000);
            return false;
        }
        // Keeps the interface responsive during a long run. Other event handlers can therefore run
        // before this call returns.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        process.waitForFinished(50);
        output += process.readAll();
        // Only the end of a chatty encoder's output tells why it failed.
        if (output.size() > 65536) output = output.right(16384);
    }
    // Picks up what arrived between the last read and the end of the process.
    output += process.readAll();
    Exit_Code = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    if (Exit_Code != 0) {
        const QList<QByteArray> lines = output.trimmed().split('\n');
        // Logs the last three lines: of 10, indexes 7 to 9. The lower bound of 0 covers shorter
        // output.
        for (qsizetype i = std::max<qsizetype>(0, lines.size() - 3); i < lines.size(); ++i)
            Current_Logger->Add("  " + QString::fromLocal8Bit(lines[i]).trimmed().toStdString());
    }
    return true;
}

}  // namespace Animation_Frames
