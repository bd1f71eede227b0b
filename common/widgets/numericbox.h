#pragma once
// The entry box every typed field uses: dimensions, counts, and the job-name
// and file-name boxes that follow the same first-key and Enter rules.
//
// - First key: while the program's typing flag is lowered, the key-down of
//   a typing key (a character, Shift+letter included; Enter, Backspace,
//   Delete, the arrows) on a box that is not empty clears it; every such
//   key-down raises the flag. The character of the key then goes into the
//   emptied box as usual.
// - Not typing (common/platform/keys.h): a modifier pressed alone (Shift,
//   Ctrl, Alt, AltGr, Meta) and a key pressed with Ctrl, Alt or Meta held (a
//   button's shortcut such as Alt+S, Ctrl+C) never clear the box nor raise the
//   flag. Such a key keeps its editing meaning (Ctrl+Z undoes) but types no
//   character (Alt+5 adds no "5"); when it changed the text, the flag rises,
//   so the next key goes on from the edited text. A character typed with
//   AltGr is typing.
// - A paste (Ctrl+V, Shift+Insert, the context menu's Paste) is typing: as
//   the first key it replaces the text, later ones insert at the caret. A
//   paste the box refuses (an empty clipboard, a text beyond the typing
//   limit) changes nothing and raises no flag.
// - Characters the files cannot hold (no windows-1252 byte) are not taken
//   when typed or pasted, so the box always shows what its value will be;
//   only the number modes take the primes U+2032 and U+2033, a foot and an
//   inch mark, which the box never keeps: they are read, or told as a text
//   that cannot be read.
// - The typing limit (setTypingLimit) counts the characters of a plain
//   number: a box of 3 takes "9.5" and "123", never a fourth digit. A text on
//   its way to a fraction, a mixed number, a number with an inch mark or feet
//   and inches (IsSizeBeingTyped, fractiontext.h: a blank after the number, a
//   "/", a "-" joining a mixed number, an inch mark, a foot mark) is never
//   cut, so "7 1/2", "34 15/16\"" and "2'-6 1/2\"" go whole into a box of 3
//   or 8 and are read whole (or, in a count box, told). Nor is a text the box
//   cannot read ("1/2 foot", "10 15/16 feet", "1/2/3", "7 1\""): it goes in
//   whole and is told as typed, as in a wider box (see Leaving); so the limit
//   never turns a text into a number a wider box would not read. The limit
//   holds in the text modes as it is.
// - Enter moves the focus to the successor (GiveFocus). Without a successor,
//   or when the successor is hidden or disabled, the focus stays.
// - Leaving (the focus moves to another control of the window: Enter, Tab, a
//   click, a button's shortcut, the program) runs the leaving rule of the
//   mode, lowers the flag, calls afterLeaving() and emits left(). Focus taken
//   by another window, another application or a popup is not leaving.
// - A text the number modes cannot read (a size box: TypedNumber gives none,
//   a "/" that makes no fraction, "1/2/3", "3/0", "7 1/", a blank between
//   digits, "7 1", "7 .5", "1 2 3", a foot mark not after a whole number,
//   "3/4'", "2'6'3", or a digit after an inch mark, "2'6\"3"; a count box,
//   Int16 and Count: TypedCount gives none, the same texts and any with a
//   foot or inch mark, "2'", "3\"") is never read into another number: the
//   box keeps the focus (focus.h, OnLeaving), its text as typed, the flag
//   raised and its value variable's old value, and the user is told once
//   ("DATA ERROR": SizeNotRead in a size box, CountNotRead in a count box,
//   refusal.h); whatever was to take the focus does not act. Once told, the
//   box has its whole text selected: the next character or a paste replaces
//   it and Backspace or Delete clears it (as a first key would), while the
//   arrow keys, Home and End put the caret in it to edit it. A box that is
//   left all the same (hidden, disabled, its window hidden) keeps its text
//   and its variable's value and lowers the flag.
//
// Leaving rules by mode (the number read is TypedNumber, fractiontext.h, in
// a size box and TypedCount in a count box: a typed fraction or mixed number,
// with or without an inch mark, "3/4", "34 1/2\"", "2 1/4in", "35-1/2",
// "+1/2", "-2 1/4", and feet and inches, "2'-6 1/2\"", are read as their
// value; any other text without a "/", a foot mark, a blank between digits
// and a digit after an inch mark keeps "0123456789.-" and its leading number
// is read, so "1,5" is 15: a comma marks thousands):
//   Float     value := the number as a 32-bit float; text := NumberText(value)
//             (" 34.5", " .75", " 0"; "2 1/4" gives " 2.25").
//   Float15   the same read at double precision; text := NumberTextDigits(value, 15).
//             A box that takes one size each (SizeReading::OneSize) reads
//             nothing but a size as a shop writes it: "48x96" or "1,5" is
//             told as a text it cannot read.
//   Int16     a count: the number rounded to a 16-bit whole number, halves to
//             the even neighbour (2.5 -> 2, 3.5 -> 4), held within
//             -32768..32767; text := NumberText of it.
//   Count     a count held as a 32-bit float: value and text as in Float
//             (2.5 stays 2.5).
//   PlainText the text stays exactly as typed, or becomes rule(text) when a rule is given.
//   Custom    keep only the given characters; text := rule(kept) or kept.
// A box may have a rule its value keeps (setValueRule): a number it
// refuses is kept out as an unreadable text is, the user told the rule's
// refusal.
// A value variable, when bound, receives the value (text modes: the final
// text, windows-1252). All work runs on the UI thread.

#include <QHash>
#include <QLineEdit>
#include <QPointer>
#include <QStringList>

#include "common/core/fractiontext.h"
#include "common/core/refusal.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace orbeny {

// The program-wide typing flag (true once typing has started in the focused
// box), owned by the program and shared by all its boxes.
class TypingFlagRef {
public:
    TypingFlagRef(bool& typingStarted) : m_flag(&typingStarted) {}

    bool raised() const { return *m_flag; }
    void raise() { *m_flag = true; }
    void lower() { *m_flag = false; }

private:
    bool* m_flag;
};

class NumericEntryBox : public QLineEdit {
    Q_OBJECT

public:
    enum class Mode { Float, Float15, Int16, Count, PlainText, Custom };
    // Text rules work on windows-1252 text.
    using TextRule = std::function<std::string(const std::string&)>;

    // A Float box without a value variable or successor.
    explicit NumericEntryBox(TypingFlagRef typingFlag, QWidget* parent = nullptr);
    ~NumericEntryBox() override;

    // The mode may change at any time (a box that holds a length for one
    // cabinet type and a side letter for another).
    void setFloatMode(float* value = nullptr);
    void setFloat15Mode(double* value = nullptr, SizeReading reading = SizeReading::LeadingNumber);
    void setInt16Mode(std::int16_t* value = nullptr);
    void setCountMode(float* value = nullptr);
    void setPlainTextMode(std::string* value = nullptr, TextRule rule = {});
    void setCustomMode(std::string allowed, std::string* value = nullptr, TextRule rule = {});
    Mode mode() const { return m_mode; }

    // The rule a number typed into the box keeps (number modes): why the
    // number read (at double precision, before the mode's rounding) is
    // refused, or nothing. A refused number is kept out as a text that cannot
    // be read is: the box keeps the focus, its text and its variable's old
    // value, and the user is told the refusal once.
    using ValueRule = std::function<std::optional<Refusal>(double)>;
    void setValueRule(ValueRule rule);

    // Where Enter moves the focus; changeable at run time. nullptr: Enter
    // does not move (and reaches QLineEdit: returnPressed, a dialog's default button).
    void setSuccessor(QWidget* successor);

    // Tab also moves to the successor instead of the next tab stop (only while
    // a successor is set).
    void setTabFollowsSuccessor(bool follow) { m_tabFollowsSuccessor = follow; }

    // The most characters the user can type or paste (0: no limit), save a
    // fraction, mixed number or inch mark in a number mode (see above). Unlike
    // QLineEdit::setMaxLength, text the program writes is never cut, so the
    // number written back on leaving shows whole (" 1.2345678" in a box of 9).
    // Use this, not setMaxLength, on an entry box.
    void setTypingLimit(int characters);

    // The number this box reads from text as its mode reads it (number
    // modes); none: the text cannot be read.
    std::optional<double> numberIn(const QString& text) const;

    // The text as windows-1252 bytes, and writing it from them.
    std::string cpText() const;
    void setCpText(const std::string& text);

signals:
    // The box gained the focus within its window, or was given it (GiveFocus).
    void focusGained();
    // The leaving rule has run; the text and the value variable are final.
    void left();

protected:
    // Hooks for subclasses, called just before the matching signal.
    virtual void afterFocusGained() {}
    virtual void afterLeaving() {}

    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // Float, Float15, Int16 and Count.
    bool takesNumber() const;
    void pasteTyped();
    void leaveBox();
    void keepNumber(double number);
    void gainFocus();
    bool moveToSuccessor();

    TypingFlagRef m_typingFlag;
    Mode m_mode = Mode::Float;
    SizeReading m_sizeReading = SizeReading::LeadingNumber;
    std::string m_allowed;
    TextRule m_rule;
    float* m_floatValue = nullptr;
    double* m_doubleValue = nullptr;
    std::int16_t* m_intValue = nullptr;
    std::string* m_textValue = nullptr;
    ValueRule m_valueRule;
    QPointer<QWidget> m_successor;
    bool m_tabFollowsSuccessor = false;
    int m_typingLimit = 0;
};

// A window's own controls by objectName, filled by the window as it makes
// them: how its tables (Enter orders and the like) name its controls. It is
// not a search of the window: a control the window did not add is not found.
class ControlIndex {
public:
    void add(QWidget* control);
    // nullptr when no control of that name was added.
    QWidget* find(std::string_view name) const;
    template <class T>
    T* get(std::string_view name) const { return qobject_cast<T*>(find(name)); }

private:
    QHash<QString, QWidget*> controls_;
};

// One row of a window's box table: the box, where Enter goes, and for a
// Float or Count box its value variable.
struct EntryBoxRow {
    const char* name;                              // objectName of the box
    const char* successor = nullptr;               // objectName of any control; nullptr: none
    float* value = nullptr;                        // Float and Count boxes only
    NumericEntryBox::Mode mode = NumericEntryBox::Mode::Float;  // Float, Float15, Count or PlainText
};

// Sets the mode of a box table's row (Custom, which needs its characters, is
// left to the window): value is a Float or Count box's value variable.
void SetEntryMode(NumericEntryBox* box, NumericEntryBox::Mode mode, float* value = nullptr);

// Finds each row's box and successor in the window's controls and sets the
// mode, value variable and successor. Returns the names it could not find
// (empty when the table fits the window).
QStringList WireEntryBoxes(const ControlIndex& controls, std::span<const EntryBoxRow> rows);

// Sets the successor of the box named box to the control named successor
// (nullptr: none), for Enter orders that change with the data. False when
// either is missing.
bool SetSuccessor(const ControlIndex& controls, const char* box, const char* successor);

}  // namespace orbeny
