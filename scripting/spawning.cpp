// Spawning wrappers over the host's single spawning operation, the one-line shortcuts, the default
// death handler and the two text functions.
#include "scripting/host.hpp"
#include "scripting/library.hpp"

namespace bs {

namespace {
// A level that is no value (omitted, or a level global never set) becomes the given default; an
// explicit 0 or false is passed on unchanged.
double orDefault(const Value& v, double otherwise) { return v.isNil() ? otherwise : v.asNumber(); }
}  // namespace

int Library::SpawnUnits(std::string_view spawnId, const Value& level, const Value& aggroOverride,
                        const Value& applyBuffs) {
  detail::enterScripts();
  return toInteger<int>(host_->SpawnUnitsInternal(spawnId, false, orDefault(level, -1),
                                                  orDefault(aggroOverride, 0),
                                                  applyBuffs.isNil() ? true : applyBuffs.truthy()));
}

int Library::RespawnUnits(std::string_view spawnId, const Value& level, const Value& aggroOverride) {
  detail::enterScripts();
  return toInteger<int>(
      host_->SpawnUnitsInternal(spawnId, true, orDefault(level, -1), orDefault(aggroOverride, -1), true));
}

void Library::SwitchBarricadesToAttacker() {
  detail::enterScripts();
  host_->SwitchBarricades(true);
}
void Library::SwitchBarricadesToDefender() {
  detail::enterScripts();
  host_->SwitchBarricades(false);
}
void Library::SwitchSideToPlayer(UnitHandle unit) {
  detail::enterScripts();
  host_->SwitchSide(unit, 0);
}

void Library::ForceGiveMoveOrder(const Value& target) {
  detail::enterScripts();
  host_->ClearTargetCircles(std::nullopt);
  host_->AddTargetCircle(target);
}

void Library::onUnitDestroyed(UnitHandle unit) {
  std::string& out = line();
  out += "Unit Destroyed: ";
  out += ' ';
  unit.appendTo(out);
  writeLine();
}

bool Library::startswith(std::string_view text, std::string_view prefix) { return text.starts_with(prefix); }
bool Library::endswith(std::string_view text, std::string_view suffix) { return text.ends_with(suffix); }

}  // namespace bs
