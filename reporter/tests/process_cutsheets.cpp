// cutsheets run as scripts run it: a process of its own without a display,
// its exit status, what it writes on standard output and standard error,
// and the CSV and PDF files it writes.
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <algorithm>

#include "common/testsupport/pdfpages.h"
#include "common/testsupport/uitest.h"
#include "main/testsupport/savedcabinets.h"
#include "reporter/tests/w30summary.h"

using namespace uitest;

namespace {

// Eleven columns, the count Parse insists on before it reads a row. The help test also looks for
// this text and for kCutsHeader in what --help prints, so a column added to the program has to be
// added here, to Row and to Parse.
constexpr const char* kHeader = "stock,thickness,number,part,cabinet,width,length,x,y,across,along";
// Eight columns, one row for each cut; writesTheCuts reads them by position, the cut's number as
// f[3] and its kind as f[4].
constexpr const char* kCutsHeader = "stock,thickness,number,cut,kind,position,from,to";

// What one finished run left behind. A status of -1 stands for a run that crashed, never started
// or ran out of time. None of the tests expects it, so such a run fails at the first look at its
// status.
struct Run {
    int status = -1;
    QByteArray out;
    QByteArray err;
};

// The environment cutsheets runs in: Letter paper, and no display could be
// opened: the program needs none.
QProcessEnvironment Environment()
{
    // Starts from the environment of the test itself, so that library paths and the like carry
    // over, and then changes only what the tests depend on.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Set outright, so that a platform such as offscreen, inherited from the test's own
    // environment, cannot hide a need for a display. With xcb chosen and DISPLAY taken away, a
    // program that tried to open a display would fail.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    // The PDF test counts on this paper: it expects pages of 792 x 612 points.
    environment.insert(QStringLiteral("PAPERSIZE"), QStringLiteral("letter"));
    return environment;
}

// cutsheets with the arguments, in `folder`; its standard output into the
// file `out` where one is named.
Run Cutsheets(const QStringList& arguments, const fs::path& folder, bool asOrdinaryUser = false,
              const QString& out = {})
{
    QProcess process;
    process.setProcessEnvironment(Environment());
    // The tests pass relative paths such as W30 or OUT/job.csv, and the messages they expect
    // repeat them as given. Both work only with the job folder as the working directory.
    process.setWorkingDirectory(Q(folder));
    // With its standard output sent to a file, the process has nothing left to read there, so
    // Run::out comes back empty and only err and the status tell anything.
    if (!out.isEmpty())
        process.setStandardOutputFile(out);
    if (asOrdinaryUser)
        process.setChildProcessModifier([] {
            // Runs in the child between fork and exec. The group goes first: once the user is
            // changed, the process may no longer change its group. A failure ends in _exit, which
            // runs none of the exit handlers copied from the test process, and its status 99 is
            // one that no test expects. Only root may make this change, so callers ask for it only
            // where geteuid() is 0.
            if (::setgid(65534) != 0 || ::setuid(65534) != 0)
                ::_exit(99);
        });
    process.start(QStringLiteral(CUTSHEETS), arguments);
    // Waits for at most 60 seconds. A program that hangs, for instance on opening a pipe nobody
    // writes to, gives the default Run with status -1, and the QProcess kills it when it goes out
    // of scope.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return {};
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

// cutsheets with the arguments, in `folder`, sent `signal` as it flushes the
// temporary file of its `at`-th output: the signal that ended it, or 0.
int SignalThatEnded(const QStringList& arguments, const fs::path& folder, int signal, int at)
{
    // Forks by hand instead of using QProcess, because the raw status from waitpid tells which
    // signal ended the child, while QProcess vouches for its exit code only after a normal exit.
    QProcessEnvironment environment = Environment();
    // The library named here is loaded into cutsheets ahead of its others and reads the two
    // CUTSHEETS_TEST variables set below.
    environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(SIGNAL_IN_WRITE));
    // In a build with AddressSanitizer, its runtime refuses to start when another library is
    // loaded before it, as LD_PRELOAD does here. This turns that check off. It replaces whatever
    // ASAN_OPTIONS the test itself was started with.
    environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("verify_asan_link_order=0"));
    environment.insert(QStringLiteral("CUTSHEETS_TEST_SIGNAL"), QString::number(signal));
    environment.insert(QStringLiteral("CUTSHEETS_TEST_SIGNAL_AT"), QString::number(at));
    // The first string serves both as argv[0] and as the path given to execve. That call comes
    // after the chdir, so a relative CUTSHEETS would be looked up in the job folder.
    std::vector<std::string> strings{CUTSHEETS};
    for (const QString& argument : arguments)
        strings.push_back(argument.toStdString());
    std::vector<std::string> variables;
    for (const QString& variable : environment.toStringList())
        variables.push_back(variable.toStdString());
    // Makes the array execve wants: a pointer to each string and a null pointer at the end. The
    // pointers lead into the strings of `from`, so that vector must be complete before the call
    // and must stay untouched until execve. It is taken by non-const reference because execve
    // wants char*, not const char*.
    const auto pointers = [](std::vector<std::string>& from) {
        std::vector<char*> to;
        for (std::string& text : from)
            to.push_back(text.data());
        to.push_back(nullptr);
        return to;
    };
    std::vector<char*> argv = pointers(strings);
    std::vector<char*> envp = pointers(variables);
    // Everything that allocates memory is done before the fork. The child calls only chdir, execve
    // and _exit, which are allowed even if another thread held a lock, such as the allocator's, at
    // the moment of the fork.
    const pid_t child = ::fork();
    if (child == 0) {
        // If either the chdir or the execve fails, control falls through to _exit(99). The child
        // must not return from here, or a second copy of the test would run on.
        if (::chdir(folder.c_str()) == 0)
            ::execve(argv[0], argv.data(), envp.data());
        ::_exit(99);
    }
    int status = 0;
    // -1 is no signal's number, so a failed fork or wait cannot pass for a result that a test
    // expects. The wait has no time limit, unlike the one in Cutsheets.
    if (child < 0 || ::waitpid(child, &status, 0) != child)
        return -1;
    // Any normal exit gives 0, whatever its status, even the 99 of a child that could not start
    // the program. A caller that expects 0 therefore has to look at the files as well, as
    // aSignalWhileWritingLeavesNoTemporaryFile does.
    return WIFSIGNALED(status) ? WTERMSIG(status) : 0;
}

// The hidden temporary files a write left in the folder.
QStringList TemporaryFilesIn(const fs::path& folder)
{
    QStringList left;
    // Looks at the folder's own entries only, not into its subfolders, so it finds temporary files
    // only where they lie directly in `folder`.
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        // Both marks are needed: a leading dot, and .tmp anywhere in the name, so that letters
        // added after it do not matter. A name such as .job.csv.tmp12 counts, while job.csv.tmp
        // does not.
        if (name.starts_with('.') && name.find(".tmp") != std::string::npos)
            left << QString::fromStdString(name);
    }
    return left;
}

// Splits text into its lines and drops the one empty string left after the last line end: "a\nb\n"
// gives a and b, and empty text gives an empty list, not one blank line. Only one is dropped, so a
// surplus blank line at the end still shows in a comparison. CSV output needs "\r\n" as `end`, or
// each line would keep its carriage return.
QStringList Lines(const QByteArray& text, const char* end = "\n")
{
    QStringList lines = QString::fromUtf8(text).split(QString::fromLatin1(end));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// One line of the parts CSV, its fields in the order of kHeader. The number stays text because it
// is empty for a part that fits no stock.
struct Row {
    QString stock, thickness, number, part, cabinet;
    double width = 0, length = 0, x = 0, y = 0, across = 0, along = 0;
};

// Splits at every comma and knows nothing of quoted fields, so it suits only rows whose names hold
// no comma. Empty fields count: "board,0.75,,Stiles,W30,1.5,30,,,," still has eleven. Its empty
// places then read as 0, so x or y alone cannot tell an unplaced part from one at the corner.
Row Parse(const QString& line)
{
    const QStringList f = line.split(QLatin1Char(','));
    // qFatal ends the whole test program, not just the current test: Parse returns a value, so it
    // cannot use QVERIFY, which returns from a void function.
    if (f.size() != 11)
        qFatal("not a row: %s", qPrintable(line));
    return {f[0], f[1], f[2], f[3], f[4], f[5].toDouble(), f[6].toDouble(),
            f[7].toDouble(), f[8].toDouble(), f[9].toDouble(), f[10].toDouble()};
}

// The parts of W30, the overhead cabinet 30 wide and 30 high with two doors
// (standards: 12 deep, 3/4 box and face, 1/4 back overlaying the ends by
// 1/2, 1 1/2 stiles, top rail 2, bottom rail 1 1/2, nailers 3 and 2 1/2):
//   ends 12 - 3/4 = 11 1/4 by 30; tops and bottoms 12 - 3/4 - 1/4 = 11 by
//   30 - 2 x 3/4 = 28 1/2; nailers 3 and 2 1/2 by 28 1/2; the back 30 high
//   and 28 1/2 + 2 x 1/2 = 29 1/2 wide; stiles 1 1/2 by 30; one center stile
//   between the doors 1 1/2 by 30 - (2 + 1 1/2) = 26 1/2; rails 30 - 2 x 1 1/2
//   = 27 long.
const QStringList kW30Parts = {
    "sheet,0.25,Backs,30,29.5",          "sheet,0.75,Ends,11.25,30",   "sheet,0.75,Ends,11.25,30",
    "sheet,0.75,Tops & Bottoms,11,28.5", "sheet,0.75,Tops & Bottoms,11,28.5",
    "sheet,0.75,Nailers,3,28.5",         "sheet,0.75,Nailers,2.5,28.5", "board,0.75,Stiles,1.5,30",
    "board,0.75,Stiles,1.5,30",          "board,0.75,Center Stiles,1.5,26.5", "board,0.75,Bottom Rails,1.5,27",
    "board,0.75,Top Rails,2,27",
};

}  // namespace

// Each test calls Cutsheets or SignalThatEnded in the job folder and then compares the status, the
// two output streams and the files left there. Qt Test runs every private slot as a test, except
// init and the slots ending in _data: those fill a table, and the slot of the same name runs once
// for each of its rows, taking the columns with QFETCH. The names and types in QFETCH must match
// those given to addColumn.
class CutsheetsTest : public QObject {
    Q_OBJECT

private:
    // The folder of the current test, set by init and used as the working directory of every run.
    fs::path job;

    // Makes a folder under the job folder and returns its path. A folder that is already there is
    // no error, so asking again for "W30" gives the one init made, with its cabinet.
    fs::path Folder(const char* name)
    {
        const fs::path folder = job / name;
        fs::create_directories(folder);
        return folder;
    }

private slots:
    // Qt Test calls this before each test and before each row of a table. Tests can therefore
    // leave links, pipes and changed permissions behind, and can count on W30/W30.cbd being there
    // and on names such as LINK being free.
    void init()
    {
        job = FreshJobFolder();
        savedcabinets::WriteCabinet(Folder("W30") / "W30.cbd", savedcabinets::OverheadCabinet("S", 30, 2, 30));
    }

    // Help is a success: status 0, written to standard output, with nothing on standard error. The
    // phrases include both CSV headers, which ties the help text to the columns the other tests
    // read.
    void helpSaysHowToUseIt()
    {
        const Run run = Cutsheets({"--help"}, job);
        QCOMPARE(run.status, 0);
        QCOMPARE(run.err, QByteArray());
        const QString help = QString::fromUtf8(run.out);
        QVERIFY(help.startsWith("Usage: cutsheets [OPTION]... PATH...\n"));
        // Each phrase is looked for by itself, so their order and the words between them are free.
        // The second argument of QVERIFY2 names the phrase that was not found.
        for (const char* said : {"--sheet WxL", "--kerf K", "--trim T", "--board L", "--drawer-bottoms T",
                                 "--rotate", "--csv FILE", "--pdf FILE", "--cuts FILE", "--help", kHeader, kCutsHeader,
                                 "(default 48x96", "(default 1/8)", "(default 0)", "(default 96)", "(default 1/4)",
                                 "Exit status:", "  0  every part was laid out", "  1  error", "  2  usage error",
                                 "  3  some part fits no stock"})
            QVERIFY2(help.contains(QLatin1String(said)), said);
    }

    // Each row gives arguments and the message expected for them, without the "cutsheets: " in
    // front. A value that is no size is quoted after the option and a colon; a size out of range
    // is repeated as typed, followed by the range. Values come both as "--kerf 1000" and as
    // "--kerf=-1/8".
    void usageErrorsSayWhatIsWrong_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("told");
        QTest::newRow("nothing") << QStringList() << "no saved cabinet file or folder given";
        QTest::newRow("no value") << QStringList{"W30", "--kerf"} << "--kerf needs a value";
        QTest::newRow("no size") << QStringList{"--kerf", "abc", "W30"} << "--kerf: \"abc\" cannot be read as a size";
        QTest::newRow("digits side by side") << QStringList{"--trim", "7 1", "W30"}
                                             << "--trim: \"7 1\" cannot be read as a size";
        QTest::newRow("two sizes for one") << QStringList{"--kerf", "1x8", "W30"}
                                           << "--kerf: \"1x8\" cannot be read as a size";
        QTest::newRow("a size and a word") << QStringList{"--board=96 long", "W30"}
                                           << "--board: \"96 long\" cannot be read as a size";
        QTest::newRow("a comma in a sheet") << QStringList{"--sheet", "48x1,20", "W30"}
                                            << "--sheet: \"1,20\" cannot be read as a size";
        QTest::newRow("a negative kerf") << QStringList{"--kerf=-1/8", "W30"}
                                         << "--kerf -1/8: THE KERF MUST BE FROM 0 TO 1/2 INCH.";
        QTest::newRow("a kerf of 1000") << QStringList{"--kerf", "1000", "W30"}
                                        << "--kerf 1000: THE KERF MUST BE FROM 0 TO 1/2 INCH.";
        QTest::newRow("one size for a sheet") << QStringList{"--sheet", "48", "W30"}
                                              << "--sheet: \"48\" is not a width and a length, such as 48x96";
        QTest::newRow("a sheet of no width") << QStringList{"--sheet", "0x96", "W30"}
                                             << "--sheet 0x96: THE SHEET WIDTH MUST BE FROM 12 TO 144 INCHES.";
        QTest::newRow("a sheet 9600 long") << QStringList{"--sheet", "48x9600", "W30"}
                                           << "--sheet 48x9600: THE SHEET LENGTH MUST BE FROM 12 TO 144 INCHES.";
        QTest::newRow("no board") << QStringList{"--board", "0", "W30"}
                                  << "--board 0: THE BOARD LENGTH MUST BE FROM 12 TO 240 INCHES.";
        QTest::newRow("a board of a million") << QStringList{"--board", "1000000", "W30"}
                                              << "--board 1000000: THE BOARD LENGTH MUST BE FROM 12 TO 240 INCHES.";
        // The limit is a quarter of the narrower side and is itself not allowed. The default sheet
        // is 48 wide, so the trim must be below 48 / 4 = 12, and 24 is refused. In the next row
        // the sheet is 24 wide, the limit is 6, and a trim of exactly 6 is refused although the
        // default sheet would take it.
        QTest::newRow("a trim that leaves no sheet")
            << QStringList{"--trim", "24", "W30"}
            << "--trim 24: THE TRIM MUST BE AT LEAST 0 AND LESS THAN 12, A QUARTER OF THE SHEET'S NARROWER SIDE.";
        // The trim judged on the sheet, wherever it stands.
        QTest::newRow("a trim too large for the sheet")
            << QStringList{"--trim", "6", "--sheet", "24x96", "W30"}
            << "--trim 6: THE TRIM MUST BE AT LEAST 0 AND LESS THAN 6, A QUARTER OF THE SHEET'S NARROWER SIDE.";
        QTest::newRow("drawer bottoms 2 thick")
            << QStringList{"--drawer-bottoms", "2", "W30"}
            << "--drawer-bottoms 2: THE DRAWER BOTTOM THICKNESS MUST BE FROM 1/8 TO 1 INCH.";
        QTest::newRow("no drawer bottoms") << QStringList{"W30", "--drawer-bottoms"} << "--drawer-bottoms needs a value";
        QTest::newRow("a flag with a value") << QStringList{"--rotate=yes", "W30"} << "--rotate takes no value";
        QTest::newRow("unknown option") << QStringList{"-x", "W30"} << "unknown option -x";
        // The test puts "--csv out.csv" in front of every row, so a row that gives --csv again
        // relies on the later value taking the place of the earlier one.
        QTest::newRow("one file for both") << QStringList{"--csv", "a", "--pdf", "a", "W30"}
                                           << "--csv and --pdf name the same file";
        // Outputs compared as files, whatever names them.
        QTest::newRow("another path") << QStringList{"--csv", "./x", "--pdf", "x", "W30"}
                                      << "--csv and --pdf name the same file";
        // W30/../x is x only because init has made the folder W30. The message names --pdf before
        // --cuts although the arguments give them the other way round.
        QTest::newRow("through a folder") << QStringList{"--cuts", "W30/../x", "--pdf", "x", "W30"}
                                          << "--pdf and --cuts name the same file";
        QTest::newRow("through a link") << QStringList{"--csv", "LINK", "--cuts", "x", "W30"}
                                        << "--csv and --cuts name the same file";
        // The test leaves x out for this row alone, so LINK points to nothing and there is no file
        // to compare: the two names must be found equal from where the link leads.
        QTest::newRow("through a link to nothing") << QStringList{"--csv", "x", "--cuts", "LINK", "W30"}
                                                   << "--csv and --cuts name the same file";
        // "-" means standard output, which can carry only one of the outputs.
        QTest::newRow("two to standard output") << QStringList{"--csv", "-", "--cuts", "-", "W30"}
                                                << "--csv and --cuts both write to standard output";
    }

    void usageErrorsSayWhatIsWrong()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, told);
        // x is there or not: a link to it tells the same.
        if (QTest::currentDataTag() != QByteArray("through a link to nothing"))
            WriteBytes(job / "x", "old");
        // The target is relative and is resolved from the link's own folder, so LINK leads to x in
        // the job folder.
        fs::create_symlink("x", job / "LINK");
        // The extra --csv gives an output that would otherwise be written, so that the check for
        // out.csv below can show that a usage error stops the run before any writing.
        const Run run = Cutsheets(QStringList{"--csv", "out.csv"} + arguments, job);
        QCOMPARE(run.status, 2);
        QCOMPARE(run.out, QByteArray());
        QCOMPARE(Lines(run.err), (QStringList{"cutsheets: " + told, "Try 'cutsheets --help' for more information."}));
        QVERIFY(!fs::exists(job / "out.csv"));
        // The comparison with a QByteArray compares the characters of the tag; two plain char
        // pointers would be compared as addresses. For the dangling link, x must not have been
        // created through it; in the other rows it must keep its old bytes.
        if (QTest::currentDataTag() == QByteArray("through a link to nothing"))
            QVERIFY(!fs::exists(job / "x"));
        else
            QCOMPARE(ReadBytes(job / "x"), std::string("old"));
    }

    // Lays out W30 with every size spelled out, checks each row and then the whole set of parts,
    // and finally runs again with no sizes given, this time into a file.
    void writesTheLayoutAsCsv()
    {
        // The sizes as the boxes read them, the phone's foot mark too; the
        // defaults written out.
        const Run run = Cutsheets({"--sheet", "48 x 96", "--kerf=1/8", "--trim", "0", "--board", "8\u2019", "--csv",
                                   "-", "W30"},
                                  job);
        QCOMPARE(run.status, 0);
        QCOMPARE(run.err, QByteArray());
        QVERIFY(run.out.endsWith("\r\n"));
        const QStringList lines = Lines(run.out, "\r\n");
        QCOMPARE(lines.value(0), QString::fromLatin1(kHeader));

        // Each part is cut down to the five fields of kW30Parts, leaving out where it was placed,
        // so that the comparison does not depend on the layout chosen.
        QStringList parts;
        for (const QString& line : lines.mid(1)) {
            const Row row = Parse(line);
            parts << QStringLiteral("%1,%2,%3,%4,%5").arg(row.stock, row.thickness, row.part).arg(row.width).arg(row.length);
            QCOMPARE(row.cabinet, QStringLiteral("W30"));
            QCOMPARE(row.number.toInt() >= 1, true);
            // Every part inside its stock, its grain along the stock's length:
            // the back's height (its first size) as every part's length.
            QCOMPARE(row.across, row.part == "Backs" ? row.length : row.width);
            // For the back, listed as 30 by 29.5, across is 29.5 and along is 30. For an end of
            // 11.25 by 30, across is 11.25 and along is 30.
            QCOMPARE(row.along, row.part == "Backs" ? row.width : row.length);
            // The limits 96 and 48 are the full sheet, since the trim is 0; the 8' board is 96
            // long too. A board is as wide as its parts, so nothing can lie beside another and x
            // is exactly 0.
            QVERIFY(row.y >= 0 && row.y + row.along <= 96);
            if (row.stock == "board")
                QCOMPARE(row.x, 0.0);
            else
                QVERIFY(row.x >= 0 && row.x + row.across <= 48);
        }
        // Both lists are sorted before they are compared, so the order of the rows is free, but
        // the count is not: the two equal ends must appear twice.
        QStringList expected = kW30Parts;
        parts.sort();
        expected.sort();
        QCOMPARE(parts, expected);
        // Alone on its stock, a part lies at its corner.
        QVERIFY(lines.contains("sheet,0.25,1,Backs,W30,30,29.5,0,0,29.5,30"));
        QVERIFY(lines.contains("board,0.75,1,Top Rails,W30,2,27,0,0,2,27"));

        // Into a file, the same bytes; nothing on standard output.
        const Run toFile = Cutsheets({"--csv", "job.csv", "W30"}, job);
        QCOMPARE(toFile.status, 0);
        QCOMPARE(toFile.out, QByteArray());
        // The first run spelled out 48 x 96, 1/8, 0 and 8', and this one gives none of them, so
        // equal bytes also show that these are the defaults.
        QCOMPARE(QByteArray::fromStdString(ReadBytes(job / "job.csv")), run.out);
    }

    void withoutAnOutputTellsTheSummary()
    {
        const Run run = Cutsheets({"W30"}, job);
        QCOMPARE(run.status, 0);
        QCOMPARE(Lines(run.out), kW30Summary);
        QCOMPARE(run.err, QByteArray());
    }

    void partsThatFitNoStockAreListedAndNamed()
    {
        // Boards 28 long: the 30" stiles fit none; the rest do.
        const Run run = Cutsheets({"--board", "28", "--csv", "-", "W30"}, job);
        // Status 3 is not a failure to run: the CSV is still written in full, with the parts that
        // fit nothing listed among the others.
        QCOMPARE(run.status, 3);
        const QStringList lines = Lines(run.out, "\r\n");
        QCOMPARE(lines.count("board,0.75,,Stiles,W30,1.5,30,,,,"), 2);
        // A row for an unplaced part leaves its number and its last four fields empty. Just two
        // rows with empty fields means that all the other parts were placed, among them the rails
        // of 27 and the center stile of 26 1/2, which fit a board of 28.
        QCOMPARE(lines.filter(",,").size(), 2);
        QCOMPARE(Lines(run.err), (QStringList{"cutsheets: Stiles 1 1/2 x 30 (W30) FITS NO 3/4\" BOARD 1 1/2 x 28",
                                             "cutsheets: Stiles 1 1/2 x 30 (W30) FITS NO 3/4\" BOARD 1 1/2 x 28"}));
    }

    void aFolderGivesItsCabinetsInTallycutsOrder()
    {
        // b.CBD sorts after a1.cbd without regard to case (in byte order it
        // would come first); other files and the subfolder's are left out.
        const fs::path folder = Folder("JOB");
        savedcabinets::WriteCabinet(folder / "b.CBD", savedcabinets::BaseCabinet("S", 24, 1));
        savedcabinets::WriteCabinet(folder / "a1.cbd", savedcabinets::BaseCabinet("S", 36, 2));
        // This file and OLD/X.CBD hold no cabinet, so reading either would end the run with status
        // 1 instead of the 3 expected below.
        WriteBytes(folder / "notes.txt", "not a cabinet");
        fs::create_directory(folder / "OLD");
        WriteBytes(folder / "OLD" / "X.CBD", "not a cabinet");
        // Boards 12 long: every stile (34 1/2 - 5 1/2 = 29) fits none, and is
        // named in the order of its cabinet.
        const Run run = Cutsheets({"--board", "12", "JOB"}, job);
        QCOMPARE(run.status, 3);
        // B36 is the cabinet in a1.cbd and B24 the one in b.CBD, so the order of these messages
        // shows the order in which the files were taken. Other parts are longer than 12 as well;
        // the filter keeps only the stiles.
        QCOMPARE(Lines(run.err).filter("Stiles 1 1/2 x 29 "),
                 (QStringList{"cutsheets: Stiles 1 1/2 x 29 (B36) FITS NO 3/4\" BOARD 1 1/2 x 12",
                              "cutsheets: Stiles 1 1/2 x 29 (B36) FITS NO 3/4\" BOARD 1 1/2 x 12",
                              "cutsheets: Stiles 1 1/2 x 29 (B24) FITS NO 3/4\" BOARD 1 1/2 x 12",
                              "cutsheets: Stiles 1 1/2 x 29 (B24) FITS NO 3/4\" BOARD 1 1/2 x 12"}));
    }

    void writesTheDiagramsAsAPdf()
    {
        const Run run = Cutsheets({"--pdf", "job.pdf", "W30"}, job);
        QCOMPARE(run.status, 0);
        QCOMPARE(run.out, QByteArray());
        QCOMPARE(run.err, QByteArray());
        const QString file = Q(job / "job.pdf");
        // Landscape Letter.
        const QList<pdfpages::Sheet> sheets = pdfpages::PdfSheets(file);
        // One page for the summary, one for the 1/4" sheet, one for the 3/4" sheet and one for the
        // boards.
        QCOMPARE(sheets.size(), 4);
        for (const pdfpages::Sheet& sheet : sheets) {
            // In points, 72 to the inch: 11 x 72 = 792 wide and 8 1/2 x 72 = 612 high.
            QCOMPARE(sheet.size, QSizeF(792, 612));
            QVERIFY(sheet.inkMargin() >= 17.5);
        }
        const QList<QStringList> pages = pdfpages::PdfPages(file);
        QCOMPARE(pages.size(), 4);
        const QString dash = QString::fromUtf8(" \xe2\x80\x94 ");
        // The yield is the area of the parts over that of the sheet: the back takes 30 x 29 1/2 =
        // 885 of 48 x 96 = 4608 square inches, which is 19.2 percent, shown as 19%.
        QCOMPARE(pages[0].mid(0, 3), (QStringList{"CUTTING DIAGRAMS PAGE 1 OF 4", "SUMMARY",
                                                 "1/4\" SHEET 48 x 96 1 SHEET 1 PART YIELD 19%"}));
        QCOMPARE(pages[1].mid(0, 2),
                 (QStringList{"CUTTING DIAGRAMS PAGE 2 OF 4", "SHEET 1 OF 1" + dash + "1/4\" SHEET 48 x 96"}));
        for (const char* label : {"Backs", "30 x 29 1/2", "W30"})
            QVERIFY2(pages[1].contains(QLatin1String(label)), label);
        QVERIFY(pages[2].contains("SHEET 1 OF 1" + dash + "3/4\" SHEET 48 x 96"));
        // The 1 1/2 parts are 30 + 30 + 26 1/2 + 27 = 113 1/2 long together, more than one board
        // of 96, so they take two. The top rail is 2 wide and needs a board of its own.
        for (const QString& board : {"BOARD 1 OF 2" + dash + "3/4\" BOARD 1 1/2 x 96",
                                     "BOARD 2 OF 2" + dash + "3/4\" BOARD 1 1/2 x 96",
                                     "BOARD 1 OF 1" + dash + "3/4\" BOARD 2 x 96"})
            QVERIFY2(pages[3].contains(board), qPrintable(board));
        // The texts of the page are joined with blanks, so the label is found even when its words
        // are spread over several entries of the list.
        QVERIFY(pages[3].join(' ').contains("Top Rails 2 x 27 W30"));
    }

    // Most rows pair the good cabinet W30 with a bad path, before or after it, so that a readable
    // cabinet cannot make up for a bad one.
    void anErrorWritesNothing_data()
    {
        QTest::addColumn<QStringList>("paths");
        QTest::addColumn<QString>("told");
        QTest::newRow("no saved cabinet") << QStringList{"W30", "BAD/ZERO.cbd"}
                                          << "THE FILE BAD/ZERO.cbd IS NOT A SAVED CABINET. "
                                             "ITS ORIENTATION IS NEITHER BASE NOR OVERHEAD.";
        QTest::newRow("no cabinet file") << QStringList{"W30", "BAD/notes.txt"}
                                         << "THE FILE BAD/notes.txt IS NOT A SAVED CABINET. "
                                            "ITS NAME DOES NOT END IN .CBD.";
        QTest::newRow("a pipe") << QStringList{"BAD/PIPE.cbd", "W30"}
                                << "THE FILE BAD/PIPE.cbd COULD NOT BE READ. IT IS NOT AN ORDINARY FILE.";
        QTest::newRow("missing") << QStringList{"W30", "BAD/GONE.cbd"} << "THE FILE BAD/GONE.cbd DOES NOT EXIST.";
        QTest::newRow("no cabinet found") << QStringList{"BAD/EMPTY"} << "NO SAVED CABINET WAS FOUND IN BAD/EMPTY.";
    }

    void anErrorWritesNothing()
    {
        QFETCH(QStringList, paths);
        QFETCH(QString, told);
        const fs::path folder = Folder("BAD");
        // The message expected for this file faults its orientation, so the program must have got
        // as far as reading that field.
        WriteBytes(folder / "ZERO.cbd", std::string(336, '\0'));
        WriteBytes(folder / "notes.txt", "W30");
        // Nothing ever writes to this pipe, so a program that simply opened it for reading would
        // hang until Cutsheets gives up. The message expected requires the kind of file to be
        // looked at first.
        QCOMPARE(::mkfifo((folder / "PIPE.cbd").c_str(), 0600), 0);
        fs::create_directory(folder / "EMPTY");
        // Both outputs could be written, so their absence afterwards is due to the error in the
        // paths alone.
        const Run run = Cutsheets(QStringList{"--csv", "job.csv", "--pdf", "job.pdf"} + paths, job);
        QCOMPARE(run.status, 1);
        QCOMPARE(run.out, QByteArray());
        QCOMPARE(Lines(run.err), QStringList{"cutsheets: " + told});
        QVERIFY(!fs::exists(job / "job.csv"));
        QVERIFY(!fs::exists(job / "job.pdf"));
    }

    void aFileThatCannotBeOpenedSaysWhy()
    {
        // As an ordinary user: root reads any file.
        fs::permissions(job, fs::perms::all);
        // The other user must be able to pass through both folders. Otherwise the refusal could
        // come from a folder instead of the file.
        fs::permissions(job / "W30", fs::perms::all);
        fs::permissions(job / "W30" / "W30.cbd", fs::perms::none);
        // When the tests do not run as root there is no user to change to and no need: the file's
        // mode already bars its owner.
        const Run run = Cutsheets({"W30/W30.cbd"}, job, ::geteuid() == 0);
        QCOMPARE(run.status, 1);
        QCOMPARE(Lines(run.err), QStringList{"cutsheets: THE FILE W30/W30.cbd COULD NOT BE READ. "
                                             "YOU DO NOT HAVE PERMISSION TO OPEN IT."});
        fs::permissions(job / "W30" / "W30.cbd", fs::perms::owner_read | fs::perms::owner_write);
    }

    void anOutputThatCannotBeWrittenSaysWhy_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("told");
        // OUT is an ordinary file that the test makes, and GONE is never made, so the two rows
        // reach two different reasons for a path that leads nowhere.
        QTest::newRow("a file for a folder")
            << QStringList{"--csv", "OUT/job.csv"}
            << "THE FILE OUT/job.csv COULD NOT BE SAVED. THERE IS A FILE WHERE A FOLDER SHOULD BE.";
        QTest::newRow("no folder") << QStringList{"--cuts", "GONE/cuts.csv"}
                                   << "THE FILE GONE/cuts.csv COULD NOT BE SAVED. THE FOLDER NO LONGER EXISTS.";
    }

    void anOutputThatCannotBeWrittenSaysWhy()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, told);
        WriteBytes(job / "OUT", "a file where a folder should be");
        const Run run = Cutsheets(arguments + QStringList{"W30"}, job);
        QCOMPARE(run.status, 1);
        QCOMPARE(Lines(run.err), QStringList{"cutsheets: " + told});
    }

    // Standard output that cannot take the PDF names the PDF.
    void standardOutputThatFailsNamesWhatItCouldNotTake_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("what");
        QTest::newRow("csv") << "--csv" << "CSV";
        QTest::newRow("pdf") << "--pdf" << "PDF";
        QTest::newRow("cuts") << "--cuts" << "CUTS";
    }

    // Standard output goes to /dev/full, a device that refuses every write for lack of space. The
    // program must notice this, end with status 1 and name the output it was writing.
    void standardOutputThatFailsNamesWhatItCouldNotTake()
    {
        QFETCH(QString, option);
        QFETCH(QString, what);
        const Run run = Cutsheets({option, "-", "W30"}, job, false, QStringLiteral("/dev/full"));
        QCOMPARE(run.status, 1);
        QCOMPARE(Lines(run.err),
                 QStringList{"cutsheets: THE " + what + " COULD NOT BE WRITTEN TO STANDARD OUTPUT. THE DISK IS FULL."});
    }

    // A pantry, 84 high: its back 77 3/4 high and 23 1/2 wide stands on a
    // 48 x 96 sheet with its height along the sheet's length, as its ends do.
    void aPantrysBackRunsUpTheSheet()
    {
        savedcabinets::AlsoTyped pantry;
        pantry.CABHGT = 84;
        savedcabinets::WriteCabinet(Folder("PANTRY") / "B24.cbd", savedcabinets::BaseCabinet("S", 24, 1, 0, pantry));
        const Run run = Cutsheets({"--csv", "-", "PANTRY"}, job);
        QCOMPARE(run.err, QByteArray());
        QCOMPARE(run.status, 0);
        const QStringList backs = Lines(run.out, "\r\n").filter(",Backs,");
        QCOMPARE(backs.size(), 1);
        const Row back = Parse(backs.first());
        // The width column holds the back's height, as for W30. Its other size follows the same
        // rule as there: 24 - 2 x 3/4 + 2 x 1/2 = 23 1/2.
        QCOMPARE(back.width, 77.75);
        QCOMPARE(back.length, 23.5);
        // Across the sheet, 77 3/4 would not fit in 48, so the back can only stand along the
        // length.
        QCOMPARE(back.along, 77.75);
        QCOMPARE(back.across, 23.5);
        QVERIFY(back.y + back.along <= 96);
    }

    // --drawer-bottoms sets their thickness as the window's DRAWER BOTTOMS
    // does: of 1/2, they join the drawer sides and ends.
    void drawerBottomsOfTheThicknessSet()
    {
        savedcabinets::WriteCabinet(Folder("B36") / "B36.cbd", savedcabinets::BaseCabinet("S", 36, 2));
        const Run run = Cutsheets({"--drawer-bottoms", "1/2", "--csv", "-", "B36"}, job);
        QCOMPARE(run.status, 0);
        const QStringList lines = Lines(run.out, "\r\n");
        QStringList drawerParts, quarterInch;
        for (const QString& line : lines.mid(1)) {
            const Row row = Parse(line);
            // The blank belongs to the prefix. The thickness is put in front of the name so that a
            // drawer part in the wrong stock shows in the comparison below.
            if (row.part.startsWith("Drawer "))
                drawerParts << row.thickness + " " + row.part;
            if (row.thickness == "0.25")
                quarterInch << row.part;
        }
        drawerParts.removeDuplicates();
        drawerParts.sort();
        QCOMPARE(drawerParts, (QStringList{"0.5 Drawer Bottoms", "0.5 Drawer Ends", "0.5 Drawer Sides"}));
        // Duplicates were not removed from this list, so it also says that there is exactly one
        // back. A drawer bottom left at the default 1/4 would appear here.
        QCOMPARE(quarterInch, QStringList{"Backs"});
        // The box's ends keep their name.
        QCOMPARE(lines.filter(",Ends,").size(), 2);
    }

    // The cuts as CSV, into a file or to standard output, as the summary's
    // sheets and boards number them.
    void writesTheCuts()
    {
        // Two outputs at once, one to standard output and one to a file; the standard output must
        // then hold the cuts alone.
        const Run run = Cutsheets({"--cuts", "-", "--csv", "parts.csv", "W30"}, job);
        QCOMPARE(run.status, 0);
        QCOMPARE(run.err, QByteArray());
        const QStringList lines = Lines(run.out, "\r\n");
        QCOMPARE(lines.value(0), QString::fromLatin1(kCutsHeader));
        QVERIFY(lines.size() > 1);
        for (const QString& line : lines.mid(1)) {
            const QStringList f = line.split(QLatin1Char(','));
            QCOMPARE(f.size(), 8);
            QVERIFY2(f[0] == "sheet" || f[0] == "board", qPrintable(line));
            QVERIFY2(f[4] == "rip" || f[4] == "crosscut", qPrintable(line));
            QVERIFY(f[3].toInt() >= 1);
        }
        // The 1/4" sheet holds the back alone, 29 1/2 across and 30 along:
        // a rip beside it and a crosscut above it free it.
        QCOMPARE(lines.filter(QRegularExpression("^sheet,0.25,1,")).size(), 2);
        // This run asks for the cuts only, so equal bytes show that they do not depend on which
        // other outputs are written.
        const Run toFile = Cutsheets({"--cuts", "cuts.csv", "W30"}, job);
        QCOMPARE(toFile.status, 0);
        QCOMPARE(QByteArray::fromStdString(ReadBytes(job / "cuts.csv")), run.out);
        QVERIFY(fs::exists(job / "parts.csv"));
    }

    // No output in the place of a cabinet: one read (the same file, by any
    // path or link) or any saved cabinet. Nothing is written.
    void anOutputNeverReplacesACabinet_data()
    {
        // The first three rows lead to the cabinet being read by its own path, by another spelling
        // and through a link. K2.cbd is not among the paths given, and the message for it differs.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("told");
        QTest::newRow("a cabinet read") << QStringList{"--pdf", "W30/W30.cbd", "W30"}
                                        << "--pdf W30/W30.cbd is one of the saved cabinets read";
        QTest::newRow("by another path") << QStringList{"--csv", "./W30/W30.cbd", "W30/W30.cbd"}
                                         << "--csv ./W30/W30.cbd is one of the saved cabinets read";
        QTest::newRow("through a link") << QStringList{"--cuts", "LINK", "W30"}
                                        << "--cuts LINK is one of the saved cabinets read";
        QTest::newRow("a cabinet not read") << QStringList{"--csv", "K2.cbd", "W30"}
                                            << "--csv K2.cbd is a saved cabinet";
    }

    void anOutputNeverReplacesACabinet()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, told);
        savedcabinets::WriteCabinet(job / "K2.cbd", savedcabinets::BaseCabinet("S", 36, 2));
        fs::create_symlink("W30/W30.cbd", job / "LINK");
        // The bytes are taken before the run, so that afterwards an overwritten cabinet shows, not
        // just a deleted one.
        const std::string w30 = ReadBytes(job / "W30" / "W30.cbd");
        const std::string k2 = ReadBytes(job / "K2.cbd");
        // The --pdf in front is a harmless output that must not be written either. The first row
        // gives --pdf again, and its value then takes the place of this one.
        const Run run = Cutsheets(QStringList{"--pdf", "job.pdf"} + arguments, job);
        // Status 2, as for other usage errors, and not the 1 of a file that could not be written.
        QCOMPARE(run.status, 2);
        QCOMPARE(Lines(run.err), (QStringList{"cutsheets: " + told, "Try 'cutsheets --help' for more information."}));
        QCOMPARE(ReadBytes(job / "W30" / "W30.cbd"), w30);
        QCOMPARE(ReadBytes(job / "K2.cbd"), k2);
        QVERIFY(!fs::exists(job / "job.pdf"));
    }

    // An output that cannot be written leaves every old output as it was,
    // whichever it is, and no temporary file.
    void anErrorLeavesEveryOutputAsItWas_data()
    {
        // In each row one output goes to a folder that is really a file, while the others could be
        // written. When the PDF fails, the CSV and the cuts must still hold their old bytes, which
        // rules out finishing one output before the next is known to succeed.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("told");
        QTest::newRow("the csv fails") << QStringList{"--pdf", "job.pdf", "--csv", "OUT/job.csv"}
                                       << "THE FILE OUT/job.csv COULD NOT BE SAVED. "
                                          "THERE IS A FILE WHERE A FOLDER SHOULD BE.";
        QTest::newRow("the pdf fails") << QStringList{"--csv", "job.csv", "--cuts", "cuts.csv", "--pdf", "OUT/job.pdf"}
                                       << "THE FILE OUT/job.pdf COULD NOT BE SAVED. "
                                          "THERE IS A FILE WHERE A FOLDER SHOULD BE.";
        QTest::newRow("the cuts fail") << QStringList{"--csv", "job.csv", "--pdf", "job.pdf", "--cuts", "OUT/c.csv"}
                                       << "THE FILE OUT/c.csv COULD NOT BE SAVED. "
                                          "THERE IS A FILE WHERE A FOLDER SHOULD BE.";
    }

    void anErrorLeavesEveryOutputAsItWas()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, told);
        WriteBytes(job / "OUT", "a file where a folder should be");
        // Each file gets its own name as content, so a mix-up between them would show as well as
        // an overwrite.
        for (const char* old : {"job.csv", "job.pdf", "cuts.csv"})
            WriteBytes(job / old, std::string("old ") + old);
        const Run run = Cutsheets(arguments + QStringList{"W30"}, job);
        QCOMPARE(run.status, 1);
        QCOMPARE(Lines(run.err), QStringList{"cutsheets: " + told});
        for (const char* old : {"job.csv", "job.pdf", "cuts.csv"})
            QCOMPARE(ReadBytes(job / old), std::string("old ") + old);
        QCOMPARE(TemporaryFilesIn(job), QStringList());
    }

    // A signal that comes while the outputs are written leaves them as they
    // were and no temporary file, and ends the command as it would have.
    void aSignalWhileWritingLeavesNoTemporaryFile_data()
    {
        // `at` counts the outputs from 1. The rows strike at the first, at a middle stage with one
        // output already prepared, and at the last of three, when two temporary files may be
        // waiting.
        QTest::addColumn<QStringList>("outputs");
        QTest::addColumn<int>("signal");
        QTest::addColumn<int>("at");
        const QStringList two{"--csv", "job.csv", "--pdf", "job.pdf"};
        QTest::newRow("SIGINT, the first of two") << two << int(SIGINT) << 1;
        QTest::newRow("SIGTERM, the second of two") << two << int(SIGTERM) << 2;
        QTest::newRow("SIGHUP, the last of three") << two + QStringList{"--cuts", "cuts.csv"} << int(SIGHUP) << 3;
    }

    void aSignalWhileWritingLeavesNoTemporaryFile()
    {
        QFETCH(QStringList, outputs);
        QFETCH(int, signal);
        QFETCH(int, at);
        for (const char* old : {"job.csv", "job.pdf", "cuts.csv"})
            WriteBytes(job / old, std::string("old ") + old);
        // The result must be the signal itself, so the program may not tidy up and then leave with
        // an ordinary exit status: whoever started it has to see that the signal ended it.
        QCOMPARE(SignalThatEnded(outputs + QStringList{"W30"}, job, signal, at), signal);
        QCOMPARE(TemporaryFilesIn(job), QStringList());
        for (const char* old : {"job.csv", "job.pdf", "cuts.csv"})
            QCOMPARE(ReadBytes(job / old), std::string("old ") + old);
        // Without the signal, every one is written.
        QCOMPARE(SignalThatEnded(outputs + QStringList{"W30"}, job, signal, 99), 0);
        // The old content began with "old ", so these beginnings show that both files were
        // replaced. They are also what tells a real run from a child that never started, since
        // SignalThatEnded gives 0 for both. Only these two outputs are asked for in every row.
        QVERIFY(ReadBytes(job / "job.csv").starts_with(kHeader));
        QVERIFY(ReadBytes(job / "job.pdf").starts_with("%PDF"));
    }

    // A folder's .cbd entry that cannot be read is told as a file named is,
    // never passed over: nothing is laid out from a short job.
    void aFolderEntryThatCannotBeReadIsNamed_data()
    {
        // `entry` picks what the test puts in the place of K2.cbd, and `why` is the reason the
        // message must end with.
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("why");
        QTest::newRow("a link to nothing") << "nothing" << "IT IS A LINK TO A FILE THAT DOES NOT EXIST.";
        QTest::newRow("links in a loop") << "loop" << "TOO MANY LEVELS OF SYMBOLIC LINKS.";
        QTest::newRow("a pipe") << "pipe" << "IT IS NOT AN ORDINARY FILE.";
        QTest::newRow("no permission") << "unreadable" << "YOU DO NOT HAVE PERMISSION TO OPEN IT.";
    }

    void aFolderEntryThatCannotBeReadIsNamed()
    {
        QFETCH(QString, entry);
        QFETCH(QString, why);
        const fs::path folder = Folder("JOB");
        savedcabinets::WriteCabinet(folder / "A.cbd", savedcabinets::BaseCabinet("S", 36, 2));
        // A.cbd beside it is a good cabinet. If the bad entry were passed over, the run would lay
        // out A.cbd and end without this error.
        const fs::path bad = folder / "K2.cbd";
        if (entry == "nothing")
            fs::create_symlink("GONE.cbd", bad);
        else if (entry == "loop")
            fs::create_symlink("K2.cbd", bad);
        else if (entry == "pipe")
            QCOMPARE(::mkfifo(bad.c_str(), 0666), 0);
        else
            savedcabinets::WriteCabinet(bad, savedcabinets::BaseCabinet("S", 24, 1));
        // As an ordinary user: root reads any file. Sticky, as a folder
        // others write should be, so that the links the test made are followed.
        for (const fs::path& open : {job, folder})
            fs::permissions(open, fs::perms::all | fs::perms::sticky_bit);
        // Only in this row do permissions matter for the files: K2.cbd is closed to everyone, and
        // A.cbd is opened to everyone so that the message can only be about K2.cbd.
        if (entry == "unreadable") {
            fs::permissions(bad, fs::perms::none);
            fs::permissions(folder / "A.cbd", fs::perms::all);
        }
        const QString told = "cutsheets: THE FILE JOB/K2.cbd COULD NOT BE READ. " + why;
        // Once through the folder and once by its own name, with the same message expected for
        // both. The job folder is open for writing, so the absence of job.csv comes from the error
        // and not from its permissions.
        for (const QStringList& paths : {QStringList{"JOB"}, QStringList{"JOB/K2.cbd"}}) {
            const Run run = Cutsheets(QStringList{"--csv", "job.csv"} + paths, job, ::geteuid() == 0);
            QCOMPARE(run.status, 1);
            QCOMPARE(Lines(run.err), QStringList{told});
            QVERIFY(!fs::exists(job / "job.csv"));
        }
    }

    // Control characters of a cabinet ID or a file name never reach the
    // terminal: they are shown as escapes.
    void controlCharactersAreShownAsEscapes()
    {
        orbeny::CabinetFileRecord cabinet = savedcabinets::BaseCabinet("S", 36, 2);
        // ESC ] 0 ; x BEL would set the title of many terminals, and the ESC [2J in the file name
        // further down would clear the screen. The expected messages show each control character
        // as \x and two capital hex digits, with the printable characters after it left as they
        // are.
        cabinet.CabinetId = std::string("K\x1b]0;x\x07");
        const fs::path folder = Folder("ODD");
        savedcabinets::WriteCabinet(folder / "K1.cbd", cabinet);
        // Boards 12 long: the stiles fit none, and are named with their cabinet.
        const Run summary = Cutsheets({"--board", "12", "ODD"}, job);
        QCOMPARE(summary.status, 3);
        QVERIFY(Lines(summary.err).contains("cutsheets: Stiles 1 1/2 x 29 (K\\x1B]0;x\\x07) FITS NO 3/4\" BOARD 1 1/2 x 12"));
        QVERIFY(Lines(summary.out).contains("  Stiles 1 1/2 x 29 (K\\x1B]0;x\\x07) FITS NO 3/4\" BOARD 1 1/2 x 12"));
        // The name comes straight from the command line and no such file exists, so the message
        // has only the argument to show.
        const Run missing = Cutsheets({"--csv", "-", "ODD/K\x1b[2J.cbd"}, job);
        QCOMPARE(missing.status, 1);
        QCOMPARE(Lines(missing.err), QStringList{"cutsheets: THE FILE ODD/K\\x1B[2J.cbd DOES NOT EXIST."});
        // The third way in is an option's value, repeated in quotes by the usage error.
        const Run usage = Cutsheets({"--kerf", "\x1b]x", "ODD"}, job);
        QCOMPARE(usage.status, 2);
        QCOMPARE(Lines(usage.err).value(0), QStringLiteral("cutsheets: --kerf: \"\\x1B]x\" cannot be read as a size"));
        // Looks at every byte of both streams of the three runs. The cast matters where char is
        // signed: bytes of UTF-8 text from 0x80 up would be negative and would count as below
        // 0x20. A line feed is the only control character let through; no CSV reaches these
        // streams, so no carriage return is due.
        for (const Run* run : {&summary, &missing, &usage})
            for (const char c : run->out + run->err)
                QVERIFY2(static_cast<unsigned char>(c) >= 0x20 || c == '\n', "a control character written raw");
    }
};

// Supplies main, which creates the application object and runs the slots. The moc file is included
// below it because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(CutsheetsTest)

#include "process_cutsheets.moc"
