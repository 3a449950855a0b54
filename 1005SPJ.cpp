// Answer checker: reads a contestant's numbers from standard input, compares
// the first 30 with the built-in references and prints "AC" or "WA".
// Exit status is 0 for either verdict.

// MSVC would warn that scanf is deprecated in favour of its scanf_s.
#if defined(_MSC_VER) && !defined(_CRT_SECURE_NO_WARNINGS)
#define _CRT_SECURE_NO_WARNINGS
#endif

#include <cfloat>
#include <cmath>
#include <cstdio>

// Verdicts are defined on binary64 arithmetic rounded to nearest. These
// settings would silently change them (fast-math also drops the NaN test).
#if defined(__FAST_MATH__) || (defined(__FINITE_MATH_ONLY__) && __FINITE_MATH_ONLY__) || defined(_M_FP_FAST)
#error "fast or finite-only math changes verdicts: build without -ffast-math, -Ofast, -ffinite-math-only or /fp:fast"
#endif

// Doubles must also be evaluated as doubles, not in a wider format (x87).
// Before C++11 <cfloat> need not say how, so ask the compiler itself.
#if defined(FLT_EVAL_METHOD)
#define EVAL_METHOD FLT_EVAL_METHOD
#elif defined(__FLT_EVAL_METHOD__)
#define EVAL_METHOD __FLT_EVAL_METHOD__
#endif
#if defined(EVAL_METHOD)
#if EVAL_METHOD != 0 && EVAL_METHOD != 1
#error "double arithmetic is not evaluated as binary64: on 32-bit x86 build with -msse2 -mfpmath=sse"
#endif
#elif defined(_MSC_VER)
#if defined(_M_IX86) && (!defined(_M_IX86_FP) || _M_IX86_FP < 2)
#error "double arithmetic is not evaluated as binary64: on 32-bit x86 build with /arch:SSE2"
#endif
#else
#error "this compiler does not say how it evaluates double arithmetic (FLT_EVAL_METHOD)"
#endif

// The references, each written as the shortest decimal that converts to
// exactly the intended double.
const double a[30] = {
    1.0,
    1.0,
    0.8333333333,
    3.0,
    0.000617,
    0.0,
    1.0000005,
    5e-07,
    5e-05,
    100000.0,
    1000000.0,
    2.0,
    3.0,
    1.0,
    50.0,
    1.0,
    2.0,
    4.0,
    0.0,
    1.0,
    400000.0000002605,
    799998.0000406026,
    2.0193469761,
    100073.0,
    1.0,
    1.5,
    3601.3414634146,
    351.0542973781,
    1.0051285469,
    1.5990721463,
};

double x;

// Absolute bound, and relative factor for references above 1.
const double eps = 1e-5;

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
