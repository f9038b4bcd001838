// The stages of a layered roof body's computation and the copy of its faces into other bodies.
#include "model/rooflayers/SchichtDach.h"

#include "core/ProgramExceptions.h"
#include "core/SwallowExceptions.h"
#include "geometry/TGeoSet.h"
#include "geometry/areas/TFlaeche.h"
#include "geometry/booleans/FlaechenOperation.h"
#include "geometry/booleans/KantenFlaeche.h"
#include "model/openings/Gaupe.h"
#include "model/roof/DachKoerper.h"
#include "model/roof/GaupenOeffnungen.h"
#include "model/roof/MittlungsEbene.h"
#include "model/rooflayers/DachMitLevelMap.h"
#include "model/rooflayers/LochContainer.h"
#include "sprache/common/ids/ConstructionIds.h"

#include <algorithm>
#include <cfloat>
#include <vector>

namespace
{
using CKennungsMenge = std::vector<const CKennungsObject*>;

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

// The level areas of a roof carrier plane of the building: the regions the user added to its
// computed outline into hinzu, those cut away into weg, both raised to the plane's summed level and
// moved with its displacement.
void BildeLevelFlaechen(const CTraegerFlaeche& flaeche, CRefObjectArray<CFlaeche>& hinzu,
                        CRefObjectArray<CFlaeche>& weg, const CLevelMap& karte)
{
    const CPunkt* pNormale = flaeche.GetNormale();
    if (!pNormale)
        return;
    double dLevel = 0.0;
    CPunkt verschiebung;
    karte.Summe(flaeche.GetKennungsObjekt(), *pNormale, dLevel, verschiebung);
    flaeche.FlaechenDelta(hinzu, weg, dLevel, verschiebung);
}

// The regions of the union of plus less the union of minus in the plane, each an area on a point
// set of its own; a region that gives no area is left out. Whether the boolean went through.
bool FlaechenOhne(CRefObjectArray<CFlaeche>& plus, CRefObjectArray<CFlaeche>& minus, const CEbene* pEbene,
                  std::vector<CRefPointer<CFlaeche>>& teile)
{
    KantenFlaechenArray ergebnis;
    if (!FlaechenDifferenz(ergebnis, &plus, nullptr, &minus, nullptr, pEbene, nullptr))
        return false;
    for (int i = 0; i < ergebnis.GetSize(); ++i)
    {
        CRefPointer<CFlaeche> pTeil(new CTFlaeche<CObjKante>(new CTGeoSet<CObjKante>(17, 10)));
        if (pTeil->SetAusFlaeche(*ergebnis.GetAt(i), 0))
            teile.push_back(pTeil);
    }
    return true;
}

// The face into the target with the contours of the openings that cut it taken out: the pieces
// left, each on a point and edge set of its own. Whether a face was made.
BOOL UebertrageMitLoechern(CTraegerFlaeche& flaeche, CLochContainer& oeffnungen, const CObArray& ebenen,
                           CMultiPlane& ziel)
{
    CRefObjectArray<CFlaeche> konturen;
    if (oeffnungen.GetLochKonturen(3, &flaeche, konturen) == 0)
        return UebertrageFlaeche(flaeche, ebenen, ziel);
    CFlaechenListe von;
    von.Add(&flaeche);
    KantenFlaechenArray stuecke;
    if (!FlaechenDifferenz(stuecke, &von, nullptr, &konturen, nullptr, flaeche.GetEbene(), nullptr))
        ThrowConstructionFailed(IDS_KONSTRUKTION_SCHICHT_LOECHER);
    const CPunkt n = *flaeche.GetNormale();
    BOOL bUebertragen = FALSE;
    for (int i = 0; i < stuecke.GetSize(); ++i)
    {
        CRefPointer<CFlaeche> pStueck(new CTFlaeche<CObjKante>(new CTGeoSet<CObjKante>(17, 10)));
        if (!pStueck->SetAusFlaeche(*stuecke.GetAt(i), 0) || pStueck->IsLeer())
            continue;
        if (pStueck->GetNormale()->Skalarprodukt(n) < 0.0)
            pStueck->Umdrehen();
        bUebertragen |= UebertrageFlaeche(*pStueck, ebenen, ziel);
    }
    return bUebertragen;
}

// The group of faces that belong to the same roof planes into the target, each with the group's
// roof planes as its identity; a group without a roof plane is dropped. With level areas the faces
// take the added ones and lose the removed ones; without, or when that boolean fails (the faces
// then go unedited rather than not at all), they go as they are, last face first.
void BildeFlaechenGruppe(const std::vector<const CDachFlaeche*>& gruppe, CRefObjectArray<CFlaeche>& hinzu,
                         CRefObjectArray<CFlaeche>& weg, CMultiPlane& ziel)
{
    CObArray ebenen;
    for (const CDachFlaeche* pFlaeche : gruppe)
        SammleEbenen(*pFlaeche, ebenen);
    if (ebenen.GetSize() == 0)
        return;
    if (hinzu.GetSize() + weg.GetSize() > 0)
    {
        // The boolean only reads its operands.
        CRefObjectArray<CFlaeche> plus;
        for (const CDachFlaeche* pFlaeche : gruppe)
            plus.Add(const_cast<CDachFlaeche*>(pFlaeche));
        plus.Append(hinzu);
        if (std::vector<CRefPointer<CFlaeche>> teile;
            FlaechenOhne(plus, weg, gruppe.front()->GetEbene(), teile))
        {
            for (const CRefPointer<CFlaeche>& pTeil : teile)
                UebertrageFlaeche(*pTeil, ebenen, ziel);
            return;
        }
    }
    for (auto it = gruppe.rbegin(); it != gruppe.rend(); ++it)
        UebertrageFlaeche(**it, ebenen, ziel);
}

// Gathers the roof body's faces (B) into groups of the same roof planes: a group grows by the faces
// that share an identity object with it and by the identity objects of the building's roof carrier
// planes (A) that share one, until the carrier planes bring in nothing new. With a map, the carrier
// planes joining a group bring their level areas at the map's levels.
void GruppiereFlaechen(std::vector<const CTraegerFlaeche*>& a, std::vector<const CDachFlaeche*>& b,
                       const CLevelMap* pLevelFlaechen, CMultiPlane& ziel)
{
    while (!b.empty())
    {
        std::vector<const CDachFlaeche*> gruppe{b.back()};
        b.pop_back();
        CRefObjectArray<CFlaeche> hinzu, weg;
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
                    if (pLevelFlaechen)
                        BildeLevelFlaechen(*a[i], hinzu, weg, *pLevelFlaechen);
                    a.erase(a.begin() + static_cast<std::ptrdiff_t>(i));
                    Vereinige(n, objekte);
                }
            std::erase_if(n, [&](const CKennungsObject* p) { return Enthaelt(k, p); });
            k = std::move(n);
        }
        BildeFlaechenGruppe(gruppe, hinzu, weg, ziel);
    }
}

// The dormer openings that lie on the face cut into it, so that where a dormer's roof meets the
// main roof one edge bounds both faces: the tile courses see each other across it. An opening
// that would split the face leaves it whole; its course still leaves the opening out.
void SchneideGaupenLoecherEin(CTraegerFlaeche& flaeche, const CLochContainer& oeffnungen)
{
    for (const CSchichtLoch* pLoch = oeffnungen.GetKopf(); pLoch; pLoch = pLoch->GetNaechstes())
    {
        if (pLoch->GetArt() != CLochContainer::Gaupen || !pLoch->PasstZu(flaeche))
            continue;
        if (const CRefPointer<CFlaeche> pKontur = pLoch->GetKontur(&flaeche);
            pKontur && SchneideOeffnungEin(flaeche, *pKontur) == EOeffnungsSchnitt::Fehlgeschlagen)
            ThrowConstructionFailed(IDS_KONSTRUKTION_SCHICHT_LOECHER);
    }
}

// An empty roof body on an edge set of its own.
CRefPointer<CDachKoerper> NeuerDachKoerper()
{
    return new CDachKoerper(new CTGeoSet<CObjKante>(17, 10));
}
} // namespace

BOOL CSchichtDach::Aktualisieren(CMultiPlane* pZiel, int nEinstellung)
{
    BOOL bGeaendert = SetEinstellung(nEinstellung);
    bGeaendert |= BerechneDachKoerper();
    // Before the faces: they take the dormer openings in as curves of their own.
    bGeaendert |= BerechneGaupenLoecher();
    bGeaendert |= BerechneFlaechen();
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
        m_pDachKoerper = NeuerDachKoerper();
    const BOOL bBerechnet = LoeseDachKoerper(m_pDachKoerper);
    m_dwFlags |= DachKoerperFertig;
    return bBerechnet;
}

BOOL CSchichtDach::LoeseDachKoerper(const CRefPointer<CDachKoerper>& pKoerper)
{
    const BOOL bBerechnet = BerechneDachMitLevelMap(*pKoerper, *m_pEbenen) != 0;
    m_pGeloesterDachKoerper = bBerechnet && pKoerper->GetAnzahlFlaechen() > 0 ? pKoerper : nullptr;
    m_bLoesungBekannt = true;
    return bBerechnet;
}

CDachKoerper* CSchichtDach::GetGeloestenDachKoerper()
{
    BerechneDachKoerper();
    if (!m_bLoesungBekannt)
        LoeseDachKoerper(NeuerDachKoerper());
    return m_pGeloesterDachKoerper;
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
            pFlaeche && CDachKoerper::GetFlaechenRolle(*pFlaeche) != 3)
            b.push_back(pFlaeche);
    // The roof identities keep their faces for reuse, so that what hangs on them survives.
    BeginneAktualisierung(TRUE);
    try
    {
        GruppiereFlaechen(
            a, b, (m_dwFlags & LevelFlaechen) ? static_cast<const CLevelMap*>(m_pEbenen) : nullptr, *this);
    }
    catch (...)
    {
        AktualisiereKennungen(FALSE, FALSE);
        throw;
    }
    AktualisiereKennungen(FALSE, FALSE);
    for (int i = 1; i <= GetAnzahlFlaechen(); ++i)
        SchneideGaupenLoecherEin(*GetFlaeche(i), *m_pOeffnungen);
    VerbindeKanten();
    // The edges joined at the dormer openings now have a face on either side.
    OrientiereDachflaechen();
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
            m_pDachKoerper->SammleGaupenFlaechen(GetGaupenModus(), flaechen);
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
            if (CTraegerFlaeche* pFlaeche = pKennung->GetFlaeche(i))
                bUebertragen |= UebertrageMitLoechern(*pFlaeche, *m_pOeffnungen, ebenen, *pZiel);
    }
    return bUebertragen;
}

CRefPointer<CTraegerMultiPlane> CSchichtDach::CreateTraegerMultiPlane()
{
    Aktualisieren(nullptr, -1);
    CRefPointer<CTraegerMultiPlane> pKopie(new CTraegerMultiPlane);
    // Dropped: the body keeps the faces copied before the failure.
    SwallowExceptions(
        [&]
        {
            for (int i = 1; i <= GetAnzahlFlaechen(); ++i)
            {
                const CTraegerFlaeche* pFlaeche = GetFlaeche(i);
                const CTraegerPtrArray* pGruppe = GetKennungsListe(pFlaeche);
                if (pGruppe && pGruppe->GetSize() > 0 && pGruppe->GetAt(0) &&
                    pGruppe->GetAt(0)->GetArt() == CTraegerFlaeche::kArtDachArt3)
                    continue;
                const CRefPointer<CFlaeche> pNeu(pKopie->CreateFlaeche());
                if (pNeu->KopiereGeometrie(pFlaeche, 0))
                    pKopie->AddObjFlaeche(*pNeu);
            }
        },
        "CSchichtDach::CreateTraegerMultiPlane");
    return pKopie;
}
