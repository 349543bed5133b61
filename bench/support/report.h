#pragma once

#include <string>
#include <string_view>

#include <fmt/core.h>

/// The table that the benchmark prints, in Markdown.
namespace tolvo::bench {

/// A figure that meets its target by not exceeding it.
struct Figure {
    std::string name;
    double value = 0;
    double target = 0;
    std::string_view unit;
    int decimals = 0;
    std::string note;
};

void printHeader();
void printChapter(std::string_view name);
void print(const Figure& figure);

}  // namespace tolvo::bench
