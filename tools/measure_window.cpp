// Times programs that show Borvane's question against one another on one X
// server, one run at a time, taking turns round after round so that a busy
// machine slows them all alike. For each run:
//   - start to question: from the start until row 19 shows the prompt (text
//     on white in a window at least 25 rows of 22 pixels high);
//   - idle CPU at the question: every thread's run time from
//     /proc/PID/task/*/schedstat over a few seconds, after a second's rest;
//   - Enter to prompt: from Return, sent to the window, until row 25 shows
//     "Press any key to continue" (any ink); the drawing is watched with
//     XDamage and read back with XGetImage;
//   - with --split, of that, Enter to the last write of "Ammo.txt" in the
//     program's folder (inotify), the work after Enter, for programs that
//     write it. Watching each of its thousands of writes wakes this program
//     as often and takes the processor from the program it watches, which
//     makes Enter to prompt some 10 ms longer here; so it is asked for apart.
// Then a blank ends the program. Medians are printed as Markdown tables, the
// figures and their ratios (see print_tables).
//
//   measure_window [--rounds N] [--idle-seconds S] [--split] NAME:FOLDER:COMMAND...
//
// COMMAND runs under /bin/sh in FOLDER. DISPLAY names the server.

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#include <X11/keysym.h>
#include <dirent.h>
#include <poll.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kCellHeight = 22;
constexpr int kQuestionRow = 19;
constexpr int kPromptRow = 25;
constexpr auto kTimeout = std::chrono::seconds(20);

double ms_between(Clock::time_point a, Clock::time_point b) {
  return std::chrono::duration<double, std::milli>(b - a).count();
}

struct Program {
  std::string name, folder, command;
};

struct Run {
  double question_ms = NAN;
  double idle_cpu_percent = NAN;
  double enter_ms = NAN;
  double work_ms = NAN;  // Enter to the last write of Ammo.txt
};

int ignore_x_error(Display*, XErrorEvent*) { return 0; }

// Nanoseconds every thread of the process has run.
double cpu_ns(pid_t pid) {
  const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
  DIR* dir = opendir(tasks.c_str());
  if (!dir) return NAN;
  double total = 0;
  while (dirent* entry = readdir(dir)) {
    if (entry->d_name[0] == '.') continue;
    std::ifstream stat(tasks + "/" + entry->d_name + "/schedstat");
    double ns = 0;
    if (stat >> ns) total += ns;
  }
  closedir(dir);
  return total;
}

class Watcher {
 public:
  Watcher(Display* display, int damage_event) : display_(display), damage_event_(damage_event) {}

  // Starts the program and waits for its window.
  bool start(const Program& program, bool watch_writes) {
    drain_x();
    inotify_ = inotify_init1(IN_NONBLOCK);
    if (watch_writes) inotify_add_watch(inotify_, program.folder.c_str(), IN_MODIFY);
    started_ = Clock::now();
    pid_ = fork();
    if (pid_ == 0) {
      if (chdir(program.folder.c_str()) != 0) _exit(127);
      execl("/bin/sh", "sh", "-c", ("exec " + program.command).c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    const auto deadline = started_ + kTimeout;
    while (Clock::now() < deadline) {
      XEvent event;
      while (XPending(display_)) {
        XNextEvent(display_, &event);
        if (event.type == MapNotify && event.xmap.event == DefaultRootWindow(display_)) window_ = event.xmap.window;
      }
      if (window_) break;
      wait_for_input(deadline);
    }
    if (!window_) return false;
    XSelectInput(display_, window_, StructureNotifyMask);
    damage_ = XDamageCreate(display_, window_, XDamageReportNonEmpty);
    XWindowAttributes attributes;
    if (XGetWindowAttributes(display_, window_, &attributes)) width_ = attributes.width, height_ = attributes.height;
    return true;
  }

  Clock::time_point started() const { return started_; }
  pid_t pid() const { return pid_; }

  // Waits until a row of cells passes the test, looking again whenever the
  // window has been drawn into; the time it first passed.
  template <typename Test>
  std::optional<Clock::time_point> wait_for_row(int row, Test test) {
    const auto deadline = Clock::now() + kTimeout;
    bool look = true;  // it may have been drawn before the damage was watched
    while (Clock::now() < deadline) {
      look = drain_x() || look;
      drain_inotify();
      if (look) {
        look = false;
        if (row_passes(row, test)) return Clock::now();
      }
      wait_for_input(deadline);
    }
    return std::nullopt;
  }

  void send_key(KeySym keysym) {
    XEvent event{};
    event.xkey.display = display_;
    event.xkey.window = window_;
    event.xkey.root = DefaultRootWindow(display_);
    event.xkey.time = CurrentTime;
    event.xkey.same_screen = True;
    event.xkey.keycode = XKeysymToKeycode(display_, keysym);
    event.xkey.type = KeyPress;
    XSendEvent(display_, window_, False, NoEventMask, &event);
    event.xkey.type = KeyRelease;
    XSendEvent(display_, window_, False, NoEventMask, &event);
    XFlush(display_);
  }

  // Forgets damage and writes so far.
  void settle() {
    drain_x();
    drain_inotify();
    last_write_.reset();
  }
  std::optional<Clock::time_point> last_write() const { return last_write_; }

  // Ends the program (it has been sent its last key) and forgets it.
  void finish() {
    const auto deadline = Clock::now() + std::chrono::seconds(5);
    int status;
    while (waitpid(pid_, &status, WNOHANG) == 0) {
      if (Clock::now() > deadline) {
        kill(pid_, SIGKILL);
        waitpid(pid_, &status, 0);
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    XSync(display_, False);
    drain_x();
    close(inotify_);
    window_ = 0;
    damage_ = 0;
  }

 private:
  // True when the window was drawn into.
  bool drain_x() {
    bool damaged = false;
    XEvent event;
    while (XPending(display_)) {
      XNextEvent(display_, &event);
      if (event.type == damage_event_ + XDamageNotify) {
        damaged = true;
      } else if (event.type == ConfigureNotify && event.xconfigure.window == window_) {
        width_ = event.xconfigure.width;
        height_ = event.xconfigure.height;
        damaged = true;
      }
    }
    if (damaged) XDamageSubtract(display_, damage_, None, None);
    return damaged;
  }

  void drain_inotify() {
    alignas(inotify_event) char buffer[4096];
    ssize_t n;
    while ((n = read(inotify_, buffer, sizeof buffer)) > 0)
      for (char* p = buffer; p < buffer + n;) {
        auto* event = reinterpret_cast<inotify_event*>(p);
        if (event->len && std::strcmp(event->name, "Ammo.txt") == 0) last_write_ = Clock::now();
        p += sizeof(inotify_event) + event->len;
      }
  }

  void wait_for_input(Clock::time_point deadline) {
    if (XPending(display_)) return;
    pollfd fds[] = {{ConnectionNumber(display_), POLLIN, 0}, {inotify_, POLLIN, 0}};
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    poll(fds, 2, static_cast<int>(std::clamp<long long>(left, 0, 100)));
  }

  template <typename Test>
  bool row_passes(int row, Test test) {
    const int y = (row - 1) * kCellHeight;
    if (height_ < kPromptRow * kCellHeight || width_ <= 0) return false;
    XImage* image = XGetImage(display_, window_, 0, y, width_, kCellHeight, AllPlanes, ZPixmap);
    if (!image) return false;
    bool black = false, white = false;
    for (int j = 0; j < kCellHeight; ++j)
      for (int i = 0; i < width_; ++i) {
        // Read in place on a 32-bit screen: XGetPixel for every pixel would
        // keep the watcher busy while the window draws.
        const unsigned long pixel =
            (image->bits_per_pixel == 32 ? reinterpret_cast<const uint32_t*>(image->data + j * image->bytes_per_line)[i]
                                         : XGetPixel(image, i, j)) &
            0xFFFFFF;
        black = black || pixel == 0;
        white = white || pixel == 0xFFFFFF;
      }
    XDestroyImage(image);
    return test(black, white);
  }

  Display* display_;
  int damage_event_;
  int inotify_ = -1;
  pid_t pid_ = 0;
  Window window_ = 0;
  Damage damage_ = 0;
  int width_ = 0, height_ = 0;
  Clock::time_point started_;
  std::optional<Clock::time_point> last_write_;
};

Run measure(Display* display, int damage_event, const Program& program, double idle_seconds, bool split) {
  Run run;
  Watcher watcher(display, damage_event);
  if (!watcher.start(program, split)) {
    std::fprintf(stderr, "%s: no window\n", program.name.c_str());
    watcher.finish();
    return run;
  }
  const auto question = watcher.wait_for_row(kQuestionRow, [](bool black, bool white) { return black && white; });
  if (!question) {
    std::fprintf(stderr, "%s: the question never showed\n", program.name.c_str());
    kill(watcher.pid(), SIGKILL);
    watcher.finish();
    return run;
  }
  run.question_ms = ms_between(watcher.started(), *question);

  std::this_thread::sleep_for(std::chrono::seconds(1));
  const double before = cpu_ns(watcher.pid());
  std::this_thread::sleep_for(std::chrono::duration<double>(idle_seconds));
  run.idle_cpu_percent = (cpu_ns(watcher.pid()) - before) / (idle_seconds * 1e9) * 100;

  watcher.settle();
  const auto enter = Clock::now();
  watcher.send_key(XK_Return);
  const auto prompt = watcher.wait_for_row(kPromptRow, [](bool black, bool) { return black; });
  if (prompt) {
    run.enter_ms = ms_between(enter, *prompt);
    if (watcher.last_write()) run.work_ms = ms_between(enter, *watcher.last_write());
  } else {
    std::fprintf(stderr, "%s: the closing prompt never showed\n", program.name.c_str());
  }
  watcher.send_key(XK_space);
  watcher.finish();
  return run;
}

double median(std::vector<double> values) {
  values.erase(std::remove_if(values.begin(), values.end(), [](double v) { return std::isnan(v); }), values.end());
  if (values.empty()) return NAN;
  std::sort(values.begin(), values.end());
  const size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The figures of a run, in table order. The window's share is what follows
// the last write of Ammo.txt, or the whole of Enter to prompt for a program
// that writes nothing.
struct Measure {
  const char* what;
  const char* format;
  double (*of)(const Run&);
  bool compared = true;  // false: the bare window has nothing like it
  bool split = false;    // only with --split
};
const Measure kMeasures[] = {
    {"start to question on screen, ms", "%.0f", [](const Run& r) { return r.question_ms; }},
    {"idle CPU at the question, % of a core", "%.2f", [](const Run& r) { return r.idle_cpu_percent; }},
    {"Enter to closing prompt on screen, ms", "%.1f", [](const Run& r) { return r.enter_ms; }},
    {"  Enter to last write of Ammo.txt, ms", "%.1f", [](const Run& r) { return r.work_ms; }, false, true},
    {"  last write (or Enter) to prompt on screen, ms", "%.1f",
     [](const Run& r) { return std::isnan(r.work_ms) ? r.enter_ms : r.enter_ms - r.work_ms; }, true, true},
};

std::string format(const char* format, double value) {
  if (std::isnan(value)) return "–";
  char text[64];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

// Medians of each program's runs, then medians of the ratios of runs made in
// the same round, which a machine's load changing from round to round
// disturbs far less than a ratio of medians: the program under test (the
// second) against each other one, and each other one against the first.
void print_tables(const std::vector<Program>& programs, const std::vector<std::vector<Run>>& runs, int rounds,
                  bool split) {
  std::printf("Medians of %d runs each.\n\n| what |", rounds);
  for (const Program& p : programs) std::printf(" %s |", p.name.c_str());
  std::printf("\n|---|");
  for (size_t i = 0; i < programs.size(); ++i) std::printf("---:|");
  for (const Measure& m : kMeasures) {
    if (m.split && !split) continue;
    std::printf("\n| %s |", m.what);
    for (const auto& program_runs : runs) {
      std::vector<double> values;
      for (const Run& r : program_runs) values.push_back(m.of(r));
      std::printf(" %s |", format(m.format, median(values)).c_str());
    }
  }
  std::vector<std::pair<size_t, size_t>> pairs;
  for (size_t k = 1; k < programs.size(); ++k) pairs.push_back({k, 0});
  for (size_t k = 2; k < programs.size(); ++k) pairs.push_back({1, k});
  if (pairs.empty()) return (void)std::printf("\n");
  std::printf("\n\nMedians of the ratios within a round.\n\n| what |");
  for (auto [a, b] : pairs) std::printf(" %s / %s |", programs[a].name.c_str(), programs[b].name.c_str());
  std::printf("\n|---|");
  for (size_t i = 0; i < pairs.size(); ++i) std::printf("---:|");
  for (const Measure& m : kMeasures) {
    if (!m.compared || (m.split && !split)) continue;
    std::printf("\n| %s |", m.what);
    for (auto [a, b] : pairs) {
      std::vector<double> ratios;
      for (int r = 0; r < rounds; ++r) ratios.push_back(m.of(runs[a][r]) / m.of(runs[b][r]));
      std::printf(" %s |", format("%.2f", median(ratios)).c_str());
    }
  }
  std::printf("\n");
}

}  // namespace

int main(int argc, char** argv) {
  int rounds = 15;
  double idle_seconds = 3;
  bool split = false;
  std::vector<Program> programs;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--rounds" && i + 1 < argc) {
      rounds = std::atoi(argv[++i]);
    } else if (arg == "--idle-seconds" && i + 1 < argc) {
      idle_seconds = std::atof(argv[++i]);
    } else if (arg == "--split") {
      split = true;
    } else {
      const size_t a = arg.find(':'), b = arg.find(':', a + 1);
      if (a == std::string::npos || b == std::string::npos) {
        std::fprintf(stderr, "usage: %s [--rounds N] [--idle-seconds S] [--split] NAME:FOLDER:COMMAND...\n", argv[0]);
        return 2;
      }
      programs.push_back({arg.substr(0, a), arg.substr(a + 1, b - a - 1), arg.substr(b + 1)});
    }
  }
  if (programs.empty() || rounds < 1) return std::fprintf(stderr, "nothing to measure\n"), 2;

  Display* display = XOpenDisplay(nullptr);
  if (!display) return std::fprintf(stderr, "no display\n"), 1;
  XSetErrorHandler(ignore_x_error);  // windows go when their programs end
  int damage_event, damage_error;
  if (!XDamageQueryExtension(display, &damage_event, &damage_error))
    return std::fprintf(stderr, "the X server has no DAMAGE extension\n"), 1;
  XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);

  std::vector<std::vector<Run>> runs(programs.size());
  for (int round = 0; round < rounds; ++round)
    for (size_t k = 0; k < programs.size(); ++k) {
      const size_t i = (k + round) % programs.size();  // each goes first in turn
      const Run run = measure(display, damage_event, programs[i], idle_seconds, split);
      runs[i].push_back(run);
      std::fprintf(stderr, "round %d %-6s question %6.1f ms  idle %5.2f%%  enter %6.1f ms  work %6.1f ms\n", round + 1,
                   programs[i].name.c_str(), run.question_ms, run.idle_cpu_percent, run.enter_ms, run.work_ms);
    }
  print_tables(programs, runs, rounds, split);
  XCloseDisplay(display);
  return 0;
}
