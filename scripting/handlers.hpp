// The handlers the host and the library call by name, each as a typed name made from handlers.def. A
// level defines a contract handler through it,
//
//   define(handler::onCameraAnimationFinish, &MyLevel::onCameraAnimationFinish);
//
// so that a misspelt name is an unknown member of `bs::handler`, and what is no function the library can
// call, or a function whose parameters cannot take the handler's arguments, fails a static assertion
// that names the handler. The names a level makes up for its own callbacks are not here: they are
// defined by their text. The callbacks a level hands the library (a timer's, a trigger area's, a message
// box's) are checked by the same rules against what the library will call them with
// (`bs::handler::call`, used by level.hpp).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "scripting/value.hpp"

namespace bs {
template <auto M>
struct Bound;  // a library function or host operation as a member of the level (level.hpp)
}  // namespace bs

namespace bs::handler {

// The kinds of argument a handler is called with.
struct Text {};
struct Num {};
struct Flag {};
struct Unit {};
// And what else a level may hand a callback of its own to be called with: a function, a list of units,
// nil, and a Value, whose kind shows only when the call comes.
struct Callback {};
struct Units {};
struct Nil {};
struct Dynamic {};

namespace detail {

// A parameter past the handler's arguments is given nothing: only one that may be left out takes that.
template <class P>
constexpr bool takesNothing() {
  using T = std::remove_cvref_t<P>;
  return std::is_same_v<T, Value> || bs::detail::IsOptional<T>::value;
}

// Whether a parameter of type P takes an argument of kind K as the call converts it. The conversions
// that would run but lose the argument (a text read as a number, any value read as a truth value) do not
// count: a handler that declares one never sees what the host passed.
template <class K, class P>
constexpr bool takes() {
  using T = std::remove_cvref_t<P>;
  if constexpr (std::is_same_v<K, Dynamic> || std::is_same_v<T, Value>)
    return true;
  else if constexpr (std::is_same_v<K, Nil>)
    return takesNothing<T>() || std::is_same_v<T, Function>;
  else if constexpr (bs::detail::IsOptional<T>::value)
    return takes<K, typename T::value_type>();
  else if constexpr (std::is_same_v<K, Text>)
    return std::is_same_v<T, std::string> || std::is_same_v<T, std::string_view>;
  else if constexpr (std::is_same_v<K, Num>)
    return std::is_arithmetic_v<T> && !std::is_same_v<T, bool>;
  else if constexpr (std::is_same_v<K, Flag>)
    return std::is_same_v<T, bool>;
  else if constexpr (std::is_same_v<K, Unit>)
    return std::is_same_v<T, UnitHandle>;
  else if constexpr (std::is_same_v<K, Callback>)
    return std::is_same_v<T, Function>;
  else
    return std::is_same_v<T, UnitList> || std::is_same_v<T, std::vector<Value>>;
}

// The parameters of a function the library can call: a member function, an object with one call
// operator (a lambda, a Function, which takes the arguments as they come), a library function or host
// operation of the level. Nothing else is `known`: a value that is no function, a free or static
// function (it has no level to act on), a generic lambda or a bound expression (no parameters to
// convert the arguments to).
template <class F, class = void>
struct ParamsOf {
  static constexpr bool known = false;
};
template <class C, class R, class... P>
struct ParamsOf<R (C::*)(P...), void> {
  static constexpr bool known = true;
  using type = std::tuple<P...>;
};
template <class C, class R, class... P>
struct ParamsOf<R (C::*)(P...) const, void> : ParamsOf<R (C::*)(P...), void> {};
template <class C, class R, class... P>
struct ParamsOf<R (C::*)(P...) noexcept, void> : ParamsOf<R (C::*)(P...), void> {};
template <class C, class R, class... P>
struct ParamsOf<R (C::*)(P...) const noexcept, void> : ParamsOf<R (C::*)(P...), void> {};
template <class F>
struct ParamsOf<F, std::void_t<decltype(&F::operator())>> : ParamsOf<decltype(&F::operator()), void> {};
// A library function or host operation of the level: the parameters of the member it calls.
template <auto M>
struct ParamsOf<Bound<M>, void> : ParamsOf<decltype(M), void> {};
// A member of the level that builds its call in place but is handed on as a library function
// (AddTimer, print): that function's parameters.
template <class F>
requires requires { F::binds; }
struct ParamsOf<F, void> : ParamsOf<std::remove_const_t<decltype(F::binds)>, void> {};

// Whether the parameter of type Q at place N takes what the call gives there. Each argument is
// converted afresh for the call, so a parameter that is a reference to change cannot take one.
template <class Kinds, std::size_t N, class Q>
constexpr bool takesAt() {
  if constexpr (std::is_lvalue_reference_v<Q> && !std::is_const_v<std::remove_reference_t<Q>>)
    return false;
  else if constexpr (N < std::tuple_size_v<Kinds>)
    return takes<std::tuple_element_t<N, Kinds>, Q>();
  else
    return takesNothing<Q>();
}
// The arguments as they come are lent for the call, as a view of values the library keeps: a parameter
// that would take them over (`Args&&`) has nothing to be given.
template <class Kinds, class... P, std::size_t... I>
constexpr bool takesAll(std::index_sequence<I...>) {
  if constexpr (bs::detail::takesArgsAsTheyCome<P...>)
    return (!std::is_rvalue_reference_v<P> && ...);
  else
    return (takesAt<Kinds, I, P>() && ...);
}
template <class Kinds, class... P>
constexpr bool takesTuple(std::tuple<P...>*) {
  return takesAll<Kinds, P...>(std::index_sequence_for<P...>{});
}

// What a function is called with where no list says (one defined under a name of the level's own,
// which its callers call as they please): a value of any kind at every parameter.
struct AnyArguments {};

template <class Signature, class Params>
struct KindsOf;
template <class... K, class Params>
struct KindsOf<void(K...), Params> {
  using type = std::tuple<K...>;
};
template <class... P>
struct KindsOf<AnyArguments, std::tuple<P...>> {
  using type = std::tuple<std::conditional_t<true, Dynamic, P>...>;
};

// Whether F is a function the library can call, or nil where the call takes that for no function. A
// Value is let through: what it holds shows only when the call comes.
template <class F, bool NilTaken>
constexpr bool isCallback() {
  if constexpr (std::is_same_v<F, std::nullptr_t>)
    return NilTaken;
  else
    return ParamsOf<F>::known || std::is_same_v<F, Value>;
}

// Whether F can take the arguments it is called with, of the kinds `void(K...)` lists (or any).
template <class F, class Signature>
constexpr bool accepts() {
  using Params = ParamsOf<F>;
  if constexpr (!Params::known)
    return true;
  else
    return takesTuple<typename KindsOf<Signature, typename Params::type>::type>(
        static_cast<typename Params::type*>(nullptr));
}

// A text where a function is wanted: the library calls functions, and a name it would have to look up
// is not one.
template <class F>
constexpr bool isText() {
  using T = std::decay_t<F>;
  return std::is_same_v<T, const char*> || std::is_same_v<T, char*> || std::is_same_v<T, std::string> ||
         std::is_same_v<T, std::string_view>;
}

// The kind of an argument a level hands the library to pass on to a callback, by its type.
template <class A>
constexpr auto kindOf() {
  using T = std::decay_t<A>;
  if constexpr (isText<T>())
    return Text{};
  else if constexpr (std::is_same_v<T, bool>)
    return Flag{};
  else if constexpr (std::is_arithmetic_v<T>)
    return Num{};
  else if constexpr (std::is_same_v<T, UnitHandle>)
    return Unit{};
  else if constexpr (std::is_same_v<T, UnitList>)
    return Units{};
  else if constexpr (std::is_same_v<T, std::nullptr_t>)
    return Nil{};
  else if constexpr (std::is_member_function_pointer_v<T> || std::is_convertible_v<T, Function>)
    return Callback{};
  else
    return Dynamic{};  // a Value, an optional
}
template <class A>
using KindOf = decltype(kindOf<A>());

// The callback at place I of a call's arguments A..., called with the arguments after it, checked as
// `Call` checks it; when there is none, as nil is.
template <class Call, std::size_t I, class... A>
constexpr bool passesWithRest() {
  if constexpr (I >= sizeof...(A)) {
    return Call::template check<std::nullptr_t, void()>();
  } else {
    using All = std::tuple<A...>;
    return []<std::size_t... J>(std::index_sequence<J...>) {
      return Call::template check<std::remove_cvref_t<std::tuple_element_t<I, All>>,
                                  void(KindOf<std::tuple_element_t<I + 1 + J, All>>...)>();
    }
    (std::make_index_sequence<sizeof...(A) - I - 1>{});
  }
}

// The callback at place I of a call's arguments A..., called with arguments of the kinds `Signature`,
// checked as `Call` checks it; true when there is none.
template <class Call, std::size_t I, class... A>
constexpr bool passesAt() {
  if constexpr (I >= sizeof...(A))
    return true;
  else
    return Call::template check<std::remove_cvref_t<std::tuple_element_t<I, std::tuple<A...>>>,
                                typename Call::Signature>();
}

// Whether an argument is a value whose kind shows only when the call comes.
template <class A>
constexpr bool readWhenCalled() {
  using T = std::decay_t<A>;
  return std::is_same_v<T, Value> || bs::detail::IsOptional<T>::value;
}

// Where ShowMessageBoxes' arguments end the chain of boxes, as the chain reads them: past each title
// that is a text and has anything after it, its box's text. What stands there is the chain's callback,
// checked as one is: a function, nil for none, or what would end the chain without a call (a truth
// value, a number, a free function). None (sizeof...(A)) when the chain ends with its last box or with
// a lone title, or at a Value or an optional, which is read only then.
template <class... A>
constexpr std::size_t chainCallbackAt() {
  constexpr std::size_t n = sizeof...(A);
  constexpr bool text[] = {std::is_same_v<KindOf<A>, Text>..., false};
  constexpr bool value[] = {readWhenCalled<A>()..., false};
  std::size_t p = 0;
  while (text[p] && p + 1 < n) p += 2;
  return p == n || text[p] || value[p] ? n : p;
}

}  // namespace detail

// What the library says of a callback it cannot call, where one is wanted.
#define BS_NO_FUNCTION_TO_CALL                                                                \
  " is no function the library can call: pass a member function of the level, a lambda with " \
  "typed parameters, a host operation or a library function"

// The check of a function F called with arguments of the kinds `Kinds` (`void(K...)`): false, after a
// static assertion that names the call (`What`) and says why, when F is a text, no function the
// library can call (nil, unless the call takes that for none: `NilTaken`), or cannot take them.
#define BS_HANDLER_CALL_CHECK(What, Who, NilTaken)                                                        \
  template <class F, class Kinds>                                                                         \
  static constexpr bool check() {                                                                         \
    constexpr bool byText = detail::isText<F>();                                                          \
    static_assert(!byText, What ": " Who " is a text, which the library cannot call: pass the function"); \
    constexpr bool callable = byText || detail::isCallback<F, NilTaken>();                                \
    static_assert(callable, What ": " Who BS_NO_FUNCTION_TO_CALL);                                        \
    constexpr bool takes = byText || !callable || detail::accepts<F, Kinds>();                            \
    static_assert(takes, What ": " Who " cannot take these arguments");                                   \
    return !byText && callable && takes;                                                                  \
  }

// One type per handler, named as the handler: its name, its parameters and the check of a definition
// (nil defines none, as undefine does).
namespace tag {
#define HANDLER(Name, Params, Names, Meaning)                                            \
  struct Name {                                                                          \
    static constexpr const char* name = #Name;                                           \
    using Signature = void Params;                                                       \
    BS_HANDLER_CALL_CHECK("handler " #Name #Params, "the function defined for it", true) \
  };
#include "scripting/handlers.def"
#undef HANDLER
}  // namespace tag

// The calls the library makes of the callbacks a level hands it, each checked as a handler's definition
// is: a trigger area's enter and leave callbacks get the unit alone; a timer's and a message box's get
// the arguments the level passed after the function, as they were given. An area or a box may be given
// nil for no callback; a timer has nothing to run without one.
namespace call {
struct Trigger {
  using Signature = void(Unit);
  BS_HANDLER_CALL_CHECK("trigger callback (Unit unit)", "the function passed", true)
};
struct Timer {
  BS_HANDLER_CALL_CHECK("timer callback (the arguments passed after it)", "the function passed", false)
};
struct MessageBox {
  BS_HANDLER_CALL_CHECK("message box callback (the arguments passed after it)", "the function passed", true)
};
// A function defined under a name of the level's own is called by whatever calls that name, with what
// it passes: any arguments. Nil defines none.
struct Named {
  using Signature = detail::AnyArguments;
  BS_HANDLER_CALL_CHECK("define(name, fn)", "fn", true)
};
// CancelTimer calls nothing: it looks for the timers that hold the function it is given, by its
// identity, so it takes what a timer can hold (nil cancels nothing). A lambda becomes a function of its
// own each time it is passed, which no timer holds.
struct Cancel {
  BS_HANDLER_CALL_CHECK("CancelTimer(fn)", "fn", true)
  template <class F>
  static constexpr bool cancels() {
    constexpr bool inPlace = bs::WrittenInPlace<F>;
    static_assert(!inPlace,
                  "CancelTimer(fn): fn is a lambda, which becomes a new function each time it is passed, so "
                  "no timer holds it: cancel the TimerRecord that AddTimer returned, or time a member "
                  "function and cancel that");
    if constexpr (inPlace)
      return false;
    else
      return check<F, detail::AnyArguments>();
  }
};
}  // namespace call
#undef BS_HANDLER_CALL_CHECK
#undef BS_NO_FUNCTION_TO_CALL

template <class H>
concept Tag = requires {
  typename H::Signature;
  H::name;
};

// The typed names themselves.
#define HANDLER(Name, Params, Names, Meaning) inline constexpr tag::Name Name{};
#include "scripting/handlers.def"
#undef HANDLER

// Every handler's name, parameters as the list writes them ("(Text trigger, Unit unit)") and when it is
// called, in the list's order.
struct Entry {
  const char* name;
  const char* params;
  const char* meaning;
};
inline constexpr Entry kAll[] = {
#define HANDLER(Name, Params, Names, Meaning) {#Name, #Params, Meaning},
#include "scripting/handlers.def"
#undef HANDLER
};

}  // namespace bs::handler
