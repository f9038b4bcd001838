// The corner nodes of plane profiles: where the planes of two neighbouring profiles meet, band by
// band between their start heights, and which plane of a profile a chain of the roof reaches.
#include "model/roof/EbenenProfil.h"

#include "geometry/NumberFunctions.h"
#include "geometry/Parameter.h"
#include "model/roof/DachKnoten.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace
{
// A line of the corner: a point with the azimuth and elevation of its rising direction.
struct Linie
{
    CPunkt punkt;
    CPunkt richtung;
    double dAzimut = 0.0;
    double dElevation = 0.0;

    void SetRichtung(const CPunkt& r)
    {
        richtung = r;
        dAzimut = CPunkt::AzimutVon(r.x, r.y);
        dElevation = CPunkt::ElevationVon(r.x, r.y, r.z);
    }
    BOOL PunktAufHoehe(double dZ, CPunkt& out) const
    {
        if (std::fabs(richtung.z) < GeoEps2())
            return FALSE;
        out = punkt + ((dZ - punkt.z) / richtung.z) * richtung;
        out.SetPosition(TRUE);
        return TRUE;
    }
};

// The line where the planes n1·x = d1 and n2·x = d2 meet, turned to rise; FALSE when parallel.
// The planes of a corner that turns (bDreht: its sides' directions differ by more than the
// tolerance) are not parallel however close their normals come: between two sloped planes the
// normals differ by less than the sides, and the corner still needs its line.
BOOL SchneideEbenen(const CPunkt& n1, double d1, const CPunkt& n2, double d2, BOOL bDreht, Linie& linie)
{
    CPunkt u = n1.Kreuzprodukt(n2);
    const double uu = u.Skalarprodukt(u);
    if (uu == 0.0 || (!bDreht && uu < GeoEps2()))
        return FALSE;
    linie.punkt = (1.0 / uu) * (d1 * n2.Kreuzprodukt(u) + d2 * u.Kreuzprodukt(n1));
    linie.punkt.SetPosition(TRUE);
    u = (1.0 / std::sqrt(uu)) * u;
    if (u.z < 0.0)
        u = -u;
    u.SetPosition(FALSE);
    linie.SetRichtung(u);
    return TRUE;
}

// Whether the line, running on, passes from under the sloped plane to above it: there the plane
// comes down to it. Beyond a corner where a level line met the plane, the plane rises away from it.
// A wall has no under side.
BOOL KommtVonUnten(const CKante& linie, const CEbenenKnoten& ebene)
{
    CPunkt n = ebene.GetNormale();
    if (std::fabs(n.z) < GeoEps2())
        return TRUE;
    if (n.z < 0.0)
        n = -n;
    return linie.GetRichtung().Skalarprodukt(n) > 0.0;
}

CPunkt EinheitsNormale(const CEbenenKnoten* pEbene)
{
    CPunkt n = pEbene->GetNormale();
    n.Normiere();
    return n;
}
} // namespace

int CEbenenProfil::ErzeugeEckKnoten(CEbenenProfil* pB, CDachKnoten*& rErster, const CEbenenProfil* pBezug)
{
    if (pBezug == nullptr)
        return VerbundSchritt(pB, rErster);
    return ErzeugeBandKette(pB, rErster, pBezug, 0);
}

int CEbenenProfil::VerbundSchritt(CEbenenProfil* pB, CDachKnoten*& rErster)
{
    const int nVerbund = (GetArt() == Frei ? 1 : 0) | (pB->GetArt() == Frei ? 2 : 0);
    if (pB == this || nVerbund == 0)
        return ErzeugeBandKette(pB, rErster, nullptr, 0);
    // A compound's planes above its wall reach down to the floor: the corner rises along the
    // compound's wall, as at a gable, until that line reaches one of them, and from there between
    // the planes themselves. Piece by piece, each from where the one before reached a plane.
    rErster = nullptr;
    const double eps = GeoEps();
    int nErgebnis = 0;
    CDachKnoten* pOben = nullptr;
    CDachKnoten* pStueck = nullptr;
    try
    {
        int nWand = nVerbund;
        for (double h = kHoeheUnten; h < kHoeheOben;)
        {
            const int n = ErzeugeBandKette(pB, pStueck, nullptr, nWand);
            if (rErster == nullptr)
                nErgebnis = n;
            if (pStueck == nullptr)
                break;
            double c = kHoeheOben;
            int nErreicht = 0;
            for (int nBit : {1, 2})
            {
                if (!(nWand & nBit))
                    continue;
                const double z =
                    nBit == 1 ? ErreichtHang(pStueck, h, *pB) : pB->ErreichtHang(pStueck, h, *this);
                if (z < c - eps)
                    nErreicht = 0;
                if (z < c + eps && z < kHoeheOben)
                {
                    nErreicht |= nBit;
                    c = std::min(c, z);
                }
            }
            CDachKnoten* pStueckOben = nullptr;
            CDachKnoten::Beschneide(h, c, pStueck, pStueckOben);
            if (rErster == nullptr)
            {
                rErster = pStueck;
                pOben = pStueckOben;
            }
            else if (pStueck && pOben)
            {
                // A level line's node may stand anywhere on it: it moves to where the piece below ends.
                if (pStueck->GetPunkt() != pOben->GetPunkt())
                    pStueck->SetzePunkt(pOben->GetPunkt());
                const BOOL bEinKnoten = pStueckOben == pStueck;
                if (pOben->Verbinde(pStueck) == 0 && bEinKnoten)
                    pStueckOben = pOben;
                pOben = pStueckOben;
            }
            else
                CDachKnoten::LoescheKette(pStueck);
            pStueck = nullptr;
            if (nErreicht == 0)
                break;
            nWand &= ~nErreicht;
            h = c;
        }
    }
    catch (...)
    {
        // The corner nodes made so far go; the failure passes on.
        CDachKnoten::LoescheKette(pStueck);
        CDachKnoten::LoescheKette(rErster);
        throw;
    }
    return nErgebnis;
}

int CEbenenProfil::ErzeugeHangKette(CEbenenProfil* pB, CDachKnoten*& rErster)
{
    return ErzeugeBandKette(pB, rErster, nullptr, kOhneWaende);
}

CEbenenKnoten* CEbenenProfil::GetUnterste(int nWand) const
{
    if ((nWand & kOhneWaende) && GetArt() == Frei)
        return GetErsteDachebene();
    return m_pAeltestes;
}

double CEbenenProfil::ErreichtHang(const CDachKnoten* pKette, double dAb, const CEbenenProfil& andere) const
{
    // A plane the other profile shares goes on over the wall: the wall stays the edge below it.
    const auto geteilt = [&](const CEbenenKnoten& q)
    {
        for (const CEbenenKnoten* p = andere.m_pAeltestes; p; p = p->m_pVorheriges)
            if (p->GetEbene()->IsIdentisch(*q.GetEbene()))
                return true;
        return false;
    };
    const double eps = GeoEps();
    double dTiefste = kHoeheOben;
    for (const CDachKnoten* pKnoten = pKette; pKnoten; pKnoten = pKnoten->GetOben())
    {
        const std::unique_ptr<CKante> linie = pKnoten->GetKantenLinie();
        if (!linie)
            continue;
        const double dUnten = pKnoten->GetHoehe();
        const double dOben = pKnoten->GetOben() && pKnoten->GetKantenArt() != CDachKnoten::Punktstrahl
                                 ? pKnoten->GetOben()->GetHoehe()
                                 : kHoeheOben;
        for (const CEbenenKnoten* q = m_pAeltestes ? m_pAeltestes->m_pVorheriges : nullptr; q;
             q = q->m_pVorheriges)
        {
            // A line in the plane runs along it without reaching it, and one that runs on under the
            // plane has left it.
            CPunkt punkt;
            if (geteilt(*q) || q->GetEbene()->SchnittMitKante(*linie, punkt, FALSE) <= 0 ||
                !KommtVonUnten(*linie, *q))
                continue;
            if (punkt.z > dAb + eps && punkt.z > dUnten - eps && punkt.z < dOben + eps &&
                punkt.z > q->GetStartHoehe() - eps && punkt.z < q->GetObereHoehe() + eps)
                dTiefste = std::min(dTiefste, punkt.z);
        }
    }
    return dTiefste;
}

int CEbenenProfil::ErzeugeBandKette(CEbenenProfil* pB, CDachKnoten*& rErster, const CEbenenProfil* pBezug,
                                    int nWand)
{
    rErster = nullptr;
    const double eps = GeoEps();
    const BOOL bSelbst = pB == this;
    // A compound reduced to its wall takes its bearings from the wall, like a profile named.
    const BOOL bNurWandA = this == pBezug || (nWand & 1) != 0;
    const BOOL bNurWandB = pB == pBezug || (nWand & 2) != 0;
    const int nSchalter = (bNurWandA ? 1 : 0) | (bNurWandB ? 2 : 0);
    const int c = bSelbst ? Links : GetEckArt(pB, nSchalter);
    const int nErgebnis = c == Zurueck ? 2 : c == Gerade ? 1 : 0;
    CEbenenKnoten* pUnterstesA = GetUnterste(nWand);
    CEbenenKnoten* pUnterstesB = pB->GetUnterste(nWand);
    if (pUnterstesA == nullptr || pUnterstesB == nullptr)
        return nErgebnis;
    CDachKnoten* pOben = nullptr;
    try
    {
        if (bSelbst)
        {
            if (GetArt() == Giebel || GetArt() == Einsatz)
                return 1;
            const CMittlungsEbene& unten = *m_pAeltestes->GetEbene();
            if (std::fabs(unten.GetNormale().Skalarprodukt(GetRichtung())) < GeoEps2())
            {
                // The inner nodes of a profile: where a vertical line through the lowest plane's
                // foot point reaches the planes above.
                CPunkt fuss;
                unten.GetAufpunkt(fuss);
                fuss.SetPosition(TRUE);
                const CKante senkrecht(fuss, 0.0, kPi / 2);
                for (CEbenenKnoten* q = m_pAeltestes->m_pVorheriges; q; q = q->m_pVorheriges)
                {
                    CPunkt punkt;
                    if (q->GetEbene()->SchnittMitKante(senkrecht, punkt, FALSE) != 0 &&
                        punkt.z < q->GetObereHoehe() + eps)
                    {
                        rErster = new CDachKnoten(pOben, punkt, q, m_pAeltestes, CDachKnoten::Punktstrahl,
                                                  unten.GetHorizontalWinkel(), 0.0);
                        return 2;
                    }
                }
                return 0;
            }
        }
        const double f = bSelbst ? kHoeheUnten : std::max(m_dAktuelleHoehe, pB->m_dKnotenHoehe);
        CEbenenKnoten* b = bSelbst ? m_pAeltestes->GetVorheriges() : pUnterstesB;
        for (CEbenenKnoten* a = pUnterstesA; a && b;)
        {
            const double dAUnten = std::max(f, a->GetStartHoehe());
            const double dADecke = bSelbst || bNurWandA ? kHoeheOben : a->GetObereHoehe();
            for (; dADecke - dAUnten > eps / 2;)
            {
                const double dBStart = bSelbst && b == a->m_pVorheriges ? kHoeheUnten : b->GetStartHoehe();
                const double dBDecke = bNurWandB ? kHoeheOben : b->GetObereHoehe();
                const double dBoden = std::max(dBStart, dAUnten);
                const double dDecke = std::min(dBDecke, dADecke);
                if (dDecke - dBoden > eps / 2)
                    ErzeugeBandKnoten(*a, *b, pB, c, dBoden, dDecke, pBezug, pOben, rErster);
                CEbenenKnoten* pUeber = b->m_pVorheriges;
                if (bNurWandB || pUeber == nullptr || !(pUeber->GetStartHoehe() < dADecke - eps / 2))
                    break;
                b = pUeber;
            }
            if (bSelbst || bNurWandA)
                break;
            a = a->m_pVorheriges;
        }
    }
    catch (...)
    {
        // The corner nodes made so far go; the failure passes on.
        CDachKnoten::LoescheKette(rErster);
        throw;
    }
    return nErgebnis;
}

void CEbenenProfil::ErzeugeBandKnoten(CEbenenKnoten& a, CEbenenKnoten& b, const CEbenenProfil* pB, int c,
                                      double dBoden, double dDecke, const CEbenenProfil* pBezug,
                                      CDachKnoten*& rOben, CDachKnoten*& rErster) const
{
    const double eps = GeoEps();
    // An eaves wall stands its overhang out, so the two planes meet where they stand: shifted back
    // by the wall's offset, the corner would fall on the wall line, which the roof planes rising
    // from the overhang's end never reach.
    const CPunkt na = EinheitsNormale(&a), nb = EinheitsNormale(&b);
    const double da = a.GetEbene()->GetD();
    const double db = b.GetEbene()->GetD();
    Linie linie;
    const BOOL bLinie = SchneideEbenen(na, da, nb, db, c != Gerade && c != Zurueck, linie);
    CPunkt punkt;
    int nArt = c;
    double dAzimut = linie.dAzimut, dElevation = linie.dElevation;
    if (c == Gerade || c == Zurueck)
    {
        if (!bLinie && !(na.Skalarprodukt(nb) > 0.0 && a.GetEbene()->IsIdentisch(*b.GetEbene())))
            return;
        const CMittlungsEbene& p = pB == pBezug ? *a.GetEbene() : *b.GetEbene();
        const double alpha = p.GetHorizontalWinkel();
        if (bLinie)
        {
            punkt = linie.punkt;
            dAzimut = alpha;
            if (std::fabs(std::sin((alpha - linie.dAzimut) / 2)) > eps)
                dElevation = -dElevation;
            nArt = CDachKnoten::Punktstrahl;
        }
        else
        {
            Linie fall;
            p.GetAufpunkt(fall.punkt);
            fall.punkt.SetPosition(TRUE);
            fall.SetRichtung(CPunkt(1.0, alpha + kPi / 2, p.GetNeigungswinkel(), TRUE, FALSE));
            if (!fall.PunktAufHoehe(dBoden, punkt))
                return;
            linie = fall;
            dAzimut = fall.dAzimut;
            dElevation = fall.dElevation;
            nArt = CDachKnoten::InSeitenebene;
        }
        if (!(punkt.z > dBoden - eps && punkt.z < dDecke + eps))
            return;
    }
    else if (!bLinie || !linie.PunktAufHoehe(dBoden, punkt))
        return;
    // A node at the top's point takes the top's place, and so the place of the chain's first node.
    const auto haengeAn = [&](const CPunkt& p, CEbenenKnoten* pSeite1, CEbenenKnoten* pSeite2, int nKante,
                              double dRichtung, double dSteigung)
    {
        CDachKnoten* pVorher = rOben;
        auto* pKnoten = new CDachKnoten(rOben, p, pSeite1, pSeite2, nKante, dRichtung, dSteigung);
        if (rErster == nullptr || (rErster == pVorher && rOben != pVorher))
            rErster = pKnoten;
        rOben = pKnoten;
    };
    haengeAn(punkt, &a, &b, nArt, dAzimut, dElevation);
    CPunkt decke;
    if (dDecke < kHoeheOben && nArt != CDachKnoten::Punktstrahl && linie.PunktAufHoehe(dDecke, decke))
        haengeAn(decke, nullptr, nullptr, CDachKnoten::KeineKante, 0.0, 0.0);
}

int CEbenenProfil::FindeEbene(CDachKnoten* pKette, CPunkt& punkt, CEbenenKnoten*& rEbene, CDachKnoten*& rKnoten,
                              BOOL bNurUnterste) const
{
    const double eps = GeoEps();
    rEbene = nullptr;
    rKnoten = nullptr;
    CDachKnoten* pKnoten = pKette;
    for (CEbenenKnoten* p = m_pAeltestes; p && pKnoten; p = p->m_pVorheriges)
    {
        const double r = bNurUnterste ? kHoeheOben : p->GetObereHoehe();
        for (;;)
        {
            const int nArt = pKnoten->GetKantenArt();
            const double z = pKnoten->GetHoehe();
            const BOOL bTest = nArt == CDachKnoten::Punktstrahl || nArt == CDachKnoten::Vorwaerts ||
                               nArt == CDachKnoten::Rueckwaerts;
            const double dUnten = std::max(p->GetStartHoehe(), z);
            const double dOben =
                nArt == CDachKnoten::Punktstrahl
                    ? std::min(z, r)
                    : std::min(pKnoten->GetOben() ? pKnoten->GetOben()->GetHoehe() : kHoeheOben, r);
            const std::unique_ptr<CKante> linie = bTest && dUnten <= dOben ? pKnoten->GetKantenLinie() : nullptr;
            if (linie)
            {
                int nErgebnis = 0;
                const int nSchnitt = p->GetEbene()->SchnittMitKante(*linie, punkt, FALSE);
                if (nSchnitt < 0)
                {
                    nErgebnis = 2;
                    if (nArt == CDachKnoten::Punktstrahl || !linie->GetPunktAufHoehe(dUnten, punkt))
                        punkt = pKnoten->GetPunkt();
                }
                else if (nSchnitt > 0 && punkt.z > dUnten - eps && punkt.z < dOben + eps)
                    nErgebnis = 1;
                if (nErgebnis)
                {
                    rEbene = p;
                    rKnoten = pKnoten;
                    return nErgebnis;
                }
            }
            CDachKnoten* pOben = pKnoten->GetOben();
            if (pOben == nullptr || !(pOben->GetHoehe() < r))
                break;
            pKnoten = pOben;
        }
        if (bNurUnterste)
            break;
    }
    punkt = CPunkt(0.0, 0.0, 0.0);
    return 0;
}
