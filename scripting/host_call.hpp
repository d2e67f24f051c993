// A call out to the host, and the door back into the scripts. While an operation that the scripts'
// code made runs, the thread counts as being in the host; every way into a script state's records and
// code (the state's calls, the library's members, a Function run, the namespace, the level, the random
// source) passes the door first, and stops the program there when it is reached from inside the host:
// before it touches a record that the call waiting on the host still holds.
#pragma once

namespace bs {

class Host;

namespace detail {

// The host operations made by the scripts' code on this thread that have not returned, since the
// innermost call into a script state began (each call starts its own count, and the outer one's comes
// back when it returns). A state is used by one thread at a time.
inline constinit thread_local int tOperations = 0;

// One line written straight to standard error, below any stream an engine redirects, then the program
// stops: what the host did to the state (`done`) inside one of its calls, and what it does instead.
[[noreturn]] void stopInsideACall(const char* done, const char* instead);
[[noreturn]] void calledInsideACall();

// The door: closed while the thread is in one of the host's operations that the scripts made.
inline void enterScripts() {
  if (tOperations != 0) [[unlikely]]
    calledInsideACall();
}

}  // namespace detail

// One host operation made by the scripts' code. Written `HostCall(host)->Operation(...)`: the temporary
// lives to the end of the statement, the operation's call included, and its arguments are evaluated
// inside it (they must not enter the scripts).
class HostCall {
 public:
  explicit HostCall(Host& host) noexcept : host_(host) { ++detail::tOperations; }
  ~HostCall() { --detail::tOperations; }
  HostCall(const HostCall&) = delete;
  HostCall& operator=(const HostCall&) = delete;
  Host* operator->() const { return &host_; }
  Host& host() const { return host_; }

 private:
  Host& host_;
};

// The host as the library holds it: every operation made through `->` is a HostCall, so the library
// cannot reach its host any other way.
class HostRef {
 public:
  explicit HostRef(Host& host) : host_(host) {}
  HostCall operator->() const { return HostCall(host_); }
  Host& get() const { return host_; }

 private:
  Host& host_;
};

}  // namespace bs
