#include "scripting/value.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

using namespace bs;

namespace {

// A moved-from Function, or a Value that held one, is "no value": calling it is the library's own
// error, never a call into the body its new owner has let go of (which the sanitizers would report).
TEST(Value, WhatAFunctionIsMovedFromIsEmpty) {
  struct Way {
    const char* what;
    // Moves the function out of `from` into a new owner, lets the owner go, and returns `from`'s
    // function as a caller would read it then.
    std::function<Function(Value& from)> move;
  };
  const Way ways[] = {
      {"Function, by construction",
       [](Value& from) {
         Function held = from.asFunction();
         from = Value();
         { Function owner(std::move(held)); }
         return held;
       }},
      {"Function, by assignment",
       [](Value& from) {
         Function held = from.asFunction();
         from = Value();
         {
           Function owner;
           owner = std::move(held);
         }
         return held;
       }},
      {"Value, by construction",
       [](Value& from) {
         { Value owner(std::move(from)); }
         return from.asFunction();
       }},
      {"Value, by assignment",
       [](Value& from) {
         {
           Value owner;
           owner = std::move(from);
         }
         return from.asFunction();
       }},
  };
  for (const Way& way : ways) {
    auto captured = std::make_shared<int>(0);
    std::weak_ptr<int> watch = captured;
    Value from{Function([captured] { ++*captured; })};
    captured.reset();
    const Function left = way.move(from);
    EXPECT_TRUE(watch.expired()) << way.what << ": the new owner let the body go";
    EXPECT_FALSE(left) << way.what;
    EXPECT_EQ(left, Function()) << way.what;
    EXPECT_STREQ(left.name(), "?") << way.what;
    EXPECT_TRUE(from.isNil()) << way.what;
    try {
      left(Args());
      ADD_FAILURE() << way.what << ": the call went through";
    } catch (const ScriptError& e) {
      EXPECT_STREQ(e.what(), "attempt to call a nil value") << way.what;
    }
    EXPECT_THROW(from.asFunction().run(Args()), ScriptError) << way.what;
  }
}

// The new owner is the function the old one was: same identity, same name, same body.
TEST(Value, AMovedFunctionKeepsItsIdentityInItsNewOwner) {
  int calls = 0;
  Function f([&calls] { ++calls; }, "step");
  const Function copy = f;
  Value v{std::move(f)};
  Value w;
  w = std::move(v);
  EXPECT_EQ(w.asFunction(), copy);
  EXPECT_STREQ(w.asFunction().name(), "step");
  w.asFunction().run(Args());
  EXPECT_EQ(calls, 1);
}

}  // namespace
