/*
 * Words and throws the refusals of bad table rows. Each check returns silently when its value
 * fits; otherwise it builds a reason and ends in refuseRow, the single place that throws. The
 * range and count checks share sizedTable for the table's size, while the release checks share one
 * message and differ in how they name the entry.
 */
#include "TroopFormationConfig/shared/table_refs.hpp"

namespace bs::levels {

void refuseRow(std::string_view row, std::string_view why) {
  throw TableError(std::string(row) + ": " + std::string(why));
}

void checkRowRef(std::string_view row, std::string_view field, long long at, std::string_view table,
                 std::size_t size, long long first) {
  // Signed arithmetic lets an empty table work: first 1 and size 0 give last 0, so no `at` passes.
  // Size 3 gives 1 to 3.
  const long long last = first + static_cast<long long>(size) - 1;
  if (at >= first && at <= last) return;
  std::string why = std::string(field) + " " + std::to_string(at) + " is outside " + sizedTable(table, size);
  // An empty table has no range to show; it would read "(1 to 0)".
  if (size > 0) why += " (" + std::to_string(first) + " to " + std::to_string(last) + ")";
  refuseRow(row, why);
}

void checkRowCount(std::string_view row, std::string_view field, std::size_t count, std::string_view table,
                   std::size_t size) {
  // A count equal to the size passes, and so does 0 for an empty table.
  if (count <= size) return;
  refuseRow(row,
            std::string(field) + " " + std::to_string(count) + " is more than " + sizedTable(table, size));
}

namespace {

// The refusal of a count of deaths below the first, `named` as the row's field or a list entry's.
[[noreturn]] void refuseReleaseCount(std::string_view row, const std::string& named, long long count) {
  refuseRow(row, named + " " + std::to_string(count) + " releases nothing: the deaths count from 1");
}

}  // namespace

void checkReleaseCount(std::string_view row, std::string_view list, std::size_t at, std::string_view field,
                       long long count) {
  if (count >= 1) return;
  // The index is printed as passed, from 0 when checkReleaseCounts calls: the third threshold with
  // no kills reads "thresholds[2].kills 0 releases nothing".
  refuseReleaseCount(row, std::string(list) + "[" + std::to_string(at) + "]." + std::string(field), count);
}

void checkReleaseCount(std::string_view row, std::string_view field, long long count) {
  if (count >= 1) return;
  refuseReleaseCount(row, std::string(field), count);
}

void checkReleaseCount(std::string_view row, std::string_view list, std::size_t at, long long count) {
  if (count >= 1) return;
  refuseReleaseCount(row, std::string(list) + "[" + std::to_string(at) + "]", count);
}

std::string sizedTable(std::string_view table, std::size_t size) {
  std::string out = std::string(table) + ", which has ";
  out += size == 0 ? "no rows" : size == 1 ? "1 row" : std::to_string(size) + " rows";
  return out;
}

std::string tableRow(std::string_view table, std::size_t n) {
  return std::string(table) + " row " + std::to_string(n);
}

}  // namespace bs::levels
