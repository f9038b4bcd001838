/*
 * Computes the wall quantities: areas, layer lists, timber, anchors, openings, profiles, windows,
 * doors and infill. Each Berechne clears its former result, adds up afresh and finally sets
 * m_bBerechnet, also when there was nothing to measure. Most of them first let SammleWaende turn
 * m_Bereich into a wall list, then walk either the layers of those walls or the project's members
 * and openings, keeping what belongs to the list. Figures that the walls themselves do not carry,
 * such as dormer wall areas, doors and profiles, come from CMengenQuellen.
 */
#include "model/quantities/WandEintraege.h"

#include "geometry/HuellQuader.h"
#include "geometry/Matrix.h"
#include "geometry/solids/MultiPlane.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerFlaechenDienste.h"
#include "model/groundplan/Bauvorhaben.h"
#include "model/groundplan/Wand.h"
#include "model/layers/Schichten.h"
#include "model/openings/AuswechslungsMultiPlane.h"
#include "model/openings/BaseFenster.h"
#include "model/openings/Gaupe.h"
#include "model/openings/GeschossAbfragen.h"
#include "model/quantities/MassenHoelzer.h"
#include "model/quantities/Massenermittlung.h"
#include "model/quantities/WandAuswahl.h"
#include "model/settings/GlobalSettings.h"
#include "model/settings/SettingFunctions.h"
#include "sprache/common/ids/GraphicsIds.h"

#include <cmath>

namespace
{
// Opening corners closer than this are one tie-rod place.
constexpr double kZugankerAbstand = 0.1;

// Openings whose width times height does not exceed it count as not there.
double AbzugsGrenze()
{
    return CTraegerFlaechenDienste::Get().GetMinLochInhalt(FALSE);
}

double Ankerabstand()
{
    // Without global settings the spacing is 0.0, which is handed on to the anchor count as it is.
    const CGlobalSettings* pEinstellungen = GetGlobalSettings();
    return pEinstellungen ? pEinstellungen->m_ME_Schwellenverankerung : 0.0;
}

// f for every layer of the wall from index erste on, with its index and whether it is the last.
template <class F> void FuerSchichten(CWand& wand, int erste, F f)
{
    CSchichten* pSchichten = wand.GetSchichten();
    if (!pSchichten)
        return;
    // The later of erste and the build-up's first index starts the loop: with layers from -2 to 3
    // and erste 1 it visits 1 to 3. Empty slots are skipped, so if the slot at the last index is
    // empty, f is not told of a last layer.
    for (int i = std::max(erste, pSchichten->GetErsteNr()); i <= pSchichten->GetLetzteNr(); ++i)
        if (CSchicht* pSchicht = pSchichten->GetAt(i))
            f(*pSchicht, i == pSchichten->GetLetzteNr());
}

template <class F> void FuerWaende(const CRefObjectArray<CWand>& waende, F f)
{
    for (int i = waende.m_nBase; i <= waende.GetUpperBound(); ++i)
        f(*waende.GetAt(i));
}

// The dormers of the roof-ground storey without framing (traditional dormer walls).
template <class F> void FuerFachwerkGaupen(F f)
{
    CRefObjectArray<CGaupe> gaupen(1);
    GetAlleGaupen(gaupen);
    for (int i = 1; i <= gaupen.GetSize(); ++i)
        if (gaupen.GetAt(i)->m_Holzrahmen == 0)
            f(*gaupen.GetAt(i));
}

double SummeGaupenWaende(const CGaupe& gaupe)
{
    double dSumme = 0.0;
    for (const double dFlaeche : CMengenQuellen::Get().GetGaupenWandFlaechen(gaupe))
        dSumme += dFlaeche;
    return dSumme;
}

// The levelling plates, not steel, of the walls.
template <class F> void FuerSchwellen(const CRefObjectArray<CWand>& waende, F f)
{
    // Plates are recognised by their user designation, not by their position in the wall; a plate
    // carrying another designation is left out.
    FuerHoelzer(QueryKeinStahl(),
                [&](const CHolz& holz)
                {
                    if (holz.GetBenutzerBezeichnung() == IDS_LAYER_LEVELLING_PLATE &&
                        HolzInWaenden(holz, waende))
                        f(holz);
                });
}

// An opening lies in a wall's carrier plane.
bool LiegtInWand(const CAuswechslung& oeffnung)
{
    // An opening without a carrier plane counts as not lying in a wall.
    const CTraegerFlaeche* pFlaeche = oeffnung.GetTraegerFlaeche();
    return pFlaeche && pFlaeche->GetArt() == CTraegerFlaeche::kArtWand;
}

} // namespace

CString FensterSchluessel(double dBreite, double dHoehe)
{
    // Rounding before the cut absorbs floating-point error: 0.29 * 100 comes out just below 29 and
    // would be cut to 28, but rounded to hundredths it is 29. Real fractions are still cut, so
    // 1.236 m gives 123.
    const auto zentimeter = [](double dMeter)
    { return static_cast<long>(std::round(dMeter * 100.0 * 100.0) / 100.0); };
    CString schluessel;
    schluessel.Format("%ld * %ld", zentimeter(dBreite), zentimeter(dHoehe));
    return schluessel;
}

void CMEXKonstruktion::Berechne()
{
    // The sums below are built with += on the stored quantity, so a repeated calculation would add
    // to the old result without this.
    LoescheMenge();
    double& dFlaeche = m_Menge[CMEEintrag::kFlaeche];
    // Traditional dormer walls are measured from the dormers directly, without the wall list;
    // m_Variante plays no part in this branch.
    if (m_Bereich == 6)
        FuerFachwerkGaupen(
            [&dFlaeche](const CGaupe& gaupe)
            {
                dFlaeche += SummeGaupenWaende(gaupe);
                for (const CBaseFenster* pFenster : CMengenQuellen::Get().GetGaupenWandFenster(gaupe))
                    if (pFenster->GetFlaecheninhalt() > AbzugsGrenze())
                        dFlaeche -= pFenster->GetFlaecheninhalt();
            });
    else
    {
        CRefObjectArray<CWand> waende(1);
        SammleWaende(m_Bereich, false, waende);
        const bool bMassiv = m_Variante == 7;
        FuerWaende(waende,
                   [&dFlaeche, bMassiv](CWand& wand)
                   {
                       CSchichten* pSchichten = wand.GetSchichten();
                       const CSchicht* pKonstruktion = pSchichten ? pSchichten->GetSchicht(0) : nullptr;
                       // Comparing with FALSE turns the BOOL into a bool before it is matched with
                       // bMassiv, so any non-zero value counts as massive. A wall adds to just one
                       // of the two variants.
                       if (pKonstruktion && (pKonstruktion->IsMassivschicht() != FALSE) == bMassiv)
                           dFlaeche += pKonstruktion->GetFlaeche();
                   });
    }
    m_bBerechnet = true;
}

void CMEXWandDaemmung::Berechne()
{
    m_Zeilen.LoescheAlle();
    CRefObjectArray<CWand> waende(1);
    SammleWaende(m_Bereich, false, waende);
    FuerWaende(waende,
               [this](CWand& wand)
               {
                   // The smallest int as start leaves the choice to the build-up's own first
                   // index, so layers on both sides of the construction layer and that layer
                   // itself are examined.
                   FuerSchichten(wand, std::numeric_limits<int>::min(),
                                 [this](const CSchicht& schicht, bool)
                                 {
                                     if (schicht.IsDaemmschicht())
                                         m_Zeilen.AddFlaeche(schicht.GetDaemmFlaeche(), schicht.GetName());
                                 });
               });
    m_bBerechnet = true;
}

void CMEXBeplankung::Berechne()
{
    m_Zeilen.LoescheAlle();
    CRefObjectArray<CWand> waende(1);
    SammleWaende(m_Bereich, false, waende);
    FuerWaende(waende,
               [this](CWand& wand)
               {
                   // Starting at 1 leaves out the construction layer 0 and the layers with
                   // negative index.
                   FuerSchichten(wand, 1,
                                 [this](const CSchicht& schicht, bool bLetzte)
                                 {
                                     // A layer without a lathing direction gives an empty
                                     // optional, which equals neither 0 nor 1 and so fits neither
                                     // lathing variant.
                                     const std::optional<int> richtung =
                                         CMengenQuellen::Get().GetLattenRichtung(schicht);
                                     // Variant 4 takes the last layer whatever its kind, so an
                                     // outermost plate layer is measured by variant 1 as well as
                                     // by variant 4.
                                     const bool bNimmt = (m_Variante == 1 && schicht.IsPlattenschicht()) ||
                                                         (m_Variante == 2 && richtung == 1) ||
                                                         (m_Variante == 3 && richtung == 0) ||
                                                         (m_Variante == 4 && bLetzte);
                                     if (bNimmt)
                                         m_Zeilen.AddFlaeche(schicht.GetFlaeche(),
                                                             m_Variante == 1 ? schicht.GetName() : CString());
                                 });
               });
    m_bBerechnet = true;
}

void CMEXHRBHolz::Berechne()
{
    m_Zeilen.LoescheAlle();
    if (GetBauvorhaben())
    {
        CRefObjectArray<CWand> waende(1);
        SammleWaende(m_Bereich, false, waende);
        // The query narrows the members to non-steel ones of walls; the list test then keeps those
        // whose wall was selected.
        FuerHoelzer(CMassenermittlung::QueryWand() && QueryKeinStahl(),
                    [this, &waende](const CHolz& holz)
                    {
                        if (HolzInWaenden(holz, waende))
                            AddStuecke(m_Zeilen, holz,
                                       m_Aufteilung == kNachQuerschnitt ? holz.GetGKSK() : CString());
                    });
    }
    m_bBerechnet = true;
}

void CMEXSchwellenkranz::Berechne()
{
    LoescheMenge();
    if (GetBauvorhaben())
    {
        CRefObjectArray<CWand> waende(1);
        // The true limits the selection to the lowest storey with framed house sides, so plates of
        // upper storeys do not count.
        SammleWaende(m_Bereich, true, waende);
        FuerSchwellen(waende,
                      [this](const CHolz& holz) {
                          // Adds the length of each piece FuerStuecke reports for the plate,
                          // whereas the anchors in CMEXSchwellenverankerung go by the member's own
                          // length.
                          FuerStuecke(holz, [&](const SHolzStueck& stueck)
                                      { m_Menge[CMEEintrag::kLaenge] += stueck.dLaenge; });
                      });
    }
    m_bBerechnet = true;
}

void CMEXWandLoecher::Berechne()
{
    LoescheMenge();
    if (GetBauvorhaben())
    {
        CRefObjectArray<CWand> waende(1);
        SammleWaende(m_Bereich, false, waende);
        // The iterator runs over the openings of the whole project, hence the test against the
        // selected walls.
        CTypIter<CAuswechslung> oeffnungen;
        for (const CAuswechslung* pOeffnung = oeffnungen.GetNext(); pOeffnung;
             pOeffnung = oeffnungen.GetNext())
            if (OeffnungInWaenden(*pOeffnung, waende) && pOeffnung->GetFlaecheninhalt() > AbzugsGrenze())
                ++m_Anzahl;
    }
    m_bBerechnet = true;
}

void CMEXSchwellenverankerung::Berechne()
{
    LoescheMenge();
    if (GetBauvorhaben())
    {
        CRefObjectArray<CWand> waende(1);
        SammleWaende(m_Bereich, true, waende);
        const double dAbstand = Ankerabstand();
        // The anchors are worked out plate by plate and then summed, not from the total length of
        // all plates.
        FuerSchwellen(waende, [this, dAbstand](const CHolz& holz)
                      { m_Anzahl += CMassenermittlung::BetonankerFuerLaenge(holz.GetLaenge(), dAbstand); });
    }
    m_bBerechnet = true;
}

void CMEXZugverankerung::Berechne()
{
    LoescheMenge();
    const CBauvorhaben* pBauvorhaben = GetBauvorhaben();
    // Without a project the count stays 0 and is still marked as calculated.
    if (!pBauvorhaben)
    {
        m_bBerechnet = true;
        return;
    }
    // Dormer walls (3) count as external walls do: two per wall and the corners of their openings;
    // they stand on the roof-ground storey, not on the lowest framed one.
    const bool bDachgaupen = m_Bereich == 3;
    CRefObjectArray<CWand> waende(1);
    SammleWaende(m_Bereich, !bDachgaupen, waende);
    // Inner walls (2) get no rods per wall, only those at opening corners. Four external walls
    // give 8; a door adds 2, and a neighbouring opening sharing one of its corners adds 1, making
    // 11.
    if (m_Bereich == 1 || bDachgaupen)
        m_Anzahl = 2 * waende.GetSize();
    const CGeschoss* pDachgrund = pBauvorhaben->GetDachgrundGeschoss();
    std::vector<CPunkt> ecken;
    CTypIter<CAuswechslung> oeffnungen;
    for (const CAuswechslung* pOeffnung = oeffnungen.GetNext(); pOeffnung; pOeffnung = oeffnungen.GetNext())
    {
        const CWand* pWand = dynamic_cast<const CWand*>(pOeffnung->GetTraegerObjekt());
        const CGeschoss* pGeschoss = pWand ? pWand->GetGeschoss() : nullptr;
        // A door counts even when it does not lie in a wall's carrier plane, but its owner must be
        // a wall with a storey.
        if (!pGeschoss || !(pOeffnung->IsTuer() || LiegtInWand(*pOeffnung)))
            continue;
        // Only dormer openings are tested against the wall list. For 1 and 2 the wall's own kind
        // decides, so openings of each storey except the roof ground take part, not just those of
        // the lowest framed one.
        const bool bZaehlt = bDachgaupen
                                 ? OeffnungInWaenden(*pOeffnung, waende)
                                 : pGeschoss != pDachgrund && ((m_Bereich == 1 && !pWand->IsInnenWand()) ||
                                                               (m_Bereich == 2 && pWand->IsInnenWand()));
        if (!bZaehlt)
            continue;
        // The two lower corners, at height 0; a corner shared with a neighbouring opening counts once.
        const std::vector<CPunkt> kontur = pOeffnung->GetStoerung()->GetLochKontur();
        for (size_t i = 0; i < 2 && i < kontur.size(); ++i)
        {
            // Dropping the height compares the corners in plan, so openings standing exactly above
            // one another share their places.
            const CPunkt ecke(kontur[i].x, kontur[i].y, 0.0);
            const bool bBekannt =
                std::any_of(ecken.begin(), ecken.end(),
                            [&ecke](const CPunkt& p) { return p.Abstand(ecke) < kZugankerAbstand; });
            if (!bBekannt)
                ecken.push_back(ecke);
        }
    }
    m_Anzahl += static_cast<int>(ecken.size());
    m_bBerechnet = true;
}

void CMEXAWProfil::Berechne()
{
    LoescheMenge();
    for (const CMengenQuellen::SWandProfil& profil : CMengenQuellen::Get().GetWandProfile(m_Wert))
    {
        if (!profil.pKoerper)
            continue;
        const double dRichtung = profil.pTraeger ? profil.pTraeger->GetRichtung() : 0.0;
        // Turning by the negative direction of the carrier plane lays the profile along the x
        // axis, so the box's x extent is its length. A 4 m profile on a plane a quarter turn from
        // x would otherwise show only its thickness there. Without a carrier plane the x axis
        // itself is used.
        const CMatrix rahmen(CPunkt(0.0, 0.0, 1.0), -dRichtung);
        for (int i = 1; i <= profil.pKoerper->GetAnzahlFlaechen(); ++i)
        {
            const CFlaeche* pFlaeche = profil.pKoerper->GetFlaeche(i);
            const CPunkt* pNormale = pFlaeche ? pFlaeche->GetNormale() : nullptr;
            // For zinc flashing, faces with a normal of z 0 stand vertical and are skipped, as are
            // faces without a normal; the other kinds measure each face that exists.
            if (!pFlaeche || (m_Wert == WandZubehoer::Zinkabkantung && (!pNormale || pNormale->z == 0.0)))
                continue;
            const CHuellQuader quader(*pFlaeche, rahmen);
            m_Menge[CMEEintrag::kLaenge] += quader.Maximum.x - quader.Minimum.x;
        }
    }
    m_bBerechnet = true;
}

void CMEXAWZuluftventil::Berechne()
{
    LoescheMenge();
    // The number is taken over as it is; m_Bereich does not narrow it.
    m_Anzahl = CMengenQuellen::Get().GetZuluftventile();
    m_bBerechnet = true;
}

void CMEXFenster::Berechne()
{
    m_Zeilen.LoescheAlle();
    CRefObjectArray<CWand> waende(1);
    // Only variant 2 reads the wall list, so it is not filled for the others.
    if (m_Variante == 2)
        SammleWaende(m_Bereich, false, waende);
    CTypIter<CBaseFenster> fenster;
    for (const CBaseFenster* pFenster = fenster.GetNext(); pFenster; pFenster = fenster.GetNext())
    {
        // Variant 1 does not depend on m_Bereich: it takes roof windows wherever they are and wall
        // windows whose kind is 0. Any variant other than 1 and 2 lists nothing.
        const bool bZaehlt = m_Variante == 2   ? OeffnungInWaenden(*pFenster, waende)
                             : m_Variante == 1 ? pFenster->IsDachFenster() ||
                                                     (LiegtInWand(*pFenster) &&
                                                      CMengenQuellen::Get().GetWandfensterArt(*pFenster) == 0)
                                               : false;
        if (!bZaehlt)
            continue;
        const double dBreite = pFenster->GetStoerung()->GetBreite();
        const double dHoehe = pFenster->GetStoerung()->GetHoehe();
        // The key has whole centimetres while the exact sizes are passed beside it; widths of
        // 1.234 m and 1.236 m both read 123.
        m_Zeilen.AddLaengeVolumen(0.0, dBreite, dHoehe, FensterSchluessel(dBreite, dHoehe));
    }
    m_bBerechnet = true;
}

void CMEXTueren::Berechne()
{
    m_Zeilen.LoescheAlle();
    if (GetBauvorhaben())
    {
        CRefObjectArray<CWand> waende(1);
        SammleWaende(m_Bereich, false, waende);
        // A door without an opening cannot be assigned to a wall and is left out. The sizes come
        // from the door record, not from the opening's outline as for windows.
        for (const CMengenQuellen::STuer& tuer : CMengenQuellen::Get().GetTueren())
            if (tuer.pOeffnung && OeffnungInWaenden(*tuer.pOeffnung, waende))
                m_Zeilen.AddLaengeVolumen(0.0, tuer.dBreite, tuer.dHoehe,
                                          FensterSchluessel(tuer.dBreite, tuer.dHoehe));
    }
    m_bBerechnet = true;
}

void CMEXGefache::Berechne()
{
    LoescheMenge();
    double& dFlaeche = m_Menge[CMEEintrag::kFlaeche];
    CRefObjectArray<CWand> waende(1);
    SammleWaende(m_Bereich, false, waende);
    // For 6 the gross area comes from the dormers, but the wall list is still needed, since the
    // deductions below test members and openings against it.
    if (m_Bereich == 6)
        FuerFachwerkGaupen([&dFlaeche](const CGaupe& gaupe) { dFlaeche += SummeGaupenWaende(gaupe); });
    else
        FuerWaende(waende,
                   [&dFlaeche](CWand& wand)
                   {
                       CSchichten* pSchichten = wand.GetSchichten();
                       // Massive and other construction layers count alike here, unlike in
                       // CMEXKonstruktion.
                       if (const CSchicht* pKonstruktion = pSchichten ? pSchichten->GetSchicht(0) : nullptr)
                           dFlaeche += pKonstruktion->GetFlaeche();
                   });
    // The members' faces towards the wall (face kind 1) are no infill.
    FuerHoelzer(CMassenermittlung::QueryWand(),
                [&dFlaeche, &waende](const CHolz& holz)
                {
                    if (!HolzInWaenden(holz, waende))
                        return;
                    CRefObjectArray<CFlaeche> flaechen(1);
                    holz.GetFlaechenNachArt(flaechen, 1);
                    for (int i = 1; i <= flaechen.GetSize(); ++i)
                        dFlaeche -= flaechen.GetAt(i)->BerechneInhalt();
                });
    // Nor are the openings: their faces parallel to the wall.
    CTypIter<CAuswechslung> oeffnungen;
    for (const CAuswechslung* pOeffnung = oeffnungen.GetNext(); pOeffnung; pOeffnung = oeffnungen.GetNext())
    {
        const CTraegerFlaeche* pWandFlaeche = pOeffnung->GetTraegerFlaeche();
        const CPunkt* pWandNormale = pWandFlaeche ? pWandFlaeche->GetNormale() : nullptr;
        const CAuswechslungsMultiPlane* pKoerper = pOeffnung->GetKoerper();
        // Without the wall's normal or a body there is nothing to compare, so such an opening
        // deducts nothing.
        if (!pWandNormale || !pKoerper || !OeffnungInWaenden(*pOeffnung, waende))
            continue;
        for (int i = 1; i <= pKoerper->GetAnzahlFlaechen(); ++i)
        {
            CFlaeche* pSeite = pKoerper->GetFlaeche(i);
            const CPunkt* pNormale = pSeite ? pSeite->GetNormale() : nullptr;
            // Only faces pointing the same way as the wall match. The opposite face has the
            // reversed normal, a squared difference of 4 for unit normals, so an opening is not
            // deducted twice. No minimum size applies: 20 m² of wall with 4 m² of members and a
            // 0.5 m² opening leaves 15.5.
            if (pNormale && (*pNormale - *pWandNormale).BetragQuadrat() < GeoEps2())
                dFlaeche -= pSeite->BerechneInhalt();
        }
    }
    m_bBerechnet = true;
}
