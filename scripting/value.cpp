/*
 * Reads units through their host, and copies, moves, releases, compares and prints the values
 * scripts pass around. A value is a kind tag beside storage its payloads share, so texts,
 * functions and lists are constructed and destroyed by hand in place, and the tag must always
 * match what the storage holds. The unit readers here ask the host on each call instead of
 * caching. Printing appends to a string the caller owns, and the str functions wrap that with a
 * fresh one.
 */
#include "scripting/value.hpp"

#include <charconv>
#include <cmath>

#include "scripting/host.hpp"

namespace bs {

// ---- units ------------------------------------------------------------------------------------------

void UnitHandle::noUnit(std::string_view key) {
  throw ScriptError("attempt to read '" + std::string(key) + "' of no unit");
}

// Returns a copy because the host's text lasts only until the next operation; spawnId does the
// same.
std::string UnitHandle::id() const {
  require("id");
  return std::string(HostCall(*host_)->GetUnitId(*this));
}
double UnitHandle::health() const {
  require("health");
  return HostCall(*host_)->GetUnitHealth(*this);
}
bool UnitHandle::hidden() const {
  require("hidden");
  return HostCall(*host_)->GetUnitHidden(*this);
}
std::string UnitHandle::spawnId() const {
  require("spawnId");
  return std::string(HostCall(*host_)->GetUnitSpawnId(*this));
}
bool UnitHandle::isTitan() const {
  require("isTitan");
  return HostCall(*host_)->GetUnitIsTitan(*this);
}

// Keys match exactly, case included, and an unknown one throws instead of reading as nil.
Value UnitHandle::get(std::string_view key) const {
  if (key == "id") return id();
  if (key == "side") return side();
  if (key == "attacker") return attacker();
  if (key == "defender") return defender();
  if (key == "health") return health();
  if (key == "alive") return alive();
  if (key == "hidden") return hidden();
  if (key == "spawnId") return spawnId();
  if (key == "isTitan") return isTitan();
  throw ScriptError("Key " + std::string(key) + " not defined for Units");
}

void UnitHandle::set(std::string_view, const Value&) const { throw ScriptError("Cannot assign to units"); }

// No unit prints as nil instead of throwing, unlike the property readers.
void UnitHandle::appendTo(std::string& out) const {
  if (!valid()) {
    out += "nil";
    return;
  }
  // The host's texts go straight into the line, read one at a time (each is valid until the next
  // operation).
  using namespace std::string_view_literals;
  out += "[Unit '"sv;
  out += HostCall(*host_)->GetUnitId(*this);
  out += "' side:"sv;
  appendNumber(out, toInteger<int>(HostCall(*host_)->GetUnitSide(*this)));
  out += " spawnId:'"sv;
  out += HostCall(*host_)->GetUnitSpawnId(*this);
  out += "']"sv;
}

std::string UnitHandle::str() const {
  std::string s;
  appendTo(s);
  return s;
}

// ---- functions --------------------------------------------------------------------------------------

void Function::callOfNil() { throw ScriptError("attempt to call a nil value"); }

// ---- values -----------------------------------------------------------------------------------------

Value::Value(const UnitList& units) : kind_(Kind::List) {
  auto list = std::make_shared<std::vector<Value>>();
  list->reserve(units.size());
  for (const UnitHandle& u : units) list->emplace_back(u);
  // Built last: if an allocation above throws, the constructor has not finished, so no destructor
  // runs on a list that was never made.
  new (&l_) List(std::move(list));
}

// Constructs into raw storage, so this value must hold no live text, function or list beforehand.
// It neither sets kind_ nor copies plain payloads; both are left to the caller.
void Value::copyHeld(const Value& o) {
  switch (o.kind_) {
    case Kind::Text:
      new (&s_) std::string(o.s_);
      break;
    case Kind::Function:
      new (&f_) Function(o.f_);
      break;
    case Kind::List:
      new (&l_) List(o.l_);
      break;
    default:
      break;
  }
}

// A text or a list moved from keeps its kind, holding what its kind's own move leaves behind. A
// function moved from is nil, "no value", as the empty Function it would hold is everywhere else.
void Value::moveHeld(Value& o) {
  switch (o.kind_) {
    case Kind::Text:
      new (&s_) std::string(std::move(o.s_));
      break;
    case Kind::Function:
      new (&f_) Function(std::move(o.f_));
      // The emptied Function is destroyed here, so the tag must change with it: left as Function,
      // a later dropHeld would destroy it a second time.
      o.f_.~Function();
      o.kind_ = Kind::Nil;
      break;
    case Kind::List:
      new (&l_) List(std::move(o.l_));
      break;
    default:
      break;
  }
}

// Equal kinds assign in place, which lets a text reuse its buffer; everything else goes through a
// full copy.
void Value::assignHeld(const Value& o) {
  if (kind_ == o.kind_) {
    switch (kind_) {
      case Kind::Text:
        s_ = o.s_;
        return;
      case Kind::Function:
        f_ = o.f_;
        return;
      case Kind::List:
        l_ = o.l_;
        return;
      default:
        break;
    }
  }
  // A copy first: `o` may live inside what this value lets go of (an element of its own list).
  Value copy(o);
  *this = std::move(copy);
}

void Value::dropHeld() {
  switch (kind_) {
    case Kind::Text:
      s_.~basic_string();
      break;
    case Kind::Function:
      f_.~Function();
      break;
    case Kind::List:
      l_.~List();
      break;
    default:
      break;
  }
  // With the tag at Nil, a second call finds nothing to destroy.
  kind_ = Kind::Nil;
}

const std::string Value::kNoText;

// Never fails: another kind, or a list whose pointer was moved away, reads as one shared empty
// vector.
const std::vector<Value>& Value::asList() const {
  static const std::vector<Value> empty;
  return isList() && l_ ? *l_ : empty;
}

void appendNumber(std::string& out, double n) {
  // Sides, counts and levels: one digit, the commonest case of all.
  if (n >= 0 && n < 10 && n == static_cast<int>(n)) {
    out += static_cast<char>('0' + static_cast<int>(n));
    return;
  }
  char buf[32];
  // Whole numbers of up to 14 digits print as integers, which is what %.14g gives them too.
  if (n == std::floor(n) && std::fabs(n) < 1e14) {
    // The 1e14 bound keeps this cast in range and infinities out; NaN already failed the floor
    // test.
    auto r = std::to_chars(buf, buf + sizeof buf, static_cast<long long>(n));
    if (n == 0 && std::signbit(n)) out += '-';
    out.append(buf, r.ptr);
    return;
  }
  if (std::isnan(n)) {
    out += std::signbit(n) ? "-nan" : "nan";
    return;
  }
  if (std::isinf(n)) {
    out += n < 0 ? "-inf" : "inf";
    return;
  }
  // Fourteen significant digits: 0.1 + 0.2 prints as 0.3, and 1e14 as 1e+14. The longest result is
  // 21 characters, so the buffer cannot run out.
  auto r = std::to_chars(buf, buf + sizeof buf, n, std::chars_format::general, 14);
  out.append(buf, r.ptr);
}

std::string numberString(double n) {
  std::string s;
  appendNumber(s, n);
  return s;
}

void Value::appendTo(std::string& out) const {
  switch (kind()) {
    case Kind::Nil:
      out += "nil";
      break;
    case Kind::Bool:
      out += b_ ? "true" : "false";
      break;
    case Kind::Number:
      appendNumber(out, n_);
      break;
    case Kind::Text:
      out += s_;
      break;
    case Kind::Function:
      out += "function: ";
      out += f_.name();
      break;
    case Kind::Unit:
      u_.appendTo(out);
      break;
    case Kind::List:
      out += "table";
      break;
  }
}

std::string Value::str() const {
  std::string s;
  appendTo(s);
  return s;
}

// Kinds must agree first, so the number 1 never equals the text "1". NaN differs from itself.
bool operator==(const Value& a, const Value& b) {
  if (a.kind() != b.kind()) return false;
  switch (a.kind()) {
    case Value::Kind::Nil:
      return true;
    case Value::Kind::Bool:
      return a.b_ == b.b_;
    case Value::Kind::Number:
      return a.n_ == b.n_;
    case Value::Kind::Text:
      return a.s_ == b.s_;
    case Value::Kind::Function:
      return a.f_ == b.f_;
    case Value::Kind::Unit:
      return a.u_ == b.u_;
    case Value::Kind::List:
      // Compares contents through this same operator, not identity: two lists built separately
      // from the same units are equal.
      return a.asList() == b.asList();
  }
  return false;
}

}  // namespace bs
