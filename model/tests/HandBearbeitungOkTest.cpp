// The OK of the machinings placed by hand, the planing and the eaves boarding, on a pick of two
// members whose second cannot be computed: the dialog's OK answers failure and tells why, the
// dialog stays, the second member's copy goes and both members keep the bodies and the machinings
// they had, an older one of the kind at the picked end among them; a cancel then brings back the
// first member's too.
#include "core/ScopedInstall.h"
#include "core/iter/SimpleIter.h"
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
#include <set>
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

// The machinings the member lists, in order.
std::vector<CBaseBearbeitung*> Liste(const CHolz& holz)
{
    std::vector<CBaseBearbeitung*> liste;
    for (const CRefPointer<CBaseBearbeitung>& pBearbeitung : holz.GetBearbeitungen().GetFolge())
        liste.push_back(pBearbeitung);
    return liste;
}

// The machinings in the project store but those given.
std::set<CBaseBearbeitung*> ImSpeicher(const std::set<CBaseBearbeitung*>& ausser = {})
{
    std::set<CBaseBearbeitung*> bearbeitungen;
    CTypIter<CBaseBearbeitung> iter;
    while (CBaseBearbeitung* pBearbeitung = iter.GetNext())
        if (!ausser.contains(pBearbeitung))
            bearbeitungen.insert(pBearbeitung);
    return bearbeitungen;
}

TEST_F(HandBearbeitungOk, AMemberThatCannotBeComputedFailsTheOkAndEveryMemberKeepsItsBody)
{
    const struct
    {
        const char* pszBearbeitung;
        // The machining on the pick with its dialog open, its values entered.
        std::function<CRefPointer<CBaseBearbeitung>(const Auswahl&)> mache;
        // An older one of the kind at the member's start head, placed earlier with other values.
        std::function<CRefPointer<CBaseBearbeitung>(CBearbeitetesHolz&)> aeltere;
        std::function<int(const CHolz&)> anzahl;
    } faelle[] = {
        {"planing",
         [](const Auswahl& auswahl)
         {
             const CRefPointer<CHobel_Bearbeitung> pHobel(new CHobel_Bearbeitung(auswahl, TRUE));
             SetzeGesetzt(pHobel->m_Laenge, 1.0);
             return CRefPointer<CBaseBearbeitung>(pHobel);
         },
         [](CBearbeitetesHolz& holz)
         {
             const CRefPointer<CHobel_Bearbeitung> pVorbild(new CHobel_Bearbeitung);
             SetzeGesetzt(pVorbild->m_Laenge, 0.7);
             return CRefPointer<CBaseBearbeitung>(
                 new CHobel_Bearbeitung({&holz, CHolzFlaeche::kAnfangsKopf}, *pVorbild, TRUE));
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
         [](CBearbeitetesHolz& holz)
         {
             const CRefPointer<CTraufschalung_Bearbeitung> pVorbild(new CTraufschalung_Bearbeitung);
             SetzeGesetzt(pVorbild->m_Dicke, 0.03);
             SetzeGesetzt(pVorbild->m_Laenge, 0.8);
             return CRefPointer<CBaseBearbeitung>(
                 new CTraufschalung_Bearbeitung({&holz, CHolzFlaeche::kAnfangsKopf}, *pVorbild, TRUE));
         },
         Anzahl<CTraufschalung_Bearbeitung>},
    };
    for (const auto& fall : faelle)
    {
        SCOPED_TRACE(fall.pszBearbeitung);
        // On, as in the program: only then does a placement delete the older one it replaces.
        const CBerechnungEingeschaltet eingeschaltet;
        m_dialoge.m_Meldungen.clear();
        const std::set<CBaseBearbeitung*> fruehere = ImSpeicher();
        const CRefPointer<CRechnendesHolz> pErstes = Holz(0.0);
        const CRefPointer<CRechnendesHolz> pZweites = Holz(1.0);
        const std::vector<CRechnendesHolz*> hoelzer{pErstes, pZweites};
        std::vector<CRefPointer<CBaseBearbeitung>> aeltere;
        std::vector<std::pair<int, CString>> aeltereWerte;
        std::vector<double> volumen;
        for (CRechnendesHolz* pHolz : hoelzer)
        {
            aeltere.push_back(fall.aeltere(*pHolz));
            CString text;
            aeltere.back()->GetText(text, pHolz);
            aeltereWerte.emplace_back(aeltere.back()->GetNummer(), text);
            ASSERT_TRUE(pHolz->Aktualisieren(TRUE));
            volumen.push_back(Volumen(*pHolz->GetKoerper()));
        }
        pZweites->m_bScheitert = true;
        const CRefPointer<CBaseBearbeitung> pBearbeitung =
            fall.mache({{pErstes, CHolzFlaeche::kAnfangsKopf}, {pZweites, CHolzFlaeche::kAnfangsKopf}});
        ASSERT_NE(pBearbeitung->GetValueMap(), nullptr) << "its dialog is open";

        EXPECT_EQ(pBearbeitung->GetValueMap()->EndData(0, nullptr), CValueMap::kEndDataFailed)
            << "the OK answers failure and the dialog stays";
        EXPECT_EQ(m_dialoge.m_Meldungen,
                  (std::vector<CString>{LoadLanguageString(IDS_KONSTRUKTION_BEARBEITETES_HOLZ)}))
            << "the user is told";
        for (std::size_t i = 0; i < hoelzer.size(); ++i)
        {
            ASSERT_NE(hoelzer[i]->GetKoerper(), nullptr) << "the member keeps its body";
            EXPECT_NEAR(Volumen(*hoelzer[i]->GetKoerper()), volumen[i], 1e-9) << "as it was before the OK";
        }
        EXPECT_EQ(Liste(*pErstes).back(), pBearbeitung) << "the machining stays on its member for the dialog";
        EXPECT_EQ(Liste(*pZweites), (std::vector<CBaseBearbeitung*>{aeltere[1]}))
            << "the copy for the member that failed goes, the older one it replaced is back";
        std::set<CBaseBearbeitung*> erwartet{pBearbeitung, aeltere[1]};
        for (CBaseBearbeitung* pAuf : Liste(*pErstes))
            erwartet.insert(pAuf);
        EXPECT_EQ(ImSpeicher(fruehere), erwartet) << "the store holds no copy and every machining listed";

        // Cancel then takes the machining off its member, whose body stays, and brings back the
        // older one there.
        pBearbeitung->DOnRollBack(0, nullptr);
        EXPECT_EQ(fall.anzahl(*pErstes), 1);
        ASSERT_NE(pErstes->GetKoerper(), nullptr);
        EXPECT_NEAR(Volumen(*pErstes->GetKoerper()), volumen[0], 1e-9);
        for (std::size_t i = 0; i < hoelzer.size(); ++i)
        {
            EXPECT_EQ(Liste(*hoelzer[i]), (std::vector<CBaseBearbeitung*>{aeltere[i]})) << "member " << i;
            CString text;
            aeltere[i]->GetText(text, hoelzer[i]);
            EXPECT_EQ(std::make_pair(aeltere[i]->GetNummer(), text), aeltereWerte[i])
                << "with its own number and values";
        }
        EXPECT_EQ(ImSpeicher(fruehere), (std::set<CBaseBearbeitung*>{aeltere[0], aeltere[1]}));
    }
}
} // namespace hand_bearbeitung_ok_test
