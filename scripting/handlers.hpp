// The handlers the host and the library call by name, each as a typed name made from handlers.def. A
// level defines a contract handler through it,
//
//   define(handler::onCameraAnimationFinish, &MyLevel::onCameraAnimationFinish);
//
// so that a misspelt name is an unknown member of `bs::handler` and a function whose parameters cannot
// take the handler's arguments fails a static assertion that names the handler. The names a level makes
// up for its own callbacks are not here: they are defined by their text.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

#include "scripting/value.hpp"

namespace bs::handler {

// The kinds of argument a handler is called with.
struct Text {};
struct Num {};
struct Flag {};
struct Unit {};

namespace detail {

// Whether a parameter of type P takes an argument of kind K as the call converts it. The conversions
// that would run but lose the argument (a text read as a number, any value read as a truth value) do not
// count: a handler that declares one never sees what the host passed.
template <class K, class P>
constexpr bool takes() {
  using T = std::remove_cvref_t<P>;
  if constexpr (std::is_same_v<T, Value>)
    return true;
  else if constexpr (bs::detail::IsOptional<T>::value)
    return takes<K, typename T::value_type>();
  else if constexpr (std::is_same_v<K, Text>)
    return std::is_same_v<T, std::string> || std::is_same_v<T, std::string_view>;
  else if constexpr (std::is_same_v<K, Num>)
    return std::is_arithmetic_v<T> && !std::is_same_v<T, bool>;
  else if constexpr (std::is_same_v<K, Flag>)
    return std::is_same_v<T, bool>;
  else
    return std::is_same_v<T, UnitHandle>;
}

// A parameter past the handler's arguments is given nothing: only one that may be left out takes that.
template <class P>
constexpr bool takesNothing() {
  using T = std::remove_cvref_t<P>;
  return std::is_same_v<T, Value> || bs::detail::IsOptional<T>::value;
}

template <class F, class = void>
struct ParamsOf {
  static constexpr bool known = false;  // a Function, a generic lambda: its arguments are its own affair
};
template <class C, class R, class... P>
struct ParamsOf<R (C::*)(P...), void> {
  static constexpr bool known = true;
  using type = std::tuple<P...>;
};
template <class C, class R, class... P>
struct ParamsOf<R (C::*)(P...) const, void> : ParamsOf<R (C::*)(P...), void> {};
template <class F>
struct ParamsOf<F, std::void_t<decltype(&F::operator())>> : ParamsOf<decltype(&F::operator()), void> {};

template <class Signature>
struct KindsOf;
template <class... K>
struct KindsOf<void(K...)> {
  using type = std::tuple<K...>;
};

// Whether the parameter of type Q at place N takes what the call gives there.
template <class Kinds, std::size_t N, class Q>
constexpr bool takesAt() {
  if constexpr (N < std::tuple_size_v<Kinds>)
    return takes<std::tuple_element_t<N, Kinds>, Q>();
  else
    return takesNothing<Q>();
}
template <class Kinds, class... P, std::size_t... I>
constexpr bool takesAll(std::index_sequence<I...>) {
  if constexpr (sizeof...(P) == 1 && (std::is_same_v<std::remove_cvref_t<P>, Args> && ...))
    return true;  // takes the arguments as they come
  else
    return (takesAt<Kinds, I, P>() && ...);
}
template <class Kinds, class... P>
constexpr bool takesTuple(std::tuple<P...>*) {
  return takesAll<Kinds, P...>(std::index_sequence_for<P...>{});
}

// Whether F, defined as the handler of `Signature`, can take the arguments it is called with.
template <class F, class Signature>
constexpr bool accepts() {
  using Params = ParamsOf<F>;
  if constexpr (!Params::known)
    return true;
  else
    return takesTuple<typename KindsOf<Signature>::type>(static_cast<typename Params::type*>(nullptr));
}

}  // namespace detail

// One type per handler, named as the handler: its name, its parameters and the check of a definition.
namespace tag {
#define HANDLER(Name, Params, Names, Meaning)                                                              \
  struct Name {                                                                                            \
    static constexpr const char* name = #Name;                                                             \
    using Signature = void Params;                                                                         \
    template <class F>                                                                                     \
    static constexpr void check() {                                                                        \
      static_assert(detail::accepts<F, Signature>(),                                                       \
                    "handler " #Name #Params ": the function defined for it cannot take these arguments"); \
    }                                                                                                      \
  };
#include "scripting/handlers.def"
#undef HANDLER
}  // namespace tag

template <class H>
concept Tag = requires {
  typename H::Signature;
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
