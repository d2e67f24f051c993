#include "scripting/registry.hpp"

namespace bs {

namespace {

// Where a registration is written: its file as the build named it.
std::string registeredIn(const LevelEntry& e) {
  return e.source.empty() ? std::string("in a table that names no file") : "in " + e.source;
}

}  // namespace

LevelEntry::LevelEntry(std::string name, std::string kind, LevelFactory make, std::string source)
    : name(std::move(name)), kind(std::move(kind)), make(std::move(make)), source(std::move(source)) {}
LevelEntry::LevelEntry(const LevelEntry&) = default;
LevelEntry::LevelEntry(LevelEntry&&) noexcept = default;
LevelEntry& LevelEntry::operator=(const LevelEntry&) = default;
LevelEntry& LevelEntry::operator=(LevelEntry&&) noexcept = default;
LevelEntry::~LevelEntry() = default;

void LevelRegistry::add(LevelEntry entry) {
  for (const LevelEntry& e : entries_)
    if (e.name == entry.name)
      throw DuplicateLevel("level '" + entry.name + "' is registered twice: " + registeredIn(e) + " and " +
                           registeredIn(entry));
  entries_.push_back(std::move(entry));
}

void LevelRegistry::add(std::span<const LevelEntry> entries) {
  for (const LevelEntry& e : entries) add(e);
}

const LevelEntry* LevelRegistry::find(std::string_view name) const {
  if (name.starts_with(kLevelRoot)) name.remove_prefix(kLevelRoot.size());
  // Exact names first, so the top-level script wins over a subfolder map of the same bare name.
  for (const LevelEntry& e : entries_)
    if (e.name == name) return &e;
  for (const LevelEntry& e : entries_) {
    const auto slash = e.name.rfind('/');
    if (slash != std::string::npos && std::string_view(e.name).substr(slash + 1) == name) return &e;
  }
  return nullptr;
}

}  // namespace bs
