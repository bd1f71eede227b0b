#pragma once
// A folder of saved cabinet files for one test, removed afterwards.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "main/testsupport/savedcabinets.h"

class JobFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder_ = std::filesystem::temp_directory_path() /
                  ("tallycut-" + std::to_string(::getpid()) + "-" + info->test_suite_name() + "-" + info->name());
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    // Writes the cabinet as `name` and returns the line the list shows for it.
    std::string Add(const std::string& name, const orbeny::CabinetFileRecord& record)
    {
        savedcabinets::WriteCabinet(folder_ / name, record);
        return Listed(name);
    }
    std::string Listed(const std::string& name) const { return (folder_ / name).string(); }

    std::filesystem::path folder_;
};
