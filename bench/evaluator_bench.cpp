// SPDX-License-Identifier: MIT
// Time of one evaluation of a translated function, beside the same formula
// compiled as C++ and evaluated by muparser. Each iteration sets the
// variables to the next of 1024 sample values, as a plotter does.
#include <benchmark/benchmark.h>
#include <muParser.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "language/evaluator.hpp"
#include "language/translate.hpp"

namespace {

using zylo::FunctionMachine;

struct Point {
  double x, y, t;
};

struct Formula {
  const char* name;
  const char* infix;     // as typed on the form
  const char* muparser;  // the same formula in muparser's notation
  double (*cpp)(const Point&);
  double low, high;  // the sample range of every variable
};

const Formula kFormulas[] = {
    {"sin x", "sin x", "sin(x)", [](const Point& p) { return std::sin(p.x); }, -3, 3},
    {"x^2-3*x+2", "x^2-3*x+2", "x^2-3*x+2",
     [](const Point& p) { return p.x * p.x - 3 * p.x + 2; }, -3, 3},
    {"sqrt(1-x^2)", "sqrt(1-x^2)", "sqrt(1-x^2)",
     [](const Point& p) { return std::sqrt(1 - p.x * p.x); }, -0.99, 0.99},
    {"exp(-x^2/2)", "exp(-x^2/2)", "exp(-x^2/2)",
     [](const Point& p) { return std::exp(-(p.x * p.x) / 2); }, -3, 3},
    {"sin(3*t)*cos(2*t)", "sin(3*t)*cos(2*t)", "sin(3*t)*cos(2*t)",
     [](const Point& p) { return std::sin(3 * p.t) * std::cos(2 * p.t); }, 0, 6.28},
    {"x*y*(x^2-y^2)/(x^2+y^2)", "x*y*(x^2-y^2)/(x^2+y^2)", "x*y*(x^2-y^2)/(x^2+y^2)",
     [](const Point& p) {
       const double x2 = p.x * p.x, y2 = p.y * p.y;
       return p.x * p.y * (x2 - y2) / (x2 + y2);
     },
     0.1, 2},
    {"cuberoot x", "cuberoot x", "cuberoot(x)", [](const Point& p) { return std::cbrt(p.x); }, -8,
     8},
    {"abs(sin x)^0.5", "abs(sin x)^0.5", "abs(sin(x))^0.5",
     [](const Point& p) { return std::pow(std::fabs(std::sin(p.x)), 0.5); }, 0.1, 3},
};

constexpr std::size_t kSamples = 1024;

std::array<Point, kSamples> sample_points(const Formula& f) {
  std::array<Point, kSamples> points{};
  for (std::size_t i = 0; i < kSamples; ++i) {
    const double a = f.low + (f.high - f.low) * static_cast<double>(i) / (kSamples - 1);
    const double b = f.low + (f.high - f.low) * static_cast<double>((i * 389) % kSamples) / (kSamples - 1);
    points[i] = {a, b, a};
  }
  return points;
}

double cube_root(double v) { return std::cbrt(v); }

struct MuParser {
  Point p{};
  mu::Parser parser;
  explicit MuParser(const Formula& f) {
    parser.DefineVar("x", &p.x);
    parser.DefineVar("y", &p.y);
    parser.DefineVar("t", &p.t);
    parser.DefineFun("cuberoot", cube_root);
    parser.SetExpr(f.muparser);
    parser.Eval();  // the first call parses; later ones run its byte code
  }
  double operator()(const Point& point) {
    p = point;
    return parser.Eval();
  }
};

struct Ours {
  FunctionMachine machine;
  explicit Ours(const Formula& f) {
    if (zylo::translate_function(machine, std::string(f.infix) + " ", 1, zylo::Notation::infix) !=
        zylo::Translation::ok) {
      std::fprintf(stderr, "cannot translate %s\n", f.infix);
      std::exit(1);
    }
  }
  double operator()(const Point& p) {
    machine.vars.x = p.x;
    machine.vars.y = p.y;
    machine.vars.t = p.t;
    return zylo::evaluate_function(machine, 1);
  }
};

struct Cpp {
  double (*volatile fn)(const Point&);  // called through a pointer, as a plotter would
  explicit Cpp(const Formula& f) : fn(f.cpp) {}
  double operator()(const Point& p) { return fn(p); }
};

// All three must agree before any of them is timed.
void check_agreement(const Formula& f) {
  Ours ours(f);
  MuParser mp(f);
  for (const Point& p : sample_points(f)) {
    const double want = f.cpp(p), a = ours(p), b = mp(p);
    const double tolerance = 1e-12 * (1 + std::fabs(want));
    if (std::fabs(a - want) > tolerance || std::fabs(b - want) > tolerance) {
      std::fprintf(stderr, "%s at x=%g: ours %.17g, muparser %.17g, C++ %.17g\n", f.name, p.x, a, b,
                   want);
      std::exit(1);
    }
  }
}

// One benchmark: each turn evaluates at the next sample point.
template <class Evaluator>
void bench_loop(benchmark::State& state, const Formula& f) {
  Evaluator evaluate(f);
  const auto points = sample_points(f);
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(evaluate(points[i]));
    i = (i + 1) % kSamples;
  }
}

// The same turns, untimed, for an instruction counter
// (bench/evaluator_instructions.py).
template <class Evaluator>
double count_loop(const Formula& f, long runs) {
  Evaluator evaluate(f);
  const auto points = sample_points(f);
  double sum = 0;
  for (long i = 0; i < runs; ++i) sum += evaluate(points[static_cast<std::size_t>(i) % kSamples]);
  return sum;
}

struct System {
  const char* prefix;  // of its benchmarks' names
  void (*bench)(benchmark::State&, const Formula&);
  double (*count)(const Formula&, long);
};

const System kSystems[] = {
    {"zylometra/", bench_loop<Ours>, count_loop<Ours>},
    {"muparser/", bench_loop<MuParser>, count_loop<MuParser>},
    {"c++/", bench_loop<Cpp>, count_loop<Cpp>},
};

// evaluator_bench --count NAME RUNS: RUNS turns of one benchmark's loop.
int count_runs(const std::string& name, long runs) {
  for (const Formula& f : kFormulas)
    for (const System& system : kSystems)
      if (name == std::string(system.prefix) + f.name) {
        std::printf("%.17g\n", system.count(f, runs));
        return 0;
      }
  std::fprintf(stderr, "evaluator_bench: no benchmark %s\n", name.c_str());
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && std::string(argv[1]) == "--count") return count_runs(argv[2], std::atol(argv[3]));
  for (const Formula& f : kFormulas) {
    check_agreement(f);
    for (const System& system : kSystems)
      benchmark::RegisterBenchmark((std::string(system.prefix) + f.name).c_str(), system.bench, f);
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
