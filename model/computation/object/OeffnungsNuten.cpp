// The grooves and slots that the frames of windows and doors ask of the studs beside them and of
// the logs around them, renewed with the automatic machinings.
#include "model/computation/object/HolzSeiten.h"

#include "geometry/Ebene.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/computation/TeilungsPosition.h"
#include "model/computation/driver/Abarbeitung.h"
#include "model/computation/object/GesamtBerechnung.h"
#include "model/machining/NutenFalzen.h"
#include "model/machining/Schlitzen.h"
#include "model/members/Holz.h"
#include "model/openings/Auswechslung.h"
#include "model/openings/AuswechslungsMakro.h"
#include "model/openings/Stoerung.h"

#include <algorithm>
#include <cmath>

namespace
{
// Below it a direction looks along no face.
constexpr double kMindestAnteil = 0.01;
// How near a log's end must come to an opening's side to be slotted.
constexpr double kSchlitzAbstand = 0.01;

// The opening's measures with its reference point in world coordinates placed on the plane: dropped
// plumb onto it, or square onto a plane that stands vertical.
bool OeffnungsMasse(const CAuswechslung& oeffnung, const CTraegerFlaeche& flaeche, CPunkt& e, double& dBreite,
                    double& dHoehe)
{
    // The opening's reference point goes into e, which serves the callers as the opening's lower
    // corner: they add dHoehe to its z for the upper edge, and the log routine adds dBreite along
    // the plane's direction for the far side.
    const CStoerung& stoerung = *oeffnung.GetStoerung();
    if (!stoerung.ProjiziereBezugspunkt(e, &flaeche))
        flaeche.ProjiziereSenkrecht(e);
    dBreite = stoerung.GetBreite();
    dHoehe = stoerung.GetHoehe();
    return true;
}

} // namespace

// Picks the face whose outward axis has the largest dot product with d. The comparison is strict,
// so on a tie the face tried first stays: y before z before x. With d = (0, 0, 1) and the member's
// z axis pointing up, y gives 0, z gives 1 and wins as kSeiteOben. d is not normalised here, so
// the threshold applies to its length as well.
int GetSeiteZuRichtung(const CHolz& holz, const CPunkt& d)
{
    double dBest = kMindestAnteil;
    int nSeite = kSeiteKeine;
    CPunkt x;
    CPunkt y;
    CPunkt z;
    holz.GetRichtungen(x, y, z);
    // Each axis in turn, the positive face before the negative one.
    const struct
    {
        const CPunkt& achse;
        int nPlus;
        int nMinus;
    } achsen[] = {
        {y, kSeiteLinks, kSeiteRechts}, {z, kSeiteOben, kSeiteUnten}, {x, kSeiteEnde, kSeiteAnfang}};
    for (const auto& achse : achsen)
    {
        const double g = d.Skalarprodukt(achse.achse);
        if (g > dBest)
        {
            dBest = g;
            nSeite = achse.nPlus;
        }
        if (-g > dBest)
        {
            dBest = -g;
            nSeite = achse.nMinus;
        }
    }
    if (nSeite != kSeiteKeine)
        return nSeite;
    // Reached only when no axis passed the threshold, so dBest still holds kMindestAnteil. The
    // body's own faces are then compared by normal, with the first face of each kind standing for
    // that kind; kSeiteKeine remains if none of them passes either.
    for (int nArt = kSeiteOben; nArt <= kSeiteEnde; ++nArt)
    {
        CRefObjectArray<CFlaeche> flaechen{1};
        if (holz.GetFlaechenNachArt(flaechen, nArt) == 0)
            continue;
        const CPunkt* pNormale = flaechen.GetAt(flaechen.m_nBase)->GetNormale();
        if (pNormale && d.Skalarprodukt(*pNormale) > dBest)
        {
            dBest = d.Skalarprodukt(*pNormale);
            nSeite = nArt;
        }
    }
    return nSeite;
}

// Works from the stud's position, not from its geometry: an opening counts if this position is its
// first or second side position. Each such opening then has its groove set or deleted according to
// the macro's switch for that side.
void CGesamtBerechnung::StielOeffnungsNuten(CHolz& stiel)
{
    const CTeilungsPosition* pPosition = KindCast<CTeilungsPosition>(stiel.GetPosition());
    if (!pPosition)
        return;
    const auto oeffnungen =
        SammleImSpeicher<CAuswechslung>(FALSE,
                                        [&](const CAuswechslung& oeffnung) {
                                            return oeffnung.GetSeitenPosition(TRUE) == pPosition ||
                                                   oeffnung.GetSeitenPosition(FALSE) == pPosition;
                                        });
    for (const CPtr<CAuswechslung>& pOeffnung : oeffnungen)
    {
        if (!pOeffnung)
            continue;
        // If one position stands on both sides, the first side wins and the second side's switch
        // is not read.
        const BOOL bErste = pOeffnung->GetSeitenPosition(TRUE) == pPosition;
        const CTraegerFlaeche* pFlaeche = stiel.GetTraegerFlaeche();
        CAuswechslungsMakro* pMakro = pOeffnung->GetMakro();
        if (!pFlaeche || !pMakro)
            continue;
        // The face that looks into the opening.
        const CPunkt r = pFlaeche->GetRichtungsvektor();
        const int nSeite = GetSeiteZuRichtung(stiel, bErste ? r : -r);
        // A switch at 0 deletes the groove instead of just skipping it, so one made while the
        // switch was on does not stay behind.
        if ((bErste ? pMakro->m_ErsteSeite : pMakro->m_ZweiteSeite).m_Value == 0)
        {
            LoescheNutAnAuswechslung(&stiel, nSeite, pMakro);
            continue;
        }
        CNuten_Falzen_Auswechslung* pNut = NutAnAuswechslung(&stiel, nSeite, pMakro, Double(0.0));
        CPunkt e;
        double dBreite = 0.0;
        double dHoehe = 0.0;
        if (!pNut || !OeffnungsMasse(*pOeffnung, *pFlaeche, e, dBreite, dHoehe))
            continue;
        const double dVersatz = pMakro->m_NutVersatz.m_Value;
        CPunkt x;
        stiel.GetRichtungX(x);
        // The groove covers the opening's height plus the offset at both ends. With x pointing up,
        // a height of 2.00 and an offset of 0.02, it runs from 0.02 below e to 2.02 above it, 2.04
        // in all.
        pNut->SetEndpunkte(e - dVersatz * x, (e + CPunkt(0.0, 0.0, dHoehe)) + dVersatz * x);
    }
}

// Treats each opening of the log's wall in one of two ways: a log that ends at the opening's side
// gets a slot in that end, any other log may get a groove in its top or bottom face where the
// opening's lower or upper edge passes through its height.
void CGesamtBerechnung::BlockbohlenOeffnungen(CHolz& bohle)
{
    const CTraegerFlaeche* pFlaeche = bohle.GetTraegerFlaeche();
    // Called ahead of the checks below, so it also runs for a log that returns early.
    LoescheAlleNutenAnAuswechslung(&bohle);
    const CWand* pWand = bohle.GetWand();
    // A log without body has no ends or faces to machine.
    if (!pFlaeche || !pWand || !bohle.GetKoerper())
        return;
    CPunkt a;
    CPunkt b;
    bohle.HuellKoerper(a, b);
    const CPunkt r = pFlaeche->GetRichtungsvektor();
    CPunkt x;
    bohle.GetRichtungX(x);
    const auto oeffnungen =
        SammleImSpeicher<CAuswechslung>(FALSE, [&](const CAuswechslung& oeffnung)
                                        { return oeffnung.GetWand() == pWand && oeffnung.GetStoerung(); });
    for (const CPtr<CAuswechslung>& pOeffnung : oeffnungen)
    {
        CAuswechslungsMakro* pMakro = pOeffnung ? pOeffnung->GetMakro() : nullptr;
        CPunkt e;
        double dBreite = 0.0;
        double dHoehe = 0.0;
        // Without its macro an opening asks for no slot and no groove.
        if (!pMakro || !OeffnungsMasse(*pOeffnung, *pFlaeche, e, dBreite, dHoehe))
            continue;
        const CPunkt eOben = e + CPunkt(0.0, 0.0, dHoehe);
        const CPunkt eFern = e + dBreite * r;
        // Both ends of the hull must lie within the opening's height, limits included, before the
        // log can count as ending at its side.
        const bool bAInnen = e.z <= a.z && a.z <= eOben.z;
        const bool bBInnen = e.z <= b.z && b.z <= eOben.z;
        // The log's start against the opening's second side, its end against the first.
        const double d1 = std::fabs(CEbene(a, r).Abstand(eFern));
        const double d2 = std::fabs(CEbene(b, r).Abstand(e));
        // The nearer end decides, and the start wins a tie. With r along x and an opening from 2.0
        // to 3.0, a log from 3.0 to 6.0 has d1 = 0 and d2 = 4: its start is taken, and with it the
        // switch of the second side.
        const bool bAnfang = d1 <= d2;
        const double dAbstand = bAnfang ? d1 : d2;
        const int nSchalter = (bAnfang ? pMakro->m_ZweiteSeite : pMakro->m_ErsteSeite).m_Value;
        if (bAInnen && bBInnen && dAbstand <= kSchlitzAbstand && nSchalter != 0)
        {
            const CRefPointer<CSchlitzen_Blockbohle> pSchlitz(
                new CSchlitzen_Blockbohle(bohle, *pOeffnung, bAnfang ? kSeiteAnfang : kSeiteEnde, TRUE));
            // A slotted log gets no groove from the same opening.
            continue;
        }
        const double dUnten = std::min(a.z, b.z);
        const double dOben = std::max(a.z, b.z);
        const bool bUnterDerOeffnung = dUnten <= e.z && e.z <= dOben;
        const bool bUeberDerOeffnung = dUnten <= eOben.z && eOben.z <= dOben;
        CNuten_Falzen_Auswechslung* pNut = nullptr;
        const int nOben = GetSeiteZuRichtung(bohle, CPunkt(0.0, 0.0, 1.0));
        // The value handed over is how far the log reaches past the opening's lower edge: a log
        // from 0.80 to 1.00 with the edge at 0.90 gives 0.10, and an edge level with the log's top
        // gives 0. If the edge misses the log or the switch is 0, the groove is deleted.
        if (bUnterDerOeffnung && pMakro->m_Unten.m_Value != 0)
            pNut = NutAnAuswechslung(&bohle, nOben, pMakro, Double(dOben - e.z));
        else
            LoescheNutAnAuswechslung(&bohle, nOben, pMakro);
        const int nUnten = GetSeiteZuRichtung(bohle, CPunkt(0.0, 0.0, -1.0));
        // The mirrored case at the upper edge, measured from the log's underside: an edge at 2.10
        // and a log from 2.00 to 2.20 give 0.10.
        if (bUeberDerOeffnung && pMakro->m_Oben.m_Value != 0)
            pNut = NutAnAuswechslung(&bohle, nUnten, pMakro, Double(eOben.z - dUnten));
        else
            LoescheNutAnAuswechslung(&bohle, nUnten, pMakro);
        if (pNut)
        {
            const double dVersatz = pMakro->m_NutVersatz.m_Value;
            pNut->SetEndpunkte(e - dVersatz * x, eFern + dVersatz * x);
        }
    }
}
