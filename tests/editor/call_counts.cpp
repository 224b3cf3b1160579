/*
 * Counts each AnalyzeCircuit and RedrawExperiment call in one shared CallCounts through link-time
 * wrappers, which bump a counter and then call the real routine.
 */
#include "call_counts.h"

CallCounts& Calls() {
  static CallCounts counts;
  return counts;
}

extern "C" {
void __real__Z14AnalyzeCircuitv();
void __real__Z16RedrawExperimenti(int withReadings);

void __wrap__Z14AnalyzeCircuitv() {
  ++Calls().analyses;
  __real__Z14AnalyzeCircuitv();
}

void __wrap__Z16RedrawExperimenti(int withReadings) {
  // Any argument other than 1 counts as a plain redraw.
  if (withReadings == 1) ++Calls().readingRedraws;
  else ++Calls().plainRedraws;
  __real__Z16RedrawExperimenti(withReadings);
}
}
