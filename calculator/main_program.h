// The routine from its first step to the end of the run: screen and file
// set-up, the help text, the question and its rescaling, the catalogue, the
// listing and the closing prompt. It does not return.
#pragma once

void MainProgram();

// The run's own steps that come without the window and the question, for the
// tools that measure and report on a run. MainProgram runs each in its place.

// "Ammo.txt" in the current folder, created or emptied, as file number 1.
void open_output_file();

// The catalogue read from its start, and the constants of the formulas.
void set_constants();

// The answer in ComparativeValue as the rest of the run reads it: 0 becomes
// the default 10.5, then the value is rescaled.
void rescale_comparative_value();

// The bullet type the loader reads, then the loader over the catalogue text.
void run_catalogue_loader();

// Everything from the answer in ComparativeValue to the closing prompt: the
// rescaling, the empty row below the question, the catalogue and the list.
void work_after_answer();
