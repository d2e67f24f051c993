#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <iostream>

#include "app/output.hpp"
#include "app/runner.hpp"

int main(int argc, char** argv) {
  // A standard stream the shell closed (`>&-`) is held by /dev/null opened read-only, so no file the
  // runner opens (a saved scenario) takes its number, and writes to it still fail as on a closed one.
  for (int fd = 0; fd <= 2; ++fd)
    if (fcntl(fd, F_GETFD) == -1 && open("/dev/null", O_RDONLY) != fd) break;
  bs::CheckedOutput stdoutBuf(stdout);
  std::ostream out(&stdoutBuf);
  return bs::runBattlescript(argc, argv, bs::gameLevels, out, std::cerr,
                             bs::progressFits(STDOUT_FILENO, STDERR_FILENO));
}
