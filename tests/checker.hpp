// What the checker tests share: the reference table, input builders and the
// check that a run produced one proper verdict.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "child_process.hpp"

namespace checker {

// The references as bit patterns, kept apart from the checker's own table so
// that a wrong entry there shows up as shifted acceptance boundaries here.
inline constexpr std::array<std::uint64_t, 30> reference_bits = {
    0x3FF0000000000000, 0x3FF0000000000000, 0x3FEAAAAAAAA615DB, 0x4008000000000000, 0x3F4437C5692B3CC5,
    0x0000000000000000, 0x3FF000008637BD06, 0x3EA0C6F7A0B5ED8D, 0x3F0A36E2EB1C432D, 0x40F86A0000000000,
    0x412E848000000000, 0x4000000000000000, 0x4008000000000000, 0x3FF0000000000000, 0x4049000000000000,
    0x3FF0000000000000, 0x4000000000000000, 0x4010000000000000, 0x0000000000000000, 0x3FF0000000000000,
    0x41186A000000117B, 0x412869FC00055266, 0x4000279F632D0209, 0x40F86E9000000000, 0x3FF0000000000000,
    0x3FF8000000000000, 0x40AC22AED44AECFA, 0x4075F0DE66ED732B, 0x3FF01501ABD36250, 0x3FF995CCACC4D933,
};

inline double reference(std::size_t i) { return std::bit_cast<double>(reference_bits.at(i)); }

// Shortest decimal text that reads back as exactly `v`.
inline std::string shortest(double v) {
  std::array<char, 32> buf{};
  const auto end = std::to_chars(buf.data(), buf.data() + buf.size(), v).ptr;
  return {buf.data(), end};
}

// The 30 references in shortest decimal form, each followed by `separator`;
// slot `replaced` (if any) holds `text` instead.
inline std::string answers(std::string_view separator = "\n", std::size_t replaced = 30, std::string_view text = {}) {
  std::string s;
  for (std::size_t i = 0; i < reference_bits.size(); ++i) {
    s += i == replaced ? std::string(text) : shortest(reference(i));
    s += separator;
  }
  return s;
}

// The checker under test: CHECKER_PROGRAM if set (a build for another
// platform, say), else the one built here.
inline const std::string& program() {
  static const std::string path = [] {
    const char* set = std::getenv("CHECKER_PROGRAM");
    return std::string(set != nullptr && *set != '\0' ? set : CHECKER_PATH);
  }();
  return path;
}

// The command that runs it: CHECKER_LAUNCHER's words (an emulator such as
// "qemu-aarch64" or "wine64"), if set, then the program.
inline std::vector<std::string> command() {
  std::vector<std::string> words;
  if (const char* launcher = std::getenv("CHECKER_LAUNCHER")) {
    std::istringstream in(launcher);
    for (std::string word; in >> word;) words.push_back(word);
  }
  words.push_back(program());
  return words;
}

// The one expectation that depends on the platform: a Windows program (a PE
// image, which starts with "MZ") writes its text-mode standard output with
// CR LF line ends.
inline std::string verdict_line(std::string_view verdict) {
  static const bool windows = [] {
    std::ifstream image(program(), std::ios::binary);
    std::string magic(2, '\0');
    image.read(magic.data(), 2);
    return image && magic == "MZ";
  }();
  return std::string(verdict) + (windows ? "\r\n" : "\n");
}

inline harness::Outcome run(std::string_view input, harness::Stdin mode = harness::Stdin::close_after_input) {
  static const std::vector<std::string> words = command();
  return harness::run(words, input, mode);
}

// A proper run: exactly the verdict line on standard output, nothing on
// standard error, exit status 0, and no hang.
inline ::testing::AssertionResult gives(const harness::Outcome& r, std::string_view verdict) {
  if (!r.timed_out && r.exited && r.exit_code == 0 && r.err.empty() && r.out == verdict_line(verdict))
    return ::testing::AssertionSuccess();
  auto failure = ::testing::AssertionFailure();
  if (r.timed_out) failure << "no verdict before the timeout; ";
  return failure << "exit code " << r.exit_code << (r.exited ? "" : " (killed)") << ", standard output [" << r.out
                 << "], standard error [" << r.err << "]";
}

}  // namespace checker
