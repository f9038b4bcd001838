// The pen and layer page of the CAD objects: the pen and layer of the object chosen in the lists,
// headings that cannot be chosen, a pen of its own colour and a layer outside the list kept on OK,
// and a picture of the page in the three languages (ui-cad-pen-layer-<language>.png).
#include "core/ProgramExceptions.h"
#include "dialogs/cad/PropCad1.h"
#include "platform/base/MessageBox.h"
#include "platform/tests/LanguageLibrary.h"
#include "platform/tests/Throws.h"
#include "platform/ui/WindowPicture.h"
#include "platform/ui/tests/UiTestSupport.h"

#include <memory>

namespace
{
constexpr const char* kLanguages[] = {"", "E", "I"};

class UiCadPages : public UiTest
{
protected:
    // The page of the object in a sheet of its own.
    struct SSeite
    {
        explicit SSeite(CGOCadObj* pObjekt) : seite(pObjekt), sheet("Object features")
        {
            sheet.AddPage(&seite);
            sheet.Create();
        }
        CPropCad1 seite;
        CPropertySheet sheet;
    };

    static CRefPointer<CGOCadObj> Objekt(WORD wStift, WORD wLayer)
    {
        CRefPointer<CGOCadObj> pObjekt = new CGOCadLine;
        pObjekt->SetStift(wStift);
        pObjekt->SetLayer(wLayer);
        return pObjekt;
    }
    static void WaehleLayer(CPropCad1& seite, int nIndex)
    {
        seite.GetLayerListe().SetCurSel(nIndex);
        seite.SendMessage(WM_COMMAND, MAKEWPARAM(CPropCad1::kLayer, CBN_SELCHANGE),
                          reinterpret_cast<LPARAM>(seite.GetLayerListe().m_hWnd));
    }
};
} // namespace

TEST_F(UiCadPages, ListsShowThePenAndLayerOfTheObject)
{
    ScopedLanguageLibrary english("SpracheE.DLL");
    CRefPointer<CGOCadObj> pObjekt = Objekt(12, 1);
    pObjekt->SetReferenzpunktZeichnen(Int(1));
    SSeite s(pObjekt);
    ASSERT_NE(s.seite.m_hWnd, nullptr);
    EXPECT_EQ(s.seite.GetStiftListe().GetCount(), 67);
    EXPECT_EQ(s.seite.GetStiftListe().GetCurSel(), 12);
    EXPECT_EQ(s.seite.GetLayerListe().GetCount(), 63);
    EXPECT_EQ(s.seite.GetLayerListe().GetCurSel(), 62) << "layer 1, always visible, is the last entry";
    EXPECT_TRUE(s.seite.IsDlgButtonChecked(CPropCad1::kReferenzpunkt));

    WaehleLayer(s.seite, 14);
    EXPECT_EQ(s.seite.GetLayerListe().GetCurSel(), 62) << "a heading goes back to the last layer";
    WaehleLayer(s.seite, 16);
    WaehleLayer(s.seite, 28);
    EXPECT_EQ(s.seite.GetLayerListe().GetCurSel(), 16);
    s.seite.GetStiftListe().SetCurSel(30);
    s.seite.SendMessage(WM_COMMAND, MAKEWPARAM(CPropCad1::kStift, CBN_SELCHANGE),
                        reinterpret_cast<LPARAM>(s.seite.GetStiftListe().m_hWnd));
    s.seite.CheckDlgButton(CPropCad1::kReferenzpunkt, 0);
    s.seite.SendMessage(WM_COMMAND, MAKEWPARAM(CPropCad1::kReferenzpunkt, BN_CLICKED),
                        reinterpret_cast<LPARAM>(s.seite.GetDlgItem(CPropCad1::kReferenzpunkt)->m_hWnd));
    EXPECT_EQ(pObjekt->GetStift(), 12) << "nothing changes before OK";
    s.sheet.PressButton(IDOK);
    EXPECT_EQ(pObjekt->GetStift(), 30);
    EXPECT_EQ(pObjekt->GetLayer(), 6) << "entry 16 is layer 6";
    EXPECT_EQ(pObjekt->GetReferenzpunktZeichnen().m_Value, 0);
}

TEST_F(UiCadPages, OwnColourAndUnlistedLayerSurviveOk)
{
    ScopedLanguageLibrary english("SpracheE.DLL");
    CRefPointer<CGOCadObj> pObjekt = Objekt(CGraphObjDaten::kEigeneFarbe, 15);
    pObjekt->GetGraphObjDaten()->m_Farbe = 0x123456;
    SSeite s(pObjekt);
    EXPECT_EQ(s.seite.GetStiftListe().GetCurSel(), -1);
    EXPECT_EQ(s.seite.GetLayerListe().GetCurSel(), -1) << "layer 15 is not in the list";
    s.seite.SetModified();
    s.sheet.PressButton(IDOK);
    EXPECT_EQ(pObjekt->GetGraphObjDaten()->m_Stift, CGraphObjDaten::kEigeneFarbe);
    EXPECT_EQ(pObjekt->GetGraphObjDaten()->m_Farbe, 0x123456u);
    EXPECT_EQ(pObjekt->GetGraphObjDaten()->m_Layer, 15);
}

TEST_F(UiCadPages, PageWithoutObjectIsRefused)
{
    EXPECT_TRUE(Throws<CNullPointerException>([] { CPropCad1 seite(nullptr); }));
}

TEST_F(UiCadPages, PicturesInEveryLanguage)
{
    for (const char* language : kLanguages)
    {
        ScopedLanguageLibrary library(CString("Sprache") + language + ".DLL");
        ASSERT_TRUE(library.IsLoaded()) << language;
        SSeite s(Objekt(3, 9));
        s.sheet.ShowWindow(SW_SHOW);
        AfxPumpMessages();
        const CString file = CString("ui-cad-pen-layer-") + (*language ? language : "D") + ".png";
        EXPECT_TRUE(SaveWindowPicture(&s.sheet, file)) << static_cast<LPCTSTR>(file);
    }
}
