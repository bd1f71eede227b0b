#pragma once
// A printout that the printer fails, as a user meets it: with no print
// service every step fails; a queue that refuses the job fails only the
// document's end. Either way the user sees the printer error once, and the
// printout was carried to its end.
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

}  // namespace printerfailures
