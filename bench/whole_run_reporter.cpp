/*
 * The formatter writes to this reporter's streams and gets every collected run in one call at the
 * end.
 */
#include "whole_run_reporter.h"

bool WholeRunReporter::ReportContext(const Context& context) {
  formatter_.SetOutputStream(&GetOutputStream());
  formatter_.SetErrorStream(&GetErrorStream());
  return formatter_.ReportContext(context);
}

void WholeRunReporter::Finalize() {
  if (!runs_.empty()) formatter_.ReportRuns(runs_);
  formatter_.Finalize();
}
