/*
 * Keeps the tile layer of a roof: it finds or creates the course of each carrier group, cuts the
 * tile faces out of the carrier faces and counts ridge and hip tiles. A course is reached through
 * GetLage, which updates the layer, picks the group and then updates the course; the course in
 * turn calls back for its faces and reports its changes. Because these calls run in both
 * directions, a re-entry counter limits the window pass to the outermost update. Global data are
 * held as the layer's own copy and handed on to the courses.
 */
#include "model/rooflayers/PfannenSchicht.h"

#include "core/SwallowExceptions.h"
#include "core/VersionWord.h"
#include "geometry/Ebene.h"
#include "geometry/Parameter.h"
#include "geometry/SetElemente.h"
#include "geometry/booleans/FlaechenOperation.h"
#include "geometry/booleans/KantenFlaeche.h"
#include "model/carriers/TraegerKante.h"
#include "model/layers/Lattenschichten.h"
#include "model/rooflayers/LagenResult.h"
#include "model/rooflayers/PFDataLage.h"
#include "model/rooflayers/PfannenLage.h"
#include "model/rooflayers/SchichtDachKette.h"
#include "model/rooflayers/SchichtLoch.h"

#include <cmath>

IMPLEMENT_DYNAMIC(CAMLochArray, CObject)
IMPLEMENT_SERIAL(CPfannenSchicht, CSchichtDach, VERSIONABLE_SCHEMA | 2)

namespace
{
// The plan plane the tile faces lie in, and the direction plan positions are projected along.
const CEbene& PlanEbene()
{
    static const CEbene ebene(CPunkt(0.0, 0.0, 0.0), CPunkt(0.0, 0.0, 1.0, FALSE, FALSE));
    return ebene;
}
const CPunkt kSenkrecht(0.0, 0.0, 1.0, FALSE, FALSE);

// Inserts the face by IstVor behind every face it does not come before.
void Einsortieren(CRefObjectArray<CPfannenFlaeche>& faces, CPfannenFlaeche* pNeu)
{
    // Binary search for the first face the new one comes before. Inserting 3 into 1, 3, 3, 5 moves
    // lo from 0 to 2 to 3 and ends behind both equal entries, so equal faces keep their order of
    // insertion.
    int lo = faces.m_nBase;
    int hi = faces.GetUpperBound();
    while (hi >= lo)
    {
        const int mid = lo + (hi - lo) / 2;
        if (pNeu->IstVor(*faces.GetAt(mid)))
            hi = mid - 1;
        else
            lo = mid + 1;
    }
    if (lo > faces.GetUpperBound())
        faces.Add(pNeu);
    else
        faces.InsertAt(lo, pNeu);
}

// A new tile face of the angle on the set for each plan result; the faces made.
std::vector<CRefPointer<CPfannenFlaeche>> Pfannenflaechen(const KantenFlaechenArray& ergebnis, double dWinkel,
                                                          CGeoSet* pSet)
{
    std::vector<CRefPointer<CPfannenFlaeche>> neu;
    for (int i = ergebnis.GetSize() - 1; i >= 0; --i)
    {
        // The reference frees a face at the end of the pass if it could not take the outline or
        // came out empty; the others stay alive in the vector until the caller stores them.
        CRefPointer<CPfannenFlaeche> pFlaeche(new CPfannenFlaeche(dWinkel, pSet));
        if (SetzePlanRand(*pFlaeche, *ergebnis.GetAt(i)) && !pFlaeche->IsLeer())
            neu.push_back(pFlaeche);
    }
    return neu;
}

// Does the face belong to the body?
bool GehoertZu(const CTraegerFlaeche* pFlaeche, const CTraegerMultiPlane* pKoerper)
{
    const CTraegerKennung* pKennung = pFlaeche ? pFlaeche->GetKennung() : nullptr;
    return pKennung && pKennung->GetBesitzer() == pKoerper;
}
} // namespace

// An object created for loading gets its edge set in Serialize.
CPfannenSchicht::CPfannenSchicht() = default;

// The base is given FALSE and chaining waits for the body: by then the edge set exists and virtual
// calls reach this class.
CPfannenSchicht::CPfannenSchicht(BOOL bEinketten, CLevelMap* pParent, CSchicht* pSchicht)
    : CSchichtDach(FALSE, pParent, pSchicht),
      m_pKantenSet(new CTGeoSet<CPfannenKante>(kSetHashGroesse, kSetBlockGroesse))
{
    if (bEinketten)
        Einketten(TRUE);
}

CPfannenSchicht::~CPfannenSchicht() = default;

PFDataGlobal* CPfannenSchicht::GetGlobaleDaten() const
{
    return m_pGlobal;
}

CPfannenLage* CPfannenSchicht::GetPfannenLage(CTraegerKennung* pGruppe)
{
    if (pGruppe == nullptr)
        return nullptr;
    // An existing course is returned whoever owns the group; a new one is created only for groups
    // of this layer.
    if (CPfannenLagenBasis* pLage = pGruppe->GetPfannenLage())
        return &pLage->AlsPfannenLage();
    if (pGruppe->GetBesitzer() != this)
        return nullptr;
    // The local reference ends with the return, so from then on the course lives through the group
    // it was set on.
    CRefPointer<CPfannenLage> pNeu(new CPfannenLage(pGruppe));
    pGruppe->SetPfannenLage(pNeu);
    return pNeu;
}

CPfannenLage* CPfannenSchicht::GetLage(CTraegerFlaeche* pFlaeche, BOOL bVollstaendig)
{
    // Must precede any use of the groups, as the update may change them.
    Aktualisieren(nullptr, -1);
    CTraegerKennung* pGruppe = GetErsteKennung();
    const CTraegerKennung* pKennung = pFlaeche ? pFlaeche->GetKennung() : nullptr;
    // A face of the carrier body is matched to the layer's group that overlaps its identifier;
    // without a match the result is null. A null face, or one of another body, falls back to the
    // first group.
    if (pKennung && GehoertZu(pFlaeche, GetTraegerMultiPlane()))
    {
        pGruppe = GetErsteKennung();
        while (pGruppe && !pGruppe->Overlaps(*pKennung))
            pGruppe = pGruppe->GetNaechste();
    }
    CPfannenLage* pLage = GetPfannenLage(pGruppe);
    if (pLage)
        pLage->Aktualisieren(bVollstaendig);
    return pLage;
}

CPfannenLage* GetAktuellePfannenLage(CTraegerFlaeche* pFlaeche)
{
    auto* pSchicht = static_cast<CPfannenSchicht*>(GetPfannenSchicht(FALSE, nullptr));
    return pSchicht ? pSchicht->GetLage(pFlaeche, TRUE) : nullptr;
}

int CPfannenSchicht::LageGeaendert(CPfannenLage* pLage, BOOL bWeitergeben)
{
    CTraegerKennung* pGruppe = pLage ? pLage->GetKennung() : nullptr;
    int nFenster = 0;
    if (bWeitergeben && pGruppe)
    {
        // A course that has a neighbour course itself does not pass its change on to the others.
        if (pLage->GetNachbarLage(FALSE) == nullptr)
            for (CTraegerKennung* pAndere = GetErsteKennung(); pAndere; pAndere = pAndere->GetNaechste())
                if (CPfannenLagenBasis* pBasis = pAndere->GetPfannenLage(); pBasis && pAndere != pGruppe)
                    pBasis->AlsPfannenLage().NachbarGeaendert(pLage);
        nFenster = GetOeffnungen()->PasseFensterAn(pGruppe);
    }
    // Observers are told in every case, with null when there is no group or it has no faces.
    BenachrichtigeBeobachter(pGruppe && pGruppe->GetAnzahlFlaechen() > 0 ? pGruppe->GetFlaeche(0) : nullptr);
    return nFenster;
}

// The result does not report success: it is TRUE when the openings gave a negative answer for at
// least one face. Failure shows only as an empty list.
BOOL CPfannenSchicht::ErzeugePfannenFlaechen(CPfannenLage* pLage, CRefObjectArray<CPfannenFlaeche>& faces)
{
    faces.RemoveAll();
    CTraegerKennung* pGruppe = pLage ? pLage->GetKennung() : nullptr;
    if (pGruppe == nullptr || pGruppe->GetAnzahlFlaechen() == 0)
        return FALSE;
    CTraegerFlaeche* pErste = pGruppe->GetFlaeche(0);
    const double dWinkel =
        pErste && pErste->CFlaeche::GetEbene() ? pErste->CFlaeche::GetEbene()->GetHorizontalWinkel() : 0.0;
    BOOL bFenster = FALSE;
    CFlaechenListe flaechen;
    CFlaechenListe loecher;
    for (int i = pGruppe->GetAnzahlFlaechen() - 1; i >= 0; --i)
    {
        CTraegerFlaeche* pFlaeche = pGruppe->GetFlaeche(i);
        if (pFlaeche == nullptr)
            continue;
        if (GetOeffnungen()->GetLochKonturen(1, pFlaeche, loecher) < 0)
            bFenster = TRUE;
        flaechen.Add(pFlaeche);
    }
    KantenFlaechenArray ergebnis;
    // Without holes the outlines are taken over directly, with no need for the area difference.
    if (loecher.GetSize() == 0)
        for (int i = flaechen.m_nBase; i <= flaechen.GetUpperBound(); ++i)
        {
            KantenFlaeche rand;
            if (flaechen.GetAt(i)->GetKantenFlaeche(rand))
                ergebnis.Add(rand);
        }
    else if (!FlaechenDifferenz(ergebnis, &flaechen, nullptr, &loecher, nullptr, &PlanEbene(), &kSenkrecht))
        return bFenster;
    // Sorting gives the faces a repeatable order, which CPfannenLage::NeueFlaechen relies on when
    // it pairs old and new faces by index.
    for (const CRefPointer<CPfannenFlaeche>& pNeu : Pfannenflaechen(ergebnis, dWinkel, m_pKantenSet))
        Einsortieren(faces, pNeu);
    return bFenster;
}

// TRUE means that there are window contours, not that they were cut out: if the difference fails,
// the faces stay as they were.
BOOL CPfannenSchicht::SchneideFensterAus(CPfannenLage* pLage, CRefObjectArray<CPfannenFlaeche>& faces)
{
    CTraegerKennung* pGruppe = pLage ? pLage->GetKennung() : nullptr;
    if (pGruppe == nullptr || faces.GetSize() == 0)
        return FALSE;
    CFlaechenListe fenster;
    for (int i = pGruppe->GetAnzahlFlaechen() - 1; i >= 0; --i)
        if (CTraegerFlaeche* pFlaeche = pGruppe->GetFlaeche(i))
            GetOeffnungen()->GetLochKonturen(2, pFlaeche, fenster);
    if (fenster.GetSize() == 0)
        return FALSE;
    // Read before the list is emptied, since the new faces take their angle from the first old
    // one.
    const double dWinkel = faces.GetAt(faces.m_nBase)->GetWinkel();
    CFlaechenListe alt;
    for (int i = faces.m_nBase; i <= faces.GetUpperBound(); ++i)
        alt.Add(faces.GetAt(i));
    KantenFlaechenArray ergebnis;
    if (!FlaechenDifferenz(ergebnis, &alt, nullptr, &fenster, nullptr, &PlanEbene(), &kSenkrecht))
        return TRUE;
    faces.RemoveAll();
    for (const CRefPointer<CPfannenFlaeche>& pNeu : Pfannenflaechen(ergebnis, dWinkel, m_pKantenSet))
        faces.Add(pNeu);
    return TRUE;
}

BOOL CPfannenSchicht::GetFensterKonturen(CRefObjectArray<CFlaeche>& list)
{
    list.RemoveAll();
    // With no face given, the contours are not limited to one carrier face. A negative answer
    // counts as found too.
    return GetOeffnungen()->GetLochKonturen(2, nullptr, list) != 0;
}

BOOL CPfannenSchicht::SetGlobaleDaten(PFDataGlobal* pNeu, BOOL bAlleNeu)
{
    if (pNeu == nullptr)
        return FALSE;
    // Keeps the old data alive to the end, because the loop recognises a course that shares the
    // global data by their address.
    const CRefPointer<PFDataGlobal> pAlt(m_pGlobal);
    const int c = pNeu->VergleicheGlobal(pAlt);
    // The layer stores a copy, so later changes to the caller's object do not reach it.
    m_pGlobal = new PFDataGlobal(pNeu);
    BOOL bGeaendert = c != 0;
    const bool bStufe = (c & 0x3) != 0;
    for (CTraegerKennung* pGruppe = GetErsteKennung(); pGruppe; pGruppe = pGruppe->GetNaechste())
    {
        CPfannenLagenBasis* pBasis = pGruppe->GetPfannenLage();
        if (pBasis == nullptr)
            continue;
        CPfannenLage& lage = pBasis->AlsPfannenLage();
        // A course without data, or one still pointing at the old global data, does not count as
        // having its own.
        const bool bEigene = lage.GetDaten() != nullptr && lage.GetDaten() != static_cast<PFDataLage*>(pAlt);
        if (((c & PFDataLage::kGlobalAnpassung) && lage.GetAnschlussKante() && !bEigene) ||
            ((c & PFDataLage::kGlobalKeilbohleUnten) && lage.GetSchnittArt() != 2))
            lage.Invalidiere(1);
        // A difference in bit 0 or 1 reaches every course even without bAlleNeu: a result of 1
        // does, a result of 4 alone does not. The takeover stands before the || so that no course
        // is skipped once a change is known.
        if (bAlleNeu || bStufe)
            bGeaendert = lage.UebernimmDaten(m_pGlobal) || bGeaendert;
    }
    return bGeaendert;
}

int CPfannenSchicht::ZaehleZiegel(int nTraegerArt)
{
    if (!m_pGlobal)
        return 0;
    const double L = m_pGlobal->GetEindeckung().FirstziegelLaenge.m_Value;
    // Written as a negation so that a NaN length is rejected along with zero and negative ones,
    // before the division below.
    if (!(L > GeoEps()))
        return 0;
    Aktualisieren(nullptr, -1);
    int nAnzahl = 0;
    if (GetGeoSet() == nullptr)
        return 0;
    // Each edge is rounded up on its own. At a tile length of 0.40 an edge of 4.10 gives 10.25 and
    // so 11 tiles, and two edges of 0.50 give 2 + 2, not 3. Subtracting GeoEps keeps an edge of
    // 4.00 at 10 when the quotient lands a hair above it.
    for (const CObjKante* pObjKante : SetElemente(GetKantenSet()))
        if (const auto* pKante = KindCast<const CTraegerKante>(pObjKante);
            pKante && pKante->GetArt() == nTraegerArt)
            nAnzahl += static_cast<int>(std::ceil(pKante->GetLaenge() / L - GeoEps()));
    return nAnzahl;
}

int CPfannenSchicht::AnzahlFirstziegel()
{
    return ZaehleZiegel(CTraegerKante::kNachbar);
}

int CPfannenSchicht::AnzahlGratziegel()
{
    return ZaehleZiegel(CTraegerKante::kFirstSteigend);
}

void CPfannenSchicht::GetErgebnis(CSchichtResult& r)
{
    r.Zuruecksetzen();
    for (CPfannenLage* pLage = GetLage(nullptr, TRUE); pLage; pLage = pLage->GetNaechsteLage(TRUE))
        if (const CLagenResult* pErgebnis = pLage->GetErgebnis())
            r.Addiere(*pErgebnis);
    r.m_nGrat = AnzahlGratziegel();
    r.m_nFirst = AnzahlFirstziegel();
    // The sum covers hip and ridge tiles only; what the courses contributed is not part of it.
    r.m_nSumme = r.m_nGrat + r.m_nFirst;
}

// The result tells whether the window pass ran, so a nested call returns FALSE even if the base
// class reported a change.
BOOL CPfannenSchicht::Aktualisieren(CMultiPlane* pZiel, int nEinstellung)
{
    // The base gets no target, because the faces are transferred only at the end, after the
    // windows have been fitted.
    const BOOL bGeaendert = CSchichtDach::Aktualisieren(nullptr, nEinstellung);
    BOOL bFensterGereicht = FALSE;
    // Updating a course below leads through SammleFlaechen back into this method; the counter
    // keeps that inner call from starting a second pass.
    if (bGeaendert && m_nWiedereintritt == 0)
    {
        bFensterGereicht = TRUE;
        ++m_nWiedereintritt;
        // Exceptions end here so that the counter is always lowered again; left raised, it would
        // block every later window pass.
        SwallowExceptions(
            [this]
            {
                CAMLochArray fenster;
                if (!GetOeffnungen()->SammleFensterLoecher(fenster))
                    return;
                for (CTraegerKennung* pGruppe = GetErsteKennung(); pGruppe && fenster.GetSize() > 0;
                     pGruppe = pGruppe->GetNaechste())
                {
                    CPfannenLagenBasis* pBasis = pGruppe->GetPfannenLage();
                    if (pBasis == nullptr)
                        continue;
                    bool bMarkiert = false;
                    // Runs backwards because RemoveAt shifts the entries behind it. A window is
                    // removed at the first group it lies on, so it triggers one course only.
                    for (int i = fenster.GetUpperBound(); i >= fenster.m_nBase; --i)
                    {
                        CSchichtLoch* pLoch = fenster.GetAt(i);
                        if (pLoch == nullptr)
                            fenster.RemoveAt(i);
                        else if (pLoch->LiegtAuf(pGruppe))
                        {
                            fenster.RemoveAt(i);
                            bMarkiert = true;
                        }
                    }
                    // FALSE stops after the parts, without laths and tiles. If the course changed,
                    // it fits its windows itself through LageGeaendert.
                    if (bMarkiert)
                        pBasis->AlsPfannenLage().Aktualisieren(FALSE);
                }
                // What remains lies on no group that has a course; these windows are fitted
                // without a group.
                for (int i = fenster.GetUpperBound(); i >= fenster.m_nBase; --i)
                    if (CSchichtLoch* pLoch = fenster.GetAt(i))
                        pLoch->PasseFensterAn(nullptr);
            },
            "CPfannenSchicht::Aktualisieren");
        --m_nWiedereintritt;
    }
    if (pZiel)
        UebertrageFlaechen(pZiel);
    return bFensterGereicht;
}

void CPfannenSchicht::OeffnungGeaendert(CSchichtLoch* pLoch, CTraegerFlaeche* pFlaeche)
{
    // GehoertZu is false for a null face, which guards the access behind it.
    CTraegerKennung* pGruppe = GehoertZu(pFlaeche, this) ? pFlaeche->GetKennung() : nullptr;
    CPfannenLagenBasis* pLage = pGruppe ? pGruppe->GetPfannenLage() : nullptr;
    if (pLage && pLoch && pLoch->LiegtAuf(pGruppe))
    {
        // An opening on an existing course invalidates just that course; every other case is left
        // to the base class.
        pLage->Invalidiere(4);
        BenachrichtigeBeobachter(pFlaeche);
        return;
    }
    CSchichtDach::OeffnungGeaendert(pLoch, pFlaeche);
}

void CPfannenSchicht::Serialize(CArchive& ar)
{
    CSchichtDach::Serialize(ar);
    const WORD wVersion = SerializeVersion(ar, 2, 1);
    if (ar.IsStoring())
    {
        ar << m_pGlobal << m_pKantenSet;
        return;
    }
    // Data of version 1 contain neither the global data nor the edge set, so nothing may be read
    // for them. The reading order must match the writing order above.
    if (wVersion >= 2)
        ar >> m_pGlobal >> m_pKantenSet;
    // Covers version 1 as well as a null set in the archive, as new tile faces are built on this
    // set.
    if (!m_pKantenSet)
        m_pKantenSet = new CTGeoSet<CPfannenKante>(kSetHashGroesse, kSetBlockGroesse);
}
