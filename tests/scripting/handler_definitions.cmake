# Compiles one small level that defines a contract handler or hands the library a callback (cmake -P,
# run by CTest): the well-formed definitions and calls must compile; a misspelt handler, a function that
# cannot take what it will be called with, or a function passed by its name as a text must not, and the
# compiler's one error must name the handler or the kind of call.
#
#   cmake -DCXX=compiler -DSOURCE_DIR=dir -DCASE=name -P handler_definitions.cmake
#
# Included by the project with HANDLER_DEFINITIONS_CASES set, it only lists its cases in
# handler_definition_cases.
cmake_policy(VERSION 3.25)

set(valid [=[
  // Fewer parameters than the call gives, the exact kinds, a value of any kind, an optional one, the
  // arguments as they come, a lambda, a library function, and giving a handler up.
  define(handler::onDeployStart, &Probe::none);
  define(handler::onUnitDestroyed, &Probe::none);
  define(handler::onCameraAnimationFinish, &Probe::text);
  define(handler::onTalkingHeadFinish, &Probe::view);
  define(handler::onSpellCast, &Probe::spell);
  define(handler::onHealthChanged, &Probe::health);
  define(handler::createStartingTroops, &Probe::flag);
  define(handler::onUnitOrderGiven, &Probe::anyAndMaybe);
  define(handler::Tul_MessageBoxFinished, &Probe::args);
  define(handler::onKeyDown, [](const std::string&) {});
  define(handler::onEngaged, [](bs::UnitHandle) {});
  undefine(handler::onTalkingHeadFinish);
  // Host operations and library functions, by their parameters; one taking the arguments as they come
  // (print, AddTimer as a function) takes any.
  define(handler::onLevelStart, Win);
  define(handler::onKeyDown, HideDialog);
  define(handler::onUnitSelected, FrameCamera);
  define(handler::onUnitDestroyed, OppositionSizeControl_onUnitDestroyed);
  define(handler::createStartingTroops, SetWinnable);
  define(handler::onSpellCast, print);
  define(handler::onCutsceneSkip, ShowMessageBoxes);
  // Trigger callbacks get the unit; clearing takes nil.
  SetTriggerCallbacks("bridge", &Probe::unit, &Probe::none);
  SetTriggerCallbacks("gate", [](bs::UnitHandle) {});
  SetTriggerCallbacks("ford", nil, nil);
  SetTriggerCallbacks("moat", KillUnit);
  // Timers and message boxes: the function gets the arguments passed after it, as given.
  AddTimer(1, &Probe::spell, "Fireball", 2);
  AddTimer(1, &Probe::none, 1, "dropped");
  AddTimer(1, &Probe::anyAndMaybe, Value(), std::string("x"));
  AddTimer(1, &Probe::health, UnitHandle(), nil);
  AddTimer(1, &Probe::callback, &Probe::none);
  AddTimer(1, &Probe::args, 1, "two", true);
  AddTimer(1, SetWinnable, true);
  AddTimer(1, ShowDialogInPosition, "portrait", "TXT_LINE", "BOTTOM_LEFT");
  AddTimer(1, SpawnUnits, "wave", Value());
  AddTimer(1, AddTimer, 2, &Probe::none);
  AddTimer(1, print, "tick", 1);
  AddTimer(1, [](double, std::string_view) {}, 1, "x");
  AddTimer(1, Function());
  AddVisualTimer(10, Win);
  AddVisualTimer(10, &Probe::number, 3);
  ShowMessageBox("T", "B");
  ShowMessageBox("T", "B", &Probe::text, "x");
  ShowMessageBox("T", "B", Value(), 1);
  ShowMessageBoxes("T1", "B1", "T2", "B2", &Probe::spell, "Heal", 1);
  ShowMessageBoxes("T1", "B1", "a lone title", 1);
  ShowMessageBoxes(&Probe::none);
  // The chain of boxes ends with its last box, a lone title, nil, or a value read only when it comes.
  ShowMessageBoxes("T1", "B1", "a lone title");
  ShowMessageBoxes("T1", "B1", nil);
  ShowMessageBoxes("T1", "B1", Value(), 1);
  ShowMessageBoxes("T1", "B1", std::optional<std::string>());
  // A timer is cancelled by what it holds, as it holds it.
  CancelTimer(&Probe::none);
  CancelTimer(nil);
  CancelTimer(Lose);
  CancelTimer(AddTimer);
  CancelTimer(Function());
  CancelTimer(Value());
  // A name of the level's own takes any function the library can call, the one a Value holds, or nil.
  define("step", &Probe::number);
  define("step", [](const bs::Args&) {});
  define("step", SpawnUnits);
  define("step", Value());
  define("step", nil);
  define(handler::onKeyDown, Value());
  // An overloaded member function, once one of its overloads is picked.
  define(handler::onKeyDown, static_cast<void (Probe::*)(std::string)>(&Probe::over));
  // Functions that throw nothing, and lambdas (capturing nothing) that take the arguments as they come.
  define(handler::onKeyDown, &Probe::quiet);
  define(handler::onKeyDown, [](bs::Args) noexcept {});
  SetTriggerCallbacks("keep", [](bs::UnitHandle) noexcept {}, [](const bs::Args&) {});
  AddTimer(1, &Probe::quiet, "x");
  AddTimer(1, [](const bs::Args&) noexcept {}, 1, "x");
  AddVisualTimer(10, [](bs::Args) {}, 1);
  ShowMessageBox("T", "B", &Probe::quiet, "x");
  ShowMessageBoxes("T1", "B1", [](const bs::Args&) noexcept {}, 1);
  CancelTimer(&Probe::quiet);
]=])
# The wrong definitions and calls: a case's name, its code and what the compiler's message must say.
set(defined_cannot ": the function defined for it cannot take these arguments")
set(passed_cannot ": the function passed cannot take these arguments")
set(passed_text ": the function passed is a text, which the library cannot call")
set(passed_none ": the function passed is no function the library can call")
set(defined_none ": the function defined for it is no function the library can call")
set(named_none "define(name, fn): fn is no function the library can call")
set(named_cannot "define(name, fn): fn cannot take these arguments")
set(cancelled_lambda "CancelTimer(fn): fn is a lambda, which becomes a new function each time it is passed, so \
no timer holds it: cancel the TimerRecord that AddTimer returned, or time a member function and cancel that")
set(timer "timer callback (the arguments passed after it)")
set(box "message box callback (the arguments passed after it)")
set(trigger "trigger callback (Unit unit)")
set(wrong
    misspelt "define(handler::onDeployStrat, &Probe::none)" "onDeployStrat"
    number_for_text "define(handler::onCameraAnimationFinish, &Probe::number)"
    "handler onCameraAnimationFinish(Text cameraName)${defined_cannot}"
    text_for_unit "define(handler::onUnitDestroyed, &Probe::text)" "handler onUnitDestroyed(Unit unit)${defined_cannot}"
    parameter_given_nothing "define(handler::onDeployStart, &Probe::number)" "handler onDeployStart()${defined_cannot}"
    lambda_for_number "define(handler::Tul_MessageBoxFinished, [](bs::UnitHandle) {})"
    "handler Tul_MessageBoxFinished(Num id)${defined_cannot}"
    # A parameter the call would have to change in place: the call converts every argument afresh.
    text_reference "define(handler::onKeyDown, &Probe::textToChange)" "handler onKeyDown(Text key)${defined_cannot}"
    handler_by_text [=[define(handler::onDeployStart, "begin")]=]
    "handler onDeployStart(): the function defined for it is a text, which the library cannot call"
    defined_by_text [=[define("begin", "onDeployStart")]=] "define(name, fn): fn is a text, which the library cannot call"
    # What is no function the library can call, defined as a handler or under a name of the level's own.
    handler_given_a_flag "define(handler::onKeyDown, true)" "handler onKeyDown(Text key)${defined_none}"
    handler_given_a_static_function "define(handler::onKeyDown, &Probe::alone)" "handler onKeyDown(Text key)${defined_none}"
    handler_given_a_generic_lambda "define(handler::onKeyDown, [](auto) {})" "handler onKeyDown(Text key)${defined_none}"
    defined_as_a_flag [=[define("step", true)]=] "${named_none}"
    defined_as_a_static_function [=[define("step", &Probe::alone)]=] "${named_none}"
    defined_as_a_generic_lambda [=[define("step", [](auto) {})]=] "${named_none}"
    defined_with_a_text_reference [=[define("step", &Probe::textToChange)]=] "${named_cannot}"
    # The arguments as they come are lent for the call: a function cannot take them over (Args&&).
    handler_taking_the_arguments_over "define(handler::onKeyDown, [](bs::Args&&) {})" "handler onKeyDown(Text key)${defined_cannot}"
    defined_taking_the_arguments_over [=[define("step", &Probe::argsToTakeOver)]=] "${named_cannot}"
    trigger_callback_taking_the_arguments_over [=[SetTriggerCallbacks("bridge", &Probe::argsToTakeOver)]=] "${trigger}${passed_cannot}"
    timer_callback_taking_the_arguments_over "AddTimer(1, [](bs::Args&&) {}, 1)" "${timer}${passed_cannot}"
    message_box_callback_taking_the_arguments_over [=[ShowMessageBox("T", "B", [](const bs::Args&&) {})]=] "${box}${passed_cannot}"
    # Host operations and library functions defined as handlers.
    host_operation_for_text "define(handler::onCameraAnimationFinish, SetWinnable)"
    "handler onCameraAnimationFinish(Text cameraName)${defined_cannot}"
    unit_operation_for_text "define(handler::onCameraAnimationFinish, KillUnit)"
    "handler onCameraAnimationFinish(Text cameraName)${defined_cannot}"
    library_function_given_nothing "define(handler::onDeployStart, SpawnUnits)" "handler onDeployStart()${defined_cannot}"
    text_operation_for_unit "define(handler::onUnitDestroyed, ShowDialog)" "handler onUnitDestroyed(Unit unit)${defined_cannot}"
    # Callbacks handed to the library.
    trigger_callback_taking_the_area [=[SetTriggerCallbacks("bridge", &Probe::areaAndUnit)]=] "${trigger}${passed_cannot}"
    trigger_leave_callback [=[SetTriggerCallbacks("bridge", nil, &Probe::number)]=] "${trigger}${passed_cannot}"
    trigger_callback_by_text [=[SetTriggerCallbacks("bridge", "bridge_onTriggerEnter")]=] "${trigger}${passed_text}"
    timer_callback_given_a_number [=[AddTimer(1, &Probe::text, 5)]=] "${timer}${passed_cannot}"
    timer_callback_given_nothing [=[AddTimer(1, &Probe::number)]=] "${timer}${passed_cannot}"
    timer_operation_given_a_text [=[AddTimer(1, SetWinnable, "true")]=] "${timer}${passed_cannot}"
    timer_lambda_given_a_text [=[AddTimer(1, [](bs::UnitHandle) {}, "unit")]=] "${timer}${passed_cannot}"
    timer_callback_by_text [=[AddTimer(1, "spawnWave1")]=] "${timer}${passed_text}"
    # What is no function the library can call: its parameters would be unknown, or it has no level.
    timer_given_a_flag "AddTimer(1, true)" "${timer}${passed_none}"
    timer_given_a_unit "AddTimer(1, UnitHandle())" "${timer}${passed_none}"
    timer_given_no_function "AddTimer(1)" "${timer}${passed_none}"
    timer_given_a_static_function "AddTimer(1, &Probe::alone, 3.0)" "${timer}${passed_none}"
    timer_given_a_generic_lambda "AddTimer(1, [](auto) {}, 1)" "${timer}${passed_none}"
    timer_given_a_bound_expression "AddTimer(1, std::bind(&Probe::number, this, 2))" "${timer}${passed_none}"
    timer_callback_throwing_nothing_given_a_number "AddTimer(1, &Probe::quiet, 5)" "${timer}${passed_cannot}"
    visual_timer_callback [=[AddVisualTimer(10, &Probe::unit, 3)]=] "${timer}${passed_cannot}"
    visual_timer_callback_by_text [=[AddVisualTimer(10, "spawnWave1")]=] "${timer}${passed_text}"
    message_box_callback [=[ShowMessageBox("T", "B", &Probe::flag, "yes")]=] "${box}${passed_cannot}"
    message_box_callback_by_text [=[ShowMessageBox("T", "B", "next")]=] "${box}${passed_text}"
    message_box_chain_callback [=[ShowMessageBoxes("T1", "B1", "T2", "B2", &Probe::number)]=] "${box}${passed_cannot}"
    # What ends the chain of boxes is its callback: what is no function would end it without a call.
    message_box_chain_ended_by_a_flag [=[ShowMessageBoxes("T", "B", true)]=] "${box}${passed_none}"
    message_box_chain_ended_by_a_number [=[ShowMessageBoxes("T1", "B1", "T2", "B2", 3)]=] "${box}${passed_none}"
    message_box_chain_ended_by_a_unit [=[ShowMessageBoxes("T", "B", UnitHandle(), 1)]=] "${box}${passed_none}"
    message_box_chain_ended_by_a_static_function [=[ShowMessageBoxes("T", "B", &Probe::alone, 1.0)]=] "${box}${passed_none}"
    message_box_chain_ended_by_a_generic_lambda [=[ShowMessageBoxes("T", "B", [](auto) {})]=] "${box}${passed_none}"
    timer_cancelled_by_text [=[CancelTimer("spawnWave1")]=] "CancelTimer(fn): fn is a text, which the library cannot call"
    timer_cancelled_by_a_flag "CancelTimer(true)" "CancelTimer(fn): fn is no function the library can call"
    timer_cancelled_by_a_static_function "CancelTimer(&Probe::alone)" "CancelTimer(fn): fn is no function the library can call"
    # A lambda, written in place or named, becomes a function of its own at each conversion.
    timer_cancelled_by_a_lambda "CancelTimer([this] { Win()\; })" "${cancelled_lambda}"
    timer_cancelled_by_a_named_lambda "const auto again = [this] { Win()\; }\; CancelTimer(again)" "${cancelled_lambda}")

set(handler_definition_cases valid)
list(LENGTH wrong length)
foreach(at RANGE 0 ${length} 3)
  if(at LESS length)
    list(GET wrong ${at} name)
    list(APPEND handler_definition_cases ${name})
  endif()
endforeach()
if(HANDLER_DEFINITIONS_CASES)
  return()
endif()

list(FIND wrong "${CASE}" at)
if(at GREATER_EQUAL 0)
  math(EXPR at_body "${at} + 1")
  math(EXPR at_expect "${at} + 2")
  list(GET wrong ${at_body} body)
  list(GET wrong ${at_expect} expect_${CASE})
  set(${CASE} "    ${body};\n")
endif()

if(NOT DEFINED ${CASE})
  message(FATAL_ERROR "no case '${CASE}'")
endif()
# The small level is written in a folder of its own under the tests' temporary folder, as the other
# tests find it (TEST_TMPDIR, else TMPDIR, else /tmp), never in the build folder, which may be a
# consumer's; the folder is removed once compiled: the check leaves nothing behind.
set(tmp /tmp)
foreach(var TMPDIR TEST_TMPDIR)
  if(IS_DIRECTORY "$ENV{${var}}")
    set(tmp "$ENV{${var}}")
  endif()
endforeach()
string(RANDOM LENGTH 12 tag)
set(dir "${tmp}/bs_handler_definition_${CASE}_${tag}")
set(source "${dir}/probe.cpp")
file(WRITE "${source}" "#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include \"scripting/level.hpp\"

namespace bs {
class Probe final : public Level {
 public:
  Probe() {
${${CASE}}  }
  void none() {}
  void text(std::string) {}
  void view(std::string_view) {}
  void number(int) {}
  void spell(const std::string&, double) {}
  void health(UnitHandle, std::optional<double>) {}
  void flag(bool) {}
  void unit(UnitHandle) {}
  void areaAndUnit(std::string, UnitHandle) {}
  void anyAndMaybe(Value, std::optional<std::string>, Value) {}
  void args(Args) {}
  void callback(Function) {}
  void textToChange(std::string&) {}
  void quiet(std::string) noexcept {}
  void argsToTakeOver(Args&&) {}
  void over(int) {}
  void over(std::string) {}
  static void alone(double) {}
};
}  // namespace bs
")
execute_process(COMMAND "${CXX}" -std=c++20 -fsyntax-only -Wall -Wextra -Werror "-I${SOURCE_DIR}" "${source}"
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
file(REMOVE_RECURSE "${dir}")
if(CASE STREQUAL "valid")
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "the well-formed definitions do not compile:\n${out}")
  endif()
  return()
endif()
if(result EQUAL 0)
  message(FATAL_ERROR "${CASE}: the code compiles, but must not")
endif()
string(FIND "${out}" "${expect_${CASE}}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "${CASE}: the compiler's message does not say '${expect_${CASE}}':\n${out}")
endif()
# The check's message is the only error: no raw error of the call behind it follows.
string(REGEX MATCHALL "error:" errors "${out}")
list(LENGTH errors error_count)
if(NOT error_count EQUAL 1)
  message(FATAL_ERROR "${CASE}: ${error_count} errors, where the check's message alone was due:\n${out}")
endif()
string(FIND "${out}" "bs::handler" scope)
if(CASE STREQUAL "misspelt" AND scope EQUAL -1)
  message(FATAL_ERROR "misspelt: the compiler's message does not name bs::handler:\n${out}")
endif()
