/*
 * Rebuilds a dormer's own roof from its dimensions and the profile of the main roof under it, and
 * answers whether the result is usable. BerechneGaupenDach leads: it works out the dimensions,
 * then the connection point, then one profile per side, and lets the single roof compute the body.
 * The dimensions come first because the connection and the side profiles build on them. The
 * profile, storey height and carrier plane are looked up afresh at each call, so they follow the
 * current storey and roof plane.
 */
#include "model/openings/Gaupe.h"

#include "core/ProgramExceptions.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerFlaechenDienste.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/groundplan/Geschoss.h"
#include "model/groundplan/Wandhoehe.h"
#include "model/roof/3DProfil.h"
#include "model/roof/Dach.h"
#include "model/roof/DachKoerper.h"
#include "model/roof/KonstruktionsDachflaechenDialogTyp.h"
#include "model/roof/ProfilKurve.h"

#include "geometry/Parameter.h"

#include <cmath>

namespace
{
// The dormer's roof stands between its walls, its overhangs left to its eaves: a side's profile
// starts where its wall meets its roof plane, without the overhang's level start.
void AbWand(C3DProfil& profil)
{
    CProfilKurve& kurve = *profil.GetKurve();
    // Without an overhang the profile already starts at the wall.
    if (std::fabs(kurve.GetTraufUeberstand()) < GeoEps())
        return;
    CPunkt schnitt;
    const int nKante = kurve.SchnittSenkrecht(0.0, 3, schnitt);
    if (nKante == 0 || !kurve.Kappen(nKante, schnitt.x, schnitt.y))
        return;
    CPunkt basis = profil.GetBasis();
    // The base rises by the height of the cut: 2.5 with a cut at 0.4 becomes 2.9. If no edge is
    // cut or the trimming fails, the base stays where it is.
    basis.z += schnitt.y;
    profil.SetLage(&basis, nullptr);
}
} // namespace

// Depends on the storey currently set in the shared service, not on the dormer itself; without a
// storey or wall height it is 0.
double CGaupe::GetGeschossHoehe()
{
    const CGeschoss* pGeschoss = CTraegerFlaechenDienste::Get().GetAktuellesGeschoss();
    const CWandhoehe* pHoehe = pGeschoss ? pGeschoss->GetWandhoehe() : nullptr;
    return pHoehe ? pHoehe->GetUntereHoehe() : 0.0;
}

CTraegerFlaeche* CGaupe::GetDachTraegerFlaeche() const
{
    const CTraegerMultiPlane* pKoerper = GetTraegerMultiPlane();
    const CTraegerPtrArray* pFlaechen =
        pKoerper && GetDachflaechenPtr() ? pKoerper->FindKennungsListe(GetDachflaechenPtr()) : nullptr;
    // Of several carrier faces for the roof plane the first one speaks for all.
    return pFlaechen && pFlaechen->GetSize() > 0 ? pFlaechen->GetAt(pFlaechen->m_nBase) : nullptr;
}

CGaupe::SDachUnterGaupe CGaupe::GetDachUnterGaupe() const
{
    // Without a carrier face the pitch and reference height stay 0, but the storey height is still
    // filled in.
    SDachUnterGaupe dach{GetGeschossHoehe(), 0.0, 0.0};
    if (const CTraegerFlaeche* pDach = GetDachTraegerFlaeche())
    {
        dach.dNeigung = pDach->GetNeigung();
        dach.dBezugsHoehe = pDach->GetBezugspunkt().z;
    }
    return dach;
}

std::optional<CGaupenProfil> CGaupe::GetHauptProfil() const
{
    // Roof planes of another type have no constructed profile and give none, just like a failed
    // construction.
    auto* pDefinition = dynamic_cast<CKonstruktionsDachflaechenDialogTyp*>(GetDachflaechenPtr());
    if (!pDefinition)
        return std::nullopt;
    C3DProfil profil;
    if (!pDefinition->Erzeuge3DProfil(profil))
        return std::nullopt;
    return CGaupenProfil::Aus(profil, GetGeschossHoehe());
}

// The depth starts as offset plus plan depth and may be replaced by the distance at which the
// profile reaches the wall's height. When a lookup fails the method returns early, and the segment
// and point keep their former values.
void CGaupe::BerechneAnschluss()
{
    const std::optional<CGaupenProfil> profil = GetHauptProfil();
    if (!profil)
        return;
    double y = m_Versatz + m_dPlanTiefe;
    if (HatFirstWangen() && !profil->HoeheZuAbstand(GetWangenWandHoehe(), y))
        return;
    if (m_Art.m_Value == kDreieck || m_Art.m_Value == kOchsenauge)
    {
        const std::optional<double> dWand = GetSchraegeWandHoehe();
        if (!dWand || !profil->HoeheZuAbstand(*dWand, y))
            return;
    }
    double dHoehe = 0.0;
    int nAbschnitt = 0;
    if (!profil->AbstandZuHoehe(y, dHoehe, &nAbschnitt))
        return;
    // The profile's sections are its edges from the first above the wall line on.
    m_nAnschlussSegment = nAbschnitt + CGaupenProfil::kErsteKante;
    m_Anschlusspunkt = CPunkt(m_Abstand, y, dHoehe);
}

// A dimension absent from this table does not trigger a rebuild when BerechneGaupenDach is called
// with bNeu set.
BOOL CGaupe::IsMassGeaendert() const
{
    const CBasisWert* const werte[] = {
        &m_Art,           &m_Abstand,        &m_Breite,         &m_Versatz,       &m_Hoehe,
        &m_Breite2,       &m_Hoehenversatz,  &m_Dachstaerke,    &m_FrontHoehe,    &m_FrontVersatz,
        &m_SeitenMass[0], &m_SeitenMass[1],  &m_SeitenMass[2],  &m_WalmFussHoehe, &m_WalmLaenge,
        &m_Stich,         &m_DreieckAbstand, &m_DreieckVersatz, &m_TrapezLaenge,  &m_Trapezwinkel,
        &m_Neigung,       &m_Walmwinkel,     &m_Seitenwinkel,   &m_FirstAbstand,  &m_FirstVersatz,
        &m_FirstHoehe};
    for (const CBasisWert* pWert : werte)
        if (pWert->m_Changed)
            return TRUE;
    return FALSE;
}

void CGaupe::BerechneGaupenDach(BOOL bNeu)
{
    if (!m_pDachKoerper)
        ThrowNullPointer();
    const CDachflaechenDialogTyp* pUnter = GetDachflaechenPtr();
    // A dormer on a gable has no roof of its own.
    if (pUnter && pUnter->GetDachart() == CKonstruktionsDachflaechenDialogTyp::kGiebel)
    {
        // Returns before the ridge dimensions and the sides are updated; both keep their state.
        m_pDachKoerper->RemoveAll();
        return;
    }
    const std::optional<CGaupenProfil> profil = GetHauptProfil();
    // With bNeu set the roof is rebuilt only if a dimension has changed; with bNeu clear it is
    // rebuilt unconditionally.
    if (!bNeu || IsMassGeaendert())
    {
        if (profil)
            BerechneMasse(*profil, GetDachUnterGaupe());
        m_pDachKoerper->RemoveAll();
        CEinzelDach* pDach = GetEinzelDach(this);
        if (!pDach)
            ThrowNullPointer();
        pDach->Reset(nullptr);
        BerechneAnschluss();
        for (const int nSeite : {4, 1, 2})
        {
            C3DProfil seite;
            // Only sides 4 and 2 can have a slanted wall; the flag is true for side 2.
            const std::optional<SSchraegeWand> wand =
                nSeite == 1 ? std::nullopt : GetSchraegeWand(nSeite == 2);
            if (!BaueSeitenprofil(seite, nSeite))
                AddErsatz(*pDach, nSeite);
            else if (wand)
                pDach->AddVerbund(seite, wand->punkt, wand->dWinkel, 0.0, GetHausseite(nSeite), 1);
            else
            {
                // Only plain sides are trimmed to the wall; one on a slanted wall goes in with its
                // profile as built, placed by the wall's point and angle.
                AbWand(seite);
                pDach->AddProfil(seite, 0.0, 0.0);
            }
        }
        AddAbschluss(*pDach);
        pDach->Berechne(3, m_pDachKoerper);
        pDach->RueckenSetzen(nullptr, *m_pDachKoerper);
    }
    // Runs after the roof is computed, and also when the rebuild was skipped.
    if (profil)
        BerechneFirstMasse(*profil);
    AktualisiereSeiten();
}

BOOL CGaupe::IsGueltig() const
{
    // Without roof body the dormer has no roof, whatever its values.
    if (!m_pDachKoerper)
        return FALSE;
    // Either body is enough: a dormer whose roof body is empty can still count through its closing
    // body.
    const BOOL bKoerper =
        !m_pDachKoerper->IsLeer() || (m_pAbschlussKoerper && !m_pAbschlussKoerper->IsLeer());
    if (!bKoerper)
        return FALSE;
    if (m_Art.m_Value == kRund)
        return m_Breite / 2 + GeoEps() >= m_Hoehe - m_Hoehenversatz;
    return m_Neigung.m_Status == CBasisWert::kEntered || m_Neigung.m_Status == CBasisWert::kSet;
}

// ----- What the dormer roof's transfer at a layer's level asks of its dormer

BOOL CGaupenDach::IstBogenGaupe() const
{
    const auto* pGaupe = dynamic_cast<const CGaupe*>(GetBesitzer());
    // An owner that is not a dormer, or none at all, gives FALSE.
    return pGaupe && pGaupe->IsBogenGaupe();
}

BOOL CGaupenDach::HebtWangenTraufen() const
{
    const auto* pGaupe = dynamic_cast<const CGaupe*>(GetBesitzer());
    return pGaupe && (pGaupe->m_Art.m_Value == CGaupe::kDreieck || pGaupe->m_Art.m_Value == CGaupe::kTrapez);
}
