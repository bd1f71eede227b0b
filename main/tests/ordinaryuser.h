#pragma once
// A window test program whose tests must run as an ordinary user, as root
// ignores file permissions: its main() gives up root before the tests start
// (childprocess::BecomeOrdinaryUser), and the tests skip themselves with the
// reason where it could not.
#include <QApplication>
#include <QTest>

#include <filesystem>
#include <string>
#include <system_error>

#include "common/testsupport/core/childprocess.h"

namespace ordinaryuser {

// Runs the tests of TestObject as an ordinary user; why they do not run as
// one is left in notOrdinary (empty when they do).
template <class TestObject>
int RunTests(int argc, char** argv, const std::string& test, std::string& notOrdinary)
{
    const childprocess::OrdinaryUser user = childprocess::BecomeOrdinaryUser(test);
    notOrdinary = user.notOrdinary;
    int result = 0;
    {
        QApplication app(argc, argv);
        app.setAttribute(Qt::AA_Use96Dpi, true);
        TestObject object;
        result = QTest::qExec(&object, argc, argv);
    }
    std::error_code ignored;
    if (!user.folder.empty())
        std::filesystem::remove_all(user.folder, ignored);
    return result;
}

}  // namespace ordinaryuser
