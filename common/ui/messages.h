#pragma once
// Modal message boxes with the exclamation icon and a single OK button.
#include <QList>
#include <QString>

class QWidget;

namespace orbeny {

inline constexpr const char* kPrinterErrorText = "A PRINTER ERROR HAS OCCURED!";
inline constexpr const char* kPrinterErrorTitle = "PRINTER ERROR";

// Shows `text` modally; the title is `title`, or the application's name when empty.
void ShowMessage(QWidget* parent, const QString& text, const QString& title = {});

// "A PRINTER ERROR HAS OCCURED!" titled "PRINTER ERROR".
void ShowPrinterError(QWidget* parent);

// what, and on a line of its own why the write failed when the system's error
// number names a known reason (WriteErrorMessage, common/core/diskerrors.h).
QString WithDiskTrouble(const QString& what, int errorNumber);
// "THE FILE <fileName> COULD NOT BE SAVED." with the disk's trouble.
QString NotSavedText(const QString& fileName, int errorNumber);

// While one exists, ShowMessage records the message and returns at once.
// The most recently created recorder receives the messages.
class MessageRecorder {
public:
    struct Message {
        QString title;  // the title the box would carry (application name when none was given)
        QString text;
    };
    MessageRecorder();
    ~MessageRecorder();
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;

    const QList<Message>& messages() const { return messages_; }
    int count() const { return int(messages_.size()); }
    QStringList texts() const;
    void clear() { messages_.clear(); }

    void record(const QString& title, const QString& text) { messages_.push_back({title, text}); }

private:
    QList<Message> messages_;
    MessageRecorder* previous_ = nullptr;
};

}  // namespace orbeny
