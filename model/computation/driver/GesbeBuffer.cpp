/*
 * Marks objects that need work, counts them by sort of work, and gathers one member kind's objects
 * together with the carrier-plane sets they lie on. The marking calls match objects to a plane by
 * the pointer of its identity object, so a plane without one marks nothing. The selection calls
 * share one template that either filters a candidate list or scans the store. ErzeugeFlaechenSets
 * then reads all three selections, so they must be filled before it and stale ones emptied, or
 * their planes get sets as well. Selections borrow their pointers, while the sets are owned by the
 * buffer.
 */
#include "model/computation/driver/GesbeBuffer.h"

#include "core/iter/SimpleIter.h"
#include "model/computation/Teilung.h"
#include "model/computation/TeilungsPosition.h"
#include "model/computation/object/GesamtBerechnung.h"
#include "model/computation/sets/GesbeFlaArten.h"
#include "model/computation/sets/GesbeLuegenBalken.h"
#include "model/computation/sets/PositionenNachKennung.h"
#include "model/floors/BodenPlatten.h"
#include "model/positions/KantenPosition.h"
#include "model/walls/FachwerkLage.h"
#include "model/walls/Gefach.h"
#include "model/walls/WandPlatten.h"
#include "values/identity/ZuordnungsStand.h"
#include "values/target/DialogTarget.h"

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <unordered_map>
#include <vector>

namespace
{
BOOL HatKennung(const CTraegerFlaeche* pFlaeche)
{
    return pFlaeche && pFlaeche->GetKennungsObjekt();
}

// A tie plane is made anew from its division's reference plane and has no identity of its own:
// the division stands while that plane has one.
BOOL RuhtAufBezug(const CTraegerFlaeche& eigene, const CTeilung& teilung)
{
    return eigene.GetArt() == CTraegerFlaeche::kArtZangen && HatKennung(teilung.GetBezugsTraegerFlaeche());
}

const CTraegerFlaeche* TraegerFlaecheVon(const CBasePosition& position)
{
    return position.GetTraegerFlaeche();
}

const CTraegerFlaeche* TraegerFlaecheVon(const CTeilung& teilung)
{
    return teilung.GetEigeneTraegerFlaeche();
}

const CTraegerFlaeche* TraegerFlaecheVon(const CFachwerkLage& lage)
{
    return lage.GetTraegerFlaeche();
}

template <class Element> BOOL LiegtAufKennung(const Element& element)
{
    return HatKennung(TraegerFlaecheVon(element));
}

// The candidates of the kind that pass the test, or the store's marked objects of the class (and
// subclasses, unless bExakt) that do.
template <class Klasse, BOOL bExakt = FALSE, class Element, class Test>
void Waehle(Feld_Ptr<Element>& ziel, const Feld_Ptr<Element>* pKandidaten, UINT nBez, BOOL bLeeren,
            Test&& test)
{
    // Klasse steers only the scan: candidates are matched by name id and test, whatever their
    // class. Without bLeeren the hits are appended with no look at what is already there, so an
    // object can stand in the selection twice.
    if (bLeeren)
        ziel.RemoveAll();
    if (pKandidaten)
    {
        for (int i = pKandidaten->m_nBase; i <= pKandidaten->GetUpperBound(); ++i)
            if (Element* pKandidat = pKandidaten->GetAt(i);
                pKandidat && pKandidat->GetNameID() == nBez && test(*pKandidat))
                ziel.Add(pKandidat);
        return;
    }
    CTypIter<Klasse> iter(bExakt);
    for (Klasse* pObjekt = iter.GetNext(); pObjekt; pObjekt = iter.GetNext())
        if (pObjekt->m_nMarkiert != 0 && pObjekt->GetNameID() == nBez && test(*pObjekt))
            ziel.Add(pObjekt);
}
// Those of the candidates of the kinds whose carrier plane has the plane's identity object, kind
// by kind in the order given, each kind in the candidates' order.
template <class Klasse, class Kandidaten, class Markiere>
void MarkiereAufKennung(const CKennungsObject* pKennung, const Kandidaten& kandidaten,
                        std::initializer_list<UINT> arten, Markiere&& markiere)
{
    // One bucket per kind lets a single pass over the candidates deliver them kind by kind. With
    // arten {7, 3} and candidates of kinds 3, 7, 3 the buckets become [second] and [first, third],
    // so the marking order is second, first, third.
    std::vector<std::vector<Klasse*>> nachArt(arten.size());
    for (Klasse* pObjekt : kandidaten)
    {
        if (!pObjekt)
            continue;
        // The place in arten is the bucket's index. A kind listed twice resolves to its first
        // place, so its objects are still handed on once.
        const auto itArt = std::find(arten.begin(), arten.end(), pObjekt->GetNameID());
        if (itArt == arten.end())
            continue;
        const CTraegerFlaeche* pEigene = TraegerFlaecheVon(*pObjekt);
        // Callers have ruled out a null pKennung; with one, planes lacking an identity object
        // would all match.
        if (pEigene && pEigene->GetKennungsObjekt() == pKennung)
            nachArt[static_cast<std::size_t>(itArt - arten.begin())].push_back(pObjekt);
    }
    for (const std::vector<Klasse*>& objekte : nachArt)
        for (Klasse* pObjekt : objekte)
            markiere(*pObjekt);
}

const CKennungsObject* KennungVon(const CTraegerFlaeche* pFlaeche)
{
    return pFlaeche ? pFlaeche->GetKennungsObjekt() : nullptr;
}
} // namespace

CGesbeBuffer::CGesbeBuffer() = default;

CGesbeBuffer::~CGesbeBuffer()
{
    // m_Sets holds raw pointers, so the sets would leak without this call.
    Reset();
}

// An object has one flag but there are several counters, so only its first mark is counted in
// full. An object already marked as changed and then marked for recomputation lifts an
// m_nBerechnen of 0 to 1, but leaves a 3 at 3. The counts therefore tell whether there is work,
// not exactly how many objects carry it.
void CGesbeBuffer::Markiere(CDialogTarget& objekt, int& nZaehler)
{
    if (objekt.m_nMarkiert == 0)
    {
        objekt.m_nMarkiert = 1;
        ++nZaehler;
    }
    else if (nZaehler == 0)
        nZaehler = 1;
}

void CGesbeBuffer::MarkiereHausGrund(CDialogTarget& hausGrund)
{
    // Unlike in Markiere, a mark already set leaves the count alone even at 0, so a ground plan
    // still marked after LoescheZaehler is not counted again.
    if (hausGrund.m_nMarkiert != 0)
        return;
    hausGrund.m_nMarkiert = 1;
    ++m_nHausGruende;
}

void CGesbeBuffer::MarkiereTeilungen(const CTraegerFlaeche* pFlaeche, UINT nBez)
{
    const CKennungsObject* pKennung = KennungVon(pFlaeche);
    if (!pKennung)
        return;
    // The store is walked to its end first, so marking starts only when the iterator is done.
    std::vector<CTeilung*> teilungen;
    CTypIter<CTeilung> iter(FALSE);
    for (CTeilung* pTeilung = iter.GetNext(); pTeilung; pTeilung = iter.GetNext())
        teilungen.push_back(pTeilung);
    MarkiereAufKennung<CTeilung>(pKennung, teilungen, {nBez},
                                 [this](CTeilung& teilung) { MarkiereBerechnen(teilung); });
}

// The positions come from the index by identity: only those filed under the plane's can be on it.
void CGesbeBuffer::MarkierePositionen(const CTraegerFlaeche* pFlaeche, std::initializer_list<UINT> arten)
{
    if (const CKennungsObject* pKennung = KennungVon(pFlaeche))
        MarkiereAufKennung<CBasePosition>(pKennung, CPositionenNachKennung::Get().Auf(pKennung), arten,
                                          [this](CBasePosition& position) { MarkiereGeaendert(position); });
}

void CGesbeBuffer::MarkiereGefachPositionen(const CTraegerFlaeche* pFlaeche, UINT nBez)
{
    // The index narrows the candidates by identity and class; kind and plane are still checked for
    // each of them.
    if (const CKennungsObject* pKennung = KennungVon(pFlaeche))
        MarkiereAufKennung<CGefachPosition>(
            pKennung, CPositionenNachKennung::Get().AufKlasse<CGefachPosition>(pKennung), {nBez},
            [this](CGefachPosition& position) { MarkiereGeaendert(position); });
}

namespace
{
template <class Element> void Entferne(Feld_Ptr<Element>& auswahl, const Element& element)
{
    // Removes every occurrence, since selections filled without emptying can hold an object twice.
    // The search starts again after each RemoveAt because the indices have shifted; a result below
    // m_nBase ends it.
    for (int i = auswahl.Find(&element); i >= auswahl.m_nBase; i = auswahl.Find(&element))
        auswahl.RemoveAt(i);
}

void Zaehle(int& nZaehler, const CDialogTarget& objekt)
{
    // Marks outlive the clearing of the counts, so a marked object may leave when its counter is
    // already 0; the second test keeps the counter from going negative. The flag itself stays set.
    if (objekt.m_nMarkiert != 0 && nZaehler > 0)
        --nZaehler;
}
} // namespace

void CGesbeBuffer::EntfernePosition(CBasePosition& position)
{
    Zaehle(m_nGeaendert, position);
    Entferne(m_Positionen, position);
}

void CGesbeBuffer::EntferneTeilung(CTeilung& teilung)
{
    Zaehle(m_nBerechnen, teilung);
    Entferne(m_Teilungen, teilung);
    CZuordnungsStand::Weiter();
}

void CGesbeBuffer::EntferneLage(CFachwerkLage& lage)
{
    Entferne(m_Lagen, lage);
}

BOOL CGesbeBuffer::IsLeer() const
{
    // Answers from the counts alone: after LoescheAlleZaehler the buffer is empty even if objects
    // still carry their marks.
    return m_nGeaendert <= 0 && m_nBerechnen <= 0 && m_nHausGruende <= 0 && m_nSchichten <= 0;
}

// ---- Selections

Feld_Ptr<CBasePosition>& CGesbeBuffer::WaehleFlaechenPositionen(const Feld_Ptr<CBasePosition>* pKandidaten,
                                                                UINT nBez, BOOL bLeeren)
{
    Waehle<CFlaechenPosition>(m_Positionen, pKandidaten, nBez, bLeeren, LiegtAufKennung<CBasePosition>);
    return m_Positionen;
}

Feld_Ptr<CBasePosition>& CGesbeBuffer::WaehleKantenPositionen(const Feld_Ptr<CBasePosition>* pKandidaten,
                                                              UINT nBez, BOOL bLeeren)
{
    // Every edge position of the kind passes, so m_Positionen can hold positions with no plane or
    // one without identity; ErzeugeFlaechenSets passes over those.
    Waehle<CKantenPosition>(m_Positionen, pKandidaten, nBez, bLeeren,
                            [](const CBasePosition&) { return TRUE; });
    return m_Positionen;
}

Feld_Ptr<CBasePosition>& CGesbeBuffer::WaehleTeilungsPositionen(const Feld_Ptr<CBasePosition>* pKandidaten,
                                                                UINT nBez, BOOL bLeeren)
{
    Waehle<CTeilungsPosition>(m_Positionen, pKandidaten, nBez, bLeeren, LiegtAufKennung<CBasePosition>);
    return m_Positionen;
}

Feld_Ptr<CBasePosition>& CGesbeBuffer::WaehleGefachPositionen(const Feld_Ptr<CBasePosition>* pKandidaten,
                                                              UINT nBez, BOOL bLeeren)
{
    Waehle<CGefachPosition>(m_Positionen, pKandidaten, nBez, bLeeren, LiegtAufKennung<CBasePosition>);
    return m_Positionen;
}

Feld_Ptr<CFachwerkLage>& CGesbeBuffer::WaehleFachwerkLagen(const Feld_Ptr<CFachwerkLage>* pKandidaten, UINT nBez,
                                                          BOOL bLeeren)
{
    // TRUE limits the scan to CFachwerkLage itself; it has no effect on a candidate list.
    Waehle<CFachwerkLage, TRUE>(m_Lagen, pKandidaten, nBez, bLeeren, LiegtAufKennung<CFachwerkLage>);
    return m_Lagen;
}

namespace
{
// The store's marked objects of exactly the class, appended unless bEinmal finds them there.
template <class Klasse> void SammleMarkierte(Feld_Ptr<Klasse>& ziel, BOOL bEinmal)
{
    // No name id is tested here, so marked panels of every kind are gathered.
    CTypIter<Klasse> iter(TRUE);
    for (Klasse* pObjekt = iter.GetNext(); pObjekt; pObjekt = iter.GetNext())
        if (pObjekt->m_nMarkiert != 0 && !(bEinmal && ziel.Contains(pObjekt)))
            ziel.Add(pObjekt);
}
} // namespace

void CGesbeBuffer::SammleWandPlatten(Feld_Ptr<CWandPlatten>& platten) const
{
    SammleMarkierte(platten, FALSE);
}

void CGesbeBuffer::SammleBodenPlatten(Feld_Ptr<CBodenPlatten>& platten) const
{
    SammleMarkierte(platten, TRUE);
}

Feld_Ptr<CTeilung>& CGesbeBuffer::WaehleTeilungen(const Feld_Ptr<CTeilung>* pKandidaten, UINT nBez,
                                                  BOOL bLeeren)
{
    std::vector<CTeilung*> verwaist;
    Waehle<CTeilung>(m_Teilungen, pKandidaten, nBez, bLeeren,
                     [&](CTeilung& teilung)
                     {
                         // A division stays if it has no plane yet, if its plane has an identity
                         // object, or if it is a tie plane whose reference plane has one. A plane
                         // of another kind without identity fails even when the reference plane
                         // has one.
                         const CTraegerFlaeche* pFlaeche = teilung.GetEigeneTraegerFlaeche();
                         if (!pFlaeche || HatKennung(pFlaeche) || RuhtAufBezug(*pFlaeche, teilung))
                             return TRUE;
                         // In a scan only marked divisions of kind nBez reach this test, so an
                         // orphan of another kind stays in the store until its own kind is
                         // selected.
                         if (!pKandidaten)
                             verwaist.push_back(&teilung);
                         return FALSE;
                     });
    // Deleted once the scan is over, which must not lose its place in the store.
    for (CTeilung* pTeilung : verwaist)
    {
        CBerechnungsPhasen::Get().LoescheTeilung(*pTeilung);
        VermerkeBerechnungsFehler("CGesbeBuffer::WaehleTeilungen");
    }
    return m_Teilungen;
}

// ---- Sets

Feld_Ptr<CGesbeFla>& CGesbeBuffer::ErzeugeFlaechenSets(DWORD dwStufe, BOOL bLeeren,
                                                       CGesbeLuegenBalken& fortschritt)
{
    fortschritt.Start("Berechnung initialisieren", 1);
    if (bLeeren)
        LoescheSets();
    // Filled back to front and later walked back to front, so the faces are handled in reverse of
    // the order collected. Positions P1, P2 and division T1 give the list P2, P1, T1, handled as
    // T1, P1, P2. Where faces share an identity, the first one handled is the one the set is made
    // from.
    Feld_Ptr<CTraegerFlaeche> flaechen;
    for (int i = m_Positionen.GetUpperBound(); i >= m_Positionen.m_nBase; --i)
        if (const CBasePosition* pPosition = m_Positionen.GetAt(i))
            flaechen.Add(pPosition->GetTraegerFlaeche());
    for (int i = m_Teilungen.GetUpperBound(); i >= m_Teilungen.m_nBase; --i)
        if (const CTeilung* pTeilung = m_Teilungen.GetAt(i))
            flaechen.Add(pTeilung->GetEigeneTraegerFlaeche());
    for (int i = m_Lagen.GetUpperBound(); i >= m_Lagen.m_nBase; --i)
        if (const CFachwerkLage* pLage = m_Lagen.GetAt(i))
            flaechen.Add(pLage->GetTraegerFlaeche());
    // A face belongs to a set only when its identity object is the set's, and then every set of
    // that identity answers alike: one set of each identity, looked up by it, stands for all of
    // them, instead of every set asked for every face of a round building's roof.
    std::unordered_map<const CKennungsObject*, const CGesbeFla*> setNachKennung;
    // emplace leaves an existing entry alone, so the first set noted for an identity is the one
    // asked later.
    const auto vermerke = [&setNachKennung](const CGesbeFla* pSet)
    {
        if (pSet)
            setNachKennung.emplace(pSet->GetKennungsObjekt(), pSet);
    };
    // Sets kept from earlier calls are noted first, so without bLeeren a face they already cover
    // gets no second set.
    for (int k = m_Sets.m_nBase; k <= m_Sets.GetUpperBound(); ++k)
        vermerke(m_Sets.GetAt(k));
    for (int i = flaechen.GetUpperBound(); i >= flaechen.m_nBase; --i)
    {
        CTraegerFlaeche* pFlaeche = flaechen.GetAt(i);
        // Drops null planes too, which divisions without a plane bring in. A tie plane without its
        // own identity also gets no set here, although its division was selected.
        if (!HatKennung(pFlaeche))
            continue;
        const auto gleicheKennung = setNachKennung.find(pFlaeche->GetKennungsObjekt());
        // The set found is still asked about the face. If it declines, the face gets a further
        // set, while the map keeps pointing at the first.
        if (gleicheKennung != setNachKennung.end() && gleicheKennung->second->IsFlaecheZugehoerig(pFlaeche))
            continue;
        // A null result leaves the face without a set. The unique_ptr holds the new set until Add
        // has returned, so an exception there does not leak it; release then leaves ownership with
        // m_Sets.
        std::unique_ptr<CGesbeFla> pSet(ErzeugeGesbeFla(pFlaeche, dwStufe));
        if (pSet)
        {
            m_Sets.Add(pSet.get());
            vermerke(pSet.release());
        }
    }
    fortschritt.Ende();
    return m_Sets;
}

void CGesbeBuffer::LoescheSets()
{
    // The sets go before the array is emptied, as it holds the pointers needed to delete them. Set
    // pointers taken earlier from GetFlaechenSets dangle afterwards.
    for (int i = m_Sets.GetUpperBound(); i >= m_Sets.m_nBase; --i)
        delete m_Sets.GetAt(i);
    m_Sets.RemoveAll();
}

void CGesbeBuffer::Reset()
{
    m_Positionen.RemoveAll();
    m_Teilungen.RemoveAll();
    m_Lagen.RemoveAll();
    LoescheSets();
}
