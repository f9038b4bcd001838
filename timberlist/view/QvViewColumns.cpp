// The columns' commands: moves, widths, the header menu, layouts and fonts.
#include "timberlist/view/QvView.h"

#include "dialogs/general/MessageBoxes.h"
#include "dialogs/handmade/DlgTextEdit.h"
#include "platform/base/MessageBox.h"
#include "platform/ui/FontDialog.h"
#include "platform/ui/MessageBeep.h"
#include "shell/filedialog/IODialog.h"
#include "sprache/common/ids/ServiceIds.h"
#include "sprache/common/ids/ShellIds.h"
#include "sprache/common/ids/TimberListIds.h"
#include "timberlist/columns/DlgLayout.h"
#include "timberlist/columns/QvSchrift.h"
#include "timberlist/columns/SpaltenLayout.h"
#include "timberlist/frame/QvMainFrame.h"
#include "timberlist/program/QorvinApp.h"

#include <iterator>

namespace
{
// The profile's key and default of each list font, by command from ID_QV_FONT_SENDER on.
struct SListenSchrift
{
    UINT nSchluessel;
    UINT nVorgabe;
};
constexpr SListenSchrift kListenSchriften[] = {
    {IDS_QV_KEY_SENDER_FONT, IDS_QV_DEFAULT_SENDER_FONT},
    {IDS_QV_KEY_ADDRESS_FONT, IDS_QV_DEFAULT_ADDRESS_FONT},
    {IDS_QV_KEY_HEADER_FONT, IDS_QV_DEFAULT_HEADER_FONT},
    {IDS_QV_KEY_TAB_HEADER_FONT, IDS_QV_DEFAULT_TAB_HEADER_FONT},
    {IDS_QV_KEY_LIST_ITEM_FONT, IDS_QV_DEFAULT_LIST_ITEM_FONT},
    {IDS_QV_KEY_COMMENT_FONT, IDS_QV_DEFAULT_COMMENT_FONT},
    {IDS_QV_KEY_SUM_FONT, IDS_QV_DEFAULT_SUM_FONT},
};
// OnListFont indexes this table by a command's offset from ID_QV_FONT_SENDER, so its seven entries
// need seven consecutive ids, with ID_QV_FONT_SUMS at ID_QV_FONT_SENDER + 6. The check covers the
// count, not the order: a new font's entry must stand at the same place as its id.
static_assert(std::size(kListenSchriften) == ID_QV_FONT_SUMS - ID_QV_FONT_SENDER + 1);
} // namespace

// On failure it reports and returns false before the path goes to the profile, so the key of the
// last file takes only layouts that could be read. Callers need no message of their own.
bool CQvView::LadeLayout(const CString& strPfad)
{
    CQvSpalten profil;
    if (!LeseLayout(strPfad, profil, m_Spalten))
    {
        ShowMessageIds(this, IDS_QV_LAYOUT_ERROR, IDS_ADDRESS_FILE_ERROR_TITLE, MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    QorvinWriteProfileString(IDS_QV_SECTION_SETTINGS, IDS_QV_KEY_LAST_FILE, strPfad);
    // InitGrid also forgets the known row types, so the refresh that follows sets up the rows'
    // heights and spans again.
    InitGrid();
    OnUpdate(nullptr, kNeuBerechnen, nullptr);
    return true;
}

bool CQvView::SpeichereLayout(const CString& strPfad)
{
    if (SchreibeLayout(strPfad, m_Spalten))
        return true;
    ShowMessageIds(this, IDS_QV_LAYOUT_ERROR, IDS_ADDRESS_FILE_ERROR_TITLE, MB_OK | MB_ICONEXCLAMATION);
    return false;
}
// Works with positions, not types. They run from 1 to kTypen - 1; position 0 neither moves nor
// gives way. The columns in between shift by one to close the gap, so no position is lost or
// doubled. Moving 5 to 2 turns 5 into 2 and 2, 3, 4 into 3, 4, 5; moving 2 to 5 turns 2 into 5 and
// 3, 4, 5 into 2, 3, 4.
void CQvView::VerschiebeSpalte(int nVon, int nAuf)
{
    if (nVon < 1 || nVon >= CSpalte::kTypen || nAuf < 1 || nAuf >= CSpalte::kTypen)
    {
        MessageBeep(MB_OK);
        return;
    }
    if (nVon == nAuf)
        return;
    for (int nTyp = 0; nTyp < CSpalte::kTypen; ++nTyp)
    {
        int& nPosition = m_Spalten[nTyp].m_nPosition;
        if (nPosition == nVon)
            nPosition = nAuf;
        else if (nAuf < nVon && nPosition >= nAuf && nPosition < nVon)
            ++nPosition;
        else if (nAuf > nVon && nPosition > nVon && nPosition <= nAuf)
            --nPosition;
    }
    // A move changes the type shown at a whole range of positions, so the columns get their styles
    // again together.
    SetupColumns();
    OnUpdate(nullptr, kNeuAufbauen, nullptr);
}

// Keeps a width without setting up the column. SetupColumn hands the stored width back to the
// grid, so it outlasts a later move or font change.
void CQvView::SpaltenBreiteGeaendert(int nSpalte, int nBreite)
{
    if (const int nTyp = FindColumnType(nSpalte); nTyp >= 0)
        m_Spalten[nTyp].m_nBreite = nBreite;
}

void CQvView::OnColumnActive()
{
    if (const int nTyp = KopfTyp(); nTyp >= 0)
    {
        // Any non-zero value counts as active and turns to 0.
        m_Spalten[nTyp].m_nAktiv = m_Spalten[nTyp].m_nAktiv ? 0 : 1;
        SetupColumn(nTyp);
    }
}

void CQvView::OnColumnHeadline()
{
    const int nTyp = KopfTyp();
    if (nTyp < 0)
        return;
    CDlgTextEdit dialog(this, IDS_QV_HEADLINE_TITLE);
    dialog.m_strText = m_Spalten[nTyp].m_strTitel;
    if (dialog.DoModal() != IDOK)
        return;
    m_Spalten[nTyp].SetTitle(dialog.m_strText);
    SetupColumn(nTyp);
}

void CQvView::OnAlign(UINT nBefehl)
{
    if (const int nTyp = KopfTyp(); nTyp >= 0)
    {
        // The command's offset is the stored alignment: ID_QV_ALIGN_LEFT gives 0, the next id 1.
        // The alignment ids must therefore stay consecutive.
        m_Spalten[nTyp].m_nAusrichtung = static_cast<int>(nBefehl - ID_QV_ALIGN_LEFT);
        SetupColumn(nTyp);
    }
}

void CQvView::OnColumnFont()
{
    CFontDialog dialog(nullptr, CF_EFFECTS | CF_SCREENFONTS, this);
    if (dialog.DoModal() != IDOK)
        return;
    LOGFONT font{};
    dialog.GetCurrentFont(&font);
    // One choice serves the selected columns; a position without a type is passed over. GetSize
    // counts tenths of a point, so 12 points arrive as 120.
    for (const int nSpalte : SelectedColumns())
        if (const int nTyp = FindColumnType(nSpalte); nTyp >= 0)
            m_Spalten[nTyp].SetFont(font, dialog.GetSize(), dialog.GetColor());
    SetupColumns();
}
void CQvView::OnUnitsColumns()
{
    CDlgLayout dialog(m_Spalten, this);
    if (dialog.DoModal() == IDOK)
    {
        SetupColumns();
        // The rows receive m_Spalten in Recalculate, so changed column settings reach their values
        // only with this refresh.
        OnUpdate(nullptr, kNeuBerechnen, nullptr);
    }
}

void CQvView::OnLoadLayout()
{
    CIODialog dialog(TRUE, 0, IDS_QV_LAYOUT_FILTER, CQvMainFrame::DatenOrdner(), nullptr, this);
    if (dialog.DoModal() == IDOK)
        LadeLayout(dialog.GetPathName());
}

void CQvView::OnSaveLayout()
{
    CIODialog dialog(FALSE, 0, IDS_QV_LAYOUT_FILTER, CQvMainFrame::DatenOrdner(), nullptr, this);
    if (dialog.DoModal() == IDOK)
        SpeichereLayout(dialog.GetPathName());
}

void CQvView::OnListFont(UINT nBefehl)
{
    const SListenSchrift& eintrag = kListenSchriften[nBefehl - ID_QV_FONT_SENDER];
    CQvSchrift schrift;
    schrift.ReadProfile(eintrag.nSchluessel, eintrag.nVorgabe);
    CFontDialog dialog(&schrift.m_Font, CF_EFFECTS | CF_SCREENFONTS, this);
    // The dialog starts from the profile's size and colour; iPointSize is in tenths of a point, as
    // GetSize returns it below.
    dialog.m_cf.iPointSize = schrift.m_nPunktGroesse;
    dialog.m_cf.rgbColors = schrift.m_Farbe;
    if (dialog.DoModal() != IDOK)
        return;
    dialog.GetCurrentFont(&schrift.m_Font);
    schrift.m_nPunktGroesse = dialog.GetSize();
    schrift.m_Farbe = dialog.GetColor();
    // The list items' font is every column's too.
    if (nBefehl == ID_QV_FONT_ALL_COLUMNS)
    {
        for (int nTyp = 0; nTyp < CSpalte::kTypen; ++nTyp)
            m_Spalten[nTyp].SetFont(schrift.m_Font, schrift.m_nPunktGroesse, schrift.m_Farbe);
        SetupColumns();
    }
    // Reached only after OK: a cancelled dialog changes neither the profile nor the columns.
    schrift.WriteProfile(eintrag.nSchluessel);
}
