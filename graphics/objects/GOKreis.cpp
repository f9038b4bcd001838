/*
 * Draws, picks and stores a full circle or an arc, both held as one CKreis. IsVollkreis chooses
 * between the two when painting, picking, collecting points and storing; the rectangle is the same
 * for both. The constructors that take a tag all end in the one that takes a pointer, after
 * copying or building the circle. The methods use m_pKreis without a null test, so every
 * constructor and the loading code must leave a circle in it.
 */
#include "graphics/objects/GOKreis.h"

#include "core/GraphObjArray.h"
#include "core/VersionWord.h"
#include "geometry/NumberFunctions.h"
#include "geometry/Rect2D.h"
#include "geometry/ZeichenBereich.h"
#include "geometry/circles/Kreis2D.h"
#include "graphics/objects/GOPunkt.h"

#include <cmath>
#include <limits>

IMPLEMENT_SERIAL(CGOKreis, CDataBaseObject, VERSIONABLE_SCHEMA | 1)

namespace
{
constexpr WORD kGOKreisVersion = 1;

CKreis* Bogen(const CPunkt& mitte, double dStartWinkel, double dOeffnung, double dRadius)
{
    auto* pKreis = new CKreis;
    pKreis->SetzeBogen(mitte, dStartWinkel, dOeffnung, dRadius);
    return pKreis;
}
} // namespace

// Loading creates the object through this constructor, so it makes a circle at once; Serialize
// later puts the loaded one in its place.
CGOKreis::CGOKreis() : m_pKreis(new CKreis) {}

// Keeps the very object it is given, whereas the constructors taking a const CKreis& copy it
// first, so that later changes to the caller's circle do not show here.
CGOKreis::CGOKreis(int nTag, CKreis* pKreis) : m_pKreis(pKreis)
{
    GetGraphObjDaten()->m_Tag = nTag;
}

CGOKreis::CGOKreis(int nTag, WORD wStift, WORD wLayer, const CKreis& kreis)
    : CGOKreis(nTag, new CKreis(kreis))
{
    SetStift(wStift);
    SetLayer(wLayer);
}

CGOKreis::CGOKreis(int nTag, CGraphObj* pOwner, const CKreis& kreis) : CGOKreis(nTag, new CKreis(kreis))
{
    SetOwner(pOwner);
}

CGOKreis::CGOKreis(int nTag, CGraphObj* pOwner, const CPunkt& mitte, double dStartWinkel, double dOeffnung,
                   double dRadius)
    : CGOKreis(nTag, Bogen(mitte, dStartWinkel, dOeffnung, dRadius))
{
    SetOwner(pOwner);
}

CGOKreis::CGOKreis(int nTag, WORD wStift, WORD wLayer, const CPunkt& mitte, double dStartWinkel,
                   double dOeffnung, double dRadius)
    : CGOKreis(nTag, Bogen(mitte, dStartWinkel, dOeffnung, dRadius))
{
    SetStift(wStift);
    SetLayer(wLayer);
}

WORD CGOKreis::SammlePunkte(const CZeichenBereich* pBereich, CGraphObjArray* pArray)
{
    auto* pMitte = new CObjPunkt(m_pKreis->GetMittelpunkt());
    pMitte->SetGitterWort(kGitterWortMittelpunkt);
    pArray->Add(new CGOPunkt(*this, pMitte, CGOPunkt::kArtGesammelt));
    // A full circle has no ends, and without an area the ends cannot be worked out; the centre
    // marker is already in the array, so the count is 1.
    if (m_pKreis->IsVollkreis() || !pBereich)
        return 1;
    const CKreis2D bogen(*pBereich, *m_pKreis);
    // The ends are found on the projected arc, then turned back into model points, because the
    // markers hold model points.
    for (const CPunkt2D& ende : {bogen.GetAnfangspunkt(), bogen.GetEndpunkt()})
        pArray->Add(new CGOPunkt(*this, new CObjPunkt(pBereich->RueckProjektion(ende, 0.0)),
                                 CGOPunkt::kArtGesammelt));
    return 3;
}

WORD CGOKreis::SammleKreise(const CZeichenBereich*, CGraphObjArray* pArray)
{
    pArray->Add(this);
    return 1;
}

int CGOKreis::Paint(const CZeichenBereich* pBereich, CDC* pDC, BOOL bStift) const
{
    if (!pBereich)
        return FALSE;
    const BOOL bGewaehlt = SelectStift(pDC, bStift);
    auto* pZiel = const_cast<CZeichenBereich*>(pBereich);
    const BOOL bInvertieren = GetGesamtStatus(CGraphObjDaten::GO_INVERTIERT);
    const CKreis& k = *m_pKreis;
    if (k.IsVollkreis())
        pZiel->ZeichneKreis(k.GetMittelpunkt(), k.GetRadius(), pDC, CZeichenBereich::kKeinStift, bInvertieren,
                            CZeichenBereich::kStiftfarbe);
    else
    {
        CPunkt2D mitte;
        // ZeichneBogen takes the centre already projected, while ZeichneKreis takes the model
        // point.
        pBereich->Projiziere(mitte, &k.GetMittelpunkt());
        pZiel->ZeichneBogen(mitte, k.GetRadius(), k.GetStartwinkel(), k.GetBogenwinkel(), pDC,
                            CZeichenBereich::kKeinStift, bInvertieren, CZeichenBereich::kStiftfarbe);
    }
    // Undone only if SelectStift reported success, so a pen that was not selected here is not
    // reset.
    if (bGewaehlt)
        ResetStift(pDC);
    return TRUE;
}

BOOL CGOKreis::GetRect(const CZeichenBereich* pBereich, CRect2D* pRect)
{
    if (!pBereich)
        return FALSE;
    CPunkt2D c;
    pBereich->Projiziere(c, &m_pKreis->GetMittelpunkt());
    const double r = m_pKreis->GetRadius();
    // An arc gets the rectangle of its full circle, which may be larger than the part drawn:
    // centre (5, 3) and radius 2 give (3, 1) to (7, 5).
    pRect->Set(CPunkt2D(c.x - r, c.y - r), CPunkt2D(c.x + r, c.y + r));
    return TRUE;
}

BOOL CGOKreis::GetAbstand(const CZeichenBereich* pBereich, const CPunkt2D* pPunkt, double* pAbstand)
{
    *pAbstand = std::numeric_limits<double>::max();
    if (!pBereich)
        return FALSE;
    CPunkt2D c;
    pBereich->Projiziere(c, &m_pKreis->GetMittelpunkt());
    const double dMitte = pBereich->WeltZuBlatt(c).Abstand(*pPunkt);
    // The centre is a pick target of its own, with its own reach, and so can be hit far away from
    // the line.
    const BOOL bMitte = pBereich->IsInPickAbstand(dMitte, kMittelpunktPixel);
    if (bMitte)
        *pAbstand = dMitte;

    const CPunkt2D pick = pBereich->BlattZuWelt(*pPunkt);
    const CPunkt2D d(pick.x - c.x, pick.y - c.y);
    // The gap to the line is measured in world units and divided by the world length of one sheet
    // unit, to be comparable with dMitte. At 50 world units per sheet unit, a gap of 100 becomes
    // 2.
    const double dLinie = std::fabs(d.Betrag() - m_pKreis->GetRadius()) / pBereich->BlattZuWeltLaenge(1.0);
    // The pick's angle counted from the arc's start, in radians. For a start of 30° and an opening
    // of 90°, a pick at 100° gives 70° and lies on the arc; one at 150° gives 120° and does not.
    const double dImBogen = NormalizeAngle(std::atan2(d.y, d.x) - m_pKreis->GetStartwinkel());
    // *pAbstand is dMitte after a hit on the centre and the maximum otherwise, so the line
    // replaces the centre only when it is nearer.
    if (dLinie < *pAbstand && (m_pKreis->IsVollkreis() || dImBogen < m_pKreis->GetBogenwinkel()))
    {
        *pAbstand = dLinie;
        return pBereich->IsInPickAbstand(dLinie);
    }
    return bMitte;
}

void CGOKreis::Serialize(CArchive& ar)
{
    CDataBaseObject::Serialize(ar);
    SerializeVersion(ar, kGOKreisVersion, kGOKreisVersion);
    CGraphObj::Serialize(ar);
    if (ar.IsStoring())
    {
        // The reading branch depends on this order and these types: centre, start angle, opening,
        // radius, then the full-circle flag as a LONG.
        CPunkt(m_pKreis->GetMittelpunkt()).Serialize(ar);
        ar << m_pKreis->GetStartwinkel() << m_pKreis->GetBogenwinkel() << m_pKreis->GetRadius()
           << static_cast<LONG>(m_pKreis->IsVollkreis());
        return;
    }
    // Read whole before anything is taken, so that a damaged record leaves the circle as it was.
    CPunkt mitte;
    double dStart = 0.0, dOeffnung = 0.0, dRadius = 0.0;
    LONG nVollkreis = 0;
    mitte.Serialize(ar);
    ar >> dStart >> dOeffnung >> dRadius >> nVollkreis;
    CRefPointer<CKreis> pKreis = new CKreis;
    // The angles are in the record for a full circle too and have to be read to reach the flag,
    // but are not used then.
    if (nVollkreis != 0)
        pKreis->SetzeKreis(mitte, dRadius);
    else
        pKreis->SetzeBogen(mitte, dStart, dOeffnung, dRadius);
    // The pointer is exchanged rather than the old circle changed, so another holder of the old
    // circle does not see the loaded values.
    m_pKreis = pKreis;
}
