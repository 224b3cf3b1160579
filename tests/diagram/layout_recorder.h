// A pseudo part built for one layout test and the steps its layout makes, recorded instead of
// drawn (members are not recursed into).
#pragma once
#include <cstdio>
#include <string>
#include <vector>

#include "diagram/layouts/layout_notation.h"
#include "model/analysis_records.h"
#include "platform/text.h"

// Record 1 is the element "拟组件1" of the given kind; member k is the pseudo part "拟组件(k+1)"
// of width us[k-1] and height vs[k-1] grid units (records without a layout of their own), its
// label ending in the given end mark.
struct LayoutElement {
  PseudoPartList records;
  NetList nets;
  ComponentList parts;
};

inline Text MemberName(int k) { return "拟组件" + std::to_string(k + 1); }

inline LayoutElement MakeLayoutElement(const Text& kind, const std::vector<Text>& endMarks,
                                       const std::vector<double>& us, const std::vector<double>& vs,
                                       const TextList& orientation, double U, double V) {
  LayoutElement element;
  PseudoPart self;
  self.name = "拟组件1";
  self.kindMark = kind;
  self.orientation = orientation;
  self.width = U;
  self.height = V;
  for (size_t k = 1; k <= endMarks.size(); ++k) self.members.push_back(MemberName(static_cast<int>(k)) + endMarks[k - 1]);
  element.records.push_back(self);
  for (size_t k = 1; k <= endMarks.size(); ++k) {
    PseudoPart member;
    member.name = MemberName(static_cast<int>(k));
    member.kindMark = "？";
    member.width = us[k - 1];
    member.height = vs[k - 1];
    element.records.push_back(member);
  }
  return element;
}

inline std::vector<LayoutStep> RecordLayout(const LayoutElement& element, const Text& endMark, int x, int y,
                                            double W, double H, int thirdSide = 0,
                                            const Text& orientation = Text()) {
  std::vector<LayoutStep> steps;
  Text label = element.records[0].name + endMark;
  NetList nets = element.nets;
  LayoutCall call{label, nets, element.parts, element.records, element.records[0], x, y, W, H, 0, thirdSide,
                  orientation};
  SetLayoutRecording(&steps);
  DrawKindLayout(call);
  SetLayoutRecording(nullptr);
  return steps;
}

// One step as text for exact comparisons: "HL 30 54 114", "VL 54 58 170", "Dot 54 114",
// "pen 5", "Draw 拟组件3∧ 54 30 192x56 左 side1" (code-page-936 bytes, like the literals; give
// it to Cp936ToUtf8 for a message).
inline Text StepText(const LayoutStep& s) {
  switch (s.kind) {
    case LayoutStepKind::kPenWidth: return "pen " + std::to_string(s.a);
    case LayoutStepKind::kHLine: return "HL " + std::to_string(s.a) + " " + std::to_string(s.b) + " " + std::to_string(s.c);
    case LayoutStepKind::kVLine: return "VL " + std::to_string(s.a) + " " + std::to_string(s.b) + " " + std::to_string(s.c);
    case LayoutStepKind::kDot: return "Dot " + std::to_string(s.a) + " " + std::to_string(s.b);
    case LayoutStepKind::kDraw: {
      Text text = "Draw " + s.label + " " + std::to_string(s.a) + " " + std::to_string(s.b) + " ";
      char size[64];
      std::snprintf(size, sizeof size, "%gx%g", s.width, s.height);
      text += size;
      if (!s.orientation.empty()) text += " " + s.orientation;
      if (s.thirdSide != 0) text += " side" + std::to_string(s.thirdSide);
      return text;
    }
  }
  return "?";
}

inline std::vector<Text> StepTexts(const std::vector<LayoutStep>& steps) {
  std::vector<Text> texts;
  for (const LayoutStep& s : steps) texts.push_back(StepText(s));
  return texts;
}

// The steps one to a line in UTF-8, for failure messages.
inline std::string StepListing(const std::vector<Text>& steps) {
  std::string listing;
  for (const Text& step : steps) listing += "  " + Cp936ToUtf8(step) + "\n";
  return listing;
}
