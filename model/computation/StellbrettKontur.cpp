// The stillage board's frame with its board line, and its pieces between the rafters of the roof
// plane's division (declared in model/roofmembers/Stellbrett.h).
#include "model/roofmembers/Stellbrett.h"

#include "core/ProgramExceptions.h"
#include "geometry/Ebene.h"
#include "geometry/GeradenFunktionen.h"
#include "geometry/NumberFunctions.h"
#include "model/carriers/TraegerArray.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/computation/Teilung.h"
#include "model/computation/TeilungsPosition.h"
#include "model/computation/TeilungsPunkt.h"
#include "model/computation/object/GesamtBerechnung.h"
#include "model/groundplan/Geschoss.h"
#include "model/groundplan/Wandhoehe.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

namespace
{
const CPunkt kLot(0.0, 0.0, 1.0);

// Returns a copy, so a plane's normal or a division's axis passed by reference keeps its own flag.
CPunkt Richtung(const CPunkt& p)
{
    CPunkt r = p;
    r.SetPosition(FALSE);
    return r;
}

CPunkt Ort(const CPunkt& p)
{
    CPunkt r = p;
    r.SetPosition(TRUE);
    return r;
}

// The rafter division of the plane with its pattern; null without, where no board stands.
const CTeilung* SparrenTeilung(const CTraegerFlaeche& flaeche)
{
    const CTeilung* pTeilung = flaeche.GetTeilung();
    return pTeilung && pTeilung->GetMuster() ? pTeilung : nullptr;
}

// The division's entries that carry a member, in their order along its axis.
std::vector<const CTeilungsPosition*> AktiveEintraege(const CTeilung& teilung)
{
    // An entry without a division point counts as carrying a member; only a point that denies it
    // drops the entry. GetNext moves pos on, so the loop head needs no step.
    std::vector<const CTeilungsPosition*> eintraege;
    const CTeilungsListe& liste = teilung.GetPositionen();
    for (POSITION pos = liste.GetHeadPosition(); pos;)
        if (const CTeilungsPosition* pEintrag = liste.GetNext(pos))
            if (const CTeilungsPunkt* pPunkt = pEintrag->GetTeilungsPunkt(); !pPunkt || pPunkt->IstMitHolz())
                eintraege.push_back(pEintrag);
    return eintraege;
}
} // namespace

// Builds the axes first, then a provisional reference point, then the board line. Without a rafter
// division it still answers TRUE but leaves the position without a line, and GetKontur1 then makes
// no pieces.
BOOL CStellbrett::Init_Berechnung(CPunkt& x, CPunkt& y, CPunkt& z, CPunkt& bezug,
                                  const CBasePosition& position)
{
    // The reference cast throws std::bad_cast for a position of another class. The const is
    // dropped because the board line is stored in the position.
    auto& brettPosition =
        const_cast<CStellbrettFlaechenPosition&>(dynamic_cast<const CStellbrettFlaechenPosition&>(position));
    CTraegerFlaeche* pFlaeche = brettPosition.GetTraegerFlaeche();
    m_pTraegerFlaeche = pFlaeche;
    brettPosition.SetzeNurFlaeche(0);
    SetBreite(m_Brettdicke.m_Value);
    m_nEigenschaft = 6;
    if (!pFlaeche)
        return FALSE;
    const double dDachneigung = pFlaeche->GetNeigung();
    CEbene dach;
    pFlaeche->GetEbene(dach);
    x = Richtung(pFlaeche->GetRichtungsvektor());
    x.Normiere();
    switch (m_Neigungsart.m_Value)
    {
    case kRechtwinkligZumDach:
        z = Richtung(dach.GetNormale());
        y = Richtung(z.Kreuzprodukt(x));
        // Up the slope.
        if (y.z < 0.0)
            y = -y;
        break;
    case kFreierWinkel:
        // Tilts z away from the plumb line by the angle. With x = (1, 0, 0), an angle of 0 gives
        // (0, 0, 1) as in the default case, and 30° gives (0, -0.5, 0.866).
        z = Richtung(std::cos(m_Neigung.m_Value) * kLot + std::sin(m_Neigung.m_Value) * x.Kreuzprodukt(kLot));
        y = Richtung(z.Kreuzprodukt(x));
        break;
    default:
        z = Richtung(kLot);
        y = Richtung(z.Kreuzprodukt(x));
        break;
    }
    const CObjKante* pMauer = brettPosition.GetMauerkante();
    if (!pMauer || !pMauer->GetAnfangsPunkt() || !pMauer->GetEndPunkt())
        ThrowNullPointer();
    const CPunkt s0 = Ort(*pMauer->GetAnfangsPunkt());
    const CPunkt s1 = Ort(*pMauer->GetEndPunkt());
    // This point, raised by the storey's lower wall height, stays the reference when there is no
    // division or the planes below share no single point.
    bezug = s0;
    if (const CGeschoss* pGeschoss = CBerechnungsPhasen::Get().GetAktuellesGeschoss())
        if (const CWandhoehe* pHoehe = pGeschoss->GetWandhoehe())
            bezug.z += pHoehe->GetUntereHoehe();

    // The normal is horizontal and square to x, so the plane is vertical and runs along x. The
    // sign of the wall distance picks the side it moves to.
    CEbene wand(s0, Richtung(x.Kreuzprodukt(kLot)));
    wand.VerschiebeNormal(m_Wandabstand.m_Value);
    const CEbene quer(Ort(bezug), x);
    const CEbene a(s0, x);
    const CEbene b(s1, x);
    // Cleared before the exits below, so that a line from an earlier run cannot outlast its
    // division.
    brettPosition.SetBrettkante(nullptr);
    const CTeilung* pTeilung = SparrenTeilung(*pFlaeche);
    if (!pTeilung)
        return TRUE;
    const double dSparrenHoehe = pTeilung->GetMuster()->GetStaerkeMass();
    CEbene unterseite(dach);
    unterseite.VerschiebeNormal(-dSparrenHoehe);

    // The ends are compared only after both intersections succeed, and a line no longer than the
    // tolerance is not stored.
    CPunkt start, ende;
    if (SchnittpunktDreiEbenen(start, wand, a, unterseite) &&
        SchnittpunktDreiEbenen(ende, wand, b, unterseite) && (ende - start).Betrag() > GeoEps())
        brettPosition.SetBrettkante(new CObjKante(Ort(start), Ort(ende)));
    if (CPunkt ursprung; SchnittpunktDreiEbenen(ursprung, wand, quer, unterseite))
    {
        bezug = Ort(ursprung);
        SetzeGesetzt(m_PunktX, ursprung.x);
        SetzeGesetzt(m_PunktY, ursprung.y);
        SetzeGesetzt(m_PunktZ, ursprung.z);
    }
    SetStaerke(StueckHoehe(dSparrenHoehe, dDachneigung));
    return TRUE;
}

// Makes one face for each gap between neighbouring active entries, from the line Init_Berechnung
// stored. TRUE with nothing added is a normal result; FALSE is kept for a position of another
// class.
BOOL CStellbrett::GetKontur1(CTraegerArray& konturFlaechen, CBasePosition& position,
                             const CTraegerArray& /*flaechen*/) const
{
    auto* pPosition = dynamic_cast<CStellbrettFlaechenPosition*>(&position);
    if (!pPosition)
        return FALSE;
    const CObjKante* pBrett = pPosition->GetBrettkante();
    const CTraegerFlaeche* pFlaeche = pPosition->GetTraegerFlaeche();
    if (!pBrett || !pFlaeche)
        return TRUE;
    const CTeilung* pTeilung = SparrenTeilung(*pFlaeche);
    if (!pTeilung)
        return TRUE;
    const CTeilung& teilung = *pTeilung;
    const std::vector<const CTeilungsPosition*> eintraege = AktiveEintraege(teilung);
    if (eintraege.size() < 2)
        return TRUE;
    const CPunkt achse = Richtung(teilung.GetRichtung());
    const CPunkt start = Ort(*pBrett->GetAnfangsPunkt());
    const auto stelle = [&](const CPunkt& p) { return (p - teilung.GetUrsprung()).Skalarprodukt(achse); };
    // The board may run against the axis, so e can be below s. aufBrett steps from start along the
    // axis and stays on the board only while the two are parallel.
    const double s = stelle(start);
    const double e = stelle(Ort(*pBrett->GetEndPunkt()));
    // The point of the board line at the place along the division's axis.
    const auto aufBrett = [&](double t) { return Ort(start + (t - s) * achse); };

    // From the last entry before the board's start to the first one past its end.
    std::size_t nErste = 0;
    // Relies on ascending entries. With entries at 0, 1, 2, 3 and 4 and a board from 1.3 to 2.6,
    // this loop ends at index 1 and the next at index 3, giving two gaps.
    for (std::size_t i = 0; i < eintraege.size(); ++i)
        if (eintraege[i]->GetPosition() < std::min(s, e))
            nErste = i;
    std::size_t nLetzte = eintraege.size() - 1;
    for (std::size_t i = eintraege.size(); i-- > 0;)
        if (eintraege[i]->GetPosition() > std::max(s, e))
            nLetzte = i;
    // A board wholly before the first entry gives 0 and 0, one wholly past the last gives the last
    // index twice; neither has a gap.
    if (nErste >= nLetzte)
        return TRUE;

    const std::array<CPunkt, 4>& rahmen = position.GetRahmen();
    const double dBreite = GetBreiteMass();
    const double dHoehe = GetStaerkeMass();
    for (std::size_t i = nErste; i < nLetzte; ++i)
    {
        const CTeilungsPosition& links = *eintraege[i];
        const CTeilungsPosition& rechts = *eintraege[i + 1];
        // Each end reaches into the rafter by the groove depth. Rafters 0.08 wide at 1.0 and 1.8
        // with a groove of 0.02 give a piece from 1.02 to 1.78.
        CPunkt anfang = aufBrett(links.GetPosition() + links.GetBreite() / 2 - m_Nuttiefe.m_Value);
        CPunkt schluss = aufBrett(rechts.GetPosition() - rechts.GetBreite() / 2 + m_Nuttiefe.m_Value);
        // The face runs along the frame's x, whichever way the division counts.
        if ((schluss - anfang).Skalarprodukt(rahmen[0]) < 0.0)
            std::swap(anfang, schluss);
        pPosition->SetBezugsPunkt(anfang);
        const double dLaenge = (schluss - anfang).Betrag();
        if (dBreite <= GeoEps() || dLaenge <= GeoEps())
            continue;
        // The face lies dHoehe along z from the board line. Its corners go round from p0 along x,
        // then along y, and back.
        const CPunkt p0 = Ort(anfang + dHoehe * rahmen[2]);
        const CPunkt p1 = Ort(p0 + dLaenge * rahmen[0]);
        CRefObjectArray<CObjPunkt> ecken;
        for (const CPunkt& ecke : {p0, p1, Ort(p1 + dBreite * rahmen[1]), Ort(p0 + dBreite * rahmen[1])})
            ecken.Add(new CObjPunkt(ecke));
        if (CRefPointer<CTraegerFlaeche> pStueck = TraegerFlaecheUeber(ecken, *pFlaeche))
            konturFlaechen.Add(pStueck);
    }
    return TRUE;
}
