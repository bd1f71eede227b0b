// The accessories' lists through a real print service: a Tallycut master list
// and a vevora parts list, each over a job folder with one saved base
// cabinet, arrive as one portrait page from the PDF queue that
// scripts/setup.sh sets up for ./test, a queue that refuses jobs gives the
// printer error once, and each comes out on the paper of a queue whose
// default is A4 with all its print a quarter inch inside the sheet. The
// queue keeps a printout for the user who printed it alone. Skipped, with
// the reason, where that print service is not running.
#include <QFile>
#include <QProcess>
#include <QTest>

#include <filesystem>
#include <memory>

#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include "common/core/cabinetrecord.h"
#include "common/platform/application.h"
#include "common/platform/printer.h"
#include "common/testsupport/fixedsystem.h"
#include "common/testsupport/messagerecorder.h"
#include "common/testsupport/pdfpages.h"
#include "common/testsupport/printqueues.h"
#include "common/testsupport/core/childprocess.h"
#include "common/testsupport/uitest.h"
#include "main/testsupport/savedcabinets.h"
#include "paneldoors/core/panelrecords.h"
#include "paneldoors/tests/vevorarecords.h"
#include "paneldoors/vevoraprogram.h"
#include "reporter/tallycutprogram.h"

using namespace printqueues;

class AccessoriesPrintCupsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (const QString missing = PdfQueueMissing(); !missing.isEmpty()) QSKIP(qPrintable(missing));
    }
    void cleanup()
    {
        tallycut_.reset();
        vevora_.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // One list of each accessory arrives from the PDF queue; the refusing
    // queue then gives the printer error once.
    void listsArriveAndARefusedOneIsReportedOnce_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("kind");  // of the printout, as its title names it
        QTest::newRow("tallycut master list") << "tallycut" << "cutlist";
        QTest::newRow("vevora parts list") << "vevora" << "door cutlist";
    }

    void listsArriveAndARefusedOneIsReportedOnce()
    {
        QFETCH(QString, program);
        QFETCH(QString, kind);
        const QString job = RunName("J");
        QWidget* window = listOf(program, job);
        QVERIFY(window);

        qputenv("PRINTER", kPdfQueue);
        orbeny::MessageRecorder messages;
        uitest::Click(window, "PRINT");
        QCOMPARE(messages.texts(), QStringList());  // no printer error, no PDF of our own
        QTRY_VERIFY_WITH_TIMEOUT(!ArrivedPdf(program, kind, job).isEmpty(), 60000);
        // The queue's conversion keeps the letters' shapes but not which
        // letters they are, so the text is not read back here: each
        // program's own test reads its printout's text from the PDF of a
        // computer without a printer.
        const QString pdf = ArrivedPdf(program, kind, job);
        QCOMPARE(pdfpages::PdfPages(pdf).size(), 1);
        const PdfPage page = *FirstPage(pdf);
        QVERIFY2(!page.landscape(), qPrintable(page.text()));

        qputenv("PRINTER", kRefusingQueue);
        uitest::Click(window, "PRINT");
        QCOMPARE(messages.texts(), QStringList({QString::fromLatin1(orbeny::kPrinterErrorText)}));
        QCOMPARE(messages.messages()[0].title, QString::fromLatin1(orbeny::kPrinterErrorTitle));
        QVERIFY(uitest::Shown("CUTLIST"));
    }

    // Each list on the A4 queue's paper. The PDF the queue makes shows what
    // a printer would print: a page of another size would be fitted onto the
    // paper, its print moved and cut at the edges.
    void listsAreOnTheQueuesPaper_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("kind");
        QTest::newRow("A4: Tallycut master list") << "tallycut" << "cutlist";
        QTest::newRow("A4: vevora parts list") << "vevora" << "door cutlist";
    }

    void listsAreOnTheQueuesPaper()
    {
        QFETCH(QString, program);
        QFETCH(QString, kind);
        const std::optional<orbeny::PrintDestination> used = UseQueue(kA4Queue);
        if (!used) QSKIP("The queue ORBENY_PDF_A4 is missing: run ./test.");
        const QString mismatch = PaperMismatch(*used, kA4, QMarginsF());
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));

        const QString name = RunName("P");
        QWidget* window = listOf(program, name);
        QVERIFY(window);
        orbeny::MessageRecorder messages;
        uitest::Click(window, "PRINT");
        QCOMPARE(messages.texts(), QStringList());  // no printer error, no PDF of our own
        CheckArrivedOnPaper({{program, kind}}, name, kA4, QMarginsF());
    }

    // A printout of the test queues is its user's alone: in a folder of the
    // user's that no one else may enter, itself readable by its owner only.
    // Printed by one ordinary user, the other user of the shop cannot read it.
    void printoutIsItsOwnersAlone()
    {
        if (::geteuid() != 0) QSKIP("Needs root, to print as one ordinary user and read as another.");
        const QString subject = RunName("O");
        QCOMPARE(AsUser(childprocess::kUserId, "lp", {"-d", kPdfQueue, "-t", "suite owner " + subject + " 1"},
                        "a printout of one user\n"),
                 0);
        QString pdf;
        QTRY_VERIFY_WITH_TIMEOUT(!(pdf = ArrivedPdf("suite", "owner", subject, childprocess::kUserId)).isEmpty(),
                                 60000);
        for (const QString& path : {pdf, PdfFolder(childprocess::kUserId)}) {
            struct stat status {};
            QCOMPARE(::stat(QFile::encodeName(path).constData(), &status), 0);
            QCOMPARE(status.st_uid, childprocess::kUserId);
            QVERIFY2((status.st_mode & 077) == 0, qPrintable(path + QStringLiteral(": mode %1").arg(status.st_mode, 0, 8)));
        }
        QCOMPARE(AsUser(childprocess::kUserId, "head", {"-c", "1", pdf}), 0);
        QVERIFY(AsUser(childprocess::kOtherUserId, "head", {"-c", "1", pdf}) != 0);
    }

private:
    // The exit status of `command` run as `user`, with `input` on its
    // standard input; -1 when it could not be run.
    static int AsUser(uid_t user, const QString& command, const QStringList& arguments, const QByteArray& input = {})
    {
        QProcess process;
        // Only system calls here: the modifier runs on a small stack of Qt's.
        process.setChildProcessModifier([user] {
            if (::setgroups(0, nullptr) != 0 || ::setgid(childprocess::kGroupId) != 0 || ::setuid(user) != 0)
                ::_exit(126);
        });
        process.start(command, arguments);
        if (!process.waitForStarted()) return -1;
        process.write(input);
        process.closeWriteChannel();
        if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit) return -1;
        return process.exitCode();
    }

    // The list of the program ("tallycut" or "vevora") for job `job`.
    QWidget* listOf(const QString& program, const QString& job)
    {
        return program == QLatin1String("tallycut") ? tallycutMasterList(job) : vevoraPartsList(job);
    }

    // On the accessory's selection window: the job name typed, the job
    // folder's `file` listed, the list chosen (`choice`, where the program
    // has a choice of lists) and the list made: the list window, or nullptr.
    static QWidget* ListJob(const char* selectionName, const QString& job, const QString& file,
                            const char* choice = nullptr)
    {
        QWidget* selection = uitest::Shown(selectionName);
        if (!selection || !QTest::qWaitForWindowExposed(selection)) return nullptr;
        uitest::TypeInto(selection, "NEWJOBNAME", job);
        uitest::ClickItem(selection, "File1", file);
        uitest::Click(selection, "ADDALL");
        if (choice) uitest::Click(selection, choice);
        uitest::Click(selection, "PROCESS");
        return uitest::Shown("CUTLIST");
    }

    // Tallycut as its main() starts it, over a job folder with one saved base
    // cabinet: the master list of its doors and drawer fronts for job `job`.
    QWidget* tallycutMasterList(const QString& job)
    {
        orbeny::InitApplication(*qApp, QStringLiteral("tallycut"));
        const std::filesystem::path folder = uitest::FreshJobFolder();
        savedcabinets::WriteCabinet(folder / "B1.cbd", savedcabinets::BaseCabinet("S", 36, 2));
        tallycut_ = std::make_unique<tallycut::TallycutProgram>();
        tallycut_->start();
        return ListJob("REPSELECT", job, QStringLiteral("B1.cbd"), "Command2");  // doors and drawer fronts
    }

    // vevora as its main() starts it, with the shop's door standards, over a
    // job folder with one saved base cabinet: the parts list per cabinet for job `job`.
    QWidget* vevoraPartsList(const QString& job)
    {
        orbeny::InitApplication(*qApp, QStringLiteral("vevora"));
        const std::filesystem::path folder = uitest::FreshJobFolder();
        if (!vevora::WritePanelDoorStandards(vevora::PanelDoorStandardsPath(), vevoratest::WorkedStandards()).ok ||
            !orbeny::WriteCabinetRecord(folder / "B1.CBD", savedcabinets::BaseCabinet("S", 36, 2)).ok)
            return nullptr;
        vevora_ = std::make_unique<vevora::VevoraProgram>();
        vevora_->start();
        return ListJob("PDSELECT", job, QStringLiteral("B1.CBD"));
    }

    orbeny::testsupport::TodayFixed today_{QDate(2026, 12, 17)};
    std::unique_ptr<tallycut::TallycutProgram> tallycut_;
    std::unique_ptr<vevora::VevoraProgram> vevora_;
};

QTEST_MAIN(AccessoriesPrintCupsTest)
#include "ui_print_cups.moc"
