#include "calculator/core/calculator.h"

#include <cctype>
#include <cmath>

#include "calculator/core/calcnumbers.h"
#include "common/core/textrules.h"

namespace vlcalc {

std::optional<Key> KeyForChar(char c)
{
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (c >= '0' && c <= '9')
        return DigitKey(c - '0');
    switch (c) {
    case '.': return Key::Point;
    case '+': return Key::Plus;
    case '-': return Key::Minus;
    case '*': return Key::Multiply;
    case '/': return Key::Divide;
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
    switch (entryMode_) {
    case 'F': return Display::Fracs;
    case 'M': return Display::Mm;
    default: return Display::Decimal;
    }
}

const std::string& Calculator::text(Display display) const
{
    switch (display) {
    case Display::Fracs: return fracs_;
    case Display::Mm: return mm_;
    default: return decimal_;
    }
}

std::string& Calculator::entry()
{
    switch (entryMode_) {
    case 'F': return fracs_;
    case 'M': return mm_;
    default: return decimal_;
    }
}

bool Calculator::enabled(Control control) const
{
    const bool f = entryMode_ == 'F', d = entryMode_ == 'D', m = entryMode_ == 'M';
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
    case Key::Plus: operatorKey('P'); break;
    case Key::Minus: operatorKey('S'); break;
    case Key::Multiply: operatorKey('M'); break;
    case Key::Divide: operatorKey('D'); break;
    case Key::Equals: equals(); break;
    case Key::MemoryPlus: memoryAdd(memoryAdded_); break;
    case Key::MemoryMinus: memoryAdd(memorySubtracted_); break;
    case Key::MemoryRecall: memoryRecall(); break;
    case Key::MemoryClear: memoryClear(); break;
    case Key::Clear: clear(); break;
    case Key::ClearEntry: clearEntry(); break;
    case Key::Fractional: setMode('F'); break;
    case Key::Decimal: setMode('D'); break;
    case Key::Millimetres: setMode('M'); break;
    default: digit(static_cast<char>('0' + (static_cast<int>(key) - static_cast<int>(Key::Zero)))); break;
    }
}

void Calculator::clickDisplay(Display display)
{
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
    if (entryMode_ == 'F')
        return;
    std::string& e = entry();
    if (newEntry_) {
        e.clear();
        newEntry_ = false;
    }
    if (e.find('.') == std::string::npos)
        e += '.';
}

void Calculator::blank()
{
    if (entryMode_ != 'F')
        return;
    if (orbeny::Trimmed(fracs_).find(' ') != std::string::npos)
        return;
    fracs_ += ' ';
}

void Calculator::fractionBar()
{
    if (entryMode_ != 'F' || newEntry_)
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

void Calculator::setMode(char mode)
{
    entryMode_ = mode;
    newEntry_ = true;
    accumulator_ = 0;
}

void Calculator::clear()
{
    fracs_ = decimal_ = mm_ = "0";
    pendingOperation_ = '0';
    newEntry_ = true;
    accumulator_ = 0;
}

void Calculator::clearEntry()
{
    fracs_ = decimal_ = mm_ = "0";
    if (accumulator_ > 0)
        newEntry_ = true;
}

void Calculator::operatorKey(char code)
{
    pendingOperation_ = code;
    newEntry_ = true;
    switch (entryMode_) {
    case 'F':
        fracs_ = orbeny::Trimmed(fracs_);
        if (IsUnfinishedFraction(fracs_)) {
            newEntry_ = false;  // typing goes on with the entry
            return;
        }
        accumulator_ = FractionEntryValue(fracs_);
        break;
    case 'D': accumulator_ = TextValue(orbeny::Trimmed(decimal_)); break;
    case 'M': accumulator_ = TextValue(orbeny::Trimmed(mm_)); break;
    }
}

namespace {

// The pending operation applied; not finite when an operand is not.
double Apply(char operation, double accumulator, double entry)
{
    if (!std::isfinite(entry) || (operation != '0' && !std::isfinite(accumulator)))
        return NAN;
    switch (operation) {
    case 'P': return accumulator + entry;
    case 'S': return accumulator - entry;
    case 'M': return accumulator * entry;
    case 'D': return accumulator / entry;  // x/0 is not finite: refused below
    default: return entry;
    }
}

}  // namespace

void Calculator::abandonEquals()
{
    newEntry_ = true;
    pendingOperation_ = '0';
}

void Calculator::equals()
{
    const bool pending = pendingOperation_ != '0';
    switch (entryMode_) {
    case 'F': {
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
        const double r = RoundSignificant(Apply(pendingOperation_, accumulator_, e), 15);
        if (!std::isfinite(r) || !std::isfinite(r * kMillimetresPerInch))
            return abandonEquals();
        fracs_ = FormatInches128(r);
        decimal_ = NumberText(r);
        mm_ = NumberText(r * kMillimetresPerInch);
        break;
    }
    case 'D': {
        std::string shown = decimal_;
        if (pending) {
            const double result = Apply(pendingOperation_, accumulator_, TextValue(orbeny::Trimmed(decimal_)));
            if (!std::isfinite(result))
                return abandonEquals();
            shown = NumberText(result);
        }
        const double v = TextValue(orbeny::Trimmed(shown));
        if (!std::isfinite(v) || !std::isfinite(v * kMillimetresPerInch))
            return abandonEquals();
        decimal_ = shown;
        mm_ = NumberText(v * kMillimetresPerInch);
        fracs_ = FormatInches128(v);
        break;
    }
    case 'M': {
        std::string shown = mm_;
        if (pending) {
            const double result = Apply(pendingOperation_, accumulator_, TextValue(orbeny::Trimmed(mm_)));
            if (!std::isfinite(result))
                return abandonEquals();
            shown = NumberText(result);
        }
        const double i = MillimetresToInches128(TextValue(shown));
        if (!std::isfinite(i))
            return abandonEquals();
        mm_ = shown;
        decimal_ = NumberText(i);
        fracs_ = FormatInches128(i);
        break;
    }
    }
    newEntry_ = true;
    pendingOperation_ = '0';
}

void Calculator::memoryAdd(double& target)
{
    double value = 0;
    switch (entryMode_) {
    case 'F':
        fracs_ = orbeny::Trimmed(fracs_);
        if (IsUnfinishedFraction(fracs_))
            return;
        value = FractionEntryValue(fracs_);
        break;
    case 'D': value = TextValue(orbeny::Trimmed(decimal_)); break;
    case 'M': value = TextValue(orbeny::Trimmed(mm_)); break;
    }
    // A value (or a sum) that is not finite would poison the memory for good.
    if (!std::isfinite(value) || !std::isfinite(target + value))
        return;
    target += value;
    newEntry_ = true;
}

void Calculator::memoryRecall()
{
    const double total = memoryAdded_ - memorySubtracted_;
    if (!std::isfinite(total))
        return;
    memoryTotal_ = total;
    std::string shown = entryMode_ == 'F' ? MemoryRecallText(total) : NumberText(total);
    if (!shown.empty())
        entry() = shown;
}

void Calculator::memoryClear()
{
    memoryTotal_ = memoryAdded_ = memorySubtracted_ = 0;
}

}  // namespace vlcalc
