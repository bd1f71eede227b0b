#pragma once
// The summary of W30 (overhead, 30 wide and high, two doors) laid out on the
// default stock (sheets 48 x 96, boards 96 long, kerf 1/8, trim 0, the grain
// kept), as SHEETLAYOUT lists it and cutsheets writes it, worked by hand:
// on 3/4" sheet 2 ends 11 1/4 x 30, 2 tops and bottoms 11 x 28 1/2 and
// nailers 3 and 2 1/2 x 28 1/2, 2 x 11.25 x 30 + 2 x 11 x 28.5 + 5.5 x 28.5 =
// 1458.75 of 4608 square inches; the back 30 x 29 1/2 on 1/4", 885; two 30"
// stiles, the 26 1/2" center stile and the 27" bottom rail on 1 1/2" boards,
// two of them (30 + 30 + 27 and the kerfs leave no 26 1/2), 113.5 of 192
// inches; the 27" top rail on a 2" board, 27 of 96.
#include <QStringList>

inline const QStringList kW30Summary = {
    "1/4\" SHEET 48 x 96      1 SHEET       1 PART    YIELD  19%",
    "3/4\" SHEET 48 x 96      1 SHEET       6 PARTS   YIELD  32%",
    "3/4\" BOARD 1 1/2 x 96   2 BOARDS      4 PARTS   YIELD  59%",
    "3/4\" BOARD 2 x 96       1 BOARD       1 PART    YIELD  28%",
    "",
    "KERF 1/8, TRIM 0, DRAWER BOTTOMS 1/4\", SHEET PARTS KEEP THEIR GRAIN",
};
