// The rule tables of the two three-terminal reduction passes, held as the rows' own notation
// and read once into compiled rows that one evaluator runs.
#pragma once
#include <cstdint>
#include <span>

// One row as written: number, kind mark and the six cells of the table.
struct RuleText {
  int number;
  const char* kind;
  const char* when;
  const char* members;
  const char* orientation;
  const char* width;
  const char* height;
  const char* rewrites;
};

std::span<const RuleText> SingleRuleTexts();
std::span<const RuleText> PairRuleTexts001To079();
std::span<const RuleText> PairRuleTexts080To165();
std::span<const RuleText> PairRuleTexts166To245();
std::span<const RuleText> PairRuleTexts246To325();
std::span<const RuleText> PairRuleTexts326To403();
std::span<const RuleText> PairRuleTexts404To485();
std::span<const RuleText> PairRuleTexts486To561();
