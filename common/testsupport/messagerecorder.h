#pragma once
// The messages the programs show, recorded instead of shown.
#include <QList>
#include <QString>
#include <QStringList>

#include "common/ui/messages.h"

namespace orbeny {

// While one exists, ShowMessage records the message and returns at once.
// The most recently created recorder receives the messages.
class MessageRecorder : public MessageDisplay {
public:
    struct Message {
        QString title;  // the title the box would carry (application name when none was given)
        QString text;
    };
    MessageRecorder();
    ~MessageRecorder() override;
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;

    const QList<Message>& messages() const { return messages_; }
    int count() const { return int(messages_.size()); }
    QStringList texts() const;
    void clear() { messages_.clear(); }

    void show(QWidget* parent, const QString& title, const QString& text) override;

private:
    QList<Message> messages_;
    MessageDisplay* previous_;
};

}  // namespace orbeny
