// Whole-process cost of one checker run, as a judge pays it: start the
// process, feed it an accepted answer, read the verdict, wait for the exit.
// Compared with a static do-nothing process run the same way.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/ptrace.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

std::string read_file(const char* path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// One run as a judge makes it: the answer already waiting in a pipe, the
// verdict collected from another once the process has ended. Returns what the
// program printed, or a note of what went wrong.
std::string run_once(const char* program, const std::string& input) {
  std::array<int, 2> in{};
  std::array<int, 2> out{};
  if (pipe2(in.data(), O_CLOEXEC) != 0 || pipe2(out.data(), O_CLOEXEC) != 0) return "(pipe failed)";
  // The answer is far smaller than a pipe's buffer, so this does not block.
  const bool fed = write(in[1], input.data(), input.size()) == static_cast<ssize_t>(input.size());
  close(in[1]);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  pid_t pid = 0;
  std::array<char*, 2> argv{const_cast<char*>(program), nullptr};
  const int spawned = posix_spawn(&pid, program, &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(in[0]);
  close(out[1]);
  int status = 0;
  const bool ended = spawned == 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  std::string printed;
  std::array<char, 64> buf{};
  for (ssize_t n = 0; (n = read(out[0], buf.data(), buf.size())) > 0;)
    printed.append(buf.data(), static_cast<size_t>(n));
  close(out[0]);
  return fed && ended ? printed : "(run failed)";
}

void whole_run(benchmark::State& state, const char* program, const std::string& input, const std::string& expected) {
  for (auto _ : state) {
    if (run_once(program, input) != expected) {
      state.SkipWithError((std::string("unexpected result from ") + program).c_str());
      break;
    }
  }
}

// Peak resident memory of the program's own image (VmHWM), read while it is
// stopped on its way out. The child's ru_maxrss would also count the memory
// of the process that forked it. Returns -1 where tracing is not allowed.
long peak_memory_kib(const char* program, const char* input_path) {
  const pid_t pid = fork();
  if (pid == 0) {
    const int in = open(input_path, O_RDONLY);
    const int out = open("/dev/null", O_WRONLY);
    if (in < 0 || out < 0 || dup2(in, STDIN_FILENO) < 0 || dup2(out, STDOUT_FILENO) < 0) _exit(127);
    if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) _exit(127);
    execl(program, program, static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  long kib = -1;
  // Stopped at exec: ask to stop again at exit, then read the high-water mark.
  if (waitpid(pid, &status, 0) == pid && WIFSTOPPED(status) &&
      ptrace(PTRACE_SETOPTIONS, pid, nullptr, PTRACE_O_TRACEEXIT) == 0 &&
      ptrace(PTRACE_CONT, pid, nullptr, nullptr) == 0 && waitpid(pid, &status, 0) == pid &&
      status >> 8 == (SIGTRAP | (PTRACE_EVENT_EXIT << 8))) {
    std::ifstream proc("/proc/" + std::to_string(pid) + "/status");
    for (std::string key; proc >> key;) {
      if (key == "VmHWM:") proc >> kib;
    }
  }
  // A tracee stopped at exit may ignore SIGKILL until it is let go.
  kill(pid, SIGKILL);
  ptrace(PTRACE_DETACH, pid, nullptr, nullptr);
  waitpid(pid, &status, 0);
  return kib;
}

// Console output, then each program's median time as a multiple of the floor.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  RatioReporter() : ConsoleReporter(isatty(STDOUT_FILENO) != 0 ? OO_ColorTabular : OO_Tabular) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const auto& run : runs) {
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
        medians_[run.run_name.function_name] = run.GetAdjustedRealTime();
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    const auto floor = medians_.find("noop_static");
    if (floor == medians_.end() || floor->second <= 0) return;
    auto& out = GetOutputStream();
    out << "\nmedian time per run / static do-nothing process:\n";
    for (const auto& [name, time] : medians_) out << "  " << name << ": " << time / floor->second << "\n";
  }

 private:
  std::map<std::string, double> medians_;
};

}  // namespace

int main(int argc, char** argv) {
  const std::string input = read_file(INPUT_PATH);
  const struct {
    const char* name;
    const char* program;
    const char* expected;
  } subjects[] = {
      {"noop_static", NOOP_PATH, ""},
      {"checker", CHECKER_PATH, "AC\n"},
      {"checker_dynamic", DYNAMIC_CHECKER_PATH, "AC\n"},
  };
  for (const auto& s : subjects) {
    benchmark::RegisterBenchmark(s.name, whole_run, s.program, input, std::string(s.expected))
        ->UseRealTime()
        ->Unit(benchmark::kMicrosecond)
        ->MinTime(0.2)
        ->Repetitions(15)
        ->ReportAggregatesOnly(true);
  }
  // Interleave the repetitions so that drift in machine load falls on all
  // programs alike; flags given on the command line still override this.
  std::vector<char*> args(argv, argv + argc);
  std::string interleave = "--benchmark_enable_random_interleaving=true";
  args.insert(args.begin() + 1, interleave.data());
  int count = static_cast<int>(args.size());
  benchmark::Initialize(&count, args.data());
  if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::cout << "\npeak resident memory of one run (VmHWM):\n";
  for (const auto& s : subjects)
    std::cout << "  " << s.name << ": " << peak_memory_kib(s.program, INPUT_PATH) << " KiB\n";
  benchmark::Shutdown();
  return 0;
}
