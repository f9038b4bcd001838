// Hip rafters in the running program: on the first house (10 x 8, hipped at 40 degrees), Edit >
// Roof timber... > "Hip/Valley Rafters" opens the roof-timber sheet in its hip view, whose "Hip/Valley
// Rafters for entire roof" takes the four hips and opens the hip dialog with the timber macros'
// section; its OK lays one hip rafter with a body on every hip, and a second time replaces them. The
// hip dialog and the purlin dialog
// are pictured in German, English and Italian (ui-gratsparren-dialog-D/E/I.png,
// ui-kantenpfette-dialog-D/E/I.png) in the working folder.
#include "app/shell/TamrolDialogFrame.h"
#include "app/tests/ErstesHausSchritte.h"
#include "app/views/Blaetter.h"
#include "core/iter/SimpleIter.h"
#include "dialogs/generated/GenericDialog.h"
#include "dialogs/tests/GeneratedDialogTest.h"
#include "model/carriers/TraegerKante.h"
#include "model/groundplan/HausGrund.h"
#include "model/members/Holz.h"
#include "model/positions/KantenPfette.h"
#include "model/tests/GratPositionen.h"
#include "platform/tests/LanguageLibrary.h"
#include "platform/ui/WindowPicture.h"
#include "platform/ui/tests/UiTestSupport.h"
#include "sprache/common/ids/CommandIds.h"
#include "sprache/common/ids/GratSparrenIds.h"
#include "sprache/common/ids/KantenPfetteIds.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace ui_grat_sparren_test
{
namespace
{
// The dialog open on a position of the store, of the pattern class T.
template <class T> CGenericDialog* OffenerDialog()
{
    CTypIter<CKantenPosition> iter(TRUE);
    for (CKantenPosition* pPosition = iter.GetNext(); pPosition; pPosition = iter.GetNext())
        if (dynamic_cast<const T*>(pPosition->GetMuster()))
            if (auto* pDialog = dynamic_cast<CGenericDialog*>(pPosition->GetDialog()))
                return pDialog;
    return nullptr;
}

class UiGratSparren : public erstes_haus::ErstesHausTest
{
protected:
    CInstalledTamrolDialogFrame m_DialogFrame;
};
} // namespace

TEST_F(UiGratSparren, HipRaftersForTheEntireRoofOfTheFirstHouse)
{
    using namespace erstes_haus;
    ASSERT_NE(GewalmtesErstesHaus(*m_pFrame), nullptr);
    ASSERT_TRUE(GratPositionen().empty()) << "no hip rafters before the command";

    Menu(ID_INPUT_HIP_RAFTERS);
    auto* pBlatt = dynamic_cast<CBlattHolz*>(m_pFrame->GetAktivesBlatt());
    ASSERT_NE(pBlatt, nullptr);
    EXPECT_EQ(pBlatt->GetAnsicht(), CBlattHolz::kAnsichtGrate);
    for (const char* pszSprache : {"", "I", "E"})
    {
        SCOPED_TRACE(pszSprache);
        const ScopedLanguageLibrary sprache(CString("Sprache") + pszSprache + ".DLL");
        ASSERT_TRUE(sprache.IsLoaded());
        Menu(ID_GRAT_GANZES_DACH);
        AfxPumpMessages();
        ASSERT_EQ(pBlatt->GetAuswahlKantenAnzahl(), 4) << "the hipped roof has four hips";
        CGenericDialog* pDialog = OffenerDialog<CGratSparren>();
        ASSERT_NE(pDialog, nullptr) << "the hip dialog is open on the new position";
        EXPECT_TRUE(SaveWindowPicture(pDialog, CString("ui-gratsparren-dialog-") +
                                                   (*pszSprache ? pszSprache : "D") + ".png"));
        DrueckeOk(*pDialog);
        AfxPumpMessages();
    }

    // The last OK replaced the hips of the first two without asking: one on each hip, each built.
    const std::vector<CKantenPosition*> grate = GratPositionen();
    ASSERT_EQ(grate.size(), 4u);
    std::set<const CTraegerKante*> kanten;
    for (const CKantenPosition* pPosition : grate)
    {
        kanten.insert(pPosition->GetTraegerKante());
        ASSERT_EQ(pPosition->GetHolzAnzahl(), 1);
        const CHolz* pHolz = pPosition->GetHolzNr(1);
        ASSERT_NE(pHolz->GetKoerper(), nullptr) << "the hip rafter has a body";
    }
    EXPECT_EQ(kanten.size(), 4u);

    // The purlin dialog in the three languages.
    Menu(ID_INPUT_PURLINS);
    for (const char* pszSprache : {"", "I", "E"})
    {
        SCOPED_TRACE(pszSprache);
        const ScopedLanguageLibrary sprache(CString("Sprache") + pszSprache + ".DLL");
        Menu(ID_FIRSTPFETTEN_ALLE_FIRSTE);
        AfxPumpMessages();
        CGenericDialog* pDialog = OffenerDialog<CKantenPfette>();
        ASSERT_NE(pDialog, nullptr);
        EXPECT_TRUE(SaveWindowPicture(pDialog, CString("ui-kantenpfette-dialog-") +
                                                   (*pszSprache ? pszSprache : "D") + ".png"));
        DrueckeOk(*pDialog);
        AfxPumpMessages();
    }
    int nPfetten = 0;
    CTypIter<CKantenPosition> iter(TRUE);
    for (const CKantenPosition* pPosition = iter.GetNext(); pPosition; pPosition = iter.GetNext())
        nPfetten += dynamic_cast<const CKantenPfette*>(pPosition->GetMuster()) ? 1 : 0;
    EXPECT_EQ(nPfetten, 1) << "each OK replaced the purlin on the ridge";
}
} // namespace ui_grat_sparren_test
