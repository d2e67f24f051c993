// How deep a script state is in its own calls and in its host's operations. Every way into the state
// checks it (the state's calls, the library's members, a Function run), and every operation the state's
// code makes of its host keeps it: so whatever a host does to the state from inside one of its operations
// is stopped at the door, before it touches a record the call waiting on the host still holds.
#pragma once

namespace bs {

class Host;

struct CallDepth {
  int calls = 0;       // calls into the state now running: call, invoke, and the level's construction
  int operations = 0;  // host operations the state's code made that have not returned

  // The door of every way into the state's records and code: closed while the state waits on its host.
  inline void enter() const;
};

namespace detail {

// The depth of the state whose code runs innermost on this thread (set by each call into a state and by
// the construction of its level), or none. A state is used by one thread at a time.
inline constinit thread_local CallDepth* tRunning = nullptr;

// One line written straight to standard error, below any stream an engine redirects, then the program
// stops: what the host did to the state (`done`) inside one of its calls, and what it does instead.
[[noreturn]] void stopInsideACall(const char* done, const char* instead);
[[noreturn]] void calledInsideACall();

}  // namespace detail

void CallDepth::enter() const {
  if (operations != 0) [[unlikely]]
    detail::calledInsideACall();
}

// One host operation made by the state's code: while it runs, the state counts as waiting on its host.
// Written `HostCall(host)->Operation(...)`: the temporary lives to the end of the statement, the
// operation's call included. Outside any call into a state nothing is counted.
class HostCall {
 public:
  explicit HostCall(Host& host) noexcept : host_(host), depth_(detail::tRunning) {
    if (depth_) ++depth_->operations;
  }
  ~HostCall() {
    if (depth_) --depth_->operations;
  }
  HostCall(const HostCall&) = delete;
  HostCall& operator=(const HostCall&) = delete;
  Host* operator->() const { return &host_; }
  Host& host() const { return host_; }

 private:
  Host& host_;
  CallDepth* depth_;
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
