// CTraegerMap: the level map of one layer of the roof build-up, keyed by the identity objects of
// the roof planes of the building's carrier body. A key may map to no record; a key without an
// entry takes the default record. The map holds a reference to each key and each record and owns
// its default; records may be shared by the keys of one plane group.
#pragma once

#include "model/rooflayers/LevelMap.h"

#include <memory>
#include <unordered_map>
#include <vector>

class CKennungsObject;

class CTraegerMap : public CLevelMap
{
    DECLARE_SERIAL(CTraegerMap)
public:
    // No entries, no default, settings 505.
    CTraegerMap();
    // A copy of the record, when one is given, becomes the default.
    CTraegerMap(const CLevelData* pStandard, CLevelMap* pQuelle, int nEinstellung);
    ~CTraegerMap() override;
    CTraegerMap(const CTraegerMap&) = delete;
    CTraegerMap& operator=(const CTraegerMap&) = delete;

    // For a key, whether its record has a level; for none, whether the default or any entry has;
    // otherwise the map below answers.
    BOOL HatVersatz(const CKennungsObject* pSchluessel) const override;
    // None for no key; the entry's record (none included) for a key in the map; else the default.
    const CLevelData* GetLevelData(const CKennungsObject* pSchluessel) const override;

    const CLevelData* GetStandard() const { return m_pStandard; }
    // A copy of the record becomes the default, none deletes it. Whether the default was missing
    // or differed (or, for none, whether there was one).
    BOOL SetStandard(const CLevelData* pStandard);
    // Enters the record (none allowed) for the key. Whether the key's record changed, measured
    // against its entry or, for a new key, the default.
    BOOL SetLevelData(const CKennungsObject* pSchluessel, CLevelData* pLevel);
    // One copy of the template (none for none) for every key; whether any key changed.
    BOOL SetLevelData(const CRefObjectArray<CKennungsObject>& schluessel, const CLevelData* pVorlage);
    // The template for every identity object of a roof carrier plane of the building's carrier
    // body; FALSE for any other plane.
    BOOL SetLevelDataFuer(const CTraegerFlaeche* pFlaeche, const CLevelData* pVorlage);
    // Brings the entries into line with the roof identities of the building's carrier body: each
    // identity's objects share the record of the first of them that had one. Whether an identity's
    // records were not shared, began later than its first object or were incomplete, or whether an
    // entry was left that no roof identity claims.
    BOOL Neugruppieren();
    // Releases every entry and, unless kept, the default. Whether anything went.
    BOOL Leeren(BOOL bStandardBehalten);
    int GetAnzahlEintraege() const { return m_pEintraege ? static_cast<int>(m_pEintraege->liste.size()) : 0; }

    // The map's part, version 1, the default, the entry count, the entries (key, record).
    void Serialize(CArchive& ar) override;

private:
    struct SEintrag
    {
        CRefPointer<CKennungsObject> pSchluessel;
        CRefPointer<CLevelData> pLevel;
    };
    // The entries in the order they were first entered (which the stored form keeps) and their
    // index by key; made at the first entry.
    struct SEintraege
    {
        std::vector<SEintrag> liste;
        std::unordered_map<const CKennungsObject*, std::size_t> index;
    };

    const SEintrag* Finde(const CKennungsObject* pSchluessel) const;

    std::unique_ptr<SEintraege> m_pEintraege;
    CRefPointer<CLevelData> m_pStandard;
};
DECLARE_RUNTIME_CLASS_OF(CTraegerMap)
