// The test program's main: GoogleTest's, once the game's registry is built. Suites draw their rows from
// it while GoogleTest registers them, where an exception would end the program unexplained; so tables
// that cannot make a registry (a name registered twice, a template's row that refers past its table)
// are refused here, before any suite is registered, as the runner refuses every command: one line,
// "PROGRAM: " and the registry's reason, and exit code 2.
#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>

#include "scripting/registry.hpp"

int main(int argc, char** argv) {
  try {
    bs::gameLevels();
  } catch (const bs::RegistryError& e) {
    std::cerr << std::filesystem::path(argc > 0 ? argv[0] : "bs_tests").filename().string() << ": "
              << e.what() << "\n";
    return 2;
  }
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
