// A host that does nothing but answer the clock and the unit getters, and counts the bytes of the log
// lines it is handed: it measures the library, not a host.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "scripting/host.hpp"

namespace bs::bench {

class NoOpHost : public Host {
 public:
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"
#define HOST_OP(Result, Name, Params, Names) \
  Result Name Params override { return Result(); }
#include "scripting/host_ops.def"
#undef HOST_OP
#pragma GCC diagnostic pop
};

class NullHost final : public NoOpHost {
 public:
  double now = 0;
  std::optional<double> request;
  std::size_t logBytes = 0;

  op::Num ScriptGetTime() override { return now; }
  void ScriptSetNextTimer(op::Num t) override { request = t; }
  void ScriptPrint(op::Text line) override { logBytes += line.size(); }
  op::Num GetPlayerCastleLevel() override { return 10; }
  op::Text GetUnitId(op::Unit) override { return "Militia"; }
  op::Num GetUnitSide(op::Unit u) override { return u.hostId() % 2; }
  op::Num GetUnitHealth(op::Unit) override { return 1; }
  op::Text GetUnitSpawnId(op::Unit) override { return "wave1"; }
  void ReportScriptError(std::string_view, std::string_view, std::string_view) override {}
};

}  // namespace bs::bench
