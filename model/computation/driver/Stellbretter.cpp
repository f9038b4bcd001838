// The stillage boards in the building computation: the wall edges on a roof plane, the regeneration
// of a plane's per-profile boards along them and the step that builds the board members.
#include "model/roofmembers/Stellbrett.h"

#include "core/ProgramExceptions.h"
#include "core/iter/SimpleIter.h"
#include "geometry/Ebene.h"
#include "geometry/NumberFunctions.h"
#include "geometry/Parameter.h"
#include "geometry/curves/Kurve.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/computation/Teilung.h"
#include "model/computation/TeilungsPosition.h"
#include "model/computation/object/GesamtBerechnung.h"
#include "model/computation/sets/GesbeFla.h"
#include "model/groundplan/Geschoss.h"
#include "model/groundplan/WandFlaeche.h"
#include "model/groundplan/WandKante.h"
#include "model/members/Holz.h"
#include "model/openings/Gaupe.h"
#include "model/services/LoeschDienste.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

namespace
{
// The dormer plane kind, whose walls are its dormer's.
constexpr int kGaupenFlaeche = 3;
// The dormer's walls: front and both cheeks.
constexpr int kGaupenWandSeiten[] = {1, 4, 2};

// Two plan angles are the same direction modulo a full turn, within the tolerance.
bool WinkelGleich(double a, double b)
{
    return std::fabs(std::remainder(a - b, 2 * kPi)) <= GeoEps();
}

struct SStrecke
{
    CPunkt a;
    CPunkt b;
};

// How a face's outline edges become candidates: the storey's wall faces counter-clockwise in plan
// (the wall on the left of each edge, as it lies on the left of the eaves above it), whichever way
// the outline runs, and only of wall edges; a dormer's walls, standing upright, each edge reversed.
enum class EUmriss
{
    kWandGegenUhrzeigersinn,
    kUmgekehrt,
};

// The outline edges of a face, each from its start to its end along the outline as the kind says;
// a face without outline gives none. An edge of another class than a wall edge in a storey's wall
// face raises the null-pointer failure.
void AddUmrissKanten(std::vector<SStrecke>& strecken, const CFlaeche& flaeche, EUmriss eUmriss)
{
    const bool bWand = eUmriss == EUmriss::kWandGegenUhrzeigersinn;
    const CKurve* pKurve = flaeche.GetAussenKurve();
    if (!pKurve)
        return;
    std::vector<SStrecke> umriss;
    double dFlaeche = 0.0;
    for (int i = 1; i <= pKurve->GetAnzahlKanten(); ++i)
    {
        const CObjKante* pKante = pKurve->GetKante(i, TRUE);
        if (!pKante)
            continue;
        if (bWand && !dynamic_cast<const CWandKante*>(pKante))
            ThrowNullPointer();
        const CObjPunkt* pAnfang = pKante->GetAnfangsPunkt(pKurve);
        const CObjPunkt* pEnde = pKante->GetEndPunkt(pKurve);
        if (!pAnfang || !pEnde)
            continue;
        umriss.push_back({*pAnfang, *pEnde});
        dFlaeche += pAnfang->x * pEnde->y - pEnde->x * pAnfang->y;
    }
    const bool bUmkehren = bWand ? dFlaeche < 0.0 : true;
    for (const SStrecke& strecke : umriss)
        strecken.push_back(bUmkehren ? SStrecke{strecke.b, strecke.a} : strecke);
}

std::vector<SStrecke> Kandidaten(const CTraegerFlaeche& flaeche)
{
    std::vector<SStrecke> strecken;
    if (flaeche.GetArt() == kGaupenFlaeche)
    {
        if (const CGaupe* pGaupe = flaeche.GetHausGrund())
            for (const int nSeite : kGaupenWandSeiten)
                if (const CTraegerFlaeche* pWand = pGaupe->GetWandTraegerFlaeche(nSeite))
                    AddUmrissKanten(strecken, *pWand, EUmriss::kUmgekehrt);
        return strecken;
    }
    CGeschoss* pGeschoss = CBerechnungsPhasen::Get().GetAktuellesGeschoss();
    if (!pGeschoss)
        return strecken;
    const CWandFlaechenListe& waende = pGeschoss->GetWandFlaechen(CGeschoss::kNurHausseiten);
    for (int f = waende.m_nBase; f <= waende.GetUpperBound(); ++f)
        if (const CWandFlaeche* pWand = waende.GetAt(f))
            AddUmrissKanten(strecken, *pWand, EUmriss::kWandGegenUhrzeigersinn);
    return strecken;
}

// The boards go with their members; each is held until all are gone, as deleting one may release
// another.
void LoescheBretter(const std::vector<CStellbrettFlaechenPosition*>& bretter)
{
    const std::vector<CRefPointer<CStellbrettFlaechenPosition>> gehalten(bretter.begin(), bretter.end());
    for (const CRefPointer<CStellbrettFlaechenPosition>& pBrett : gehalten)
        CLoeschDienste::Get().LoeschePosition(pBrett);
}

// One new board of the pattern stands on each of the plane's current wall edges; the first new
// one is handed to the dialog when one is given. Then the old boards of the plane go, and the
// number of new ones is answered; a cancelled dialog takes the new ones out instead and leaves the
// old ones, answering none.
std::optional<int> ErneuereBretter(CTraegerFlaeche& flaeche, CStellbrett& muster,
                                   const std::vector<CStellbrettFlaechenPosition*>& alte,
                                   const StellbrettDialog* pDialog)
{
    CRefObjectArray<CObjKante> kanten;
    ErmittleMauerkanten(flaeche, kanten);
    std::vector<CStellbrettFlaechenPosition*> neue;
    for (int i = kanten.m_nBase; i <= kanten.GetUpperBound(); ++i)
        neue.push_back(new CStellbrettFlaechenPosition(&muster, &flaeche, kanten.GetAt(i), TRUE, FALSE));
    if (pDialog && *pDialog && !neue.empty() && !(*pDialog)(*neue.front()))
    {
        LoescheBretter(neue);
        return std::nullopt;
    }
    LoescheBretter(alte);
    return static_cast<int>(neue.size());
}
} // namespace

void ErmittleMauerkanten(const CTraegerFlaeche& flaeche, CRefObjectArray<CObjKante>& kanten)
{
    const CEbene* pEbene = flaeche.GetEbene();
    if (!pEbene)
        return;
    const double dTraufe = flaeche.GetRichtungsvektor().GetWinkelXY();
    const CPunkt lot(0.0, 0.0, 1.0, FALSE, FALSE);
    for (const SStrecke& strecke : Kandidaten(flaeche))
    {
        CPunkt richtung = strecke.b - strecke.a;
        richtung.z = 0.0;
        if (richtung.Betrag() <= GeoEps() || !WinkelGleich(richtung.GetWinkelXY(), dTraufe))
            continue;
        CPunkt a, b;
        if (!pEbene->Durchstosspunkt(strecke.a, a, &lot) || !pEbene->Durchstosspunkt(strecke.b, b, &lot))
            continue;
        a.SetPosition(TRUE);
        b.SetPosition(TRUE);
        flaeche.SchneideKante(CObjKante(a, b), kanten);
    }
}

void CGesamtBerechnung::Stellbrett()
{
    // The planes whose wall edges are to be found again, and every board position marked.
    std::vector<CPtr<CTraegerFlaeche>> neuErmitteln;
    {
        CTypIter<CStellbrettFlaechenPosition> iter(TRUE);
        for (CStellbrettFlaechenPosition* p = iter.GetNext(); p; p = iter.GetNext())
        {
            CTraegerFlaeche* pFlaeche = p->GetTraegerFlaeche();
            if (p->IstNeuZuErmitteln() && pFlaeche &&
                std::find(neuErmitteln.begin(), neuErmitteln.end(), pFlaeche) == neuErmitteln.end())
                neuErmitteln.emplace_back(pFlaeche);
            SetGeaendert(p, 1);
        }
    }
    for (const CPtr<CTraegerFlaeche>& pFlaeche : neuErmitteln)
    {
        if (!pFlaeche)
            continue;
        const CRefPointer<CStellbrett> pMuster(new CStellbrett(TRUE));
        std::vector<CStellbrettFlaechenPosition*> alte;
        if (pMuster->Lade_altes_StellBrett(*pFlaeche, alte) == 0)
            continue;
        ErneuereBretter(*pFlaeche, *pMuster, alte, nullptr);
    }
    BerechneFlaechenPositionen(IDS_KIND_SETTING_BOARD, IDS_KIND_SETTING_BOARD, CGesbeFla::kStufePfetten,
                               nullptr);
}

// ---- the roof-timber sheet's commands

void ErzeugeStellbretter(const std::vector<CTraegerFlaeche*>& flaechen, const StellbrettDialog& dialog)
{
    CRefPointer<CStellbrett> pErstes;
    for (CTraegerFlaeche* pFlaeche : flaechen)
    {
        if (!pFlaeche)
            continue;
        CRefPointer<CStellbrett> pMuster(new CStellbrett(TRUE));
        std::vector<CStellbrettFlaechenPosition*> alte;
        pMuster->Lade_altes_StellBrett(*pFlaeche, alte);
        if (pErstes)
            pMuster = new CStellbrett(*pErstes, TRUE);
        // The dialog opens on the command's very first board.
        const std::optional<int> nNeue =
            ErneuereBretter(*pFlaeche, *pMuster, alte, pErstes ? nullptr : &dialog);
        if (!nNeue)
            return;
        if (*nNeue > 0 && !pErstes)
            pErstes = pMuster;
    }
    if (CGesamtBerechnung* pBerechnung = GetGesamtBerechnung())
        pBerechnung->Stellbrett();
}

void LoescheStellbretter(const std::vector<CTraegerFlaeche*>& flaechen)
{
    CStellbrett suche;
    for (const CTraegerFlaeche* pFlaeche : flaechen)
    {
        std::vector<CStellbrettFlaechenPosition*> positionen;
        if (pFlaeche && suche.Lade_altes_StellBrett(*pFlaeche, positionen) > 0)
            LoescheBretter(positionen);
    }
}

namespace
{
// The division position of a rafter, null for any other member.
CTeilungsPosition* SparrenPosition(const CHolz& holz)
{
    CBasePosition* pPosition = holz.GetPosition();
    return pPosition && pPosition->GetNameID() == IDS_KIND_RAFTER ? pPosition->AlsTeilungsPosition()
                                                                  : nullptr;
}

// The roof plane a rafter stands on: its division's, which a rafter member need not hold itself.
CTraegerFlaeche* SparrenFlaeche(const CHolz& holz, const CTeilungsPosition& position)
{
    const CTeilung* pTeilung = position.GetTeilung();
    CTraegerFlaeche* pFlaeche = pTeilung ? pTeilung->GetTraegerFlaeche() : nullptr;
    return pFlaeche ? pFlaeche : holz.GetTraegerFlaeche();
}

// The least and the greatest distance along n from the plane F of the member's bounding box corners.
bool Ausdehnung(const CHolz& holz, const CEbene& f, double& dMin, double& dMax)
{
    std::array<CPunkt, 4> unten, oben;
    if (!holz.GetHuellQuaderKanten(unten, oben))
        return false;
    dMin = std::numeric_limits<double>::max();
    dMax = std::numeric_limits<double>::lowest();
    for (const std::array<CPunkt, 4>* pRing : {&unten, &oben})
        for (const CPunkt& ecke : *pRing)
        {
            dMin = std::min(dMin, f.Abstand(ecke));
            dMax = std::max(dMax, f.Abstand(ecke));
        }
    return true;
}
} // namespace

CStellbrettFlaechenPosition* ErzeugeEinzelbrett(const CHolz& erstes, const CHolz& zweites,
                                                const CObjKante& bezug, const StellbrettDialog& dialog)
{
    CTeilungsPosition* pErste = SparrenPosition(erstes);
    CTeilungsPosition* pZweite = SparrenPosition(zweites);
    if (!pErste || !pZweite || pErste == pZweite || !bezug.GetAnfangsPunkt() || !bezug.GetEndPunkt())
        return nullptr;
    const bool bErstesLinks = pErste->GetPosition() <= pZweite->GetPosition();
    const CHolz& links = bErstesLinks ? erstes : zweites;
    const CHolz& rechts = bErstesLinks ? zweites : erstes;
    CTeilungsPosition* pLinks = bErstesLinks ? pErste : pZweite;
    CTraegerFlaeche* pFlaeche = SparrenFlaeche(links, *pLinks);
    if (!pFlaeche || pFlaeche != SparrenFlaeche(rechts, bErstesLinks ? *pZweite : *pErste))
        return nullptr;

    CPunkt a = *bezug.GetAnfangsPunkt();
    CPunkt b = *bezug.GetEndPunkt();
    if ((b - a).Skalarprodukt(pFlaeche->GetRichtungsvektor()) < 0.0)
        std::swap(a, b);
    CPunkt n = b - a;
    n.SetPosition(FALSE);
    if (!n.Normiere())
        return nullptr;
    const CEbene f(a, n);
    double dLinksMin = 0.0, dLinksMax = 0.0, dRechtsMin = 0.0, dRechtsMax = 0.0;
    if (!Ausdehnung(links, f, dLinksMin, dLinksMax) || !Ausdehnung(rechts, f, dRechtsMin, dRechtsMax))
        return nullptr;
    // Between the side faces the two rafters turn to each other.
    CPunkt start = a + dLinksMax * n;
    CPunkt ende = a + dRechtsMin * n;
    start.SetPosition(TRUE);
    ende.SetPosition(TRUE);

    const CRefPointer<CStellbrett> pMuster(new CStellbrett(TRUE));
    SetzeGesetzt(pMuster->m_Einzelbrett, 1);
    const CRefPointer<CStellbrettFlaechenPosition> pPosition(
        new CStellbrettFlaechenPosition(pMuster, pFlaeche, new CObjKante(start, ende), TRUE, FALSE));
    if (dialog && !dialog(*pPosition))
    {
        CLoeschDienste::Get().LoeschePosition(pPosition);
        return nullptr;
    }
    if (CGesamtBerechnung* pBerechnung = GetGesamtBerechnung())
    {
        pBerechnung->SetBerechnen(pLinks->GetTeilung(), 1);
        pBerechnung->Stellbrett();
    }
    return pPosition;
}
