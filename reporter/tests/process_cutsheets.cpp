// cutsheets run as scripts run it: a process of its own without a display,
// its exit status, what it writes on standard output and standard error,
// and the CSV and PDF files it writes.
#include <QProcess>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include "common/testsupport/pdfpages.h"
#include "common/testsupport/uitest.h"
#include "main/testsupport/savedcabinets.h"
#include "reporter/tests/w30summary.h"

using namespace uitest;

namespace {

constexpr const char* kHeader = "stock,thickness,number,part,cabinet,width,length,x,y,across,along";

struct Run {
    int status = -1;
    QByteArray out;
    QByteArray err;
};

// cutsheets with the arguments, in `folder`, on Letter paper, where no
// display could be opened: the program needs none.
Run Cutsheets(const QStringList& arguments, const fs::path& folder, bool asOrdinaryUser = false)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.insert(QStringLiteral("PAPERSIZE"), QStringLiteral("letter"));
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(Q(folder));
    if (asOrdinaryUser)
        process.setChildProcessModifier([] {
            if (::setgid(65534) != 0 || ::setuid(65534) != 0)
                ::_exit(99);
        });
    process.start(QStringLiteral(CUTSHEETS), arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return {};
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

QStringList Lines(const QByteArray& text, const char* end = "\n")
{
    QStringList lines = QString::fromUtf8(text).split(QString::fromLatin1(end));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

struct Row {
    QString stock, thickness, number, part, cabinet;
    double width = 0, length = 0, x = 0, y = 0, across = 0, along = 0;
};

Row Parse(const QString& line)
{
    const QStringList f = line.split(QLatin1Char(','));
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

class CutsheetsTest : public QObject {
    Q_OBJECT

private:
    fs::path job;

    fs::path Folder(const char* name)
    {
        const fs::path folder = job / name;
        fs::create_directories(folder);
        return folder;
    }

private slots:
    void init()
    {
        job = FreshJobFolder();
        savedcabinets::WriteCabinet(Folder("W30") / "W30.cbd", savedcabinets::OverheadCabinet("S", 30, 2, 30));
    }

    void helpSaysHowToUseIt()
    {
        const Run run = Cutsheets({"--help"}, job);
        QCOMPARE(run.status, 0);
        QCOMPARE(run.err, QByteArray());
        const QString help = QString::fromUtf8(run.out);
        QVERIFY(help.startsWith("Usage: cutsheets [OPTION]... PATH...\n"));
        for (const char* said : {"--sheet WxL", "--kerf K", "--trim T", "--board L", "--rotate", "--csv FILE",
                                 "--pdf FILE", "--help", kHeader, "(default 48x96", "(default 1/8)", "(default 0)",
                                 "(default 96)", "Exit status:", "  0  every part was laid out", "  1  error",
                                 "  2  usage error", "  3  some part fits no stock"})
            QVERIFY2(help.contains(QLatin1String(said)), said);
    }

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
                                         << "--kerf -1/8: THE KERF CANNOT BE LESS THAN 0.";
        QTest::newRow("one size for a sheet") << QStringList{"--sheet", "48", "W30"}
                                              << "--sheet: \"48\" is not a width and a length, such as 48x96";
        QTest::newRow("a sheet of no width") << QStringList{"--sheet", "0x96", "W30"}
                                             << "--sheet 0: THE SHEET WIDTH MUST BE MORE THAN 0.";
        QTest::newRow("no board") << QStringList{"--board", "0", "W30"}
                                  << "--board 0: THE BOARD LENGTH MUST BE MORE THAN 0.";
        QTest::newRow("a flag with a value") << QStringList{"--rotate=yes", "W30"} << "--rotate takes no value";
        QTest::newRow("unknown option") << QStringList{"-x", "W30"} << "unknown option -x";
        QTest::newRow("one file for both") << QStringList{"--csv", "a", "--pdf", "a", "W30"}
                                           << "--csv and --pdf name the same file";
    }

    void usageErrorsSayWhatIsWrong()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, told);
        const Run run = Cutsheets(QStringList{"--csv", "out.csv"} + arguments, job);
        QCOMPARE(run.status, 2);
        QCOMPARE(run.out, QByteArray());
        QCOMPARE(Lines(run.err), (QStringList{"cutsheets: " + told, "Try 'cutsheets --help' for more information."}));
        QVERIFY(!fs::exists(job / "out.csv"));
    }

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

        QStringList parts;
        for (const QString& line : lines.mid(1)) {
            const Row row = Parse(line);
            parts << QStringLiteral("%1,%2,%3,%4,%5").arg(row.stock, row.thickness, row.part).arg(row.width).arg(row.length);
            QCOMPARE(row.cabinet, QStringLiteral("W30"));
            QCOMPARE(row.number.toInt() >= 1, true);
            // Every part inside its stock, its grain along the stock's length.
            QCOMPARE(row.across, row.width);
            QCOMPARE(row.along, row.length);
            QVERIFY(row.y >= 0 && row.y + row.along <= 96);
            if (row.stock == "board")
                QCOMPARE(row.x, 0.0);
            else
                QVERIFY(row.x >= 0 && row.x + row.across <= 48);
        }
        QStringList expected = kW30Parts;
        parts.sort();
        expected.sort();
        QCOMPARE(parts, expected);
        // Alone on its stock, a part lies at its corner.
        QVERIFY(lines.contains("sheet,0.25,1,Backs,W30,30,29.5,0,0,30,29.5"));
        QVERIFY(lines.contains("board,0.75,1,Top Rails,W30,2,27,0,0,2,27"));

        // Into a file, the same bytes; nothing on standard output.
        const Run toFile = Cutsheets({"--csv", "job.csv", "W30"}, job);
        QCOMPARE(toFile.status, 0);
        QCOMPARE(toFile.out, QByteArray());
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
        QCOMPARE(run.status, 3);
        const QStringList lines = Lines(run.out, "\r\n");
        QCOMPARE(lines.count("board,0.75,,Stiles,W30,1.5,30,,,,"), 2);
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
        WriteBytes(folder / "notes.txt", "not a cabinet");
        fs::create_directory(folder / "OLD");
        WriteBytes(folder / "OLD" / "X.CBD", "not a cabinet");
        // Boards 10 long: every stile (34 1/2 - 5 1/2 = 29) fits none, and is
        // named in the order of its cabinet.
        const Run run = Cutsheets({"--board", "10", "JOB"}, job);
        QCOMPARE(run.status, 3);
        QCOMPARE(Lines(run.err).filter("Stiles 1 1/2 x 29 "),
                 (QStringList{"cutsheets: Stiles 1 1/2 x 29 (B36) FITS NO 3/4\" BOARD 1 1/2 x 10",
                              "cutsheets: Stiles 1 1/2 x 29 (B36) FITS NO 3/4\" BOARD 1 1/2 x 10",
                              "cutsheets: Stiles 1 1/2 x 29 (B24) FITS NO 3/4\" BOARD 1 1/2 x 10",
                              "cutsheets: Stiles 1 1/2 x 29 (B24) FITS NO 3/4\" BOARD 1 1/2 x 10"}));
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
        QCOMPARE(sheets.size(), 4);
        for (const pdfpages::Sheet& sheet : sheets) {
            QCOMPARE(sheet.size, QSizeF(792, 612));
            QVERIFY(sheet.inkMargin() >= 17.5);
        }
        const QList<QStringList> pages = pdfpages::PdfPages(file);
        QCOMPARE(pages.size(), 4);
        const QString dash = QString::fromUtf8(" \xe2\x80\x94 ");
        QCOMPARE(pages[0].mid(0, 3), (QStringList{"CUTTING DIAGRAMS PAGE 1 OF 4", "SUMMARY",
                                                 "1/4\" SHEET 48 x 96 1 SHEET 1 PART YIELD 19%"}));
        QCOMPARE(pages[1].mid(0, 2),
                 (QStringList{"CUTTING DIAGRAMS PAGE 2 OF 4", "SHEET 1 OF 1" + dash + "1/4\" SHEET 48 x 96"}));
        for (const char* label : {"Backs", "30 x 29 1/2", "W30"})
            QVERIFY2(pages[1].contains(QLatin1String(label)), label);
        QVERIFY(pages[2].contains("SHEET 1 OF 1" + dash + "3/4\" SHEET 48 x 96"));
        for (const QString& board : {"BOARD 1 OF 2" + dash + "3/4\" BOARD 1 1/2 x 96",
                                     "BOARD 2 OF 2" + dash + "3/4\" BOARD 1 1/2 x 96",
                                     "BOARD 1 OF 1" + dash + "3/4\" BOARD 2 x 96"})
            QVERIFY2(pages[3].contains(board), qPrintable(board));
        QVERIFY(pages[3].join(' ').contains("Top Rails 2 x 27 W30"));
    }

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
        WriteBytes(folder / "ZERO.cbd", std::string(336, '\0'));
        WriteBytes(folder / "notes.txt", "W30");
        QCOMPARE(::mkfifo((folder / "PIPE.cbd").c_str(), 0600), 0);
        fs::create_directory(folder / "EMPTY");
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
        fs::permissions(job / "W30", fs::perms::all);
        fs::permissions(job / "W30" / "W30.cbd", fs::perms::none);
        const Run run = Cutsheets({"W30/W30.cbd"}, job, ::geteuid() == 0);
        QCOMPARE(run.status, 1);
        QCOMPARE(Lines(run.err), QStringList{"cutsheets: THE FILE W30/W30.cbd COULD NOT BE READ. "
                                             "YOU DO NOT HAVE PERMISSION TO OPEN IT."});
        fs::permissions(job / "W30" / "W30.cbd", fs::perms::owner_read | fs::perms::owner_write);
    }

    void anOutputThatCannotBeWrittenSaysWhy()
    {
        WriteBytes(job / "OUT", "a file where a folder should be");
        const Run run = Cutsheets({"--csv", "OUT/job.csv", "W30"}, job);
        QCOMPARE(run.status, 1);
        QCOMPARE(Lines(run.err), QStringList{"cutsheets: THE FILE OUT/job.csv COULD NOT BE SAVED. "
                                             "THERE IS A FILE WHERE A FOLDER SHOULD BE."});
    }
};

QTEST_MAIN(CutsheetsTest)

#include "process_cutsheets.moc"
