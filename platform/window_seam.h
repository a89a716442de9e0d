// The whole of the platform that the window sees. The rest knows nothing of
// drawing; the window knows nothing of the routine's operations. From the
// routine's side come the screen as it stands and its generation, the fonts'
// bytes, the dialogs and whether the routine waits for a key; from the
// window go keys and the requests to end and to pause. Each is declared in
// its own room; this header only gathers them.
#pragma once

#include "platform/run/exit_codes.h"          // the window ends the process when it fails
#include "platform/run/host.h"                // the dialogs: the window is their host
#include "platform/run/run_control.h"         // keys and the requests to end and to pause; the wait for a key
#include "platform/run/signal_exit.h"         // the end from a crash while the window is being made
#include "platform/screen/font_face.h"        // opens a font's bytes with FreeType
#include "platform/screen/screen_font.h"      // the bytes and cell size of the font a handle names
#include "platform/screen/screen_snapshot.h"  // the cells, the palette, the font handle, the generation
