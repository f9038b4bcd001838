// The update hints: what each rebuilds and repaints, the bits that skip the areas' rebuild or
// repaint at once, the storey bar and the enabling of the tool commands.
#include "sheets/tests/TestBlatt.h"

#include "dialogs/settings/DataChangedParam.h"
#include "drawings/drawing/ArbeitsZeichnung.h"
#include "model/groundplan/Bauvorhaben.h"
#include "model/groundplan/Geschoss.h"
#include "platform/ui/CmdTarget.h"

#include <optional>

namespace
{
// A drawing that counts its builds of graphic objects.
class CZaehlZeichnung : public CArbeitsZeichnung
{
public:
    void ForceGO(const CArbeitsBereich*) override { ++nAufbauten; }
    int nAufbauten = 0;
};

class CErfassendesCmdUI : public CCmdUI
{
public:
    explicit CErfassendesCmdUI(UINT nId) { m_nID = nId; }
    void Enable(BOOL bOn) override { bAn = bOn != FALSE; }
    void SetCheck(int nCheck) override { nHaken = nCheck; }
    std::optional<bool> bAn;
    std::optional<int> nHaken;
};

class CBarUmgebung : public CTestBlattUmgebung
{
public:
    void ZeigeGeschossBar(bool bZeigen, bool) override { aufrufe.push_back(bZeigen); }
    std::vector<bool> aufrufe;
};

class SheetUpdates : public SheetTest
{
protected:
    void SetUp() override
    {
        SheetTest::SetUp();
        if (IsSkipped())
            return;
        auto pBereich = std::make_unique<CArbeitsBereich>(0, &Blatt(), 0.0, 0.0, 0.2, 0.2, 0.0, 0.0, 0,
                                                          CArbeitsBereich::BEREICH_ZOOM);
        pBereich->SetAktiv(TRUE);
        pBereich->SetZeichnung(&m_Zeichnung);
        m_pBereich = pBereich.get();
        Blatt().AddBereich(std::move(pBereich));
        m_Rahmen.ShowWindow(SW_SHOW);
        Blatt().UpdateWindow();
        // The first paint built the drawing's objects.
        m_Zeichnung.nAufbauten = 0;
    }
    bool HatUngemaltes()
    {
        CRect r;
        return Blatt().GetUpdateRect(r) != FALSE;
    }

    CZaehlZeichnung m_Zeichnung;
    CArbeitsBereich* m_pBereich = nullptr;
};
} // namespace

TEST_F(SheetUpdates, TheRebuildHintBuildsTheObjectsAndTheAreasUnlessTold)
{
    Blatt().OnUpdate(nullptr, 7, nullptr);
    EXPECT_EQ(m_Zeichnung.nAufbauten, 1);
    EXPECT_EQ(Blatt().aufgebaut, std::vector<CArbeitsBereich*>{m_pBereich});
    EXPECT_TRUE(HatUngemaltes()) << "painted later";

    Blatt().aufgebaut.clear();
    Blatt().OnUpdate(nullptr, 0x20000007, nullptr);
    EXPECT_EQ(m_Zeichnung.nAufbauten, 2);
    EXPECT_TRUE(Blatt().aufgebaut.empty()) << "the areas' rebuild is skipped";

    Blatt().OnUpdate(nullptr, 0x10000007, nullptr);
    EXPECT_FALSE(HatUngemaltes()) << "painted at once";
}

TEST_F(SheetUpdates, AChangeHintWithoutItsDescriptionDoesNothingAtAll)
{
    class CWerkzeug : public CWZBase
    {
    public:
        using CWZBase::CWZBase;
        void OnUpdateBlatt() override { ++nAufrufe; }
        int nAufrufe = 0;
    };
    auto* pTool = new CWerkzeug(1, &Blatt(), nullptr, nullptr);
    ASSERT_EQ(pTool->Start(), 1);
    Blatt().OnUpdate(nullptr, 6, nullptr);
    EXPECT_TRUE(Blatt().aufgebaut.empty());
    EXPECT_FALSE(HatUngemaltes());
    EXPECT_EQ(pTool->nAufrufe, 0) << "not even the tool's refresh";
    CDataChangedParam param(CDataChangedParam::kKoordinaten);
    Blatt().OnUpdate(nullptr, 6, &param);
    EXPECT_EQ(pTool->nAufrufe, 1);
}

TEST_F(SheetUpdates, HintsBeyondTheTableInvalidateAsAnyView)
{
    Blatt().OnUpdate(nullptr, 16, nullptr);
    EXPECT_TRUE(HatUngemaltes());
    EXPECT_TRUE(Blatt().aufgebaut.empty());
    EXPECT_EQ(m_Zeichnung.nAufbauten, 0);
}

TEST_F(SheetUpdates, ThePartialHintsRebuildOneKindOfObject)
{
    // Dimensions, angles, texts and CAD objects; the area's rebuild follows unless skipped.
    for (const LPARAM nHinweis : {12, 13, 14, 15})
    {
        Blatt().aufgebaut.clear();
        Blatt().OnUpdate(nullptr, nHinweis, nullptr);
        EXPECT_EQ(Blatt().aufgebaut.size(), 1u) << nHinweis;
        Blatt().aufgebaut.clear();
        Blatt().OnUpdate(nullptr, nHinweis | 0x20000000, nullptr);
        EXPECT_TRUE(Blatt().aufgebaut.empty()) << nHinweis;
    }
}

TEST_F(SheetUpdates, TheUpdateMessageRunsTheUpdateLater)
{
    Blatt().PostMessage(CArbeitsBlatt::kNachrichtUpdate, 10, 0);
    ASSERT_TRUE(PumpUntil([&] { return !Blatt().hinweise.empty(); }));
    EXPECT_EQ(Blatt().hinweise, std::vector<LPARAM>{10});
}

TEST_F(SheetUpdates, FinishAndCancelAreEnabledWhileAToolRunsOnAnythingButAList)
{
    for (const UINT nId : {CArbeitsBlatt::ID_AKTION_FERTIG, CArbeitsBlatt::ID_AKTION_ABBRECHEN})
    {
        CErfassendesCmdUI ohne(nId);
        ohne.DoUpdate(&Blatt(), FALSE);
        EXPECT_EQ(ohne.bAn, false) << nId;
        auto* pTool = new CWZBase(1, &Blatt(), nullptr, nullptr);
        ASSERT_EQ(pTool->Start(), 1);
        CErfassendesCmdUI mit(nId);
        mit.DoUpdate(&Blatt(), FALSE);
        EXPECT_EQ(mit.bAn, true) << nId;
        Blatt().KillAlleWerkzeuge();
    }
}

TEST_F(SheetUpdates, TheStoreyBarCommandActsOnlyForASheetThatShowedTheBar)
{
    CBarUmgebung umgebung;
    Blatt().SendMessage(WM_COMMAND, CArbeitsBlatt::ID_GESCHOSSWAHL, 0);
    EXPECT_TRUE(umgebung.aufrufe.empty());
    CErfassendesCmdUI aus(CArbeitsBlatt::ID_GESCHOSSWAHL);
    aus.DoUpdate(&Blatt(), FALSE);
    EXPECT_EQ(aus.bAn, false);

    Blatt().ZeigeGeschossBar();
    EXPECT_EQ(umgebung.aufrufe, std::vector<bool>{false}) << "the area has no storey selection";
    Blatt().SendMessage(WM_COMMAND, CArbeitsBlatt::ID_GESCHOSSWAHL, 0);
    EXPECT_EQ(umgebung.aufrufe, (std::vector<bool>{false, true}));
    Blatt().SendMessage(WM_COMMAND, CArbeitsBlatt::ID_GESCHOSSWAHL, 0);
    EXPECT_EQ(umgebung.aufrufe, (std::vector<bool>{false, true, false}));
    Blatt().VersteckeGeschossBar();
    EXPECT_FALSE(Blatt().IsGeschossBar());
}

namespace
{
// A shell with a project and a main frame that notes its updates of all views.
class CProjektUmgebung : public CTestBlattUmgebung
{
public:
    CBauvorhaben* GetBauvorhaben(CDocument*) override { return pProjekt; }
    void AlleAnsichtenAktualisieren(long nHinweis) override { hinweise.push_back(nHinweis); }

    CRefPointer<CBauvorhaben> pProjekt{new CBauvorhaben};
    std::vector<long> hinweise;
};
} // namespace

TEST_F(SheetUpdates, AStoreyByNameIsFollowedByTheActiveAreaAndEveryViewIsBuiltAnew)
{
    CProjektUmgebung umgebung;
    CGeschoss* pOG = umgebung.pProjekt->NeuesGeschoss("OG", 2.7, 0.2, 2.5, 2.4);
    Blatt().SetGeschoss("OG");
    EXPECT_EQ(static_cast<CGeschoss*>(m_pBereich->GetBereichsID().m_pGeschoss), pOG);
    Blatt().SetGeschoss("DG");
    EXPECT_EQ(static_cast<CGeschoss*>(m_pBereich->GetBereichsID().m_pGeschoss), nullptr) << "no such storey";
    EXPECT_EQ(umgebung.hinweise, (std::vector<long>{7, 7}));
}
