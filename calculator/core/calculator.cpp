/*
 * Runs the calculator as a state machine whose operands are the display texts themselves. The mode
 * picks the display that entry() edits, and newEntry_ tells whether the next digit replaces that
 * text or extends it. An operator key stores the entry in accumulator_ and the operation in
 * pending_; equals() combines them with the new entry and rewrites the three displays. Until then,
 * typing changes only the entry display. The memory is kept apart from all this as two sums.
 */
#include "calculator/core/calculator.h"

#include <cctype>
#include <cmath>

#include "calculator/core/calcnumbers.h"
#include "common/core/textrules.h"

namespace vlcalc {

std::optional<Key> KeyForChar(char c)
{
    // Letters work in either case. The cast to unsigned char is needed because toupper is
    // undefined for negative char values other than EOF.
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (c >= '0' && c <= '9')
        return DigitKey(c - '0');
    switch (c) {
    case '.': return Key::Point;
    case '+': return Key::Plus;
    case '-': return Key::Minus;
    case '*': return Key::Multiply;
    case '/': return Key::Divide;
    // 13 is carriage return, which the window passes for both Enter keys, and 8 is backspace.
    case 13: return Key::Equals;
    case 8: return Key::Back;
    case ' ': return Key::Blank;
    case 'C': return Key::Clear;
    case 'A': return Key::FractionBar;
    default: return std::nullopt;
    }
}

Calculator::Calculator() = default;

Display Calculator::entryDisplay() const
{
    switch (mode_) {
    case Mode::Fractional: return Display::Fracs;
    case Mode::Millimetres: return Display::Mm;
    case Mode::Decimal: break;
    }
    return Display::Decimal;
}

const std::string& Calculator::text(Display display) const
{
    switch (display) {
    case Display::Fracs: return fracs_;
    case Display::Mm: return mm_;
    default: return decimal_;
    }
}

// Returns a reference, so the key handlers edit the shown text in place.
std::string& Calculator::entry()
{
    switch (mode_) {
    case Mode::Fractional: return fracs_;
    case Mode::Millimetres: return mm_;
    case Mode::Decimal: break;
    }
    return decimal_;
}

std::optional<double> Calculator::entryValue()
{
    if (mode_ != Mode::Fractional)
        return TextValue(orbeny::Trimmed(entry()));
    // The trimmed text is stored back, so asking for the value can change what FRACS shows. Only
    // this mode can give no value.
    fracs_ = orbeny::Trimmed(fracs_);
    if (IsUnfinishedFraction(fracs_))
        return std::nullopt;
    return FractionEntryValue(fracs_);
}

bool Calculator::enabled(Control control) const
{
    const bool f = mode_ == Mode::Fractional, d = mode_ == Mode::Decimal, m = mode_ == Mode::Millimetres;
    switch (control) {
    case Control::FracButt:
    case Control::Spce:
    case Control::Fracs: return f;
    case Control::Dec: return !f;
    case Control::FracIn: return !f;
    case Control::DecIn: return !d;
    case Control::Milli: return !m;
    case Control::Decimal: return d;
    case Control::Mm: return m;
    }
    return false;
}

void Calculator::press(Key key)
{
    switch (key) {
    case Key::Point: point(); break;
    case Key::Blank: blank(); break;
    case Key::FractionBar: fractionBar(); break;
    case Key::Back: back(); break;
    case Key::Plus: operatorKey(Operation::Add); break;
    case Key::Minus: operatorKey(Operation::Subtract); break;
    case Key::Multiply: operatorKey(Operation::Multiply); break;
    case Key::Divide: operatorKey(Operation::Divide); break;
    case Key::Equals: equals(); break;
    // M+ and M- share one method: each adds to its own sum, and the recall subtracts one from the
    // other.
    case Key::MemoryPlus: memoryAdd(memoryAdded_); break;
    case Key::MemoryMinus: memoryAdd(memorySubtracted_); break;
    case Key::MemoryRecall: memoryRecall(); break;
    case Key::MemoryClear: memoryClear(); break;
    case Key::Clear: clear(); break;
    case Key::ClearEntry: clearEntry(); break;
    case Key::Fractional: setMode(Mode::Fractional); break;
    case Key::Decimal: setMode(Mode::Decimal); break;
    case Key::Millimetres: setMode(Mode::Millimetres); break;
    // Relies on the digit keys following Key::Zero in order: the key seven places after it gives
    // '7'.
    default: digit(static_cast<char>('0' + (static_cast<int>(key) - static_cast<int>(Key::Zero)))); break;
    }
}

void Calculator::clickDisplay(Display display)
{
    // Typing then goes on with the shown text, for instance to extend a result.
    if (display == entryDisplay())
        newEntry_ = false;
}

void Calculator::digit(char d)
{
    std::string& e = entry();
    if (newEntry_) {
        e.clear();
        newEntry_ = false;
    }
    e += d;
}

void Calculator::point()
{
    if (mode_ == Mode::Fractional)
        return;
    std::string& e = entry();
    if (newEntry_) {
        e.clear();
        newEntry_ = false;
    }
    // A second point is ignored.
    if (e.find('.') == std::string::npos)
        e += '.';
}

void Calculator::blank()
{
    if (mode_ != Mode::Fractional)
        return;
    // Outer blanks are trimmed first, so the leading blank of a result such as " 7" does not count
    // as the separator.
    if (orbeny::Trimmed(fracs_).find(' ') != std::string::npos)
        return;
    fracs_ += ' ';
}

void Calculator::fractionBar()
{
    // A fraction bar needs a numerator, so it is refused before anything has been typed and right
    // after a blank.
    if (mode_ != Mode::Fractional || newEntry_)
        return;
    if (!fracs_.empty() && fracs_.back() == ' ')
        return;
    fracs_ += '/';
}

void Calculator::back()
{
    std::string& e = entry();
    if (!e.empty())
        e.pop_back();
}

void Calculator::setMode(Mode mode)
{
    // The texts stay, so the value already shown in the new mode's display can serve as an operand
    // at once.
    mode_ = mode;
    newEntry_ = true;
    accumulator_ = 0;
}

void Calculator::clear()
{
    // The mode and the memory are left alone.
    fracs_ = decimal_ = mm_ = "0";
    pending_ = Operation::None;
    newEntry_ = true;
    accumulator_ = 0;
}

void Calculator::clearEntry()
{
    // The accumulator and the pending operation survive, so 5 + 3 CE 4 = gives 9.
    fracs_ = decimal_ = mm_ = "0";
    if (accumulator_ > 0)
        newEntry_ = true;
}

void Calculator::operatorKey(Operation operation)
{
    // An operation already pending is replaced, not carried out: 2 + 3 * 4 = gives 12, since "*"
    // stores 3 over the 2.
    pending_ = operation;
    newEntry_ = true;
    if (const std::optional<double> value = entryValue())
        accumulator_ = *value;
    else
        newEntry_ = false;  // typing goes on with the entry
}

double Calculator::apply(Operation operation, double accumulator, double entry)
{
    // Not finite when an operand is not.
    if (!std::isfinite(entry) || (operation != Operation::None && !std::isfinite(accumulator)))
        return NAN;
    switch (operation) {
    case Operation::Add: return accumulator + entry;
    case Operation::Subtract: return accumulator - entry;
    case Operation::Multiply: return accumulator * entry;
    case Operation::Divide: return accumulator / entry;  // x/0 is not finite: refused below
    case Operation::None: break;
    }
    // With nothing pending the entry is the result, so "=" alone acts as a conversion.
    return entry;
}

// equals() calls this before writing any display, so the three texts stay as they were.
void Calculator::abandonEquals()
{
    newEntry_ = true;
    pending_ = Operation::None;
}

// Each mode computes first, checks, and only then writes. "3 1/2" in fractional mode gives " 3
// 1/2", " 3.5" and " 88.9".
void Calculator::equals()
{
    const bool pending = pending_ != Operation::None;
    switch (mode_) {
    case Mode::Fractional: {
        const std::string t = orbeny::Trimmed(fracs_);
        if (IsUnfinishedFraction(t)) {
            // Refused like the operator keys refuse it: typing goes on.
            fracs_ = t;
            newEntry_ = false;
            return;
        }
        const double e = t.find('/') == std::string::npos ? TextValue(t) : FractionEntryValue(t);
        // 15 significant digits, as DECIMAL shows it, so float noise in the
        // last bits cannot put FRACS one 128th below the value shown beside it.
        const double r = RoundSignificant(apply(pending_, accumulator_, e), 15);
        // The millimetres are checked as well, because a value that is finite in inches can
        // overflow when multiplied by 25.4.
        if (!std::isfinite(r) || !std::isfinite(r * kMillimetresPerInch))
            return abandonEquals();
        fracs_ = FormatInches128(r);
        decimal_ = NumberText(r);
        mm_ = NumberText(r * kMillimetresPerInch);
        break;
    }
    case Mode::Decimal: {
        // With nothing pending, the typed text is kept as it stands, "2.50" for instance.
        std::string shown = decimal_;
        if (pending) {
            const double result = apply(pending_, accumulator_, TextValue(orbeny::Trimmed(decimal_)));
            if (!std::isfinite(result))
                return abandonEquals();
            shown = NumberText(result);
        }
        // Read back from the text, so the other two displays are converted from the digits shown,
        // not from hidden extra ones.
        const double v = TextValue(orbeny::Trimmed(shown));
        if (!std::isfinite(v) || !std::isfinite(v * kMillimetresPerInch))
            return abandonEquals();
        decimal_ = shown;
        mm_ = NumberText(v * kMillimetresPerInch);
        fracs_ = FormatInches128(v);
        break;
    }
    case Mode::Millimetres: {
        std::string shown = mm_;
        if (pending) {
            const double result = apply(pending_, accumulator_, TextValue(orbeny::Trimmed(mm_)));
            if (!std::isfinite(result))
                return abandonEquals();
            shown = NumberText(result);
        }
        // The inches are rounded to a 128th while the millimetres keep their own text: 10 mm stays
        // "10" beside " .390625" and " 25/64".
        const double i = MillimetresToInches128(TextValue(shown));
        if (!std::isfinite(i))
            return abandonEquals();
        mm_ = shown;
        decimal_ = NumberText(i);
        fracs_ = FormatInches128(i);
        break;
    }
    }
    // The next digit starts afresh, whereas an operator key takes the shown result as its first
    // operand.
    newEntry_ = true;
    pending_ = Operation::None;
}

void Calculator::memoryAdd(double& target)
{
    const std::optional<double> value = entryValue();
    // A value (or a sum) that is not finite would poison the memory for good.
    if (!value || !std::isfinite(*value) || !std::isfinite(target + *value))
        return;
    // After a refusal newEntry_ is unchanged too, so an unfinished entry can be completed.
    target += *value;
    newEntry_ = true;
}

void Calculator::memoryRecall()
{
    const double total = memoryAdded_ - memorySubtracted_;
    if (!std::isfinite(total))
        return;
    std::string shown = mode_ == Mode::Fractional ? MemoryRecallText(total) : NumberText(total);
    // Only the entry display gets the total; the other two follow at the next "=".
    if (!shown.empty())
        entry() = shown;
}

void Calculator::memoryClear()
{
    memoryAdded_ = memorySubtracted_ = 0;
}

}  // namespace vlcalc
