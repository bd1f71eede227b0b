#include "common/widgets/numericbox.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QValidator>

#include <cfloat>
#include <cmath>
#include <optional>

#include "common/core/cp1252.h"
#include "common/core/fractiontext.h"
#include "common/core/numbertext.h"
#include "common/core/refusal.h"
#include "common/core/textrules.h"
#include "common/platform/focus.h"
#include "common/platform/keys.h"
#include "common/platform/messages.h"

namespace orbeny {

namespace {

bool IsNumberMode(NumericEntryBox::Mode mode)
{
    return mode == NumericEntryBox::Mode::Float || mode == NumericEntryBox::Mode::Float15
           || mode == NumericEntryBox::Mode::Int16 || mode == NumericEntryBox::Mode::Count;
}

bool IsCountMode(NumericEntryBox::Mode mode)
{
    return mode == NumericEntryBox::Mode::Int16 || mode == NumericEntryBox::Mode::Count;
}

// What the user types or pastes: characters the files cannot hold are not
// taken (rather than turning into "?" on leaving), save the primes, a foot
// and an inch mark, in a box that takes a number; and the text stays within
// the typing limit (0: none), save, in a box that takes a number, a size on
// its way to a fraction, an inch mark or feet and inches, and a text the box
// cannot read, which is told as it was typed. QLineEdit never refuses the
// text of setText, so the program's own text is never cut.
class TypedText final : public QValidator {
public:
    TypedText(int limit, NumericEntryBox* box) : QValidator(box), m_limit(limit), m_box(box) {}

    State validate(QString& input, int& cursor) const override
    {
        const bool number = IsNumberMode(m_box->mode());
        QString kept;
        int keptBeforeCursor = 0;
        qsizetype at = 0;
        for (const char32_t c : input.toUcs4()) {
            const qsizetype units = QChar::requiresSurrogates(c) ? 2 : 1;
            if (HasCp1252Byte(c) || (number && IsPrimeMark(c))) {
                kept += QString::fromUcs4(&c, 1);
                if (at < cursor)
                    ++keptBeforeCursor;
            }
            at += units;
        }
        if (kept.size() != input.size()) {
            input = kept;
            cursor = keptBeforeCursor;
        }
        if (m_limit == 0 || input.size() <= m_limit)
            return Acceptable;
        if (!number)
            return Invalid;
        // Only what would be read as a plain number is cut.
        const bool beingTyped = IsSizeBeingTyped(TypedNumberBytes(input.toStdString()));
        return beingTyped || !m_box->numberIn(input) ? Acceptable : Invalid;
    }

private:
    int m_limit;
    const NumericEntryBox* m_box;
};

float ToFloat(double value)
{
    // A 40-digit entry must not overflow into an infinity the box cannot show.
    if (value > FLT_MAX)
        return FLT_MAX;
    if (value < -FLT_MAX)
        return -FLT_MAX;
    return static_cast<float>(value);
}

std::int16_t ToInt16(double value)
{
    double whole = std::floor(value);
    const double fraction = value - whole;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(whole, 2.0) != 0.0))
        whole += 1.0;
    if (whole > 32767.0)
        return 32767;
    if (whole < -32768.0)
        return -32768;
    return static_cast<std::int16_t>(whole);
}

bool IsEnterKey(const QKeyEvent* event)
{
    const int key = event->key();
    return (key == Qt::Key_Return || key == Qt::Key_Enter)
           && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

bool IsPlainTab(const QKeyEvent* event)
{
    return event->key() == Qt::Key_Tab
           && !(event->modifiers()
                & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

}  // namespace

NumericEntryBox::NumericEntryBox(TypingFlagRef typingFlag, QWidget* parent)
    : QLineEdit(parent), m_typingFlag(typingFlag)
{
    setValidator(new TypedText(0, this));
    // Registered first, so works a screen adds later see the rewritten text.
    OnFocusGained(this, [this] { gainFocus(); });
    OnFocusLeft(this, [this] { leaveBox(); });
    OnLeaving(this, [this]() -> KeepFocus {
        if (!takesNumber())
            return {};
        const std::string typed = text().toStdString();
        const std::optional<double> number = numberIn(text());
        std::optional<Refusal> refused;
        if (!number)
            refused = IsCountMode(m_mode) ? CountNotRead(typed) : SizeNotRead(typed);
        else if (m_valueRule)
            refused = m_valueRule(*number);
        if (!refused)
            return {};
        return [this, refusal = std::move(*refused)] {
            const QPointer<NumericEntryBox> box(this);
            ShowRefusal(window(), refusal);
            // Retyped, not added to: the next character replaces the text,
            // an arrow key edits it.
            if (box)
                box->selectAll();
        };
    });
}

NumericEntryBox::~NumericEntryBox()
{
    // Qt may still send FocusOut while the QWidget part is torn down.
    DropFocusWork(this);
}

void NumericEntryBox::setFloatMode(float* value)
{
    m_mode = Mode::Float;
    m_sizeReading = SizeReading::LeadingNumber;
    m_allowed.clear();
    m_rule = {};
    m_floatValue = value;
    m_doubleValue = nullptr;
    m_intValue = nullptr;
    m_textValue = nullptr;
}

void NumericEntryBox::setFloat15Mode(double* value, SizeReading reading)
{
    setFloatMode();
    m_mode = Mode::Float15;
    m_doubleValue = value;
    m_sizeReading = reading;
}

void NumericEntryBox::setInt16Mode(std::int16_t* value)
{
    setFloatMode();
    m_mode = Mode::Int16;
    m_intValue = value;
}

void NumericEntryBox::setCountMode(float* value)
{
    setFloatMode(value);
    m_mode = Mode::Count;
}

void NumericEntryBox::setPlainTextMode(std::string* value, TextRule rule)
{
    setFloatMode();
    m_mode = Mode::PlainText;
    m_textValue = value;
    m_rule = std::move(rule);
}

void NumericEntryBox::setCustomMode(std::string allowed, std::string* value, TextRule rule)
{
    setFloatMode();
    m_mode = Mode::Custom;
    m_allowed = std::move(allowed);
    m_textValue = value;
    m_rule = std::move(rule);
}

void NumericEntryBox::setValueRule(ValueRule rule) { m_valueRule = std::move(rule); }

void NumericEntryBox::setSuccessor(QWidget* successor)
{
    m_successor = successor;
}

void NumericEntryBox::setTypingLimit(int characters)
{
    m_typingLimit = characters > 0 ? characters : 0;
    const QValidator* old = validator();
    setValidator(new TypedText(m_typingLimit, this));
    delete old;
}

std::string NumericEntryBox::cpText() const
{
    return Utf8ToCp1252(text().toStdString());
}

void NumericEntryBox::setCpText(const std::string& text)
{
    const QString shown = QString::fromStdString(Cp1252ToUtf8(text));
    if (shown != QLineEdit::text())
        setText(shown);
}

bool NumericEntryBox::event(QEvent* event)
{
    // Tab never reaches keyPressEvent: QWidget turns it into a focus move first.
    if (event->type() == QEvent::KeyPress && m_tabFollowsSuccessor && m_successor) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (IsPlainTab(key)) {
            keyPressEvent(key);
            return true;
        }
    }
    return QLineEdit::event(event);
}

void NumericEntryBox::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Paste)) {
        pasteTyped();
        event->accept();
        return;
    }
    if (IsCommandKey(*event)) {
        // A shortcut keeps the box's editing meaning (Ctrl+Z undoes) but
        // types no character of its own (Alt+5 is not "5").
        const QString before = text();
        QKeyEvent command(event->type(), event->key(), event->modifiers(), event->nativeScanCode(),
                          event->nativeVirtualKey(), event->nativeModifiers(), QString(),
                          event->isAutoRepeat(), event->count(), event->device());
        QLineEdit::keyPressEvent(&command);
        event->setAccepted(command.isAccepted());
        // What it changed is the user's own editing: the next key goes on from it.
        if (text() != before)
            m_typingFlag.raise();
        return;
    }
    if (IsModifierKey(event->key())) {
        QLineEdit::keyPressEvent(event);
        return;
    }

    // Key down: the first key after entering the box replaces its text. Tab only
    // moves on (it never reaches a box as a key), so it must not wipe a value.
    const bool tab = m_tabFollowsSuccessor && IsPlainTab(event);
    if (!tab) {
        if (!m_typingFlag.raised() && !text().isEmpty())
            clear();
        m_typingFlag.raise();
    }

    // Key press: Enter goes on to the successor.
    if (IsEnterKey(event) || tab) {
        if (moveToSuccessor()) {
            event->accept();
            return;
        }
        if (tab) {
            focusNextChild();
            event->accept();
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}

void NumericEntryBox::contextMenuEvent(QContextMenuEvent* event)
{
    // As QLineEdit's own, but its Paste is the box's typed paste. Qt wires
    // that action to paste() by name.
    QMenu* menu = createStandardContextMenu();
    for (QAction* action : menu->actions())
        if (disconnect(action, SIGNAL(triggered()), this, SLOT(paste())))
            connect(action, &QAction::triggered, this, &NumericEntryBox::pasteTyped);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

bool NumericEntryBox::takesNumber() const { return IsNumberMode(m_mode); }

std::optional<double> NumericEntryBox::numberIn(const QString& text) const
{
    const std::string typed = TypedNumberBytes(text.toStdString());
    return IsCountMode(m_mode) ? TypedCount(typed) : TypedNumber(typed, m_sizeReading);
}

void NumericEntryBox::pasteTyped()
{
    const bool firstKey = !m_typingFlag.raised();
    if (firstKey && QGuiApplication::clipboard()->text().isEmpty())
        return;  // nothing would replace the text
    const QString before = text();
    const int caret = cursorPosition();
    if (firstKey)
        selectAll();
    paste();
    if (text() != before)
        m_typingFlag.raise();
    else if (firstKey)
        setCursorPosition(caret);  // refused: nothing changes, the selection neither
}

bool NumericEntryBox::moveToSuccessor()
{
    QWidget* next = m_successor;
    if (!next || !next->isEnabled() || !next->isVisibleTo(next->window()))
        return false;
    GiveFocus(next);
    return true;
}

void NumericEntryBox::gainFocus()
{
    afterFocusGained();
    emit focusGained();
}

void NumericEntryBox::leaveBox()
{
    const std::string typed = cpText();
    switch (m_mode) {
    case Mode::Float:
    case Mode::Float15:
    case Mode::Int16:
    case Mode::Count:
        // Unread only when the box could not keep the focus: text and value stay.
        if (const std::optional<double> number = numberIn(text()))
            keepNumber(*number);
        break;
    case Mode::PlainText: {
        const std::string result = m_rule ? m_rule(typed) : typed;
        if (m_rule)
            setCpText(result);
        if (m_textValue)
            *m_textValue = result;
        break;
    }
    case Mode::Custom: {
        const std::string kept = KeepAllowedChars(typed, m_allowed);
        const std::string result = m_rule ? m_rule(kept) : kept;
        setCpText(result);
        if (m_textValue)
            *m_textValue = result;
        break;
    }
    }
    m_typingFlag.lower();
    afterLeaving();
    emit left();
}

void NumericEntryBox::keepNumber(double number)
{
    switch (m_mode) {
    case Mode::Float:
    case Mode::Count: {
        const float value = ToFloat(number);
        if (m_floatValue)
            *m_floatValue = value;
        setCpText(NumberText(value));
        break;
    }
    case Mode::Float15:
        if (m_doubleValue)
            *m_doubleValue = number;
        setCpText(NumberTextDigits(number, 15));
        break;
    case Mode::Int16: {
        const std::int16_t value = ToInt16(number);
        if (m_intValue)
            *m_intValue = value;
        setCpText(NumberText(static_cast<float>(value)));
        break;
    }
    case Mode::PlainText:
    case Mode::Custom:
        break;
    }
}

void ControlIndex::add(QWidget* control)
{
    controls_.insert(control->objectName(), control);
}

QWidget* ControlIndex::find(std::string_view name) const
{
    return controls_.value(QString::fromLatin1(name.data(), qsizetype(name.size())));
}

void SetEntryMode(NumericEntryBox* box, NumericEntryBox::Mode mode, float* value)
{
    switch (mode) {
    case NumericEntryBox::Mode::Float:
        box->setFloatMode(value);
        break;
    case NumericEntryBox::Mode::Float15:
        box->setFloat15Mode();
        break;
    case NumericEntryBox::Mode::Int16:
        box->setInt16Mode();
        break;
    case NumericEntryBox::Mode::Count:
        box->setCountMode(value);
        break;
    case NumericEntryBox::Mode::PlainText:
        box->setPlainTextMode();
        break;
    case NumericEntryBox::Mode::Custom:
        break;  // needs its characters: set by the window itself
    }
}

QStringList WireEntryBoxes(const ControlIndex& controls, std::span<const EntryBoxRow> rows)
{
    QStringList missing;
    for (const EntryBoxRow& row : rows) {
        auto* box = controls.get<NumericEntryBox>(row.name);
        if (!box) {
            missing << QString::fromLatin1(row.name);
            continue;
        }
        SetEntryMode(box, row.mode, row.value);
        QWidget* successor = nullptr;
        if (row.successor) {
            successor = controls.find(row.successor);
            if (!successor)
                missing << QString::fromLatin1(row.successor);
        }
        box->setSuccessor(successor);
    }
    return missing;
}

bool SetSuccessor(const ControlIndex& controls, const char* box, const char* successor)
{
    if (!box)
        return false;
    auto* entry = controls.get<NumericEntryBox>(box);
    if (!entry)
        return false;
    QWidget* next = nullptr;
    if (successor) {
        next = controls.find(successor);
        if (!next)
            return false;
    }
    entry->setSuccessor(next);
    return true;
}

}  // namespace orbeny
