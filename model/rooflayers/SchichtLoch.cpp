/*
 * Tracks which carrier faces one opening cuts and tells the owning roof body about them. The list
 * is stale while m_nBerechnet is 0: a recomputed contour resets the flag, and the next query or
 * full update tests the faces of the body with Schneidet and hands the hits to SetFlaechen, which
 * reports them and sets the flag. Once the list is current, Aktualisieren with a face corrects it
 * for that face. The base class has no contour, so Schneidet yields FALSE unless a derived class
 * overrides GetKontur.
 */
#include "model/rooflayers/SchichtLoch.h"

#include "core/VersionWord.h"
#include "geometry/Parameter.h"
#include "geometry/TGeoSet.h"
#include "geometry/areas/FlaecheAusdehnung.h"
#include "geometry/areas/TFlaeche.h"
#include "geometry/booleans/FlaechenOperation.h"
#include "geometry/booleans/KantenFlaeche.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/rooflayers/LochContainer.h"
#include "model/rooflayers/SchichtDach.h"

#include <cmath>

IMPLEMENT_SERIAL(CSchichtLoch, CRefObject, VERSIONABLE_SCHEMA | 1)

namespace
{
constexpr WORD kSchichtLochVersion = 1;
// The state code of a face that no opening cuts.
constexpr int kNieGeschnitten = 2;

bool WirdGemeldet(const CTraegerFlaeche* pFlaeche)
{
    return pFlaeche && pFlaeche->GetZustand() != kNieGeschnitten;
}

// Whether the two areas, seen along the direction, lie apart across one of two axes square to it:
// then they cannot overlap, and the polygon boolean is spared (most faces of a roof lie apart from
// a given opening).
bool LiegenAuseinander(const CFlaeche& a, const CFlaeche& b, const CPunkt& richtung)
{
    // The helper axis must not be parallel to the direction, or the cross product vanishes: z
    // serves while |z| is below 0.9, x otherwise. For (0, 0, 1) that gives u along y and v along
    // x.
    CPunkt u = richtung.Kreuzprodukt(std::fabs(richtung.z) < 0.9 ? CPunkt(0, 0, 1) : CPunkt(1, 0, 0));
    if (!u.Normiere())
        return false;
    CPunkt v = richtung.Kreuzprodukt(u);
    if (!v.Normiere())
        return false;
    for (const CPunkt& achse : {u, v})
    {
        double dMinA, dMaxA, dMinB, dMaxB;
        GetFlaechenAusdehnung(a, achse, dMinA, dMaxA);
        GetFlaechenAusdehnung(b, achse, dMinB, dMaxB);
        // A gap on one axis is enough. Extents 0 to 2 and 3 to 5 lie apart; 0 to 2 and 2 to 4
        // touch and are left to the boolean.
        if (dMaxA < dMinB - GeoEps() || dMaxB < dMinA - GeoEps())
            return true;
    }
    return false;
}
} // namespace

CRefPointer<CFlaeche> CSchichtLoch::NeueKontur()
{
    return CRefPointer<CFlaeche>(new CTFlaeche<CObjKante>(new CTGeoSet<CObjKante>(17, 10)));
}

CRefPointer<CFlaeche> CSchichtLoch::UmgedrehteKontur(const CFlaeche& kontur)
{
    CRefPointer<CFlaeche> pKopie = NeueKontur();
    if (!pKopie->Kopiere(kontur))
        return nullptr;
    pKopie->Umdrehen();
    return pKopie;
}

CRefPointer<CFlaeche> CSchichtLoch::KonturAusPunkten(const std::vector<CPunkt>& punkte)
{
    CRefObjectArray<CObjPunkt> kurve;
    for (const CPunkt& p : punkte)
        kurve.Add(new CObjPunkt(p));
    CRefPointer<CFlaeche> pKontur = NeueKontur();
    if (!pKontur->SetPunkte(kurve) || pKontur->IsLeer())
        return nullptr;
    return pKontur;
}

BOOL CSchichtLoch::GleicheKontur(const CFlaeche& a, const CFlaeche& b)
{
    if (a.GetAnzahlKurven() != b.GetAnzahlKurven())
        return FALSE;
    for (int i = 0; i < a.GetAnzahlKurven(); ++i)
    {
        CRefObjectArray<CObjPunkt> punkteA, punkteB;
        a.GetKurve(i)->GetPunkte(punkteA, nullptr);
        b.GetKurve(i)->GetPunkte(punkteB, nullptr);
        if (punkteA.GetSize() != punkteB.GetSize())
            return FALSE;
        for (int k = punkteA.m_nBase; k <= punkteA.GetUpperBound(); ++k)
            if ((*punkteA.GetAt(k) - *punkteB.GetAt(k)).Betrag() > 1e-9)
                return FALSE;
    }
    return TRUE;
}

CSchichtLoch::CSchichtLoch(CLochContainer* pContainer, CRefPointer<CSchichtLoch>& kopf)
    : m_pContainer(pContainer)
{
    // The old head goes into the next link before kopf is overwritten, since kopf may be its sole
    // owner. Inserting N before A, B gives N, A, B with A's back link on N.
    m_pNaechstes = kopf;
    if (kopf)
    {
        m_pVorheriges = kopf->m_pVorheriges;
        kopf->m_pVorheriges = this;
    }
    if (m_pVorheriges)
        m_pVorheriges->m_pNaechstes = this;
    kopf = this;
}

CSchichtLoch::~CSchichtLoch()
{
    // The owner receives this opening while just the base part is left, so virtual calls on it
    // answer as this class does.
    SetFlaechen(nullptr);
}

BOOL CSchichtLoch::LiegtAuf(const CTraegerKennung* pKennung) const
{
    (void)pKennung;
    return FALSE;
}

void CSchichtLoch::BerechneKontur(BOOL bFlaechenLeeren)
{
    VerwirfFlaechen(bFlaechenLeeren);
}

BOOL CSchichtLoch::PasseFensterAn(const CTraegerKennung* pKennung)
{
    (void)pKennung;
    return FALSE;
}

BOOL CSchichtLoch::PasstZu(const CTraegerFlaeche& flaeche) const
{
    (void)flaeche;
    return TRUE;
}

CRefPointer<CFlaeche> CSchichtLoch::GetKontur(const CTraegerFlaeche* pFlaeche) const
{
    (void)pFlaeche;
    return nullptr;
}

CLochContainer* CSchichtLoch::GetContainer() const
{
    return m_pContainer;
}

CSchichtDach* CSchichtLoch::GetBesitzer() const
{
    return m_pContainer ? m_pContainer->GetBesitzer() : nullptr;
}

void CSchichtLoch::Melde(CTraegerFlaeche* pFlaeche) const
{
    if (CSchichtDach* pBesitzer = GetBesitzer(); pBesitzer && WirdGemeldet(pFlaeche))
        pBesitzer->OeffnungGeaendert(const_cast<CSchichtLoch*>(this), pFlaeche);
}

void CSchichtLoch::VerwirfFlaechen(BOOL bLeeren)
{
    // Without emptying, the old faces stay in the list, so that the next SetFlaechen can still
    // report those that drop out.
    if (bLeeren)
        SetFlaechen(nullptr);
    m_nBerechnet = 0;
}

// Reports after the list has been replaced, so the roof body finds the new faces in it. Going from
// A, B to B, C reports A as gone, then B and C; B is reported too although it stayed.
void CSchichtLoch::SetFlaechen(const CRefObjectMemberArray<CTraegerFlaeche>* pFlaechen)
{
    CRefObjectMemberArray<CTraegerFlaeche> alt(m_Flaechen);
    m_Flaechen.RemoveAll();
    if (pFlaechen)
        m_Flaechen.Copy(*pFlaechen);
    for (int i = alt.m_nBase; i <= alt.GetUpperBound(); ++i)
        if (CTraegerFlaeche* pFlaeche = alt.GetAt(i); m_Flaechen.Find(pFlaeche) < m_Flaechen.m_nBase)
            Melde(pFlaeche);
    for (int i = m_Flaechen.m_nBase; i <= m_Flaechen.GetUpperBound(); ++i)
        Melde(m_Flaechen.GetAt(i));
    // An empty result counts as computed too, so an opening that cuts nothing is not tested
    // against the whole roof at each query.
    m_nBerechnet = pFlaechen != nullptr;
}

BOOL CSchichtLoch::Schneidet(const CTraegerFlaeche& flaeche) const
{
    CRefPointer<CFlaeche> pKontur = GetKontur(nullptr);
    if (!pKontur || pKontur->IsLeer() || !flaeche.IsDachflaeche() || !PasstZu(flaeche))
        return FALSE;
    // The boolean gets contour and face with normals on the same side: a negative dot product, as
    // for (0, 0, -1) against (0, 0, 1), has the contour reversed in a copy, which may fail and
    // give null.
    const CPunkt* pFlaechenNormale = flaeche.GetNormale();
    if (const CPunkt* pNormale = pKontur->GetNormale();
        pNormale && pFlaechenNormale && pNormale->Skalarprodukt(*pFlaechenNormale) < 0.0)
        pKontur = UmgedrehteKontur(*pKontur);
    if (!pKontur)
        return FALSE;
    // Along the contour's normal: a chimney's horizontal outline is cut plumb with the face.
    const CPunkt* pRichtung = pKontur->GetNormale();
    // The normal is read after the possible reversal, since it has to be that of the contour now
    // held.
    if (pRichtung && LiegenAuseinander(*pKontur, flaeche, *pRichtung))
        return FALSE;
    CFlaechenListe kontur, flaechen;
    kontur.Add(pKontur);
    flaechen.Add(const_cast<CTraegerFlaeche*>(&flaeche));
    KantenFlaechenArray ueberlappung;
    return FlaechenSchnitt(ueberlappung, &kontur, nullptr, &flaechen, nullptr, flaeche.GetEbene(),
                           pRichtung) &&
           ueberlappung.GetSize() > 0;
}

BOOL CSchichtLoch::Aktualisieren(CTraegerFlaeche* pFlaeche)
{
    if (!pFlaeche)
    {
        if (IsBerechnet())
            return FALSE;
        const CSchichtDach* pBesitzer = GetBesitzer();
        if (!pBesitzer)
            return FALSE;
        CRefObjectMemberArray<CTraegerFlaeche> geschnitten;
        for (int i = 1; i <= pBesitzer->GetAnzahlFlaechen(); ++i)
            if (CTraegerFlaeche* pJede = pBesitzer->GetFlaeche(i);
                pJede && pJede->GetZustand() != kNieGeschnitten && Schneidet(*pJede))
                geschnitten.Add(pJede);
        SetFlaechen(&geschnitten);
        return TRUE;
    }
    // A stale list is left to the next full computation, which tests this face along with the
    // others.
    if (!IsBerechnet())
        return FALSE;
    const BOOL bGeschnitten = pFlaeche->GetZustand() != kNieGeschnitten && Schneidet(*pFlaeche);
    BOOL bGeaendert = FALSE;
    bool bDrin = false;
    // Backwards, so that RemoveAt does not shift entries still to be visited.
    for (int i = m_Flaechen.GetUpperBound(); i >= m_Flaechen.m_nBase; --i)
    {
        CTraegerFlaeche* pJede = m_Flaechen.GetAt(i);
        if (pJede == pFlaeche)
        {
            bDrin = true;
            if (bGeschnitten)
                continue;
            // Holds the face until it has been reported, in case the list had the last reference.
            const CRefPointer<CTraegerFlaeche> gehalten(pJede);
            m_Flaechen.RemoveAt(i);
            Melde(pJede);
            bGeaendert = TRUE;
        }
        else if (!pJede || pJede->GetZustand() == kNieGeschnitten)
        {
            m_Flaechen.RemoveAt(i);
            bGeaendert = TRUE;
        }
    }
    if (bGeschnitten && !bDrin)
    {
        m_Flaechen.Add(pFlaeche);
        Melde(pFlaeche);
        bGeaendert = TRUE;
    }
    return bGeaendert;
}

CRefPointer<CFlaeche> CSchichtLoch::GetKonturFuer(CTraegerFlaeche* pFlaeche)
{
    if (!pFlaeche)
        return GetKontur(nullptr);
    if (!IsBerechnet())
        Aktualisieren(nullptr);
    return m_Flaechen.Find(pFlaeche) >= m_Flaechen.m_nBase ? GetKontur(pFlaeche) : nullptr;
}

void CSchichtLoch::Serialize(CArchive& ar)
{
    CRefObject::Serialize(ar);
    SerializeVersion(ar, kSchichtLochVersion, kSchichtLochVersion);
    m_Flaechen.Serialize(ar);
    if (ar.IsStoring())
    {
        ar << static_cast<LONG>(m_nBerechnet) << m_pContainer << m_pNaechstes << m_pVorheriges;
        return;
    }
    // The links come from the stream as they were stored, so reading inserts nothing into a list;
    // the order must match the storing branch.
    LONG nBerechnet = 0;
    ar >> nBerechnet >> m_pContainer >> m_pNaechstes >> m_pVorheriges;
    m_nBerechnet = nBerechnet;
}
