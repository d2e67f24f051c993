// The timer queue: any number of timers over the host's single wake-up request.
#include <algorithm>

#include "scripting/host.hpp"
#include "scripting/library.hpp"

namespace bs {

Library::Library(Host& host, RandomSource& random) : host_(host), random_(random) {
  // The base level of the army balance is the castle level as the library loads.
  armyBalanceSystem_level = host_.GetPlayerCastleLevel();
}

void Library::announceFront() {
  if (!queue_.empty()) host_.ScriptSetNextTimer(queue_.front().time);
}

void Library::freeSlot(std::uint32_t slot) {
  TimerSlot& s = slots_[slot];
  s.serial = 0;
  s.fn = Function();
  s.params.clear();
  freeSlots_.push_back(slot);
}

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
  }
  TimerSlot& s = slots_[slot];
  s.serial = nextSerial_++;
  s.time = due;
  s.fn = std::move(fn);
  return slot;
}

TimerRecord Library::enqueue(std::uint32_t slot) {
  const TimerSlot& s = slots_[slot];
  const double due = s.time;
  // A new record goes behind every record due at or before it, so equal due times keep their order
  // of insertion. Records that re-arm themselves go near the back, where a deque inserts cheaply.
  auto pos = std::upper_bound(queue_.begin(), queue_.end(), due,
                              [](double t, const QueueEntry& e) { return t < e.time; });
  queue_.insert(pos, QueueEntry{due, s.serial, slot});
  announceFront();
  return TimerRecord{slot, s.serial};
}

void Library::AddVisualTimer(Args args) {
  host_.SetDisplayTimer(args.empty() ? Value() : args[0], 0);
  AddTimer(args);
}

void Library::CancelTimer(const Value& fnOrNil) {
  if (!fnOrNil.isFunction()) return;
  const Function fn = fnOrNil.asFunction();
  for (auto it = queue_.begin(); it != queue_.end();) {
    if (slots_[it->slot].fn == fn) {
      freeSlot(it->slot);
      it = queue_.erase(it);
    } else {
      ++it;
    }
  }
}

void Library::CancelTimer(TimerRecord record) {
  auto it = std::find_if(queue_.begin(), queue_.end(), [&](const QueueEntry& e) {
    return e.serial == record.serial && e.slot == record.slot;
  });
  if (it == queue_.end()) return;
  freeSlot(it->slot);
  queue_.erase(it);
}

void Library::CancelAllTimers() {
  for (const QueueEntry& e : queue_) freeSlot(e.slot);
  queue_.clear();
}

void Library::Tul_Timer(double t) {
  while (!queue_.empty() && queue_.front().time <= t) {
    const QueueEntry e = queue_.front();
    // The record is out of the queue before its callback runs, so cancelling it from there finds
    // nothing; its slot is not reused until the callback has returned (slots never move).
    queue_.pop_front();
    struct Release {
      Library& lib;
      std::uint32_t slot;
      ~Release() { lib.freeSlot(slot); }
    } release{*this, e.slot};
    const TimerSlot& s = slots_[e.slot];
    s.fn(Args(s.params));
  }
  announceFront();
}

}  // namespace bs
