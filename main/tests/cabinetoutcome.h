#pragma once
// What a cabinet typed into an input screen gives the user: its cut list, its
// elevation and its saved file, so that one cabinet entered in two runs can
// be compared.
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QStringList>
#include <QTest>

#include <initializer_list>
#include <string>
#include <utility>

#include "basecabinettestutil.h"
#include "elevationwindow_testing.h"
#include "common/testsupport/scriptedfiledialogs.h"

namespace cabinetoutcome {

using namespace basecabtest;

struct Outcome {
    QStringList list;
    QImage elevation;
    std::string saved;
};

// Each named box clicked with the mouse and its text typed; the boxes not
// named are passed over.
inline void TypeIntoBoxes(QWidget* screen, std::initializer_list<std::pair<const char*, const char*>> typed)
{
    for (const auto& [box, text] : typed) {
        auto* b = Child<QLineEdit>(screen, box);
        QTest::mouseClick(b, Qt::LeftButton);
        QTest::keyClicks(b, QString::fromLatin1(text));
    }
}

// Produce Cutlist, View Elevation and Save Cabinet into `file` on the screen,
// each window found as it comes up and left with RETURN.
inline Outcome ListViewAndSave(orbeny::ScriptedFileDialogs& dialogs, QWidget* screen, const fs::path& file)
{
    Outcome out;
    if (QWidget* cut = CutListOf(screen)) {
        out.list = ListOf(cut);
        Click(cut, "RETURN");
    }
    Click(screen, "VIEWELEV");
    if (QWidget* elevation = WaitShown("BASEELVN")) {
        out.elevation = elevwintest::ShownPicture(elevation);
        Click(elevation, "RETURN");
    }
    dialogs.answer(QString::fromStdString(file.string()));
    if (!MakeActive(screen)) qWarning("%s not active", qPrintable(screen->objectName()));
    Click(screen, "SAVECAB");
    out.saved = ReadBytes(file);
    return out;
}

} // namespace cabinetoutcome
