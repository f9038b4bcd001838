#include "app/document/MeasurementImport.h"

#include "app/document/ProjectOpening.h"
#include "app/shell/TamrolApp.h"
#include "core/ProgramExceptions.h"
#include "model/computation/object/GesamtBerechnung.h"
#include "model/exchange/AfmDatei.h"
#include "model/exchange/GrundrissImport.h"
#include "model/groundplan/Bauvorhaben.h"
#include "model/groundplan/Geschoss.h"
#include "platform/base/Exceptions.h"
#include "platform/base/File.h"

namespace
{
// Runs a step; a failure is told to the user. Whether it ran to its end.
template <class Schritt> bool MitMeldung(Schritt schritt)
{
    try
    {
        schritt();
        return true;
    }
    catch (CException* e)
    {
        e->ReportError();
        e->Delete();
        return false;
    }
}
} // namespace

void ImportMeasurementFile(CTamrolApp& app, const CString& path)
{
    CCE_Bv gebaeude;
    const bool bGelesen = MitMeldung(
        [&]
        {
            CFile datei(path, CFile::modeRead | CFile::shareDenyWrite);
            gebaeude.Lesen(datei);
            // A plan that gives no ground plan is refused before the open project is given up.
            if (const UINT nFehler = GrundrissImport::ImportFehler(gebaeude))
                ThrowLanguageText(nFehler);
        });
    // The user who keeps the open project unsaved keeps it open: nothing is imported into it.
    if (!bGelesen || !SaveAllModified(app))
        return;
    app.CloseAllDocuments(FALSE);
    NewProject(app);
    MitMeldung(
        [&]
        {
            CBauvorhaben* pProjekt = GetBauvorhaben();
            if (!pProjekt)
                return;
            CGeschoss* pGeschoss = pProjekt->GetDachgrundGeschoss();
            if (!pGeschoss)
                pGeschoss = pProjekt->NeuesGeschoss(DachgrundName(), 0.0, 0.0, 0.0, 0.0);
            GrundrissImport::GrundrissImportieren(*pGeschoss, gebaeude);
            if (CGesamtBerechnung* pBerechnung = GetGesamtBerechnung())
                pBerechnung->Berechnen(FALSE, TRUE, TRUE);
        });
}
