// The head patterns at a hip rafter's ends. The upper end is cut plumb. The foot takes the
// pattern's own start head unless that is square to the roof plane: then the foot is cut as the
// rafters of the two sides are, and where the hip line's start is an eaves corner of the planes,
// the eaves-corner variants choose between the rafters' heads and one plumb head for both sides.
// A verge rafter at the foot gives its side a square head.
#include "model/positions/FlugSparren.h"
#include "model/roofmembers/GratSparren.h"

#include "core/ProgramExceptions.h"
#include "geometry/Parameter.h"
#include "model/carriers/GratKantenSeiten.h"
#include "model/carriers/KopfMuster.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerKante.h"
#include "model/positions/KantenPosition.h"
#include "model/positions/KantenPositionsVerzeichnis.h"

#include <cmath>
#include <utility>

namespace
{
CRefPointer<CKopfMuster> NeuerKopf(int nArt)
{
    return CRefPointer<CKopfMuster>(new CKopfMuster(nArt, 0.0));
}

// The lower end of the edge: by height, at equal heights the one of smaller x, then of smaller y.
CPunkt UnteresEnde(const CTraegerKante& kante)
{
    const CPunkt a = *kante.GetAnfangsPunkt();
    const CPunkt e = *kante.GetEndPunkt();
    const double eps = GeoEps();
    if (std::fabs(a.z - e.z) > eps)
        return a.z < e.z ? a : e;
    if (std::fabs(a.x - e.x) > eps)
        return a.x < e.x ? a : e;
    return a.y <= e.y ? a : e;
}
} // namespace

int CGratSparren::KlassifiziereErstenSchnitt(const CKopfMuster& kopf, const CTraegerFlaeche& flaeche)
{
    if (kopf.GetAnzahl() == 0)
        return -1;
    int nArt = 0;
    double dWinkel = 0.0;
    double dVersatz = 0.0;
    kopf.GetElement(0).Klassifiziere(nArt, dWinkel, dVersatz, &flaeche);
    return nArt;
}

int CGratSparren::BestimmeKopfMuster(CRefPointer<CKopfMuster>& pKopfA, CRefPointer<CKopfMuster>& pKopfB,
                                     CRefPointer<CKopfMuster>& pKopfOben, CTraegerKante& grat,
                                     const CTraegerKante& eigene)
{
    const CKopfMuster* pFuss = GetKopfMusterAnfang();
    if (!pFuss)
        ThrowNullPointer();
    pKopfA = new CKopfMuster(*pFuss);
    pKopfB = new CKopfMuster(*pKopfA);
    pKopfOben = NeuerKopf(CAbschnittMuster::kLotrecht);
    CFlaeche* pErste = nullptr;
    CFlaeche* pZweite = nullptr;
    GetAnschlussFlaechen(pErste, pZweite, grat);
    const auto* pA = dynamic_cast<const CTraegerFlaeche*>(pErste);
    const auto* pB = dynamic_cast<const CTraegerFlaeche*>(pZweite);
    if (!pA || !pB || KlassifiziereErstenSchnitt(*pKopfA, *pA) != CAbschnittMuster::kRechtwinklig)
        return 0;

    // Which planes have their eaves at the foot, and whether each foot variant stands as the side
    // gives it.
    const CPunkt fuss = *grat.GetAnfangsPunkt();
    const bool cA = IstTraufEcke(fuss, *pA) != FALSE;
    const bool cB = IstTraufEcke(fuss, *pB) != FALSE;
    const bool tA = m_Traufschnitt3.m_Value == GetSeitenwert(grat, FALSE);
    const bool tB = m_Traufschnitt4.m_Value == GetSeitenwert(grat, TRUE);
    int nFall = 1;
    if (cA && cB)
        nFall = tA && tB ? 2 : tA ? 3 : tB ? 4 : 1;
    else if (cA)
        nFall = tA && tB ? 3 : tA ? 6 : 1;
    else if (cB)
        nFall = tA && tB ? 4 : tB ? 5 : 1;

    for (const auto& [pFlaeche, pKopf] : {std::pair{pA, &pKopfA}, std::pair{pB, &pKopfB}})
        if (const CKopfMuster* pSparren = GetSparrenKopfMuster(*pFlaeche))
            *pKopf = new CKopfMuster(*pSparren);
    for (const auto& [pFlaeche, pKopf] : {std::pair{pA, &pKopfA}, std::pair{pB, &pKopfB}})
        if (TrifftFlugsparren(eigene, *pFlaeche))
            *pKopf = NeuerKopf(CAbschnittMuster::kRechtwinklig);

    switch (nFall)
    {
    case 1:
    case 3:
    case 4:
        pKopfB = NeuerKopf(CAbschnittMuster::kLotrecht);
        pKopfA = pKopfB;
        break;
    case 5:
        pKopfA = NeuerKopf(CAbschnittMuster::kLotrecht);
        pKopfB->Wende(pB);
        break;
    case 6:
        pKopfB = NeuerKopf(CAbschnittMuster::kLotrecht);
        pKopfA->Wende(pA);
        break;
    default:
        break;
    }
    return nFall;
}

BOOL CGratSparren::TrifftFlugsparren(const CTraegerKante& eigene, const CTraegerFlaeche& flaeche) const
{
    const CPunkt fuss = UnteresEnde(eigene);
    for (const CKantenPosition* pPosition : CKantenPositionsVerzeichnis::MitFlugSparren())
    {
        const auto* pFlug = dynamic_cast<const CFlugSparren*>(pPosition->GetMuster());
        const CTraegerKante* pKante = pPosition->GetTraegerKante();
        if (!pFlug || pFlug->m_RechtwinkligerKopf.m_Value == 0 || !pKante ||
            pPosition->GetTraegerFlaeche() != &flaeche || !pPosition->IstErstePosition())
            continue;
        const bool bAmFuss = pKante->GetAnfangsPunkt()->Abstand(fuss) <= GeoEps() ||
                             pKante->GetEndPunkt()->Abstand(fuss) <= GeoEps();
        if (bAmFuss && !pKante->IsParallel(eigene))
            return TRUE;
    }
    return FALSE;
}
