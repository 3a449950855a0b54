// Differential test against an oracle in exact rational arithmetic: the
// checker's verdicts must match binary64 rounding to the last bit, at the
// acceptance boundaries of every reference and at thousands of values near
// them, whatever the spelling of the number.
#include <gmpxx.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <random>
#include <string>

#include "checker.hpp"

namespace {

using checker::reference;

constexpr double infinity = std::numeric_limits<double>::infinity();
constexpr std::uint64_t eps_bits = 0x3EE4F8B588E368F1;  // binary64 nearest to 1e-5

mpq_class exact(double v) { return mpq_class(v); }

// Does binary64 round-to-nearest-even take the exact t >= 0 to at most b >= 0?
// Rounding is monotone, so that holds up to the midpoint between b and the
// next double, and at the midpoint itself when the tie goes to b (even b).
bool rounds_at_most(const mpq_class& t, double b) {
  const mpq_class mid = (exact(b) + exact(std::nextafter(b, infinity))) / 2;
  return t < mid || (t == mid && (std::bit_cast<std::uint64_t>(b) & 1) == 0);
}

// Is d >= 0 the binary64 value nearest to the exact t >= 0?
bool rounds_to(const mpq_class& t, double d) {
  return rounds_at_most(t, d) && (d == 0 || !rounds_at_most(t, std::nextafter(d, 0.0)));
}

double eps() { return std::bit_cast<double>(eps_bits); }

// Relative bound of index i: |a[i]| * eps rounded to nearest (the setup test
// below confirms the hardware's rounding exactly).
double relative_bound(std::size_t i) { return std::fabs(reference(i)) * eps(); }

// The acceptance rule, decided on exact values.
bool accepts(std::size_t i, double v) {
  if (std::isnan(v) || std::isinf(v)) return false;
  const mpq_class d = abs(exact(v) - exact(reference(i)));
  return rounds_at_most(d, eps()) || rounds_at_most(d, relative_bound(i));
}

// Doubles in order as integers, so that neighbours differ by one.
std::int64_t ordinal(double v) {
  const auto bits = std::bit_cast<std::int64_t>(v);
  return bits < 0 ? -(bits & std::numeric_limits<std::int64_t>::max()) : bits;
}

double from_ordinal(std::int64_t n) { return n < 0 ? -std::bit_cast<double>(-n) : std::bit_cast<double>(n); }

// The last accepted double going from the reference towards `away`, which
// must be rejected.
double last_accepted(std::size_t i, double away) {
  std::int64_t in = ordinal(reference(i));
  std::int64_t out = ordinal(away);
  EXPECT_TRUE(accepts(i, from_ordinal(in)));
  EXPECT_FALSE(accepts(i, from_ordinal(out)));
  while (std::llabs(out - in) > 1) {
    const std::int64_t mid = in + (out - in) / 2;
    (accepts(i, from_ordinal(mid)) ? in : out) = mid;
  }
  return from_ordinal(in);
}

std::string hex(double v) {
  std::array<char, 64> buf{};
  std::snprintf(buf.data(), buf.size(), "%a", v);
  return buf.data();
}

// Exact value of a decimal numeral: [+-]digits[.digits][(e|E)[+-]digits].
std::optional<mpq_class> decimal_value(const std::string& text) {
  std::size_t pos = 0;
  const bool negative = text[0] == '-';
  if (text[0] == '-' || text[0] == '+') pos = 1;
  std::string digits;
  long scale = 0;
  bool fraction = false;
  for (; pos < text.size() && text[pos] != 'e' && text[pos] != 'E'; ++pos) {
    if (text[pos] == '.') {
      fraction = true;
    } else if (std::isdigit(static_cast<unsigned char>(text[pos]))) {
      digits += text[pos];
      scale -= fraction ? 1 : 0;
    } else {
      return std::nullopt;
    }
  }
  if (pos < text.size()) scale += std::stol(text.substr(pos + 1));
  mpq_class value(mpz_class(digits, 10));
  mpz_class power;
  mpz_ui_pow_ui(power.get_mpz_t(), 10, static_cast<unsigned long>(std::labs(scale)));
  if (scale < 0) {
    value /= mpq_class(power);
  } else {
    value *= mpq_class(power);
  }
  return negative ? -value : value;
}

// The double a decimal numeral converts to, confirmed exactly.
double converted(const std::string& text) {
  const auto q = decimal_value(text);
  const double v = std::strtod(text.c_str(), nullptr);
  EXPECT_TRUE(q && rounds_to(abs(*q), std::fabs(v))) << text << " read as " << hex(v);
  return v;
}

const char* verdict(bool accepted) { return accepted ? "AC" : "WA"; }

class ExactRule : public ::testing::TestWithParam<std::size_t> {
 protected:
  std::size_t index() const { return GetParam(); }
  double bound() const { return std::max(eps(), relative_bound(index())); }

  // The last accepted double above (direction 1) or below (-1) the reference.
  double edge(double direction) const { return last_accepted(index(), reference(index()) + 4 * direction * bound()); }

  void expect_verdict(const std::string& text, double value) {
    EXPECT_TRUE(checker::gives(checker::run(checker::answers("\n", index(), text)), verdict(accepts(index(), value))))
        << "index " << index() << ", value " << text;
  }
};

TEST(ExactRuleSetup, ToleranceIsNearestDoubleToOneHundredThousandth) {
  EXPECT_TRUE(rounds_to(mpq_class(1, 100000), eps()));
  EXPECT_EQ(eps(), 1e-5);
}

TEST(ExactRuleSetup, RelativeBoundsAreRoundedToNearest) {
  for (std::size_t i = 0; i < checker::reference_bits.size(); ++i) {
    EXPECT_TRUE(rounds_to(abs(exact(reference(i))) * exact(eps()), relative_bound(i))) << "index " << i;
  }
}

// Both sides of both boundaries, spelled exactly in hex and as the shortest
// decimal that reads back to the same double.
TEST_P(ExactRule, BoundariesAreExact) {
  for (const double direction : {1.0, -1.0}) {
    const double last = edge(direction);
    const double beyond = std::nextafter(last, direction * infinity);
    ASSERT_TRUE(accepts(index(), last));
    ASSERT_FALSE(accepts(index(), beyond));
    for (const double v : {last, beyond}) {
      expect_verdict(hex(v), v);
      expect_verdict(checker::shortest(v), v);
    }
  }
}

// Values spread over three bounds on each side and clustered within a few
// units in the last place of each boundary, in the spellings contestants use.
TEST_P(ExactRule, RandomValuesNearTheReference) {
  std::mt19937_64 rng(index() + 1);
  const double a = reference(index());
  const std::array<double, 2> edges = {edge(1.0), edge(-1.0)};
  std::uniform_real_distribution<double> spread(-3.0, 3.0);
  std::uniform_int_distribution<int> ulps(-3, 3);
  std::uniform_int_distribution<int> digits(1, 20);
  std::uniform_int_distribution<int> pick(0, 5);
  for (int n = 0; n < 100; ++n) {
    double v = a + spread(rng) * bound();
    if (pick(rng) < 2) {
      v = edges.at(n % 2);
      for (int k = ulps(rng); k != 0; k -= k > 0 ? 1 : -1) v = std::nextafter(v, k > 0 ? infinity : -infinity);
    }
    std::array<char, 64> buf{};
    switch (pick(rng)) {
      case 0:
        expect_verdict(hex(v), v);
        break;
      case 1:
        std::snprintf(buf.data(), buf.size(), "%+A", v);
        expect_verdict(buf.data(), v);
        break;
      case 2:
        expect_verdict(checker::shortest(v), v);
        break;
      case 3:
        std::snprintf(buf.data(), buf.size(), "%.*f", digits(rng), v);
        expect_verdict(buf.data(), converted(buf.data()));
        break;
      default:
        std::snprintf(buf.data(), buf.size(), "%+.*E", digits(rng), v);
        expect_verdict(buf.data(), converted(buf.data()));
        break;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(AllReferences, ExactRule, ::testing::Range<std::size_t>(0, 30));

}  // namespace
