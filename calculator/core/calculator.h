#pragma once
// vlcalc's calculator: the keys in, the three display texts and the enabled
// state of the mode-dependent controls out. Plain C++: no Qt.

#include <optional>
#include <string>

namespace vlcalc {

enum class Key {
    Zero, One, Two, Three, Four, Five, Six, Seven, Eight, Nine,
    Point,        // "."
    Blank,        // "Space"
    FractionBar,  // "A b/c"
    Back,         // "<<"
    Plus, Minus, Multiply, Divide,
    Equals,
    MemoryPlus, MemoryMinus, MemoryRecall, MemoryClear,
    Clear,       // "C"
    ClearEntry,  // "CE"
    Fractional, Decimal, Millimetres,  // the mode keys
};

// The key a typed character stands for (upper-cased first): digits, ".",
// "+", "-", "*", "/", Enter (13) for "=", back-space (8), blank (32), "C"
// and "A" (the fraction bar). Any other character stands for none.
std::optional<Key> KeyForChar(char c);

inline Key DigitKey(int digit) { return static_cast<Key>(static_cast<int>(Key::Zero) + digit); }

enum class Display { Fracs, Decimal, Mm };

// Controls whose enabled state follows the entry mode.
enum class Control { FracButt, Spce, Dec, FracIn, DecIn, Milli, Fracs, Decimal, Mm };

class Calculator {
public:
    // The start state: decimal mode, every display "0", no pending operation.
    Calculator();

    void press(Key key);
    // A click on a display: only the entry display takes it (the others are
    // disabled); typing then continues the text it shows.
    void clickDisplay(Display display);

    const std::string& text(Display display) const;
    bool enabled(Control control) const;

private:
    // The entry mode: the display that takes the typing, and how an entry is read.
    enum class Mode { Fractional, Decimal, Millimetres };
    // The operation that "=" applies to the first operand and the entry.
    enum class Operation { None, Add, Subtract, Multiply, Divide };

    static double apply(Operation operation, double accumulator, double entry);

    Display entryDisplay() const;
    std::string& entry();
    // The entry's value as an operator or M+/M- reads it; none for an
    // unfinished fraction, which they refuse.
    std::optional<double> entryValue();
    void digit(char d);
    void point();
    void blank();
    void fractionBar();
    void back();
    void setMode(Mode mode);
    void clear();
    void clearEntry();
    void operatorKey(Operation operation);
    void equals();
    void memoryAdd(double& target);
    void memoryRecall();
    void memoryClear();
    // "=" that cannot show a result: the displays stay, the operation is dropped.
    void abandonEquals();

    Mode mode_ = Mode::Decimal;
    Operation pending_ = Operation::None;
    // True while the entry display holds a finished value: the next digit starts anew.
    bool newEntry_ = true;
    double accumulator_ = 0;
    double memoryAdded_ = 0;
    double memorySubtracted_ = 0;
    std::string fracs_ = "0";
    std::string decimal_ = "0";
    std::string mm_ = "0";
};

}  // namespace vlcalc
