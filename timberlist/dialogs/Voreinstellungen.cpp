/*
 * Runs the preferences dialog and then offers the new settings to the open list.
 */
#include "timberlist/dialogs/Voreinstellungen.h"

#include "dialogs/handmade/DlgYesNo.h"
#include "timberlist/dialogs/DlgPresettings.h"
#include "timberlist/document/QvDoc.h"

bool BearbeiteVoreinstellungen(CQvStammdaten& daten, CQvDoc* pListe, const CQvAnsicht* pAnsicht,
                               CWnd* pParent)
{
    CDlgPresettings dialog(daten, pParent);
    if (dialog.DoModal() != IDOK)
        return false;
    if (!pListe || pListe->CountTimber() == 0)
        return true;
    CDlgYesNo frage(pParent, IDS_QV_PRESETS_CHANGED_TITLE, IDS_QV_APPLY_PRESETS_QUESTION);
    if (frage.DoModal() == IDOK)
    {
        pListe->ApplyPresets(pAnsicht);
        // ApplyPresets can also merge rows, as it ends with Collect, so the views are refreshed
        // after it.
        pListe->UpdateAllViews(nullptr, CQvDoc::kHinweisNeuBerechnen);
    }
    return true;
}
