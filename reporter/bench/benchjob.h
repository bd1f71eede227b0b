#pragma once
// The jobs Tallycut's benchmarks read: saved cabinets of every kind, most
// of them of sizes of their own, written into a folder.

#include <filesystem>
#include <string>
#include <vector>

namespace benchjob {

// Writes `count` cabinets into `folder` and returns the lines the list shows
// for them: every kind in turn, each a length of its own but every fifth,
// which repeats an earlier one, so that every list grows with the job.
std::vector<std::string> WriteJob(const std::filesystem::path& folder, int count);

// A new empty folder under the temporary folder, named after `stem`.
std::filesystem::path TemporaryFolder(const std::string& stem);

}  // namespace benchjob
