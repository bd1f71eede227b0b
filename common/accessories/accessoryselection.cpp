#include "common/accessories/accessoryselection.h"

#include <QCloseEvent>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>

#include "common/core/textrules.h"
#include "common/platform/focus.h"
#include "common/platform/folderpicker.h"
#include "common/widgets/formbuilder.h"
#include "common/platform/messages.h"
#include "common/platform/scaling.h"
#include "common/platform/windows.h"

namespace orbeny {

namespace {

constexpr int kWidthTwips = 9495;
constexpr int kHeightTwips = 6540;

}  // namespace

AccessorySelectionWindow::AccessorySelectionWindow(const AccessorySelectionSettings& settings,
                                                   TypingFlagRef typingFlag)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      picker_(new JobFilePicker(this, settings.files)),
      typingFlag_(typingFlag),
      jobNamePlace_(settings.jobNamePlace)
{
    setObjectName(QString::fromLatin1(settings.objectName));
    setWindowTitle(QString::fromLatin1(settings.caption));
    SetBackColour(this, {0x00404000});
    FixTwipsSize(this, kWidthTwips, kHeightTwips);
    AddTitleBand(this, "Vellard", settings.subtitle);
    picker_->folders().folders()->setFocus();
}

void AccessorySelectionWindow::setVisible(bool visible)
{
    QWidget::setVisible(visible);  // the window is with the window system when this returns
    if (!visible || jobName_)
        return;
    jobName_ = new NumericEntryBox(typingFlag_, this);
    const FormRow box[] = {{ControlKind::Placed, "NEWJOBNAME", nullptr, jobNamePlace_,
                            {"MS Sans Serif", 8.25, false, {}, BgrColor{0x00FFFFFF}}, jobName_}};
    BuildForm(this, box);
    // A window too large for its screen was made smaller as it loaded: the
    // box, made only now, goes with it.
    if (const double factor = double(width()) / Twips(kWidthTwips); factor < 1) {
        jobName_->setGeometry(ScaledRect(jobName_->geometry(), factor));
        jobName_->setFont(ScaledFont(jobName_->font(), factor));
    }
    jobName_->setPlainTextMode(nullptr, [](const std::string& text) { return Trimmed(text); });
    jobName_->setSuccessor(picker_->folders().folders());
    QWidget::setTabOrder(jobNameAfter_, jobName_);
    jobName_->show();
    picker_->folders().showCurrentFolder();
}

void AccessorySelectionWindow::focusJobName() { GiveFocus(jobName_); }

void AccessorySelectionWindow::focusToProcess() { GiveFocus(picker_->toProcess()); }

void AccessorySelectionWindow::connectExitAndHelp(QPushButton* exit, QPushButton* help)
{
    connect(help, &QPushButton::clicked, this, &AccessorySelectionWindow::helpRequested);
    connect(exit, &QPushButton::clicked, this, &AccessorySelectionWindow::exitRequested);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, exit, &QPushButton::click);
}

void AccessorySelectionWindow::setTabOrderAfterFiles(const QList<QWidget*>& controls, QWidget* jobNameAfter)
{
    SetTabOrder(picker_->tabOrder() + controls);
    jobNameAfter_ = jobNameAfter;
}

void AccessorySelectionWindow::showRefusal(const Refusal& refusal)
{
    // The row in question is selected while the message is read, so a long
    // list shows which file it means.
    if (refusal.listedRow && int(*refusal.listedRow) < picker_->toProcess()->count())
        picker_->toProcess()->setCurrentRow(int(*refusal.listedRow));
    ShowRefusal(this, refusal);
    focusToProcess();
}

void AccessorySelectionWindow::closeEvent(QCloseEvent* event)
{
    if (IsQuitRequest(*event)) {
        event->accept();
        emit quitRequested();
        return;
    }
    // The close box asks as EXIT does; the window goes from the screen but
    // keeps what it holds, for Cancel to bring it back as it was.
    event->ignore();
    hide();
    emit exitRequested();
}

}  // namespace orbeny
