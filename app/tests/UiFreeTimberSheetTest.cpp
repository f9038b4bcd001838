// The free-timber sheet in the running program: Edit > Roof timber... > "User defined timber" opens
// it over the computed house; "New user defined" takes two clicked points, opens the free timber's
// dialog, and after OK the edge shift places the timber across its axis where it is clicked; the
// "3D-timber" turns and moves act on a clicked free timber; "Delete" takes the clicked ones out; the
// one left is saved with the project and opened again.
#include "app/tests/CamSchritte.h"
#include "app/tests/DocumentTestSupport.h"
#include "app/tests/ErstesHausSchritte.h"
#include "app/views/BlattFreiesHolz.h"
#include "app/views/WZFreiesHolz.h"
#include "core/iter/SimpleIter.h"
#include "dialogs/generated/GenericDialog.h"
#include "geometry/solids/HolzMultiPlane.h"
#include "geometry/tests/KoerperTestHilfen.h"
#include "model/members/Holz.h"
#include "model/positions/BasePosition.h"
#include "model/positions/FreiesHolz.h"
#include "platform/tests/LanguageLibrary.h"
#include "platform/tests/ScratchFolder.h"
#include "sheets/tools/WZKanteVerschieben.h"
#include "sprache/common/ids/CommandIds.h"
#include "sprache/common/ids/SheetIds.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace ui_free_timber_sheet_test
{
namespace
{
// The free timbers' positions of the project.
std::vector<CFlaechenPosition*> FreieHoelzer()
{
    std::vector<CFlaechenPosition*> positionen;
    CTypIter<CFlaechenPosition> iter;
    while (CFlaechenPosition* pPosition = iter.GetNext())
        if (dynamic_cast<CFreiesHolz*>(pPosition->GetMuster()))
            positionen.push_back(pPosition);
    return positionen;
}

// The middle of the member's body.
CPunkt Mitte(const CHolz& holz)
{
    CPunkt minimum, maximum;
    holz.GetKoerper()->HuellKoerper(minimum, maximum, CPunkt(1, 0, 0), CPunkt(0, 1, 0), CPunkt(0, 0, 1));
    return 0.5 * (minimum + maximum);
}

// The member's axis direction, as its position's frame holds it.
CPunkt Achse(const CFlaechenPosition& position)
{
    return position.GetRahmen()[0];
}
} // namespace

// Seen from above, the second edge's line comes onto the first's: parallel edges only shift, an
// edge across is turned about the viewing direction as well.
TEST(FreeTimberEdgePair, TheSecondEdgeComesOntoTheLineOfTheFirst)
{
    const CPunkt oben(0, 0, 1, FALSE, FALSE);
    const CObjKante erste(CPunkt(0, 0, 0), CPunkt(1, 0, 0));
    struct Fall
    {
        const char* name;
        CObjKante zweite;
        bool bGedreht;
    };
    const Fall faelle[] = {
        {"parallel, 2 beside it", CObjKante(CPunkt(0, 2, 0.5), CPunkt(1, 2, 0.5)), false},
        {"parallel, the other way", CObjKante(CPunkt(4, -1, 0), CPunkt(3, -1, 0)), false},
        {"across it", CObjKante(CPunkt(3, 1, 0), CPunkt(3, 2, 0)), true},
        {"at 45 degrees", CObjKante(CPunkt(-2, 1, 1), CPunkt(-1, 2, 1)), true},
    };
    for (const Fall& fall : faelle)
    {
        SCOPED_TRACE(fall.name);
        const CAffineAbbildung abbildung = CWZ_Bauteil_Kantenwahl::AnKante(erste, fall.zweite, oben);
        for (const CPunkt* pEnde : {fall.zweite.GetAnfangsPunkt(), fall.zweite.GetEndPunkt()})
        {
            CPunkt ende = *pEnde;
            ende.SetPosition(TRUE);
            EXPECT_NEAR(abbildung.GetBild(ende).y, 0.0, 1e-9) << "on the first edge's line seen from above";
            EXPECT_NEAR(abbildung.GetBild(ende).z, pEnde->z, 1e-9) << "heights stay";
        }
        const CPunkt x = abbildung.GetBild(CPunkt(1, 0, 0, FALSE, FALSE));
        EXPECT_EQ(!(x == CPunkt(1, 0, 0, FALSE, FALSE)), fall.bGedreht);
        EXPECT_TRUE(abbildung.GetBild(oben) == oben) << "turned about the viewing direction only";
    }
}

class UiFreeTimberSheet : public cam_schritte::FreiesHolzBlattTest
{
protected:
    // The free timber's dialog confirmed as the user's OK confirms it.
    void Bestaetige(CFreiesHolz& holz)
    {
        auto* pDialog = dynamic_cast<CGenericDialog*>(holz.GetDialog());
        ASSERT_NE(pDialog, nullptr) << "the free timber's dialog is open";
        CWnd* pOk = pDialog->GetDlgItem(IDOK);
        pDialog->GotoDlgCtrl(pOk);
        pDialog->SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), reinterpret_cast<LPARAM>(pOk->m_hWnd));
        AfxPumpMessages();
    }
    // A free timber between the two clicked points, confirmed and placed by the edge shift at the
    // third point; its position.
    CFlaechenPosition* NeuesFreiesHolz(const CPunkt& a, const CPunkt& b, const CPunkt& platz)
    {
        Menu(ID_FREIHOLZ_NEU);
        EXPECT_EQ(WerkzeugId(), static_cast<UINT>(ID_FREIHOLZ_ERSTER_PUNKT));
        erstes_haus::Klicke(*m_pBlatt, a);
        EXPECT_EQ(WerkzeugId(), static_cast<UINT>(ID_FREIHOLZ_ZWEITER_PUNKT));
        erstes_haus::Klicke(*m_pBlatt, b);
        CFreiesHolz* pHolz = m_pBlatt->GetFreiesHolz();
        if (!pHolz || !pHolz->GetDialog())
            return nullptr;
        erstes_haus::NeuesBild(*dynamic_cast<CWnd*>(pHolz->GetDialog()), "ui-free-timber-dialog.bmp");
        Bestaetige(*pHolz);
        EXPECT_NE(dynamic_cast<const CWZKanteVerschieben*>(m_pBlatt->GetAktuellesWerkzeug()), nullptr)
            << "the edge shift places the new timber";
        erstes_haus::Klicke(*m_pBlatt, platz);
        EXPECT_EQ(WerkzeugId(), static_cast<UINT>(ID_FREIHOLZ_ERSTER_PUNKT))
            << "the next timber is asked for";
        erstes_haus::Taste(*m_pBlatt, VK_ESCAPE);
        return m_pBlatt->GetPosition();
    }

    ScratchFolder m_Folder;
    ScriptedUser m_User;
};

TEST_F(UiFreeTimberSheet, TimbersBetweenTwoPointsArePlacedTurnedMovedAndDeleted)
{
    // Along y beside the house, shifted half a metre across its axis by the edge shift.
    CFlaechenPosition* pPosition = NeuesFreiesHolz(CPunkt(14, 1, 0), CPunkt(14, 4, 0), CPunkt(14.5, 2, 0));
    ASSERT_NE(pPosition, nullptr);
    auto& holz = dynamic_cast<CFreiesHolz&>(*pPosition->GetMuster());
    const double dLaenge = holz.m_Endpunkt.Abstand(holz.m_Anfangspunkt);
    EXPECT_NEAR(dLaenge, 3.0, 0.1) << "between the clicked points";
    CHolz* pHolz = pPosition->GetHolzNr(0);
    ASSERT_NE(pHolz, nullptr);
    ASSERT_NE(pHolz->GetKoerper(), nullptr) << "the free timber has a body";
    EXPECT_NEAR(Volumen(*pHolz->GetKoerper()), dLaenge * 0.1 * 0.2, 1e-9);
    EXPECT_TRUE(Achse(*pPosition).IsParallelWinkel(CPunkt(0, 1, 0, FALSE, FALSE), 2.0));
    EXPECT_NEAR(Mitte(*pHolz).x, 14.5, 0.05) << "its axis where the edge shift was clicked";
    // A second one along x, so that the picks wait for the click.
    CFlaechenPosition* pZweite = NeuesFreiesHolz(CPunkt(12, -3, 0), CPunkt(16, -3, 0), CPunkt(14, -3, 0));
    ASSERT_NE(pZweite, nullptr);
    ASSERT_EQ(FreieHoelzer().size(), 2u);
    erstes_haus::NeuesBild(*m_pBlatt, "ui-free-timber-new.bmp");

    // "Edit..." opens a clicked timber's dialog with its length, angles and point, in each language.
    for (const char* pszSprache : {"Sprache.DLL", "SpracheE.DLL", "SpracheI.DLL"})
    {
        const ScopedLanguageLibrary sprache(pszSprache);
        ASSERT_TRUE(sprache.IsLoaded()) << pszSprache;
        Menu(ID_FREIHOLZ_BEARBEITEN);
        ASSERT_EQ(WerkzeugId(), static_cast<UINT>(ID_FREIHOLZ_BEARBEITEN));
        erstes_haus::Klicke(*m_pBlatt, Mitte(*pHolz));
        ASSERT_EQ(m_pBlatt->GetFreiesHolz(), &holz) << "the clicked one is the sheet's current timber";
        auto* pDialog = dynamic_cast<CWnd*>(holz.GetDialog());
        ASSERT_NE(pDialog, nullptr) << pszSprache;
        erstes_haus::NeuesBild(*pDialog, (std::string("ui-free-timber-edit-") + pszSprache + ".bmp").c_str());
        pDialog->SendMessage(WM_COMMAND, IDCANCEL);
        AfxPumpMessages();
    }

    // "in xy" turns the first about the vertical through the origin until it runs along x.
    const CPunkt vorher = Mitte(*pHolz);
    Menu(ID_FREIHOLZ_IN_XY);
    ASSERT_EQ(WerkzeugId(), static_cast<UINT>(ID_FREIHOLZ_IN_XY));
    erstes_haus::Klicke(*m_pBlatt, vorher);
    ASSERT_NE(pHolz->GetKoerper(), nullptr);
    EXPECT_TRUE(Achse(*pPosition) == CPunkt(1, 0, 0, FALSE, FALSE)) << "along x whatever its clicked ends";
    EXPECT_NEAR(Mitte(*pHolz).x, vorher.y, 1e-6) << "a quarter turn about the origin";
    EXPECT_NEAR(Mitte(*pHolz).y, -vorher.x, 1e-6);
    EXPECT_NEAR(Volumen(*pHolz->GetKoerper()), dLaenge * 0.1 * 0.2, 1e-9);
    EXPECT_TRUE(Achse(*pZweite) == CPunkt(1, 0, 0, FALSE, FALSE)) << "the other stays";

    // "in yz" stands the second up: its X along z.
    Menu(ID_FREIHOLZ_IN_YZ);
    erstes_haus::Klicke(*m_pBlatt, Mitte(*pZweite->GetHolzNr(0)));
    EXPECT_TRUE(Achse(*pZweite) == CPunkt(0, 0, 1, FALSE, FALSE));

    // "Move timber" from the first click to the second.
    const CPunkt liegend = Mitte(*pHolz);
    Menu(ID_FREIHOLZ_VERSCHIEBEN);
    erstes_haus::Klicke(*m_pBlatt, liegend);
    ASSERT_EQ(WerkzeugId(), static_cast<UINT>(ID_FREIHOLZ_VERSCHIEBEN)) << "the first point is asked for";
    erstes_haus::Klicke(*m_pBlatt, CPunkt(0, 0, 0));
    erstes_haus::Klicke(*m_pBlatt, CPunkt(1, 0, 0));
    EXPECT_NEAR(Mitte(*pHolz).x - liegend.x, 1.0, 0.05) << "moved by the second click less the first";
    EXPECT_NEAR(Mitte(*pHolz).y - liegend.y, 0.0, 0.05);
    erstes_haus::NeuesBild(*m_pBlatt, "ui-free-timber-turned.bmp");

    // "Set reference point" at the origin leaves it where it is; "Connect timber" picks and does
    // nothing.
    const CPunkt verschoben = Mitte(*pHolz);
    Menu(ID_FREIHOLZ_BEZUGSPUNKT);
    erstes_haus::Klicke(*m_pBlatt, verschoben);
    erstes_haus::Klicke(*m_pBlatt, CPunkt(0, 0, 0));
    EXPECT_NEAR(Mitte(*pHolz).x, verschoben.x, 0.05);
    EXPECT_NEAR(Mitte(*pHolz).y, verschoben.y, 0.05);
    const CPunkt vorVerbinden = Mitte(*pHolz);
    Menu(ID_FREIHOLZ_VERBINDEN);
    erstes_haus::Klicke(*m_pBlatt, vorVerbinden);
    EXPECT_TRUE(Mitte(*pHolz) == vorVerbinden);
    EXPECT_EQ(WerkzeugId(), 0u) << "the pick ended";

    // "Delete" takes the clicked timber with its pattern out of the project; the standing one stays.
    Menu(ID_FREIHOLZ_LOESCHEN);
    ASSERT_EQ(WerkzeugId(), static_cast<UINT>(ID_FREIHOLZ_LOESCHEN));
    erstes_haus::Klicke(*m_pBlatt, Mitte(*pHolz));
    erstes_haus::Taste(*m_pBlatt, VK_RETURN);
    const std::vector<CFlaechenPosition*> uebrig = FreieHoelzer();
    ASSERT_EQ(uebrig.size(), 1u);
    EXPECT_EQ(uebrig.front(), pZweite);
    int nMuster = 0;
    for (CTypIter<CFreiesHolz> muster; muster.GetNext();)
        ++nMuster;
    EXPECT_EQ(nMuster, 1) << "the deleted timber's pattern went with it";
    erstes_haus::NeuesBild(*m_pBlatt, "ui-free-timber-deleted.bmp");

    // File > Save As, File > New, File > Open: the standing timber comes back with its points, its
    // frame and its body.
    const auto& stehend = dynamic_cast<const CFreiesHolz&>(*pZweite->GetMuster());
    const CPunkt anfang = stehend.m_Anfangspunkt, ende = stehend.m_Endpunkt;
    const std::array<CPunkt, 4> rahmen = pZweite->GetRahmen();
    const CPunkt mitte = Mitte(*pZweite->GetHolzNr(0));
    const double dVolumen = Volumen(*pZweite->GetHolzNr(0)->GetKoerper());
    const CString datei = m_Folder / "FreiesHolz.tam";
    m_User.Choose(datei, 1);
    Menu(ID_FILE_SAVE_AS);
    ASSERT_TRUE(std::filesystem::exists(std::string(datei))) << "saved";
    Menu(ID_FILE_NEW);
    m_User.Choose(datei, 0);
    Menu(ID_FILE_OPEN);
    const std::vector<CFlaechenPosition*> geladen = FreieHoelzer();
    EXPECT_TRUE(m_User.m_Messages.empty()) << "opened as saved, nothing repaired";
    ASSERT_EQ(geladen.size(), 1u) << "the saved project holds its free timber";
    const auto& wieder = dynamic_cast<const CFreiesHolz&>(*geladen.front()->GetMuster());
    EXPECT_TRUE(wieder.m_Anfangspunkt == anfang);
    EXPECT_TRUE(wieder.m_Endpunkt == ende);
    for (size_t i = 0; i < rahmen.size(); ++i)
        EXPECT_TRUE(geladen.front()->GetRahmen()[i] == rahmen[i]) << "frame " << i;
    CHolz* pWieder = geladen.front()->GetHolzNr(0);
    ASSERT_NE(pWieder, nullptr);
    ASSERT_NE(pWieder->GetKoerper(), nullptr) << "its member has its body again";
    EXPECT_NEAR(Volumen(*pWieder->GetKoerper()), dVolumen, 1e-9);
    EXPECT_NEAR(Mitte(*pWieder).Abstand(mitte), 0.0, 1e-9);
    EXPECT_TRUE(m_User.m_Answers.empty()) << "every file dialog was shown";
}
} // namespace ui_free_timber_sheet_test
