// CDlgHrbList: the timber-frame material list (command 20096), a modal sheet of the floor page and
// the wall page, which it owns. It has no OK button: the pages write the list themselves; Enter
// stores the pages' choices, Cancel keeps those stored before.
#pragma once

#include "dialogs/lists/PropHrbList.h"

class CDlgHrbList : public CPropertySheet
{
public:
    explicit CDlgHrbList(CWnd* pParent, STextAusgabe ausgabe = HrbListStandardAusgabe());

    void VersteckeOK();

    CPropHrbListBoden& GetBodenSeite() { return m_Boden; }
    CPropHrbListWand& GetWandSeite() { return m_Wand; }

private:
    CPropHrbListBoden m_Boden;
    CPropHrbListWand m_Wand;
};
