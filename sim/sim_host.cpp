/*
 * Keeps the state of a simulated battle and carries out the script actions on it. Units sit in one
 * growing list, where a handle's id is the position plus one; dead units stay listed, so old
 * handles still resolve. Actions change that state and raise events for the scripts, while
 * anything that ends later (a camera run, a movie, a dialogue line, a message box) goes through
 * schedule() with a callback that checks its item is still current. Groups turn into units through
 * spawnGroup, and living units on the low-numbered sides are also tallied in counters that must
 * follow each death, placement and change of side.
 */
#include "sim/sim_host.hpp"

#include <algorithm>

namespace bs::sim {

namespace {
const char* outcomeWord(Outcome::Kind kind) {
  // Indexed by the enum's numeric value, so the words must stand in the order of Outcome::Kind,
  // and a new kind needs its word here or the index runs past the end.
  static const char* const kWords[] = {"victory", "defeat", "silent victory"};
  return kWords[static_cast<int>(kind)];
}
}  // namespace

// Only records the declared groups as not yet spawned and makes their areas known; no unit is
// placed here.
SimHost::SimHost(SimSettings settings) : settings_(std::move(settings)) {
  for (const GroupDecl& g : settings_.groups) {
    groups_.push_back({g, false});
    if (!g.area.empty()) areas_.insert(g.area);
  }
}

// ---- outcome ----------------------------------------------------------------------------------------

void SimHost::decide(Outcome::Kind kind, std::string reason) {
  // The first outcome stands: Lose after WinSilently stops the run, yet the result remains a
  // silent victory. The test compares the reason's text, so a later defeat with another reason
  // does not stop it.
  if (outcome_) {
    // After a silent victory the scripts ran on; a later Win or Lose ends the run but changes nothing.
    if (outcome_->kind == Outcome::Kind::SilentVictory && (reason == "Win" || reason == "Lose"))
      stopped_ = true;
    return;
  }
  // WinIfLose(true): from then on every defeat (Lose, the army lost, the battle clock) counts as victory.
  if (kind == Outcome::Kind::Defeat && winIfLose_) kind = Outcome::Kind::Victory;
  outcome_ = Outcome{kind, reason};
  // Held back here and put into the trace by afterOperation.
  outcomeLine_ = std::string("= ") + outcomeWord(kind) + " (" + reason + ")";
  if (kind != Outcome::Kind::SilentVictory) stopped_ = true;
}

// Ends the run without deciding an outcome; the trace gets only the note.
void SimHost::stop(std::string why) {
  note(std::move(why));
  stopped_ = true;
}

void SimHost::afterOperation() {
  if (outcomeLine_) {
    if (trace_.wantsParts() && outcome_) {
      const TraceParts parts{outcomeWord(outcome_->kind), {}, nullptr, outcome_->reason, nullptr};
      trace_.add(now_, TraceEntry::Kind::Outcome, std::move(*outcomeLine_), &parts);
    } else {
      trace_.add(now_, TraceEntry::Kind::Outcome, std::move(*outcomeLine_));
    }
    // Moving the text out leaves the optional set, so without this reset the next operation would
    // write another outcome line.
    outcomeLine_.reset();
  }
}

void SimHost::act_Win() { decide(Outcome::Kind::Victory, "Win"); }
void SimHost::act_Lose() { decide(Outcome::Kind::Defeat, "Lose"); }
void SimHost::act_WinSilently() { decide(Outcome::Kind::SilentVictory, "WinSilently"); }

void SimHost::act_SetBattleTimeoutTime(Num seconds, OptNum) {
  // Set during deploy it counts from the battle start; the driver fixes the deadline at Fight.
  battleClockSeconds_ = seconds;
  // In battle the clock restarts from now: at time 30, a call with 120 puts the deadline at 150.
  // In any other phase a deadline already set is dropped and only the seconds are kept.
  if (phase_ == Phase::Battle)
    battleClockDeadline_ = now_ + seconds;
  else
    battleClockDeadline_.reset();
}

// Writes a line such as "! error in onStart (fn:check): message"; the bracketed part is left out
// when the callback name is empty.
void SimHost::ReportScriptError(std::string_view handler, std::string_view callback,
                                std::string_view message) {
  const TraceParts parts{handler, {}, nullptr, message, nullptr, callback};
  std::string line = "! error in " + std::string(handler);
  if (!callback.empty()) line += " (fn:" + std::string(callback) + ")";
  line += ": ";
  line += message;
  trace_.add(now_, TraceEntry::Kind::Error, std::move(line), trace_.wantsParts() ? &parts : nullptr);
}

// ---- units ------------------------------------------------------------------------------------------

const SimHost::UnitRec* SimHost::unit(UnitHandle u) const {
  // Ids start at 1, so id 3 is units_[2], and 0 or another host's handle gives null. The pointer
  // leads into units_, so do not keep it across anything that adds a unit.
  if (u.host() != this || u.hostId() == 0 || u.hostId() > units_.size()) return nullptr;
  return &units_[u.hostId() - 1];
}
SimHost::UnitRec* SimHost::unit(UnitHandle u) {
  return const_cast<UnitRec*>(static_cast<const SimHost*>(this)->unit(u));
}

// Returns a snapshot in ascending id order, so a caller may kill or add units while going through
// it, but must then check each handle again.
std::vector<UnitHandle> SimHost::living(std::optional<int> side) const {
  std::vector<UnitHandle> out;
  for (std::size_t i = 0; i < units_.size(); ++i) {
    const UnitRec& r = units_[i];
    if (r.health > 0 && (!side || r.side == *side))
      out.emplace_back(const_cast<SimHost*>(this), static_cast<std::uint32_t>(i + 1));
  }
  return out;
}

// Sides are doubles because scripts pass numbers; only a whole side from 0 to kCountedSides - 1
// has a counter. Side 0.5 or a negative side gives null.
int* SimHost::livingCounter(double side) {
  for (int s = 0; s < kCountedSides; ++s)
    if (side == s) return &livingOnSide_[s];
  return nullptr;
}

// Call it with the side the unit has at that moment, once for each change between living and not
// living.
void SimHost::countLiving(const UnitRec& r, int change) {
  if (int* n = livingCounter(r.side)) *n += change;
}

int SimHost::livingCount(int side) const {
  // The counter answers at once; other sides are counted by going through the whole list.
  if (side >= 0 && side < kCountedSides) return livingOnSide_[side];
  int n = 0;
  for (const UnitRec& r : units_) n += r.health > 0 && r.side == side;
  return n;
}

UnitHandle SimHost::placeUnit(const std::string& type, const std::string& spawnId, double side, bool titan,
                              const std::string& area) {
  UnitRec r;
  r.type = type;
  r.spawnId = spawnId;
  r.side = side;
  r.titan = titan;
  countLiving(r, +1);
  units_.push_back(std::move(r));
  // The size after the push is the new unit's id, so the first unit gets 1. The record has to be
  // in the list before enterArea, which looks it up by this handle.
  UnitHandle h(this, static_cast<std::uint32_t>(units_.size()));
  if (!area.empty()) enterArea(area, h);
  return h;
}

void SimHost::kill(UnitHandle u) {
  UnitRec* r = unit(u);
  if (!r || r->health <= 0) return;
  // Health and counter are settled before the event is raised. A second kill of the same unit
  // returns above, so it is neither counted nor reported twice.
  r->health = 0;
  countLiving(*r, -1);
  raise("onUnitDestroyed", {Value(u)});
}

// Takes a fraction, not a percentage: 1.5 is capped to 1, and 0 or less goes through kill so that
// the death is counted and reported. A dead unit cannot be revived this way.
void SimHost::setHealth(UnitHandle u, double fraction) {
  UnitRec* r = unit(u);
  if (!r || r->health <= 0) return;
  if (fraction <= 0) {
    kill(u);
    return;
  }
  r->health = std::min(1.0, fraction);
}

void SimHost::enterArea(const std::string& area, UnitHandle u) {
  UnitRec* r = unit(u);
  if (!r || r->health <= 0) return;
  areas_.insert(area);
  // insert tells whether the area is new to this unit; a unit already inside raises no second
  // entry.
  if (!r->areas.insert(area).second) return;
  raise("Tul_OnTriggerEnter", {Value(area), Value(u)});
}

// Unlike enterArea this has no health check, so a unit that died inside an area can still leave
// it. A unit that is not inside raises nothing.
void SimHost::leaveArea(const std::string& area, UnitHandle u) {
  UnitRec* r = unit(u);
  if (!r || r->areas.erase(area) == 0) return;
  raise("Tul_OnTriggerLeave", {Value(area), Value(u)});
}

SimHost::Group& SimHost::group(std::string_view name) {
  for (Group& g : groups_)
    if (g.decl.name == name) return g;
  // An unknown name does not fail: a group is made up for it and kept, so the next lookup of that
  // name finds the same one.
  groups_.push_back({synthesiseGroup(name, settings_.madeUpGroupUnits), false});
  return groups_.back();
}

std::vector<SimHost::Group*> SimHost::matchingGroups(std::string_view pattern) {
  std::vector<Group*> out;
  // A plain name gives exactly one group, made up if need be. A pattern with `*` matches only
  // groups that exist already and may give none.
  if (pattern.find('*') == std::string_view::npos) {
    out.push_back(&group(pattern));
    return out;
  }
  for (Group& g : groups_)
    if (matchPattern(pattern, g.decl.name)) out.push_back(&g);
  return out;
}

// Does not look at g.spawned, so callers that want a group placed once must check it first. In the
// preview no unit is placed, but the units are still counted and the group is still marked: 3 of
// one type and 2 of another return 5.
int SimHost::spawnGroup(Group& g) {
  int n = 0;
  for (const UnitKind& k : g.decl.units)
    for (int i = 0; i < k.count; ++i, ++n)
      if (phase_ != Phase::Preview) placeUnit(k.type, g.decl.name, g.decl.side, g.decl.titan, g.decl.area);
  g.spawned = true;
  return n;
}

void SimHost::placeStartGroups() {
  for (Group& g : groups_)
    if (isStartGroup(g.decl.name) && !g.spawned) spawnGroup(g);
}

void SimHost::recreateUnitsForBattle() {
  // Fixed before the loop, because the fresh records are appended to the same list and must not be
  // recreated in turn. With units 1 to 4 and unit 2 dead, the new ones get ids 5, 6 and 7.
  const std::size_t before = units_.size();
  for (std::size_t i = 0; i < before; ++i) {
    if (units_[i].health <= 0 || units_[i].replaced) continue;
    // Built field by field: whatever is not copied here, such as move orders, invincibility or the
    // hidden flag, starts again at its default.
    UnitRec fresh;
    fresh.type = units_[i].type;
    fresh.spawnId = units_[i].spawnId;
    fresh.side = units_[i].side;
    fresh.titan = units_[i].titan;
    fresh.areas = units_[i].areas;  // they stand where they stood; no entry is reported
    units_[i].replaced = true;
    // Set directly and not through kill: no death is reported, and the counters stay right because
    // one living unit replaces another on the same side.
    units_[i].health = 0;  // the fresh record takes its place among the living
    units_.push_back(std::move(fresh));
  }
}

void SimHost::placeArmy() {
  // The army always gets side 0 and the spawn id "PlayerArmy", by which group patterns can find
  // it.
  for (const UnitKind& k : settings_.army)
    for (int i = 0; i < k.count; ++i) placeUnit(k.type, "PlayerArmy", 0, false, "");
}

SimHost::Num SimHost::act_SpawnUnitsInternal(Text spawnId, Flag respawn, Num level, Num, Flag) {
  int total = 0;
  bool matched = false;
  for (Group* g : matchingGroups(spawnId)) {
    matched = true;
    // With respawn a group is placed again on top of the units it already has; none are removed.
    if (!respawn && g->spawned) continue;
    const int n = spawnGroup(*g);
    total += n;
    if (phase_ == Phase::Preview) spawnRequests_.push_back({g->decl.name, level, respawn, n});
  }
  // A pattern that matches no group of the map is still a request the preview shows.
  if (!matched && phase_ == Phase::Preview)
    spawnRequests_.push_back({std::string(spawnId), level, respawn, 0});
  return total;
}

void SimHost::act_RespawnUnit(Text spawnId, OptNum) {
  for (Group* g : matchingGroups(spawnId)) spawnGroup(*g);
}

// Counts the declared units of groups that have not spawned yet, living or dead units playing no
// part: a group of 5 gives 5 before its spawn and 0 after. A plain unknown name makes up a group
// here too.
SimHost::Num SimHost::act_CountSpawnUnits(Text spawnIdPattern) {
  int n = 0;
  for (Group* g : matchingGroups(spawnIdPattern))
    if (!g->spawned)
      for (const UnitKind& k : g->decl.units) n += k.count;
  return n;
}

UnitList SimHost::act_GetUnits(Text spawnIdPattern, OptText unitTypePattern, OptNum side) {
  UnitList out;
  for (UnitHandle h : living()) {
    const UnitRec& r = *unit(h);
    // An empty group pattern means every group; a group name in the type slot finds that group.
    if (!spawnIdPattern.empty() && !matchPattern(spawnIdPattern, r.spawnId)) continue;
    // The pattern may fit either the type or the spawn id; the unit is dropped only when both
    // fail.
    if (unitTypePattern && !matchPattern(*unitTypePattern, r.type) &&
        !matchPattern(*unitTypePattern, r.spawnId))
      continue;
    if (side && r.side != *side) continue;
    out.push_back(h);
  }
  return out;
}

// Compares the whole name exactly, so a `*` here is an ordinary character.
UnitList SimHost::act_GetUnitsWithSpawnId(Text spawnId) {
  UnitList out;
  for (UnitHandle h : living())
    if (unit(h)->spawnId == spawnId) out.push_back(h);
  return out;
}

UnitList SimHost::act_GetUnitsInTrigger(Text trigger, Any side) {
  UnitList out;
  const std::string area(trigger);
  for (UnitHandle h : living()) {
    const UnitRec& r = *unit(h);
    // A side that is not a number means no filter by side.
    if (r.areas.count(area) && (!side.isNumber() || r.side == side.asNumber())) out.push_back(h);
  }
  return out;
}

// These getters answer for dead units as well; a handle that names no unit gives empty text, 0 or
// false.
SimHost::Text SimHost::act_GetUnitId(Unit u) { return unit(u) ? Text(unit(u)->type) : Text(); }
SimHost::Num SimHost::act_GetUnitSide(Unit u) { return unit(u) ? unit(u)->side : 0; }
SimHost::Num SimHost::act_GetUnitHealth(Unit u) { return unit(u) ? unit(u)->health : 0; }
bool SimHost::act_GetUnitHidden(Unit u) { return unit(u) && unit(u)->hidden; }
SimHost::Text SimHost::act_GetUnitSpawnId(Unit u) { return unit(u) ? Text(unit(u)->spawnId) : Text(); }
bool SimHost::act_GetUnitIsTitan(Unit u) { return unit(u) && unit(u)->titan; }

void SimHost::giveMoveOrder(UnitRec& r, std::string_view target) {
  r.moveTarget = std::string(target);
  r.moveOrder = ++orderSerial_;  // a later order replaces the earlier one, also one under way
  // The id comes from the record's place in the list, so r must be an element of units_ and never
  // a copy.
  movers_.push_back(static_cast<std::uint32_t>(&r - units_.data()) + 1);
}

// Hands over the ids in the order the orders were given and empties the list. A unit ordered twice
// appears twice, and one may have died since its order.
std::vector<UnitHandle> SimHost::takeMovers() {
  std::vector<UnitHandle> out;
  for (std::uint32_t id : movers_) out.emplace_back(this, id);
  movers_.clear();
  return out;
}

void SimHost::act_GiveNamedUnitMoveOrder(Text spawnId, Text target) {
  for (UnitHandle h : living())
    if (matchPattern(spawnId, unit(h)->spawnId)) giveMoveOrder(*unit(h), target);
}

void SimHost::act_GiveUnitMoveOrder(Any u, Text target) {
  if (u.isText()) {
    act_GiveNamedUnitMoveOrder(u.asText(), target);  // a group name where a unit is expected
  } else if (UnitRec* r = unit(u.asUnit()); r && r->health > 0) {
    giveMoveOrder(*r, target);
  }
}

void SimHost::act_SetUnitStandGuard(Unit u, Flag flag) {
  if (UnitRec* r = unit(u)) r->standGuard = flag;
}
void SimHost::act_SetUnitStandGround(Unit u, Flag flag) {
  if (UnitRec* r = unit(u)) r->standGuard = flag;
}
void SimHost::act_SetUnitInert(Unit u, Flag flag) {
  if (UnitRec* r = unit(u)) r->inert = flag;
}
void SimHost::act_SwitchSide(Unit u, Num side) {
  UnitRec* r = unit(u);
  if (!r) return;
  // The unit leaves the old side's counter before the change and joins the new one's after it; a
  // dead unit changes side without touching either.
  if (r->health > 0) countLiving(*r, -1);
  r->side = side;
  if (r->health > 0) countLiving(*r, +1);
}
void SimHost::act_EnableInvincibility(Unit u) {
  if (UnitRec* r = unit(u)) r->invincible = true;
}
void SimHost::act_DisableInvincibility(Unit u) {
  if (UnitRec* r = unit(u)) r->invincible = false;
}
void SimHost::act_EnableAttackDamage(Unit u) {
  if (UnitRec* r = unit(u)) r->noDamage = false;
}
void SimHost::act_DisableAttackDamage(Unit u) {
  if (UnitRec* r = unit(u)) r->noDamage = true;
}
void SimHost::act_KillUnit(Unit u, OptFlag) { kill(u); }
// The amounts are ignored: any radial damage kills the unit outright.
void SimHost::act_RadialDamageUnit(Unit u, Num, Num, Num) { kill(u); }
void SimHost::act_HideDeadUnit(Unit u) {
  if (UnitRec* r = unit(u)) r->hidden = true;
}
void SimHost::act_AddAssassinationTarget(Unit u) {
  if (UnitRec* r = unit(u)) r->assassinationTarget = true;
}

// Spell and level must both match exactly; a cast at level 2 does not answer for level 1.
bool SimHost::act_GetSpellCast(Text spell, Num level) {
  return casts_.count({std::string(spell), level}) > 0;
}

// ---- camera, movies -----------------------------------------------------------------------------------

void SimHost::act_PlayCameraAnimation(Text camera) {
  std::string name(camera);
  schedule(now_ + settings_.cameraSeconds, [this, name] { raise("onCameraAnimationFinish", {Value(name)}); });
}

void SimHost::startMovie(const std::string& path) {
  const std::uint64_t serial = ++movieSerial_;
  movies_[path] = serial;
  schedule(now_ + settings_.movieSeconds, [this, path, serial] {
    auto it = movies_.find(path);
    // If the same movie was started again or closed meanwhile, this timer belongs to an earlier
    // showing and must not end the present one.
    if (it == movies_.end() || it->second != serial) return;
    endMovie(path);
  });
}

void SimHost::endMovie(const std::string& path) {
  // Erased before the event is raised, so a replay started in response keeps its own entry.
  movies_.erase(path);
  raise("onSwfMovieEnd", {Value(path)});
}

void SimHost::act_PlaySwfMovie(Text movie) { startMovie(std::string(movie)); }
void SimHost::act_PlayTutorialMovieOnUnit(Text movie, Unit u) {
  if (unit(u)) startMovie(std::string(movie));  // on "no unit": recorded, nothing shows
}
void SimHost::act_PlayTutorialMovie(Text movie) { startMovie(std::string(movie)); }
// Closing raises no onSwfMovieEnd; the timer still pending finds its entry gone and does nothing.
void SimHost::act_CloseTutorialMovie(OptText movie) {
  if (movie)
    movies_.erase(std::string(*movie));
  else
    movies_.clear();
}

// ---- dialogue and message boxes -------------------------------------------------------------------------

void SimHost::showLine(Line line) {
  line.serial = ++lineSerial_;
  // One line shows at a time; later ones wait in order of arrival.
  if (current_) {
    waitingLines_.push_back(std::move(line));
    return;
  }
  current_ = std::move(line);
  startLine();
}

// Needs current_ to be set. An Eternal line gets no timer and stays until something calls
// closeDialogue.
void SimHost::startLine() {
  const std::uint64_t serial = current_->serial;
  std::optional<double> after;
  if (current_->kind == LineKind::Timed) after = settings_.dialogueSeconds;
  if (current_->kind == LineKind::Dismiss) after = settings_.autoDismissSeconds;
  if (after) {
    schedule(now_ + *after, [this, serial] {
      if (current_ && current_->serial == serial) closeDialogue();
    });
  }
}

void SimHost::closeDialogue() {
  if (!current_) return;
  Line done = std::move(*current_);
  current_.reset();
  raise("onTalkingHeadFinish", {Value(done.text)});
  // The callback is queued, not called here, and only after the finish event has been raised.
  if (done.callback) pending_.push_back({functionName(done.callback), {}, done.callback});
  if (!waitingLines_.empty()) {
    current_ = std::move(waitingLines_.front());
    waitingLines_.pop_front();
    // The time on screen counts from here, so waiting in the queue does not shorten it.
    startLine();
  }
}

void SimHost::act_ShowDialog(Text, Text text, OptAny extra) {
  // A function as the third argument is called when the line closes; any other value has no effect.
  Function cb = extra && extra->isFunction() ? extra->asFunction() : Function();
  // The 0 is a placeholder; showLine gives the line its serial.
  showLine({0, std::string(text), LineKind::Timed, cb});
}
void SimHost::act_ShowDialogInPosition(Text, Text text, Text) {
  showLine({0, std::string(text), LineKind::Timed, {}});
}
void SimHost::act_ShowDialogEternal(Text, Text text) {
  showLine({0, std::string(text), LineKind::Eternal, {}});
}
void SimHost::act_ShowDialogEternalInPosition(Text, Text text, Text) {
  showLine({0, std::string(text), LineKind::Eternal, {}});
}
void SimHost::act_ShowDialogDismiss(Text, Text text) {
  showLine({0, std::string(text), LineKind::Dismiss, {}});
}
void SimHost::act_ShowDialogDismissInPosition(Text, Text text, Text) {
  showLine({0, std::string(text), LineKind::Dismiss, {}});
}
void SimHost::act_HideDialog() { closeDialogue(); }

void SimHost::act_ScriptShowMessageBox(Text, Text) {
  const std::uint64_t id = ++boxSerial_;
  openBoxes_.push_back(id);
  // Without this setting a box stays open until closeMessageBox is called.
  if (settings_.autoBoxCloseSeconds) {
    schedule(now_ + *settings_.autoBoxCloseSeconds, [this, id] {
      auto it = std::find(openBoxes_.begin(), openBoxes_.end(), id);
      // The box was already closed by hand, and its finish has been reported.
      if (it == openBoxes_.end()) return;
      openBoxes_.erase(it);
      raise("Tul_MessageBoxFinished", {Value(static_cast<double>(id))});
    });
  }
}

// Closes the oldest open box first; with none open nothing is raised.
void SimHost::closeMessageBox() {
  if (openBoxes_.empty()) return;
  const std::uint64_t id = openBoxes_.front();
  openBoxes_.pop_front();
  raise("Tul_MessageBoxFinished", {Value(static_cast<double>(id))});
}

// ---- clock --------------------------------------------------------------------------------------------

SimHost::Num SimHost::act_ScriptGetTime() {
  // Stops a script that keeps running timer callbacks within one Tul_Timer call. The message
  // spells out its number, so change it together with kRunawayLimit.
  if (timerCallbacksThisCall() > kRunawayLimit)
    throw RunawayStop{"runaway: a Tul_Timer call ran more than 100000 timer callbacks; run stopped"};
  return now_;
}

}  // namespace bs::sim
