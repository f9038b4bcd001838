// The joist-layer list: one block for each floor whose joist layer has an area, the storey's plan
// with the layer as an icon above four lines (the storey's name, the floor's number, the layer's
// area and its joist direction). Rows are text heights u of pen 4; a page holds r = ⌊body / u⌋ rows,
// at least one. A block with an icon takes 7 rows for it, one without 3, then its lines and one
// empty row; no block starts in the last 10 rows of a page, it moves to the next. The table is
// filled once, with these moves, so that each icon stands beside its block's rows; an icon area is
// painted only on its block's page. The list is built when the sheet is first shown.
#pragma once

#include "core/RefPointer.h"
#include "drawings/kinds/Zeichnung3DDraufIcon.h"
#include "sheets/lists/ArbeitsBlattListen.h"

#include <vector>

class CBauvorhaben;
class CBoden;
class CTraegerMultiPlane;

class CBlattBalkenlagenListe : public CArbeitsBlatt_Listen_Base
{
    DECLARE_DYNCREATE(CBlattBalkenlagenListe)
public:
    enum Ansichtsart
    {
        kKopf = 1950,
        kKoerper = 1951,
        kFuss = 1952,
        kIcon = 1901
    };
    static constexpr int kLeerzeilen = 8;
    static constexpr int kZeilenMitIcon = 7;
    static constexpr int kZeilenOhneIcon = 3;
    static constexpr int kIconHoehe = 6;
    // The rows at a page's end in which no block starts.
    static constexpr int kZeilenVorSeitenende = 10;

    CBlattBalkenlagenListe();
    ~CBlattBalkenlagenListe() override;

    void OnInitialUpdate() override;
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;

    // The blocks of the floors in place of those there were, then their pages.
    void SetzeBoeden(const std::vector<CBoden*>& boeden);
    // The icon areas and the pages for the blocks, the table filled, the sheet rebuilt.
    void PrepareSeiten();
    // The page, from 1, of each icon area from index 3 on.
    const std::vector<int>& GetIconSeiten() const { return m_IconSeiten; }
    int GetZeilenProSeite() const { return m_nZeilenProSeite; }
    int GetBlockAnzahl() const { return static_cast<int>(m_Bloecke.size()); }
    // The table row, from 0, at which each block's first line stands.
    const std::vector<int>& GetBlockZeilen() const { return m_BlockZeilen; }
    // Whether icon area k stands on the current page.
    BOOL IstIconAufSeite(int k) const;

    // The project's floors for the list: the storeys from the last to the first, then the
    // height-section storeys, each with its joist layers and massive ceilings.
    static std::vector<CBoden*> SammleBoeden(const CBauvorhaben* pProjekt);
    // The sum of the areas of the floor's joist planes.
    static double BalkenlagenFlaeche(const CBoden& boden);

protected:
    void ErzeugeListe() override;
    // An icon's picture is taken on its block's page.
    int GetBereichsSeite(int k) const override;

private:
    // The icon at the row counter on its page, the next icon area.
    void AddIcon(const CAusgabeBlock& block, int c);

    std::vector<int> m_IconSeiten;
    std::vector<int> m_BlockZeilen;
    int m_nZeilenProSeite = 1;
};

// The list's page drawing: the head, the body's rows of the current page and the foot.
class CZeichnungBalkenlagenListe : public CZeichnung_Listen_Base
{
public:
    BOOL Paint(const CArbeitsBereich* pBereich, CDC* pDC) override;
};

// The icon of a block: the roof-ground storey's plan with every plane of the floor's joist layer.
class CIconBalkenlagenListe : public CZeichnung3DDraufIcon
{
public:
    explicit CIconBalkenlagenListe(CBoden* pBoden);
    ~CIconBalkenlagenListe() override;
    BOOL BuildGOArray(const CArbeitsBereich* pBereich) override;
    CBoden* GetBoden() const;

private:
    CPtr<CBoden> m_pBoden;
    // The joist layer computed at the last build, which the drawing's objects point into.
    CRefPointer<CTraegerMultiPlane> m_pBalkenlage;
};
