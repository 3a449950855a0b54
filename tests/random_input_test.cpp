// Contestants' output can be anything. Seeded random inputs (the same on every
// run) must each give one verdict line, exit status 0, nothing on standard
// error, and no hang.
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "checker.hpp"

namespace {

using checker::answers;
using checker::gives;
using checker::reference;

constexpr std::uint64_t seed = 20261213;

std::string printable(const std::string& s) {
  std::string out;
  for (const unsigned char c : s) {
    if (c >= 0x20 && c < 0x7f && c != '\\') {
      out += static_cast<char>(c);
    } else {
      std::array<char, 8> buf{};
      std::snprintf(buf.data(), buf.size(), "\\x%02x", c);
      out += buf.data();
    }
  }
  return out;
}

class Generator {
 public:
  explicit Generator(std::uint64_t s) : rng_(s) {}

  std::size_t below(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng_); }

  std::string bytes() {
    std::string s(below(300), '\0');
    for (char& c : s) c = static_cast<char>(below(256));
    return s;
  }

  // A number near some reference, in decimal or hex, sometimes far off.
  std::string number() {
    const double a = reference(below(30));
    const double v = a + std::uniform_real_distribution<double>(-1e-4, 1e-4)(rng_) * (below(4) == 0 ? 1e6 : 1.0);
    std::array<char, 64> buf{};
    static constexpr std::array formats = {"%.17g", "%g", "%a", "%+.3e", "%.0f", "%A"};
    std::snprintf(buf.data(), buf.size(), formats.at(below(formats.size())), below(2) == 0 ? v : a);
    return buf.data();
  }

  std::string token() {
    static constexpr std::array words = {"nan",  "NaN",   "-nan",  "nan(7)",  "inf", "-INFINITY", "Inf",
                                         "abc",  "0x",    "e5",    "+",       "-",   ".",         "1e",
                                         "0x1p", "1.2.3", "1e400", "-1e-400", "AC"};
    static constexpr std::array separators = {" ", "\t", "\n", "\r\n", "\v", "\f", ",", ";", "  \n\n"};
    if (below(3) == 0) return words.at(below(words.size()));
    return number() + separators.at(below(separators.size()));
  }

  std::string soup() {
    std::string s;
    for (std::size_t n = below(45); n > 0; --n) s += token();
    return s;
  }

  std::string truncated() {
    const std::string all = answers(below(2) == 0 ? "\n" : " ");
    return all.substr(0, below(all.size() + 1));
  }

  // The references with one value moved by a quarter of its bound (still
  // accepted) or by four bounds (rejected).
  std::string moved(bool& inside) {
    const std::size_t i = below(30);
    const double a = reference(i);
    const double bound = std::max(1e-5, a * 1e-5);
    inside = below(2) == 0;
    const double v = a + (below(2) == 0 ? 1 : -1) * (inside ? 0.25 : 4.0) * bound;
    std::array<char, 64> buf{};
    std::snprintf(buf.data(), buf.size(), below(2) == 0 ? "%.17g" : "%a", v);
    return answers("\n", i, buf.data());
  }

 private:
  std::mt19937_64 rng_;
};

TEST(RandomInput, AlwaysOneVerdictLine) {
  Generator gen(seed);
  for (int n = 0; n < 400; ++n) {
    std::string input;
    switch (n % 4) {
      case 0:
        input = gen.bytes();
        break;
      case 1:
        input = gen.soup();
        break;
      case 2:
        input = gen.truncated();
        break;
      default: {
        // A decided verdict must also come while the input stays open.
        bool inside = false;
        input = gen.moved(inside);
        ASSERT_TRUE(gives(checker::run(input, harness::Stdin::keep_open), inside ? "AC" : "WA"))
            << "seed " << seed << ", input " << n << ": " << printable(input);
        continue;
      }
    }
    const auto r = checker::run(input);
    ASSERT_TRUE(gives(r, "AC") || gives(r, "WA"))
        << "seed " << seed << ", input " << n << ": " << printable(input) << "\n"
        << gives(r, "AC").message();
  }
}

}  // namespace
