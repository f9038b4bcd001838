#include "dialogs/grid/GridTabellenFenster.h"

#include "platform/res/Styles.h"

BEGIN_MESSAGE_MAP(CGridTabellenFenster, CWnd)
ON_WM_CREATE()
ON_WM_SIZE()
ON_WM_DESTROY()
ON_MESSAGE(WM_GRIDTABELLE_EDIT, &CGridTabellenFenster::OnEditNachricht)
ON_MESSAGE(WM_GRIDTABELLE_DELETE, &CGridTabellenFenster::OnDeleteNachricht)
ON_MESSAGE(WM_GRIDTABELLE_ZEILE, &CGridTabellenFenster::OnZeilenNachricht)
END_MESSAGE_MAP()

CGridTabellenFenster::CGridTabellenFenster(int nTabNr, CGridWizCallback& owner, const CString& profile)
    : m_Tabelle(nTabNr, owner), m_strProfile(profile)
{
}

BOOL CGridTabellenFenster::Create(CWnd* pParent)
{
    const GridTabellenPosition position = LeseTabellenPosition(m_strProfile, m_Tabelle.GetTabNr());
    const CRect rect(position.left, position.top, position.right, position.bottom);
    return CreateEx(WS_EX_TOOLWINDOW, AfxRegisterWndClass(0), "",
                    (pParent ? WS_POPUP : WS_OVERLAPPED) | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME |
                        WS_VISIBLE,
                    rect, pParent, static_cast<UINT>(m_Tabelle.GetTabNr()));
}

int CGridTabellenFenster::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    CRect client;
    GetClientRect(&client);
    return m_Grid.Create(client, this, 1, *this) ? 0 : -1;
}

void CGridTabellenFenster::OnSize(UINT, int cx, int cy)
{
    if (m_Grid.GetSafeHwnd())
        m_Grid.MoveWindow(0, 0, cx, cy);
}

void CGridTabellenFenster::OnDestroy()
{
    CRect rect;
    GetWindowRect(&rect);
    SchreibeTabellenPosition(m_strProfile, m_Tabelle.GetTabNr(),
                             {rect.left, rect.right, rect.top, rect.bottom});
    CWnd::OnDestroy();
}

void CGridTabellenFenster::SetSpaltenAnzahl(int nSpalten)
{
    m_Tabelle.SetSpaltenAnzahl(nSpalten);
    m_Grid.SetSpaltenAnzahl(nSpalten);
}

void CGridTabellenFenster::SetSpalte(int nSpalte, int nArt, const CString& titel,
                                     const std::vector<CString>& auswahl, int nFlag)
{
    m_Tabelle.SetSpaltenFlag(nSpalte + 1, nFlag);
    m_Grid.SetSpaltenTitel(nSpalte + 1, titel);
    m_Grid.SetSpaltenAuswahl(nSpalte + 1, nArt == kAuswahl ? auswahl : std::vector<CString>());
}

void CGridTabellenFenster::ZelleBearbeitet(int nZeile, int nSpalte, const CString& text)
{
    m_Tabelle.GridZelleBearbeitet(nZeile, nSpalte, text);
    PostMessage(WM_GRIDTABELLE_EDIT);
}

void CGridTabellenFenster::TextFuerAuswahl(const CString& text)
{
    m_Tabelle.GridTextFuerAuswahl(text);
    PostMessage(WM_GRIDTABELLE_EDIT);
}

void CGridTabellenFenster::ZelleGewaehlt(int nZeile, int nSpalte, int nBisZeile)
{
    const GridBereich bereich = m_Tabelle.GridZelleGewaehlt(nZeile, nSpalte, nBisZeile);
    m_Tabelle.SetAuswahl({bereich});
    PostMessage(WM_GRIDTABELLE_ZEILE, static_cast<WPARAM>(nZeile));
}

void CGridTabellenFenster::ZeilenGeloescht(int nErste, int nAnzahl)
{
    m_Tabelle.GridZeilenGeloescht(nErste, nAnzahl);
    PostMessage(WM_GRIDTABELLE_DELETE);
}

LRESULT CGridTabellenFenster::OnEditNachricht(WPARAM, LPARAM)
{
    m_Tabelle.OnEditNachricht();
    m_Grid.Aktualisiere();
    return 0;
}

LRESULT CGridTabellenFenster::OnDeleteNachricht(WPARAM, LPARAM)
{
    m_Tabelle.OnDeleteNachricht();
    m_Grid.Aktualisiere();
    return 0;
}

LRESULT CGridTabellenFenster::OnZeilenNachricht(WPARAM wParam, LPARAM)
{
    m_Tabelle.OnZeilenNachricht(static_cast<int>(wParam));
    return 0;
}
