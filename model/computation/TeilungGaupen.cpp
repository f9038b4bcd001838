// A rafter division beside the dormers: the position at a dormer side plane's connecting line, the
// rafters flanking a dormer on the roof below it, and the special member at the edge of a dormer's
// side plane.
#include "model/computation/Teilung.h"

#include "core/SwallowExceptions.h"
#include "geometry/Parameter.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerFlaechenDienste.h"
#include "model/carriers/TraegerRahmen.h"
#include "model/computation/TeilungsPosition.h"
#include "model/computation/object/GesamtBerechnung.h"
#include "model/computation/sets/GesbeFla.h"
#include "model/openings/Gaupe.h"
#include "model/positions/HolzMuster.h"
#include "model/roof/KonstruktionsDachflaechenDialogTyp.h"

#include <algorithm>

namespace
{
// The dormer kinds whose side planes meet the roof along a connecting line, the kind whose side
// planes carry a special edge member, and the kind whose offset is its middle.
constexpr int kGaupeMitLinie4 = 4;
constexpr int kGaupeMitLinie5 = 5;
constexpr int kGaupeMitRandHolz = 5;
constexpr int kGaupeMittig = 3;

// The dormer whose side plane the carrier plane is, its side (4 or 2, else 0) and the carrier
// plane of the roof it sits on; null without such a dormer.
struct SGaupenSeite
{
    CGaupe* pGaupe = nullptr;
    int nSeite = 0;
    CTraegerFlaeche* pDach = nullptr;
    int nArt = -1;
};

SGaupenSeite FindeGaupenSeite(const CTraegerFlaeche* pFlaeche)
{
    const CKonstruktionsDachflaechenDialogTyp* pSeite =
        pFlaeche ? pFlaeche->GetKonstruktionsDachflaechenDialogTyp() : nullptr;
    auto* pGaupe = pSeite ? dynamic_cast<CGaupe*>(pSeite->GetHausGrund()) : nullptr;
    if (!pGaupe)
        return {};
    const CTraegerFlaechenDienste& dienste = CTraegerFlaechenDienste::Get();
    SGaupenSeite seite{pGaupe, 0, dienste.GetGaupenDachFlaeche(*pGaupe), dienste.GetGaupenArt(*pGaupe)};
    for (const int n : {4, 2})
        if (pGaupe->GetHausseite(n) == pSeite)
            seite.nSeite = n;
    return seite.nSeite && seite.pDach ? seite : SGaupenSeite{};
}
} // namespace

void CTeilung::SetzeGaupenSeitenPosition(const CGesbeFla& set)
{
    (void)set;
    const SGaupenSeite seite = FindeGaupenSeite(GetTraegerFlaeche());
    if (!seite.pGaupe || (seite.nArt != kGaupeMitLinie4 && seite.nArt != kGaupeMitLinie5))
        return;
    CPunkt anschluss(seite.pGaupe->m_AnschlussX.m_Value, seite.pGaupe->m_AnschlussY.m_Value, 0.0);
    TransformiereZwischenObjekten(anschluss, seite.pDach, nullptr);
    seite.pDach->ProjiziereLotrecht(anschluss);
    const double x = GetAchsposition(anschluss);
    FuegeTeilungsPunktEin(seite.nSeite == 4 ? x - GetHolzBreite() / 2 : x + GetHolzBreite() / 2, TRUE);
}

void CTeilung::SetzeGaupenPositionen(const CGesbeFla& set)
{
    const CTraegerFlaeche* pBezug = set.GetBezugsFlaeche();
    const CKonstruktionsDachflaechenDialogTyp* pDachflaeche =
        pBezug ? pBezug->GetKonstruktionsDachflaechenDialogTyp() : nullptr;
    if (!pDachflaeche)
        return;
    const double h = GetHalbeBreite();
    // Dropped: a dormer that cannot give its flanking positions leaves the others to the division.
    const BOOL bFertig = SwallowExceptions(
        [&]
        {
            for (int i = 1; i <= pDachflaeche->GetGaupenAnzahl(); ++i)
            {
                CGaupe* pGaupe = pDachflaeche->GetGaupe(i);
                if (!pGaupe || pGaupe->m_Flankenhoelzer.m_Value == 0)
                    continue;
                const double X = pGaupe->m_Abstand.m_Value;
                const double B = pGaupe->m_Breite.m_Value;
                const double d = pGaupe->m_SeitenAbstand.m_Value;
                if (CTraegerFlaechenDienste::Get().GetGaupenArt(*pGaupe) == kGaupeMittig)
                {
                    FuegeTeilungsPunktEin(X - B / 2 - d - h, TRUE);
                    FuegeTeilungsPunktEin(X + B / 2 + d + h, TRUE);
                    continue;
                }
                CTeilungsPosition* pLinks = FuegeTeilungsPunktEin(X - d - h, TRUE);
                if (!pLinks)
                    continue;
                pLinks->SetGaupe(pGaupe);
                if (CTeilungsPosition* pRechts = FuegeTeilungsPunktEin(X + B + d + h, TRUE))
                    pRechts->SetGaupe(pGaupe);
            }
        },
        _T("CTeilung::SetzeGaupenPositionen"));
    // A dormer that fails ends the step; the run goes on and tells of it.
    if (!bFertig)
        VermerkeBerechnungsFehler(_T("CTeilung::SetzeGaupenPositionen"));
}

void CTeilung::PasseGaupenRandPositionAn()
{
    CTraegerFlaeche* pFlaeche = GetTraegerFlaeche();
    const SGaupenSeite seite = FindeGaupenSeite(pFlaeche);
    if (!seite.pGaupe || seite.nArt != kGaupeMitRandHolz || m_Positionen.IsEmpty())
        return;
    CTeilungsPosition* pPosition = seite.nSeite == 4 ? m_Positionen.GetLast() : m_Positionen.GetFirst();
    const double A = seite.pGaupe->m_SonderBreite.m_Value;
    const double H = seite.pGaupe->m_SonderHoehe.m_Value;
    CRefPointer<CHolzMuster> pMuster;
    if (A > GeoEps() && H > GeoEps())
        KopiereMuster(pMuster);
    if (!pMuster)
    {
        pPosition->SetMuster(m_pMuster);
        return;
    }
    pMuster->SetBreite(A);
    pMuster->SetStaerke(H);
    pPosition->SetMuster(pMuster);
    pPosition->SetRegulaer(FALSE);
    if (GetModus() != 0)
        return;
    // The special member lies against the plane's outer edge.
    const std::vector<CTraegerKante*> kanten = pFlaeche->GetTraegerKanten();
    if (kanten.empty())
        return;
    double dMin = GetAchsposition(*kanten.front()->GetAnfangsPunkt());
    double dMax = dMin;
    for (const CTraegerKante* pKante : kanten)
    {
        dMin = std::min(dMin, GetAchsposition(*pKante->GetAnfangsPunkt()));
        dMax = std::max(dMax, GetAchsposition(*pKante->GetAnfangsPunkt()));
    }
    pPosition->SetPosition(seite.nSeite == 4 ? dMax - A / 2 : dMin + A / 2);
}
