// The sheet's standard commands as the menus send them, over the square 0..4 x 2..6 at 1:50: the
// grid factor and distance, the hidden-line display switched on and off, a dimension entered by two
// edge intersections, the items of a dimension deleted one by one, and one page printed to a PDF file.
#include "sheets/tests/PunktWahlTest.h"

#include "dialogs/printer/PrinterSettings.h"
#include "geometry/ObjPunkt.h"
#include "geometry/circles/Kreis.h"
#include "graphics/objects/GOBitmap.h"
#include "graphics/objects/GOKreis.h"
#include "graphics/objects/GOPunkt.h"
#include "graphics/objects/GOText.h"
#include "model/annotations/GOMass.h"
#include "model/exchange/Dxf.h"
#include "model/settings/GlobalSettings.h"
#include "model/settings/SettingFunctions.h"
#include "platform/base/MessageBox.h"
#include "platform/base/Process.h"
#include "platform/tests/ScratchFolder.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/GlobalMemory.h"
#include "platform/ui/Messages.h"
#include "platform/ui/PrinterDevice.h"
#include "sheets/exchange/BlattDienste.h"
#include "sheets/tests/ScratchProjectStore.h"
#include "sheets/tools/WZMass.h"
#include "sheets/tools/WZPktWahlExt.h"
#include "sprache/common/ids/CommandIds.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

namespace standardbefehle_test
{
// The caption and text of each message box, answered with its default button.
std::vector<std::string>& Meldungen()
{
    // The message box handler is a plain function without a context, so the log lives in a
    // function static. It outlasts a single test and has to be cleared in the setup.
    static std::vector<std::string> meldungen;
    return meldungen;
}

int MerkeMeldung(HWND, LPCTSTR lpText, LPCTSTR lpCaption, UINT uType)
{
    // One string holds caption and text, joined by ": ", so a test can compare a whole message or
    // search for part of it. Nobody has to answer a box while the tests run.
    Meldungen().push_back(std::string(lpCaption) + ": " + lpText);
    return AfxDefaultMessageBoxAnswer(uType);
}

std::string LiesDatei(const std::filesystem::path& pfad)
{
    // Binary mode keeps every byte as it is in the file. A file that can't be opened gives an
    // empty string, so callers check the size or the beginning first.
    std::ifstream in(pfad, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A test sends a command, which the sheet has handled by the time the call returns, then clicks
// through the sheet's handlers and pumps the waiting messages before it looks at the outcome.
// Message boxes land in the log and never wait for a user.
class SheetStandardCommands : public SheetPunktWahl
{
protected:
    void SetUp() override
    {
        SheetPunktWahl::SetUp();
        // A skip in the base setup only returns from that method, so the drawing may not be usable
        // here.
        if (IsSkipped())
            return;
        ZeigeQuadrat();
        Meldungen().clear();
        AfxSetMessageBoxHandler(&MerkeMeldung);
    }
    void TearDown() override
    {
        // The handler is not tied to this object's lifetime, so it is taken out before the base
        // tears down the window.
        AfxSetMessageBoxHandler(nullptr);
        SheetPunktWahl::TearDown();
    }
    // The command as a menu sends it to the sheet.
    void Befehl(UINT nId) { SheetTest::Blatt().SendMessage(WM_COMMAND, nId); }
    static void Verarbeite() { AfxPumpMessages(); }
    // Zero stands for no current tool.
    UINT AktuelleId() { return Aktuell() ? Aktuell()->GetToolID() : 0; }
    CWZBase* Aktuell() { return SheetTest::Blatt().GetAktuellesWerkzeug(); }

    // The order of these members matters: the settings file lies in the folder, and the
    // installation points at the settings. Destruction runs backwards, so the settings are
    // uninstalled before they go, and the folder goes after both.
    ScratchFolder m_Ordner;
    CGlobalSettings m_Einstellungen{m_Ordner / "TAMROL.INI"};
    CScopedInstall<CGlobalSettings, InstallGlobalSettings> m_Installiert{&m_Einstellungen};
    ScopedLanguageLibrary m_Sprache{"SpracheE.DLL"};
};

TEST_F(SheetStandardCommands, HalvingTheGridFactorStopsAtOneAndDoublingThenGivesTwo)
{
    SetRasterFaktor(1);
    SheetTest::Blatt().hinweise.clear();
    // Halving at 1 leaves 1, yet it still sends an update; that is why two equal hints are
    // expected although the factor changed only once.
    Befehl(20075);
    EXPECT_EQ(GetRasterFaktor(), 1);
    Befehl(20076);
    EXPECT_EQ(GetRasterFaktor(), 2);
    EXPECT_EQ(SheetTest::Blatt().hinweise, (std::vector<LPARAM>{10, 10})) << "each redraws";
}

TEST_F(SheetStandardCommands, AGridDistanceConfirmedUnchangedKeepsTheFactorAndSendsNoUpdate)
{
    SetSettingDouble("RasterStepX", 0.25);
    SetSettingDouble("RasterStepY", 0.5);
    SetRasterFaktor(4);
    CTestArbeitsBlatt& blatt = SheetTest::Blatt();
    std::vector<std::pair<double, double>> gezeigt;
    // While this is empty the hook confirms the values as shown. Setting it later changes the
    // answer of the same hook, since the lambda refers to the variable.
    std::optional<double> neuesX;
    blatt.rasterAntwort = [&](double& x, double& y)
    {
        gezeigt.emplace_back(x, y);
        if (neuesX)
            x = *neuesX;
        return true;
    };
    blatt.hinweise.clear();
    Befehl(20039);
    EXPECT_EQ(gezeigt, (std::vector<std::pair<double, double>>{{0.25, 0.5}}));
    EXPECT_EQ(GetRasterFaktor(), 4);
    // Confirming 0.25 and 0.5 unchanged must not count as a new distance, or the factor 4 would
    // fall back to 1 and the sheet would be updated.
    EXPECT_TRUE(blatt.hinweise.empty());

    neuesX = 0.3;
    Befehl(20039);
    EXPECT_DOUBLE_EQ(GetSettingDouble("RasterStepX"), 0.3);
    EXPECT_DOUBLE_EQ(GetSettingDouble("RasterStepY"), 0.5);
    EXPECT_EQ(GetRasterFaktor(), 1) << "a new distance starts at factor 1";
    EXPECT_EQ(blatt.hinweise, std::vector<LPARAM>{10});

    // Cancelled, nothing changes.
    blatt.rasterAntwort = nullptr;
    // With no answer function the question counts as cancelled; the list still holds the single
    // update from the change to 0.3.
    Befehl(20039);
    EXPECT_DOUBLE_EQ(GetSettingDouble("RasterStepX"), 0.3);
    EXPECT_EQ(blatt.hinweise.size(), 1u);
}

TEST_F(SheetStandardCommands, CatchAndGridCommandsSetTheActiveAreasModes)
{
    // The rows run in order on the same area and build on each other. Command 20032 brings the
    // catch mode back to 1, which the grid rows after it expect to find unchanged, and the last
    // row switches the grid off again.
    const struct
    {
        UINT nBefehl;
        int nFang;
        int nRaster;
    } faelle[] = {{20033, 2, 0},  {20034, 3, 0}, {20035, 8, 0}, {20036, 4, 0}, {20037, 5, 0}, {20077, 7, 0},
                  {20081, 11, 0}, {20032, 1, 0}, {20073, 1, 1}, {20074, 1, 2}, {20072, 1, 0}};
    for (const auto& fall : faelle)
    {
        Befehl(fall.nBefehl);
        EXPECT_EQ(m_pBereich->GetFangModus(), fall.nFang) << fall.nBefehl;
        EXPECT_EQ(m_pBereich->GetRasterModus(), fall.nRaster) << fall.nBefehl;
    }
}

TEST_F(SheetStandardCommands, TheDrawingCommandsStartTheirPointPicksAndTheGridOriginIsPicked)
{
    const struct
    {
        UINT nBefehl;
        WORD wOptionen;
    } faelle[] = {{20078, 392}, {20086, 392}, {20087, 392}, {20170, 392}, {20117, 264}, {20038, 256}};
    for (const auto& fall : faelle)
    {
        Befehl(fall.nBefehl);
        const auto* pWahl = dynamic_cast<const CWZPktWahlExt*>(Aktuell());
        ASSERT_NE(pWahl, nullptr) << fall.nBefehl;
        EXPECT_EQ(pWahl->GetToolID(), fall.nBefehl);
        // Only the listed bits must be set; further flags are allowed. 392 is 256 + 128 + 8, and
        // 264 is 256 + 8.
        EXPECT_EQ(pWahl->GetAuswahlFlags() & fall.wOptionen, fall.wOptionen) << fall.nBefehl;
        // Clears the pick, so the next row can't pass with a tool left over from this one.
        SheetTest::Blatt().KillAlleWerkzeuge();
    }

    m_Zeichnung.GetGOListe().Add(new CGOPunkt(0, 1, new CObjPunkt(CPunkt(4, 2, 0)), CGOPunkt::kArtGesammelt));
    m_pBereich->SetFangModus(2);
    Befehl(20038);
    // The click is 0.05 units, two pixels, off the point in each direction. An origin of exactly 4
    // and 2 therefore proves that the caught point was stored and not the click.
    KlickAufBlatt(4.05, 2.05);
    Verarbeite();
    EXPECT_DOUBLE_EQ(GetSettingDouble("OriginX"), 4.0);
    EXPECT_DOUBLE_EQ(GetSettingDouble("OriginY"), 2.0);
    EXPECT_EQ(Aktuell(), nullptr);
}

TEST_F(SheetStandardCommands, AReferencePointPickedWithoutCatchIsTypedRelativeToThePresentOne)
{
    CTestArbeitsBlatt& blatt = SheetTest::Blatt();
    // Adds the one flag and keeps the area's others.
    m_pBereich->SetFlags(m_pBereich->GetFlags() | CArbeitsBereich::BEREICH_BEZUGSPUNKT);
    m_Zeichnung.GetGOListe().Add(new CGOPunkt(0, 1, new CObjPunkt(CPunkt(4, 2, 0)), CGOPunkt::kArtGesammelt));
    int nGefragt = 0;
    // Would confirm if it were asked; the count shows that a caught point never gets that far.
    blatt.bezugspunktAntwort = [&](double&, double&) { return ++nGefragt, true; };
    Befehl(34061);
    KlickAufBlatt(4.05, 2.05);
    Verarbeite();
    EXPECT_EQ(nGefragt, 0) << "a caught point is taken as it is";
    EXPECT_DOUBLE_EQ(m_pBereich->GetBezugspunkt().x, 4.0);
    EXPECT_DOUBLE_EQ(m_pBereich->GetBezugspunkt().y, 2.0);

    std::optional<std::pair<double, double>> gezeigt;
    blatt.bezugspunktAntwort = [&](double& x, double& y)
    {
        gezeigt.emplace(x, y);
        x = 0.5;
        y = 0.25;
        return true;
    };
    Befehl(34061);
    // Set after the command and before the click, so this click is made with mode 1 and the point
    // is not caught.
    m_pBereich->SetFangModus(1);
    KlickAufBlatt(5.0, 3.0);
    Verarbeite();
    ASSERT_TRUE(gezeigt.has_value());
    // The question shows the distance from the present reference point: (5, 3) minus (4, 2) is (1,
    // 1). The tolerance allows for the click being rounded to whole pixels.
    EXPECT_NEAR(gezeigt->first, 1.0, 0.05);
    EXPECT_NEAR(gezeigt->second, 1.0, 0.05);
    // The typed values are added to the old reference point, not to the click: 4 + 0.5 and 2 +
    // 0.25.
    EXPECT_DOUBLE_EQ(m_pBereich->GetBezugspunkt().x, 4.5);
    EXPECT_DOUBLE_EQ(m_pBereich->GetBezugspunkt().y, 2.25);

    // Cancelled, the reference point stays.
    blatt.bezugspunktAntwort = nullptr;
    Befehl(34061);
    m_pBereich->SetFangModus(1);
    KlickAufBlatt(6.0, 3.0);
    Verarbeite();
    EXPECT_DOUBLE_EQ(m_pBereich->GetBezugspunkt().x, 4.5);
    EXPECT_DOUBLE_EQ(m_pBereich->GetBezugspunkt().y, 2.25);
}

// Services that render a picture, noting what the area showed while they were asked.
class CRenderDienste : public CBlattDienste
{
public:
    CRefPointer<CGOBitmap> Rendere(CArbeitsBereich& bereich, const CGraphObjArray& objekte,
                                   int bFlaechen) override
    {
        // Everything is noted during the call, because the sheet puts the options back and adds
        // the picture to the drawing afterwards.
        nFlaechen = bFlaechen;
        nObjekte = objekte.GetSize();
        bOption10 = bereich.IsLayerFlag(10, CLayer::ZEICHNEN) != FALSE;
        return new CGOBitmap(0);
    }
    // Starts at -1, so a service that was never called differs from one called with 0.
    int nFlaechen = -1;
    int nObjekte = 0;
    bool bOption10 = false;
};

TEST_F(SheetStandardCommands, RenderingChangesTheOptionsForThePictureOnlyAndWithoutRendererTellsTheUser)
{
    CTestArbeitsBlatt& blatt = SheetTest::Blatt();
    // Odd options get only the drawing flag, even ones only the labelling flag. Option 10 thus
    // starts without the drawing flag, and seeing it on during the call shows that the command
    // switched it on for the picture.
    for (int i = 0; i < CLayer::kAnzahl; ++i)
        m_pBereich->GetLayer().SetWort(i, i % 2 ? CLayer::ZEICHNEN : CLayer::BESCHRIFTEN);
    CLayer vorher;
    vorher.Kopiere(m_pBereich->GetLayer());
    const auto ExpectOptionenWieVorher = [&](UINT nBefehl)
    {
        // Compares whole option words, so a change to a flag other than the drawing flag is
        // noticed too.
        for (int i = 0; i < CLayer::kAnzahl; ++i)
            EXPECT_EQ(m_pBereich->GetLayer().GetWort(i), vorher.GetWort(i)) << nBefehl << " option " << i;
    };
    // The rendered pictures in the drawing, the last object first.
    const auto Bilder = [&]
    {
        std::vector<CGOBitmap*> bilder;
        const CGraphObjArray& liste = m_Zeichnung.GetGOListe();
        for (int i = liste.GetSize() - 1; i >= 0; --i)
            if (auto* pBild = dynamic_cast<CGOBitmap*>(liste.GetAt(i)))
                bilder.push_back(pBild);
        return bilder;
    };

    // No service is installed yet, so this command must end with the message alone: no picture, no
    // rendered state and no changed option.
    Befehl(33889);
    ASSERT_EQ(Meldungen().size(), 1u);
    EXPECT_NE(Meldungen()[0].find("Rendering is not part of this version yet"), std::string::npos);
    EXPECT_FALSE(blatt.m_bGerendert);
    EXPECT_TRUE(Bilder().empty());
    ExpectOptionenWieVorher(33889);

    CRenderDienste dienste;
    // Declared after the service object, so the installation ends before the object does.
    const CScopedInstall<CBlattDienste> installiert(&dienste);
    for (UINT nBefehl : {33889u, 33890u})
    {
        Befehl(nBefehl);
        EXPECT_EQ(dienste.nFlaechen, nBefehl == 33889u ? 1 : 0);
        EXPECT_EQ(dienste.bOption10, nBefehl == 33889u) << "planes on, timber off";
        // The picture joined the list after the service was called, so the list is now one longer
        // than what the service received.
        EXPECT_EQ(dienste.nObjekte, m_Zeichnung.GetGOListe().GetSize() - 1) << "the drawing's objects";
        EXPECT_TRUE(blatt.m_bGerendert);
        ASSERT_EQ(Bilder().size(), 1u);
        EXPECT_TRUE(Bilder()[0]->IstPlatziert());
        ExpectOptionenWieVorher(nBefehl);
        // Without this the second round would find two pictures where it expects one.
        blatt.EntferneGerendertesBild();
        EXPECT_FALSE(blatt.m_bGerendert);
        EXPECT_TRUE(Bilder().empty());
    }
}

TEST_F(SheetStandardCommands, ExportsWithoutTheirSubsystemsTellTheUserAndWriteNothing)
{
    const struct
    {
        UINT nBefehl;
        const char* pszText;
    } faelle[] = {{36331, "This export is not part of this version yet"},
                  {36029, "This export is not part of this version yet"},
                  {36168, "This export is not part of this version yet"}};
    // Any request for a file fails the test at once; the empty answer then lets the command return
    // as if the user had cancelled.
    CFileDialog::SetChooser(
        [](const CFileChooserRequest&)
        {
            ADD_FAILURE() << "no file is asked for what cannot be written";
            return std::optional<CFileChooserAnswer>();
        });
    for (const auto& fall : faelle)
    {
        // Cleared for each command, so exactly one message is expected from each.
        Meldungen().clear();
        Befehl(fall.nBefehl);
        ASSERT_EQ(Meldungen().size(), 1u) << fall.nBefehl;
        EXPECT_NE(Meldungen()[0].find(fall.pszText), std::string::npos) << fall.nBefehl;
    }
    // Without a DXF underlay the layer dialog has nothing to show.
    Meldungen().clear();
    Befehl(33708);
    EXPECT_TRUE(Meldungen().empty());
    // The chooser is set for the whole class, not for this fixture, so it must not stay in place
    // for later tests.
    CFileDialog::SetChooser(nullptr);
}

TEST_F(SheetStandardCommands, HiddenLinesTwiceInARowRestoresEveryOptionExactly)
{
    for (UINT nBefehl : {33887u, 33888u})
    {
        // Some options on, some off, as a user leaves them.
        for (int i = 0; i < CLayer::kAnzahl; ++i)
            m_pBereich->GetLayer().SetWort(i,
                                           i % 3 ? CLayer::ZEICHNEN | CLayer::BEMASSEN : CLayer::BESCHRIFTEN);
        // The pattern would have switched option 22 on, since 22 % 3 is 1. It is cleared so that
        // its being on after the command can only be the command's work.
        m_pBereich->ClearLayerFlag(22, CLayer::ZEICHNEN);
        CLayer vorher;
        vorher.Kopiere(m_pBereich->GetLayer());
        Befehl(nBefehl);
        EXPECT_TRUE(m_pBereich->IsLayerFlag(22, CLayer::ZEICHNEN)) << nBefehl;
        EXPECT_EQ(m_pBereich->IsLayerFlag(10, CLayer::ZEICHNEN), nBefehl == 33887u) << "planes only";
        EXPECT_FALSE(m_pBereich->IsLayerFlag(9, CLayer::ZEICHNEN)) << nBefehl;
        // The same command again is the way back. It has to restore the saved words, because
        // merely clearing what it had set would lose options that were on before.
        Befehl(nBefehl);
        for (int i = 0; i < CLayer::kAnzahl; ++i)
            EXPECT_EQ(m_pBereich->GetLayer().GetWort(i), vorher.GetWort(i)) << nBefehl << " option " << i;
    }
}

TEST_F(SheetStandardCommands, AParallelFirstPairIsAskedAgainAndCancellingItEndsTheEntry)
{
    CTestArbeitsBlatt& blatt = SheetTest::Blatt();
    Befehl(33527);
    ASSERT_EQ(AktuelleId(), 33532u);
    // Kept only to compare addresses: asking again means a new tool with the same id, not the old
    // one continuing.
    const CWZBase* pErste = Aktuell();
    // The left and right sides of the square.
    KlickAufBlatt(0.0, 4.0);
    // The lines x = 0 and x = 4 are parallel, so there is no intersection to take and no first
    // point may be recorded.
    KlickAufBlatt(4.0, 4.1);
    Verarbeite();
    EXPECT_EQ(Meldungen(), std::vector<std::string>{"Input error: Selected lines do not intersect!"});
    ASSERT_EQ(AktuelleId(), 33532u) << "the first pair is asked again";
    EXPECT_NE(Aktuell(), pErste);
    EXPECT_FALSE(blatt.m_bMassPunkt1);

    Taste(VK_ESCAPE);
    Verarbeite();
    EXPECT_EQ(Aktuell(), nullptr) << "no positioning and no further pick";
    EXPECT_FALSE(blatt.m_bMassPunkt1);
    // Still the one message from the parallel pair; cancelling adds none.
    EXPECT_EQ(Meldungen().size(), 1u);

    // A crossing pair: the lower and the left side meet at (0, 2), and the second pair is asked.
    Befehl(33527);
    // Both clicks lie in the middle of their sides, two units away from the corner. The point (0,
    // 2) can therefore only come from intersecting the lines y = 2 and x = 0.
    KlickAufBlatt(2.0, 2.0);
    KlickAufBlatt(0.0, 4.0);
    Verarbeite();
    EXPECT_TRUE(blatt.m_bMassPunkt1);
    EXPECT_TRUE(blatt.m_bMassMarke1);
    EXPECT_NEAR(blatt.m_MassPunkt1.x, 0.0, 1e-9);
    EXPECT_NEAR(blatt.m_MassPunkt1.y, 2.0, 1e-9);
    EXPECT_EQ(AktuelleId(), 33533u);
    // The pick for the second pair is still running and is ended here.
    blatt.KillAlleWerkzeuge();
}

// With a project store that holds a dimension along y = 0 with items at 0, 1 and 2, the sheet's
// hover object.
class SheetDimensionDelete : public SheetStandardCommands
{
protected:
    void SetUp() override
    {
        SheetStandardCommands::SetUp();
        if (IsSkipped())
            return;
        m_pKette = new CGOMass(m_pBereich->GetBereichsID(), 0, 2, 5, CPunkt(0, 0, 0), CPunkt(4, 0, 0), 0.0,
                               1.0, CGOMass::kAbstaende, 0, 0, 0);
        for (double d : {0.0, 1.0, 2.0})
            m_pKette->AddMassItem(d, 1, TRUE, FALSE, 3, nullptr, nullptr, FALSE);
        m_pKette->AddToDataBase(FALSE);
        m_pKette->Paint(m_pBereich, nullptr, FALSE);
        // The delete command is sent without naming an object; the hover object tells it which
        // dimension is meant.
        SheetTest::Blatt().SetHover(m_pKette, FALSE);
    }
    void TearDown() override
    {
        // Tools go first, then this fixture's reference to the dimension, and only then the
        // window. The project store is a member and empties itself later, when the fixture is
        // destroyed.
        SheetTest::Blatt().KillAlleWerkzeuge();
        m_pKette = nullptr;
        SheetStandardCommands::TearDown();
    }
    ScratchProjectStore m_Speicher;
    CRefPointer<CGOMass> m_pKette;
};

TEST_F(SheetDimensionDelete, TheFirstPickHidesOneItemAndRestartsTheSecondDeletesTheDimension)
{
    Befehl(20006);
    ASSERT_EQ(AktuelleId(), 20006u);
    const CWZBase* pErste = Aktuell();
    // 0.1 units, four pixels, beside the item at 1. Of three items two remain, which is still a
    // dimension, so it stays in the store.
    KlickAufBlatt(1.1, 0.0);
    Verarbeite();
    EXPECT_EQ(m_pKette->GetAnzahl(TRUE), 2);
    EXPECT_TRUE(m_pKette->IsInDataBase());
    ASSERT_EQ(AktuelleId(), 20006u) << "the tool starts again";
    EXPECT_NE(Aktuell(), pErste);

    // Taking the item at 2 would leave only the one at 0, and a single item spans no distance.
    KlickAufBlatt(2.0, 0.0);
    Verarbeite();
    EXPECT_FALSE(m_pKette->IsInDataBase()) << "one item left: the whole dimension goes";
    EXPECT_EQ(Aktuell(), nullptr);
}

// Printing one page of the sheet to the file printer.
class SheetPrinting : public SheetStandardCommands
{
protected:
    void SetUp() override
    {
        SheetStandardCommands::SetUp();
        if (IsSkipped())
            return;
        ASSERT_TRUE(einstellung().SetPrinter(kPrintToFileDevice, kPrintToFileDriver, kPrintToFilePort));
        // The path is read when the question comes, not when the chooser is set, so a test can
        // change m_Ausgabe before its export. The count shows whether a file was asked for at all.
        CFileDialog::SetChooser(
            [this](const CFileChooserRequest& request)
            {
                ++m_nDateiGefragt;
                return std::optional<CFileChooserAnswer>({m_Ausgabe.c_str(), request.nTypeIndex});
            });
    }
    void TearDown() override
    {
        // The chooser holds a pointer to this fixture, so it has to go before the fixture does.
        CFileDialog::SetChooser(nullptr);
        SheetStandardCommands::TearDown();
    }
    // The window's picture as the sheet paints it.
    std::vector<COLORREF> Bild()
    {
        std::vector<COLORREF> pixel;
        int nBreite = 0;
        int nHoehe = 0;
        // EXPECT and not ASSERT, because a fatal assertion can only be used in a function that
        // returns nothing.
        EXPECT_TRUE(SheetTest::Blatt().MaleFenster(pixel, nBreite, nHoehe));
        return pixel;
    }

    // The folder is a member of the base class and so exists already when this path is built.
    std::filesystem::path m_Ausgabe = std::filesystem::path(m_Ordner.Path()) / "blatt.pdf";
    int m_nDateiGefragt = 0;
};

TEST_F(SheetPrinting, ARenderedPictureSkipsTheLabellingAndThePageIsPrintedInVectors)
{
    // Set by hand, without a picture in the drawing; the state alone decides that the labelling is
    // skipped.
    SheetTest::Blatt().m_bGerendert = 1;
    const std::vector<COLORREF> vorher = Bild();
    Befehl(ID_FILE_PRINT);
    EXPECT_EQ(m_Umgebung.nBeschriftungGefragt, 0);
    const std::string pdf = LiesDatei(m_Ausgabe);
    // Searching backwards from position 0 can match only at the very start, so this asks whether
    // the file begins with the marker.
    ASSERT_EQ(pdf.rfind("%PDF-", 0), 0u);
    EXPECT_EQ(pdf.find("/Image"), std::string::npos) << "lines, not a picture of the page";
    CString seiten;
    // Runs the external program pdfinfo, which must be installed where the tests run.
    ASSERT_EQ(AfxReadProgramOutput({"pdfinfo", m_Ausgabe.c_str()}, seiten), ERROR_SUCCESS);
    EXPECT_NE(std::string(seiten).find("Pages:           1"), std::string::npos) << std::string(seiten);
    Verarbeite();
    EXPECT_EQ(Bild(), vorher) << "the screen view is unchanged";
}

TEST_F(SheetPrinting, TheLabellingIsAskedAndCancellingItPrintsNothing)
{
    m_Umgebung.nBeschriftungAntwort = IDCANCEL;
    Befehl(ID_FILE_PRINT);
    EXPECT_EQ(m_Umgebung.nBeschriftungGefragt, 1);
    // The labelling comes before the file question, so cancelling it means no file name is asked
    // for either.
    EXPECT_EQ(m_nDateiGefragt, 0);
    EXPECT_FALSE(std::filesystem::exists(m_Ausgabe));

    m_Umgebung.nBeschriftungAntwort = IDOK;
    Befehl(ID_FILE_PRINT);
    // The count runs on from the cancelled attempt: one question for each print command.
    EXPECT_EQ(m_Umgebung.nBeschriftungGefragt, 2);
    EXPECT_TRUE(std::filesystem::exists(m_Ausgabe));
}

TEST_F(SheetPrinting, TheClipboardHoldsTheWindowAsA24BitPictureBottomRowFirst)
{
    CTestArbeitsBlatt& blatt = SheetTest::Blatt();
    // A red mark in the top-left corner of the window.
    blatt.beimZeichnen = [](CDC* pDC) { pDC->FillSolidRect(0, 0, 3, 2, RGB(255, 0, 0)); };
    Befehl(20004);
    ASSERT_TRUE(OpenClipboard(blatt.GetSafeHwnd()));
    HGLOBAL hBlock = GetClipboardData(CF_DIB);
    ASSERT_NE(hBlock, nullptr);
    const auto* p = static_cast<const BYTE*>(GlobalLock(hBlock));
    // Puts four bytes together with the lowest first, as the header stores its numbers.
    const auto wort = [&](int i) { return p[i] | p[i + 1] << 8 | p[i + 2] << 16 | p[i + 3] << 24; };
    const int w = CTestArbeitsBlatt::kPixelBreite;
    const int h = CTestArbeitsBlatt::kPixelHoehe;
    // 594 pixels of three bytes are 1782 bytes, padded to 1784.
    constexpr int kZeile = 1784;
    // The header is 40 bytes long, with the width at 4, the height at 8, the planes at 12 and the
    // bits per pixel at 14. A positive height means that the bottom row comes first.
    EXPECT_EQ(wort(0), 40);
    EXPECT_EQ(wort(4), w);
    EXPECT_EQ(wort(8), h);
    EXPECT_EQ(p[12] | p[13] << 8, 1);
    EXPECT_EQ(p[14] | p[15] << 8, 24);
    // The window's top row is the last; blue, green, red.
    const BYTE* pOben = p + 40 + static_cast<size_t>(h - 1) * kZeile;
    EXPECT_EQ(pOben[0], 0);
    EXPECT_EQ(pOben[2], 255);
    const BYTE* pUnten = p + 40;
    EXPECT_EQ(pUnten[2], 255);
    // Red is 255 in both white and the mark; the blue value is what tells them apart.
    EXPECT_EQ(pUnten[0], 255) << "white below";
    // The clipboard owns the block, so it is only unlocked here and not freed.
    GlobalUnlock(hBlock);
    CloseClipboard();
}

TEST(SheetClipboardPicture, RowsArePaddedToFourBytesAndTheBlockHasFourBytesToSpare)
{
    // 101 pixels of three bytes are 303 bytes, padded to 304.
    std::vector<COLORREF> pixel(101 * 2, RGB(1, 2, 3));
    // Index 100 is the last of the 101 pixels in the top row; the other pixels have a different
    // colour.
    pixel[100] = RGB(200, 100, 50);
    HGLOBAL hBlock = CArbeitsBlatt::BaueDib(pixel, 101, 2);
    ASSERT_NE(hBlock, nullptr);
    // 40 bytes of header, two rows of 304 and 4 spare bytes make 652.
    EXPECT_EQ(GlobalSize(hBlock), 304u * 2 + 44);
    const auto* p = static_cast<const BYTE*>(GlobalLock(hBlock));
    // The top row's last pixel is in the second row of the block.
    const BYTE* pPixel = p + 40 + 304 + 300;
    EXPECT_EQ(pPixel[0], 50);
    EXPECT_EQ(pPixel[1], 100);
    EXPECT_EQ(pPixel[2], 200);
    EXPECT_EQ(p[40 + 303], 0) << "the padding";
    GlobalUnlock(hBlock);
    // This block never went to the clipboard, so the caller has to free it.
    GlobalFree(hBlock);
}

TEST_F(SheetPrinting, APictureExportAtTheWindowsSizeIsUnscaledAndAnotherSizeIsScaled)
{
    CTestArbeitsBlatt& blatt = SheetTest::Blatt();
    // A name without an extension, to see that the export adds one; the second export brings its
    // own and keeps it.
    m_Ausgabe = std::filesystem::path(m_Ordner.Path()) / "blatt";
    ASSERT_TRUE(
        blatt.ExportiereGrafik(2, 24, CTestArbeitsBlatt::kPixelBreite, CTestArbeitsBlatt::kPixelHoehe, 0));
    const std::string bmp = LiesDatei(m_Ausgabe.string() + ".bmp");
    // 54 bytes are the two headers of a bitmap file, 14 and 40, so there has to be picture data
    // behind them.
    ASSERT_GT(bmp.size(), 54u) << "the extension is added";
    const auto wort = [&](const std::string& d, int i) {
        // The bytes are made unsigned first, as a char above 127 could otherwise turn negative and
        // spoil the sum.
        return static_cast<BYTE>(d[i]) | static_cast<BYTE>(d[i + 1]) << 8 | static_cast<BYTE>(d[i + 2]) << 16;
    };
    EXPECT_EQ(bmp.substr(0, 2), "BM");
    EXPECT_EQ(wort(bmp, 18), CTestArbeitsBlatt::kPixelBreite);
    EXPECT_EQ(wort(bmp, 22), CTestArbeitsBlatt::kPixelHoehe);

    m_Ausgabe = std::filesystem::path(m_Ordner.Path()) / "klein.pcx";
    ASSERT_TRUE(blatt.ExportiereGrafik(3, 8, 640, 480, 0));
    const std::string pcx = LiesDatei(m_Ausgabe);
    ASSERT_GT(pcx.size(), 128u);
    EXPECT_EQ(static_cast<BYTE>(pcx[0]), 10);
    // The format stores the last column and not the width, so 640 pixels end at 639.
    EXPECT_EQ(static_cast<BYTE>(pcx[8]) | static_cast<BYTE>(pcx[9]) << 8, 639) << "the right edge is 639";

    EXPECT_FALSE(blatt.ExportiereGrafik(4, 24, 640, 480, 0)) << "no such type";
}

TEST_F(SheetPrinting, TheDxfExportWritesTheDrawingsLinesCirclesArcsAndTextsAndReportsAFileItCannotWrite)
{
    m_Zeichnung.GetGOListe().Add(new CGOKreis(0, 1, 1, CKreis(CPunkt(2, 4, 0), 1.5)));
    // A quarter circle of radius 1 around the same centre. It has to come back as an arc with its
    // own start and sweep, while the object before it comes back as a full circle.
    m_Zeichnung.GetGOListe().Add(new CGOKreis(0, 1, 1, CPunkt(2, 4, 0), 0.0, std::numbers::pi / 2, 1.0));
    m_Zeichnung.GetGOListe().Add(
        new CGOText(m_pBereich, 0, WORD{1}, WORD{1}, "Pfette\r\nFirst", CPunkt(1, 7, 0), 0.0, 1, 0, 0));
    const std::filesystem::path pfad = std::filesystem::path(m_Ordner.Path()) / "blatt.dxf";
    ASSERT_TRUE(SheetTest::Blatt().ExportiereDxf(pfad.c_str(), 0));
    CDxf dxf;
    // The file is read back with the program's own reader, so the checks concern the geometry and
    // not the wording of the file.
    dxf.Lies(pfad.c_str());
    ASSERT_EQ(dxf.GetStrecken().size(), 4u) << "the square's four sides";
    double dLaenge = 0.0;
    for (const CDxf::SStrecke& s : dxf.GetStrecken())
    {
        // The four sides of length 4 add up to 16. Together with the bounds this rules out a
        // missing, doubled or displaced side, without depending on the order of the lines.
        dLaenge += std::hypot(s.b.x - s.a.x, s.b.y - s.a.y);
        EXPECT_GE(std::min(s.a.y, s.b.y), 2.0 - 1e-9);
        EXPECT_LE(std::max(s.a.x, s.b.x), 4.0 + 1e-9);
    }
    EXPECT_NEAR(dLaenge, 16.0, 1e-9);
    ASSERT_EQ(dxf.GetBoegen().size(), 2u);
    EXPECT_TRUE(dxf.GetBoegen()[0].bVoll);
    EXPECT_DOUBLE_EQ(dxf.GetBoegen()[0].dRadius, 1.5);
    EXPECT_EQ(dxf.GetBoegen()[0].mitte, (CDxf::SPunkt{2.0, 4.0, 0.0}));
    EXPECT_FALSE(dxf.GetBoegen()[1].bVoll);
    EXPECT_NEAR(dxf.GetBoegen()[1].dStart, 0.0, 1e-12);
    EXPECT_NEAR(dxf.GetBoegen()[1].dBogen, std::numbers::pi / 2, 1e-12);
    ASSERT_EQ(dxf.GetTexte().size(), 2u) << "one TEXT a line";
    EXPECT_EQ(dxf.GetTexte()[0].text, CString("Pfette"));
    EXPECT_EQ(dxf.GetTexte()[1].text, CString("First"));
    EXPECT_DOUBLE_EQ(dxf.GetTexte()[0].position.x, 1.0);
    EXPECT_DOUBLE_EQ(dxf.GetTexte()[0].position.y, 7.0);
    EXPECT_LE(dxf.GetTexte()[1].position.y, 7.0) << "the second line below the first";

    // The folder "no" was never created, so the file can't be opened. The single message below
    // also shows that the successful export before it reported nothing.
    EXPECT_FALSE(SheetTest::Blatt().ExportiereDxf(
        (std::filesystem::path(m_Ordner.Path()) / "no/such.dxf").c_str(), 1));
    ASSERT_EQ(Meldungen().size(), 1u);
    EXPECT_NE(Meldungen()[0].find("The DXF file could not be written: "), std::string::npos);
}
} // namespace standardbefehle_test
