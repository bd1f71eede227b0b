/*
 * Takes the place of the message display and stores what it is given; the destructor puts the
 * former display back, so nested recorders must end in reverse order.
 */
#include "common/testsupport/messagerecorder.h"

namespace orbeny {

MessageRecorder::MessageRecorder() : previous_(ReplaceMessageDisplay(this)) {}

MessageRecorder::~MessageRecorder() { ReplaceMessageDisplay(previous_); }

QStringList MessageRecorder::texts() const
{
    QStringList result;
    for (const Message& m : messages_) result << m.text;
    return result;
}

void MessageRecorder::show(QWidget*, const QString& title, const QString& text) { messages_.push_back({title, text}); }

}  // namespace orbeny
