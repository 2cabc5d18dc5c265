// Reads the figure's tables: a row to a line, columns parted by spaces, and comment lines that open with "#".
#pragma once

#include <string>
#include <vector>

namespace resources {

struct Row {
    /// "file:line".
    std::string origin;
    std::vector<std::string> columns;

    double number(size_t column) const;
};

/// A row with fewer columns than `least` is a mistake.
std::vector<Row> read_rows(const std::string& file, size_t least);

}  // namespace resources
