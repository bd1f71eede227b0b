// cutsheets: a job's saved cabinets laid out on sheets and boards, as CSV
// and as a PDF of cutting diagrams, for scripts and for saw or CNC software.
// No window and no message box: what goes wrong is said on standard error.
#include <QGuiApplication>
#include <QString>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <variant>
#include <vector>

#include "common/core/diskerrors.h"
#include "common/core/filenames.h"
#include "common/core/safefile.h"
#include "common/core/savedcabinet.h"
#include "common/core/version.h"
#include "common/platform/foldercontent.h"
#include "common/platform/volumes.h"
#include "reporter/core/cuttingdiagrams.h"
#include "reporter/cuttingdiagramspdf.h"
#include "reporter/cutsheets/cutsheetsoptions.h"

namespace {

namespace fs = std::filesystem;

// What begins every line written on standard error.
constexpr const char* kTold = "cutsheets: ";

constexpr int kAllPlaced = 0;
constexpr int kError = 1;
constexpr int kUsageError = 2;
constexpr int kSomeUnplaced = 3;

// A message of the suite's, its lines joined into one.
std::string OneLine(std::string text)
{
    for (char& c : text)
        if (c == '\n')
            c = ' ';
    return text;
}

void Tell(const std::string& text) { std::cerr << kTold << OneLine(text) << '\n'; }

int Fail(const std::string& text)
{
    Tell(text);
    return kError;
}

// A usage error: its text holds what was typed, shown as a file name is,
// whatever bytes it holds.
int Usage(const std::string& text)
{
    std::cerr << kTold << orbeny::ShownFileName(text) << "\nTry 'cutsheets --help' for more information.\n";
    return kUsageError;
}

// Qt's own notes are nothing the user asked for.
void QuietQt(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtFatalMsg) {
        std::cerr << kTold << message.toStdString() << '\n';
        std::abort();
    }
}

// A file's name as messages show it.
std::string Shown(const std::string& path) { return orbeny::ShownFileName(path); }

// The saved cabinets the paths name, in order: a file as given, a folder as
// every .cbd entry in it in the order Tallycut lists them (one that cannot be
// read is read all the same, and tells why). Or why not.
std::variant<std::vector<std::string>, std::string> ListedCabinets(const std::vector<std::string>& paths)
{
    std::vector<std::string> listed;
    std::vector<std::string> emptyFolders;
    for (const std::string& path : paths) {
        struct stat status {};
        if (::stat(path.c_str(), &status) != 0) {
            if (errno == ENOENT && ::lstat(path.c_str(), &status) != 0)
                return "THE FILE " + Shown(path) + " DOES NOT EXIST.";
            listed.push_back(path);  // reading it says why it cannot be read
            continue;
        }
        if (!S_ISDIR(status.st_mode)) {
            listed.push_back(path);
            continue;
        }
        orbeny::FolderContent content;
        if (const orbeny::FileResult read = orbeny::ReadFolder(path, {QStringLiteral("*.cbd")}, content); !read.ok)
            return "THE FOLDER " + Shown(path) + " COULD NOT BE READ." +
                   orbeny::ReasonLine(orbeny::ReadErrorMessage(read));
        if (content.files.empty())
            emptyFolders.push_back(Shown(path));
        for (const orbeny::FolderEntry& file : content.files)
            listed.push_back((fs::path(path) / file.name).native());
    }
    if (listed.empty()) {
        std::string folders;
        for (const std::string& folder : emptyFolders)
            folders += (folders.empty() ? "" : ", ") + folder;
        return "NO SAVED CABINET WAS FOUND IN " + folders + ".";
    }
    return listed;
}

// Where a file's bytes are: the file, by device and inode; or for one not
// there yet, the folder it would be made in and its name there (the links
// to it followed). None when not even its folder is there.
struct FilePlace {
    dev_t device = 0;
    ino_t inode = 0;
    std::string name;  // empty: the file itself

    friend bool operator==(const FilePlace&, const FilePlace&) = default;
};

std::optional<FilePlace> PlaceOf(const std::string& file)
{
    struct stat status {};
    if (::stat(file.c_str(), &status) == 0)
        return FilePlace{status.st_dev, status.st_ino, {}};
    fs::path path = file;
    std::error_code error;
    for (int links = 0; links < 40 && fs::is_symlink(path, error); ++links) {
        const fs::path to = fs::read_symlink(path, error);
        if (error)
            break;
        path = to.is_absolute() ? to : path.parent_path() / to;
    }
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    if (::stat(folder.c_str(), &status) != 0)
        return std::nullopt;
    return FilePlace{status.st_dev, status.st_ino, path.filename().native()};
}

// Why the outputs cannot be written as asked: two of them the same file, or
// one in the place of a cabinet read or of any saved cabinet. Outputs are
// compared as files, whatever path or link names them.
std::optional<std::string> OutputClash(const std::vector<cutsheets::Output>& outputs,
                                       const std::vector<std::string>& listed)
{
    std::vector<FilePlace> inputs;
    for (const std::string& cabinet : listed)
        if (const auto place = PlaceOf(cabinet); place && place->name.empty())
            inputs.push_back(*place);
    std::vector<std::pair<const cutsheets::Output*, FilePlace>> seen;
    for (const cutsheets::Output& output : outputs) {
        if (output.file == "-")
            continue;
        const std::optional<FilePlace> place = PlaceOf(output.file);
        if (!place)
            continue;  // its folder is not there: writing it tells
        for (const auto& [other, at] : seen)
            if (at == *place)
                return other->option + " and " + output.option + " name the same file";
        if (place->name.empty()) {
            if (std::find(inputs.begin(), inputs.end(), *place) != inputs.end())
                return output.option + " " + Shown(output.file) + " is one of the saved cabinets read";
            if (std::holds_alternative<orbeny::CabinetFileRecord>(orbeny::ReadSavedCabinet(output.file)))
                return output.option + " " + Shown(output.file) + " is a saved cabinet";
        }
        seen.emplace_back(&output, *place);
    }
    return std::nullopt;
}

// What an output holds, as its messages name it.
std::string OutputName(cutsheets::OutputKind kind)
{
    switch (kind) {
    case cutsheets::OutputKind::Csv: return "THE CSV";
    case cutsheets::OutputKind::Pdf: return "THE PDF";
    case cutsheets::OutputKind::Cuts: return "THE CUTS";
    }
    return {};
}

bool WriteStandardOutput(const std::string& bytes)
{
    return std::fwrite(bytes.data(), 1, bytes.size(), stdout) == bytes.size() && std::fflush(stdout) == 0;
}

// The signals that end a run while it writes: the temporary files go first.
constexpr std::array kEndingSignals{SIGINT, SIGTERM, SIGHUP};

// The ending signal that came, if any, while they were held back.
std::optional<int> EndingSignalHeld()
{
    sigset_t pending;
    sigemptyset(&pending);
    ::sigpending(&pending);
    for (const int signal : kEndingSignals)
        if (sigismember(&pending, signal) == 1)
            return signal;
    return std::nullopt;
}

// Writes the files whole and together (WriteFilesTogether), the ending
// signals held back meanwhile: one that comes stops the writing before any
// file takes its name, and once the temporary files are gone ends the run
// as it would have. Else the failure, if any, and which file failed.
orbeny::FilesWritten WriteFiles(const std::vector<orbeny::FileToWrite>& files)
{
    sigset_t ending, before;
    sigemptyset(&ending);
    for (const int signal : kEndingSignals)
        sigaddset(&ending, signal);
    ::sigprocmask(SIG_BLOCK, &ending, &before);
    std::optional<int> came;
    const orbeny::FilesWritten written = orbeny::WriteFilesTogether(files, [&came] {
        came = EndingSignalHeld();
        return came ? orbeny::FileResult{false, "stopped by a signal", EINTR, {}} : orbeny::FileResult{};
    });
    if (came) {
        // Its default action, as the mask is lifted; the exit status a shell
        // gives it where the mask held it before.
        std::signal(*came, SIG_DFL);
        ::sigprocmask(SIG_SETMASK, &before, nullptr);
        std::_Exit(128 + *came);
    }
    ::sigprocmask(SIG_SETMASK, &before, nullptr);
    return written;
}

}  // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const std::variant<cutsheets::Options, cutsheets::UsageError> parsed = cutsheets::ParseArguments(arguments);
    if (const auto* usage = std::get_if<cutsheets::UsageError>(&parsed))
        return Usage(usage->text);
    const cutsheets::Options& options = std::get<cutsheets::Options>(parsed);
    if (options.help) {
        std::cout << cutsheets::HelpText();
        return std::cout.flush() ? kAllPlaced : kError;
    }
    if (options.version) {
        std::cout << orbeny::VersionText("cutsheets");
        return std::cout.flush() ? kAllPlaced : kError;
    }

    // The PDF is drawn by Qt, which needs no display on its offscreen platform.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(QuietQt);
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("cutsheets"));

    const auto listed = ListedCabinets(options.paths);
    if (const auto* why = std::get_if<std::string>(&listed))
        return Fail(*why);
    const std::vector<std::string>& cabinets = std::get<std::vector<std::string>>(listed);
    const std::vector<cutsheets::Output> outputs = cutsheets::Outputs(options);
    if (const auto clash = OutputClash(outputs, cabinets))
        return Usage(*clash);
    const auto laidOut = tallycut::LayOutCuttingJob(cabinets, options.settings);
    if (const auto* refusal = std::get_if<orbeny::Refusal>(&laidOut))
        return Fail(refusal->text);
    const tallycut::CuttingJob& job = std::get<tallycut::CuttingJob>(laidOut);

    // Standard output first, then the files together: an output that fails
    // leaves those after it unwritten, and the files as they were.
    std::vector<std::string> bytes;
    for (const cutsheets::Output& output : outputs) {
        switch (output.kind) {
        case cutsheets::OutputKind::Csv: bytes.push_back(tallycut::CuttingCsv(job)); break;
        case cutsheets::OutputKind::Pdf:
            bytes.push_back(tallycut::CuttingDiagramsPdf(job, options.settings, {}).toStdString());
            break;
        case cutsheets::OutputKind::Cuts: bytes.push_back(tallycut::CuttingCutsCsv(job)); break;
        }
    }
    std::vector<orbeny::FileToWrite> files;
    std::vector<const cutsheets::Output*> fileOutputs;
    for (std::size_t i = 0; i < outputs.size(); ++i) {
        if (outputs[i].file != "-") {
            files.push_back({outputs[i].file, bytes[i]});
            fileOutputs.push_back(&outputs[i]);
        } else if (!WriteStandardOutput(bytes[i])) {
            return Fail(OutputName(outputs[i].kind) + " COULD NOT BE WRITTEN TO STANDARD OUTPUT." +
                        orbeny::ReasonLine(orbeny::WriteErrorMessage(errno)));
        }
    }
    if (const orbeny::FilesWritten written = WriteFiles(files); !written.result.ok) {
        const std::string& file = fileOutputs.at(written.failed)->file;
        const fs::path folder = fs::absolute(file).parent_path();
        return Fail(orbeny::FileNotSavedText(Shown(file)) +
                    orbeny::ReasonLine(orbeny::WriteErrorMessage(written.result, orbeny::OnMountedVolume(folder))));
    }
    if (outputs.empty()) {
        std::string summary;
        for (const std::string& line : tallycut::CuttingSummary(job, options.settings))
            summary += line + "\n";
        if (!WriteStandardOutput(summary))
            return Fail("THE SUMMARY COULD NOT BE WRITTEN TO STANDARD OUTPUT." +
                        orbeny::ReasonLine(orbeny::WriteErrorMessage(errno)));
    }

    bool allPlaced = true;
    for (const tallycut::MaterialGroup& group : job.groups)
        for (std::size_t piece : group.layout.unplaced) {
            Tell(tallycut::UnplacedPart(group, piece));
            allPlaced = false;
        }
    return allPlaced ? kAllPlaced : kSomeUnplaced;
}
