// CLbLagerholz: the rows of the "Floor Batten list": per record a width and a strength edit in
// centimetres, the cutting and the quality class as drop-down lists of the master data's classes,
// three length edits in metres, the "Available" box and a delete button. Tab and Enter move the
// focus along a row and on to the next row's width, from the last row to the top visible one. A
// delete button's click takes its row out and moves the rows below up.
#pragma once

#include "timberlist/listbox/ExControls.h"
#include "timberlist/listbox/ListBoxEx.h"
#include "timberlist/stock/Lagerholz.h"

#include <array>
#include <vector>

class CLbLagerholzRow : public CListBoxExRow
{
public:
    // The row's controls in focus order.
    std::array<CWnd*, 9> Steuerelemente();

    CExEdit m_Breite;
    CExEdit m_Staerke;
    CExComboBox m_Schnittklasse;
    CExComboBox m_Qualitaetsklasse;
    std::array<CExEdit, CLagerholz::kLaengen> m_Laengen;
    CExButton m_Vorhanden;
    CExButton m_Loeschen;
};

class CLbLagerholz : public CListBoxEx
{
public:
    // The height of a row, and the x of the rows' columns (list-box pixels) in focus order, the
    // headings over them following these.
    static constexpr int kZeilenHoehe = 22;
    static constexpr std::array<int, 9> kSpaltenX = {1, 81, 161, 221, 281, 361, 441, 534, 578};

    // The classes the rows' lists offer.
    void SetKlassen(std::vector<CString> schnittKlassen, std::vector<CString> qualitaetsKlassen);

    // A new row showing the record.
    CLbLagerholzRow* AddLagerholz(const CLagerholz& holz);
    // The record a row shows; its classes as chosen, its numbers read with a decimal comma or point.
    CLagerholz GetLagerholz(int nZeile) const;
    CLbLagerholzRow* GetLbRow(int nZeile) const { return static_cast<CLbLagerholzRow*>(GetRow(nZeile)); }
    // The row and its controls destroyed, the rows below moved up into its place.
    void LoescheZeile(int nZeile);

    std::unique_ptr<CListBoxExRow> CreateRow(int nIndex, const CRect& eintrag) override;
    void FocusFirst() override;
    void CommitControl(CWnd* pControl) override;
    void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct) override;

protected:
    // A row's delete button.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    // The focus to the control; an edit's whole text selected.
    static void Fokus(CWnd& steuerelement);

    std::vector<CString> m_SchnittKlassen;
    std::vector<CString> m_QualitaetsKlassen;
};
