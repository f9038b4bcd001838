#include "dialogs/members/AuswechslungsDialog.h"

#include "dialogs/generated/GenericDialog.h"
#include "dialogs/members/HolzInfoUmgebung.h"
#include "dialogs/members/InfoDialogHalter.h"
#include "dialogs/members/TexturWahl.h"
#include "graphics/OGLDaten.h"
#include "model/openings/Auswechslung.h"
#include "platform/ui/Wnd.h"
#include "sprache/common/ids/HolzDialogIds.h"
#include "values/text/LanguageStrings.h"

#include <cmath>
#include <string>

namespace
{
constexpr char kTrenner[] = " /-";

void SetzeBereich(CRangePos& wert, double dMax, double dSchritt, int nSkala)
{
    wert.m_dMin = 0.0;
    wert.m_dMax = dMax;
    wert.m_dLine = dSchritt;
    wert.m_dPage = dSchritt * 10.0;
    wert.m_nScale = nSkala;
}
} // namespace

CAuswechslungsDialog::CAuswechslungsDialog(CAuswechslung* pWechsel) : m_pWechsel(pWechsel)
{
    for (CRangePos* pTransparenz : {&m_RahmenTransparenz, &m_FluegelTransparenz, &m_LeibungTransparenz})
        SetzeBereich(*pTransparenz, 100.0, 1.0, 1);
    for (CRangePos* pFaktor : {&m_RahmenFaktor, &m_FluegelFaktor, &m_LeibungFaktor})
        SetzeBereich(*pFaktor, 10.0, 0.1, 10);
    if (!pWechsel)
        return;
    pWechsel->BaueTeile();
    m_Name = pWechsel->GetBezeichnung();
    for (UINT nId : {kRahmenTextur, kFluegelTextur, kLeibungTextur})
    {
        STeilWerte werte{};
        if (CGraphObj* pTeil = TeilVon(nId, werte))
            FuelleTeil(pTeil, werte);
    }
    STeilWerte fluegel{};
    if (CGraphObj* pFluegel = TeilVon(kFluegelTextur, fluegel))
        SetzeGesetzt(m_Gestreckt, static_cast<int>(pFluegel->GetOGLDaten()->m_Strecken));
}

void CAuswechslungsDialog::FuelleTeil(CGraphObj* pTeil, const STeilWerte& werte)
{
    const COGLDaten& daten = *pTeil->GetOGLDaten();
    *werte.pAngenommen = TexturWahl::ImOrdner(daten.m_Texturpfad);
    *werte.pTextur = *werte.pAngenommen;
    werte.pTransparenz->SetPos(daten.m_Transparenz * 100.0);
    werte.pTransparenz->m_Status = CBasisWert::kSet;
    werte.pFaktor->SetPos(daten.m_SkalierungA.m_Value);
    werte.pFaktor->m_Status = CBasisWert::kSet;
}

CGraphObj* CAuswechslungsDialog::TeilVon(UINT nValueId, STeilWerte& werte)
{
    CAuswechslung* pWechsel = m_pWechsel;
    if (!pWechsel)
        return nullptr;
    switch (nValueId)
    {
    case kRahmenTextur:
    case kRahmenTransparenz:
    case kRahmenFaktor:
        werte = {&m_RahmenTextur, &m_RahmenTransparenz, &m_RahmenFaktor, &m_RahmenName};
        return pWechsel->GetTeil(CAuswechslung::Teil::kRahmen);
    case kFluegelTextur:
    case kGestreckt:
    case kFluegelTransparenz:
    case kFluegelFaktor:
        werte = {&m_FluegelTextur, &m_FluegelTransparenz, &m_FluegelFaktor, &m_FluegelName};
        // A pane or a leaf only for a window or a door.
        return pWechsel->IsTuer() || pWechsel->IsFenster()
                   ? pWechsel->GetTeil(CAuswechslung::Teil::kScheibeOderFluegel)
                   : nullptr;
    case kLeibungTextur:
    case kLeibungTransparenz:
    case kLeibungFaktor:
        werte = {&m_LeibungTextur, &m_LeibungTransparenz, &m_LeibungFaktor, &m_LeibungName};
        return pWechsel->GetTeil(CAuswechslung::Teil::kLeibung);
    default:
        return nullptr;
    }
}

bool CAuswechslungsDialog::Oeffne(CAuswechslung* pWechsel)
{
    if (!pWechsel || !InfoDialog::BeendeOffenen())
        return false;
    CRefPointer<CAuswechslungsDialog> pDialog(new CAuswechslungsDialog(pWechsel));
    InfoDialog::Halte(pDialog);
    pDialog->BaueDialog();
    return pDialog->GetDialog() != nullptr;
}

void CAuswechslungsDialog::CreateValueMap()
{
    CDialogTarget::CreateValueMap();
    RegisterWerte();
}

void CAuswechslungsDialog::RegisterWerte()
{
    AddWerte<CBasisWert, 11>({{kRahmenTextur, &m_RahmenTextur},
                              {kRahmenTransparenz, &m_RahmenTransparenz},
                              {kRahmenFaktor, &m_RahmenFaktor},
                              {kFluegelTextur, &m_FluegelTextur},
                              {kGestreckt, &m_Gestreckt},
                              {kFluegelTransparenz, &m_FluegelTransparenz},
                              {kFluegelFaktor, &m_FluegelFaktor},
                              {kLeibungTextur, &m_LeibungTextur},
                              {kLeibungTransparenz, &m_LeibungTransparenz},
                              {kLeibungFaktor, &m_LeibungFaktor},
                              {kName, &m_Name}});
}

void CAuswechslungsDialog::BaueDialog()
{
    CAuswechslung* pWechsel = m_pWechsel;
    CreateMapperDefault(IDS_HOLZ_DIALOG_TITEL);
    AddNextPage(IDS_HOLZ_DIALOG_TITEL);
    std::vector<UINT> ids{kName,          kRahmenTextur, kRahmenTransparenz,  kRahmenFaktor,
                          kFluegelTextur, kGestreckt,    kFluegelTransparenz, kFluegelFaktor};
    if (pWechsel->ZeigtLeibung())
        ids.insert(ids.end(), {kLeibungTextur, kLeibungTransparenz, kLeibungFaktor});
    for (UINT nId : ids)
    {
        AddEingabe(nId, 0);
        SetItemLabel(nId, 0, nId);
    }
    UpdatePage(0);
    ShowDialog(FALSE, 0, nullptr);
    if (!GetDialog())
        return;
    PrepareDialog(pWechsel->GetBezeichnung());
    SetzeGestrecktBeschriftung();
    const int d = GetWortIndex();
    SetzeBeschriftung(kFluegelTextur, m_FluegelTexturLabel, {d, 2});
    SetzeBeschriftung(kFluegelTransparenz, m_FluegelTransparenzLabel, {d, 2});
    SetzeBeschriftung(kFluegelFaktor, m_FluegelFaktorLabel, {d, 2});
}

int CAuswechslungsDialog::GetWortIndex() const
{
    const CAuswechslung* pWechsel = m_pWechsel;
    return pWechsel && !pWechsel->IsTuer() && pWechsel->IsFenster() ? 1 : 0;
}

CString CAuswechslungsDialog::WaehleWorte(const CString& text, std::initializer_list<int> indizes)
{
    if (text.IsEmpty() || text.GetLength() >= kMaxLabel)
        return text;
    // The tokenizer ends each word at the first separator after it.
    std::string puffer(static_cast<const char*>(text));
    for (std::size_t nPos = 0;;)
    {
        nPos = puffer.find_first_not_of(kTrenner, nPos);
        if (nPos == std::string::npos)
            break;
        const std::size_t nEnde = puffer.find_first_of(kTrenner, nPos);
        if (nEnde == std::string::npos)
            break;
        puffer[nEnde] = '\0';
        nPos = nEnde + 1;
    }
    CString ergebnis;
    bool bErstes = true;
    for (int nIndex : indizes)
    {
        std::size_t nAnfang = 0;
        for (int n = 0; n < nIndex && nAnfang != std::string::npos; ++n)
        {
            const std::size_t nNull = puffer.find('\0', nAnfang);
            nAnfang = nNull == std::string::npos ? std::string::npos : nNull + 1;
        }
        const CString wort = nAnfang == std::string::npos ? CString() : CString(puffer.c_str() + nAnfang);
        if (!bErstes)
            ergebnis += " ";
        ergebnis += wort;
        bErstes = false;
    }
    return ergebnis;
}

void CAuswechslungsDialog::SetzeBeschriftung(UINT nValueId, CString& quelle,
                                             std::initializer_list<int> indizes)
{
    auto* pDialog = dynamic_cast<CGenericDialog*>(GetDialog());
    const CEingabeFeld* pFeld = pDialog ? pDialog->GetFeld(nValueId) : nullptr;
    CWnd* pLabel = pFeld ? pFeld->GetLabelWindow() : nullptr;
    if (!pLabel)
        return;
    if (quelle.IsEmpty())
        pLabel->GetWindowText(quelle);
    if (quelle.IsEmpty() || quelle.GetLength() >= kMaxLabel)
        return;
    pLabel->SetWindowText(WaehleWorte(quelle, indizes));
}

void CAuswechslungsDialog::SetzeGestrecktBeschriftung()
{
    if (m_GestrecktLabel.IsEmpty())
    {
        // The item's own text, else the German words.
        const CString text = LoadLanguageString(kGestreckt);
        m_GestrecktLabel = text.IsEmpty() ? CString(kGestrecktWorte) : text;
    }
    SetzeBeschriftung(kGestreckt, m_GestrecktLabel, {GetWortIndex(), m_Gestreckt.m_Value != 0 ? 2 : 3});
}

bool CAuswechslungsDialog::OnUpdateDataItemEx(UINT nValueId, int, int, int& nResult)
{
    nResult = 0;
    CAuswechslung* pWechsel = m_pWechsel;
    if (nValueId == kName)
    {
        if (pWechsel)
            pWechsel->SetBezeichnung(m_Name.m_Text);
        return true;
    }
    STeilWerte werte{};
    CGraphObj* pTeil = TeilVon(nValueId, werte);
    // A part the opening lacks makes its items inert.
    if (!pTeil)
        return true;
    COGLDaten& daten = *pTeil->GetOGLDaten();
    switch (nValueId)
    {
    case kRahmenTextur:
    case kFluegelTextur:
    case kLeibungTextur:
        if (!TexturWahl::Uebernimm(*this, *werte.pTextur, *werte.pAngenommen))
            nResult = -1;
        daten.m_Texturpfad = *werte.pAngenommen;
        break;
    case kRahmenTransparenz:
    case kFluegelTransparenz:
    case kLeibungTransparenz:
        daten.m_Transparenz = static_cast<float>(werte.pTransparenz->m_dPos * 0.01);
        break;
    case kRahmenFaktor:
    case kFluegelFaktor:
    case kLeibungFaktor:
        daten.SetSkalierungA(Zahl(werte.pFaktor->m_dPos));
        daten.SetSkalierungB(Zahl(werte.pFaktor->m_dPos));
        break;
    case kGestreckt:
        daten.m_Strecken = m_Gestreckt.m_Value > 0 ? 1 : 0;
        // A tiled texture takes the factor shown.
        if (m_Gestreckt.m_Value < 1)
        {
            daten.SetSkalierungA(Zahl(m_FluegelFaktor.m_dPos));
            daten.SetSkalierungB(Zahl(m_FluegelFaktor.m_dPos));
        }
        Neuzeichnen();
        SetzeGestrecktBeschriftung();
        return true;
    default:
        break;
    }
    Neuzeichnen();
    return true;
}

void CAuswechslungsDialog::Neuzeichnen()
{
    CHolzInfoUmgebung& umgebung = CHolzInfoUmgebung::Get();
    if (umgebung.Neuzeichnen3D())
        umgebung.AktualisiereBlatt(CHolzInfoUmgebung::kHinweisNeuAufbau);
}

int CAuswechslungsDialog::EndData(UINT, void*)
{
    CHolzInfoUmgebung::Get().BeendeAuswahl();
    return 0;
}

BOOL CAuswechslungsDialog::DOnRollBack(UINT nCBID, void* uData)
{
    EndData(nCBID, uData);
    return FALSE;
}
