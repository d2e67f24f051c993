// The checks on a template's references from one table into another (a name row's battle row, a wave's
// slot, a count of allied slots): a reference that points past its table is refused where the registry
// is built, so every command refuses the tables before it plays anything, as one line that names the
// row, the table and its size. A count of deaths that no battle reaches is refused the same way.
#pragma once

#include <cstddef>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>

#include "scripting/registry.hpp"

namespace bs::levels {

// A table row that refers to nothing: the refusal.
class TableError : public RegistryError {
 public:
  using RegistryError::RegistryError;
};

// Refuses `row` (a level name, or "<table> row <n>" for a row of a table a level reads): "<row>: <why>".
[[noreturn]] void refuseRow(std::string_view row, std::string_view why);

// Refuses `row` unless its `field`, `at`, names one of the `size` rows of `table`, counted from `first`.
void checkRowRef(std::string_view row, std::string_view field, long long at, std::string_view table,
                 std::size_t size, long long first = 1);

// Refuses `row` unless its `field`, `count` rows of `table` read from the first, stays within the
// table's `size`.
void checkRowCount(std::string_view row, std::string_view field, std::size_t count, std::string_view table,
                   std::size_t size);

// Refuses `row` unless the `field` of its `list`'s entry `at` (named `list[at].field`), a count of deaths
// that releases something, is one a battle reaches: the deaths count from 1, so a count below it (a row
// that leaves it at its default 0) never comes.
void checkReleaseCount(std::string_view row, std::string_view list, std::size_t at, std::string_view field,
                       long long count);
// The same for a `field` of the row itself, no entry of a list.
void checkReleaseCount(std::string_view row, std::string_view field, long long count);
// The same for the entry `at` of a `list` of counts, named `list[at]`.
void checkReleaseCount(std::string_view row, std::string_view list, std::size_t at, long long count);
// The same for every entry of a `list` of steps, by the count each holds in its member `count` (named
// `field`).
template <class Entries, class Entry, class Count>
void checkReleaseCounts(std::string_view row, std::string_view list, const Entries& entries,
                        std::string_view field, Count Entry::*count) {
  for (std::size_t k = 0; k < std::size(entries); ++k)
    checkReleaseCount(row, list, k, field, entries[k].*count);
}

// "<table> row <n>", the first row 1: how a refusal names a row that has no level name of its own.
std::string tableRow(std::string_view table, std::size_t n);
// "<table>, which has <size> rows": how a refusal names the table referred to.
std::string sizedTable(std::string_view table, std::size_t size);

}  // namespace bs::levels
