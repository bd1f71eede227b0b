#pragma once
// The cutting diagrams of a job (cuttingjob.h) as pictures
// (common/core/picture.h), the same on the screen, on paper and in PDF files:
// each sheet and board drawn to scale, its length across the picture and its
// width down it, headed with its number, its group's count and its material;
// each part a white rectangle labelled with its name, its size in the shop's
// fractions and its cabinet; what is left over shaded; and a summary of the
// stock each material takes.
//
// A label takes the largest size, up to 10 points (14 pixels on the screen),
// at which it fits inside its part, turned to read up the part where that
// makes it larger, clear of the corner where the cuts' numbers are where the
// part can spare it. Where the
// name, the size and the cabinet do not fit, the part carries a number ("#3")
// with as much of its name and size as fits, and the picture is followed by
// the list of its numbered parts with name, size and cabinet: no part goes
// unnamed. No label ever leaves its part. A part that lies turned (its length
// across the sheet) is marked so in its size ("24 x 30 TURNED").
//
// Each sheet numbers its cuts in saw order at the cut's start, an arrow
// telling a rip (→, along the length) from a crosscut (↓), and lists them
// under the picture: "3  CROSSCUT 30 FROM LEFT OF 23 1/4 x 96", the
// position from the edge of the piece the cut divides (its top edge as drawn
// for a rip, its left edge for a crosscut) and that piece's size.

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

// A part's size as the master lists write it: "23 1/4 x 30"; a side not
// above 0 in decimals ("23 1/4 x 0").
std::string PartSize(const CuttingPart& part);

// Where a picture is shown: on paper, its sizes in points; or on the
// screen, where a point is a pixel and no text is drawn smaller than 9
// (kSmallestScreenText), the size a shop reads at arm's length.
enum class Medium { Paper, Screen };

inline constexpr double kSmallestScreenText = 9;

// A part's label as its picture shows it: the lines, their size in points,
// whether they read up the part (turned a quarter to the left), and whether
// it carries the part's number (the part is then listed under the picture).
struct PartLabel {
    std::vector<std::string> lines;  // UTF-8
    double size = 0;
    bool turned = false;
    bool numbered = false;

    friend bool operator==(const PartLabel&, const PartLabel&) = default;
};

// The label of a part drawn `width` points along the stock's length and
// `height` across it, as above, in the medium's sizes: the part's name, size
// and cabinet where they fit, else "#number" with as much of the name and
// the size as fits; none when not even the number fits. `turned`: the part
// lies turned.
std::optional<PartLabel> LabelOf(const CuttingPart& part, bool turned, double width, double height,
                                 std::size_t number, Medium medium = Medium::Paper);

// A part that cannot be laid out, named with its size and cabinet and why:
// "Ends 24 x 100 (B36) FITS NO 3/4\" SHEET 48 x 96"; one with a size not
// above 0 (an impossible cabinet) "Ends 24 x 0 (B36) HAS NO SIZE TO CUT".
std::string UnplacedPart(const MaterialGroup& group, std::size_t piece);

// The line that heads the summary when parts fit no stock, empty when none
// does: how many, and each of them (UnplacedPart), "; " between them:
// "1 PART FITS NO STOCK: Backs 30 x 29 1/2 (W30) FITS NO 1/4\" SHEET 12 x 96".
std::string NoStockLine(const CuttingJob& job);

// The summary of a job, a line each (UTF-8): each material with the sheets
// or boards it takes, the parts laid out on them, its yield in whole
// percent, and how many of its parts fit no stock where any does; then each
// part that fits no stock (UnplacedPart); last the settings the job was laid
// out with.
std::vector<std::string> CuttingSummary(const CuttingJob& job, const CuttingSettings& settings);

// One sheet or board (plan, from 0, of the group) drawn as large as fits a
// picture `width` points wide and at most `height` high: its heading on top,
// a sheet's length above it and its width at its left, below it the parts
// marked with numbers and a sheet's cuts. The picture is as high as that
// takes.
orbeny::Picture StockPicture(const MaterialGroup& group, std::size_t plan, double width, double height,
                             Medium medium = Medium::Paper);

// What heads every page; either may be empty.
struct DiagramCaption {
    std::string jobName;  // UTF-8
    std::string date;
};

// The printed pages of a job, each `width` x `height` points: the summary
// first, then each sheet on a page of its own, then the boards, as many to a
// page as fit. Every page is headed "CUTTING DIAGRAMS" with the job name,
// the date and "PAGE n OF m". The summary's page begins with NoStockLine,
// over as many lines as it takes; a page too low for even one line of the
// summary still takes one, so that paper of any size comes to an end.
std::vector<orbeny::Picture> CuttingDiagramPages(const CuttingJob& job, const CuttingSettings& settings,
                                                 double width, double height, const DiagramCaption& caption);

}  // namespace tallycut
