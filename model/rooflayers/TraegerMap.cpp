/*
 * Keeps level records under the addresses of identity objects, in a list that holds the references
 * and a hash index that gives a key's place in that list. New entries come in through the
 * single-key SetLevelData: the array form, SetLevelDataFuer, Neugruppieren and reading all end
 * there, so list and index grow together. A look-up tries the entry first and turns to the default
 * only when the key has none. The BOOL of the changing methods tells whether something changed,
 * not whether the call was accepted: a null key and an equal record both give FALSE.
 */
#include "model/rooflayers/TraegerMap.h"

#include "core/SwallowExceptions.h"
#include "core/VersionWord.h"
#include "geometry/Parameter.h"
#include "model/carriers/TraegerMultiPlane.h"

#include <cmath>

IMPLEMENT_SERIAL(CTraegerMap, CLevelMap, VERSIONABLE_SCHEMA | 1)

namespace
{
constexpr WORD kTraegerMapVersion = 1;

// The sign is ignored, so a lowered level counts like a raised one. A level of exactly the
// tolerance does not count, nor does a missing record.
BOOL LevelUeberToleranz(const CLevelData* pLevel)
{
    return pLevel && std::fabs(pLevel->GetLevel()) > GeoEps();
}

// Both none, or both records and equal.
BOOL GleicheLevelRecords(const CLevelData* a, const CLevelData* b)
{
    return a && b ? IstGleich(*a, *b) : a == b;
}
} // namespace

CTraegerMap::CTraegerMap() = default;

CTraegerMap::CTraegerMap(const CLevelData* pStandard, CLevelMap* pQuelle, int nEinstellung)
    : CLevelMap(pQuelle, nEinstellung)
{
    if (pStandard)
        m_pStandard = new CLevelData(*pStandard);
}

CTraegerMap::~CTraegerMap() = default;

// The answer points into the list and holds only until the next entry is added, when the vector
// may move its elements.
const CTraegerMap::SEintrag* CTraegerMap::Finde(const CKennungsObject* pSchluessel) const
{
    if (!m_pEintraege)
        return nullptr;
    const auto it = m_pEintraege->index.find(pSchluessel);
    return it == m_pEintraege->index.end() ? nullptr : &m_pEintraege->liste[it->second];
}

const CLevelData* CTraegerMap::GetLevelData(const CKennungsObject* pSchluessel) const
{
    if (!pSchluessel)
        return nullptr;
    const SEintrag* pEintrag = Finde(pSchluessel);
    // The choice hangs on the entry, not on its record: with a default of level 40, a key entered
    // without a record yields null, while a key that was never entered yields the default.
    const CLevelData* pLevel = pEintrag ? pEintrag->pLevel : m_pStandard;
    return pLevel;
}

BOOL CTraegerMap::HatVersatz(const CKennungsObject* pSchluessel) const
{
    if (pSchluessel)
    {
        if (LevelUeberToleranz(GetLevelData(pSchluessel)))
            return TRUE;
    }
    else
    {
        if (LevelUeberToleranz(m_pStandard))
            return TRUE;
        if (m_pEintraege)
            for (const SEintrag& eintrag : m_pEintraege->liste)
                if (LevelUeberToleranz(eintrag.pLevel))
                    return TRUE;
    }
    return CLevelMap::HatVersatz(pSchluessel);
}

BOOL CTraegerMap::SetStandard(const CLevelData* pStandard)
{
    if (!pStandard)
    {
        const BOOL bHatte = m_pStandard != nullptr;
        m_pStandard = nullptr;
        return bHatte;
    }
    // Compared before Assign, which would wipe out the difference. An existing default is
    // overwritten in place, so pointers already handed out for it stay valid.
    const BOOL bGeaendert = !m_pStandard || !IstGleich(*m_pStandard, *pStandard);
    if (m_pStandard)
        m_pStandard->Assign(*pStandard);
    else
        m_pStandard = new CLevelData(*pStandard);
    return bGeaendert;
}

BOOL CTraegerMap::SetLevelData(const CKennungsObject* pSchluessel, CLevelData* pLevel)
{
    if (!pSchluessel)
        return FALSE;
    if (!m_pEintraege)
        m_pEintraege = std::make_unique<SEintraege>();
    const auto it = m_pEintraege->index.find(pSchluessel);
    // A new key is measured against the default it followed until now. With a default of level 40,
    // entering an equal record answers FALSE, yet the entry is made and the key no longer follows
    // later changes of the default.
    const CLevelData* pBasis = m_pStandard;
    SEintrag* pEintrag = nullptr;
    if (it != m_pEintraege->index.end())
    {
        pEintrag = &m_pEintraege->liste[it->second];
        pBasis = pEintrag->pLevel;
    }
    const BOOL bGeaendert = pLevel ? !(pBasis && IstGleich(*pBasis, *pLevel)) : pBasis != nullptr;
    // The base is compared before the entry lets go of it.
    if (!pEintrag)
    {
        // The list's counted reference keeps the key alive; the index stores only its bare address
        // and relies on that. The place is the new last position, so the third key gets 2.
        m_pEintraege->liste.push_back({const_cast<CKennungsObject*>(pSchluessel), pLevel});
        m_pEintraege->index.emplace(pSchluessel, m_pEintraege->liste.size() - 1);
    }
    else
        pEintrag->pLevel = pLevel;
    return bGeaendert;
}

BOOL CTraegerMap::SetLevelData(const CRefObjectArray<CKennungsObject>& schluessel, const CLevelData* pVorlage)
{
    if (schluessel.GetSize() == 0)
        return FALSE;
    // All keys receive this one object. The local reference holds it during the loop and releases
    // it if no key took it.
    const CRefPointer<CLevelData> pKopie(pVorlage ? new CLevelData(*pVorlage) : nullptr);
    BOOL bGeaendert = FALSE;
    for (int i = schluessel.m_nBase; i <= schluessel.GetUpperBound(); ++i)
        if (SetLevelData(schluessel.GetAt(i), pKopie))
            bGeaendert = TRUE;
    return bGeaendert;
}

namespace
{
// The identity objects of a record in its order.
CRefObjectArray<CKennungsObject> KennungsObjekteVon(const CKennung& kennung)
{
    CRefObjectArray<CKennungsObject> objekte(0);
    for (int i = 0; i < kennung.GetCount(); ++i)
        objekte.Add(kennung.GetAt(i));
    return objekte;
}
} // namespace

BOOL CTraegerMap::SetLevelDataFuer(const CTraegerFlaeche* pFlaeche, const CLevelData* pVorlage)
{
    const CTraegerKennung* pKennung = DachflaechenSchluessel(pFlaeche) ? pFlaeche->GetKennung() : nullptr;
    return pKennung ? SetLevelData(KennungsObjekteVon(*pKennung), pVorlage) : FALSE;
}

// Moves the old entries aside and builds the map anew from the roof identities. Take an identity
// with objects A, B and C, where B had record r and C an equal record s: A has no entry, B
// supplies r and counts as a change because it is not the first object, C matches, and all three
// are entered with r.
BOOL CTraegerMap::Neugruppieren()
{
    std::unique_ptr<SEintraege> pAlt = std::move(m_pEintraege);
    if (!pAlt)
        return FALSE;
    BOOL bGeaendert = FALSE;
    const CTraegerMultiPlane* pGebaeude = GetTraegerMultiPlane();
    // Dropped: a failure ends the walk with the identities regrouped so far; the entries left
    // count as a change, so the layer is rebuilt.
    SwallowExceptions(
        [&]
        {
            for (const CTraegerKennung* pKennung = pGebaeude ? pGebaeude->GetErsteKennung() : nullptr;
                 pKennung; pKennung = pKennung->GetNaechste())
            {
                if (!CTraegerFlaeche::IsDachArt(pKennung->GetKennungsTyp()))
                    continue;
                // Kept apart from pGruppe because an entry without a record is a find too; its
                // null then goes to the whole identity.
                bool bGefunden = false;
                // Counted, since clearing the old entry below may drop the last other reference to
                // the record.
                CRefPointer<CLevelData> pGruppe;
                for (int i = 0; i < pKennung->GetCount(); ++i)
                {
                    const auto it = pAlt->index.find(pKennung->GetAt(i));
                    if (it == pAlt->index.end())
                    {
                        // A gap counts here only after a find. Gaps before it are caught by i !=
                        // 0, and an identity without any old entry gets none and reports no
                        // change.
                        bGeaendert |= bGefunden;
                        continue;
                    }
                    SEintrag& eintrag = pAlt->liste[it->second];
                    if (!bGefunden)
                    {
                        bGefunden = true;
                        pGruppe = eintrag.pLevel;
                        bGeaendert |= i != 0;
                    }
                    else if (!GleicheLevelRecords(eintrag.pLevel, pGruppe))
                        bGeaendert = TRUE;
                    // Taken out of the old entries: its key and record are let go.
                    eintrag = SEintrag{};
                    // Only the index shrinks. The emptied slot stays in the list, so the places of
                    // the remaining keys still hold, and what is left in the index at the end are
                    // the keys nobody claimed.
                    pAlt->index.erase(it);
                }
                if (bGefunden)
                    SetLevelData(KennungsObjekteVon(*pKennung), pGruppe);
            }
        },
        "CTraegerMap::Neugruppieren");
    return bGeaendert || !pAlt->index.empty();
}

BOOL CTraegerMap::Leeren(BOOL bStandardBehalten)
{
    // Taken before the reset, which brings the count to 0. A default that is kept does not count
    // as removed.
    BOOL bEntfernt = GetAnzahlEintraege() > 0;
    m_pEintraege.reset();
    if (!bStandardBehalten && m_pStandard)
    {
        m_pStandard = nullptr;
        bEntfernt = TRUE;
    }
    return bEntfernt;
}

void CTraegerMap::Serialize(CArchive& ar)
{
    CLevelMap::Serialize(ar);
    SerializeVersion(ar, kTraegerMapVersion, kTraegerMapVersion);
    if (ar.IsStoring())
    {
        ar << m_pStandard;
        // Entries without a record are counted and written too, because they hide the default and
        // so differ from missing ones.
        ar << static_cast<DWORD>(GetAnzahlEintraege());
        if (m_pEintraege)
            for (const SEintrag& eintrag : m_pEintraege->liste)
                ar << eintrag.pSchluessel << eintrag.pLevel;
        return;
    }
    CRefPointer<CLevelData> pStandard;
    ar >> pStandard;
    // The default is the map's own, even where the file names a record shared with an entry.
    m_pStandard = pStandard ? new CLevelData(*pStandard) : nullptr;
    DWORD dwAnzahl = 0;
    ar >> dwAnzahl;
    // Each entry takes at least two object tags.
    ar.CheckCountFits(dwAnzahl, 2 * sizeof(WORD));
    for (DWORD n = 0; n < dwAnzahl; ++n)
    {
        CRefPointer<CKennungsObject> pSchluessel;
        CRefPointer<CLevelData> pLevel;
        ar >> pSchluessel >> pLevel;
        // SetLevelData would pass over a null key silently and lose the entry, so the read is
        // stopped instead.
        if (!pSchluessel)
            AfxThrowArchiveException(CArchiveException::badIndex);
        // A key named twice ends as one entry with the later record.
        SetLevelData(pSchluessel, pLevel);
    }
}
