// Taking geometry from another area or curve: copying a whole area, a transformed copy, adding and
// removing holes, moving onto another point/edge set, and joining a solid face's edges with equal
// ones of the set.
#include "geometry/areas/Flaeche.h"

#include "core/SwallowExceptions.h"
#include "geometry/AffineAbbildung.h"
#include "geometry/PunktListen.h"

#include <memory>

// Takes curves nVon to nBis, both included, out of the list. Their edges are left alone, so
// callers that want the edges gone call RemoveAllKanten first. An empty range does nothing, as
// with (1, 0) from Kopiere on an area that had no curves.
void CFlaeche::EntferneKurven(int nVon, int nBis)
{
    // Runs backwards so that a removal never shifts an index still to be visited.
    for (int i = nBis; i >= nVon; --i)
    {
        // A curve can outlive the list through another reference, so it must not go on naming this
        // area.
        if (CKurve* pKurve = m_kurven.GetAt(i))
            pKurve->SetFlaeche(nullptr);
        m_kurven.RemoveAt(i);
    }
}

// Appends the copies behind the present curves and drops the old ones only when every copy has
// succeeded. With 2 curves here and 3 in the source the list grows to 5, then 1 to 2 leave. Plane,
// area, status and user info follow last.
int CFlaeche::Kopiere(const CFlaeche& quelle)
{
    // Counted first: an area copying itself appends to the list it walks.
    const int nAlt = GetAnzahlKurven();
    const int nQuelle = quelle.GetAnzahlKurven();
    BOOL bErfolg = TRUE;
    try
    {
        for (int i = 1; i <= nQuelle && bErfolg; ++i)
        {
            const CKurve* pQuelle = quelle.m_kurven.GetAt(i);
            if (pQuelle == nullptr)
                continue;
            const CRefPointer<CKurve> kurve(CreateKurve());
            bErfolg = kurve->Kopiere(pQuelle);
            // Added even when the copy failed, so that the rollback below finds the curve and
            // takes its edges out too.
            AddKurve(kurve);
        }
    }
    catch (...)
    {
        // A copy that fails answers 0, which its callers test.
        DropCaughtException();
        bErfolg = FALSE;
    }
    if (!bErfolg || quelle.m_pEbene == nullptr)
    {
        // The copies leave again, their edges with them; the area stays as it was.
        for (int i = GetAnzahlKurven(); i > nAlt; --i)
            m_kurven.GetAt(i)->RemoveAllKanten(TRUE);
        EntferneKurven(nAlt + 1, GetAnzahlKurven());
        return bErfolg;
    }
    // Only now may the old curves go: when the area copies itself, they were the source until
    // here.
    EntferneKurven(1, nAlt);
    m_dInhalt = quelle.m_dInhalt;
    m_nStatus = quelle.m_nStatus;
    m_pEbene = new CObjEbene(*quelle.GetEbene());
    static_cast<CUserInfo&>(*this) = quelle;
    return 1;
}

namespace
{
// Newell normal and area of a curve's corners; false for a curve that starts or ends with a direction.
bool EndlicheNormale(const CKurve& k, CPunkt& normale, double& dInhalt)
{
    CRefObjectArray<CObjPunkt> punkte;
    k.GetPunkte(punkte, nullptr);
    for (int i = punkte.m_nBase; i <= punkte.GetUpperBound(); ++i)
        if (punkte.GetAt(i) == nullptr || !punkte.GetAt(i)->IsPosition())
            return false;
    return GetNormaleUndInhalt(punkte, normale, dInhalt);
}
} // namespace

// Answers 0 for a failure, 1 when something changed and 2 when nothing did, which includes a null
// source. Curves present on both sides are adjusted in place, surplus ones removed and further
// ones copied in: with 3 own curves and 2 in the source, 2 and 1 are adjusted, 3 goes and the
// answer is 1.
int CFlaeche::KopiereGeometrie(const CFlaeche* pQuelle, int nArg)
{
    if (pQuelle == nullptr)
        return 2;
    if (!IsGeometrieGesetzt())
        return Kopiere(*pQuelle);
    int nErgebnis = 2;
    const int nEigene = GetAnzahlKurven(), nQuelle = pQuelle->GetAnzahlKurven();
    for (int i = std::min(nEigene, nQuelle); i >= 1; --i)
    {
        const int r = GetKurve(i)->Angleichen(pQuelle->GetKurve(i), nullptr);
        if (r == 0)
            return 0;
        if (r == 1)
            nErgebnis = 1;
    }
    if (nEigene > nQuelle)
    {
        for (int i = nEigene; i > nQuelle; --i)
            m_kurven.GetAt(i)->RemoveAllKanten(TRUE);
        EntferneKurven(nQuelle + 1, nEigene);
        nErgebnis = 1;
    }
    for (int i = nEigene + 1; i <= nQuelle; ++i)
    {
        const CRefPointer<CKurve> kurve(CreateKurve());
        kurve->Kopiere(pQuelle->GetKurve(i));
        AddKurve(kurve);
        nErgebnis = 1;
    }
    CKurve* pAussen = GetAussenKurve();
    CPunkt normale;
    double dInhalt = 0.0;
    const bool bEndlich = pAussen != nullptr && EndlicheNormale(*pAussen, normale, dInhalt);
    if (!bEndlich)
    {
        // An outer curve with rays: the plane from its corners, the area infinite.
        CRefObjectArray<CObjPunkt> punkte;
        if (pAussen != nullptr)
            pAussen->GetPunkte(punkte, nullptr);
        CRefObjectArray<CObjPunkt> ecken;
        for (int i = punkte.m_nBase; i <= punkte.GetUpperBound(); ++i)
            if (punkte.GetAt(i) != nullptr && punkte.GetAt(i)->IsPosition())
                ecken.Add(punkte.GetAt(i));
        if (!GetNormaleUndInhalt(ecken, normale, dInhalt))
        {
            SetGeometrieGesetzt(false);
            return 0;
        }
        // The corners alone gave a finite area, which is replaced because the rays leave the
        // region open.
        dInhalt = dUnendlich;
    }
    m_pEbene = new CObjEbene(CEbene(*pAussen->GetKante(1)->GetAnfangsPunkt(pAussen), normale));
    m_dInhalt = dInhalt;
    // Holes reduce only a finite area: an outer curve of 100 with holes of 10 and 5 leaves 85.
    for (int i = 2; bEndlich && i <= GetAnzahlKurven(); ++i)
    {
        CPunkt n;
        double dLoch = 0.0;
        if (!EndlicheNormale(*GetKurve(i), n, dLoch))
            break;
        m_dInhalt -= dLoch;
    }
    // A refusal by the check shows in the geometry flag, not in the return value.
    if (!Pruefe(nArg))
        SetGeometrieGesetzt(false);
    return nErgebnis;
}

// Fills the target passed in only while its geometry is not yet set; otherwise ziel is replaced by
// a new area on this area's set. All curves go through the same edge map, the caller's or a local
// one.
bool CFlaeche::KopiereTransformiert(CAffineAbbildung* pAbbildung, CRefPointer<CFlaeche>& ziel,
                                    CObjKanteArray* pKantenMap)
{
    CObjKanteArray eigene;
    if (pKantenMap == nullptr)
        pKantenMap = &eigene;
    try
    {
        if (ziel == nullptr || ziel->IsGeometrieGesetzt())
            ziel = CreateFlaeche(m_pGeoSet);
        CRefObjectArray<CKurve> bilder;
        for (int i = 1; i <= GetAnzahlKurven(); ++i)
        {
            CRefPointer<CKurve> bild;
            if (!m_kurven.GetAt(i)->TransformiereKopie(pAbbildung, bild, pKantenMap) || bild == nullptr)
            {
                ziel = nullptr;
                return false;
            }
            bilder.Add(bild);
        }
        // The null plane makes SetKurven derive it from the outer curve, and the 0 as upper bound
        // means up to the last one. SetKurven answers 1 for an empty list, so the edge count is
        // tested as well.
        if (!ziel->SetKurven(bilder, nullptr, 1, 0, 0) || ziel->GetAnzahlKanten() == 0)
            ziel = nullptr;
    }
    catch (...)
    {
        // A copy that fails leaves no target, which the caller tests.
        DropCaughtException("CFlaeche::KopiereTransformiert");
        ziel = nullptr;
    }
    return ziel != nullptr;
}

// Adds a copy of k, which itself stays unchanged. There must already be an outer curve, since its
// plane gives the normal that decides the hole's direction: against (0,0,1), a copy with normal
// (0,0,1) is turned and one with (0,0,-1) stays.
int CFlaeche::AddLoch(const CKurve& k)
{
    if (k.IsEmpty() || GetAnzahlKurven() == 0)
        return 0;
    try
    {
        const CRefPointer<CKurve> loch(CreateKurve());
        CPunkt normale;
        double dInhalt = 0.0;
        if (!loch->Kopiere(&k) || !KurvenNormale(*loch, normale, dInhalt) || !(dInhalt > 0.0))
        {
            loch->RemoveAllKanten(TRUE);
            return 0;
        }
        m_dInhalt -= dInhalt;
        // A hole runs against the outer curve.
        if (normale.Skalarprodukt(*GetNormale()) >= 0.0)
            loch->Umdrehen();
        AddKurve(loch);
        return 1;
    }
    catch (...)
    {
        // A hole that cannot be added answers 0, which its callers test.
        DropCaughtException("CFlaeche::AddLoch");
        return 0;
    }
}

int CFlaeche::AddLochAusKanten(CObjKanteArray& kanten)
{
    try
    {
        const CRefPointer<CKurve> kurve(CreateKurve());
        int nErgebnis = kurve->UebernehmeKanten(kanten, nullptr, nullptr);
        if (nErgebnis)
            nErgebnis = AddLoch(*kurve);
        // The curve was only a carrier: AddLoch put its own copy into the area, so the edges leave
        // this one whether or not that worked.
        kurve->RemoveAllKanten(TRUE);
        return nErgebnis;
    }
    catch (...)
    {
        // A hole that cannot be added answers 0, which its callers test.
        DropCaughtException("CFlaeche::AddLochAusKanten");
        return 0;
    }
}

// The search starts at 2, so the outer curve cannot be removed this way; it answers 0, like a
// curve that is not in the list.
int CFlaeche::EntferneLoch(CKurve* pLoch)
{
    for (int i = 2; i <= GetAnzahlKurven(); ++i)
    {
        if (m_kurven.GetAt(i) != pLoch)
            continue;
        // The hole's area is read while the curve still has its place and its edges.
        m_dInhalt += KurvenInhalt(i);
        // Keeps the curve alive for RemoveAllKanten, as the list may have held the last reference.
        const CRefPointer<CKurve> halter(pLoch);
        EntferneKurven(i, i);
        pLoch->RemoveAllKanten(TRUE);
        return 1;
    }
    return 0;
}

int CFlaeche::SetGeoSet(CGeoSet* pNeu, CTMergeMap<CObjKante>* pKantenMap)
{
    if (pNeu == m_pGeoSet)
        return 1;
    if (GetAnzahlKanten() == 0)
    {
        m_pGeoSet = pNeu;
        return 1;
    }
    // Owns only a map made here; one passed in stays with the caller.
    std::unique_ptr<CTMergeMap<CObjKante>> eigene;
    if (pKantenMap == nullptr)
    {
        pNeu->ShareAus(m_pGeoSet.operator->(), &pKantenMap, TRUE);
        eigene.reset(pKantenMap);
    }
    for (int i = 1; i <= GetAnzahlKurven(); ++i)
        if (!m_kurven.GetAt(i)->SetGeoSet(pNeu, pKantenMap))
            return 0;
    m_pGeoSet = pNeu;
    return 1;
}

// Moves the area onto a new set of its own by building the map from old to copied edges itself. An
// edge met a second time is already in the map and is copied only once.
int CFlaeche::NimmEigenesSet()
{
    if (m_pGeoSet == nullptr || GetAnzahlKanten() == 0)
        return 1;
    const CRefPointer<CGeoSet> eigenes(
        m_pGeoSet->CreateGeoSet(CGeoSet::nStandardHashSize, CGeoSet::nStandardBlockSize));
    CTMergeMap<CObjKante> kopien(static_cast<UINT>(GetAnzahlKanten()));
    // Each edge its own copy, none merged with another: the outline keeps its topology.
    for (int i = 1; i <= GetAnzahlKurven(); ++i)
    {
        const CKurve& kurve = *m_kurven.GetAt(i);
        for (int j = 1; j <= kurve.GetAnzahlKanten(); ++j)
            if (CObjKante* e = kurve.GetKante(j, TRUE); kopien.Lookup(e) == nullptr)
            {
                CObjKante* pKopie = eigenes->CopyKante(e);
                if (pKopie == nullptr)
                    return 0;
                kopien.Setze(e, eigenes->InsertKante(pKopie));
            }
    }
    // Because a map is given, SetGeoSet skips ShareAus and uses these copies.
    return SetGeoSet(eigenes, &kopien);
}

void CFlaeche::VerschmelzeKanten()
{
    if (m_pMultiPlane == nullptr)
        return;
    for (int i = GetAnzahlKurven(); i >= 1; --i)
        m_kurven.GetAt(i)->MergeDoppelteKanten();
}

// Moves the loops lying inside this area out of kurven; the rest stay for the next caller.
// BildeFlaechen offers one list to each result area in turn, so a loop goes to the first that
// contains it. Unlike AddLoch, this turns no loop.
void CFlaeche::UebernimmLoecher(CRefObjectArray<CKurve>& kurven, int nVon)
{
    const CEbene* pEbene = GetEbene();
    for (int i = nVon; i <= kurven.GetUpperBound(); ++i)
    {
        const CRefPointer<CKurve> kurve(kurven.GetAt(i));
        if (kurve == nullptr || kurve->GetAnzahlKanten() == 0)
            continue;
        // A corner on the boundary decides nothing; the next corner is asked.
        int nInnen = -1;
        for (int j = 1; j <= kurve->GetAnzahlKanten() && nInnen < 0; ++j)
        {
            const CPunkt& p = *kurve->GetKante(j)->GetAnfangsPunkt();
            // A corner off the plane counts as outside and ends the search. If every corner is on
            // the boundary, nInnen stays negative and the loop is not taken.
            nInnen = pEbene && pEbene->Enthaelt(p) ? IsInnen(p) : 0;
        }
        if (nInnen <= 0)
            continue;
        CPunkt normale;
        double dInhalt = 0.0;
        if (KurvenNormale(*kurve, normale, dInhalt))
            m_dInhalt -= dInhalt;
        AddKurve(kurve);
        // Stepping back keeps the successor from being skipped: after removing entry 3, the old
        // entry 4 is the new 3 and is visited next.
        kurven.RemoveAt(i--);
    }
}
