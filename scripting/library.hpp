// The shared library loaded beside every level: timer queue, log, message boxes, trigger bookkeeping,
// spawning wrappers, randomised lists, army balance and opposition size control. One per script state;
// it calls the host only through its operations.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "scripting/host_call.hpp"
#include "scripting/random.hpp"
#include "scripting/text.hpp"
#include "scripting/value.hpp"

namespace bs {

class Host;

// What AddTimer hands out and CancelTimer accepts. Identifies one record for the battle's lifetime.
struct TimerRecord {
  std::uint32_t slot = 0;
  std::uint64_t serial = 0;
  explicit operator bool() const { return serial != 0; }
  friend bool operator==(const TimerRecord&, const TimerRecord&) = default;
};

// The library's record of one trigger area.
struct TriggerTable {
  std::string name;
  std::vector<UnitHandle> units;  // each unit at most once, in order of entry
  int count = 0;                  // entries minus exits; may go below zero
  Function callback;
  Function callbackLeave;
};

// Every member that changes the library's records or runs the level's code passes the door
// (detail::enterScripts) before it touches anything, itself or in the member it hands on to at once
// (print to line, ShowMessageBoxes to showMessageBoxesFrom, ...): called by the host from inside one of
// its operations, it stops the program before it touches a record. The const members are queries,
// answered at any time.
class Library {
 public:
  Library(Host& host, RandomSource& random);

  Host& host() const { return host_.get(); }
  RandomSource& random() const {
    detail::enterScripts();
    return random_;
  }

  // ---- timer queue ----
  TimerRecord AddTimer(Args args);  // delay, callback, extra arguments...
  // The same, with the extra arguments built straight into the record.
  template <class... P>
  TimerRecord AddTimerWith(const Value& delay, Function fn, P&&... params) {
    detail::enterScripts();
    if (!delay.isNumber()) notANumberDelay();
    return AddTimerWithSeconds(delay.asNumber(), std::move(fn), std::forward<P>(params)...);
  }
  // The same for a delay that is a number by its type: nothing to check, no Value to build.
  template <class... P>
  TimerRecord AddTimerWithSeconds(double delay, Function fn, P&&... params) {
    detail::enterScripts();
    const double due = dueTime(delay, fn);
    std::vector<Value>& into = stagedParams();
    (into.emplace_back(std::forward<P>(params)), ...);
    return queueStaged(due, std::move(fn));
  }
  void AddVisualTimer(Args args);
  void CancelTimer(const Value& fnOrNil);
  void CancelTimer(TimerRecord record);
  void CancelAllTimers();
  void Tul_Timer(double t);
  std::size_t pendingTimers() const { return heapSize_ - (runningAtRoot_ ? 1 : 0); }
  // Timer callbacks started since the library was made (a host's runaway guard reads it).
  std::uint64_t timerCallbacksRun() const { return timerCallbacksRun_; }

  // The callback the library was running for the level (a timer's, a trigger area's, a message box's)
  // when the error now unwinding to the host's call came out of it, the innermost one; taken, and so
  // cleared, by the state that reports the error. Empty when the handler raised the error itself.
  Function takeFailedCallback() {
    detail::enterScripts();
    return std::move(failedCallback_);
  }

  // ---- log ----
  void print(Args args);
  // A reusable line buffer: append the parts, then writeLine() hands it to ScriptPrint.
  std::string& line() {
    detail::enterScripts();
    line_.clear();
    return line_;
  }
  void writeLine();

  // ---- message boxes ----
  void ShowMessageBox(Args args);  // title, text, callback, extra arguments...
  void ShowMessageBoxes(Args args);
  // The chain ShowMessageBoxes opens, from the 1-based `offset` in its arguments on; scripts and traces
  // know it as _ShowMessageBoxes, the callback of each box but the last.
  void showMessageBoxesFrom(double offset, const std::vector<Value>& argTable);
  void Tul_MessageBoxFinished(const Value& id);

  // ---- trigger bookkeeping ----
  void Tul_OnTriggerEnter(std::string_view trigger, UnitHandle unit);
  void Tul_OnTriggerLeave(std::string_view trigger, UnitHandle unit);
  // The two crossings as the namespace holds them under the names above.
  Function crossingHandler(bool enter);
  void SetTriggerCallbacks(std::string_view trigger, Function fn, Function fnLeave);
  void DisableTrigger(std::string_view trigger);
  // The area's record, made on first use (scripts know it as _GetTriggerTable).
  TriggerTable& triggerTable(std::string_view trigger) {
    detail::enterScripts();
    return tableOf(trigger);
  }
  std::vector<std::string> triggerNames() const {
    std::vector<std::string> out;
    for (const TriggerIndexEntry& e : triggerIndex_) out.push_back(e.table->name);
    return out;
  }
  int CountUnitsInTrigger(std::string_view trigger, const Value& side);
  int CountDefendersInTrigger(std::string_view trigger);
  int CountAttackersInTrigger(std::string_view trigger);
  UnitList CheckUnitsInTrigger(std::string_view trigger, const Value& side);
  UnitList CheckDefendersInTrigger(std::string_view trigger);
  UnitList CheckAttackersInTrigger(std::string_view trigger);

  // ---- spawning wrappers and shortcuts ----
  int SpawnUnits(std::string_view spawnId, const Value& level, const Value& aggroOverride,
                 const Value& applyBuffs);
  int RespawnUnits(std::string_view spawnId, const Value& level, const Value& aggroOverride);
  int SpawnPlayerUnits(std::string_view spawnId, const Value& level, const Value& aggroOverride,
                       const Value& applyBuffs) {
    return SpawnUnits(spawnId, level, aggroOverride, applyBuffs);
  }
  void SwitchBarricadesToAttacker();
  void SwitchBarricadesToDefender();
  void SwitchSideToPlayer(UnitHandle unit);
  void ForceGiveMoveOrder(const Value& target);
  void onUnitDestroyed(UnitHandle unit);
  static bool startswith(std::string_view text, std::string_view prefix);
  static bool endswith(std::string_view text, std::string_view suffix);

  // ---- randomised lists ----
  void CreateRandomisedListOfThings(Args args);
  void AddToRandomisedListOfThings(Args args);
  Value GetRandomisedRandomThing(Args args);
  int GetSizeOfRandomisedList(Args args);
  void UpdateRandomisedListOfThings(bool clearList, const Value& listName, Args items);
  int GetRandomisedListIndex(const Value& listName) const;
  int FindOrCreateRandomisedListIndex(const Value& listName);
  void RandomiseRandomisedListOfThings(int listIndex = 1);

  // The three slot arrays, slot 1 first (index 0 here).
  const std::vector<std::vector<Value>>& randomThingList() const { return randomThingList_; }
  const std::vector<std::vector<Value>>& randomisedRandomThingList() const {
    return randomisedRandomThingList_;
  }
  const std::vector<int>& randomThingSpawnCount() const { return randomThingSpawnCount_; }

  // ---- army balance ----
  void SetArmyBalanceSystemLevel(double newLevel);
  double GetArmyBalanceSystemValue(double offset) const;
  double GetArmyBalanceEasy() const { return GetArmyBalanceSystemValue(-2); }
  double GetArmyBalanceNormal() const { return GetArmyBalanceSystemValue(-1); }
  double GetArmyBalanceHard() const { return GetArmyBalanceSystemValue(0); }
  double armyBalanceSystem_level = 0;
  bool armyBalanceSystem_hasBeenReset = false;

  // ---- opposition size control ----
  static int OppositionSizeControl_GetNumberOfUnits(double level);
  void OppositionSizeControl_SetUp(Args args);  // level, spawn ids...
  void OppositionSizeControl_onUnitDestroyed(UnitHandle unit);
  bool OppositionSizeControl_active = false;
  double OppositionSizeControl_numberOfUnitsTotal = 0;
  double OppositionSizeControl_numberOfUnitsSpawned = 0;
  double OppositionSizeControl_numberOfUnitsCurrent = 0;
  double OppositionSizeControl_levelOfUnits = 0;

 private:
  static constexpr std::uint32_t kNotQueued = UINT32_MAX;
  struct TimerSlot {
    std::uint64_t serial = 0;  // 0 when free
    double time = 0;           // the due time as queued (a NaN delay is kept as never due)
    Function fn;
    std::vector<Value> params;  // capacity kept across reuse, so re-arming does not allocate
  };
  // One queued record's place in the order: its due time and serial, copied here so that ordering the
  // heap reads only the heap. The due time is kept as an unsigned key whose order is the numeric order,
  // above the serial, so a record's place is one 128-bit number compared without branches (due times
  // are random, which a branch predictor cannot learn). Equal due times run in order of insertion.
#if defined(__SIZEOF_INT128__) && !defined(BS_TIMER_QUEUE_TWO_WORDS)
  __extension__ typedef unsigned __int128 QueueEntry;
  static QueueEntry queueEntry(std::uint64_t key, std::uint64_t serial) {
    return static_cast<QueueEntry>(key) << 64 | serial;
  }
  static std::uint64_t keyOf(QueueEntry e) { return static_cast<std::uint64_t>(e >> 64); }
  // Past the last record the heap holds kArity - 1 entries later than any record, so every node's
  // children are read as a full set.
  static constexpr QueueEntry kPastTheEnd = ~static_cast<QueueEntry>(0);
#else
  // Where the compiler has no 128-bit integer (32-bit targets): the same order from two words.
  struct QueueEntry {
    std::uint64_t key = 0, serial = 0;
    friend bool operator<(const QueueEntry& a, const QueueEntry& b) {
      return (a.key < b.key) | ((a.key == b.key) & (a.serial < b.serial));
    }
  };
  static QueueEntry queueEntry(std::uint64_t key, std::uint64_t serial) { return {key, serial}; }
  static std::uint64_t keyOf(QueueEntry e) { return e.key; }
  static constexpr QueueEntry kPastTheEnd{UINT64_MAX, UINT64_MAX};
#endif
  static std::uint64_t orderKey(double time);
  inline void announceFront();
  [[noreturn]] static void notANumberDelay();
  // A new record's due time: `delay` after the host's clock, once the callback is known to be one. The
  // clock is read before a slot is staged, so that no free slot is held across a call to the host.
  double dueTime(double delay, const Function& fn) {
    if (!fn) [[unlikely]]
      noFunction();
    return delay + host_->ScriptGetTime();
  }
  [[noreturn]] static void noFunction();
  // A new record's arguments are then built straight into the free slot it is to take (the one at the
  // top of the free list), and one call queues the record: re-arming a timer makes a single call into
  // the queue, and nothing between the staging and the queueing calls the host.
  std::vector<Value>& stagedParams() {
    if (freeSlots_.empty()) [[unlikely]]
      addSlot();
    std::vector<Value>& params = slotAt(freeSlots_.back()).params;
    params.clear();  // what an AddTimer whose arguments failed to build may have left
    return params;
  }
  TimerRecord queueStaged(double due, Function&& fn);
  void addSlot();
  void freeSlot(std::uint32_t slot);
  void releaseSlot(std::uint32_t slot, TimerSlot& s);
  // Slots never move once made (a running callback's arguments are read in place while it may add
  // records), and are found by shifts: chunks of a power of two.
  static constexpr std::uint32_t kSlotChunkBits = 5;
  TimerSlot& slotAt(std::uint32_t slot) {
    return slotChunks_[slot >> kSlotChunkBits][slot & ((1u << kSlotChunkBits) - 1)];
  }
  const TimerSlot& slotAt(std::uint32_t slot) const {
    return slotChunks_[slot >> kSlotChunkBits][slot & ((1u << kSlotChunkBits) - 1)];
  }
  // The queue is a min-heap over (due time, serial); each slot knows its place in it, so a
  // record is cancelled by its handle in O(log n) without a scan.
  void heapPlace(std::size_t pos, QueueEntry e, std::uint32_t slot);
  void heapMove(std::size_t to, std::size_t from) { heapPlace(to, heap_[from], heapSlot_[from]); }
  struct Earliest {
    QueueEntry entry;
    std::size_t pos;
  };
  Earliest earliestChild(std::size_t pos) const;
  void siftUp(std::size_t pos, QueueEntry e, std::uint32_t slot);
  void siftDown(std::size_t pos, QueueEntry e, std::uint32_t slot);
  void heapGrow();
  std::uint32_t heapShrink(QueueEntry& last);
  void heapRemove(std::size_t pos);
  void heapPopFront();
  void settle();
  // Runs a callback on the level's behalf: an error out of it is laid on it, unless a callback it ran
  // in turn already took it. Costs nothing until something is thrown. `fn` is read again after the
  // callback: it must be what the callback cannot change (a copy, or a running timer's own slot).
  BS_HOT_INLINE void runCallback(const Function& fn, Args args) {
    try {
      fn.runInside(args);
    } catch (...) {
      blame(fn);
      throw;
    }
  }
  void blame(const Function& fn) {
    if (!failedCallback_) failedCallback_ = fn;
  }
  int countEnemies();
  template <bool Enter>
  void cross(std::string_view trigger, UnitHandle unit);
  void callCrossing(const Function& fn, UnitHandle unit);
  template <bool Enter>
  static void crossingThunk(const Function& self, Args args, Value* result);
  template <bool Enter>
  void logCrossing(std::string_view trigger, UnitHandle unit);
  void logLongCrossing(std::string_view what, std::string_view trigger, std::string_view id, UnitHandle unit);
  template <class... P>
  void log(const P&... parts);

  HostRef host_;
  RandomSource& random_;
  std::string line_;

  std::vector<QueueEntry> heap_;         // heapSize_ records, then the kPastTheEnd entries
  std::vector<std::uint32_t> heapSlot_;  // per record in heap_: its slot (apart, so the order is dense)
  std::size_t heapSize_ = 0;
  std::vector<std::unique_ptr<TimerSlot[]>> slotChunks_;
  std::uint32_t slotCount_ = 0;
  std::vector<std::uint32_t> heapPos_;  // per slot: its place in heap_, kNotQueued when not queued
  // While a callback runs, its own entry may still stand at the root, already out of the queue: the
  // first record the callback adds takes its place with one sift down (a re-arming timer is the
  // commonest step of all), and anything else that reads the heap first takes it out (settle()).
  bool runningAtRoot_ = false;
  std::vector<std::uint32_t> freeSlots_;
  std::uint64_t nextSerial_ = 1;
  std::uint64_t timerCallbacksRun_ = 0;

  Function failedCallback_;

  Value messageBoxCallback_;  // kept as given: a value that is not callable fails when the box closes
  std::vector<Value> messageBoxCallbackParams_;

  // A battle map has at most a few dozen areas: a linear search over their keys beats hashing, and
  // the key decides a hit without reading the area's name.
  struct TriggerIndexEntry {
    TextKey key;
    TriggerTable* table;
  };
  TriggerTable* findTrigger(std::string_view trigger) {
    const TextKey k = TextKey::of(trigger);
    for (const TriggerIndexEntry& e : triggerIndex_)
      if (k.matches(e.key, e.table->name, trigger)) return e.table;
    return nullptr;
  }
  TriggerTable& addTrigger(std::string_view trigger);
  // Every crossing looks its area up: the search is inline.
  TriggerTable& tableOf(std::string_view trigger) {
    TriggerTable* t = findTrigger(trigger);
    return t ? *t : addTrigger(trigger);
  }
  std::vector<TriggerIndexEntry> triggerIndex_;
  std::deque<TriggerTable> triggers_;

  std::vector<std::vector<Value>> randomThingList_;
  std::vector<std::vector<Value>> randomisedRandomThingList_;
  std::vector<int> randomThingSpawnCount_;  // 1-based position into the shuffled order
};

namespace detail {
inline void appendPart(std::string& out, std::string_view s) { out += s; }
inline void appendPart(std::string& out, const char* s) { out += s; }
inline void appendPart(std::string& out, const std::string& s) { out += s; }
inline void appendPart(std::string& out, double n) { appendNumber(out, n); }
inline void appendPart(std::string& out, int n) { appendNumber(out, n); }
inline void appendPart(std::string& out, const Value& v) { v.appendTo(out); }
}  // namespace detail

// One log line made of the parts joined as they stand (no blanks added).
template <class... P>
void Library::log(const P&... parts) {
  std::string& out = line();
  (detail::appendPart(out, parts), ...);
  writeLine();
}

}  // namespace bs
