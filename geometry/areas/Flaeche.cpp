/*
 * Manages a plane face as a list of curves over a shared edge set, with its plane, content and
 * status word. The curve at position 1 is the outer boundary and the later ones are holes; edges
 * are numbered from 1 through the curves in that order. UpdateStatus derives the status from the
 * outer curve alone, so it has to run again after the curves change. Each curve added points back
 * to its face, and that link is cut before the face lets go of the curve.
 */
#include "geometry/areas/Flaeche.h"

#include "geometry/Dienste.h"

#include "platform/base/Archive.h"
#include "platform/base/Exceptions.h"

#include <cstdint>

IMPLEMENT_SERIAL(CFlaeche, CDataBaseObject, VERSIONABLE_SCHEMA | 1)

namespace
{
constexpr int nSetBuckets = 17;
constexpr int nSetBlock = 10;
} // namespace

CFlaeche::CFlaeche() : m_pGeoSet(new CGeoSet(nSetBuckets, nSetBlock))
{
    Initialisiere();
}

// The set is taken over as passed, not copied, so edges put into it elsewhere are seen here too.
CFlaeche::CFlaeche(CGeoSet* pSet) : m_pGeoSet(pSet)
{
    Initialisiere();
}

CFlaeche::~CFlaeche()
{
    // Curves that outlive the area (held elsewhere) forget their owner.
    for (int i = 1; i <= GetAnzahlKurven(); ++i)
        if (CKurve* pKurve = m_kurven.GetAt(i))
            pKurve->SetFlaeche(nullptr);
    m_pMultiPlane = nullptr;
    m_pGeoSet = nullptr;
    m_kurven.RemoveAll();
    m_pEbene = nullptr;
}

void CFlaeche::Initialisiere()
{
    RemoveAllInfos();
    m_nStatus = StatusLeer;
    m_dInhalt = 0.0;
    m_pMultiPlane = nullptr;
    m_pEbene = nullptr;
}

int CFlaeche::Pruefe(int)
{
    return 1;
}

CFlaeche* CFlaeche::CreateFlaeche(CGeoSet* pSet)
{
    // Without a set of its own the new face shares this one's edge set.
    return new CFlaeche(pSet ? pSet : static_cast<CGeoSet*>(m_pGeoSet));
}

CGeoSet* CFlaeche::CreateGeoSet()
{
    return new CGeoSet(nSetBuckets, nSetBlock);
}

CKurve* CFlaeche::CreateKurve()
{
    return new CKurve(m_pGeoSet.operator->());
}

void CFlaeche::SetGeometrieGesetzt(bool bGesetzt)
{
    m_nStatus = static_cast<WORD>(bGesetzt ? (m_nStatus | StatusGeometrie) : (m_nStatus & ~StatusGeometrie));
}

BOOL CFlaeche::IsDefekt() const
{
    // The flag counts only together with a valid plane; a face flagged defective without one is
    // not reported.
    return (m_nStatus & StatusDefekt) != 0 && m_pEbene != nullptr && m_pEbene->IsValid();
}

int CFlaeche::UpdateStatus()
{
    // The whole status word is rewritten, so SetGeometrieGesetzt has to be called after this
    // method, not before. The result is 1 for an open or bounded face and 0 otherwise.
    m_nStatus = 0;
    CKurve* k = GetAussenKurve();
    if (k == nullptr)
    {
        m_nStatus = StatusLeer;
        return 0;
    }
    if (k->IsEmpty())
    {
        m_nStatus = StatusOffen;
        return 1;
    }
    // Openness and boundedness are asked only of an evaluated curve, so this test comes before
    // both.
    if (!k->IsAusgewertet())
    {
        m_nStatus = StatusLeer | StatusDefekt;
        return 0;
    }
    if (k->IsOffen())
    {
        m_nStatus = StatusOffen;
        return 1;
    }
    if (k->IsBegrenzt())
    {
        m_nStatus = StatusBegrenzt;
        return 1;
    }
    m_nStatus = StatusUnbegrenzt;
    return 0;
}

int CFlaeche::GetAnzahlKanten() const
{
    int n = 0;
    for (int i = 1; i <= GetAnzahlKurven(); ++i)
        if (const CKurve* pKurve = m_kurven.GetAt(i))
            n += pKurve->GetAnzahlKanten();
    return n;
}

CKurve* CFlaeche::GetAussenKurve() const
{
    return GetAnzahlKurven() > 0 ? m_kurven.GetAt(1) : nullptr;
}

CKurve* CFlaeche::GetLochKurve(int i) const
{
    const int nLoecher = GetAnzahlKurven() - 1;
    if (nLoecher < 1)
        return nullptr;
    // Position 1 is the outer curve, so a cyclic index of 0 gives position 2, the first hole.
    return m_kurven.GetAt(GeoDienste::ZyklischerIndex(i, nLoecher) + 2);
}

CObjKante* CFlaeche::GetKante(int n, BOOL bRoh) const
{
    const int nGesamt = GetAnzahlKanten();
    if (nGesamt == 0)
        return new CObjKante;
    int k = GeoDienste::ZyklischerIndex(n, nGesamt) + 1;
    for (int i = 1; i <= GetAnzahlKurven(); ++i)
    {
        const CKurve* pKurve = m_kurven.GetAt(i);
        const int nKurve = pKurve ? pKurve->GetAnzahlKanten() : 0;
        // With curves of 4 and 3 edges, k = 6 passes the first curve, becomes 2 and finds the
        // second edge of the second. A null curve counts as 0 edges, and since k is at least 1 it
        // is never dereferenced here.
        if (k <= nKurve)
            return pKurve->GetKante(k, bRoh);
        k -= nKurve;
    }
    return nullptr;
}

CObjKante* CFlaeche::GetKante(int nKurve, int nKante, BOOL bRoh) const
{
    const CKurve* pKurve = GetKurve(nKurve);
    return pKurve ? pKurve->GetKante(nKante, bRoh) : nullptr;
}

BOOL CFlaeche::SucheKante(const CKante* k, int& nIndex, int& nKurve) const
{
    for (int i = 1; i <= GetAnzahlKurven(); ++i)
        if (const CKurve* pKurve = m_kurven.GetAt(i))
            if (const int j = pKurve->FindKante(k, 255); j > 0)
            {
                // The index counts within the curve found, and the first curve with a match wins;
                // without a match both outputs stay as they were.
                nIndex = j;
                nKurve = i;
                return TRUE;
            }
    return FALSE;
}

BOOL CFlaeche::GetKantenIndex(const CKante* k, int& n) const
{
    int nIndex = 0, nKurve = 0;
    if (!SucheKante(k, nIndex, nKurve))
        return FALSE;
    // Turns the position in the curve into the running number GetKante(n) uses: edge 2 of the
    // second curve, after a first one of 4 edges, becomes 6.
    n = nIndex;
    for (int i = 1; i < nKurve; ++i)
        n += m_kurven.GetAt(i)->GetAnzahlKanten();
    return TRUE;
}

const CEbene* CFlaeche::GetEbene() const
{
    return m_pEbene ? static_cast<const CEbene*>(m_pEbene) : nullptr;
}

const CPunkt* CFlaeche::GetNormale() const
{
    // Static, so the pointer returned for a face without a plane stays valid after the call.
    static const CPunkt s_oben(0, 0, 1);
    if (m_pEbene == nullptr)
        return &s_oben;
    return &m_pEbene->GetNormale();
}

double CFlaeche::GetUrsprungsAbstand() const
{
    // A result of 0.0 can thus mean a plane through the origin or no plane at all; GetEbene tells
    // the two apart.
    if (IsLeer() || m_pEbene == nullptr)
        return 0.0;
    if (m_pEbene->IsEmpty())
        return dUnendlich;
    return m_pEbene->Abstand(CPunkt(0, 0, 0));
}

CTHashSet<CObjKante>& CFlaeche::GetKantenSet() const
{
    return m_pGeoSet->GetKantenSet();
}

BOOL CFlaeche::SetMultiPlane(CRefObject* pMultiPlane)
{
    m_pMultiPlane = pMultiPlane;
    return TRUE;
}

void CFlaeche::AddKurve(CKurve* pKurve)
{
    // The first curve added becomes the outer one. The status is not derived again here.
    pKurve->SetFlaeche(this);
    m_kurven.Add(pKurve);
}

void CFlaeche::Leeren()
{
    // The status alone is not enough: UpdateStatus sets StatusLeer also for an unevaluated outer
    // curve that is still in the list.
    if (IsLeer() && GetAnzahlKurven() == 0)
        return;
    for (int i = 1; i <= GetAnzahlKurven(); ++i)
        if (CKurve* pKurve = m_kurven.GetAt(i))
            pKurve->SetFlaeche(nullptr);
    m_kurven.RemoveAll();
    // Follows the removal so that it finds no outer curve and sets plain StatusLeer, which also
    // drops a defect flag. The edge set itself is kept.
    UpdateStatus();
    m_dInhalt = 0.0;
    m_pEbene = nullptr;
}

int CFlaeche::ZuruecksetzenGeometrie()
{
    Leeren();
    const int nErgebnis = UpdateStatus();
    SetGeometrieGesetzt(false);
    return nErgebnis;
}

void CFlaeche::UebergebeKanten(CFlaeche* pAndere)
{
    CKurve* pZiel = pAndere ? pAndere->GetAussenKurve() : nullptr;
    // Holes and outer curve alike hand their edges to the other face's outer curve; the target is
    // null when there is no other face or it has no curves.
    for (int i = GetAnzahlKurven(); i >= 1; --i)
        if (CKurve* pKurve = m_kurven.GetAt(i))
            pKurve->UebergebeKanten(pZiel);
    Leeren();
    UpdateStatus();
    SetGeometrieGesetzt(false);
}

void CFlaeche::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        // The reading branch must take the fields in exactly this order: version, content, status,
        // plane, edge set, curves, multi-plane.
        SerializeWithVersion(ar, 1);
        ar << m_dInhalt << m_nStatus;
        ar.WriteObject(static_cast<CObjEbene*>(m_pEbene));
        ar.WriteObject(static_cast<CGeoSet*>(m_pGeoSet));
        m_kurven.Serialize(ar);
        ar.WriteObject(static_cast<CRefObject*>(m_pMultiPlane));
        return;
    }
    // Every read inside this one names the face's read again as it ends: its registrations all name
    // the same object and place.
    const CBaseRefObject* const pBeingRead = ObjectBeingRead();
    const std::uint32_t nHolder = LoadPlaceOf(pBeingRead);
    ReadVersionThen(ar, 1, m_dInhalt, m_nStatus);
    // The holder and its place were taken before the first read, so all three references are
    // registered under this face and not under an object read inside it.
    m_pEbene.SetDuringRead(ReadObjectOf<CObjEbene>(ar), pBeingRead, nHolder);
    m_pGeoSet.SetDuringRead(ReadObjectOf<CGeoSet>(ar), pBeingRead, nHolder);
    m_kurven.Serialize(ar);
    m_pMultiPlane.SetDuringRead(ReadObjectOf<CRefObject>(ar), pBeingRead, nHolder);
}
