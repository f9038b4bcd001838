/*
 * Finds the members of a drawing whose bodies run into each other and keeps each intersection body
 * as a collision. The constructors that take an environment do the whole check at once; the one
 * that takes a mode only prepares the object, and the caller then passes members to PruefeHolz().
 * From there control goes through the filter for permitted overlaps and a quick body test to
 * ErfasseKollision(), which builds the intersections. The results gather in one shared array, made
 * on first use by Kollisionen(), which must exist before anything is reported or drawn.
 */
#include "model/members/KollisionsPruefung.h"

#include "core/SwallowExceptions.h"
#include "geometry/solids/KoerperAusdehnung.h"
#include "model/members/KollisionsBericht.h"
#include "model/members/KollisionsUmgebung.h"
#include "sprache/common/ids/MemberIds.h"
#include "values/text/LanguageStrings.h"

namespace
{
// A drawn object may be only a part of a member, so its root is asked. Null when the root is no
// member.
CHolz* HolzHinter(CGraphObj* pObjekt)
{
    return pObjekt ? dynamic_cast<CHolz*>(pObjekt->GetRootObjekt()) : nullptr;
}

// Logs ask the checked member, every other member answers itself.
BOOL UeberschneidungErlaubt(const CHolz& geprueft, const CHolz& listenHolz)
{
    if (listenHolz.GetArt() == CHolz::kArtBlockbohle)
        return geprueft.IsUeberschneidungErlaubt(&listenHolz);
    return listenHolz.IsUeberschneidungErlaubt(&geprueft);
}
} // namespace

// Sets no environment, which is why ErfasseKollision() tests for one. A mode other than 0 also
// reports overlaps that the members permit.
CKollisionsPruefung::CKollisionsPruefung(const Int& nModus) : m_nModus(nModus) {}

CKollisionsPruefung::CKollisionsPruefung(CKollisionsUmgebung& umgebung) : m_pUmgebung(&umgebung), m_nModus(0)
{
    PruefeAlle();
}

// Checks one member against all others of the drawing. The collision bodies are drawn, but no
// report is written.
CKollisionsPruefung::CKollisionsPruefung(CKollisionsUmgebung& umgebung, CHolz* pHolz)
    : m_pUmgebung(&umgebung), m_nModus(0)
{
    // Dropped: the check is an inspection; it shows what it found before the failure.
    SwallowExceptions(
        [&]
        {
            const CRefObjectArray<CGraphObj>* pObjekte = umgebung.GetZeichnungsObjekte();
            if (!pObjekte || !pHolz)
                return;
            CHolzArray hoelzer;
            SammleHoelzer(*pObjekte, hoelzer);
            hoelzer.Remove(pHolz);
            // Makes the array even if nothing collides, since the loop below reads it without a
            // test.
            Kollisionen();
            PruefeHolz(pHolz, hoelzer);
            for (int i = m_pKollisionen->m_nBase; i <= m_pKollisionen->GetUpperBound(); ++i)
                umgebung.AddGO(m_pKollisionen->GetAt(i)->m_pKoerper);
            // Not through the change note: the collision bodies live in the sheet's own drawing, not
            // in the model; only that sheet repaints, once, as the check ends.
            umgebung.OnUpdate(CKollisionsUmgebung::kHinweisNeuZeichnen);
        });
}

CKollisionsArray& CKollisionsPruefung::Kollisionen()
{
    if (!m_pKollisionen)
        m_pKollisionen = new CKollisionsArray;
    return *m_pKollisionen;
}

// Several drawn objects can share one root, so each member is added only once.
void CKollisionsPruefung::SammleHoelzer(const CRefObjectArray<CGraphObj>& objekte, CHolzArray& hoelzer)
{
    for (int i = objekte.GetUpperBound(); i >= objekte.m_nBase; --i)
        if (CHolz* pHolz = HolzHinter(objekte.GetAt(i)))
            hoelzer.AddUnique(pHolz);
}

void CKollisionsPruefung::PruefeHolz(CHolz* pHolz, const CHolzArray& liste)
{
    if (!pHolz)
        return;
    for (int i = liste.GetUpperBound(); i >= liste.m_nBase; --i)
    {
        CHolz* pAnderes = liste.GetAt(i);
        if (!pAnderes || pAnderes == pHolz)
            continue;
        // The permission is asked only in mode 0 and before the geometry, which spares the body
        // test for pairs that may overlap.
        if (m_nModus == 0 && UeberschneidungErlaubt(*pHolz, *pAnderes))
            continue;
        // A quick test comes first; the costly intersection is built only for pairs that pass it.
        if (KoerperUeberschneidenSich(pHolz->GetKoerper(), pAnderes->GetKoerper(), kToleranz))
            ErfasseKollision(pHolz, pAnderes);
    }
}

// Records one collision for each body of the intersection. The quick test before it can let
// through a pair whose intersection is empty; such a pair adds nothing.
void CKollisionsPruefung::ErfasseKollision(CHolz* pHolz1, CHolz* pHolz2)
{
    // Dropped: a pair whose intersection cannot be built is not recorded; the others are.
    SwallowExceptions(
        [&]
        {
            CKollisionsArray& kollisionen = Kollisionen();
            CHolzMultiPlane* pKoerper1 = pHolz1 ? pHolz1->GetKoerper() : nullptr;
            CHolzMultiPlane* pKoerper2 = pHolz2 ? pHolz2->GetKoerper() : nullptr;
            if (!pKoerper1 || !pKoerper2)
                return;
            CKoerperOperation operation(pKoerper1, pKoerper2);
            CKoerperArray schnittmenge;
            operation.GetSchnittmenge(schnittmenge);
            for (int i = schnittmenge.m_nBase; i <= schnittmenge.GetUpperBound(); ++i)
            {
                CMultiPlane* pKoerper = schnittmenge.GetAt(i);
                // Marked only when an environment is there; a check started by mode leaves the
                // bodies as they are.
                if (m_pUmgebung)
                    m_pUmgebung->KennzeichneKollisionskoerper(*pKoerper);
                kollisionen.Add(new Kollisionskoerper(pHolz1, pHolz2, pKoerper));
            }
        });
}

// Gives a new array holding the recorded bodies; it is empty, not null, when no collision was
// recorded.
CRefPointer<CKoerperArray> CKollisionsPruefung::GetKollisionsKoerper() const
{
    CRefPointer<CKoerperArray> pKoerper(new CKoerperArray);
    if (m_pKollisionen)
        for (int i = m_pKollisionen->m_nBase; i <= m_pKollisionen->GetUpperBound(); ++i)
            pKoerper->Add(m_pKollisionen->GetAt(i)->m_pKoerper);
    return pKoerper;
}

void CKollisionsPruefung::PruefeAlle()
{
    CKollisionsUmgebung& umgebung = *m_pUmgebung;
    // Remembers whether the progress display is open, so that a failure can close it after the
    // guarded block.
    bool bFortschritt = false;
    // Dropped: the check is an inspection; it ends without report and changes no member.
    SwallowExceptions(
        [&]
        {
            const CRefObjectArray<CGraphObj>* pObjekte = umgebung.GetZeichnungsObjekte();
            if (!pObjekte)
                return;
            CHolzArray hoelzer;
            SammleHoelzer(*pObjekte, hoelzer);
            Kollisionen();
            // Taken before the loop, which empties the list as it goes.
            const int nAnzahl = static_cast<int>(hoelzer.GetSize());
            umgebung.StartProgress(0, nAnzahl);
            bFortschritt = true;
            umgebung.NummeriereHoelzer();
            // Each member is taken out and checked against those still in the list, so no pair is
            // tested twice: four members need 3 + 2 + 1 + 0 = 6 tests.
            for (int nGenommen = 0; hoelzer.GetSize() > 0; ++nGenommen)
            {
                umgebung.SetProgress(nGenommen);
                // The reference keeps the member alive after it has left the list.
                CRefPointer<CHolz> pHolz(hoelzer.GetAt(hoelzer.GetUpperBound()));
                hoelzer.RemoveAt(hoelzer.GetUpperBound());
                PruefeHolz(pHolz, hoelzer);
                // Escape is looked at after each member. It ends only the search: the collisions
                // found so far are still reported and drawn.
                if (umgebung.IsEscapeGedrueckt())
                    break;
            }
            umgebung.EndProgress();
            // Cleared before the report, so that a failure in there does not end the progress
            // display a second time.
            bFortschritt = false;
            BerichteUndZeichne();
        });
    if (bFortschritt)
        // Dropped: the progress display is ended after a failure; nothing is left to undo.
        SwallowExceptions([&] { umgebung.EndProgress(); });
}

// Expects the collision array to exist, which PruefeAlle() has seen to.
void CKollisionsPruefung::BerichteUndZeichne()
{
    const CString strBericht = KollisionsBerichtPfad();
    // When the report cannot be written, the user gets the message with its path, and the
    // collision bodies are not drawn either.
    if (!SchreibeKollisionsBericht(strBericht, *m_pKollisionen))
    {
        CString text;
        text.Format(LoadLanguageString(IDS_KOLLISIONSBERICHT_NICHT_GESCHRIEBEN), strBericht.GetString());
        m_pUmgebung->ZeigeFehler(text);
        return;
    }
    for (int i = m_pKollisionen->m_nBase; i <= m_pKollisionen->GetUpperBound(); ++i)
        m_pUmgebung->AddGO(m_pKollisionen->GetAt(i)->m_pKoerper);
    m_pUmgebung->ZeigeBericht(strBericht);
    // The bodies are the sheet's own, as for the check of one member.
    m_pUmgebung->OnUpdate(CKollisionsUmgebung::kHinweisNeuZeichnen);
}
