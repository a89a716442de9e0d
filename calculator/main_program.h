// The routine from its first step to the end of the run: screen and file
// set-up, the help text, the question and its rescaling, the catalogue, the
// listing and the closing prompt. It does not return.
#pragma once

void MainProgram();
