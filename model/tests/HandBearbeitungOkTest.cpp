// The OK of the machinings placed by hand, the planing and the eaves boarding, on a pick of two
// members whose second cannot be computed: the dialog's OK answers failure and tells why, the
// dialog stays, the second member's copy goes and both members keep the bodies they had.
#include "core/ScopedInstall.h"
#include "geometry/tests/KoerperTestHilfen.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/computation/TraufschalungsBearbeitung.h"
#include "model/machining/HobelBearbeitung.h"
#include "model/tests/ProjektSpeicherTest.h"
#include "model/tests/RechnendesHolz.h"
#include "model/tests/StilleDialoge.h"
#include "model/tests/TraegerTestHilfen.h"
#include "platform/tests/LanguageLibrary.h"
#include "sprache/common/ids/ConstructionIds.h"
#include "values/target/ValueMap.h"
#include "values/text/LanguageStrings.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace hand_bearbeitung_ok_test
{
using stille_dialoge::CNotierteUmgebung;
using stille_dialoge::CStilleUmgebung;

class HandBearbeitungOk : public ProjektSpeicherTest
{
protected:
    using Auswahl = std::vector<std::pair<CBearbeitetesHolz*, int>>;

    // A member 4 long, 0.1 wide and 0.2 high along x from (0, y0, 0), under the carrier plane level
    // with its top.
    CRefPointer<CRechnendesHolz> Holz(double y0) const
    {
        const CRefPointer<CRechnendesHolz> pHolz(
            new CRechnendesHolz(CPunkt(0, y0, 0), CPunkt(4, y0 + 0.1, 0.2)));
        pHolz->SetTraegerFlaeche(m_pTraeger);
        return pHolz;
    }

    CRefPointer<CTraegerFlaeche> m_pTraeger{TraegerRechteck(-1, 5, -1, 2, CPunkt(0, 0, 0.2))};
    CStilleUmgebung m_dialoge;
    const CScopedInstall<CDialogUmgebung> m_dialogeInstall{&m_dialoge};
    CNotierteUmgebung m_blatt;
    const CScopedInstall<CBearbeitungsUmgebung> m_blattInstall{&m_blatt};
    const ScopedLanguageLibrary m_englisch{"SpracheE.DLL"};
};

// How many machinings of the class the member holds.
template <class T> int Anzahl(const CHolz& holz)
{
    int n = 0;
    for (const CRefPointer<CBaseBearbeitung>& pBearbeitung : holz.GetBearbeitungen().GetFolge())
        n += KindCast<T>(static_cast<CBaseBearbeitung*>(pBearbeitung)) ? 1 : 0;
    return n;
}

TEST_F(HandBearbeitungOk, AMemberThatCannotBeComputedFailsTheOkAndEveryMemberKeepsItsBody)
{
    const struct
    {
        const char* pszBearbeitung;
        // The machining on the pick with its dialog open, its values entered.
        std::function<CRefPointer<CBaseBearbeitung>(const Auswahl&)> mache;
        std::function<int(const CHolz&)> anzahl;
    } faelle[] = {
        {"planing",
         [](const Auswahl& auswahl)
         {
             const CRefPointer<CHobel_Bearbeitung> pHobel(new CHobel_Bearbeitung(auswahl, TRUE));
             SetzeGesetzt(pHobel->m_Laenge, 1.0);
             return CRefPointer<CBaseBearbeitung>(pHobel);
         },
         Anzahl<CHobel_Bearbeitung>},
        {"eaves boarding",
         [](const Auswahl& auswahl)
         {
             const CRefPointer<CTraufschalung_Bearbeitung> pSchalung(
                 new CTraufschalung_Bearbeitung(auswahl, TRUE));
             SetzeGesetzt(pSchalung->m_Dicke, 0.024);
             SetzeGesetzt(pSchalung->m_Laenge, 0.5);
             return CRefPointer<CBaseBearbeitung>(pSchalung);
         },
         Anzahl<CTraufschalung_Bearbeitung>},
    };
    for (const auto& fall : faelle)
    {
        SCOPED_TRACE(fall.pszBearbeitung);
        m_dialoge.m_Meldungen.clear();
        const CRefPointer<CRechnendesHolz> pErstes = Holz(0.0);
        const CRefPointer<CRechnendesHolz> pZweites = Holz(1.0);
        pZweites->m_bScheitert = true;
        const double dVolumen = Volumen(*pErstes->GetKoerper());
        const CRefPointer<CBaseBearbeitung> pBearbeitung =
            fall.mache({{pErstes, CHolzFlaeche::kAnfangsKopf}, {pZweites, CHolzFlaeche::kAnfangsKopf}});
        ASSERT_NE(pBearbeitung->GetValueMap(), nullptr) << "its dialog is open";

        EXPECT_EQ(pBearbeitung->GetValueMap()->EndData(0, nullptr), CValueMap::kEndDataFailed)
            << "the OK answers failure and the dialog stays";
        EXPECT_EQ(m_dialoge.m_Meldungen,
                  (std::vector<CString>{LoadLanguageString(IDS_KONSTRUKTION_BEARBEITETES_HOLZ)}))
            << "the user is told";
        for (const CRechnendesHolz* pHolz :
             {pErstes.operator CRechnendesHolz*(), pZweites.operator CRechnendesHolz*()})
        {
            ASSERT_NE(pHolz->GetKoerper(), nullptr) << "the member keeps its body";
            EXPECT_NEAR(Volumen(*pHolz->GetKoerper()), dVolumen, 1e-9) << "as it was before the OK";
        }
        EXPECT_EQ(fall.anzahl(*pErstes), 1) << "the machining stays on its member for the dialog";
        EXPECT_EQ(fall.anzahl(*pZweites), 0) << "the copy for the member that failed goes";

        // Cancel then takes the machining off its member, whose body stays.
        pBearbeitung->DOnRollBack(0, nullptr);
        EXPECT_EQ(fall.anzahl(*pErstes), 0);
        ASSERT_NE(pErstes->GetKoerper(), nullptr);
        EXPECT_NEAR(Volumen(*pErstes->GetKoerper()), dVolumen, 1e-9);
    }
}
} // namespace hand_bearbeitung_ok_test
