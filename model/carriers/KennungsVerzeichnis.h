// CKennungsVerzeichnis: a carrier body's index from each source to the first identification with
// faces in the body's list that holds it, as the walk down the list finds it. It is built anew at
// the first query after the list changed (its change count) or after any identification's sources
// or faces did (the count of assignments, CZuordnungsStand), so that it never answers from before.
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
