// Runs a program as a child process with piped standard streams, the way a
// judge runs the checker.
#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace harness {

struct Outcome {
  std::string out;
  std::string err;
  bool exited = false;  // false: killed by a signal, or by our timeout
  int exit_code = -1;
  bool timed_out = false;
};

enum class Stdin { close_after_input, keep_open };

// Runs `command` (a program, found on PATH if it has no slash, and its
// arguments), writes `input` to its standard input, then closes it or keeps
// it open until the child has exited. The child is killed after `timeout`.
Outcome run(const std::vector<std::string>& command, std::string_view input, Stdin mode = Stdin::close_after_input,
            std::chrono::milliseconds timeout = std::chrono::seconds(10));

}  // namespace harness
