// CPaintListe: a drawing's display list as a screen paint walks it. A plan's display list is
// mostly edges, each an object of its own whose paint asks the same status and pen questions along
// its owner chain every time; the list answers them once and keeps the edges in runs that share
// one pen, in one flat array. A repaint then selects each run's pen once and reads, maps and draws
// its lines; every other object paints itself in its place in the order. The ends are read from
// the edges at every paint, so that points moved in place show.
//
// It is made from the display list when the screen first paints it and holds while the display
// list stays and no object's status, pen, layer or owner changes (CGraphObj::GetDarstellungsStand);
// the drawing drops it whenever it changes its display list. Not for printers, whose pens and
// lines follow the printer's rules object by object.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

class CArbeitsBereich;
class CDC;
class CGraphObj;
class CGraphObjArray;
class CKante;

class CPaintListe
{
public:
    // The display list as the area paints it; the list must outlive this one unchanged.
    CPaintListe(const CGraphObjArray& anzeige, const CArbeitsBereich& bereich);

    // Whether it still shows the display list it was made from in the area.
    bool IstAktuell(const CArbeitsBereich& bereich) const;
    // Paints the switched-off objects (STATUS_AUS) or the others, in the display list's order,
    // exactly as each object's own paint does with the pens of one run of painting (CStiftFolge).
    void Paint(const CArbeitsBereich& bereich, CDC* pDC, bool bAusgeschaltete) const;

private:
    // Either a run of edges drawn with the pen of its first, from the end of the run before to
    // nEnde in m_Kanten, or one object that paints itself (nEnde that of the run before).
    struct SLauf
    {
        const CGraphObj* pObjekt;
        bool bLinien;
        std::uint32_t nEnde;
    };
    // An edge that paints as a line: a model edge, or a graphic edge that shows one.
    struct SKante
    {
        const CGraphObj* pObjekt;
        bool bGrafisch;
    };
    static const CKante* KanteVon(const SKante& kante);
    void Fuege(std::size_t nDurchgang, const CGraphObj& objekt);
    // Draws the run's edges with the pen selected.
    static void ZeichneKanten(const CArbeitsBereich& bereich, CDC* pDC, const SKante* pKanten, std::size_t n);

    const CArbeitsBereich* m_pBereich;
    std::uint64_t m_nStand;
    // The switched-off objects' runs, then the others'.
    std::array<std::vector<SLauf>, 2> m_Laeufe;
    // Both passes' edges, each run's in one stretch.
    std::array<std::vector<SKante>, 2> m_Kanten;
};
