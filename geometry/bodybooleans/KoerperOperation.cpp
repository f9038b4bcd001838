/*
 * Computes the difference or intersection of up to four sets of bodies and hands out the result
 * bodies. Construction takes over the operands and drops those that meet nothing relevant. A
 * request then runs Berechne, which calls the sweep and the building steps in a fixed order, each
 * working on what the earlier ones left in m_hoehen, m_schichten and the list of polygon faces.
 * Results gather in m_ergebnis and m_dictFlaechenZuordnung, which are not emptied in between, so
 * one object answers one request.
 */
#include "geometry/bodybooleans/KoerperOperation.h"

#include "core/Assertion.h"
#include "geometry/bodybooleans/DebugKopien.h"
#include "geometry/bodybooleans/Schicht.h"

namespace
{
// Whether every face of the result bodies has its entry in the face assignment.
bool JedeFlaecheZugeordnet(const CKoerperArray& ergebnis, const dictFlaechenZuordnung& zuordnung)
{
    // Only a null from GetListe fails the check. Faces count from 1, bodies from the array's own
    // base.
    for (int i = ergebnis.m_nBase; i <= ergebnis.GetUpperBound(); ++i)
        for (int f = 1; f <= ergebnis.GetAt(i)->GetAnzahlFlaechen(); ++f)
            if (zuordnung.GetListe(ergebnis.GetAt(i)->GetFlaeche(f)) == nullptr)
                return false;
    return true;
}
} // namespace

CKoerperOperation::CKoerperOperation(const CKoerperArray* pSet1, const CKoerperArray* pSet2,
                                     const CKoerperArray* pSet3, const CKoerperArray* pSet4)
{
    // Initialisiere has to come first: it fills and prunes the sets, so closing and the debug
    // copies touch only bodies still taking part.
    Initialisiere({pSet1, pSet2, pSet3, pSet4});
    SchliesseOperanden();
    KopiereEingabeflaechen();
}

CKoerperOperation::CKoerperOperation(CMultiPlane* pKoerper1, CMultiPlane* pKoerper3)
{
    CKoerperArray set1(1), set3(1);
    if (pKoerper1 != nullptr)
        set1.Add(pKoerper1);
    if (pKoerper3 != nullptr)
        set3.Add(pKoerper3);
    Initialisiere({&set1, nullptr, &set3, nullptr});
}

// Defined here, where Schicht.h is included, because the header only forward-declares
// SchichtErgebnis and destroying m_schichten needs the complete type.
CKoerperOperation::~CKoerperOperation() = default;

void CKoerperOperation::Initialisiere(const CKoerperArray* const (&sets)[AnzahlSets])
{
    for (int s = 0; s < AnzahlSets; ++s)
    {
        m_sets[s] = std::make_unique<CKoerperArray>(1);
        // A null set leaves an empty array and null bodies are dropped, so later loops may
        // dereference every element unchecked.
        if (sets[s] != nullptr)
            for (int i = sets[s]->m_nBase; i <= sets[s]->GetUpperBound(); ++i)
                if (CMultiPlane* pKoerper = sets[s]->GetAt(i))
                    m_sets[s]->Add(pKoerper);
    }
    // Chosen before pruning, from the first set that is not empty, so an intersection whose sets
    // are all pruned away still has a body to clone.
    for (int s = 0; s < AnzahlSets && m_pReferenz == nullptr; ++s)
        if (m_sets[s]->GetSize() > 0)
            m_pReferenz = m_sets[s]->GetAt(m_sets[s]->GetUpperBound());
    SortiereKoerperAus();
    for (int s = 0; s < AnzahlSets; ++s)
        m_nAnzahl[s] = m_sets[s]->GetSize();
}

void CKoerperOperation::SchliesseOperanden()
{
    // A body with open edges gives cross-sections that do not close; what can be closed is closed.
    for (const int s : {0, 2})
        for (int i = m_sets[s]->m_nBase; i <= m_sets[s]->GetUpperBound(); ++i)
            m_sets[s]->GetAt(i)->IsGeschlossen();
}

void CKoerperOperation::SortiereKoerperAus()
{
    // One flag per body, parallel to the sets; it is set once a body of set 1 is found to overlap
    // it.
    std::vector<char> beteiligt[AnzahlSets];
    for (int s = 0; s < AnzahlSets; ++s)
        beteiligt[s].assign(static_cast<size_t>(m_sets[s]->GetSize()), 0);
    CKoerperArray& set1 = *m_sets[0];
    for (int i = 0; i < set1.GetSize();)
    {
        CMultiPlane& koerper = *set1.GetAt(set1.m_nBase + i);
        bool bBeteiligt = beteiligt[0][static_cast<size_t>(i)] != 0;
        // Within set 1 only later bodies are tested, since an earlier partner has already set this
        // body's flag. Each pair is therefore tested once.
        for (int s = 0; s < AnzahlSets; ++s)
            for (int j = s == 0 ? i + 1 : 0; j < m_sets[s]->GetSize(); ++j)
                if (koerper.PruefeHuellUeberschneidung(*m_sets[s]->GetAt(m_sets[s]->m_nBase + j)))
                {
                    beteiligt[s][static_cast<size_t>(j)] = 1;
                    bBeteiligt = true;
                }
        if (bBeteiligt)
        {
            ++i;
            continue;
        }
        m_unberuehrt.Add(&koerper);
        // The flag goes together with the body, and i stays put because the next body moves into
        // its place. If A, B, C are in set 1 and only A and C overlap, B leaves and C arrives at
        // index 1 with its flag still set.
        set1.RemoveAt(set1.m_nBase + i);
        beteiligt[0].erase(beteiligt[0].begin() + i);
    }
    // A body of sets 2 to 4 stays only if it meets a body of set 1. Going backwards keeps the
    // indices still to be visited valid.
    for (int s = 1; s < AnzahlSets; ++s)
        for (int j = m_sets[s]->GetSize(); j-- > 0;)
            if (!beteiligt[s][static_cast<size_t>(j)])
                m_sets[s]->RemoveAt(m_sets[s]->m_nBase + j);
}

CKoerperArray& CKoerperOperation::GetErgebnis(CKoerperArray& out)
{
    Berechne(Differenz);
    TAM_ASSERT(JedeFlaecheZugeordnet(m_ergebnis, m_dictFlaechenZuordnung),
               "every result face is assigned the input faces it lies in");
    KopiereErgebnisflaechen();
    out.Copy(m_ergebnis);
    return out;
}

CKoerperArray& CKoerperOperation::GetSchnittmenge(CKoerperArray& out)
{
    Berechne(Schnittmenge);
    TAM_ASSERT(JedeFlaecheZugeordnet(m_ergebnis, m_dictFlaechenZuordnung),
               "every result face is assigned the input faces it lies in");
    KopiereErgebnisflaechen();
    out.Copy(m_ergebnis);
    return out;
}

void CKoerperOperation::KopiereEingabeflaechen() const
{
    if (!DebugKoerperschnitt::IsAn())
        return;
    for (const auto& set : m_sets)
        for (int i = set->GetUpperBound(); i >= set->m_nBase; --i)
            for (int f = set->GetAt(i)->GetAnzahlFlaechen(); f >= 1; --f)
                DebugKoerperschnitt::Kopiere(*set->GetAt(i)->GetFlaeche(f), CMatheInfo::KoerperEingabe);
}

void CKoerperOperation::KopiereErgebnisflaechen() const
{
    if (!DebugKoerperschnitt::IsAn())
        return;
    for (int i = m_ergebnis.m_nBase; i <= m_ergebnis.GetUpperBound(); ++i)
        for (int f = 1; f <= m_ergebnis.GetAt(i)->GetAnzahlFlaechen(); ++f)
            DebugKoerperschnitt::Kopiere(*m_ergebnis.GetAt(i)->GetFlaeche(f), CMatheInfo::KoerperErgebnis);
}

void CKoerperOperation::Berechne(Art art)
{
    m_nArt = art;
    if (art == Differenz)
        // A body that meets nothing is its own difference; its faces stand for themselves.
        for (int i = m_unberuehrt.m_nBase; i <= m_unberuehrt.GetUpperBound(); ++i)
        {
            CMultiPlane& koerper = *m_unberuehrt.GetAt(i);
            // With three bodies in set 1, one of them meeting nothing, the result holds two: that
            // one and the single new body built below from the others.
            m_ergebnis.Add(&koerper);
            for (int f = 1; f <= koerper.GetAnzahlFlaechen(); ++f)
                m_dictFlaechenZuordnung.Eintragen(koerper.GetFlaeche(f), {koerper.GetFlaeche(f)});
        }
    // The intersection of a body that meets nothing is empty, so the intersection always computes:
    // with nothing left it gives one body without faces.
    const bool bRechnen = art == Differenz ? m_nAnzahl[0] > 0 : m_pReferenz != nullptr;
    if (!bRechnen)
        return;
    // Slab s is read as lying between m_hoehen[s] and m_hoehen[s + 1], so the heights must be
    // settled before the slabs are computed.
    BerechneHoehen();
    if (art == Schnittmenge)
        BeschraenkeHoehen();
    BerechneSchichten();
    EntferneFehlgeschlageneSchichten();
    std::vector<PolygonFlaeche> flaechen;
    ErzeugeSeitenflaechen(flaechen);
    ErzeugeDeckflaechen(flaechen);
    // Merging works on loose polygons, so it must run before BaueKoerper turns them into faces and
    // enters their sources.
    if (m_bVereinigen)
        VereinigeKoplanareFlaechen(flaechen);
    const CRefPointer<CMultiPlane> neu(m_pReferenz->Clone());
    BaueKoerper(*neu, flaechen);
    Abschliessen(neu);
}
