#include <unistd.h>

#include <iostream>

#include "app/runner.hpp"

int main(int argc, char** argv) {
  return bs::runBattlescript(argc, argv, bs::gameLevels(), std::cout, std::cerr, isatty(STDERR_FILENO) != 0);
}
