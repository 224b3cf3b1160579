// The settings group's layout: every fixed text the group can show (captions, categories, the
// poles, "未知") fits in its control with the font the screen uses, the controls stay inside the
// group and clear of one another and of the colour bar.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>

#include "app/main_window.h"
#include "editor/toolbox.h"
#include "model/builder.h"
#include "model/program_state.h"
#include "platform/dialogs.h"
#include "platform/fonts.h"
#include "platform/numbers.h"
#include "platform/units.h"
#include "settings/parameter_dialog.h"
#include "settings/settings_group.h"

namespace {

using namespace testbuild;

// The screen draws every control's text in 宋体's look-alike with 12-pixel lines; headless, the
// same face at 9 points has a 12-pixel em, a little wider than the screen's.
constexpr int kFontPoints = 9;
const char* const kFace = "宋体";
// What an edit box loses to its frame and inner padding on screen (GTK draws a 1-pixel border
// and about 7 pixels of padding on each side; a little more is allowed for other themes).
constexpr int kEditBoxInnerLoss = 20;

int TextWidth(const Text& text) { return FontLineWidth(kFace, kFontPoints, false, text); }

// Values may scroll in their boxes; only words must fit.
bool IsNumber(const Text& text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
    return std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '+' || c == 'E' || c == 'e';
  });
}

class SettingsLayoutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetUnits();
    ResetDialogs();
    ResetProgramState();
    LoadMainWindow();
  }
  void TearDown() override { ResetUnits(); }
  const SettingsGroupUnits& G() { return SettingsGroup(); }
};

TEST_F(SettingsLayoutTest, EveryFixedTextFitsItsBoxInTheScreensFont) {
  ASSERT_NE(FontFileFor(kFace, false).find("uming"), std::string::npos)
      << "measured with another face than the screen's: " << FontFileFor(kFace, false);
  using U = SettingsGroupUnits;
  const struct Field {
    int U::*label;
    int U::*edit;
  } fields[] = {
      {&U::nameLabel, &U::nameEdit},           {&U::categoryLabel, &U::categoryEdit},
      {&U::voltageLabel, &U::voltageEdit},     {&U::resistanceLabel, &U::resistanceEdit},
      {&U::contactLabel, &U::contactEdit},     {&U::ratedVoltageLabel, &U::ratedVoltageEdit},
      {&U::ratedCurrentLabel, &U::ratedCurrentEdit},
  };
  // Every kind, in each variant that changes what the group shows.
  struct Variant {
    Text kind;
    void (*set)(Component&);
  };
  std::vector<Variant> variants;
  for (const Text& kind : {Text(kKindSwitch), Text(kKindDoubleThrow), Text(kKindLamp), Text(kKindBell),
                           Text(kKindResistanceBox), Text(kKindRheostat), Text(kKindMotor), Text(kKindGalvanometer),
                           Text(kKindDualAmmeter), Text(kKindDualVoltmeter), Text(kKindMultimeter),
                           Text(kKindTerminalPost), Text(kKindTemperatureLamp)})
    variants.push_back({kind, nullptr});
  variants.push_back({kKindDualAmmeter, [](Component& p) { p.kind = kKindSingleAmmeter; }});
  variants.push_back({kKindDualVoltmeter, [](Component& p) { p.kind = kKindSingleVoltmeter; }});
  for (auto set : {+[](Component& p) { p.state = 0; }, +[](Component& p) { p.state = 4; },
                   +[](Component& p) { p.state = 7; }, +[](Component& p) { p.state2 = 1; }})
    variants.push_back({kKindPowerSource, set});
  for (auto set : {+[](Component& p) { p.state = 0; }, +[](Component& p) { p.state = 1; }})
    variants.push_back({kKindResistor, set});
  for (auto set : {+[](Component& p) { p.state2 = 0; }, +[](Component& p) { p.state2 = 1; }})
    variants.push_back({kKindDiode, set});
  for (auto set : {+[](Component& p) { p.voltage = 1; }, +[](Component& p) { p.voltage = 2; },
                   +[](Component& p) { p.voltage = 3; }, +[](Component& p) { p.voltage = 4; },
                   +[](Component& p) { p.voltage = 5; }})
    variants.push_back({kKindTestStand, set});

  std::set<Text> words;  // every fixed text seen in a box
  auto checkLabel = [&](int label) {
    const Text caption = UnitCaption(label);
    EXPECT_LE(TextWidth(caption), UnitWidth(label)) << caption;
  };
  checkLabel(G().titleLabel);
  checkLabel(G().descriptionTitleLabel);
  for (const Variant& v : variants) {
    for (int hidden : {0, 1}) {
      State().Experiment.EditParts().clear();
      State().PartCounters.assign(17, 0);
      Component& p = Place(v.kind, 50, 50);
      if (v.set) v.set(p);
      p.paramsHidden = hidden;
      ShowComponentSettings(1, 1);
      for (const Field& f : fields) {
        checkLabel(G().*f.label);
        const Text text = EditText(G().*f.edit);
        if (text.empty() || IsNumber(text)) continue;
        words.insert(text);
        EXPECT_LE(TextWidth(text), UnitWidth(G().*f.edit) - kEditBoxInnerLoss)
            << text << " in the box under " << UnitCaption(G().*f.label);
      }
    }
  }
  // The texts that were cut off before are among those measured.
  for (const Text& word : {Text(kHiddenValueText), Text(kPolarityNormalText), Text(kPolarityReversedText),
                           Text("双量程电压表"), Text("双量程电流表"), Text("高能电池"), Text("蓄电池"),
                           Text("单刀双掷开关"), Text("教学电阻"), Text("镍铬合金丝"), Text("变阻电灯")})
    EXPECT_EQ(words.count(word), 1u) << word;
}

TEST_F(SettingsLayoutTest, ControlsStayInsideTheGroupApartAndAboveTheColourBar) {
  const int group = G().group;
  EXPECT_EQ(UnitLeft(group), kSettingsGroupLeft);
  EXPECT_EQ(UnitTop(group), kSettingsGroupTop);
  EXPECT_EQ(UnitWidth(group), kSettingsGroupWidth);
  EXPECT_EQ(UnitHeight(group), kSettingsGroupHeight);
  const int bar = Toolbox().colourBar;
  EXPECT_EQ(UnitLeft(bar), 0);
  EXPECT_EQ(UnitTop(bar), 482);
  EXPECT_EQ(UnitWidth(bar), 130);
  EXPECT_EQ(UnitHeight(bar), 24);

  const SettingsGroupUnits& g = G();
  const int inner[] = {g.titleLabel,      g.nameLabel,          g.nameEdit,          g.categoryLabel,
                       g.categoryEdit,    g.voltageLabel,       g.voltageEdit,       g.resistanceLabel,
                       g.resistanceEdit,  g.contactLabel,       g.contactEdit,       g.ratedVoltageLabel,
                       g.ratedVoltageEdit, g.ratedCurrentLabel, g.ratedCurrentEdit,  g.visibilityMark,
                       g.separatorLabel,  g.descriptionTitleLabel, g.descriptionLabel};
  const FontMetrics line = GetFontMetrics(kFace, kFontPoints, false);
  for (int u : inner) {
    ASSERT_NE(u, 0);
    // Inside the group's frame, above the colour bar.
    EXPECT_GE(UnitLeft(u), 2) << UnitName(u);
    EXPECT_LE(UnitLeft(u) + UnitWidth(u), kSettingsGroupWidth - 2) << UnitName(u);
    EXPECT_GE(UnitTop(u), 12) << UnitName(u);
    EXPECT_LE(UnitTop(u) + UnitHeight(u), UnitTop(bar)) << UnitName(u);
    // A line of text fits the height of every control that shows one.
    if (u != g.separatorLabel && u != g.visibilityMark && u != g.descriptionLabel) {
      EXPECT_GE(UnitHeight(u), line.height) << UnitName(u);
    }
    for (int v : inner) {
      if (v == u) continue;
      const bool apart = UnitLeft(u) + UnitWidth(u) <= UnitLeft(v) || UnitLeft(v) + UnitWidth(v) <= UnitLeft(u) ||
                         UnitTop(u) + UnitHeight(u) <= UnitTop(v) || UnitTop(v) + UnitHeight(v) <= UnitTop(u);
      EXPECT_TRUE(apart) << UnitName(u) << " overlaps " << UnitName(v);
    }
  }
  // Room for the longest description, line by line.
  EXPECT_GE(UnitHeight(g.descriptionLabel), 5 * line.height);
}

TEST_F(SettingsLayoutTest, AHiddenRangeStaysHiddenWhenThePostIsGivenBack) {
  Place(kKindDualAmmeter, 50, 50);
  Place(kKindDualVoltmeter, 300, 50);
  for (int index : {1, 2}) {
    Component& meter = State().Experiment.EditParts()[index - 1];
    meter.paramsHidden = 1;
    meter.state = 1;  // a post taken for a wire that never came
    ShowComponentSettings(1, index);
    RefreshSettingsLocks();
    EXPECT_EQ(meter.state, 0);
    EXPECT_EQ(EditText(index == 1 ? G().ratedCurrentEdit : G().ratedVoltageEdit), kHiddenValueText);
  }
}

}  // namespace
