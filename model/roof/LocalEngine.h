// CLocalEngine: re-intersects a strip of an assembled roof body along a run of its eaves edges. The
// faces along the run, a closing face at each end of the run and vertical faces standing for the
// walls behind it form a ring; their boundary lines rise from the eaves like a straight skeleton,
// and wherever two neighbouring lines meet, the face between them closes and the hip, valley or
// ridge edges up to the meeting point are made.
//
// The eaves chain runs with the roof on its left in plan: each eaves edge runs along the outline
// of its roof face (outlines run counter-clockwise about the face normal).
#pragma once

#include "core/RefObjectArray.h"
#include "geometry/Kante.h"
#include "geometry/ObjKante.h"
#include "model/roof/DachFlaeche.h"

#include <memory>
#include <utility>

class CFlaeche;

// One face of the ring with its boundary line towards its left neighbour and its events.
class CLocalKnoten
{
public:
    // Flag bits: the chosen event (1 left, 2 right, 7 both the same point), the events computed, and
    // the line coinciding with that of the neighbour on either side.
    enum : unsigned
    {
        WahlLinks = 1,
        WahlRechts = 2,
        WahlMaske = 7,
        LinksBerechnet = 0x08,
        RechtsBerechnet = 0x10,
        LinksGleich = 0x20,
        RechtsGleich = 0x40
    };
    // Line results against the left neighbour.
    enum Linienergebnis
    {
        Offen = -1,
        Schnitt = 0,
        Koplanar = 1,
        Parallel = 2
    };

    // Inserted to the right of the neighbour (null: a ring of one); a start point is taken from the
    // face's point set.
    CLocalKnoten(CLocalKnoten* pNachbar, CDachFlaeche* pFlaeche, const CPunkt* pPunkt);
    CLocalKnoten(const CLocalKnoten&) = delete;
    CLocalKnoten& operator=(const CLocalKnoten&) = delete;
    // Unlinks the entry; its right neighbour starts afresh against its new left neighbour.
    ~CLocalKnoten();

    // Clears the chosen event and with bit 1 the left side, with bit 2 the right side; 7 also
    // resets the facing sides of the neighbours and drops the line.
    void Reset(unsigned nBits);

    // An engine-made face standing for a face beyond the run.
    bool IstHilfsFlaeche() const { return m_pFlaeche->IstOhneKanten(); }
    // The line where the face meets the left neighbour's; computed on first use.
    int Linie();
    const CKante* GetLinie() const { return m_pLinie.get(); }
    // Closed on a side: its line coincides with the neighbour's there and no event was found.
    bool IstGeschlossen() const;
    // The chosen event point; null when none.
    CObjPunkt* GetGewaehltesEreignis() const;
    // Where the boundary line starts at the current front; set from the face's point set.
    void SetPunkt(const CPunkt& punkt);

    unsigned m_nFlags = 0;
    CRefPointer<CDachFlaeche> m_pFlaeche;
    CPunktRef m_pPunkt;
    CPunktRef m_pRechtsEreignis;
    CPunktRef m_pLinksEreignis;
    CLocalKnoten* m_pLinks = this;
    CLocalKnoten* m_pRechts = this;

private:
    std::unique_ptr<CKante> m_pLinie;
    int m_nLinie = Offen;
};

class CLocalEngine
{
public:
    // The run of nLaenge eaves edges of the chain from nStart (taken modulo the chain's length).
    // A run that does not fit, whose ends cannot be closed or whose neighbouring faces are parallel
    // without meeting leaves the engine empty; nothing is thrown.
    CLocalEngine(int nStart, int nLaenge, const CObjKanteArray& kette);
    CLocalEngine(const CLocalEngine&) = delete;
    CLocalEngine& operator=(const CLocalEngine&) = delete;
    // Deletes the ring (and with it the engine's own faces) and the footprint.
    ~CLocalEngine();

    // Closes faces event by event (with bWiederholen until the ring is used up) and hands out the new
    // edges and the outlined faces that received them. 1 when the last pass closed the ring at an
    // event, 0 when it found none.
    int Run(CRefObjectArray<CDachFlaeche>& flaechen, CObjKanteArray& kanten, int bWiederholen);

    int GetAnzahl() const { return m_nAnzahl; }

private:
    CLocalKnoten* Einfuegen(CDachFlaeche* pFlaeche, const CPunkt* pPunkt);
    void Loeschen(CLocalKnoten* pKnoten);
    void Leeren();

    bool BaueRing(int nStart, int nLaenge, const CObjKanteArray& kette);
    // The closing face at the end of the run (edge c) with the edge beyond it (o).
    bool Abschliessen(const CObjKante& c, const CObjKante& o);
    void BereiteLinienVor();
    void Startpunkt(CLocalKnoten& knoten);
    void BaueGrundriss(int nStart, int nLaenge, const CObjKanteArray& kette);
    bool ImGrundriss(const CPunkt& p) const;

    // Events of the pair (pL, its right neighbour); whether they were computed afresh.
    bool PaarEreignisse(CLocalKnoten& L, bool bErzwingen);
    void WaehleEreignis(CLocalKnoten& knoten, bool bWeitergeben);
    std::pair<CLocalKnoten*, CLocalKnoten*> NaechstesEreignis();
    void SchliesseAm(CLocalKnoten* p, CLocalKnoten* q);
    void ErzeugeKante(CObjPunkt* pA, CObjPunkt* pB, CDachFlaeche& links, CDachFlaeche& rechts);
    // An auxiliary face through the point with the given slope and level-line azimuth.
    CRefPointer<CDachFlaeche> HilfsFlaeche(const CPunkt& punkt, double dNeigung, double dAzimut) const;

    CRefObjectArray<CFlaeche> m_Bereiche;
    CRefObjectArray<CDachFlaeche>* m_pFlaechen = nullptr;
    CObjKanteArray* m_pKanten = nullptr;
    CLocalKnoten* m_pKopf = nullptr;
    int m_nAnzahl = 0;
    // The height of the run's eaves, where the boundary lines start.
    double m_dTraufHoehe = 0.0;
    // The point/edge set of the run's faces, on which the engine's faces and edges are made.
    CRefPointer<CGeoSet> m_pSet;
};
