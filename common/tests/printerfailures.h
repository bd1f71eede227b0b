#pragma once
// A printout that the printer fails, as a user meets it: with no print
// service every step fails; a queue that refuses the job fails only the
// document's end. Either way the user sees the printer error once, and the
// printout was carried to its end. With no printer at all and a prints
// folder that cannot be written, the user is told that instead.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

#include "common/testsupport/messagerecorder.h"
#include "common/testsupport/recordingprinter.h"

namespace printerfailures {

// Runs `print` (one printout on `printer`) as it is, then failing every step,
// then failing only its last step, and checks the messages each time.
inline void ReportsThePrinterErrorOnce(orbeny::RecordingPrinter& printer, const std::function<void()>& print)
{
    orbeny::MessageRecorder messages;
    printer.clear();
    print();
    QCOMPARE(messages.count(), 0);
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
        QCOMPARE(printer.calls().size(), steps);
        QCOMPARE(printer.calls().last(), QStringLiteral("FAILED enddoc"));
        QCOMPARE(messages.texts(), QStringList{QString::fromLatin1(orbeny::kPrinterErrorText)});
        QCOMPARE(messages.messages().first().title, QString::fromLatin1(orbeny::kPrinterErrorTitle));
    }
}

// Runs `print` (one printout) with the real printer of a computer without a
// printer, in a program folder whose PRINTS is a file, which stops even the
// root user from writing there. The user is told once, with no printer
// error, that the PDF file could not be written: the file named after the
// program, `kindAndSubject` ("cutlist K1") and the time, by its full path.
inline void ReportsTheUnwrittenPdfOnce(const QString& kindAndSubject, const std::function<void()>& print)
{
    QTemporaryDir root;
    QFile blocker(root.filePath(QStringLiteral("PRINTS")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QByteArray savedRoot = qgetenv("ORBENY_ROOT");
    qputenv("ORBENY_ROOT", QFile::encodeName(root.path()));
    orbeny::MessageRecorder messages;
    {
        orbeny::QtPrinter pdf(orbeny::QtPrinter::Target::PdfOnly);
        const orbeny::testsupport::PrinterReplaced toPdf(&pdf);
        print();
    }
    qputenv("ORBENY_ROOT", savedRoot);

    QCOMPARE(messages.count(), 1);
    QCOMPARE(messages.messages()[0].title, QCoreApplication::applicationName());  // as the disk errors of saves
    const QString file = QDir::toNativeSeparators(root.filePath(QStringLiteral("PRINTS/"))) +
                         QCoreApplication::applicationName() + QLatin1Char(' ') + kindAndSubject;
    const QRegularExpression told(QStringLiteral("^THE PDF FILE %1 \\d{4}-\\d\\d-\\d\\d \\d\\d-\\d\\d-\\d\\d\\.pdf "
                                                 "COULD NOT BE WRITTEN\\.$")
                                      .arg(QRegularExpression::escape(file)));
    QVERIFY2(told.match(messages.messages()[0].text).hasMatch(), qPrintable(messages.messages()[0].text));
}

}  // namespace printerfailures
