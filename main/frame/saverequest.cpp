/*
 * Carries one save from the file dialog to the written cabinet and returns whether it was written.
 * serve() asks for a file, raises the mark, moves the focus to the cabinet-ID box, lets
 * SaveCabinet do the work, shows a message for either of two refusals and lowers the mark again.
 */
#include "main/frame/saverequest.h"

#include "common/core/programfolder.h"
#include "common/platform/filedialogs.h"
#include "common/platform/focus.h"
#include "common/platform/messages.h"
#include "common/platform/text.h"
#include "common/widgets/numericbox.h"
#include "common/widgets/widgets.h"
#include "main/frame/core/cabinetsetup.h"

namespace vlwin {

// The widgets, the state and the record are borrowed and must outlive this object; the question is
// moved in.
SaveRequest::SaveRequest(orbeny::Shape* mark, orbeny::NumericEntryBox* cabinetId, QWidget* saveButton,
                         ProgramState& state, orbeny::CabinetFileRecord& savedRecord, JobNameQuestion askJobName)
    : mark_(mark)
    , cabinetId_(cabinetId)
    , saveButton_(saveButton)
    , state_(state)
    , savedRecord_(savedRecord)
    , askJobName_(std::move(askJobName))
{
}

bool SaveRequest::serve(const SavedRecordFill& fill)
{
    QWidget* window = cabinetId_->window();
    const std::optional<std::filesystem::path> file = orbeny::TheFileDialogs().saveFile(
        window, QStringLiteral("Save Cabinet"), QStringLiteral("Cabinets (*.cbd)|*.cbd"),
        orbeny::ProgramFolder::Vlwin(), orbeny::FromCp1252(ProposedCabinetFileName(cabinetId_->cpText())), true,
        QStringLiteral("cbd"));
    // Leaving the file dialog without a file ends here, before the mark is raised or anything is
    // saved.
    if (!file) {
        orbeny::GiveFocus(saveButton_);
        return false;
    }
    mark_->setBorderWidth(2);
    // A box left by this focus change keeps its value in state_, so this must come before
    // SaveCabinet is given state_.
    orbeny::GiveFocus(cabinetId_);
    const CabinetSaveResult saved = SaveCabinet(*file, state_, savedRecord_, askJobName_, fill);
    if (const auto* refused = std::get_if<CabinetNotSaved>(&saved))
        orbeny::ShowMessage(window, orbeny::WithDiskTrouble(QString::fromLatin1(kCabinetNotSavedText),
                                                            refused->written, refused->folder));
    else if (const auto* unread = std::get_if<TemplateNotRead>(&saved))
        orbeny::ShowMessage(window, orbeny::WithReason(QString::fromLatin1(kCabinetNotSavedText),
                                                       StandardsNotReadText(unread->file, unread->read)));
    mark_->setBorderWidth(1);
    // Only CabinetSaved::Written counts as success; another CabinetSaved value returns false too,
    // with no message from here.
    const auto* done = std::get_if<CabinetSaved>(&saved);
    return done && *done == CabinetSaved::Written;
}

} // namespace vlwin
