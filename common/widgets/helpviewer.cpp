#include "common/widgets/helpviewer.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QVBoxLayout>

#include "common/core/programfolder.h"
#include "common/core/safefile.h"
#include "common/platform/fonts.h"
#include "common/platform/messages.h"
#include "common/platform/printer.h"
#include "common/platform/scaling.h"
#include "common/widgets/formbuilder.h"
#include "common/platform/text.h"
#include "common/widgets/widgets.h"

namespace orbeny {

namespace {

// The most of a help file the window shows. The shipped texts are a few
// kilobytes; a larger file is shown up to its last line end within this much,
// so that opening it costs no more however large it is.
constexpr std::size_t kMostHelpBytes = 1024 * 1024;
constexpr const char* kHelpFileCutNote = "THE HELP FILE IS LONGER THAN 1 MB: ONLY ITS BEGINNING IS SHOWN.";

// The band across the top: two hatched halves under a dark plate that carries the titles.
class TitleBand : public QWidget {
public:
    TitleBand(QLabel* title, QLabel* subtitle, QWidget* parent) : QWidget(parent), title_(title), subtitle_(subtitle)
    {
        setFixedHeight(kHeight);
        left_ = new Shape(Shape::Kind::Rectangle, this);
        right_ = new Shape(Shape::Kind::Rectangle, this);
        for (Shape* half : {left_, right_}) {
            half->setBorderWidth(0);
            half->setOpaque(true);
            half->setBackColor(QColor(64, 64, 64));
        }
        left_->setFill(Qt::BDiagPattern, QColor(128, 128, 128));
        right_->setFill(Qt::FDiagPattern, QColor(128, 128, 128));
        plate_ = new Shape(Shape::Kind::RoundedRectangle, this);
        plate_->setBorderWidth(2);
        plate_->setOpaque(true);
        plate_->setBackColor(QColor(64, 64, 64));
        title_->setParent(this);
        subtitle_->setParent(this);
        title_->raise();
        subtitle_->raise();
    }

protected:
    void resizeEvent(QResizeEvent*) override
    {
        // Laid out for the band's height of 615 twips; a window made smaller
        // to fit the screen makes the band lower, and all of it smaller.
        const int w = width(), h = height();
        const double scale = h / double(kHeight);
        const auto scaled = [scale](int twips) { return qRound(Twips(twips) * scale); };
        left_->setGeometry(0, 0, w / 2, h);
        right_->setGeometry(w / 2, 0, w - w / 2, h);
        const int plateWidth = qMin(w, scaled(3375));
        plate_->setGeometry((w - plateWidth) / 2, scaled(25), plateWidth, h - scaled(45));
        const int labelWidth = qMin(w, scaled(2415));
        title_->setGeometry((w - labelWidth) / 2, scaled(90), labelWidth, scaled(255));
        subtitle_->setGeometry((w - labelWidth) / 2, scaled(320), labelWidth, scaled(255));
    }

private:
    static constexpr int kHeight = Twips(615);

    QLabel* title_;
    QLabel* subtitle_;
    Shape* left_ = nullptr;
    Shape* right_ = nullptr;
    Shape* plate_ = nullptr;
};

}  // namespace

HelpTextViewer::HelpTextViewer(const HelpViewerSettings& settings, QWidget* parent)
    : QWidget(parent, Qt::Window), settings_(settings)
{
    setObjectName(settings_.objectName);
    setWindowTitle(settings_.caption);
    SetBackColour(this, {0x00404000});

    auto makeLabel = [this](const QString& name, const QString& text, double size, bool bold) {
        auto* label = new QLabel(text, this);
        label->setObjectName(name);
        label->setAlignment(Qt::AlignCenter);
        label->setFont(ProgramFont(QStringLiteral("Courier New"), size, bold));
        label->setStyleSheet(QStringLiteral("color: rgb(224, 224, 224); background: transparent;"));
        return label;
    };
    title_ = makeLabel(settings_.titleName, settings_.titleText, 12, true);
    subtitle_ = makeLabel(settings_.subtitleName, settings_.subtitleText, 9.75, false);

    text_ = new QPlainTextEdit(this);
    text_->setObjectName(QStringLiteral("Text1"));
    text_->setFont(ProgramFont(QStringLiteral("Courier New"), 9.75));
    text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    text_->setPlainText(settings_.designText);

    const QFont buttonFont = ProgramFont(QStringLiteral("Courier New"), 9.75, true);
    printAll_ = new QPushButton(settings_.printAllCaption, this);
    printAll_->setObjectName(QStringLiteral("Command1"));
    printAll_->setFont(buttonFont);
    printSelection_ = new QPushButton(settings_.printSelectionCaption, this);
    printSelection_->setObjectName(QStringLiteral("Command2"));
    printSelection_->setFont(buttonFont);
    ok_ = new QPushButton(settings_.okCaption, this);
    ok_->setObjectName(QStringLiteral("OK"));
    ok_->setFont(ProgramFont(QStringLiteral("MS Sans Serif"), 8.25, true));
    ok_->setAutoDefault(false);
    ok_->setMinimumWidth(Twips(1455));

    titleBand_ = new TitleBand(title_, subtitle_, this);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(printAll_);
    buttons->addStretch(1);
    buttons->addWidget(ok_);
    buttons->addStretch(1);
    buttons->addWidget(printSelection_);

    auto* body = new QVBoxLayout;
    body->setContentsMargins(Twips(105), Twips(135), Twips(105), Twips(120));
    body->addWidget(text_, 1);
    body->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(titleBand_);
    layout->addLayout(body, 1);

    // OK comes first in the tab order, so it has the focus when the window opens.
    setTabOrder(ok_, printSelection_);
    setTabOrder(printSelection_, printAll_);
    setTabOrder(printAll_, text_);
    ok_->setFocus();
    setFocusProxy(ok_);

    ResizeTwips(this, settings_.widthTwips, settings_.heightTwips);
    if (settings_.fixedSize) {
        setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
        setFixedSize(size());
    }

    connect(printAll_, &QPushButton::clicked, this, &HelpTextViewer::printAll);
    connect(printSelection_, &QPushButton::clicked, this, &HelpTextViewer::printSelection);
    connect(ok_, &QPushButton::clicked, this, &HelpTextViewer::okClicked);

    readHelpFile();
}

void HelpTextViewer::readHelpFile()
{
    // Any failure leaves the box as it is.
    const std::filesystem::path path =
        ProgramFolder::FindFile(ProgramFolder::Vlwin(), settings_.helpFileName.toStdString());
    std::string bytes;
    // One byte past the most shown tells whether the file goes on.
    if (!ReadFileStart(path, kMostHelpBytes + 1, bytes).ok) return;
    if (bytes.size() > kMostHelpBytes) {
        bytes.resize(kMostHelpBytes);
        // A CR LF may be split at the mark: the last whole line ends at a LF,
        // in a file of CR line ends at a CR.
        std::size_t lineEnd = bytes.rfind('\n');
        if (lineEnd == std::string::npos) lineEnd = bytes.rfind('\r');
        if (lineEnd != std::string::npos)
            bytes.resize(lineEnd + 1);
        else
            bytes += "\r\n";
        bytes += "\r\n";
        bytes += kHelpFileCutNote;
    }
    text_->setPlainText(FromCp1252(bytes));
    text_->moveCursor(QTextCursor::Start);
}

void HelpTextViewer::printAll() { print(text_->toPlainText()); }

void HelpTextViewer::printSelection()
{
    QString selected = text_->textCursor().selectedText();
    // The text box hands selected line ends back as paragraph separators.
    selected.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    selected.replace(QChar::LineSeparator, QLatin1Char('\n'));
    print(selected);
}

void HelpTextViewer::print(const QString& text)
{
    Printer& printer = ThePrinter();
    printer.setDocumentName(QStringLiteral("help"), QFileInfo(settings_.helpFileName).completeBaseName());
    bool ok = printer.setOrientation(PageOrientation::Portrait);
    ok = printer.setTwipScale() && ok;
    ok = printer.setFont(QStringLiteral("COURIER NEW"), 10) && ok;
    ok = printer.printText(text) && ok;
    ok = printer.endLine() && ok;
    ok = printer.endDoc() && ok;
    // One message for the printout, however many of its steps failed.
    if (!ok) ShowPrintFailure(this, printer);
}

void HelpTextViewer::okClicked()
{
    if (settings_.okAction == HelpViewerSettings::OkAction::Close) {
        close();  // unloads: the window is deleted on close when loaded through a WindowSlot
        return;
    }
    hide();
    emit dismissed();
}

void HelpTextViewer::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    if (event->isAccepted()) emit dismissed();
}

}  // namespace orbeny
