#include "dialogs/graphics/DlgWinkelEingabe.h"

#include "sprache/common/ids/GraphicsIds.h"

CDlgWinkelEingabe::CDlgWinkelEingabe(CWnd* pParentWnd, CGoiWinkel& anzeige)
    : CDlgValue(pParentWnd, IDS_WINKEL_EINGABE, 0, IDS_WINKEL_TEXT, IDS_GRAD, &m_Winkel), m_Anzeige(anzeige),
      m_Winkel(anzeige.GetWinkel())
{
}

void CDlgWinkelEingabe::OnOK()
{
    CDlgValue::OnOK();
    m_Anzeige.Uebernimm(m_Winkel);
}
