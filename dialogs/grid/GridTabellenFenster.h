// The window of a grid table: a tool window over its parent that takes the table's remembered
// rectangle, shows the rows in a grid and hands the grid's reports to the table with the deferred
// messages; when it goes it stores its rectangle. Made with new: closing the window deletes it, and
// with it the table, which tells the owner.
#pragma once

#include "dialogs/grid/GridWizTabelle.h"
#include "platform/ui/GridCtrl.h"

class CGridTabellenFenster : public CWnd, private CGridSource
{
public:
    CGridTabellenFenster(int nTabNr, CGridWizCallback& owner, const CString& profile);

    // With a parent the table floats over the parent's top-level window and goes with the parent;
    // without one it is a top-level window of its own.
    BOOL Create(CWnd* pParent);
    CGridWizTabelle& GetTabelle() { return m_Tabelle; }
    CGridCtrl& GetGrid() { return m_Grid; }
    // nSpalten data columns besides the row numbers, all typed into and limited to one row.
    void SetSpaltenAnzahl(int nSpalten);
    // Data column nSpalte (from 0): its title, its kind (kEingabe, or kAuswahl with the texts to
    // choose from) and its flag (0: a selection started in it covers one row).
    void SetSpalte(int nSpalte, int nArt, const CString& titel, const std::vector<CString>& auswahl,
                   int nFlag);
    void Aktualisiere() { m_Grid.Aktualisiere(); }
    // The row to show first once the grid is next painted.
    void SetScrollZeile(int nZeile) { m_Grid.SetScrollZeile(nZeile); }
    int GetErsteZeile() const { return m_Grid.GetErsteZeile(); }

    static constexpr int kEingabe = 0;
    static constexpr int kAuswahl = 1;

protected:
    void PostNcDestroy() override { delete this; }
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnSize(UINT nType, int cx, int cy);
    void OnDestroy();
    LRESULT OnEditNachricht(WPARAM, LPARAM);
    LRESULT OnDeleteNachricht(WPARAM, LPARAM);
    LRESULT OnZeilenNachricht(WPARAM wParam, LPARAM);
    DECLARE_MESSAGE_MAP()

private:
    int GetZeilenAnzahl() const override { return m_Tabelle.GetAnzahl(); }
    CString GetZellenText(int nZeile, int nSpalte) const override
    {
        return m_Tabelle.GetZellenText(nZeile, nSpalte);
    }
    void ZelleBearbeitet(int nZeile, int nSpalte, const CString& text) override;
    void TextFuerAuswahl(const CString& text) override;
    void ZelleGewaehlt(int nZeile, int nSpalte, int nBisZeile) override;
    void ZeilenGeloescht(int nErste, int nAnzahl) override;
    void InsertTaste() override { m_Tabelle.OnInsertTaste(); }

    CGridWizTabelle m_Tabelle;
    CString m_strProfile;
    CGridCtrl m_Grid;
};
