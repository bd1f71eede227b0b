// Services the windows share: messages, file dialogs, program starts, the
// date, code-page text, window lifetime and activation, shapes.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QtTest>

#include "common/testsupport/captionpicture.h"
#include "common/testsupport/fixedsystem.h"
#include "common/testsupport/messagerecorder.h"
#include "common/testsupport/recordingprogramstarter.h"
#include "common/testsupport/scriptedfiledialogs.h"
#include "common/testsupport/uitest.h"
#include "common/accessories/jobfilepicker.h"
#include "common/platform/fonts.h"
#include "common/platform/scaling.h"
#include "common/platform/text.h"
#include "common/widgets/widgets.h"
#include "common/platform/windows.h"

using namespace orbeny;

class ServicesTest : public QObject {
    Q_OBJECT
private slots:
    void messagesAreRecordedWithTheirTitle();
    void filtersConvertToQtForm_data();
    void filtersConvertToQtForm();
    void fileDialogListsExtensionsInAnyCase();
    void fileDialogCancelIsNoFile();
    void savingUnderAnotherCaseMeansTheExistingFile();
    void aNameThatIsNotUtf8IsTypedAsItShows();
    void aFolderWhosePathIsNotUtf8IsListedAndPickedFrom();
    void aNameTypedAboveAFolderWhosePathIsNotUtf8IsInTheTrueFolders();
    void scriptedDialogsAnswerInOrder();
    void programNamesMapToExecutablesBesideTheProgram_data();
    void programNamesMapToExecutablesBesideTheProgram();
    void startingAMissingProgramFailsQuietly();
    void shortDateCanBeFixed();
    void cp1252TextSurvivesTheRoundTrip();
    void activationCountsOnlyChangesBetweenProgramWindows();
    void shapeBorderWidthServesAsAMark();
    void fittingLabelShowsItsWholeText_data();
    void fittingLabelShowsItsWholeText();
    void fittingLabelKeepsItsProportionsOnASmallScreen();
    void fittingLabelBreaksAtBlanks_data();
    void fittingLabelBreaksAtBlanks();
    void longPathLinesGiveUpTheirFolderFirst();
};

void ServicesTest::messagesAreRecordedWithTheirTitle()
{
    QCoreApplication::setApplicationName("vlwin325");
    MessageRecorder outer;
    ShowMessage(nullptr, "FILE SAVED");
    {
        MessageRecorder inner;
        ShowPrinterError(nullptr);
        QCOMPARE(inner.count(), 1);
        QCOMPARE(inner.messages()[0].title, QString("PRINTER ERROR"));
    }
    ShowMessage(nullptr, "THE DISK IS FULL.", "DATA ERROR");
    QCOMPARE(outer.count(), 2);
    QCOMPARE(outer.messages()[0].title, QString("vlwin325"));  // no title of its own
    QCOMPARE(outer.texts(), QStringList({"FILE SAVED", "THE DISK IS FULL."}));
    QCOMPARE(outer.messages()[1].title, QString("DATA ERROR"));
}

void ServicesTest::filtersConvertToQtForm_data()
{
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("qt");
    QTest::newRow("text") << "Text (*.txt)|*.txt|" << "Text (*.txt)";
    QTest::newRow("cabinets") << "Cabinets (*.cbd)|*.cbd" << "Cabinets (*.cbd)";
    QTest::newRow("two") << "Cabinets|*.cbd|All Files (*.*)|*.*" << "Cabinets (*.cbd);;All Files (*)";
    QTest::newRow("several patterns") << "Doors|*.CBD;*.CDD" << "Doors (*.CBD *.CDD)";
    QTest::newRow("qt form stays") << "Cabinets (*.cbd)" << "Cabinets (*.cbd)";
    QTest::newRow("bare pattern") << "*.cbd" << "*.cbd";
}

void ServicesTest::filtersConvertToQtForm()
{
    QFETCH(QString, given);
    QFETCH(QString, qt);
    QCOMPARE(QtFilterFromPipes(given), qt);
}

namespace {

// The temporary folder as the dialogs are handed folders: its path's bytes.
std::filesystem::path Folder(const QTemporaryDir& dir) { return dir.path().toStdString(); }

QStringList ListedFiles(QFileDialog* dialog)
{
    auto* model = dialog->findChild<QFileSystemModel*>();
    if (!model) return {};
    const QModelIndex root = model->index(dialog->directory().absolutePath());
    QStringList names;
    for (int row = 0; row < model->rowCount(root); ++row) {
        const QModelIndex index = model->index(row, 0, root);
        if (!model->isDir(index)) names << model->fileName(index);
    }
    names.sort();
    return names;
}

}  // namespace

void ServicesTest::fileDialogListsExtensionsInAnyCase()
{
    QTemporaryDir dir;
    for (const char* name : {"X.CBD", "y.cbd", "Z.Cbd", "notes.txt"}) {
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QStringList listed;
    uitest::OnNextModal<QFileDialog>([&listed](QFileDialog* dialog) {
        QTRY_COMPARE_WITH_TIMEOUT(ListedFiles(dialog).size(), 3, 5000);
        listed = ListedFiles(dialog);
        auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
        name->setText("X.CBD");
        QTest::keyClick(name, Qt::Key_Return);
    });
    QtFileDialogs dialogs;
    const std::optional<std::filesystem::path> chosen =
        dialogs.openFile(nullptr, "Open Cabinet", "Cabinets (*.cbd)|*.cbd", Folder(dir), {}, "cbd");
    QCOMPARE(listed, QStringList({"X.CBD", "Z.Cbd", "y.cbd"}));
    QVERIFY(chosen.has_value());
    QCOMPARE(QFileInfo(*chosen).canonicalFilePath(), QFileInfo(dir.filePath("X.CBD")).canonicalFilePath());
}

void ServicesTest::fileDialogCancelIsNoFile()
{
    QTemporaryDir dir;
    QString title;
    uitest::OnNextModal<QFileDialog>([&title](QFileDialog* dialog) {
        title = dialog->windowTitle();
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    QtFileDialogs dialogs;
    const auto chosen = dialogs.saveFile(nullptr, "Save Cabinet", "Cabinets (*.cbd)|*.cbd", Folder(dir), "A-1", true,
                                         "cbd");
    QCOMPARE(title, QString("Save Cabinet"));
    QVERIFY(!chosen.has_value());

    // A typed name without suffix gets the default suffix.
    uitest::OnNextModal<QFileDialog>([](QFileDialog* dialog) {
        auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
        QCOMPARE(name->text(), QString("A-1"));
        QTest::keyClick(name, Qt::Key_Return);
    });
    const auto saved = dialogs.saveFile(nullptr, "Save Cabinet", "Cabinets (*.cbd)|*.cbd", Folder(dir), "A-1", true,
                                        "cbd");
    QVERIFY(saved.has_value());
    QCOMPARE(QFileInfo(*saved).fileName(), QString("A-1.cbd"));
}

void ServicesTest::savingUnderAnotherCaseMeansTheExistingFile()
{
    QTemporaryDir dir;
    {
        QFile file(dir.filePath("K1.CBD"));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QtFileDialogs dialogs;
    auto typeName = [](const QString& typed) {
        uitest::OnNextModal<QFileDialog>([typed](QFileDialog* dialog) {
            auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
            name->setText(typed);
            QTest::keyClick(name, Qt::Key_Return);
        });
    };
    // Answers the replace question, once it is up, with `button`, then runs `after`.
    auto answer = [](QMessageBox::StandardButton button, QString* text, std::function<void()> after = {}) {
        uitest::OnNextModal<QMessageBox>([button, text, after](QMessageBox* box) {
            *text = box->text();
            if (after) after();
            box->button(button)->click();
        });
    };

    // Without the overwrite question the existing spelling comes back at once.
    typeName("k1");
    auto chosen = dialogs.saveFile(nullptr, "Save Cabinet", "Cabinets (*.cbd)|*.cbd", Folder(dir), "A", false, "cbd");
    QVERIFY(chosen.has_value());
    QCOMPARE(QFileInfo(*chosen).fileName(), QString("K1.CBD"));

    // With it, the user is asked; Yes replaces the existing file.
    QString question;
    typeName("k1");
    answer(QMessageBox::Yes, &question);
    chosen = dialogs.saveFile(nullptr, "Save Cabinet", "Cabinets (*.cbd)|*.cbd", Folder(dir), "A", true, "cbd");
    QVERIFY(chosen.has_value());
    QCOMPARE(QFileInfo(*chosen).fileName(), QString("K1.CBD"));
    QVERIFY(question.contains("K1.CBD"));

    // No brings the dialog back; cancelling it then saves nothing.
    typeName("k1.Cbd");
    bool dialogBack = false;
    answer(QMessageBox::No, &question, [&dialogBack] {
        uitest::OnNextModal<QFileDialog>([&dialogBack](QFileDialog* dialog) {
            dialogBack = true;
            dialog->reject();
        });
    });
    chosen = dialogs.saveFile(nullptr, "Save Cabinet", "Cabinets (*.cbd)|*.cbd", Folder(dir), "A", true, "cbd");
    QVERIFY(dialogBack);
    QVERIFY(!chosen.has_value());
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList({"K1.CBD"}));

    // A new name stays as typed.
    typeName("K2");
    chosen = dialogs.saveFile(nullptr, "Save Cabinet", "Cabinets (*.cbd)|*.cbd", Folder(dir), "A", true, "cbd");
    QVERIFY(chosen.has_value());
    QCOMPARE(QFileInfo(*chosen).fileName(), QString("K2.cbd"));
}

// Qt's dialogs neither list nor find a file whose name is not UTF-8
// (K\xe9.cbd, windows-1252); typed as the programs show it ("K\u00e9.cbd"),
// the name means that file, to open and to replace.
void ServicesTest::aNameThatIsNotUtf8IsTypedAsItShows()
{
    QTemporaryDir dir;
    const std::filesystem::path file = std::filesystem::path(dir.path().toStdString()) / "K\xe9.cbd";
    // Qt cannot remove a file whose name is not UTF-8, so the folder would stay.
    struct Removed {
        std::filesystem::path folder;
        ~Removed() { std::filesystem::remove_all(folder); }
    } removed{file.parent_path()};
    uitest::WriteBytes(file, "latin");
    auto typeName = [](const QString& typed) {
        uitest::OnNextModal<QFileDialog>([typed](QFileDialog* dialog) {
            auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
            name->setText(typed);
            QTest::keyClick(name, Qt::Key_Return);
        });
    };
    QtFileDialogs dialogs;
    typeName(QString::fromUtf8("K\u00e9.cbd"));
    // Should Qt refuse the name with a message of its own ("File not
    // found."), the message and the dialog are closed: no file is chosen.
    QTimer refused;
    QObject::connect(&refused, &QTimer::timeout, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            auto* dialog = qobject_cast<QDialog*>(box->parentWidget());
            box->close();
            QTimer::singleShot(0, dialog, &QDialog::reject);
        }
    });
    refused.start(10);
    const std::optional<std::filesystem::path> opened =
        dialogs.openFile(nullptr, "Open Cabinet", "Cabinets (*.cbd)|*.cbd", Folder(dir), {}, "cbd");
    refused.stop();
    QCOMPARE(opened, std::optional(file));

    QString question;
    typeName(QString::fromUtf8("K\u00e9"));
    uitest::OnNextModal<QMessageBox>([&question](QMessageBox* box) {
        question = box->text();
        box->button(QMessageBox::Yes)->click();
    });
    QCOMPARE(dialogs.saveFile(nullptr, "Save Cabinet", "Cabinets (*.cbd)|*.cbd", Folder(dir), "A", true, "cbd"),
             std::optional(file));
    QVERIFY(question.startsWith(QString::fromUtf8("K\u00e9.cbd already exists.")));
    const std::filesystem::directory_iterator files(file.parent_path());
    QCOMPARE(std::distance(begin(files), end(files)), 1);  // no second file by a name Qt made
}

namespace {

// A program folder whose path is not UTF-8, <temporary folder>/J\xf6rg/VLWIN
// (a home folder named in windows-1252), and a runtime folder of the test's
// own, where the dialogs make their link.
struct NotUtf8Folder {
    QTemporaryDir dir;
    QTemporaryDir runtime;
    QByteArray oldRuntime = qgetenv("XDG_RUNTIME_DIR");
    std::filesystem::path home = Folder(dir) / "J\xf6rg";
    std::filesystem::path vlwin = home / "VLWIN";

    NotUtf8Folder()
    {
        qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
        std::filesystem::create_directories(vlwin);
    }
    ~NotUtf8Folder()
    {
        std::filesystem::remove_all(home);  // Qt cannot remove a folder whose name is not UTF-8
        qputenv("XDG_RUNTIME_DIR", oldRuntime);
    }
    // What the dialogs left in the runtime folder.
    QStringList runtimeLeft() const
    {
        return QDir(runtime.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }
};

}  // namespace

// A folder whose path is not UTF-8 (a home folder named in windows-1252):
// the dialogs start in it, show it as its name reads, list its files, and a
// file picked or typed there is that folder's file. Nothing is left behind
// in the user's runtime folder.
void ServicesTest::aFolderWhosePathIsNotUtf8IsListedAndPickedFrom()
{
    const NotUtf8Folder notUtf8;
    const std::filesystem::path& folder = notUtf8.vlwin;
    for (const char* name : {"K1.cbd", "K2.CBD", "notes.txt"})
        uitest::WriteBytes(folder / name, "cabinet");

    QtFileDialogs dialogs;
    QStringList listed;
    QString shownFolder;
    uitest::OnNextModal<QFileDialog>([&](QFileDialog* dialog) {
        QTRY_COMPARE_WITH_TIMEOUT(ListedFiles(dialog).size(), 2, 5000);
        listed = ListedFiles(dialog);
        shownFolder = dialog->findChild<QComboBox*>("lookInCombo")->currentText();
        auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
        name->setText("K2.CBD");
        QTest::keyClick(name, Qt::Key_Return);
    });
    const std::optional<std::filesystem::path> opened =
        dialogs.openFile(nullptr, "Open Cabinet", "Cabinets (*.cbd)|*.cbd", folder, {}, "cbd");
    QCOMPARE(listed, QStringList({"K1.cbd", "K2.CBD"}));
    QVERIFY2(shownFolder.endsWith(QString::fromUtf8("/J\u00f6rg/VLWIN")), qPrintable(shownFolder));
    QCOMPARE(opened, std::optional(folder / "K2.CBD"));

    // A new name typed, and an existing one agreed to be replaced.
    uitest::OnNextModal<QFileDialog>([](QFileDialog* dialog) {
        auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
        name->setText("K3");
        QTest::keyClick(name, Qt::Key_Return);
    });
    QCOMPARE(dialogs.saveFile(nullptr, "Save Cabinet", "Cabinets (*.cbd)|*.cbd", folder, "K3", true, "cbd"),
             std::optional(folder / "K3.cbd"));
    uitest::OnNextModal<QFileDialog>([](QFileDialog* dialog) {
        uitest::OnNextModal<QMessageBox>([](QMessageBox* box) { box->button(QMessageBox::Yes)->click(); });
        auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
        name->setText("K1");
        QTest::keyClick(name, Qt::Key_Return);
    });
    QCOMPARE(dialogs.saveFile(nullptr, "Save Cabinet", "Cabinets (*.cbd)|*.cbd", folder, "K1", true, "cbd"),
             std::optional(folder / "K1.cbd"));

    QCOMPARE(notUtf8.runtimeLeft(), QStringList());
}

// Over such a folder, a name typed that leads above it ("../K4.cbd" in
// …/Jörg/VLWIN, "../../K5.cbd") means the true folders above it, where the
// link led, not a place in the link's own folder, which is gone by the time
// the file is saved; so does a name typed in the link's own folder, where
// the dialog goes up from the link, beside the folder the link stands for.
void ServicesTest::aNameTypedAboveAFolderWhosePathIsNotUtf8IsInTheTrueFolders()
{
    const NotUtf8Folder notUtf8;
    const std::filesystem::path home = std::filesystem::canonical(notUtf8.home);
    const std::filesystem::path above = home.parent_path();
    uitest::WriteBytes(notUtf8.home / "OLD.cbd", "old cabinet");
    uitest::WriteBytes(above / "ABOVE.cbd", "cabinet above");
    // The dialog's name box given the text name(dialog), then Return; with
    // replace, Qt's own replace question is agreed to.
    auto typeName = [](std::function<QString(QFileDialog*)> name, bool replace = false) {
        uitest::OnNextModal<QFileDialog>([name, replace](QFileDialog* dialog) {
            if (replace)
                uitest::OnNextModal<QMessageBox>([](QMessageBox* box) { box->button(QMessageBox::Yes)->click(); });
            auto* edit = dialog->findChild<QLineEdit*>("fileNameEdit");
            edit->setText(name(dialog));
            QTest::keyClick(edit, Qt::Key_Return);
        });
    };
    auto typed = [](const QString& text) { return [text](QFileDialog*) { return text; }; };
    QtFileDialogs dialogs;
    auto save = [&] {
        return dialogs.saveFile(nullptr, "Save Cabinet", "Cabinets (*.cbd)|*.cbd", notUtf8.vlwin, "K", true, "cbd");
    };

    typeName(typed("../K4.cbd"));
    QCOMPARE(save(), std::optional(home / "K4.cbd"));
    typeName(typed("../../K5.cbd"));
    QCOMPARE(save(), std::optional(above / "K5.cbd"));
    typeName(typed("../OLD.cbd"), true);  // there already: Qt asks, through the link
    QCOMPARE(save(), std::optional(home / "OLD.cbd"));
    typeName(typed("../VLWIN/K6.cbd"));
    QCOMPARE(save(), std::optional(home / "VLWIN" / "K6.cbd"));
    typeName([](QFileDialog* dialog) {
        return QDir::cleanPath(dialog->directory().absolutePath() + "/../..") + "/K7.cbd";
    });
    QCOMPARE(save(), std::optional(above / "K7.cbd"));

    typeName(typed("../../ABOVE.cbd"));
    QCOMPARE(dialogs.openFile(nullptr, "Open Cabinet", "Cabinets (*.cbd)|*.cbd", notUtf8.vlwin, {}, "cbd"),
             std::optional(above / "ABOVE.cbd"));
    QCOMPARE(notUtf8.runtimeLeft(), QStringList());
}

void ServicesTest::scriptedDialogsAnswerInOrder()
{
    ScriptedFileDialogs scripted;
    {
        const testsupport::FileDialogsReplaced byScript(&scripted);
        scripted.answer("/jobs/a.cbd");
        scripted.cancel();
        QCOMPARE(TheFileDialogs().openFile(nullptr, "Open Cabinet", "Cabinets (*.cbd)|*.cbd", "/x").value_or(""),
                 std::filesystem::path("/jobs/a.cbd"));
        QVERIFY(!TheFileDialogs().saveFile(nullptr, "Save Cabinet", "*.cbd", "/x", "A-1", true).has_value());
        QVERIFY(!TheFileDialogs().saveFile(nullptr, "Again", "*.cbd", "/x", "A-1", false).has_value());  // none left
    }
    QCOMPARE(scripted.requests().size(), 3);
    QCOMPARE(scripted.requests()[1].defaultName, QString("A-1"));
    QVERIFY(scripted.requests()[1].save && scripted.requests()[1].confirmOverwrite);
    QVERIFY(dynamic_cast<QtFileDialogs*>(&TheFileDialogs()));  // Qt's again
}

void ServicesTest::programNamesMapToExecutablesBesideTheProgram_data()
{
    QTest::addColumn<QString>("exe");
    QTest::addColumn<QString>("path");
    QTest::newRow("launcher") << "ACCESS.EXE" << "/opt/orbeny/orbeny-access";
    QTest::newRow("calculator") << "VLCALC.EXE" << "/opt/orbeny/vlcalc";
    QTest::newRow("doors, lower case") << "vevora.exe" << "/opt/orbeny/vevora";
    QTest::newRow("reporter, mixed") << "TallyCut.Exe" << "/opt/orbeny/tallycut";
    QTest::newRow("other program") << "NOTEPAD.EXE" << "";
    QTest::newRow("no suffix") << "VLCALC" << "";
    QTest::newRow("path given") << "../VLCALC.EXE" << "";
}

void ServicesTest::programNamesMapToExecutablesBesideTheProgram()
{
    QFETCH(QString, exe);
    QFETCH(QString, path);
    QCOMPARE(ProgramPathFor(exe, "/opt/orbeny"), path);
}

void ServicesTest::startingAMissingProgramFailsQuietly()
{
    // The test binary's folder holds no program of the suite.
    QtProgramStarter starter;
    QVERIFY(!QFileInfo::exists(ProgramPathFor("VLCALC.EXE", QCoreApplication::applicationDirPath())));
    QVERIFY(!starter.start("VLCALC.EXE"));
    QVERIFY(!starter.start("NOTEPAD.EXE"));

    RecordingProgramStarter recording;
    {
        const testsupport::ProgramStarterReplaced byRecorder(&recording);
        QVERIFY(TheProgramStarter().start("ACCESS.EXE"));
        recording.setResult(false);
        QVERIFY(!TheProgramStarter().start("VLCALC.EXE"));
    }
    QVERIFY(!TheProgramStarter().start("VLCALC.EXE"));  // the real starter again: no program beside the test
    QCOMPARE(recording.started(), QStringList({"ACCESS.EXE", "VLCALC.EXE"}));
}

void ServicesTest::shortDateCanBeFixed()
{
    const QDate date(2024, 3, 5);
    {
        const testsupport::TodayFixed fixed(date);
        QCOMPARE(Today(), date);
        QCOMPARE(ShortDateText(), QLocale::system().toString(date, QLocale::ShortFormat));
    }
    QCOMPARE(Today(), QDate::currentDate());
}

void ServicesTest::cp1252TextSurvivesTheRoundTrip()
{
    const std::string bytes("A\0\x80\xE9\xFF", 5);
    const QString text = FromCp1252(bytes);
    QCOMPARE(text.size(), 5);
    QCOMPARE(text[1], QChar(0));
    QCOMPARE(text[2], QChar(0x20AC));  // euro sign
    QCOMPARE(text[3], QChar(0xE9));
    QCOMPARE(ToCp1252(text), bytes);
    QCOMPARE(ToCp1252(QString::fromUtf8("\u4e2d")), std::string("?"));
}

void ServicesTest::activationCountsOnlyChangesBetweenProgramWindows()
{
    WindowSlot<QWidget> first, second;
    int activations = 0;
    OnActivate(first.get(), [&] { ++activations; });
    ShowAndActivate(first.get());
    QCOMPARE(activations, 1);  // at once, whether or not the window system follows
    QVERIFY(QTest::qWaitForWindowActive(first.get()));
    QCOMPARE(activations, 1);  // and not again when it does

    // A message box or another application's window in between does not count.
    QWidget foreign;
    foreign.show();
    foreign.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&foreign));
    first.get()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(first.get()));
    QCOMPARE(activations, 1);

    // Another of the program's windows in between does, also when the window
    // system activates it.
    ShowAndActivate(second.get());
    QVERIFY(QTest::qWaitForWindowActive(second.get()));
    first.get()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(first.get()));
    QCOMPARE(activations, 2);

    // Hidden and shown again: activated anew.
    first.get()->hide();
    ShowAndActivate(first.get());
    QCOMPARE(activations, 3);

    // Closed with the close box: unloaded, and the next use is a new window.
    QWidget* old = second.get();
    QPointer<QWidget> closed = old;
    QVERIFY(old->close());
    QVERIFY(!second.isLoaded());
    QVERIFY(second.get() != old);
    QTRY_VERIFY(closed.isNull());
}

void ServicesTest::shapeBorderWidthServesAsAMark()
{
    Shape mark(Shape::Kind::Rectangle, nullptr);
    mark.resize(40, 20);
    QCOMPARE(uitest::DrawnBorderWidth(&mark), 1);
    mark.setBorderWidth(2);
    QCOMPARE(uitest::DrawnBorderWidth(&mark), 2);
    mark.setBorderWidth(2);
    QCOMPARE(uitest::DrawnBorderWidth(&mark), 2);

    PictureButton button("&Help");
    QPixmap picture(16, 16);
    picture.fill(Qt::red);
    button.setPicture(picture);
    QCOMPARE(button.picture().size(), QSize(16, 16));
    QCOMPARE(button.text(), QString("&Help"));
}

namespace {

// A caption as the windows lay it out: grey, framed, centred, "Courier New"
// 9.75 bold, on a window of its own.
struct CaptionOnWindow {
    QWidget window;
    FittingLabel* caption = new FittingLabel(&window);

    CaptionOnWindow()
    {
        window.resize(700, 200);
        caption->setFont(ProgramFont(QStringLiteral("Courier New"), 9.75, true));
        caption->setAlignment(Qt::AlignCenter);
        caption->setFrameShape(QFrame::Box);
        caption->setAutoFillBackground(true);
        QPalette palette = caption->palette();
        palette.setColor(QPalette::Window, QColor(128, 128, 128));
        palette.setColor(QPalette::WindowText, Qt::black);
        caption->setPalette(palette);
        window.show();
    }
    uitest::CaptionInk shown(const QString& text)
    {
        caption->setText(text);
        return uitest::InkOf(uitest::ShownCaption(caption));
    }
};

// Places and rooms in twips, as the windows give them.
QRect Twipped(int left, int top, int width, int height) { return TwipsRect(left, top, width, height); }

}  // namespace

void ServicesTest::fittingLabelShowsItsWholeText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QRect>("place");
    QTest::addColumn<QRect>("room");
    QTest::addColumn<QString>("size");    // "laid out", "near" (0.7 of the font's at least) or "any"
    QTest::addColumn<int>("words");       // the words seen (0: not counted, a word is broken)

    const QRect idPlace = Twipped(270, 808, 1515, 269), idRow = Twipped(255, 808, 2775, 509);
    const QRect jobPlace = Twipped(3135, 690, 3255, 300), jobRow = Twipped(2205, 690, 5115, 510);
    const QString id50 = QStringLiteral("KITCHEN SINK BASE 36 WIDE LEFT OF THE RANGE WALL 2");
    const QString job61 = QStringLiteral("SMITH RESIDENCE KITCHEN AND PANTRY REMODEL 2027 PHASE 2 ORDER");
    const QString job80 =
        QStringLiteral("JONES LAKE HOUSE KITCHEN BAR PANTRY AND LAUNDRY 2027 PHASE TWO 88 ORDER 4471 NEW");
    QTest::newRow("short ID") << "K1" << idPlace << idRow << "laid out" << 1;
    QTest::newRow("ID of 30") << "SINK BASE 36 LEFT OF RANGE 412" << idPlace << idRow << "near" << 7;
    QTest::newRow("ID of 50") << id50 << idPlace << idRow << "near" << 11;
    QTest::newRow("ID of 50, one word")
        << "K0123456789012345678901234567890123456789ABCDEFGHI" << idPlace << idRow << "near" << 0;
    QTest::newRow("ID of 50, long words")
        << "A BBBBBBBBBBBBBBBBBBBBBB CCCCCCCCCCCCCCCCCCCCCCCCC" << idPlace << idRow << "near" << 0;
    QTest::newRow("ID of 50 with no room") << id50 << idPlace << QRect() << "any" << 0;
    QTest::newRow("short job name") << "JONES LAKE HOUSE" << jobPlace << jobRow << "laid out" << 3;
    QTest::newRow("job name of 61") << job61 << jobPlace << jobRow << "near" << 10;
    QTest::newRow("job name of 80") << job80 << jobPlace << jobRow << "near" << 15;
    QTest::newRow("job name of 80 in a row one line high")
        << job80 << jobPlace << Twipped(585, 690, 8340, 300) << "near" << 15;
    QTest::newRow("longer than any the programs give") << job80 + job80 + job80 << idPlace << idRow << "any" << 0;
}

void ServicesTest::fittingLabelShowsItsWholeText()
{
    QFETCH(QString, text);
    QFETCH(QRect, place);
    QFETCH(QRect, room);
    QFETCH(QString, size);
    QFETCH(int, words);

    CaptionOnWindow shown;
    shown.caption->setPlace(place, room);
    const int full = shown.shown(QStringLiteral("K1")).lowestLine();
    QVERIFY(full >= 8);
    const uitest::CaptionInk ink = shown.shown(text);
    const QRect box = shown.caption->geometry();

    // Whole: nothing cut at an edge, every word there, inside the room.
    QVERIFY(!ink.touchesEdge);
    QVERIFY(!ink.lines.empty());
    if (words > 0) QCOMPARE(ink.words(), words);
    QVERIFY(box.top() == place.top());
    QVERIFY((room.isEmpty() ? place : room).contains(box));
    if (size == QLatin1String("laid out")) {
        QCOMPARE(box, place);
        QCOMPARE(ink.lines.size(), std::size_t(1));
        QCOMPARE(ink.lowestLine(), full);
    } else if (size == QLatin1String("near")) {
        QVERIFY2(ink.lowestLine() >= 0.7 * full,
                 qPrintable(QStringLiteral("%1 pixels high against %2").arg(ink.lowestLine()).arg(full)));
    }
}

void ServicesTest::fittingLabelKeepsItsProportionsOnASmallScreen()
{
    // A window made smaller to fit the screen: the font first, then the
    // place and the room by the same factor.
    CaptionOnWindow shown;
    shown.caption->setPlace(Twipped(270, 808, 1515, 269), Twipped(255, 808, 2775, 509));
    const int fullLaidOut = shown.shown(QStringLiteral("K1")).lowestLine();
    const QString id = QStringLiteral("KITCHEN SINK BASE 36 WIDE LEFT OF THE RANGE WALL 2");
    const uitest::CaptionInk laidOut = shown.shown(id);
    const QRect box = shown.caption->geometry();

    shown.caption->setFont(ScaledFont(shown.caption->font(), 0.75));
    shown.caption->scaleWithForm(0.75);
    const uitest::CaptionInk smaller = uitest::InkOf(uitest::ShownCaption(shown.caption));
    QVERIFY(!smaller.touchesEdge);
    QCOMPARE(smaller.wordsPerLine(), laidOut.wordsPerLine());
    QVERIFY(qAbs(smaller.lowestLine() - 0.75 * laidOut.lowestLine()) <= 1);
    QVERIFY(ScaledRect(Twipped(255, 808, 2775, 509), 0.75).contains(shown.caption->geometry()));
    QVERIFY(shown.caption->width() < box.width());

    // A text that fits again is shown in the label's place and font.
    const int full = shown.shown(QStringLiteral("K1")).lowestLine();
    QCOMPARE(shown.caption->geometry(), ScaledRect(Twipped(270, 808, 1515, 269), 0.75));
    QVERIFY(qAbs(full - 0.75 * fullLaidOut) <= 1);
}

void ServicesTest::fittingLabelBreaksAtBlanks_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("wordsPerLine");  // on each line, as the text's blanks part them
    // IDs of 50 in the elevation's caption row, two lines high: each broken
    // at the blank that makes its longer line the shortest, in the size that
    // line needs, with its letters 0.7 as high as the font's at least (29
    // characters to a line at 96 dots an inch).
    QTest::newRow("lines of 25 and 24") << "KITCHEN SINK BASE 36 WIDE LEFT OF THE RANGE WALL 2" << "5 6";
    QTest::newRow("lines of 24 and 25") << "SINK BASE 36 WIDE TO THE RIGHT OF RANGE - NORTH K1" << "6 6";
    QTest::newRow("lines of 22 and 27") << "LAZY SUSAN CORNER BASE RIGHT OF RANGE - NORTH WALL" << "4 6";
    // Made no narrower than the lines first found: two lines still.
    QTest::newRow("lines of 23 and 26") << "SINK BASE 36 WIDE UNDER WINDOW NORTH WALL KITCHEN1" << "5 4";
    // Whole words would need 30 characters a line, too small a size: broken
    // where the first line is full, near the font's size.
    QTest::newRow("whole, lines of 19 and 30") << "OF NORTH OVER RANGE DISHWASHER RANGE RANGE KITCHEN" << "5 4";
    // No blank: two lines, broken where the first is full.
    QTest::newRow("one word") << "K0123456789012345678901234567890123456789ABCDEFGHI" << "1 1";
}

void ServicesTest::fittingLabelBreaksAtBlanks()
{
    QFETCH(QString, text);
    QFETCH(QString, wordsPerLine);
    CaptionOnWindow shown;
    shown.caption->setPlace(Twipped(270, 808, 1515, 269), Twipped(255, 808, 2775, 509));
    const int full = shown.shown(QStringLiteral("K1")).lowestLine();
    const uitest::CaptionInk ink = shown.shown(text);
    QCOMPARE(ink.wordsPerLine(), wordsPerLine);
    QVERIFY(!ink.touchesEdge);
    QVERIFY2(ink.lowestLine() >= 0.7 * full,
             qPrintable(QStringLiteral("%1 pixels high against %2").arg(ink.lowestLine()).arg(full)));
}

QTEST_MAIN(ServicesTest)
#include "ui_platform_services.moc"

void ServicesTest::longPathLinesGiveUpTheirFolderFirst()
{
    const QFontMetrics metrics(QFont(QStringLiteral("Liberation Sans"), 9));
    const QString folder = QStringLiteral("/home/shop/JOBS/CUSTOMER ORDERS 2026/SMITH RESIDENCE REMODEL/KITCHEN/");
    const QString k01 = folder + "K01.cbd";
    const QString k02 = folder + "K02.cbd";
    const QString ellipsis(QChar(0x2026));

    // A line that fits is shown whole.
    QCOMPARE(ElidedPathLine(k01, metrics, metrics.horizontalAdvance(k01)), k01);
    // Too long: the whole name after the start and the end of the folder, within the width.
    for (int width : {120, 200, 300}) {
        const QString a = ElidedPathLine(k01, metrics, width);
        const QString b = ElidedPathLine(k02, metrics, width);
        QVERIFY2(a.endsWith("/K01.cbd") && b.endsWith("/K02.cbd"), qPrintable(a + " | " + b));
        QVERIFY(a.contains(ellipsis));
        QVERIFY(a.startsWith('/'));
        QVERIFY(metrics.horizontalAdvance(a) <= width);
        QVERIFY(a != b);
    }
    // Room for the name alone: the folder shrinks to its mark, the name stays whole.
    QCOMPARE(ElidedPathLine(k01, metrics, metrics.horizontalAdvance("K01.cbd")), ellipsis + "/K01.cbd");
    QCOMPARE(ElidedPathLine("K01.cbd", metrics, 5), QStringLiteral("K01.cbd"));
}
