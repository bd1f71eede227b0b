/*
 * Words failures and shows them. ShowRefusal and ShowPrinterError go through ShowMessage, which
 * uses the replacement display if one is set and otherwise blocks in a message box. The text
 * builders show nothing: NotSavedText and PdfNotWrittenText rely on WithDiskTrouble to pick the
 * reason, which WithReason appends.
 */
#include "common/platform/messages.h"

#include <QCoreApplication>
#include <QMessageBox>

#include <utility>

#include "common/core/diskerrors.h"
#include "common/core/filenames.h"
#include "common/core/programfolder.h"
#include "common/platform/text.h"
#include "common/platform/volumes.h"

namespace orbeny {

namespace {
MessageDisplay* g_replacement = nullptr;
}

MessageDisplay::~MessageDisplay() = default;

// Keep the returned pointer to restore the earlier display, and do so before destroying this one,
// since only a bare pointer is held.
MessageDisplay* ReplaceMessageDisplay(MessageDisplay* display) { return std::exchange(g_replacement, display); }

void ShowMessage(QWidget* parent, const QString& text, const QString& title)
{
    const QString shownTitle = title.isEmpty() ? QCoreApplication::applicationName() : title;
    if (g_replacement) {
        g_replacement->show(parent, shownTitle, text);
        return;
    }
    QMessageBox box(QMessageBox::Warning, shownTitle, text, QMessageBox::Ok, parent);
    box.setObjectName("MessageBox");
    // Left to detect the format, Qt could read a file name such as "<b>x</b>" as markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void ShowRefusal(QWidget* parent, const Refusal& refusal)
{
    ShowMessage(parent, QString::fromStdString(refusal.text), QString::fromStdString(refusal.title));
}

void ShowPrinterError(QWidget* parent)
{
    ShowMessage(parent, QString::fromLatin1(kPrinterErrorText), QString::fromLatin1(kPrinterErrorTitle));
}

QString WithReason(const QString& what, std::string_view reason)
{
    return what + QString::fromStdString(ReasonLine(reason));
}

QString WithDiskTrouble(const QString& what, const FileResult& failed, const std::filesystem::path& folder)
{
    // The program folder's own explanation wins; the general write error is worded only when that
    // is empty.
    const std::string notMade = ProgramFolder::NotMadeTrouble(folder, failed.errorNumber);
    return WithReason(what, notMade.empty() ? WriteErrorMessage(failed, OnMountedVolume(folder)) : notMade);
}

QString NotSavedText(const std::filesystem::path& file, const FileResult& failed)
{
    // For "/a/K01.cbd" the message names K01.cbd, while "/a" serves to find the reason.
    return WithDiskTrouble(QString::fromStdString(FileNotSavedText(ShownFileName(file.filename().native()))), failed,
                           file.parent_path());
}

QString PdfNotWrittenText(const std::filesystem::path& file, const FileResult& failed)
{
    return WithDiskTrouble(QStringLiteral("THE PDF FILE %1 COULD NOT BE WRITTEN.").arg(ShownPath(file)), failed,
                           file.parent_path());
}

}  // namespace orbeny
