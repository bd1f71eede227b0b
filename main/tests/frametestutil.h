#pragma once
// Shared steps of the frame tests: finding controls by objectName, clicking
// them as a user would, the program folder of the test, and record bytes
// written by hand at the offsets of the cabinet record's layout table
// (recordbytes.h).
#include <QApplication>
#include <QCloseEvent>
#include <QDeadlineTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <filesystem>
#include <fstream>
#include <string>

#include "common/core/programfolder.h"
#include "common/tests/quitrequest.h"
#include "recordbytes.h"

namespace frametest {

namespace fs = std::filesystem;

template <class T = QWidget>
T* Child(QWidget* window, const char* name)
{
    T* w = window->findChild<T*>(QString::fromLatin1(name));
    if (!w)
        qFatal("no control %s in %s", name, qPrintable(window->objectName()));
    return w;
}

inline void Click(QWidget* window, const char* name)
{
    auto* button = Child<QAbstractButton>(window, name);
    QTest::mouseClick(button, Qt::LeftButton);
}

using quittest::CloseBox;

inline QString Text(QWidget* window, const char* name) { return Child<QLineEdit>(window, name)->text(); }

inline QString FocusName()
{
    QWidget* w = QApplication::focusWidget();
    return w ? w->objectName() : QStringLiteral("<none>");
}

// The control that has the focus within window (whether or not the window
// system has activated the window yet).
inline QString FocusIn(QWidget* window)
{
    QWidget* w = window->focusWidget();
    return w ? w->objectName() : QStringLiteral("<none>");
}

// Runs `work` on the modal window that the next step opens, as soon as it is
// open (the step may turn the event loop before it opens it).
template <class F>
void WorkOnModalWhenOpen(F work, QDeadlineTimer deadline, int pollMs)
{
    QTimer::singleShot(pollMs, qApp, [work, deadline] {
        if (QWidget* modal = QApplication::activeModalWidget())
            return work(modal);
        if (deadline.hasExpired())
            qFatal("no modal window");
        WorkOnModalWhenOpen(work, deadline, 10);
    });
}

template <class F>
void OnNextModal(F work)
{
    WorkOnModalWhenOpen(work, QDeadlineTimer(5000), 0);
}

inline fs::path ProgramDir() { return orbeny::ProgramFolder::Vlwin(); }

// Every file of the test's program folder removed (the help texts included).
inline void ClearProgramDir()
{
    std::error_code ec;
    fs::remove_all(ProgramDir(), ec);
    fs::create_directories(ProgramDir(), ec);
}

inline void WriteBytes(const fs::path& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
}

inline std::string ReadBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace frametest
