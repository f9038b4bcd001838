// The floating table of model elements, one per row: the owner learns of every edit, insertion,
// deletion and change of the current row through deferred notifications, so that it may change the
// element list while it answers. The window's rectangle is remembered per table number in the
// "Gridtabelle" section of the settings profile.
#pragma once

#include "platform/base/String.h"
#include "platform/base/Types.h"

#include <vector>

class CGridWizTabelle;

// A model object listed as one row of the table.
class CGridWizElement
{
public:
    virtual ~CGridWizElement() = default;
    // The text of the element in a 0-based data column.
    virtual CString GetText(const CGridWizTabelle& tabelle, int nSpalte) const = 0;
};

// The owner of a table; it keeps the model consistent and recomputes.
class CGridWizCallback
{
public:
    virtual ~CGridWizCallback() = default;
    virtual void OnValueChanged(CGridWizTabelle& tabelle, CGridWizElement* pElement, int nSpalte,
                                const CString& text) = 0;
    // pNach: the element after which to insert, null for the start.
    virtual void OnInsertElement(CGridWizTabelle& tabelle, CGridWizElement* pNach) = 0;
    virtual void OnDeleteElement(CGridWizTabelle& tabelle, CGridWizElement* pElement) = 0;
    virtual void OnZeilenwechsel(CGridWizTabelle& tabelle, CGridWizElement* pAlt, CGridWizElement* pNeu) = 0;
    virtual void OnCloseTabelle(CGridWizTabelle& tabelle) = 0;
};

// The table's own deferred notifications and the key that asks for an insertion.
constexpr UINT WM_GRIDTABELLE_EDIT = 3024;
constexpr UINT WM_GRIDTABELLE_DELETE = 3025;
constexpr UINT WM_GRIDTABELLE_ZEILE = 3026;
constexpr UINT VK_GRIDTABELLE_INSERT = 45;

// A window rectangle as the profile keeps it: "left,right,top,bottom" in screen pixels.
struct GridTabellenPosition
{
    int left = 30;
    int right = 667;
    int top = 30;
    int bottom = 300;
};

// The remembered rectangle of table nTabNr; the default when the entry is missing or malformed.
GridTabellenPosition LeseTabellenPosition(const CString& profile, int nTabNr);
void SchreibeTabellenPosition(const CString& profile, int nTabNr, const GridTabellenPosition& position);

// A selected block of grid rows and columns (grid rows: 0 is the header, row i shows element i-1).
struct GridBereich
{
    int nErsteZeile = 0;
    int nLetzteZeile = 0;
    int nErsteSpalte = 0;
    int nLetzteSpalte = 0;
    bool EnthaeltZeile(int nZeile) const { return nZeile >= nErsteZeile && nZeile <= nLetzteZeile; }
};

// The rows, selection and pending notifications of one table. The grid window calls the Grid*
// operations while the user works and posts the deferred messages; their handlers (On*Nachricht)
// tell the owner.
class CGridWizTabelle
{
public:
    CGridWizTabelle(int nTabNr, CGridWizCallback& owner);
    CGridWizTabelle(const CGridWizTabelle&) = delete;
    CGridWizTabelle& operator=(const CGridWizTabelle&) = delete;
    // Tells the owner that the table is gone.
    ~CGridWizTabelle();

    int GetTabNr() const { return m_nTabNr; }
    void RemoveAll() { m_Elemente.clear(); }
    void Add(CGridWizElement* pElement) { m_Elemente.push_back(pElement); }
    int GetAnzahl() const { return static_cast<int>(m_Elemente.size()); }
    // The element of grid row nZeile; null for the header and rows beyond the last element.
    CGridWizElement* GetElementInZeile(int nZeile) const;
    // The text of a cell: the row number in column 0, the element's text elsewhere, empty beyond
    // the last element.
    CString GetZellenText(int nZeile, int nSpalte) const;

    // Per data column: 0 limits a selection started in it to one row.
    void SetSpaltenAnzahl(int nSpalten) { m_SpaltenFlags.assign(static_cast<size_t>(nSpalten) + 1, 0); }
    void SetSpaltenFlag(int nSpalte, int nFlag);

    // The user ended editing a cell; the owner hears of it at WM_GRIDTABELLE_EDIT.
    void GridZelleBearbeitet(int nZeile, int nSpalte, const CString& text);
    // One text for the whole selection: every cell of every selected range is edited with it,
    // rows and then columns ascending; the owner hears of each at WM_GRIDTABELLE_EDIT.
    void GridTextFuerAuswahl(const CString& text);
    // The user selected a cell; answers the selection range the grid shows. The owner hears of the
    // row change at WM_GRIDTABELLE_ZEILE with the row.
    GridBereich GridZelleGewaehlt(int nZeile, int nSpalte, int nBisZeile);
    // The grid removes nAnzahl rows from nErste; the owner hears of it at WM_GRIDTABELLE_DELETE.
    void GridZeilenGeloescht(int nErste, int nAnzahl);
    void SetAuswahl(std::vector<GridBereich> auswahl) { m_Auswahl = std::move(auswahl); }
    const std::vector<GridBereich>& GetAuswahl() const { return m_Auswahl; }

    void OnEditNachricht();
    void OnDeleteNachricht();
    void OnZeilenNachricht(int nZeile);
    // The Insert key: after the element of the last selected element row, or at the start.
    void OnInsertTaste();

    // The elements of selected rows (bMarkiert) or of the others, from the last row to the first.
    int GetMarkierte(std::vector<CGridWizElement*>& elemente, bool bMarkiert) const;
    int GetZellenAnzahl() const;
    bool IsMehrfachauswahl() const { return GetZellenAnzahl() > 1; }

private:
    bool IstMarkiert(int nZeile) const;

    int m_nTabNr;
    CGridWizCallback& m_Owner;
    std::vector<CGridWizElement*> m_Elemente;
    std::vector<int> m_SpaltenFlags;
    std::vector<GridBereich> m_Auswahl;
    struct SEdit
    {
        int nZeile;
        int nSpalte;
        CString text;
    };
    // The edits not yet reported, in the order they were made.
    std::vector<SEdit> m_Edits;
    int m_nDeleteErste = 0;
    int m_nDeleteAnzahl = 0;
    int m_nAktZeile = -1;
    int m_nAktSpalte = -1;
};
