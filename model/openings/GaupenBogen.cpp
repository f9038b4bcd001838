/*
 * Turns the front arcs of a curved dormer into one run of angle arcs and builds from it the front
 * outline and the faces that join the dormer to the main roof. GaupenBogenListe fetches the arcs
 * of both sides and orders them up the left and down the right. BaueBogenKontur samples that run
 * for the outline, while CBogenDurchdringung walks it in steps and carries each point up to the
 * main roof's profile. Both work in the frame of the roof plane and map their points into the
 * building at the end. Without a usable profile the bodies are emptied and stay empty.
 */
#include "model/openings/GaupenBogen.h"

#include "geometry/NumberFunctions.h"
#include "geometry/ObjPunkt.h"
#include "geometry/Parameter.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/openings/Gaupe.h"
#include "model/openings/GaupenProfil.h"
#include "model/roof/DachflaechenDialogTyp.h"

#include <algorithm>
#include <cmath>

namespace
{
// A slack against rounding when whole steps are counted in a span.
constexpr double kSchrittSpiel = 1e-9;

double InEinerUmdrehung(double dWinkel)
{
    // std::fmod keeps the sign of its argument, so -90 degrees stays negative and needs a turn
    // added to become 270.
    const double d = std::fmod(dWinkel, kZweiPi);
    return d < 0.0 ? d + kZweiPi : d;
}
} // namespace

double SGaupenBogen::GetSpanne() const
{
    const double d = nRichtung > 0 ? dEnde - dAnfang : dAnfang - dEnde;
    // One added turn is enough only for angles that lie within a single turn. Counter-clockwise
    // from 350 to 10 degrees gives -340 and so 20; equal ends give a full turn, not zero.
    return d > 0.0 ? d : d + kZweiPi;
}

SGaupenBogen SGaupenBogen::Umgekehrt() const
{
    SGaupenBogen bogen = *this;
    std::swap(bogen.dAnfang, bogen.dEnde);
    // Ends and sense must change together. From 180 to 90 clockwise becomes 90 to 180
    // counter-clockwise, still 90 degrees; swapping the ends alone would describe the remaining
    // 270.
    bogen.nRichtung = -nRichtung;
    return bogen;
}

double SGaupenBogen::GetX(double dWinkel) const
{
    return dMitteX + dRadius * std::cos(dWinkel);
}

double SGaupenBogen::GetZ(double dWinkel) const
{
    return dMitteZ + dRadius * std::sin(dWinkel);
}

std::vector<double> AbtastWinkel(const SGaupenBogen& bogen)
{
    // The slack keeps a span that rounding has left just under a whole number of steps from losing
    // one.
    const int n = static_cast<int>(std::floor(bogen.GetSpanne() / kBogenSchritt + kSchrittSpiel));
    if (n == 0)
        return {InEinerUmdrehung(bogen.dAnfang)};
    std::vector<double> winkel;
    // The start of the last whole step is the last angle before the end, so the final gap can be
    // longer than a step: a span of 12 degrees gives 0, 5 and 12.
    for (int k = 0; k < n; ++k)
        winkel.push_back(InEinerUmdrehung(bogen.dAnfang + bogen.nRichtung * k * kBogenSchritt));
    winkel.push_back(InEinerUmdrehung(bogen.dEnde));
    return winkel;
}

std::vector<double> SchrittWinkel(const SGaupenBogen& bogen)
{
    const double dSpanne = bogen.GetSpanne();
    // Rounded up, unlike in AbtastWinkel, so no step is longer than 5 degrees: a span of 12 gives
    // 0, 5, 10 and 12. The slack avoids a sliver step at the end, and the minimum of 1 leaves even
    // a tiny arc one step.
    const int n = std::max(1, static_cast<int>(std::ceil(dSpanne / kBogenSchritt - kSchrittSpiel)));
    std::vector<double> winkel;
    for (int k = 0; k < n; ++k)
        winkel.push_back(bogen.dAnfang + bogen.nRichtung * k * kBogenSchritt);
    // Taken from the span and not from dEnde, so the angles keep running one way across the full
    // turn. Gehe halves between neighbours and would land on the far side of the circle between
    // 355 and 0.
    winkel.push_back(bogen.dAnfang + bogen.nRichtung * dSpanne);
    return winkel;
}

SGaupenBogen AlsWinkelBogen(const SFrontBogen& bogen)
{
    const double r = bogen.dRadius;
    const auto winkel = [&](double dHoehe)
    {
        // The arcsine takes only -1 to 1, hence the clamp; a radius of zero counts as the height
        // of the centre. With radius 2, centre height 1 and height 2, s is 0.5: 30 degrees on the
        // right, 150 on the left.
        const double s = r > 0.0 ? std::clamp((dHoehe - bogen.mitte.z) / r, -1.0, 1.0) : 0.0;
        return InEinerUmdrehung(bogen.bSeite ? kPi - std::asin(s) : std::asin(s));
    };
    // Rising, the left side of a circle turns clockwise, the right one counter-clockwise.
    return {bogen.mitte.x, bogen.mitte.z, r, winkel(bogen.dVon), winkel(bogen.dBis), bogen.bSeite ? -1 : 1};
}

SFrontBogenUmgebung BogenUmgebung(const CGaupe& gaupe, const CGaupenProfil& profil)
{
    const CGaupe::SDachUnterGaupe dach = gaupe.GetDachUnterGaupe();
    SFrontBogenUmgebung u;
    u.dGeschossHoehe = dach.dGeschossHoehe;
    u.dDachNeigung = dach.dNeigung;
    u.dDachBezugsHoehe = dach.dBezugsHoehe;
    // Only the address is kept, so the profile has to outlive the returned value.
    u.pProfil = &profil;
    return u;
}

std::vector<SGaupenBogen> GaupenBogenListe(const CGaupe& gaupe, const SFrontBogenUmgebung& umgebung, double d)
{
    std::vector<SFrontBogen> links, rechts;
    SFrontBogenWahl wahl;
    // The same selection serves both calls; only the side switch changes between them.
    wahl.bSeite = TRUE;
    BerechneFrontBogen(links, gaupe, &umgebung, d, wahl);
    wahl.bSeite = FALSE;
    BerechneFrontBogen(rechts, gaupe, &umgebung, d, wahl);
    std::vector<SGaupenBogen> liste;
    for (const SFrontBogen& bogen : links)
        if (bogen.bGueltig)
            liste.push_back(AlsWinkelBogen(bogen));
    // Right arcs a, b from the foot up are listed as b turned, then a turned, so the run goes on
    // downwards from where the left side ended.
    for (auto it = rechts.rbegin(); it != rechts.rend(); ++it)
        if (it->bGueltig)
            liste.push_back(AlsWinkelBogen(*it).Umgekehrt());
    return liste;
}

// ----- The penetration of the main roof

CBogenDurchdringung::CBogenDurchdringung(const CGaupenProfil& profil, double dGeschossHoehe, double dSteigung,
                                         double y0, const CAffineAbbildung& M)
    : m_Profil(profil), m_dGeschossHoehe(dGeschossHoehe), m_dSteigung(dSteigung), m_y0(y0), m_Rahmen(M)
{
}

bool CBogenDurchdringung::Punkt(const SGaupenBogen& bogen, double e, SSchritt& schritt) const
{
    const double x = bogen.GetX(e), z = bogen.GetZ(e);
    CGaupenProfil::SEcke treffer{};
    // The profile counts heights from the storey height, so it is taken off for the query and
    // added again to the roof point. The x stays the same, as the line runs straight up the roof.
    if (!m_Profil.LinieTrifft(m_y0, z - m_dGeschossHoehe, m_dSteigung, treffer, &schritt.nAbschnitt))
        return false;
    schritt.arc = CPunkt(x, m_y0, z);
    schritt.dach = CPunkt(x, treffer.dAbstand, treffer.dHoehe + m_dGeschossHoehe);
    return true;
}

template <class Senke> void CBogenDurchdringung::Gehe(const SGaupenBogen& bogen, Senke&& senke) const
{
    const std::vector<double> winkel = SchrittWinkel(bogen);
    for (std::size_t i = 0; i + 1 < winkel.size(); ++i)
    {
        SSchritt p1{}, p2{};
        // A step with an end that does not meet the roof is dropped whole, not shortened.
        if (!Punkt(bogen, winkel[i], p1) || !Punkt(bogen, winkel[i + 1], p2))
            continue;
        if (p1.nAbschnitt == p2.nAbschnitt)
        {
            senke(p1, p2, nullptr);
            continue;
        }
        double a = winkel[i], b = winkel[i + 1];
        // Throughout, a lies in the section of p1 and b outside it; a point that misses the roof
        // counts as outside. Thirty halvings bring 5 degrees down to about 5e-9.
        for (int k = 0; k < 30; ++k)
        {
            const double m = 0.5 * (a + b);
            SSchritt pm{};
            if (Punkt(bogen, m, pm) && pm.nAbschnitt == p1.nAbschnitt)
                a = m;
            else
                b = m;
        }
        SSchritt pm{};
        // If the point at the change meets no roof, the step is passed on undivided although its
        // ends lie in different sections.
        if (Punkt(bogen, 0.5 * (a + b), pm))
            senke(p1, p2, &pm);
        else
            senke(p1, p2, nullptr);
    }
}

void CBogenDurchdringung::AddFlaechen(const SGaupenBogen& bogen, CMultiPlane& koerper) const
{
    const auto flaeche = [&](std::initializer_list<CPunkt> ecken)
    {
        CRefObjectArray<CObjPunkt> punkte;
        for (const CPunkt& p : ecken)
        {
            const CPunkt q = m_Rahmen.GetBild(p);
            // Where the arc stands on the roof its point and its roof point are one.
            if (punkte.GetSize() == 0 || !(q == *punkte.GetAt(punkte.GetUpperBound())))
                punkte.Add(new CObjPunkt(q));
        }
        // The face closes by itself, so a last point equal to the first is dropped. With a radius
        // of zero both arc points fall together and so do both roof points; two points are left
        // and no face is made.
        if (punkte.GetSize() > 1 && *punkte.GetAt(punkte.m_nBase) == *punkte.GetAt(punkte.GetUpperBound()))
            punkte.RemoveAt(punkte.GetUpperBound());
        if (punkte.GetSize() >= 3)
            koerper.AddFlaecheAusPunkten(punkte, TRUE);
    };
    Gehe(bogen,
         [&](const SSchritt& p1, const SSchritt& p2, const SSchritt* pMitte)
         {
             if (!pMitte)
                 return flaeche({p2.arc, p2.dach, p1.dach, p1.arc});
             // Both halves run in the same order as an undivided step and share the edge at the
             // split, so the faces turn the same way round.
             flaeche({pMitte->arc, pMitte->dach, p1.dach, p1.arc});
             flaeche({p2.arc, p2.dach, pMitte->dach, pMitte->arc});
         });
}

void CBogenDurchdringung::AddDachPunkte(const SGaupenBogen& bogen,
                                        std::vector<std::vector<CPunkt>>& abschnitte) const
{
    const auto add = [&](int nAbschnitt, const CPunkt& p)
    {
        if (nAbschnitt >= 0 && nAbschnitt < static_cast<int>(abschnitte.size()))
            abschnitte[static_cast<std::size_t>(nAbschnitt)].push_back(m_Rahmen.GetBild(p));
    };
    Gehe(bogen,
         [&](const SSchritt& p1, const SSchritt& p2, const SSchritt* pMitte)
         {
             // The first roof point is added only to an empty list, because later steps begin
             // where the one before ended. The range is tested before the list is read.
             if (p1.nAbschnitt >= 0 && p1.nAbschnitt < static_cast<int>(abschnitte.size()) &&
                 abschnitte[static_cast<std::size_t>(p1.nAbschnitt)].empty())
                 add(p1.nAbschnitt, p1.dach);
             if (pMitte)
             {
                 // The split point ends one section and opens the next: after a, b in section 0, a
                 // split step to c leaves a, b, m there and m, c in section 1.
                 add(p1.nAbschnitt, pMitte->dach);
                 add(p2.nAbschnitt, pMitte->dach);
             }
             add(p2.nAbschnitt, p2.dach);
         });
}

// ----- The dormer's curved front and penetration bodies

namespace
{
// The main roof's profile under a curved dormer with its arc dimension; none for another kind or
// without a constructed roof plane under it.
std::optional<CGaupenProfil> BogenProfil(const CGaupe& gaupe)
{
    if (!gaupe.IsBogenGaupe() || gaupe.m_dBogenmass < GeoEps())
        return std::nullopt;
    return gaupe.GetHauptProfil();
}

// Adds to the body without emptying it; an outline of fewer than three points adds nothing.
void FrontflaecheIn(const CGaupe& gaupe, CTraegerMultiPlane& koerper)
{
    std::vector<CPunkt> kontur;
    gaupe.BaueBogenKontur(kontur, FALSE);
    CRefObjectArray<CObjPunkt> punkte;
    for (const CPunkt& p : kontur)
        punkte.Add(new CObjPunkt(p));
    if (punkte.GetSize() < 3)
        return;
    if (CTraegerFlaeche* pFlaeche = koerper.AddFlaeche(punkte, TRUE))
    {
        pFlaeche->SetArt(0, CTraegerFlaeche::kArtGaupenFront);
        pFlaeche->SetKennungsObjekt(gaupe.GetHausseite(1));
    }
}

// Empties the body, made first when the dormer has none.
CTraegerMultiPlane& Geleert(CRefPointer<CTraegerMultiPlane>& pKoerper)
{
    if (!pKoerper)
        pKoerper = new CTraegerMultiPlane;
    pKoerper->RemoveAll();
    return *pKoerper;
}
} // namespace

CAffineAbbildung CGaupe::GetDachRahmen() const
{
    CDachflaechenDialogTyp* pDachflaeche = GetDachflaechenPtr();
    if (!pDachflaeche)
        return CAffineAbbildung();
    const double a = pDachflaeche->GetAbsolutenWinkel();
    CPunkt ursprung = pDachflaeche->GetC();
    // With the origin at height zero, heights in the frame are heights in the building.
    ursprung.z = 0.0;
    return CAffineAbbildung(CPunkt(std::cos(a), std::sin(a), 0.0), CPunkt(-std::sin(a), std::cos(a), 0.0),
                            &ursprung);
}

double CGaupe::GetBogenSteigung() const
{
    switch (m_Art.m_Value)
    {
    case kFledermaus:
        return m_Neigung;
    case kOchsenauge:
        return std::atan2(std::fabs(m_dPlanTiefe) > GeoEps() ? (m_Hoehe - m_dBasishoehe) / m_dPlanTiefe : 0.0,
                          1.0);
    default:
        return 0.0;
    }
}

// Collects the outline from the left foot over the arcs to the right foot and hands it out
// reversed, which is counter-clockwise with x to the right and z up. Without a profile the list
// comes back empty.
void CGaupe::BaueBogenKontur(std::vector<CPunkt>& punkte, BOOL bFuesseAufNull) const
{
    punkte.clear();
    const std::optional<CGaupenProfil> profil = BogenProfil(*this);
    if (!profil)
        return;
    const double eps = GeoEps();
    const double S = GetDachUnterGaupe().dGeschossHoehe, L = m_Abstand, P = m_Versatz, B = m_Breite;
    const bool bFledermaus = m_Art.m_Value == kFledermaus;
    const double v = bFledermaus && m_TrapezLaenge > eps ? double(m_TrapezLaenge) : 0.0;
    double rP = 0.0;
    profil->AbstandZuHoehe(P, rP);
    // The feet stand at the storey height or on the main roof, rP above it at the front's
    // distance.
    const double zFuss = bFuesseAufNull ? S : S + rP;
    const double zPfette = S + m_Hoehenversatz;
    // The bat kind's arcs begin and end on the roof.
    const bool bFuesse = !bFledermaus || bFuesseAufNull;

    std::vector<CPunkt> lokal;
    if (bFuesse)
    {
        lokal.emplace_back(L - v, P, zFuss);
        if (std::fabs(m_SeitenMass[1]) > eps)
            lokal.emplace_back(L - v, P, zPfette);
    }
    // The arcs are worked out at the distance less m_SeitenMass[1], but their points are set into
    // the front plane at P.
    for (const SGaupenBogen& bogen :
         GaupenBogenListe(*this, BogenUmgebung(*this, *profil), P - m_SeitenMass[1]))
        for (const double e : AbtastWinkel(bogen))
            lokal.emplace_back(bogen.GetX(e), P, bogen.GetZ(e));
    if (bFuesse)
    {
        if (std::fabs(m_SeitenMass[2]) > eps)
            lokal.emplace_back(L + B + v, P, zPfette);
        lokal.emplace_back(L + B + v, P, zFuss);
    }
    const CAffineAbbildung M = GetDachRahmen();
    for (auto it = lokal.rbegin(); it != lokal.rend(); ++it)
        punkte.push_back(M.GetBild(*it));
}

void CGaupe::BaueFrontflaeche()
{
    FrontflaecheIn(*this, Geleert(m_pUmrissKoerper));
}

void CGaupe::KonstruiereBogenWaende(CTraegerMultiPlane& koerper)
{
    // Here the body is the caller's and keeps the faces it has; BaueFrontflaeche empties its own
    // first.
    FrontflaecheIn(*this, koerper);
}

void CGaupe::BaueBogenDurchdringung()
{
    CTraegerMultiPlane& koerper = Geleert(m_pBogenKoerper);
    const std::optional<CGaupenProfil> profil = BogenProfil(*this);
    if (!profil)
        return;
    // This walk is set forward by m_SeitenMass[0], the outline by m_SeitenMass[1]: an offset of
    // 1.0 and a measure of 0.3 start it at 0.7.
    const double y0 = m_Versatz - m_SeitenMass[0];
    const CAffineAbbildung M = GetDachRahmen();
    const CBogenDurchdringung durchdringung(*profil, GetDachUnterGaupe().dGeschossHoehe, GetBogenSteigung(),
                                            y0, M);
    for (const SGaupenBogen& bogen : GaupenBogenListe(*this, BogenUmgebung(*this, *profil), y0))
        durchdringung.AddFlaechen(bogen, koerper);
}

// Returns the dormer's own body, never null; it is empty when there is no profile. The next call
// refills the same body.
CTraegerMultiPlane* CGaupe::BaueBogenKoerperSchicht()
{
    // The roof layers lay no level on the dormers' roof planes yet: the layered roof under the
    // dormer is the main roof itself.
    CTraegerMultiPlane& koerper = Geleert(m_pBogenKoerper2);
    const std::optional<CGaupenProfil> profil = BogenProfil(*this);
    if (!profil)
        return &koerper;
    const double S = GetDachUnterGaupe().dGeschossHoehe;
    const double y0 = m_Versatz - m_SeitenMass[0];
    const CAffineAbbildung M = GetDachRahmen();
    const CBogenDurchdringung durchdringung(*profil, S, GetBogenSteigung(), y0, M);
    for (const SGaupenBogen& bogen : GaupenBogenListe(*this, BogenUmgebung(*this, *profil), y0))
        durchdringung.AddFlaechen(bogen, koerper);
    // The bat kind's flat top, from its front line up to the layered roof.
    CGaupenProfil::SEcke treffer{};
    const double P = m_Versatz, L = m_Abstand, B = m_Breite;
    const double z0 = m_dBasishoehe + S;
    // The top is a rectangle between the front line and the place where a line at the dormer's
    // pitch meets the roof; with no width or no meeting point it is left out.
    if (m_Art.m_Value == kFledermaus && std::fabs(B) > GeoEps() &&
        profil->LinieTrifft(P, z0 - S, m_Neigung, treffer))
    {
        CRefObjectArray<CObjPunkt> punkte;
        for (const CPunkt& p :
             {CPunkt(L, P, z0), CPunkt(L + B, P, z0), CPunkt(L + B, treffer.dAbstand, treffer.dHoehe + S),
              CPunkt(L, treffer.dAbstand, treffer.dHoehe + S)})
            punkte.Add(new CObjPunkt(M.GetBild(p)));
        koerper.AddFlaecheAusPunkten(punkte, TRUE);
    }
    return &koerper;
}

// Leaves the layered body alone; that one is built only by BaueBogenKoerperSchicht.
void CGaupe::AktualisiereBoegen()
{
    BaueFrontflaeche();
    BaueBogenDurchdringung();
}
