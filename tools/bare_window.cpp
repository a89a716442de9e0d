// The least a FreeGLUT + FreeType program can do to show Borvane's question
// and its closing prompt: the help screen, black on white in 80 x 25 cells of
// the font at 22 pixels, and on Enter the prompt in row 25, painted, uploaded
// and drawn in the key's own callback. No thread, no screen model, nothing
// computed; a 20 ms timer that does nothing, as a program that must watch
// something has. measure_window times Borvane against it.
//
//   bare_window FONT.ttf HELP.txt
//
// HELP.txt holds rows 1 to 18; row 19 is " Comparative Value ". After the
// prompt any key ends the program.

#include <GL/glew.h>
#include <GL/freeglut.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int kColumns = 80;
constexpr int kRows = 25;
constexpr int kPixelHeight = 22;
constexpr uint32_t kWhite = 0xFFFFFFFF;
constexpr uint32_t kBlack = 0xFF000000;

FT_Face g_face;
int g_cell_width = 0;
int g_width = 0, g_height = 0;
std::vector<uint32_t> g_pixels;
GLuint g_texture = 0;
bool g_prompt_shown = false;

void draw_text(int row, const std::string& text) {
  const int baseline = row * kPixelHeight + static_cast<int>(g_face->size->metrics.ascender >> 6);
  for (size_t i = 0; i < text.size(); ++i) {
    if (FT_Load_Char(g_face, static_cast<unsigned char>(text[i]), FT_LOAD_RENDER | FT_LOAD_TARGET_MONO)) continue;
    const FT_GlyphSlot slot = g_face->glyph;
    for (unsigned y = 0; y < slot->bitmap.rows; ++y)
      for (unsigned x = 0; x < slot->bitmap.width; ++x) {
        const int px = static_cast<int>(i) * g_cell_width + slot->bitmap_left + static_cast<int>(x);
        const int py = baseline - slot->bitmap_top + static_cast<int>(y);
        const bool ink = (slot->bitmap.buffer[y * slot->bitmap.pitch + (x >> 3)] >> (7 - (x & 7))) & 1;
        if (ink && px >= 0 && px < g_width && py >= row * kPixelHeight && py < (row + 1) * kPixelHeight)
          g_pixels[static_cast<size_t>(py) * g_width + px] = kBlack;
      }
  }
}

void upload_rows(int first_row, int rows) {
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first_row * kPixelHeight, g_width, rows * kPixelHeight, GL_BGRA,
                  GL_UNSIGNED_INT_8_8_8_8_REV, g_pixels.data() + static_cast<size_t>(first_row) * kPixelHeight * g_width);
}

void on_display() {
  glClear(GL_COLOR_BUFFER_BIT);
  glBegin(GL_QUADS);
  glTexCoord2f(0, 0), glVertex2f(-1, 1);
  glTexCoord2f(1, 0), glVertex2f(1, 1);
  glTexCoord2f(1, 1), glVertex2f(1, -1);
  glTexCoord2f(0, 1), glVertex2f(-1, -1);
  glEnd();
  glutSwapBuffers();
}

void on_keyboard(unsigned char key, int, int) {
  if (g_prompt_shown) {
    glutLeaveMainLoop();
  } else if (key == '\r') {
    draw_text(kRows - 1, "Press any key to continue");
    upload_rows(kRows - 1, 1);
    on_display();
    g_prompt_shown = true;
  }
}

void on_timer(int) { glutTimerFunc(20, on_timer, 0); }

}  // namespace

int main(int argc, char** argv) {
  glutInit(&argc, argv);
  if (argc != 3) return std::fprintf(stderr, "usage: %s FONT.ttf HELP.txt\n", argv[0]), 2;
  FT_Library library;
  if (FT_Init_FreeType(&library) || FT_New_Face(library, argv[1], 0, &g_face) ||
      FT_Set_Pixel_Sizes(g_face, 0, kPixelHeight) || FT_Load_Char(g_face, 'W', FT_LOAD_DEFAULT))
    return std::fprintf(stderr, "cannot open the font %s\n", argv[1]), 1;
  g_cell_width = static_cast<int>((g_face->glyph->advance.x + 32) >> 6);
  g_width = kColumns * g_cell_width;
  g_height = kRows * kPixelHeight;
  g_pixels.assign(static_cast<size_t>(g_width) * g_height, kWhite);

  std::ifstream help(argv[2]);
  std::string line;
  for (int row = 0; row < 18 && std::getline(help, line); ++row) draw_text(row, line);
  draw_text(18, " Comparative Value ");

  glutSetOption(GLUT_ACTION_ON_WINDOW_CLOSE, GLUT_ACTION_GLUTMAINLOOP_RETURNS);
  glutInitDisplayMode(GLUT_DOUBLE | GLUT_RGBA);
  glutInitWindowSize(g_width, g_height);
  glutInitWindowPosition(0, 0);
  glutCreateWindow("Bare window");
  if (glewInit() != GLEW_OK) return std::fprintf(stderr, "no OpenGL\n"), 1;

  // Any size of texture: Mesa has them, and this is a measuring tool.
  glGenTextures(1, &g_texture);
  glBindTexture(GL_TEXTURE_2D, g_texture);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, g_width, g_height, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, g_pixels.data());
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
  glEnable(GL_TEXTURE_2D);

  glutDisplayFunc(on_display);
  glutKeyboardFunc(on_keyboard);
  glutTimerFunc(20, on_timer, 0);
  glutMainLoop();
  return 0;
}
