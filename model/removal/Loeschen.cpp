/*
 * Deletes objects of the building model in cascades: a free function per kind tells the neighbours
 * and the building computation, deletes the dependents through its sibling functions, and in
 * several cases takes the object out of the store at the end. Since these functions call each
 * other recursively, a step can find its object already gone, so pointers are tested again and
 * deleting loops usually run over a snapshot of the store. Steps run inside Loesche, which turns
 * an exception into a recorded failure. LoescheAlles first builds an index that replaces the
 * repeated searches of the store. At load the functions are installed as the removal service.
 */
#include "model/removal/Loeschen.h"

#include "core/SwallowExceptions.h"
#include "core/iter/SimpleIter.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/computation/DachLatten.h"
#include "model/computation/KnaggenTeilung.h"
#include "model/computation/Teilung.h"
#include "model/computation/TeilungsPosition.h"
#include "model/computation/ZangenTeilung.h"
#include "model/computation/object/GesamtBerechnung.h"
#include "model/groundplan/Bauvorhaben.h"
#include "model/machining/BaseBearbeitung.h"
#include "model/members/Holz.h"
#include "model/openings/Auswechslung.h"
#include "model/openings/Gaupe.h"
#include "model/positions/KantenHolz.h"
#include "model/positions/KantenPfette.h"
#include "model/positions/KantenPosition.h"
#include "model/positions/Wechsel.h"
#include "model/removal/LoeschNachbarn.h"
#include "model/roof/DachflaechenDialogTyp.h"
#include "model/rooflayers/Traufbohle.h"
#include "model/services/LoeschDienste.h"
#include "model/trusses/StrebenBock.h"
#include "model/walls/FachwerkLage.h"
#include "model/walls/Gefach.h"
#include "sprache/common/ids/MemberKindIds.h"
#include "values/target/DialogUmgebung.h"

#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace
{
// Runs the steps of one deletion; a failure ends them, and it is told with the building
// computation's failures, since the objects deleted before it stay deleted.
template <class Schritte> void Loesche(LPCTSTR pszName, Schritte&& schritte)
{
    // A nested deletion catches its own failure here, so it does not end the steps of the outer
    // one; the outer function simply goes on with its next statement.
    try
    {
        schritte();
    }
    // Dropped: the objects deleted before stay deleted; the failure is told with the computation's.
    catch (...)
    {
        DropCaughtException(pszName);
        VermerkeBerechnungsFehler(pszName);
    }
}

// The objects of the class in the store, held while the caller deletes some of them.
template <class T> std::vector<CRefPointer<T>> ImSpeicher(BOOL bExakt = FALSE)
{
    // The list is complete before the caller sees its first element, so deletions cannot disturb
    // the iterator. An element may have left the store by the time the caller reaches it, but it
    // is still held.
    std::vector<CRefPointer<T>> objekte;
    CTypIter<T> iter(bExakt);
    for (T* pObjekt = iter.GetNext(); pObjekt; pObjekt = iter.GetNext())
        objekte.emplace_back(pObjekt);
    return objekte;
}

// Null and an object that has already left the store are both passed over, so a nested deletion
// that got there first does no harm to the outer one.
template <class T> void AusDemSpeicher(T* pObjekt)
{
    if (pObjekt && pObjekt->IsInDataBase())
        pObjekt->RemoveFromDataBase();
}

// FALSE also when there is no computation at all. LoescheHolz then sends its machinings no
// message, and LoescheBearbeitung leaves its object in the store unless bImmer is set.
BOOL IstAn()
{
    const CGesamtBerechnung* pBerechnung = GetGesamtBerechnung();
    return pBerechnung && pBerechnung->IsAktiv();
}

// Compares addresses only. A null plane never matches, but a null pObjekt would match a plane
// without an identity object, so callers rule that out beforehand.
BOOL HatKennung(const CTraegerFlaeche* pFlaeche, const CKennungsObject* pObjekt)
{
    return pFlaeche && pFlaeche->GetKennungsObjekt() == pObjekt;
}

// These two kinds of division serve as identity objects themselves: LoescheTeilung hands them to
// LoescheAbhaengige, which in turn treats them apart from the other divisions.
BOOL IstZangenOderKnaggen(const CTeilung& teilung)
{
    return dynamic_cast<const CZangenTeilung*>(&teilung) || dynamic_cast<const CKnaggenTeilung*>(&teilung);
}

// The roof-plane definitions of the house sides, dormers included.
std::vector<CRefPointer<CDachflaechenDialogTyp>> Dachdefinitionen()
{
    // Stays empty without a building project. House sides that are not roof-plane definitions drop
    // out through the cast.
    std::vector<CRefPointer<CDachflaechenDialogTyp>> definitionen;
    if (const CBauvorhaben* pBauvorhaben = GetBauvorhaben())
    {
        CRefObjectArray<CWand> seiten;
        pBauvorhaben->GetHausseiten(seiten, TRUE, FALSE);
        // The arrays run from m_nBase up to and including the upper bound: with base 1 and upper
        // bound 3, the indexes 1, 2 and 3 are visited.
        for (int i = seiten.m_nBase; i <= seiten.GetUpperBound(); ++i)
            if (auto* pDefinition = dynamic_cast<CDachflaechenDialogTyp*>(seiten.GetAt(i)))
                definitionen.emplace_back(pDefinition);
    }
    return definitionen;
}

// The eaves value of the division's rafter pattern, which removing a position must not change.
Double* Traufwert(CTeilung* pTeilung)
{
    // Gives a pointer into the pattern itself, not a copy, so the caller can write the value back.
    // Null when there is no division or its pattern is not a rafter.
    CSparren* pSparren = pTeilung ? dynamic_cast<CSparren*>(pTeilung->GetMuster()) : nullptr;
    return pSparren ? &pSparren->m_Traufschalung.m_Laenge : nullptr;
}

// The bays of the positions in the store, each once; with an identity object only those on its
// planes, where also the bays that hold no position yet are found.
std::vector<CRefPointer<CGefach>> Gefache(const CKennungsObject* pKennung = nullptr)
{
    std::vector<CRefPointer<CGefach>> gefache;
    // Plain addresses are enough here, because gefache holds each bay that is entered, so its
    // address cannot pass to another object meanwhile.
    std::unordered_set<const CGefach*> gefunden;
    const auto dazu = [&](CGefach* pGefach)
    {
        // The insertion stands last, so only a bay that meets the other conditions is entered.
        // Five positions in one bay produce one entry: the first insertion succeeds, the other
        // four report a duplicate.
        if (pGefach && (!pKennung || HatKennung(pGefach->Traeger, pKennung)) &&
            gefunden.insert(pGefach).second)
            gefache.emplace_back(pGefach);
    };
    for (const CRefPointer<CGefachPosition>& pPosition : ImSpeicher<CGefachPosition>())
        dazu(pPosition->GetGefach());
    // Without an identity object this stays null and the walk over the planes is skipped, so a
    // call such as the one in LoescheAlles yields only bays that hold a position.
    CGesamtBerechnung* pBerechnung = pKennung ? GetGesamtBerechnung() : nullptr;
    const CTraegerMultiPlane* pKoerper = pBerechnung ? pBerechnung->GetTraegerMultiPlane() : nullptr;
    if (const CTraegerPtrArray* pFlaechen = pKoerper ? pKoerper->FindKennungsListe(pKennung) : nullptr)
        for (int i = pFlaechen->m_nBase; i <= pFlaechen->GetUpperBound(); ++i)
            if (const CTraegerFlaeche* pFlaeche = pFlaechen->GetAt(i))
                for (int j = 0; j < pFlaeche->GetGefachAnzahl(); ++j)
                    dazu(pFlaeche->GetGefach(j));
    return gefache;
}

// The division positions of the class itself that refer to pPosition forget it (with null, every
// reference goes); an extra-rafter position keeps its own.
void VergissBezuege(const CTeilungsPosition* pPosition)
{
    // The references do not hold their positions, so nothing leaves the store during the walk.
    CTypIter<CTeilungsPosition> iter(TRUE);
    for (CTeilungsPosition* pAndere = iter.GetNext(); pAndere; pAndere = iter.GetNext())
        if (!pPosition || pAndere->GetBezugsPosition() == pPosition)
            pAndere->SetBezugsPosition(nullptr);
}

// What a bay position refers to: its bay, or its member.
const CGefach* Bezug(const CGefachPosition& position, const CGefach*)
{
    // The unnamed second parameter is never read; its type picks the overload, so that one
    // template can search by bay or by member.
    return position.GetGefach();
}
const CHolz* Bezug(const CGefachPosition& position, const CHolz*)
{
    // A position without a member answers null, and is then filed or compared under null like any
    // other value.
    CPositionsHolz* pHolz = position.GetHolz();
    return pHolz ? pHolz->AlsHolz() : nullptr;
}

// What a roof-plane definition holds of a removal's kind: its rafter division, its purlin position.
const CTeilung* Teil(const CDachflaechenDialogTyp& definition, const CTeilung*)
{
    // As with Bezug, the second parameter only selects by type whether the rafter division or the
    // purlin position is asked for.
    return definition.GetSparrenTeilung();
}
const CBasePosition* Teil(const CDachflaechenDialogTyp& definition, const CBasePosition*)
{
    return definition.GetPfettenPosition();
}

// While the whole project goes, what its deletions would otherwise search the store for, once per
// object, is settled in one pass as it begins: the references between division positions are
// released, the bay positions are filed by their bay and by the member they refer to, and the roof-plane
// definitions by their rafter division and purlin position. The files do not hold the positions; each
// answer is checked against the positions and definitions as they are then.
class CGanzesProjekt
{
public:
    CGanzesProjekt() : m_pVorher(s_pAktiv)
    {
        // Releasing all references here lets LoeschePosition skip its own walk during the
        // project's deletion. With 1000 division positions, that walk would otherwise be repeated
        // for each of the 1000 deletions.
        VergissBezuege(nullptr);
        CTypIter<CGefachPosition> iter;
        for (CGefachPosition* pPosition = iter.GetNext(); pPosition; pPosition = iter.GetNext())
        {
            // Each position is entered in both tables. One without a bay or without a member lands
            // under the null key of that table.
            m_nachGefach[pPosition->GetGefach()].emplace_back(pPosition);
            m_nachHolz[Bezug(*pPosition, static_cast<const CHolz*>(nullptr))].emplace_back(pPosition);
        }
        for (const CRefPointer<CDachflaechenDialogTyp>& pDefinition : Dachdefinitionen())
        {
            // emplace keeps an existing entry, so if two definitions share a division the earlier
            // house side stays, which matches the first hit of the search in DefinitionMit.
            m_nachSparrenTeilung.emplace(pDefinition->GetSparrenTeilung(), pDefinition);
            m_nachPfettenPosition.emplace(pDefinition->GetPfettenPosition(), pDefinition);
        }
        // Set last, so no lookup meets a half-filled index. If the constructor throws before this,
        // the destructor does not run, and the pointer still has its old value.
        s_pAktiv = this;
    }
    // Puts back the object that was in force before, also when an exception leaves the scope.
    ~CGanzesProjekt() { s_pAktiv = m_pVorher; }
    CGanzesProjekt(const CGanzesProjekt&) = delete;
    CGanzesProjekt& operator=(const CGanzesProjekt&) = delete;

    // Null unless LoescheAlles is running, since that is where the one object of this class is
    // made.
    static const CGanzesProjekt* Aktiv() { return s_pAktiv; }

    // The bay positions in the store that refer to pBezug, in the store's order.
    template <class Bezugsart>
    std::vector<CRefPointer<CGefachPosition>> Positionen(const Bezugsart* pBezug) const
    {
        // An entry counts only if its position still exists, is still in the store and still has
        // the same reference. Of four positions filed under a bay, with one deleted and one moved
        // elsewhere since, two are returned. A position that came to the bay after the index was
        // built is not found, so the index suits a phase in which objects only go.
        std::vector<CRefPointer<CGefachPosition>> positionen;
        const Kartei<Bezugsart>& kartei = KarteiFuer(pBezug);
        if (const auto it = kartei.find(pBezug); it != kartei.end())
            for (CGefachPosition* pPosition : it->second)
                if (pPosition && pPosition->IsInDataBase() && Bezug(*pPosition, pBezug) == pBezug)
                    positionen.emplace_back(pPosition);
        return positionen;
    }

    // The first roof-plane definition that holds pTeil, as Teil asks it.
    template <class Teilart> CDachflaechenDialogTyp* Definition(const Teilart* pTeil) const
    {
        // The entry is checked against what the definition holds now: once it has released its
        // division or purlin position, the answer is null although the key is still in the table.
        const DefinitionsKartei<Teilart>& kartei = DefinitionenFuer(pTeil);
        const auto it = kartei.find(pTeil);
        if (it == kartei.end() || Teil(*it->second, pTeil) != pTeil)
            return nullptr;
        return it->second;
    }

private:
    // The keys are bare addresses that keep nothing alive, which is why a hit is compared with the
    // current reference. The definitions are held, whereas the positions below are only watched
    // through CPtr.
    template <class Teilart>
    using DefinitionsKartei = std::unordered_map<const Teilart*, CRefPointer<CDachflaechenDialogTyp>>;
    template <class Bezugsart>
    using Kartei = std::unordered_map<const Bezugsart*, std::vector<CPtr<CGefachPosition>>>;

    // The overloads choose the table by the pointer's type; its value is not used.
    const Kartei<CGefach>& KarteiFuer(const CGefach*) const { return m_nachGefach; }
    const Kartei<CHolz>& KarteiFuer(const CHolz*) const { return m_nachHolz; }
    const DefinitionsKartei<CTeilung>& DefinitionenFuer(const CTeilung*) const
    {
        return m_nachSparrenTeilung;
    }
    const DefinitionsKartei<CBasePosition>& DefinitionenFuer(const CBasePosition*) const
    {
        return m_nachPfettenPosition;
    }

    // Shared by DefinitionMit, GefachPositionen and LoeschePosition, which change their way of
    // working as long as it is set.
    static inline CGanzesProjekt* s_pAktiv = nullptr;
    CGanzesProjekt* const m_pVorher;
    Kartei<CGefach> m_nachGefach;
    Kartei<CHolz> m_nachHolz;
    DefinitionsKartei<CTeilung> m_nachSparrenTeilung;
    DefinitionsKartei<CBasePosition> m_nachPfettenPosition;
};

// The first roof-plane definition that holds pTeil as its rafter division or purlin position.
template <class Teilart> CDachflaechenDialogTyp* DefinitionMit(const Teilart* pTeil)
{
    // While the project goes, the index answers; otherwise the list of definitions is built anew
    // for each question, so the answer reflects the current house sides.
    if (const CGanzesProjekt* pGanzes = CGanzesProjekt::Aktiv())
        return pGanzes->Definition(pTeil);
    for (const CRefPointer<CDachflaechenDialogTyp>& pDefinition : Dachdefinitionen())
        if (Teil(*pDefinition, pTeil) == pTeil)
            return pDefinition;
    return nullptr;
}

// The bay positions in the store in the bay, or referring to the member.
template <class Bezugsart> std::vector<CRefPointer<CGefachPosition>> GefachPositionen(const Bezugsart* pBezug)
{
    if (const CGanzesProjekt* pGanzes = CGanzesProjekt::Aktiv())
        return pGanzes->Positionen(pBezug);
    std::vector<CRefPointer<CGefachPosition>> positionen;
    // The temporary list lives until the loop ends and nobody else uses it, so the matching
    // elements can be moved out instead of copied.
    for (CRefPointer<CGefachPosition>& pPosition : ImSpeicher<CGefachPosition>())
        if (Bezug(*pPosition, pBezug) == pBezug)
            positionen.push_back(std::move(pPosition));
    return positionen;
}

// Runs from the upper bound down to the base, for example 2, 1, 0 for three entries from base 0. A
// null entry is left to the function passed in; LoeschePosition returns at once for it.
template <class T> void LoescheVonHintenAn(const Feld_Ptr<T>& objekte, void (*loesche)(T*))
{
    for (int i = objekte.GetUpperBound(); i >= objekte.m_nBase; --i)
        loesche(objekte.GetAt(i));
}
} // namespace

// The work is split into four Loesche blocks, so a failure in one does not keep the later ones
// from running. If the computation throws in the first, the positions are still deleted and the
// division still leaves the store. Because earlier blocks can end the division, the later ones
// test pTeilung again.
void LoescheTeilung(CTeilung* pTeilungArg)
{
    CPtr<CTeilung> pTeilung(pTeilungArg);
    if (!pTeilung)
        return;
    CLoeschNachbarn& nachbarn = CLoeschNachbarn::Get();
    Loesche("LoescheTeilung",
            [&]
            {
                // The computation hears of the deletion while the division still has its
                // positions.
                if (CGesamtBerechnung* pBerechnung = FindeGesamtBerechnung())
                    pBerechnung->TeilungGeaendert(*pTeilung, CGesamtBerechnung::kGrundGeloescht);
            });
    // A batten division's eaves boards go first: they are its layer's, found by the layer they store.
    Loesche("LoescheTeilung",
            [&]
            {
                // dynamic_cast needs a plain pointer, hence the inner conversion. A null pointer
                // or another kind of division gives null, and the step is skipped.
                if (auto* pLatten = dynamic_cast<CDachlatten_Teilung*>(static_cast<CTeilung*>(pTeilung)))
                    LoescheTraufbohlen(pLatten->GetSchicht());
            });
    // Each list deletes its positions from the head on; a deletion that fails ends it.
    Loesche("LoescheTeilung",
            [&]
            {
                if (pTeilung)
                    pTeilung->GetPositionen().LoescheAlle();
                if (pTeilung)
                    pTeilung->GetGesichertePositionen().LoescheAlle();
            });
    Loesche("LoescheTeilung",
            [&]
            {
                // The definition must let go of the division before it leaves the store, or it
                // would go on referring to a deleted one.
                if (CDachflaechenDialogTyp* pDefinition =
                        pTeilung ? DefinitionMit<CTeilung>(pTeilung) : nullptr)
                    pDefinition->GibSparrenTeilungFrei();
                if (pTeilung && IstZangenOderKnaggen(*pTeilung))
                {
                    if (auto* pZangen = dynamic_cast<CZangenTeilung*>(static_cast<CTeilung*>(pTeilung)))
                        for (const CRefPointer<CKantenPosition>& pKante : ImSpeicher<CKantenPosition>())
                            pKante->EntferneZangenTeilung(pZangen);
                    // FALSE is essential. With TRUE, LoescheAbhaengige would walk the divisions,
                    // find this one still in the store, and call LoescheTeilung for it again
                    // without end.
                    LoescheAbhaengige(pTeilung, FALSE);
                }
                if (pTeilung)
                    nachbarn.VergissPfostenTeilung(*pTeilung);
                AusDemSpeicher<CTeilung>(pTeilung);
            });
}

void LoeschePosition(CBasePosition* pPositionArg)
{
    CPtr<CBasePosition> pPosition(pPositionArg);
    if (!pPosition)
        return;
    CLoeschNachbarn& nachbarn = CLoeschNachbarn::Get();
    // Declared outside the steps so that the division is held, and its eaves value can be written
    // back, even if a step below throws.
    CRefPointer<CTeilung> pTeilung;
    Double* pTraufwert = nullptr;
    Double traufwert;
    Loesche("LoeschePosition",
            [&]
            {
                auto* pTeilungsPosition = dynamic_cast<CTeilungsPosition*>(pPositionArg);
                const CHolzMuster* pMuster = pPosition->GetMuster();
                // The trimmers are searched only for division positions and for positions whose
                // pattern is one of these two kinds. The first one that gives the position up ends
                // the search.
                if (pTeilungsPosition || dynamic_cast<const CWechsel*>(pMuster) ||
                    dynamic_cast<const CFuellHolz*>(pMuster))
                    for (const CRefPointer<CAuswechslung>& pAuswechslung : ImSpeicher<CAuswechslung>())
                        if (nachbarn.EntfernePosition(*pAuswechslung, *pPosition))
                            break;
                nachbarn.EntferneAusFachwerkLage(*pPosition);
                if (CGesamtBerechnung* pBerechnung = FindeGesamtBerechnung())
                    pBerechnung->PositionEntfernt(*pPosition);
                if (auto* pGefachPosition = dynamic_cast<CGefachPosition*>(pPositionArg))
                    nachbarn.LoeseGefachPosition(*pGefachPosition);
                // LoescheTeilung normally removes the division from the edge positions in the
                // store. Removing it here once more makes the list shorter even if that deletion
                // failed or this edge is not in the store; otherwise the loop would not end.
                // pErste holds the division until then.
                if (auto* pKante = dynamic_cast<CKantenPosition*>(pPositionArg))
                    while (pKante->GetZangenTeilungen().GetSize() > 0)
                    {
                        const CRefPointer<CZangenTeilung> pErste =
                            pKante->GetZangenTeilungen().GetAt(pKante->GetZangenTeilungen().m_nBase);
                        LoescheTeilung(pErste);
                        pKante->EntferneZangenTeilung(pErste);
                    }

                pPosition->LoescheAbhaengige();

                // The test of the kind comes first and spares other positions the search through
                // the roof-plane definitions.
                if (pPosition->GetNameID() == IDS_KIND_PURLIN)
                    if (CDachflaechenDialogTyp* pDefinition = DefinitionMit<CBasePosition>(pPositionArg))
                        pDefinition->GibPfettenPositionFrei();
                if (dynamic_cast<CFlaechenPosition*>(pPositionArg))
                    nachbarn.VergissInGiebelTeilung(*pPosition);

                pPosition->LoescheAlleHoelzer();

                if (pTeilungsPosition)
                {
                    pTeilung = pTeilungsPosition->GetTeilung();
                    if (pTeilung)
                    {
                        // Read before the position leaves the division. If the value is 120 here
                        // and the removal turns it into 0, the assignment after the steps makes it
                        // 120 again.
                        if ((pTraufwert = Traufwert(pTeilung)) != nullptr)
                            traufwert = *pTraufwert;
                        pTeilung->EntfernePosition(pTeilungsPosition);
                        nachbarn.EntferneAusTeilung(*pTeilung, *pTeilungsPosition);
                    }
                    if (CTeilungsPunkt* pPunkt = pTeilungsPosition->GetTeilungsPunkt())
                    {
                        // The point's reference back to the position is cleared before the point
                        // is deleted, so it no longer leads here while it goes.
                        pPunkt->SetPosition(nullptr);
                        pTeilungsPosition->LoescheTeilungsPunkt();
                    }
                    // Without this, other division positions would keep a reference to the deleted
                    // one. During the project's deletion, CGanzesProjekt has already cleared them
                    // all.
                    if (!CGanzesProjekt::Aktiv())
                        VergissBezuege(pTeilungsPosition);
                    if (pPosition->GetNameID() == IDS_KIND_CORNER_STUD)
                        nachbarn.VergissInEcken(*pPosition);
                }
                // Comes last, since the steps above still read the position and pass it to the
                // neighbours.
                AusDemSpeicher<CBasePosition>(pPosition);
            });
    // Runs after a failure too. traufwert has a value whenever pTraufwert is set, as both are
    // assigned together.
    if (pTraufwert)
        *pTraufwert = traufwert;
}

// Deletes what hangs on the member and releases its references, but does not take the member
// itself out of the store. That is up to the caller, as the loop over the pieces below shows.
void LoescheHolz(CHolz* pHolzArg)
{
    CPtr<CHolz> pHolz(pHolzArg);
    if (!pHolz)
        return;
    CLoeschNachbarn& nachbarn = CLoeschNachbarn::Get();
    Loesche("LoescheHolz",
            [&]
            {
                // These positions refer to the member, so they go before its references are
                // released. The list is a snapshot, which lets LoeschePosition change the store.
                for (const CRefPointer<CGefachPosition>& pGefachPosition : GefachPositionen(pHolzArg))
                    LoeschePosition(pGefachPosition);
                nachbarn.AusHolzAuswahl(*pHolz);
                if (IstAn())
                    pHolz->MessageToBearbeitungen(1);
                if (CGesamtBerechnung* pBerechnung = FindeGesamtBerechnung())
                    pBerechnung->HolzGeloescht(*pHolz);
                // The pieces are gathered in an array of their own and deleted from the end. Each
                // goes through LoescheHolz, so pieces of pieces follow, and then leaves the store;
                // the member's own list is emptied only afterwards.
                CRefObjectArray<CHolz> teile;
                pHolz->SammleTeilstuecke(teile);
                for (int i = teile.GetUpperBound(); i >= teile.m_nBase; --i)
                {
                    LoescheHolz(teile.GetAt(i));
                    AusDemSpeicher(teile.GetAt(i));
                }
                pHolz->LoescheTeilstueckFeld();
                pHolz->GibVerweiseFrei();
                CDialogUmgebung::Get().SignalAktivesBlatt(CDialogUmgebung::kBlattWeg);
            });
}

void LoescheBearbeitung(CBaseBearbeitung* pBearbeitungArg, BOOL bImmer)
{
    CPtr<CBaseBearbeitung> pBearbeitung(pBearbeitungArg);
    if (!pBearbeitung)
        return;
    CLoeschNachbarn& nachbarn = CLoeschNachbarn::Get();
    Loesche("LoescheBearbeitung",
            [&]
            {
                nachbarn.SetzeTraufwertZurueck(*pBearbeitung);
                // The linked machinings are collected first and then deleted with the same bImmer,
                // so a whole chain is treated alike.
                Feld_Ptr<CBaseBearbeitung> verknuepfte;
                nachbarn.LoeseVerknuepfte(*pBearbeitung, verknuepfte);
                for (int i = verknuepfte.m_nBase; i <= verknuepfte.GetUpperBound(); ++i)
                    LoescheBearbeitung(verknuepfte.GetAt(i), bImmer);
                // With the computation off and bImmer FALSE the machining stays in the store,
                // although the steps above have run. The message goes out before the removal.
                // pBearbeitung is tested again because the nested deletions may have ended it.
                if (pBearbeitung && (IstAn() || bImmer))
                {
                    pBearbeitung->OnBearbMessageAll(CBaseBearbeitung::kBearbeitungEntfernt);
                    AusDemSpeicher<CBaseBearbeitung>(pBearbeitung);
                }
            });
}

void LoescheAuswechslung(CAuswechslung* pAuswechslungArg)
{
    CPtr<CAuswechslung> pAuswechslung(pAuswechslungArg);
    if (!pAuswechslung)
        return;
    CLoeschNachbarn& nachbarn = CLoeschNachbarn::Get();
    Loesche("LoescheAuswechslung",
            [&]
            {
                // The neighbours and the computation are told before the positions go, while the
                // trimmer is still complete.
                nachbarn.AuswechslungAbmelden(*pAuswechslung);
                if (CGesamtBerechnung* pBerechnung = FindeGesamtBerechnung())
                    pBerechnung->OeffnungGeaendert(*pAuswechslung, CGesamtBerechnung::kGrundGeloescht);
                nachbarn.AuswechslungGeloescht(*pAuswechslung);
                nachbarn.EntferneAusFachwerkLage(*pAuswechslung);
                // The positions of its members, its own two among them, as the openings answer.
                Feld_Ptr<CBasePosition> positionen;
                // The trimmer is still in the store while these positions are deleted, so the
                // search in LoeschePosition can meet it as well.
                CBerechnungsPhasen::Get().SammleOeffnungsPositionen(*pAuswechslung, positionen);
                LoescheVonHintenAn(positionen, &LoeschePosition);
                // Deleting the positions can end the trimmer, hence the second test before its
                // texts are removed.
                if (pAuswechslung)
                {
                    pAuswechslung->EntferneTexte();
                    AusDemSpeicher<CAuswechslung>(pAuswechslung);
                }
            });
}

void LoescheGaupe(CGaupe* pGaupeArg)
{
    CPtr<CGaupe> pGaupe(pGaupeArg);
    if (!pGaupe)
        return;
    CLoeschNachbarn& nachbarn = CLoeschNachbarn::Get();
    Loesche("LoescheGaupe",
            [&]
            {
                // The members the dormer placed go with it.
                pGaupe->LoescheHoelzer();
                const CGesamtBerechnung* pBerechnung = GetGesamtBerechnung();
                // Without a computation or its multi-plane body there are no planes to clear, so
                // the dormer is only taken off the roof and the remaining steps are skipped.
                if (!pBerechnung || !const_cast<CGesamtBerechnung*>(pBerechnung)->GetTraegerMultiPlane())
                    return nachbarn.GaupeVomDach(*pGaupe);
                // Holds the dormer to the end of the steps, because its identity objects are still
                // asked for after it has been taken off the roof.
                const CRefPointer<CGaupe> pHalten(pGaupeArg);
                nachbarn.LoeseGaupe(*pGaupe);
                nachbarn.GaupeGeloescht(*pGaupe);
                nachbarn.GaupeVomDach(*pGaupe);
                std::vector<CKennungsObject*> kennungen;
                nachbarn.SammleGaupenKennungen(*pGaupe, kennungen);
                // TRUE takes the divisions on the dormer's planes along with the openings, bays
                // and positions.
                for (CKennungsObject* pKennung : kennungen)
                    LoescheAbhaengige(pKennung, TRUE);
            });
}

void LoescheStrebenBock(CStrebenBock* pBockArg)
{
    CPtr<CStrebenBock> pBock(pBockArg);
    if (!pBock)
        return;
    Loesche("LoescheStrebenBock",
            [&]
            {
                Feld_Ptr<CBasePosition> positionen;
                // One call hands over both the division and the positions. The division goes
                // first; if it is null, LoescheTeilung returns at once and the positions still
                // follow.
                const CRefPointer<CTeilung> pTeilung =
                    CLoeschNachbarn::Get().LoeseStrebenBock(*pBock, positionen);
                LoescheTeilung(pTeilung);
                for (int i = positionen.m_nBase; i <= positionen.GetUpperBound(); ++i)
                    LoeschePosition(positionen.GetAt(i));
                AusDemSpeicher<CStrebenBock>(pBock);
            });
}

void LoescheFachwerkLage(CFachwerkLage* pLageArg)
{
    CPtr<CFachwerkLage> pLage(pLageArg);
    if (!pLage)
        return;
    CLoeschNachbarn& nachbarn = CLoeschNachbarn::Get();
    Loesche("LoescheFachwerkLage",
            [&]
            {
                // The computation is told before the positions are collected and deleted, while
                // the layer still has them.
                if (CGesamtBerechnung* pBerechnung = FindeGesamtBerechnung())
                    pBerechnung->LageEntfernt(*pLage, CGesamtBerechnung::kGrundGeloescht);
                Feld_Ptr<CBasePosition> positionen;
                nachbarn.SammlePositionen(*pLage, positionen);
                LoescheVonHintenAn(positionen, &LoeschePosition);
                AusDemSpeicher<CFachwerkLage>(pLage);
            });
}

void LoescheGefach(CGefach* pGefachArg)
{
    // A holding pointer, unlike the CPtr of the sibling functions: taking the bay out of its plane
    // might drop the last other reference, and the bay is needed afterwards.
    const CRefPointer<CGefach> pGefach(pGefachArg);
    if (!pGefach)
        return;
    Loesche("LoescheGefach",
            [&]
            {
                const CRefPointer<CTraegerFlaeche> pFlaeche(pGefach->Traeger);
                if (pFlaeche)
                    pFlaeche->EntferneGefach(pGefach);
                // Asked again after each deletion, because one deletion can take further positions
                // with it. With five positions, a deletion that takes two leaves three for the
                // next round; if three are still there after that, the loop stops instead of
                // trying the same one for ever.
                const auto positionen = [&] { return GefachPositionen(pGefachArg); };
                // A deletion that leaves the count unchanged ends the loop.
                for (auto eigene = positionen(); !eigene.empty();)
                {
                    LoeschePosition(eigene.front());
                    auto danach = positionen();
                    if (danach.size() >= eigene.size())
                        break;
                    eigene = std::move(danach);
                }
            });
}

// Clears everything on the planes that carry pObjekt as their identity object. Openings, dormers
// and framework layers go first and take their own positions along; the later passes over bays,
// plane positions and edge positions find what is left.
void LoescheAbhaengige(CKennungsObject* pObjekt, BOOL bMitTeilungen)
{
    const CPtr<CKennungsObject> pX(pObjekt);
    if (!pX)
        return;
    Loesche("LoescheAbhaengige",
            [&]
            {
                for (const CRefPointer<CAuswechslung>& pAuswechslung : ImSpeicher<CAuswechslung>())
                    if (HatKennung(pAuswechslung->GetTraegerFlaeche(), pObjekt))
                        LoescheAuswechslung(pAuswechslung);
                for (const CRefPointer<CGaupe>& pGaupe : ImSpeicher<CGaupe>())
                    if (const CDachflaechenDialogTyp* pDach = pGaupe->GetDachflaechenPtr();
                        pDach && HatKennung(pDach->GetTraegerFlaeche(), pObjekt))
                        LoescheGaupe(pGaupe);
                for (const CRefPointer<CFachwerkLage>& pLage : ImSpeicher<CFachwerkLage>())
                    if (HatKennung(pLage->GetTraegerFlaeche(), pObjekt))
                        LoescheFachwerkLage(pLage);
                // This list includes bays without positions, so they are taken out of their planes
                // too.
                for (const CRefPointer<CGefach>& pGefach : Gefache(pObjekt))
                    LoescheGefach(pGefach);
                for (const CRefPointer<CFlaechenPosition>& pPosition : ImSpeicher<CFlaechenPosition>())
                    if (HatKennung(pPosition->GetTraegerFlaeche(), pObjekt))
                        LoeschePosition(pPosition);

                // Hip rafters, round logs and edge purlins lie between two planes and go with
                // either, but stay while the eaves sheet has edge positions set aside.
                const BOOL bAbgelegt = CLoeschNachbarn::Get().HatAbgelegteKantenPositionen();
                for (const CRefPointer<CKantenPosition>& pPosition : ImSpeicher<CKantenPosition>())
                {
                    const UINT nName = pPosition->GetNameID();
                    if (nName != IDS_KIND_HIP_RAFTER && nName != IDS_KIND_ROUND_LOG &&
                        !dynamic_cast<const CKantenPfette*>(pPosition->GetMuster()))
                    {
                        const CTraegerFlaeche* pFlaeche = pPosition->GetTraegerFlaeche();
                        // An edge position that has no plane goes with whichever identity object
                        // is being cleared.
                        if (!pFlaeche || HatKennung(pFlaeche, pObjekt))
                            LoeschePosition(pPosition);
                        continue;
                    }
                    CTraegerFlaeche* pErste = nullptr;
                    CTraegerFlaeche* pZweite = nullptr;
                    pPosition->GetTraegerFlaechen(pErste, pZweite);
                    if (!bAbgelegt && (HatKennung(pErste, pObjekt) || HatKennung(pZweite, pObjekt)))
                        LoeschePosition(pPosition);
                }

                if (bMitTeilungen)
                    for (const CRefPointer<CTeilung>& pTeilung : ImSpeicher<CTeilung>())
                    {
                        // Ordinary divisions go by their own plane. The two special kinds go
                        // directly if they are pObjekt itself; if they only refer to one of its
                        // planes, they are cleared as identity objects in turn. That nested call
                        // meets the division as its own pObjekt and deletes it through
                        // LoescheTeilung, which passes FALSE and so ends the recursion.
                        if (!IstZangenOderKnaggen(*pTeilung))
                        {
                            if (HatKennung(pTeilung->GetTraegerFlaeche(), pObjekt))
                                LoescheTeilung(pTeilung);
                        }
                        else if (pTeilung == pObjekt)
                            LoescheTeilung(pTeilung);
                        else if (HatKennung(pTeilung->GetBezugsTraegerFlaeche(), pObjekt))
                            LoescheAbhaengige(pTeilung, TRUE);
                    }

                // The planes' entry is emptied last, since the bays above are looked up through
                // it. pX is tested again because pObjekt may itself be a division deleted just
                // before.
                if (CGesamtBerechnung* pBerechnung = GetGesamtBerechnung())
                    if (CTraegerMultiPlane* pKoerper = pBerechnung->GetTraegerMultiPlane(); pKoerper && pX)
                        pKoerper->LeereKennung(pX);
            });
}

void LoescheAlles()
{
    CLoeschNachbarn& nachbarn = CLoeschNachbarn::Get();
    Loesche("LoescheAlles",
            [&]
            {
                // Must exist before the first deletion and lives until the last step ends. Being
                // made inside the steps, it is also covered if building the index fails.
                const CGanzesProjekt ganzesProjekt;
                nachbarn.LoescheEcken();
                for (const CRefPointer<CAuswechslung>& pAuswechslung : ImSpeicher<CAuswechslung>())
                    LoescheAuswechslung(pAuswechslung);
                for (const CRefPointer<CStrebenBock>& pBock : ImSpeicher<CStrebenBock>())
                    LoescheStrebenBock(pBock);
                nachbarn.LoescheGiebelTeilungen();
                nachbarn.LoeschePfettenAuflager();
                for (const CRefPointer<CGaupe>& pGaupe : ImSpeicher<CGaupe>())
                    LoescheGaupe(pGaupe);
                for (const CRefPointer<CFachwerkLage>& pLage : ImSpeicher<CFachwerkLage>())
                    LoescheFachwerkLage(pLage);
                // Called without an identity object, so only bays that still hold a position are
                // visited.
                for (const CRefPointer<CGefach>& pGefach : Gefache())
                    LoescheGefach(pGefach);
                // The first position found, until none is left; one that will not go ends the loop.
                for (CRefPointer<CBasePosition> pVorige;;)
                {
                    // A fresh iterator in each round, because one deletion can remove many other
                    // positions. pVorige holds the last one, so its address cannot be reused and
                    // the comparison is reliable: after P1 the next round should give P2, and P1
                    // again means that nothing moved.
                    CTypIter<CBasePosition> iter;
                    const CRefPointer<CBasePosition> pErste(iter.GetNext());
                    if (!pErste || pErste == pVorige)
                        break;
                    LoeschePosition(pErste);
                    pVorige = pErste;
                }
                // The divisions follow the positions, so their position lists have normally been
                // emptied by then.
                for (const CRefPointer<CTeilung>& pTeilung : ImSpeicher<CTeilung>())
                    LoescheTeilung(pTeilung);
                // Every machining goes, whether the computation is on or not.
                for (const CRefPointer<CBaseBearbeitung>& pBearbeitung : ImSpeicher<CBaseBearbeitung>())
                    LoescheBearbeitung(pBearbeitung, TRUE);
            });
}

namespace
{
// The removal the folders below it reach through the services. Unlike the computation it has no
// object of its own that could install it when made, so it is in force for as long as the model is
// loaded.
class CKaskadenLoeschDienste : public CLoeschDienste
{
public:
    // The leading :: reaches the free function; without it the method would call itself without
    // end. The same holds for the methods below.
    void LoeschePosition(CBasePosition* pPosition) override { ::LoeschePosition(pPosition); }
    void LoescheHolz(CHolz* pHolz) override { ::LoescheHolz(pHolz); }
    void LoescheStrebenBock(CStrebenBock* pBock) override { ::LoescheStrebenBock(pBock); }
    void LoescheBearbeitung(CBaseBearbeitung* pBearbeitung, BOOL bImmer) override
    {
        ::LoescheBearbeitung(pBearbeitung, bImmer);
    }
    void LoescheTeilung(CTeilung* pTeilung) override { ::LoescheTeilung(pTeilung); }
    void LoescheAuswechslung(CAuswechslung* pAuswechslung) override { ::LoescheAuswechslung(pAuswechslung); }
    void LoescheGaupe(CGaupe* pGaupe) override { ::LoescheGaupe(pGaupe); }
    void LoescheFachwerkLage(CFachwerkLage* pLage) override { ::LoescheFachwerkLage(pLage); }
    void LoescheAlles() override { ::LoescheAlles(); }
};
// Defined before the installation object in the same file, so it is constructed earlier and
// destroyed later. The installed pointer therefore refers to a living object throughout.
CKaskadenLoeschDienste s_kaskadenLoeschDienste;

struct SLoeschDiensteInstallation
{
    SLoeschDiensteInstallation() { CLoeschDienste::Install(&s_kaskadenLoeschDienste); }
    // Withdraws the pointer before the service object is destroyed.
    ~SLoeschDiensteInstallation() { CLoeschDienste::Install(nullptr); }
    SLoeschDiensteInstallation(const SLoeschDiensteInstallation&) = delete;
    SLoeschDiensteInstallation& operator=(const SLoeschDiensteInstallation&) = delete;
};
const SLoeschDiensteInstallation s_loeschDiensteInstallation;
} // namespace
