// A Host whose every operation is written to the trace, with its arguments and result, and then
// handed to an `act_` method that does the work. Made from the one list of operations, so the trace
// covers all of them; the simulated host overrides the `act_` methods that have behaviour.
#pragma once

#include <optional>
#include <string>
#include <tuple>

#include "scripting/host.hpp"
#include "sim/trace.hpp"

namespace bs::sim {

namespace detail {
inline void appendArg(std::string& out, std::string_view s) { appendQuoted(out, s); }
inline void appendArg(std::string& out, double n) { appendNumber(out, n); }
inline void appendArg(std::string& out, bool b) { out += b ? "true" : "false"; }
inline void appendArg(std::string& out, const UnitHandle& u) { appendTraceValue(out, Value(u)); }
inline void appendArg(std::string& out, const Value& v) { appendTraceValue(out, v); }
inline void appendArg(std::string& out, const UnitList& l) { appendTraceValue(out, Value(l)); }
inline void appendArg(std::string& out, const std::string& s) { appendQuoted(out, s); }

template <class T>
bool present(const T&) {
  return true;
}
template <class T>
bool present(const std::optional<T>& o) {
  return o.has_value();
}
template <class T>
void appendAny(std::string& out, const T& v) {
  appendArg(out, v);
}
template <class T>
void appendAny(std::string& out, const std::optional<T>& v) {
  if (v) appendArg(out, *v);
  else out += "nil";  // left out before an argument that was given
}
}  // namespace detail

class RecordingHost : public Host {
 public:
  Trace& trace() { return trace_; }
  const Trace& trace() const { return trace_; }
  double now() const { return now_; }

#define HOST_OP(R, Name, Params, Names)                                                        \
  R Name Params final {                                                                        \
    return record<R>(#Name, [&]() -> R { return act_##Name Names; }, std::forward_as_tuple Names); \
  }
#include "scripting/host_ops.def"
#undef HOST_OP

 protected:
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"
#define HOST_OP(R, Name, Params, Names) \
  virtual R act_##Name Params { return R(); }
#include "scripting/host_ops.def"
#undef HOST_OP
#pragma GCC diagnostic pop

  // Called before every operation (guards) and after its line is in the trace (follow-up lines).
  virtual void beforeOperation() {}
  virtual void afterOperation() {}

  void note(std::string text) { trace_.add(now_, TraceEntry::Kind::Note, std::move(text)); }

  double now_ = 0;
  Trace trace_;

 private:
  template <class Tuple>
  static std::string callText(const char* name, const Tuple& args) {
    std::string out = name;
    out += '(';
    // Trailing arguments that were left out are not written.
    std::size_t last = 0, i = 0;
    std::apply([&](const auto&... a) { ((++i, detail::present(a) ? (last = i) : 0), ...); }, args);
    i = 0;
    std::apply(
        [&](const auto&... a) {
          (((++i <= last) ? (i > 1 ? (void)(out += ", ") : (void)0, detail::appendAny(out, a)) : (void)0), ...);
        },
        args);
    out += ')';
    return out;
  }

  template <class R, class F, class Tuple>
  R record(const char* name, F&& act, const Tuple& args) {
    beforeOperation();
    if constexpr (std::is_void_v<R>) {
      act();
      trace_.add(now_, TraceEntry::Kind::Call, callText(name, args));
      afterOperation();
    } else {
      R result = act();
      std::string text = callText(name, args);
      text += " -> ";
      detail::appendArg(text, result);
      trace_.add(now_, TraceEntry::Kind::Call, std::move(text));
      afterOperation();
      return result;
    }
  }
};

}  // namespace bs::sim
