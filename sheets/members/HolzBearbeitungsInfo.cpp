#include "sheets/members/HolzBearbeitungsInfo.h"

#include "core/SwallowExceptions.h"
#include "core/iter/SimpleIter.h"
#include "dialogs/members/DlgListBoxHolzbearbeitung.h"
#include "model/machining/BaseBearbeitung.h"
#include "model/machining/TypedBearbeitungsList.h"
#include "model/members/Holz.h"
#include "model/removal/Loeschen.h"
#include "platform/base/MessageBox.h"
#include "platform/ui/Messages.h"
#include "sheets/ArbeitsBlatt.h"
#include "sheets/BefehlsFehler.h"
#include "sheets/ogl/HolzeditDienste.h"
#include "sprache/common/ids/SheetIds.h"
#include "values/text/LanguageStrings.h"

#include <algorithm>
#include <vector>

namespace
{
using CBearbeitungen = std::vector<CPtr<CBaseBearbeitung>>;
// What the user chose for deletion goes also while the building computation is off.
constexpr BOOL kAuchOhneBerechnung = TRUE;

// The machinings of the chosen lines, the last chosen first.
std::vector<CRefPointer<CBaseBearbeitung>> GewaehlteVonHinten(const CDlgListBoxHolzbearbeitung& dialog)
{
    std::vector<CRefPointer<CBaseBearbeitung>> gewaehlt;
    const std::vector<CBaseBearbeitung*> auswahl = dialog.GetGewaehlteBearbeitungen();
    for (auto it = auswahl.rbegin(); it != auswahl.rend(); ++it)
        if (*it)
            gewaehlt.emplace_back(*it);
    return gewaehlt;
}

// The first member of the machining; a question that fails counts as none, so that a broken
// machining is not offered.
CHolz* ErstesHolz(CBaseBearbeitung& bearbeitung)
{
    CHolz* pHolz = nullptr;
    SwallowExceptions([&] { pHolz = KindCast<CHolz>(bearbeitung.GetErstesHolz()); });
    return pHolz;
}
} // namespace

CHolzBearbeitungsInfo::CHolzBearbeitungsInfo(CHolz& holz, CArbeitsBlatt& blatt, UINT nToolId)
{
    try
    {
        CHolzeditDienste& dienste = CHolzeditDienste::Get();
        dienste.NummeriereHoelzer();
        CBearbeitungen liste;
        const CTypedBearbeitungsList& bearbeitungen = holz.GetBearbeitungen();
        for (POSITION position = bearbeitungen.GetHeadPosition(); position;)
            if (CBaseBearbeitung* pBearbeitung = *bearbeitungen.GetNext(position);
                pBearbeitung && (nToolId != ID_HOLZEDIT_ZURUECKSETZEN_WAHL || pBearbeitung->IstUserBearbeitung()))
                liste.emplace_back(pBearbeitung);
        const CString label = LoadLanguageString(holz.GetBenutzerBezeichnung()) + holz.GetBezeichnung();
        CDlgListBoxHolzbearbeitung dialog(&blatt, LoadLanguageString(IDS_BEARBEITUNGSLISTE), label, liste);
        const INT_PTR nErgebnis = dialog.DoModal();
        if (nErgebnis != IDOK && nErgebnis != CDlgListBoxHolzbearbeitung::kLoeschen)
            return;
        if (nErgebnis == CDlgListBoxHolzbearbeitung::kLoeschen)
        {
            const std::vector<CRefPointer<CBaseBearbeitung>> geloescht = GewaehlteVonHinten(dialog);
            for (const CRefPointer<CBaseBearbeitung>& pBearbeitung : geloescht)
                LoescheBearbeitung(pBearbeitung, kAuchOhneBerechnung);
            if (!dialog.GetChosenData().empty())
                dienste.Aktualisieren(holz, TRUE);
        }
        // The same pick starts again.
        blatt.RemoveSelektion(nToolId);
        if (nToolId == IDS_FLAECHEN_SICHTBARER_HOELZER_WAEHLEN)
            blatt.PostMessage(WM_KEYDOWN, kTasteF12, 0);
        else
            blatt.PostMessage(WM_COMMAND, nToolId, 0);
    }
    catch (...)
    {
        // The user's command ends here: the failure is told, with its place under /CATCH.
        MeldeBefehlsFehler("Fehler in CHolzBearbeitungsInfo::CHolzBearbeitungsInfo ");
    }
}

CBerarbeitung_loeschen_letzte::CBerarbeitung_loeschen_letzte(CArbeitsBlatt* pBlatt)
{
    try
    {
        CHolzeditDienste& dienste = CHolzeditDienste::Get();
        dienste.NummeriereHoelzer();
        std::vector<CBaseBearbeitung*> alle;
        for (CTypIter<CBaseBearbeitung> iter; CBaseBearbeitung* pBearbeitung = iter.GetNext();)
            alle.push_back(pBearbeitung);
        std::stable_sort(alle.begin(), alle.end(),
                         [](const CBaseBearbeitung* a, const CBaseBearbeitung* b)
                         { return a->GetNummer() < b->GetNummer(); });
        // The newest has the highest index, which the list shows first.
        CBearbeitungen liste;
        for (CBaseBearbeitung* pBearbeitung : alle)
            if (pBearbeitung->IstUserBearbeitung() && ErstesHolz(*pBearbeitung))
                liste.emplace_back(pBearbeitung);
        CDlgListBoxHolzbearbeitung dialog(pBlatt, LoadLanguageString(IDS_BEARBEITUNGSLISTE),
                                          LoadLanguageString(IDS_LETZTE_BEARBEITUNG), liste);
        if (dialog.DoModal() != CDlgListBoxHolzbearbeitung::kLoeschen)
            return;
        // A member of two deleted machinings is computed twice, after both deletions.
        std::vector<CRefPointer<CHolz>> hoelzer;
        for (const CRefPointer<CBaseBearbeitung>& pBearbeitung : GewaehlteVonHinten(dialog))
        {
            for (CBearbeitetesHolz* pHolz : pBearbeitung->GetHoelzer())
                hoelzer.emplace_back(KindCast<CHolz>(pHolz));
            LoescheBearbeitung(pBearbeitung, kAuchOhneBerechnung);
        }
        for (const CRefPointer<CHolz>& pHolz : hoelzer)
            if (pHolz->IsInDataBase())
                dienste.Aktualisieren(*pHolz, TRUE);
        if (pBlatt)
            pBlatt->OnUpdate(nullptr, CArbeitsBlatt::kHinweisNeuAufbau, nullptr);
    }
    catch (...)
    {
        // The user's command ends here: the failure is told, with its place under /CATCH.
        MeldeBefehlsFehler(" Fehler in CBerarbeitung_loeschen_letzte::CBerarbeitung_loeschen_letzte()");
    }
}
