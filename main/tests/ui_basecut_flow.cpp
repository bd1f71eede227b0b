// Produce Cutlist on the base screen, driven as a user would: the list in the
// cut-list window, its labels, the refusals, RETURN and SAVE AS TEXT.
#include <QLabel>
#include <QListWidget>
#include <QTest>

#include <memory>

#include "basecabinettestutil.h"
#include "ui/clock.h"
#include "ui/filedialogs.h"
#include "ui/focus.h"
#include "ui/messages.h"
#include "ui/widgets.h"

using namespace basecabtest;
using vlwin::Frame;

namespace {

// The 36" standard cabinet with two openings and a drawer, worked out by hand.
const QStringList kStandardList = {
    "         2      23 1/4       X    33           Ends",
    "         4      22 1/4       X    7            Short Partition(s)",
    "         1      23           X    34 1/2       Floor",
    "         1      4 3/4        X    36           Kick",
    "         1      4 3/4        X    34 1/2       Bottom Brace",
    "         1      3 1/2        X    34 1/2       Nailer",
    "         1      28 1/4       X    35 1/2       Back",
    "",
    "         2      1 1/2        X    29           Stiles",
    "         1      1 1/2        X    26           Center Stile(s)",
    "         1      1 1/2        X    33           Apron",
    "         1      1 1/2        X    33           Bottom Rail",
    "         2      1 1/2        X    15 3/4       Rail(s)",
    "",
    "         4      4 1/2        X    21           Drawer Sides",
    "         4      4 1/2        X    13 3/4       Drawer Ends",
    "         2      14 3/16      X    20 7/16      Drawer Bottom(s)",
    "",
    "         2      16 3/4       X    19 3/4       Door(s)",
    "         2      6 1/4        X    16 3/4       Drawer Front(s)",
    "",
    "         2      3            X    22 1/4       Top Supports",
};

QStringList ListOf(vlwin::CutListWindow* w)
{
    auto* list = Child<QListWidget>(w, "CUTLIST2");
    QStringList out;
    for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
    return out;
}

QString LabelText(QWidget* w, const char* name) { return Child<QLabel>(w, name)->text(); }

} // namespace

class BaseCutFlowTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<Frame> frame;
    orbeny::ScriptedFileDialogs dialogs;

    vlwin::BaseScreen* standardCabinet(const QString& type = "S")
    {
        vlwin::BaseScreen* screen = AcceptStandards(*frame, type);
        if (!EnterCabinet(screen, type, "B1", "36", "2")) qWarning("Enter walk went astray");
        return screen;
    }

private slots:
    void init()
    {
        ClearProgramDir();
        WriteStandards();
        orbeny::SetDateForTesting(QDate(2026, 12, 17));
        dialogs = orbeny::ScriptedFileDialogs();
        orbeny::SetFileDialogsForTesting(&dialogs);
        frame = std::make_unique<Frame>();
    }
    void cleanup()
    {
        frame.reset();
        orbeny::SetFileDialogsForTesting(nullptr);
        orbeny::SetDateForTesting(QDate());
        QTest::qWait(1);
    }

    void producesTheListAndHandsOver()
    {
        orbeny::MessageRecorder messages;
        vlwin::BaseScreen* screen = standardCabinet();
        QCOMPARE(Child<QLineEdit>(screen, "CABLGTH")->text(), QString(" 36"));
        Click(screen, "PRDCLIST");
        QVERIFY(messages.texts().isEmpty());

        vlwin::CutListWindow* cut = frame->cutListWindow();
        QCOMPARE(ListOf(cut), kStandardList);
        QCOMPARE(LabelText(cut, "JOBNAME"), QString("SMITH KITCHEN"));
        QCOMPARE(LabelText(cut, "CABINETID"), QString("B1"));
        QCOMPARE(LabelText(cut, "DATE"), orbeny::ShortDateText());
        QVERIFY(!cut->isHidden());
        QVERIFY(screen->isHidden());
        QCOMPARE(frame->state().ScreenChangeFlag, std::string("TRUE"));
        // Every type but the blind ends shows 0 as the corner depth afterwards.
        QCOMPARE(Child<QLineEdit>(screen, "CCDPTH")->text(), QString("0"));

        // RETURN: the screen as the user left it, the list emptied.
        Click(cut, "RETURN");
        QVERIFY(cut->isHidden());
        QVERIFY(!screen->isHidden());
        QCOMPARE(Child<QLineEdit>(screen, "CABID")->text(), QString("B1"));
        QCOMPARE(Child<QLineEdit>(screen, "NUMOPENS")->text(), QString(" 2"));
        QCOMPARE(ListOf(cut), QStringList());
        QCOMPARE(frame->state().ScreenChangeFlag, std::string("FALSE"));
    }

    void handOverKeepsJobNameAndWindowState()
    {
        vlwin::BaseScreen* screen = standardCabinet();
        frame->state().JobName = "SMITH KITCHEN       ";  // as a save with the current job name leaves it
        screen->setWindowState(Qt::WindowMaximized);
        Click(screen, "PRDCLIST");
        vlwin::CutListWindow* cut = frame->cutListWindow();
        QVERIFY(cut->windowState() & Qt::WindowMaximized);
        QCOMPARE(LabelText(cut, "JOBNAME"), QString("SMITH KITCHEN       "));
        cut->repaint();
        QCOMPARE(LabelText(cut, "JOBNAME"), QString("SMITH KITCHEN       "));
    }

    void refusedInputKeepsTheScreen_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<bool>("listCleared");
        QTest::newRow("no openings") << "S" << "NUMOPENS" << "0" << "DATA ERROR"
                                     << "THE NUMBER OF DOOR OPENINGS MUST BE GREATER THAN ZERO."
                                     << "NUMOPENS" << false;
        QTest::newRow("no drawer side") << "OC" << "CABLGTH" << "7" << "DATA ERROR"
                                        << "YOU MUST CHOOSE A DRAWER POSITION (L/R)."
                                        << "CABLGTH" << false;
        QTest::newRow("frames only, not standard")
            << "SS" << "BMATTHCK" << "0" << "FRAMES WITH/WITHOUT DOORS"
            << "YOU MUST SELECT A STANDARD CABINET FOR LIST OF FACE FRAME PARTS AND/OR DOORS ONLY!"
            << "" << true;
    }

    void refusedInputKeepsTheScreen()
    {
        QFETCH(QString, type);
        QFETCH(QString, box);
        QFETCH(QString, text);
        QFETCH(QString, title);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        QFETCH(bool, listCleared);

        // A first cabinet's list stays in the (hidden) cut-list window.
        vlwin::BaseScreen* screen = standardCabinet(type == "OC" ? "S" : type);
        Click(screen, "PRDCLIST");
        vlwin::CutListWindow* cut = frame->cutListWindow();
        const QStringList first = ListOf(cut);
        QVERIFY(!first.isEmpty());
        Click(cut, "RETURN");
        // RETURN empties the list; put the first one back as a hidden window keeps it.
        cut->setList({first.first().toStdString()});
        if (type == "OC") {
            Click(frame->baseScreen(), "NEWCAB");
            screen = AcceptStandards(*frame, "OC");
        }

        QVERIFY(MakeActive(screen));
        auto* target = Child<QLineEdit>(screen, qPrintable(box));
        orbeny::GiveFocus(target);
        QTest::keyClicks(target, text);
        orbeny::MessageRecorder messages;
        Click(screen, "PRDCLIST");

        QCOMPARE(messages.count(), 1);
        QCOMPARE(messages.messages()[0].title, title);
        QCOMPARE(messages.messages()[0].text, message);
        QVERIFY(!screen->isHidden());
        QVERIFY(cut->isHidden());
        if (!focus.isEmpty()) QCOMPARE(screen->focusWidget()->objectName(), focus);
        QCOMPARE(ListOf(cut), listCleared ? QStringList() : QStringList{first.first()});
        if (type == "SS") QCOMPARE(Child<QLineEdit>(screen, "CCDPTH")->text(), QString("0"));
    }

    void saveAsTextWritesTheListByteForByte()
    {
        vlwin::BaseScreen* screen = standardCabinet();
        Click(screen, "PRDCLIST");
        vlwin::CutListWindow* cut = frame->cutListWindow();
        const fs::path target = ProgramDir() / "b1 list.txt";
        dialogs.answer(QString::fromStdString(target.string()));
        Click(cut, "Command2");

        QCOMPARE(dialogs.requests().size(), 1);
        QCOMPARE(dialogs.requests()[0].defaultName, QString("B1"));
        // Job name centred on 80 columns: Int((80 - 13) / 2) = 33 blanks.
        std::string expected = std::string(33, ' ') + "SMITH KITCHEN\n";
        expected += "    CABID: B1" + std::string(35, ' ') + "DATE: " + orbeny::ShortDateText().toStdString() + "\n";
        expected += "\n\n";
        expected += "      Quanity" + std::string(12, ' ') + "Dimension" + std::string(19, ' ') + "Item\n";
        expected += "\n";
        for (const QString& line : kStandardList) expected += line.toStdString() + "\n";
        expected += "\r\n";
        QCOMPARE(ReadBytes(target), expected);
        QVERIFY(!cut->isHidden());
    }
};

QTEST_MAIN(BaseCutFlowTest)
#include "ui_basecut_flow.moc"
