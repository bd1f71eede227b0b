/*
 * Runs a printout under printer trouble and checks what the user is told. One check replays it on
 * a recording printer, first unharmed to learn its steps and then with failures; the other sends
 * it to a PDF folder that cannot exist. The checks are QtTest macros that return from the function
 * at the first failure.
 */
#include "common/testsupport/printerfailures.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "common/testsupport/messagerecorder.h"
#include "common/testsupport/pdfpages.h"
#include "common/testsupport/recordingprinter.h"

namespace printerfailures {

void ReportsThePrinterErrorOnce(orbeny::RecordingPrinter& printer, const std::function<void()>& print)
{
    orbeny::MessageRecorder messages;
    printer.clear();
    print();
    QCOMPARE(messages.count(), 0);
    // The unharmed run gives the number of steps, which serves below as the number of the last
    // step to fail and as the length each failing run must reach.
    const qsizetype steps = printer.calls().size();
    QVERIFY(steps > 1);
    QCOMPARE(printer.calls().last(), QStringLiteral("enddoc"));

    for (const bool everyStep : {true, false}) {
        printer.clear();
        messages.clear();
        if (everyStep)
            printer.failAlways(true);
        else
            printer.failAtStep(int(steps));
        print();
        printer.failAlways(false);
        // As many calls as in the unharmed run show that the printout went on to its end after the
        // error.
        QCOMPARE(printer.calls().size(), steps);
        QCOMPARE(printer.calls().last(), QStringLiteral("FAILED enddoc"));
        QCOMPARE(messages.texts(), QStringList{QString::fromLatin1(orbeny::kPrinterErrorText)});
        QCOMPARE(messages.messages().first().title, QString::fromLatin1(orbeny::kPrinterErrorTitle));
    }
}

void ReportsTheUnwrittenPdfOnce(const QString& kindAndSubject, const std::function<void()>& print)
{
    QTemporaryDir root;
    // A plain file under the folder's name keeps the folder from being created.
    QFile blocker(root.filePath(QStringLiteral("PRINTS")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QByteArray savedRoot = qgetenv("ORBENY_ROOT");
    qputenv("ORBENY_ROOT", QFile::encodeName(root.path()));
    orbeny::MessageRecorder messages;
    {
        pdfpages::NoPrinterService noPrinter;
        orbeny::QtPrinter pdf(noPrinter);
        const orbeny::testsupport::PrinterReplaced toPdf(&pdf);
        print();
    }
    // Put back before the checks, since a failing one returns at once and would leave later tests
    // with the temporary root.
    qputenv("ORBENY_ROOT", savedRoot);

    QCOMPARE(messages.count(), 1);
    QCOMPARE(messages.messages()[0].title, QCoreApplication::applicationName());  // as the disk errors of saves
    const QString file = QDir::toNativeSeparators(root.filePath(QStringLiteral("PRINTS/"))) +
                         QCoreApplication::applicationName() + QLatin1Char(' ') + kindAndSubject;
    // The path is escaped because its dots would match any character; the date and time differ
    // with each run, so just their digits are checked.
    const QRegularExpression told(QStringLiteral("^THE PDF FILE %1 \\d{4}-\\d\\d-\\d\\d \\d\\d-\\d\\d-\\d\\d\\.pdf "
                                                 "COULD NOT BE WRITTEN\\.\n"
                                                 "THERE IS A FILE WHERE A FOLDER SHOULD BE\\.$")
                                      .arg(QRegularExpression::escape(file)));
    QVERIFY2(told.match(messages.messages()[0].text).hasMatch(), qPrintable(messages.messages()[0].text));
}

}  // namespace printerfailures
