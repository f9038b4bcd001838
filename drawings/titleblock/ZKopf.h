// The drawing title block ("construction drawing head"): a table of rows and cells that a sheet
// shows in its lower right corner. Each cell has a width share, border lines, a text with its
// alignment, font and height, and optionally an automatic kind that fills its text from the
// project. The block is a drawing; its build turns the cells into lines and texts in sheet units,
// hanging from the anchor of its area (the lower right corner) with the rows stacked upwards.
#pragma once

#include "core/RefObjectArray.h"
#include "core/RefPointer.h"
#include "drawings/kinds/ZeichnungProjektbeschreibung.h"
#include "graphics/pens/Logfont.h"

class CArbeitsBereich;
class CPunkt2D;
class CRect2D;
class CZKopfBereich;
class CZKopfRow;
class CZKopfZeichnung;

class CZKopfCell : public CGraphObj
{
    DECLARE_SERIAL(CZKopfCell)
public:
    // Border bits.
    enum : int
    {
        RAHMEN_LINKS = 1,
        RAHMEN_RECHTS = 2,
        RAHMEN_OBEN = 4,
        RAHMEN_UNTEN = 8,
        RAHMEN_ALLE = 15
    };
    // Horizontal alignment.
    enum : int
    {
        AUSRICHTUNG_LINKS = 8,
        AUSRICHTUNG_MITTE = 16,
        AUSRICHTUNG_RECHTS = 32
    };
    static constexpr double kTexthoehe = 0.0035;
    // Share 0, no borders, no font.
    CZKopfCell();
    // The standard cell with the given share and borders.
    CZKopfCell(CZKopfZeichnung* pKopf, CZKopfRow* pZeile, double dAnteil, int nRahmen);
    // The source's share, borders, alignment and automatic kind; empty text and the default font.
    CZKopfCell(CZKopfZeichnung* pKopf, CZKopfRow* pZeile, const CZKopfCell& quelle);

    // Version 2: share, borders, text, alignment, font, text height and automatic kind. Version 1
    // held only its version word; such a cell keeps the standard values.
    void Serialize(CArchive& ar) override;

    // Share 0, all borders, centred, a copy of the program's drawing font.
    void SetStandard();
    void SetText(const CString& text) { m_Text = text; }
    const CString& GetText() const { return m_Text; }
    // The language string (empty when it does not exist); the automatic kind is cleared.
    void SetTextAusResource(UINT nID);
    // A text macro (20132 to 20144): its language string as plain text.
    void SetTextMakro(UINT nBefehl);
    // Stores the automatic kind and fills the text from the project as far as its switches allow.
    void SetAutoText(UINT nBefehl);
    // Refills the text of the automatic kind from the project.
    void AktualisiereAutoText();
    void SetSchrift(const CLogfont* pSchrift);
    const CLogfont* GetSchrift() const { return m_pSchrift; }
    // Removes the cell from its row.
    void LoescheZelle();
    // Builds the cell's borders and text at its lower left sheet corner; answers the cell width.
    double BaueGO(const CPunkt2D& pos, const CArbeitsBereich* pBereich);

    double GetAnteil() const { return m_dAnteil; }
    void SetAnteil(double dAnteil) { m_dAnteil = dAnteil; }
    int GetRahmen() const { return m_nRahmen; }
    void SetRahmen(int nRahmen) { m_nRahmen = nRahmen; }
    int GetAusrichtung() const { return m_nAusrichtung; }
    void SetAusrichtung(int nAusrichtung) { m_nAusrichtung = nAusrichtung; }
    double GetTexthoehe() const { return m_dTexthoehe; }
    void SetTexthoehe(double dHoehe) { m_dTexthoehe = dHoehe; }
    UINT GetAutoText() const { return m_nAutoText; }
    CZKopfRow* GetZeile() const;
    CZKopfZeichnung* GetKopf() const;
    void SetEigner(CZKopfZeichnung* pKopf, CZKopfRow* pZeile);
    // The width in metres of paper in its block.
    double GetBreite() const;

private:
    CPtr<CZKopfZeichnung> m_pKopf;
    CPtr<CZKopfRow> m_pZeile;
    double m_dAnteil = 0.0;
    int m_nRahmen = 0;
    CString m_Text;
    int m_nAusrichtung = 0;
    CRefPointer<CLogfont> m_pSchrift;
    double m_dTexthoehe = kTexthoehe;
    UINT m_nAutoText = 0;
};
DECLARE_RUNTIME_CLASS_OF(CZKopfCell)

class CZKopfRow : public CGraphObj
{
    DECLARE_SERIAL(CZKopfRow)
public:
    CZKopfRow();
    // The source's height and a copy of each of its cells.
    CZKopfRow(CZKopfZeichnung* pKopf, const CZKopfRow& quelle);
    // One cell of share 100 with the borders.
    CZKopfRow(CZKopfZeichnung* pKopf, double dHoehe, int nRahmen);

    // Version 2: the height and the cells. Version 1 held only its version word.
    void Serialize(CArchive& ar) override;

    // Cell n counted from 0; null outside the row.
    CZKopfCell* GetZelle(int n) const;
    int GetAnzahlZellen() const { return m_Zellen.GetSize(); }
    int FindeZelle(const CZKopfCell* pZelle) const { return m_Zellen.Find(pZelle); }
    // All cells replaced by n cells of share 100 / n with the borders of the template.
    void Teile(const CZKopfCell& vorlage, int n);
    // The cell replaced by n cells that share its width, with its borders.
    void TeileZelle(const CZKopfCell& zelle, int n);
    // All cells replaced by cells with the shares and borders of the template's cells.
    void UebernimmZellen(const CZKopfRow& vorlage);
    // The last cell takes 100 minus the others' shares.
    void Normalisiere();
    // Removes the cell when it is in the row; the then last cell takes its share.
    void LoescheZelle(CZKopfCell* pZelle);

    double GetHoehe() const { return m_dHoehe; }
    void SetHoehe(double dHoehe) { m_dHoehe = dHoehe; }
    CZKopfZeichnung* GetKopf() const;
    void SetKopf(CZKopfZeichnung* pKopf);

private:
    CPtr<CZKopfZeichnung> m_pKopf;
    CRefObjectArray<CZKopfCell> m_Zellen{0};
    double m_dHoehe = 0.0;
};
DECLARE_RUNTIME_CLASS_OF(CZKopfRow)

class CZKopfZeichnung : public CZeichnungProjektbeschreibung
{
    DECLARE_SERIAL(CZKopfZeichnung)
public:
    static constexpr double kStandardBreite = 0.075;
    static constexpr double kStandardZeilenHoehe = 0.0039;
    static constexpr int kStandardZeilen = 18;
    // What a title-block file or a project may hold at most; more is a damaged file.
    static constexpr int kMaxZeilen = 1000;
    static constexpr int kMaxZellen = 100;
    static constexpr int kMaxTextLaenge = 4096;

    CZKopfZeichnung();

    // Version 2: the width and the rows. Version 1 held only its version word; such a block is
    // set up again on its first build.
    void Serialize(CArchive& ar) override;
    // The same width, marked set up, and a copy of every row.
    CArbeitsZeichnung* Clone() const override;
    // FALSE unless the area is a title-block area; sets the block up once, then builds every cell.
    BOOL BuildGOArray(const CArbeitsBereich* pBereich) override;
    // (0, 0) to (width, height); TRUE.
    BOOL GetRect(const CArbeitsBereich* pBereich, CRect2D& rect) override;

    void SetBreite(double dBreite) { m_dBreite = dBreite; }
    double GetBreite() const { return m_dBreite; }
    // The width and the sum of the row heights.
    void GetGroesse(double& dBreite, double& dHoehe) const;

    int GetAnzahlZeilen() const { return m_Zeilen.GetSize(); }
    CZKopfRow* GetZeile(int n) const;
    int FindeZeile(const CZKopfRow* pZeile) const { return m_Zeilen.Find(pZeile); }
    // Appends n rows of the height, each one cell of share 100 with all borders.
    void AddZeilen(int n, double dHoehe);
    // Inserts n such rows before row nIndex (counted from 0; the count appends).
    void FuegeZeilenEin(int nIndex, int n, double dHoehe);
    // Removes the row, only while the block has at least two.
    void LoescheZeile(CZKopfRow* pZeile);
    CZKopfRow* GetVorigeZeile(const CZKopfRow* pZeile) const;
    CZKopfRow* GetNaechsteZeile(const CZKopfRow* pZeile) const;
    // Appends every cell of every row.
    void SammleZellen(CRefObjectArray<CZKopfCell>& zellen) const;
    // The cell's lower left corner and rectangle in sheet coordinates of the block's area; FALSE
    // for a cell not in the block or without an area.
    BOOL GetZellenPosition(const CZKopfCell* pZelle, CPunkt2D& p) const;
    BOOL GetZellenRechteck(const CZKopfCell* pZelle, CRect2D& r) const;
    // The first cell, rows from the top and cells from the left, that holds the device point
    // inside its edges; null when none.
    CZKopfCell* GetZelleAnPunkt(const POINT& pt) const;

    // The default block of 18 rows.
    void Reset();
    // When not yet set up: the standard width, the default block when it has no rows, the area
    // fitted; then set up.
    void InitEinmal(CZKopfBereich* pBereich);
    BOOL IsInitialisiert() const { return m_bInitialisiert; }

    // The area that shows the block and takes its anchor; not owned. The area sets it.
    CZKopfBereich* GetKopfBereich() const { return m_pBereich; }
    void SetKopfBereich(CZKopfBereich* pBereich) { m_pBereich = pBereich; }

    // The rows in a title-block file (".zko"): the version word, the width and the rows. Reading
    // accepts only rows and cells, within the bounds above; a damaged file raises the archive's
    // exception and leaves the block as it was. A file that cannot be opened answers FALSE.
    BOOL Exportiere(const CString& strDatei) const;
    BOOL Importiere(const CString& strDatei);

private:
    // The width and the rows, as the project and the title-block file keep them.
    void SchreibeZeilen(CArchive& ar) const;
    void LiesZeilen(CArchive& ar);

    CRefObjectArray<CZKopfRow> m_Zeilen{0};
    double m_dBreite = 0.0;
    int m_bInitialisiert = 0;
    CZKopfBereich* m_pBereich = nullptr;
};
DECLARE_RUNTIME_CLASS_OF(CZKopfZeichnung)
