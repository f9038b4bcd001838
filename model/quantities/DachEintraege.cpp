/*
 * Fills the roof's quantity entries: areas, lengths, piece counts and the rows of the insulation.
 * Each Berechne follows one of two paths. Some hand a lambda to MisstDurchMassenermittlung and
 * read their amounts from the quantity calculation it passes in. The others clear their old
 * result, walk the roof layers, timbers or carrier planes themselves and set m_bBerechnet at the
 * end. The helpers at the top hold the shared walks: summing areas, visiting the roof planes and
 * pairing neighbouring edges.
 */
#include "model/quantities/DachEintraege.h"

#include "geometry/ObjKante.h"
#include "geometry/curves/Kurve.h"
#include "geometry/solids/MultiPlane.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/layers/Dachschichten.h"
#include "model/quantities/MassenHoelzer.h"
#include "model/quantities/Massenermittlung.h"
#include "model/quantities/MengenQuellen.h"
#include "model/roof/DachflaechenDialogTyp.h"
#include "model/rooflayers/DachflaechenInfo.h"
#include "model/rooflayers/SchichtDach.h"
#include "model/rooflayers/SchichtDachKette.h"
#include "sprache/common/ids/MemberKindIds.h"

#include <cmath>

namespace
{
// The sizes of the areas summed from the last to the first, each by its factor.
template <class F> double Flaechensumme(const CRefObjectArray<CFlaeche>& flaechen, F faktor)
{
    // The order of adding decides how the rounding falls, so turning the loop round can change the
    // last digits of a sum.
    double dSumme = 0.0;
    for (int i = flaechen.GetUpperBound(); i >= flaechen.m_nBase; --i)
        dSumme += flaechen.GetAt(i)->BerechneInhalt() * faktor(*flaechen.GetAt(i));
    return dSumme;
}

double Flaechensumme(const CRefObjectArray<CFlaeche>& flaechen)
{
    return Flaechensumme(flaechen, [](const CFlaeche&) { return 1.0; });
}

// f for every roof carrier plane of the building.
template <class F> void FuerDachflaechen(F f)
{
    // Without a building body f is never called, and the callers keep the empty result they
    // started with.
    const CTraegerMultiPlane* pKoerper = GetTraegerMultiPlane();
    if (!pKoerper)
        return;
    // Planes are numbered from 1 to the count inclusive.
    for (int i = 1; i <= pKoerper->GetAnzahlFlaechen(); ++i)
        if (CTraegerFlaeche* pFlaeche = pKoerper->GetFlaeche(i); pFlaeche && pFlaeche->IsDachflaeche())
            f(*pFlaeche);
}

// f for every pair of neighbouring edges along the curves of the plane: the edge before and the
// edge, each with its curve (the last edge comes before the first).
template <class F> void FuerKantenPaare(const CTraegerFlaeche& flaeche, F f)
{
    for (int k = 1; k <= flaeche.GetAnzahlKurven(); ++k)
    {
        const CKurve* pKurve = flaeche.GetKurve(k);
        // A missing curve counts as one without edges.
        const int n = pKurve ? pKurve->GetAnzahlKanten() : 0;
        for (int j = 1; j <= n; ++j)
        {
            // For four edges the pairs are (4, 1), (1, 2), (2, 3) and (3, 4). A curve with a
            // single edge pairs it with itself.
            const auto* pVorher =
                dynamic_cast<const CTraegerKante*>(pKurve->GetKante(j == 1 ? n : j - 1, TRUE));
            const auto* pKante = dynamic_cast<const CTraegerKante*>(pKurve->GetKante(j, TRUE));
            // The casts give null for an edge that is no carrier edge, and both pairs it belongs
            // to are then left out.
            if (pVorher && pKante)
                f(*pVorher, *pKante, *pKurve);
        }
    }
}
} // namespace

void CMEXDachflaechenEintrag::Berechne()
{
    MisstDurchMassenermittlung(
        [this](const CMassenermittlung& massen)
        {
            const CDachflaechenInfo* pInfo = massen.GetDachflaechenInfo();
            if (!pInfo)
                return;
            // Only the gross area goes into the area slot, the other values are lengths. A new
            // value needs a case here, or its entry stays without an amount.
            switch (m_Wert)
            {
            case DachflaechenWert::Bruttoflaeche:
                m_Menge[CMEEintrag::kFlaeche] = pInfo->GetBruttoflaeche();
                break;
            case DachflaechenWert::Traufe:
                m_Menge[CMEEintrag::kLaenge] = pInfo->GetTraufe();
                break;
            case DachflaechenWert::Ortgang:
                m_Menge[CMEEintrag::kLaenge] = pInfo->GetOrtgang();
                break;
            case DachflaechenWert::First:
                m_Menge[CMEEintrag::kLaenge] = pInfo->GetFirst();
                break;
            case DachflaechenWert::Firstkante:
                m_Menge[CMEEintrag::kLaenge] = pInfo->GetFirstkante();
                break;
            case DachflaechenWert::Grat:
                m_Menge[CMEEintrag::kLaenge] = pInfo->GetGrat();
                break;
            case DachflaechenWert::Kehle:
                m_Menge[CMEEintrag::kLaenge] = pInfo->GetKehle();
                break;
            }
        });
}

void CMEXTraufschalung::Berechne()
{
    MisstDurchMassenermittlung([this](CMassenermittlung& massen)
                               { massen.MesseDachflaeche(m_Menge[CMEEintrag::kFlaeche]); });
}

void CMEXTraufschalungWaagrecht::Berechne()
{
    MisstDurchMassenermittlung(
        [this](const CMassenermittlung& massen)
        {
            // Each area is weighted with the cosine of its pitch, which gives its projection on
            // the ground: 100 at 60 degrees counts 50, a level area counts in full.
            m_Menge[CMEEintrag::kFlaeche] =
                Flaechensumme(massen.GetDachflaechen(),
                              [](const CFlaeche& flaeche) { return std::cos(flaeche.GetNeigungswinkel()); });
        });
}

// What the summed areas leave of the roof area: 100 of roof less 30 gives 70, less 120 gives 0.
void CMEXRauheSchalung::Berechne()
{
    MisstDurchMassenermittlung(
        [this](const CMassenermittlung& massen)
        {
            // Boarding that covers more than the roof area leaves no rough boarding, not a negative one.
            if (const CDachflaechenInfo* pInfo = massen.GetDachflaechenInfo())
                m_Menge[CMEEintrag::kFlaeche] =
                    std::max(0.0, pInfo->GetDachflaeche() - Flaechensumme(massen.GetDachflaechen()));
        });
}

void CMEXStellbretter::Berechne()
{
    // Number and length come from the same measuring call, so they describe the same boards.
    MisstDurchMassenermittlung([this](CMassenermittlung& massen)
                               { massen.MesseStellbretter(m_Anzahl, m_Menge[CMEEintrag::kLaenge]); });
}

void CMEXDacheindeckungPfannen::Berechne()
{
    // The areas below are added to the slot, so without clearing it a second run would count them
    // twice.
    LoescheMenge();
    if (const CSchichtDach* pDach = GetSchichtDach(FALSE, nullptr))
    {
        // A local body collects the layer's faces for the summing and is gone afterwards.
        CMultiPlane eindeckung;
        pDach->UebertrageFlaechen(&eindeckung);
        for (int i = eindeckung.GetAnzahlFlaechen(); i >= 1; --i)
            m_Menge[CMEEintrag::kFlaeche] += eindeckung.GetFlaeche(i)->BerechneInhalt();
    }
    // Also set when there is no such layer: the entry is then calculated, with nothing in it.
    m_bBerechnet = true;
}

void CMEXPfannenEintrag::Berechne()
{
    LoescheMenge();
    // Without a tile layer or a result for it the entry stays cleared.
    if (CSchichtDach* pPfannen = GetPfannenSchicht(FALSE, nullptr))
        if (const auto ergebnis = CMengenQuellen::Get().GetPfannenErgebnis(*pPfannen))
            switch (m_Wert)
            {
            // The three tile kinds are piece counts; only the batten length goes into the length
            // slot.
            case PfannenWert::Firstziegel:
                m_Anzahl = ergebnis->nFirstziegel;
                break;
            case PfannenWert::Gratziegel:
                m_Anzahl = ergebnis->nGratziegel;
                break;
            case PfannenWert::Dunstrohrziegel:
                m_Anzahl = ergebnis->nDunstrohrziegel;
                break;
            case PfannenWert::Lattlaenge:
                m_Menge[CMEEintrag::kLaenge] = ergebnis->dLattlaenge;
                break;
            }
    m_bBerechnet = true;
}

void CMEXKonterlattung::Berechne()
{
    LoescheMenge();
    // The query is empty, so the choice of timbers rests on the kind test in the lambda.
    FuerHoelzer(CQueryExpressionPTR(),
                [this](const CHolz& holz)
                {
                    if (!IstHolzArt(holz, {IDS_KIND_COUNTER_BATTEN}))
                        return;
                    m_Menge[CMEEintrag::kLaenge] += holz.GetLaenge();
                    ++m_Anzahl;
                });
    m_bBerechnet = true;
}

void CMEXFirstabschlusskappen::Berechne()
{
    LoescheMenge();
    FuerDachflaechen(
        [this](const CTraegerFlaeche& flaeche)
        {
            // Counts one for each edge with IsNachbarKante whose predecessor on the curve has
            // IsArt7. The order matters: the same two edges the other way round add nothing.
            FuerKantenPaare(flaeche,
                            [this](const CTraegerKante& vorher, const CTraegerKante& kante, const CKurve&)
                            { m_Anzahl += kante.IsNachbarKante() && vorher.IsArt7() ? 1 : 0; });
        });
    m_bBerechnet = true;
}

void CMEXWalmabschlusskappen::Berechne()
{
    LoescheMenge();
    FuerDachflaechen(
        [this](const CTraegerFlaeche& flaeche)
        {
            FuerKantenPaare(
                flaeche,
                [this](const CTraegerKante& vorher, const CTraegerKante& kante, const CKurve& kurve)
                {
                    // Like the ridge caps, this looks at a pair in one order only, but it also
                    // asks that the two edges really meet.
                    if (!kante.IsNachbarKante() || !vorher.IsArt1())
                        return;
                    // Where the hip before ends along the curve and where the edge starts.
                    const CObjPunkt* pA = vorher.GetEndPunkt(&kurve);
                    const CObjPunkt* pB = kante.GetAnfangsPunkt(&kurve);
                    // A shared point object is enough; two separate objects must compare equal. If
                    // either point is missing, the pair is not counted.
                    if (pA && pB && (pA == pB || *pA == *pB))
                        ++m_Anzahl;
                });
        });
    m_bBerechnet = true;
}

void CMEXDachDaemmung::Berechne()
{
    // The result is a list of rows, not a single amount, so the rows are what must be emptied
    // before a new run.
    m_Zeilen.LoescheAlle();
    FuerDachflaechen(
        [this](const CTraegerFlaeche& flaeche)
        {
            const CDachflaechenDialogTyp* pDefinition = flaeche.GetDachflaechenDialogTyp();
            const CDachschichten* pSchichten = pDefinition ? pDefinition->GetDachschichten() : nullptr;
            // A plane without a definition or without layers adds no row, and the walk goes on
            // with the next plane.
            if (!pSchichten)
                return;
            // One lambda serves both walks below, so numbered layers and build-up layers pass the
            // same insulation test.
            const auto daemmung = [this](const CSchicht& schicht)
            {
                if (schicht.IsDaemmschicht())
                    m_Zeilen.AddFlaeche(schicht.GetDaemmFlaeche(), schicht.GetName());
            };
            // Both ends of the range belong to it, and the container sets the first number. Empty
            // places are skipped.
            for (int i = pSchichten->GetErsteNr(); i <= pSchichten->GetLetzteNr(); ++i)
                if (const CSchicht* pSchicht = pSchichten->GetAt(i))
                    daemmung(*pSchicht);
            // The build-up layers are not reached by the numbered loop and need this second walk.
            pSchichten->FuerAufbauSchichten(daemmung);
        });
    m_bBerechnet = true;
}
