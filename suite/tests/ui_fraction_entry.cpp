// Sizes typed as a cabinet shop writes them, feet and inches among them, into
// every kind of box that takes a number in vlwin325 and vevora, each reached
// as the user reaches it: typed key by key and left with Enter or Tab, the box
// shows the size's decimal text. A text that cannot be read (a slash that
// makes no fraction, a blank between digits, a foot mark not after a whole
// number) is told and stays in the box, which keeps the focus, and is
// selected: what the user types next replaces it. A count box tells of a
// number, and refuses a foot or inch mark; the openings box of an outside
// corner holds a depth and reads it as a size. One size goes on through to
// the cut list.
#include <QLabel>
#include <QtTest>

#include <functional>
#include <memory>

#include "common/core/programfolder.h"
#include "common/testsupport/messagerecorder.h"
#include "common/testsupport/uitest.h"
#include "main/testsupport/savedcabinets.h"
#include "main/tests/vlwinsteps.h"
#include "paneldoors/vevoraprogram.h"

using namespace uitest;

namespace {

// The kinds of box: the size boxes of the three input screens, the standards
// editors of both programs (8 characters each), vevora's door boxes (a size
// and a count), and a box that takes at most 3 characters of a plain number
// (BDH).
enum class Takes { Size, Count, ThreeCharacters };
struct BoxKind {
    const char* window;
    const char* box;
    Takes takes;
};
const BoxKind kBoxes[] = {
    {"BASESCRN", "CABLGTH", Takes::Size},        {"SDSCRN", "CABHGT", Takes::Size},
    {"SDSCRN", "BDH", Takes::ThreeCharacters},   {"OVHDSCRN", "CABDPTH", Takes::Size},
    {"BASESTDS", "EDITCabinetHght", Takes::Size}, {"OVHDSTDS", "EDITOHCABDEPTH", Takes::Size},
    {"PANSTDS", "SDSW", Takes::Size},            {"INDDOOR", "INDWIDTH", Takes::Size},
    {"INDDOOR", "NUMDOORS", Takes::Count},
};

// What the user types, and what the box shows once left: as a size, as a
// count (rounded, halves to the even neighbour; a foot or inch mark cannot
// be read), in a box of 3 characters (a plain number stops at its third
// character: "+34", "34.\"", "12.", "  3 "). None: the text cannot be read;
// the box keeps all of it, whatever its typing limit, and tells it as typed.
struct TypedForm {
    const char* typed;
    const char* size;
    const char* count;
    const char* threeCharacters;
};
const TypedForm kForms[] = {
    {"34 1/2\"", " 34.5", nullptr, " 34.5"},
    {"2 1/4in", " 2.25", nullptr, " 2.25"},
    {"2 1/4 in.", " 2.25", nullptr, " 2.25"},
    {"35-1/2\"", " 35.5", nullptr, " 35.5"},
    {"3 /4", " .75", " 1", " .75"},
    {"3/ 4", " .75", " 1", " .75"},
    {"+1/2", " .5", " 0", " .5"},
    {"+34.5", " 34.5", " 34", " 34"},
    {"34.5\"", " 34.5", nullptr, " 34"},
    {"34 1/2''", " 34.5", nullptr, " 34.5"},
    {"34 15/16\"", " 34.9375", nullptr, " 34.9375"},
    {"7 1/2", " 7.5", " 8", " 7.5"},
    {"1,5", " 15", " 15", " 15"},
    {"12.5.3", " 12.5", " 12", " 12"},
    {"3-4", " 3", " 3", " 3"},
    {"34  1/2", " 34.5", " 34", " 34.5"},
    {"  34 ", " 34", " 34", " 3"},
    {"1/2/3", nullptr, nullptr, nullptr},
    {"3/0", nullptr, nullptr, nullptr},
    // A blank between digits: no number, not the digits glued together.
    {"7 1", nullptr, nullptr, nullptr},
    {"7 15", nullptr, nullptr, nullptr},
    {"7 1\"", nullptr, nullptr, nullptr},
    {"1 2 3", nullptr, nullptr, nullptr},
    {"7 .5", nullptr, nullptr, nullptr},
    {"7 -1", nullptr, nullptr, nullptr},
    // Feet and inches, the foot mark typed as a shop, a keyboard or a phone
    // writes it.
    {"3'", " 36", nullptr, " 36"},
    {"2'6", " 30", nullptr, " 30"},
    {"2' 6\"", " 30", nullptr, " 30"},
    {"2'-6 1/2\"", " 30.5", nullptr, " 30.5"},
    {"7' 1/2\"", " 84.5", nullptr, " 84.5"},
    {"3 ft", " 36", nullptr, " 36"},
    {"2 ft. 6 in.", " 30", nullptr, " 30"},
    // The point after "ft" is its own, with or without a blank after it.
    {"2 ft.6", " 30", nullptr, " 30"},
    {"2 ft. 6", " 30", nullptr, " 30"},
    {"2\u2032 6", " 30", nullptr, " 30"},
    {"2\u2019-6", " 30", nullptr, " 30"},
    // The inch mark as a phone (U+201D) and a typographic text (U+2033)
    // write it, and feet and inches in words.
    {"2\u2019 6 1/2\u201D", " 30.5", nullptr, " 30.5"},
    {"34 1/2\u2033", " 34.5", nullptr, " 34.5"},
    {"2 feet", " 24", nullptr, " 24"},
    {"2 feet 6 inches", " 30", nullptr, " 30"},
    {"1 Foot 3/4 Inch", " 12.75", nullptr, " 12.75"},
    // A foot mark anywhere else.
    {"3/4'", nullptr, nullptr, nullptr},
    {"2'6'3", nullptr, nullptr, nullptr},
    {"'6", nullptr, nullptr, nullptr},
    // A digit after an inch mark, or after two foot marks.
    {"2'6\"3", nullptr, nullptr, nullptr},
    {"2'6in3", nullptr, nullptr, nullptr},
    {"2''6", nullptr, nullptr, nullptr},
    // Feet after a fraction, past any typing limit: told whole, never cut
    // to the number before them.
    {"1/2 foot", nullptr, nullptr, nullptr},
    {"2 1/2 feet", nullptr, nullptr, nullptr},
    {"10 15/16 feet", nullptr, nullptr, nullptr},
};

const char* const kNotReadAs = "\" CANNOT BE READ AS A SIZE.\nTYPE IT AS 34.5, 34 1/2, 3/4 OR 2'10 1/2.";
const char* const kNotACount = "\" CANNOT BE READ AS A NUMBER.\nTYPE IT AS A WHOLE NUMBER, SUCH AS 2.";

// Clicks into the box and types the keys ("\t" is Tab, "\r" Enter).
void TypeAndLeave(QWidget* window, const char* box, const QString& keys)
{
    auto* edit = Child<QLineEdit>(window, box);
    QTest::mouseClick(edit, Qt::LeftButton);
    for (QChar c : keys) {
        if (c == QLatin1Char('\t'))
            QTest::keyClick(edit, Qt::Key_Tab);
        else if (c == QLatin1Char('\r'))
            QTest::keyClick(edit, Qt::Key_Return);
        else
            TypeText(edit, QString(c));
    }
}

// What the user sees once the box is left: its decimal text `shown`, the
// focus moved on and no message; or, where `shown` is empty, the text could
// not be read: "DATA ERROR" tells of `kept` (`told` after it), which the box
// keeps, selected, with the focus, and `retype` typed over it and left with
// `leave` shows `retyped`.
struct LeftBox {
    QString shown, kept, told, retype, retyped;
    Qt::Key leave;
};
void CheckLeftBox(QWidget* holder, const QString& box, const orbeny::MessageRecorder& messages, const LeftBox& left)
{
    auto* edit = Child<QLineEdit>(holder, qPrintable(box));
    if (!left.shown.isEmpty()) {
        QCOMPARE(edit->text(), left.shown);
        QVERIFY(holder->focusWidget() != edit);
        QCOMPARE(messages.count(), 0);
        return;
    }
    QTRY_COMPARE(messages.count(), 1);
    QCOMPARE(messages.messages()[0].title, QString("DATA ERROR"));
    QCOMPARE(messages.messages()[0].text, "\"" + left.kept + left.told);
    QCOMPARE(edit->text(), left.kept);
    QCOMPARE(holder->focusWidget(), edit);
    // The text is retyped, not added to, and left the same way.
    QCOMPARE(edit->selectedText(), left.kept);
    QTest::keyClicks(edit, left.retype);
    QCOMPARE(edit->text(), left.retype);
    QTest::keyClick(edit, left.leave);
    QCOMPARE(edit->text(), left.retyped);
    QVERIFY(holder->focusWidget() != edit);
    QCOMPARE(messages.count(), 1);
}

}  // namespace

class FractionEntryTest : public QObject {
    Q_OBJECT

private:
    vlwinsteps::Vlwin325 vlwin325;
    std::unique_ptr<vevora::VevoraProgram> vevoraProgram;

    // The window of vlwin325 that holds the box, as the selection screen opens it.
    QWidget* openInVlwin(const QString& window)
    {
        if (!vlwin325.start())
            return nullptr;
        if (!window.endsWith("STDS"))
            return vlwinsteps::AcceptCabinet(window == "OVHDSCRN" ? "OVERHEAD" : "BASE", "CUSTOM",
                                             window == "SDSCRN" ? "SDCAB" : "SCAB");
        QWidget* base = vlwinsteps::OpenStandardsEditors();
        if (!base || window == "BASESTDS")
            return base;
        Click(base, "OHSTDS");
        QWidget* overhead = WaitShown("OVHDSTDS");
        if (overhead && !MakeActive(overhead))
            qWarning("OVHDSTDS not active");
        return overhead;
    }

    // vevora started, its selection window shown.
    QWidget* startVevora()
    {
        vevoraProgram = std::make_unique<vevora::VevoraProgram>();
        vevoraProgram->start();
        return WaitShown("PDSELECT");
    }

    // Runs work in `window` as the user opens it: vevora's additional doors
    // (INDDOOR, a modal dialog) or door standards (PANSTDS) from its
    // selection window, or a window of vlwin325 (openInVlwin). False when
    // the window did not come up.
    bool inWindow(const QString& window, const std::function<void(QWidget*)>& work)
    {
        if (window == "INDDOOR") {
            QWidget* selection = startVevora();
            return selection && WorkInModal("INDDOOR", [&] { Click(selection, "INDDORDF"); }, work);
        }
        QWidget* holder = nullptr;
        if (window == "PANSTDS") {
            if (QWidget* selection = startVevora()) {
                Click(selection, "EDITSTNDS");
                holder = WaitShown("PANSTDS");
            }
            if (!holder || !MakeActive(holder))
                return false;
        } else {
            holder = openInVlwin(window);
            if (!holder)
                return false;
        }
        work(holder);
        return true;
    }

private slots:
    // No standards files: every box starts from nothing.
    void init()
    {
        fs::remove_all(orbeny::ProgramFolder::Vlwin());
        FreshJobFolder();
    }

    void cleanup()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        vlwin325.stop();
        vevoraProgram.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void sizeTypedAsTheShopWritesIt_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("shown");  // none: the text cannot be read
        QTest::addColumn<QString>("kept");   // what the box keeps of a text it cannot read
        QTest::addColumn<QString>("retyped");  // "3/4" typed over it, once left
        QTest::addColumn<QString>("told");     // what the message says after the text

        int row = 0;
        for (const BoxKind& kind : kBoxes) {
            for (const TypedForm& form : kForms) {
                const char* shown = kind.takes == Takes::Count             ? form.count
                                     : kind.takes == Takes::ThreeCharacters ? form.threeCharacters
                                                                            : form.size;
                // Left with Enter and with Tab by turns.
                const QString keys = QString::fromUtf8(form.typed) + (row++ % 2 ? "\t" : "\r");
                QTest::addRow("%s %s %s", kind.window, kind.box, form.typed)
                    << kind.window << kind.box << keys << QString::fromLatin1(shown) << QString::fromUtf8(form.typed)
                    << QString(kind.takes == Takes::Count ? " 1" : " .75")
                    << QString(kind.takes == Takes::Count ? kNotACount : kNotReadAs);
            }
        }
    }

    void sizeTypedAsTheShopWritesIt()
    {
        QFETCH(QString, window);
        QFETCH(QString, box);
        QFETCH(QString, keys);
        QFETCH(QString, shown);
        QFETCH(QString, kept);
        QFETCH(QString, retyped);
        QFETCH(QString, told);

        orbeny::MessageRecorder messages;
        const Qt::Key leave = keys.endsWith('\t') ? Qt::Key_Tab : Qt::Key_Return;
        QVERIFY(inWindow(window, [&](QWidget* holder) {
            TypeAndLeave(holder, qPrintable(box), keys);
            CheckLeftBox(holder, box, messages, {shown, kept, told, "3/4", retyped, leave});
        }));
    }

    // The count boxes of the three input screens and of vevora's additional
    // doors: a number is read (vlwin325 keeps its decimals, vevora rounds
    // it); a foot or an inch mark, and what no box can read, is told in
    // words of a number, kept and selected.
    void countBoxesTellOfANumber_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");  // none: told

        const struct {
            const char* window;
            const char* box;
            bool whole;  // rounded to a whole number
        } boxes[] = {{"BASESCRN", "NUMOPENS", false},
                     {"SDSCRN", "NUMOPENS", false},
                     {"OVHDSCRN", "NUMOPENS", false},
                     {"INDDOOR", "NUMFRONTS", true}};
        const struct {
            const char* typed;
            const char* shown;
            const char* rounded;
        } forms[] = {
            {"3", " 3", " 3"},          {"2.5", " 2.5", " 2"},  {"7 doors", " 7", " 7"},
            {"2'", nullptr, nullptr},   {"2\u2032", nullptr, nullptr}, {"2\u2019", nullptr, nullptr},
            {"3 ft", nullptr, nullptr}, {"3\"", nullptr, nullptr},      {"3in", nullptr, nullptr},
            {"3\u201D", nullptr, nullptr}, {"3\u2033", nullptr, nullptr}, {"2 feet", nullptr, nullptr},
            {"7 1", nullptr, nullptr},  {"3/0", nullptr, nullptr},
            // Past the typing limit of 3, not cut to the number before the feet.
            {"1/2 foot", nullptr, nullptr}, {"10 15/16 feet", nullptr, nullptr},
        };
        for (const auto& b : boxes)
            for (const auto& f : forms)
                QTest::addRow("%s %s %s", b.window, b.box, f.typed)
                    << b.window << b.box << QString::fromUtf8(f.typed)
                    << QString::fromLatin1(b.whole ? f.rounded : f.shown);
    }

    void countBoxesTellOfANumber()
    {
        QFETCH(QString, window);
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, shown);

        orbeny::MessageRecorder messages;
        QVERIFY(inWindow(window, [&](QWidget* holder) {
            TypeAndLeave(holder, qPrintable(box), typed + "\r");
            CheckLeftBox(holder, box, messages, {shown, typed, kNotACount, "2", " 2", Qt::Key_Return});
        }));
    }

    // An outside corner's NUMOPENS holds the right side depth: a size, feet
    // and all. The next cabinet's NUMOPENS is a count of openings again.
    void openingsBoxHoldsADepthForTheOutsideCorner()
    {
        orbeny::MessageRecorder messages;
        QVERIFY(vlwin325.start());
        QWidget* screen = vlwinsteps::AcceptCabinet("BASE", "CUSTOM", "OCCAB");
        QVERIFY(screen);
        QCOMPARE(Child<QLabel>(screen, "Label8")->text(), QString("Right Side Depth-------:"));
        TypeAndLeave(screen, "NUMOPENS", "1'-11 3/4\"\r");
        QCOMPARE(Child<QLineEdit>(screen, "NUMOPENS")->text(), QString(" 23.75"));
        QCOMPARE(messages.count(), 0);

        Click(screen, "NEWCAB");
        screen = vlwinsteps::AcceptCabinet("BASE", "CUSTOM", "SCAB");
        QVERIFY(screen);
        QCOMPARE(Child<QLabel>(screen, "Label8")->text(), QString("Number of Openings-----:"));
        // A count again: a typing limit of 3 and a foot mark told.
        TypeAndLeave(screen, "NUMOPENS", "1234\r");
        QCOMPARE(Child<QLineEdit>(screen, "NUMOPENS")->text(), QString(" 123"));
        TypeAndLeave(screen, "NUMOPENS", "2'\r");
        QTRY_COMPARE(messages.count(), 1);
        QCOMPARE(messages.messages()[0].text, "\"2'" + QString(kNotACount));
        QCOMPARE(FocusName(screen), QString("NUMOPENS"));
    }

    // The bottom drawer height, typed as a mixed number into a box of three
    // characters, is the bottom drawer's size in the cut list.
    void bottomDrawerHeightThroughToTheCutList()
    {
        savedcabinets::WriteCabinet(ProgramDir() / "BSSTNDRD.DAT", savedcabinets::Template());
        savedcabinets::WriteCabinet(ProgramDir() / "OHSTNDRD.DAT", savedcabinets::OverheadStandards());
        QWidget* selection = vlwin325.start();
        QVERIFY(selection);
        for (const char* option : {"BASE", "STANDARD", "SDCAB", "ACCEPT"})
            Click(selection, option);
        QWidget* screen = WaitShown("SDSCRN");
        QVERIFY(screen && MakeActive(screen));
        QCOMPARE(FocusName(screen), QString("CABID"));
        // The standards path: ID, length, remaining drawers, bottom drawer.
        for (const char* typed : {"SD7", "18", "2", "7 1/2"}) {
            QTest::keyClicks(screen->focusWidget(), typed);
            QTest::keyClick(screen->focusWidget(), Qt::Key_Return);
        }
        QCOMPARE(Child<QLineEdit>(screen, "BDH")->text(), QString(" 7.5"));
        QCOMPARE(FocusName(screen), QString("PRDCLIST"));
        Click(screen, "PRDCLIST");

        // With the shop's 1" drawer height clearance, 3/8" front overlays top
        // and bottom, 21" drawer boxes and a 15" opening between 1 1/2" stiles
        // with 1/2" overlays.
        QWidget* cutList = WaitShown("CUTLIST");
        QVERIFY(cutList);
        const QString lead(9, QLatin1Char(' '));
        const QString by = "   X   ";
        const QStringList rows = Items(cutList, "CUTLIST2");
        QVERIFY2(rows.contains(lead + "2     " + " 6 1/2     " + by + " 21        " + "   Drawer Sides"),
                 qPrintable(rows.join('\n')));
        QVERIFY2(rows.contains(lead + "1     " + " 8 1/4     " + by + " 16        " + "   Drawer Front"),
                 qPrintable(rows.join('\n')));
    }
};

QTEST_MAIN(FractionEntryTest)
#include "ui_fraction_entry.moc"
