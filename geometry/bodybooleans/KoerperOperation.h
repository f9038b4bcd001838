// CKoerperOperation: difference and intersection of closed bodies bounded by planes, with the
// assignment of every result face to the input faces it lies in.
//
// Inside the result lies every point with X and not Y (difference) or X and Y (intersection), where
// X holds inside some body of set 1 and no body of set 2, Y inside some body of set 3 and no body of
// set 4. The bodies are swept along z: every height where a cross-section can change its shape is an
// event height, the cross-sections are combined by the planar booleans in the middle of every slab
// between two of them, and the result body is built from the side pieces of the slabs and the caps
// at the event heights. The object is short-lived: built with its operands, asked once, read, gone.
#pragma once

#include "core/RefObjectArray.h"
#include "geometry/areas/RingFlaechen.h"
#include "geometry/bodybooleans/FlaechenZuordnung.h"
#include "geometry/solids/MultiPlane.h"

#include <functional>
#include <memory>
#include <vector>

class CInfoKante;
struct SchichtErgebnis;
struct PolygonFlaeche;
struct SchichtSegment;

using CKoerperArray = CRefObjectArray<CMultiPlane>;

// Called with the slab's index (from 0) and the attempt's number (from 1) at the start of every
// attempt of a slab's planar boolean; an exception it throws fails that attempt. Lets tests reach
// the retries; empty in the product.
void SetSchichtVersuchsHaken(std::function<void(int nSchicht, int nVersuch)> haken);

class CKoerperOperation
{
public:
    enum Art
    {
        Keine = 0,
        Differenz = 1,
        Schnittmenge = 2
    };
    static constexpr int AnzahlSets = 4;
    // Status of a slab whose planar boolean failed on every attempt.
    static constexpr int SchichtFehlgeschlagen = 88;

    // Copies of the four sets (null for an empty one), pruned by their boxes.
    CKoerperOperation(const CKoerperArray* pSet1, const CKoerperArray* pSet2, const CKoerperArray* pSet3,
                      const CKoerperArray* pSet4);
    // Body 1 worked on by body 3; either may be null.
    CKoerperOperation(CMultiPlane* pKoerper1, CMultiPlane* pKoerper3);
    CKoerperOperation(const CKoerperOperation&) = delete;
    CKoerperOperation& operator=(const CKoerperOperation&) = delete;
    virtual ~CKoerperOperation();

    // Whether some body of set 1 can touch another body at all.
    BOOL HatUeberschneidung() const { return m_nAnzahl[0] > 0; }
    // The difference X and not Y into out (a copy of the result bodies); returns out.
    CKoerperArray& GetErgebnis(CKoerperArray& out);
    // The intersection X and Y into out; returns out.
    CKoerperArray& GetSchnittmenge(CKoerperArray& out);

    // Merge coplanar result faces; set it before asking for the result.
    bool m_bVereinigen = false;
    // Result face → the input faces it lies in.
    dictFlaechenZuordnung m_dictFlaechenZuordnung;

    // ---- Loops and closing (KantenZuege.cpp), also used by the multi-plane cut ----
    // Chains the edges into closed loops of at least three edges; the list is consumed. With
    // bHorizontal each loop starts at the list's first edge and a horizontal edge may be turned
    // round to continue it; without, a loop starts at an edge that is not horizontal. A chain of
    // three or more that finds no way back to its start throws the construction failure
    // IDS_KONSTRUKTION_KOERPERSCHNITT: the edges came from faces that do not enclose a body.
    static void BildeKantenzuege(CObjKanteArray& kanten, std::vector<CObjKanteArray>& zuege,
                                 const CPunkt& normale, bool bHorizontal);
    // The edges chained into loops as above (with bHorizontal), each as the ring of its corners:
    // along its edges, or with bGegen against them, for faces that take the edges' free sides.
    static std::vector<CRing> BildeRinge(CObjKanteArray& kanten, const CPunkt& normale, bool bGegen);
    // The edge of the list that continues aktuell, taken out of the list; null when none does. Gaps up
    // to 25 eps are bridged, the two ends moved onto the lines' meeting point; among several the
    // sharpest turn to the right about the normal wins.
    static CRefPointer<CObjKante> NaechsteKante(CObjKanteArray& kanten, CObjKante& aktuell,
                                                const CPunkt& normale, bool bHorizontal);
    // Closes the body's open boundary with faces in the plane, made like the template face when one
    // is given.
    static void SchliesseKoerper(CMultiPlane& koerper, const CEbene* pEbene, CFlaeche* pVorlage);

    // Read access for callers and tests.
    const std::vector<double>& GetHoehen() const { return m_hoehen; }
    const CKoerperArray& GetSet(int nSet) const { return *m_sets[nSet]; }
    int GetAnzahl(int nSet) const { return m_nAnzahl[nSet]; }

private:
    void Initialisiere(const CKoerperArray* const (&sets)[AnzahlSets]);
    void SortiereKoerperAus();
    void SchliesseOperanden();
    void Berechne(Art art);
    // Under "/KOERPERSCHNITT" the faces of the operands left after pruning and of the result are
    // copied into the project store.
    void KopiereEingabeflaechen() const;
    void KopiereErgebnisflaechen() const;

    // ---- Slab sweep (KoerperOperationSchichten.cpp) ----
    void BerechneHoehen();
    void HoeheEinfuegen(double z);
    // The heights where faces f and g of two bodies meet; a line along which they meet also gives
    // the heights where it pierces the faces of the third bodies.
    void FlaechenpaarHoehen(CFlaeche& f, CFlaeche& g, const std::vector<CMultiPlane*>& dritte);
    void DurchstossHoehen(const CKante& segment, const std::vector<CMultiPlane*>& dritte);
    void BerechneMitten();
    void BeschraenkeHoehen();
    void BerechneSchichten();
    void Schichtschnitt(int nSet, std::vector<std::vector<SchichtSegment>>& schichten);
    int SchichtBoolesch(SchichtErgebnis& ergebnis, const std::vector<SchichtSegment>* (&listen)[AnzahlSets],
                        double dHoehe, int nSchicht);
    void EntferneFehlgeschlageneSchichten();

    // ---- Result body (KoerperOperationAufbau.cpp) ----
    void ErzeugeSeitenflaechen(std::vector<PolygonFlaeche>& flaechen) const;
    void ErzeugeDeckflaechen(std::vector<PolygonFlaeche>& flaechen) const;
    void VereinigeKoplanareFlaechen(std::vector<PolygonFlaeche>& flaechen) const;
    void BaueKoerper(CMultiPlane& koerper, const std::vector<PolygonFlaeche>& flaechen);
    void Abschliessen(CMultiPlane* pKoerper);
    FlaechenListe FlaechenInEbene(const CEbene& ebene) const;

    Art m_nArt = Keine;
    CMultiPlane* m_pReferenz = nullptr;
    std::unique_ptr<CKoerperArray> m_sets[AnzahlSets];
    int m_nAnzahl[AnzahlSets] = {};
    // Bodies of set 1 whose boxes meet no other body; the difference hands them on unchanged.
    CKoerperArray m_unberuehrt{1};
    CKoerperArray m_ergebnis{1};
    std::vector<double> m_hoehen;
    std::vector<double> m_mitten;
    std::vector<SchichtErgebnis> m_schichten;
};
