// Whole runs of the checker on hand-picked inputs.
#include "checker.hpp"

#include <string>
#include <vector>

namespace {

using checker::answers;
using checker::gives;
using checker::run;
using harness::Stdin;

// One whole standard input and its expected verdict; name becomes the test name, so it must be
// unique in its suite and use only letters, digits and underscores.
struct InputCase {
  const char* name;
  std::string input;
  const char* verdict;
};

void PrintTo(const InputCase& c, std::ostream* os) { *os << c.name; }

class WholeInput : public ::testing::TestWithParam<InputCase> {};

// Standard input is closed once written, so a checker that needs more than it gets meets end of
// input and must answer.
TEST_P(WholeInput, GivesVerdict) { EXPECT_TRUE(gives(run(GetParam().input), GetParam().verdict)) << GetParam().input; }

// Keeps the first count lines, newlines included; each find starts just past the previous newline.
// With 29, the thirtieth scanf meets end of input, returns EOF instead of 1, and the verdict is
// WA.
std::string first_answers(int count) {
  std::string all = answers();
  std::size_t end = 0;
  for (int i = 0; i < count; ++i) end = all.find('\n', end) + 1;
  return all.substr(0, end);
}

// All 30 on one line, with nothing after the last digit.
std::string one_line_unterminated() {
  // Dropping the trailing space makes the last digit the final byte, so the thirtieth number must
  // end at end of input.
  std::string s = answers(" ");
  s.pop_back();
  return s;
}

// Verdicts follow from reading exactly 30 values with %lf: empty or blank input makes scanf return
// EOF; a comma stops the first number and the next read fails on it, while a comma after the
// thirtieth value is never read; anything after thirty good values is ignored; any nan spelling
// reads and is rejected by isnan.
INSTANTIATE_TEST_SUITE_P(
    Shapes, WholeInput,
    ::testing::Values(InputCase{"empty", "", "WA"}, InputCase{"only_blanks", " \n\t\n", "WA"},
                      InputCase{"one_per_line", answers("\n"), "AC"}, InputCase{"one_line", answers(" "), "AC"},
                      InputCase{"tabs", answers("\t"), "AC"}, InputCase{"crlf", answers("\r\n"), "AC"},
                      InputCase{"no_final_newline", one_line_unterminated(), "AC"},
                      InputCase{"leading_blank_lines", "\n\n  " + answers(), "AC"},
                      InputCase{"twenty_nine_then_end", first_answers(29), "WA"},
                      InputCase{"thirty_then_numbers", answers() + "31\n32\n", "AC"},
                      InputCase{"thirty_then_words", answers() + "the end, thanks\n", "AC"},
                      InputCase{"thirty_then_nan", answers() + "nan\n", "AC"},
                      InputCase{"thirty_then_binary", answers() + std::string("\0\xff\x80", 3), "AC"},
                      InputCase{"comma_separated", answers(","), "WA"},
                      InputCase{"comma_after_last", one_line_unterminated() + ",", "AC"},
                      InputCase{"word_first", "answer: 1\n", "WA"},
                      InputCase{"wrong_first_then_words", "7 oops\n", "WA"},
                      InputCase{"nan_first", "nan\n" + answers(), "WA"}, InputCase{"NaN_first", "NaN\n", "WA"},
                      InputCase{"negative_nan_first", "-nan\n", "WA"},
                      InputCase{"nan_payload_first", "nan(0x1)\n", "WA"},
                      InputCase{"nan_in_the_middle", answers("\n", 13, "NAN"), "WA"}),
    [](const auto& info) { return std::string(info.param.name); });

// One value against one reference; the other 29 slots hold the references.
struct ValueCase {
  // Slot 0 to 29; text goes in verbatim, so it may be a spelling %lf cannot read.
  std::size_t index;
  const char* text;
  const char* verdict;
};

// This suite has no name generator, so gtest numbers the cases; index and text tell which one
// failed.
void PrintTo(const ValueCase& c, std::ostream* os) { *os << "[" << c.index << "] " << c.text; }

class ValueAtIndex : public ::testing::TestWithParam<ValueCase> {};

// The other 29 slots hold shortest spellings that read back exactly and pass, so the verdict rests
// on slot c.index alone.
TEST_P(ValueAtIndex, GivesVerdict) {
  const auto& c = GetParam();
  EXPECT_TRUE(gives(run(answers("\n", c.index, c.text)), c.verdict));
}

// Indices 5 and 18 hold 0.0, so the relative bound is 0 and only the absolute 1e-5 applies:
// 0.00001 reads as that same double, d equals eps and is not greater, so AC; 0.0000100001 is past
// it.
INSTANTIATE_TEST_SUITE_P(ReferenceZero, ValueAtIndex,
                         ::testing::Values(ValueCase{5, "0.00001", "AC"}, ValueCase{5, "-0.00001", "AC"},
                                           ValueCase{5, "-0", "AC"}, ValueCase{5, "0.0000100001", "WA"},
                                           ValueCase{18, "1e-5", "AC"}, ValueCase{18, "-1.00001e-5", "WA"},
                                           ValueCase{18, "1e-400", "AC"}, ValueCase{18, "4.9e-324", "AC"}));

// Differences exactly at the bound pass; the binary64 difference of a nearby
// decimal may land just past it.
INSTANTIATE_TEST_SUITE_P(AbsoluteBound, ValueAtIndex,
                         ::testing::Values(ValueCase{0, "0.99999", "AC"}, ValueCase{0, "1.00001", "WA"},
                                           ValueCase{0, "1.000009", "AC"}, ValueCase{0, "0.9999899", "WA"},
                                           ValueCase{2, "0.8333433333", "AC"}, ValueCase{2, "0.8333433334", "WA"},
                                           ValueCase{7, "0", "AC"}, ValueCase{7, "-5e-6", "AC"},
                                           ValueCase{8, "0", "WA"}, ValueCase{4, "0", "WA"},
                                           ValueCase{4, "0.000627", "AC"}));

// Above 1 the bound is |a| * 1e-5. Index 21 is 799998.0000406026, bound about 7.99998: 799990
// differs by 8.0000406026 and fails, 799990.0001 by 7.9999406026 and passes.
INSTANTIATE_TEST_SUITE_P(
    RelativeBound, ValueAtIndex,
    ::testing::Values(ValueCase{3, "3.00002", "AC"}, ValueCase{3, "3.00003", "WA"}, ValueCase{3, "2.99997", "WA"},
                      ValueCase{9, "100001", "AC"}, ValueCase{9, "99999", "AC"}, ValueCase{9, "100001.00001", "WA"},
                      ValueCase{10, "1000010", "AC"}, ValueCase{10, "999990", "AC"}, ValueCase{10, "1000010.5", "WA"},
                      ValueCase{20, "400004", "AC"}, ValueCase{21, "799990", "WA"}, ValueCase{21, "799990.0001", "AC"},
                      ValueCase{26, "3601.37", "AC"}, ValueCase{26, "3601.31", "AC"}, ValueCase{26, "3601.39", "WA"}));

// The spellings "%lf" accepts, and values that convert to infinity or NaN.
INSTANTIATE_TEST_SUITE_P(Spellings, ValueAtIndex,
                         ::testing::Values(ValueCase{10, "1e6", "AC"}, ValueCase{10, "+1E+06", "AC"},
                                           ValueCase{14, "0x32", "AC"}, ValueCase{14, "0X1.9P+5", "AC"},
                                           ValueCase{25, "1.5000000000000000000000001", "AC"},
                                           ValueCase{25, ".15e1", "AC"}, ValueCase{25, "0001.5", "AC"},
                                           ValueCase{2, "0x1.aaaaaaaa615dbp-1", "AC"}, ValueCase{0, "inf", "WA"},
                                           ValueCase{10, "-inf", "WA"}, ValueCase{21, "INFINITY", "WA"},
                                           ValueCase{5, "-Infinity", "WA"}, ValueCase{10, "1e400", "WA"},
                                           ValueCase{10, "-1e400", "WA"}, ValueCase{26, "nan", "WA"},
                                           ValueCase{29, "1,5990721463", "WA"}));

// The verdict must come as soon as it is decided, even while the contestant's
// output is still open: a judge may pipe a process that never ends.
class EarlyVerdict : public ::testing::TestWithParam<InputCase> {};

// Standard input stays open until the child exits, so a checker that waited for end of input would
// hit the harness timeout.
TEST_P(EarlyVerdict, WithoutEndOfInput) {
  EXPECT_TRUE(gives(run(GetParam().input, Stdin::keep_open), GetParam().verdict)) << GetParam().input;
}

// Each input ends where no more bytes are needed: "x" fails to match at once, and a newline ends
// the last number read; thirty_good_then_more shows nothing past the thirtieth value is awaited.
INSTANTIATE_TEST_SUITE_P(InputLeftOpen, EarlyVerdict,
                         ::testing::Values(InputCase{"wrong_first", "2\n", "WA"}, InputCase{"nan_first", "nan\n", "WA"},
                                           InputCase{"word_first", "x", "WA"},
                                           InputCase{"wrong_last", answers("\n", 29, "0"), "WA"},
                                           InputCase{"thirty_good", answers(), "AC"},
                                           InputCase{"thirty_good_then_more", answers() + "1 2 ", "AC"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
