// Turning member functions into Functions with identity, and calling typed functions with the
// arguments a script gives (extra ones dropped, missing ones defaulted).
#pragma once

#include <tuple>

#include "scripting/value.hpp"

namespace bs {

namespace detail {

template <class T>
struct MemFn;
template <class C, class R, class... P>
struct MemFn<R (C::*)(P...)> {
  using Class = C;
  using Result = R;
  using Params = std::tuple<P...>;
  static constexpr bool takesArgs = takesArgsAsTheyCome<P...>;
  // Calls obj->*m with `args` converted to P..., dropping extra arguments and defaulting missing ones.
  // Written out in one function, not through the generic helpers for callables: every level function a
  // level defines instantiates it, so it is kept to the one step.
  template <class M, std::size_t... I>
  static void call(C* obj, M m, Args args, Value* result, std::index_sequence<I...>) {
    if constexpr (std::is_void_v<R> || !std::is_constructible_v<Value, R>) {
      (obj->*m)(fromValue<P>(I < args.size() ? &args[I] : nullptr)...);
    } else if (result) {
      *result = Value((obj->*m)(fromValue<P>(I < args.size() ? &args[I] : nullptr)...));
    } else {
      (obj->*m)(fromValue<P>(I < args.size() ? &args[I] : nullptr)...);
    }
  }
};
template <class C, class R, class... P>
struct MemFn<R (C::*)(P...) const> : MemFn<R (C::*)(P...)> {};
template <class C, class R, class... P>
struct MemFn<R (C::*)(P...) noexcept> : MemFn<R (C::*)(P...)> {};
template <class C, class R, class... P>
struct MemFn<R (C::*)(P...) const noexcept> : MemFn<R (C::*)(P...)> {};

template <class M>
void callMember(typename MemFn<M>::Class* obj, M m, Args args, Value* result) {
  using T = MemFn<M>;
  if constexpr (T::takesArgs) {
    invokeToValue<typename T::Result>([&]() -> typename T::Result { return (obj->*m)(args); }, result);
  } else {
    T::call(obj, m, args, result, std::make_index_sequence<std::tuple_size_v<typename T::Params>>{});
  }
}

// A member function fixed at compile time (library functions, host operations: made as operations of
// the state's code, as a level's own calls of them are).
template <auto M>
void staticMemberThunk(const Function& self, Args args, Value* result) {
  using C = typename MemFn<decltype(M)>::Class;
  if constexpr (std::is_same_v<C, Host>) {
    const HostCall operation(*static_cast<Host*>(self.target()));
    callMember(&operation.host(), M, args, result);
  } else {
    callMember(static_cast<C*>(self.target()), M, args, result);
  }
}

// A member function chosen at run time (a level's own functions): the pointer lives in the key.
template <class M>
void runtimeMemberThunk(const Function& self, Args args, Value* result) {
  using C = typename MemFn<M>::Class;
  callMember(static_cast<C*>(self.target()), self.key<M>(), args, result);
}

}  // namespace detail

template <auto M>
Function bindMember(typename detail::MemFn<decltype(M)>::Class* obj, const char* name) {
  return Function::make(&detail::staticMemberThunk<M>, obj, 0, name);
}

template <class M>
Function bindRuntimeMember(typename detail::MemFn<M>::Class* obj, M m, const char* name) {
  return Function::make(&detail::runtimeMemberThunk<M>, obj, m, name);
}

namespace detail {

template <class P>
P defaultParam() {
  return P{};
}

// Calls obj->*M with the given arguments followed by defaults for the parameters left out. Only
// parameters that may be omitted (optional, Value) can be left out, so a missing required argument
// is a compile error.
template <auto M, class Obj, class... A>
decltype(auto) callWithDefaults(Obj* obj, A&&... a) {
  using T = MemFn<decltype(M)>;
  using Params = typename T::Params;
  constexpr std::size_t N = std::tuple_size_v<Params>;
  static_assert(sizeof...(A) <= N, "too many arguments");
  return [&]<std::size_t... I>(std::index_sequence<I...>)->decltype(auto) {
    auto given = std::forward_as_tuple(std::forward<A>(a)...);
    // By value: a converted argument must outlive this helper, up to the call itself.
    auto arg = [&]<std::size_t K>(std::integral_constant<std::size_t, K>) {
      using P = std::tuple_element_t<K, Params>;
      using D = std::remove_cvref_t<P>;
      if constexpr (K < sizeof...(A)) {
        return D(std::get<K>(given));
      } else {
        static_assert(IsOptional<D>::value || std::is_same_v<D, Value> || std::is_same_v<D, Function>,
                      "a required argument is missing");
        return D{};
      }
    };
    (void)arg;
    return (obj->*M)(arg(std::integral_constant<std::size_t, I>{})...);
  }
  (std::make_index_sequence<N>{});
}

}  // namespace detail

}  // namespace bs
