// Lists of whole numbers kept in one game property ("10,25,60,"): every value is followed by a
// comma, but a list written without the last comma reads the same.
#pragma once

#include <string>
#include <vector>

// The values in order, each read by the lenient leading-number rule (a piece without a number
// is 0). The text after the last comma is a value only when it is more than blanks, so
// "1,2,3," and "1,2,3" both give three values and "" gives none.
std::vector<int> readPropertyList(const std::string& text);
