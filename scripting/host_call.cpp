#include "scripting/host_call.hpp"

#include <cerrno>
#include <cstdlib>
#include <string>

#if __has_include(<unistd.h>)
#include <unistd.h>
#else
#include <cstdio>
#endif

namespace bs::detail {

namespace {
// Straight to the standard error's descriptor, in one piece: an engine that redirects its streams (a
// std::cerr of its own, a buffered stderr) still shows the last line before the program stops.
void writeToStandardError(const std::string& line) {
#if __has_include(<unistd.h>)
  const char* p = line.data();
  std::size_t left = line.size();
  while (left > 0) {
    const ssize_t n = ::write(STDERR_FILENO, p, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    p += n;
    left -= static_cast<std::size_t>(n);
  }
#else
  std::fwrite(line.data(), 1, line.size(), stderr);
  std::fflush(stderr);
#endif
}
}  // namespace

void stopInsideACall(const char* done, const char* instead) {
  std::string line = "bs::ScriptState ";
  line += done;
  line += " inside one of its own calls (from a host operation or from ReportScriptError); ";
  line += instead;
  line += '\n';
  writeToStandardError(line);
  std::abort();
}

void calledInsideACall() {
  stopInsideACall("called",
                  "queue the event and deliver it after the call that reached the host has returned");
}

}  // namespace bs::detail
