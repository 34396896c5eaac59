#pragma once
// Byte-exact comparison of a file image with a golden file kept beside the tests
// (tests/core/golden/<name>). Run the tests with KAVREL_UPDATE_GOLDEN=1 to write the golden
// files from what the code produces now; look at the difference before committing it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#ifndef KAVREL_GOLDEN_DIR
#error "KAVREL_GOLDEN_DIR must name the folder of the golden files"
#endif

namespace kavrel::testing {

inline std::string GoldenPath(const std::string& name) { return std::string(KAVREL_GOLDEN_DIR) + "/" + name; }

inline std::string ReadGolden(const std::string& name) {
  std::ifstream in(GoldenPath(name), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Fails with the first differing offset when the bytes differ from the golden file.
inline ::testing::AssertionResult MatchesGolden(const std::string& name, const std::string& bytes) {
  if (const char* u = std::getenv("KAVREL_UPDATE_GOLDEN"); u && *u == '1') {
    std::ofstream out(GoldenPath(name), std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return ::testing::AssertionSuccess();
  }
  std::ifstream probe(GoldenPath(name), std::ios::binary);
  if (!probe) return ::testing::AssertionFailure() << "no golden file " << GoldenPath(name);
  const std::string golden = ReadGolden(name);
  if (golden == bytes) return ::testing::AssertionSuccess();
  size_t i = 0;
  while (i < golden.size() && i < bytes.size() && golden[i] == bytes[i]) ++i;
  return ::testing::AssertionFailure() << name << ": " << bytes.size() << " bytes against " << golden.size()
                                       << " golden, first difference at offset " << i;
}

}  // namespace kavrel::testing
