/*
 * Prints the rows of one Markdown table straight to standard output, so the header has to be
 * printed before the chapters and figures.
 */
#include "bench/support/report.h"

namespace tolvo::bench {
namespace {

void printRow(std::string_view name, std::string_view value, std::string_view target, std::string_view verdict,
              std::string_view note) {
    fmt::print("| {:<46} | {:>10} | {:>10} | {:<6} | {}{}|\n", name, value, target, verdict, note,
               note.empty() ? "" : " ");
}

}  // namespace

void printHeader() {
    printRow("figure", "measured", "target", "", "note");
    // Two wider than the columns in printRow, for the blanks beside each cell: 48 dashes for 46
    // characters. The colon aligns a column right.
    fmt::print("|{0:-<48}|{0:-<11}:|{0:-<11}:|{0:-<8}|{0:-<6}|\n", "");
}

void printChapter(std::string_view name) {
    printRow(fmt::format("**{}**", name), "", "", "", "");
}

void print(const Figure& figure) {
    const auto amount = [&figure](double value) {
        return fmt::format("{:.{}f} {:<2}", value, figure.decimals, figure.unit);
    };
    // Compares the unrounded values: 10.04 against 10 with one decimal shows as 10.0 and is still
    // MISSED.
    printRow(figure.name, amount(figure.value), amount(figure.target), figure.value <= figure.target ? "met" : "MISSED",
             figure.note);
}

}  // namespace tolvo::bench
