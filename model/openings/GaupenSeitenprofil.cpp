// What a dormer hands the roof intersection for its sides: a profile by kind and side (from the
// dormer's measures, or from a plane through three points of its wings), the upright gable of a
// side that gets no profile, and the main roof's section at the dormer's foot as its back.
//
// The measures are taken in the frame of the roof plane under the dormer: x along its eaves from
// its eaves origin, y square to them into the roof, z up from the storey height. A profile runs in
// the vertical plane square to its side, its x axis into the dormer; the overhang of a side is a
// level ledge in front of the side's line, so that the side's plane passes its eaves height at the
// ledge's outer end.
#include "model/openings/Gaupe.h"

#include "geometry/AffineAbbildung.h"
#include "geometry/Ebene.h"
#include "geometry/NumberFunctions.h"
#include "geometry/Parameter.h"
#include "model/roof/3DProfil.h"
#include "model/roof/Ausmittlung.h"
#include "model/roof/KonstruktionsDachflaechenDialogTyp.h"

#include <cmath>

namespace
{
// The unit vector of a plan angle.
CPunkt PlanRichtung(double dWinkel)
{
    CPunkt r(std::cos(dWinkel), std::sin(dWinkel), 0.0);
    r.SetPosition(FALSE);
    return r;
}

// The dormer's roof frame (CGaupe::GetDachRahmen) with its eaves angle and the storey height.
class CDachRahmen
{
public:
    CDachRahmen(const CGaupe& gaupe, CDachflaechenDialogTyp& dach, double dGeschossHoehe)
        : m_dAlpha(dach.GetAbsolutenWinkel()), m_dGeschossHoehe(dGeschossHoehe),
          m_Abbildung(gaupe.GetDachRahmen())
    {
    }
    double Alpha() const { return m_dAlpha; }
    double S() const { return m_dGeschossHoehe; }
    const CAffineAbbildung& Abbildung() const { return m_Abbildung; }
    CPunkt M(double x, double y, double z) const { return m_Abbildung.GetBild(CPunkt(x, y, z)); }
    CPunkt M(const CPunkt& lokal) const { return m_Abbildung.GetBild(lokal); }

private:
    double m_dAlpha;
    double m_dGeschossHoehe;
    CAffineAbbildung m_Abbildung;
};

// A side's profile: started for the side, its segments, anchored at a building point towards a
// plan angle.
class CSeitenprofil
{
public:
    CSeitenprofil(C3DProfil& profil, CKennungsObject* pSeite) : m_Profil(profil), m_pSeite(pSeite)
    {
        profil.GetKurve()->Leeren(pSeite);
    }
    void Segment(double dWinkel, double dLaenge)
    {
        m_Profil.GetKurve()->AddPolar(dWinkel, dLaenge, m_pSeite);
    }
    // The level ledge of an overhang u, outwards for a positive one; none within the tolerance.
    void Ueberstand(double u)
    {
        if (std::fabs(u) > GeoEps())
            Segment(u > 0.0 ? kPi : 0.0, std::fabs(u));
    }
    void Verankere(const CPunkt& punkt, double dRichtung)
    {
        const CPunkt richtung = PlanRichtung(dRichtung);
        m_Profil.SetLage(&punkt, &richtung);
    }

private:
    C3DProfil& m_Profil;
    CKennungsObject* m_pSeite;
};
} // namespace

CGaupe::SEingabeMasse CGaupe::GetEingabeMasse() const
{
    SEingabeMasse m;
    m.L = m_Abstand;
    m.P = m_Versatz;
    m.B = m_Breite;
    m.B2 = m_Breite2;
    m.c = (m.B - m.B2) / 2;
    m.T = m_dPlanTiefe;
    m.Z0 = m_dBasishoehe;
    m.H = m_Hoehe;
    m.HW = m_WalmFussHoehe;
    m.F = m_TrapezLaenge;
    m.U1 = m_SeitenMass[0];
    m.U4 = m_SeitenMass[1];
    m.U2 = m_SeitenMass[2];
    m.phi = m_Neigung;
    m.psi = m_Walmwinkel;
    return m;
}

double CGaupe::DachHoehe(double y) const
{
    double dHoehe = 0.0;
    if (const std::optional<CGaupenProfil> profil = GetHauptProfil())
        profil->AbstandZuHoehe(y, dHoehe);
    return dHoehe;
}

BOOL CGaupe::GetFluegelEbene(BOOL bRechts, CPunkt& fuss, CEbene& ebene) const
{
    const SEingabeMasse m = GetEingabeMasse();
    const double eps = GeoEps();
    const double l1 = std::fabs(m.T) > eps ? (m.c + m.F) * m.U1 / m.T : 0.0;
    const double l2 = std::fabs(m.T) > eps ? m.c * m.U1 / m.T : 0.0;
    const double yVorne = m.P - m.U1;
    const double rVorne = DachHoehe(yVorne);
    if (!bRechts)
    {
        const CPunkt A(m.L - m.F - l1, yVorne, rVorne), C(m.L - l2, yVorne, m.Z0),
            K(m.L + m.c, m.P + m.T, m.H);
        fuss = A;
        ebene = CEbene(A, C - A, K - C);
    }
    else
    {
        const CPunkt A(m.L + m.B + m.F + l1, yVorne, rVorne), C(m.L + m.B + l2, yVorne, m.Z0),
            K(m.L + m.B - m.c, m.P + m.T, m.H);
        fuss = A;
        ebene = CEbene(A, C - A, C - K);
    }
    return ebene.IsValid();
}

BOOL CGaupe::GetOchsenaugenEbene(BOOL bRechts, CPunkt& fuss, CEbene& ebene) const
{
    const SEingabeMasse m = GetEingabeMasse();
    const double S = GetGeschossHoehe();
    const double yVorne = m.P - m.U1;
    const CPunkt A(bRechts ? m.L + m.B : m.L, yVorne, DachHoehe(yVorne) + S);
    const CPunkt C(m.L + m.B / 2, yVorne, m.Z0 + S), K(m.L + m.B / 2, m.P + m.T, m.H + S);
    fuss = A;
    ebene = bRechts ? CEbene(A, C - A, C - K) : CEbene(A, C - A, K - C);
    return ebene.IsValid();
}

BOOL CGaupe::GetFluegelEbenen(CEbene& links, CEbene& rechts) const
{
    CDachflaechenDialogTyp* pDach = GetDachflaechenPtr();
    if (!pDach || !IsSchleppFamilie(m_Art.m_Value))
        return FALSE;
    const CAffineAbbildung abbildung = CDachRahmen(*this, *pDach, GetGeschossHoehe()).Abbildung();
    CPunkt fuss;
    GetFluegelEbene(FALSE, fuss, links);
    GetFluegelEbene(TRUE, fuss, rechts);
    links.Abbilden(abbildung);
    rechts.Abbilden(abbildung);
    return TRUE;
}

BOOL CGaupe::BaueSeitenprofil(C3DProfil& profil, int nSeite)
{
    CDachflaechenDialogTyp* pDach = GetDachflaechenPtr();
    CKennungsObject* pSeite = GetHausseite(nSeite);
    if (!pDach || !pSeite)
        return FALSE;
    const CDachRahmen rahmen(*this, *pDach, GetGeschossHoehe());
    const SEingabeMasse m = GetEingabeMasse();
    const double a = rahmen.Alpha(), S = rahmen.S();
    const bool bLinks = nSeite == 4, bRechts = nSeite == 2;
    if (nSeite != 1 && !bLinks && !bRechts)
        return FALSE;

    // A plane through three of the wing's points, anchored at its foot.
    const auto ausEbene = [&](BOOL bGueltig, const CPunkt& fuss, const CEbene& ebene, double dHebung)
    {
        if (!bGueltig)
            return FALSE;
        CSeitenprofil seite(profil, pSeite);
        seite.Segment(ebene.GetNeigungswinkel(), 1.0);
        CPunkt anker = rahmen.M(fuss);
        anker.z += dHebung;
        seite.Verankere(anker, a + ebene.GetHorizontalWinkel());
        return TRUE;
    };

    // The front from its line, its overhang's ledge and then the slope at the height given.
    const auto front = [&](double dNeigung, double dHoehe)
    {
        CSeitenprofil seite(profil, pSeite);
        seite.Ueberstand(m.U1);
        seite.Segment(dNeigung, 1.0);
        CPunkt anker = rahmen.M(m.L, m.P, 0.0);
        anker.z = S + dHoehe;
        seite.Verankere(anker, a);
        return TRUE;
    };

    switch (m_Art.m_Value)
    {
    case kSchlepp:
    case kTrapez:
    case kFledermaus:
        if (nSeite == 1)
            return front(m.phi, m.Z0);
        else
        {
            if (m_Art.m_Value == kSchlepp || std::fabs(m.F) < GeoEps())
                return FALSE;
            CPunkt fuss;
            CEbene ebene;
            const BOOL bGueltig = GetFluegelEbene(bRechts, fuss, ebene);
            return ausEbene(bGueltig, fuss, ebene, S);
        }
    case kGiebel:
    case kWalm:
    case kRund:
        if (nSeite == 1)
        {
            // A hip that is flat or upright has no plane of its own: the front is a gable.
            return std::fabs(std::sin(2 * m.psi)) > GeoEps() && front(m.psi, m.HW);
        }
        else
        {
            const double u = bLinks ? m.U4 : m.U2;
            CSeitenprofil seite(profil, pSeite);
            seite.Ueberstand(u);
            seite.Segment(m.phi, 1.0);
            const double z = GetWangenWandHoehe() - std::tan(m.phi) * u + S;
            seite.Verankere(rahmen.M(bLinks ? m.L : m.L + m.B, m.P + m.T, z),
                            bLinks ? a - kPi / 2 : a + kPi / 2);
            return TRUE;
        }
    case kDreieck:
    {
        if (nSeite == 1)
            return FALSE;
        const double t = std::tan(m.phi);
        if (std::fabs(t) <= GeoEps())
            return FALSE;
        const double rFuss = DachHoehe(m.P - m.U1);
        const double o = (DachHoehe(m.P) - rFuss) / t;
        CSeitenprofil seite(profil, pSeite);
        seite.Segment(m.phi, 1.0);
        const double x = bLinks ? m.L - m.B / 2 - o : m.L + m.B / 2 + o;
        seite.Verankere(rahmen.M(x, m.P, S + rFuss), bLinks ? a - kPi / 2 : a + kPi / 2);
        return TRUE;
    }
    case kOchsenauge:
    {
        if (nSeite == 1)
            return FALSE;
        CPunkt fuss;
        CEbene ebene;
        const BOOL bGueltig = GetOchsenaugenEbene(bRechts, fuss, ebene);
        return ausEbene(bGueltig, fuss, ebene, 0.0);
    }
    default:
        return FALSE;
    }
}

BOOL CGaupe::HatFirstWangen() const
{
    return m_Art.m_Value == kGiebel || m_Art.m_Value == kWalm || m_Art.m_Value == kRund;
}

double CGaupe::GetWangenWandHoehe() const
{
    return m_Hoehe - std::tan(m_Neigung) * m_Breite / 2;
}

std::optional<double> CGaupe::GetSchraegeWandHoehe() const
{
    if (m_Art.m_Value != kDreieck && m_Art.m_Value != kOchsenauge)
        return std::nullopt;
    const double dTraufe = DachHoehe(m_Versatz - m_SeitenMass[0]);
    if (m_dBasishoehe - dTraufe <= GeoEps())
        return std::nullopt;
    return (dTraufe + m_dBasishoehe) / 2;
}

std::optional<CGaupe::SSchraegeWand> CGaupe::GetSchraegeWand(BOOL bRechts) const
{
    CDachflaechenDialogTyp* pDach = GetDachflaechenPtr();
    const std::optional<double> dWand = GetSchraegeWandHoehe();
    if (!pDach || !dWand)
        return std::nullopt;
    const CDachRahmen rahmen(*this, *pDach, GetGeschossHoehe());
    const SEingabeMasse m = GetEingabeMasse();
    // The side's eaves corner on the main roof at the front, and where its plane stands at the
    // wall height over the back's wall.
    CPunkt ecke, hinten;
    if (m_Art.m_Value == kOchsenauge)
    {
        CEbene ebene;
        if (!GetOchsenaugenEbene(bRechts, ecke, ebene))
            return std::nullopt;
        const CPunkt& n = ebene.GetNormale();
        if (std::fabs(n.x) <= GeoEps())
            return std::nullopt;
        const double y = m_Anschlusspunkt.y, z = *dWand + rahmen.S();
        hinten = CPunkt((ebene.GetD() - n.y * y - n.z * z) / n.x, y, 0.0);
    }
    else
    {
        // The cheek rises at its pitch from its eaves line there.
        const double t = std::tan(m_Neigung);
        if (t <= GeoEps())
            return std::nullopt;
        const double rFuss = DachHoehe(m.P - m.U1);
        const double o = (DachHoehe(m.P) - rFuss) / t;
        const double dAussen = m.B / 2 + o, dInnen = dAussen - (*dWand - rFuss) / t;
        ecke = CPunkt(bRechts ? m.L + dAussen : m.L - dAussen, m.P - m.U1, rFuss + rahmen.S());
        hinten = CPunkt(bRechts ? m.L + dInnen : m.L - dInnen, m_Anschlusspunkt.y, 0.0);
    }
    // Round the plan: the left side runs from the back to the front, the right one back.
    const CPunkt& von = bRechts ? ecke : hinten;
    const CPunkt& bis = bRechts ? hinten : ecke;
    return SSchraegeWand{rahmen.M(ecke), rahmen.Alpha() + std::atan2(bis.y - von.y, bis.x - von.x)};
}

double CGaupe::GetGiebelSpreizung() const
{
    const SEingabeMasse m = GetEingabeMasse();
    if (m_Breite2.m_Status != CBasisWert::kEntered)
        return 0.0;
    const double q = std::fabs(m.T) > GeoEps() ? (m.B2 - m.B) / m.T : 0.0;
    return std::atan2(q / 2, 1.0);
}

std::optional<CGaupe::SGiebel> CGaupe::GetErsatzGiebel(int nSeite) const
{
    CDachflaechenDialogTyp* pDach = GetDachflaechenPtr();
    if (!pDach)
        return std::nullopt;
    const CDachRahmen rahmen(*this, *pDach, GetGeschossHoehe());
    const SEingabeMasse m = GetEingabeMasse();
    const double a = rahmen.Alpha(), d = GetGiebelSpreizung();
    switch (nSeite)
    {
    case 1:
        if (m_Art.m_Value == kDreieck)
            return SGiebel{rahmen.M(m.L, m.P - m.U1, 0.0), a, 0.0};
        return SGiebel{rahmen.M(m.L, m.P, 0.0), a, m.U1};
    case 4:
        return SGiebel{rahmen.M(m.L + m.c, m.P + m.T, 0.0), a - kPi / 2 + d, m.U4};
    case 2:
        return SGiebel{rahmen.M(m.L + m.B - m.c, m.P + m.T, 0.0), a + kPi / 2 - d, m.U2};
    default:
        return std::nullopt;
    }
}

void CGaupe::AddErsatz(CAusmittlung& dach, int nSeite)
{
    CKennungsObject* pSeite = GetHausseite(nSeite);
    if (const std::optional<SGiebel> giebel = GetErsatzGiebel(nSeite); giebel && pSeite)
        dach.AddFlaeche(giebel->punkt, giebel->dWinkel, giebel->dUeberstand, pSeite);
}

BOOL CGaupe::BaueAbschlussprofil(C3DProfil& profil)
{
    auto* pDach = dynamic_cast<CKonstruktionsDachflaechenDialogTyp*>(GetDachflaechenPtr());
    CKennungsObject* pRuecken = GetHausseite(3);
    if (!pDach || !pRuecken || !pDach->Erzeuge3DProfil(profil))
        return FALSE;
    const CDachRahmen rahmen(*this, *pDach, GetGeschossHoehe());
    CProfilKurve& kurve = *profil.GetKurve();
    const double S = rahmen.S();
    if (!kurve.Kappen(m_nAnschlussSegment, m_Anschlusspunkt.y, m_Anschlusspunkt.z + S - profil.GetBasis().z))
        return FALSE;
    // Turned to run from the dormer's back up the main roof, seen from inside the dormer.
    kurve.Spiegeln();
    for (int i = 1; i <= kurve.GetAnzahlKanten(); ++i)
        kurve.SetKennung(i, pRuecken);
    CPunkt anker = rahmen.M(m_Anschlusspunkt);
    anker.z += S;
    const CPunkt richtung = PlanRichtung(rahmen.Alpha() + kPi);
    profil.SetLage(&anker, &richtung);
    return TRUE;
}

void CGaupe::AddAbschluss(CAusmittlung& dach)
{
    C3DProfil profil;
    if (BaueAbschlussprofil(profil))
        dach.AddProfil(profil, 0.0, 0.0);
}
