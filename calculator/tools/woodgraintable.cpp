// Writes the wood grain as a C++ table, for vlcalc to be built with.
// Usage: woodgraintable <output file>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "calculator/core/woodgrain.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output file>\n", argv[0]);
        return 2;
    }
    // Written beside the output and renamed, so a failed run leaves no half table
    // for the build to take as done.
    const std::filesystem::path output = argv[1];
    std::filesystem::path partial = output;
    partial += ".part";
    {
        std::ofstream out(partial);
        out << "// Written by woodgraintable when vlcalc is built.\n"
               "#include \"calculator/core/woodgrain.h\"\n\n"
               "namespace vlcalc {\n\n"
               "const std::uint32_t kWoodGrain[kWoodGrainWidth * kWoodGrainHeight] = {\n";
        int column = 0;
        char word[16];
        for (const std::uint32_t pixel : vlcalc::WoodGrainPixels()) {
            std::snprintf(word, sizeof word, "0x%08x,", unsigned(pixel));
            out << word << (++column % 8 ? ' ' : '\n');
        }
        out << "};\n\n}  // namespace vlcalc\n";
        if (!out.flush()) {
            std::fprintf(stderr, "cannot write %s\n", partial.c_str());
            return 1;
        }
    }
    std::error_code error;
    std::filesystem::rename(partial, output, error);
    if (error) {
        std::fprintf(stderr, "cannot write %s: %s\n", output.c_str(), error.message().c_str());
        return 1;
    }
    return 0;
}
