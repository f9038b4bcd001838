// The picks of the layer edit sheet. CTraegerFlaechenWahl picks identity groups of a carrier body's
// roof planes (a course to edit, the planes of a roof build-up): every face of an offered group is a
// candidate, picked together with the group's other faces. CPfannenKantenWahl is the sheet's edge
// picker: it runs beside the sheet's commands, offers the current course's tile edges and writes
// the edge picked last into the sheet's slot.
#pragma once

#include "model/carriers/TraegerKennung.h"
#include "model/rooflayers/PfannenKante.h"
#include "sheets/tools/WZAuswahl.h"

#include <vector>

class CSchichtEdit;
class CTraegerMultiPlane;

class CTraegerFlaechenWahl : public CWZFlaechenAuswahl<CTraegerKennung>
{
public:
    // The pens of the candidates: the roof build-up's picks, and the course pick.
    static constexpr WORD kStiftDachaufbau = 5;
    static constexpr WORD kStiftLage = 44;

    // The groups of the body whose first face is a roof carrier plane and no side plane of a curved
    // dormer, the dormers' own planes first, on the sheet's active area. On a layer edit sheet in
    // the course mode the course is left first. The flag is the caller's mark of the body kind
    // (1 the tile layer).
    CTraegerFlaechenWahl(UINT nToolId, CArbeitsBlatt* pBlatt, CTraegerMultiPlane* pKoerper, int nFlag);

    // The first face of each picked group, in pick order.
    std::vector<CTraegerFlaeche*> GetGewaehlteFlaechen();
    int GetFlag() const { return m_nFlag; }

private:
    int m_nFlag;
};

class CPfannenKantenWahl : public CWZKantenAuswahl<CPfannenKante>
{
public:
    explicit CPfannenKantenWahl(CSchichtEdit* pBlatt);

    // The candidates and the pick cleared.
    void Zuruecksetzen();
    // The current course's tile edges become the candidates; the edge picked goes into the slot.
    void SetzeKanten(CPtr<CPfannenKante>* pErgebnis);
    // A pick changed the selection: the slot and the sheet follow.
    void Gewaehlt(CGraphObj* pObjekt, int nGewaehlt);
    // The context menu of the tile edges.
    int GetContextMenu(const CPunkt2D& p, WORD& nMenuId) override;

private:
    CSchichtEdit* m_pSchichtBlatt;
    CPtr<CPfannenKante>* m_pErgebnis = nullptr;
};
