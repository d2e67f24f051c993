// Randomised lists: items handed out in shuffled order, each once per cycle. Kept, as levels expect,
// in three parallel slot arrays; slot 1 is the unnamed list.
#include "scripting/library.hpp"

namespace bs {

namespace {
// A name counts when "List_" occurs anywhere in it, not just at the start; other values, text
// included, are treated as items of the unnamed list.
bool isListName(const Value& v) { return v.isText() && v.asText().find("List_") != std::string::npos; }
}  // namespace

// Returns a 1-based slot, with 0 for not found. Slots reserved but never filled have no head entry
// and are skipped.
int Library::GetRandomisedListIndex(const Value& listName) const {
  if (!listName.isText()) return 0;
  for (std::size_t i = 0; i < randomThingList_.size(); ++i) {
    const auto& entries = randomThingList_[i];
    if (!entries.empty() && entries[0].isText() && entries[0].asText() == listName.asText())
      return static_cast<int>(i + 1);
  }
  return 0;
}

// A value that isn't text is never found, so it would get a new slot on each call; the caller here
// passes only values that isListName accepts.
int Library::FindOrCreateRandomisedListIndex(const Value& listName) {
  detail::enterScripts();
  if (int found = GetRandomisedListIndex(listName)) return found;
  if (randomThingList_.empty()) {
    // Slot 1 is kept for the unnamed list, so the first named list takes slot 2.
    randomThingList_.emplace_back();
    randomisedRandomThingList_.emplace_back();
    randomThingSpawnCount_.push_back(1);
  }
  // The three arrays grow together, because one index addresses all of them.
  randomThingList_.emplace_back();
  randomisedRandomThingList_.emplace_back();
  randomThingSpawnCount_.push_back(1);
  return static_cast<int>(randomThingList_.size());
}

void Library::RandomiseRandomisedListOfThings(int listIndex) {
  detail::enterScripts();
  const std::size_t i = static_cast<std::size_t>(listIndex - 1);
  if (listIndex < 1 || i >= randomThingList_.size()) return;
  const auto& entries = randomThingList_[i];
  // A working copy that leaves out the head entry: the loop below empties it, while the stored
  // list keeps its items for the next shuffle.
  std::vector<Value> scratch(entries.size() > 1 ? entries.begin() + 1 : entries.end(), entries.end());
  auto& shuffled = randomisedRandomThingList_[i];
  shuffled.clear();
  if (!entries.empty()) shuffled.push_back(entries[0]);
  while (!scratch.empty()) {
    // Each item costs one draw, even the last one left, so leaving that draw out would shift every
    // later result for a seed. With A, B, C and draws 2, 2, 1 the order is B, C, A.
    const auto r = random_.integer(1, static_cast<std::int64_t>(scratch.size()));
    shuffled.push_back(std::move(scratch[static_cast<std::size_t>(r - 1)]));
    scratch.erase(scratch.begin() + (r - 1));
  }
  // Position 1 holds the head, so handing out starts at 2.
  randomThingSpawnCount_[i] = 2;
}

void Library::UpdateRandomisedListOfThings(bool clearList, const Value& listName, Args items) {
  detail::enterScripts();
  const bool named = isListName(listName);
  int index = 1;
  if (named) {
    index = FindOrCreateRandomisedListIndex(listName);
  } else if (randomThingList_.empty()) {
    randomThingList_.emplace_back();
    randomisedRandomThingList_.emplace_back();
    randomThingSpawnCount_.push_back(1);
  }
  // Taken only after the slot exists, since growing the outer array can move its elements.
  auto& entries = randomThingList_[static_cast<std::size_t>(index - 1)];
  if (clearList) entries.clear();
  const Value head = named ? listName : Value("");
  if (entries.empty())
    entries.push_back(head);
  else
    entries[0] = head;
  // Without a list name, the first argument is itself the first item.
  if (!named) entries.push_back(listName);
  entries.insert(entries.end(), items.begin(), items.end());
  // Adding to a list also restarts its cycle, so items already handed out can come up again before
  // the rest.
  RandomiseRandomisedListOfThings(index);
}

void Library::CreateRandomisedListOfThings(Args args) {
  UpdateRandomisedListOfThings(true, args.empty() ? Value() : args[0], args.empty() ? args : args.subspan(1));
}

void Library::AddToRandomisedListOfThings(Args args) {
  UpdateRandomisedListOfThings(false, args.empty() ? Value() : args[0],
                               args.empty() ? args : args.subspan(1));
}

Value Library::GetRandomisedRandomThing(Args args) {
  detail::enterScripts();
  const Value listName = args.empty() ? Value() : args[0];
  int index = 1;
  if (isListName(listName)) {
    index = GetRandomisedListIndex(listName);
    if (index == 0) {
      log("GetRandomisedRandomThing -- unrecognised list name!");
      return Value();
    }
  }
  Value result;
  const std::size_t i = static_cast<std::size_t>(index - 1);
  if (i < randomThingList_.size()) {
    auto& order = randomisedRandomThingList_[i];
    int& position = randomThingSpawnCount_[i];
    if (position >= 1 && static_cast<std::size_t>(position) <= order.size())
      result = order[static_cast<std::size_t>(position - 1)];
    // Moves on even when nothing was found. With a head and three items, positions 2, 3 and 4 are
    // handed out; 5 exceeds the size of 4 and triggers a reshuffle back to 2.
    ++position;
    // A new cycle starts at once after its last item was handed out.
    if (static_cast<std::size_t>(position) > order.size()) RandomiseRandomisedListOfThings(index);
  }
  // An item that is itself nil is reported here too, though its turn has been used up.
  if (result.isNil()) {
    if (listName.isNil())
      log("GetRandomisedRandomThing -- no unnamed list created so nothing to return");
    else if (listName.isText())
      log("GetRandomisedRandomThing -- nothing to return from ", listName.asText(), "!");
    else
      log("GetRandomisedRandomThing -- nothing to return from unknown listName!");
  }
  return result;
}

// Counts the stored items without the head, regardless of how many the current cycle has handed
// out.
int Library::GetSizeOfRandomisedList(Args args) {
  detail::enterScripts();
  const Value listName = args.empty() ? Value() : args[0];
  for (const auto& entries : randomThingList_)
    if (!entries.empty() && entries[0] == listName) return static_cast<int>(entries.size() - 1);
  log("URECOGNISED RANDOM LIST \"", listName, "\"");
  return 0;
}

}  // namespace bs
