// The first house with its timber in the running program: "Start timber macro" ticked on the
// general settings' timber-macro page, File > New, the 10 x 8 plan hipped at 40 degrees and
// computed (Ctrl+Q). Each roof plane's rafters stand evenly over every filled stretch of its
// division (a stretch of length d at d / ceil(d / 0.7)), each roof plane's purlin position holds its
// purlin, and View > View from above > "Roof with measures" names the rafters by the storey's
// part, their plane's label and their running number, the purlins, the ridge purlin among them,
// P001 to P005. Then View > 3D with Edit > Timber Info... on a rafter, and the house saved and
// opened again; numbered again after a recalculation or a reopen, every member keeps its name.
#include "app/tests/DocumentTestSupport.h"
#include "app/tests/ErstesHausSchritte.h"

#include "app/views/Blatt3DAnsicht.h"
#include "core/iter/SimpleIter.h"
#include "dialogs/generated/GenericDialog.h"
#include "dialogs/settings/PropertyHolzmacro.h"
#include "dialogs/settings/SettingsSheets.h"
#include "drawings/area/ArbeitsBereich.h"
#include "geometry/Matrix.h"
#include "model/computation/Teilung.h"
#include "model/computation/TeilungsPosition.h"
#include "model/groundplan/Bauvorhaben.h"
#include "model/groundplan/Geschoss.h"
#include "model/groundplan/HausGrund.h"
#include "model/members/Holz.h"
#include "model/numbering/Nummern.h"
#include "model/positions/BasePosition.h"
#include "model/positions/KantenPfette.h"
#include "model/positions/KantenPosition.h"
#include "model/positions/Pfette.h"
#include "model/roof/KonstruktionsDachflaechenDialogTyp.h"
#include "model/roof/profile/ObjektBox.h"
#include "model/roofmembers/GratSparren.h"
#include "model/settings/HolzmakroEinstellungen.h"
#include "model/settings/SettingFunctions.h"
#include "sprache/common/ids/CommandIds.h"
#include "sprache/common/ids/SettingsIds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace erste_hoelzer_test
{
using namespace erstes_haus;

// The timber-macro page among the general settings' pages.
constexpr int kSeiteHolzmakro = 5;

class UiErsteHoelzer : public ErstesHausTest
{
protected:
    // "Start timber macro" ticked through File > Options/Settings > Settings > General.
    void HolzmakroStarten()
    {
        bool bAngekreuzt = false;
        const bool bGezeigt =
            MitDialog([](CWnd& wnd) { return dynamic_cast<COptionPropertySheet*>(&wnd) != nullptr; },
                      [&bAngekreuzt](CWnd& wnd)
                      {
                          auto& sheet = static_cast<COptionPropertySheet&>(wnd);
                          sheet.SetActivePage(kSeiteHolzmakro);
                          if (auto* pSeite = dynamic_cast<CPropertyHolzmacro*>(sheet.GetActivePage()))
                          {
                              EXPECT_NE(pSeite->IsDlgButtonChecked(IDC_HM_START), BST_CHECKED)
                                  << "a fresh profile";
                              Klicke(*pSeite, IDC_HM_START);
                              bAngekreuzt = pSeite->IsDlgButtonChecked(IDC_HM_START) == BST_CHECKED;
                          }
                          sheet.PressButton(IDOK);
                      },
                      [this] { Menu(ID_SETTINGS_GENERAL); });
        ASSERT_TRUE(bGezeigt) << "the general settings";
        ASSERT_TRUE(bAngekreuzt) << "the timber-macro page's start box";
        const CHolzmakroEinstellungen* pMakro = GetEinstellungen<CHolzmakroEinstellungen>();
        ASSERT_NE(pMakro, nullptr);
        ASSERT_NE(pMakro->m_Holzmakroaktiv, 0) << "OK takes the ticked box";
    }

    // The ticked macro, File > New, the hipped 10 x 8 house and Ctrl+Q: its ground plan; null when a
    // step did not come.
    CHausGrund* ErstesHausMitHoelzern()
    {
        HolzmakroStarten();
        if (HasFatalFailure())
            return nullptr;
        CHausGrund* pHausGrund = GewalmtesErstesHaus(*m_pFrame);
        if (pHausGrund)
            KompletteNeuberechnung(*m_pFrame);
        return pHausGrund;
    }

    // The house saved through File > Save As into the test's folder, File > New (after which
    // nachNeu looks at the empty project) and the file opened again through File > Open, with
    // both file dialogs shown and no message.
    void SpeichernUndOeffnen(const std::function<void()>& nachNeu = [] {})
    {
        ScriptedUser user;
        const CString datei = m_Ordner / "Haus.tam";
        user.Choose(datei, 1);
        Menu(ID_FILE_SAVE_AS);
        Menu(ID_FILE_NEW);
        nachNeu();
        user.Choose(datei, 0);
        Menu(ID_FILE_OPEN);
        EXPECT_TRUE(user.m_Answers.empty()) << "both file dialogs were shown";
        for (const ShownMessage& message : user.m_Messages)
            ADD_FAILURE() << "unexpected message: " << message.strText;
    }

    // The store's members, each as its kind, its name and its body's bounding box, in order.
    static std::vector<std::string> Hoelzer()
    {
        std::vector<std::string> hoelzer;
        CTypIter<CHolz> iter;
        while (CHolz* pHolz = iter.GetNext())
        {
            CPunkt minimum, maximum;
            CMatrix welt;
            CObjektBox(pHolz->GetKoerper(), &welt).GetMinMax(minimum, maximum);
            char szBox[160];
            std::snprintf(szBox, sizeof szBox, " (%.6f %.6f %.6f) (%.6f %.6f %.6f)", minimum.x, minimum.y,
                          minimum.z, maximum.x, maximum.y, maximum.z);
            hoelzer.push_back(std::string(pHolz->GetListenBezeichnung()) + " / " +
                              std::string(pHolz->GetBezeichnung()) + szBox);
        }
        std::sort(hoelzer.begin(), hoelzer.end());
        return hoelzer;
    }

    // The members numbered as lists and transfers number them, each as its class, its body's box in
    // millimetres (rounded, so that noise in the last digits cannot tell equal places apart) and its
    // name, in order.
    static std::vector<std::tuple<std::string, std::vector<long>, std::string>> Nummeriert()
    {
        const CNummern nummern(CNummern::kAlle);
        std::vector<std::tuple<std::string, std::vector<long>, std::string>> hoelzer;
        CTypIter<CHolz> iter;
        while (CHolz* pHolz = iter.GetNext())
        {
            CPunkt minimum, maximum;
            CMatrix welt;
            CObjektBox(pHolz->GetKoerper(), &welt).GetMinMax(minimum, maximum);
            std::vector<long> box;
            for (const double d : {minimum.x, minimum.y, minimum.z, maximum.x, maximum.y, maximum.z})
                box.push_back(std::lround(d * 1000.0));
            hoelzer.emplace_back(pHolz->GetRuntimeClass()->m_lpszClassName, box,
                                 pHolz->GetBezeichnung().GetString());
        }
        std::sort(hoelzer.begin(), hoelzer.end());
        return hoelzer;
    }

    // The division's places that carry members, in runs without an empty place between.
    static std::vector<std::vector<double>> GefuellteStrecken(const CTeilung& teilung)
    {
        std::vector<std::vector<double>> strecken(1);
        const CTeilungsListe& liste = teilung.GetPositionen();
        for (POSITION pos = liste.GetHeadPosition(); pos;)
        {
            const CTeilungsPosition* pPosition = liste.GetNext(pos);
            if (pPosition->GetHolzAnzahl() > 0)
                strecken.back().push_back(pPosition->GetPosition());
            else if (!strecken.back().empty())
                strecken.emplace_back();
        }
        if (strecken.back().empty())
            strecken.pop_back();
        return strecken;
    }

    ScratchFolder m_Ordner;
};

TEST_F(UiErsteHoelzer, TheTickedTimberMacroGivesTheFirstHouseEvenRaftersAndNamedPurlins)
{
    CHausGrund* pHausGrund = ErstesHausMitHoelzern();
    ASSERT_NE(pHausGrund, nullptr);

    const CHolzmakroEinstellungen* pMakro = GetEinstellungen<CHolzmakroEinstellungen>();
    ASSERT_DOUBLE_EQ(pMakro->m_Holzmakro_4, 0.7) << "the shipped rafter spacing";
    std::vector<const CHolz*> pfetten;
    for (int n = 1; n <= 4; ++n)
    {
        SCOPED_TRACE(n);
        const CKonstruktionsDachflaechenDialogTyp* pSeite = pHausGrund->GetDachflaechenTyp(n);
        ASSERT_NE(pSeite, nullptr);
        const CTeilung* pTeilung = pSeite->GetSparrenTeilung();
        ASSERT_NE(pTeilung, nullptr) << "the roof plane's rafter division";
        const std::vector<std::vector<double>> strecken = GefuellteStrecken(*pTeilung);
        ASSERT_FALSE(strecken.empty()) << "the roof plane carries rafters";
        for (const std::vector<double>& places : strecken)
        {
            if (places.size() < 2)
                continue;
            const double d = places.back() - places.front();
            const double s = d / std::ceil(d / 0.7 - 1e-9);
            for (std::size_t k = 1; k < places.size(); ++k)
                EXPECT_NEAR(places[k] - places[k - 1], s, 1e-6) << "rafter " << k << " of a stretch " << d;
        }

        const CFlaechenPosition* pPfette = pSeite->GetPfettenPosition();
        ASSERT_NE(pPfette, nullptr) << "the roof plane's purlin position";
        ASSERT_EQ(pPfette->GetHolzAnzahl(), 1) << "its purlin";
        const CHolz* pHolz = pPfette->GetHolzNr(1);
        EXPECT_NE(dynamic_cast<const CPfette*>(pHolz->GetMuster()), nullptr);
        EXPECT_NE(pHolz->GetKoerper(), nullptr);
        pfetten.push_back(pHolz);
    }

    // View > View from above > "Roof with measures" numbers the members as it draws them.
    Menu(ID_VIEW_ROOF);
    const CGeschoss* pGeschoss = GetBauvorhaben()->GetDachgrundGeschoss();
    ASSERT_NE(pGeschoss, nullptr);
    const std::string strGeschossTeil = (std::string(pGeschoss->GetName()) + "    ").substr(0, 4);
    for (int n = 1; n <= 4; ++n)
    {
        SCOPED_TRACE(n);
        const CTeilungsListe& liste = pHausGrund->GetDachflaechenTyp(n)->GetSparrenTeilung()->GetPositionen();
        int nLaufend = 0;
        for (POSITION pos = liste.GetHeadPosition(); pos;)
        {
            const CTeilungsPosition* pPosition = liste.GetNext(pos);
            for (int k = 1; k <= pPosition->GetHolzAnzahl(); ++k)
            {
                const CHolz* pHolz = pPosition->GetHolzNr(k);
                const int h = pHolz->GetTraegerNummer();
                char szErwartet[32];
                std::snprintf(szErwartet, sizeof szErwartet, "/%02d/%02d0%02d", h, h, ++nLaufend);
                EXPECT_EQ(std::string(pHolz->GetBezeichnung()), strGeschossTeil + szErwartet);
            }
        }
    }
    // The ridge purlin the macros lay is a purlin too: the five share one count, in the order of
    // their plane numbers, and each plane's purlin carries its plane's label.
    CTypIter<CKantenPosition> kanten;
    while (const CKantenPosition* pPosition = kanten.GetNext())
        if (dynamic_cast<const CKantenPfette*>(pPosition->GetMuster()))
            for (int k = 1; k <= pPosition->GetHolzAnzahl(); ++k)
                pfetten.push_back(pPosition->GetHolzNr(k));
    ASSERT_EQ(pfetten.size(), 5u) << "a purlin on each roof plane and on the ridge";
    std::set<std::string> nummern;
    int nVorige = 0;
    for (std::size_t i = 0; i < pfetten.size(); ++i)
    {
        const std::string name(pfetten[i]->GetBezeichnung());
        ASSERT_EQ(name.size(), strGeschossTeil.size() + 8) << name;
        EXPECT_EQ(name.substr(0, strGeschossTeil.size()), strGeschossTeil) << name;
        nummern.insert(name.substr(name.size() - 4));
        if (i >= 4)
            continue;
        char szEbene[8];
        std::snprintf(szEbene, sizeof szEbene, "/%02d/P", static_cast<int>(i) + 1);
        EXPECT_EQ(name.substr(strGeschossTeil.size(), 5), szEbene) << "the label of side " << i + 1;
        const int nNummer = std::stoi(name.substr(name.size() - 3));
        EXPECT_GT(nNummer, nVorige) << name << ": numbered in the order of the planes";
        nVorige = nNummer;
    }
    EXPECT_EQ(nummern, (std::set<std::string>{"P001", "P002", "P003", "P004", "P005"}));
}

// View > 3D shows the rafters over the roof faces; Edit > Timber Info... there, a click on a rafter:
// the member's dialog names its kind and the member. Picture: erste-hoelzer-3d.bmp.
TEST_F(UiErsteHoelzer, TimberInfoOnARafterInThe3DViewNamesIt)
{
    CHausGrund* pHausGrund = ErstesHausMitHoelzern();
    ASSERT_NE(pHausGrund, nullptr);
    const CTeilungsListe& liste = pHausGrund->GetDachflaechenTyp(1)->GetSparrenTeilung()->GetPositionen();
    std::vector<CHolz*> sparren;
    for (POSITION pos = liste.GetHeadPosition(); pos;)
        if (const CTeilungsPosition* pPosition = liste.GetNext(pos); pPosition->GetHolzAnzahl() > 0)
            sparren.push_back(pPosition->GetHolzNr(1));
    ASSERT_GE(sparren.size(), 3u);
    CHolz& sparren1 = *sparren[sparren.size() / 2];
    CPunkt minimum, maximum;
    CMatrix welt;
    ASSERT_TRUE(CObjektBox(sparren1.GetKoerper(), &welt).GetMinMax(minimum, maximum)) << "the rafter's body";

    CBlatt3DAnsicht* pAnsicht = Modell3D(*m_pFrame);
    ASSERT_NE(pAnsicht, nullptr);
    // The rafter's sides show as its pen's lines over the roof face, the roof's colour between it
    // and its neighbour.
    {
        const char* pszBild = "erste-hoelzer-3d.bmp";
        const Bildschirmbild bild = NeuesBild(*pAnsicht, pszBild);
        ASSERT_GT(bild.nBreite, 0);
        const CArbeitsBereich& bereich = *pAnsicht->GetAktiverBereich();
        const auto IstGruen = [](COLORREF farbe)
        { return GetGValue(farbe) > GetRValue(farbe) + 12 && GetGValue(farbe) > GetBValue(farbe); };
        const CPunkt mitte = 0.5 * (minimum + maximum);
        for (const double x : {minimum.x, maximum.x})
        {
            const std::set<COLORREF> farben = FarbenBei(bild, bereich, CPunkt(x, mitte.y, mitte.z), pszBild);
            EXPECT_TRUE(std::any_of(farben.begin(), farben.end(), IstGruen))
                << "the rafter's side at x " << x;
        }
        CPunkt nachbarMinimum, nachbarMaximum;
        ASSERT_TRUE(CObjektBox(sparren[sparren.size() / 2 + 1]->GetKoerper(), &welt)
                        .GetMinMax(nachbarMinimum, nachbarMaximum));
        const CPunkt zwischen(0.5 * (maximum.x + nachbarMinimum.x), mitte.y, mitte.z);
        for (const COLORREF farbe : FarbenBei(bild, bereich, zwischen, pszBild))
            EXPECT_TRUE(IstDachFarbe(farbe)) << "between two rafters " << std::hex << farbe;
    }
    Menu(ID_EDIT_TIMBER_INFO);
    Klicke(*pAnsicht, 0.5 * (minimum + maximum));
    auto* pDialog = dynamic_cast<CGenericDialog*>(m_pFrame->GetGenericDialog());
    ASSERT_NE(pDialog, nullptr) << "the member's dialog";
    CString titel;
    pDialog->GetWindowText(titel);
    EXPECT_EQ(std::string(titel), "Rafters / " + std::string(sparren1.GetBezeichnung()));
    EXPECT_EQ(sparren1.GetBezeichnung().Left(5), CString("Roof/")) << "numbered as the dialog opened";
    pDialog->SendMessage(WM_COMMAND, IDCANCEL);
    AfxPumpMessages();
    Taste(*pAnsicht, VK_ESCAPE);
}

// Saved as a project file through File > Save As and opened again through File > Open, the house
// has the same members, each of its kind, with its name and where it was.
TEST_F(UiErsteHoelzer, TheNamedMembersComeBackFromTheSavedProject)
{
    ASSERT_NE(ErstesHausMitHoelzern(), nullptr);
    Menu(ID_VIEW_ROOF);
    const std::vector<std::string> hoelzer = Hoelzer();
    ASSERT_GT(hoelzer.size(), 50u) << "the rafters, hips, purlins and cleats of the hipped house";

    SpeichernUndOeffnen([] { EXPECT_TRUE(Hoelzer().empty()) << "a new project has no members"; });
    EXPECT_EQ(Hoelzer(), hoelzer);
}

// The four hips' numbering keys tie: they are named by where they stand, not in the store's order,
// which a recalculation (renewing the members) and a reopen (reading them back the other way round)
// both change.
TEST_F(UiErsteHoelzer, NumberedAgainAfterARecalculationOrAReopenEveryMemberKeepsItsName)
{
    ASSERT_NE(ErstesHausMitHoelzern(), nullptr);
    int nGrate = 0;
    CTypIter<CGratSparren> grate;
    while (grate.GetNext())
        ++nGrate;
    ASSERT_EQ(nGrate, 4) << "the hipped house's hips";
    const auto vorher = Nummeriert();

    KompletteNeuberechnung(*m_pFrame);
    EXPECT_EQ(Nummeriert(), vorher) << "after Ctrl+Q";

    SpeichernUndOeffnen();
    EXPECT_EQ(Nummeriert(), vorher) << "after the reopen";
}
} // namespace erste_hoelzer_test
