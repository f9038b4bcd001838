/*
 * Creates, edits, hides, repositions and resets texts on a work sheet in answer to menu commands.
 * The message map sends several ids to each handler, and the handler tells them apart by the id it
 * receives. New and repositioned texts both end in HaengeAnCursor, which makes the text the
 * sheet's hover object; the property commands then work on whatever text is the hover object.
 * Dialogs are reached through the sheet's Frage methods, which change the passed values only on
 * OK. Resets first collect the objects shown in visible areas, then remove them and have the sheet
 * rebuilt.
 */
#include "sheets/texts/TextBefehle.h"

#include "core/GraphObjDaten.h"
#include "core/iter/SimpleIter.h"
#include "core/store/DataBase.h"
#include "dialogs/font/DlgMyFont.h"
#include "dialogs/general/MessageBoxes.h"
#include "dialogs/handmade/DialTextIn.h"
#include "geometry/NumberFunctions.h"
#include "graphics/objects/GOWinkel.h"
#include "model/annotations/DBText.h"
#include "model/annotations/GOMass.h"
#include "platform/base/MessageBox.h"
#include "platform/ui/WindowDC.h"
#include "sheets/ArbeitsBlatt.h"
#include "sprache/common/ids/CommandIds.h"
#include "sprache/common/ids/SheetIds.h"
#include "values/String.h"

#include <vector>

namespace
{
// A new text: its kind number, its flags (left, bottom and bit 0x80) and the layer of the user's
// drawing objects.
constexpr int kTextArt = 4;
constexpr DWORD kTextFlags = 0x92;
constexpr WORD kTextLayer = 43;
// The positioning image follows the cursor combined by SRCAND.
constexpr DWORD kPositionierRop = 0x8800C6;
// The hint after a text was edited.
constexpr LPARAM kHinweisBearbeitet = 10;

// The stored objects of the class (and the classes derived from it) that a visible area of the
// sheet shows and that pass the test.
template <class Test>
std::vector<CRefPointer<CDataBaseObject>> Gezeigte(CArbeitsBlatt& blatt, const CRuntimeClass* pKlasse,
                                                   Test test)
{
    // The matches are gathered completely before the caller removes them, so the database does not
    // change while the iterator walks over it. Without a database the list is empty.
    std::vector<CRefPointer<CDataBaseObject>> gefunden;
    if (!GetDataBase())
        return gefunden;
    CSimpleIter iter(pKlasse, FALSE, CQueryExpressionPTR());
    for (CRefObject* p = iter.GetNext(); p; p = iter.GetNext())
    {
        auto* pObjekt = dynamic_cast<CGraphObj*>(p);
        if (!pObjekt || !test(*pObjekt))
            continue;
        // One visible area that shows the object is enough. The break keeps an object shown in two
        // areas from being listed, and later removed, twice.
        for (int k = 0; k < blatt.GetBereichAnzahl(); ++k)
        {
            const CArbeitsBereich* pBereich = blatt.GetBereich(k);
            if (CArbeitsBlatt::IsSichtbar(*pBereich) && pBereich->IstFuer(*pObjekt))
            {
                gefunden.emplace_back(static_cast<CDataBaseObject*>(p));
                break;
            }
        }
    }
    return gefunden;
}

void Entferne(const std::vector<CRefPointer<CDataBaseObject>>& objekte)
{
    for (const CRefPointer<CDataBaseObject>& pObjekt : objekte)
        pObjekt->RemoveFromDataBase();
}
} // namespace

// ON_COMMAND_EX hands the command id to the handler, and its return value decides the routing:
// TRUE ends it, FALSE would pass the command on to other targets. The handlers answer TRUE even
// when they do nothing.
BEGIN_MESSAGE_MAP(CBlattTextBefehle, CCmdTarget)
ON_COMMAND_EX(ID_TEXT_NEU, &CBlattTextBefehle::OnNeuerText)
ON_COMMAND_EX(ID_BLATT_HOEHENKOTE, &CBlattTextBefehle::OnNeuerText)
ON_COMMAND_EX(ID_BENUTZERTEXT_NEU, &CBlattTextBefehle::OnNeuerText)
ON_COMMAND_EX(ID_TEXT_LOESCHEN, &CBlattTextBefehle::OnTextEigenschaft)
ON_COMMAND_EX(ID_TEXT_BEARBEITEN, &CBlattTextBefehle::OnTextEigenschaft)
ON_COMMAND_EX(ID_TEXT_POSITIONIEREN, &CBlattTextBefehle::OnTextEigenschaft)
ON_COMMAND_EX(ID_ZURUECKSETZEN_ALLES, &CBlattTextBefehle::OnZuruecksetzen)
ON_COMMAND_EX(ID_TEXT_ZURUECKSETZEN, &CBlattTextBefehle::OnZuruecksetzen)
ON_COMMAND_EX(ID_ZURUECKSETZEN_WINKEL, &CBlattTextBefehle::OnZuruecksetzen)
ON_COMMAND_EX(ID_MASSE_LOESCHEN, &CBlattTextBefehle::OnZuruecksetzen)
END_MESSAGE_MAP()

bool CArbeitsBlatt::FrageSchrift(SSchriftWahl& wahl)
{
    // The dialog gets the address of this copy, so it has to live until the dialog is done.
    const String text(wahl.text);
    CDlgMyFont dialog(this, wahl.nBefehl, wahl.pSchrift, &text, Double(wahl.dHoehe), Winkel(wahl.dWinkel),
                      wahl.farbe, wahl.bLinks, wahl.bTyp1);
    if (dialog.DoModal() != IDOK)
        return false;
    // Reached only after OK. Since a cancelled dialog leaves wahl untouched, callers can return at
    // once without undoing anything.
    wahl.pSchrift = dialog.GetLogfont();
    wahl.text = dialog.GetText().GetString();
    wahl.dHoehe = dialog.GetHoehe();
    wahl.dWinkel = dialog.GetWinkel();
    wahl.farbe = dialog.GetFarbe();
    wahl.bLinks = dialog.IsLinks();
    wahl.bTyp1 = dialog.IsTyp1();
    return true;
}

bool CArbeitsBlatt::FrageTextEingabe(STextEingabe& eingabe)
{
    CDialTextIn dialog(this);
    dialog.m_Text = eingabe.text;
    dialog.m_dWinkel = eingabe.dWinkelGrad;
    dialog.m_nStil = eingabe.wSchriftStift;
    dialog.m_nStift = eingabe.wStift;
    // As with the font dialog, the values are copied back only on OK. The angle stays in degrees
    // both ways; the callers convert it.
    if (dialog.DoModal() != IDOK)
        return false;
    eingabe.text = dialog.m_Text;
    eingabe.dWinkelGrad = dialog.m_dWinkel;
    eingabe.wSchriftStift = dialog.m_nStil;
    eingabe.wStift = dialog.m_nStift;
    return true;
}

void CBlattTextBefehle::HaengeAnCursor(CArbeitsBlatt& blatt, CGOText& text)
{
    blatt.SetTextPlatzieren(TRUE);
    blatt.SetHover(&text, TRUE);
    CArbeitsBereich* pAktiv = blatt.GetAktiverBereich();
    // The text is already the hover object here; only the image that follows the cursor needs an
    // active area and a window. Without them the method stops before any drawing.
    if (!pAktiv || !blatt.GetSafeHwnd())
        return;
    CClientDC dc(&blatt);
    text.Paint(pAktiv, &dc, TRUE);
    text.CreateBltMem(pAktiv, &dc, kPositionierRop);
}

BOOL CBlattTextBefehle::OnNeuerText(UINT nId)
{
    CArbeitsBereich* pAktiv = m_Blatt.GetAktiverBereich();
    if (!pAktiv)
        return TRUE;
    CDBText* pText = nullptr;
    // The two dialogs lead to two kinds of text: this one is described by a pen and a text pen,
    // the other by a colour and a font of its own. The angle comes in degrees here and in radians
    // from the font dialog, so only this branch converts it.
    if (nId == ID_BENUTZERTEXT_NEU)
    {
        STextEingabe eingabe;
        if (!m_Blatt.FrageTextEingabe(eingabe))
            return TRUE;
        pText = new CDBText(pAktiv->GetBereichsID(), kTextArt, eingabe.wStift, kTextLayer, eingabe.text,
                            CPunkt(), DegToRad(eingabe.dWinkelGrad), eingabe.wSchriftStift, kTextFlags, 0);
    }
    else
    {
        SSchriftWahl wahl;
        wahl.nBefehl = nId;
        // OK without a font creates no text either, because the constructor below needs the font
        // itself.
        if (!m_Blatt.FrageSchrift(wahl) || !wahl.pSchrift)
            return TRUE;
        pText = new CDBText(pAktiv->GetBereichsID(), kTextArt, wahl.farbe, kTextLayer, *wahl.pSchrift,
                            wahl.text, CPunkt(), wahl.dWinkel, kTextFlags, 0);
        pText->SetHoehe(wahl.dHoehe);
        // Side and type are stored as numbers, with 0 for left and for type 1. A mark on the right
        // with type 1 is therefore stored as (1, 1, 0), and Bearbeite reads the same numbers back.
        if (nId == ID_BLATT_HOEHENKOTE)
            pText->SetHoehenkote(1, wahl.bLinks ? 0 : 1, wahl.bTyp1 ? 0 : 1);
    }
    // The text was created at the default point; its place is chosen while it hangs on the cursor.
    HaengeAnCursor(m_Blatt, *pText);
    return TRUE;
}

BOOL CBlattTextBefehle::OnTextEigenschaft(UINT nId)
{
    auto* pText = dynamic_cast<CDBText*>(m_Blatt.GetHover());
    if (!pText)
        return TRUE;
    if (nId == ID_TEXT_LOESCHEN)
    {
        // The object stays in the database and only its status bit flips, so the same command on
        // the same text shows it again. The hover is released before the sheet rebuilds its
        // contents.
        pText->ToggleStatusBit(CGraphObjDaten::GO_GESPERRT);
        m_Blatt.SetHover(nullptr, TRUE);
        if (m_Blatt.GetSafeHwnd())
            m_Blatt.OnUpdate(nullptr, CArbeitsBlatt::kHinweisNeuAufbau, nullptr);
    }
    else if (nId == ID_TEXT_BEARBEITEN)
        Bearbeite(*pText);
    else
        HaengeAnCursor(m_Blatt, *pText);
    return TRUE;
}

void CBlattTextBefehle::Bearbeite(CGOText& text)
{
    // The pen decides which dialog fits: this value marks a text that carries its own colour and
    // font, as OnNeuerText creates through the font dialog.
    if (text.GetStift() == CGraphObjDaten::kEigeneFarbe)
    {
        const bool bKote = text.GetHoehenkote() != 0;
        SSchriftWahl wahl;
        wahl.nBefehl = bKote ? static_cast<UINT>(ID_BLATT_HOEHENKOTE) : static_cast<UINT>(ID_TEXT_BEARBEITEN);
        // The dialog gets a copy of the font, so the text's own font stays as it is until the
        // values are written back after OK.
        if (const CLogfont* pSchrift = text.GetLogfont())
            wahl.pSchrift = new CLogfont(*pSchrift);
        wahl.text = text.GetText();
        wahl.dHoehe = text.GetHoehe();
        wahl.dWinkel = text.GetWinkel();
        wahl.farbe = text.GetGraphObjDaten()->m_Farbe;
        // Reverses the numbers stored by SetHoehenkote: 1 means right or the second type, any
        // other value left or type 1. Stored side 1 gives bLinks FALSE, which is written back
        // below as 1.
        wahl.bLinks = text.GetKotenSeite() != 1;
        wahl.bTyp1 = text.GetKotenTyp() != 1;
        if (!m_Blatt.FrageSchrift(wahl))
            return;
        if (wahl.pSchrift)
            text.SetLogfont(*wahl.pSchrift);
        text.GetGraphObjDaten()->m_Farbe = wahl.farbe;
        text.SetHoehe(wahl.dHoehe);
        text.SetWinkel(wahl.dWinkel);
        text.SetText(wahl.text);
        if (bKote)
            text.SetHoehenkote(1, wahl.bLinks ? 0 : 1, wahl.bTyp1 ? 0 : 1);
        m_Blatt.SetHover(nullptr, TRUE);
    }
    else
    {
        // The text keeps its angle in radians while this dialog works in degrees: a stored pi/2 is
        // shown as 90 and converted back after OK.
        STextEingabe eingabe{text.GetText(), RadToDeg(text.GetWinkel()),
                             static_cast<WORD>(text.GetSchriftStift()), text.GetStift()};
        if (!m_Blatt.FrageTextEingabe(eingabe))
            return;
        text.SetText(eingabe.text);
        text.SetWinkel(DegToRad(eingabe.dWinkelGrad));
        text.SetSchriftStift(eingabe.wSchriftStift);
        text.SetStift(eingabe.wStift);
    }
    m_Blatt.OnUpdate(nullptr, kHinweisBearbeitet, nullptr);
}

BOOL CBlattTextBefehle::OnZuruecksetzen(UINT nId)
{
    // The last alternative takes the one id left in the message map, the deletion of dimensions. A
    // new reset id needs its own question here, or it would ask this one.
    const UINT nFrage = nId == ID_TEXT_ZURUECKSETZEN     ? IDS_FRAGE_TEXTE
                        : nId == ID_ZURUECKSETZEN_WINKEL ? IDS_FRAGE_WINKEL
                        : nId == ID_ZURUECKSETZEN_ALLES  ? IDS_FRAGE_ALLES
                                                         : IDS_FRAGE_MASSE;
    if (TamrolMessageBoxIds(nFrage, IDS_ZURUECKSETZEN_TITEL, MB_OKCANCEL | MB_ICONWARNING, 0) != IDOK)
        return TRUE;
    SetzeZurueck(m_Blatt, nId);
    return TRUE;
}

void CBlattTextBefehle::SetzeZurueck(CArbeitsBlatt& blatt, UINT nId)
{
    // The full reset runs through all three removals below, a single reset through just one. An id
    // that matches none removes nothing but still rebuilds the sheet.
    const bool bAlles = nId == ID_ZURUECKSETZEN_ALLES;
    const auto alle = [](const CGraphObj&) { return true; };
    if (bAlles || nId == ID_TEXT_ZURUECKSETZEN)
        Entferne(Gezeigte(blatt, RUNTIME_CLASS(CDBText), alle));
    if (bAlles || nId == ID_ZURUECKSETZEN_WINKEL)
        Entferne(Gezeigte(blatt, RUNTIME_CLASS(CGOWinkel), alle));
    // The user's dimensions; the whole reset takes the automatic ones too.
    if (bAlles || nId == ID_MASSE_LOESCHEN)
        Entferne(Gezeigte(blatt, RUNTIME_CLASS(CGOMass),
                          [&](const CGraphObj& mass)
                          { return bAlles || !static_cast<const CGOMass&>(mass).IstGeneriert(); }));
    // One rebuild after all removals is enough, however many classes were cleared.
    blatt.OnUpdate(nullptr, CArbeitsBlatt::kHinweisNeuAufbau, nullptr);
}
