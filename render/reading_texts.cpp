/*
 * Builds the hint-bar texts: reading messages for the needle meters and for the multimeter
 * according to its dial, the sentence that joins a part label to its message, and the combined
 * hint with its prefix. It also provides a filter that hides circuit hints. Readings are compared
 * through the Real helpers, with kInfiniteValue standing for an unbounded result.
 */
#include "render/reading_texts.h"

#include "platform/numbers.h"

Text FilterCircuitHint(int hidden, const Text& text) {
  // When hidden is 1, a text containing any of the three circuit words is replaced whole by the
  // fixed notice; every other text passes unchanged.
  if (hidden == 1 &&
      (FindText(text, "回路") > 0 || FindText(text, "畅通") > 0 || FindText(text, "短接") > 0)) {
    return "已隐藏电路提示，双击提示栏恢复显示。";
  }
  return text;
}

Text MeterReadingMessage(const Text& kind, double current, double voltage, double range) {
  if (kind == "流计单") {
    // The galvanometer kind reads both directions, so only a current below -range or at negative
    // infinity is out of range. The ammeter and voltmeter kinds below reject any negative reading
    // instead.
    if (RealEqual(current, -kInfiniteValue) || RealLess(current, -range)) return "实际电流超出测量范围！";
    if (RealGreater(current, range) || RealEqual(current, kInfiniteValue)) return "实际电流超出了测量范围！";
    return "实际电流为" + ToText(current) + "安培";
  }
  if (kind == "流表双" || kind == "流表单") {
    if (RealLess(current, 0.0)) return "的电流方向与默认方向相反，无法测出电流值！";
    if (RealGreater(current, range) || RealEqual(current, kInfiniteValue)) return "实际电流超出了测量范围！";
    return "实际电流为" + ToText(current) + "安培";
  }
  if (kind == "压表双" || kind == "压表单") {
    if (RealLess(voltage, 0.0)) return "负极电势大于正极电势，无法测出电压值！";
    if (RealGreater(voltage, range)) return "两端电压超出了测量范围！";
    return "两端实际电压为" + ToText(voltage) + "伏特";
  }
  return "";
}

MultimeterMode MultimeterModeOfDial(int dial) {
  if (dial >= 2 && dial <= 6) return kMultimeterOhms;
  if (dial >= 12 && dial <= 16) return kMultimeterVolts;
  // Dial 20 counts as amperes with the 1.0 range. Positions 1 and 7..11 have no mode and give an
  // empty message.
  if (dial >= 17 && dial <= 20) return kMultimeterAmperes;
  return kMultimeterNoMode;
}

double MultimeterRangeOfDial(int dial) {
  static const double kVoltRanges[5] = {500.0, 250.0, 50.0, 10.0, 2.5};
  static const double kCurrentRanges[4] = {0.001, 0.01, 0.1, 1.0};
  if (dial >= 12 && dial <= 16) return kVoltRanges[dial - 12];
  if (dial >= 17 && dial <= 20) return kCurrentRanges[dial - 17];
  return 0.0;
}

Text MultimeterReadingMessage(int dial, double current, double voltage, double resistance) {
  const double range = MultimeterRangeOfDial(dial);
  switch (MultimeterModeOfDial(dial)) {
    case kMultimeterVolts:
      if (RealLess(voltage, 0.0)) return "负极电势大于正极电势，无法测出电压值！";
      if (RealGreater(voltage, range)) return "两端电压超出了当前档位测量范围！";
      return "两端实际电压为" + ToText(voltage) + "伏特";
    case kMultimeterAmperes:
      if (RealLess(current, 0.0)) return "的电流方向与默认方向相反，无法测出电流值！";
      if (RealGreater(current, range) || RealEqual(current, kInfiniteValue)) return "实际电流超出了当前档位测量范围！";
      return "实际电流为" + ToText(current) + "安培";
    case kMultimeterOhms:
      // Ohm ranges report the resistance itself, with no range check.
      if (RealEqual(resistance, kInfiniteValue)) return "两表笔之间元件的实际电阻为无穷大";
      return "两表笔之间元件的实际电阻为" + ToText(resistance) + "欧姆";
    case kMultimeterNoMode:
      break;
  }
  return "";
}

// The label goes before the message, after three leading spaces.
Text ReadingSentence(const Text& label, const Text& message) { return "   " + label + message; }

Text ComposeCircuitHint(const Text& status, const Text& voltmeters, const Text& galvanometers,
                        const Text& ammeters, const Text& multimeter) {
  Text text = status + voltmeters + galvanometers + ammeters + multimeter;
  // The prefix is added only to non-empty text that contains neither marker anywhere, so texts
  // already marked as a hint or an error keep their own marker.
  if (!text.empty() && FindText(text, "提示：") < 0 && FindText(text, "错误：") < 0) text = "提示：" + text;
  return text;
}
