// The base every level script derives from. Through it a level calls library functions and host
// operations by their own names, defines handlers by name, and passes its member functions, library
// functions and host operations as callbacks:
//
//   define(handler::onDeployStart, &MyLevel::onDeployStart);
//   define("spawnwave1", &MyLevel::spawnwave1);
//   AddTimer(1, SetFightButtonEnabled, true);
//   AddTimer(300, Lose);
//   AddTimer(2, &MyLevel::spawnwave1);
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "scripting/bind.hpp"
#include "scripting/handlers.hpp"
#include "scripting/host.hpp"
#include "scripting/library.hpp"
#include "scripting/script_state.hpp"
#include "scripting/value.hpp"

namespace bs {

class Level;

namespace detail {
template <class T>
struct IsBound : std::false_type {};

// The print forms of what levels pass to print, written without building Values first.
inline void appendPrintForm(std::string& out, const char* s) { out += s; }
inline void appendPrintForm(std::string& out, std::string_view s) { out += s; }
inline void appendPrintForm(std::string& out, const std::string& s) { out += s; }
inline void appendPrintForm(std::string& out, bool b) { out += b ? "true" : "false"; }
inline void appendPrintForm(std::string& out, std::nullptr_t) { out += "nil"; }
inline void appendPrintForm(std::string& out, const UnitHandle& u) { u.appendTo(out); }
inline void appendPrintForm(std::string& out, const Value& v) { v.appendTo(out); }
template <class T, std::enable_if_t<std::is_arithmetic_v<T> && !std::is_same_v<T, bool>, int> = 0>
void appendPrintForm(std::string& out, T n) {
  appendNumber(out, static_cast<double>(n));
}
template <class T>
void appendPrintForm(std::string& out, const std::optional<T>& o) {
  if (o)
    appendPrintForm(out, *o);
  else
    out += "nil";
}
}  // namespace detail

// What a level's callable member holds: the level and the name it is called by. Kept with its level:
// a member is not copied out of it.
class BoundName {
 public:
  BoundName(Level* level, const char* name) : level_(level), name_(name) {}
  BoundName(const BoundName&) = delete;
  BoundName& operator=(const BoundName&) = delete;
  const char* name() const { return name_; }

 protected:
  Level* level_;
  const char* name_;
};

// A library function or host operation as a member of the level: callable by its name, and
// convertible to a Function with identity wherever a callback is wanted. It adds no constructor to
// its base, so the level's hundred and sixty members cost no function of their own in every file
// that includes the level.
template <auto M>
struct Bound : BoundName {
  template <class... A>
  decltype(auto) operator()(A&&... a) const;
  operator Function() const;
  Function fn() const { return *this; }

 private:
  using Traits = detail::MemFn<decltype(M)>;
  using Target = typename Traits::Class;
  Target* target() const;
};

namespace detail {
template <auto M>
struct IsBound<Bound<M>> : std::true_type {};

// The library functions that take a callback, each with the check of what it is handed, made where it
// is called: a function that cannot take what the library will call it with does not compile. The
// other members take none.
template <auto M>
struct Callbacks {
  template <class... A>
  static constexpr bool pass() {
    return true;
  }
};
// (area, enter, leave)
template <>
struct Callbacks<&Library::SetTriggerCallbacks> {
  template <class... A>
  static constexpr bool pass() {
    using handler::call::Trigger, handler::detail::passesAt;
    return passesAt<Trigger, 1, A...>() && passesAt<Trigger, 2, A...>();
  }
};
// (delay, fn, arguments for fn...)
template <>
struct Callbacks<&Library::AddVisualTimer> {
  template <class... A>
  static constexpr bool pass() {
    return handler::detail::passesWithRest<handler::call::Timer, 1, A...>();
  }
};
// (title, text, fn, arguments for fn...)
template <>
struct Callbacks<&Library::ShowMessageBox> {
  template <class... A>
  static constexpr bool pass() {
    return handler::detail::passesWithRest<handler::call::MessageBox, 2, A...>();
  }
};
// (title, text, title, text, ..., fn, arguments for fn...)
template <>
struct Callbacks<&Library::ShowMessageBoxes> {
  template <class... A>
  static constexpr bool pass() {
    return handler::detail::passesWithRest<handler::call::MessageBox,
                                           handler::detail::chainCallbackAt<A...>(), A...>();
  }
};
}  // namespace detail

class Level {
 public:
  virtual ~Level();
  Level(const Level&) = delete;
  Level& operator=(const Level&) = delete;

  ScriptState& state() const { return state_; }
  Host& host() const { return host_; }
  Library& library() const { return lib_; }

  template <class T>
  T* target() const {
    if constexpr (std::is_same_v<T, Host>)
      return &host_;
    else
      return &lib_;
  }

  // What a level passes where a value is wanted: its member functions and the library's and host's
  // functions become Functions with identity, everything else a Value. A text literal goes on as a
  // pointer and a number, truth value, pointer or nil by value: the calls behind are made once per
  // kind of argument, not once per literal's length or per variable's constness.
  template <class X>
  decltype(auto) adapt(X&& x) {
    using D = std::remove_cvref_t<X>;
    if constexpr (std::is_member_function_pointer_v<D>) {
      using C = typename detail::MemFn<D>::Class;
      static_assert(std::is_base_of_v<Level, C>, "only a level's own member functions are callbacks");
      return bindRuntimeMember(static_cast<C*>(this), x, nullptr);
    } else if constexpr (detail::IsBound<D>::value) {
      return x.fn();
    } else if constexpr (std::is_array_v<D>) {
      return static_cast<const std::remove_extent_t<D>*>(x);
    } else if constexpr (std::is_scalar_v<D>) {
      return D(x);
    } else {
      return std::forward<X>(x);
    }
  }
  template <class X>
  Value toValue(X&& x) {
    return Value(adapt(std::forward<X>(x)));
  }
  // A callback the check has let through, as the Function it is (a Value: the one it holds, if any).
  template <class X>
  Function toFunction(X&& x) {
    if constexpr (std::is_same_v<std::remove_cvref_t<X>, Value>)
      return x.asFunction();
    else
      return Function(adapt(std::forward<X>(x)));
  }

 protected:
  Level();

  // Puts a handler (or any function) into the state's namespace under `name`, replacing what stood
  // there. Allowed at any time: from the constructor (load) or later from inside a handler.
  template <class F>
  void define(std::string_view name, F&& fn) {
    using Named = handler::call::Named;
    if constexpr (Named::check<std::remove_cvref_t<F>, Named::Signature>())
      defineChecked(name, std::forward<F>(fn));
  }
  // A handler of the contract (handlers.def) by its typed name: a misspelt name does not compile, nor
  // a function whose parameters cannot take the handler's arguments.
  template <handler::Tag H, class F>
  void define(H, F&& fn) {
    if constexpr (H::template check<std::remove_cvref_t<F>, typename H::Signature>())
      defineChecked(H::name, std::forward<F>(fn));
  }
  void undefine(const char* name) { state_.define(name, Function()); }
  template <handler::Tag H>
  void undefine(H) {
    undefine(H::name);
  }

  // The standard functions scripts have beside the library.
  std::int64_t random(std::int64_t lo, std::int64_t hi) { return state_.random_.integer(lo, hi); }
  std::int64_t random(std::int64_t n) { return state_.random_.integer(1, n); }
  double random() { return state_.random_.fraction(); }
  void randomseed(std::int64_t seed) { state_.random_.seed(static_cast<std::uint64_t>(seed)); }
  std::int64_t wallclock() const { return state_.wallClock(); }

  static constexpr std::nullptr_t nil = nullptr;

 private:
  static Function named(Function fn, const char* name);
  // The state whose level this is: the one being built on this thread.
  static ScriptState& constructingState();
  template <class F>
  void defineChecked(std::string_view name, F&& fn) {
    // The function keeps its name for traces, so the name is kept by the state, not the caller.
    const char* kept = state_.intern(name);
    state_.define(kept, named(toFunction(std::forward<F>(fn)), kept));
  }
  ScriptState& state_;
  Host& host_;
  Library& lib_;

 public:
  // ---- the host operations, by their own names ----
#define HOST_OP(Result, Name, Params, Names) Bound<&Host::Name> Name{{this, #Name}};
#include "scripting/host_ops.def"
#undef HOST_OP

  // ---- the library ----
  // AddTimer and print are on every hot path of a level: they build their arguments in place. Handed
  // on as a function (a callback, a handler) each is the library's own, which takes its arguments as
  // they come (`binds`).
  struct TimerAdder {
    static constexpr auto binds = &Library::AddTimer;
    Level* level;
    template <class D, class F, class... P>
    TimerRecord operator()(D&& delay, F&& fn, P&&... params) const {
      using N = std::remove_cvref_t<D>;
      if constexpr (!handler::call::Timer::check<std::remove_cvref_t<F>,
                                                 void(handler::detail::KindOf<P>...)>())
        return {};
      else if constexpr (std::is_arithmetic_v<N> && !std::is_same_v<N, bool>)
        return level->lib_.AddTimerWithSeconds(static_cast<double>(delay),
                                               level->toFunction(std::forward<F>(fn)),
                                               level->adapt(std::forward<P>(params))...);
      else
        return level->lib_.AddTimerWith(level->toValue(std::forward<D>(delay)),
                                        level->toFunction(std::forward<F>(fn)),
                                        level->adapt(std::forward<P>(params))...);
    }
    // No callback at all: refused as nil is, by the check AddVisualTimer's missing callback meets.
    template <class D>
    TimerRecord operator()(D&&) const {
      handler::detail::passesWithRest<handler::call::Timer, 1, D>();
      return {};
    }
    operator Function() const { return bindMember<binds>(&level->lib_, "AddTimer"); }
  } AddTimer{this};
  struct Printer {
    static constexpr auto binds = &Library::print;
    Level* level;
    template <class... P>
    void operator()(const P&... parts) const {
      std::string& out = level->lib_.line();
      bool first = true;
      ((first ? (void)(first = false) : (void)(out += ' '), detail::appendPrintForm(out, parts)), ...);
      level->lib_.writeLine();
    }
    operator Function() const { return bindMember<binds>(&level->lib_, "print"); }
  } print{this};
  Bound<&Library::AddVisualTimer> AddVisualTimer{{this, "AddVisualTimer"}};
  Bound<static_cast<void (Library::*)(const Value&)>(&Library::CancelTimer)> CancelTimerByFunction{
      {this, "CancelTimer"}};
  Bound<&Library::CancelAllTimers> CancelAllTimers{{this, "CancelAllTimers"}};
  void CancelTimer(TimerRecord record) { lib_.CancelTimer(record); }
  template <class F, class = std::enable_if_t<!std::is_same_v<std::remove_cvref_t<F>, TimerRecord>>>
  void CancelTimer(F&& fn) {
    // A timer holds a function, never a name or another value: those would cancel nothing.
    if constexpr (handler::call::Cancel::cancels<std::remove_cvref_t<F>>())
      lib_.CancelTimer(toValue(std::forward<F>(fn)));
  }

  Bound<&Library::ShowMessageBox> ShowMessageBox{{this, "ShowMessageBox"}};
  Bound<&Library::ShowMessageBoxes> ShowMessageBoxes{{this, "ShowMessageBoxes"}};
  Bound<&Library::showMessageBoxesFrom> showMessageBoxesFrom{{this, "_ShowMessageBoxes"}};

  Bound<&Library::SetTriggerCallbacks> SetTriggerCallbacks{{this, "SetTriggerCallbacks"}};
  Bound<&Library::DisableTrigger> DisableTrigger{{this, "DisableTrigger"}};
  Bound<&Library::triggerTable> triggerTable{{this, "_GetTriggerTable"}};
  Bound<&Library::CountUnitsInTrigger> CountUnitsInTrigger{{this, "CountUnitsInTrigger"}};
  Bound<&Library::CountDefendersInTrigger> CountDefendersInTrigger{{this, "CountDefendersInTrigger"}};
  Bound<&Library::CountAttackersInTrigger> CountAttackersInTrigger{{this, "CountAttackersInTrigger"}};
  Bound<&Library::CheckUnitsInTrigger> CheckUnitsInTrigger{{this, "CheckUnitsInTrigger"}};
  Bound<&Library::CheckDefendersInTrigger> CheckDefendersInTrigger{{this, "CheckDefendersInTrigger"}};
  Bound<&Library::CheckAttackersInTrigger> CheckAttackersInTrigger{{this, "CheckAttackersInTrigger"}};

  Bound<&Library::SpawnUnits> SpawnUnits{{this, "SpawnUnits"}};
  Bound<&Library::RespawnUnits> RespawnUnits{{this, "RespawnUnits"}};
  Bound<&Library::SpawnPlayerUnits> SpawnPlayerUnits{{this, "SpawnPlayerUnits"}};
  Bound<&Library::SwitchBarricadesToAttacker> SwitchBarricadesToAttacker{
      {this, "SwitchBarricadesToAttacker"}};
  Bound<&Library::SwitchBarricadesToDefender> SwitchBarricadesToDefender{
      {this, "SwitchBarricadesToDefender"}};
  Bound<&Library::SwitchSideToPlayer> SwitchSideToPlayer{{this, "SwitchSideToPlayer"}};
  Bound<&Library::ForceGiveMoveOrder> ForceGiveMoveOrder{{this, "ForceGiveMoveOrder"}};
  static bool startswith(std::string_view text, std::string_view prefix) {
    return Library::startswith(text, prefix);
  }
  static bool endswith(std::string_view text, std::string_view suffix) {
    return Library::endswith(text, suffix);
  }

  Bound<&Library::CreateRandomisedListOfThings> CreateRandomisedListOfThings{
      {this, "CreateRandomisedListOfThings"}};
  Bound<&Library::AddToRandomisedListOfThings> AddToRandomisedListOfThings{
      {this, "AddToRandomisedListOfThings"}};
  Bound<&Library::GetRandomisedRandomThing> GetRandomisedRandomThing{{this, "GetRandomisedRandomThing"}};
  Bound<&Library::GetSizeOfRandomisedList> GetSizeOfRandomisedList{{this, "GetSizeOfRandomisedList"}};

  Bound<&Library::SetArmyBalanceSystemLevel> SetArmyBalanceSystemLevel{{this, "SetArmyBalanceSystemLevel"}};
  Bound<&Library::GetArmyBalanceSystemValue> GetArmyBalanceSystemValue{{this, "GetArmyBalanceSystemValue"}};
  Bound<&Library::GetArmyBalanceEasy> GetArmyBalanceEasy{{this, "GetArmyBalanceEasy"}};
  Bound<&Library::GetArmyBalanceNormal> GetArmyBalanceNormal{{this, "GetArmyBalanceNormal"}};
  Bound<&Library::GetArmyBalanceHard> GetArmyBalanceHard{{this, "GetArmyBalanceHard"}};
  Bound<&Library::OppositionSizeControl_SetUp> OppositionSizeControl_SetUp{
      {this, "OppositionSizeControl_SetUp"}};
  Bound<&Library::OppositionSizeControl_onUnitDestroyed> OppositionSizeControl_onUnitDestroyed{
      {this, "OppositionSizeControl_onUnitDestroyed"}};
};

template <auto M>
typename Bound<M>::Target* Bound<M>::target() const {
  return level_->template target<Target>();
}

template <auto M>
template <class... A>
decltype(auto) Bound<M>::operator()(A&&... a) const {
  if constexpr (!detail::Callbacks<M>::template pass<std::remove_cvref_t<A>...>()) {
    return;  // the check has said why
  } else if constexpr (Traits::takesArgs) {
    const Value args[sizeof...(A) + 1] = {level_->toValue(std::forward<A>(a))..., Value()};
    return (target()->*M)(Args(args, sizeof...(A)));
  } else if constexpr (std::is_same_v<Target, Host>) {
    const HostCall operation(*target());
    return detail::callWithDefaults<M>(&operation.host(), level_->adapt(std::forward<A>(a))...);
  } else {
    return detail::callWithDefaults<M>(target(), level_->adapt(std::forward<A>(a))...);
  }
}

template <auto M>
Bound<M>::operator Function() const {
  return bindMember<M>(target(), name_);
}

}  // namespace bs
