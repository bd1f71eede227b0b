// A size typed as a fraction or mixed number, as a cabinet shop writes it,
// into the boxes that take a number in vlwin325 and vevora: typed key by key,
// left with Tab or Enter, each box shows the value's decimal text and its
// value variable holds the value. Other texts keep the boxes' old rule.
#include <QtTest>

#include <cmath>
#include <functional>
#include <memory>

#include "common/core/programfolder.h"
#include "common/testsupport/uitest.h"
#include "main/base/basescreen.h"
#include "main/frame/frame.h"
#include "main/frame/selectionscreen.h"
#include "main/frame/standardseditors.h"
#include "paneldoors/additionaldoorsdialog.h"
#include "paneldoors/standardseditor.h"
#include "paneldoors/vevoraprogram.h"

using namespace uitest;

namespace {

// Clicks into the box and types the keys ("\t" is Tab, "\r" Enter).
void TypeAndLeave(QWidget* window, const QString& box, const QString& keys)
{
    auto* edit = Child<QLineEdit>(window, qPrintable(box));
    QTest::mouseClick(edit, Qt::LeftButton);
    for (QChar c : keys) {
        if (c == QLatin1Char('\t'))
            QTest::keyClick(edit, Qt::Key_Tab);
        else if (c == QLatin1Char('\r'))
            QTest::keyClick(edit, Qt::Key_Return);
        else
            QTest::keyClicks(edit, QString(c));
    }
}

constexpr double kNoVariable = NAN;

}  // namespace

class FractionEntryTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<vlwin::Frame> frame;
    std::unique_ptr<vevora::VevoraProgram> vevoraProgram;

    // What the row's box shows after leaving, and its value variable.
    struct Left {
        QString shown;
        double value = kNoVariable;
    };

    Left inVlwin(const QString& window, const QString& box, const QString& keys)
    {
        frame = std::make_unique<vlwin::Frame>();
        vlwin::SelectionScreen* sel = frame->selectionScreen();
        vlwin::Frame::showAndFocus(sel);
        if (!QTest::qWaitForWindowExposed(sel))
            qWarning("selection screen not shown");
        QWidget* target = nullptr;
        if (window == "BASESCRN") {
            Click(sel, "BASE");
            Click(sel, "CUSTOM");
            Click(sel, "SCAB");
            Click(sel, "ACCEPT");
            target = frame->screenFor(vlwin::OwningScreenKind::Base);
        } else {
            Click(sel, "STANEDIT");
            target = frame->baseStandards();
        }
        if (!MakeActive(target))
            qWarning("%s not active", qPrintable(window));
        TypeAndLeave(target, box, keys);
        Left left{Child<QLineEdit>(target, qPrintable(box))->text()};
        if (box == "APRONHGT")
            left.value = frame->state().ApronHeight;
        else if (box == "BACKMT")
            left.value = frame->state().EditedBaseBackThickness;
        return left;
    }

    Left inVevora(const QString& window, const QString& box, const QString& keys)
    {
        vevoraProgram = std::make_unique<vevora::VevoraProgram>();
        vevoraProgram->start();
        QWidget* selection = Shown("PDSELECT");
        if (!selection || !QTest::qWaitForWindowExposed(selection))
            qWarning("PDSELECT not shown");
        Left left;
        if (window == "PANSTDS") {
            Click(selection, "EDITSTNDS");
            auto* editor = qobject_cast<vevora::StandardsEditor*>(Shown("PANSTDS"));
            if (!editor || !MakeActive(editor))
                qWarning("PANSTDS not active");
            TypeAndLeave(editor, box, keys);
            left.shown = Child<QLineEdit>(editor, qPrintable(box))->text();
            if (box == "SDSW")
                left.value = editor->values().DoorStileWidth;
            return left;
        }
        const bool ran = WorkInModal("INDDOOR", [&] { Click(selection, "INDDORDF"); }, [&](QWidget* modal) {
            auto* dialog = qobject_cast<vevora::AdditionalDoorsDialog*>(modal);
            TypeAndLeave(dialog, box, keys);
            left.shown = Child<QLineEdit>(dialog, qPrintable(box))->text();
            if (box == "INDWIDTH")
                left.value = dialog->door().AdditionalDoorWidth;
            else if (box == "NUMDOORS")
                left.value = dialog->door().AdditionalDoorCount;
            Click(dialog, "CANCEL");
        });
        if (!ran)
            qWarning("INDDOOR did not open");
        return left;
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
        frame.reset();
        vevoraProgram.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void sizeTypedAsFraction_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<double>("value");

        // vlwin325's base input screen: a Float box keeping a standard, a Float15 box.
        QTest::newRow("BASESCRN Float, Tab") << "BASESCRN" << "APRONHGT" << "2 1/4\t" << " 2.25" << 2.25;
        QTest::newRow("BASESCRN Float, Enter") << "BASESCRN" << "APRONHGT" << "35-1/2\r" << " 35.5" << 35.5;
        QTest::newRow("BASESCRN Float, no fraction") << "BASESCRN" << "APRONHGT" << "2 1/4x\t" << " 214" << 214.0;
        QTest::newRow("BASESCRN Float15") << "BASESCRN" << "CABDPTH" << "23 1/3\t" << " 23.3333333333333"
                                          << kNoVariable;
        // vlwin325's base standards editor: a Float box with its variable, the Float15 floor.
        QTest::newRow("BASESTDS Float") << "BASESTDS" << "BACKMT" << "1/4\r" << " .25" << 0.25;
        QTest::newRow("BASESTDS Float, negative") << "BASESTDS" << "BACKMT" << "-1 1/2\t" << "-1.5" << -1.5;
        QTest::newRow("BASESTDS Float15") << "BASESTDS" << "FLRTHCK" << "3/4\r" << " .75" << kNoVariable;
        // vevora's door standards editor.
        QTest::newRow("PANSTDS Float") << "PANSTDS" << "SDSW" << "2  1/4\r" << " 2.25" << 2.25;
        QTest::newRow("PANSTDS Float, no fraction") << "PANSTDS" << "SDSW" << "2 1/0\t" << " 210" << 210.0;
        // vevora's additional-doors dialog: a size and a count.
        QTest::newRow("INDDOOR Float") << "INDDOOR" << "INDWIDTH" << "15 3/4\r" << " 15.75" << 15.75;
        QTest::newRow("INDDOOR Int16") << "INDDOOR" << "NUMDOORS" << "7/2\r" << " 4" << 4.0;
        QTest::newRow("INDDOOR Int16, half to even") << "INDDOOR" << "NUMDOORS" << "2 1/2\t" << " 2" << 2.0;
    }

    void sizeTypedAsFraction()
    {
        QFETCH(QString, window);
        QFETCH(QString, box);
        QFETCH(QString, keys);
        QFETCH(QString, shown);
        QFETCH(double, value);

        const bool vlwin325 = window == "BASESCRN" || window == "BASESTDS";
        const Left left = vlwin325 ? inVlwin(window, box, keys) : inVevora(window, box, keys);
        QCOMPARE(left.shown, shown);
        if (!std::isnan(value))
            QCOMPARE(left.value, value);
    }
};

QTEST_MAIN(FractionEntryTest)
#include "ui_fraction_entry.moc"
