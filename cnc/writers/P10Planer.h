// The orientation planner of the P8/P10 converter. The machine feeds a member lying in one of four
// positions a quarter turn apart (orientation 1 as the member lies, 2 to 4 each turned once more
// about its axis) and can turn it between passes. In orientation o a description of side s lies on
// face wrap(|s| + o - 1), one of side 0 on face o; face 1 is the top, 2 the front, 3 the bottom, 4
// the back.
//
// The planner distributes the descriptions over the four orientations' six columns (faces 1 to 4,
// near end, far end; Verteile), checks each in each orientation against the machine's tools, which
// gives it possible or not and a weight (Pruefe), and builds the processing matrix of the results.
// Of the 64 candidate sequences of orientations (the singles, pairs, triples and the 24 orders of all
// four, in the order of the member's scheme: 2 for a member wider than high, 1 for a collar beam,
// 0 otherwise) the one is chosen that makes every description that any fitting orientation can
// make, with the fewest orientations, then the greatest weight, then the lowest number. Its
// orientations become slots, ordered by a score (which orientation, and what the slot holds); the
// output is the first slot's descriptions, then for each further slot a turn and its descriptions,
// the sides restated as the machine sees them (Plane). Ordne puts the hip and valley cuts and the
// planings at the end.
//
// What cannot be made is told (Verworfen): a description that no chosen orientation makes, a hip
// or valley cut beyond the two written. Every slot with an orientation is written, a fourth after a
// third turn.
#pragma once

#include "platform/base/String.h"

#include <array>
#include <functional>
#include <memory>
#include <vector>

class Beschreibung;
struct P10Einstellung;
struct SP10Stab;

// One cell: the description and what its check in the orientation gave.
struct CBearbeitung_Info
{
    Beschreibung* pBeschreibung = nullptr;
    int nMoeglich = 0;
    int nGewicht = 0;
    // The slot that took the description, 0 until planned.
    int nSlot = 0;
};

// The cells of one orientation, by description number from 1 (0 is empty).
using CBearbeitungsZeile = std::vector<CBearbeitung_Info>;

class CBearbeitungsMatrix
{
public:
    // A candidate: up to four orientations.
    using Kandidat = std::vector<int>;

    CBearbeitungsMatrix(const P10Einstellung& einstellung, const SP10Stab& stab,
                        const std::array<std::vector<int>, 5>& spalten);

    int GetAnzahl() const { return static_cast<int>(m_Zeilen[1].size()) - 1; }
    CBearbeitung_Info& Zelle(int nOrientierung, int k) { return m_Zeilen[nOrientierung][k]; }
    // The member's height in the orientation is within what the machine works.
    BOOL HoeheFrei(int nOrientierung) const;
    // Whether description k is made in the candidate, and in which of its orientations best.
    BOOL BesteOrientierung(int k, const Kandidat& kandidat, int& nBeste);
    // The candidate's number (1 to 64) in the scheme.
    static Kandidat GetKandidat(int nSchema, int nNummer);
    // The best candidate: 0 when none makes everything that can be made.
    int BesterKandidat(int nSchema);

private:
    const P10Einstellung& m_Einstellung;
    const SP10Stab& m_Stab;
    std::array<CBearbeitungsZeile, 5> m_Zeilen;
    BOOL m_bWendeautomat;
};

class CP10Planer
{
public:
    using Melder = std::function<void(UINT nId, const Beschreibung&)>;

    CP10Planer(const P10Einstellung& einstellung, SP10Stab& stab, Melder verworfen);

    // The member's descriptions distributed, checked and planned.
    void Plane();
    // The output in the order to write; the height and width of the first planned orientation.
    std::vector<std::unique_ptr<Beschreibung>> Ordne();
    double GetHoehe() const { return m_dHoehe; }
    double GetBreite() const { return m_dBreite; }

    // The description's check in the orientation: its possible and weight entries.
    void Pruefe(Beschreibung& b, int nOrientierung) const;

private:
    void Verteile(std::size_t k);
    int Flaeche(const Beschreibung& b, int nOrientierung) const;
    double Hoehe(int nOrientierung) const;

    const P10Einstellung& m_Einstellung;
    SP10Stab& m_Stab;
    Melder m_Verworfen;
    // The column (1 to 6, 0 none) of each description in each orientation.
    std::array<std::vector<int>, 5> m_Spalten;
    std::vector<std::unique_ptr<Beschreibung>> m_Ausgabe;
    double m_dHoehe = 0.0;
    double m_dBreite = 0.0;
};
