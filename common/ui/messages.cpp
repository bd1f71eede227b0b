/*
 * Shows modal warning boxes, or hands their title and text to the newest MessageRecorder while one
 * exists.
 */
#include "common/ui/messages.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace orbeny {

namespace {
MessageRecorder* g_recorder = nullptr;
}

// Recorders stack through previous_, a plain pointer, so they must be destroyed in reverse order
// of creation.
MessageRecorder::MessageRecorder() : previous_(g_recorder) { g_recorder = this; }

MessageRecorder::~MessageRecorder()
{
    if (g_recorder == this) g_recorder = previous_;
}

QStringList MessageRecorder::texts() const
{
    QStringList result;
    for (const Message& m : messages_) result << m.text;
    return result;
}

void ShowMessage(QWidget* parent, const QString& text, const QString& title)
{
    const QString shownTitle = title.isEmpty() ? QCoreApplication::applicationName() : title;
    if (g_recorder) {
        g_recorder->record(shownTitle, text);
        return;
    }
    QMessageBox box(QMessageBox::Warning, shownTitle, text, QMessageBox::Ok, parent);
    box.setObjectName("MessageBox");
    // Without this, Qt could take a text containing tags for rich text and hide parts of it.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void ShowPrinterError(QWidget* parent)
{
    ShowMessage(parent, QString::fromLatin1(kPrinterErrorText), QString::fromLatin1(kPrinterErrorTitle));
}

}  // namespace orbeny
