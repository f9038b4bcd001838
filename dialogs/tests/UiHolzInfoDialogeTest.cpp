// The "Timber Info" dialogs of a member and of an opening: their pages, items and labels, the
// collision count without an active drawing, the labels that name a door's leaf or a window's pane,
// the stretched and tiled texture, texture files outside the texture folder refused, one dialog at a
// time; and pictures of both in the three languages (ui-holzinfo-<D|E|I>.png, ui-oeffnung-<D|E|I>.png).
#include "dialogs/generated/DialogUmgebungFenster.h"
#include "dialogs/generated/EingabeFeld.h"
#include "dialogs/generated/GenericDialog.h"
#include "dialogs/members/AuswechslungsDialog.h"
#include "dialogs/members/HolzInfoUmgebung.h"
#include "dialogs/members/HolzZusatzDialog.h"
#include "dialogs/members/InfoDialogHalter.h"
#include "dialogs/tests/GeneratedDialogTest.h"
#include "dialogs/tests/TestDialogFrame.h"
#include "graphics/OGLDaten.h"
#include "model/openings/Auswechslung.h"
#include "model/positions/HolzMuster.h"
#include "model/tests/HolzTestHilfen.h"
#include "model/tests/ProjektSpeicherTest.h"
#include "platform/tests/LanguageLibrary.h"
#include "platform/ui/WindowPicture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ui_holz_info_dialoge_test
{
namespace
{
// The trailing slash belongs to the value: texture names are stored relative to this folder,
// without a leading slash.
constexpr char kTexturOrdner[] = "/opt/tamrol/Texturen/";

// The frame with the program's texture folder.
class CTestFrame : public CInstalledDialogFrame
{
public:
    CString GetPfad(int nKind, BOOL) const override
    {
        // Kind 16 asks for the texture folder; every other kind gets an empty path.
        return nKind == 16 ? CString(kTexturOrdner) : CString();
    }
};

// The dialog targets' windows, with the boxes they would show recorded.
class CLeiseFenster : public CDialogUmgebungFenster
{
public:
    // Records the text and answers 1, the value of IDOK, at once, so no test waits for a click.
    int ShowMessage(LPCTSTR lpszText, UINT, UINT) override
    {
        boxen.emplace_back(lpszText);
        return 1;
    }
    std::vector<CString> boxen;
};

// An opening with the parts a test gives it.
class CTestOeffnung : public CAuswechslung
{
public:
    enum Art
    {
        kTuer,
        kFenster,
        kKamin
    };
    explicit CTestOeffnung(Art art) : m_Art(art)
    {
        // Each part is an object of its own, so a change to the frame's texture cannot show up in
        // the pane.
        for (CRefPointer<CGraphObj>& pTeil : m_Teile)
            pTeil = new CGraphObj;
    }
    CGraphObj* GetTeil(Teil teil) const override
    {
        // The chimney withholds its pane although the array holds one; that is how a test gets an
        // opening with a missing part. Otherwise the enum value is the index, so it has to stay
        // within the array's three places.
        if (teil == Teil::kScheibeOderFluegel && m_Art == kKamin)
            return nullptr;
        return m_Teile[static_cast<int>(teil)];
    }
    // A chimney answers FALSE here and to the two questions below, so it counts neither as a door
    // nor as a window.
    BOOL IsTuer() const override { return m_Art == kTuer; }
    BOOL IsFenster() const override { return m_Art == kFenster; }
    BOOL ZeigtLeibung() const override { return m_Art == kFenster; }

    Art m_Art;
    CRefPointer<CGraphObj> m_Teile[3];
};

// The active sheet as the info dialogs see it: what they clear and update is recorded.
class CAufzeichnendeHolzInfoUmgebung : public CHolzInfoUmgebung
{
public:
    void EntferneAuswahl() override { aufrufe.push_back("selection cleared"); }
    // The hint is kept in the text, so the log shows both the order of the calls and the kind of
    // update.
    void AktualisiereBlatt(LPARAM lHinweis) override
    {
        aufrufe.push_back("update " + std::to_string(lHinweis));
    }
    std::vector<std::string> aufrufe;

private:
    // Makes this object the one the info dialogs talk to for as long as it lives. As the last
    // member it is destroyed first, so no call can reach the log after that is gone.
    CScopedInstall<CHolzInfoUmgebung> m_Install{this};
};

class UiHolzInfoDialoge : public UiGeneratedDialogTestWith<CTestFrame, CLeiseFenster>
{
protected:
    void SetUp() override
    {
        UiGeneratedDialogTestWith::SetUp();
        if (IsSkipped())
            return;
        // The pattern holds the cross-section, the position refers to the pattern and the member
        // to the position, so they are built in this order. The test keeps the pattern to see what
        // an edit writes into it.
        m_pMuster = new CHolzMuster;
        m_pMuster->SetBreite(0.1);
        m_pMuster->SetStaerke(0.2);
        m_pPosition = HolzPosition(1203, m_pMuster);
        m_pHolz = HolzMit(m_pPosition, Balken(2.5));
        // This designation appears at the end of the dialog's title.
        m_pHolz->SetBezeichnung("S12");
    }
    void TearDown() override
    {
        // Closes a dialog the test has left open while the frame still exists.
        if (CGenericDialogLink* pOffen = m_Frame.GetGenericDialog())
            dynamic_cast<CGenericDialog*>(pOffen)->SendMessage(WM_COMMAND, IDCANCEL);
        // The held dialog object is reached through a static function and would outlive the test,
        // so it is released here, after its window and before the base takes the frame down.
        InfoDialog::Halte(nullptr);
        UiGeneratedDialogTestWith::TearDown();
    }
    // The window, as the frame knows it; HolzDialog and OeffnungsDialog give the object behind it
    // that holds the values.
    CGenericDialog* Offen() const { return dynamic_cast<CGenericDialog*>(m_Frame.GetGenericDialog()); }
    CHolzZusatzDialog* HolzDialog() const
    {
        // Null while the dialog of an opening is held, and OeffnungsDialog is null the other way
        // round, so each also tells which kind is open.
        return dynamic_cast<CHolzZusatzDialog*>(InfoDialog::GetGehaltenen());
    }
    CAuswechslungsDialog* OeffnungsDialog() const
    {
        return dynamic_cast<CAuswechslungsDialog*>(InfoDialog::GetGehaltenen());
    }
    static CString Text(const CWnd* pWnd)
    {
        CString text;
        if (pWnd)
            pWnd->GetWindowText(text);
        return text;
    }
    CString Label(UINT nValueId) const
    {
        // "(none)" stands for a closed dialog or a missing field, which keeps it apart from a
        // label that is empty.
        const CEingabeFeld* pFeld = Offen() ? Offen()->GetFeld(nValueId) : nullptr;
        return pFeld ? Text(pFeld->GetLabelWindow()) : CString("(none)");
    }

    CRefPointer<CHolzMuster> m_pMuster;
    CRefPointer<FPosition<CBasePosition>> m_pPosition;
    CRefPointer<CHolz> m_pHolz;
};
} // namespace

TEST_F(UiHolzInfoDialoge, TheMemberDialogShowsItsMeasuresOnTwoPagesAndNoCollisionsWithoutADrawing)
{
    ScopedLanguageLibrary english("SpracheE.DLL");
    ASSERT_TRUE(CHolzZusatzDialog::Oeffne(m_pHolz));
    CGenericDialog* pDialog = Offen();
    ASSERT_NE(pDialog, nullptr);
    const CHolzZusatzDialog& dialog = *HolzDialog();
    // The three measures come from SetUp: the length from the beam, width and thickness from the
    // pattern.
    EXPECT_NEAR(dialog.m_Laenge.m_Value, 2.5, 1e-9);
    EXPECT_NEAR(dialog.m_Breite.m_Value, 0.1, 1e-9);
    EXPECT_NEAR(dialog.m_Staerke.m_Value, 0.2, 1e-9);
    EXPECT_EQ(dialog.m_Kollisionen.m_Value, 0) << "no active drawing: 0 collisions";
    EXPECT_EQ(dialog.m_GeschossName.m_Text, CString(" - kein Geschoss - "));
    // An index equal to the number of entries points past the list, which is how a member without
    // a storey is expressed.
    EXPECT_EQ(dialog.m_Geschoss.m_Value, dialog.m_Geschoss.m_Entries.GetSize()) << "one past the last storey";
    EXPECT_TRUE(dialog.m_TeilungsPosition.IsUnset()) << "no division";
    // The last six characters are the separator " / " and the designation "S12".
    EXPECT_EQ(Text(pDialog).Right(6), CString(" / S12"));
    for (UINT nId : {40561u, 40014u, 40666u, 40667u, 40668u, 40670u, 40669u, 40671u})
        EXPECT_NE(pDialog->GetFeld(nId), nullptr) << "page 1 " << nId;
    EXPECT_EQ(Label(40670), CString("Collisions"));
    // These five fields are on the page, but their edits are disabled because they only report.
    for (UINT nId : {40561u, 40667u, 40668u, 40670u, 40669u})
        EXPECT_FALSE(pDialog->GetFeld(nId)->GetEditWindow()->IsWindowEnabled()) << "shown only " << nId;
    const struct
    {
        int nButton;
        const char* pszText;
    } knoepfe[] = {{1218, "2D"}, {1219, "Profile"}, {1220, "Machine..."}, {1221, "3D"}};
    for (const auto& knopf : knoepfe)
        EXPECT_EQ(Text(pDialog->GetDlgItem(knopf.nButton)), CString(knopf.pszText)) << knopf.nButton;
    // 77 is none of the four buttons above, and the handler still returns 1.
    EXPECT_EQ(HolzDialog()->OnDialogButton(77), 1) << "every number counts as handled";
}

TEST_F(UiHolzInfoDialoge, EditsGoIntoTheMemberAndATextureOutsideTheFolderIsRefused)
{
    ASSERT_TRUE(CHolzZusatzDialog::Oeffne(m_pHolz));
    CHolzZusatzDialog& dialog = *HolzDialog();
    // The handler reports through this variable: 0 accepts the edit, -1 refuses it.
    int nErgebnis = 0;
    // Sets the item and then calls the handler with its id, which stands in for typing into the
    // field.
    dialog.m_Breite.m_Value = 0.12;
    dialog.OnUpdateDataItemEx(CHolzZusatzDialog::kBreite, 0, 0, nErgebnis);
    EXPECT_NEAR(m_pMuster->GetBreiteMass(), 0.12, 1e-12) << "the pattern takes the width";
    dialog.m_BenutzerArt = CString("Gratsparren links");
    dialog.OnUpdateDataItemEx(CHolzZusatzDialog::kBenutzerArt, 0, 0, nErgebnis);
    EXPECT_EQ(m_pHolz->GetBenutzerArtText(), CString("Gratsparren links"));

    dialog.m_Textur = CString("/opt/tamrol/Texturen/Holz/eiche.bmp");
    // The path lies inside the texture folder, so the folder is cut off and "Holz/eiche.bmp" is
    // stored.
    dialog.OnUpdateDataItemEx(CHolzZusatzDialog::kTextur, 0, 0, nErgebnis);
    EXPECT_EQ(nErgebnis, 0);
    EXPECT_EQ(m_pHolz->GetTexturName(), CString("Holz/eiche.bmp")) << "stored inside the folder";
    // Three ways to leave the folder: another absolute path, one that begins with the folder and
    // climbs out again, and a relative one that climbs. Comparing the beginning alone would accept
    // the second.
    for (const char* pszPfad : {"/etc/passwd", "/opt/tamrol/Texturen/../geheim.bmp", "../eiche.bmp"})
    {
        // Emptied for each path, so the count of 1 belongs to this path alone.
        m_Fenster.boxen.clear();
        dialog.m_Textur = CString(pszPfad);
        dialog.OnUpdateDataItemEx(CHolzZusatzDialog::kTextur, 0, 0, nErgebnis);
        EXPECT_EQ(nErgebnis, -1) << pszPfad;
        EXPECT_EQ(m_pHolz->GetTexturName(), CString("Holz/eiche.bmp")) << pszPfad;
        // The item is set back as well; otherwise it would show a path that the member does not
        // use.
        EXPECT_EQ(dialog.m_Textur.m_Text, CString("Holz/eiche.bmp")) << "the item shows the name in force";
        EXPECT_EQ(m_Fenster.boxen.size(), 1u) << "the user is told";
    }
    // Only the transparency changed: the texture shown goes into the member's data as well.
    m_pHolz->GetOGLDaten()->m_Texturpfad.Empty();
    // The member's own texture name has just been emptied while the dialog still shows it. The
    // update for the transparency therefore has to write both.
    dialog.m_Transparenz.SetPos(40.0);
    dialog.OnUpdateDataItemEx(CHolzZusatzDialog::kTransparenz, 0, 0, nErgebnis);
    EXPECT_EQ(m_pHolz->GetTransparenz(), 40);
    EXPECT_EQ(m_pHolz->GetTexturName(), CString("Holz/eiche.bmp"));
}

TEST_F(UiHolzInfoDialoge, OkEndsTheSheetsSelectionAndRebuildsTheSheet)
{
    CAufzeichnendeHolzInfoUmgebung umgebung;
    // The order is part of the check: first the selection goes, then the sheet is updated.
    const std::vector<std::string> ende{"selection cleared", "update 7"};
    ASSERT_TRUE(CHolzZusatzDialog::Oeffne(m_pHolz));
    // Opening the dialog may already have made calls, so the log starts afresh right before OK.
    umgebung.aufrufe.clear();
    DrueckeOk(*Offen());
    EXPECT_EQ(umgebung.aufrufe, ende) << "member";

    const CRefPointer<CTestOeffnung> pTuer(new CTestOeffnung(CTestOeffnung::kTuer));
    ASSERT_TRUE(CAuswechslungsDialog::Oeffne(pTuer));
    umgebung.aufrufe.clear();
    DrueckeOk(*Offen());
    EXPECT_EQ(umgebung.aufrufe, ende) << "opening";
}

TEST_F(UiHolzInfoDialoge, ASecondInfoDialogEndsTheOpenOneAsOk)
{
    ASSERT_TRUE(CHolzZusatzDialog::Oeffne(m_pHolz));
    // Kept for comparison only; after the second dialog has opened, this pointer must not be used
    // to reach the first one.
    CGenericDialog* pErster = Offen();
    const CRefPointer<CTestOeffnung> pTuer(new CTestOeffnung(CTestOeffnung::kTuer));
    CTestOeffnung& tuer = *pTuer;
    ASSERT_TRUE(CAuswechslungsDialog::Oeffne(&tuer));
    EXPECT_NE(Offen(), pErster);
    EXPECT_NE(OeffnungsDialog(), nullptr);
    // A null opening is refused with FALSE.
    EXPECT_FALSE(CAuswechslungsDialog::Oeffne(nullptr)) << "no opening, no dialog";
}

TEST_F(UiHolzInfoDialoge, TheOpeningLabelsNameTheLeafOfADoorAndThePaneOfAWindow)
{
    // Covers both kinds with both states, so that neither the noun nor the state can be fixed in
    // the label.
    const struct
    {
        CTestOeffnung::Art art;
        BYTE nGestreckt;
        const char* pszGestreckt;
        const char* pszTextur;
    } faelle[] = {
        {CTestOeffnung::kTuer, 1, "Tür Angespannt", "Tür Textur"},
        {CTestOeffnung::kFenster, 0, "Fenster Gekachelt", "Fenster Textur"},
        {CTestOeffnung::kTuer, 0, "Tür Gekachelt", "Tür Textur"},
        {CTestOeffnung::kFenster, 1, "Fenster Angespannt", "Fenster Textur"},
    };
    for (const auto& fall : faelle)
    {
        const CRefPointer<CTestOeffnung> pOeffnung(new CTestOeffnung(fall.art));
        CTestOeffnung& oeffnung = *pOeffnung;
        // Set before the dialog opens, because the first label is formed from this state.
        oeffnung.GetTeil(CAuswechslung::Teil::kScheibeOderFluegel)->GetOGLDaten()->m_Strecken =
            fall.nGestreckt;
        ASSERT_TRUE(CAuswechslungsDialog::Oeffne(&oeffnung));
        EXPECT_EQ(Label(40679), CString(fall.pszGestreckt));
        EXPECT_EQ(Label(40678), CString(fall.pszTextur));
        // Only a window reports a reveal, so the field exists for it and is missing for a door.
        EXPECT_EQ(Offen()->GetFeld(40682) != nullptr, fall.art == CTestOeffnung::kFenster)
            << "the reveal of a window";
        // Turned over, the label follows.
        CAuswechslungsDialog& dialog = *OeffnungsDialog();
        int nErgebnis = 0;
        // The new state is the opposite of the one opened with, and the label has to change while
        // the dialog stays open.
        dialog.m_Gestreckt.m_Value = fall.nGestreckt ? 0 : 1;
        dialog.OnUpdateDataItemEx(CAuswechslungsDialog::kGestreckt, 0, 0, nErgebnis);
        // "Gekachelt" has 9 letters and "Angespannt" 10, so the ending is cut to the length of the
        // word expected.
        EXPECT_EQ(Label(40679).Right(fall.nGestreckt ? 9 : 10),
                  CString(fall.nGestreckt ? "Gekachelt" : "Angespannt"));
        // Closed at the end of each round, so the next opening does not meet a dialog that is
        // still open.
        Offen()->SendMessage(WM_COMMAND, IDCANCEL);
    }
}

TEST(AuswechslungsDialogWorte, WordsAreTakenAsTheTokenizerSplitsTheText)
{
    // In the first text the words are Tür, Fenster, Angespannt and Gekachelt, numbered from 0, so
    // 0 and 2 give "Tür Angespannt". Words are joined by a blank, and an index past the end adds
    // nothing after it: 0 and 5 of "A B" give "A ".
    const struct
    {
        const char* pszText;
        std::vector<int> indizes;
        const char* pszErgebnis;
    } faelle[] = {
        {"Tür/Fenster-Angespannt/Gekachelt", {0, 2}, "Tür Angespannt"},
        {"Tür/Fenster-Angespannt/Gekachelt", {1, 3}, "Fenster Gekachelt"},
        {"Door/Window texture", {1, 2}, "Window texture"},
        // Separators after the first one of a run stay before the next word.
        {"A  B", {1}, " B"},
        {" A B", {0}, " A"},
        {"A B", {0, 5}, "A "},
        {"", {0, 2}, ""},
    };
    for (const auto& fall : faelle)
    {
        CString ergebnis;
        // The indices are passed as a braced list, so cases with one and with two are written out
        // separately.
        if (fall.indizes.size() == 1)
            ergebnis = CAuswechslungsDialog::WaehleWorte(fall.pszText, {fall.indizes[0]});
        else
            ergebnis = CAuswechslungsDialog::WaehleWorte(fall.pszText, {fall.indizes[0], fall.indizes[1]});
        EXPECT_EQ(ergebnis, CString(fall.pszErgebnis)) << fall.pszText;
    }
    // 260 characters are more than the function splits. It returns the text as it came, neither
    // cut nor empty.
    const CString lang(std::string(260, 'x').c_str());
    EXPECT_EQ(CAuswechslungsDialog::WaehleWorte(lang, {0, 2}), lang) << "too long: unchanged";
}

TEST_F(UiHolzInfoDialoge, OpeningEditsGoIntoThePartsAndAMissingPartIsInert)
{
    const CRefPointer<CTestOeffnung> pFenster(new CTestOeffnung(CTestOeffnung::kFenster));
    CTestOeffnung& fenster = *pFenster;
    CGraphObj& scheibe = *fenster.GetTeil(CAuswechslung::Teil::kScheibeOderFluegel);
    // Two different factors, so the later check sees that both directions were overwritten.
    scheibe.GetOGLDaten()->SetSkalierungA(Zahl(2.0));
    scheibe.GetOGLDaten()->SetSkalierungB(Zahl(3.0));
    // Written straight into the data, past the dialog's check, the way a path from a loaded
    // project would arrive.
    fenster.GetTeil(CAuswechslung::Teil::kRahmen)->GetOGLDaten()->m_Texturpfad = "/etc/shadow";
    ASSERT_TRUE(CAuswechslungsDialog::Oeffne(&fenster));
    CAuswechslungsDialog& dialog = *OeffnungsDialog();
    EXPECT_EQ(dialog.m_RahmenTextur.m_Text, CString()) << "a loaded path outside the folder is not offered";
    int nErgebnis = 0;
    // 0 means tiled. The factor 1.5 then replaces both the 2.0 and the 3.0, because the dialog has
    // one factor for the two directions.
    dialog.m_Gestreckt.m_Value = 0;
    dialog.m_FluegelFaktor.SetPos(1.5);
    dialog.OnUpdateDataItemEx(CAuswechslungsDialog::kGestreckt, 0, 0, nErgebnis);
    EXPECT_EQ(scheibe.GetOGLDaten()->m_SkalierungA.m_Value, 1.5) << "tiled takes the factor shown";
    EXPECT_EQ(scheibe.GetOGLDaten()->m_SkalierungB.m_Value, 1.5);
    dialog.m_RahmenTextur = CString("/tmp/bild.bmp");
    dialog.OnUpdateDataItemEx(CAuswechslungsDialog::kRahmenTextur, 0, 0, nErgebnis);
    EXPECT_EQ(nErgebnis, -1);
    // After the refusal the frame has no texture at all: neither the new path nor the one set at
    // the start is kept.
    EXPECT_EQ(fenster.GetTeil(CAuswechslung::Teil::kRahmen)->GetOGLDaten()->m_Texturpfad, CString());
    dialog.m_Name = CString("Fenster Süd");
    dialog.OnUpdateDataItemEx(CAuswechslungsDialog::kName, 0, 0, nErgebnis);
    EXPECT_EQ(fenster.GetBezeichnung(), CString("Fenster Süd"));
    Offen()->SendMessage(WM_COMMAND, IDCANCEL);

    const CRefPointer<CTestOeffnung> pKamin(new CTestOeffnung(CTestOeffnung::kKamin));
    CTestOeffnung& kamin = *pKamin;
    ASSERT_TRUE(CAuswechslungsDialog::Oeffne(&kamin));
    CAuswechslungsDialog& kaminDialog = *OeffnungsDialog();
    // The item can be edited although the part behind it is missing, so the handler has to check
    // for a null part before it writes.
    kaminDialog.m_FluegelTextur = CString("eiche.bmp");
    kaminDialog.OnUpdateDataItemEx(CAuswechslungsDialog::kFluegelTextur, 0, 0, nErgebnis);
    // The refused frame texture had left -1 in this variable, so the 0 was written by a later
    // handler call.
    EXPECT_EQ(nErgebnis, 0) << "a chimney has no pane: nothing changes";
    EXPECT_EQ(kamin.GetBezeichnung(), CString());
}

TEST_F(UiHolzInfoDialoge, PicturesInEveryLanguage)
{
    const CRefPointer<CTestOeffnung> pTuer(new CTestOeffnung(CTestOeffnung::kTuer));
    CTestOeffnung& tuer = *pTuer;
    // The empty entry selects the library without a letter, the German one; its pictures get a D
    // in their names.
    for (const char* language : {"", "E", "I"})
    {
        // Loaded anew in each round and released at its end, by which time the dialog has been
        // cancelled, so no dialog outlives its texts.
        ScopedLanguageLibrary library(CString("Sprache") + language + ".DLL");
        ASSERT_TRUE(library.IsLoaded());
        const CString suffix = CString(*language ? language : "D") + ".png";
        ASSERT_TRUE(CHolzZusatzDialog::Oeffne(m_pHolz));
        // Lets the window handle its waiting paint messages; the picture is taken only after that.
        AfxPumpMessages();
        EXPECT_TRUE(SaveWindowPicture(Offen(), "ui-holzinfo-" + suffix));
        // The member's items are spread over two pages, so the second gets a picture of its own.
        Offen()->OnNextPage();
        AfxPumpMessages();
        EXPECT_TRUE(SaveWindowPicture(Offen(), "ui-holzinfo2-" + suffix));
        // The member dialog needs no cancel of its own, since opening this one ends it.
        ASSERT_TRUE(CAuswechslungsDialog::Oeffne(&tuer));
        AfxPumpMessages();
        EXPECT_TRUE(SaveWindowPicture(Offen(), "ui-oeffnung-" + suffix));
        Offen()->SendMessage(WM_COMMAND, IDCANCEL);
    }
}
} // namespace ui_holz_info_dialoge_test
