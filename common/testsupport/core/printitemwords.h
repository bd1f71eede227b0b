#pragma once
// Printouts in tests: print items as short readable words.

#include <initializer_list>
#include <string>
#include <vector>

#include "common/core/printitems.h"

namespace printwords {

// "portrait", "font COURIER NEW 12", "pagelines 66", "tab 8", "text Quanity",
// "number 2", "endline", "newpage", "enddoc".
std::vector<std::string> Words(const std::vector<orbeny::PrintItem>& items);

// Lines L0, L1, ... to print.
std::vector<std::string> ListLines(int count);

// The words of lines L<from> to L<to - 1>, each printed and ended.
std::vector<std::string> Printed(int from, int to);

std::vector<std::string> Concat(std::initializer_list<std::vector<std::string>> parts);

}  // namespace printwords
