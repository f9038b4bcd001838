#include "dialogs/settings/SettingsSheets.h"

COptionPropertySheet::COptionPropertySheet(CWnd* pParent, CGlobalSettings& settings, CStiftTabelle& stifte,
                                           std::function<void()> nachStiften)
    : CPropertySheet(kTitel, pParent), m_Allgemein(settings), m_Stifte(stifte, std::move(nachStiften))
{
    AddPage(&m_Allgemein);
    AddPage(&m_Stifte);
}

COptionBVPropertySheet::COptionBVPropertySheet(CWnd* pParent, CGlobalSettings& settings)
    : CPropertySheet(kTitel, pParent), m_Allgemein(settings)
{
    AddPage(&m_Allgemein);
}
