// The member step of the member kinds' benches and its reference, the plain member cut of the same
// members: each run over a bench's members answers how many got a body, which a benchmark reports.
#pragma once

#include "core/RefPointer.h"
#include "model/carriers/TraegerArray.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/computation/Teilung.h"
#include "model/computation/TeilungsPosition.h"
#include "model/computation/sets/GesbeFlaArten.h"
#include "model/members/Holz.h"
#include "model/members/HolzAusmittlung.h"
#include "model/positions/HolzMuster.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

// One member of a division: its position, its member, its contour faces on its plane, and the
// contour its step gives it, from which the plain cut starts.
struct SGlied
{
    CRefPointer<CTeilungsPosition> position;
    CRefPointer<CHolz> holz;
    CTraegerArray flaechen;
    CTraegerArray kontur;
};
using Glieder = std::vector<std::unique_ptr<SGlied>>;

// The division distributed over its plane, every position it laid taken as a member with the
// standard contour its frame gives it on the plane.
inline void VerteileGlieder(CTeilung& teilung, CTraegerFlaeche& flaeche, Glieder& glieder)
{
    const std::unique_ptr<CGesbeFla> pSet(ErzeugeGesbeFla(&flaeche, CGesbeFla::kStufeUebernehmen));
    teilung.Verteilen(*pSet);
    teilung.FuelleZwischenPunkten();
    const CTeilungsListe& liste = teilung.GetPositionen();
    for (POSITION pos = liste.GetHeadPosition(); pos;)
    {
        auto& s = *glieder.emplace_back(std::make_unique<SGlied>());
        s.position = liste.GetNext(pos);
        s.holz = new CHolz(s.position, 0);
        s.flaechen.Add(&flaeche);
        if (s.position->BerechneRahmen())
            s.position->BerechneStandardKontur(s.kontur, s.flaechen);
    }
}

// The step per member as the position and the member core run it: the frame from the pattern, the
// standard contour on the plane, the pattern's contour changes, the member cut and the pattern's
// finishing of the body.
template <class Liste> int GliedSchritte(const Liste& glieder, CHolzAusmittlung& ausmittlung)
{
    int nKoerper = 0;
    for (const auto& s : glieder)
    {
        CTeilungsPosition& position = *s->position;
        CHolzMuster& muster = *position.GetMuster();
        CTraegerArray kontur;
        if (!position.BerechneRahmen())
            continue;
        position.BerechneStandardKontur(kontur, s->flaechen);
        muster.FilterKonturFlaechen(kontur, position);
        muster.BegradigeKonturFlaechen(kontur, position);
        muster.ModifyKontur(kontur, position);
        if (kontur.GetSize() == 0 || !ausmittlung.Ausmitteln(*s->holz, kontur))
            continue;
        muster.KoerperNachbearbeiten(position, *s->holz);
        ++nKoerper;
    }
    return nKoerper;
}

// The plain member cut of members from the contour each holds.
template <class Liste> int Schnitte(const Liste& glieder, CHolzAusmittlung& ausmittlung)
{
    int nKoerper = 0;
    for (const auto& s : glieder)
        if (s->kontur.GetSize() > 0 && ausmittlung.Ausmitteln(*s->holz, s->kontur))
            ++nKoerper;
    return nKoerper;
}

// Times the run (ausmittlung → members with a body) and reports the count under the counter's
// name; an error when no member got a body.
template <class Lauf> void MissGlieder(benchmark::State& state, const char* pszZaehler, Lauf lauf)
{
    CHolzAusmittlung ausmittlung;
    int nKoerper = 0;
    for (auto _ : state)
        nKoerper = lauf(ausmittlung);
    if (nKoerper == 0)
        state.SkipWithError("no member got a body");
    state.counters[pszZaehler] = nKoerper;
    state.SetItemsProcessed(state.iterations() * nKoerper);
}
