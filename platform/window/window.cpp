#include "platform/window/window.h"

#include <GL/glew.h>
#include <GL/freeglut.h>
#include <GL/glx.h>

#include <cstdio>
#include <map>
#include <optional>

#include "platform/window/guarded_callback.h"
#include "platform/window/keyboard.h"
#include "platform/window/screen_texture.h"
#include "platform/window/shown_picture.h"
#include "platform/window/tick_pace.h"
#include "platform/window/window_failure.h"
#include "platform/window/window_watch.h"
#include "platform/window_seam.h"

namespace platform {
namespace {

constexpr int kStartWidth = 640;
constexpr int kStartHeight = 400;

struct WindowState {
  WindowHost* host = nullptr;
  const std::atomic<bool>* routine_finished = nullptr;

  uint64_t seen_generation = ~uint64_t{0};
  uint64_t seen_serial = ~uint64_t{0};
  uint64_t dialog_serial = ~uint64_t{0};
  std::map<int, GlyphSet> glyph_sets;  // by font handle
  ShownPicture picture;
  ScreenTexture texture;
  std::optional<Dialog> dialog;
  WindowWatch watch;
  TickPace pace;
  // A tick sooner than the one pending starts a new chain of ticks; the
  // pending one then finds its chain outdated and ends it.
  int tick_chain = 0;
  TickPace::Clock::time_point next_tick{};
  int width = kStartWidth;
  int height = kStartHeight;
  // Set once the window is gone, destroyed by FreeGLUT or by another
  // client: its timers may still fire before the loop returns, and must not
  // touch the window then.
  bool window_gone = false;
};

WindowState g_window;

const GlyphSet& glyphs_for(int handle) {
  auto found = g_window.glyph_sets.find(handle);
  if (found != g_window.glyph_sets.end()) return found->second;
  const ScreenFont* font = handle == kBuiltInFontHandle ? nullptr : find_screen_font(handle);
  GlyphSet set = font ? GlyphSet::from_font(*font) : GlyphSet::builtin();
  if (set.empty()) set = GlyphSet::builtin();
  return g_window.glyph_sets.emplace(handle, std::move(set)).first->second;
}

void refresh_dialog() {
  const uint64_t serial = g_window.host->serial();
  if (serial == g_window.dialog_serial) return;
  g_window.dialog_serial = serial;
  g_window.dialog = g_window.host->open_dialog();
}

// Whether the screen or the dialog moved since the last look; cheap, unlike
// a snapshot.
bool screen_moved() {
  const uint64_t generation = screen_generation();
  const uint64_t serial = g_window.host->serial();
  const bool moved = generation != g_window.seen_generation || serial != g_window.seen_serial;
  g_window.seen_generation = generation;
  g_window.seen_serial = serial;
  return moved;
}

// Repaints and uploads only the rows of cells that differ from the picture
// drawn last.
void refresh_picture() {
  refresh_dialog();
  const ScreenSnapshot snapshot = snapshot_screen();
  const std::vector<RowBand> bands =
      g_window.picture.update(snapshot, glyphs_for(snapshot.font_handle), g_window.dialog);
  const Frame& frame = g_window.picture.frame();
  if (frame.width != g_window.width || frame.height != g_window.height) glutReshapeWindow(frame.width, frame.height);
  if (!bands.empty()) {
    g_window.texture.upload(frame, bands);
    glutPostRedisplay();
  }
}

void on_timer(int chain);

void schedule_tick() {
  const auto now = TickPace::Clock::now();
  const auto delay = g_window.pace.next(now);
  g_window.next_tick = now + delay;
  glutTimerFunc(static_cast<unsigned>(delay.count()), guarded<on_timer>, ++g_window.tick_chain);
}

// Input is about to change the screen: look sooner than the idle pace would.
void stir() {
  const auto now = TickPace::Clock::now();
  g_window.pace.stir(now);
  if (g_window.next_tick > now + g_window.pace.next(now)) schedule_tick();
}

// The loop ends at once: main gives the routine its moment to halt, and ends
// the process without it should it be stuck.
void end_the_run() {
  window_ending();
  request_end();
  g_window.host->close();
  glutLeaveMainLoop();
}

// Another client destroyed the window: as a close, with nothing more drawn.
void on_window_gone() {
  g_window.window_gone = true;
  end_the_run();
}

// What FreeGLUT does not report: a Pause pressed, the window destroyed.
// False once the window is gone.
bool take_watched_events() {
  const WindowWatch::Seen seen = g_window.watch.look();
  if (seen.destroyed) {
    if (!g_window.window_gone) on_window_gone();
    return false;
  }
  if (seen.pause && !g_window.dialog) request_pause();
  return true;
}

void on_timer(int chain) {
  if (g_window.window_gone || chain != g_window.tick_chain) return;
  if (g_window.routine_finished->load()) {
    glutLeaveMainLoop();
    return;
  }
  if (!take_watched_events()) return;
  const bool moved = screen_moved();
  const bool routine_waits = waiting_for_key() || g_window.host->asking();
  if (g_window.pace.draw_now(TickPace::Clock::now(), moved, routine_waits)) refresh_picture();
  schedule_tick();
}

void on_display() {
  if (g_window.window_gone) return;
  g_window.texture.draw(g_window.width, g_window.height);
  // Connecting takes a few milliseconds that the first picture need not
  // wait for; nobody presses Pause before seeing anything.
  if (!g_window.picture.frame().pixels.empty()) g_window.watch.watch_current_window();
}

void on_reshape(int width, int height) {
  g_window.width = width;
  g_window.height = height;
  glutPostRedisplay();
}

void on_close() {
  g_window.window_gone = true;
  end_the_run();
}

void on_keyboard(unsigned char byte, int, int) {
  // A Pause pressed before this key must hold the run before the key counts.
  if (!take_watched_events()) return;
  stir();
  if (g_window.dialog) {
    const int button = dialog_button_for_key(*g_window.dialog, byte);
    if (button >= 0) g_window.host->answer(button);
    return;
  }
  push_key(byte);
}

void on_special(int key, int, int) {
  if (!take_watched_events()) return;
  stir();
  switch (special_key_meaning(key, glutGetModifiers())) {
    case KeyMeaning::kEnd:
      end_the_run();
      break;
    case KeyMeaning::kPause:
      if (!g_window.dialog) request_pause();
      break;
    case KeyMeaning::kKey:
      // A dialog takes only the keys of its buttons.
      if (!g_window.dialog) push_special_key();
      break;
    case KeyMeaning::kNone:
      break;
  }
}

void on_mouse(int button, int state, int x, int y) {
  if (!g_window.dialog || button != GLUT_LEFT_BUTTON || state != GLUT_UP) return;
  const Frame& frame = g_window.picture.frame();
  const int pressed = dialog_button_at(*g_window.dialog, frame.width, frame.height, x, y);
  if (pressed >= 0) {
    stir();
    g_window.host->answer(pressed);
  }
}

void make_gl_ready() {
  glewExperimental = GL_TRUE;
  if (glewInit() != GLEW_OK || !GLEW_VERSION_1_2) window_failed("OpenGL 1.2 is needed to show the screen");
  g_window.texture.create();
  // Errors of the requests made so far come back now, while nothing else
  // has begun.
  XSync(glXGetCurrentDisplay(), False);
}

}  // namespace

void make_window(int& argc, char** argv, WindowHost& host, void (*end_the_process)()) {
  g_window.host = &host;
  route_window_failures(end_the_process);
  window_making_begins();
  try {
    glutInit(&argc, argv);
    // Let the close button end the loop rather than the process, so that
    // main can wait for the routine's thread before anything is torn down.
    glutSetOption(GLUT_ACTION_ON_WINDOW_CLOSE, GLUT_ACTION_GLUTMAINLOOP_RETURNS);
    glutInitDisplayMode(GLUT_DOUBLE | GLUT_RGBA);
    glutInitWindowSize(kStartWidth, kStartHeight);
    // Without a window manager the window would open at (-1, -1), its edge
    // off the screen.
    glutInitWindowPosition(0, 0);
    glutCreateWindow("Untitled");
    make_gl_ready();
  } catch (...) {
    window_failed_by_exception();
  }
  window_made(glXGetCurrentDrawable(), on_window_gone);
}

void run_window(const std::atomic<bool>& routine_finished) {
  g_window.routine_finished = &routine_finished;
  glutDisplayFunc(guarded<on_display>);
  glutReshapeFunc(guarded<on_reshape>);
  glutKeyboardFunc(guarded<on_keyboard>);
  glutSpecialFunc(guarded<on_special>);
  glutMouseFunc(guarded<on_mouse>);
  glutCloseFunc(guarded<on_close>);
  g_window.pace.stir(TickPace::Clock::now());  // the routine is printing its first screen
  glutTimerFunc(0, guarded<on_timer>, g_window.tick_chain);
  glutMainLoop();
}

}  // namespace platform
