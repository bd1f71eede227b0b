/*
 * Turns a fixed set of program names into executables beside the running program and starts them
 * as detached processes. Callers reach the starter through TheProgramStarter, which prefers a
 * replacement while one is set.
 */
#include "common/ui/programstarter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include <utility>

#include "common/core/programfolder.h"

namespace orbeny {

QString ProgramPathFor(const QString& exeName, const QString& programDir)
{
    static const char* const kPrograms[][2] = {
        {"ACCESS.EXE", "access"},
        {"VLCALC.EXE", "vlcalc"},
        {"VEVORA.EXE", "vevora"},
        {"TALLYCUT.EXE", "tallycut"},
    };
    // Surrounding spaces and case are ignored, but the extension is required: " access.exe "
    // matches, "access" does not.
    const QString name = exeName.trimmed();
    for (const auto& program : kPrograms) {
        if (name.compare(QLatin1String(program[0]), Qt::CaseInsensitive) == 0)
            return QDir(programDir).absoluteFilePath(QLatin1String(program[1]));
    }
    return {};
}

ProgramStarter::~ProgramStarter() = default;

bool QtProgramStarter::start(const QString& exeName)
{
    const QString path = ProgramPathFor(exeName, QCoreApplication::applicationDirPath());
    if (path.isEmpty()) return false;
    const QFileInfo info(path);
    // A missing or non-executable file is turned down before any process is made.
    if (!info.isFile() || !info.isExecutable()) return false;
    QProcess process;
    process.setProgram(info.absoluteFilePath());
    process.setArguments({});
    // A program folder that cannot be made leaves the current folder, as the start is still worth trying.
    const QString folder = QString::fromStdString(ProgramFolder::Vlwin().string());
    if (QFileInfo(folder).isDir()) process.setWorkingDirectory(folder);
    // The started program must not read from this program's standard input.
    process.setStandardInputFile(QProcess::nullDevice());
    return process.startDetached();
}

namespace {
ProgramStarter* g_replacement = nullptr;
}

ProgramStarter& TheProgramStarter()
{
    if (g_replacement) return *g_replacement;
    static QtProgramStarter starter;
    return starter;
}

// The returned pointer lets a caller put the earlier starter back; neither one is deleted here.
ProgramStarter* ReplaceProgramStarter(ProgramStarter* starter) { return std::exchange(g_replacement, starter); }

}  // namespace orbeny
