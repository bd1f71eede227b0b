#pragma once
// Save Cabinet as an input screen serves it once its checks have passed: the
// save dialog in the program folder proposing the cabinet ID as the name
// (cancelled: the focus back on the button, nothing saved); then the screen's
// save mark raised (a border width of 2, as the user has always seen it) and
// the focus in the cabinet-ID box while the save's steps run (SaveCabinet,
// main/frame/core/cabinetsave.h), a refusal by the disk or an unreadable
// template told, the mark lowered after. It says whether the cabinet was
// written.

#include "common/core/cabinetrecord.h"
#include "main/frame/core/cabinetsave.h"

class QWidget;

namespace orbeny {
class NumericEntryBox;
class Shape;
} // namespace orbeny

namespace vlwin {

class SaveRequest {
public:
    SaveRequest(orbeny::Shape* mark, orbeny::NumericEntryBox* cabinetId, QWidget* saveButton, ProgramState& state,
                orbeny::CabinetFileRecord& savedRecord, JobNameQuestion askJobName);

    bool serve(const SavedRecordFill& fill);

private:
    orbeny::Shape* mark_;
    orbeny::NumericEntryBox* cabinetId_;
    QWidget* saveButton_;
    ProgramState& state_;
    orbeny::CabinetFileRecord& savedRecord_;
    JobNameQuestion askJobName_;
};

} // namespace vlwin
