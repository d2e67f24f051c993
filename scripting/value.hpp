// The dynamic values of the script contract: what timer callbacks, print, randomised lists and
// message-box chains carry, and the callable with identity that levels pass as callbacks.
#pragma once

#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "scripting/host_call.hpp"
#include "scripting/to_integer.hpp"

namespace bs {

class Host;
class Value;
class Function;
using Args = std::span<const Value>;

// A function written in place (a lambda): an object with one call operator, neither a Function nor a
// Value. Function holds one as its body, and Value takes one as the Function it makes.
template <class F>
concept WrittenInPlace = std::is_class_v<std::decay_t<F>> && !std::is_same_v<std::decay_t<F>, Function> &&
                         !std::is_same_v<std::decay_t<F>, Value> && requires {
  &std::decay_t<F>::operator();
};

// Every script error (bad AddTimer argument, unknown unit property, unit write, calling no function).
// It unwinds to the host's call into the script state, which reports it and carries on.
class ScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The host's value for one unit. An empty handle is "no unit" (the first of an empty unit list); it
// reaches host operations as such, and reading its properties is a script error.
class UnitHandle {
 public:
  UnitHandle() = default;
  UnitHandle(Host* host, std::uint32_t id) : host_(host), id_(id) {}

  bool valid() const { return host_ != nullptr && id_ != 0; }
  explicit operator bool() const { return valid(); }
  std::uint32_t hostId() const { return id_; }
  Host* host() const { return host_; }

  // Read afresh from the host at every call: nothing is cached. `side` is read on every crossing and
  // by most callbacks, so it is inline (with the host's class, in host.hpp).
  std::string id() const;
  inline int side() const;
  bool attacker() const { return side() == 0; }
  bool defender() const { return side() == 1; }
  double health() const;
  bool alive() const { return health() > 0; }
  bool hidden() const;
  std::string spawnId() const;
  bool isTitan() const;

  // Dynamic reads and writes, with the contract's fixed errors.
  Value get(std::string_view key) const;
  [[noreturn]] void set(std::string_view key, const Value& value) const;

  // Reading `key` of "no unit" is a script error.
  void require(std::string_view key) const {
    if (!valid()) [[unlikely]]
      noUnit(key);
  }
  [[noreturn]] static void noUnit(std::string_view key);

  // "[Unit '<id>' side:<side> spawnId:'<spawnId>']"
  std::string str() const;
  void appendTo(std::string& out) const;

  friend bool operator==(const UnitHandle& a, const UnitHandle& b) {
    return a.id_ == b.id_ && (a.id_ == 0 || a.host_ == b.host_);
  }

 private:
  Host* host_ = nullptr;
  std::uint32_t id_ = 0;
};

// A list of unit handles as host queries return it. `at` and `first` answer "no unit" past the end,
// as indexing an empty list does in a script.
class UnitList {
 public:
  UnitList() = default;
  explicit UnitList(std::vector<UnitHandle> units) : units_(std::move(units)) {}
  std::size_t size() const { return units_.size(); }
  bool empty() const { return units_.empty(); }
  UnitHandle at(std::size_t i) const { return i < units_.size() ? units_[i] : UnitHandle{}; }
  UnitHandle first() const { return at(0); }
  UnitHandle operator[](std::size_t i) const { return at(i); }
  auto begin() const { return units_.begin(); }
  auto end() const { return units_.end(); }
  void push_back(UnitHandle u) { units_.push_back(u); }
  const std::vector<UnitHandle>& units() const { return units_; }
  friend bool operator==(const UnitList&, const UnitList&) = default;

 private:
  std::vector<UnitHandle> units_;
};

// A callable with identity: two references to the same level member function, library function or
// host operation compare equal, so cancelling a timer by function finds every timer of it. An empty
// Function is "no value"; calling it is a script error.
class Function {
 public:
  // Calls the function; its result goes to `result` unless that is null (most calls drop it, and
  // then no result is built at all).
  using Thunk = void (*)(const Function& self, Args args, Value* result);

  Function() = default;
  Function(std::nullptr_t) {}
  Function(const Function& o) : Function(o, Share{}) {}
  // A Function moved from is empty, "no value", as Function() is: it refers no more to the body it
  // gave away, which may be gone by the time it would be called.
  Function(Function&& o) noexcept : Function(o, Steal{}) {}
  Function& operator=(const Function& o) {
    if (this != &o) *this = Function(o);
    return *this;
  }
  Function& operator=(Function&& o) noexcept {
    if (this != &o) {
      release();
      thunk_ = o.thunk_;
      obj_ = o.obj_;
      std::memcpy(key_, o.key_, kKeySize);
      name_ = o.name_;
      hold_ = o.hold_;
      o.clear();
    }
    return *this;
  }
  ~Function() { release(); }
  // A function written in place (a lambda): its identity is this one creation.
  template <WrittenInPlace F>
  Function(F&& lambda, const char* name = "anonymous");

  explicit operator bool() const { return thunk_ != nullptr; }
  // Every handler, timer and area callback comes through here: the call is inline, its error is not.
  // Run by the host from inside one of the operations the scripts made, a function stops the program
  // at once (detail::enterScripts): the host calls it with ScriptState::invoke, after the call has
  // returned.
  inline Value operator()(Args args) const;
  // The same, for a caller that drops the result.
  void run(Args args) const {
    detail::enterScripts();
    runInside(args);
  }
  // The same, for the state and the library, which run functions for the level only once they have
  // passed the door themselves.
  void runInside(Args args) const {
    if (!thunk_) [[unlikely]]
      callOfNil();
    thunk_(*this, args, nullptr);
  }
  template <class... A>
  Value call(A&&... a) const;

  const char* name() const { return name_ ? name_ : "?"; }
  Function withName(const char* name) const {
    Function f = *this;
    if (f.thunk_ && !f.name_) f.name_ = name;
    return f;
  }
  void* target() const { return obj_; }

  friend bool operator==(const Function& a, const Function& b) {
    return a.thunk_ == b.thunk_ && a.obj_ == b.obj_ && std::memcmp(a.key_, b.key_, sizeof a.key_) == 0;
  }

  // Builds a Function from a thunk, a target object and a key that tells apart functions sharing a
  // thunk (the bytes of a member-function pointer, a function pointer). Used by the factories below.
  template <class Key>
  static Function make(Thunk thunk, void* obj, const Key& key, const char* name) {
    static_assert(sizeof(Key) <= kKeySize && std::is_trivially_copyable_v<Key>);
    Function f;
    f.thunk_ = thunk;
    f.obj_ = obj;
    std::memcpy(f.key_, &key, sizeof(Key));
    f.name_ = name;
    return f;
  }
  template <class Key>
  Key key() const {
    Key k;
    std::memcpy(&k, key_, sizeof(Key));
    return k;
  }
  // Whether this is a function written in place, whose body lives as long as a Function refers to it.
  bool held() const { return hold_ != nullptr; }

 private:
  // The body of a function written in place, counted by the Functions that refer to it. A script
  // state is used from one thread at a time and its functions never leave it, so the count is a
  // plain integer: copying a handler to keep it alive while it runs costs no atomic operation.
  struct Body {
    virtual ~Body() = default;
    std::size_t refs = 1;
  };
  template <class L>
  struct LambdaBody final : Body {
    template <class F>
    explicit LambdaBody(F&& f) : fn(std::forward<F>(f)) {}
    L fn;
  };
  struct Share {};
  struct Steal {};
  Function(const Function& o, Share) : thunk_(o.thunk_), obj_(o.obj_), hold_(o.hold_), name_(o.name_) {
    std::memcpy(key_, o.key_, kKeySize);
    if (hold_) ++hold_->refs;
  }
  Function(Function& o, Steal) : thunk_(o.thunk_), obj_(o.obj_), hold_(o.hold_), name_(o.name_) {
    std::memcpy(key_, o.key_, kKeySize);
    o.clear();
  }
  void release() {
    if (hold_ && --hold_->refs == 0) delete hold_;
    hold_ = nullptr;
  }
  // Empty, without letting go of the body: what a move leaves behind once the body has a new owner.
  void clear() {
    thunk_ = nullptr;
    obj_ = nullptr;
    std::memset(key_, 0, kKeySize);
    hold_ = nullptr;
    name_ = nullptr;
  }

  static constexpr std::size_t kKeySize = 16;
  Thunk thunk_ = nullptr;
  void* obj_ = nullptr;
  alignas(8) unsigned char key_[kKeySize] = {};
  Body* hold_ = nullptr;
  const char* name_ = nullptr;
  [[noreturn]] static void callOfNil();
};

using List = std::shared_ptr<const std::vector<Value>>;

// nil, truth value, number, text, function, unit, list. A text never turns into a truth value and no
// pointer converts: `Value("x")` is text.
//
// The kinds share one union beside their tag, written out by hand: nil, truth values, numbers and
// units are copied, moved and dropped inline, with no call, and texts, functions and lists through
// the few functions out of line in value.cpp. A level's file makes and drops values everywhere; this
// way it compiles no generic visiting machinery of its own for them.
class Value {
 public:
  enum class Kind : std::uint8_t { Nil, Bool, Number, Text, Function, Unit, List };

  Value() {}
  Value(std::nullptr_t) {}
  Value(bool b) : kind_(Kind::Bool), b_(b) {}
  template <class T, std::enable_if_t<std::is_arithmetic_v<T> && !std::is_same_v<T, bool>, int> = 0>
  Value(T n) : kind_(Kind::Number), n_(static_cast<double>(n)) {}
  Value(const char* s) : kind_(Kind::Text), s_(s) {}
  Value(std::string s) : kind_(Kind::Text), s_(std::move(s)) {}
  Value(std::string_view s) : kind_(Kind::Text), s_(s) {}
  Value(Function f) {
    if (f) {
      kind_ = Kind::Function;
      new (&f_) Function(std::move(f));
    }
  }
  // A function written in place (a lambda) is a Function: one that captures nothing would otherwise
  // convert as well, through its function pointer, to a truth value.
  template <WrittenInPlace F>
  Value(F&& lambda) : Value(Function(std::forward<F>(lambda))) {}
  Value(UnitHandle u) : kind_(Kind::Unit), u_(u) {}
  Value(const UnitList& units);
  Value(List l) : kind_(Kind::List), l_(std::move(l)) {}
  template <class T>
  Value(std::optional<T> o) : Value(o ? Value(*o) : Value()) {}
  template <class T>
  Value(T*) = delete;
  template <class T, std::enable_if_t<std::is_member_function_pointer_v<T>, int> = 0>
  Value(T) = delete;  // a member function becomes a Function only through its level

  Value(const Value& o) : kind_(o.kind_) {
    if (plain(kind_))
      copyPlain(o);
    else
      copyHeld(o);
  }
  Value(Value&& o) noexcept : kind_(o.kind_) {
    if (plain(kind_))
      copyPlain(o);
    else
      moveHeld(o);
  }
  Value& operator=(const Value& o) {
    if (this == &o) return *this;
    if (plain(kind_) && plain(o.kind_)) {
      kind_ = o.kind_;
      copyPlain(o);
    } else {
      assignHeld(o);
    }
    return *this;
  }
  Value& operator=(Value&& o) noexcept {
    if (this == &o) return *this;
    if (!plain(kind_)) dropHeld();
    kind_ = o.kind_;
    if (plain(kind_))
      copyPlain(o);
    else
      moveHeld(o);
    return *this;
  }
  ~Value() {
    // A text is the commonest held kind (a handler's area or group name), and its end is short.
    if (kind_ == Kind::Text)
      s_.~basic_string();
    else if (!plain(kind_))
      dropHeld();
  }

  Kind kind() const { return kind_; }
  bool isNil() const { return kind() == Kind::Nil; }
  bool isBool() const { return kind() == Kind::Bool; }
  bool isNumber() const { return kind() == Kind::Number; }
  bool isText() const { return kind() == Kind::Text; }
  bool isFunction() const { return kind() == Kind::Function; }
  bool isUnit() const { return kind() == Kind::Unit; }
  bool isList() const { return kind() == Kind::List; }

  // Truth as a script sees it: only nil and false are false.
  bool truthy() const { return !(isNil() || (isBool() && !b_)); }
  bool asBool() const { return isBool() && b_; }
  double asNumber(double otherwise = 0) const { return isNumber() ? n_ : otherwise; }
  const std::string& asText() const { return isText() ? s_ : kNoText; }
  Function asFunction() const { return isFunction() ? f_ : Function(); }
  UnitHandle asUnit() const { return isUnit() ? u_ : UnitHandle(); }
  const std::vector<Value>& asList() const;

  // The string form print uses: texts as they are, numbers as %.14g would write them, truth values as
  // true/false, units in their bracket form, nil as "nil", functions as "function: NAME".
  std::string str() const;
  void appendTo(std::string& out) const;

  friend bool operator==(const Value& a, const Value& b);

 private:
  // The kinds that hold nothing to let go of.
  static bool plain(Kind k) { return k <= Kind::Number || k == Kind::Unit; }
  // The plain kind of `o` into this value, whose tag already says it.
  void copyPlain(const Value& o) {
    switch (o.kind_) {
      case Kind::Bool:
        b_ = o.b_;
        break;
      case Kind::Number:
        n_ = o.n_;
        break;
      case Kind::Unit:
        new (&u_) UnitHandle(o.u_);
        break;
      default:
        break;
    }
  }
  // Texts, functions and lists: made, let go of and assigned out of line (a text's end also inline).
  void copyHeld(const Value& o);
  void moveHeld(Value& o);
  void assignHeld(const Value& o);
  void dropHeld();

  Kind kind_ = Kind::Nil;
  union {
    bool b_;
    double n_;
    std::string s_;
    Function f_;
    UnitHandle u_;
    List l_;
  };
  static const std::string kNoText;  // what asText answers for a value that is not a text
};

// Appends a number as the log writes it: whole numbers without a decimal point, others in the shortest
// form of at most 14 significant digits.
void appendNumber(std::string& out, double n);
// Sides, counts and levels: one digit, the commonest case of all, written without a call.
inline void appendNumber(std::string& out, int n) {
  if (n >= 0 && n < 10) {
    out += static_cast<char>('0' + n);
    return;
  }
  appendNumber(out, static_cast<double>(n));
}
std::string numberString(double n);

// ---- conversions between Values and the typed parameters of callbacks -------------------------------

namespace detail {

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

// A callback whose one parameter is `Args` takes the arguments as they come, unconverted.
template <class... P>
inline constexpr bool takesArgsAsTheyCome = sizeof...(P) == 1 &&
                                            (std::is_same_v<std::remove_cvref_t<P>, Args> && ...);

// Converts one argument (nullptr when the caller gave fewer) to the parameter type a callback declares.
template <class P>
std::remove_cvref_t<P> fromValue(const Value* v) {
  using T = std::remove_cvref_t<P>;
  if constexpr (std::is_same_v<T, Value>) {
    return v ? *v : Value();
  } else if constexpr (IsOptional<T>::value) {
    if (!v || v->isNil()) return std::nullopt;
    return fromValue<typename T::value_type>(v);
  } else if constexpr (std::is_same_v<T, bool>) {
    return v && v->truthy();
  } else if constexpr (std::is_arithmetic_v<T>) {
    if constexpr (std::is_integral_v<T>)
      return v ? toInteger<T>(v->asNumber()) : T{};
    else
      return v ? static_cast<T>(v->asNumber()) : T{};
  } else if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, std::string_view>) {
    if (!v || v->isNil()) return T{};
    if (v->isText()) return T(v->asText());
    if constexpr (std::is_same_v<T, std::string>)
      return v->str();
    else
      return T{};  // a view cannot hold a formatted number; callbacks that need one take Value
  } else if constexpr (std::is_same_v<T, UnitHandle>) {
    return v ? v->asUnit() : UnitHandle();
  } else if constexpr (std::is_same_v<T, Function>) {
    return v ? v->asFunction() : Function();
  } else if constexpr (std::is_same_v<T, UnitList>) {
    UnitList out;
    if (v && v->isList())
      for (const Value& e : v->asList()) out.push_back(e.asUnit());
    return out;
  } else if constexpr (std::is_same_v<T, std::vector<Value>>) {
    return v && v->isList() ? v->asList() : std::vector<Value>{};
  } else {
    static_assert(sizeof(T) == 0, "unsupported callback parameter type");
  }
}

template <class R, class F>
void invokeToValue(F&& f, Value* result) {
  if constexpr (std::is_void_v<R> || !std::is_constructible_v<Value, R>) {
    std::forward<F>(f)();  // a result a script cannot hold (a timer record) is dropped
  } else if (result) {
    *result = Value(std::forward<F>(f)());
  } else {
    std::forward<F>(f)();
  }
}

// Calls `f` with `args` converted to P..., dropping extra arguments and defaulting missing ones.
template <class R, class... P, class F, std::size_t... I>
void applyArgs(F&& f, Args args, Value* result, std::index_sequence<I...>) {
  invokeToValue<R>([&]() -> R { return f(fromValue<P>(I < args.size() ? &args[I] : nullptr)...); }, result);
}

template <class F>
struct CallableTraits : CallableTraits<decltype(&F::operator())> {};
template <class C, class R, class... P>
struct CallableTraits<R (C::*)(P...) const> {
  using Result = R;
  template <class F>
  static void apply(F& f, Args args, Value* result) {
    if constexpr (takesArgsAsTheyCome<P...>)
      invokeToValue<R>([&]() -> R { return f(args); }, result);
    else
      applyArgs<R, P...>(f, args, result, std::index_sequence_for<P...>{});
  }
};
template <class C, class R, class... P>
struct CallableTraits<R (C::*)(P...)> : CallableTraits<R (C::*)(P...) const> {};
template <class C, class R, class... P>
struct CallableTraits<R (C::*)(P...) noexcept> : CallableTraits<R (C::*)(P...) const> {};
template <class C, class R, class... P>
struct CallableTraits<R (C::*)(P...) const noexcept> : CallableTraits<R (C::*)(P...) const> {};

template <class F>
void lambdaThunk(const Function& self, Args args, Value* result) {
  auto* f = static_cast<F*>(self.target());
  CallableTraits<F>::apply(*f, args, result);
}

}  // namespace detail

template <WrittenInPlace F>
Function::Function(F&& lambda, const char* name) {
  using L = std::decay_t<F>;
  auto* body = new LambdaBody<L>(std::forward<F>(lambda));
  void* p = &body->fn;
  *this = make(&detail::lambdaThunk<L>, p, p, name);
  hold_ = body;
}

Value Function::operator()(Args args) const {
  detail::enterScripts();
  if (!thunk_) [[unlikely]]
    callOfNil();
  Value result;
  thunk_(*this, args, &result);
  return result;
}

template <class... A>
Value Function::call(A&&... a) const {
  if constexpr (sizeof...(A) == 0) {
    return (*this)(Args());
  } else {
    const Value args[] = {Value(std::forward<A>(a))...};
    return (*this)(Args(args));
  }
}

}  // namespace bs

template <>
struct std::hash<bs::UnitHandle> {
  std::size_t operator()(const bs::UnitHandle& u) const noexcept {
    return std::hash<std::uint32_t>()(u.hostId());
  }
};

// UnitHandle::side is inline and reads through the host's class, which is declared with the values it
// takes and answers.
#include "scripting/host.hpp"
