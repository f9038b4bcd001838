// Building curves from points and edges, and the questions about their shape.
#include "geometry/curves/Kurve.h"

#include "core/SwallowExceptions.h"
#include "geometry/GeoSetIndex.h"
#include "geometry/PunktListen.h"

#include "platform/base/Exceptions.h"

#include <array>
#include <cmath>
#include <memory>
#include <new>
#include <optional>
#include <vector>

namespace
{
// The start points of a curve's edges, on the stack for the usual small curves.
class CStartPunkte
{
public:
    explicit CStartPunkte(const CKurve& kurve) : m_n(kurve.GetAnzahlKanten())
    {
        // Up to 32 edges use m_klein; a 33rd makes m_gross non-empty, which is what Daten and Get
        // choose by, so the resize has to come before the first Daten call.
        if (m_n > static_cast<int>(m_klein.size()))
            m_gross.resize(m_n);
        const CPunkt** pp = Daten();
        for (int i = 0; i < m_n; ++i)
            pp[i] = kurve.GetKante(i + 1)->GetAnfangsPunkt();
    }
    const CPunkt* const* Get() const { return m_gross.empty() ? m_klein.data() : m_gross.data(); }
    int GetAnzahl() const { return m_n; }

private:
    const CPunkt** Daten() { return m_gross.empty() ? m_klein.data() : m_gross.data(); }

    int m_n;
    std::array<const CPunkt*, 32> m_klein{};
    std::vector<const CPunkt*> m_gross;
};
} // namespace

void CKurve::UpdateStatus()
{
    const int n = GetAnzahlKanten();
    if (n == 0)
        m_nStatus |= StatusLeer | StatusOffen | StatusBegrenzt;
    else
    {
        SetStatusBit(StatusLeer, FALSE);
        CObjKante* pErste = GetKante(1);
        CObjKante* pLetzte = GetKante(n);
        const BOOL bErsteStrecke = pErste->IsStrecke();
        const BOOL bLetzteStrecke = pLetzte->IsStrecke();
        // The first and last edges decide alone. Two segments make a bounded curve, which is
        // closed when the last end point equals the first start point.
        if (bErsteStrecke && bLetzteStrecke)
        {
            SetStatusBit(StatusBegrenzt, TRUE);
            SetStatusBit(StatusOffen, *pLetzte->GetEndPunkt() != *pErste->GetAnfangsPunkt());
        }
        else
        {
            SetStatusBit(StatusBegrenzt, FALSE);
            // With a ray or line at both ends the curve does not count as open; with one at a
            // single end it does.
            SetStatusBit(StatusOffen, bErsteStrecke != bLetzteStrecke);
        }
    }
    SetStatusBit(StatusEben, n < 3 || IstEben());
    SetStatusBit(StatusAusgewertet, TRUE);
}

BOOL CKurve::IstEben() const
{
    const int n = GetAnzahlKanten();
    const CObjKante* pErste = GetKante(1);
    // Finds the first edge that is not parallel to edge 1; without one, the whole curve follows a
    // single direction and counts as planar.
    int i = 2;
    while (i <= n && GetKante(i)->IsParallel(*pErste))
        ++i;
    if (i > n)
        return TRUE;
    // The corners fix the plane when they span one; corners on one line (a ray in, a segment and a
    // ray out along one line) leave it to the directions of the first two edges that cross.
    const CStartPunkte punkte(*this);
    CEbene ebene;
    if (!BildeAusgleichsEbene(punkte.Get(), punkte.GetAnzahl(), ebene))
    {
        // Edge 1 and the crossing edge i span the replacement plane. Whatever made the fit fail,
        // each start point must then lie within GeoEps of this plane.
        ebene = CEbene(*pErste->GetAnfangsPunkt(), pErste->GetRichtung(), GetKante(i)->GetRichtung());
        if (!ebene.IsValid())
            return FALSE;
        for (int k = 0; k < punkte.GetAnzahl(); ++k)
            if (std::fabs(ebene.Abstand(*punkte.Get()[k])) >= GeoEps())
                return FALSE;
    }
    // A ray or line runs in the plane only when its direction does.
    for (int k = 1; k <= n; ++k)
        if (const CObjKante* e = GetKante(k);
            !e->IsStrecke() && std::fabs(ebene.GetNormale().Skalarprodukt(e->GetRichtung())) >= GeoEps())
            return FALSE;
    return TRUE;
}

// Entries with the position bit are corners; those without are directions, accepted as the first
// entry (a ray coming in) or as a later one (a ray going out, which ends the outline). Fewer than
// two entries, or a null one, build nothing and leave the state word alone.
void CKurve::BaueAusPunkten(CPunkt** pp, int n)
{
    if (n < 2 || pp == nullptr)
        return;
    for (int i = 0; i < n; ++i)
        if (pp[i] == nullptr)
            return;
    // A long outline asks the set for each of its corners and sides.
    std::optional<CGeoSetIndex> index;
    if (m_pGeoSet)
        index.emplace(*m_pGeoSet, n);
    const CPunkt& a = *pp[0];
    const CPunkt& b = *pp[1];
    if (!a.IsPosition() && !b.IsPosition())
        return;
    if (a.IsPosition() && !b.IsPosition())
    {
        double dAzimut = b.GetWinkelXY(), dElevation = b.GetNeigungswinkel();
        if (CObjKante* e = CreateKante(a, &dAzimut, &dElevation, FALSE); e && AttachKante(e))
        {
            m_kanten.Add(e);
            // This path returns without UpdateStatus. From the initial 0x1F the state becomes 0x16
            // (open, evaluated, planar), and the geometry bit that SetPunkte adds makes it 0x36,
            // the word SetHalbgerade assigns.
            SetStatusBit(StatusLeer | StatusBegrenzt, FALSE);
        }
        return;
    }
    if (!a.IsPosition())
    {
        double dAzimut = a.GetWinkelXY(), dElevation = a.GetNeigungswinkel();
        if (CObjKante* e = CreateKante(b, &dAzimut, &dElevation, TRUE); e && AttachKante(e))
            m_kanten.Add(e);
    }
    else if (a != b)
        AddKante(CreateKante(a, b));
    try
    {
        for (int i = 2; i < n; ++i)
        {
            const CPunkt& vorher = *pp[i - 1];
            const CPunkt& p = *pp[i];
            CObjKante* e = nullptr;
            if (!p.IsPosition())
            {
                double dAzimut = p.GetWinkelXY(), dElevation = p.GetNeigungswinkel();
                e = CreateKante(vorher, &dAzimut, &dElevation, FALSE);
                if (e && AttachKante(e))
                    m_kanten.Add(e);
                else
                    m_kanten.RemoveAll();
                break;
            }
            // A repeated corner gives no edge of zero length: A, B, B, C becomes A-B and B-C.
            if (vorher.AbstandQuadrat(p) < GeoEps2())
                continue;
            e = CreateKante(vorher, p);
            if (e == nullptr || !AttachKante(e))
            {
                // A side that cannot be attached drops the whole outline rather than leave a gap;
                // UpdateStatus then marks the curve empty.
                m_kanten.RemoveAll();
                break;
            }
            m_kanten.Add(e);
        }
    }
    catch (const std::bad_alloc&)
    {
        m_kanten.RemoveAll();
        throw;
    }
    UpdateStatus();
}

int CKurve::SetPunkte(CPunkt** pp, int n, BOOL bSchliessen, void* pArg)
{
    if (pp == nullptr || n == 0)
        return 0;
    if (IsGeometrieGesetzt())
        return 0;
    // Pointers are compared here, not coordinates: a separate last point equal to the first gets
    // the first appended too, and BaueAusPunkten skips the zero-length side. Four corners P1 to P4
    // become five entries and four edges, the last from P4 to P1.
    if (bSchliessen && pp[n - 1] != pp[0])
    {
        std::vector<CPunkt*> geschlossen(pp, pp + n);
        geschlossen.push_back(pp[0]);
        BaueAusPunkten(geschlossen.data(), n + 1);
    }
    else
        BaueAusPunkten(pp, n);
    SetGeometrieGesetzt(TRUE);
    return Pruefe(pArg);
}

int CKurve::SetPunkte(CRefObjectArray<CObjPunkt>& punkte, BOOL bSchliessen, void* pArg)
{
    if (IsGeometrieGesetzt())
        return BaueUm(punkte, bSchliessen, pArg);
    std::vector<CPunkt*> liste;
    liste.reserve(punkte.GetSize() + 1);
    // Null entries are dropped here because a single one would make BaueAusPunkten build nothing.
    for (int i = punkte.m_nBase; i <= punkte.GetUpperBound(); ++i)
        if (CObjPunkt* p = punkte.GetAt(i))
            liste.push_back(p);
    if (bSchliessen && liste.size() > 1 && liste.back() != liste.front() && *liste.back() != *liste.front())
        liste.push_back(liste.front());
    BaueAusPunkten(liste.data(), static_cast<int>(liste.size()));
    SetGeometrieGesetzt(TRUE);
    return Pruefe(pArg);
}

void CKurve::SetPolygon(CRefObjectArray<CObjPunkt>& punkte)
{
    m_kanten.RemoveAll();
    if (m_pGeoSet == nullptr)
        return;
    try
    {
        // A long outline asks the set for each of its corners and sides.
        const CGeoSetIndex index(*m_pGeoSet, static_cast<int>(punkte.GetSize()));
        m_pGeoSet->SharePunkte(punkte);
        const int n = static_cast<int>(punkte.GetSize());
        for (int i = 1; i <= n; ++i)
        {
            // Entry i + 1 relies on the array's cyclic index: with four points, i = 4 asks for the
            // side from point 4 to point 1.
            CObjKante* e = m_pGeoSet->GetKante(punkte.GetAt(i), punkte.GetAt(i + 1));
            if (e == nullptr)
                continue;
            if (e->GetKurveVorwaerts() != nullptr && !e->IsVorwaertsLose())
                e->Umdrehen();
            // A side firmly taken on both sides, or one this curve already runs against, is left
            // out of the list, whereas SetKanten lists such an edge unlinked.
            if ((e->GetKurveVorwaerts() == nullptr || e->IsVorwaertsLose()) && !IstFestRueckwaerts(e))
            {
                e->SetKurveVorwaerts(this, FALSE);
                m_kanten.Add(e);
            }
        }
        m_nStatus = StatusPolygon;
    }
    catch (...)
    {
        // A curve that cannot be built from the points keeps its state word, which its callers test.
        DropCaughtException();
    }
}

int CKurve::SetKanten(CObjKante** pp, int n, void* pArg)
{
    // The edges have to form a closed planar polygon in this order, as the state word is assigned
    // below without a look at them.
    for (int i = 0; i < n; ++i)
    {
        if (pp[i] == nullptr)
            continue;
        VerknuepfeWennFrei(pp[i]);
        m_kanten.Add(pp[i]);
    }
    m_nStatus = StatusPolygon;
    return Pruefe(pArg);
}

int CKurve::UebernehmeKanten(CObjKanteArray& kanten, CKurve* pAlt, void* pArg)
{
    const int n = static_cast<int>(kanten.GetSize());
    if (IsGeometrieGesetzt() || n == 0)
        return 0;
    m_kanten.SetSize(n);
    const CRefObject* pSelbst = this;
    for (int i = 1; i <= n; ++i)
    {
        // Translates the 1-based i to the base of the incoming array: for base 0, edge 1 is entry
        // 0.
        CObjKante* e = kanten.GetAt(i + kanten.m_nBase - 1);
        // An edge is taken as it is when it belongs to this curve's set and its forward side is
        // free; otherwise the set supplies the edge to use.
        if (e == nullptr || e->m_pSet != &m_pGeoSet->GetKantenSet() || e->GetKurveVorwaerts() != nullptr)
            e = m_pGeoSet->AddKante(e);
        if (e == nullptr)
        {
            RemoveAllKanten(TRUE);
            return 0;
        }
        // An edge that the former holder links firmly changes hands; any other is attached.
        const CRefObject* pAltObjekt = pAlt;
        // The link changes hands on the side where pAlt had it, so the edge needs no turning. The
        // test of the other side keeps this curve from ending up on both. The edge list of pAlt is
        // not touched here.
        if (pAlt != nullptr && e->GetKurveRueckwaerts() == pAltObjekt && !e->IsRueckwaertsLose() &&
            e->GetKurveVorwaerts() != pSelbst)
            e->SetKurveRueckwaerts(this, FALSE);
        else if (pAlt != nullptr && e->GetKurveVorwaerts() == pAltObjekt && !e->IsVorwaertsLose() &&
                 e->GetKurveRueckwaerts() != pSelbst)
            e->SetKurveVorwaerts(this, FALSE);
        else
            AttachKante(e);
        m_kanten.SetAt(i, e);
    }
    UpdateStatus();
    SetGeometrieGesetzt(TRUE);
    return Pruefe(pArg);
}

int CKurve::SetGerade(const CPunkt& p, double* pAzimut, double* pElevation, void* pArg)
{
    if (IsGeometrieGesetzt())
        return 0;
    CObjKante* e = CreateKante(p, pAzimut, pElevation);
    if (e == nullptr || !AddKante(e))
        return 0;
    // Gives 0x34: a line has no bounds and does not count as open, which is also what UpdateStatus
    // finds for it.
    m_nStatus = StatusAusgewertet | StatusEben | StatusGeometrie;
    return Pruefe(pArg);
}

int CKurve::SetHalbgerade(const CPunkt& p, double* pAzimut, double* pElevation, BOOL bEnde, void* pArg)
{
    if (IsGeometrieGesetzt())
        return 0;
    CObjKante* e = CreateKante(p, pAzimut, pElevation, bEnde);
    if (e == nullptr || !AddKante(e))
        return 0;
    m_nStatus = StatusOffen | StatusAusgewertet | StatusEben | StatusGeometrie;
    return Pruefe(pArg);
}

int CKurve::GetAnzahlPunkte() const
{
    const int n = GetAnzahlKanten();
    if (n == 0)
        return 0;
    const int nArtLetzte = GetKante(n)->GetArt();
    // One start point per edge, plus a direction for a leading ray or line and one for a closing
    // ray. A triangle gives 3; a single line gives 1 + 1 + 0 = 2, since its one direction is
    // already counted at the front.
    return n + (GetKante(1)->IsStrecke() ? 0 : 1) +
           (nArtLetzte != CKante::Strecke && nArtLetzte != CKante::Gerade ? 1 : 0);
}

int CKurve::GetPunkte(CPunkt*& pListe, BOOL* pGeschlossen) const
{
    const int nAnzahl = GetAnzahlPunkte();
    pListe = nAnzahl > 0 ? new CPunkt[nAnzahl] : nullptr;
    if (pGeschlossen)
        *pGeschlossen = !IsOffen();
    const int n = GetAnzahlKanten();
    int k = 0;
    CPunkt r;
    if (n > 0 && !GetKante(1)->IsStrecke())
        pListe[k++] = GetKante(1)->GetRichtung(r, this);
    for (int i = 1; i <= n; ++i)
        pListe[k++] = *GetKante(i)->GetAnfangsPunkt();
    // k is still below the count just when GetAnzahlPunkte counted a closing direction. The
    // conditions of the two methods have to change together, or the array is overrun or left with
    // an unset entry.
    if (k < nAnzahl)
        pListe[k++] = GetKante(n)->GetRichtung(r, this);
    return nAnzahl;
}

int CKurve::GetPunkte(CRefObjectArray<CObjPunkt>& liste, BOOL* pGeschlossen) const
{
    CPunkt* pPunkte = nullptr;
    const int n = GetPunkte(pPunkte, pGeschlossen);
    const std::unique_ptr<CPunkt[]> punkte(pPunkte);
    liste.SetSize(n);
    for (int k = 0; k < n; ++k)
        liste.SetAt(k, new CObjPunkt(punkte[k]));
    return n;
}

void CKurve::GetAnfangsPunkt(CPunkt& out) const
{
    // The zero vector without position bit stands for "no point". A ray's direction, answered
    // below, lacks that bit too, so callers tell the two apart by length.
    if (IsEmpty() || !IsGeometrieGesetzt())
    {
        out = CPunkt(0, 0, 0);
        out.SetPosition(FALSE);
        return;
    }
    const CObjKante* e = GetKante(1);
    if (e->IsStrecke())
        out = *e->GetAnfangsPunkt();
    else
        e->GetRichtung(out, this);
}

void CKurve::GetEndPunkt(CPunkt& out) const
{
    if (IsEmpty() || !IsGeometrieGesetzt())
    {
        out = CPunkt(0, 0, 0);
        out.SetPosition(FALSE);
        return;
    }
    const CObjKante* e = GetKante(GetAnzahlKanten());
    if (e->IsStrecke())
        out = *e->GetEndPunkt();
    else
        e->GetRichtung(out, this);
}

void CKurve::Umdrehen()
{
    m_kanten.Reverse();
    const CRefObject* pSelbst = this;
    for (int i = 1; i <= GetAnzahlKanten(); ++i)
    {
        CObjKante* e = m_kanten.GetAt(i);
        // CKante's turn reverses the geometry and leaves the links. For an edge held on the
        // backward side, CObjKante's turn then reverses the geometry again and swaps the links, so
        // that this curve becomes the forward side and the edge keeps its old run, which is the
        // curve's new one.
        e->CKante::Umdrehen();
        if (e->GetKurveRueckwaerts() == pSelbst && e->GetKurveVorwaerts() != pSelbst)
            e->Umdrehen();
    }
}

BOOL CKurve::SetStartPunkt(const CPunkt& p)
{
    if (IsOffen())
        return FALSE;
    const int i = FindPunkt(p, 0, 1);
    if (i <= 0)
        return FALSE;
    // Edges move from front to back: with i = 3, E1 E2 E3 E4 becomes E3 E4 E1 E2. Links and
    // directions do not change.
    for (int k = 1; k < i; ++k)
    {
        const CRefPointer<CObjKante> e(m_kanten.GetAt(1));
        m_kanten.RemoveAt(1);
        m_kanten.Add(e);
    }
    return TRUE;
}

BOOL CKurve::GetNormale(CPunkt& normale, double& dFlaeche) const
{
    normale = CPunkt(0, 0, 0);
    normale.SetPosition(FALSE);
    dFlaeche = 0.0;
    if (IsEmpty() || !IsEben() || IsOffen() || !IsAusgewertet())
        return FALSE;
    // Called for its side effect: it turns each edge along this curve, because the raw list is
    // passed on below.
    for (int i = 1; i <= GetAnzahlKanten(); ++i)
        GetKante(i);
    if (!GetNormaleUndInhalt(m_kanten, normale, dFlaeche))
    {
        normale = CPunkt(0, 0, 0);
        normale.SetPosition(FALSE);
        dFlaeche = 0.0;
        return FALSE;
    }
    return TRUE;
}

int CKurve::FindPunkt(const CPunkt& p, int nModus, int nStart) const
{
    const int n = GetAnzahlKanten();
    if (IsEmpty() || n == 0 || !IsGeometrieGesetzt())
        return 0;
    if (nStart < 1 || nStart > n)
        nStart = GeoDienste::ZyklischerIndex(nStart, n) + 1;
    for (int i = nStart; i <= n; ++i)
    {
        const CObjKante* e = nModus == 1 ? m_kanten.GetAt(i) : GetKante(i);
        if (nModus == 1 ? e->EnthaeltPunkt(p, 1) : *e->GetAnfangsPunkt() == p)
            return i;
    }
    if (nModus == 0)
    {
        const CObjKante* pLetzte = GetKante(n);
        // The free end of an open curve starts no edge. For corners P1 to P4 with three edges, P4
        // answers 3, the same as P3, so a caller that needs the difference has to compare the
        // edge's ends.
        if (pLetzte->IsStrecke() && *pLetzte->GetEndPunkt() == p)
            return n;
    }
    return 0;
}

namespace
{
BOOL GleichGerichtet(const CPunkt& a, const CPunkt& b)
{
    return a.IsParallel(b) && a.Skalarprodukt(b) > 0.0;
}
} // namespace

BOOL CKurve::SucheKante(const CPunkt& p, int nModus, int* pIndex, int nStart) const
{
    const int n = GetAnzahlKanten();
    // p is a point in modes 0, 1 and 4 and a direction in modes 2 and 3. Mode 4 writes 0 to pIndex
    // on a miss; the others leave it as it was.
    if (nModus == 4)
    {
        const int i = FindPunkt(p, 1, nStart);
        if (pIndex)
            *pIndex = i;
        return i > 0;
    }
    for (int i = std::max(nStart, 1); i <= n; ++i)
    {
        const CObjKante* e = GetKante(i);
        const CPunkt r = e->GetRichtung();
        const BOOL bTreffer = nModus == 0   ? *e->GetAnfangsPunkt() == p
                              : nModus == 1 ? *e->GetEndPunkt() == p
                              : nModus == 2 ? GleichGerichtet(p, r)
                              : nModus == 3 ? p.IsParallel(r)
                                            : FALSE;
        if (bTreffer)
        {
            if (pIndex)
                *pIndex = i;
            return TRUE;
        }
    }
    return FALSE;
}

BOOL CKurve::GetKanteAnPunkt(const CPunkt& p, int nModus, CObjKante*& pKante, int nStart) const
{
    int i = 0;
    pKante = SucheKante(p, nModus, &i, nStart) ? GetKante(i) : nullptr;
    return pKante != nullptr;
}

BOOL CKurve::SucheKante(const CKante* k, int nModus, int* pIndex, int nStart) const
{
    const int n = GetAnzahlKanten();
    // Read before the loop: GetKante may turn k itself if it is an edge of this curve, while modes
    // 2 and 4 go by the direction k had on entry.
    const CPunkt rk = k->GetRichtung();
    for (int i = std::max(nStart, 1); i <= n; ++i)
    {
        const CObjKante* e = GetKante(i);
        const CPunkt r = e->GetRichtung();
        BOOL bTreffer = FALSE;
        switch (nModus)
        {
        case 0:
            bTreffer = *e == *k;
            break;
        case 1:
        case 5:
            bTreffer = e->IsKollinear(*k);
            break;
        case 2:
            bTreffer = GleichGerichtet(r, rk);
            break;
        case 3:
            bTreffer = r.IsParallel(rk);
            break;
        case 4:
            bTreffer = e->IsKollinear(*k) && r.Skalarprodukt(rk) > 0.0;
            break;
        default:
            break;
        }
        if (bTreffer)
        {
            if (pIndex)
                *pIndex = i;
            return TRUE;
        }
    }
    return FALSE;
}

namespace
{
BOOL Zusammen(const CPunkt* a, const CPunkt* b)
{
    return a == b || a->AbstandQuadrat(*b) < GeoEps2();
}

void TauscheVerknuepfungen(CObjKante* e)
{
    CRefObject* pVor = e->GetKurveVorwaerts();
    e->SetKurveVorwaerts(e->GetKurveRueckwaerts());
    e->SetKurveRueckwaerts(pVor);
}
} // namespace

void CKurve::KorrigiereVerknuepfungen()
{
    const int n = GetAnzahlKanten();
    // A single edge has no neighbour to be matched with; it keeps its links as they are.
    for (int i = 1; i <= n && n > 1; ++i)
    {
        // Neighbours should meet end to start. If e runs B-A and f runs B-C, the starts coincide,
        // so e runs against the curve: its links are swapped, and GetKante turns it at the next
        // read. For i = n, f is edge 1.
        CObjKante* e = GetKante(i);
        CObjKante* f = GetKante(i + 1);
        // Only a segment has two ends to tell its direction by; a ray's one point is both its start
        // and its end here.
        if (e->IsStrecke() && Zusammen(e->CKante::GetAnfangsPunkt(), f->CKante::GetAnfangsPunkt()))
            TauscheVerknuepfungen(e);
        else if (f->IsStrecke() && Zusammen(e->CKante::GetEndPunkt(), f->CKante::GetEndPunkt()))
            TauscheVerknuepfungen(f);
    }
}

namespace
{
// An edge of the set equal to e other than e itself.
CObjKante* AndereGleicheKante(const CTHashSet<CObjKante>& set, const CObjKante* e)
{
    CObjKante* pGleich = set.Find(e);
    return pGleich != e ? pGleich : static_cast<CObjKante*>(set.CHashMemberSet::Find(e, e));
}
} // namespace

void CKurve::MergeDoppelteKanten()
{
    CGeoSet* pSet = m_pGeoSet.operator->();
    for (int i = GetAnzahlKanten(); i >= 1; --i)
    {
        // Held, because DetachKante takes e out of the set and SetAt takes it out of the list.
        const CRefPointer<CObjKante> e(GetKante(i));
        if (e->GetKurveRueckwaerts() != nullptr)
            continue;
        CObjKante* pAndere = AndereGleicheKante(pSet->GetKantenSet(), e);
        // Attached before the directions are compared, as each is asked for from this curve's
        // side; an edge that runs the other way is detached again below.
        if (pAndere == nullptr || !AttachKante(pAndere))
            continue;
        CPunkt ra, rb;
        if (e->GetRichtung(ra, this).Skalarprodukt(pAndere->GetRichtung(rb, this)) > 0.0)
        {
            DetachKante(e);
            m_kanten.SetAt(i, pAndere);
        }
        else
            DetachKante(pAndere);
    }
}
