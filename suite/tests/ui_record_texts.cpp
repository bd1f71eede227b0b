// Text members of the record files that hold zero bytes (a standards file
// never saved reads as zeros, another program may pad with them) end at the
// first zero wherever a program shows, prints or saves them as text, while
// the record files keep their bytes: vlwin325 from a fresh program folder,
// Tallycut and vevora over a saved cabinet with such members.
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <memory>

#include "common/core/cabinetrecord.h"
#include "common/core/programfolder.h"
#include "common/platform/focus.h"
#include "common/testsupport/fixedsystem.h"
#include "common/testsupport/messagerecorder.h"
#include "common/testsupport/recordingprinter.h"
#include "main/tests/programdriver.h"
#include "paneldoors/core/panelrecords.h"
#include "paneldoors/tests/vevorarecords.h"
#include "paneldoors/vevoraprogram.h"
#include "reporter/tallycutprogram.h"
#include "main/testsupport/savedcabinets.h"

using namespace programdriver;

namespace {

const QChar kZero(u'\0');

// Every text that holds a zero character, with where it was seen.
QStringList WithZeros(const QString& where, const QStringList& texts)
{
    QStringList found;
    for (const QString& text : texts)
        if (text.contains(kZero))
            found << where + ": " + QString(text).replace(kZero, QLatin1Char('@'));
    return found;
}

QStringList FileWithZeros(const fs::path& file)
{
    const std::string bytes = ReadBytes(file);
    if (bytes.empty())
        return {QString::fromStdString(file.string()) + ": missing or empty"};
    return bytes.find('\0') == std::string::npos ? QStringList() : QStringList{Q(file) + ": zero byte"};
}

// Saves the cabinet as another program may have saved it: its job name never
// written (zero bytes), its ID padded with zero bytes instead of blanks. The
// file's bytes.
std::string SaveWithZeroPadding(const fs::path& file, orbeny::CabinetFileRecord r)
{
    r.JobName.SetRaw({});
    const std::string id = r.CabinetId.Trimmed();
    r.CabinetId.SetRaw(id + std::string(orbeny::FixedText<50>::kSize - id.size(), '\0'));
    if (!orbeny::WriteCabinetRecord(file, r).ok)
        qFatal("%s could not be written", file.c_str());
    return ReadBytes(file);
}

// The accessory's selection window as it starts, with job SMITH typed and
// the job folder's `file` listed to be processed.
QWidget* ListedJob(const char* selectionName, const char* file)
{
    QWidget* selection = Shown(selectionName);
    if (!selection || !QTest::qWaitForWindowExposed(selection))
        qFatal("no %s shown", selectionName);
    TypeInto(selection, "NEWJOBNAME", "SMITH");
    ClickItem(selection, "File1", file);
    Click(selection, "ADDALL");
    return selection;
}

}  // namespace

class RecordTextsTest : public ProgramTest {
    Q_OBJECT

private:
    orbeny::RecordingPrinter printer;
    orbeny::testsupport::PrinterReplaced byRecorder_{&printer};

    // An accessory's list saved through its save dialog (CABLOAD) under `name`.
    static void SaveListAsText(QWidget* list, const char* button, const char* nameBox, const QString& name)
    {
        QVERIFY(WorkInModal("CABLOAD", [&] { Click(list, button); }, [&](QWidget* dialog) {
            TypeInto(dialog, nameBox, name + "\r");
            QTest::keyClick(dialog->focusWidget(), Qt::Key_Return);
        }));
    }

private slots:
    void initTestCase() { orbeny::EnterPressesFocusedButtonEverywhere(); }  // as the programs' InitApplication does
    void init() { printer.clear(); }
    void cleanup() { program.stop(); }

    // No standards saved yet: the base standards file is made empty and its
    // job name reads as 20 zero bytes. A save takes the job name from it.
    void vlwinShowsNoZeroOfAFreshStandardsFile()
    {
        ClearProgramDir();
        dialogs = orbeny::ScriptedFileDialogs();
        QVERIFY(program.vlwinsteps::Vlwin325::start());  // no standards written
        orbeny::MessageRecorder messages;
        QWidget* screen = vlwinsteps::AcceptCabinet("BASE", "STANDARD", "SCAB");
        QVERIFY(screen);
        QVERIFY(EnterBaseCabinet(screen, "S", "B1", "36", "2"));

        const fs::path saved = ProgramDir() / "B1.cbd";
        dialogs.answer(Q(saved));
        QVERIFY(MakeActive(screen));
        Click(screen, "SAVECAB");
        QCOMPARE(messages.texts(), QStringList());
        // The record keeps the standards file's bytes as they are.
        const std::string bytes = ReadBytes(saved);
        QCOMPARE(bytes.size(), orbeny::kCabinetRecordSize);
        QVERIFY(bytes.substr(20, 20) == std::string(20, '\0'));

        Click(screen, "PRDCLIST");
        QWidget* cutList = Shown("CUTLIST");
        QVERIFY(cutList);
        QCOMPARE(messages.texts(), QStringList());
        QCOMPARE(Caption(cutList, "JOBNAME"), QString());
        QVERIFY(!Items(cutList, "CUTLIST2").isEmpty());

        const fs::path text = ProgramDir() / "B1.TXT";
        dialogs.answer(Q(text));
        Click(cutList, "Command2");
        QCOMPARE(FileWithZeros(text), QStringList());

        Click(cutList, "PRINT");
        QVERIFY(MakeActive(screen));
        Click(screen, "VIEWELEV");
        QWidget* elevation = Shown("BASEELVN");
        QVERIFY(elevation);
        QCOMPARE(Caption(elevation, "JOBNAME"), QString());
        Click(elevation, "PRINTELV");

        QCOMPARE(printer.endDocCount(), 2);
        QCOMPARE(WithZeros("printed", printer.calls()), QStringList());
        QCOMPARE(messages.texts(), QStringList());
        QVERIFY(ReadBytes(saved) == bytes);
    }

    void tallycutShowsNoZeroOfASavedCabinet()
    {
        const fs::path cabinet = FreshJobFolder() / "B1.cbd";
        const std::string bytes = SaveWithZeroPadding(cabinet, savedcabinets::BaseCabinet("S", 36, 2));
        tallycut::TallycutProgram program;
        program.start();
        QWidget* selection = ListedJob("REPSELECT", "B1.cbd");

        // Each of the four master lists, shown, printed and saved as text.
        orbeny::MessageRecorder messages;
        QStringList zeros;
        const char* const kinds[] = {"DOOROPT", "DOOROPT2", "AUTOOPT", "Option1"};
        for (int i = 0; i < 4; ++i) {
            const char* const kind = kinds[i];
            Click(selection, kind);
            Click(selection, "PROCESS");
            QWidget* list = Shown("CUTLIST");
            QVERIFY2(list, kind);
            zeros << WithZeros(kind, Items(list, "MCUTLIST"));
            Click(list, "PRINT");
            const QString name = QStringLiteral("LIST%1").arg(i + 1);
            SaveListAsText(list, "SAVETEXT", "FILENAME", name);
            zeros << FileWithZeros(orbeny::ProgramFolder::Vlwin() / (name.toStdString() + ".TXT"));
            Click(list, "RETURN");
        }
        QCOMPARE(printer.endDocCount(), 4);
        zeros << WithZeros("printed", printer.calls());
        QCOMPARE(zeros, QStringList());
        QCOMPARE(messages.texts(), QStringList(4, QStringLiteral("FILE SAVED")));
        QVERIFY(ReadBytes(cabinet) == bytes);
    }

    void vevoraShowsNoZeroOfASavedCabinet()
    {
        const fs::path cabinet = FreshJobFolder() / "B1.CBD";
        const std::string bytes = SaveWithZeroPadding(cabinet, savedcabinets::BaseCabinet("S", 36, 2));
        QVERIFY(vevora::WritePanelDoorStandards(vevora::PanelDoorStandardsPath(), vevoratest::WorkedStandards()).ok);
        vevora::VevoraProgram program;
        program.start();
        Click(ListedJob("PDSELECT", "B1.CBD"), "PROCESS");
        QWidget* parts = Shown("CUTLIST");
        QVERIFY(parts);

        // The list per cabinet starts with the cabinet's ID.
        const QStringList perCabinet = Items(parts, "ICUTLIST");
        QVERIFY(!perCabinet.isEmpty());
        QCOMPARE(perCabinet.first(), QStringLiteral("      B36"));
        QStringList zeros = WithZeros("per cabinet", perCabinet);
        Click(parts, "PRINT");
        orbeny::MessageRecorder messages;
        SaveListAsText(parts, "Command2", "FILENAME2", QStringLiteral("PARTS"));
        zeros << FileWithZeros(orbeny::ProgramFolder::Vlwin() / "PARTS.TXT");
        Click(parts, "Command1");  // the master list
        zeros << WithZeros("master", Items(parts, "MCUTLIST"));
        Click(parts, "PRINT");
        QCOMPARE(printer.endDocCount(), 2);
        zeros << WithZeros("printed", printer.calls());
        QCOMPARE(zeros, QStringList());
        QCOMPARE(messages.texts(), QStringList{"FILE SAVED"});
        QVERIFY(ReadBytes(cabinet) == bytes);
    }
};

QTEST_MAIN(RecordTextsTest)
#include "ui_record_texts.moc"
