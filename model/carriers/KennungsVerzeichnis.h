// A carrier body's indexes from a source to an identification of its list, each standing for a walk
// down the list. Each is built anew at the first query after the list changed (its change count)
// or after any identification's sources or faces did (the count of assignments, CZuordnungsStand),
// so that it never answers from before.
//
// CKennungsVerzeichnis: from each source to the first identification with faces that holds it.
// CErsteQuellen: from each source to the first identification whose first source it is, as a new
// face's identification is merged with it. A round building's roof hands its faces over one by
// one, each with an identification of its own: the index follows what the handover itself changes
// (the new identification, the merge), so that it is not built anew for each face.
#pragma once

#include "core/RefObjectList.h"

#include <cstdint>
#include <unordered_map>

class CKennungsObject;
class CTraegerKennung;

class CKennungsVerzeichnis
{
public:
    CTraegerKennung* Finde(const CRefObjectList<CTraegerKennung>& kennungen, const CKennungsObject* pQuelle);
    // How often it was built: a test sees in it which queries walked the list.
    int GetAnzahlAufbauten() const { return m_nAufbauten; }

private:
    bool IstAktuell(const CRefObjectList<CTraegerKennung>& kennungen) const;
    void Aufbauen(const CRefObjectList<CTraegerKennung>& kennungen);

    std::unordered_map<const CKennungsObject*, CTraegerKennung*> m_Erste;
    const CRefObjectList<CTraegerKennung>* m_pListe = nullptr;
    std::uint64_t m_nListenStand = 0;
    std::uint64_t m_nZuordnungsStand = 0;
    int m_nAufbauten = 0;
};

class CErsteQuellen
{
public:
    // Makes the index current with the list as it stands, before a new identification joins it.
    void Auffrischen(const CRefObjectList<CTraegerKennung>& kennungen);
    // The first identification of the list as it stood then whose first source this is; null for
    // none. Raises nothing, and answers nothing when the index could not be built.
    CTraegerKennung* Finde(const CKennungsObject* pErste) const;
    // Whether the index could answer: without room it leaves every question to the walk.
    bool IstBereit() const { return m_pListe != nullptr; }
    // The new identification, whose first source no other had, stays in the list.
    void Aufgenommen(const CRefObjectList<CTraegerKennung>& kennungen, CTraegerKennung& neu);
    // The new identification left the list again without sources.
    void Entlassen(const CRefObjectList<CTraegerKennung>& kennungen);
    // The new identification went into the one found, which must keep its first source.
    void Vereinigt(const CRefObjectList<CTraegerKennung>& kennungen, const CTraegerKennung& vorhanden,
                   const CKennungsObject* pErste);
    // The handover of the face is done: what followed the merge changed faces, not sources, so that
    // the index takes the count of assignments as it stands, unless the list changed meanwhile.
    void Abschliessen(const CRefObjectList<CTraegerKennung>& kennungen);
    // How often it was built: a test sees in it which handovers walked the list.
    int GetAnzahlAufbauten() const { return m_nAufbauten; }

private:
    void Verwerfen() noexcept;

    std::unordered_map<const CKennungsObject*, CTraegerKennung*> m_Erste;
    const CRefObjectList<CTraegerKennung>* m_pListe = nullptr;
    std::uint64_t m_nListenStand = 0;
    std::uint64_t m_nZuordnungsStand = 0;
    int m_nAufbauten = 0;
};
