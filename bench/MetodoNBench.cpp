// The allowable-stress method: one run of PressoFlessioneMetodoN, cracked
// under bending with a compression, on the rectangle with 10 bars, on the L
// with 6 bars in biaxial bending and on the ring.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "SezioniBench.h"
#include "model/VariabiliPubbliche.h"

namespace {

using namespace SezioniBench;

template <void (*Sezione)(SezioneCA&)>
void MetodoN(benchmark::State& state, double N, double Mx, double My) {
  MaterialiSlu(100);
  SezioneCA& s = *VariabiliPubbliche::SezioneCorrente();
  Sezione(s);
  s.Sollecitazioni({0, N}, {0, Mx}, {0, My});
  for (auto _ : state) {
    s.PressoFlessioneMetodoN();
    if (s.EsitoMetodoN != EsitoCalcoloMetodoN::Riuscito) std::abort();
    benchmark::DoNotOptimize(s.Sig_c_max);
  }
}

void Rettangolo_MetodoN(benchmark::State& state) {
  MetodoN<Rettangolo10Barre>(state, 300000, 1.2e8, 0);
}
void L6_MetodoN(benchmark::State& state) { MetodoN<L6Barre>(state, 300000, 8e7, 3e7); }
void Anello_MetodoN(benchmark::State& state) { MetodoN<Anello24Barre>(state, 500000, 2e8, 0); }

}  // namespace

BENCHMARK(Rettangolo_MetodoN)->Unit(benchmark::kMicrosecond);
BENCHMARK(L6_MetodoN)->Unit(benchmark::kMicrosecond);
BENCHMARK(Anello_MetodoN)->Unit(benchmark::kMicrosecond);
