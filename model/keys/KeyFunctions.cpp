/*
 * Answers one question each about a model object whose type is not known beforehand: a key such as
 * its height, storey or carrier plane, or a yes or no. The functions try casts in a fixed order,
 * and the first fitting type that has an answer usually decides. Members are mostly judged through
 * their position, which leads on to the division or the carrier planes; openings and division
 * points lead to a plane directly. A key function writes the key and answers TRUE, or answers
 * FALSE when there is no key; pointer keys are set to null beforehand, while other keys then keep
 * their old content.
 */
#include "model/keys/KeyFunctions.h"

#include "core/SwallowExceptions.h"
#include "geometry/Ebene.h"
#include "model/cad/CadObjekte.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/computation/Teilung.h"
#include "model/computation/TeilungsPosition.h"
#include "model/computation/ZangenTeilung.h"
#include "model/floors/BodenPlatten.h"
#include "model/machining/BaseBearbeitung.h"
#include "model/machining/Rispenband.h"
#include "model/members/Holz.h"
#include "model/openings/Auswechslung.h"
#include "model/positions/KantenPosition.h"
#include "model/positions/OrthogonalHolz.h"
#include "model/positions/Schwelle.h"
#include "model/positions/UnterzugGeschossPosition.h"
#include "model/roof/DachflaechenDialogTyp.h"
#include "model/trusses/StrebenBock.h"

namespace
{
// A null object casts to null, so the functions built on this accept null and treat it like an
// object of a type they do not know.
template <class T> T* As(CRefObject* pObject)
{
    return dynamic_cast<T*>(pObject);
}

// The position of a member, as a position of class T; null for anything else.
template <class T> T* PositionAs(CRefObject* pObject)
{
    const CHolz* pHolz = As<CHolz>(pObject);
    return pHolz ? dynamic_cast<T*>(pHolz->GetPosition()) : nullptr;
}

void TraegerFlaechenOf(const CBasePosition& position, CTraegerFlaeche*& pErste, CTraegerFlaeche*& pZweite)
{
    // Both are cleared first, so a plane that the position does not fill in reads as null.
    pErste = nullptr;
    pZweite = nullptr;
    position.GetTraegerFlaechen(pErste, pZweite);
}

// The carrier planes of a member's position; FALSE for anything but a member with a position.
BOOL HolzTraegerFlaechen(CRefObject* pObject, CTraegerFlaeche*& pErste, CTraegerFlaeche*& pZweite)
{
    // On FALSE the two pointers are left untouched, and callers may pass them uninitialised, so
    // the result has to be tested before either is read. TRUE only means that there is a position;
    // both planes can still be null.
    const CHolz* pHolz = As<CHolz>(pObject);
    const CBasePosition* pPosition = pHolz ? pHolz->GetPosition() : nullptr;
    if (!pPosition)
        return FALSE;
    TraegerFlaechenOf(*pPosition, pErste, pZweite);
    return TRUE;
}

// The division point's division's own carrier plane, or null.
CTraegerFlaeche* EigeneTraegerFlaeche(const CTeilungsPunkt& punkt)
{
    const CTeilung* pTeilung = punkt.GetTeilung();
    return pTeilung ? pTeilung->GetEigeneTraegerFlaeche() : nullptr;
}

// T is deduced from both arguments, so a call that passes a pointer to non-const for a key of
// pointer to const has to name T itself. The constant TRUE lets callers chain it behind a null
// test with &&.
template <class T> BOOL Answer(T* pKey, const T& key)
{
    *pKey = key;
    return TRUE;
}

// The four cases of where an object lies: a member, a position, an opening's carrier plane and a
// division point's division's own carrier plane.
BOOL LiegtIn(CRefObject* pObject, BOOL (CHolz::*pfnHolz)() const, BOOL (CBasePosition::*pfnPosition)() const,
             BOOL (*pfnFlaeche)(const CTraegerFlaeche&))
{
    // The first matching type decides for good: a member that answers FALSE is not tried by its
    // position or plane. Only openings and division points get to the plane test, and without a
    // plane the answer is FALSE.
    if (const CHolz* pHolz = As<CHolz>(pObject))
        return (pHolz->*pfnHolz)();
    if (const CBasePosition* pPosition = As<CBasePosition>(pObject))
        return (pPosition->*pfnPosition)();
    const CTraegerFlaeche* pFlaeche = nullptr;
    if (const CAuswechslung* pAuswechslung = As<CAuswechslung>(pObject))
        pFlaeche = pAuswechslung->GetTraegerFlaeche();
    else if (const CTeilungsPunkt* pPunkt = As<CTeilungsPunkt>(pObject))
        pFlaeche = EigeneTraegerFlaeche(*pPunkt);
    return pFlaeche && pfnFlaeche(*pFlaeche);
}

BOOL IstDachFlaeche(const CTraegerFlaeche& flaeche)
{
    return flaeche.IsDachflaeche();
}
BOOL IstBalkenlage(const CTraegerFlaeche& flaeche)
{
    return flaeche.GetArt() == CTraegerFlaeche::kArtBalkenlage;
}
BOOL IstWand(const CTraegerFlaeche& flaeche)
{
    return flaeche.GetArt() == CTraegerFlaeche::kArtWand;
}
} // namespace

// Never answers FALSE: an object that is no CDataBaseObject gets the key 0, so all such objects
// share one key.
BOOL KeyNameID(CRefObject* pObject, unsigned long* pKey)
{
    const CDataBaseObject* pStored = As<CDataBaseObject>(pObject);
    return Answer(pKey, static_cast<unsigned long>(pStored ? pStored->GetNameID() : 0));
}

BOOL KeyBenutzerBezeichnung(CRefObject* pObject, unsigned long* pKey)
{
    const CHolz* pHolz = As<CHolz>(pObject);
    return pHolz && Answer(pKey, static_cast<unsigned long>(pHolz->GetBenutzerBezeichnung()));
}

BOOL KeySchwellenNameID(CRefObject* pObject, unsigned long* pKey)
{
    // The sill is looked for in the member's pattern (GetMuster), not in its position; a member
    // with another pattern or none has no key.
    const CHolz* pHolz = As<CHolz>(pObject);
    const CSchwelle* pSchwelle = pHolz ? dynamic_cast<const CSchwelle*>(pHolz->GetMuster()) : nullptr;
    return pSchwelle && Answer(pKey, static_cast<unsigned long>(pSchwelle->GetSchwellenNameID()));
}

BOOL KeyBearbeitungsNummer(CRefObject* pObject, int* pKey)
{
    const CBaseBearbeitung* pBearbeitung = As<CBaseBearbeitung>(pObject);
    return pBearbeitung && Answer(pKey, pBearbeitung->GetNummer());
}

BOOL KeyDachstufe(CRefObject* pObject, int* pKey)
{
    CTraegerFlaeche *pErste, *pZweite;
    if (!HolzTraegerFlaechen(pObject, pErste, pZweite) || !pErste)
        return FALSE;
    // The first plane's kind alone decides; the second plane is not looked at.
    switch (pErste->GetArt())
    {
    case CTraegerFlaeche::kArtDach:
    case CTraegerFlaeche::kArtDachArt3:
        return Answer(pKey, 0);
    case CTraegerFlaeche::kArtAufschiebling:
        return Answer(pKey, 1);
    case CTraegerFlaeche::kArtFolgeflaeche:
        // Follow-on planes count from their definition's index: index 2 gives stage 3. Without
        // such a definition object there is no key, rather than a stage 0 that would mix them with
        // the main roof.
        if (const auto* pDefinition = dynamic_cast<const CDachflaechenDialogTyp*>(pErste->GetKennungsObjekt()))
            return Answer(pKey, pDefinition->GetIndex() + 1);
        return FALSE;
    default:
        return FALSE;
    }
}

// TRUE does not promise a division: a division position, a member in one and a CZangenWechsel
// answer TRUE even when the key is null. A division point without a division falls through to the
// later tests instead.
BOOL KeyTeilung(CRefObject* pObject, const CTeilung** pKey)
{
    *pKey = nullptr;
    if (const CTeilungsPosition* pPosition = PositionAs<CTeilungsPosition>(pObject))
        return Answer<const CTeilung*>(pKey, pPosition->GetTeilung());
    if (const CTeilungsPunkt* pPunkt = As<CTeilungsPunkt>(pObject))
        if (const CTeilung* pTeilung = pPunkt->GetTeilung())
            return Answer(pKey, pTeilung);
    if (const CTeilungsPosition* pPosition = As<CTeilungsPosition>(pObject))
        return Answer<const CTeilung*>(pKey, pPosition->GetTeilung());
    if (const CZangenWechsel* pWechsel = As<CZangenWechsel>(pObject))
    {
        // The division is reached through the carrier plane; a missing plane and a plane without
        // such a division both give a null key.
        const CTraegerFlaeche* pFlaeche = pWechsel->GetTraegerFlaeche();
        return Answer<const CTeilung*>(pKey, pFlaeche ? pFlaeche->GetZangenTeilung() : nullptr);
    }
    return FALSE;
}

BOOL KeyTeilungsPosition(CRefObject* pObject, double* pKey)
{
    if (const CTeilungsPunkt* pPunkt = As<CTeilungsPunkt>(pObject))
        return Answer(pKey, pPunkt->GetPositionsWert());
    if (const CTeilungsPosition* pPosition = As<CTeilungsPosition>(pObject))
        return Answer(pKey, pPosition->GetPosition());
    // A member answers the value of its position, so both get the same key.
    if (const CTeilungsPosition* pPosition = PositionAs<CTeilungsPosition>(pObject))
        return Answer(pKey, pPosition->GetPosition());
    if (const CStrebenBock* pBock = As<CStrebenBock>(pObject))
        return Answer(pKey, pBock->GetPositionsWert());
    return FALSE;
}

BOOL KeyHoehe(CRefObject* pObject, double* pKey)
{
    // The height is the z of the point in the pattern, not measured on the member, so members
    // sharing a pattern share the key. A member whose pattern is of another type goes on to the
    // tests below.
    if (const CFlaechenPosition* pPosition = PositionAs<CFlaechenPosition>(pObject))
        if (const auto* pMuster = dynamic_cast<const COrthogonalHolz*>(pPosition->GetMuster()))
            return Answer(pKey, pMuster->GetPunkt().z);
    if (const CZangenTeilung* pTeilung = As<CZangenTeilung>(pObject))
        return Answer(pKey, pTeilung->GetHoehe());
    return FALSE;
}

BOOL KeyTraegerFlaeche(CRefObject* pObject, const CTraegerFlaeche** pKey)
{
    *pKey = nullptr;
    CTraegerFlaeche *pErste, *pZweite;
    // The first plane goes before the second, which is used only when the first is missing.
    if (HolzTraegerFlaechen(pObject, pErste, pZweite) && (pErste || pZweite))
        return Answer<const CTraegerFlaeche*>(pKey, pErste ? pErste : pZweite);
    // For a division position the division's own plane comes first; without one the search goes on
    // to the planes of the position itself.
    if (const CTeilungsPosition* pPosition = As<CTeilungsPosition>(pObject))
        if (const CTeilung* pTeilung = pPosition->GetTeilung())
            if (const CTraegerFlaeche* pFlaeche = pTeilung->GetEigeneTraegerFlaeche())
                return Answer(pKey, pFlaeche);
    if (const CTeilung* pTeilung = As<CTeilung>(pObject))
        if (const CTraegerFlaeche* pFlaeche = pTeilung->GetEigeneTraegerFlaeche())
            return Answer(pKey, pFlaeche);
    // Unlike for a member, only the first plane counts here; a second plane alone gives no key.
    if (const CFlaechenPosition* pPosition = As<CFlaechenPosition>(pObject))
    {
        TraegerFlaechenOf(*pPosition, pErste, pZweite);
        if (pErste)
            return Answer<const CTraegerFlaeche*>(pKey, pErste);
    }
    if (const CAuswechslung* pAuswechslung = As<CAuswechslung>(pObject))
        if (const CTraegerFlaeche* pFlaeche = pAuswechslung->GetTraegerFlaeche())
            return Answer(pKey, pFlaeche);
    return FALSE;
}

// Only members have this key; a position passed directly answers FALSE even if it has two planes.
BOOL KeyZweiteTraegerFlaeche(CRefObject* pObject, const CTraegerFlaeche** pKey)
{
    *pKey = nullptr;
    CTraegerFlaeche *pErste, *pZweite;
    return HolzTraegerFlaechen(pObject, pErste, pZweite) && pZweite && Answer<const CTraegerFlaeche*>(pKey, pZweite);
}

BOOL KeyTraegerNummer(CRefObject* pObject, int* pKey)
{
    // A member answers its number as it is, without a look at its planes.
    if (const CHolz* pHolz = As<CHolz>(pObject))
        return Answer(pKey, pHolz->GetTraegerNummer());
    if (const CTeilung* pTeilung = As<CTeilung>(pObject))
        if (const CTraegerFlaeche* pFlaeche = pTeilung->GetEigeneTraegerFlaeche())
            return Answer(pKey, pFlaeche->GetNummer());
    if (const CRispenband* pBand = As<CRispenband>(pObject))
        if (const CTraegerFlaeche* pFlaeche = pBand->GetTraegerFlaeche())
            return Answer(pKey, pFlaeche->GetNummer());
    if (const CTraegerFlaeche* pFlaeche = As<CTraegerFlaeche>(pObject))
    {
        const CRefObject* pKoerper = pFlaeche->GetMultiPlane();
        // Only faces of the building's current carrier body have a number key. The null test comes
        // first because a face without a body would otherwise match when there is no current body
        // either.
        if (pKoerper && pKoerper == GetTraegerMultiPlane())
            return Answer(pKey, pFlaeche->GetNummer());
    }
    return FALSE;
}

BOOL KeyGeschoss(CRefObject* pObject, const CGeschoss** pKey)
{
    *pKey = nullptr;
    // These two cases answer TRUE even when the storey is null; the cases that go through a plane
    // answer FALSE then.
    if (const CUnterzug_Geschoss_Position* pPosition = PositionAs<CUnterzug_Geschoss_Position>(pObject))
        return Answer<const CGeschoss*>(pKey, pPosition->GetGeschoss());
    if (const CBodenPlatten* pPlatten = As<CBodenPlatten>(pObject))
        return Answer<const CGeschoss*>(pKey, pPlatten->GetGeschoss());
    const CTraegerFlaeche* pFlaeche = nullptr;
    CTraegerFlaeche *pErste, *pZweite;
    if (As<CHolz>(pObject))
    {
        if (!HolzTraegerFlaechen(pObject, pErste, pZweite))
            return FALSE;
        // The second plane goes before the first, the reverse of KeyTraegerFlaeche, so the storey
        // key can come from another plane than the plane key.
        pFlaeche = pZweite ? pZweite : pErste;
    }
    else if (const CAuswechslung* pAuswechslung = As<CAuswechslung>(pObject))
        pFlaeche = pAuswechslung->GetTraegerFlaeche();
    else if (const CTeilungsPunkt* pPunkt = As<CTeilungsPunkt>(pObject))
        pFlaeche = EigeneTraegerFlaeche(*pPunkt);
    const CGeschoss* pGeschoss = pFlaeche ? pFlaeche->GetGeschoss() : nullptr;
    return pGeschoss && Answer(pKey, pGeschoss);
}

BOOL KeyLaengsAnfang(CRefObject* pObject, double* pKey)
{
    // This test also proves that the object is a member, which is why pHolz below is used without
    // a null test.
    if (!PositionAs<CTeilungsPosition>(pObject))
        return FALSE;
    const CHolz* pHolz = As<CHolz>(pObject);
    CPunkt minimum, maximum, richtung;
    pHolz->HuellKoerper(minimum, maximum);
    pHolz->GetRichtungX(richtung);
    // The minimum corner of the member's bounding box is measured against a plane square to the
    // member's X direction, so only its place along the member counts: for the direction (1, 0, 0)
    // that is its x alone.
    return Answer(pKey, CEbene(CPunkt(), richtung).Abstand(minimum));
}

BOOL KeyAchsAnfang(CRefObject* pObject, CPunkt* pKey)
{
    const CHolz* pHolz = As<CHolz>(pObject);
    // A position is represented by its first member. Members count from 1, and the count is tested
    // first so that an empty position ends without a key.
    if (const CBasePosition* pPosition = As<CBasePosition>(pObject))
        pHolz = pPosition->GetHolzAnzahl() > 0 ? pPosition->GetHolzNr(1) : nullptr;
    CPunkt ursprung, x, y, z;
    if (!pHolz || !pHolz->GetHuellQuaderAchsen(ursprung, x, y, z))
        return FALSE;
    // Half of each cross axis is added to the box's origin: with the origin at (0, 0, 0), y = (0,
    // 0.1, 0) and z = (0, 0, 0.2) the key is (0, 0.05, 0.1).
    return Answer(pKey, ursprung + 0.5 * y + 0.5 * z);
}

BOOL KeyBezeichnung(CRefObject* pObject, CString* pKey)
{
    if (const CHolz* pHolz = As<CHolz>(pObject))
        return Answer(pKey, pHolz->GetBezeichnung());
    // A CStrebenBock takes the designation of its first member; without one it has no key.
    if (const CStrebenBock* pBock = As<CStrebenBock>(pObject))
        if (const CHolz* pHolz = pBock->GetErstesHolz())
            return Answer(pKey, pHolz->GetBezeichnung());
    return FALSE;
}

BOOL IstHolzWerkstoff2(CRefObject* pObject)
{
    const CHolz* pHolz = As<CHolz>(pObject);
    return pHolz && pHolz->IstWerkstoff2();
}

BOOL IstRundholz(CRefObject* pObject)
{
    const CHolz* pHolz = As<CHolz>(pObject);
    return pHolz && pHolz->IstRundholz();
}

BOOL IstHolzAnFlaeche(CRefObject* pObject)
{
    return PositionAs<CFlaechenPosition>(pObject) != nullptr;
}

BOOL IstHolzAnKante(CRefObject* pObject)
{
    return PositionAs<CKantenPosition>(pObject) != nullptr;
}

BOOL IstImDach(CRefObject* pObject)
{
    return LiegtIn(pObject, &CHolz::IstImDach, &CBasePosition::IstDachPosition, IstDachFlaeche);
}

BOOL IstInBalkenlage(CRefObject* pObject)
{
    return LiegtIn(pObject, &CHolz::IstInBalkenlage, &CBasePosition::IstBalkenlagenPosition, IstBalkenlage);
}

BOOL IstInWand(CRefObject* pObject)
{
    return LiegtIn(pObject, &CHolz::IstInWand, &CBasePosition::IstWandOderSchichtPosition, IstWand);
}

BOOL IstInWandOderSchicht(CRefObject* pObject)
{
    // Written once, at the very end of the block, so an exception on the way leaves FALSE.
    BOOL bResult = FALSE;
    // Dropped: a key query answers FALSE (no key) for a member it cannot place.
    SwallowExceptions(
        [&]
        {
            const CHolz* pHolz = As<CHolz>(pObject);
            const CBasePosition* pPosition = pHolz ? pHolz->GetPosition() : nullptr;
            if (!pPosition)
                return;
            const CTraegerFlaeche* pFlaeche = pPosition->GetTraegerFlaeche();
            const int nArt = pFlaeche ? pFlaeche->GetArt() : 0;
            // The range takes in both ends and every kind numbered between them, so it depends on
            // the order of the kind constants; a kind inserted there would count as a layer. The
            // member itself is asked only when its plane's kind lies outside the range.
            bResult = (nArt >= CTraegerFlaeche::kArtSchichtAussen && nArt <= CTraegerFlaeche::kArtSchichtKopf) ||
                      pHolz->IstInWand();
        });
    return bResult;
}

BOOL IstCadObjekt(CRefObject* pObject)
{
    // IsKindOf also accepts classes derived from the listed ones; a null object matches none and
    // ends in FALSE.
    for (const CRuntimeClass* pClass :
         {RUNTIME_CLASS(CGOCadGelaende), RUNTIME_CLASS(CGOCadPlane), RUNTIME_CLASS(CGOCadPolyline),
          RUNTIME_CLASS(CGOCadRectangle), RUNTIME_CLASS(CGOCadCircle), RUNTIME_CLASS(CGOCadLine)})
        if (pObject && pObject->IsKindOf(pClass))
            return TRUE;
    return FALSE;
}
