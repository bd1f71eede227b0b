#include "common/ui/printservice.h"

#include <cups/cups.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace orbeny {

PrintService::~PrintService() = default;

namespace {

using Clock = std::chrono::steady_clock;

// One question to the service, shared by the window thread that waits for the
// answer and the thread that asks: whichever lives longer frees it.
struct Question {
    std::mutex mutex;
    std::condition_variable answered;
    bool done = false;
    std::atomic<bool> abandoned{false};
    Clock::time_point deadline;
};

// Runs `ask` on a thread of its own and waits for its answer until the
// question's deadline; nullopt when none came in time. libcups keeps its
// settings per thread, so everything about one question happens on its thread.
template <class R>
std::optional<R> AskWithDeadline(std::chrono::milliseconds limit, std::function<R(Question&)> ask)
{
    auto question = std::make_shared<Question>();
    question->deadline = Clock::now() + limit;
    auto answer = std::make_shared<std::optional<R>>();
    std::thread([question, answer, ask = std::move(ask)] {
        R result = ask(*question);
        std::lock_guard lock(question->mutex);
        *answer = std::move(result);
        question->done = true;
        question->answered.notify_all();
    }).detach();

    std::unique_lock lock(question->mutex);
    if (!question->answered.wait_until(lock, question->deadline, [&] { return question->done; })) {
        question->abandoned = true;
        return std::nullopt;
    }
    return *answer;
}

// libcups asks this whenever a request has waited its time-out: go on waiting
// until the question's deadline, unless the window thread has given up.
int KeepWaiting(http_t*, void* data)
{
    const auto* question = static_cast<const Question*>(data);
    return !question->abandoned && Clock::now() < question->deadline;
}

// A connection to the print service, or nullptr when none could be made.
http_t* Connect(Question& question, int answerMs)
{
    http_t* http = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, answerMs, nullptr);
    if (http) httpSetTimeout(http, 0.25, KeepWaiting, &question);
    return http;
}

constexpr double kPointsPerHundredthMm = 72.0 / 2540.0;

PrintService::Lookup LookUpDefault(Question& question, int answerMs)
{
    PrintService::Lookup lookup;
    http_t* http = Connect(question, answerMs);
    if (!http) {
        // Nothing listens where the print service should be: no printer here.
        lookup.status = PrintService::Status::NoPrinter;
        return lookup;
    }
    cups_dest_t* dest = cupsGetNamedDest(http, nullptr, nullptr);
    if (!dest) {
        const ipp_status_t error = cupsLastError();
        lookup.status = error == IPP_STATUS_OK || error == IPP_STATUS_ERROR_NOT_FOUND
                            ? PrintService::Status::NoPrinter
                            : PrintService::Status::Failed;
        httpClose(http);
        return lookup;
    }
    PrintDestination& d = lookup.destination;
    d.name = QString::fromUtf8(dest->name);
    d.paperPoints = QSizeF(8.5 * 72, 11 * 72);  // what the printer does not tell: Letter, no margins
    cups_dinfo_t* info = cupsCopyDestInfo(http, dest);
    cups_size_t size{};
    if (info && cupsGetDestMediaDefault(http, dest, info, 0, &size) && size.width > 0 && size.length > 0) {
        d.paperPoints = QSizeF(size.width, size.length) * kPointsPerHundredthMm;
        d.marginsPoints = QMarginsF(size.left, size.top, size.right, size.bottom) * kPointsPerHundredthMm;
    }
    if (info) cupsFreeDestInfo(info);
    cupsFreeDests(1, dest);
    httpClose(http);
    lookup.status = question.abandoned ? PrintService::Status::Failed : PrintService::Status::Ok;
    return lookup;
}

bool SendJob(Question& question, int answerMs, const QByteArray& queue, const QByteArray& pdf, const QByteArray& title)
{
    http_t* http = Connect(question, answerMs);
    if (!http) return false;
    bool ok = false;
    // A queue that refuses jobs answers the creation with an error: no job.
    const int job = cupsCreateJob(http, queue.constData(), title.constData(), 0, nullptr);
    if (job > 0) {
        ok = cupsStartDocument(http, queue.constData(), job, title.constData(), CUPS_FORMAT_PDF, 1) ==
                 HTTP_STATUS_CONTINUE &&
             cupsWriteRequestData(http, pdf.constData(), size_t(pdf.size())) == HTTP_STATUS_CONTINUE &&
             cupsFinishDocument(http, queue.constData()) == IPP_STATUS_OK;
        // Half a job, or one the user has been told failed, must not print later on its own.
        if (!ok || question.abandoned) {
            cupsCancelJob2(http, queue.constData(), job, 0);
            ok = false;
        }
    }
    httpClose(http);
    return ok;
}

}  // namespace

CupsPrintService::CupsPrintService(int answerMs) : answerMs_(answerMs) {}

PrintService::Lookup CupsPrintService::defaultPrinter()
{
    const int ms = answerMs_;
    const std::optional<Lookup> lookup = AskWithDeadline<Lookup>(
        std::chrono::milliseconds(ms), [ms](Question& question) { return LookUpDefault(question, ms); });
    return lookup.value_or(Lookup{});
}

bool CupsPrintService::submit(const PrintDestination& printer, const QByteArray& pdf, const QString& title)
{
    const int ms = answerMs_;
    // Copies: the asking thread may outlive this call.
    const QByteArray queue = printer.name.toUtf8();
    const QByteArray titleBytes = title.toUtf8();
    const std::optional<bool> sent = AskWithDeadline<bool>(
        std::chrono::milliseconds(ms),
        [ms, queue, pdf, titleBytes](Question& question) { return SendJob(question, ms, queue, pdf, titleBytes); });
    return sent.value_or(false);
}

PrintService& SystemPrintService()
{
    static CupsPrintService service;
    return service;
}

}  // namespace orbeny
