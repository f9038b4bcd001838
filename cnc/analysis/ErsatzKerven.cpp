// Replacement notches for machines that cut no oblique seat: the seat line is clipped to the member,
// a plain notch (code 5) the machine can cut takes its place, a marker shows where the line meets
// the face and a line in the error file asks the carpenter to finish the notch by hand.
#include "cnc/analysis/KervenHilfen.h"
#include "cnc/records/MaschinenKerve.h"
#include "cnc/records/MaschinenMarker.h"
#include "cnc/transfer/MaschinenUebergabe.h"
#include "geometry/NumberFunctions.h"
#include "geometry/Parameter.h"
#include "model/members/Holz.h"
#include "sprache/common/ids/CncIds.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace
{
// A notch whose inner point lies this near the far face is cut to this depth at 45 degrees.
constexpr double kRandAbstand = 0.002;
constexpr double kRandWinkel = std::numbers::pi / 4.0;

const CPunkt kErsatzX(1.0, 0.0, 0.0);
const CPunkt kErsatzY(0.0, 1.0, 0.0);
const CPunkt kErsatzZ(0.0, 0.0, 1.0);

// p moved to where the line through p and q meets the plane; false when the line runs along it.
bool BeschneideLinie(CPunkt& p, const CPunkt& q, const CEbene& ebene)
{
    CPunkt schnitt;
    if (!ebene.Durchstosspunkt(CKante(p, q), FALSE, schnitt))
        return false;
    p = schnitt;
    return true;
}
} // namespace

void CMaschinenUebergabe::ErsatzkerveUnten(const CPunkt& a, const CPunkt& b, double dWinkel)
{
    CPunkt A = a;
    CPunkt B = b;
    if (A.y > B.y)
        std::swap(A, B);
    if (!IsZero(A.y) && !BeschneideLinie(A, B, CEbene(kErsatzY, 0.0)))
        return;
    if (!IsZero(B.y - m_dBreite) && !BeschneideLinie(B, A, CEbene(kErsatzY, m_dBreite)))
        return;
    CPunkt r = A;
    CPunkt p = B;
    if (r.z > p.z)
        std::swap(r, p);
    double dTiefe = m_dHoehe - r.z;
    double w = dWinkel;
    if (r.z < kRandAbstand)
    {
        if (!BeschneideLinie(r, p, CEbene(kErsatzZ, 0.0)))
            return;
        dTiefe = m_dHoehe - kRandAbstand;
        w = kRandWinkel;
    }
    ErsatzkerveAnlegen(CMaschinenBearbeitung::kUnten, CMaschinenBearbeitung::kEnde, r, dTiefe, w,
                       CPunkt(p.x - p.z / std::tan(std::numbers::pi / 2.0 - dWinkel), p.y, p.z),
                       IDS_ERSATZKERVE_UNTEN);
}

void CMaschinenUebergabe::ErsatzkerveHinten(const CPunkt& a, const CPunkt& b, double dWinkel, int nEnde)
{
    ErsatzkerveSeitlich(a, b, dWinkel, nEnde, TRUE);
}

void CMaschinenUebergabe::ErsatzkerveVorne(const CPunkt& a, const CPunkt& b, double dWinkel, int nEnde)
{
    ErsatzkerveSeitlich(a, b, dWinkel, nEnde, FALSE);
}

void CMaschinenUebergabe::ErsatzkerveSeitlich(const CPunkt& a, const CPunkt& b, double dWinkel, int nEnde,
                                              BOOL bHinten)
{
    CPunkt d = InHolzSystem(a);
    CPunkt e = InHolzSystem(b);
    if (d.z > e.z)
        std::swap(d, e);
    if (!IsZero(d.z) && !BeschneideLinie(d, e, CEbene(kErsatzZ, 0.0)))
        return;
    if (!IsZero(e.z - m_dHoehe) && !BeschneideLinie(e, d, CEbene(kErsatzZ, m_dHoehe)))
        return;
    // s the inner point, deeper in from the notch's face, t the one the marker goes to.
    CPunkt s = d;
    CPunkt t = e;
    if (bHinten ? s.y <= t.y : s.y > t.y)
        std::swap(s, t);
    double dTiefe = bHinten ? s.y : m_dBreite - s.y;
    double w = dWinkel;
    if (bHinten ? m_dBreite - s.y < kRandAbstand : s.y < kRandAbstand)
    {
        if (!BeschneideLinie(s, t, CEbene(kErsatzY, bHinten ? m_dBreite : 0.0)))
            return;
        dTiefe = m_dBreite - kRandAbstand;
        w = kRandWinkel;
    }
    const double dVersatz = (bHinten ? m_dBreite - t.y : t.y) * std::tan(dWinkel);
    const CPunkt marke(nEnde == CMaschinenBearbeitung::kEnde ? t.x - dVersatz : t.x + dVersatz, t.y, t.z);
    ErsatzkerveAnlegen(bHinten ? CMaschinenBearbeitung::kLinks : CMaschinenBearbeitung::kRechts, nEnde, s,
                       dTiefe, w, marke, bHinten ? IDS_ERSATZKERVE_HINTEN : IDS_ERSATZKERVE_VORNE);
}

void CMaschinenUebergabe::ErsatzkerveUntenAnKante(const CPunkt& a, const CPunkt& b, double dWinkel)
{
    const CKante linie(a, b);
    CPunkt vorne;
    CPunkt hinten;
    if (CEbene(kErsatzY, 0.0).Durchstosspunkt(linie, FALSE, vorne) &&
        CEbene(kErsatzY, m_dBreite).Durchstosspunkt(linie, FALSE, hinten))
        ErsatzkerveUnten(vorne, hinten, dWinkel);
}

void CMaschinenUebergabe::ErsatzkerveUntenMehrfach(const CPunkt& p, const std::vector<CPunkt>& enden,
                                                   const std::vector<CPunkt>& schnitte, double dWinkel,
                                                   CHolz& partner)
{
    const auto markeUnten = [dWinkel](const CPunkt& q)
    { return CPunkt(q.x - q.z * std::tan(dWinkel), q.y, q.z); };
    // Where the seat line leaves the member lowest of the bearing edges ending at p; a marker at
    // each of the others.
    std::vector<CPunkt> marken;
    CPunkt q(0.0, 0.0, 10.0);
    int nTreffer = 0;
    for (std::size_t i = 0; i < enden.size() && i < schnitte.size(); ++i)
    {
        if ((enden[i] - p).BetragQuadrat() >= GeoEps2())
            continue;
        if (q.z >= schnitte[i].z)
        {
            if (nTreffer > 0)
                marken.push_back(markeUnten(q));
            q = schnitte[i];
        }
        else if (nTreffer > 0)
            marken.push_back(markeUnten(schnitte[i]));
        ++nTreffer;
    }
    if (nTreffer == 0)
        return;
    if (nTreffer == 1)
    {
        // A single bearing member: its level cross edge at p, where it leaves the member lower.
        CKante quer;
        CPunkt richtung;
        if (kerven::FindeQuerkante(partner, p, quer, richtung))
        {
            const CKante linie(InHolzSystem(*quer.GetAnfangsPunkt()), InHolzSystem(*quer.GetEndPunkt()));
            CPunkt schnitt;
            if (!CEbene(kErsatzY, IsZero(q.y - m_dBreite) ? m_dBreite : 0.0)
                     .Durchstosspunkt(linie, FALSE, schnitt))
                return;
            if (schnitt.z < q.z)
                q = schnitt;
        }
    }
    const CPunkt oben = InHolzSystem(p);
    CPunkt r = q;
    double dTiefe = m_dHoehe - r.z;
    double w = dWinkel;
    if (r.z < kRandAbstand)
    {
        if (!BeschneideLinie(r, oben, CEbene(kErsatzZ, 0.0)))
            return;
        dTiefe = m_dHoehe - kRandAbstand;
        w = kRandWinkel;
    }
    CMaschinenSaetze* pListe = GetMaschinenListe();
    if (!pListe)
        return;
    for (const CPunkt& marke : marken)
        pListe->push_back(ErsatzMarker(CMaschinenBearbeitung::kUnten, marke));
    ErsatzkerveAnlegen(CMaschinenBearbeitung::kUnten, CMaschinenBearbeitung::kEnde, r, dTiefe, w,
                       markeUnten(oben), IDS_ERSATZKERVE_UNTEN);
}

std::unique_ptr<CMaschinenBearbeitung> CMaschinenUebergabe::ErsatzMarker(int nSeite, const CPunkt& punkt)
{
    auto pMarker = std::make_unique<CMaschinenMarker>();
    pMarker->m_nSeite = nSeite;
    pMarker->m_Position = punkt;
    pMarker->m_nWert = 0;
    return pMarker;
}

void CMaschinenUebergabe::ErsatzkerveAnlegen(int nFlaeche, int nEnde, const CPunkt& punkt, double dTiefe,
                                             double dWinkel, const CPunkt& marke, UINT nMeldung)
{
    CMaschinenSaetze* pListe = GetMaschinenListe();
    if (!pListe)
        return;
    auto pKerve = std::make_unique<CMaschinenKerve>(5);
    pKerve->m_nSeite = nEnde;
    pKerve->m_nFlaeche = nFlaeche;
    pKerve->m_Position = punkt;
    pKerve->m_dTiefe = dTiefe;
    pKerve->m_dWinkel1 = dWinkel;
    pKerve->m_dWinkel2 = 0.0;
    pListe->push_back(std::move(pKerve));
    pListe->push_back(ErsatzMarker(nFlaeche, marke));
    SchreibeFehler(nMeldung, FALSE);
}
