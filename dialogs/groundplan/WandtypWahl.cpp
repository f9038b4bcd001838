/*
 * Lets the user pick a type by name and writes the pick to both the value and its edit, so that
 * the two agree.
 */
#include "dialogs/groundplan/WandtypWahl.h"

#include "dialogs/controls/StringEdit.h"
#include "dialogs/general/DialogFrame.h"
#include "values/String.h"
#include "values/target/DialogTarget.h"

bool WaehleWandtyp(int nListe, CWnd* pParent, String& typ, CStringEdit& edit)
{
    const CString name =
        CDialogFrame::Get().WaehleWandtyp(nListe, pParent, typ.IsUnset() ? CString() : typ.GetString());
    // An empty name counts as no choice.
    if (name.IsEmpty())
        return false;
    typ = String(name);
    typ.m_Status = CBasisWert::kEntered;
    typ.m_Changed = true;
    edit.SetString(name, TRUE);
    edit.SetModified(TRUE);
    return true;
}
