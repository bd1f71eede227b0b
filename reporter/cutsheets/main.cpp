// cutsheets: a job's saved cabinets laid out on sheets and boards, as CSV
// and as a PDF of cutting diagrams, for scripts and for saw or CNC software.
// No window and no message box: what goes wrong is said on standard error.
#include <QGuiApplication>
#include <QString>

#include <cerrno>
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
#include "common/core/version.h"
#include "common/platform/foldercontent.h"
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

// Qt's own notes are nothing the user asked for.
void QuietQt(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtFatalMsg) {
        std::cerr << kTold << message.toStdString() << '\n';
        std::abort();
    }
}

// The saved cabinets the paths name, in order: a file as given, a folder as
// every .cbd file in it in the order Tallycut lists them. Or why not.
std::variant<std::vector<std::string>, std::string> ListedCabinets(const std::vector<std::string>& paths)
{
    std::vector<std::string> listed;
    std::vector<std::string> emptyFolders;
    for (const std::string& path : paths) {
        struct stat status {};
        if (::stat(path.c_str(), &status) != 0) {
            if (errno == ENOENT)
                return "THE FILE " + orbeny::ShownFileName(path) + " DOES NOT EXIST.";
            listed.push_back(path);  // reading it says why it cannot be read
            continue;
        }
        if (!S_ISDIR(status.st_mode)) {
            listed.push_back(path);
            continue;
        }
        orbeny::FolderContent content;
        if (const std::error_code error = orbeny::ReadFolder(path, {QStringLiteral("*.cbd")}, content))
            return "THE FOLDER " + orbeny::ShownFileName(path) + " COULD NOT BE READ." +
                   orbeny::ReasonLine(orbeny::ReadErrorMessage(error.value()));
        if (content.files.empty())
            emptyFolders.push_back(orbeny::ShownFileName(path));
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

bool WriteStandardOutput(const std::string& bytes)
{
    return std::fwrite(bytes.data(), 1, bytes.size(), stdout) == bytes.size() && std::fflush(stdout) == 0;
}

// Writes the bytes whole and safely; why not, if it failed.
std::optional<std::string> WriteOutput(const std::string& file, const std::string& bytes)
{
    if (file == "-") {
        if (WriteStandardOutput(bytes))
            return std::nullopt;
        return "THE CSV COULD NOT BE WRITTEN TO STANDARD OUTPUT." +
               orbeny::ReasonLine(orbeny::WriteErrorMessage(errno));
    }
    const orbeny::FileResult written = orbeny::WriteFileWhole(file, bytes);
    if (written.ok)
        return std::nullopt;
    return orbeny::FileNotSavedText(orbeny::ShownFileName(file)) +
           orbeny::ReasonLine(orbeny::WriteErrorMessage(written));
}

}  // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const std::variant<cutsheets::Options, cutsheets::UsageError> parsed = cutsheets::ParseArguments(arguments);
    if (const auto* usage = std::get_if<cutsheets::UsageError>(&parsed)) {
        std::cerr << kTold << usage->text << "\nTry 'cutsheets --help' for more information.\n";
        return kUsageError;
    }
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
    const auto laidOut = tallycut::LayOutCuttingJob(std::get<std::vector<std::string>>(listed), options.settings);
    if (const auto* refusal = std::get_if<orbeny::Refusal>(&laidOut))
        return Fail(refusal->text);
    const tallycut::CuttingJob& job = std::get<tallycut::CuttingJob>(laidOut);

    if (options.pdf)
        if (const auto why = WriteOutput(*options.pdf, tallycut::CuttingDiagramsPdf(job, options.settings, {}).toStdString()))
            return Fail(*why);
    if (options.csv)
        if (const auto why = WriteOutput(*options.csv, tallycut::CuttingCsv(job)))
            return Fail(*why);
    if (!options.csv && !options.pdf) {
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
