/*
 * Gathers the carrier planes of one identity, finds the areas that other members take up and
 * subtracts them from the planes. The Init methods lead to Fuelle, which adds the planes and,
 * except at the two gathering stages, calls Prepare; this lets SammleFehlFlaechen of the derived
 * set collect the areas and hands them to VerschneideFlaechen. The FF_ methods do the collecting:
 * they pick positions and let each add its areas on the base plane to the caller's array. Identity
 * and base plane must therefore be set before they run.
 */
#include "model/computation/sets/GesbeFla.h"

#include "core/FeldPtr.h"
#include "core/SwallowExceptions.h"
#include "core/iter/SimpleIter.h"
#include "geometry/booleans/FlaechenOperation.h"
#include "geometry/booleans/KantenFlaeche.h"
#include "model/carriers/TraegerFlaechenSchnitt.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/computation/FehlFlaechenQuelle.h"
#include "model/computation/object/GesamtBerechnung.h"
#include "model/computation/sets/PositionenNachKennung.h"
#include "model/positions/BasePosition.h"
#include "model/positions/KantenPosition.h"
#include "model/positions/UnterzugGeschossPosition.h"
#include "sprache/common/ids/MemberKindIds.h"

#include <vector>

namespace
{
constexpr LPCTSTR kFF_BasePos =
    "void CGesbeFla::FF_BasePos(CTraegerArray& FehlFlaechen , CArray<DWORD , DWORD>& BezArr)";
constexpr LPCTSTR kFF_GeschossPos =
    "void CGesbeFla::FF_GeschossPos(CTraegerArray& FehlFlaechen , DWORD /*dwBez*/)const";

BOOL IsNurSammeln(DWORD dwStufe)
{
    return dwStufe == CGesbeFla::kStufeUebernehmen || dwStufe == CGesbeFla::kStufeVerteilen;
}
} // namespace

// Declared with the position, defined where the set is known: a set is the planes the position's
// members are built on.
void CBasePosition::BerechneHoelzer(CGesbeFla& set)
{
    Berechnen(set);
}

// ---- Filling

void CGesbeFla::Leeren()
{
    RemoveAll();
    SetBezugsFlaeche(nullptr);
}

int CGesbeFla::Init(CTraegerFlaeche* pFlaeche, DWORD dwStufe)
{
    // Assigned after Fuelle has returned: when a step breaks off inside it, 0 comes back although
    // planes already added may remain in the set.
    int nErgebnis = 0;
    VersucheSchritt("CGesbeFla::Init",
                    [&]
                    {
                        Leeren();
                        if (!pFlaeche)
                            return;
                        m_pKennungsObjekt = pFlaeche->GetKennungsObjekt();
                        const CTraegerMultiPlane* pKoerper = CTraegerUmgebung::Get().GetTraegerMultiPlane();
                        if (!pKoerper || !m_pKennungsObjekt)
                            return;
                        if (const CTraegerPtrArray* pListe = pKoerper->FindKennungsListe(m_pKennungsObjekt))
                            nErgebnis = Fuelle(*pListe, dwStufe, TRUE);
                    });
    return nErgebnis;
}

int CGesbeFla::InitListe(CKennungsObject* pKennungsObjekt, const CTraegerPtrArray& liste, DWORD dwStufe)
{
    int nErgebnis = 0;
    VersucheSchritt("CGesbeFla::InitListe",
                    [&]
                    {
                        Leeren();
                        m_pKennungsObjekt = pKennungsObjekt;
                        nErgebnis = Fuelle(liste, dwStufe, FALSE);
                    });
    return nErgebnis;
}

int CGesbeFla::InitKennung(CKennungsObject* pKennungsObjekt, DWORD dwStufe)
{
    // Matters when no list is found, since InitListe, which does both again, is then not reached:
    // a reused set would otherwise keep the planes of its last filling.
    Leeren();
    m_pKennungsObjekt = pKennungsObjekt;
    const CTraegerMultiPlane* pKoerper = CTraegerUmgebung::Get().GetTraegerMultiPlane();
    const CTraegerPtrArray* pListe =
        pKoerper && pKennungsObjekt ? pKoerper->FindKennungsListe(pKennungsObjekt) : nullptr;
    return pListe ? InitListe(pKennungsObjekt, *pListe, dwStufe) : 0;
}

int CGesbeFla::Fuelle(const CTraegerPtrArray& liste, DWORD dwStufe, BOOL bKopfMusterDanach)
{
    // Indices run from m_nBase, which need not be 0. The first plane decides for the whole list:
    // if it is null or of another kind nothing is added, while later null entries are skipped and
    // later planes are not asked for their kind.
    CTraegerFlaeche* pErste = liste.GetSize() > 0 ? liste.GetAt(liste.m_nBase) : nullptr;
    if (!pErste || !IsTraegerArt(*pErste))
        return 0;
    SetBezugsFlaeche(pErste);
    for (int i = liste.m_nBase; i <= liste.GetUpperBound(); ++i)
        if (CTraegerFlaeche* pFlaeche = liste.GetAt(i))
            Add(pFlaeche);
    if (!IsNurSammeln(dwStufe))
    {
        // The patterns are set before the search so that it meets edges that already carry them.
        // Prepare may then replace the planes by the result of the cut, whose edges get their
        // patterns in the second pass; InitListe passes FALSE and keeps the edges as the cut left
        // them.
        SetzeKopfMuster();
        Prepare(dwStufe, nullptr, 0);
        if (bKopfMusterDanach)
            SetzeKopfMuster();
    }
    return 1;
}

void CGesbeFla::Prepare(DWORD dwStufe, const Feld_Ptr<CHolz>* pNachbarHolzArr, int nSeite)
{
    CTraegerArray fehlFlaechen;
    SammleFehlFlaechen(dwStufe, fehlFlaechen, pNachbarHolzArr, nSeite);
    if (fehlFlaechen.GetSize() > 0)
        VerschneideFlaechen(fehlFlaechen);
}

void CGesbeFla::LoescheKopfMuster()
{
    for (int i = m_nBase; i <= GetUpperBound(); ++i)
        if (const CTraegerFlaeche* pFlaeche = GetAt(i))
            for (CTraegerKante* pKante : pFlaeche->GetTraegerKanten())
                pKante->SetKopfMuster(nullptr);
}

// ---- Membership

BOOL CGesbeFla::IsFlaecheZugehoerig(const CTraegerFlaeche* pFlaeche) const
{
    // Identities are compared by address. A layer plane shares the identity of its set without
    // belonging to it unless NimmSchichtFlaechen was called.
    return pFlaeche && pFlaeche->GetKennungsObjekt() == m_pKennungsObjekt &&
           (m_bSchichtFlaechen || !pFlaeche->IsSchichtflaeche());
}

BOOL CGesbeFla::IsPositionZugehoerig(const CBasePosition& position) const
{
    const UINT nBez = position.GetNameID();
    if (nBez != IDS_KIND_HIP_RAFTER && nBez != IDS_KIND_ROUND_LOG)
        return IsFlaecheZugehoerig(position.GetTraegerFlaeche());
    // Both start as null, which IsFlaecheZugehoerig rejects, so a position that supplies one plane
    // is judged by that one alone.
    CTraegerFlaeche* pErste = nullptr;
    CTraegerFlaeche* pZweite = nullptr;
    position.GetTraegerFlaechen(pErste, pZweite);
    return IsFlaecheZugehoerig(pErste) || IsFlaecheZugehoerig(pZweite);
}

// ---- Missing planes

void CGesbeFla::FF_KantenPos(CTraegerArray& fehlFlaechen, DWORD dwBez) const
{
    CTraegerFlaeche* pTF = GetBezugsFlaeche();
    if (!pTF)
        return;
    CTypIter<CKantenPosition> iter(TRUE);
    for (CKantenPosition* pPosition = iter.GetNext(); pPosition; pPosition = iter.GetNext())
        if (pPosition->GetNameID() == dwBez && IsPositionZugehoerig(*pPosition))
            pPosition->FehlFlaechen_Pos(fehlFlaechen, pTF);
}

void CGesbeFla::FF_FlaechenPos(CTraegerArray& fehlFlaechen, DWORD dwBez) const
{
    CTraegerFlaeche* pTF = GetBezugsFlaeche();
    if (!pTF)
        return;
    // Collected apart from fehlFlaechen so that the loop below strips the head patterns from the
    // planes found here and leaves those alone that the caller had gathered before.
    CTraegerArray gefunden;
    // A plane position belongs to the set only on a plane of the set's identity.
    for (const CPtr<CFlaechenPosition>& pPosition :
         CPositionenNachKennung::Get().AufKlasse<CFlaechenPosition>(m_pKennungsObjekt))
        if (pPosition && pPosition->IsInDataBase() && pPosition->GetNameID() == dwBez &&
            IsPositionZugehoerig(*pPosition))
            pPosition->FehlFlaechen_Pos(gefunden, pTF);
    for (int i = gefunden.m_nBase; i <= gefunden.GetUpperBound(); ++i)
    {
        CTraegerFlaeche* pFlaeche = gefunden.GetAt(i);
        if (!pFlaeche)
            continue;
        const std::vector<CTraegerKante*> kanten = pFlaeche->GetTraegerKanten();
        for (auto it = kanten.rbegin(); it != kanten.rend(); ++it)
            (*it)->SetKopfMuster(nullptr);
        fehlFlaechen.Add(pFlaeche);
    }
}

void CGesbeFla::FF_BasePos(CTraegerArray& fehlFlaechen, const CArray<DWORD>& bezArr) const
{
    CTraegerFlaeche* pTF = GetBezugsFlaeche();
    if (!pTF || bezArr.GetSize() == 0)
        return;
    const auto istGesucht = [&](UINT nBez)
    {
        for (INT_PTR i = bezArr.GetSize() - 1; i >= 0; --i)
            if (bezArr.GetAt(i) == nBez)
                return true;
        return false;
    };
    // The whole walk is one step: an exception from one position ends the search for the remaining
    // ones, and the areas found up to then stay in fehlFlaechen.
    VersucheSchritt(kFF_BasePos,
                    [&]
                    {
                        // Only a position filed under the set's identity can belong to it.
                        for (const CPtr<CBasePosition>& pPosition :
                             CPositionenNachKennung::Get().Auf(m_pKennungsObjekt))
                            if (pPosition && pPosition->IsInDataBase() &&
                                istGesucht(pPosition->GetNameID()) && IsPositionZugehoerig(*pPosition))
                                pPosition->FehlFlaechen_Pos(fehlFlaechen, pTF);
                    });
}

void CGesbeFla::FF_GeschossPos(CTraegerArray& fehlFlaechen) const
{
    CTraegerFlaeche* pTF = GetBezugsFlaeche();
    if (!pTF)
        return;
    VersucheSchritt(kFF_GeschossPos,
                    [&]
                    {
                        CTypIter<CUnterzug_Geschoss_Position> iter(TRUE);
                        for (CUnterzug_Geschoss_Position* pPosition = iter.GetNext(); pPosition;
                             pPosition = iter.GetNext())
                            pPosition->FehlFlaechen_Pos(fehlFlaechen, pTF);
                    });
}

// ---- Cutting

int CGesbeFla::VerschneideFlaechen(const CTraegerArray& b)
{
    if (IsLeer() || b.GetSize() == 0)
        return static_cast<int>(GetSize());
    VersucheSchritt(
        "CGesbeFla::VerschneideFlaechen",
        [&]
        {
            CFlaechenListe erste, zweite;
            AlsFlaechenListe(erste);
            b.AlsFlaechenListe(zweite);
            // Remembers how many areas were to be taken out. With three areas, a failed first try
            // and a successful second one, zweite holds 2, less than 3, and the incomplete cut is
            // noted as a failure although its result is used.
            const INT_PTR nAbzuziehen = zweite.GetSize();
            for (;;)
            {
                // Made anew for each try, so nothing that a failed boolean left behind gets into
                // the next result.
                KantenFlaechenArray ergebnis;
                if (FlaechenDifferenz(ergebnis, &erste, nullptr, &zweite, nullptr, nullptr, nullptr))
                {
                    if (zweite.GetSize() < nAbzuziehen)
                        VermerkeBerechnungsFehler("CGesbeFla::VerschneideFlaechen");
                    SetzeAusErgebnis(ergebnis);
                    return;
                }
                // The smallest area is the likeliest sliver to have failed the boolean.
                for (int i = zweite.m_nBase; i < zweite.GetUpperBound(); ++i)
                    for (int j = i + 1; j <= zweite.GetUpperBound(); ++j)
                        if (!(zweite.GetAt(j)->BerechneInhalt() > zweite.GetAt(i)->BerechneInhalt()))
                            zweite.Swap(i, j);
                // The exchange sort has put the areas in ascending order, so the smallest stands
                // at m_nBase: contents 5, 2, 9 become 2, 5, 9 and 2 is dropped. Each failure
                // shortens the list by one, which bounds the number of tries by the number of
                // areas.
                zweite.RemoveAt(zweite.m_nBase);
                if (zweite.GetSize() == 0)
                {
                    // SetzeAusErgebnis has not run on this path, so the planes of the set are
                    // still those from before the call.
                    VermerkeBerechnungsFehler("CGesbeFla::VerschneideFlaechen");
                    return;
                }
            }
        });
    // Counts the planes the set now has, not the areas taken out; an unchanged count does not mean
    // that nothing was cut.
    return static_cast<int>(GetSize());
}

int CGesbeFla::VerschneideMitPositionen(const Feld_Ptr<CBasePosition>& positionen)
{
    CTraegerArray fehlFlaechen;
    for (int i = positionen.GetUpperBound(); i >= positionen.m_nBase; --i)
        if (const CBasePosition* pPosition = positionen.GetAt(i))
            pPosition->FehlFlaechen_Pos(fehlFlaechen, GetBezugsFlaeche());
    return VerschneideFlaechen(fehlFlaechen);
}

int CGesbeFla::VerschneideMitObjekt(const CFehlFlaechenQuelle& objekt)
{
    CTraegerArray fehlFlaechen;
    objekt.FehlFlaechen(fehlFlaechen, GetBezugsFlaeche());
    return VerschneideFlaechen(fehlFlaechen);
}

void CGesbeFla::VerschiebeKanten(const CKante& e, double dAbstand, CKopfMuster* pMuster)
{
    // The edges are moved on copies, because the set's planes come from the carrier body and
    // moving their edges directly would change the building itself.
    CTraegerArray kopien(*this, TRUE);
    for (int i = kopien.m_nBase; i <= kopien.GetUpperBound(); ++i)
    {
        CTraegerFlaeche* pFlaeche = kopien.GetAt(i);
        if (!pFlaeche)
            continue;
        // A move can replace the neighbouring edges: they are read again after each one.
        for (size_t k = 0; k < pFlaeche->GetTraegerKanten().size(); ++k)
        {
            CTraegerKante* pKante = pFlaeche->GetTraegerKanten()[k];
            CMathSet* pGemeinsam = nullptr;
            if (!pKante->GetUeberlappung(pGemeinsam, e, 1))
                continue;
            // The overlap is handed over as an object of the caller's; its existence alone counts
            // here, so it is freed at once.
            delete pGemeinsam;
            if (pMuster)
                pKante->SetKopfMuster(pMuster);
            // The moved edge can be a new one, which has to carry the pattern as well.
            CObjKante* pNeu = nullptr;
            if (pFlaeche->VerschiebeKante(pKante, dAbstand, &pNeu) && pMuster)
                if (auto* pNeueKante = dynamic_cast<CTraegerKante*>(pNeu))
                    pNeueKante->SetKopfMuster(pMuster);
        }
    }
    RemoveAll();
    Uebernehme(kopien, FALSE);
}
