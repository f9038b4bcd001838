// The free 2D point picks: a fixed number of clicked sheet positions, without snapping, candidates
// or work area. CWZP2DAuswahlBase holds the positions and the count (the rubber-band tools build on
// it); CWZP2DAuswahl guides each click with its own prompt and cursor and draws a rubber band from
// the last position to the cursor.
#pragma once

#include "geometry/Punkt2DList.h"
#include "sheets/tools/WZBase.h"

#include <vector>

class CWZP2DAuswahlBase : public CWZBase
{
public:
    CWZP2DAuswahlBase(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich, CWZCallback* pCallback,
                      WORD wOptionen, WORD wAnzahl);

    // The clicked positions in sheet coordinates, in click order.
    const CPunkt2DList& GetPunkte() const { return m_Punkte; }

protected:
    CPunkt2DList m_Punkte;
    WORD m_wAnzahl;
    short m_nSchritt = 0;
};

class CWZP2DAuswahl : public CWZP2DAuswahlBase
{
public:
    // The rubber band from the last position to the cursor.
    enum Rueckmeldung
    {
        kLinie = 1,
        kLinieFadenkreuz = 4,
        kEckeFadenkreuz = 5
    };

    // One prompt and one cursor per position; the first of each is shown.
    CWZP2DAuswahl(UINT nToolId, CArbeitsBlatt* pBlatt, CWZCallback* pCallback, WORD wAnzahl, const WORD* pPrompts,
                  const WORD* pCursor, int nRueckmeldung, WORD wOptionen);

    // Enter and Space are the sheet's.
    int OnEnter() override { return kNichtBehandelt; }
    int OnSpace() override { return kNichtBehandelt; }
    void UpdateXOR(CDC* pDC) override;
    int OnPktMove(const CPunkt2D& p, const CPunkt2D& vorher, CPunkt2D* pZweiter, UINT nFlags, int nErsteBewegung,
                  CDC* pDC) override;
    int OnPktLDown(const CPunkt2D& p, const CPunkt2D& vorher, UINT nFlags, CDC* pDC) override;
    // Each draws the figure once more (removing it unless a click came between) and tells the callback.
    int End() override;
    int Cancel() override;

private:
    std::vector<WORD> m_Prompts;
    std::vector<WORD> m_Cursor;
    int m_nRueckmeldung;
    CPunkt2D m_Aktuell;
};
