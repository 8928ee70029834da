// The analyses built on the ultimate engine: the M-N domain (both halves) of
// the rectangle with 10 bars, the Mx-My domain of the L section with 12 bars
// at 12 and 96 divisions and of the L with 6 bars and the circle at 96
// (sweep, refinement, grid and chart), and a moment-curvature diagram of 20
// points of the rectangle, which reads its input through the main window;
// and the ratios of columns near their axial limits against the chord's
// crossing, at four densities. The counter
// "allocazioni" is the number of heap allocations of one run: it grows with
// the points and the cells written, never with the strips.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>

#include "../tests/doppi/FinestreRisultatiProva.h"
#include "../tests/doppi/MainProva.h"
#include "ContaAllocazioni.h"
#include "SezioniBench.h"
#include "analysis/Correnti.h"

namespace {

using namespace SezioniBench;

template <class Finestra, class Calcolo>
void Misura(benchmark::State& state, void (*sezione)(SezioneCA&), double N, Calcolo calcolo) {
  MaterialiSlu(static_cast<int>(state.range(0)));
  SezioneCA& s = *VariabiliPubbliche::SezioneCorrente();
  sezione(s);
  s.Sollecitazioni({N, 0}, {0, 0}, {0, 0});
  Finestra finestra;
  calcolo(s, finestra);
  const long prima = Allocazioni();
  calcolo(s, finestra);
  state.counters["allocazioni"] = static_cast<double>(Allocazioni() - prima);
  for (auto _ : state) calcolo(s, finestra);
}

void DominioMN_Rettangolo(benchmark::State& state) {
  Misura<DominioMNProva>(state, Rettangolo10Barre, 500000, [](SezioneCA& s, DominioMNProva& f) {
    s.CalcolaTramok1(0);
    short nP = 1;
    if (!s.CalcolaDominioMN(nP, f, "")) std::abort();
  });
}

template <void (*Sezione)(SezioneCA&)>
void DominioMxMy(benchmark::State& state) {
  const auto divisioni = static_cast<short>(state.range(1));
  Misura<DominioMxMyProva>(state, Sezione, 500000, [divisioni](SezioneCA& s, DominioMxMyProva& f) {
    short n = divisioni;
    if (!s.CalcolaDominioMxMy(n, f, "", 60, -40)) std::abort();
  });
}

void DominioMxMy_L(benchmark::State& state) { DominioMxMy<L12Barre>(state); }
void DominioMxMy_L6(benchmark::State& state) { DominioMxMy<L6Barre>(state); }
void DominioMxMy_Cerchio(benchmark::State& state) { DominioMxMy<Cerchio12Barre>(state); }

// The length of the couple where the chord of the program's own runs
// crosses the ray along (ex, ey), searched apart from the domain's own
// search: the first pair of angles a degree apart whose couples straddle
// the ray ahead of the origin, halved 60 times; 0 where none does.
double CordaSulRaggio(SezioneCA& s, double ex, double ey) {
  const auto coppia = [&s](double t) {
    s.CalcolaTramok1(t, false);
    return CoppiaMxMy{t, s.MomentoUltimoX, s.MomentoUltimoY};
  };
  const auto d = [&](const CoppiaMxMy& c) { return ex * c.my - ey * c.mx; };
  for (CoppiaMxMy a = coppia(0), b; a.teta < 360; a = b) {
    b = coppia(a.teta + 1);
    if (d(a) * d(b) > 0 || ex * (a.mx + b.mx) + ey * (a.my + b.my) <= 0) continue;
    for (int k = 0; k < 60; ++k) {
      const CoppiaMxMy m = coppia((a.teta + b.teta) / 2);
      (d(m) * d(a) > 0 ? a : b) = m;
    }
    const double t = d(a) / (d(a) - d(b));
    return std::hypot(a.mx + (b.mx - a.mx) * t, a.my + (b.my - a.my) * t);
  }
  return 0;
}

// Columns near their tension and near their compression limit in 3000
// strips, acting couples in four directions, at 36 to 1440 divisions. Close
// to the ray the couples of the compressed ones jump across it between two
// angles with none between. Every direction gets its couple, within 0.2 %
// of the chord's crossing: a refusal or a miss aborts.
void DominioMxMy_Corda(benchmark::State& state) {
  MaterialiSlu(3000);
  SezioneCA& s = *VariabiliPubbliche::SezioneCorrente();
  DominioMxMyProva finestra;
  for (auto _ : state)
    for (void (*sezione)(SezioneCA&) : {Rettangolo4Barre, Pilastro6Barre})
      for (const double quota : {0.03, 0.95, 0.9647}) {
        sezione(s);
        double limite[2];
        for (const int lato : {0, 1}) {
          s.Sollecitazioni({lato ? 1.0 : -1.0, 0}, {0, 0}, {0, 0});
          s.CalcolaTramok1(0);
          limite[lato] = s.Nlimite;
        }
        s.Sollecitazioni({limite[0] + quota * (limite[1] - limite[0]), 0}, {0, 0}, {0, 0});
        for (const double fi : {161.33, 236.33, 296.33, 341.33}) {
          const double ex = std::cos(fi / 57.2957795130823), ey = std::sin(fi / 57.2957795130823);
          const double corda = CordaSulRaggio(s, ex, ey);
          for (short n : {36, 72, 250, 1440})
            if (!(corda > 0) ||
                !s.CalcolaDominioMxMy(n, finestra, "", static_cast<float>(50 * ex),
                                      static_cast<float>(50 * ey)) ||
                std::fabs(std::hypot(s.MomentoUltimoX, s.MomentoUltimoY) - corda) > 0.002 * corda)
              std::abort();
        }
      }
}

void MomentoCurvatura_Rettangolo(benchmark::State& state) {
  MainProva main;
  Finestre::Aperte.Main = &main;
  Misura<MomCurvProva>(state, Rettangolo10Barre, 500000, [](SezioneCA& s, MomCurvProva& f) {
    short n = 19;
    s.CalcolaColonnaModello_solo(n, f);
    if (f.griglia.Rows() != 21) std::abort();
  });
  Finestre::Aperte.Main = nullptr;
}

}  // namespace

BENCHMARK(DominioMN_Rettangolo)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(DominioMxMy_L)->Args({100, 12})->Args({100, 96})->Args({1000, 12})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(DominioMxMy_L6)->Args({100, 96})->Args({1000, 96})->Unit(benchmark::kMillisecond);
BENCHMARK(DominioMxMy_Cerchio)->Args({100, 96})->Args({1000, 96})->Unit(benchmark::kMillisecond);
BENCHMARK(DominioMxMy_Corda)->Unit(benchmark::kSecond);
BENCHMARK(MomentoCurvatura_Rettangolo)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
