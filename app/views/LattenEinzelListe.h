// The lath single list: one entry per lath field of the project's tile layer (a course with a
// layout), each a drawing of the field in plan above the table of its totals. An entry takes 15
// text heights of pen 4 on the page (the drawing 6, a gap of 1, the table 7, a gap of 1), so a page
// holds ⌊(⌊h/u⌋ + 1)/15⌋ entries for a body h high, at least one. Each entry slot of a page is a
// pair of areas, the drawing at index 3 + 2i and the table at 4 + 2i; which entry an area shows
// follows from the current page, so that turning the page rebuilds the drawings. The list is built
// when the sheet is first shown; it writes no HTML (its lines stay empty).
#pragma once

#include "core/RefPointer.h"
#include "sheets/lists/ArbeitsBlattListen.h"

#include <memory>
#include <vector>

class CLagenResult;
class CPfannenLage;
class CPfannenSchicht;

// One entry: the table of a lath field's totals, and the entry after it, which it owns.
class CEinzelAusgabeBlock : public CTabelle
{
public:
    // The table of the result's lines (format "lrc", gap 10, pitch 1, pen 4) for the field. Behind a
    // preceding entry the new one becomes that entry's successor, owned by it, in place of the one
    // it had; without one the caller owns it.
    CEinzelAusgabeBlock(int nArt, const CLagenResult& ergebnis, CPfannenLage* pFeld,
                        CEinzelAusgabeBlock* pVorige);
    int GetArt() const { return m_nArt; }
    // The lath field; null once it is gone from the layer.
    CPfannenLage* GetFeld() const;
    CEinzelAusgabeBlock* GetNaechster() const { return m_pNaechster.get(); }

private:
    int m_nArt;
    CPtr<CPfannenLage> m_pFeld;
    std::unique_ptr<CEinzelAusgabeBlock> m_pNaechster;
};

class CLattenEinzelListe : public CArbeitsBlatt_Listen_Base
{
    DECLARE_DYNCREATE(CLattenEinzelListe)
public:
    enum Ansichtsart
    {
        kKopf = 1800,
        kKoerper = 1801,
        kFuss = 1802
    };
    // The text heights of one entry slot and of its drawing and table.
    static constexpr int kZeilenProEintrag = 15;
    static constexpr int kZeilenIcon = 6;
    static constexpr int kZeilenTabelle = 7;

    CLattenEinzelListe();
    ~CLattenEinzelListe() override;

    int GetBlattArt() const override { return 4; }
    double GetRandbereichBreite() const override { return 0.0; }
    void OnInitialUpdate() override;
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
    void OnDraw(CDC* pDC) override;

    // The entries of the layer's fields that have a layout, in place of those there were; none
    // without a layer.
    void ErzeugeEintraege(CPfannenSchicht* pSchicht);
    // One entry more at the end, of the field's result.
    void HaengeEintragAn(int nArt, const CLagenResult& ergebnis, CPfannenLage* pFeld);
    // The entry slots of a page laid out for the body's height, the pages counted, the sheet
    // rebuilt.
    void LayoutSeiten();
    // Entry n, from 1; null outside 1..entries.
    CEinzelAusgabeBlock* GetEintrag(int n) const;
    // The entry that area k shows on the current page: its number, 0 for none.
    int GetEintragsNummer(int k) const;
    // The same for the area; 0 for an area not on the sheet.
    int GetEintragsNummer(const CArbeitsBereich* pBereich) const;
    int GetEintraege() const { return m_nEintraege; }
    int GetEintraegeProSeite() const { return m_nEintraegeProSeite; }

private:
    std::unique_ptr<CEinzelAusgabeBlock> m_pErsterEintrag;
    // The drawings of the slots' drawing areas, which the areas only point to.
    std::vector<CRefPointer<CArbeitsZeichnung>> m_Icons;
    int m_nEintraege = 0;
    int m_nEintraegeProSeite = 1;
    // The page the drawings were last built for; a print of another page builds them again.
    int m_nIconSeite = 0;
};

// The single list's page drawing: the head and foot lines, and in every table area of an entry
// slot its entry's table centred.
class CLattenEinzelZeichnung : public CZeichnung_Listen_Base
{
public:
    BOOL Paint(const CArbeitsBereich* pBereich, CDC* pDC) override;
};

// The drawing of one lath field in its slot: its tile faces and laths in plan, looking along its
// eaves.
class CLattenEinzelIcon : public CArbeitsZeichnung
{
public:
    BOOL BuildGOArray(const CArbeitsBereich* pBereich) override;
    BOOL GetRect(const CArbeitsBereich* pBereich, CRect2D& rect) override;

private:
    // The field of the entry the area shows; null for none.
    static CPfannenLage* Feld(const CArbeitsBereich* pBereich);
};
