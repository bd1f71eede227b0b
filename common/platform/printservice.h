#pragma once
// The system's print service as the printer sees it: which printer is the
// default one, its paper, and sending it a finished PDF. The real service
// (CUPS) is asked on a thread of its own and given a few seconds to answer, so
// a service that hangs cannot freeze the windows: no answer counts as failed.
#include <QByteArray>
#include <QMarginsF>
#include <QSizeF>
#include <QString>

namespace orbeny {

struct PrintDestination {
    QString name;            // the print queue
    QSizeF paperPoints;      // the default paper, portrait, in points (1/72 in)
    QMarginsF marginsPoints; // what the printer cannot print on, portrait, in points
};

class PrintService {
public:
    enum class Status {
        Ok,         // a default printer is set
        NoPrinter,  // no default printer, or no print service on this computer
        Failed,     // the service did not answer in time or answered with an error
    };
    struct Lookup {
        Status status = Status::Failed;
        PrintDestination destination;  // when Ok
    };

    virtual ~PrintService();
    // The system's default printer; never another queue.
    virtual Lookup defaultPrinter() = 0;
    // Sends `pdf` to the printer as one job titled `title`. True only when
    // the service accepted the whole job (a queue that refuses jobs is false).
    virtual bool submit(const PrintDestination& printer, const QByteArray& pdf, const QString& title) = 0;
};

// CUPS, at the server this computer's set-up names (CUPS_SERVER, client.conf,
// else the local one). Each question gives up after `answerMs` milliseconds.
class CupsPrintService : public PrintService {
public:
    static constexpr int kAnswerMs = 4000;
    explicit CupsPrintService(int answerMs = kAnswerMs);

    Lookup defaultPrinter() override;
    bool submit(const PrintDestination& printer, const QByteArray& pdf, const QString& title) override;

private:
    int answerMs_;
};

// The print service the programs' printer uses.
PrintService& SystemPrintService();

}  // namespace orbeny
