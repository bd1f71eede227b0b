#pragma once
// The steps of vlwin325's window tests, on those of every window test: the
// program folder of the test, the text of a box, and record bytes written by
// hand at the offsets of the cabinet record's layout table (recordbytes.h).
#include <QApplication>
#include <QLineEdit>

#include <filesystem>
#include <map>
#include <string>

#include "common/core/programfolder.h"
#include "common/testsupport/uitest.h"
#include "recordbytes.h"

namespace frametest {

using namespace uitest;

inline QString Text(QWidget* window, const char* name) { return Child<QLineEdit>(window, name)->text(); }

// Every file of the test's program folder removed (the help texts included).
inline void ClearProgramDir()
{
    std::error_code ec;
    fs::remove_all(ProgramDir(), ec);
    fs::create_directories(ProgramDir(), ec);
}

// Whether the selection screen shows the option of that button lit: its lit
// picture (the one behind the button whose name ends in BUTTON) shows.
inline bool Lit(QWidget* selection, const char* optionButton)
{
    static const std::map<std::string, const char*> litPicture{
        {"BASE", "BASEBUTTON"},    {"OVERHEAD", "OHBUTTON"}, {"STANDARD", "STANBUTTON"},
        {"CUSTOM", "CUSTBUTTON"},  {"SCAB", "STANCABBUTTON"}, {"SCCAB", "SCBUTTON"},
        {"SSICAB", "SSBUTTON"},    {"CCAB", "CBUTTON"},       {"BECAB", "BEBUTTON"},
        {"OCCAB", "OCBUTTON"},     {"CBECAB", "CBEBUTTON"},   {"SDCAB", "SDBUTTON"}};
    return !Child(selection, litPicture.at(optionButton))->isHidden();
}

}  // namespace frametest
