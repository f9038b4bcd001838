// The picks of the layer edit sheet. CTraegerFlaechenWahl picks identity groups of a carrier body's
// roof planes (a course to edit, the planes of a roof build-up): every face of an offered group is a
// candidate, picked together with the group's other faces. CPfannenKantenWahl is the sheet's edge
// picker: it runs beside the sheet's commands, offers the current course's movable tile edges,
// writes the edge picked last into the sheet's slot and, while the mouse rests, shows in its prompt
// what the course measures there.
#pragma once

#include "model/carriers/TraegerKennung.h"
#include "model/rooflayers/PfannenKante.h"
#include "sheets/tools/WZAuswahl.h"

#include <vector>

class CPfannenLage;
class CPunkt;
class CSchichtEdit;

class CTraegerFlaechenWahl : public CWZFlaechenAuswahl<CTraegerKennung>
{
public:
    // The pens of the candidates: the roof build-up's picks, and the course pick.
    static constexpr WORD kStiftDachaufbau = 5;
    static constexpr WORD kStiftLage = 44;

    // The groups from the start on whose first face is a roof carrier plane and no side plane of a
    // curved dormer, on the sheet's active area: the dormers' own groups before the others, each
    // group's faces from the last to the first. On a layer edit sheet in the course mode the course
    // is left first; the sheet is asked to show all (32776), so that every candidate is in sight.
    // The flag is the caller's mark of the body kind (1 the tile layer).
    CTraegerFlaechenWahl(UINT nToolId, CArbeitsBlatt* pBlatt, CTraegerKennung* pStart, int nFlag);

    // The first face of each picked group, in pick order.
    std::vector<CTraegerFlaeche*> GetGewaehlteFlaechen();
    int GetFlag() const { return m_nFlag; }

private:
    int m_nFlag;
};

class CPfannenKantenWahl : public CWZKantenAuswahl<CPfannenKante>
{
public:
    // The pens of the offered edges and of the edge picked.
    static constexpr WORD kStiftKante = 44;
    static constexpr WORD kStiftGewaehlt = 67;
    // What the prompt shows.
    enum EMessung
    {
        kKeine = 0,
        kVerschiebung = 1, // the moves of the picked edge under the mouse
        kLage = 2,         // the course spacing at the mouse
        kPfanne = 3        // the tile row at the mouse
    };

    explicit CPfannenKantenWahl(CSchichtEdit* pBlatt);

    // The candidates and the pick cleared.
    void Zuruecksetzen();
    // The current course's movable tile edges become the candidates, the areas and their outer
    // edges from the last to the first (CPfannenLage::IstKantenKandidat); the edge picked goes into
    // the slot. The slot's edge stays marked when it is among them, else it is cleared. The prompt
    // asks for an edge while there is one. Answers the number of candidates.
    int FuelleKantenKandidaten(CPtr<CPfannenKante>* pAktuell);
    // A pick changed the selection: the slot and the sheet follow.
    void Gewaehlt(CGraphObj* pObjekt, int nGewaehlt);
    // The candidate standing for the edge is marked, every other one unmarked; null clears.
    void MarkiereKante(const CPfannenKante* pKante);
    // The context menu of the tile edges over an offered edge; elsewhere none (0), so that the
    // sheet's own shows.
    int GetContextMenu(const CPunkt2D& p, WORD& nMenuId) override;
    // The candidate under the resting mouse, and the measurement there.
    void SetHover(CGraphObj* pObjekt) override;

    EMessung GetMessung() const { return m_nMessung; }

private:
    // The prompt for the mouse at p over pObjekt; unchanged while what it shows is.
    void Messe(CGraphObj* pObjekt, const CPunkt& p);
    void ZeigeMessung(EMessung nMessung, const CString& text);

    CSchichtEdit* m_pSchichtBlatt;
    CPtr<CPfannenKante>* m_pErgebnis = nullptr;
    EMessung m_nMessung = kKeine;
    // What the prompt shows: two values, the tile row and its two counts.
    double m_dWert1 = 0.0;
    double m_dWert2 = 0.0;
    const void* m_pZeile = nullptr;
    int m_nHalbe = 0;
    int m_nGanze = 0;
    CString m_strBasis;
};
