#include "common/platform/printservice.h"

#include <cups/cups.h>
#include <dlfcn.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "common/platform/systempaper.h"

namespace orbeny {

PrintService::~PrintService() = default;

namespace {

using Clock = std::chrono::steady_clock;

// libcups is loaded when the first printout asks for the printer, not at every
// start of every program: it brings some twenty libraries of its own. Without
// it there is no print service, as without a server.
#define ORBENY_CUPS_FUNCTIONS(F)                                                                                     \
    F(cupsServer) F(ippPort) F(cupsEncryption) F(httpConnect2) F(httpSetTimeout) F(httpClose) F(cupsGetNamedDest)   \
    F(cupsLastError) F(cupsCopyDestInfo) F(cupsFindDestDefault) F(cupsFindDestSupported) F(cupsGetDestMediaByName) \
    F(cupsFreeDestInfo) F(cupsFreeDests) F(ippGetCollection) F(ippFindAttribute) F(ippGetCount) F(ippGetInteger)   \
    F(ippGetString) F(cupsCreateJob) F(cupsStartDocument) F(cupsWriteRequestData) F(cupsFinishDocument)            \
    F(cupsCancelJob2)

struct CupsLibrary {
#define ORBENY_CUPS_POINTER(name) decltype(&::name) name = nullptr;
    ORBENY_CUPS_FUNCTIONS(ORBENY_CUPS_POINTER)
#undef ORBENY_CUPS_POINTER
};

// The library, or nullptr when it is not installed.
const CupsLibrary* Cups()
{
    static const CupsLibrary* const library = []() -> const CupsLibrary* {
        void* handle = dlopen("libcups.so.2", RTLD_NOW | RTLD_LOCAL);
        if (!handle) return nullptr;
        static CupsLibrary cups;
        bool complete = true;
#define ORBENY_CUPS_RESOLVE(name)                                                                                      \
    cups.name = reinterpret_cast<decltype(&::name)>(dlsym(handle, #name));                                            \
    complete = complete && cups.name;
        ORBENY_CUPS_FUNCTIONS(ORBENY_CUPS_RESOLVE)
#undef ORBENY_CUPS_RESOLVE
        return complete ? &cups : nullptr;
    }();
    return library;
}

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
http_t* Connect(const CupsLibrary& cups, Question& question, int answerMs)
{
    http_t* http = cups.httpConnect2(cups.cupsServer(), cups.ippPort(), nullptr, AF_UNSPEC, cups.cupsEncryption(), 1,
                                     answerMs, nullptr);
    if (http) cups.httpSetTimeout(http, 0.25, KeepWaiting, &question);
    return http;
}

constexpr double kPointsPerHundredthMm = 72.0 / 2540.0;

// The integer member `name` of a collection, or -1 when it has none.
int IntegerIn(const CupsLibrary& cups, ipp_t* collection, const char* name)
{
    ipp_attribute_t* attribute = collection ? cups.ippFindAttribute(collection, name, IPP_TAG_INTEGER) : nullptr;
    return attribute ? cups.ippGetInteger(attribute, 0) : -1;
}

// The queue's default paper and what the printer cannot print on, as the
// queue answers for itself: the paper and margins of media-col-default, else
// the paper media-default names. A margin the default does not give is the
// largest the queue supports on that side, the one it needs when it does not
// print to the edge. Letter with no margins when the queue does not say.
void ReadDefaultPaper(const CupsLibrary& cups, http_t* http, cups_dest_t* dest, cups_dinfo_t* info,
                      PrintDestination& d)
{
    static constexpr std::array<const char*, 4> kMargins = {"media-left-margin", "media-top-margin",
                                                            "media-right-margin", "media-bottom-margin"};
    d.paperPoints = kLetterPoints;
    d.marginsPoints = QMarginsF();
    if (!info) return;
    int width = -1;
    int length = -1;
    std::array<int, 4> margins{-1, -1, -1, -1};
    if (ipp_attribute_t* col = cups.cupsFindDestDefault(http, dest, info, "media-col")) {
        ipp_t* media = cups.ippGetCollection(col, 0);
        ipp_attribute_t* size = media ? cups.ippFindAttribute(media, "media-size", IPP_TAG_BEGIN_COLLECTION) : nullptr;
        if (ipp_t* dimensions = size ? cups.ippGetCollection(size, 0) : nullptr) {
            width = IntegerIn(cups, dimensions, "x-dimension");
            length = IntegerIn(cups, dimensions, "y-dimension");
            for (std::size_t side = 0; side < margins.size(); ++side)
                margins[side] = IntegerIn(cups, media, kMargins[side]);
        }
    }
    if (width <= 0 || length <= 0) {
        margins.fill(-1);
        ipp_attribute_t* name = cups.cupsFindDestDefault(http, dest, info, "media");
        const char* keyword = name ? cups.ippGetString(name, 0, nullptr) : nullptr;
        cups_size_t size{};
        if (!keyword || !*keyword ||
            !cups.cupsGetDestMediaByName(http, dest, info, keyword, CUPS_MEDIA_FLAGS_DEFAULT, &size))
            return;
        width = size.width;
        length = size.length;
    }
    if (width <= 0 || length <= 0) return;
    for (std::size_t side = 0; side < margins.size(); ++side) {
        if (margins[side] >= 0) continue;
        margins[side] = 0;
        ipp_attribute_t* supported = cups.cupsFindDestSupported(http, dest, info, kMargins[side]);
        for (int i = 0; supported && i < cups.ippGetCount(supported); ++i)
            margins[side] = std::max(margins[side], cups.ippGetInteger(supported, i));
    }
    d.paperPoints = QSizeF(width, length) * kPointsPerHundredthMm;
    d.marginsPoints = QMarginsF(margins[0], margins[1], margins[2], margins[3]) * kPointsPerHundredthMm;
}

PrintService::Lookup LookUpDefault(Question& question, int answerMs)
{
    PrintService::Lookup lookup;
    const CupsLibrary* library = Cups();
    http_t* http = library ? Connect(*library, question, answerMs) : nullptr;
    if (!http) {
        // No print service installed, or nothing listens where it should be: no printer here.
        lookup.status = PrintService::Status::NoPrinter;
        return lookup;
    }
    const CupsLibrary& cups = *library;
    cups_dest_t* dest = cups.cupsGetNamedDest(http, nullptr, nullptr);
    if (!dest) {
        const ipp_status_t error = cups.cupsLastError();
        lookup.status = error == IPP_STATUS_OK || error == IPP_STATUS_ERROR_NOT_FOUND
                            ? PrintService::Status::NoPrinter
                            : PrintService::Status::Failed;
        cups.httpClose(http);
        return lookup;
    }
    PrintDestination& d = lookup.destination;
    d.name = QString::fromUtf8(dest->name);
    cups_dinfo_t* info = cups.cupsCopyDestInfo(http, dest);
    ReadDefaultPaper(cups, http, dest, info, d);
    if (info) cups.cupsFreeDestInfo(info);
    cups.cupsFreeDests(1, dest);
    cups.httpClose(http);
    lookup.status = question.abandoned ? PrintService::Status::Failed : PrintService::Status::Ok;
    return lookup;
}

bool SendJob(Question& question, int answerMs, const QByteArray& queue, const QByteArray& pdf, const QByteArray& title)
{
    const CupsLibrary* library = Cups();
    http_t* http = library ? Connect(*library, question, answerMs) : nullptr;
    if (!http) return false;
    const CupsLibrary& cups = *library;
    bool ok = false;
    // A queue that refuses jobs answers the creation with an error: no job.
    const int job = cups.cupsCreateJob(http, queue.constData(), title.constData(), 0, nullptr);
    if (job > 0) {
        ok = cups.cupsStartDocument(http, queue.constData(), job, title.constData(), CUPS_FORMAT_PDF, 1) ==
                 HTTP_STATUS_CONTINUE &&
             cups.cupsWriteRequestData(http, pdf.constData(), size_t(pdf.size())) == HTTP_STATUS_CONTINUE &&
             cups.cupsFinishDocument(http, queue.constData()) == IPP_STATUS_OK;
        // Half a job, or one the user has been told failed, must not print later on its own.
        if (!ok || question.abandoned) {
            cups.cupsCancelJob2(http, queue.constData(), job, 0);
            ok = false;
        }
    }
    cups.httpClose(http);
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
