// Copies of faces kept in the project store for inspection: the faces of every body boolean
// (switch "/KOERPERSCHNITT") and the input and result areas of every attempt of a planar boolean
// (switch "/FLAECHENSCHNITT"). Every copy is a face of face-info edges on a set of its own and
// carries a CMatheInfo that tells what it was a copy of. The application turns the switches on
// from its command line; both are off until it does.
#pragma once

#include "core/RefObjectArray.h"
#include "core/UserInfo.h"
#include "core/store/DataBaseObject.h"
#include "geometry/areas/Flaeche.h"

#include <memory>
#include <vector>

class KantenFlaechenArray;

class CMatheInfo : public CTInfo<int>
{
public:
    enum Wert
    {
        KoerperEingabe = 0,
        KoerperErgebnis = 1,
        FlaechenEingabe = 2,
        FlaechenErgebnis = 3
    };
    CMatheInfo() = default;
    explicit CMatheInfo(int nWert) : CTInfo<int>(nWert) {}
    CInfoBase* Clone() const override { return new CMatheInfo(m_value); }
    CInfoBase* Create() const override { return new CMatheInfo; }
};

// The input and the result areas of one attempt of a planar boolean.
struct CDebugFlaechenSchnitt
{
    CRefObjectArray<CFlaeche> eingaben{1};
    CRefObjectArray<CFlaeche> ergebnisse{1};
    // The input areas, then the result areas.
    void Serialize(CArchive& ar);
};

// The records of the planar booleans, one per attempt; at most one lives in the store.
class CDebugMathMain : public CDataBaseObject
{
    DECLARE_SERIAL(CDebugMathMain)
public:
    const std::vector<std::unique_ptr<CDebugFlaechenSchnitt>>& GetVersuche() const { return m_versuche; }
    // The one in the project store; null when there is none.
    static CDebugMathMain* Finde();
    // Takes the debugging records out of the store: the record object, then every face copy of
    // face-info edges that carries a CMatheInfo.
    static void EntferneAufzeichnungen();
    // The base part, version word 1, the number of records, then each record's two area arrays.
    void Serialize(CArchive& ar) override;

private:
    friend struct DebugFlaechenschnitt;
    std::vector<std::unique_ptr<CDebugFlaechenSchnitt>> m_versuche;
};
DECLARE_RUNTIME_CLASS_OF(CDebugMathMain)

// "/KOERPERSCHNITT": a stored copy of every input and result face of the body booleans.
struct DebugKoerperschnitt
{
    static bool IsAn();
    static void Setze(bool bAn);
    // Stores a copy of the face with the value (CMatheInfo::KoerperEingabe or KoerperErgebnis).
    static void Kopiere(const CFlaeche& flaeche, int nWert);
};

// "/FLAECHENSCHNITT": a record of every attempt of a planar boolean, its areas copied.
struct DebugFlaechenschnitt
{
    static bool IsAn();
    static void Setze(bool bAn);
    // A new record for the attempt being prepared, in the store's record object (made on first need).
    static void NeuerVersuch();
    // The areas of one input set, into the newest record.
    static void Eingaben(const CRefObjectArray<CFlaeche>& flaechen);
    // The faces an attempt gave, into the newest record.
    static void Ergebnisse(const KantenFlaechenArray& ergebnis);
};
