// CArbeitsBlatt_Listen_Base: the list sheets made of output blocks (the joist-layer, lath single,
// roof-plane and load lists): each block is a run of text lines after some empty ones, and may come
// with a small drawing of what it lists, an icon that a line "Hier ist ein ICON" stands for in the
// lines and that an area of its own shows. The table is filled from the blocks' lines once, at the
// first paint of the body. The sheet's page drawing paints the head, foot and body areas by the view
// kinds the sheet is made with.
#pragma once

#include "core/RefPointer.h"
#include "sheets/lists/ListenBlatt.h"

#include <memory>
#include <vector>

class CAusgabeBlock
{
public:
    explicit CAusgabeBlock(int nLeerzeilen) : m_nLeerzeilen(nLeerzeilen) {}
    void AddZeile(const CString& zeile) { m_Zeilen.Add(zeile); }
    const CStringArray& GetZeilen() const { return m_Zeilen; }
    void SetZeichnung(CArbeitsZeichnung* pZeichnung) { m_pZeichnung = pZeichnung; }
    CArbeitsZeichnung* GetZeichnung() const { return m_pZeichnung; }
    // The empty lines, then the block's lines.
    void HaengeZeilenAn(CStringArray& ziel) const;

private:
    CStringArray m_Zeilen;
    CRefPointer<CArbeitsZeichnung> m_pZeichnung;
    int m_nLeerzeilen;
};

class CArbeitsBlatt_Listen_Base : public CListenBlatt
{
    DECLARE_DYNAMIC(CArbeitsBlatt_Listen_Base)
public:
    enum Bereich
    {
        kBereichKopf = 0,
        kBereichFuss = 1,
        kBereichKoerper = 2,
        kErsterIconBereich = 3
    };

    // The sheet takes the page drawing; the areas show it with the view kinds.
    CArbeitsBlatt_Listen_Base(CZeichnung_Listen_Base* pZeichnung, const CString& strFormat, int nKopfArt,
                              int nFussArt, int nKoerperArt);
    ~CArbeitsBlatt_Listen_Base() override;

    CArbeitsBereich* GetAktiverBereich() const override { return GetBereich(kBereichKoerper); }
    // Fills the table once: the list built, then, unless building it laid out the table itself,
    // the blocks' lines in order, gap 1.0, pitch 1.5.
    void ErzeugeTabelle();
    int GetKopfArt() const { return m_nKopfArt; }
    int GetFussArt() const { return m_nFussArt; }
    int GetKoerperArt() const { return m_nKoerperArt; }

protected:
    // Builds the blocks and the lines; the base has none. A list that lays out its own pages fills
    // the table here and sets m_bTabelleErzeugt.
    virtual void ErzeugeListe() {}
    // Head, body and foot.
    void AktiviereBereiche() override;
    // The icon areas repaint at once before the export takes their pictures.
    void VorExport() override;
    LPARAM GetSeitenHinweis() const override { return kHinweisNeuAufbau; }
    // Takes every area from the first icon area on off the sheet, before a new page layout.
    void EntferneIconBereiche();
    // How many whole lines of the pitch a height holds, at least one: a height of whole lines
    // counts as such though it was summed in floating point.
    static int GanzeZeilen(double dHoehe, double dZeile);

    std::vector<std::unique_ptr<CAusgabeBlock>> m_Bloecke;
    BOOL m_bTabelleErzeugt = FALSE;

private:
    int m_nKopfArt;
    int m_nFussArt;
    int m_nKoerperArt;
};
