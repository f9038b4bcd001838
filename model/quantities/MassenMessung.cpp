// The take-off's measures of timber: all of it, jack rafters, hips, framing, dormers, stillage
// boards, planing and the boarded roof area; and the queries that select the members.
#include "model/keys/KeyFunctions.h"
#include "model/members/Hobeln.h"
#include "model/openings/Gaupe.h"
#include "model/openings/GeschossAbfragen.h"
#include "model/quantities/MassenHoelzer.h"
#include "model/quantities/Massenermittlung.h"
#include "model/rooflayers/DachflaechenInfo.h"
#include "sprache/common/ids/MemberKindIds.h"

#include <algorithm>
#include <initializer_list>

namespace
{
// The kinds whose planed length counts: purlins, rafters, edge and hip rafters.
constexpr std::initializer_list<UINT> kGehobelteArten = {IDS_KIND_PURLIN, IDS_KIND_RAFTER,
                                                         IDS_KIND_EDGE_RAFTER, IDS_KIND_HIP_RAFTER};
} // namespace

// Wraps the member test IstInWand as a query expression, so that it can be joined to the other
// queries with ||, && and !, as MesseFachwerk does.
CQueryExpressionPTR CMassenermittlung::QueryWand()
{
    return CQueryExpressionPTR(new CFreeQuery(IstInWand));
}

CQueryExpressionPTR CMassenermittlung::QueryBalkenlage()
{
    return CQueryExpressionPTR(new CFreeQuery(IstInBalkenlage));
}

CQueryExpressionPTR CMassenermittlung::QueryRundholz()
{
    return CQueryExpressionPTR(new CFreeQuery(IstRundholz));
}

CQueryExpressionPTR CMassenermittlung::QueryWerkstoff2()
{
    return CQueryExpressionPTR(new CFreeQuery(IstHolzWerkstoff2));
}

// Selects what is neither round timber nor Werkstoff2; passing either test is enough to drop a
// member. MesseHolz and MesseGaupen share this selection, while the other member measures exclude
// only Werkstoff2 and so still take in round timber.
CQueryExpressionPTR CMassenermittlung::QueryBauholz()
{
    return !(QueryRundholz() || QueryWerkstoff2());
}

// Sums over the pieces of each selected member. Both totals are reset first, so a repeated call
// replaces them and does not add to them.
void CMassenermittlung::MesseHolz(double& volumen, double& laenge)
{
    volumen = laenge = 0.0;
    FuerHoelzer(QueryBauholz(),
                [&](const CHolz& holz)
                {
                    // Lathing, boarding, battens and counter-battens are priced by their area.
                    if (IstHolzArt(holz, {IDS_KIND_WALL_LATHING, IDS_KIND_BOARDING, IDS_KIND_BATTEN,
                                          IDS_KIND_COUNTER_BATTEN}))
                        return;
                    FuerStuecke(holz,
                                [&](const SHolzStueck& stueck)
                                {
                                    laenge += stueck.dLaenge;
                                    // A piece 4 m long, 0.1 m wide and 0.2 m high adds 4 to the
                                    // length and 0.08 to the volume.
                                    volumen += stueck.dLaenge * stueck.dBreite * stueck.dHoehe;
                                });
                });
}

void CMassenermittlung::MesseSchifter(int& anzahl, double& laenge)
{
    anzahl = 0;
    laenge = 0.0;
    FuerHoelzer(!QueryWerkstoff2(),
                [&](const CHolz& holz)
                {
                    // Jack kind 0 means the rafter is no jack; a nonzero value of whatever bits
                    // lets it through.
                    if (!IstHolzArt(holz, {IDS_KIND_RAFTER}) || holz.GetSchiftArt() == 0)
                        return;
                    FuerStuecke(holz,
                                [&](const SHolzStueck& stueck)
                                {
                                    // The count is of pieces, not members: a jack rafter in two
                                    // pieces of 1.5 m and 2 m adds 2 here and 3.5 m to the length.
                                    ++anzahl;
                                    laenge += stueck.dLaenge;
                                });
                });
}

void CMassenermittlung::MesseGratsparren(double& laenge)
{
    laenge = 0.0;
    FuerHoelzer(!QueryWerkstoff2(),
                [&](const CHolz& holz)
                {
                    if (IstHolzArt(holz, {IDS_KIND_EDGE_RAFTER, IDS_KIND_HIP_RAFTER}))
                        FuerStuecke(holz, [&](const SHolzStueck& stueck) { laenge += stueck.dLaenge; });
                });
}

void CMassenermittlung::MesseFachwerk(double& laenge)
{
    laenge = 0.0;
    // One combined query instead of a pass for each group, so a member that is in both a wall and
    // a joist layer is not added twice.
    FuerHoelzer((QueryBalkenlage() || QueryWand()) && !QueryWerkstoff2(),
                [&](const CHolz& holz)
                {
                    if (!holz.IstInGaupe(nullptr))
                        FuerStuecke(holz, [&](const SHolzStueck& stueck) { laenge += stueck.dLaenge; });
                });
}

// Works in two steps: the dormers are counted by kind, then each timber is credited to the dormer
// that holds it. The arrays arrive as plain pointers, so the caller must supply kGaupenArten
// elements in each.
void CMassenermittlung::MesseGaupen(int anzahl[SMassenSummen::kGaupenArten],
                                    double laenge[SMassenSummen::kGaupenArten],
                                    double volumen[SMassenSummen::kGaupenArten])
{
    std::fill(anzahl, anzahl + SMassenSummen::kGaupenArten, 0);
    std::fill(laenge, laenge + SMassenSummen::kGaupenArten, 0.0);
    std::fill(volumen, volumen + SMassenSummen::kGaupenArten, 0.0);
    // Gives the array index for a dormer's kind, or -1 when the value lies outside 0 to 7; callers
    // must test for that before indexing.
    const auto artDer = [](const CGaupe& gaupe) -> int
    {
        const int nArt = gaupe.m_Art.m_Value;
        return nArt >= 0 && nArt < SMassenSummen::kGaupenArten ? nArt : -1;
    };
    CRefObjectArray<CGaupe> gaupen(1);
    GetAlleGaupen(gaupen);
    for (int i = gaupen.m_nBase; i <= gaupen.GetUpperBound(); ++i)
        if (const CGaupe* pGaupe = gaupen.GetAt(i); pGaupe && artDer(*pGaupe) >= 0)
            ++anzahl[artDer(*pGaupe)];
    // The counts are already 0 here, and without dormers no timber can belong to one, so the walk
    // over the members is spared.
    if (gaupen.GetSize() == 0)
        return;
    FuerHoelzer(QueryBauholz(),
                [&](const CHolz& holz)
                {
                    for (int i = gaupen.m_nBase; i <= gaupen.GetUpperBound(); ++i)
                    {
                        const CGaupe* pGaupe = gaupen.GetAt(i);
                        if (!pGaupe || !holz.IstInGaupe(pGaupe))
                            continue;
                        // The kind is tested only after the dormer is found: timber of a dormer
                        // with an unlisted kind is dropped, not passed on to a later dormer.
                        if (const int nArt = artDer(*pGaupe); nArt >= 0)
                            FuerStuecke(holz,
                                        [&](const SHolzStueck& stueck)
                                        {
                                            laenge[nArt] += stueck.dLaenge;
                                            volumen[nArt] += stueck.dLaenge * stueck.dBreite * stueck.dHoehe;
                                        });
                        // Leaves the callback for this member at the first dormer that holds it,
                        // so its timber is never credited to two dormers.
                        return;
                    }
                });
}

void CMassenermittlung::MesseStellbretter(int& anzahl, double& laenge)
{
    anzahl = 0;
    laenge = 0.0;
    FuerHoelzer(!QueryWerkstoff2(),
                [&](const CHolz& holz)
                {
                    if (!IstHolzArt(holz, {IDS_KIND_SETTING_BOARD}) || !holz.GetKoerper())
                        return;
                    // Unlike the jack rafters, these are counted by member: one with a body counts
                    // once, with its own length, however many pieces it has.
                    ++anzahl;
                    laenge += holz.GetLaenge();
                });
}

void CMassenermittlung::MesseDachflaeche(double& flaeche)
{
    flaeche = 0.0;
    // Without the roof-plane information the area stays 0, even if m_Dachflaechen holds areas.
    if (!m_pDachflaechenInfo)
        return;
    for (int i = m_Dachflaechen.GetUpperBound(); i >= m_Dachflaechen.m_nBase; --i)
        if (CFlaeche* pFlaeche = m_Dachflaechen.GetAt(i))
            flaeche += pFlaeche->BerechneInhalt();
}

// Planed length of one body of the member, or 0 when there is no planing object. MesseHobeln
// passes single pieces, ZaehleSparrennaegel the whole body.
double CMassenermittlung::Hobellaenge(const CHolz& holz, CHolzMultiPlane& koerper)
{
    return m_pHobeln ? m_pHobeln->GetHobellaenge(&holz, &koerper, nullptr, CString()) : 0.0;
}

void CMassenermittlung::MesseHobeln(double& laenge)
{
    laenge = 0.0;
    FuerHoelzer(!QueryWerkstoff2(),
                [&](const CHolz& holz)
                {
                    if (IstHolzArt(holz, kGehobelteArten))
                        FuerStuecke(holz, [&](const SHolzStueck& stueck)
                                    { laenge += Hobellaenge(holz, stueck.koerper); });
                });
}
