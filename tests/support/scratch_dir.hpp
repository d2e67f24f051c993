// A folder of one test's own for the files it writes: made under GoogleTest's temporary folder
// (TEST_TMPDIR, else TMPDIR, else /tmp) with a name no other test or suite run has, and removed with
// everything in it when the test ends, failed or not. Two suites run at once on one machine (two clones,
// two build folders) never write the same file, and a run leaves nothing behind.
#pragma once

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

namespace bs::testing {

class ScratchDir {
 public:
  ScratchDir() : path_(::testing::TempDir() + "bs_tests_XXXXXX") {
    if (!mkdtemp(path_.data())) throw std::system_error(errno, std::generic_category(), "mkdtemp " + path_);
  }
  ~ScratchDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  const std::string& path() const { return path_; }
  // The path of `name` in the folder.
  std::string file(std::string_view name) const { return path_ + "/" + std::string(name); }
  // Writes `bytes` to `name` in the folder; its path. A write that fails throws, which fails the test
  // there, rather than leaving it to read a file that is missing or cut short.
  std::string write(std::string_view name, std::string_view bytes) const {
    const std::string at = file(name);
    std::ofstream out(at, std::ios::binary);
    out << bytes;
    out.close();
    if (!out) throw std::runtime_error("ScratchDir: could not write " + at);
    return at;
  }

 private:
  std::string path_;
};

}  // namespace bs::testing
