// Lays out the classic two-dimensional bin packing instances (the file named
// on the command line: one instance a line, `name;distinct sizes;bin width;
// bin height;width,height[,count];…`) with kerf 0 and trim 0, once with every
// part keeping its way (its width across the bin) and once with every part
// free to turn. Each layout is checked as the tests check theirs. Prints the
// bins per class and number of parts, the totals over the 500 class
// instances beside the best published ones, and the slowest instance (its
// processor time). The bound is the area's, the sheets the parts' area fills.
//
//     binpacking_bench FILE [NAME-PREFIX]

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "reporter/core/sheetlayout.h"
#include "reporter/tests/layoutcheck.h"

namespace {

struct Instance {
    std::string name;
    double width = 0, height = 0;
    std::vector<cutting::Piece> pieces;
};

std::vector<std::string> Split(const std::string& text, char by)
{
    std::vector<std::string> fields;
    std::stringstream in(text);
    std::string field;
    while (std::getline(in, field, by))
        fields.push_back(field);
    return fields;
}

bool Read(const std::string& line, Instance& out)
{
    const std::vector<std::string> fields = Split(line, ';');
    if (fields.size() < 5)
        return false;
    out.name = fields[0];
    out.width = std::stod(fields[2]);
    out.height = std::stod(fields[3]);
    for (std::size_t f = 4; f < fields.size(); ++f) {
        const std::vector<std::string> size = Split(fields[f], ',');
        if (size.size() < 2)
            return false;
        const int count = size.size() > 2 ? std::stoi(size[2]) : 1;
        for (int c = 0; c < count; ++c)
            out.pieces.push_back({std::stod(size[0]), std::stod(size[1])});
    }
    return true;
}

// The class-and-size group an instance counts in: "cl05_080" of
// "cl05_080_03", "beng" for Bengtsson's.
std::string Group(const std::string& name)
{
    if (name.rfind("cl", 0) == 0 && name.size() > 8)
        return name.substr(0, 8);
    return "beng";
}

struct Tally {
    int instances = 0;
    std::size_t bins[2] = {0, 0};
    std::size_t bound = 0;
};

struct Slowest {
    double ms = 0;
    std::string name;
};

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FILE [NAME-PREFIX]\n", argv[0]);
        return 2;
    }
    const std::string prefix = argc > 2 ? argv[2] : "";
    std::ifstream file(argv[1]);
    if (!file) {
        std::fprintf(stderr, "%s: cannot be read\n", argv[1]);
        return 1;
    }
    std::map<std::string, Tally> groups;
    Slowest slowest[2];
    int faults = 0;
    std::string line;
    while (std::getline(file, line)) {
        Instance instance;
        if (line.empty() || line.rfind(prefix, 0) != 0)
            continue;
        if (!Read(line, instance)) {
            std::fprintf(stderr, "not an instance: %s\n", line.c_str());
            return 1;
        }
        Tally& tally = groups[Group(instance.name)];
        ++tally.instances;
        double area = 0;
        for (const cutting::Piece& p : instance.pieces)
            area += p.width * p.length;
        tally.bound += static_cast<std::size_t>(std::ceil(area / (instance.width * instance.height) - 1e-9));
        for (int turned = 0; turned < 2; ++turned) {
            const cutting::SheetStock stock{instance.width, instance.height, 0, 0, turned == 1};
            // The processor's time, which other programs running do not lengthen.
            const std::clock_t start = std::clock();
            const cutting::Layout layout = cutting::LayOutSheets(instance.pieces, stock);
            const double ms = 1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
            if (ms > slowest[turned].ms)
                slowest[turned] = {ms, instance.name};
            tally.bins[turned] += layout.plans.size();
            std::vector<std::string> problems =
                layoutcheck::Problems(layout, instance.pieces, layoutcheck::SheetOf(stock));
            if (!layout.unplaced.empty())
                problems.push_back("parts left unplaced");
            for (const std::string& problem : problems) {
                std::printf("FAULT %s (%s): %s\n", instance.name.c_str(), turned ? "turned" : "kept",
                            problem.c_str());
                ++faults;
            }
        }
    }

    std::printf("%-10s %9s %9s %9s %9s\n", "group", "instances", "kept", "turned", "bound");
    Tally classes, all;
    for (const auto& [name, tally] : groups) {
        std::printf("%-10s %9d %9zu %9zu %9zu\n", name.c_str(), tally.instances, tally.bins[0], tally.bins[1],
                    tally.bound);
        for (Tally* sum : {&all, name == "beng" ? nullptr : &classes}) {
            if (!sum)
                continue;
            sum->instances += tally.instances;
            sum->bins[0] += tally.bins[0];
            sum->bins[1] += tally.bins[1];
            sum->bound += tally.bound;
        }
    }
    std::printf("%-10s %9d %9zu %9zu %9zu\n", "classes", classes.instances, classes.bins[0], classes.bins[1],
                classes.bound);
    // The best totals published for the 500 class instances, parts kept as
    // they are and every cut right through (an evolutionary algorithm around
    // the LGFi heuristic, Blum & Schmid 2013; a GRASP reached 7,241), and
    // parts turned (the best without the guillotine rule; a hyper-heuristic
    // that keeps it reached 7,104).
    std::printf("published  %9s %9d %9d\n", "", 7239, 6988);
    for (int turned = 0; turned < 2; ++turned)
        std::printf("slowest, %s: %s, %.0f ms\n", turned ? "turned" : "kept", slowest[turned].name.c_str(),
                    slowest[turned].ms);
    std::printf("%d faults\n", faults);
    return faults == 0 ? 0 : 1;
}
