// The stages of a layered roof body's computation and the copy of its faces into other bodies.
#include "model/rooflayers/SchichtDach.h"

#include "core/SwallowExceptions.h"
#include "geometry/TGeoSet.h"
#include "model/openings/Gaupe.h"
#include "model/roof/DachKoerper.h"
#include "model/roof/MittlungsEbene.h"
#include "model/rooflayers/DachMitLevelMap.h"
#include "model/rooflayers/LochContainer.h"

#include <algorithm>
#include <cfloat>
#include <vector>

namespace
{
using CKennungsMenge = std::vector<const CKennungsObject*>;

// The side of the dormer ground plan a face of the roof body comes from (3, 1, 4, 2 in that
// order of preference); 0 for a face of no dormer.
int FlaechenRolle(const CDachFlaeche& flaeche)
{
    const CGaupe* pGaupe = flaeche.GetKennung().GetGaupe();
    return pGaupe ? flaeche.GetGaupenSeite(*pGaupe) : 0;
}

// The faces at which dormer openings are cut in the mode: in mode 1 the faces that cut each
// dormer out of the main roof under it, in mode 0 none.
void SammleGaupenFlaechen(const CDachKoerper& koerper, int nModus, CRefObjectArray<CDachFlaeche>& flaechen)
{
    if (nModus == 1)
        koerper.GaupenAnschluesse(flaechen);
}

// The roof planes among the items of a roof face.
void SammleEbenen(const CDachFlaeche& flaeche, CObArray& ebenen)
{
    const CDachKennung& kennung = flaeche.GetKennung();
    for (int i = 0; i < kennung.GetCount(); ++i)
        if (auto* pEbene = dynamic_cast<CMittlungsEbene*>(kennung.GetAt(i)))
        {
            bool bNeu = true;
            for (INT_PTR k = 0; k < ebenen.GetSize() && bNeu; ++k)
                bNeu = ebenen.GetAt(k) != pEbene;
            if (bNeu)
                ebenen.Add(pEbene);
        }
}

// The identity objects behind a roof face's items: the definitions of its roof planes.
CKennungsMenge KennungsObjekte(const CDachFlaeche& flaeche)
{
    CKennungsMenge objekte;
    const CDachKennung& kennung = flaeche.GetKennung();
    for (int i = 0; i < kennung.GetCount(); ++i)
        if (const auto* pEbene = dynamic_cast<const CMittlungsEbene*>(kennung.GetAt(i)))
            if (const CKennungsObject* pBesitzer = pEbene->GetBesitzer();
                pBesitzer && std::find(objekte.begin(), objekte.end(), pBesitzer) == objekte.end())
                objekte.push_back(pBesitzer);
    return objekte;
}

bool Enthaelt(const CKennungsMenge& menge, const CKennungsObject* pObjekt)
{
    return std::find(menge.begin(), menge.end(), pObjekt) != menge.end();
}

bool HatGemeinsame(const CKennungsMenge& a, const CKennungsMenge& b)
{
    return std::any_of(a.begin(), a.end(), [&](const CKennungsObject* p) { return Enthaelt(b, p); });
}

void Vereinige(CKennungsMenge& ziel, const CKennungsMenge& dazu)
{
    for (const CKennungsObject* p : dazu)
        if (!Enthaelt(ziel, p))
            ziel.push_back(p);
}

CKennungsMenge KennungsObjekte(const CKennung& kennung)
{
    CKennungsMenge objekte;
    for (int i = 0; i < kennung.GetCount(); ++i)
        objekte.push_back(kennung.GetAt(i));
    return objekte;
}

// The face into the target: the outline through the target's face builder with the planes as its
// identity, then the further curves as its holes. Whether a face was made.
BOOL UebertrageFlaeche(const CFlaeche& flaeche, const CObArray& ebenen, CMultiPlane& ziel)
{
    CFlaeche* pNeu = nullptr;
    for (int k = 1; k <= flaeche.GetAnzahlKurven(); ++k)
    {
        // The target gets points of its own.
        CRefObjectArray<CObjPunkt> kurve;
        flaeche.GetKurve(k)->GetPunkte(kurve, nullptr);
        CRefObjectArray<CObjPunkt> punkte;
        for (int i = kurve.m_nBase; i <= kurve.GetUpperBound(); ++i)
            punkte.Add(new CObjPunkt(static_cast<const CPunkt&>(*kurve.GetAt(i))));
        if (pNeu)
        {
            pNeu->AddLochAusPunkten(punkte);
            continue;
        }
        ziel.ResetCache();
        if (!ziel.AddFlaecheMitKennung(punkte, ebenen, &pNeu) || !pNeu)
            return FALSE;
    }
    return pNeu != nullptr;
}

// The group of faces that belong to the same roof planes into the target, last face first, each
// with the group's roof planes as its identity; a group without a roof plane is dropped.
void BildeFlaechenGruppe(const std::vector<const CDachFlaeche*>& gruppe, CMultiPlane& ziel)
{
    CObArray ebenen;
    for (const CDachFlaeche* pFlaeche : gruppe)
        SammleEbenen(*pFlaeche, ebenen);
    if (ebenen.GetSize() == 0)
        return;
    for (auto it = gruppe.rbegin(); it != gruppe.rend(); ++it)
        UebertrageFlaeche(**it, ebenen, ziel);
}

// Gathers the roof body's faces (B) into groups of the same roof planes: a group grows by the faces
// that share an identity object with it and by the identity objects of the building's roof carrier
// planes (A) that share one, until the carrier planes bring in nothing new.
void GruppiereFlaechen(std::vector<const CTraegerFlaeche*>& a, std::vector<const CDachFlaeche*>& b,
                       CMultiPlane& ziel)
{
    while (!b.empty())
    {
        std::vector<const CDachFlaeche*> gruppe{b.back()};
        b.pop_back();
        CKennungsMenge k = KennungsObjekte(*gruppe.front());
        while (!k.empty())
        {
            CKennungsMenge n;
            for (std::size_t i = b.size(); i-- > 0;)
                if (const CKennungsMenge objekte = KennungsObjekte(*b[i]); HatGemeinsame(objekte, k))
                {
                    gruppe.push_back(b[i]);
                    b.erase(b.begin() + static_cast<std::ptrdiff_t>(i));
                    // At once, so that faces visited later in this step connect through them.
                    Vereinige(k, objekte);
                }
            for (std::size_t i = a.size(); i-- > 0;)
                if (const CKennungsMenge objekte = KennungsObjekte(*a[i]->GetKennung());
                    HatGemeinsame(objekte, k))
                {
                    a.erase(a.begin() + static_cast<std::ptrdiff_t>(i));
                    Vereinige(n, objekte);
                }
            std::erase_if(n, [&](const CKennungsObject* p) { return Enthaelt(k, p); });
            k = std::move(n);
        }
        BildeFlaechenGruppe(gruppe, ziel);
    }
}
} // namespace

BOOL CSchichtDach::Aktualisieren(CMultiPlane* pZiel, int nEinstellung)
{
    BOOL bGeaendert = SetEinstellung(nEinstellung);
    bGeaendert |= BerechneDachKoerper();
    bGeaendert |= BerechneFlaechen();
    bGeaendert |= BerechneGaupenLoecher();
    bGeaendert |= BerechneOeffnungen(CLochContainer::Kamine);
    bGeaendert |= BerechneOeffnungen(CLochContainer::Fenster);
    if (!(m_dwFlags & Abgeglichen))
    {
        bGeaendert |= m_pOeffnungen->Aktualisieren(3, nullptr);
        m_dwFlags |= Abgeglichen;
    }
    if (pZiel)
        UebertrageFlaechen(pZiel);
    if (bGeaendert)
        SetModified(TRUE);
    return bGeaendert;
}

BOOL CSchichtDach::BerechneDachKoerper()
{
    if (m_dwFlags & DachKoerperFertig)
        return FALSE;
    if (!m_pDachKoerper)
        m_pDachKoerper = new CDachKoerper(new CTGeoSet<CObjKante>(17, 10));
    const BOOL bBerechnet = BerechneDachMitLevelMap(*m_pDachKoerper, *m_pEbenen) != 0;
    m_dwFlags |= DachKoerperFertig;
    return bBerechnet;
}

BOOL CSchichtDach::BerechneFlaechen()
{
    if (m_dwFlags & FlaechenFertig)
        return FALSE;
    if (!m_pDachKoerper)
        return TRUE;
    std::vector<const CTraegerFlaeche*> a;
    if (const CTraegerMultiPlane* pGebaeude = GetTraegerMultiPlane())
        for (int i = 1; i <= pGebaeude->GetAnzahlFlaechen(); ++i)
            if (const CTraegerFlaeche* pFlaeche = pGebaeude->GetFlaeche(i);
                pFlaeche && pFlaeche->IsDachflaeche() && pFlaeche->GetKennung())
                a.push_back(pFlaeche);
    std::vector<const CDachFlaeche*> b;
    for (int i = 1; i <= m_pDachKoerper->GetAnzahlFlaechen(); ++i)
        if (const CDachFlaeche* pFlaeche = m_pDachKoerper->GetFlaeche(i);
            pFlaeche && FlaechenRolle(*pFlaeche) != 3)
            b.push_back(pFlaeche);
    // The roof identities keep their faces for reuse, so that what hangs on them survives.
    BeginneAktualisierung(TRUE);
    try
    {
        GruppiereFlaechen(a, b, *this);
    }
    catch (...)
    {
        AktualisiereKennungen(FALSE, FALSE);
        throw;
    }
    AktualisiereKennungen(FALSE, FALSE);
    VerbindeKanten();
    if (m_dwFlags & (KamineErzeugt | FensterErzeugt))
        for (int i = 1; i <= GetAnzahlFlaechen(); ++i)
            if (CTraegerFlaeche* pFlaeche = GetFlaeche(i); pFlaeche->GetZustand() != 0)
                m_pOeffnungen->Aktualisieren(static_cast<int>((m_dwFlags >> 9) & 3), pFlaeche);
    m_dwFlags |= FlaechenFertig;
    return TRUE;
}

BOOL CSchichtDach::BerechneGaupenLoecher()
{
    if (m_dwFlags & GaupenLoecherFertig)
        return FALSE;
    if (!m_pDachKoerper)
        return TRUE;
    CRefObjectArray<CDachFlaeche> flaechen;
    // Dropped: the layer goes on without dormer openings; the faces left are released.
    SwallowExceptions(
        [&]
        {
            SammleGaupenFlaechen(*m_pDachKoerper, GetGaupenModus(), flaechen);
            m_pOeffnungen->SetGaupenLoecher(flaechen);
        },
        "CSchichtDach::BerechneGaupenLoecher");
    m_dwFlags |= GaupenLoecherFertig;
    return TRUE;
}

BOOL CSchichtDach::BerechneOeffnungen(int nArt)
{
    const bool bKamine = nArt == CLochContainer::Kamine;
    if (!bKamine && nArt != CLochContainer::Fenster)
        return FALSE;
    const DWORD dwErzeugt = bKamine ? KamineErzeugt : FensterErzeugt;
    if (m_dwFlags & dwErzeugt)
        return FALSE;
    if (m_dwFlags & (bKamine ? Kamine : Fenster))
        m_pOeffnungen->ErzeugeOeffnungen(nArt);
    m_dwFlags |= dwErzeugt;
    return TRUE;
}

BOOL CSchichtDach::UebertrageFlaechen(CMultiPlane* pZiel) const
{
    if (!pZiel)
        return FALSE;
    BOOL bUebertragen = FALSE;
    for (POSITION position = GetKennungen().GetHeadPosition(); position;)
    {
        const CTraegerKennung* pKennung = GetKennungen().GetNext(position);
        if (pKennung->GetCount() == 0 || pKennung->GetAnzahlFlaechen() == 0)
            continue;
        // One roof plane for each identity object, in the plane of the group's first face.
        const CEbene* pEbene = pKennung->GetFlaeche(0)->GetEbene();
        const bool bLeer = !pEbene || !pEbene->IsValid();
        const CPunkt n = bLeer ? CPunkt(0.0, 0.0, 1.0, FALSE, FALSE) : pEbene->GetNormale();
        const double d = bLeer ? -DBL_MAX : pEbene->GetD();
        CRefObjectArray<CMittlungsEbene> gehalten;
        CObArray ebenen;
        for (int i = 0; i < pKennung->GetCount(); ++i)
        {
            CMittlungsEbene* pNeu = new CMittlungsEbene(n, d, pKennung->GetAt(i), 0);
            gehalten.Add(pNeu);
            ebenen.Add(pNeu);
        }
        for (int i = 0; i < pKennung->GetAnzahlFlaechen(); ++i)
            if (const CTraegerFlaeche* pFlaeche = pKennung->GetFlaeche(i))
                bUebertragen |= UebertrageFlaeche(*pFlaeche, ebenen, *pZiel);
    }
    return bUebertragen;
}
