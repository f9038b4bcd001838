// The trimmer joints of the members trimmers interrupt: each rafter, stud, joist or double tie whose
// head lies in a trimmer (or, for a joist, an edge joist) with a joint kind gets that joint; one
// that abuts none loses its automatic trimmer tenons and dovetails.
#include "model/computation/object/GesamtBerechnung.h"

#include "core/SwallowExceptions.h"
#include "core/iter/SimpleIter.h"
#include "geometry/GeoFunktionen.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/machining/AnschlussKamm.h"
#include "model/machining/Marker.h"
#include "model/machining/TypedBearbeitungsList.h"
#include "model/machining/WechselZapfen.h"
#include "model/members/Holz.h"
#include "model/members/HolzUeberlappung.h"
#include "model/positions/BasePosition.h"
#include "model/positions/KantenPosition.h"
#include "model/positions/Randbalken.h"
#include "model/positions/Wechsel.h"
#include "model/services/LoeschDienste.h"
#include "sprache/common/ids/MemberKindIds.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
// How far the bodies may stand apart and still count as touching.
constexpr double kBeruehrung = 0.0001;

// A trimmer member found with the joint kind of its pattern.
struct SWechsel
{
    CHolz* pHolz;
    int nArt;
};

// Whether more than half of M's extent across the trimmer's length lies within the trimmer: both
// boxes measured along the trimmer's axis from its first corner.
bool IntervalleSchneidenSich(const CHolz& holz, const CHolz& wechsel)
{
    bool bInnen = false;
    SwallowExceptions(
        [&]
        {
            CPunkt a, b, c, d;
            holz.HuellKoerper(a, b);
            wechsel.HuellKoerper(c, d);
            CPunkt x;
            wechsel.GetRichtungX(x);
            const CEbene e(c, x);
            const double dWechsel = e.Abstand(d);
            const double m1 = e.Abstand(a), m2 = e.Abstand(b);
            double lo = 0.0, hi = 0.0;
            if (IntervalleUeberlappen(lo, hi, std::min(0.0, dWechsel), std::max(0.0, dWechsel),
                                      std::min(m1, m2), std::max(m1, m2)))
                bInnen = hi - lo > std::fabs(m2 - m1) / 2.0;
        },
        "Fehler in Intervalle_Schneiden_sich");
    return bInnen;
}

void Merke(std::vector<SWechsel>& wechsel, CHolz* pHolz, int nArt)
{
    if (std::none_of(wechsel.begin(), wechsel.end(), [&](const SWechsel& w) { return w.pHolz == pHolz; }))
        wechsel.push_back({pHolz, nArt});
}

// The trimmer members the member abuts, in store order: those of the trimmer positions on a plane of
// its own plane's kind, and for a joist the edge joists at an opening.
std::vector<SWechsel> SucheWechsel(CHolz& holz)
{
    std::vector<SWechsel> gefunden;
    const CBasePosition* pEigenePosition = holz.GetPosition();
    const CTraegerFlaeche* pEigene = pEigenePosition ? pEigenePosition->GetTraegerFlaeche() : nullptr;
    CTypIter<CFlaechenPosition> flaechen;
    for (CFlaechenPosition* pPosition = flaechen.GetNext(); pPosition; pPosition = flaechen.GetNext())
    {
        const auto* pWechsel = KindCast<CWechsel>(pPosition->GetMuster());
        const CTraegerFlaeche* pFlaeche = pPosition->GetTraegerFlaeche();
        const int nArt = pWechsel ? pWechsel->GetWechselVerbindung().m_Value : 0;
        if (nArt == 0 || !pFlaeche || !pEigene || pFlaeche->GetArt() != pEigene->GetArt())
            continue;
        for (int n = 1, nAnzahl = pPosition->GetHolzAnzahl(); n <= nAnzahl; ++n)
        {
            CHolz* pHolz = pPosition->GetHolzNr(n);
            if (pHolz && pHolz != &holz &&
                KoerperUeberschneidenSich(&holz, pHolz, nullptr, nullptr, kBeruehrung) &&
                IntervalleSchneidenSich(holz, *pHolz))
                Merke(gefunden, pHolz, nArt);
        }
    }
    if (holz.GetBezeichnungsId() != IDS_KIND_JOIST)
        return gefunden;
    CTypIter<CKantenPosition> kanten;
    for (CKantenPosition* pPosition = kanten.GetNext(); pPosition; pPosition = kanten.GetNext())
    {
        const auto* pRandbalken = KindCast<CRandbalken>(pPosition->GetMuster());
        const int nArt = pRandbalken ? pRandbalken->GetWechselVerbindung().m_Value : 0;
        if (nArt == 0 || pPosition->GetNameID() != IDS_KIND_EDGE_JOIST ||
            !CRandbalken::LiegtAnAussparung(*pPosition))
            continue;
        for (int n = 1, nAnzahl = pPosition->GetHolzAnzahl(); n <= nAnzahl; ++n)
            if (CHolz* pHolz = pPosition->GetHolzNr(n);
                pHolz && KoerperUeberschneidenSich(&holz, pHolz, nullptr, nullptr, kBeruehrung))
                Merke(gefunden, pHolz, nArt);
    }
    return gefunden;
}

// Whether the member has a head joint with the trimmer already.
bool HatKopfVerbindung(const CHolz& holz, const CHolz& wechsel)
{
    for (const CRefPointer<CBaseBearbeitung>& pBearbeitung : holz.GetBearbeitungen().GetFolge())
        if (pBearbeitung->GetKopfSeite() != 0 &&
            (pBearbeitung->GetErstesHolz() == &wechsel || pBearbeitung->GetZweitesHolz() == &wechsel))
            return true;
    return false;
}

// The joint of the trimmer's kind; whether one was made.
bool ErzeugeVerbindung(CHolz& holz, CHolz& wechsel, int nArt)
{
    CRefPointer<CBaseBearbeitung> pNeu;
    switch (nArt)
    {
    case 1:
        pNeu = new CMarker(holz, wechsel, 0);
        return false;
    case 2:
    case 7:
        pNeu = new CWechselZapfen(wechsel, holz, nArt == 7, TRUE);
        return true;
    case 3:
        pNeu = new CWechselSchwalbe(wechsel, holz);
        return true;
    case 4:
        pNeu = new CAnschlussKamm(holz, wechsel, 0);
        return true;
    case 8:
    case 9:
        pNeu = new CWechselZapfenMitBohrung(wechsel, holz, nArt == 8, TRUE);
        return true;
    default:
        return false;
    }
}

bool IstWechselVerbindung(const CBaseBearbeitung& bearbeitung)
{
    return KindCast<const CWechselZapfen>(&bearbeitung) || KindCast<const CWechselSchwalbe>(&bearbeitung);
}
} // namespace

void CGesamtBerechnung::AktualisiereWechselVerbindungen(CHolz& holz)
{
    const UINT nArt = holz.GetBezeichnungsId();
    if (nArt != IDS_KIND_RAFTER && nArt != IDS_KIND_STUD && nArt != IDS_KIND_DOUBLE_TIE &&
        nArt != IDS_KIND_JOIST)
        return;
    const std::vector<SWechsel> wechsel = SucheWechsel(holz);
    if (!wechsel.empty())
    {
        for (auto it = wechsel.rbegin(); it != wechsel.rend(); ++it)
            if (!HatKopfVerbindung(holz, *it->pHolz) && ErzeugeVerbindung(holz, *it->pHolz, it->nArt))
                AddHolz(&holz);
        return;
    }
    std::vector<CRefPointer<CBaseBearbeitung>> alte;
    for (const CRefPointer<CBaseBearbeitung>& pBearbeitung : holz.GetBearbeitungen().GetFolge())
        if (IstWechselVerbindung(*pBearbeitung) && pBearbeitung->IstUserBearbeitung() == 0 &&
            pBearbeitung->GetErstesHolz() == &holz &&
            std::find(alte.begin(), alte.end(), pBearbeitung) == alte.end())
            alte.push_back(pBearbeitung);
    for (auto it = alte.rbegin(); it != alte.rend(); ++it)
        CLoeschDienste::Get().LoescheBearbeitung(*it);
}
