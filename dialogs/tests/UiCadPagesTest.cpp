// The pages of the CAD objects: the pen and layer of the object chosen in the lists, headings that
// cannot be chosen, a pen of its own colour and a layer outside the list kept on OK; the terrain's
// width in millimetres; the arc changed as soon as an edit is left, and marked changed; a picture
// of each page in the three languages (ui-cad-<page>-<language>.png). The small dialogs: a circle
// broken into the typed number of pieces (clamped to 2..50), copies of a line at the typed distance,
// both added to the store on OK and nothing on Cancel, with their pictures too.
#include "core/ProgramExceptions.h"
#include "dialogs/cad/DlgCadTeilung.h"
#include "dialogs/cad/PropCad1.h"
#include "dialogs/cad/PropCadGeometrie.h"
#include "dialogs/cad/PropCadMasse.h"
#include "dialogs/tests/DialogTestSupport.h"
#include "dialogs/tests/UiStoreTest.h"
#include "geometry/NumberFunctions.h"
#include "graphics/tests/TestArbeitsBereich.h"
#include "platform/base/MessageBox.h"
#include "platform/tests/LanguageLibrary.h"
#include "platform/tests/Throws.h"
#include "platform/ui/WindowPicture.h"
#include "platform/ui/tests/UiTestSupport.h"
#include "sprache/common/ids/GraphicsIds.h"
#include "values/numbers/Units.h"

#include <memory>

namespace
{
constexpr const char* kLanguages[] = {"", "E", "I"};

// A page of the object in a sheet of its own.
template <class TSeite, class TObjekt> struct TSeiteImSheet
{
    // The order matters: the page joins the sheet before Create, so its window stands when the
    // constructor returns and a test can use the controls at once.
    explicit TSeiteImSheet(TObjekt* pObjekt) : seite(pObjekt), sheet("Object features")
    {
        sheet.AddPage(&seite);
        sheet.Create();
    }
    // Declared before the sheet, which keeps a pointer to it: members are destroyed in reverse
    // order, so the sheet goes while its page still lives.
    TSeite seite;
    CPropertySheet sheet;
};
using SSeite = TSeiteImSheet<CPropCad1, CGOCadObj>;

// Types into an edit and leaves it.
void Eingabe(CWnd& seite, int nId, const char* pszText)
{
    // The control must exist on the page, since its pointer is used unchecked. Setting the text
    // does not move the focus, so the EN_KILLFOCUS that makes a page take the value over is sent
    // by hand, with the edit's handle as a real edit would pass it.
    CWnd* pEdit = seite.GetDlgItem(nId);
    pEdit->SetWindowText(pszText);
    seite.SendMessage(WM_COMMAND, MAKEWPARAM(nId, EN_KILLFOCUS), reinterpret_cast<LPARAM>(pEdit->m_hWnd));
}
CString TextOf(CWnd& seite, int nId)
{
    // Trimmed, so that padding around a number does not count in the comparisons.
    return DialogItemText(seite, nId).Trim();
}

class UiCadPages : public UiTest
{
protected:
    static CRefPointer<CGOCadObj> Objekt(WORD wStift, WORD wLayer)
    {
        // A line stands for any CAD object here, as the page under test works on the pen, the
        // layer and the mark of the base class.
        CRefPointer<CGOCadObj> pObjekt = new CGOCadLine;
        pObjekt->SetStift(wStift);
        pObjekt->SetLayer(wLayer);
        return pObjekt;
    }
    static void WaehleLayer(CPropCad1& seite, int nIndex)
    {
        // SetCurSel sends no notification of its own, so the page would not hear of the choice
        // without the message below. The index is the place in the list and not the layer's
        // number: entry 16 is layer 6.
        seite.GetLayerListe().SetCurSel(nIndex);
        seite.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_CAD_LAYER, CBN_SELCHANGE),
                          reinterpret_cast<LPARAM>(seite.GetLayerListe().m_hWnd));
    }
};

// The pages that change stored objects, over the object model's store.
class UiCadStore : public UiStoreTest
{
};
// Runs a CAD dialog modeless: the number typed, then OK or Cancel as the user presses it.
void BedieneCadDialog(CDlgTamrol& dialog, UINT nIDD, const char* pszAnzahl, UINT nKnopf)
{
    // A failed ASSERT leaves only this helper; the calling test goes on and meets a dialog without
    // a result.
    ASSERT_TRUE(dialog.Create(nIDD));
    // A null count leaves the number the dialog opened with, which tests its default.
    if (pszAnzahl)
        dialog.SetDlgItemText(IDC_CAD_ANZAHL, pszAnzahl);
    // The bare button id has a high word of 0, which is BN_CLICKED, so this equals a press of the
    // button.
    dialog.SendMessage(WM_COMMAND, nKnopf);
    // OK or Cancel may have destroyed the window already; it is taken down here only if it still
    // stands.
    if (dialog.m_hWnd)
        dialog.DestroyWindow();
}
// The arc of a circle element.
const CKreis& Bogen(const CGOCadCircle& kreis)
{
    // The returned reference outlives this local pointer and so holds only while the circle itself
    // keeps the arc. The tests read it within one expression and fetch it anew after an edit.
    CRefPointer<CKreis> pBogen;
    kreis.GetKreis(pBogen);
    return *pBogen.operator->();
}
} // namespace

TEST_F(UiCadPages, ListsShowThePenAndLayerOfTheObject)
{
    ScopedLanguageLibrary english("SpracheE.DLL");
    CRefPointer<CGOCadObj> pObjekt = Objekt(12, 1);
    // Marked from the start, so that the check box comes up set and clearing it further down is a
    // real change.
    pObjekt->SetMarkierung(Int(1));
    SSeite s(pObjekt);
    ASSERT_NE(s.seite.m_hWnd, nullptr);
    EXPECT_EQ(s.seite.GetStiftListe().GetCount(), 67);
    EXPECT_EQ(s.seite.GetStiftListe().GetCurSel(), 12);
    EXPECT_EQ(s.seite.GetLayerListe().GetCount(), 63);
    EXPECT_EQ(s.seite.GetLayerListe().GetCurSel(), 62) << "layer 1, always visible, is the last entry";
    EXPECT_TRUE(s.seite.IsDlgButtonChecked(IDC_CAD_REFERENZPUNKT));

    // Entry 14 is a heading. The page puts the selection back to the last layer that was validly
    // chosen, here still 62 from the opening.
    WaehleLayer(s.seite, 14);
    EXPECT_EQ(s.seite.GetLayerListe().GetCurSel(), 62) << "a heading goes back to the last layer";
    // Entry 16 is a layer and becomes the one to fall back to, so heading 28 leads back to 16 and
    // no longer to 62.
    WaehleLayer(s.seite, 16);
    WaehleLayer(s.seite, 28);
    EXPECT_EQ(s.seite.GetLayerListe().GetCurSel(), 16);
    s.seite.GetStiftListe().SetCurSel(30);
    s.seite.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_CAD_STIFT, CBN_SELCHANGE),
                        reinterpret_cast<LPARAM>(s.seite.GetStiftListe().m_hWnd));
    // CheckDlgButton changes only the look of the box; the BN_CLICKED that a user's click would
    // bring has to follow by hand.
    s.seite.CheckDlgButton(IDC_CAD_REFERENZPUNKT, 0);
    s.seite.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_CAD_REFERENZPUNKT, BN_CLICKED),
                        reinterpret_cast<LPARAM>(s.seite.GetDlgItem(IDC_CAD_REFERENZPUNKT)->m_hWnd));
    EXPECT_EQ(pObjekt->GetStift(), 12) << "nothing changes before OK";
    // OK writes the three choices together: pen 12 becomes 30, layer 1 becomes 6 and the mark 1
    // becomes 0.
    s.sheet.PressButton(IDOK);
    EXPECT_EQ(pObjekt->GetStift(), 30);
    EXPECT_EQ(pObjekt->GetLayer(), 6) << "entry 16 is layer 6";
    EXPECT_EQ(pObjekt->GetMarkierung().m_Value, 0);
}

TEST_F(UiCadPages, OwnColourAndUnlistedLayerSurviveOk)
{
    ScopedLanguageLibrary english("SpracheE.DLL");
    // The pen number kEigeneFarbe says that the colour stands in m_Farbe. The pen list has no
    // entry for it, so nothing is selected there.
    CRefPointer<CGOCadObj> pObjekt = Objekt(CGraphObjDaten::kEigeneFarbe, 15);
    pObjekt->GetGraphObjDaten()->m_Farbe = 0x123456;
    SSeite s(pObjekt);
    EXPECT_EQ(s.seite.GetStiftListe().GetCurSel(), -1);
    EXPECT_EQ(s.seite.GetLayerListe().GetCurSel(), -1) << "layer 15 is not in the list";
    // Marks the page changed though neither list was touched. Both selections are -1 at this
    // point, and OK must not write that into the object as a pen or a layer.
    s.seite.SetModified();
    s.sheet.PressButton(IDOK);
    EXPECT_EQ(pObjekt->GetGraphObjDaten()->m_Stift, CGraphObjDaten::kEigeneFarbe);
    EXPECT_EQ(pObjekt->GetGraphObjDaten()->m_Farbe, 0x123456u);
    EXPECT_EQ(pObjekt->GetGraphObjDaten()->m_Layer, 15);
}

TEST_F(UiCadPages, PageWithoutObjectIsRefused)
{
    // The constructor itself must throw, before there is a window, so a page that exists can rely
    // on its object.
    EXPECT_TRUE(Throws<CNullPointerException>([] { CPropCad1 seite(nullptr); }));
    EXPECT_TRUE(Throws<CNullPointerException>([] { CPropCad4 seite(nullptr); }));
}

TEST_F(UiCadPages, TerrainWidthIsShownInMillimetresAndHandedBackInMetres)
{
    ScopedLanguageLibrary english("SpracheE.DLL");
    CFormatSettings metres(kFormatMetres);
    CRefPointer<CGOCadGelaende> pGelaende = new CGOCadGelaende(nullptr);
    // A band with hatch 3, 0.0255 m wide, its lower edge at -1.5; the page has to hand back the
    // hatch and the edge unchanged at the end.
    pGelaende->BaueGelaende(nullptr, nullptr, CGOCadGelaende::kBand, 3, 0.0255, -1.5);
    TSeiteImSheet<CPropCad6, CGOCadGelaende> s(pGelaende);
    // 0.0255 m are 25.5 mm, and the half millimetre is dropped, not rounded up to 26. The width is
    // in millimetres although the format is set to metres.
    EXPECT_STREQ(TextOf(s.seite, IDC_CAD_BREITE), "25") << "whole millimetres, cut off";
    EXPECT_TRUE(s.seite.IsDlgButtonChecked(IDC_CAD_LINIE));
    EXPECT_TRUE(s.seite.GetDlgItem(IDC_CAD_BREITE)->IsWindowEnabled());
    EXPECT_FALSE(s.seite.GetDlgItem(IDC_CAD_UNTERKANTE)->IsWindowEnabled());

    // CheckDlgButton does not clear the other buttons of a group, so the line is unset by hand
    // before the rectangle is set.
    s.seite.CheckDlgButton(IDC_CAD_LINIE, 0);
    s.seite.CheckDlgButton(IDC_CAD_RECHTECK, 1);
    s.seite.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_CAD_RECHTECK, BN_CLICKED),
                        reinterpret_cast<LPARAM>(s.seite.GetDlgItem(IDC_CAD_RECHTECK)->m_hWnd));
    // The two inputs take turns: a band has a width and no lower edge, a rectangle a lower edge
    // and no width.
    EXPECT_FALSE(s.seite.GetDlgItem(IDC_CAD_BREITE)->IsWindowEnabled());
    EXPECT_TRUE(s.seite.GetDlgItem(IDC_CAD_UNTERKANTE)->IsWindowEnabled());
    // The edit is disabled by now but can still be set from code, and OK reads it all the same: 40
    // mm come back as 0.04 m.
    s.seite.GetDlgItem(IDC_CAD_BREITE)->SetWindowText("40");
    s.seite.SetModified();
    s.sheet.PressButton(IDOK);
    EXPECT_DOUBLE_EQ(s.seite.m_dBreite, 0.04);
    EXPECT_EQ(s.seite.m_nForm, 1);
    EXPECT_EQ(s.seite.m_nSchraffur, 3);
    EXPECT_DOUBLE_EQ(s.seite.m_dUnterkante, -1.5);
    EXPECT_DOUBLE_EQ(pGelaende->GetBreite(), 0.0255) << "the caller applies the results";
}

TEST_F(UiCadStore, ArcChangesAtOnceAndIsMarkedChanged)
{
    ScopedLanguageLibrary english("SpracheE.DLL");
    CFormatSettings metres(kFormatMetres);
    // The second angle is the sweep and not the end: 350° + 20° = 370°, which is shown as 10°. The
    // constructor takes radians, the page shows degrees.
    CRefPointer<CGOCadCircle> pKreis =
        new CGOCadCircle(CPunkt(1, 2, 0), 350.0 * kPi / 180.0, 20.0 * kPi / 180.0, 2.0, 0, 1, nullptr, 0x580, 0);
    Stored(pKreis.operator CGOCadCircle*());
    // Cleared after storing, so that the flag found at the end can only come from the edits.
    pKreis->SetModified(FALSE);
    TSeiteImSheet<CPropCad7, CGOCadCircle> s(pKreis);
    EXPECT_STREQ(TextOf(s.seite, IDC_CAD_ENDWINKEL), "10,000") << "350° + 20° ends at 10°";

    // The start stays at 350° and the sweep grows to 30°, so the end moves to 380° - 360° = 20°
    // without OK being pressed.
    Eingabe(s.seite, IDC_CAD_GESAMTWINKEL, "30");
    EXPECT_NEAR(Bogen(*pKreis).GetBogenwinkel(), 30.0 * kPi / 180.0, 1e-9);
    EXPECT_STREQ(TextOf(s.seite, IDC_CAD_ENDWINKEL), "20,000");
    Eingabe(s.seite, IDC_CAD_RADIUS, "3");
    EXPECT_DOUBLE_EQ(Bogen(*pKreis).GetRadius(), 3.0);
    s.sheet.PressButton(IDCANCEL);
    EXPECT_DOUBLE_EQ(Bogen(*pKreis).GetRadius(), 3.0) << "what an edit changed stays after Cancel";
    EXPECT_TRUE(pKreis->IsModified()) << "and the project knows it changed";
}

// Each measure page in a sheet of its own, its edits typed over and OK pressed.
template <class TSeite>
void TippeUndBestaetige(TSeite& seite, std::initializer_list<std::pair<int, const char*>> eingaben)
{
    // The sheet is local and the page belongs to the caller, so the page outlives its sheet. A
    // second run over the same object takes a new page, as the test below does for the length.
    CPropertySheet sheet("Object features");
    sheet.AddPage(&seite);
    ASSERT_TRUE(sheet.Create());
    // The texts are set without a EN_KILLFOCUS, so the pages that react when an edit is left do
    // nothing yet; the values reach the object through OK alone.
    for (const auto& [nId, pszText] : eingaben)
        seite.SetDlgItemText(nId, pszText);
    seite.SetModified();
    sheet.PressButton(IDOK);
}

TEST_F(UiCadPages, MeasurePagesShowTheirObjectFromTheReferencePointAndWriteItOnOk)
{
    ScopedLanguageLibrary english("SpracheE.DLL");
    CFormatSettings metres(kFormatMetres);
    // Declared before the lines and the rectangle that are given its address, so it is destroyed
    // after them.
    CTestArbeitsBereich bereich;
    const CBereichsPunkte punkte(bereich, CPunkt2D(1.0, 1.0));

    CRefPointer<CGOCadCircle> pKreis = new CGOCadCircle(CPunkt(2, 3, 0), 1.0, 0, 1, nullptr, 0x580, 0);
    CPropCad2 kreis(punkte, pKreis);
    // The inputs count from the reference point (1, 1): the typed centre (3, 4) becomes (4, 5) in
    // the drawing.
    TippeUndBestaetige(kreis, {{CPropCad2::kRadius, "2"}, {CPropCad2::kX, "3"}, {CPropCad2::kY, "4"}});
    EXPECT_DOUBLE_EQ(Bogen(*pKreis).GetRadius(), 2.0);
    EXPECT_DOUBLE_EQ(Bogen(*pKreis).GetMittelpunkt().x, 4.0) << "counted from the reference point";
    EXPECT_DOUBLE_EQ(Bogen(*pKreis).GetMittelpunkt().y, 5.0);

    CRefPointer<CGOCadLine> pLinie =
        new CGOCadLine(CPunkt(1, 1, 0), CPunkt(2, 1, 0), 7, 9, &bereich, CGOCadObj::kStatusGezeichnet, 0);
    CPropCad3 linie(punkte, pLinie);
    // Only the end is typed: (3, 4) from the reference point gives (4, 5), while the start stays
    // at (1, 1).
    TippeUndBestaetige(linie, {{CPropCad3::kEndeX, "3"}, {CPropCad3::kEndeY, "4"}});
    EXPECT_DOUBLE_EQ(pLinie->GetAnfang().x, 1.0);
    EXPECT_DOUBLE_EQ(pLinie->GetEnde().x, 4.0);
    EXPECT_DOUBLE_EQ(pLinie->GetEnde().y, 5.0);
    // The line now runs from (1, 1) to (4, 5) and is 5 long. With 10 typed, the other edits still
    // hold the old end, so the changed length has to win over them on OK.
    CPropCad3 laenge(punkte, pLinie);
    TippeUndBestaetige(laenge, {{CPropCad3::kLaenge, "10"}});
    EXPECT_NEAR(pLinie->GetLaenge(), 10.0, 1e-9) << "a new length keeps the direction";
    EXPECT_DOUBLE_EQ(pLinie->GetAnfang().x, 1.0) << "and the start";

    // Left edits change the line at once: the start takes the reference point along, the end not.
    CRefPointer<CGOCadLine> pStrecke =
        new CGOCadLine(CPunkt(0, 0, 0), CPunkt(3, 4, 0), 7, 9, &bereich, CGOCadObj::kStatusGezeichnet, 0);
    {
        CPropCad3 strecke(CBereichsPunkte(bereich, CPunkt2D()), pStrecke);
        CPropertySheet sheet("Object features");
        sheet.AddPage(&strecke);
        ASSERT_TRUE(sheet.Create());
        // From (0, 0) to (3, 4) the length is 5. Six characters are compared, which leaves out
        // whatever follows the fourth decimal.
        EXPECT_STREQ(TextOf(strecke, CPropCad3::kLaenge).Left(6), "5,0000");
        // The end moves from (3, 4) to (0, 4), so the length shrinks from 5 to 4; the reference
        // point on the start stays where it is.
        Eingabe(strecke, CPropCad3::kEndeX, "0");
        EXPECT_DOUBLE_EQ(pStrecke->GetEnde().x, 0.0);
        EXPECT_STREQ(TextOf(strecke, CPropCad3::kLaenge).Left(6), "4,0000") << "the length follows";
        EXPECT_DOUBLE_EQ(pStrecke->GetBezugspunkt().y, 0.0);
        // The line now runs from (0, 1) to (0, 4).
        Eingabe(strecke, CPropCad3::kAnfangY, "1");
        EXPECT_DOUBLE_EQ(pStrecke->GetAnfang().y, 1.0);
        EXPECT_DOUBLE_EQ(pStrecke->GetBezugspunkt().y, 1.0) << "the reference point stood on the start";
        // A length of 6 is laid off from the start (0, 1) in the line's direction, so the end
        // comes to y = 7 and its edit must be refreshed.
        Eingabe(strecke, CPropCad3::kLaenge, "6");
        EXPECT_STREQ(TextOf(strecke, CPropCad3::kEndeY).Left(6), "7,0000") << "the end shown anew";
        sheet.PressButton(IDCANCEL);
    }
    EXPECT_NEAR(pStrecke->GetLaenge(), 6.0, 1e-9) << "what an edit changed stays after Cancel";

    CRefPointer<CGOCadRectangle> pRechteck = new CGOCadRectangle(CPunkt(0, 0, 0), CPunkt(2, 1, 0), 7, 9,
                                                                 &bereich, CGOCadObj::kStatusGezeichnet, 0);
    CPropCad4 rechteck(pRechteck);
    // The typed numbers take a decimal comma, although the English library is loaded.
    TippeUndBestaetige(rechteck, {{CPropCad4::kBreite, "3"}, {CPropCad4::kHoehe, "1,5"}});
    EXPECT_NEAR(pRechteck->GetBreite(), 3.0, 1e-9);
    EXPECT_NEAR(pRechteck->GetHoehe(), 1.5, 1e-9);

    // Scaled at once, the measures shown anew; the caller hears of it.
    int nSkaliert = 0;
    // The page calls back after scaling. The counter is captured by reference and must live as
    // long as the page, hence its place before it.
    CPropCad8 masse(pRechteck.operator CGOCadRectangle*(), [&] { ++nSkaliert; });
    CPropertySheet sheet("Object features");
    sheet.AddPage(&masse);
    ASSERT_TRUE(sheet.Create());
    // The rectangle is 3 by 1.5 after the page before: 2 * (3 + 1.5) = 9.
    EXPECT_STREQ(TextOf(masse, CPropCad8::kUmfang).Left(6), "9,0000");
    masse.SetDlgItemText(CPropCad8::kFaktor, "2");
    masse.SendMessage(WM_COMMAND, MAKEWPARAM(CPropCad8::kSkalieren, BN_CLICKED),
                      reinterpret_cast<LPARAM>(masse.GetDlgItem(CPropCad8::kSkalieren)->m_hWnd));
    EXPECT_NEAR(pRechteck->GetBreite(), 6.0, 1e-9);
    EXPECT_EQ(nSkaliert, 1);
    // Factor 2 makes it 6 by 3 with a perimeter of 18; the additional digit is why seven
    // characters are compared here.
    EXPECT_STREQ(TextOf(masse, CPropCad8::kUmfang).Left(7), "18,0000");
    sheet.PressButton(IDCANCEL);
    EXPECT_NEAR(pRechteck->GetBreite(), 6.0, 1e-9) << "Cancel keeps the scaled object";
}

TEST_F(UiCadPages, PicturesInEveryLanguage)
{
    CFormatSettings metres(kFormatMetres);
    for (const char* language : kLanguages)
    {
        // Loaded before the pass creates its pages, as they take their texts from it, and released
        // at the end of the pass before the next language comes.
        ScopedLanguageLibrary library(CString("Sprache") + language + ".DLL");
        ASSERT_TRUE(library.IsLoaded()) << language;
        const CString suffix = CString("-") + (*language ? language : "D") + ".png";
        const auto bild = [&](CPropertySheet& sheet, const char* name)
        {
            // The sheet has to be visible and its waiting paint messages handled before the
            // picture is taken, or the picture would lack its content.
            sheet.ShowWindow(SW_SHOW);
            AfxPumpMessages();
            EXPECT_TRUE(SaveWindowPicture(&sheet, CString("ui-cad-") + name + suffix)) << name;
        };
        SSeite stift(Objekt(3, 9));
        bild(stift.sheet, "pen-layer");
        CRefPointer<CGOCadGelaende> pGelaende = new CGOCadGelaende(nullptr);
        pGelaende->BaueGelaende(nullptr, nullptr, CGOCadGelaende::kBand, 30, 0.02, -3.0);
        TSeiteImSheet<CPropCad6, CGOCadGelaende> gelaende(pGelaende);
        bild(gelaende.sheet, "terrain");
        CRefPointer<CGOCadCircle> pKreis = new CGOCadCircle(CPunkt(0, 0, 0), 0.0, kPi / 2, 1.5, 0, 1, nullptr, 0x580, 0);
        TSeiteImSheet<CPropCad7, CGOCadCircle> bogen(pKreis);
        bild(bogen.sheet, "arc");
        CTestArbeitsBereich flaeche;
        CRefPointer<CGOCadLine> pStrecke =
            new CGOCadLine(CPunkt(0, 0, 0), CPunkt(3, 4, 0), 7, 9, &flaeche, CGOCadObj::kStatusGezeichnet, 0);
        CPropCad3 linie(CBereichsPunkte(flaeche, CPunkt2D()), pStrecke);
        CPropertySheet linienSheet("Object features");
        linienSheet.AddPage(&linie);
        linienSheet.Create();
        bild(linienSheet, "line");
        CTestArbeitsBereich bereich;
        CDlgCircSegm teilung(nullptr, bereich, pKreis);
        EXPECT_TRUE(DialogBild(teilung, CDlgCircSegm::IDD, "ui-cad-partition" + suffix));
        CRefPointer<CGOCadLine> pLinie =
            new CGOCadLine(CPunkt(0, 0, 0), CPunkt(1, 0, 0), 7, 9, &bereich, CGOCadObj::kStatusGezeichnet, 0);
        CDlgMultiCopy kopien(nullptr, bereich, pLinie, TRUE);
        EXPECT_TRUE(DialogBild(kopien, CDlgMultiCopy::IDD, "ui-cad-copies" + suffix));
    }
}

TEST_F(UiCadStore, APartitionedCircleIsAddedAsAPolyline)
{
    ScopedLanguageLibrary english("SpracheE.DLL");
    CTestArbeitsBereich bereich;
    CRefPointer<CGOCadCircle> pKreis =
        new CGOCadCircle(CPunkt(0, 0, 0), 1.0, 7, 9, &bereich, CGOCadObj::kStatusGezeichnet, 0);
    struct Case
    {
        const char* pszAnzahl;
        int nTeile;
    };
    // The cases run from the untouched default of 2 over a plain 4 to both ends of the range: 1 is
    // raised to 2 and 60 is lowered to 50.
    for (const Case& c : {Case{nullptr, 2}, Case{"4", 4}, Case{"1", 2}, Case{"60", 50}})
    {
        CDlgCircSegm dialog(nullptr, bereich, pKreis);
        BedieneCadDialog(dialog, CDlgCircSegm::IDD, c.pszAnzahl, IDOK);
        ASSERT_NE(dialog.GetErgebnis(), nullptr) << (c.pszAnzahl ? c.pszAnzahl : "as opened");
        // A polyline has one edge for a piece, so the count of edges is the number that was really
        // used.
        EXPECT_EQ(dialog.GetErgebnis()->GetKanten().GetSize(), c.nTeile);
        EXPECT_TRUE(dialog.GetErgebnis()->IsInDataBase());
        EXPECT_TRUE(dialog.GetErgebnis()->IsModified());
    }
    // A valid number is typed here as well, so the missing result is due to Cancel and not to the
    // input.
    CDlgCircSegm abgebrochen(nullptr, bereich, pKreis);
    BedieneCadDialog(abgebrochen, CDlgCircSegm::IDD, "4", IDCANCEL);
    EXPECT_EQ(abgebrochen.GetErgebnis(), nullptr);
}

TEST_F(UiCadStore, CopiesOfALineGoToTheChosenSide)
{
    ScopedLanguageLibrary english("SpracheE.DLL");
    CFormatSettings metres(kFormatMetres);
    CTestArbeitsBereich bereich;
    CRefPointer<CGOCadLine> pLinie =
        new CGOCadLine(CPunkt(0, 0, 0), CPunkt(1, 0, 0), 7, 9, &bereich, CGOCadObj::kStatusGezeichnet, 0);
    CDlgMultiCopy dialog(nullptr, bereich, pLinie, TRUE);
    ASSERT_TRUE(dialog.Create(CDlgMultiCopy::IDD));
    CString abstand;
    // Read before anything is typed, as this is the dialog's own starting value.
    dialog.GetDlgItemText(IDC_CAD_ABSTAND, abstand);
    EXPECT_EQ(abstand.Trim(), CString("0,1000")) << "the distance starts at 0.1";
    dialog.SetDlgItemText(IDC_CAD_ANZAHL, "3");
    dialog.SendMessage(WM_COMMAND, IDOK);
    const CRefObjectArray<CGOCadLine>& kopien = dialog.GetKopien();
    ASSERT_EQ(kopien.GetSize(), 3);
    // The array counts from its own m_nBase, so the third copy is at base + 2. The copies lie at y
    // = -0.1, -0.2 and -0.3: with TRUE they go to the negative side of this line along x.
    EXPECT_NEAR(kopien.GetAt(kopien.m_nBase + 2)->GetAnfang().y, -0.3, 1e-12);
    EXPECT_TRUE(kopien.GetAt(kopien.m_nBase)->IsInDataBase());
    if (dialog.m_hWnd)
        dialog.DestroyWindow();

    // The same line with FALSE: the single copy goes to the other side, at y = +0.25.
    CDlgMultiCopy andere(nullptr, bereich, pLinie, FALSE);
    ASSERT_TRUE(andere.Create(CDlgMultiCopy::IDD));
    andere.SetDlgItemText(IDC_CAD_ABSTAND, "0,25");
    andere.SetDlgItemText(IDC_CAD_ANZAHL, "0");
    andere.SendMessage(WM_COMMAND, IDOK);
    // An ASSERT, because the next line reads the first copy and needs it to exist.
    ASSERT_EQ(andere.GetKopien().GetSize(), 1) << "no copies means one";
    EXPECT_NEAR(andere.GetKopien().GetAt(andere.GetKopien().m_nBase)->GetAnfang().y, 0.25, 1e-12);
    if (andere.m_hWnd)
        andere.DestroyWindow();
}
