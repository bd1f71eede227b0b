// A cabinet ID as long as the saved record keeps it (50 characters) on paper,
// as the printer puts it on A4 and on Letter and within a printer's margins:
// the cut lists of base, stacked-drawer and overhead cabinets keep it inside
// their USER ENTERED CABINET DATA block, continued under its start and broken
// at a blank where it has one; the elevations print it whole in their heading.
#include <QTemporaryDir>
#include <QTest>

#include "common/platform/printer.h"
#include "common/platform/printservice.h"
#include "common/testsupport/fixedsystem.h"
#include "common/testsupport/pdfpages.h"
#include "common/testsupport/recordingprinter.h"
#include "cabinetwithid.h"
#include "programdriver.h"

using namespace programdriver;
using pdfpages::Word;
using pdfpages::WordSheet;

namespace {

const QString kWithBlanks = QStringLiteral("KITCHEN SINK BASE 36 WIDE LEFT OF THE RANGE WALL 2");
const QString kWithoutBlank = QStringLiteral("SINKBASE36-LEFTOFRANGE-NORTHWALL-KITCHEN-JOB2027K1");

const QSizeF kA4(595, 842);
const QSizeF kLetter(612, 792);
// What nothing is printed closer to the paper's edge than.
constexpr double kQuarterInch = 18;

// A default printer with A4 that cannot print within half an inch of its
// edges; it keeps the job it is sent as the PDF file it is.
class PrinterWithMargins : public orbeny::PrintService {
public:
    static constexpr double kMargin = 36;

    Lookup defaultPrinter() override
    {
        return {Status::Ok, {QStringLiteral("WITH_MARGINS"), kA4, QMarginsF(kMargin, kMargin, kMargin, kMargin)}};
    }
    bool submit(const orbeny::PrintDestination&, const QByteArray& pdf, const QString&) override
    {
        QFile file(dir_.filePath(QStringLiteral("job.pdf")));
        return file.open(QIODevice::WriteOnly) && file.write(pdf) == pdf.size();
    }
    QString job() const { return dir_.filePath(QStringLiteral("job.pdf")); }

private:
    QTemporaryDir dir_;
};

QString Joined(const QList<Word>& words)
{
    QStringList texts;
    for (const Word& w : words) texts << w.text;
    return texts.join(QLatin1Char(' '));
}

// The words of a line after its first `from`, up to "Date:" if it has one.
QString WordsBeforeDate(const QList<Word>& line, int from)
{
    QList<Word> words;
    for (qsizetype i = from; i < line.size() && line[i].text != QLatin1String("Date:"); ++i) words << line[i];
    return Joined(words);
}

// What keeps the ID from standing where it should: whole after "Cabinet:" in
// the heading; on a cut list also on the "Cabinet ID" line as `idLines`, each
// continuation starting under the ID, right before the "Cabinet Type" line;
// every word within `margin` of the paper's sides. Empty when nothing does.
QString IdFault(const QList<WordSheet>& sheets, const QString& id, const QStringList& idLines, bool cutList,
                double margin)
{
    bool heading = false, dataBlock = false;
    for (const WordSheet& sheet : sheets) {
        for (qsizetype n = 0; n < sheet.lines.size(); ++n) {
            const QList<Word>& line = sheet.lines[n];
            for (const Word& w : line)
                if (w.box.left() < margin - 0.25 || w.box.right() > sheet.size.width() - margin + 0.25)
                    return QStringLiteral("\"%1\" outside the margins: %2 to %3 of %4")
                        .arg(w.text)
                        .arg(w.box.left())
                        .arg(w.box.right())
                        .arg(sheet.size.width());
            if (line[0].text == QLatin1String("Cabinet:")) {
                if (WordsBeforeDate(line, 1) != id) return QStringLiteral("heading: ") + Joined(line);
                heading = true;
            }
            if (!cutList || line.size() < 3 || line[0].text != QLatin1String("Cabinet") ||
                !line[1].text.startsWith(QLatin1String("ID---")))
                continue;
            QStringList shown{Joined(line.mid(2))};
            const double under = line[2].box.left();
            qsizetype next = n + 1;
            for (; next < sheet.lines.size() && sheet.lines[next][0].text != QLatin1String("Cabinet"); ++next) {
                if (qAbs(sheet.lines[next][0].box.left() - under) > 0.25)
                    return QStringLiteral("\"%1\" not under the ID").arg(Joined(sheet.lines[next]));
                shown << Joined(sheet.lines[next]);
            }
            if (shown != idLines) return QStringLiteral("ID lines: ") + shown.join(QLatin1Char('|'));
            if (next == sheet.lines.size() || !sheet.lines[next][1].text.startsWith(QLatin1String("Type---")))
                return QStringLiteral("no Cabinet Type line after the ID");
            dataBlock = true;
        }
    }
    if (!heading) return QStringLiteral("no heading with the ID");
    if (cutList && !dataBlock) return QStringLiteral("no Cabinet ID line");
    return {};
}

}  // namespace

class LongIdPrintoutsTest : public ProgramTest {
    Q_OBJECT

private slots:
    void init() { QVERIFY(startProgram()); }
    void cleanup() { program.stop(); }

    void longIdStaysInsideItsPlace_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<bool>("cutList");  // else the elevation
        QTest::addColumn<QSizeF>("paper");  // without a printer; empty: the printer with margins
        QTest::addColumn<QString>("id");
        QTest::addColumn<QStringList>("idLines");  // on a cut list's Cabinet ID line and under it
        // The ID starts at column 36 (37 on the stacked drawer's): 45 (44) of
        // its characters reach column 80.
        const QStringList withBlanks{"KITCHEN SINK BASE 36 WIDE LEFT OF THE RANGE", "WALL 2"};
        const QStringList withoutBlank{"SINKBASE36-LEFTOFRANGE-NORTHWALL-KITCHEN-JOB2", "027K1"};
        const QStringList withoutBlankSD{"SINKBASE36-LEFTOFRANGE-NORTHWALL-KITCHEN-JOB", "2027K1"};
        const std::pair<const char*, QSizeF> papers[] = {{"A4", kA4}, {"Letter", kLetter}, {"margins", QSizeF()}};
        for (const char* screen : {"BASESCRN", "SDSCRN", "OVHDSCRN"}) {
            const bool sd = QByteArray(screen) == "SDSCRN";
            for (const bool cutList : {true, false}) {
                for (const auto& [paperName, paper] : papers) {
                    const QByteArray row = QByteArray(screen) + (cutList ? " cut list, " : " elevation, ") + paperName;
                    QTest::newRow(row + ", blanks") << screen << cutList << paper << kWithBlanks << withBlanks;
                    QTest::newRow(row + ", no blank")
                        << screen << cutList << paper << kWithoutBlank << (sd ? withoutBlankSD : withoutBlank);
                }
            }
        }
    }

    void longIdStaysInsideItsPlace()
    {
        QFETCH(QString, screen);
        QFETCH(bool, cutList);
        QFETCH(QSizeF, paper);
        QFETCH(QString, id);
        QFETCH(QStringList, idLines);
        QWidget* typedIn = cabinetwithid::TypedIn(screen, id);
        QVERIFY(typedIn);
        QWidget* printFrom = cutList ? CutListOf(typedIn) : cabinetwithid::ElevationOf(typedIn);
        QVERIFY(printFrom);
        const auto print = [&] { Click(printFrom, cutList ? "PRINT" : "PRINTELV"); };

        QList<WordSheet> sheets;
        double margin = kQuarterInch;
        if (!paper.isEmpty()) {
            const orbeny::testsupport::SystemPaperFixed system(paper);
            sheets = pdfpages::PrintedWordSheets(print);
        } else {
            PrinterWithMargins service;
            orbeny::QtPrinter printer(service);
            const orbeny::testsupport::PrinterReplaced withMargins(&printer);
            print();
            sheets = pdfpages::PdfWordSheets(service.job());
            margin = PrinterWithMargins::kMargin;
        }
        QVERIFY(!sheets.isEmpty());
        const QSizeF expected = paper.isEmpty() ? kA4 : paper;
        QCOMPARE(sheets[0].size, cutList ? expected : expected.transposed());
        const QString fault = IdFault(sheets, id, idLines, cutList, margin);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }
};

QTEST_MAIN(LongIdPrintoutsTest)
#include "ui_long_id_printouts.moc"
