#pragma once
// A fresh folder per test, made the program folder root for its duration,
// and the small file steps of the file tests.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>
#include <unistd.h>

#include "common/core/cabinetrecord.h"
#include "common/core/safefile.h"

namespace filestest {

namespace fs = std::filesystem;

// A fresh folder per test, made the program folder root for its duration.
class FilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (auto& [name, value] : savedEnv_) {
            if (const char* v = std::getenv(name)) value = v;
        }
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = fs::temp_directory_path() /
               ("orbeny-files-" + std::to_string(::getpid()) + "-" + info->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        ::setenv("ORBENY_ROOT", (dir_ / "root").c_str(), 1);
    }
    void TearDown() override {
        for (const auto& [name, value] : savedEnv_) {
            if (value) ::setenv(name, value->c_str(), 1);
            else ::unsetenv(name);
        }
        fs::remove_all(dir_);
    }

    static void Put(const fs::path& p, const std::string& bytes) {
        std::ofstream(p, std::ios::binary) << bytes;
    }
    static std::string Get(const fs::path& p) {
        if (!fs::exists(p)) return "<missing>";
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // Names in a folder, to see that no temporary file was left behind.
    static std::vector<std::string> Names(const fs::path& d) {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(d)) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path dir_;
    std::pair<const char*, std::optional<std::string>> savedEnv_[3] = {
        {"ORBENY_ROOT", {}}, {"XDG_DATA_HOME", {}}, {"HOME", {}}};
};

// Every way a file is replaced: whole, keeping a tail, as a record.
using Writer = std::function<orbeny::FileResult(const fs::path&)>;
inline const std::pair<std::string, Writer> kWriters[] = {
    {"whole", [](const fs::path& p) { return orbeny::WriteFileWhole(p, "NEW"); }},
    {"keeping the tail", [](const fs::path& p) { return orbeny::WriteFileKeepingTail(p, "NEW"); }},
    {"record", [](const fs::path& p) { return orbeny::WriteCabinetRecord(p, orbeny::CabinetFileRecord{}); }},
};

}  // namespace filestest
