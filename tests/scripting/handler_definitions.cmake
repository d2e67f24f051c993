# Compiles one small level that defines a contract handler (cmake -P, run by CTest): the well-formed
# definitions must compile; a misspelt handler or a function that cannot take the handler's arguments
# must not, and the compiler's message must name the handler.
#
#   cmake -DCXX=compiler -DSOURCE_DIR=dir -DCASE=name -P handler_definitions.cmake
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
  define(handler::onLevelStart, Win);
  undefine(handler::onTalkingHeadFinish);
]=])
# The wrong definitions: a case's name, its definition and what the compiler's message must say.
set(wrong
    misspelt "define(handler::onDeployStrat, &Probe::none)" "onDeployStrat"
    number_for_text "define(handler::onCameraAnimationFinish, &Probe::number)"
    "handler onCameraAnimationFinish(Text cameraName)"
    text_for_unit "define(handler::onUnitDestroyed, &Probe::text)" "handler onUnitDestroyed(Unit unit)"
    parameter_given_nothing "define(handler::onDeployStart, &Probe::number)" "handler onDeployStart()"
    lambda_for_number "define(handler::Tul_MessageBoxFinished, [](bs::UnitHandle) {})"
    "handler Tul_MessageBoxFinished(Num id)")
set(cannot_take ": the function defined for it cannot take these arguments")
list(FIND wrong "${CASE}" at)
if(at GREATER_EQUAL 0)
  math(EXPR at_body "${at} + 1")
  math(EXPR at_expect "${at} + 2")
  list(GET wrong ${at_body} body)
  list(GET wrong ${at_expect} expect)
  set(${CASE} "    ${body};\n")
  if(NOT CASE STREQUAL "misspelt")
    string(APPEND expect "${cannot_take}")
  endif()
  set(expect_${CASE} "${expect}")
endif()

if(NOT DEFINED ${CASE})
  message(FATAL_ERROR "no case '${CASE}'")
endif()
# The small level is written outside the build folder, which may be a consumer's, and removed once
# compiled: the check leaves nothing behind.
set(tmp /tmp)
if(IS_DIRECTORY "$ENV{TMPDIR}")
  set(tmp "$ENV{TMPDIR}")
endif()
string(RANDOM LENGTH 12 tag)
set(source "${tmp}/bs_handler_definition_${CASE}_${tag}.cpp")
file(WRITE "${source}" "#include <optional>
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
  void anyAndMaybe(Value, std::optional<std::string>, Value) {}
  void args(Args) {}
};
}  // namespace bs
")
execute_process(COMMAND "${CXX}" -std=c++20 -fsyntax-only -Wall -Wextra -Werror "-I${SOURCE_DIR}" "${source}"
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
file(REMOVE "${source}")
if(CASE STREQUAL "valid")
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "the well-formed definitions do not compile:\n${out}")
  endif()
  return()
endif()
if(result EQUAL 0)
  message(FATAL_ERROR "${CASE}: the definition compiles, but must not")
endif()
string(FIND "${out}" "${expect_${CASE}}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "${CASE}: the compiler's message does not say '${expect_${CASE}}':\n${out}")
endif()
string(FIND "${out}" "bs::handler" scope)
if(CASE STREQUAL "misspelt" AND scope EQUAL -1)
  message(FATAL_ERROR "misspelt: the compiler's message does not name bs::handler:\n${out}")
endif()
