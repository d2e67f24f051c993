// The timer queue: any number of timers over the host's single wake-up request.
//
// What holds between any two calls into the queue (and what each change below keeps):
// - Slots. A record lives in a slot, and slots never move once made: they are allocated in chunks
//   that are never freed or reallocated, so a reference to a slot stays valid while more slots are
//   made (a running callback's arguments are read in place while the callback adds records). A slot
//   is free exactly when its serial is 0, and every free slot is on freeSlots_ once. The free slot at
//   the top of freeSlots_ is where the next AddTimer builds its arguments (stagedParams), once it has
//   read the host's clock: nothing calls the host between the staging and the queueing of a record.
// - Serials. nextSerial_ only grows, so {slot, serial} names one record for the battle's lifetime: a
//   handle whose serial no longer matches its slot's is not pending, whatever the slot holds now.
// - The heap. heap_[0, heapSize_) is a 4-ary min-heap of entries ordered by (due time, serial), a
//   total order, so equal due times run in insertion order; past them stand kArity - 1 kPastTheEnd
//   entries, so the children of any node are read as a full set. heapSlot_[i] is the slot of heap_[i]
//   and heapPos_[heapSlot_[i]] == i; a slot that is not queued has heapPos_ kNotQueued.
// - The root hand-off. While a callback runs (runningAtRoot_), the root still holds the entry of the
//   record being run, which is already out of the queue: its heapPos_ is kNotQueued, heapSize_ still
//   counts it and pendingTimers() does not. The first record the callback adds takes over the root
//   with one sift down instead of a push and a pop; anything else that reads or changes the heap
//   first pops the stale root (settle()). The running record's slot goes back to the free list only
//   after its callback returns, so the callback cannot be handed its own slot.
// - Never due. A record whose due time is NaN or +inf is kept with the due time +inf, the last of the
//   order: no call's time reaches it (Tul_Timer(inf) stops short of it), and it is never announced.
// - The host's request. Each AddTimer and each Tul_Timer call ends by asking the host for the earliest
//   due time, if any record is queued that can come due (announceFront()). A cancel withdraws nothing:
//   the host may then wake the queue early, and Tul_Timer runs nothing and asks again.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>

#include "scripting/host.hpp"
#include "scripting/library.hpp"

namespace bs {

namespace {
// Four children a node: half the depth of a binary heap, and the four are read side by side, so a step
// waits on fewer loads in a row.
constexpr std::size_t kArity = 4;

// A comparison's outcome as a number the compiler must compute: left alone, it turns a pick between
// two children back into a branch, which mispredicts on random due times half of the time.
std::size_t asNumber(bool b) {
  std::size_t n = b;
#if defined(__GNUC__) || defined(__clang__)
  asm("" : "+r"(n));
#endif
  return n;
}

// The order key of +inf (see orderKey), the due time of every record that is never due; every key of a
// time that can come due is below it.
constexpr std::uint64_t kNeverDue =
    std::bit_cast<std::uint64_t>(std::numeric_limits<double>::infinity()) | (std::uint64_t{1} << 63);
}  // namespace

Library::Library(Host& host, RandomSource& random) : host_(host), random_(random) {
  // The base level of the army balance is the castle level as the library loads.
  armyBalanceSystem_level = host_->GetPlayerCastleLevel();
  heap_.assign(kArity - 1, kPastTheEnd);
}

// Negative numbers have their bits flipped and the others their sign set, so that unsigned order is
// numeric order; -0 counts as 0. The queue keeps a NaN due time as +inf, never due, before it gets here.
std::uint64_t Library::orderKey(double time) {
  time += 0.0;  // -0 becomes 0
  std::uint64_t bits;
  std::memcpy(&bits, &time, sizeof bits);
  const std::uint64_t negative = 0 - (bits >> 63);
  return bits ^ (negative | (std::uint64_t{1} << 63));
}

void Library::settle() {
  if (!runningAtRoot_) return;
  runningAtRoot_ = false;
  heapPopFront();
}

BS_HOT_INLINE void Library::announceFront() {
  settle();
  // An empty heap's front is past the end, and one never due has only such records behind it: in
  // either case there is no time to ask for.
  if (keyOf(heap_.front()) < kNeverDue) host_->ScriptSetNextTimer(slotAt(heapSlot_.front()).time);
}

BS_HOT_INLINE void Library::freeSlot(std::uint32_t slot) {
  heapPos_[slot] = kNotQueued;
  releaseSlot(slot, slotAt(slot));
}

// The slot of a record out of the queue goes back to the free list.
BS_HOT_INLINE void Library::releaseSlot(std::uint32_t slot, TimerSlot& s) {
  s.serial = 0;
  // A free slot's function is never read again, so only what it holds (a function written in place,
  // with what it captured) is let go now; the next record overwrites the rest.
  if (s.fn.held()) s.fn = Function();
  s.params.clear();
  freeSlots_.push_back(slot);
}

// ---- the heap ----

void Library::heapPlace(std::size_t pos, QueueEntry e, std::uint32_t slot) {
  heap_[pos] = e;
  heapSlot_[pos] = slot;
  heapPos_[slot] = static_cast<std::uint32_t>(pos);
}

// The earliest of the children of `pos` (there is at least one; the end of the heap reads as later
// than any record), with its place. A knockout of two pairs; each winner is picked by a conditional
// move, so the next comparison waits on no second load.
Library::Earliest Library::earliestChild(std::size_t pos) const {
  const std::size_t first = kArity * pos + 1;
  const QueueEntry* c = &heap_[first];
  const QueueEntry c0 = c[0], c1 = c[1], c2 = c[2], c3 = c[3];
  const std::size_t left = asNumber(c1 < c0);
  const QueueEntry a = left ? c1 : c0;
  const std::size_t right = asNumber(c3 < c2);
  const QueueEntry b = right ? c3 : c2;
  const std::size_t pickB = asNumber(b < a);
  const std::size_t at = left ^ ((left ^ (2 + right)) & (0 - pickB));
  return {pickB ? b : a, first + at};
}

void Library::siftUp(std::size_t pos, QueueEntry e, std::uint32_t slot) {
  while (pos > 0) {
    const std::size_t parent = (pos - 1) / kArity;
    if (!(e < heap_[parent])) break;
    heapMove(pos, parent);
    pos = parent;
  }
  heapPlace(pos, e, slot);
}

BS_HOT_INLINE void Library::siftDown(std::size_t pos, QueueEntry e, std::uint32_t slot) {
  const std::size_t n = heapSize_;
  while (kArity * pos + 1 < n) {
    const Earliest child = earliestChild(pos);
    if (!(child.entry < e)) break;
    heapPlace(pos, child.entry, heapSlot_[child.pos]);
    pos = child.pos;
  }
  heapPlace(pos, e, slot);
}

// One more place at the end of the heap (it reads as past the end until something is put there).
void Library::heapGrow() {
  heap_.push_back(kPastTheEnd);
  heapSlot_.push_back(kNotQueued);
  ++heapSize_;
}

// Takes the last record off the heap: its entry into `last`, its slot returned.
std::uint32_t Library::heapShrink(QueueEntry& last) {
  --heapSize_;
  last = heap_[heapSize_];
  const std::uint32_t slot = heapSlot_[heapSize_];
  heap_[heapSize_] = kPastTheEnd;
  heap_.pop_back();
  heapSlot_.pop_back();
  return slot;
}

// Takes the record at `pos` out of the heap; its slot is left as it was (the caller frees it).
void Library::heapRemove(std::size_t pos) {
  QueueEntry last;
  const std::uint32_t lastSlot = heapShrink(last);
  if (pos == heapSize_) return;
  if (pos > 0 && last < heap_[(pos - 1) / kArity])
    siftUp(pos, last, lastSlot);
  else
    siftDown(pos, last, lastSlot);
}

// Taking the earliest record: the hole at the root goes down to a leaf along the earliest child, then
// the last record rises from there, which is rarely more than a step.
void Library::heapPopFront() {
  QueueEntry last;
  const std::uint32_t lastSlot = heapShrink(last);
  if (heapSize_ == 0) return;
  std::size_t pos = 0;
  while (kArity * pos + 1 < heapSize_) {
    const Earliest child = earliestChild(pos);
    heapPlace(pos, child.entry, heapSlot_[child.pos]);
    pos = child.pos;
  }
  siftUp(pos, last, lastSlot);
}

// ---- the library's timer functions ----

TimerRecord Library::AddTimer(Args args) {
  detail::enterScripts();
  if (args.empty() || !args[0].isNumber()) notANumberDelay();
  Function fn = args.size() < 2 ? Function() : args[1].asFunction();
  const double due = dueTime(args[0].asNumber(), fn);
  std::vector<Value>& into = stagedParams();
  if (args.size() > 2) into.assign(args.begin() + 2, args.end());
  return queueStaged(due, std::move(fn));
}

void Library::notANumberDelay() { throw ScriptError("AddTimer requires a number as the first parameter"); }

// A slot that has never held a record, put on the free list.
void Library::addSlot() {
  const std::uint32_t slot = slotCount_++;
  if ((slot >> kSlotChunkBits) == slotChunks_.size())
    slotChunks_.push_back(std::make_unique<TimerSlot[]>(std::size_t{1} << kSlotChunkBits));
  heapPos_.push_back(kNotQueued);
  freeSlots_.push_back(slot);
}

void Library::noFunction() { throw ScriptError("AddTimer requires a function to be passed"); }

TimerRecord Library::queueStaged(double due, Function&& fn) {
  const std::uint32_t slot = freeSlots_.back();
  TimerSlot& s = slotAt(slot);
  freeSlots_.pop_back();
  s.serial = nextSerial_++;
  // A NaN due time is kept as +inf, never due: it would otherwise order nowhere and hold up the queue.
  s.time = due != due ? HUGE_VAL : due;
  s.fn = std::move(fn);

  const QueueEntry e = queueEntry(orderKey(s.time), s.serial);
  if (runningAtRoot_) {
    runningAtRoot_ = false;
    siftDown(0, e, slot);
  } else {
    heapGrow();
    siftUp(heapSize_ - 1, e, slot);
  }
  announceFront();
  return TimerRecord{slot, s.serial};
}

void Library::AddVisualTimer(Args args) {
  detail::enterScripts();
  host_->SetDisplayTimer(args.empty() ? Value() : args[0], 0);
  AddTimer(args);
}

void Library::CancelTimer(const Value& fnOrNil) {
  detail::enterScripts();
  if (!fnOrNil.isFunction()) return;
  settle();
  const Function fn = fnOrNil.asFunction();
  // By its contract a scan: every pending record of the function goes.
  std::vector<std::uint32_t> matched;
  for (std::size_t i = 0; i < heapSize_; ++i)
    if (slotAt(heapSlot_[i]).fn == fn) matched.push_back(heapSlot_[i]);
  if (matched.empty()) return;
  if (matched.size() * 8 < heapSize_) {
    // A few records: each leaves the heap in O(log n).
    for (std::uint32_t slot : matched) {
      heapRemove(heapPos_[slot]);
      freeSlot(slot);
    }
    return;
  }
  // Many: keep the others and rebuild the heap from them (the order is total, so it is kept exactly).
  std::size_t kept = 0;
  for (std::size_t i = 0; i < heapSize_; ++i) {
    if (slotAt(heapSlot_[i]).fn == fn) continue;
    heap_[kept] = heap_[i];
    heapSlot_[kept] = heapSlot_[i];
    ++kept;
  }
  for (std::uint32_t slot : matched) freeSlot(slot);
  heap_.resize(kept);
  heap_.resize(kept + kArity - 1, kPastTheEnd);
  heapSlot_.resize(kept);
  heapSize_ = kept;
  for (std::size_t i = 0; i < kept; ++i) heapPos_[heapSlot_[i]] = static_cast<std::uint32_t>(i);
  for (std::size_t i = std::min(kept, kept / kArity + 1); i-- > 0;) siftDown(i, heap_[i], heapSlot_[i]);
}

void Library::CancelTimer(TimerRecord record) {
  detail::enterScripts();
  if (!record || record.slot >= slotCount_) return;
  settle();
  const TimerSlot& s = slotAt(record.slot);
  // A record that ran, was cancelled or whose slot now holds a later record is not pending.
  if (s.serial != record.serial || heapPos_[record.slot] == kNotQueued) return;
  heapRemove(heapPos_[record.slot]);
  freeSlot(record.slot);
}

void Library::CancelAllTimers() {
  detail::enterScripts();
  settle();
  for (std::size_t i = 0; i < heapSize_; ++i) freeSlot(heapSlot_[i]);
  heapSize_ = 0;
  heap_.assign(kArity - 1, kPastTheEnd);
  heapSlot_.clear();
}

void Library::Tul_Timer(double t) {
  detail::enterScripts();
  settle();
  // Compared as keys, in the order of the due times; a NaN `t` finds nothing due (no record's key is 0),
  // and no `t`, +inf included, reaches a record that is never due.
  const std::uint64_t until = t == t ? std::min(orderKey(t), kNeverDue - 1) : 0;
  while (heapSize_ != 0 && keyOf(heap_.front()) <= until) {
    const std::uint32_t slot = heapSlot_.front();
    // The record is out of the queue before its callback runs, so cancelling it from there finds
    // nothing; its slot is not reused until the callback has returned (slots never move). Its entry
    // stays at the root for the callback's first AddTimer to take over.
    runningAtRoot_ = true;
    heapPos_[slot] = kNotQueued;
    TimerSlot& s = slotAt(slot);
    struct Release {
      Library& lib;
      std::uint32_t slot;
      TimerSlot& s;
      ~Release() { lib.releaseSlot(slot, s); }
    } release{*this, slot, s};
    ++timerCallbacksRun_;
    runCallback(s.fn, Args(s.params));
    settle();
  }
  announceFront();
}

}  // namespace bs
