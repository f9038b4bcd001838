// CGesbeBuffer: the change buffer of the building computation. The marks live in the objects (the
// marked flag of CDialogTarget); the buffer counts them by kind, so that a run knows whether there
// is anything to do. An object is counted once; marking it again after the counts were cleared
// raises its kind's count to 1 (ground plans excepted), so marked objects are never forgotten.
// For one member kind at a time it selects the marked positions or divisions of that kind and
// builds the carrier-plane sets they lie on; selections and sets last for that kind only.
#pragma once

#include "core/FeldPtr.h"
#include "model/computation/sets/GesbeFla.h"
#include "model/positions/BasePosition.h"

#include <initializer_list>

class CBodenPlatten;
class CDialogTarget;
class CFachwerkLage;
class CGesbeLuegenBalken;
class CTeilung;
class CWandPlatten;

class CGesbeBuffer
{
public:
    CGesbeBuffer();
    ~CGesbeBuffer();
    CGesbeBuffer(const CGesbeBuffer&) = delete;
    CGesbeBuffer& operator=(const CGesbeBuffer&) = delete;

    void MarkiereGeaendert(CDialogTarget& objekt) { Markiere(objekt, m_nGeaendert); }
    void MarkiereBerechnen(CDialogTarget& objekt) { Markiere(objekt, m_nBerechnen); }
    void MarkiereSchicht(CDialogTarget& objekt) { Markiere(objekt, m_nSchichten); }
    void MarkiereHausGrund(CDialogTarget& hausGrund);

    // Every division (for recomputation) or position (as changed) of the kind whose carrier plane
    // has the identity object of the given plane; nothing when that plane has none. Positions of
    // several kinds are marked kind by kind, from one walk over the store.
    void MarkiereTeilungen(const CTraegerFlaeche* pFlaeche, UINT nBez);
    void MarkierePositionen(const CTraegerFlaeche* pFlaeche, std::initializer_list<UINT> arten);
    // The same for the infill positions of exactly that class, as changed.
    void MarkiereGefachPositionen(const CTraegerFlaeche* pFlaeche, UINT nBez);

    // The object goes: it leaves its selection, and a marked position or division its count (a
    // layer counts nothing).
    void EntfernePosition(CBasePosition& position);
    void EntferneTeilung(CTeilung& teilung);
    void EntferneLage(CFachwerkLage& lage);

    BOOL IsLeer() const;
    // The counts of changed objects, objects to recompute and ground plans; layer objects keep theirs.
    void LoescheZaehler() { m_nGeaendert = m_nBerechnen = m_nHausGruende = 0; }
    void LoescheSchichtZaehler() { m_nSchichten = 0; }
    void LoescheAlleZaehler()
    {
        LoescheZaehler();
        m_nSchichten = 0;
    }

    int GetGeaendertAnzahl() const { return m_nGeaendert; }
    int GetBerechnenAnzahl() const { return m_nBerechnen; }
    int GetHausGrundAnzahl() const { return m_nHausGruende; }
    int GetSchichtAnzahl() const { return m_nSchichten; }

    // ---- Selections of one member kind ----
    // Each empties its selection first with bLeeren. From a candidate list every candidate of the
    // kind is taken, marked or not; without one the store is scanned for marked objects of the
    // class and its subclasses. Positions need a carrier plane with an identity object, edge
    // positions excepted.
    Feld_Ptr<CBasePosition>& WaehleFlaechenPositionen(const Feld_Ptr<CBasePosition>* pKandidaten, UINT nBez,
                                                      BOOL bLeeren);
    Feld_Ptr<CBasePosition>& WaehleKantenPositionen(const Feld_Ptr<CBasePosition>* pKandidaten, UINT nBez,
                                                    BOOL bLeeren);
    Feld_Ptr<CBasePosition>& WaehleGefachPositionen(const Feld_Ptr<CBasePosition>* pKandidaten, UINT nBez,
                                                    BOOL bLeeren);
    Feld_Ptr<CBasePosition>& WaehleTeilungsPositionen(const Feld_Ptr<CBasePosition>* pKandidaten, UINT nBez,
                                                      BOOL bLeeren);
    // A division is taken without carrier plane or with one that has an identity object. A marked
    // division found by the scan whose plane lost its identity is deleted, and the deletion noted
    // as a failure of the run; a candidate of that sort is only left out.
    Feld_Ptr<CTeilung>& WaehleTeilungen(const Feld_Ptr<CTeilung>* pKandidaten, UINT nBez, BOOL bLeeren);
    // Timber-frame layers of exactly that class, on a carrier plane with an identity object.
    Feld_Ptr<CFachwerkLage>& WaehleFachwerkLagen(const Feld_Ptr<CFachwerkLage>* pKandidaten, UINT nBez,
                                                BOOL bLeeren);
    Feld_Ptr<CBasePosition>& GetPositionen() { return m_Positionen; }

    // The store's marked wall or floor panels (exactly those classes) are appended; a floor panel
    // already in the array is not added again.
    void SammleWandPlatten(Feld_Ptr<CWandPlatten>& platten) const;
    void SammleBodenPlatten(Feld_Ptr<CBodenPlatten>& platten) const;

    // One set per identity object of the selection's carrier planes (positions, then divisions,
    // then timber-frame layers, each last to first), made for the stage; with bLeeren the earlier sets go first. The buffer
    // owns the sets.
    Feld_Ptr<CGesbeFla>& ErzeugeFlaechenSets(DWORD dwStufe, BOOL bLeeren, CGesbeLuegenBalken& fortschritt);
    Feld_Ptr<CGesbeFla>& GetFlaechenSets() { return m_Sets; }

    // Empties the selections and deletes the sets, last first; counts and marks stay.
    void Reset();

private:
    static void Markiere(CDialogTarget& objekt, int& nZaehler);
    void LoescheSets();

    int m_nGeaendert = 0;
    int m_nBerechnen = 0;
    int m_nHausGruende = 0;
    int m_nSchichten = 0;
    Feld_Ptr<CBasePosition> m_Positionen;
    Feld_Ptr<CTeilung> m_Teilungen;
    Feld_Ptr<CFachwerkLage> m_Lagen;
    Feld_Ptr<CGesbeFla> m_Sets;
};
