// The 3D view of a timber house of about 500 members drawn through OpenGL on Mesa's software
// renderer, off the screen at 800 x 600: each frame as the 3D view sheet draws it (state, light,
// projection, the rotation and the display list compiled once) and reads it back, the view turning a
// step every frame. The counter "fps" is frames per second. Beside it the scene's set-up: the faces
// of houses of 500 to 3,500 members entered into one body and the drawing, whose time should grow
// with the faces alone.
#include "BankBlattOGL.h"
#include "SpitzenSpeicher.h"
#include "drawings/area/ArbeitsBereich.h"
#include "drawings/drawing/ArbeitsZeichnung.h"
#include "drawings/drawing/GLAusgabe.h"
#include "geometry/GeoSetIndex.h"
#include "geometry/solids/TMultiPlane.h"
#include "graphics/OGLDaten.h"
#include "graphics/objects/GOFlaeche.h"
#include "platform/gl/GLKontext.h"

#include <benchmark/benchmark.h>

#include <array>
#include <numbers>

namespace
{
using bank_blatt_ogl::kBreite;
using bank_blatt_ogl::kHoehe;
// The house's length and width; it stands centred on the model's origin, about which the view turns.
constexpr double kLaenge = 24.0;
constexpr double kBreiteHaus = 12.0;

// A member: a box from the corner along its length, width and height directions, the house of the
// given length centred on the origin.
void Glied(CArbeitsZeichnung& zeichnung, CMultiPlane& koerper, double dHausLaenge, const CPunkt& a,
           const CPunkt& l, const CPunkt& b, const CPunkt& h, WORD wStift)
{
    const CPunkt o = a + CPunkt(-dHausLaenge / 2, -kBreiteHaus / 2, 0);
    const auto p = [&](int i, int j, int k) { return o + i * l + j * b + k * h; };
    const std::array<std::array<CPunkt, 4>, 6> flaechen = {{
        {p(0, 0, 0), p(0, 1, 0), p(1, 1, 0), p(1, 0, 0)},
        {p(0, 0, 1), p(1, 0, 1), p(1, 1, 1), p(0, 1, 1)},
        {p(0, 0, 0), p(1, 0, 0), p(1, 0, 1), p(0, 0, 1)},
        {p(0, 1, 0), p(0, 1, 1), p(1, 1, 1), p(1, 1, 0)},
        {p(0, 0, 0), p(0, 0, 1), p(0, 1, 1), p(0, 1, 0)},
        {p(1, 0, 0), p(1, 1, 0), p(1, 1, 1), p(1, 0, 1)},
    }};
    COGLDaten daten;
    daten.m_Transparenz = 1.0F;
    daten.m_TexturNummer = wStift;
    for (const auto& ecken : flaechen)
    {
        CRefObjectArray<CObjPunkt> punkte(1);
        for (const CPunkt& e : ecken)
            punkte.Add(new CObjPunkt(e));
        if (CFlaeche* pFlaeche = koerper.AddFlaecheAusPunkten(punkte, TRUE))
        {
            pFlaeche->SetOGLDaten(&daten);
            zeichnung.GetGOListe().Add(new CGOFlaeche(wStift, 1, pFlaeche));
        }
    }
}

// A house of L x 12 m: studs every 0.3125 m on four walls and a middle wall 2.6 m high with their
// plates, joists every 0.3125 m, and rafters every 0.4 m on both roof planes of 40 degrees.
int BaueHaus(CArbeitsZeichnung& zeichnung, CMultiPlane& koerper, double L = kLaenge)
{
    constexpr double B = kBreiteHaus, H = 2.6;
    const CPunkt x(1, 0, 0), y(0, 1, 0), z(0, 0, 1);
    // The members' faces share their corners and edges through the body's one set; asked for about
    // 48 points and edges a member, it answers through its index.
    const CGeoSetIndex index(*koerper.GetGeoSet(), static_cast<int>(48 * (17.8 * L + 88)));
    const auto glied = [&](const CPunkt& a, const CPunkt& l, const CPunkt& b, const CPunkt& h, WORD wStift)
    { Glied(zeichnung, koerper, L, a, l, b, h, wStift); };
    int n = 0;
    for (double s = 0.0; s <= L; s += 0.3125, n += 4)
    {
        glied({s, 0, 0}, 0.06 * x, 0.12 * y, H * z, 1);
        glied({s, B / 2, 0}, 0.06 * x, 0.12 * y, H * z, 1);
        glied({s, B - 0.12, 0}, 0.06 * x, 0.12 * y, H * z, 1);
        glied({s, 0, H}, 0.08 * x, B * y, 0.22 * z, 2);
    }
    for (double s = 0.0; s <= B; s += 0.3125, n += 2)
    {
        glied({0, s, 0}, 0.12 * x, 0.06 * y, H * z, 1);
        glied({L - 0.12, s, 0}, 0.12 * x, 0.06 * y, H * z, 1);
    }
    const double dNeigung = 40.0 * std::numbers::pi / 180.0;
    const double dSparren = (B / 2) / std::cos(dNeigung) + 0.5;
    const CPunkt links(0, std::cos(dNeigung), std::sin(dNeigung));
    const CPunkt rechts(0, -std::cos(dNeigung), std::sin(dNeigung));
    for (double s = 0.0; s <= L; s += 0.4, n += 2)
    {
        glied({s, -0.4, H + 0.2}, 0.08 * x, dSparren * links, 0.2 * z, 3);
        glied({s, B + 0.4, H + 0.2}, 0.08 * x, dSparren * rechts, 0.2 * z, 3);
    }
    for (const double s : {0.0, B - 0.12})
        for (const double hoehe : {0.0, H - 0.12})
        {
            glied({0, s, hoehe}, L * x, 0.12 * y, 0.12 * z, 2);
            ++n;
        }
    return n;
}

void BM_OpenGL3DAnsicht(benchmark::State& state)
{
    CString fehler;
    std::unique_ptr<CGLBildpuffer> pBild = CGLBildpuffer::Erzeuge(kBreite, kHoehe, fehler);
    if (!pBild || !pBild->MachAktuell())
    {
        state.SkipWithError("no off-screen OpenGL");
        return;
    }
    COpenGLAusgabe ausgabe;
    CScopedInstall<CGLAusgabe> gl(&ausgabe);
    CBankBlattOGL blatt;
    auto* pZeichnung = new CArbeitsZeichnung;
    CRefPointer<CMultiPlane> pKoerper(new CSimplePlaneMultiPlane);
    const int nGlieder = BaueHaus(*pZeichnung, *pKoerper);
    auto pBereich = std::make_unique<CArbeitsBereich>(0, &blatt, 0.0, 0.0, 0.4, 0.3, 0.0, 0.0, 0, 0);
    pBereich->SetAusschnittFest(CRect2D(CPunkt2D(-16.0, -12.0), CPunkt2D(16.0, 12.0)));
    pBereich->SetZeichnung(pZeichnung);
    pBereich->SetOpenGL(TRUE);
    pBereich->SetAktiv(TRUE);
    CArbeitsBereich& bereich = *pBereich;
    blatt.AddBereich(std::move(pBereich));
    blatt.LadeTexturen();
    int nSchritt = 0;
    for (auto _ : state)
    {
        bereich.SetAnsichtWinkel(++nSchritt * 0.05, 0.0, std::numbers::pi / 3, TRUE);
        blatt.ZeichneSzene(bereich, CRect(0, 0, kBreite, kHoehe), nullptr, CArbeitsBlattOGL::kNahStandard,
                           true);
        benchmark::DoNotOptimize(pBild->LesePixel());
    }
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["members"] = nGlieder;
}
BENCHMARK(BM_OpenGL3DAnsicht)->Unit(benchmark::kMillisecond)->UseRealTime();

// The argument is about how many members the house has; the house grows in its length, which adds
// some 17.8 members a metre to the 88 of its gables and plates.
void BM_Szene3DAufbau(benchmark::State& state)
{
    const double dLaenge = (static_cast<double>(state.range(0)) - 88.0) / 17.8;
    int nGlieder = 0;
    for (auto _ : state)
    {
        CRefPointer<CArbeitsZeichnung> pZeichnung(new CArbeitsZeichnung);
        CRefPointer<CMultiPlane> pKoerper(new CSimplePlaneMultiPlane);
        nGlieder = BaueHaus(*pZeichnung, *pKoerper, dLaenge);
        state.PauseTiming();
        pZeichnung = nullptr;
        pKoerper = nullptr;
        state.ResumeTiming();
    }
    state.counters["members"] = nGlieder;
    state.counters["peak_MB"] = SpitzenSpeicherMB();
}
BENCHMARK(BM_Szene3DAufbau)->Arg(500)->Arg(1000)->Arg(2000)->Arg(3500)->Unit(benchmark::kMillisecond);
} // namespace
