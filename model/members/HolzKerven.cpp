// The notches of rafters, hip rafters and filling timbers: where a supporting member passes through
// the body, its part is subtracted, and the new faces become notch faces.
#include "core/SwallowExceptions.h"
#include "core/iter/SimpleIter.h"
#include "geometry/bodybooleans/KoerperOperation.h"
#include "geometry/solids/KoerperAusdehnung.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/members/Holz.h"
#include "model/members/HolzOperation.h"
#include "model/positions/BasePosition.h"
#include "model/positions/FlugSparren.h"
#include "model/positions/KantenHolz.h"
#include "model/positions/KantenPosition.h"
#include "model/roofmembers/GratSparren.h"
#include "model/settings/AllgemeineEinstellungen.h"
#include "model/settings/SettingFunctions.h"
#include "sprache/common/ids/MemberKindIds.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace
{
// The kinds that are notched: window, chimney, double-tie and plain filling timbers, edge rafters,
// hip rafters and rafters.
constexpr std::array<UINT, 7> kGekerbteArten = {
    IDS_KIND_WINDOW_FILLING, IDS_KIND_EDGE_RAFTER,        IDS_KIND_HIP_RAFTER, IDS_KIND_CHIMNEY_FILLING,
    IDS_KIND_RAFTER,         IDS_KIND_DOUBLE_TIE_FILLING, IDS_KIND_FILLING};
// A supporting part counts only where it reaches into the body by more than this.
constexpr double kUeberlappung = -0.001;
// The reference edge runs along the member within this angle; a box member's faces stand square to
// its axes within the other and lie on its box within the distance.
constexpr double kAchsenGrad = 0.01;
constexpr double kQuaderGrad = 0.09;
constexpr double kQuaderAbstand = 1e-4;
// The eaves-boarding notch's seat, a bottom face too.
constexpr int kTraufFlaeche = 12;

BOOL WirdGekerbt(UINT nArt)
{
    return std::find(kGekerbteArten.begin(), kGekerbteArten.end(), nArt) != kGekerbteArten.end();
}
} // namespace

BOOL CHolz::AutomatischeKerven()
{
    const CAllgemeineEinstellungen* pEinstellungen = GetEinstellungen<CAllgemeineEinstellungen>();
    return pEinstellungen && pEinstellungen->m_KERVEN != 0;
}

BOOL CHolz::IstKervenTraeger() const
{
    const CHolzMuster* pMuster = GetMuster();
    return pMuster != nullptr && pMuster->IstKervenTraeger();
}

BOOL CHolz::MitGratsparrenKerven() const
{
    if (GetBezeichnungsId() != IDS_KIND_HIP_RAFTER || GetBenutzerBezeichnung() == IDS_KIND_VALLEY_BEAM)
        return FALSE;
    const CKantenPosition* pPosition = GetKantenPosition();
    if (pPosition == nullptr)
        return FALSE;
    CTraegerFlaeche* pErste = nullptr;
    CTraegerFlaeche* pZweite = nullptr;
    pPosition->GetTraegerFlaechen(pErste, pZweite);
    return pErste != nullptr && pZweite != nullptr &&
           pErste->GetArt() == CTraegerFlaeche::kArtAufschiebling &&
           pZweite->GetArt() == CTraegerFlaeche::kArtAufschiebling;
}

void CHolz::UebernehmeFlaechenArten(CMultiPlane& ergebnis, const CKoerperOperation& operation,
                                    const CMultiPlane& quelle, int nStandardArt)
{
    for (int i = 1; i <= ergebnis.GetAnzahlFlaechen(); ++i)
        if (auto* pFlaeche = KindCast<CHolzFlaeche>(ergebnis.GetFlaeche(i));
            pFlaeche != nullptr && pFlaeche->GetFlaechenArt() == CHolzFlaeche::kUnbestimmt)
            pFlaeche->SetFlaechenArt(nStandardArt);
    UebertrageQuellArten(ergebnis, operation.m_dictFlaechenZuordnung, &quelle);
}

void CHolz::SammleKervenSchneider(CKoerperArray& schneider, const CHolzMultiPlane& koerper) const
{
    CTypIter<CHolz> iter;
    for (const CHolz* pHolz = iter.GetNext(); pHolz != nullptr; pHolz = iter.GetNext())
    {
        // A member never notches itself, whatever its pattern says.
        const CHolzMultiPlane* pKoerper = pHolz->GetKoerper();
        if (pHolz == this || pKoerper == nullptr || !pHolz->IstKervenTraeger())
            continue;
        CPunkt laengs;
        pHolz->GetRichtungX(laengs);
        CRefObjectArray<CHolzMultiPlane> teile(1);
        pKoerper->GetKoerper(laengs, teile);
        for (int i = 1; i <= teile.GetSize(); ++i)
            if (KoerperUeberschneidenSich(teile.GetAt(i), &koerper, kUeberlappung))
                schneider.Add(teile.GetAt(i));
    }
    if (!MitGratsparrenKerven())
        return;
    CTypIter<CHolz> grate;
    for (const CHolz* pHolz = grate.GetNext(); pHolz != nullptr; pHolz = grate.GetNext())
        if (pHolz != this && pHolz->GetBezeichnungsId() == IDS_KIND_HIP_RAFTER &&
            pHolz->GetKoerper() != nullptr)
            schneider.Add(pHolz->GetKoerper());
}

void CHolz::KervenBerechnung()
{
    CHolzMultiPlane* pKoerper = GetKoerper();
    if (pKoerper == nullptr || !WirdGekerbt(GetBezeichnungsId()))
        return;
    CKoerperArray schneider(1);
    SammleKervenSchneider(schneider, *pKoerper);
    // Nothing passes through the member: it keeps its body as it is.
    if (schneider.GetSize() == 0)
        return;
    try
    {
        CPunkt laengs;
        GetRichtungX(laengs);
        CRefObjectArray<CHolzMultiPlane> teile(1);
        pKoerper->GetKoerper(laengs, teile);
        CRefPointer<CHolzMultiPlane> pNeu;
        for (int t = 1; t <= teile.GetSize(); ++t)
        {
            CHolzMultiPlane& teil = *teile.GetAt(t);
            CKoerperArray operand(1), ergebnis(1);
            operand.Add(&teil);
            CKoerperOperation operation(&operand, nullptr, &schneider, nullptr);
            operation.GetErgebnis(ergebnis);
            for (int e = 1; e <= ergebnis.GetSize(); ++e)
            {
                auto* pErgebnis = KindCast<CHolzMultiPlane>(ergebnis.GetAt(e));
                if (pErgebnis == nullptr)
                    continue;
                UebernehmeFlaechenArten(*pErgebnis, operation, teil, kKervenFlaeche);
                // A body whose faces did not all come out bounded is no body to keep.
                if (!pErgebnis->IsGueltig())
                    continue;
                if (!pNeu)
                    pNeu = pErgebnis;
                else
                    pNeu->UebernehmeKopien(pErgebnis);
            }
        }
        if (pNeu)
            SetKoerper(pNeu);
    }
    // Dropped: the member keeps its body without the notches; the other machinings still apply.
    catch (...)
    {
        DropCaughtException("CHolz::KervenBerechnung:Ärger bei der Kervenberechnung!\n");
    }
}

BOOL CHolz::GetBezugskante(CKante& kante) const
{
    const CHolzMuster* pMuster = GetMuster();
    const CHolzMultiPlane* pKoerper = GetKoerper();
    if (!pKoerper || !(KindCast<const CSparren>(pMuster) || KindCast<const CGratSparren>(pMuster) ||
                       KindCast<const CFlugSparren>(pMuster)))
        return FALSE;
    CPunkt x;
    GetRichtungX(x);
    for (int i = 1; i <= pKoerper->GetAnzahlFlaechen(); ++i)
    {
        const CHolzFlaeche* pFlaeche = pKoerper->GetFlaeche(i);
        if (pFlaeche->GetFlaechenArt() != CHolzFlaeche::kUnten && pFlaeche->GetFlaechenArt() != kTraufFlaeche)
            continue;
        // Only the first bottom face carries the reference edge, read in its outline's direction.
        const CKurve* pKurve = pFlaeche->GetKurve(1);
        for (int k = 1; pKurve && k <= pKurve->GetAnzahlKanten(); ++k)
        {
            const CObjKante* pKante = pKurve->GetKante(k, TRUE);
            if (!pKante || !pKante->IsStrecke())
                continue;
            CPunkt richtung;
            pKante->GetRichtung(richtung, pKurve);
            if (richtung.Skalarprodukt(x) > 0.0 && richtung.IsParallelWinkel(x, kAchsenGrad))
            {
                kante = CKante(*pKante->GetAnfangsPunkt(pKurve), *pKante->GetEndPunkt(pKurve));
                return TRUE;
            }
        }
        return FALSE;
    }
    return FALSE;
}

BOOL CHolz::IstQuaderfoermig() const
{
    const CHolzMultiPlane* pKoerper = GetKoerper();
    if (!pKoerper)
        return FALSE;
    CPunkt achsen[3];
    GetRichtungen(achsen[0], achsen[1], achsen[2]);
    double dMin[3];
    double dMax[3];
    for (int a = 0; a < 3; ++a)
        if (!GetKoerperAusdehnung(*pKoerper, achsen[a], dMin[a], dMax[a]))
            return FALSE;
    for (int i = 1; i <= pKoerper->GetAnzahlFlaechen(); ++i)
    {
        const CHolzFlaeche* pFlaeche = pKoerper->GetFlaeche(i);
        const int nArt = pFlaeche->GetFlaechenArt();
        if (nArt == 10 || (nArt >= 14 && nArt <= 17) || nArt == 22 || nArt == 23)
            continue;
        const CEbene* pEbene = pFlaeche->GetEbene();
        if (!pEbene || !pEbene->IsValid())
            return FALSE;
        bool bAufBox = false;
        for (int a = 0; a < 3 && !bAufBox; ++a)
        {
            if (!pEbene->GetNormale().IsParallelWinkel(achsen[a], kQuaderGrad))
                continue;
            const CPunkt& p = *pFlaeche->GetKante(1, FALSE)->GetAnfangsPunkt();
            const double d = p.Skalarprodukt(achsen[a]);
            bAufBox = std::fabs(d - dMin[a]) < kQuaderAbstand || std::fabs(d - dMax[a]) < kQuaderAbstand;
        }
        if (!bAufBox)
            return FALSE;
    }
    return TRUE;
}
