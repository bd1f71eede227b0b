#pragma once
// Starting another program of the suite as an independent process.
#include <QString>
#include <QStringList>

namespace orbeny {

// The executable for "ACCESS.EXE", "VLCALC.EXE", "VEVORA.EXE" or "TALLYCUT.EXE"
// (any case) in `programDir`: programDir/orbeny-access, programDir/vlcalc and so
// on. Empty for other names.
QString ProgramPathFor(const QString& exeName, const QString& programDir);

class ProgramStarter {
public:
    virtual ~ProgramStarter();
    // Starts the program without arguments and without waiting; false when it
    // could not be started (callers go on quietly).
    virtual bool start(const QString& exeName) = 0;
};

// Starts the suite's programs from the running program's own folder, by full
// path, detached, in the program folder (VLWIN, entered by the bytes of its
// name).
class QtProgramStarter : public ProgramStarter {
public:
    bool start(const QString& exeName) override;
};

// The program's starter: a QtProgramStarter, or the starter put in its place.
ProgramStarter& TheProgramStarter();
// Puts starter in the place of the program's own (nullptr puts its own
// back) and gives back the one it replaces. The caller keeps ownership.
ProgramStarter* ReplaceProgramStarter(ProgramStarter* starter);

}  // namespace orbeny
