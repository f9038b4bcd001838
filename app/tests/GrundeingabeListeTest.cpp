// The ground-plan list: how it arranges the lines of a ground plan, its sides, their sprockets and
// following planes, each group followed by one empty line; in the program, that an open list keeps
// what it listed and that its rows fit the page.
#include "app/tests/BerechnetesDachRechteck.h"
#include "app/tests/DachRechteck.h"
#include "app/views/BlattGrundeingabeListe.h"

#include "drawings/area/ArbeitsBereich.h"
#include "model/roof/Aufschiebling.h"
#include "platform/tests/LanguageLibrary.h"
#include "platform/ui/WindowDC.h"
#include "sprache/common/ids/CommandIds.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// Compares the lines that BaueZeilen makes from a storey with lists put together here from the
// info texts of its plan, sides, sprockets and following planes. Texte turns a string array into a
// vector that can be compared whole. The first test works on a bare storey; the second opens list
// sheets in the running program, on the house its base fixture has entered.
std::vector<CString> Texte(const CStringArray& zeilen)
{
    std::vector<CString> texte;
    for (int i = 0; i < zeilen.GetSize(); ++i)
        texte.push_back(zeilen.GetAt(i));
    return texte;
}

// A group of three lines adds four; the default-made string is the empty one.
void Gruppe(std::vector<CString>& erwartet, const std::vector<CString>& gruppe)
{
    erwartet.insert(erwartet.end(), gruppe.begin(), gruppe.end());
    erwartet.emplace_back();
}
} // namespace

TEST(GrundeingabeListe, APlanThenEachSideWithItsSprocketsAndFollowingPlanesEachFollowedByAnEmptyLine)
{
    const ScopedLanguageLibrary englisch("SpracheE.DLL");
    const CRefPointer<CGeschoss> pGeschoss(new CGeschoss("DG", 0.0, 0.2, 2.5, 2.4));
    CStringArray zeilen;
    CBlattGrundeingabeListe::BaueZeilen(pGeschoss, zeilen);
    EXPECT_EQ(zeilen.GetSize(), 0) << "a storey without ground plans";
    CBlattGrundeingabeListe::BaueZeilen(nullptr, zeilen);
    EXPECT_EQ(zeilen.GetSize(), 0);

    const std::vector<CKonstruktionsDachflaechenDialogTyp*> seiten = DachRechteck(*pGeschoss, 0);
    // Two sprockets and one following plane, all on side 2, so that its part of the list gains
    // three groups.
    seiten[1]->NeuerAufschiebling();
    seiten[1]->NeuerAufschiebling();
    seiten[1]->NeueFolgeflaeche();
    CBlattGrundeingabeListe::BaueZeilen(pGeschoss, zeilen);

    std::vector<CString> erwartet;
    CStringArray plan;
    // Plans, sprockets and following planes are numbered from 1, the vector of sides from 0.
    pGeschoss->GetHausGrund(1)->GetInfoTexte(plan);
    Gruppe(erwartet, Texte(plan));
    for (CKonstruktionsDachflaechenDialogTyp* pSeite : seiten)
    {
        Gruppe(erwartet, pSeite->GetInfoZeilen());
        for (int i = 1; i <= pSeite->GetAufschieblingAnzahl(); ++i)
            Gruppe(erwartet, pSeite->GetAufschiebling(i)->GetInfoZeilen());
        for (int i = 1; i <= pSeite->GetFolgeflaechenAnzahl(); ++i)
            Gruppe(erwartet, pSeite->GetFolgeflaeche(i)->GetInfoZeilen());
    }
    // Without plan lines or sprockets the comparison below could hold while proving less.
    ASSERT_GT(plan.GetSize(), 0);
    ASSERT_EQ(seiten[1]->GetAufschieblingAnzahl(), 2);
    EXPECT_EQ(Texte(zeilen), erwartet);
    // Side 2's groups follow its own, before side 3's title.
    const std::vector<CString> seite2 = seiten[1]->GetInfoZeilen();
    const std::vector<CString> sprocket = seiten[1]->GetAufschiebling(1)->GetInfoZeilen();
    // Skips the plan and side 1, each with its blank line: with 5 and 8 lines, side 2 starts at
    // index 5 + 1 + 8 + 1 = 15.
    const std::size_t nSeite2 = plan.GetSize() + 1 + seiten[0]->GetInfoZeilen().size() + 1;
    ASSERT_LT(nSeite2 + seite2.size() + 1, erwartet.size());
    EXPECT_EQ(Texte(zeilen)[nSeite2], seite2.front());
    // Were side 2 also 8 lines long, its first sprocket would start at 15 + 8 + 1 = 24.
    EXPECT_EQ(Texte(zeilen)[nSeite2 + seite2.size() + 1], sprocket.front());
}

class GrundeingabeListeBlatt : public TamrolDachRechteckEingegebenTest
{
};

TEST_F(GrundeingabeListeBlatt, AGroundPlanAddedLaterShowsOnlyInANewListSheetAndTheRowsFitThePage)
{
    CGeschoss* pGeschoss = GetBauvorhaben()->GetDachgrundGeschoss();
    auto* pListe = OeffneBlatt<CBlattGrundeingabeListe>(ID_LIST_GROUND_PLAN);
    ASSERT_NE(pListe, nullptr);
    CStringArray erwartet;
    CBlattGrundeingabeListe::BaueZeilen(pGeschoss, erwartet);
    const std::vector<CString> einPlan = Texte(erwartet);
    EXPECT_EQ(Texte(pListe->GetZeilen()), einPlan);

    {
        // The rows as a new installation's text sizes lay them out on the screen.
        CClientDC dc(pListe);
        const CArbeitsBereich* pKoerper = pListe->GetBereich(CBlattListenBase::kBereichKoerper);
        pListe->GetTabelle().SetNichtBerechnet();
        // Converted from world to sheet length, since the page rectangle below is measured on the
        // sheet.
        const double dBreite = pKoerper->WeltZuBlattLaenge(pListe->GetTabelle().GetGroesse(pKoerper, &dc).x);
        // A width of 0 would pass the next check without showing anything.
        EXPECT_GT(dBreite, 0.0);
        EXPECT_LE(dBreite, pKoerper->GetBlattRechteck().GetBreite()) << "the rows are wider than the page";
    }

    // A second plan on the same storey; the update called next must not bring it into the open
    // list.
    DachRechteck(*pGeschoss, 0, kPi / 6);
    pListe->OnUpdate(nullptr, 0, nullptr);
    EXPECT_EQ(Texte(pListe->GetZeilen()), einPlan) << "the open list keeps what it listed";
    EXPECT_EQ(OeffneBlatt<CBlattGrundeingabeListe>(ID_LIST_GROUND_PLAN), pListe)
        << "the command shows it again";

    auto* pNeu = dynamic_cast<CBlattGrundeingabeListe*>(
        m_pFrame->OpenBlatt(12, RUNTIME_CLASS(CBlattGrundeingabeListe), TRUE, FALSE, TRUE));
    ASSERT_NE(pNeu, nullptr);
    // The array still holds the one-plan list, so the comparison below also needs BaueZeilen to
    // replace its content rather than append to it.
    CBlattGrundeingabeListe::BaueZeilen(pGeschoss, erwartet);
    EXPECT_GT(erwartet.GetSize(), static_cast<int>(einPlan.size()));
    EXPECT_EQ(Texte(pNeu->GetZeilen()), Texte(erwartet)) << "a new list sheet lists both ground plans";
}
