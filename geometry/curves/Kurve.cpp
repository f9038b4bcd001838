/*
 * Keeps a curve's list of edges in step with the links the edges carry back to it. A shared edge
 * has a forward and a backward side, and each may be linked firmly or loosely. CreateKante fetches
 * an edge from the set, AttachKante claims a side of it and the list entry follows; DetachKante
 * gives the side back and takes an edge left without links out of the set. Reading through
 * GetKante may turn the shared object, so a direction read from an edge holds until another curve
 * reads it.
 */
#include "geometry/curves/Kurve.h"

#include "core/SwallowExceptions.h"
#include "geometry/areas/Flaeche.h"

#include "platform/base/Archive.h"
#include "platform/base/Exceptions.h"

#include <cstdint>
#include <memory>

IMPLEMENT_SERIAL(CKurve, CDataBaseObject, VERSIONABLE_SCHEMA | 1)

// The edges only point back at the curve without holding it; their links empty themselves.
CKurve::~CKurve() = default;

int CKurve::Pruefe(void*)
{
    return 1;
}

CKurve* CKurve::CreateKurve(CGeoSet* pSet)
{
    return pSet ? new CKurve(pSet) : nullptr;
}

void CKurve::SetGeometrieGesetzt(BOOL bGesetzt)
{
    SetStatusBit(StatusGeometrie, bGesetzt);
}

// nBit may be a mask of several bits: 0x1F with 0x09 cleared becomes 0x16. The cast is needed
// because the operands are promoted to int.
void CKurve::SetStatusBit(WORD nBit, BOOL bAn)
{
    m_nStatus = static_cast<WORD>(bAn ? (m_nStatus | nBit) : (m_nStatus & ~nBit));
}

CFlaeche* CKurve::GetFlaeche() const
{
    return m_pFlaeche;
}

void CKurve::SetFlaeche(CFlaeche* pFlaeche)
{
    m_pFlaeche = pFlaeche;
}

BOOL CKurve::IstFestVorwaerts(const CObjKante* e) const
{
    return e->GetKurveVorwaerts() == static_cast<const CRefObject*>(this) && !e->IsVorwaertsLose();
}

BOOL CKurve::IstFestRueckwaerts(const CObjKante* e) const
{
    return e->GetKurveRueckwaerts() == static_cast<const CRefObject*>(this) && !e->IsRueckwaertsLose();
}

CObjKante* CKurve::GetKante(int i, BOOL bRoh) const
{
    // An edge linked to this curve on both sides (a slit) is left as it lies, since neither
    // direction is the curve's alone. A loose backward link turns the edge just as a firm one
    // does.
    CObjKante* e = m_kanten.GetAt(i);
    if (!bRoh && e != nullptr && e->GetKurveRueckwaerts() == static_cast<const CRefObject*>(this) &&
        e->GetKurveVorwaerts() != static_cast<const CRefObject*>(this))
        e->Umdrehen();
    return e;
}

BOOL CKurve::AttachKante(CObjKante* e)
{
    const auto vorwaertsFestBelegt = [e]
    { return e->GetKurveVorwaerts() != nullptr && !e->IsVorwaertsLose(); };
    if (vorwaertsFestBelegt())
        e->Umdrehen();
    // Turning swaps the sides, so the second test sees the former backward side. An edge that
    // already has this curve as firm forward link arrives here with it as backward link, or with
    // both sides taken, and is refused either way. The edge stays turned after a refusal.
    if (vorwaertsFestBelegt() || IstFestRueckwaerts(e))
        return FALSE;
    e->SetKurveVorwaerts(this, FALSE);
    return TRUE;
}

BOOL CKurve::DetachKante(CObjKante* e)
{
    // The answer tells whether this curve had a firm link, not whether the set still has the edge:
    // one without links on either side is taken out of the set below and answers FALSE.
    BOOL bErgebnis = TRUE;
    if (IstFestRueckwaerts(e))
    {
        e->SetKurveRueckwaerts(nullptr, FALSE);
        if (e->GetKurveVorwaerts() != nullptr)
            return TRUE;
    }
    else if (IstFestVorwaerts(e))
    {
        e->SetKurveVorwaerts(nullptr, FALSE);
        if (e->GetKurveRueckwaerts() != nullptr)
            return TRUE;
    }
    else if (e->GetKurveVorwaerts() != nullptr || e->GetKurveRueckwaerts() != nullptr)
        return FALSE; // not this curve's: it stays with the curves it bounds
    else
        bErgebnis = FALSE;
    // The edge bounds no curve any more; it lives on while anything holds it.
    m_pGeoSet->RemoveKante(e);
    return bErgebnis;
}

int CKurve::AddKante(CObjKante* e)
{
    if (e == nullptr || !AttachKante(e))
        return 0;
    m_kanten.Add(e);
    return GetAnzahlKanten();
}

int CKurve::InsertKante(int i, const CObjKante* k)
{
    CObjKante* e = m_pGeoSet->AddKante(const_cast<CObjKante*>(k));
    if (e == nullptr || !AttachKante(e))
        return 0;
    if (i > m_kanten.GetUpperBound())
        m_kanten.Add(e);
    else
        m_kanten.InsertAt(i, e);
    return i;
}

int CKurve::SetKante(int i, CObjKante* e)
{
    if (e == nullptr || !AttachKante(e))
        return 0;
    m_kanten.SetAt(i, e);
    return i;
}

void CKurve::RemoveKante(CObjKante* e)
{
    // Searched from the end, so of an edge listed twice the later entry goes. The entry stays when
    // DetachKante finds no firm link of this curve.
    for (int i = m_kanten.GetUpperBound(); i >= m_kanten.m_nBase; --i)
        if (m_kanten.GetAt(i) == e)
        {
            if (DetachKante(e))
                m_kanten.RemoveAt(i);
            return;
        }
}

// Tries the set's shared edge first and has a new one made when this curve already bounds the
// shared one, so that the two sides of a slit are separate objects. The result is neither linked
// nor listed yet; callers still need AttachKante and an entry in m_kanten, or AddKante for both.
template <class Teilen, class Einfuegen>
CObjKante* CKurve::ErzeugeKante(Teilen teilen, Einfuegen einfuegen, LPCTSTR lpszMethode)
{
    CObjKante* e = nullptr;
    try
    {
        CGeoSet* pSet = m_pGeoSet.operator->();
        e = teilen(*pSet);
        if (e == nullptr ||
            !(IstFestVorwaerts(e) || e->GetKurveRueckwaerts() == static_cast<CRefObject*>(this)))
            return e;
        // This curve holds the edge already (a slit): later searches shall find the new one.
        pSet->RemoveKante(e);
        e = einfuegen(*pSet);
    }
    catch (...)
    {
        // A split that fails answers no new edge, which its callers take as "not split".
        DropCaughtException(lpszMethode);
    }
    return e;
}

CObjKante* CKurve::CreateKante(const CPunkt& p1, const CPunkt& p2)
{
    return ErzeugeKante([&](CGeoSet& set) { return set.ShareStrecke(p1, p2); },
                        [&](CGeoSet& set) { return set.InsertStrecke(p1, p2); },
                        "Error in CKurve::CreateKante(p1, p2)");
}

CObjKante* CKurve::CreateKante(const CPunkt& p, double* pAzimut, double* pElevation, BOOL bEnde)
{
    return ErzeugeKante([&](CGeoSet& set) { return set.ShareHalbgerade(p, *pAzimut, *pElevation, bEnde); },
                        [&](CGeoSet& set) { return set.InsertHalbgerade(p, *pAzimut, *pElevation, bEnde); },
                        "Fehler in CKurve::CreateKante(CPunkt, double, double, BOOL)");
}

CObjKante* CKurve::CreateKante(const CPunkt& p, double* pAzimut, double* pElevation)
{
    return ErzeugeKante([&](CGeoSet& set) { return set.ShareGerade(p, *pAzimut, *pElevation); },
                        [&](CGeoSet& set) { return set.InsertGerade(p, *pAzimut, *pElevation); },
                        "Fehler in CKurve::CreateKante(CPunkt, double, double)");
}

CObjKante* CKurve::CreateKante(const CObjKante* k)
{
    return ErzeugeKante([&](CGeoSet& set) { return set.ShareKante(static_cast<const CKante&>(*k)); },
                        [&](CGeoSet& set) { return set.InsertKante(static_cast<const CKante&>(*k)); },
                        "Fehler in CKurve::CreateKante(CObjKante)");
}

int CKurve::FindKante(const CKante* k, int nModus) const
{
    if (!IsGeometrieGesetzt() || k == nullptr)
        return 0;
    const int n = GetAnzahlKanten();
    // The modes are bits, and 255 asks for both passes. Identity is tried on the whole curve
    // before overlap: if edge 2 overlaps k but edge 5 is k, the answer is 5. Entries are read raw,
    // so GetKante turns no edge during the search.
    if (nModus & 1)
        for (int i = 1; i <= n; ++i)
            if (static_cast<const CKante*>(m_kanten.GetAt(i)) == k)
                return i;
    if (nModus & 2)
        for (int i = 1; i <= n; ++i)
        {
            CMathSet* pTeil = nullptr;
            m_kanten.GetAt(i)->GetUeberlappung(pTeil, *k, 1);
            const std::unique_ptr<CMathSet> teil(pTeil);
            if (teil && teil->IsValid())
                return i;
        }
    return 0;
}

CObjKante* CKurve::GetVorherigeKante(const CKante* k) const
{
    const int i = FindKante(k, 255);
    if (i == 0 || (IsOffen() && i == 1))
        return nullptr;
    // On a closed curve of four edges, i = 1 asks for edge 0, which the cyclic index makes edge 4.
    return GetKante(i - 1);
}

CObjKante* CKurve::GetNaechsteKante(const CKante* k) const
{
    const int i = FindKante(k, 255);
    if (i == 0 || (IsOffen() && i == GetAnzahlKanten()))
        return nullptr;
    return GetKante(i + 1);
}

BOOL CKurve::AddLoseKante(CObjKante* e)
{
    if (m_loseKanten.Find(e) >= m_loseKanten.m_nBase)
        return FALSE;
    m_loseKanten.Add(e);
    return TRUE;
}

BOOL CKurve::RemoveLoseKante(CObjKante* e)
{
    const int i = m_loseKanten.Find(e);
    if (i < m_loseKanten.m_nBase)
        return FALSE;
    m_loseKanten.RemoveAt(i);
    return TRUE;
}

void CKurve::VerknuepfeWennFrei(CObjKante* e)
{
    if (e->GetKurveVorwaerts() != nullptr && !e->IsVorwaertsLose())
        e->Umdrehen();
    if ((e->GetKurveVorwaerts() == nullptr || e->IsVorwaertsLose()) && !IstFestRueckwaerts(e))
        e->SetKurveVorwaerts(this, FALSE);
}

namespace
{
// Clears every loose link of the listed edges that names the curve; the list itself stays.
void LoeseLoseVerknuepfungen(CKurve* pKurve, const CRefObjectMemberArray<CObjKante>& lose)
{
    const CRefObject* pSelbst = pKurve;
    // Clearing a link takes the edge out of the list, so walk a snapshot of holders.
    for (int i = lose.GetUpperBound(); i >= lose.m_nBase; --i)
    {
        // Walking down keeps the entries still to visit in place when entry i vanishes; this test
        // covers a list that lost more than that.
        if (i > lose.GetUpperBound())
            continue;
        const CRefPointer<CObjKante> e(lose.GetAt(i));
        if (e->GetKurveVorwaerts() == pSelbst && e->IsVorwaertsLose())
            e->SetKurveVorwaerts(nullptr, FALSE);
        else if (e->GetKurveRueckwaerts() == pSelbst && e->IsRueckwaertsLose())
            e->SetKurveRueckwaerts(nullptr, FALSE);
    }
}
} // namespace

BOOL CKurve::RemoveAllKanten(BOOL bDetach)
{
    for (int i = 1; i <= GetAnzahlKanten(); ++i)
        if (!GetKante(i)->IsEntfernbar())
            return FALSE;
    // The links are reached through the list, so this has to run before RemoveAll.
    if (bDetach)
        LoeseLoseVerknuepfungen(this, m_loseKanten);
    m_loseKanten.RemoveAll();
    if (bDetach)
        for (int i = 1; i <= GetAnzahlKanten(); ++i)
            DetachKante(m_kanten.GetAt(i));
    m_kanten.RemoveAll();
    // Drops the geometry bit, which lets the builders fill the curve again.
    m_nStatus = StatusInitial;
    return TRUE;
}

void CKurve::UebergebeKanten(CKurve* pNeu)
{
    for (int i = 1; i <= GetAnzahlKanten(); ++i)
    {
        // GetKante turns the edge so that this curve is its forward side, the one rewritten below.
        // An edge with a firm curve on its other side names pNeu loosely from then on; any other
        // just loses its forward link and, unlike in DetachKante, is not taken out of the set
        // here.
        CObjKante* e = GetKante(i);
        if (e->GetKurveRueckwaerts() == nullptr || e->IsRueckwaertsLose())
            e->SetKurveVorwaerts(nullptr, FALSE);
        else
            e->SetKurveVorwaerts(pNeu, TRUE);
    }
    m_kanten.RemoveAll();
    LoeseLoseVerknuepfungen(this, m_loseKanten);
    m_loseKanten.RemoveAll();
    m_nStatus = StatusInitial;
}

void CKurve::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        // Loading reads the same sequence, so a change to it belongs in both branches and needs a
        // new version.
        SerializeWithVersion(ar, 1);
        m_kanten.Serialize(ar);
        m_loseKanten.Serialize(ar);
        ar.WriteObject(static_cast<CGeoSet*>(m_pGeoSet));
        ar << m_nStatus;
        ar.WriteObject(GetFlaeche());
        return;
    }
    // The reads of the edges name the curve's read again as they end: the set's and the face's
    // registrations name the same object and place.
    const CBaseRefObject* const pBeingRead = ObjectBeingRead();
    const std::uint32_t nHolder = LoadPlaceOf(pBeingRead);
    const WORD nVersion = ReadWithVersion(ar);
    m_kanten.Serialize(ar);
    m_loseKanten.Serialize(ar);
    if (nVersion != 1)
        AfxThrowArchiveException(CArchiveException::badSchema);
    m_pGeoSet.SetDuringRead(ReadObjectOf<CGeoSet>(ar), pBeingRead, nHolder);
    ar >> m_nStatus;
    m_pFlaeche.SetDuringRead(ReadObjectOf<CFlaeche>(ar), pBeingRead, nHolder);
}
