// The timer queue: any number of timers over the host's single wake-up request.
#include <algorithm>
#include <cmath>

#include "scripting/host.hpp"
#include "scripting/library.hpp"

namespace bs {

Library::Library(Host& host, RandomSource& random) : host_(host), random_(random) {
  // The base level of the army balance is the castle level as the library loads.
  armyBalanceSystem_level = host_.GetPlayerCastleLevel();
}

void Library::settle() {
  if (!runningAtRoot_) return;
  runningAtRoot_ = false;
  heapPopFront();
}

void Library::announceFront() {
  settle();
  if (!heap_.empty()) host_.ScriptSetNextTimer(heap_.front().time);
}

void Library::freeSlot(std::uint32_t slot) {
  TimerSlot& s = slots_[slot];
  s.serial = 0;
  heapPos_[slot] = kNotQueued;
  s.fn = Function();
  s.params.clear();
  freeSlots_.push_back(slot);
}

// ---- the heap ----
// Four children a node: half the depth of a binary heap, and the four are read side by side, so a step
// waits on fewer loads in a row.

namespace {
constexpr std::size_t kArity = 4;
}

void Library::heapPlace(std::size_t pos, const QueueEntry& e) {
  heap_[pos] = e;
  heapPos_[e.slot] = static_cast<std::uint32_t>(pos);
}

// The earliest of the children of `pos` (there is at least one).
std::size_t Library::earliestChild(std::size_t pos) const {
  const std::size_t first = kArity * pos + 1;
  const std::size_t end = std::min(first + kArity, heap_.size());
  std::size_t best = first;
  for (std::size_t c = first + 1; c < end; ++c) best = heap_[c].before(heap_[best]) ? c : best;
  return best;
}

void Library::siftUp(std::size_t pos, QueueEntry e) {
  while (pos > 0) {
    const std::size_t parent = (pos - 1) / kArity;
    if (!e.before(heap_[parent])) break;
    heapPlace(pos, heap_[parent]);
    pos = parent;
  }
  heapPlace(pos, e);
}

void Library::siftDown(std::size_t pos, QueueEntry e) {
  const std::size_t n = heap_.size();
  while (kArity * pos + 1 < n) {
    const std::size_t child = earliestChild(pos);
    if (!heap_[child].before(e)) break;
    heapPlace(pos, heap_[child]);
    pos = child;
  }
  heapPlace(pos, e);
}

// Takes the entry at `pos` out of the heap; its slot is left as it was (the caller frees it).
void Library::heapRemove(std::size_t pos) {
  const QueueEntry last = heap_.back();
  heap_.pop_back();
  if (pos == heap_.size()) return;
  if (pos > 0 && last.before(heap_[(pos - 1) / kArity]))
    siftUp(pos, last);
  else
    siftDown(pos, last);
}

// Taking the earliest record: the hole at the root goes down to a leaf along the earliest child, then
// the last entry rises from there, which is rarely more than a step.
void Library::heapPopFront() {
  const QueueEntry last = heap_.back();
  heap_.pop_back();
  if (heap_.empty()) return;
  std::size_t pos = 0;
  while (kArity * pos + 1 < heap_.size()) {
    const std::size_t child = earliestChild(pos);
    heapPlace(pos, heap_[child]);
    pos = child;
  }
  siftUp(pos, last);
}

// ---- the library's timer functions ----

TimerRecord Library::AddTimer(Args args) {
  const std::uint32_t slot =
      newTimer(args.empty() ? Value() : args[0], args.size() < 2 ? Function() : args[1].asFunction());
  if (args.size() > 2) slots_[slot].params.assign(args.begin() + 2, args.end());
  return enqueue(slot);
}

std::uint32_t Library::newTimer(const Value& delay, Function fn) {
  if (!delay.isNumber()) throw ScriptError("AddTimer requires a number as the first parameter");
  if (!fn) throw ScriptError("AddTimer requires a function to be passed");
  const double due = delay.asNumber() + host_.ScriptGetTime();

  std::uint32_t slot;
  if (!freeSlots_.empty()) {
    slot = freeSlots_.back();
    freeSlots_.pop_back();
  } else {
    slot = static_cast<std::uint32_t>(slots_.size());
    slots_.emplace_back();
    heapPos_.push_back(kNotQueued);
  }
  TimerSlot& s = slots_[slot];
  s.serial = nextSerial_++;
  s.time = due;
  s.fn = std::move(fn);
  return slot;
}

TimerRecord Library::enqueue(std::uint32_t slot) {
  const TimerSlot& s = slots_[slot];
  // A NaN due time is kept as never due: it would otherwise order nowhere and hold up the queue.
  const QueueEntry e{s.time != s.time ? HUGE_VAL : s.time, s.serial, slot};
  if (runningAtRoot_) {
    runningAtRoot_ = false;
    siftDown(0, e);
  } else {
    heap_.emplace_back();
    siftUp(heap_.size() - 1, e);
  }
  announceFront();
  return TimerRecord{slot, e.serial};
}

void Library::AddVisualTimer(Args args) {
  host_.SetDisplayTimer(args.empty() ? Value() : args[0], 0);
  AddTimer(args);
}

void Library::CancelTimer(const Value& fnOrNil) {
  if (!fnOrNil.isFunction()) return;
  settle();
  const Function fn = fnOrNil.asFunction();
  // By its contract a scan: every pending record of the function goes.
  std::vector<std::uint32_t> matched;
  for (const QueueEntry& e : heap_)
    if (slots_[e.slot].fn == fn) matched.push_back(e.slot);
  if (matched.empty()) return;
  if (matched.size() * 8 < heap_.size()) {
    // A few records: each leaves the heap in O(log n).
    for (std::uint32_t slot : matched) {
      heapRemove(heapPos_[slot]);
      freeSlot(slot);
    }
    return;
  }
  // Many: keep the others and rebuild the heap from them (the order is total, so it is kept exactly).
  std::size_t kept = 0;
  for (const QueueEntry& e : heap_)
    if (heapPos_[e.slot] != kNotQueued && !(slots_[e.slot].fn == fn)) heap_[kept++] = e;
  for (std::uint32_t slot : matched) freeSlot(slot);
  heap_.resize(kept);
  for (std::size_t i = 0; i < kept; ++i) heapPos_[heap_[i].slot] = static_cast<std::uint32_t>(i);
  for (std::size_t i = std::min(kept, kept / kArity + 1); i-- > 0;) siftDown(i, heap_[i]);
}

void Library::CancelTimer(TimerRecord record) {
  if (!record || record.slot >= slots_.size()) return;
  settle();
  const TimerSlot& s = slots_[record.slot];
  // A record that ran, was cancelled or whose slot now holds a later record is not pending.
  if (s.serial != record.serial || heapPos_[record.slot] == kNotQueued) return;
  heapRemove(heapPos_[record.slot]);
  freeSlot(record.slot);
}

void Library::CancelAllTimers() {
  settle();
  for (const QueueEntry& e : heap_) freeSlot(e.slot);
  heap_.clear();
}

void Library::Tul_Timer(double t) {
  settle();
  while (!heap_.empty() && heap_.front().time <= t) {
    const std::uint32_t slot = heap_.front().slot;
    // The record is out of the queue before its callback runs, so cancelling it from there finds
    // nothing; its slot is not reused until the callback has returned (slots never move). Its entry
    // stays at the root for the callback's first AddTimer to take over.
    runningAtRoot_ = true;
    heapPos_[slot] = kNotQueued;
    struct Release {
      Library& lib;
      std::uint32_t slot;
      ~Release() { lib.freeSlot(slot); }
    } release{*this, slot};
    const TimerSlot& s = slots_[slot];
    s.fn(Args(s.params));
    settle();
  }
  announceFront();
}

}  // namespace bs
