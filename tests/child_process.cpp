/*
 * Starts a command with its standard input, output and error on pipes, feeds it the input, and
 * gathers both outputs until they reach end of stream or a deadline passes, then reaps the child.
 * The pipes are close-on-exec, so the child keeps only the ends duplicated onto 0, 1 and 2, and
 * the parent drops its copies of those right after spawning. One poll loop interleaves writing the
 * rest of the input with reading, so a child that writes a lot before it reads cannot stall.
 * Failed system calls throw std::system_error.
 */
#include "child_process.hpp"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <system_error>

extern char** environ;

namespace harness {
namespace {

[[noreturn]] void fail(const char* what) { throw std::system_error(errno, std::generic_category(), what); }

struct Pipe {
  int read = -1;
  int write = -1;
  Pipe() {
    std::array<int, 2> fds{};
    if (pipe2(fds.data(), O_CLOEXEC) != 0) fail("pipe2");
    read = fds[0];
    write = fds[1];
  }
};

// Setting -1 makes a second close do nothing and makes poll skip the slot.
void close_fd(int& fd) {
  if (fd >= 0) close(fd);
  fd = -1;
}

// Appends what is available; returns false at end of stream.
bool drain(int fd, std::string& into) {
  char buf[4096];
  const ssize_t n = ::read(fd, buf, sizeof buf);
  if (n < 0) return errno == EINTR || errno == EAGAIN;
  into.append(buf, static_cast<size_t>(n));
  return n > 0;
}

}  // namespace

Outcome run(const std::vector<std::string>& command, std::string_view input, Stdin mode,
            std::chrono::milliseconds timeout) {
  // A child that stops reading early must not kill us with SIGPIPE.
  signal(SIGPIPE, SIG_IGN);

  Pipe in, out, err;
  // Input that fits the pipe is in place before the child starts, as when a
  // judge hands over a finished output; the rest follows as it is read.
  fcntl(in.write, F_SETFL, O_NONBLOCK);
  size_t written = 0;
  if (const ssize_t n = write(in.write, input.data(), input.size()); n > 0) written = static_cast<size_t>(n);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, in.read, STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, out.write, STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, err.write, STDERR_FILENO);
  pid_t pid = 0;
  std::vector<char*> argv;
  for (const std::string& word : command) argv.push_back(const_cast<char*>(word.c_str()));
  argv.push_back(nullptr);
  // posix_spawnp returns its error number instead of setting errno, hence the copy below.
  const int spawned = posix_spawnp(&pid, argv.front(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // Without these closes the parent's own copies would keep out and err from ever reaching end of
  // stream and keep the child's stdin open.
  close_fd(in.read);
  close_fd(out.write);
  close_fd(err.write);
  if (spawned != 0) {
    errno = spawned;
    fail(argv.front());
  }

  Outcome result;
  if (written == input.size() && mode == Stdin::close_after_input) close_fd(in.write);
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  // Ends when both outputs reach end of stream, not at the child's exit, so output written just
  // before exiting is still collected.
  while (out.read >= 0 || err.read >= 0) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
      result.timed_out = true;
      kill(pid, SIGKILL);
      break;
    }
    // Once all input is written or the write end is closed, fd -1 makes poll ignore the slot.
    const bool writing = in.write >= 0 && written < input.size();
    std::array<pollfd, 3> fds{{{out.read, POLLIN, 0}, {err.read, POLLIN, 0}, {writing ? in.write : -1, POLLOUT, 0}}};
    // An interrupted poll is not an error: the loop goes round again and recomputes the time left.
    if (poll(fds.data(), fds.size(), static_cast<int>(left.count())) < 0 && errno != EINTR) fail("poll");
    if (fds[0].revents != 0 && !drain(out.read, result.out)) close_fd(out.read);
    if (fds[1].revents != 0 && !drain(err.read, result.err)) close_fd(err.read);
    if (fds[2].revents != 0) {
      const ssize_t n = write(in.write, input.data() + written, input.size() - written);
      if (n > 0) written += static_cast<size_t>(n);
      // EPIPE: the child has stopped reading, which it may do at any time.
      if (n < 0 && errno != EAGAIN && errno != EINTR) close_fd(in.write);
      if (written == input.size() && mode == Stdin::close_after_input) close_fd(in.write);
    }
  }
  close_fd(in.write);
  close_fd(out.read);
  close_fd(err.read);

  int status = 0;
  while (waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) fail("waitpid");
  }
  // A timed-out child counts as not exited, whatever its status; exit_code is -1 unless it exited
  // normally.
  result.exited = WIFEXITED(status) && !result.timed_out;
  result.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

}  // namespace harness
