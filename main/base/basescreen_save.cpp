// BASESCRN's Save Cabinet: SAVECAB checks the cabinet, works out the door and
// drawer-front sizes, lets the user pick the file and raises the save request
// (APRON's border width 2); CABID's focus handler then writes the record.
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>

#include <filesystem>

#include "main/base/basescreen.h"
#include "main/base/core/basesave.h"
#include "common/core/cabinetrecord.h"
#include "common/core/programfolder.h"
#include "main/frame/frame.h"
#include "main/frame/jobnamedialog.h"
#include "common/ui/filedialogs.h"
#include "common/ui/focus.h"
#include "common/ui/messages.h"
#include "common/ui/numericbox.h"
#include "common/ui/text.h"
#include "common/ui/widgets.h"

namespace vlwin {

namespace {

const char* const kNotSaved = "THE CABINET COULD NOT BE SAVED.";
const char* const kSaveStateName = "BaseSaveState";

// What the window keeps between saves: the record of its last save (all
// zeros when loaded) and the file the save dialog returned.
class BaseSaveState : public QObject {
public:
    explicit BaseSaveState(QObject* parent) : QObject(parent) { setObjectName(kSaveStateName); }
    orbeny::CabinetFileRecord record;
    QString fileName;
};

BaseSaveState& SaveState(BaseScreen& screen)
{
    auto* state = dynamic_cast<BaseSaveState*>(
        screen.findChild<QObject*>(QString::fromLatin1(kSaveStateName), Qt::FindDirectChildrenOnly));
    return state ? *state : *new BaseSaveState(&screen);
}

BaseSaveInput ReadSaveInput(BaseScreen& screen)
{
    const ProgramState& s = screen.frame().state();
    BaseSaveInput in;
    in.standards() = s.standards();
    in.boxes = ReadBaseBoxes(screen);
    in.CabinetType = s.CabinetType;
    in.CabinetOrientation = s.CabinetOrientation;
    in.DataSource = s.DataSource;
    in.DrawerPosition = s.DrawerPosition;
    in.leftTicked = screen.leftCheck()->isChecked();
    in.rightTicked = screen.rightCheck()->isChecked();
    return in;
}

void Refuse(BaseScreen& screen, const CheckFailure& refusal)
{
    ProgramState& s = screen.frame().state();
    s.MessageTitle = refusal.title;
    s.MessageText = refusal.message;
    orbeny::ShowMessage(&screen, orbeny::FromCp1252(refusal.message), orbeny::FromCp1252(refusal.title));
    if (QLineEdit* b = screen.box(QString::fromStdString(refusal.focusBox))) orbeny::GiveFocus(b);
}

std::filesystem::path LocalPath(const QString& fileName)
{
    return std::filesystem::path(QFile::encodeName(fileName).toStdString());
}

} // namespace

void SaveBaseCabinetClick(BaseScreen& screen)
{
    Frame& frame = screen.frame();
    ProgramState& s = frame.state();
    const BaseSaveInput in = ReadSaveInput(screen);
    if (auto refusal = CheckSaveCabinetId(in.boxes.CABID)) return Refuse(screen, *refusal);
    if (auto refusal = CheckBaseSaveBoxes(in)) return Refuse(screen, *refusal);

    ComputeBaseSaveSizes(in, s.Work);

    const QString folder = QFile::decodeName(orbeny::ProgramFolder::Vlwin().string().c_str());
    const std::optional<QString> chosen = orbeny::TheFileDialogs().saveFile(
        &screen, QStringLiteral("Save Cabinet"), QStringLiteral("Cabinets (*.cbd)|*.cbd"), folder,
        orbeny::FromCp1252(ProposedCabinetFileName(in.boxes.CABID)), true, QStringLiteral("cbd"));
    if (!chosen) {
        // Cancelled: nothing is saved.
        orbeny::GiveFocus(screen.saveCabinetButton());
        return;
    }
    SaveState(screen).fileName = *chosen;
    screen.saveMark()->setBorderWidth(2);
    orbeny::GiveFocus(screen.box(QStringLiteral("CABID")));
}

void WriteBaseSavedCabinet(BaseScreen& screen)
{
    Frame& frame = screen.frame();
    ProgramState& s = frame.state();
    BaseSaveState& state = SaveState(screen);

    if (s.LoadedFromFileFlag == "Y" && frame.jobNameDialog()->ask() == JobNameDialog::Answer::Cancelled)
        return;  // the user changed his mind: nothing is written

    // Built on a copy: a failed save leaves the window's record, the job name
    // and any existing file as they were.
    orbeny::CabinetFileRecord record = state.record;
    std::string jobName = s.JobName;
    if (frame.jobNameDialog()->answerText() != "Y") {
        const orbeny::CabinetRecordResult base =
            orbeny::ReadCabinetRecord(orbeny::BaseStandardsPath(), orbeny::CreateIfMissing::Yes);
        if (!base.ok) {
            orbeny::ShowMessage(&screen, QString::fromLatin1(kNotSaved));
            return;
        }
        record = base.record;
        jobName = TemplateJobName(base.record);
    }
    WriteBaseSaveMembers(record, ReadSaveInput(screen), s.Work, jobName);

    const orbeny::FileResult written = orbeny::WriteCabinetRecord(LocalPath(state.fileName), record);
    if (!written.ok) {
        orbeny::ShowMessage(&screen, QString::fromLatin1(kNotSaved));
        return;
    }
    state.record = record;
    s.JobName = jobName;
}

} // namespace vlwin
