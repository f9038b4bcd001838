// CBlattListenBase: the list sheets whose content is one long table cut into pages of whole rows
// (the lath total, rafter, steel-part, ground-plan, quantity, roof-plane, wall-area and wall and
// floor timber lists). Its page drawing, a CZeichnungListen, paints five areas by their view kinds:
// 400 the head, 401 the rows of the current page centred across the body, 402 and 403 the column
// header band and the rows of a list with a header table of its own, 404 the foot. The rows per
// page follow from the body's height and the table's row pitch; the body is then made exactly that
// many rows high. A concrete list sets the format and the output lines and fills the table.
#pragma once

#include "sheets/lists/ListenBlatt.h"

class CBlattListenBase : public CListenBlatt
{
    DECLARE_DYNAMIC(CBlattListenBase)
public:
    enum Ansichtsart
    {
        kKopf = 400,
        kKoerper = 401,
        kKopfBand = 402,
        kKoerperMitKopf = 403,
        kFuss = 404
    };
    enum Bereich
    {
        kBereichKopf = 0,
        kBereichKoerper = 1,
        kBereichKopfBand = 2,
        kBereichKoerperMitKopf = 3,
        kBereichFuss = 4
    };

    CBlattListenBase();
    ~CBlattListenBase() override;

    int GetBlattArt() const override { return 2; }
    CArbeitsBereich* GetAktiverBereich() const override { return GetBereich(kBereichKoerper); }
    double GetRandbereichBreite() const override { return 0.0; }
    void OnDraw(CDC* pDC) override;
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
    // The rows per page from the body's height, the body made that many rows high, the pages
    // counted; at least one row a page, however low the body.
    virtual void BerechneSeiten();
    int GetZeilenProSeite() const { return m_nZeilenProSeite; }
    CTabelle& GetKopfTabelle() const { return *m_pKopfTabelle; }
    // The header band's table and the rows below it measured in their areas with each column as
    // wide as the wider of the two, once after each measuring is cleared.
    void GleicheKopfSpaltenAn(CDC* pDC);

    // The list built once its document is there, then its areas shown.
    void OnInitialUpdate() override;

protected:
    // The height of the table's texts on the paper: its pen's, or less for a table that would be
    // wider than the body at that height, so that every column stays on the page.
    double TabellenTextHoehe(const CArbeitsBereich& koerper);
    // Sets the format and the lines and fills the table; the base has none.
    virtual void ErzeugeListe() {}
    // Head, body and foot.
    void AktiviereBereiche() override;
    // Fills the table from the lines with the format, the gap and pitch factors and the pen.
    void SetzeTabelle(double dSpaltenAbstand, double dZeilenAbstand, short nStift);
    // The rows per page from the height of area k, the area re-placed dRand in from either side
    // with its top dAbstandOben below the page top and exactly that many rows high, and the pages
    // counted.
    void BerechneSeitenIn(int nBereich, double dRand, double dAbstandOben);

    std::unique_ptr<CTabelle> m_pKopfTabelle;
    int m_nZeilenProSeite = 1;
};

class CZeichnungListen : public CZeichnung_Listen_Base
{
public:
    BOOL Paint(const CArbeitsBereich* pBereich, CDC* pDC) override;
};
