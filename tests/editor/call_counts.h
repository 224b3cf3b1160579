// How often the canvas handlers analysed the circuit and redrew the canvas (both routines are
// wrapped at link time for this test program).
#pragma once

struct CallCounts {
  int analyses = 0;        // AnalyzeCircuit
  int plainRedraws = 0;    // RedrawExperiment(0)
  int readingRedraws = 0;  // RedrawExperiment(1), which every analysis ends with
};
CallCounts& Calls();
inline void ResetCalls() { Calls() = CallCounts{}; }
