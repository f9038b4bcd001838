// The roof-plane lists. CBlattDachliste (sheet 48) lists output blocks (app/views/DachlisteBloecke.h)
// on pages, each block's icon in an area of its own beside its rows, shown while its page is: the
// roof-plane list (the chosen planes, then every dormer, then the chimneys), the additional-layer
// list (the chosen planes of the layered roof) and the window/door list (the windows, then the doors
// on the chosen planes, equal ones in one block). The plane choice fills it; each fill replaces what
// it showed. CBlattDachflaechenListe (sheet 19) shows one table: every roof plane summed.
#pragma once

#include "app/views/DachlisteBloecke.h"
#include "core/RefObjectArray.h"
#include "core/RefPointer.h"
#include "sheets/lists/ArbeitsBlattListen.h"
#include "sheets/lists/BlattListenBase.h"

#include <memory>
#include <vector>

class CDataBaseObject;
class CTraegerFlaeche;

class CBlattDachliste : public CArbeitsBlatt_Listen_Base
{
    DECLARE_DYNCREATE(CBlattDachliste)
public:
    // The view kinds of the head, the foot and the body (the icon areas take the body's).
    static constexpr int kKopfArt = 1900;
    static constexpr int kKoerperArt = 1901;
    static constexpr int kFussArt = 1902;

    CBlattDachliste();
    ~CBlattDachliste() override;

    void PrepareDachflaechenListe(const CRefObjectArray<CTraegerFlaeche>& flaechen);
    void PrepareZusatzschichtListe(const CRefObjectArray<CTraegerFlaeche>& flaechen);
    void PrepareFensterListe(const CRefObjectArray<CTraegerFlaeche>& flaechen);
    // Lays the blocks out on pages: the table's rows, the icon areas from area 3 on with the page
    // each shows on, the output lines, the page count.
    void PrepareSeiten();
    // Block n of the chain, from 1; null past its end.
    CDFAusgabeBlock* GetBlock(int n) const;
    int GetBloecke() const { return m_nBloecke; }
    // The page icon area k (from 3) shows on; 0 for another area.
    int GetIconSeite(int k) const;

    // The icons of the current page shown, the others hidden.
    void ZeigeIconsDerSeite();

    // After the base, a changed page format rebuilds the areas.
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
    // A list sheet of blocks with icons, without a margin strip.
    int GetBlattArt() const override { return 4; }
    double GetRandbereichBreite() const override { return 0.0; }

protected:
    // Icon k's own page shown and the icon in the window's middle while its picture is taken, so
    // that it is painted whole; the page and the view as they were afterwards.
    std::vector<BYTE> IconAlsJpeg(int k) override;

private:
    // The chain emptied, the page back at 1; the wait cursor shows while the blocks are collected.
    void BeginneFuellung();
    // The block made after the last one, counted; the first is kept by the sheet.
    void Haenge(CDFAusgabeBlock* pBlock);

    CRefPointer<CDataBaseObject> m_pDach;
    std::unique_ptr<CDFAusgabeBlock> m_pErsterBlock;
    CDFAusgabeBlock* m_pLetzterBlock = nullptr;
    int m_nBloecke = 0;
    // For each icon area from area 3 on, the page it stands on.
    std::vector<int> m_IconSeiten;
};

// The page drawing of the roof-plane list: head, foot, and the body's rows of the current page.
class CZeichnungDachliste : public CZeichnung_Listen_Base
{
public:
    BOOL Paint(const CArbeitsBereich* pBereich, CDC* pDC) override;
};

class CBlattDachflaechenListe : public CBlattListenBase
{
    DECLARE_DYNCREATE(CBlattDachflaechenListe)
public:
    CBlattDachflaechenListe();
    // The sums taken anew, shown from the first page: the plane choice brings the open sheet
    // forward with what the roof measures now.
    void Aktualisiere();

protected:
    // The rows of every roof plane summed.
    void ErzeugeListe() override;
};
