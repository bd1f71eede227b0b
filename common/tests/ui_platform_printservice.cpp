// The print service as the programs reach it (CUPS at the server CUPS_SERVER
// names): a service that takes the connection and never answers is given up
// within seconds and counts as a printer failure; where no service listens
// there is no printer.
#include <QDir>
#include <QElapsedTimer>
#include <QtTest>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "common/core/programfolder.h"
#include "common/testsupport/messagerecorder.h"
#include "common/testsupport/recordingprinter.h"
#include "common/platform/printservice.h"

using namespace orbeny;

namespace {

// A TCP socket on the loopback address: listening, the kernel takes
// connections to it that nobody ever reads from or answers.
class LoopbackSocket {
public:
    explicit LoopbackSocket(bool listening)
    {
        fd_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        if (bind(fd_, reinterpret_cast<sockaddr*>(&address), size) == 0 &&
            getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &size) == 0)
            port_ = ntohs(address.sin_port);
        if (listening) listen(fd_, 8);
    }
    ~LoopbackSocket() { close(fd_); }
    // "127.0.0.1:port" as CUPS_SERVER takes it; empty when no port was had.
    QByteArray server() const { return port_ ? "127.0.0.1:" + QByteArray::number(port_) : QByteArray(); }

private:
    int fd_ = -1;
    quint16 port_ = 0;
};

}  // namespace

class PrintServiceTest : public QObject {
    Q_OBJECT
private slots:
    void init() { saved_ = qgetenv("CUPS_SERVER"); }
    void cleanup() { qputenv("CUPS_SERVER", saved_); }
    void silentServiceIsGivenUpWithinSeconds();
    void noServiceListeningMeansNoPrinter();

private:
    QByteArray saved_;
};

void PrintServiceTest::silentServiceIsGivenUpWithinSeconds()
{
    LoopbackSocket silent(true);
    QVERIFY(!silent.server().isEmpty());
    qputenv("CUPS_SERVER", silent.server());

    CupsPrintService quick(500);
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(quick.defaultPrinter().status, PrintService::Status::Failed);
    QVERIFY(!quick.submit({"ORBENY_PDF", QSizeF(612, 792), {}}, "%PDF-1.4", "vlwin325 cutlist K1"));
    // Two questions of half a second each; minutes would be the fault.
    QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));

    // The programs' printer: the printout fails at its first step, is not
    // retried within the document, and ends failed; no PDF stands in for it.
    MessageRecorder messages;
    QtPrinter printer;
    const QDir prints(QString::fromStdString(ProgramFolder::Prints().string()));
    const QStringList pdfsBefore = prints.entryList({"*.pdf"}, QDir::Files);
    clock.restart();
    QVERIFY(!printer.printText("Quanity"));
    QVERIFY(!printer.endLine());
    QVERIFY(!printer.endDoc());
    QVERIFY(printer.failed());
    QCOMPARE(prints.entryList({"*.pdf"}, QDir::Files), pdfsBefore);
    QCOMPARE(messages.count(), 0);  // the caller reports the printer error
    QVERIFY2(clock.elapsed() < 2 * CupsPrintService::kAnswerMs, qPrintable(QString::number(clock.elapsed())));
}

void PrintServiceTest::noServiceListeningMeansNoPrinter()
{
    LoopbackSocket closed(false);  // bound, so no one else takes the port, but not listening
    QVERIFY(!closed.server().isEmpty());
    qputenv("CUPS_SERVER", closed.server());
    QCOMPARE(CupsPrintService().defaultPrinter().status, PrintService::Status::NoPrinter);
}

QTEST_MAIN(PrintServiceTest)
#include "ui_platform_printservice.moc"
