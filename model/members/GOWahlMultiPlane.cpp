/*
 * Shows a timber member, one end of it or a trimmer's opening as lines that can be picked. Both
 * constructors fill two rings of points, m_nah and m_fern, in which points of the same index form
 * a rung. Paint draws the rungs and the two loops, while GetAbstand measures to the rungs alone.
 * When there is no box or no opening the rings stay empty, so nothing is drawn and no pick
 * succeeds.
 */
#include "model/members/GOWahlMultiPlane.h"

#include "core/ProgramExceptions.h"
#include "core/SwallowExceptions.h"
#include "geometry/Punkt2D.h"
#include "geometry/ZeichenBereich.h"
#include "geometry/solids/KoerperAusdehnung.h"
#include "model/openings/Stoerung.h"

namespace
{
// The member's box in its own frame: the corner of the smallest coordinates along its axes, its
// length, width and height. Until the member subsystem gives these, they come from the body.
struct SHolzRahmen
{
    CPunkt p0;
    CPunkt x, y, z;
    double dLaenge = 0.0, dBreite = 0.0, dHoehe = 0.0;
};

// False for a member without a body or with a body of no extent: it has no box.
bool RahmenDes(const CHolz& holz, SHolzRahmen& r)
{
    // The directions are filled in before the extents are tested, so after a false result the
    // frame is only partly set and must not be used.
    const CHolzMultiPlane* pKoerper = holz.GetKoerper();
    if (!pKoerper)
        return false;
    holz.GetRichtungX(r.x);
    holz.GetRichtungY(r.y);
    holz.GetRichtungZ(r.z);
    double minX = 0.0, maxX = 0.0, minY = 0.0, maxY = 0.0, minZ = 0.0, maxZ = 0.0;
    if (!GetKoerperAusdehnung(*pKoerper, r.x, minX, maxX) ||
        !GetKoerperAusdehnung(*pKoerper, r.y, minY, maxY) ||
        !GetKoerperAusdehnung(*pKoerper, r.z, minZ, maxZ))
        return false;
    // The least coordinates are turned back into a point, which needs directions of length 1 at
    // right angles. With the global axes and minima of 2, -1 and 0 the corner is (2, -1, 0).
    r.p0 = minX * r.x + minY * r.y + minZ * r.z;
    r.dLaenge = maxX - minX;
    r.dBreite = maxY - minY;
    r.dHoehe = maxZ - minZ;
    return true;
}
} // namespace

CGOWahlMultiPlane::CGOWahlMultiPlane(CHolz* pHolz, int nTeil) : m_pHolz(pHolz), m_nTeil(nTeil)
{
    BaueUmriss();
}

CGOWahlMultiPlane::CGOWahlMultiPlane(CAuswechslung* pWechsel) : m_pWechsel(pWechsel), m_nTeil(kGanzesHolz)
{
    if (!m_pWechsel)
        ThrowNullPointer();
    if (!m_pWechsel->HatLoch())
        return;
    CRefObjectArray<CObjPunkt> ecken;
    m_pWechsel->GetStoerung()->BildeLochPunkte(ecken, nullptr);
    // Both rings share the same point objects. With four corners the rungs are 1-3, 2-4, 3-1 and
    // 4-2; the indices 5 and 6 rely on the array going round to its start.
    for (int i = 1; i <= ecken.GetSize(); ++i)
    {
        m_nah.Add(ecken.GetAt(i));
        m_fern.Add(ecken.GetAt(i + 2));
    }
}

void CGOWahlMultiPlane::BaueUmriss()
{
    if (!m_pHolz)
        ThrowNullPointer();
    // The machining-information pick sees the member as if it were not locked.
    const BOOL bGesperrt = m_nTeil == kAnfangInfo && m_pHolz->GetGesamtStatus(CGraphObjDaten::GO_GESPERRT);
    if (bGesperrt)
        m_pHolz->ClearStatusBit(CGraphObjDaten::GO_GESPERRT);
    SHolzRahmen r;
    bool bRahmen = false;
    try
    {
        bRahmen = RahmenDes(*m_pHolz, r);
    }
    catch (...)
    {
        // The lock goes back on before the exception travels on; otherwise a failed computation
        // would leave the member unlocked.
        if (bGesperrt)
            m_pHolz->SetStatusBit(CGraphObjDaten::GO_GESPERRT);
        throw;
    }
    if (bGesperrt)
        m_pHolz->SetStatusBit(CGraphObjDaten::GO_GESPERRT);
    if (!bRahmen)
        return;
    // For a member 8 long the far end starts at 3 * 2 = 6 and reaches to 8, while a start part
    // covers 0 to 2.
    const double dLaenge = m_nTeil == kGanzesHolz ? r.dLaenge : r.dLaenge / 4.0;
    const CPunkt versatz = m_nTeil == kEnde ? (3.0 * dLaenge) * r.x : CPunkt();
    // The corners go round the cross-section, so neighbouring entries share a side and the loops
    // drawn from them do not cross over.
    const CPunkt ecken[] = {r.p0, r.p0 + r.dHoehe * r.z, r.p0 + r.dHoehe * r.z + r.dBreite * r.y,
                            r.p0 + r.dBreite * r.y};
    for (const CPunkt& ecke : ecken)
    {
        m_nah.Add(new CObjPunkt(ecke + versatz));
        m_fern.Add(new CObjPunkt(ecke + versatz + dLaenge * r.x));
    }
}

BOOL CGOWahlMultiPlane::IsSameObject(const CGraphObj* pOther) const
{
    if (pOther == this)
        return TRUE;
    const auto* pAnderer = dynamic_cast<const CGOWahlMultiPlane*>(pOther);
    if (!pAnderer)
        return FALSE;
    // A trimmer's outline is compared by its trimmer alone, since it has no member. The test of
    // m_pHolz below keeps two outlines without a member from counting as equal.
    if (m_pWechsel)
        return static_cast<CAuswechslung*>(pAnderer->m_pWechsel) == static_cast<CAuswechslung*>(m_pWechsel);
    return m_pHolz && static_cast<CHolz*>(pAnderer->m_pHolz) == static_cast<CHolz*>(m_pHolz) &&
           pAnderer->m_nTeil == m_nTeil;
}

int CGOWahlMultiPlane::Paint(const CZeichenBereich* pBereich, CDC* pDC, BOOL bStift) const
{
    if (!pBereich)
        return FALSE;
    try
    {
        const BOOL bGewaehlt = SelectStift(pDC, bStift);
        auto linie = [&](const CObjPunkt* a, const CObjPunkt* b)
        {
            const_cast<CZeichenBereich*>(pBereich)->ZeichneLinie(*a, *b, pDC, CZeichenBereich::kKeinStift,
                                                                 FALSE, CZeichenBereich::kStiftfarbe);
        };
        // At the last corner the index n + 1 relies on the array going round to the first point,
        // which closes both loops.
        const int n = m_nah.GetSize();
        for (int i = 1; i <= n; ++i)
        {
            linie(m_nah.GetAt(i), m_fern.GetAt(i));
            linie(m_nah.GetAt(i), m_nah.GetAt(i + 1));
            linie(m_fern.GetAt(i + 1), m_fern.GetAt(i));
        }
        if (bGewaehlt)
            ResetStift(pDC);
        return TRUE;
    }
    catch (...)
    {
        // A paint handler must not throw: the outline is left undrawn and the view goes on.
        DropCaughtException("CGOWahlMultiPlane::Paint");
        return FALSE;
    }
}

BOOL CGOWahlMultiPlane::GetAbstand(const CZeichenBereich* pBereich, const CPunkt2D* pPunkt, double* pAbstand)
{
    if (!pBereich || !pPunkt || !pAbstand)
        return FALSE;
    // The first rung with a usable foot ends the search even if it lies too far away and a later
    // one is nearer. The distance is written in that case too; if no rung qualifies, *pAbstand
    // stays untouched.
    for (int i = 1; i <= m_nah.GetSize(); ++i)
    {
        CPunkt2D a, b, fuss;
        pBereich->ModellZuBlatt(a, m_nah.GetAt(i));
        pBereich->ModellZuBlatt(b, m_fern.GetAt(i));
        double dAbstand = 0.0;
        if (pPunkt->AbstandZurStrecke(a, b, fuss, dAbstand))
        {
            *pAbstand = dAbstand;
            return pBereich->IsInPickAbstand(dAbstand);
        }
    }
    return FALSE;
}
