/*
 * Splits a table into rows that remember their file and line, so that a bad value can be reported
 * where it stands.
 */
#include "figure/Rows.h"

#include <fmt/core.h>

#include "generator/Plan.h"
#include "generator/Text.h"

namespace resources {

double Row::number(size_t column) const {
    if (const auto value = to_number(columns[column])) return *value;
    throw Mistake(origin, columns[column] + " is no number");
}

std::vector<Row> read_rows(const std::string& file, size_t least) {
    std::vector<Row> rows;
    int line_number = 0;
    for (const auto& line : split(read_file(file), "\n")) {
        // The number goes up before blank and comment lines are skipped, so it matches the file.
        Row row{fmt::format("{}:{}", file, ++line_number), split(line, " ")};
        // Runs of spaces leave empty columns, and dropping them lets tables be aligned by eye.
        std::erase(row.columns, "");
        if (row.columns.empty() || line.starts_with('#')) continue;
        if (row.columns.size() < least) throw Mistake(row.origin, fmt::format("a row has {} columns", least));
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace resources
