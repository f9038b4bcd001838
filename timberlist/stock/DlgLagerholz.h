// CDlgLagerholz: the "Floor Batten list" dialog over the floor-batten stock: one row per record,
// "Swap widths" and the saw kerf in millimetres. It edits a copy of the records: OK, once every
// row passes the check, puts the rows' records, the kerf and "Swap widths" into the stock;
// "New floor batten" appends an empty row to the copy; Cancel leaves the stock as it was.
//
// The check goes row by row and stops at the first failure, told titled "Input error!": a
// negative size or length, no width, no strength, no length, a class text too long for the stock
// file's fields; a negative kerf is refused as a negative value. The kerf and the rows' numbers
// are shown with a decimal point and read with a comma or a point.
#pragma once

#include "sprache/common/ids/TimberListIds.h"
#include "timberlist/listbox/DlgListBoxEx.h"
#include "timberlist/stock/LbLagerholz.h"

#include <vector>

class CLagerholzBestand;

class CDlgLagerholz : public CDlgListBoxEx
{
public:
    enum
    {
        IDD = IDD_QV_FLOOR_BATTEN
    };

    // The rows' lists offer the classes given.
    CDlgLagerholz(CLagerholzBestand& bestand, std::vector<CString> schnittKlassen,
                  std::vector<CString> qualitaetsKlassen, CWnd* pParentWnd);

    BOOL OnInitDialog() override;
    void OnOK() override;

    CLbLagerholz& GetListe() { return m_Liste; }
    // The text of the first failure of the rows, 0 when they pass.
    UINT PruefeZeilen() const;

protected:
    // "New floor batten" and "Help".
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    // Tells the failure of the rows; false when there is one.
    bool Pruefe();
    std::vector<CLagerholz> Zeilen() const;
    // Metres, from the millimetres typed.
    double Schnitt() const;
    void ZeigeZeilen();
    // The headings over the rows' columns.
    void PlatziereUeberschriften();

    CLagerholzBestand& m_Bestand;
    std::vector<CLagerholz> m_Hoelzer;
    std::vector<CString> m_SchnittKlassen;
    std::vector<CString> m_QualitaetsKlassen;
    CLbLagerholz m_Liste;
};
