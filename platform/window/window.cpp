#include "platform/window/window.h"

#include <GL/glew.h>
#include <GL/freeglut.h>

#include <cstdio>
#include <map>
#include <optional>

#include "platform/run/run_control.h"
#include "platform/screen/fonts.h"
#include "platform/screen/text_screen.h"
#include "platform/window/keyboard.h"
#include "platform/window/screen_painter.h"

namespace platform {
namespace {

constexpr int kStartWidth = 640;
constexpr int kStartHeight = 400;
// Often enough for typing to feel immediate, rare enough that an idle
// program costs nothing to speak of.
constexpr unsigned kTickMilliseconds = 20;

struct WindowState {
  WindowHost* host = nullptr;
  const std::atomic<bool>* routine_finished = nullptr;

  uint64_t screen_generation = ~uint64_t{0};
  uint64_t dialog_serial = ~uint64_t{0};
  std::map<int, GlyphSet> glyph_sets;  // by font handle
  Frame screen;                        // the text screen alone
  Frame shown;                         // with the dialog in front
  std::optional<Dialog> dialog;
  int width = kStartWidth;
  int height = kStartHeight;
  // Set once FreeGLUT has destroyed the window: its timers may still fire
  // before the loop returns, and must not touch the window then.
  bool window_gone = false;
};

WindowState g;

const GlyphSet& glyphs_for(int handle) {
  auto found = g.glyph_sets.find(handle);
  if (found != g.glyph_sets.end()) return found->second;
  const LoadedFont* font = handle == kBuiltInFontHandle ? nullptr : find_font(handle);
  GlyphSet set = font ? GlyphSet::from_font(*font) : GlyphSet::builtin();
  if (set.empty()) set = GlyphSet::builtin();
  return g.glyph_sets.emplace(handle, std::move(set)).first->second;
}

bool refresh_screen() {
  if (screen_generation() == g.screen_generation) return false;
  const ScreenSnapshot snapshot = snapshot_screen();
  g.screen_generation = snapshot.generation;
  paint_screen(snapshot, glyphs_for(snapshot.font_handle), g.screen);
  if (g.screen.width != g.width || g.screen.height != g.height) glutReshapeWindow(g.screen.width, g.screen.height);
  return true;
}

bool refresh_dialog() {
  const uint64_t serial = g.host->serial();
  if (serial == g.dialog_serial) return false;
  g.dialog_serial = serial;
  g.dialog = g.host->open_dialog();
  return true;
}

void compose() {
  g.shown = g.screen;
  if (g.dialog) paint_dialog(*g.dialog, g.shown);
  glutPostRedisplay();
}

void on_timer(int) {
  if (g.window_gone) return;
  if (g.routine_finished->load()) {
    glutLeaveMainLoop();
    return;
  }
  const bool screen_changed = refresh_screen();
  const bool dialog_changed = refresh_dialog();
  if (screen_changed || dialog_changed) compose();
  glutTimerFunc(kTickMilliseconds, on_timer, 0);
}

void on_display() {
  glViewport(0, 0, g.width, g.height);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  if (!g.shown.pixels.empty()) {
    // Top row first, drawn downwards from the window's top edge.
    glWindowPos2i(0, g.height);
    glPixelZoom(1.0f, -1.0f);
    glDrawPixels(g.shown.width, g.shown.height, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, g.shown.pixels.data());
  }
  glutSwapBuffers();
}

void on_reshape(int width, int height) {
  g.width = width;
  g.height = height;
  glutPostRedisplay();
}

// The loop ends at once: main gives the routine its moment to halt, and ends
// the process without it should it be stuck.
void end_the_run() {
  request_end();
  g.host->close();
  glutLeaveMainLoop();
}

void on_close() {
  g.window_gone = true;
  end_the_run();
}

void on_keyboard(unsigned char byte, int, int) {
  if (g.dialog) {
    const int button = dialog_button_for_key(*g.dialog, byte);
    if (button >= 0) g.host->answer(button);
    return;
  }
  push_key(byte);
}

void on_special(int key, int, int) {
  switch (special_key_meaning(key, glutGetModifiers())) {
    case KeyMeaning::kEnd:
      end_the_run();
      break;
    case KeyMeaning::kPause:
      if (!g.dialog) request_pause();
      break;
    case KeyMeaning::kNone:
      break;
  }
}

void on_mouse(int button, int state, int x, int y) {
  if (!g.dialog || button != GLUT_LEFT_BUTTON || state != GLUT_UP) return;
  const int pressed = dialog_button_at(*g.dialog, g.shown.width, g.shown.height, x, y);
  if (pressed >= 0) g.host->answer(pressed);
}

}  // namespace

bool run_window(WindowHost& host, const std::atomic<bool>& routine_finished) {
  g.host = &host;
  g.routine_finished = &routine_finished;

  // Let the close button end the loop rather than the process, so that main
  // can wait for the routine's thread before anything is torn down.
  glutSetOption(GLUT_ACTION_ON_WINDOW_CLOSE, GLUT_ACTION_GLUTMAINLOOP_RETURNS);
  glutInitDisplayMode(GLUT_DOUBLE | GLUT_RGBA);
  glutInitWindowSize(kStartWidth, kStartHeight);
  // Without a window manager the window would open at (-1, -1), its edge
  // off the screen.
  glutInitWindowPosition(0, 0);
  glutCreateWindow("Untitled");

  glewExperimental = GL_TRUE;
  if (glewInit() != GLEW_OK || !glWindowPos2i) {
    std::fprintf(stderr, "borvane: OpenGL 1.4 is needed to show the screen\n");
    end_the_run();
    glutDestroyWindow(glutGetWindow());
    return false;
  }

  glutDisplayFunc(on_display);
  glutReshapeFunc(on_reshape);
  glutKeyboardFunc(on_keyboard);
  glutSpecialFunc(on_special);
  glutMouseFunc(on_mouse);
  glutCloseFunc(on_close);
  glutTimerFunc(0, on_timer, 0);
  glutMainLoop();
  return true;
}

}  // namespace platform
