#include "tests/support/scratch_dir.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace {
std::string writeError(const bs::testing::ScratchDir& dir, const std::string& name) {
  try {
    dir.write(name, "some bytes");
  } catch (const std::runtime_error& e) {
    return e.what();
  }
  return "(no error)";
}
}  // namespace

// A test's input that was not written whole must stop that test at the write, by its path: the file
// could not be opened, or it was and its bytes did not all reach it (a full disk). One that was is
// there, byte for byte, until the folder goes.
TEST(ScratchDir, AWriteThatFailsThrowsNamingThePath) {
  std::string whole;
  {
    const bs::testing::ScratchDir dir;
    EXPECT_EQ(writeError(dir, "no_such_folder/input"),
              "ScratchDir: could not write " + dir.file("no_such_folder/input"));
    if (std::filesystem::exists("/dev/full")) {
      std::filesystem::create_symlink("/dev/full", dir.file("full"));
      EXPECT_EQ(writeError(dir, "full"), "ScratchDir: could not write " + dir.file("full"));
    }
    const std::string bytes("a\0b\r\n", 5);
    whole = dir.write("whole", bytes);
    std::ifstream in(whole, std::ios::binary);
    std::ostringstream read;
    read << in.rdbuf();
    EXPECT_EQ(read.str(), bytes);
  }
  EXPECT_FALSE(std::filesystem::exists(whole));
}
