/*
 * Builds each list row from nine child controls and translates between their texts and a
 * CLagerholz. CreateRow makes and places the controls, AddLagerholz fills them from a record, and
 * GetLagerholz reads them back with the inverse scaling. SetKlassen has to run before rows are
 * created, since CreateRow copies the classes into the drop-down lists. Focus moves and row
 * deletion both go through the control array of Steuerelemente.
 */
#include "timberlist/stock/LbLagerholz.h"

#include "dialogs/handmade/DlgBase.h"
#include "timberlist/masterdata/Klassen.h"

#include <algorithm>
#include <utility>

namespace
{
// Pixels, matched to kSpaltenX: an edit in column 0 ends at 1 + 78 = 79, before column 1 at 81,
// and a combo box in column 2 ends at 161 + 58 = 219, before 221. A changed width needs the
// columns checked too.
constexpr int kEditBreite = 78;
constexpr int kEditHoehe = 20;
constexpr int kComboBreite = 58;
constexpr int kComboListe = 150;
constexpr int kKastenSeite = 14;
constexpr int kButtonBreite = 24;

CString ZahlText(double dWert)
{
    CString text;
    text.Format("%.3lf", dWert);
    return text;
}

// Empty when nothing is selected, as GetCurSel is then negative.
CString Auswahl(const CComboBox& combo)
{
    CString text;
    if (const int n = combo.GetCurSel(); n >= 0)
        combo.GetLBText(n, text);
    return text;
}

void Fuelle(CComboBox& combo, const std::vector<CString>& klassen)
{
    for (const CString& klasse : klassen)
        combo.AddString(klasse);
    CDlgBase::SelectComboString(&combo, kKeineKlasse);
}

// The control moved by dy pixels.
void Verschiebe(CWnd& steuerelement, int dy)
{
    // The window rectangle is in screen coordinates while MoveWindow takes the parent's client
    // coordinates, hence the conversion.
    CRect rechteck;
    steuerelement.GetWindowRect(rechteck);
    steuerelement.GetParent()->ScreenToClient(rechteck);
    rechteck.OffsetRect(0, dy);
    steuerelement.MoveWindow(rechteck);
}
} // namespace

// The order matters: CommitControl steps through it to find the next focus. A control left out
// would also stay behind when LoescheZeile moves the row.
std::array<CWnd*, 9> CLbLagerholzRow::Steuerelemente()
{
    return {&m_Breite,     &m_Staerke,    &m_Schnittklasse, &m_Qualitaetsklasse, &m_Laengen[0],
            &m_Laengen[1], &m_Laengen[2], &m_Vorhanden,     &m_Loeschen};
}

void CLbLagerholz::SetKlassen(std::vector<CString> schnittKlassen, std::vector<CString> qualitaetsKlassen)
{
    m_SchnittKlassen = std::move(schnittKlassen);
    m_QualitaetsKlassen = std::move(qualitaetsKlassen);
}

std::unique_ptr<CListBoxExRow> CLbLagerholz::CreateRow(int, const CRect& eintrag)
{
    auto pZeile = std::make_unique<CLbLagerholzRow>();
    const int y = eintrag.top + 1;
    const auto feld = [&](int nSpalte, int dy, int nBreite, int nHoehe)
    {
        const int x = eintrag.left + kSpaltenX[static_cast<std::size_t>(nSpalte)];
        return CRect(x, y + dy, x + nBreite, y + dy + nHoehe);
    };
    pZeile->m_Breite.Create(feld(0, 0, kEditBreite, kEditHoehe), this, 0);
    pZeile->m_Staerke.Create(feld(1, 0, kEditBreite, kEditHoehe), this, 0);
    pZeile->m_Schnittklasse.Create(feld(2, 0, kComboBreite, kComboListe), this, 0);
    pZeile->m_Qualitaetsklasse.Create(feld(3, 0, kComboBreite, kComboListe), this, 0);
    for (int i = 0; i < CLagerholz::kLaengen; ++i)
        pZeile->m_Laengen[static_cast<std::size_t>(i)].Create(feld(4 + i, 0, kEditBreite, kEditHoehe), this,
                                                              0);
    // Starts at 1 + 3 = 4 and ends at 18, which leaves 4 pixels above and below in the 22-pixel
    // row.
    pZeile->m_Vorhanden.Create(true, feld(7, 3, kKastenSeite, kKastenSeite), this, 0);
    // The delete button is the one control with an id of its own, by which OnCommand finds its
    // row. The id does not follow the row's index, since that shifts when a row above is deleted.
    pZeile->m_Loeschen.Create(false, feld(8, 1, kButtonBreite, kKastenSeite), this,
                              kErsteButtonId + static_cast<UINT>(GetRowsCreated()));
    Fuelle(pZeile->m_Schnittklasse, m_SchnittKlassen);
    Fuelle(pZeile->m_Qualitaetsklasse, m_QualitaetsKlassen);
    pZeile->m_Vorhanden.SetCheck(BST_CHECKED);
    return pZeile;
}

CLbLagerholzRow* CLbLagerholz::AddLagerholz(const CLagerholz& holz)
{
    auto* pZeile = static_cast<CLbLagerholzRow*>(AddRow());
    if (!pZeile)
        return nullptr;
    // Metres to centimetres: 0.08 is shown as "8.000". Three decimals keep a hundredth of a
    // millimetre here, but only whole millimetres for the lengths, which stay in metres.
    pZeile->m_Breite.SetWindowText(ZahlText(holz.m_dBreite * 100.0));
    pZeile->m_Staerke.SetWindowText(ZahlText(holz.m_dHoehe * 100.0));
    CDlgBase::SelectComboString(&pZeile->m_Schnittklasse, holz.m_strSchnittKlasse);
    CDlgBase::SelectComboString(&pZeile->m_Qualitaetsklasse, holz.m_strQualitaetsKlasse);
    for (std::size_t i = 0; i < holz.m_Laengen.size(); ++i)
        pZeile->m_Laengen[i].SetWindowText(ZahlText(holz.m_Laengen[i]));
    pZeile->m_Vorhanden.SetCheck(holz.m_bVorhanden ? BST_CHECKED : BST_UNCHECKED);
    return pZeile;
}

CLagerholz CLbLagerholz::GetLagerholz(int nZeile) const
{
    const CLbLagerholzRow* pZeile = GetLbRow(nZeile);
    // A missing row gives the default record with no sizes.
    if (!pZeile)
        return {};
    std::array<double, CLagerholz::kLaengen> laengen{};
    for (std::size_t i = 0; i < laengen.size(); ++i)
        laengen[i] = LeseZahl(pZeile->m_Laengen[i]);
    // The constructor takes the quality class before the cutting class, the reverse of the
    // columns; both are texts, so a swap would compile unnoticed.
    return CLagerholz(LeseZahl(pZeile->m_Breite) * 0.01, LeseZahl(pZeile->m_Staerke) * 0.01,
                      Auswahl(pZeile->m_Qualitaetsklasse), Auswahl(pZeile->m_Schnittklasse), laengen,
                      pZeile->m_Vorhanden.GetCheck() == BST_CHECKED);
}

void CLbLagerholz::LoescheZeile(int nZeile)
{
    if (!GetRow(nZeile))
        return;
    RemoveRow(nZeile);
    // After the removal the next row already has index nZeile, so the loop starts there. Deleting
    // row 1 of 0 to 3 moves the former rows 2 and 3, now 1 and 2, up by 22 pixels.
    for (int i = nZeile; i < GetRowCount(); ++i)
        for (CWnd* pSteuer : GetLbRow(i)->Steuerelemente())
            Verschiebe(*pSteuer, -kZeilenHoehe);
}

BOOL CLbLagerholz::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT nId = LOWORD(wParam);
    if (HIWORD(wParam) == BN_CLICKED && nId >= kErsteButtonId && nId <= kLetzteButtonId)
        for (int i = 0; i < GetRowCount(); ++i)
            if (GetLbRow(i)->m_Loeschen.GetDlgCtrlID() == static_cast<int>(nId))
            {
                LoescheZeile(i);
                // Leaves the loop at once, because the deletion has changed the row count and the
                // indices.
                return TRUE;
            }
    return CListBoxEx::OnCommand(wParam, lParam);
}

void CLbLagerholz::Fokus(CWnd& steuerelement)
{
    steuerelement.SetFocus();
    if (auto* pEdit = dynamic_cast<CEdit*>(&steuerelement))
        pEdit->SetSel(0, -1);
}

void CLbLagerholz::FocusFirst()
{
    // With no row at the top index the focus stays where it is.
    if (CLbLagerholzRow* pZeile = GetLbRow(GetTopIndex()))
        Fokus(pZeile->m_Breite);
}

void CLbLagerholz::CommitControl(CWnd* pControl)
{
    for (int i = 0; i < GetRowCount(); ++i)
    {
        const std::array<CWnd*, 9> steuer = GetLbRow(i)->Steuerelemente();
        const auto it = std::find(steuer.begin(), steuer.end(), pControl);
        if (it == steuer.end())
            continue;
        // The last control, the delete button, has no successor and goes on to a width edit. In a
        // list of 3 rows, row 2 finds no row 3 and takes the top visible one. A control found in
        // no row moves nothing.
        if (it + 1 != steuer.end())
            Fokus(**(it + 1));
        else if (CLbLagerholzRow* pNaechste = GetLbRow(i + 1 < GetRowCount() ? i + 1 : GetTopIndex()))
            Fokus(pNaechste->m_Breite);
        return;
    }
}

void CLbLagerholz::MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct)
{
    // The same constant by which LoescheZeile shifts the controls, so they stay aligned with their
    // list entries.
    lpMeasureItemStruct->itemHeight = kZeilenHoehe;
}
