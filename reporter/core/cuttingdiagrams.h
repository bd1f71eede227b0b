#pragma once
// The cutting diagrams of a job (cuttingjob.h) as pictures
// (common/core/picture.h), the same on the screen, on paper and in PDF files:
// each sheet and board drawn to scale, its length across the picture and its
// width down it, headed with its number, its group's count and its material;
// each part a white rectangle labelled with its name, its size in the shop's
// fractions and its cabinet; what is left over shaded; and a summary of the
// stock each material takes.
//
// A label takes the largest size, up to 10 points, at which it fits inside
// its part, turned to read up the part where that makes it larger. One that
// does not fit so leaves out the cabinet, then sets the name and the size on
// one line, then shortens the name, then gives the size alone; a part too
// small for even that is marked with a number and listed under the picture
// with its name, size and cabinet. No text ever leaves its part.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "common/core/picture.h"
#include "reporter/core/cuttingjob.h"

namespace tallycut {

// A size of the stock or a setting as the shop writes it: whole inches and
// a fraction where it is a whole number of 64ths ("48", "3/4", "1 1/2"),
// else its decimal (".1", "48.3").
std::string StockInches(double inches);

// The stock of a group: "3/4\" SHEET 48 x 96" (width x length), "3/4\" BOARD
// 1 1/2 x 96".
std::string MaterialName(const MaterialGroup& group);

// The heading of one sheet or board (plan from 0): "SHEET 2 OF 5 — 3/4\" SHEET
// 48 x 96", "BOARD 1 OF 7 — 3/4\" BOARD 1 1/2 x 96".
std::string StockHeading(const MaterialGroup& group, std::size_t plan);

// A part's size as the master lists write it: "23 1/4 x 30".
std::string PartSize(const CuttingPart& part);

// A part's label as its picture shows it: the lines, their size in points,
// and whether they read up the part (turned a quarter to the left).
struct PartLabel {
    std::vector<std::string> lines;  // UTF-8
    double size = 0;
    bool turned = false;

    friend bool operator==(const PartLabel&, const PartLabel&) = default;
};

// The label of a part drawn `width` points along the stock's length and
// `height` across it, as above; none when the part is to be marked with a
// number.
std::optional<PartLabel> LabelOf(const CuttingPart& part, double width, double height);

// A part that fits no stock, named with its size and cabinet: "Ends 24 x 100
// (B36) FITS NO 3/4\" SHEET 48 x 96".
std::string UnplacedPart(const MaterialGroup& group, std::size_t piece);

// The summary of a job, a line each (UTF-8): each material with the sheets
// or boards it takes, its parts and its yield in whole percent; then each
// part that fits no stock (UnplacedPart); last the settings the job was laid
// out with.
std::vector<std::string> CuttingSummary(const CuttingJob& job, const CuttingSettings& settings);

// One sheet or board (plan, from 0, of the group) drawn as large as fits a
// picture `width` points wide and at most `height` high: its heading on top,
// a sheet's length above it and its width at its left, the parts marked
// with numbers listed below it. The picture is as high as that takes.
orbeny::Picture StockPicture(const MaterialGroup& group, std::size_t plan, double width, double height);

// What heads every page; either may be empty.
struct DiagramCaption {
    std::string jobName;  // UTF-8
    std::string date;
};

// The printed pages of a job, each `width` x `height` points: the summary
// first, then each sheet on a page of its own, then the boards, as many to a
// page as fit. Every page is headed "CUTTING DIAGRAMS" with the job name,
// the date and "PAGE n OF m".
std::vector<orbeny::Picture> CuttingDiagramPages(const CuttingJob& job, const CuttingSettings& settings,
                                                 double width, double height, const DiagramCaption& caption);

}  // namespace tallycut
