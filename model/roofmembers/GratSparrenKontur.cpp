// A hip rafter's two carrier planes. The member lies on the hip line between roof planes A and B;
// in plan its outline has six corners: the foot V and the upper end W on the hip line, and on each
// side the corners where the side edge, parallel to the hip line at that side's half width, is cut
// at the foot and at the upper end (GratEckpunkt.h). Side B's plane runs V, H1, H2, W and side A's
// V, W, H4, H5, each corner dropped onto its own plane, so that the member cut finds the two roof
// sides meeting along V-W. The foot edges carry the foot's head patterns, the upper end edges the
// plumb head of the upper end (GratKopfMuster.cpp).
//
// V and W are first moved onto the line where the two planes meet: onto the plane through that
// line square to it in its vertical plane, along the plumb line through each, so that a hip line
// that the roof solver left a hair off either plane still lies in both.
#include "model/roofmembers/GratSparren.h"

#include "core/RefObjectArray.h"
#include "geometry/Ebene.h"
#include "geometry/Kante.h"
#include "geometry/NumberFunctions.h"
#include "model/carriers/GratKantenSeiten.h"
#include "model/carriers/KopfMuster.h"
#include "model/carriers/TraegerArray.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerFlaechenSchnitt.h"
#include "model/carriers/TraegerKante.h"
#include "model/positions/KantenPosition.h"
#include "model/roofmembers/GratBegrenzung.h"
#include "model/roofmembers/GratEckpunkt.h"

#include <cmath>
#include <memory>
#include <vector>

namespace
{
struct SGratFlaechen
{
    CTraegerFlaeche* pA = nullptr;
    CTraegerFlaeche* pB = nullptr;
};

// The edge aligned, with its planes A and B.
SGratFlaechen GratFlaechen(CTraegerKante& kante)
{
    CFlaeche* pErste = nullptr;
    CFlaeche* pZweite = nullptr;
    C2KantenHolz::GetAnschlussFlaechen(pErste, pZweite, kante);
    return {dynamic_cast<CTraegerFlaeche*>(pErste), dynamic_cast<CTraegerFlaeche*>(pZweite)};
}

CPunkt Abgeworfen(const CPunkt& p, const CTraegerFlaeche& flaeche)
{
    CPunkt q = p;
    flaeche.ProjiziereLotrecht(q);
    return q;
}

// V and W moved along their plumb lines onto the plane through the planes' line of intersection
// that stands square to it in its vertical plane; a point whose plumb line misses it stays.
void AufSchnittlinie(CPunkt& V, CPunkt& W, const CTraegerFlaeche& a, const CTraegerFlaeche& b)
{
    CEbene ebeneA;
    CEbene ebeneB;
    a.GetEbene(ebeneA);
    b.GetEbene(ebeneB);
    CKante* pRoh = nullptr;
    const BOOL bSchnitt = ebeneA.SchneideEbene(pRoh, ebeneB);
    const std::unique_ptr<CKante> pLinie(pRoh);
    if (!bSchnitt || !pLinie || !pLinie->GetAnfangsPunkt())
        return;
    const CPunkt normale(1.0, pLinie->GetWinkelXY(), pLinie->GetNeigungswinkel() + kPi / 2, TRUE);
    const CEbene quer(*pLinie->GetAnfangsPunkt(), normale);
    const CPunkt lot(0.0, 0.0, 1000.0, FALSE, FALSE);
    for (CPunkt* p : {&V, &W})
        if (CPunkt q; quer.Durchstosspunkt(*p, q, &lot))
            *p = q;
}

// A new carrier plane through the corners, each edge of kind 8 with the head pattern given for
// it, numbered 1 and appended unless its face comes out empty.
void HaengeEbeneAn(CTraegerArray& ergebnis, const CPunkt (&ecken)[4], CKopfMuster* const (&koepfe)[4])
{
    std::vector<STraegerEcke> umriss;
    for (int i = 0; i < 4; ++i)
        umriss.push_back({ecken[i], CTraegerKante::kTraufe, koepfe[i]});
    CRefPointer<CTraegerFlaeche> pFlaeche;
    BildeTraegerFlaecheAusEcken(pFlaeche, umriss);
    if (!pFlaeche)
        return;
    pFlaeche->SetNummer(1);
    ergebnis.Add(pFlaeche);
}
} // namespace

int CGratSparren::ErzeugeKonturFlaechen(CTraegerArray& konturFlaechen, CKantenPosition& position,
                                        const CTraegerArray& seiteA, const CTraegerArray& seiteB)
{
    CTraegerKante* pEigene = position.GetTraegerKante();
    if (!pEigene)
        return 0;
    CRefObjectArray<CTraegerKante> begrenzt;
    const CTraegerKante& linie =
        BegrenzeGratKante(begrenzt, seiteA, seiteB, pEigene) == 1 && begrenzt.GetSize() == 1
            ? *begrenzt.GetAt(begrenzt.m_nBase)
            : *pEigene;
    // The member is built on a copy of the line that runs up from the foot and that no face turns
    // round as it is walked.
    const CAufsteigendeGratKante aufsteigend(*pEigene, linie);
    for (int i = begrenzt.m_nBase; i <= begrenzt.GetUpperBound(); ++i)
        if (CTraegerKante* pBegrenzt = begrenzt.GetAt(i))
            LoeseGratKante(*pBegrenzt);
    CTraegerKante& grat = *aufsteigend;
    const SGratFlaechen flaechen = GratFlaechen(grat);
    if (!flaechen.pA || !flaechen.pB)
        return 0;
    const CTraegerFlaeche& a = *flaechen.pA;
    const CTraegerFlaeche& b = *flaechen.pB;

    CPunkt V = *grat.GetAnfangsPunkt();
    CPunkt W = *grat.GetEndPunkt();
    AufSchnittlinie(V, W, a, b);
    // A valley ending at a dormer's trimmer rafters is cut plumb there.
    if (BerechneFussAusGaupe(*pEigene))
        m_pKopfMusterAnfang = new CKopfMuster(CAbschnittMuster::kLotrecht, 0.0);
    if (m_EndpunkteAusKante.m_Value == 0 || m_FussAusGaupe.m_Value == 1)
    {
        V = Abgeworfen(CPunkt(m_FussX.m_Value, m_FussY.m_Value, V.z), a);
        W = Abgeworfen(CPunkt(m_KopfX.m_Value, m_KopfY.m_Value, W.z), a);
    }
    // A level foot cut meets the eaves on the sides the hip line turns away from.
    if (const CKopfMuster* pFuss = GetKopfMusterAnfang();
        pFuss && KlassifiziereErstenSchnitt(*pFuss, a) == CAbschnittMuster::kWaagerecht)
    {
        SetzeGesetzt(m_Traufschnitt3, GetRohSeitenwert(grat, FALSE) ? 0 : 1);
        SetzeGesetzt(m_Traufschnitt4, GetRohSeitenwert(grat, TRUE) ? 0 : 1);
    }
    CRefPointer<CKopfMuster> pKopfA;
    CRefPointer<CKopfMuster> pKopfB;
    CRefPointer<CKopfMuster> pKopfOben;
    m_TraufFall = BestimmeKopfMuster(pKopfA, pKopfB, pKopfOben, grat, *pEigene);

    std::array<CPunkt, 6> H;
    if (!BerechneUmriss(H, grat))
        return 0;
    HaengeEbeneAn(konturFlaechen, {V, H[1], H[2], W}, {pKopfB, nullptr, pKopfOben, nullptr});
    HaengeEbeneAn(konturFlaechen, {V, W, H[4], H[5]}, {nullptr, pKopfOben, nullptr, pKopfA});
    return 1;
}

BOOL CGratSparren::BerechneUmriss(std::array<CPunkt, 6>& umriss, CTraegerKante& kante)
{
    kante.Ausrichten();
    double wA = 0.0;
    double wB = 0.0;
    if (!GetHalbeBreiten(wA, wB, &kante))
        return FALSE;
    const SGratFlaechen flaechen = GratFlaechen(kante);
    if (!flaechen.pA || !flaechen.pB)
        return FALSE;
    const CTraegerFlaeche& a = *flaechen.pA;
    const CTraegerFlaeche& b = *flaechen.pB;

    CPunkt P0 = *kante.GetAnfangsPunkt();
    CPunkt P3 = *kante.GetEndPunkt();
    if (m_EndpunkteAusKante.m_Value == 0 || m_FussAusGaupe.m_Value == 1)
    {
        P0 = Abgeworfen(CPunkt(m_FussX.m_Value, m_FussY.m_Value, P0.z), a);
        P3 = Abgeworfen(CPunkt(m_KopfX.m_Value, m_KopfY.m_Value, P3.z), a);
    }
    CPunkt P1, P2, P4, P5;
    if (kante.IsArt1() || kante.IsArt2())
    {
        const double dRichtungA = a.GetBezugsRichtung();
        const double dRichtungB = b.GetBezugsRichtung();
        const auto gesetzt = [](const Int& schnitt) { return schnitt.m_Value != 0 ? TRUE : FALSE; };
        if (!BerechneTraufEckpunkt(P1, dRichtungB, kante, wB, TRUE, TRUE, P0, gesetzt(m_Traufschnitt4)) ||
            !BerechneTraufEckpunkt(P2, dRichtungB, kante, wB, FALSE, TRUE, P3, gesetzt(m_Traufschnitt2)) ||
            !BerechneTraufEckpunkt(P4, dRichtungA, kante, wA, FALSE, FALSE, P3, gesetzt(m_Traufschnitt1)) ||
            !BerechneTraufEckpunkt(P5, dRichtungA, kante, wA, TRUE, FALSE, P0, gesetzt(m_Traufschnitt3)))
            return FALSE;
    }
    else
    {
        // Square to the edge in plan, towards side B.
        const double theta = kante.GetWinkelXY();
        const CPunkt n(std::sin(theta), -std::cos(theta), 0.0, FALSE, FALSE);
        P1 = P0 + wB * n;
        P2 = P3 + wB * n;
        P4 = P3 - wA * n;
        P5 = P0 - wA * n;
    }
    umriss = {P0, Abgeworfen(P1, b), Abgeworfen(P2, b), P3, Abgeworfen(P4, a), Abgeworfen(P5, a)};
    return TRUE;
}
