/*
 * Holds the geometry of a carrier plane and answers questions about its place and extent. The
 * measuring methods walk the corners of the outer curve; GetAusdehnung and LiegtHinter share one
 * frame, the level direction and the one up the slope that Richtungen derives from the normal.
 * Kopieren takes over the geometry together with flags, number, reference point and m_pKennung,
 * whereas BildeAusObjekt relies on Kopiere alone and calls it only when the shape differs.
 */
#include "model/computation/TraegerFlaeche.h"

#include "geometry/Ebene.h"
#include "geometry/Parameter.h"
#include "geometry/areas/FlaecheAusdehnung.h"
#include "geometry/curves/Kurve.h"
#include "model/computation/TraegerKennung.h"

#include <algorithm>
#include <cmath>

TAM_IMPLEMENT_KOERPER(CTraegerFlaeche, CTFlaeche<CTraegerKante>, VERSIONABLE_SCHEMA | 1)

namespace
{
// The plane's level direction and the direction up its slope; x and y for a level plane.
void Richtungen(const CPunkt& n, CPunkt& waagerecht, CPunkt& steigend)
{
    // The normal turned by a quarter in plan is level and lies in the plane. For n = (0, -0.6,
    // 0.8) it gives (1, 0, 0) once normalised, and the cross product (0, 0.8, 0.6) points uphill.
    waagerecht = CPunkt(-n.y, n.x, 0.0);
    if (waagerecht.Betrag() < GeoEps())
        waagerecht = CPunkt(1.0, 0.0, 0.0);
    waagerecht.Normiere();
    steigend = n.Kreuzprodukt(waagerecht);
}

// The same plane in the same orientation and the same corners in the same order.
bool GleicheGeometrie(const CFlaeche& a, const CFlaeche& b)
{
    const CEbene* pA = a.GetEbene();
    const CEbene* pB = b.GetEbene();
    // The scalar product tells apart two planes that coincide but face opposite ways.
    if (!pA || !pB || !pA->IsIdentisch(*pB) || pA->GetNormale().Skalarprodukt(pB->GetNormale()) <= 0.0)
        return false;
    if (a.GetAnzahlKurven() != b.GetAnzahlKurven())
        return false;
    for (int i = 1; i <= a.GetAnzahlKurven(); ++i)
    {
        const CKurve* pKa = a.GetKurve(i);
        const CKurve* pKb = b.GetKurve(i);
        if (!pKa || !pKb || pKa->GetAnzahlKanten() != pKb->GetAnzahlKanten())
            return false;
        for (int j = 1; j <= pKa->GetAnzahlKanten(); ++j)
        {
            // Corners are compared by index, so the same outline begun at another corner counts as
            // different.
            const CObjPunkt* pPa = pKa->GetKante(j)->GetAnfangsPunkt(pKa);
            const CObjPunkt* pPb = pKb->GetKante(j)->GetAnfangsPunkt(pKb);
            if (!pPa || !pPb || pPa->Abstand(*pPb) > GeoEps())
                return false;
        }
    }
    return true;
}
} // namespace

CTraegerFlaeche::CTraegerFlaeche(CGeoSet* pSet) : CTFlaeche<CTraegerKante>(pSet) {}

CTraegerFlaeche::~CTraegerFlaeche() = default;

CFlaeche* CTraegerFlaeche::CreateFlaeche(CGeoSet* pSet)
{
    return new CTraegerFlaeche(pSet ? pSet : GetGeoSet());
}

void CTraegerFlaeche::SetArt(int nUnterArt, int nArt)
{
    // The low three bits survive, nUnterArt goes to bits 3 to 5 and nArt to bits 6 to 11; larger
    // values are cut by the masks. Low bits of 5 with nUnterArt 2 and nArt 14 give 5 + 16 + 896 =
    // 917.
    m_nFlags = (m_nFlags & 0x7) | ((nUnterArt & 0x7) << 3) | ((nArt & 0x3F) << 6);
}

BOOL CTraegerFlaeche::IsSchichtflaeche() const
{
    const int nArt = GetArt();
    return nArt == 14 || nArt == 15 || nArt == 16;
}

void CTraegerFlaeche::SetRichtungen(double dRichtung, double dBezugsRichtung)
{
    m_dRichtung = dRichtung;
    m_dBezugsRichtung = dBezugsRichtung;
}

void CTraegerFlaeche::GetEbene(CEbene& out) const
{
    const CEbene* pEbene = GetEbene();
    out = pEbene ? *pEbene : CEbene(CPunkt(0.0, 0.0, 1.0), 0.0);
}

void CTraegerFlaeche::GetPunkte(CArray<CPunkt*>& punkte) const
{
    // Each corner is a new object appended to the array; whoever passes the array has to delete
    // them.
    if (const CKurve* pKurve = GetAussenKurve())
        FuerJedeEcke(*pKurve, [&punkte](const CPunkt& p) { punkte.Add(new CPunkt(p)); });
}

BOOL CTraegerFlaeche::GetAbstandsBereich(const CEbene& e, double& dMin, double& dMax) const
{
    const CKurve* pKurve = GetAussenKurve();
    if (!pKurve)
        return FALSE;
    bool bErste = true;
    FuerJedeEcke(*pKurve,
                 [&](const CPunkt& p)
                 {
                     const double d = e.Abstand(p);
                     // The first corner sets both limits, so the caller's starting values do not
                     // matter. Without a corner they stay untouched and the result is FALSE.
                     dMin = bErste ? d : std::min(dMin, d);
                     dMax = bErste ? d : std::max(dMax, d);
                     bErste = false;
                 });
    return bErste ? FALSE : TRUE;
}

BOOL CTraegerFlaeche::GetAusdehnung(double& dXMin, double& dXMax, double& dYMin, double& dYMax,
                                    const CPunkt* pUrsprung) const
{
    const CKurve* pKurve = GetAussenKurve();
    if (!pKurve || !GetNormale())
        return FALSE;
    CPunkt waagerecht, steigend;
    Richtungen(*GetNormale(), waagerecht, steigend);
    CPunkt hinten, vorn;
    bool bErste = true;
    FuerJedeEcke(*pKurve,
                 [&](const CPunkt& p)
                 {
                     if (bErste || p.Skalarprodukt(waagerecht) < hinten.Skalarprodukt(waagerecht))
                         hinten = p;
                     if (bErste || p.Skalarprodukt(waagerecht) > vorn.Skalarprodukt(waagerecht))
                         vorn = p;
                     bErste = false;
                 });
    if (bErste)
        return FALSE;
    const CPunkt& ursprung = pUrsprung ? *pUrsprung : m_bezugspunkt;
    const CPunkt a = hinten - ursprung;
    const CPunkt b = vorn - ursprung;
    // Both ranges come from the two corners found above: offsets of (-1, 0) and (4, 2) give -1 to
    // 4 along the level and 0 to 2 up the slope.
    dXMin = std::min(a.Skalarprodukt(waagerecht), b.Skalarprodukt(waagerecht));
    dXMax = std::max(a.Skalarprodukt(waagerecht), b.Skalarprodukt(waagerecht));
    dYMin = std::min(a.Skalarprodukt(steigend), b.Skalarprodukt(steigend));
    dYMax = std::max(a.Skalarprodukt(steigend), b.Skalarprodukt(steigend));
    return TRUE;
}

CTraegerKennung* CTraegerFlaeche::GetKennung() const
{
    return m_pKennung;
}

void CTraegerFlaeche::SetKennung(CTraegerKennung* pKennung)
{
    m_pKennung = pKennung;
}

CKennungsObject* CTraegerFlaeche::GetKennungsObjekt() const
{
    const CTraegerKennung* pKennung = m_pKennung;
    return pKennung ? pKennung->GetFirst() : nullptr;
}

BOOL CTraegerFlaeche::LiegtHinter(const CTraegerFlaeche& andere) const
{
    CPunkt s, t;
    GetSchwerpunkt(s);
    andere.GetSchwerpunkt(t);
    CPunkt waagerecht, steigend;
    Richtungen(*GetNormale(), waagerecht, steigend);
    const CPunkt d = s - t;
    const double dWaagerecht = d.Skalarprodukt(waagerecht);
    // The level offset decides, and only when it is within the tolerance does the offset up the
    // slope. Coinciding centroids give false both ways round. The directions are this plane's,
    // which must have a normal.
    if (std::fabs(dWaagerecht) > GeoEps())
        return dWaagerecht > 0.0;
    return d.Skalarprodukt(steigend) > GeoEps();
}

// Covers inner curves as well as the outer one and leaves out edges lacking either end point, so
// callers may use both.
std::vector<CTraegerKante*> CTraegerFlaeche::GetTraegerKanten() const
{
    std::vector<CTraegerKante*> kanten;
    for (int k = 1; k <= GetAnzahlKurven(); ++k)
        if (const CKurve* pKurve = GetKurve(k))
            for (int j = 1; j <= pKurve->GetAnzahlKanten(); ++j)
                if (auto* e = dynamic_cast<CTraegerKante*>(pKurve->GetKante(j)))
                    if (e->GetAnfangsPunkt() != nullptr && e->GetEndPunkt() != nullptr)
                        kanten.push_back(e);
    return kanten;
}

void CTraegerFlaeche::Kopieren(const CTraegerFlaeche& andere)
{
    Kopiere(andere);
    m_pKennung = andere.m_pKennung;
    m_nFlags = andere.m_nFlags;
    m_bezugspunkt = andere.m_bezugspunkt;
    m_nNummer = andere.m_nNummer;
}

int CTraegerFlaeche::BildeAusObjekt(const CTraegerFlaeche& andere)
{
    // A result of 2 means nothing had to be copied, 1 a copy made and 0 a failed one, so the
    // caller can tell an unchanged plane from a rebuilt one.
    if (GleicheGeometrie(*this, andere))
        return 2;
    return Kopiere(andere) == 1 ? 1 : 0;
}
