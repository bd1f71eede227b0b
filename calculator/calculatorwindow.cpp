/*
 * Puts a form-like window over calculator_, which holds the entry, memory and pending operation,
 * while the widgets only mirror it. Button clicks and typed characters meet in press(), and clicks
 * on a display go to clickDisplay(). Both paths end in refresh(), which copies the texts and
 * enabled states back into the widgets. The constructor has to create the displays and keys before
 * the first refresh(), because that call dereferences the display pointers and looks keys up with
 * at(), which throws for a missing one.
 */
#include "calculator/calculatorwindow.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

#include "calculator/core/woodgrain.h"
#include "common/platform/fonts.h"
#include "common/platform/keys.h"
#include "common/platform/scaling.h"
#include "common/widgets/formbuilder.h"

namespace vlcalc {

namespace {

// Client area in twips: the controls' extent and a margin.
constexpr int kWidthTwips = 5325;
// At 96 dpi a pixel is 15 twips, so 5325 by 3675 twips comes to 355 by 245 pixels.
constexpr int kHeightTwips = 3675;

// The core's texts hold only ASCII, so Latin-1 turns each byte into one character. The length is
// passed along, so no terminator is searched for.
QString FromAscii(const std::string& text) { return QString::fromLatin1(text.data(), qsizetype(text.size())); }

}  // namespace

// The stride is given explicitly because RGB32 rows are four bytes per pixel. The data pointer is
// const, so Qt copies the pixels before any change to the image instead of writing into the table.
QImage WoodGrain()
{
    // The table lasts the whole run, so the image can use it without a copy.
    return QImage(reinterpret_cast<const uchar*>(kWoodGrain), kWoodGrainWidth, kWoodGrainHeight,
                  kWoodGrainWidth * int(sizeof(kWoodGrain[0])), QImage::Format_RGB32);
}

void DisplayLabel::mousePressEvent(QMouseEvent* event)
{
    // Pressing another button while the left one is held sets this back to false, which cancels
    // the click.
    pressed_ = event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
}

void DisplayLabel::mouseReleaseEvent(QMouseEvent* event)
{
    // A click needs both halves on this label: a left press that began here and a left release
    // still inside its rectangle. Dragging out before letting go cancels it.
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    // The signal comes last, after the flag is reset and the base class is done, because the
    // connected slot runs refresh(), which may change this label.
    QLabel::mouseReleaseEvent(event);
    if (click && isEnabled())
        emit clicked();
}

CalculatorWindow::CalculatorWindow(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("vlcalc"));
    setWindowTitle(QStringLiteral("CALCULATOR/CONVERTER"));
    orbeny::FixTwipsSize(this, kWidthTwips, kHeightTwips);
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    // Converted once here, so that repainting only has to copy a pixmap.
    background_ = QPixmap::fromImage(WoodGrain());

    const QFont captionFont = orbeny::ProgramFont(QStringLiteral("MS Sans Serif"), 8.25, true);
    auto addCaption = [&](const char* name, const QString& text, int top) {
        auto* label = new QLabel(text, this);
        label->setObjectName(QLatin1String(name));
        label->setFont(captionFont);
        label->setGeometry(orbeny::TwipsRect(225, top, 2445, 210));
        // A palette, not a style sheet: a style sheet costs vlcalc's start a style of its own.
        QPalette pal = label->palette();
        // Without a colour group this sets the active, inactive and disabled colours alike, so the
        // captions look the same when the window loses the focus.
        pal.setColor(QPalette::WindowText, QColor(64, 64, 64));
        label->setPalette(pal);
    };
    addCaption("Label1", QStringLiteral("Fractional Inches"), 180);
    addCaption("Label2", QStringLiteral("Decimal Inches"), 1095);
    addCaption("Label3", QStringLiteral("Millimeters"), 2040);

    fracs_ = addDisplay("FRACS", 375, 2460, QColor(0, 0, 128));
    decimal_ = addDisplay("DECIMAL", 1290, 2430, QColor(0, 0, 255));
    mm_ = addDisplay("MM", 2235, 2430, QColor(0, 0, 128));
    // The core ignores a click on a display other than the entry display. On the entry display it
    // lets the next digit be appended to the shown text instead of replacing it.
    connect(fracs_, &DisplayLabel::clicked, this, [this] { calculator_.clickDisplay(Display::Fracs); refresh(); });
    connect(decimal_, &DisplayLabel::clicked, this, [this] { calculator_.clickDisplay(Display::Decimal); refresh(); });
    connect(mm_, &DisplayLabel::clicked, this, [this] { calculator_.clickDisplay(Display::Mm); refresh(); });

    const QFont courierNew975 = orbeny::ProgramFont(QStringLiteral("Courier New"), 9.75);
    const QFont courierBold = orbeny::ProgramFont(QStringLiteral("Courier"), 9.75, true);
    const QFont courier = orbeny::ProgramFont(QStringLiteral("Courier"), 9.75);
    const QFont courierNew825 = orbeny::ProgramFont(QStringLiteral("Courier New"), 8.25);
    const QFont windowFont = orbeny::ProgramFont(QStringLiteral("Courier New"), 8.25, true);

    // Created in the tab order.
    addKey(Key::Fractional, "fracin", QStringLiteral("Fractional"), 240, 2790, 1335, 255, windowFont);
    addKey(Key::Decimal, "decin", QStringLiteral("Decimal"), 1965, 2790, 1335, 255, windowFont);
    addKey(Key::Millimetres, "milli", QStringLiteral("Millimeters"), 3660, 2790, 1335, 255, windowFont);
    addKey(Key::MemoryRecall, "memtotal", QStringLiteral("MR"), 2925, 1020, 375, 375, courierNew975);
    addKey(Key::MemoryPlus, "memplus", QStringLiteral("M+"), 2925, 1440, 375, 375, courierNew975);
    addKey(Key::MemoryMinus, "memminus", QStringLiteral("M-"), 2925, 1845, 375, 375, courierNew975);
    addKey(Key::Clear, "clear", QStringLiteral("C"), 2925, 195, 375, 375, courierNew975);
    addKey(Key::ClearEntry, "clrentry", QStringLiteral("CE"), 3345, 195, 375, 375, courierNew975);
    addKey(Key::Back, "back", QStringLiteral("<<"), 4605, 195, 375, 375,
           orbeny::ProgramFont(QStringLiteral("Courier New"), 9, true));
    addKey(Key::Divide, "divide", QStringLiteral("/"), 3765, 195, 375, 375, courierBold);
    addKey(Key::Multiply, "mult", QStringLiteral("*"), 4185, 195, 375, 375, courier);
    addKey(Key::Minus, "minus", QStringLiteral("-"), 4605, 600, 375, 375, courierBold);
    addKey(Key::Plus, "plus", QStringLiteral("+"), 4605, 1020, 375, 795, courierBold);
    addKey(Key::Equals, "equals", QStringLiteral("="), 4605, 1845, 375, 780, courierBold);
    addKey(Key::Point, "dec", QStringLiteral("."), 4185, 1845, 375, 375, courierBold);
    addKey(Key::Zero, "zero", QStringLiteral("0"), 3345, 1845, 795, 375, courierBold);
    static const char* const kDigitNames[] = {"one", "two", "three", "four", "five", "six", "seven", "eight", "nine"};
    for (int d = 1; d <= 9; ++d) {
        // For d = 5 both are 1, giving left 3765 and top 1020; for d = 7 they are 0 and 2, giving
        // left 3345 and top 600.
        const int column = (d - 1) % 3, row = (d - 1) / 3;  // 1 2 3 at the bottom, 7 8 9 at the top
        addKey(DigitKey(d), kDigitNames[d - 1], QString::number(d), 3345 + 420 * column, 1440 - 420 * row, 375, 375,
               courierBold);
    }
    // It sits between C and MR on the window but is created after the digits, so Tab reaches it
    // only after 9.
    addKey(Key::MemoryClear, "memclr", QStringLiteral("MC"), 2925, 600, 375, 375, courierNew975);
    addKey(Key::Blank, "SPCE", QStringLiteral("Space"), 3780, 2250, 795, 375, courierNew825);
    addKey(Key::FractionBar, "FRACBUTT", QStringLiteral("A b/c"), 2925, 2250, 795, 375, courierNew825);

    const QFont commandFont = orbeny::ProgramFont(QStringLiteral("Courier New"), 9.75, true);
    // HELP and off are made with addButton(), not addKey(): they have no entry in buttons_ and no
    // event filter, so characters typed while one of them has the focus do not reach the
    // calculator.
    help_ = addButton("Command1", QStringLiteral("HELP"), 2175, 3165, 915, 270, commandFont);
    off_ = addButton("Command2", QStringLiteral("off"), 4365, 3165, 795, 375, commandFont);
    connect(help_, &QPushButton::clicked, this, &CalculatorWindow::helpRequested);
    // Going through close() means that off and the close box both arrive in closeEvent().
    connect(off_, &QPushButton::clicked, this, &CalculatorWindow::close);

    // This runs before the focus is set, so that the focus goes to a button whose enabled state is
    // already settled.
    refresh();
    // The first enabled button in the tab order.
    buttons_.at(Key::Fractional)->setFocus();
}

QPushButton* CalculatorWindow::addButton(const char* name, const QString& caption, int left, int top, int width,
                                         int height, const QFont& font)
{
    auto* button = new QPushButton(caption, this);
    button->setObjectName(QLatin1String(name));
    button->setFont(font);
    button->setGeometry(orbeny::TwipsRect(left, top, width, height));
    button->setAutoDefault(false);
    // A mouse click also gives the button the focus, so typing after clicking a calculator key
    // still passes through eventFilter().
    button->setFocusPolicy(Qt::StrongFocus);
    return button;
}

void CalculatorWindow::addKey(Key key, const char* name, const QString& caption, int left, int top, int width,
                              int height, const QFont& font)
{
    QPushButton* button = addButton(name, caption, left, top, width, height, font);
    // The map only points to the buttons; the window owns them as their parent.
    buttons_[key] = button;
    button->installEventFilter(this);
    // The key is captured by value because the parameter is gone by the time the button is
    // clicked.
    connect(button, &QPushButton::clicked, this, [this, key] { press(key); });
}

DisplayLabel* CalculatorWindow::addDisplay(const char* name, int top, int width, const QColor& colour)
{
    auto* label = new DisplayLabel(QStringLiteral("0"), this);
    label->setObjectName(QLatin1String(name));
    label->setFont(orbeny::ProgramFont(QStringLiteral("MS Sans Serif"), 8.25, true));
    label->setGeometry(orbeny::TwipsRect(225, top, width, 375));
    label->setFrameShape(QFrame::Box);
    label->setLineWidth(1);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Keeps QLabel from guessing whether a text is rich text.
    label->setTextFormat(Qt::PlainText);
    // Without its own background the label would let the wood grain show through.
    label->setAutoFillBackground(true);
    QPalette pal = label->palette();
    pal.setColor(QPalette::Window, Qt::white);
    pal.setColor(QPalette::Active, QPalette::WindowText, colour);
    pal.setColor(QPalette::Inactive, QPalette::WindowText, colour);
    // refresh() disables the displays that do not take the entry, so grey digits mark the
    // converted values and coloured ones the display being typed into.
    pal.setColor(QPalette::Disabled, QPalette::WindowText, QColor(128, 128, 128));
    label->setPalette(pal);
    return label;
}

void CalculatorWindow::press(Key key)
{
    calculator_.press(key);
    refresh();
}

// Only the keys that depend on the entry mode are switched here. In fractional mode, for example,
// "A b/c" and Space are enabled while the point and Fractional are disabled.
void CalculatorWindow::refresh()
{
    fracs_->setText(FromAscii(calculator_.text(Display::Fracs)));
    decimal_->setText(FromAscii(calculator_.text(Display::Decimal)));
    mm_->setText(FromAscii(calculator_.text(Display::Mm)));
    fracs_->setEnabled(calculator_.enabled(Control::Fracs));
    decimal_->setEnabled(calculator_.enabled(Control::Decimal));
    mm_->setEnabled(calculator_.enabled(Control::Mm));
    buttons_.at(Key::FractionBar)->setEnabled(calculator_.enabled(Control::FracButt));
    buttons_.at(Key::Blank)->setEnabled(calculator_.enabled(Control::Spce));
    buttons_.at(Key::Point)->setEnabled(calculator_.enabled(Control::Dec));
    buttons_.at(Key::Fractional)->setEnabled(calculator_.enabled(Control::FracIn));
    buttons_.at(Key::Decimal)->setEnabled(calculator_.enabled(Control::DecIn));
    buttons_.at(Key::Millimetres)->setEnabled(calculator_.enabled(Control::Milli));
}

// addKey() installs this filter on the calculator keys. Returning true stops the event before the
// button sees it.
bool CalculatorWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Typing on a calculator button acts as the button the character stands for.
    // Enter and Space have only that meaning here: they do not also press the
    // button that has the focus.
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool spaceOrEnter =
            key->key() == Qt::Key_Space || key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        // A shortcut (Alt+C, Ctrl+Enter) is no character: it stands for no key.
        if (orbeny::IsCommandKey(*key))
            return spaceOrEnter;
        // Zero means that the key press gave no usable character, and KeyForChar() is then not
        // asked.
        char c = 0;
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
            c = 13;
        else if (key->key() == Qt::Key_Backspace)
            c = 8;
        else if (key->key() == Qt::Key_Space)
            c = ' ';
        else if (key->text().size() == 1 && key->text().at(0).unicode() < 128)
            c = char(key->text().at(0).unicode());
        // Other held keys do repeat, so holding Backspace goes on deleting.
        if (c == ' ' && key->isAutoRepeat())
            return true;  // one blank per key press
        // The button's enabled state is not consulted here; the core itself ignores a point, blank
        // or fraction bar that does not fit the mode. A character without a key, such as Tab, goes
        // on to the button, so moving the focus still works.
        if (const std::optional<Key> k = c ? KeyForChar(c) : std::nullopt) {
            press(*k);
            return true;
        }
    } else if (event->type() == QEvent::KeyRelease) {
        // The release is swallowed along with the press, so the focused button never gets half a
        // keystroke.
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Space || key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

// The factor applies to the pixmap's present size, not to the original grain, so calls add up: two
// with 0.5 leave a quarter of the width. With 0.8, 439 by 277 becomes 351 by 222 pixels.
void CalculatorWindow::scaleWithForm(double factor)
{
    background_ = background_.scaled((QSizeF(background_.size()) * factor).toSize(), Qt::IgnoreAspectRatio,
                                     Qt::SmoothTransformation);
}

void CalculatorWindow::paintEvent(QPaintEvent*)
{
    // The grain is drawn unscaled from the top left corner, and whatever reaches past the window
    // is clipped. The child widgets are painted over it afterwards.
    QPainter painter(this);
    painter.drawPixmap(0, 0, background_);
}

void CalculatorWindow::closeEvent(QCloseEvent* event)
{
    // The base class decides first, so closing() is not sent for a close that was refused.
    QWidget::closeEvent(event);
    if (event->isAccepted())
        emit closing();
}

}  // namespace vlcalc
