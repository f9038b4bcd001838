// The body container: its faces on one shared set, cached extents and the box test, equality,
// the affine transform and the archive form.
#include "geometry/solids/MultiPlane.h"

#include "core/SwallowExceptions.h"
#include "geometry/AffineAbbildung.h"
#include "geometry/Ebene.h"
#include "geometry/NumberFunctions.h"
#include "geometry/SetElemente.h"
#include "geometry/solids/KoerperAusdehnung.h"

#include <algorithm>

IMPLEMENT_SERIAL(CMultiPlane, CDataBaseObject, VERSIONABLE_SCHEMA | 1)

CMultiPlane::CMultiPlane(CGeoSet* pSet) : m_pGeoSet(pSet) {}

CMultiPlane::~CMultiPlane() = default;

void CMultiPlane::ResetCache()
{
    m_pAusdehnungen.reset();
}

CMultiPlane* CMultiPlane::Clone() const
{
    return new CMultiPlane(m_pGeoSet->CreateGeoSet(CGeoSet::nStandardHashSize, CGeoSet::nStandardBlockSize));
}

CFlaeche* CMultiPlane::CreateFlaeche()
{
    return new CFlaeche(m_pGeoSet.operator->());
}

int CMultiPlane::FindFlaeche(const CFlaeche* pFlaeche) const
{
    const int i = m_flaechen.Find(pFlaeche);
    return i >= m_flaechen.m_nBase ? i : 0;
}

void CMultiPlane::Leeren()
{
    ResetCache();
    while (!IsLeer())
        RemoveFlaecheAt(GetAnzahlFlaechen());
}

BOOL CMultiPlane::IsGueltig() const
{
    for (int i = GetAnzahlFlaechen(); i >= 1; --i)
        if (!GetFlaeche(i)->IsBegrenzt())
            return FALSE;
    return TRUE;
}

void CMultiPlane::FlaecheAnsEnde(int i)
{
    if (i == GetAnzahlFlaechen())
        return;
    ResetCache();
    m_flaechen.Add(m_flaechen.GetAt(i));
    m_flaechen.RemoveAt(i);
}

BOOL CMultiPlane::RemoveFlaeche(CFlaeche* pFlaeche)
{
    for (int i = GetAnzahlFlaechen(); i >= 1; --i)
        if (GetFlaeche(i) == pFlaeche)
        {
            RemoveFlaecheAt(i);
            return TRUE;
        }
    return FALSE;
}

void CMultiPlane::RemoveFlaecheAt(int i, CRefPointer<CFlaeche>* pKopie)
{
    ResetCache();
    const CRefPointer<CFlaeche> flaeche(GetFlaeche(i));
    if (pKopie != nullptr)
    {
        // The caller receives a detached copy that shares no point with the body.
        *pKopie = CreateFlaeche();
        const CRefPointer<CGeoSet> eigenesSet(
            m_pGeoSet->CreateGeoSet(CGeoSet::nStandardHashSize, CGeoSet::nStandardBlockSize));
        (*pKopie)->SetGeoSet(eigenesSet);
        (*pKopie)->Kopiere(*flaeche);
    }
    flaeche->SetMultiPlane(nullptr);
    m_flaechen.RemoveAt(i);
    // A face that lives on elsewhere takes its outline along: left on the body's edges, it would
    // still bound them, and a face built later at its place would find them taken.
    if (flaeche->GetExternalRefCount() > 1)
        flaeche->NimmEigenesSet();
}

void CMultiPlane::VerbindeKanten()
{
    for (int i = GetAnzahlFlaechen(); i >= 1; --i)
        GetFlaeche(i)->VerschmelzeKanten();
}

BOOL CMultiPlane::HaengeKopienAn(const CMultiPlane& quelle)
{
    ResetCache();
    CRefObjectArray<CFlaeche> kopien(1);
    try
    {
        for (int i = 1; i <= quelle.GetAnzahlFlaechen(); ++i)
        {
            const CRefPointer<CFlaeche> kopie(CreateFlaeche());
            kopien.Add(kopie);
            if (!kopie->Kopiere(*quelle.GetFlaeche(i)))
            {
                VerwerfeFlaechen(kopien);
                return FALSE;
            }
        }
    }
    catch (...)
    {
        // Copies that cannot be made answer FALSE and leave the body as it was.
        DropCaughtException();
        VerwerfeFlaechen(kopien);
        return FALSE;
    }
    return HaengeFlaechenAn(kopien);
}

BOOL CMultiPlane::AnhaengenKopien(const CMultiPlane* pQuelle)
{
    if (pQuelle == nullptr)
        return TRUE;
    const int nAlt = GetAnzahlFlaechen();
    if (!HaengeKopienAn(*pQuelle))
        return FALSE;
    for (int i = nAlt; i >= 1; --i)
        RemoveFlaecheAt(i);
    m_pGeoSet->RemoveUnused();
    return TRUE;
}

void CMultiPlane::UebernehmeKopien(const CMultiPlane* pQuelle)
{
    if (pQuelle != nullptr)
        HaengeKopienAn(*pQuelle);
}

void CMultiPlane::AddFlaechenVon(CMultiPlane& quelle)
{
    // Adding a face changes its owner and set while the source still lists it.
    CRefObjectArray<CFlaeche> flaechen(1);
    for (int i = 1; i <= quelle.GetAnzahlFlaechen(); ++i)
        if (CFlaeche* f = quelle.GetFlaeche(i))
            flaechen.Add(f);
    for (int i = 1; i <= flaechen.GetSize(); ++i)
        AddObjFlaeche(*flaechen.GetAt(i));
}

CFlaeche* CMultiPlane::AddObjFlaeche(CFlaeche& flaeche)
{
    ResetCache();
    try
    {
        if (!flaeche.SetGeoSet(m_pGeoSet.operator->()))
        {
            m_pGeoSet->RemoveUnused();
            return nullptr;
        }
        m_flaechen.Add(&flaeche);
        flaeche.SetMultiPlane(this);
        return &flaeche;
    }
    catch (...)
    {
        // A face that cannot be added answers null, which its callers count as a failure.
        DropCaughtException(_T("Fehler in CMultiPlane::AddObjFlaeche(CFlaeche&)"));
        return nullptr;
    }
}

CFlaeche* CMultiPlane::AddObjFlaeche()
{
    ResetCache();
    try
    {
        const CRefPointer<CFlaeche> flaeche(CreateFlaeche());
        m_flaechen.Add(flaeche);
        flaeche->SetMultiPlane(this);
        return flaeche;
    }
    catch (...)
    {
        // A face that cannot be made answers null, which its callers count as a failure.
        DropCaughtException(_T("Fehler in CMultiPlane::AddObjFlaeche()"));
        return nullptr;
    }
}

CFlaeche* CMultiPlane::AddFlaecheAusPunkten(CRefObjectArray<CObjPunkt>& punkte, BOOL bVorwaerts)
{
    ResetCache();
    const CRefPointer<CFlaeche> flaeche(CreateFlaeche());
    if (!flaeche->SetPunkteBereinigt(punkte, bVorwaerts) || !flaeche->IsBegrenzt())
        return nullptr;
    m_flaechen.Add(flaeche);
    flaeche->SetMultiPlane(this);
    return flaeche;
}

BOOL CMultiPlane::AddFlaecheMitKennung(CRefObjectArray<CObjPunkt>& punkte, const CObArray& kennung,
                                       CFlaeche** ppFlaeche)
{
    (void)kennung;
    CFlaeche* pFlaeche = AddFlaecheAusPunkten(punkte, TRUE);
    if (ppFlaeche)
        *ppFlaeche = pFlaeche;
    return pFlaeche != nullptr;
}

BOOL CMultiPlane::FuegeFlaecheEin(CRefObjectArray<CObjPunkt>& punkte, const CObArray& kennung)
{
    ResetCache();
    return AddFlaecheMitKennung(punkte, kennung, nullptr);
}

WORD CMultiPlane::GetPunkte(CRefObjectArray<CObjPunkt>& punkte) const
{
    WORD n = 0;
    for (CObjPunkt* p : SetElemente(GetPunktSet()))
        if (p->IsKantenEnde())
        {
            punkte.Add(p);
            ++n;
        }
    return n;
}

const CAusdehnung& CMultiPlane::Ausdehnung(CRefPointer<CAusdehnung> CAusdehnungen::*pCache,
                                           const CPunkt& richtung)
{
    if (m_pAusdehnungen && m_pAusdehnungen.get()->*pCache != nullptr)
        return *(m_pAusdehnungen.get()->*pCache).operator->();
    double dMin = 0.0;
    double dMax = 0.0;
    // A body without points, or one that cannot be walked, extends over (0, 0).
    if (!GetKoerperAusdehnung(*this, richtung, dMin, dMax))
        dMin = dMax = 0.0;
    // The block is looked up after the walk, which may reset the cache.
    if (!m_pAusdehnungen)
        m_pAusdehnungen = std::make_unique<CAusdehnungen>();
    CRefPointer<CAusdehnung>& cache = m_pAusdehnungen.get()->*pCache;
    cache = new CAusdehnung(dMin, dMax);
    return *cache.operator->();
}

const CAusdehnung& CMultiPlane::GetAusdehnungX()
{
    return Ausdehnung(&CAusdehnungen::x, CPunkt(1.0, 0.0, 0.0));
}

const CAusdehnung& CMultiPlane::GetAusdehnungY()
{
    return Ausdehnung(&CAusdehnungen::y, CPunkt(0.0, 1.0, 0.0));
}

const CAusdehnung& CMultiPlane::GetAusdehnungZ()
{
    return Ausdehnung(&CAusdehnungen::z, CPunkt(0.0, 0.0, 1.0));
}

BOOL CMultiPlane::HuellKoerperUeberschneidung(CMultiPlane& andere)
{
    const auto ueberschneiden = [](const CAusdehnung& a, const CAusdehnung& b)
    { return a.m_anfang < b.m_ende && a.m_ende > b.m_anfang; };
    return ueberschneiden(GetAusdehnungX(), andere.GetAusdehnungX()) &&
           ueberschneiden(GetAusdehnungY(), andere.GetAusdehnungY()) &&
           ueberschneiden(GetAusdehnungZ(), andere.GetAusdehnungZ());
}

BOOL CMultiPlane::IsGleich(const CMultiPlane& andere) const
{
    if (GetAnzahlFlaechen() != andere.GetAnzahlFlaechen())
        return FALSE;
    if (&andere == this)
        return TRUE;
    // Each side's vertices must all be found in the other's set, and the counts must agree.
    const auto alleGefunden = [](const CTHashSet<CObjPunkt>& quelle, const CTHashSet<CObjPunkt>& ziel, int& n)
    {
        n = 0;
        BOOL bAlle = TRUE;
        for (CObjPunkt* p : SetElemente(quelle))
            if (p->IsKantenEnde())
            {
                ++n;
                if (ziel.Find(p) == nullptr)
                    bAlle = FALSE;
            }
        return bAlle;
    };
    int nAndere = 0;
    int nEigene = 0;
    const BOOL bAndereGefunden = alleGefunden(andere.GetPunktSet(), GetPunktSet(), nAndere);
    const BOOL bEigeneGefunden = alleGefunden(GetPunktSet(), andere.GetPunktSet(), nEigene);
    return bAndereGefunden && bEigeneGefunden && nAndere == nEigene;
}

BOOL CMultiPlane::Transformiere(CAffineAbbildung* pAbbildung)
{
    ResetCache();
    if (pAbbildung == nullptr || !pAbbildung->IsRegulaer())
        return FALSE;
    if (IsLeer())
        return TRUE;
    // Each shared point object of the set is moved in place, so every face sees it moved once; an
    // image that coincides with a corner not yet moved can thus never be taken for that corner.
    CGeoSet& set = *m_pGeoSet.operator->();
    for (CObjPunkt* p : SetElemente(set.GetPunktSet()))
    {
        CPunkt bild = pAbbildung->GetBild(*p);
        if (!p->IsPosition())
            bild.Normiere();
        bild.SetFlags(p->GetFlags());
        *p = bild;
    }
    for (int i = 1; i <= GetAnzahlFlaechen(); ++i)
        if (CObjEbene* pEbene = GetFlaeche(i)->GetObjEbene())
            static_cast<CEbene&>(*pEbene) = pAbbildung->GetBild(static_cast<const CEbene&>(*pEbene));
    // Every point and edge hashes anew at its new place.
    set.SetHashSize(18, 0);
    set.SetHashSize(17, 0);
    return TRUE;
}

void CMultiPlane::TransformiereAbbildung(CAbbildung* pAbbildung)
{
    if (auto* pAffin = dynamic_cast<CAffineAbbildung*>(pAbbildung))
        Transformiere(pAffin);
}

int CMultiPlane::FindFlaecheMitNormale(const CPunkt& richtung, int nStart, CFlaeche** ppFlaeche) const
{
    for (int i = std::max(nStart, 1); i <= GetAnzahlFlaechen(); ++i)
        if (CParameter::IsGleich(GetFlaeche(i)->GetNormale()->Skalarprodukt(richtung), 1.0))
        {
            if (ppFlaeche)
                *ppFlaeche = GetFlaeche(i);
            return i;
        }
    if (ppFlaeche)
        *ppFlaeche = nullptr;
    return 0;
}

int CMultiPlane::FindFlaecheInEbene(const CEbene& ebene, int nStart, CFlaeche** ppFlaeche) const
{
    for (int i = std::max(nStart, 1); i <= GetAnzahlFlaechen(); ++i)
        if (const CEbene* e = GetFlaeche(i)->GetEbene(); e && e->IsIdentisch(ebene))
        {
            if (ppFlaeche)
                *ppFlaeche = GetFlaeche(i);
            return i;
        }
    if (ppFlaeche)
        *ppFlaeche = nullptr;
    return 0;
}

void CMultiPlane::Serialize(CArchive& ar)
{
    WORD nReserviert = 0;
    if (ar.IsStoring())
    {
        SerializeWithVersion(ar, 1);
        m_flaechen.Serialize(ar);
        ar << nReserviert;
        ar.WriteObject(static_cast<CGeoSet*>(m_pGeoSet));
        return;
    }
    // The faces' reads name the body's read again as they end: the set's registration names it.
    const CBaseRefObject* const pBeingRead = ObjectBeingRead();
    ReadVersionThen(ar, 1);
    ResetCache();
    m_flaechen.Serialize(ar);
    ar >> nReserviert;
    m_pGeoSet.SetDuringRead(ReadObjectOf<CGeoSet>(ar), pBeingRead, LoadPlaceOf(pBeingRead));
}
