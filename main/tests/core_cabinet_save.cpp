// The save's steps every input screen shares: the job-name question of a
// loaded cabinet, the record built over the template or over the screen's
// last record, and a refusal by the disk that keeps everything as it was.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

#include "common/core/diskerrors.h"
#include "common/core/programfolder.h"
#include "common/testsupport/core/childprocess.h"
#include "main/frame/core/cabinetsave.h"
#include "main/frame/core/cabinetsetup.h"
#include "recordbytes.h"

namespace vlwin {
namespace {

namespace fs = std::filesystem;

std::string FileBytes(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void WriteFile(const fs::path& file, const std::string& bytes)
{
    std::ofstream(file, std::ios::binary) << bytes;
}

class CabinetSaveSteps : public ::testing::Test {
protected:
    void SetUp() override
    {
        fs::remove_all(templateFile());
        fs::remove_all(out());
        fs::create_directories(out());
        // The template's job name ends at a zero byte after "SMITH".
        WriteFile(templateFile(), frametest::RecordBytes().raw(20, std::string("SMITH\0KITCHEN", 13)).f(94, 23.0f).bytes);
        state.JobName = "RUN JOB";
        saved.JobName = "LOADED JOB";
        saved.CabinetDepth = 21.0f;
    }

    static fs::path folder() { return orbeny::ProgramFolder::Vlwin(); }
    static fs::path templateFile() { return folder() / "BSSTNDRD.DAT"; }
    static fs::path out() { return orbeny::ProgramFolder::Root() / "saved"; }

    // Saves into `file`; the screen's fill stores the job name and a length.
    CabinetSaveResult save(const fs::path& file, JobNameAnswer answer = JobNameAnswer::Current)
    {
        return SaveCabinet(
            file, state, saved,
            [this, answer] {
                ++asked;
                if (answer != JobNameAnswer::Cancelled) state.KeepsOriginalJobName = answer == JobNameAnswer::Original;
                return answer;
            },
            [this](orbeny::CabinetFileRecord& record, const std::string& jobName) {
                filledJobName = jobName;
                record.CabinetLength = 36.0f;
            });
    }

    ProgramState state;
    orbeny::CabinetFileRecord saved;
    int asked = 0;
    std::string filledJobName;
};

TEST_F(CabinetSaveSteps, AnEnteredCabinetIsBuiltOverTheTemplate)
{
    const fs::path file = out() / "K1.cbd";
    EXPECT_EQ(std::get<CabinetSaved>(save(file)), CabinetSaved::Written);
    EXPECT_EQ(asked, 0);
    // The record takes the template's 20 bytes, the run the text up to the zero.
    EXPECT_EQ(filledJobName, std::string("SMITH\0KITCHEN\0\0\0\0\0\0\0", 20));
    EXPECT_EQ(state.JobName, "SMITH");
    EXPECT_EQ(saved.CabinetDepth, 23.0f);
    EXPECT_EQ(saved.CabinetLength, 36.0f);
    const std::string bytes = FileBytes(file);
    ASSERT_EQ(bytes.size(), 336u);
    EXPECT_EQ(bytes.substr(20, 13), std::string("SMITH\0KITCHEN", 13));
}

TEST_F(CabinetSaveSteps, ALoadedCabinetAsksAndCancelWritesNothing)
{
    state.LoadedFromFile = true;
    const fs::path file = out() / "K1.cbd";
    EXPECT_EQ(std::get<CabinetSaved>(save(file, JobNameAnswer::Cancelled)), CabinetSaved::Cancelled);
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(fs::exists(file));
    EXPECT_EQ(state.JobName, "RUN JOB");
    EXPECT_EQ(saved.JobName.Text(), std::string("LOADED JOB") + std::string(10, ' '));
    EXPECT_EQ(filledJobName, "");
}

TEST_F(CabinetSaveSteps, OriginalBuildsOverTheLastRecordAndIsFollowedUnasked)
{
    state.LoadedFromFile = true;
    // The template is not read: one that cannot be read is no trouble.
    fs::remove(templateFile());
    fs::create_directory(templateFile());
    EXPECT_EQ(std::get<CabinetSaved>(save(out() / "K1.cbd", JobNameAnswer::Original)), CabinetSaved::Written);
    EXPECT_EQ(filledJobName, "RUN JOB");
    EXPECT_EQ(state.JobName, "RUN JOB");
    EXPECT_EQ(saved.CabinetDepth, 21.0f);
    EXPECT_EQ(saved.CabinetLength, 36.0f);

    // A cabinet entered afterwards is not asked, and keeps the original too.
    state.LoadedFromFile = false;
    EXPECT_EQ(std::get<CabinetSaved>(save(out() / "K2.cbd")), CabinetSaved::Written);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(filledJobName, "RUN JOB");
}

TEST_F(CabinetSaveSteps, AnUnreadableTemplateIsRefusedNamingIt)
{
    fs::remove(templateFile());
    fs::create_directory(templateFile());
    const fs::path file = out() / "K1.cbd";
    const TemplateNotRead refused = std::get<TemplateNotRead>(save(file));
    EXPECT_EQ(refused.read.errorNumber, EISDIR);
    EXPECT_EQ(refused.file, templateFile());
    EXPECT_FALSE(fs::exists(file));
    EXPECT_EQ(state.JobName, "RUN JOB");
    EXPECT_EQ(saved.CabinetDepth, 21.0f);
}

// Another user of the shop linked the program folder's BSSTNDRD.DAT to a
// private cabinet of the user's: the save does not take it as its template
// (its job name and sizes would go into the file saved, where others may
// read them). It is refused, naming the link, and nothing is written.
TEST_F(CabinetSaveSteps, ATemplateLinkedByAnotherUserIsNotRead)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can make a link that another user owns";
    const fs::path privateCabinet = orbeny::ProgramFolder::Root() / "PRIVATE.cbd";
    WriteFile(privateCabinet, frametest::RecordBytes().raw(20, "SECRET KITCHEN").bytes);
    fs::remove(templateFile());
    fs::create_symlink(privateCabinet, templateFile());
    ASSERT_EQ(::lchown(templateFile().c_str(), childprocess::kOtherUserId, childprocess::kGroupId), 0);
    const fs::path file = out() / "K1.cbd";
    const TemplateNotRead refused = std::get<TemplateNotRead>(save(file));
    EXPECT_EQ(refused.read.errorNumber, orbeny::kLinkOfAnotherUserError);
    EXPECT_EQ(StandardsNotReadText(refused.file, refused.read),
              "THE STANDARDS FILE BSSTNDRD.DAT COULD NOT BE READ.\n"
              "THE FILE BSSTNDRD.DAT IS A LINK THAT BELONGS TO ANOTHER USER.");
    EXPECT_FALSE(fs::exists(file));
    EXPECT_NE(filledJobName.substr(0, 6), "SECRET");
}

TEST_F(CabinetSaveSteps, AFailedWriteKeepsTheRecordTheJobNameAndTheFile)
{
    const fs::path missing = out() / "gone" / "K1.cbd";
    const CabinetNotSaved refused = std::get<CabinetNotSaved>(save(missing));
    EXPECT_EQ(refused.written.errorNumber, ENOENT);
    EXPECT_EQ(refused.folder, out() / "gone");
    EXPECT_EQ(state.JobName, "RUN JOB");
    EXPECT_EQ(saved.CabinetDepth, 21.0f);
    EXPECT_EQ(saved.CabinetLength, 0.0f);
}

TEST_F(CabinetSaveSteps, AMissingTemplateIsMadeEmpty)
{
    fs::remove(templateFile());
    EXPECT_EQ(std::get<CabinetSaved>(save(out() / "K1.cbd")), CabinetSaved::Written);
    EXPECT_TRUE(fs::exists(templateFile()));
    EXPECT_EQ(filledJobName, std::string(20, '\0'));
    EXPECT_EQ(state.JobName, "");
    EXPECT_EQ(saved.CabinetDepth, 0.0f);
}

} // namespace
} // namespace vlwin
