/*
 * Implements the CAD circle or arc and the hatched CAD plane. The circle answers area, perimeter
 * and outline only when it is full, which all three ask of GetVollkreis. The plane is a polyline
 * that builds a hatched face from its edges on first need and keeps it; Paint draws that face or,
 * when there is none, the plain edges. Setting the hatch drops the kept face, and loading goes the
 * same way.
 */
#include "model/cad/CadKreis.h"

#include "core/ProgramExceptions.h"
#include "core/SwallowExceptions.h"
#include "core/VersionWord.h"
#include "geometry/NumberFunctions.h"
#include "geometry/Parameter.h"
#include "geometry/areas/Flaeche.h"
#include "graphics/objects/ZeichneMitStift.h"
#include "model/carriers/TraegerFlaeche.h"

#include <cmath>
#include <memory>
#include <vector>

IMPLEMENT_SERIAL(CGOCadCircle, CGOCadObj, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_SERIAL(CGOCadPlane, CGOCadPolyline, VERSIONABLE_SCHEMA | 3)

namespace
{
constexpr WORD kKreisVersion = 1;
constexpr WORD kFlaecheVersion = 3;
// The face of a plane has a pen and layer of its own.
constexpr WORD kFlaecheStift = 17;
constexpr WORD kFlaecheLayer = 1;
// Corners of a circle's outline: 62.8·√(2r), at least this many.
constexpr double kEckenJeWurzel = 62.8;
constexpr int kMindestEcken = 5;
} // namespace

// ---- Circle ----

CGOCadCircle::CGOCadCircle(const CPunkt& mitte, double dRadius, WORD wStift, WORD wLayer,
                           const CZeichenBereich* pBereich, DWORD dwStatus, int nMarkierung)
    : CGOCadObj(kMeter, wStift, wLayer, pBereich, dwStatus, nMarkierung)
{
    AddKreis(CKreis(mitte, dRadius));
    SetBezugUndEinfuegepunkt(mitte);
}

CGOCadCircle::CGOCadCircle(const CPunkt& mitte, double dStart, double dBogen, double dRadius, WORD wStift,
                           WORD wLayer, const CZeichenBereich* pBereich, DWORD dwStatus, int nMarkierung)
    : CGOCadObj(kMeter, wStift, wLayer, pBereich, dwStatus, nMarkierung)
{
    AddKreis(CKreis(mitte, dStart, dBogen, dRadius));
    SetBezugUndEinfuegepunkt(mitte);
}

// Null stands both for an object without a circle and for a partial arc, so callers need just one
// test.
CKreis* CGOCadCircle::GetVollkreis() const
{
    CRefPointer<CKreis> pKreis;
    return GetKreis(pKreis) && pKreis->IsVollkreis() ? pKreis.operator CKreis*() : nullptr;
}

CTraegerFlaeche* CGOCadCircle::CreateUmriss() const
{
    const CKreis* pKreis = GetVollkreis();
    CPunkt achse = GetDrehachse();
    achse.SetPosition(FALSE);
    // Without a positive radius or a usable axis there is no plane to lay corners in. The negated
    // comparison also turns away a radius that is not a number.
    if (!pKreis || !(pKreis->GetRadius() > 0.0) || achse.Betrag() <= GeoEps())
        return nullptr;
    CTraegerFlaeche* pErgebnis = nullptr;
    // Dropped: a circle without outline answers null; area and perimeter then answer FALSE.
    SwallowExceptions(
        [&]
        {
            const double dRadius = pKreis->GetRadius();
            // The corner count grows with the root of the radius: 0.5 gives 62, 2.0 gives 125
            // (125.6 cut off), and 0.002 would give 3 and is raised to 5.
            const int n = std::max(kMindestEcken, static_cast<int>(kEckenJeWurzel * std::sqrt(2.0 * dRadius)));
            const double dSchritt = kZweiPi / n;
            // This vector is at right angles to the axis, but vanishes when the axis runs along z.
            // The second choice then takes over: axis (0, 0, 1) gives (1, 0, 0).
            CPunkt v(achse.y, -achse.x, 0.0, FALSE, FALSE);
            if (v.Betrag() <= GeoEps())
                v = CPunkt(achse.z, 0.0, -achse.x, FALSE, FALSE);
            v.Normiere();
            v = dRadius * v;
            v.SetPosition(FALSE);
            const CAffineAbbildung halb(achse, -dSchritt / 2.0, nullptr);
            const CAffineAbbildung schritt(achse, -dSchritt, nullptr);
            std::vector<CPunkt> ecken;
            // Half a step first, so that the starting direction meets the middle of a side and not
            // a corner. Every further corner is turned by a full step from the one before.
            halb.Abbilden(v);
            for (int k = 0; k < n; ++k)
            {
                if (k > 0)
                    schritt.Abbilden(v);
                // The offset is a direction and is added as such; the sum has to be marked as a
                // position again.
                CPunkt ecke = pKreis->GetMittelpunkt() + v;
                ecke.SetPosition(TRUE);
                ecken.push_back(ecke);
            }
            std::unique_ptr<CTraegerFlaeche> pFlaeche(new CTraegerFlaeche);
            // Leaves only the lambda: the unique_ptr frees the rejected outline and the method
            // answers null. On success release() hands the outline on to the caller.
            if (!pFlaeche->SetPunkteArray(ecken.data(), n, true, true, 0))
                return;
            pFlaeche->SetBezugspunkt(pKreis->GetMittelpunkt());
            pErgebnis = pFlaeche.release();
        });
    return pErgebnis;
}

// Computed from the radius and not from the polygon of CreateUmriss, whose area is slightly
// smaller. On FALSE the value stays untouched.
BOOL CGOCadCircle::GetFlaeche(Double& wert) const
{
    const CKreis* pKreis = GetVollkreis();
    if (!pKreis)
        return FALSE;
    wert = Double(kPi * pKreis->GetRadius() * pKreis->GetRadius());
    return TRUE;
}

BOOL CGOCadCircle::GetUmfang(Double& wert) const
{
    const CKreis* pKreis = GetVollkreis();
    if (!pKreis)
        return FALSE;
    wert = Double(2.0 * kPi * pKreis->GetRadius());
    return TRUE;
}

void CGOCadCircle::CreateSpiegelbild(const CZeichenBereich& bereich, const CKante& spiegelKante,
                                     CRefPointer<CGOCadObj>& pKopie) const
{
    CRefPointer<CKreis> pKreis;
    // Without a circle pKopie is left as the caller passed it.
    if (!GetKreis(pKreis))
        return;
    const CCadSpiegelung spiegel(bereich, spiegelKante);
    pKopie = new CGOCadCircle(spiegel.Bild(pKreis->GetMittelpunkt()), pKreis->GetRadius(), GetStift(), GetLayer(),
                              &bereich, kStatusGezeichnet, 0);
}

void CGOCadCircle::Serialize(CArchive& ar)
{
    CGOCadObj::Serialize(ar);
    SerializeVersion(ar, kKreisVersion, kKreisVersion);
}

// ---- Plane ----

void CGOCadPlane::SetSchraffurParameter(int nSchraffur, double dParameter)
{
    m_nSchraffur = nSchraffur;
    m_dSchraffurParameter = dParameter;
    // The face receives its hatch only while being built, so a kept one would go on showing the
    // old values.
    m_pFlaeche = nullptr;
}

// Null means both "not built yet" and "no area", so a plane without area tries again on every
// call.
CGOFlaeche* CGOCadPlane::GetGOFlaeche() const
{
    const CRefObjectArray<CObjKante>& kanten = GetKanten();
    if (!m_pFlaeche && kanten.GetSize() > 0)
    {
        // The edges' own point objects, so that the face shows the stored corners.
        CRefObjectArray<CObjPunkt> ecken;
        // The start of each edge plus the end of the last: three edges give four corners. In a
        // closed polyline the last corner repeats the first.
        for (int i = kanten.m_nBase; i <= kanten.GetUpperBound(); ++i)
            ecken.Add(kanten.GetAt(i)->GetAnfangsPunkt());
        ecken.Add(kanten.GetAt(kanten.GetUpperBound())->GetEndPunkt());
        m_pFlaeche = new CGOFlaeche(kFlaecheStift, kFlaecheLayer, ecken);
        m_pFlaeche->SetSchraffur(m_nSchraffur, m_dSchraffurParameter);
        // Drawn on the sheet, a plane has no back: its corners may run either way round.
        m_pFlaeche->SetRueckseitenTest(FALSE);
        CFlaeche* pFlaeche = m_pFlaeche->GetFlaeche();
        // The absolute value accepts corners running either way round; only an area within the
        // tolerance drops the face.
        if (!pFlaeche || std::fabs(pFlaeche->BerechneInhalt()) <= GeoEps())
            m_pFlaeche = nullptr;
    }
    return m_pFlaeche;
}

int CGOCadPlane::Paint(const CZeichenBereich* pBereich, CDC* pDC, BOOL bStift) const
{
    CGOFlaeche* pFlaeche = GetGOFlaeche();
    if (!pFlaeche)
        return CGOCadPolyline::Paint(pBereich, pDC, bStift);
    ZeichneMitStift(*this, pDC, bStift, "CGOCadPlane::Paint", [&] { pFlaeche->Paint(pBereich, pDC, FALSE); });
    return TRUE;
}

void CGOCadPlane::Serialize(CArchive& ar)
{
    CGOCadPolyline::Serialize(ar);
    const WORD wVersion = SerializeVersion(ar, kFlaecheVersion, 1);
    if (ar.IsStoring())
    {
        ar << m_dSchraffurParameter << static_cast<LONG>(m_nSchraffur);
        return;
    }
    // Zeros stand in for what older versions lack. The parameter comes before the kind in the
    // stream.
    double dParameter = 0.0;
    LONG nSchraffur = 0;
    if (wVersion >= 3)
        ar >> dParameter;
    if (wVersion >= 2)
        ar >> nSchraffur;
    // Goes through the setter so that a face built before loading does not survive it.
    SetSchraffurParameter(nSchraffur, dParameter);
}
