// The division position as a row of the division grid.
#include "model/computation/Teilung.h"
#include "model/computation/TeilungsPosition.h"
#include "sprache/common/ids/ComputationIds.h"
#include "sprache/common/ids/MemberKindIds.h"
#include "values/numbers/UnitText.h"
#include "values/numbers/Units.h"
#include "values/text/LanguageStrings.h"

#include <algorithm>

namespace
{
CString LaengenText(double dWert)
{
    CString text;
    DoubleToDisplayText(text, Double(dWert), kFormatCurrent);
    return text;
}
} // namespace

BOOL CTeilungsPosition::IstStaenderZeile() const
{
    return GetNameID() == IDS_KIND_STUD;
}

CString CTeilungsPosition::GetCellText(int nSpalte) const
{
    const BOOL bGetauscht = IstStaenderZeile();
    switch (nSpalte)
    {
    case kSpalteName:
        return LoadLanguageString(GetNameID());
    case kSpalteArt:
        return LoadLanguageString(!m_pPunkt                ? IDS_POSITION_REGULAER
                                  : m_pPunkt->IstMitHolz() ? IDS_POSITION_FEST
                                                           : IDS_POSITION_GRAT);
    case kSpalteWert:
        return LaengenText(GetPosition());
    case kSpalteLinks:
        return LaengenText(GetAbstandLinks());
    case kSpalteRechts:
        return LaengenText(GetAbstandRechts());
    case kSpalteBreite:
        return LaengenText(bGetauscht ? GetStaerke() : GetBreite());
    case kSpalteStaerke:
        return LaengenText(bGetauscht ? GetBreite() : GetStaerke());
    default:
        return "leer";
    }
}

void CTeilungsPosition::OnValueChanged(int nSpalte, const CString& text)
{
    if (nSpalte == kSpalteArt)
    {
        if (text == LoadLanguageString(IDS_POSITION_REGULAER))
            LoescheTeilungsPunkt();
        else if (text == LoadLanguageString(IDS_POSITION_FEST))
            SetTeilungsPunkt(new CTeilungsPunkt(this));
        else if (text == LoadLanguageString(IDS_POSITION_GRAT))
        {
            SetTeilungsPunkt(new CTeilungsPunkt(this));
            m_pPunkt->SetMitHolz(0);
        }
        return;
    }
    CString eingabe = text;
    Double zahl;
    if (!ParseDouble(eingabe, &zahl, kFormatCurrent))
        return;
    const double d = zahl.m_Value;
    switch (nSpalte)
    {
    case kSpalteWert:
        SetPosition(d);
        break;
    case kSpalteLinks:
    case kSpalteRechts:
    {
        CTeilungsPosition* pVorher = nullptr;
        CTeilungsPosition* pNachher = nullptr;
        GetNachbarn(pVorher, pNachher);
        double dWert = nSpalte == kSpalteLinks ? m_dBezugLinks + d : m_dBezugRechts - d;
        if (pVorher)
            dWert = std::max(dWert, pVorher->GetPosition());
        if (pNachher)
            dWert = std::min(dWert, pNachher->GetPosition());
        SetzeGesetzt(m_Position, dWert);
        OnUpdateDataItem(IDS_TEILUNGSPOSITION_LAGE, 0);
        break;
    }
    case kSpalteBreite:
    case kSpalteStaerke:
    {
        CHolzMuster* pMuster = GetMuster();
        if (!pMuster)
            return;
        const CTeilung* pTeilung = GetTeilung();
        if (pTeilung && pTeilung->GetMuster() == pMuster)
        {
            const CRefPointer<CHolzMuster> pEigenes(pMuster->ErzeugeKopie());
            pEigenes->AddToDataBase(FALSE);
            SetMuster(pEigenes);
            pMuster = pEigenes;
        }
        if ((nSpalte == kSpalteBreite) != static_cast<bool>(IstStaenderZeile()))
            pMuster->SetBreite(d);
        else
            pMuster->SetStaerke(d);
        break;
    }
    default:
        break;
    }
}
