/*
 * Makes benchmark input: a numbered series of cabinet records whose kind and length follow from
 * the index alone, so equal counts give equal jobs, and a fresh folder to hold them.
 */
#include "reporter/bench/benchjob.h"

#include <stdlib.h>

#include <cstdio>
#include <stdexcept>

#include "main/testsupport/savedcabinets.h"

namespace benchjob {

namespace fs = std::filesystem;

std::vector<std::string> WriteJob(const fs::path& folder, int count)
{
    using namespace savedcabinets;
    std::vector<std::string> listed;
    for (int i = 0; i < count; ++i) {
        // Every fifth index takes a smaller shape number: i = 9 gives shape 1, so CAB9 has the
        // kind and length of CAB1.
        const int shape = (i % 5 == 4) ? i / 5 : i;
        // Steps of 0.125 are exact in a float, so different shapes keep different lengths: shape 0
        // gives 12, shape 8 the same kind at 13.
        const float length = 12 + 0.125f * static_cast<float>(shape);
        orbeny::CabinetFileRecord r;
        switch (shape % 8) {
        case 0: r = BaseCabinet("S", length, 2); break;
        case 1: r = BaseCabinet("C", length, 3); break;
        case 2: r = BaseCabinet("BE", length, 2, 24); break;
        case 3: r = BaseCabinet("CBE", length, 2, 24); break;
        case 4: r = OutsideCornerCabinet(length, 24, "L"); break;
        case 5: r = StackedDrawerCabinet(length, 3, 5.5f, 10); break;
        case 6: r = OverheadCabinet("S", length, 2, 30); break;
        default: r = OverheadCabinet("BE", length, 2, 30, 12); break;
        }
        const fs::path file = folder / ("CAB" + std::to_string(i) + ".cbd");
        WriteCabinet(file, r);
        listed.push_back(file.string());
    }
    return listed;
}

fs::path TemporaryFolder(const std::string& stem)
{
    std::string pattern = (fs::temp_directory_path() / (stem + "-XXXXXX")).string();
    // mkdtemp creates the folder and overwrites the X's in place, so pattern must be a writable
    // string and afterwards holds the real path.
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("no temporary folder: " + pattern);
    return pattern;
}

}  // namespace benchjob
