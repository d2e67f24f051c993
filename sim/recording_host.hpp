// A Host whose every operation is written to the trace, with its arguments and result, and then
// handed to an `act_` method that does the work. Made from the one list of operations, so the trace
// covers all of them; the simulated host overrides the `act_` methods that have behaviour.
#pragma once

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "scripting/host.hpp"
#include "sim/trace.hpp"

namespace bs::sim {

namespace detail {
inline void appendArg(std::string& out, std::string_view s, const FunctionNamer*) { appendQuoted(out, s); }
inline void appendArg(std::string& out, double n, const FunctionNamer*) { appendNumber(out, n); }
inline void appendArg(std::string& out, bool b, const FunctionNamer*) { out += b ? "true" : "false"; }
inline void appendArg(std::string& out, const UnitHandle& u, const FunctionNamer* n) {
  appendTraceValue(out, Value(u), n);
}
inline void appendArg(std::string& out, const Value& v, const FunctionNamer* n) {
  appendTraceValue(out, v, n);
}
inline void appendArg(std::string& out, const UnitList& l, const FunctionNamer* n) {
  appendTraceValue(out, Value(l), n);
}
inline void appendArg(std::string& out, const std::string& s, const FunctionNamer*) { appendQuoted(out, s); }

template <class T>
bool present(const T&) {
  return true;
}
template <class T>
bool present(const std::optional<T>& o) {
  return o.has_value();
}
template <class T>
void appendAny(std::string& out, const T& v, const FunctionNamer* n) {
  appendArg(out, v, n);
}
template <class T>
void appendAny(std::string& out, const std::optional<T>& v, const FunctionNamer* n) {
  if (v)
    appendArg(out, *v, n);
  else
    out += "nil";  // left out before an argument that was given
}
}  // namespace detail

class RecordingHost : public Host {
 protected:
  // The operations' types by their short names, for the simulated hosts' own declarations.
  using Text = op::Text;
  using OptText = op::OptText;
  using Num = op::Num;
  using OptNum = op::OptNum;
  using Flag = op::Flag;
  using OptFlag = op::OptFlag;
  using Unit = op::Unit;
  using Any = op::Any;
  using OptAny = op::OptAny;

 public:
  Trace& trace() { return trace_; }
  const Trace& trace() const { return trace_; }
  double now() const { return now_; }

  // How functions passed to operations are named in the trace; the battle driver asks the script
  // state, so a function the level defined under a name prints as fn:NAME.
  void setFunctionNamer(FunctionNamer namer) { namer_ = std::move(namer); }
  std::string functionName(const Function& fn) const { return traceFunctionName(fn, &namer_); }
  const FunctionNamer& functionNamer() const { return namer_; }

#define HOST_OP(Result, Name, Params, Names)                                               \
  Result Name Params final {                                                               \
    return record<Result>(                                                                 \
        #Name, [&]() -> Result { return act_##Name Names; }, std::forward_as_tuple Names); \
  }
#include "scripting/host_ops.def"
#undef HOST_OP

 protected:
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"
#define HOST_OP(Result, Name, Params, Names) \
  virtual Result act_##Name Params { return Result(); }
#include "scripting/host_ops.def"
#undef HOST_OP
#pragma GCC diagnostic pop

  // Called after an operation's line is in the trace (follow-up lines).
  virtual void afterOperation() {}

  void note(std::string text) { trace_.add(now_, TraceEntry::Kind::Note, std::move(text)); }

  double now_ = 0;
  Trace trace_;
  FunctionNamer namer_;

 private:
  template <class Tuple>
  std::string callText(const char* name, const Tuple& args) {
    std::string out = name;
    out += '(';
    // Trailing arguments that were left out are not written.
    std::size_t last = 0, i = 0;
    std::apply([&](const auto&... a) { ((++i, detail::present(a) ? (last = i) : 0), ...); }, args);
    i = 0;
    std::apply(
        [&](const auto&... a) {
          (((++i <= last) ? (i > 1 ? (void)(out += ", ") : (void)0, detail::appendAny(out, a, &namer_))
                          : (void)0),
           ...);
        },
        args);
    out += ')';
    return out;
  }

  // The arguments as values, up to the last one given (one left out before it is nil).
  template <class Tuple>
  static std::vector<Value> argValues(const Tuple& args) {
    std::vector<Value> out;
    std::size_t last = 0, i = 0;
    std::apply([&](const auto&... a) { ((++i, detail::present(a) ? (last = i) : 0), ...); }, args);
    i = 0;
    std::apply([&](const auto&... a) { ((++i <= last ? (void)out.emplace_back(a) : (void)0), ...); }, args);
    return out;
  }

  template <class Tuple>
  void addCall(const char* name, const Tuple& args, std::string text, const Value* result) {
    if (!trace_.wantsParts()) {
      trace_.add(now_, TraceEntry::Kind::Call, std::move(text));
      return;
    }
    const std::vector<Value> values = argValues(args);
    const TraceParts parts{name, values, result, {}, &namer_};
    trace_.add(now_, TraceEntry::Kind::Call, std::move(text), &parts);
  }

  template <class Result, class F, class Tuple>
  Result record(const char* name, F&& act, const Tuple& args) {
    if constexpr (std::is_void_v<Result>) {
      act();
      addCall(name, args, callText(name, args), nullptr);
      afterOperation();
    } else {
      Result result = act();
      std::string text = callText(name, args);
      text += " -> ";
      detail::appendArg(text, result, &namer_);
      if (trace_.wantsParts()) {
        const Value v(result);
        addCall(name, args, std::move(text), &v);
      } else {
        addCall(name, args, std::move(text), nullptr);
      }
      afterOperation();
      return result;
    }
  }
};

}  // namespace bs::sim
