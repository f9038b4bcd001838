/*
 * Copies a member's data into value objects, shows them in a generated dialog and writes each edit
 * back at once. Oeffne drives the start: it ends the open dialog, constructs the object, hands it
 * to InfoDialog and builds the window. From then on edits arrive in OnUpdateDataItemEx and button
 * presses in OnDialogButton, both working through m_pHolz. Since edits are already in the member
 * when the dialog closes, EndData and DOnRollBack only tidy up the sheet or compute again; neither
 * restores old values.
 */
#include "dialogs/members/HolzZusatzDialog.h"

#include "core/ProgramExceptions.h"
#include "core/SwallowExceptions.h"
#include "dialogs/members/HolzInfoUmgebung.h"
#include "dialogs/members/InfoDialogHalter.h"
#include "dialogs/members/TexturWahl.h"
#include "graphics/OGLDaten.h"
#include "graphics/pens/PenTable.h"
#include "model/computation/Teilung.h"
#include "model/computation/TeilungsPosition.h"
#include "model/groundplan/Bauvorhaben.h"
#include "model/groundplan/Geschoss.h"
#include "model/machining/BaseBearbeitung.h"
#include "model/machining/TypedBearbeitungsList.h"
#include "model/members/Holz.h"
#include "model/members/HolzHandle.h"
#include "model/positions/BasePosition.h"
#include "model/positions/HolzMuster.h"
#include "model/services/GesamtBerechnungsDienste.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/Wnd.h"
#include "sprache/common/ids/HolzDialogIds.h"
#include "values/text/LanguageStrings.h"

#include <cmath>

namespace
{
// The range starts at 0 and a page is ten steps: a step of 0.1 gives a page of 1.0. The status is
// set by hand, so the value counts as given even at position 0.
void SetzeBereich(CRangePos& wert, double dMax, double dSchritt, int nSkala, double dPos)
{
    wert.m_dMin = 0.0;
    wert.m_dMax = dMax;
    wert.m_dLine = dSchritt;
    wert.m_dPage = dSchritt * 10.0;
    wert.m_nScale = nSkala;
    wert.SetPos(dPos);
    wert.m_Status = CBasisWert::kSet;
}
} // namespace

CHolzZusatzDialog::CHolzZusatzDialog(CHolz* pHolz) : m_pHolz(pHolz)
{
    // Checked before anything else is read, as the pattern is used further down without another
    // test.
    CHolzMuster* pMuster = pHolz ? pHolz->GetMuster() : nullptr;
    if (!pMuster)
        ThrowNullPointer();
    // Only the low 16 bits are shown for layer and pen: 0x10005 appears as 5.
    SetzeGesetzt(m_Layer, pHolz->GetLayer() & 0xFFFF);
    SetzeGesetzt(m_Stift, pHolz->GetStift() & 0xFFFF);

    double dLaenge = 0.0, dBreite = 0.0, dStaerke = 0.0;
    pHolz->GetAbmessungenGedreht(CHolz::kMitKopfKoerpern, dLaenge, dBreite, dStaerke);
    m_Laenge = Double(dLaenge);
    m_Breite = Double(dBreite);
    m_Staerke = Double(dStaerke);
    SetzeGesetzt(m_StueckNummer, pHolz->GetPositionsNummer(1));
    // The division position is filled only when the division belongs to the member's own pattern
    // and the member's position really is a CTeilungsPosition; otherwise the value stays as
    // constructed.
    if (const CTeilung* pTeilung = pHolz->GetTeilung(); pTeilung && pTeilung->GetMuster() == pMuster)
        if (const CTeilungsPosition* pPosition = KindCast<CTeilungsPosition>(pHolz->GetPosition()))
            m_TeilungsPosition = Double(pPosition->GetPosition());

    // Constructing the object already acts on the active sheet, because an installed sheet draws
    // the collision bodies during this call.
    SetzeGesetzt(m_Kollisionen, CHolzInfoUmgebung::Get().ZeigeKollisionen(*pHolz));
    const CGeschoss* pGeschoss = pHolz->GetGeschoss();
    // Must be set before FuelleGeschosse, which finds the member's storey by comparing with this
    // name.
    m_GeschossName = pGeschoss ? pGeschoss->GetName() : CString(kKeinGeschoss);
    FuelleGeschosse();
    m_BenutzerArt = pHolz->GetListenBezeichnung();
    SetzeGesetzt(m_Kerven, static_cast<int>(pMuster->m_ZusatzAngabe));
    BaueBearbeitungsListe(*pHolz, m_Bearbeitungen);
    m_Querschnitt = pHolz->GetQuerschnittsText();

    // Without display values of its own (0) the member shows its pen's.
    const StiftDaten& stift = CStiftTabelle::Get().GetStiftDaten(pHolz->GetStift());
    const int nTransparenz = pHolz->GetTransparenz();
    // Own transparency 0 with a pen of 30 shows 30; own 45 shows 45. An own value of 0 therefore
    // cannot be told from none.
    SetzeBereich(m_Transparenz, 100.0, 1.0, 1, nTransparenz != 0 ? nTransparenz : stift.Transparenz);
    const double dFaktor = pHolz->GetTexturFaktor().m_Value;
    SetzeBereich(m_TexturFaktor, 10.0, 0.1, 10, dFaktor != 0.0 ? dFaktor : stift.Faktor);
    const CString strTextur = pHolz->GetTexturName();
    // The edit value and the remembered name start out equal, so a refused first choice has a name
    // to go back to.
    m_strTextur = TexturWahl::ImOrdner(strTextur.IsEmpty() ? stift.Texturpfad : strTextur);
    m_Textur = m_strTextur;
}

bool CHolzZusatzDialog::Oeffne(CHolz* pHolz)
{
    // Comes before the new object is made: Halte replaces the kept owner, and the open window
    // still points at that one.
    if (!InfoDialog::BeendeOffenen())
        return false;
    bool bGezeigt = false;
    // The constructor may throw for a member without a pattern; bGezeigt is set last, so a caught
    // exception leaves the answer false.
    SwallowExceptions(
        [&]
        {
            CRefPointer<CHolzZusatzDialog> pDialog(new CHolzZusatzDialog(pHolz));
            // Held before the window is built: the local reference ends with the lambda, while the
            // modeless window goes on needing its owner.
            InfoDialog::Halte(pDialog);
            pDialog->BaueDialog();
            bGezeigt = pDialog->GetDialog() != nullptr;
        },
        "Fehler in CHolzZusatzDialog::CHolzZusatzDialog");
    return bGezeigt;
}

void CHolzZusatzDialog::CreateValueMap()
{
    CDialogTarget::CreateValueMap();
    RegisterWerte();
}

void CHolzZusatzDialog::RegisterWerte()
{
    // The 16 is the number of pairs. A new item needs its pair here, the raised count, and its id
    // in one of the page lists and in the label list of BaueDialog. m_GeschossName is left out
    // because it only serves to find the chosen storey.
    AddWerte<CBasisWert, 16>({{kQuerschnitt, &m_Querschnitt},
                              {kLayer, &m_Layer},
                              {kStift, &m_Stift},
                              {kGeschoss, &m_Geschoss},
                              {kBenutzerArt, &m_BenutzerArt},
                              {kKerven, &m_Kerven},
                              {kBreite, &m_Breite},
                              {kStaerke, &m_Staerke},
                              {kLaenge, &m_Laenge},
                              {kStueckNummer, &m_StueckNummer},
                              {kTeilungsPosition, &m_TeilungsPosition},
                              {kKollisionen, &m_Kollisionen},
                              {kBearbeitungen, &m_Bearbeitungen},
                              {kTransparenz, &m_Transparenz},
                              {kTexturFaktor, &m_TexturFaktor},
                              {kTextur, &m_Textur}});
}

void CHolzZusatzDialog::BaueBearbeitungsListe(const CHolz& holz, Listptr& liste)
{
    // Emptied first, so the list can be filled again without doubling its entries.
    liste.m_Entries.RemoveAll();
    int nNummer = 0;
    const CTypedBearbeitungsList& bearbeitungen = holz.GetBearbeitungen();
    for (POSITION position = bearbeitungen.GetHeadPosition(); position;)
    {
        const CBaseBearbeitung* pBearbeitung = *bearbeitungen.GetNext(position);
        CString text;
        // The number rises only for a machining that gives a text: of three whose second has none,
        // the entries get 1 and 2. The number is thus no index into the member's machinings.
        if (pBearbeitung && pBearbeitung->GetText(text, &holz))
            liste.AddEntry(text, ++nNummer);
    }
}

void CHolzZusatzDialog::FuelleGeschosse()
{
    m_Geschoss.m_Entries.RemoveAll();
    CRefObjectArray<CGeschoss> geschosse(0);
    if (const CBauvorhaben* pProjekt = GetBauvorhaben())
        pProjekt->GetGeschosse(geschosse, FALSE);
    // The count itself means "not found yet". With three storeys a member in the second gets 1,
    // and one without a match keeps 3. Without a project the list is empty and the value 0.
    int nGewaehlt = geschosse.GetSize();
    for (int i = 0; i < geschosse.GetSize(); ++i)
    {
        const CString name = geschosse.GetAt(i)->GetName();
        m_Geschoss.AddEntry(name, i);
        // The first part of the test stops at the first hit, so among storeys of equal name the
        // earliest is chosen.
        if (nGewaehlt == geschosse.GetSize() && name == m_GeschossName.m_Text)
            nGewaehlt = i;
    }
    SetzeGesetzt(m_Geschoss, nGewaehlt);
}

// Pages, inputs and labels are laid down before ShowDialog; title, disabled items and buttons
// follow it, as they are set only once a window exists.
void CHolzZusatzDialog::BaueDialog()
{
    CHolz* pHolz = m_pHolz;
    CreateMapperDefault(IDS_HOLZ_DIALOG_TITEL);
    AddNextPage(IDS_HOLZ_ZUSATZ_SEITE);
    for (UINT nId : {kQuerschnitt, kBreite, kStaerke, kLaenge, kStueckNummer, kKollisionen, kTeilungsPosition,
                     kBearbeitungen})
        AddEingabe(nId, 0);
    UpdatePage(0);
    AddNextPage(IDS_HOLZ_ZUSATZ_SEITE);
    for (UINT nId : {kLayer, kStift, kGeschoss, kBenutzerArt, kKerven, kTransparenz, kTexturFaktor, kTextur})
        AddEingabe(nId, 1);
    UpdatePage(1);
    // The inputs are labelled by language texts of their own ids, so that no label depends on the
    // item table.
    for (int nSeite : {0, 1})
        for (UINT nId : {kQuerschnitt, kBreite, kStaerke, kLaenge, kStueckNummer, kKollisionen,
                         kTeilungsPosition, kBearbeitungen, kLayer, kStift, kGeschoss, kBenutzerArt, kKerven,
                         kTransparenz, kTexturFaktor, kTextur})
            SetItemLabel(nId, nSeite, nId);

    ShowDialog(FALSE, 0, nullptr);
    // No window was made; Oeffne sees the same null and answers false.
    if (!GetDialog())
        return;
    PrepareDialog(pHolz->GetListenBezeichnung() + " / " + pHolz->GetBezeichnung());
    // These five are results or identification and have no case in OnUpdateDataItemEx. Width and
    // thickness on the same page stay open for editing.
    for (UINT nId : {kQuerschnitt, kLaenge, kStueckNummer, kKollisionen, kTeilungsPosition})
        DisableItem(nId, 0);
    const auto text = [](UINT nId) { return LoadLanguageString(nId); };
    // Each number serves as button id and as caption text, and OnDialogButton finds the button in
    // kKnoepfe by the same number.
    SetButtons(kKnoepfe[0].nNummer, text(kKnoepfe[0].nNummer), kKnoepfe[1].nNummer, text(kKnoepfe[1].nNummer),
               kKnoepfe[2].nNummer, text(kKnoepfe[2].nNummer), kKnoepfe[3].nNummer, text(kKnoepfe[3].nNummer),
               nullptr);
}

// Answers true in every case; a refusal is told through nResult alone, which becomes -1 only for a
// texture that was not taken.
bool CHolzZusatzDialog::OnUpdateDataItemEx(UINT nValueId, int, int, int& nResult)
{
    nResult = 0;
    CHolz* pHolz = m_pHolz;
    CHolzMuster* pMuster = pHolz ? pHolz->GetMuster() : nullptr;
    // The dialog is modeless, so the member or its pattern may be gone by the time an edit
    // arrives; the edit is then dropped.
    if (!pMuster)
        return true;
    switch (nValueId)
    {
    case kBreite:
        // The pattern is written only when the number differs, but the computation below runs
        // either way.
        if (m_Breite.m_Value != pMuster->GetBreiteMass())
            pMuster->SetBreite(m_Breite.m_Value);
        BerechneMuster();
        break;
    case kStaerke:
        if (m_Staerke.m_Value != pMuster->GetStaerkeMass())
            pMuster->SetStaerke(m_Staerke.m_Value);
        BerechneMuster();
        break;
    case kLayer:
        SetzeGesetzt(pHolz->m_EigenerLayer, m_Layer.m_Value);
        CHolzInfoUmgebung::Get().AktualisiereBlatt(CHolzInfoUmgebung::kHinweisNeuAufbau);
        break;
    case kStift:
        SetzeGesetzt(pHolz->m_EigenerStift, m_Stift.m_Value);
        CHolzInfoUmgebung::Get().AktualisiereBlatt(CHolzInfoUmgebung::kHinweisNeuAufbau);
        break;
    case kBenutzerArt:
        pHolz->SetBenutzerArtText(m_BenutzerArt.m_Text);
        break;
    case kKerven:
        SetzeGesetzt(pMuster->m_ZusatzAngabe, m_Kerven.m_Value);
        break;
    case kGeschoss:
        for (int i = 1; i <= m_Geschoss.m_Entries.GetUpperBound(); ++i)
            if (const CListEntry* pEintrag = m_Geschoss.m_Entries.GetAt(i);
                pEintrag && pEintrag->m_nValue == m_Geschoss.m_Value)
                if (const CBauvorhaben* pProjekt = GetBauvorhaben())
                    if (CGeschoss* pGeschoss = pProjekt->FindeGeschoss(pEintrag->m_Text))
                    {
                        // Reached only when the project finds a storey by the entry's text. The
                        // value one past the last, shown for a member without a storey, matches no
                        // entry and changes nothing.
                        pHolz->SetGeschoss(pGeschoss);
                        m_GeschossName = pGeschoss->GetName();
                        CHolzInfoUmgebung::Get().AktualisiereBlatt(CHolzInfoUmgebung::kHinweisNeuAufbau);
                    }
        break;
    case kTransparenz:
    case kTexturFaktor:
    case kTextur:
        if (!UebernimmDarstellung(nValueId))
            nResult = -1;
        // Redrawn after a refusal too, since transparency and texture factor have been written
        // even then.
        Neuzeichnen();
        break;
    default:
        break;
    }
    return true;
}

// A transparency or factor edit writes that value and leaves the other alone; a texture edit
// writes both. Moving the transparency to 40 calls SetTransparenz(40) and skips SetSkalierungA.
bool CHolzZusatzDialog::UebernimmDarstellung(UINT nValueId)
{
    CHolz* pHolz = m_pHolz;
    bool bTexturAngenommen = true;
    if (nValueId == kTextur)
        bTexturAngenommen = TexturWahl::Uebernimm(*this, m_Textur, m_strTextur);
    COGLDaten& daten = *pHolz->GetOGLDaten();
    // The cast cuts off decimals: 12.7 is stored as 12.
    if (nValueId != kTexturFaktor)
        pHolz->SetTransparenz(static_cast<int>(m_Transparenz.m_dPos));
    if (nValueId != kTransparenz)
        daten.SetSkalierungA(Zahl(m_TexturFaktor.m_dPos));
    // Written whichever value changed. For a member without a texture name this is the pen's path,
    // taken over in the constructor.
    daten.m_Texturpfad = m_strTextur;
    return bTexturAngenommen;
}

void CHolzZusatzDialog::BerechneMuster()
{
    CHolz* pHolz = m_pHolz;
    CGesamtBerechnungsDienste& berechnung = CGesamtBerechnungsDienste::Get();
    // The change is reported before Berechnen, and the sheet is rebuilt last so that it draws the
    // computed result.
    berechnung.MeldeAenderung(pHolz->GetPosition(), CGesamtBerechnungsDienste::kGeaendert);
    berechnung.Berechnen();
    CHolzInfoUmgebung::Get().AktualisiereBlatt(CHolzInfoUmgebung::kHinweisNeuAufbau);
}

void CHolzZusatzDialog::Neuzeichnen()
{
    CHolzInfoUmgebung& umgebung = CHolzInfoUmgebung::Get();
    // The answer is not used: the sheet is updated even when there is no active drawing to make
    // pictures for.
    umgebung.Neuzeichnen3D();
    umgebung.AktualisiereBlatt(CHolzInfoUmgebung::kHinweisNeuAufbau);
}

int CHolzZusatzDialog::EndData(UINT, void*)
{
    CHolzInfoUmgebung::Get().BeendeAuswahl();
    return 0;
}

BOOL CHolzZusatzDialog::DOnRollBack(UINT, void*)
{
    // If the member is gone there is nothing to compute, but the sheet is still cleaned up through
    // EndData.
    if (m_pHolz)
    {
        CGesamtBerechnungsDienste& berechnung = CGesamtBerechnungsDienste::Get();
        berechnung.MeldeAenderung(static_cast<CHolz*>(m_pHolz)->GetPosition(),
                                  CGesamtBerechnungsDienste::kGeaendert);
        berechnung.Berechnen();
    }
    EndData(0, nullptr);
    return FALSE;
}

int CHolzZusatzDialog::OnDialogButton(UINT nNummer)
{
    for (const SZusatzKnopf& knopf : kKnoepfe)
        if (knopf.nNummer == nNummer)
            if (CWnd* pHaupt = AfxGetMainWnd())
                pHaupt->PostMessage(knopf.nNachricht, knopf.nBefehl, HolzHandle::Vergib(m_pHolz));
    // Every number counts as handled: the generated dialog posts no command of its own.
    return 1;
}
