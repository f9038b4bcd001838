// The shim rafter's position: its making, its stored form and its dialog on the roof-timber sheet.
// While the dialog is open every change rebuilds the shim rafter and keeps its members marked; its
// end drops the marks and the sheet's selections, and leaves to the sheet the deletion of a shim
// rafter that is not to stay.
#include "model/computation/BeisparrenTeilungsPosition.h"

#include "core/ProgramExceptions.h"
#include "core/SerialLog.h"
#include "core/VersionWord.h"
#include "model/computation/Teilung.h"
#include "model/computation/object/GesamtBerechnung.h"
#include "model/positions/HolzBlattAuswahl.h"
#include "sprache/common/ids/BeisparrenIds.h"
#include "sprache/common/ids/ComputationIds.h"
#include "sprache/common/ids/DialogIds.h"
#include "sprache/common/ids/MemberIds.h"
#include "sprache/common/ids/MemberKindIds.h"
#include "sprache/common/ids/RoofIds.h"
#include "sprache/common/ids/SheetIds.h"
#include "values/ValueArchive.h"
#include "values/target/ValueMap.h"

IMPLEMENT_SERIAL(CBeisparrenTeilungsPosition, CTeilungsPosition, VERSIONABLE_SCHEMA | 1)

namespace
{
constexpr WORD kBeisparrenPositionVersion = 1;
// The inputs of the dialog's one page, in their order.
constexpr UINT kEingaben[] = {IDS_QUERSCHNITT_DATENSATZ,   IDS_TEILUNGSPOSITION_LAGE,
                              IDS_SPARREN_BREITE,          IDS_WERT_RAFTER_STRENGTH,
                              IDV_BEISPARREN_ABSTAND_OBEN, IDV_BEISPARREN_UEBERSTAND_UNTEN};
} // namespace

CBeisparrenTeilungsPosition::CBeisparrenTeilungsPosition()
{
    m_IstNeu.m_Value = 0;
}

CBeisparrenTeilungsPosition::CBeisparrenTeilungsPosition(double dWert, CTeilung* pTeilung, BOOL bSpeichern)
    : CTeilungsPosition(dWert, pTeilung, FALSE)
{
    m_IstNeu.m_Value = 0;
    if (bSpeichern)
        AddToDataBase(FALSE);
    const CHolzMuster* pTeilungsMuster = pTeilung ? pTeilung->GetMuster() : nullptr;
    if (!pTeilungsMuster)
        ThrowNullPointer();
    m_pBeisparren = new CBeisparren(bSpeichern);
    m_pBeisparren->SetBeisparrenPosition(this);
    m_pBeisparren->SetBreite(pTeilungsMuster->GetBreitenWert().m_Value);
    m_pBeisparren->SetStaerke(pTeilungsMuster->GetStaerkenWert().m_Value);
    SetMuster(m_pBeisparren);
    const Double& breite = m_pBeisparren->GetBreitenWert();
    const Double& staerke = m_pBeisparren->GetStaerkenWert();
    m_pBeisparren->m_UeberstandUnten = breite.m_Value > staerke.m_Value ? breite : staerke;
    SetzeGesetzt(m_IstNeu, 1);
    pTeilung->AddZusatzPosition(this);
}

void CBeisparrenTeilungsPosition::Serialize(CArchive& ar)
{
    const CSerialTrace trace(this, "CBeisparrenTeilungsPosition", ar);
    CTeilungsPosition::Serialize(ar);
    trace.Version(SerializeVersion(ar, kBeisparrenPositionVersion, kBeisparrenPositionVersion));
    SerializeItems(ar, m_IstNeu, m_pBegrenzungskanten, m_pBeisparren);
}

void CBeisparrenTeilungsPosition::CreateValueMap()
{
    CDialogTarget::CreateValueMap();
    CTeilungsPosition::RegisterWerte();
}

bool CBeisparrenTeilungsPosition::OnUpdateDataItemEx(UINT /*nValueId*/, int /*nContext1*/, int /*nContext2*/,
                                                     int& nResult)
{
    if (CGesamtBerechnung* pBerechnung = GetGesamtBerechnung())
    {
        Feld_Ptr<CBasePosition> positionen;
        positionen.Add(this);
        BerechneMitBearbeitungen(*pBerechnung, positionen);
    }
    MarkiereHoelzer(TRUE);
    nResult = 1;
    return true;
}

void CBeisparrenTeilungsPosition::BeendeDialog(BOOL bLoeschen)
{
    MarkiereHoelzer(FALSE);
    CHolzBlattAuswahl& blatt = CHolzBlattAuswahl::Get();
    blatt.EntferneSelektionen();
    if (bLoeschen)
        blatt.SendeBefehl(ID_HOLZEDIT_VERWAISTE_LOESCHEN);
}

// A failure here goes on to the dialog's OK, which tells the user as every command's failure.
int CBeisparrenTeilungsPosition::EndData(UINT /*nCBID*/, void* /*uData*/)
{
    SetzeGesetzt(m_IstNeu, 0);
    BeendeDialog(!m_pBeisparren || !m_pBeisparren->IstQuerschnittGueltig());
    return 0;
}

BOOL CBeisparrenTeilungsPosition::DOnRollBack(UINT /*nCBID*/, void* /*uData*/)
{
    const BOOL bBleibt = !IstNeu() && m_pBeisparren && m_pBeisparren->IstQuerschnittGueltig();
    if (!bBleibt && m_pBeisparren)
    {
        // A shim rafter without a cross-section is one the sheet deletes.
        m_pBeisparren->SetBreite(0.0);
        m_pBeisparren->SetStaerke(0.0);
    }
    BeendeDialog(!bBleibt);
    return FALSE;
}

void CBeisparrenTeilungsPosition::ZeigeDialog(UINT nCBID, void* uData, CWnd* /*pParent*/)
{
    if (!m_pBeisparren)
        ThrowNullPointer();
    int nErgebnis = 0;
    OnUpdateDataItemEx(0, 0, 0, nErgebnis);
    CreateMapper(0, IDS_KIND_SHIM_RAFTER);
    if (!GetValueMap())
        CreateValueMap();
    // A dialog opened again finds the pattern's values taken over already.
    if (GetValueMap()->FindId(static_cast<int>(IDV_BEISPARREN_ABSTAND_OBEN)) < 0)
        UebernahmeVon(m_pBeisparren);
    AddPage(0, IDS_KIND_SHIM_RAFTER, IDD_STANDARD_PAGE);
    for (const UINT nWert : kEingaben)
        if (GetValueMap()->FindId(static_cast<int>(nWert)) >= 0)
        {
            AddEingabe(nWert, 0);
            SetItemLabel(nWert, 0, nWert);
        }
    UpdatePage(0);
    ShowDialog(FALSE, nCBID, uData);
    if (m_pBeisparren->GetQuerschnittFlag() == 0)
    {
        DisableItem(IDS_SPARREN_BREITE, 0);
        DisableItem(IDS_WERT_RAFTER_STRENGTH, 0);
    }
}
