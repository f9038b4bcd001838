// The division position as a row of the division grid.
#include "core/SwallowExceptions.h"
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
    try
    {
        return ZellenText(nSpalte);
    }
    catch (...)
    {
        ReportCaughtFailure("Fehler in CTeilungsPosition::GetCellText");
        throw;
    }
}

CString CTeilungsPosition::ZellenText(int nSpalte) const
{
    // For a stud the width and thickness columns show each other's value. UebernimmZellenText
    // makes the same swap when a cell is edited, so the two must change together or an edit lands
    // in the other column.
    const BOOL bGetauscht = IstStaenderZeile();
    switch (nSpalte)
    {
    case kSpalteName:
        return LoadLanguageString(GetNameID());
    case kSpalteArt:
        // The kind follows from the point alone: no point, a point with a member, or a point
        // without one. UebernimmZellenText sets the kind by attaching or removing that point.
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
    try
    {
        UebernimmZellenText(nSpalte, text);
    }
    catch (...)
    {
        ReportCaughtFailure("Fehler in CTeilungsPosition::OnValueChanged ");
        throw;
    }
}

// The kind cell is compared with the language strings that ZellenText shows, and a text matching
// none of the three leaves the point as it is. Other columns need a number; text that does not
// parse changes nothing.
void CTeilungsPosition::UebernimmZellenText(int nSpalte, const CString& text)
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
    const double v = zahl.m_Value;
    switch (nSpalte)
    {
    case kSpalteWert:
        SetPosition(v);
        break;
    case kSpalteLinks:
        // Measured from the left neighbour; with a right one the member keeps clear of it.
        BerechneNachbarn(kNachbarnPositionen, GetPosition());
        if (m_bRechtsAus)
            SetPosition(m_dBezugLinks + v);
        else
        {
            // With the left reference at 2.0, the right at 2.6 and a width of 0.1, an entry of 0.7
            // asks for 2.7 and is cut to 2.5. The right distance is then taken from the position
            // so reached.
            SetPosition(std::min(m_dBezugLinks + v, m_dBezugRechts - GetBreite()));
            SetzeGesetzt(m_AbstandRechts, m_dBezugRechts - GetPosition());
        }
        break;
    case kSpalteRechts:
        BerechneNachbarn(kNachbarnPositionen, GetPosition());
        if (m_bLinksAus)
            SetPosition(m_dBezugRechts - v);
        else
        {
            // The mirror case keeps clear of the left neighbour: with references 4.0 and 5.0 and a
            // width of 0.3, an entry of 0.8 asks for 4.2 and gives 4.3.
            SetPosition(std::max(m_dBezugRechts - v, m_dBezugLinks + GetBreite()));
            SetzeGesetzt(m_AbstandLinks, GetPosition() - m_dBezugLinks);
        }
        break;
    case kSpalteBreite:
    case kSpalteStaerke:
    {
        const CTeilung* pTeilung = GetTeilung();
        // While the position still uses the division's own pattern object it gets a copy first;
        // otherwise the new size would reach everything else that uses that pattern.
        if (pTeilung && pTeilung->GetMuster() && pTeilung->GetMuster() == GetMuster())
        {
            CRefPointer<CHolzMuster> pEigenes;
            pTeilung->KopiereMuster(pEigenes);
            SetMuster(pEigenes);
        }
        CHolzMuster* pMuster = GetMuster();
        if (!pMuster)
            return;
        // True for the width column of an ordinary row and for the thickness column of a stud row,
        // which both mean the pattern's width.
        if ((nSpalte == kSpalteBreite) != static_cast<bool>(IstStaenderZeile()))
            pMuster->SetBreite(v);
        else
            pMuster->SetStaerke(v);
        break;
    }
    default:
        break;
    }
}
