// The saved cabinets the tests of Tallycut, vevora and the suite list
// (main/testsupport/savedcabinets.h) are, byte for byte, what vlwin325 saves:
// each is entered as the user enters it, in a new run of vlwin325 over the
// same standards files (ACCEPT with the standards, the boxes typed, Save
// Cabinet), and the file it writes is the fixture's record.
#include <QtTest>

#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "common/core/cabinetrecord.h"
#include "common/core/programfolder.h"
#include "common/testsupport/messagerecorder.h"
#include "common/testsupport/scriptedfiledialogs.h"
#include "common/testsupport/uitest.h"
#include "main/testsupport/savedcabinets.h"
#include "main/tests/vlwinsteps.h"

using namespace uitest;

namespace {

struct Case {
    const char* name;
    const char* orientation;  // SELSCRN's option button
    const char* type;         // the type code
    // The boxes typed, in this order, each left with Enter.
    std::vector<std::pair<const char*, const char*>> typed;
    std::function<orbeny::CabinetFileRecord()> fixture;
};

const Case kCases[] = {
    {"base S", "BASE", "S", {{"CABID", "B36"}, {"CABLGTH", "36"}, {"NUMOPENS", "2"}},
     [] { return savedcabinets::BaseCabinet("S", 36, 2); }},
    {"base BE", "BASE", "BE", {{"CABID", "B42"}, {"CABLGTH", "42.5"}, {"NUMOPENS", "2"}, {"CCDPTH", "24"}},
     [] { return savedcabinets::BaseCabinet("BE", 42.5f, 2, 24); }},
    {"outside corner", "BASE", "OC", {{"CABID", "B0"}, {"CABLGTH", "L"}, {"CABDPTH", "24"}, {"NUMOPENS", "36"}},
     [] { return savedcabinets::OutsideCornerCabinet(24, 36, "L"); }},
    {"outside corner without a drawer", "BASE", "OC",
     {{"CABID", "B0"}, {"CABLGTH", ""}, {"CABDPTH", "24"}, {"NUMOPENS", "24"}},
     [] { return savedcabinets::OutsideCornerCabinet(24, 24, ""); }},
    {"stacked drawer", "BASE", "SD", {{"CABID", "B18"}, {"CABLGTH", "18"}, {"DOHGT", "6.5"}, {"NUMOPENS", "3"}},
     [] { return savedcabinets::StackedDrawerCabinet(18, 3, 6.5f, 0); }},
    {"stacked drawer with a bottom drawer", "BASE", "SD",
     {{"CABID", "B18"}, {"CABLGTH", "18"}, {"DOHGT", "0"}, {"NUMOPENS", "3"}, {"BDH", "10"}},
     [] { return savedcabinets::StackedDrawerCabinet(18, 3, 0, 10); }},
    {"overhead S", "OVERHEAD", "S", {{"CABID", "W30"}, {"CABLGTH", "30"}, {"NUMOPENS", "2"}},
     [] { return savedcabinets::OverheadCabinet("S", 30, 2, 30); }},
    {"overhead BE", "OVERHEAD", "BE",
     {{"CABID", "W36"}, {"CABLGTH", "36.5"}, {"CABHGT", "24"}, {"NUMOPENS", "1"}, {"CCDPTH", "12"}},
     [] { return savedcabinets::OverheadCabinet("BE", 36.5f, 1, 24, 12); }},
};

// The members in which two records differ, by number; the texts by name.
QString Differences(const orbeny::CabinetFileRecord& saved, const orbeny::CabinetFileRecord& fixture)
{
    QStringList differ;
    for (int member = 1; member <= 68; ++member) {
        const float* a = orbeny::CabinetFloatMember(saved, member);
        const float* b = orbeny::CabinetFloatMember(fixture, member);
        if (a && b && std::memcmp(a, b, sizeof(float)) != 0)
            differ << QStringLiteral("%1 (saved %2, fixture %3)").arg(member).arg(*a).arg(*b);
    }
    // Zero bytes shown as "@".
    const auto shown = [](const std::string& raw) { return QString::fromLatin1(raw).replace(QChar(0), u'@'); };
    const auto text = [&](const char* name, const auto& a, const auto& b) {
        if (a.Raw() != b.Raw())
            differ << QStringLiteral("%1 (saved \"%2\", fixture \"%3\")").arg(name, shown(a.Raw()), shown(b.Raw()));
    };
    text("ReservedText", saved.ReservedText, fixture.ReservedText);
    text("JobName", saved.JobName, fixture.JobName);
    text("CabinetId", saved.CabinetId, fixture.CabinetId);
    text("CabinetOrientation", saved.CabinetOrientation, fixture.CabinetOrientation);
    text("CabinetType", saved.CabinetType, fixture.CabinetType);
    text("DataSource", saved.DataSource, fixture.DataSource);
    text("DrawerPosition", saved.DrawerPosition, fixture.DrawerPosition);
    text("CornerPlacement", saved.CornerPlacement, fixture.CornerPlacement);
    return differ.join(QStringLiteral("; "));
}

}  // namespace

class SavedCabinetsTest : public QObject {
    Q_OBJECT

private:
    orbeny::ScriptedFileDialogs dialogs;
    orbeny::testsupport::FileDialogsReplaced scripted_{&dialogs};
    vlwinsteps::Vlwin325 vlwin325;

private slots:
    void cleanup() { vlwin325.stop(); }

    void theFixtureIsWhatVlwin325Saves_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < int(std::size(kCases)); ++i)
            QTest::newRow(kCases[i].name) << i;
    }

    void theFixtureIsWhatVlwin325Saves()
    {
        QFETCH(int, index);
        const Case& c = kCases[index];

        // A new run over the shop's standards files.
        fs::remove_all(ProgramDir());
        fs::create_directories(ProgramDir());
        savedcabinets::WriteCabinet(ProgramDir() / "BSSTNDRD.DAT", savedcabinets::Template());
        savedcabinets::WriteCabinet(ProgramDir() / "OHSTNDRD.DAT", savedcabinets::OverheadStandards());
        dialogs = orbeny::ScriptedFileDialogs();
        QVERIFY(vlwin325.start());

        orbeny::MessageRecorder messages;
        QWidget* screen =
            vlwinsteps::AcceptCabinet(c.orientation, "STANDARD", vlwinsteps::TypeButton(QString::fromLatin1(c.type)));
        QVERIFY(screen);
        for (const auto& [box, keys] : c.typed)
            TypeInto(screen, box, QString::fromLatin1(keys) + "\r");
        const std::string bytes = vlwinsteps::SaveCabinetAs(screen, dialogs, "SAVED.cbd");
        QCOMPARE(messages.texts(), QStringList());
        QCOMPARE(bytes.size(), orbeny::kCabinetRecordSize);

        const orbeny::CabinetFileRecord saved = orbeny::DecodeCabinetRecord(bytes);
        const orbeny::CabinetFileRecord fixture = c.fixture();
        QVERIFY2(bytes == std::string(reinterpret_cast<const char*>(orbeny::EncodeCabinetRecord(fixture).data()),
                                      orbeny::kCabinetRecordSize),
                 qPrintable(Differences(saved, fixture)));
    }
};

QTEST_MAIN(SavedCabinetsTest)
#include "ui_saved_cabinets.moc"
