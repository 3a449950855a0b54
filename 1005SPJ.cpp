// Answer checker: reads a contestant's numbers from standard input, compares
// the first 30 with the built-in references and prints "AC" or "WA".
// Exit status is 0 for either verdict.
#include <cfloat>
#include <cmath>
#include <cstdio>

// Verdicts are defined on binary64 arithmetic rounded to nearest. These
// settings would silently change them (fast-math also drops the NaN test).
#if defined(__FAST_MATH__) || (defined(__FINITE_MATH_ONLY__) && __FINITE_MATH_ONLY__)
#error "build without -ffast-math / -ffinite-math-only"
#endif
#if !defined(FLT_EVAL_METHOD) || FLT_EVAL_METHOD != 0
#error "doubles must be evaluated as binary64 (on x86 use SSE2 math, e.g. -mfpmath=sse)"
#endif

// Hex literals give each reference exactly; the decimal beside each is the
// shortest text that converts to the same double.
const double a[30] = {
    0x1.0000000000000p+0,   // 1.0
    0x1.0000000000000p+0,   // 1.0
    0x1.aaaaaaaa615dbp-1,   // 0.8333333333
    0x1.8000000000000p+1,   // 3.0
    0x1.437c5692b3cc5p-11,  // 0.000617
    0x0.0p+0,               // 0.0
    0x1.000008637bd06p+0,   // 1.0000005
    0x1.0c6f7a0b5ed8dp-21,  // 5e-07
    0x1.a36e2eb1c432dp-15,  // 5e-05
    0x1.86a0000000000p+16,  // 100000.0
    0x1.e848000000000p+19,  // 1000000.0
    0x1.0000000000000p+1,   // 2.0
    0x1.8000000000000p+1,   // 3.0
    0x1.0000000000000p+0,   // 1.0
    0x1.9000000000000p+5,   // 50.0
    0x1.0000000000000p+0,   // 1.0
    0x1.0000000000000p+1,   // 2.0
    0x1.0000000000000p+2,   // 4.0
    0x0.0p+0,               // 0.0
    0x1.0000000000000p+0,   // 1.0
    0x1.86a000000117bp+18,  // 400000.0000002605
    0x1.869fc00055266p+19,  // 799998.0000406026
    0x1.0279f632d0209p+1,   // 2.0193469761
    0x1.86e9000000000p+16,  // 100073.0
    0x1.0000000000000p+0,   // 1.0
    0x1.8000000000000p+0,   // 1.5
    0x1.c22aed44aecfap+11,  // 3601.3414634146
    0x1.5f0de66ed732bp+8,   // 351.0542973781
    0x1.01501abd36250p+0,   // 1.0051285469
    0x1.995ccacc4d933p+0,   // 1.5990721463
};

double x;

// Absolute bound, and relative factor for references above 1.
constexpr double eps = 1e-5;

int main() {
  for (int i = 0; i < 30; ++i) {
    // One value at a time: the verdict must not wait for input it does not use.
    if (std::scanf("%lf", &x) != 1 || std::isnan(x)) {
      std::puts("WA");
      return 0;
    }
    // No multiply feeds an add here, so nothing can be fused into an FMA.
    const double d = std::fabs(x - a[i]);
    if (d > eps && d > std::fabs(a[i]) * eps) {
      std::puts("WA");
      return 0;
    }
  }
  std::puts("AC");
  return 0;
}
