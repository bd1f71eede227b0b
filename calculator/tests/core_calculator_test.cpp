// Key sequences and the three displays after each step, in every mode.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "calculator/core/calculator.h"

using namespace vlcalc;

namespace {

// A click on the display that takes one: the entry display, the only one enabled.
void ClickEntryDisplay(Calculator& calc)
{
    // Pairs each display with the control whose enabled state tells whether it takes the typing.
    // One of the three is enabled in a given mode, so a CLICK step reaches one display.
    const std::pair<Display, Control> displays[] = {
        {Display::Fracs, Control::Fracs}, {Display::Decimal, Control::Decimal}, {Display::Mm, Control::Mm}};
    for (const auto& [display, control] : displays)
        if (calc.enabled(control)) calc.clickDisplay(display);
}

// Keys of a step, separated by blanks: digits ("125" types 1, 2, 5), ".", "SP"
// (Space), "AB" (A b/c), "<<", "+", "-", "*", "/", "=", "M+", "M-", "MR", "MC",
// "C", "CE", the modes "F", "D", "MM", and "CLICK" (a click on the entry display).
void Press(Calculator& calc, const std::string& keys)
{
    // Splitting at blanks is why the Space key needs its own word, "SP". An empty string presses
    // nothing, which lets a step check the state as it stands.
    std::istringstream in(keys);
    std::string k;
    while (in >> k) {
        if (k == "CLICK") ClickEntryDisplay(calc);
        else if (k == ".") calc.press(Key::Point);
        else if (k == "SP") calc.press(Key::Blank);
        else if (k == "AB") calc.press(Key::FractionBar);
        else if (k == "<<") calc.press(Key::Back);
        else if (k == "+") calc.press(Key::Plus);
        else if (k == "-") calc.press(Key::Minus);
        else if (k == "*") calc.press(Key::Multiply);
        else if (k == "/") calc.press(Key::Divide);
        else if (k == "=") calc.press(Key::Equals);
        else if (k == "M+") calc.press(Key::MemoryPlus);
        else if (k == "M-") calc.press(Key::MemoryMinus);
        else if (k == "MR") calc.press(Key::MemoryRecall);
        else if (k == "MC") calc.press(Key::MemoryClear);
        else if (k == "C") calc.press(Key::Clear);
        else if (k == "CE") calc.press(Key::ClearEntry);
        else if (k == "F") calc.press(Key::Fractional);
        else if (k == "D") calc.press(Key::Decimal);
        else if (k == "MM") calc.press(Key::Millimetres);
        else {
            // What matches no key name has to be a run of digits, pressed one at a time from the
            // left.
            for (char c : k) {
                // A failed ASSERT leaves Press only: the rest of the step's keys stay unpressed,
                // and the caller still compares the displays.
                ASSERT_TRUE(c >= '0' && c <= '9') << "unknown key " << k;
                calc.press(DigitKey(c - '0'));
            }
        }
    }
}

// The texts after the keys are compared exactly, blanks included. A leading blank or minus sign
// marks a text the calculator wrote, whereas a typed entry starts with its first character: " 5"
// is a result, "5" is typing.
struct Step {
    const char* keys;
    const char* fracs;
    const char* decimal;
    const char* mm;
};

// The steps share one calculator, so a step starts from the mode, pending operation, memory and
// displays that the one before it left.
struct Sequence {
    const char* name;
    std::vector<Step> steps;
};

void RunSequence(const Sequence& seq)
{
    // A new calculator for each sequence, so no memory or pending operation leaks from one table
    // row into the next.
    Calculator calc;
    std::string done;
    for (const Step& step : seq.steps) {
        Press(calc, step.keys);
        // Collects the keys pressed so far, as in "2 + 3 = | CLICK 5", so that a failure shows the
        // whole way to the wrong display.
        done += std::string(done.empty() ? "" : " | ") + step.keys;
        SCOPED_TRACE(std::string(seq.name) + ": " + done);
        // EXPECT rather than ASSERT: a wrong step reports all three displays, and the later steps
        // still run.
        EXPECT_EQ(calc.text(Display::Fracs), step.fracs);
        EXPECT_EQ(calc.text(Display::Decimal), step.decimal);
        EXPECT_EQ(calc.text(Display::Mm), step.mm);
    }
}

}  // namespace

// How typing builds an entry. After "=", an operator or a mode key the next digit replaces the
// text, otherwise it is appended. CE shows which applies: while the first number is being typed
// the entry stays open, so "3 CE 5" gives "05", which reads as 5. With an operation pending CE
// closes the entry, and "3 + 4 CE 5" gives "5". "=" alone rewrites the other two displays and
// leaves a typed decimal as it is.
TEST(VlcalcSequences, Entry)
{
    const Sequence table[] = {
        {"first digit replaces the start value", {{"", "0", "0", "0"}, {"1", "0", "1", "0"}, {"2 . 5", "0", "12.5", "0"}}},
        {"second point refused, point starts a new entry",
         {{"1 . . 5", "0", "1.5", "0"}, {"=", " 1 1/2", "1.5", " 38.1"}, {".", " 1 1/2", ".", " 38.1"}}},
        {"mixed number", {{"F 3", "3", "0", "0"}, {"SP", "3 ", "0", "0"}, {"1", "3 1", "0", "0"},
                          {"AB", "3 1/", "0", "0"}, {"2", "3 1/2", "0", "0"}}},
        {"second blank after a number refused", {{"F 3 SP 1 SP", "3 1", "0", "0"}}},
        {"second blank straight after the first taken", {{"F 3 SP SP", "3  ", "0", "0"}}},
        {"fraction bar cannot start an entry",
         {{"F AB", "0", "0", "0"}, {"5 C AB", "0", "0", "0"}, {"5 = AB", " 5", " 5", " 127"}, {"1 AB", "1/", " 5", " 127"}}},
        {"fraction bar after a blank refused", {{"F 3 SP AB", "3 ", "0", "0"}}},
        {"point does nothing in fractional mode", {{"F 3 .", "3", "0", "0"}}},
        {"blank and fraction bar do nothing in decimal and millimetres",
         {{"3 SP AB", "0", "3", "0"}, {"MM 4 SP AB", "0", "3", "4"}}},
        {"back-space", {{"125 <<", "0", "12", "0"}, {"<< <<", "0", "", "0"}, {"<<", "0", "", "0"}, {"7", "0", "7", "0"}}},
        {"click on the result continues it",
         {{"2 + 3 =", " 5", " 5", " 127"}, {"CLICK 5", " 5", " 55", " 127"}, {"=", " 55", " 55", " 1397"}}},
        {"without the click a digit replaces the result", {{"2 + 3 = 5", " 5", "5", " 127"}}},
        {"CE while typing the first number", {{"3 CE", "0", "0", "0"}, {"5", "0", "05", "0"}}},
        {"CE after an operator starts a new entry",
         {{"3 + 4 CE", "0", "0", "0"}, {"5", "0", "5", "0"}, {"=", " 8", " 8", " 203.2"}}},
        {"C clears the operation but not the memory",
         {{"7 M+ 2 +", "0", "2", "0"}, {"C", "0", "0", "0"}, {"4 =", " 4", "4", " 101.6"}, {"MR", " 4", " 7", " 101.6"}}},
    };
    for (const auto& seq : table)
        RunSequence(seq);
}

// "=" works on the stored first operand and the entry. A second operator stores the entry over the
// first operand without working anything out, so "2 + 3 + 4 =" is 3 + 4 = 7. "2 + =" uses the
// entry for both and gives 4. Later conversions start from the text shown, not from a hidden exact
// value: 1/10 shows as 3/32, and the next "=" turns that into .09375. In the same way one third
// gives 8.46666666666666 mm, which is .333333333333333 * 25.4; the full double would end in 7.
TEST(VlcalcSequences, Arithmetic)
{
    const Sequence table[] = {
        {"decimal 2 + 3", {{"2", "0", "2", "0"}, {"+", "0", "2", "0"}, {"3", "0", "3", "0"}, {"=", " 5", " 5", " 127"}}},
        {"no chaining", {{"2 + 3 +", "0", "3", "0"}, {"4 =", " 7", " 7", " 177.8"}}},
        {"2 + = in decimal", {{"2 + =", " 4", " 4", " 101.6"}}},
        {"2 + = in fractional", {{"F 2 +", "2", "0", "0"}, {"=", " 4", " 4", " 101.6"}}},
        {"2 + = in millimetres", {{"MM 2 + =", " 5/32", " .15625", " 4"}}},
        {"millimetres 10 + 5", {{"MM 10 + 5", "0", "0", "5"}, {"=", " 19/32", " .59375", " 15"}}},
        {"equals twice converts the 128ths shown",
         {{"F 1 AB 10", "1/10", "0", "0"}, {"=", " 3/32", " .1", " 2.54"}, {"=", " 3/32", " .09375", " 2.38125"}}},
        {"3 1/2 * 2", {{"F 3 SP 1 AB 2 *", "3 1/2", "0", "0"}, {"2", "2", "0", "0"}, {"=", " 7", " 7", " 177.8"}}},
        {"1/2 alone", {{"F 1 AB 2 =", " 1/2", " .5", " 12.7"}}},
        {"5 alone", {{"F 5 =", " 5", " 5", " 127"}}},
        {"7 1/2 there and back", {{"F 7 SP 1 AB 2 =", " 7 1/2", " 7.5", " 190.5"}, {"MM 190 . 5 =", " 7 1/2", " 7.5", "190.5"}}},
        {"unfinished mixed number refused by the operator",
         {{"F 5 SP 3 +", "5 3", "0", "0"}, {"AB 4", "5 3/4", "0", "0"}, {"+", "5 3/4", "0", "0"},
          {"1", "1", "0", "0"}, {"=", " 6 3/4 ", " 6.75", " 171.45"}}},
        {"decimal 2.3", {{"2 . 3 =", " 2 19/64", "2.3", " 58.42"}}},
        {"decimal 0.1 keeps its text", {{"0 . 1 =", " 3/32", "0.1", " 2.54"}}},
        {"100 mm", {{"MM 100 =", " 3 15/16 ", " 3.9375", "100"}}},
        {"25.4 mm", {{"MM 25 . 4 =", " 1", " 1", "25.4"}}},
        {"one third", {{"1 / 3 =", " 21/64", " .333333333333333", " 8.46666666666666"}}},
        {"negative results sign the magnitude",
         {{"0 - 2 . 25 =", "-2 1/4 ", "-2.25", "-57.15"}, {"F + 1 =", "-1 1/4 ", "-1.25", "-31.75"}}},
        {"negative half",
         {{"F 1 AB 2 - 1 =", "-1/2", "-.5", "-12.7"}, {"* 2 =", "-1", "-1", "-25.4"}}},
        {"float noise does not show in fractional mode", {{"F 1 AB 49 * 49 =", " 1", " 1", " 25.4"}}},
        {"exponent form read back", {{"100000000000000000000 * 1 =", " 1E+20", " 1E+20", " 2.54E+21"},
                                     {"=", " 1E+20", " 1E+20", " 2.54E+21"}}},
        {"tiny result", {{"1 / 1000000 =", " 0", " 1E-06", " .0000254"}, {"MM =", " 0", " 0", " .0000254"}}},
        {"half-way millimetres round down", {{"MM 25 . 49921875 =", " 1", " 1", "25.49921875"},
                                             {"C 0 . 49609375 =", " 1/64", " .015625", "0.49609375"}}},
    };
    // The 1/49 row matters when the cut to 128ths is changed: in doubles 1/49 * 49 comes out just
    // below 1, which plain cutting would show as 127/128.
    for (const auto& seq : table)
        RunSequence(seq);
}

// A mode key keeps the three texts but starts a new entry and forgets the first operand. "5 + MM
// 10 =" therefore gives 10 mm, and 10 / 25.4 is 50.39 of the 128ths, cut to 50/128 = .390625. A
// result already in the new mode's display serves as the first operand: 165.1 - 15.1 = 150.
TEST(VlcalcSequences, ModeChanges)
{
    const Sequence table[] = {
        {"result carried into fractional and millimetres",
         {{"2 + 3 =", " 5", " 5", " 127"}, {"F", " 5", " 5", " 127"}, {"+ 1 SP 1 AB 2 =", " 6 1/2", " 6.5", " 165.1"},
          {"MM - 15 . 1 =", " 5 29/32", " 5.90625", " 150"}}},
        {"a mode key drops the first operand", {{"5 +", "0", "5", "0"}, {"MM 10 =", " 25/64", " .390625", " 10"}}},
        {"a mode key starts a new entry", {{"2 . 5 F", "0", "2.5", "0"}, {"3", "3", "2.5", "0"}, {"D 7", "3", "7", "0"}}},
    };
    for (const auto& seq : table)
        RunSequence(seq);
}

// The memory holds bare numbers without a unit: 10 added in millimetres comes back as 10 in
// decimal, not as 10 / 25.4. MR writes into the entry display and leaves the entry open or closed
// as it was. In "1 M+ 5 MR 3" the 5 had opened the entry, so the 3 is appended to the recalled "
// 1" and makes " 13". Straight after M+ the entry is closed, and the next digit replaces what MR
// shows.
TEST(VlcalcSequences, Memory)
{
    const Sequence table[] = {
        {"memory adds across modes",
         {{"F 3 AB 4 M+", "3/4", "0", "0"}, {"D 1 . 25 M+", "3/4", "1.25", "0"}, {"MR", "3/4", " 2", "0"},
          {"F MR", " 2", " 2", "0"}, {"MM MR", " 2", " 2", " 2"}}},
        {"no unit conversion", {{"MM 10 M+ D MR", "0", " 10", "10"}}},
        {"memory minus", {{"4 M- MR", "0", "-4", "0"}}},
        {"MC then MR", {{"5 M+ MC MR", "0", " 0", "0"}, {"F MR", " 0", " 0", "0"}, {"MM MR", " 0", " 0", " 0"}}},
        {"recall in 64ths", {{"0 . 999 M+ F MR", " 63/64 ", "0.999", "0"}}},
        {"negative recall signs the magnitude and reads back",
         {{"2 . 25 M- F MR", "-2 1/4 ", "2.25", "0"}, {"+ 1 =", "-1 1/4 ", "-1.25", "-31.75"}}},
        {"after M+ the next digit starts a new entry",
         {{"5 M+ 3", "0", "3", "0"}, {"MM 4 M- 6", "0", "3", "6"}, {"F 1 AB 2 M+ 7", "7", "3", "6"}}},
        {"unfinished fraction not added", {{"F 5 SP 3 M+", "5 3", "0", "0"}, {"AB 8 M+ MR", " 5 3/8 ", "0", "0"}}},
        {"chained work across modes with the memory",
         {{"12 . 5 M+", "0", "12.5", "0"}, {"F 3 SP 1 AB 4", "3 1/4", "12.5", "0"}, {"* 2 =", " 6 1/2", " 6.5", " 165.1"},
          {"M+ MR", " 19", " 6.5", " 165.1"}, {"- 1 AB 8 =", " 18 7/8 ", " 18.875", " 479.425"},
          {"MM MR", " 18 7/8 ", " 18.875", " 19"}, {"=", " 3/4 ", " .75", " 19"}}},
        {"recall does not end the entry", {{"1 M+ 5 MR 3", "0", " 13", "0"}}},
    };
    for (const auto& seq : table)
        RunSequence(seq);
}

// Two kinds of refusal. An unfinished fraction leaves everything as it was, pending operation
// included, so typing on and pressing "=" again completes the sum: 2 + 5 3/4 = 7 3/4. A result
// that is not a finite number also leaves the displays, but drops the operation and closes the
// entry: after "5 / 0 =" the keys "3 =" give plain 3.
TEST(VlcalcSequences, RefusedResults)
{
    // 400 nines lie beyond the largest double, about 1.8e308, so the entry itself reads as
    // infinity.
    const std::string huge(400, '9');
    // 200 nines still fit, at about 1e200, but their product of about 1e400 does not: here the
    // result overflows, not the entry.
    const std::string big(200, '9');
    const Sequence table[] = {
        {"division by zero in decimal",
         {{"5 / 0 =", "0", "0", "0"}, {"3", "0", "3", "0"}, {"=", " 3", "3", " 76.2"}}},
        {"division by zero in fractional", {{"F 1 AB 2 = / 0 =", "0", " .5", " 12.7"}, {"=", " 0", " 0", " 0"}}},
        {"division by zero in millimetres", {{"MM 8 =", " 5/16 ", " .3125", "8"}, {"/ 0 =", " 5/16 ", " .3125", "0"}, {"2", " 5/16 ", " .3125", "2"}}},
        {"zero by zero", {{"0 / 0 =", "0", "0", "0"}}},
        {"unfinished mixed number refused by equals",
         {{"F 5 SP 3 =", "5 3", "0", "0"}, {"AB 4 =", " 5 3/4 ", " 5.75", " 146.05"}}},
        {"unfinished entry keeps the pending operation",
         {{"F 2 + 5 SP 3 =", "5 3", "0", "0"}, {"AB 4 =", " 7 3/4 ", " 7.75", " 196.85"}}},
        {"entry ending in a fraction bar", {{"F 3 AB =", "3/", "0", "0"}, {"4 =", " 3/4 ", " .75", " 19.05"}}},
        {"a lone fraction bar", {{"F 5 << AB =", "/", "0", "0"}, {"<< 1 =", " 1", " 1", " 25.4"}}},
        {"operator on an entry ending in a fraction bar", {{"F 3 AB +", "3/", "0", "0"}, {"2 =", " 1 1/2", " 1.5", " 38.1"}}},
    };
    for (const auto& seq : table)
        RunSequence(seq);

    // Too large for a double: the displays stay, the next digit starts anew.
    RunSequence({"entry too large", {{(huge + " =").c_str(), "0", huge.c_str(), "0"}, {"2", "0", "2", "0"}}});
    // The steps hold bare pointers. The joined strings behind c_str() live until this statement
    // ends, which is after RunSequence has returned.
    RunSequence({"result too large",
         {{(big + " * " + big + " =").c_str(), "0", big.c_str(), "0"}, {"2 =", " 2", "2", " 50.8"}}});
    // The refused entry leaves the sum at 0. Had infinity been added, MR could no longer show a
    // number.
    RunSequence({"non-finite entry not added to the memory", {{(huge + " M+ MR").c_str(), "0", " 0", "0"}}});
    RunSequence({"non-finite entry in fractional", {{("F " + huge + " =").c_str(), huge.c_str(), "0", "0"}}});
}

// What the keys leave pending shows in what the next keys do: whether a digit
// starts a new entry or continues the one shown, and what "=" works out.
TEST(VlcalcState, PendingOperationAndNewEntry)
{
    // The row for the mode key tells more than the plus cases can. After "14 - 3 MM" the
    // subtraction is still pending while the first operand has gone back to 0, so "254 =" gives 0
    // - 254 = -254 mm, or -10 inches. With a plus, a kept operation and a dropped one look the
    // same.
    const Sequence table[] = {
        {"at the start a digit starts anew and nothing is pending",
         {{"", "0", "0", "0"}, {"2 =", " 2", "2", " 50.8"}}},
        {"an operator on an unfinished fraction stores nothing, typing goes on",
         {{"F 5 SP 3 +", "5 3", "0", "0"}, {"AB 4 =", " 5 3/4 ", " 5.75", " 146.05"}}},
        {"an operator on a fraction stores it, the next digit starts anew",
         {{"F 5 SP 3 + AB 4 +", "5 3/4", "0", "0"}, {"1 =", " 6 3/4 ", " 6.75", " 171.45"}}},
        {"\"=\" refuses an unfinished fraction like the operators",
         {{"F 2 + 5 SP 3 =", "5 3", "0", "0"}, {"AB 4 =", " 7 3/4 ", " 7.75", " 196.85"}}},
        {"a lone \"/\" is unfinished too", {{"F 5 << AB =", "/", "0", "0"}, {"1", "/1", "0", "0"}}},
        {"no result: the operation is dropped, a new entry starts",
         {{"7 / 0 =", "0", "0", "0"}, {"3 =", " 3", "3", " 76.2"}}},
        {"a mode key drops the first operand only",
         {{"7 * 2 = - 3 MM", " 14", "3", " 355.6"}, {"254 =", "-10", "-10", "-254"}}},
        {"CE while typing the first number continues the entry",
         {{"3 CE", "0", "0", "0"}, {"5 =", " 5", "05", " 127"}}},
        {"CE after an operator keeps the operation and starts a new entry",
         {{"3 + 4 CE", "0", "0", "0"}, {"5 =", " 8", " 8", " 203.2"}}},
        {"C drops the operation", {{"4 - 3 C", "0", "0", "0"}, {"5 =", " 5", "5", " 127"}}},
        {"M+ ends the entry", {{"5 M+", "0", "5", "0"}, {"2 =", " 2", "2", " 50.8"}}},
        {"MR after M- leaves the entry ended", {{"9 . 5 M- MR", "0", "-9.5", "0"}, {"2 =", " 2", "2", " 50.8"}}},
        {"a click on the result continues it",
         {{"2 + = CLICK", " 4", " 4", " 101.6"}, {"5 =", " 45", " 45", " 1143"}}},
    };
    for (const auto& seq : table)
        RunSequence(seq);
}

// M+ and M- keep their sums apart, MR shows the difference, MC clears both.
TEST(VlcalcState, MemoryValues)
{
    // 0.75 + 1.25 - 4 = -2, added from two modes. The last step proves that MC clears both sums:
    // if the 4 taken off had stayed, 3 M+ MR would show -1.
    RunSequence({"memory sums",
                 {{"F 3 AB 4 M+ D 1 . 25 M+ 4 M- MR", "3/4", "-2", "0"},
                  {"MC MR", "3/4", " 0", "0"},
                  {"3 M+ MR", "3/4", " 3", "0"}}});
}

// The key of the mode in force is the one mode key disabled, and one of the three displays is
// enabled. "F MM" and "MM D" pass through another mode first, so they also catch a control that is
// switched on but not off again.
TEST(VlcalcState, ModeKeysEnableTheirControls)
{
    using C = Control;
    const struct { const char* keys; std::vector<C> enabled; } cases[] = {
        {"", {C::Dec, C::FracIn, C::Milli, C::Decimal}},
        {"F", {C::FracButt, C::Spce, C::DecIn, C::Milli, C::Fracs}},
        {"F MM", {C::Dec, C::FracIn, C::DecIn, C::Mm}},
        {"MM D", {C::Dec, C::FracIn, C::Milli, C::Decimal}},
    };
    for (const auto& c : cases) {
        Calculator calc;
        Press(calc, c.keys);
        // Goes through all the controls, so one missing from a row's list has to be disabled, not
        // merely left unmentioned.
        for (C control : {C::FracButt, C::Spce, C::Dec, C::FracIn, C::DecIn, C::Milli, C::Fracs, C::Decimal, C::Mm}) {
            const bool expected = std::find(c.enabled.begin(), c.enabled.end(), control) != c.enabled.end();
            EXPECT_EQ(calc.enabled(control), expected) << c.keys << " control " << static_cast<int>(control);
        }
    }
}

// Enter is 13 alone: the line feed, 10, stands for no key, and neither does "=". Letters work in
// both cases because of the upper-casing.
TEST(VlcalcKeyboard, CharactersStandForKeys)
{
    const struct { char c; std::optional<Key> key; } cases[] = {
        {'0', Key::Zero}, {'7', Key::Seven}, {'.', Key::Point}, {'+', Key::Plus}, {'-', Key::Minus},
        {'*', Key::Multiply}, {'/', Key::Divide}, {13, Key::Equals}, {8, Key::Back}, {' ', Key::Blank},
        {'C', Key::Clear}, {'c', Key::Clear}, {'A', Key::FractionBar}, {'a', Key::FractionBar},
        {'=', std::nullopt}, {10, std::nullopt}, {'M', std::nullopt}, {'E', std::nullopt}, {'x', std::nullopt},
    };
    // Printed as a number, since 8, 10 and 13 would not be readable in a failure message.
    for (const auto& c : cases)
        EXPECT_EQ(KeyForChar(c.c), c.key) << int(c.c);
}
