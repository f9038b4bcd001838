/*
 * Sets up and moves a chain of planes and keeps the geometry derived from it: the axis, the
 * profile plane across it, the corners where neighbouring planes meet in that plane, and the two
 * end directions. Both constructors fill this state, and a failed set-up leaves the last plane
 * index at -1, which callers must test first. Moving a plane changes its distance but not its
 * normal, so the axis and end directions stay valid while corners are computed again. The profile
 * queries read the result.
 */
#include "geometry/cuts/MehrEbenenSchnitt.h"

#include "core/SwallowExceptions.h"
#include "geometry/GeoSet.h"
#include "geometry/GeradenFunktionen.h"
#include "geometry/SetElemente.h"
#include "geometry/areas/Flaeche.h"
#include "geometry/solids/MultiPlane.h"

#include <cmath>

namespace
{
const CPunkt achseZ(0.0, 0.0, 1.0);
const CPunkt achseY(0.0, 1.0, 0.0);

// a x b, made a unit vector when it is longer than the tolerance.
CPunkt Quer(const CPunkt& a, const CPunkt& b)
{
    CPunkt c = a.Kreuzprodukt(b);
    c.Normiere();
    return c;
}

// The foot point of the origin on the plane, as a position.
CPunkt Aufpunkt(const CEbene& e)
{
    CPunkt p;
    e.GetAufpunkt(p);
    p.SetPosition(TRUE);
    return p;
}

CEbene NormierteEbene(const CEbene& e)
{
    CEbene neu;
    neu.Set(e.GetNormale(), e.GetD());
    return neu;
}
} // namespace

CMehrEbenenSchnitt::CMehrEbenenSchnitt(CRefObjectArray<CFlaeche>& kette, BOOL bUmkehren)
{
    try
    {
        // Runs backwards so that a removal shifts only entries already compared. Of a parallel run
        // the last area stays: in A, B, B', C with B parallel to B', B goes and A is then compared
        // with B'. Parallel neighbours would have no corner line.
        for (int n = kette.GetUpperBound() - 1; n >= kette.m_nBase; --n)
        {
            const CFlaeche* a = kette.GetAt(n);
            const CFlaeche* b = kette.GetAt(n + 1);
            if (a != nullptr && b != nullptr && b->GetNormale()->IsParallel(*a->GetNormale()))
                kette.RemoveAt(n);
        }
        const int nAnzahl = static_cast<int>(kette.GetSize());
        if (nAnzahl == 0)
            return;
        for (int i = kette.m_nBase; i <= kette.GetUpperBound(); ++i)
        {
            CFlaeche* f = kette.GetAt(i);
            const CEbene* e = f ? f->GetEbene() : nullptr;
            if (e == nullptr || !e->IsValid())
            {
                Initialisiere();
                return;
            }
            // Planes and their areas are stored from index 0 whatever the base of the caller's
            // array, so index k means the same plane in both vectors.
            m_ebenen.push_back(NormierteEbene(*e));
            m_ebenenObjekte.emplace_back(f);
        }
        // From here the object counts as valid, so each later failure has to go through
        // Initialisiere.
        m_nLetzteEbene = nAnzahl - 1;
        if (m_nLetzteEbene == 0)
        {
            m_ecken.emplace_back(Aufpunkt(m_ebenen[0]));
            RichteEinzelebeneEin();
            return;
        }
        // Normals (0,0,1) and (1,0,0) give the axis (0,-1,0), first direction (-1,0,0) and last
        // direction (0,0,1). The profile then comes in from +x to the corner and leaves towards
        // +z. The reversal must precede the two directions, which are derived from the axis and
        // flip with it.
        m_achse = Quer(m_ebenen[1].GetNormale(), m_ebenen[0].GetNormale());
        if (bUmkehren)
            m_achse = -m_achse;
        m_achse.SetPosition(FALSE);
        m_profilEbene.Set(m_achse, 0.0);
        m_ersteRichtung = Quer(m_achse, m_ebenen.front().GetNormale());
        m_letzteRichtung = Quer(m_achse, m_ebenen.back().GetNormale());
        for (int k = 0; k < m_nLetzteEbene; ++k)
        {
            CPunkt ecke;
            if (!SchnittpunktDreiEbenen(ecke, m_ebenen[static_cast<size_t>(k)],
                                        m_ebenen[static_cast<size_t>(k) + 1], m_profilEbene))
            {
                Initialisiere();
                return;
            }
            m_ecken.emplace_back(ecke);
        }
    }
    catch (...)
    {
        // A cut that cannot be set up is invalid (IsGueltig), which every use of it tests.
        DropCaughtException();
        Initialisiere();
    }
}

CMehrEbenenSchnitt::CMehrEbenenSchnitt(const CEbene* pEbene)
{
    if (pEbene == nullptr || !pEbene->IsValid())
        return;
    try
    {
        m_ebenen.push_back(NormierteEbene(*pEbene));
        CRefPointer<CFlaeche> ebenenObjekt(new CFlaeche(new CGeoSet));
        ebenenObjekt->SetEbene(m_ebenen[0], 0);
        m_ebenenObjekte.push_back(ebenenObjekt);
        m_ecken.emplace_back(Aufpunkt(m_ebenen[0]));
        // Set after the steps that fill the vectors, and the foot point must exist before the next
        // call, which reads corner 0.
        m_nLetzteEbene = 0;
        RichteEinzelebeneEin();
    }
    catch (...)
    {
        // A cut that cannot be set up is invalid (IsGueltig), which every use of it tests.
        DropCaughtException();
        Initialisiere();
    }
}

CMehrEbenenSchnitt::~CMehrEbenenSchnitt() = default;

// Returns to the invalid state. Axis, directions, profile plane and error word keep their values,
// so they mean nothing without a test of IsGueltig.
void CMehrEbenenSchnitt::Initialisiere()
{
    m_nLetzteEbene = -1;
    m_ebenen.clear();
    m_ecken.clear();
    m_ebenenObjekte.clear();
}

void CMehrEbenenSchnitt::RichteEinzelebeneEin()
{
    const CPunkt& n = m_ebenen[0].GetNormale();
    m_achse = achseZ.Kreuzprodukt(n);
    // A normal along z gives no product with z, so y steps in: for (0,0,1) the axis becomes
    // (1,0,0) and the direction (0,-1,0).
    if (IsZero(m_achse.Betrag()))
        m_achse = achseY.Kreuzprodukt(n);
    m_achse.SetPosition(FALSE);
    if (IsZero(m_achse.Betrag()))
        return;
    m_achse.Normiere();
    m_ersteRichtung = Quer(m_achse, n);
    m_letzteRichtung = m_ersteRichtung;
    m_profilEbene.Set(m_achse, m_ecken[0]->Skalarprodukt(m_achse));
}

std::vector<CPunkt> CMehrEbenenSchnitt::GetProfil() const
{
    std::vector<CPunkt> profil;
    if (!IsGueltig())
        return profil;
    // One lost corner makes the whole profile empty rather than joining its neighbours by a false
    // segment.
    for (const auto& ecke : m_ecken)
        if (!ecke)
            return profil;
    const CPunkt& erste = *m_ecken.front();
    const CPunkt& letzte = *m_ecken.back();
    profil.push_back(erste - dProfilReichweite * m_ersteRichtung);
    // The foot point of a single plane is no bend, so it is left out and the profile is one
    // straight segment of two points.
    if (m_nLetzteEbene >= 1)
        for (const auto& ecke : m_ecken)
            profil.push_back(*ecke);
    profil.push_back(letzte + dProfilReichweite * m_letzteRichtung);
    return profil;
}

void CMehrEbenenSchnitt::EbenenAbruecken(CMultiPlane& koerper)
{
    std::vector<const CPunkt*> ecken;
    for (const CObjPunkt* p : SetElemente(koerper.GetPunktSet()))
        if (p->IsKantenEnde())
            ecken.push_back(p);
    EbenenAbruecken(ecken);
}

void CMehrEbenenSchnitt::EbenenAbruecken(const std::vector<const CPunkt*>& ecken)
{
    // Each move takes the plane further against its normal, so no corner triggers it twice; but a
    // step too small to change the plane's distance would trigger it for ever.
    bool bVerschoben = false;
    // The search restarts over all corners and planes after each step, because a moved plane may
    // have come near another corner. With factor 10 the step is 10 eps and the limit 5 eps: a
    // corner at -12 eps comes to -2 eps, triggers again and ends at 8 eps.
    for (int k = EbeneNahe(ecken); k >= 0; k = EbeneNahe(ecken))
    {
        const double dVorher = m_ebenen[static_cast<size_t>(k)].GetD();
        VerschiebeEbene(k, -m_dFangFaktor * GeoEps());
        if (m_ebenen[static_cast<size_t>(k)].GetD() == dVorher)
        {
            m_nFehlerWort += FehlerEckeAufEbene;
            break;
        }
        bVerschoben = true;
    }
    if (bVerschoben)
        BerechneEckpunkte();
}

int CMehrEbenenSchnitt::EbeneNahe(const std::vector<const CPunkt*>& ecken) const
{
    // A factor of 0 gives a limit of 0, which no absolute distance is below, so no plane is
    // reported.
    const double dGrenze = m_dFangFaktor * GeoEps() / 2.0;
    for (const CPunkt* p : ecken)
        for (int k = 0; k <= m_nLetzteEbene; ++k)
            if (std::fabs(m_ebenen[static_cast<size_t>(k)].Abstand(*p)) < dGrenze)
                return k;
    return -1;
}

void CMehrEbenenSchnitt::VerschiebeEbene(int k, double s)
{
    if (k < 0 || k > m_nLetzteEbene)
    {
        m_nFehlerWort += 1;
        return;
    }
    CEbene& e = m_ebenen[static_cast<size_t>(k)];
    e.Set(e.GetNormale(), e.GetD() + s);
    // A single plane keeps its old foot point and profile plane here; BerechneEckpunkte renews
    // them.
    if (m_nLetzteEbene < 1)
        return;
    // The corners on the moved plane follow it along the profile lines of its neighbours.
    const auto neueEcke = [this](int nEcke)
    {
        CPunkt ecke;
        auto& ziel = m_ecken[static_cast<size_t>(nEcke)];
        if (SchnittpunktDreiEbenen(ecke, m_ebenen[static_cast<size_t>(nEcke)],
                                   m_ebenen[static_cast<size_t>(nEcke) + 1], m_profilEbene))
            ziel = ecke;
        else
            ziel.reset();
    };
    // Corner k - 1 joins planes k - 1 and k, corner k joins k and k + 1. Of three planes, moving
    // the middle one renews corners 0 and 1, moving an outer one just its single corner.
    if (k >= 1)
        neueEcke(k - 1);
    if (k < m_nLetzteEbene)
        neueEcke(k);
}

void CMehrEbenenSchnitt::BerechneEckpunkte()
{
    if (m_nLetzteEbene < 0)
        return;
    if (m_nLetzteEbene == 0)
    {
        m_ecken[0] = Aufpunkt(m_ebenen[0]);
        m_achse.Normiere();
        m_profilEbene.Set(m_achse, m_ecken[0]->Skalarprodukt(m_achse));
        return;
    }
    m_profilEbene.Set(m_achse, 0.0);
    // A corner whose planes yield no point keeps its previous content, whereas VerschiebeEbene
    // empties it.
    for (int k = 0; k < m_nLetzteEbene; ++k)
    {
        CPunkt ecke;
        if (SchnittpunktDreiEbenen(ecke, m_ebenen[static_cast<size_t>(k)],
                                   m_ebenen[static_cast<size_t>(k) + 1], m_profilEbene))
            m_ecken[static_cast<size_t>(k)] = ecke;
    }
}

// With three planes, k = -1 gives the line of plane 0 from the first corner, k = 0 the edge
// between both corners, and k = 1 the line of plane 2 from the last corner. An index further out
// is treated like the nearest end; a lost corner gives null.
CKante* CMehrEbenenSchnitt::GetProfilKante(int k) const
{
    if (m_nLetzteEbene < 1)
        return nullptr;
    if (k < 0)
        return m_ecken.front() ? new CKante(*m_ecken.front(), m_ersteRichtung, FALSE) : nullptr;
    if (k >= m_nLetzteEbene - 1)
        return m_ecken.back() ? new CKante(*m_ecken.back(), m_letzteRichtung, FALSE) : nullptr;
    const auto& a = m_ecken[static_cast<size_t>(k)];
    const auto& b = m_ecken[static_cast<size_t>(k) + 1];
    return (a && b) ? new CKante(*a, *b) : nullptr;
}

BOOL CMehrEbenenSchnitt::ParameterAufEcklinie(int k, const CPunkt& p, double& t) const
{
    if (k < 0 || k >= m_nLetzteEbene || !m_ecken[static_cast<size_t>(k)])
        return FALSE;
    const CPunkt d = p - *m_ecken[static_cast<size_t>(k)];
    // The axis has unit length, so this is the signed distance from the corner: corner (2,0,0),
    // axis (0,1,0) and p (2,5,0) give 5. What remains of d is the offset from the line, compared
    // squared; t is left untouched when p is off it.
    const double dEntlang = d.Skalarprodukt(m_achse);
    if ((d - dEntlang * m_achse).BetragQuadrat() >= GeoEps2())
        return FALSE;
    t = dEntlang;
    return TRUE;
}
