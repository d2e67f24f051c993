// Names for the cases of parameterised tests, so that each CTest name is the same from build to build
// and says which row it runs.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <string_view>

namespace bs::testing {

// `text` as a test name: letters, digits and '_' only. A minus sign before a digit reads "minus", any
// other run of characters is one '_'; none leads or trails.
inline std::string testName(std::string_view text) {
  std::string out;
  bool gap = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const bool digitNext = i + 1 < text.size() && std::isdigit(static_cast<unsigned char>(text[i + 1]));
    const bool minus = c == '-' && digitNext;
    if (std::isalnum(static_cast<unsigned char>(c)) || minus) {
      if (gap && !out.empty()) out += '_';
      gap = false;
      out += minus ? std::string("minus") : std::string(1, c);
    } else {
      gap = true;
    }
  }
  return out.empty() ? "none" : out;
}

// Names a case after the row's `level`.
struct ByLevel {
  template <class Row>
  std::string operator()(const ::testing::TestParamInfo<Row>& info) const {
    return testName(info.param.level);
  }
};

// Names a case after the row as it prints (its PrintTo).
struct ByPrintedRow {
  template <class Row>
  std::string operator()(const ::testing::TestParamInfo<Row>& info) const {
    return testName(::testing::PrintToString(info.param));
  }
};

}  // namespace bs::testing
