/*
 * Keeps the calls to the shared progress display paired: m_bLaeuft records whether this object has
 * a range open, and each method that needs one opens it or closes the old one first. Steps and
 * texts may therefore come without a preceding Start.
 */
#include "model/computation/sets/GesbeLuegenBalken.h"

#include "values/identity/KennungsObject.h"
#include "values/text/LanguageStrings.h"

namespace
{
constexpr double kVollerBereich = 100.0;
}

void CGesbeLuegenBalken::Oeffnen()
{
    if (m_bLaeuft)
        return;
    m_bLaeuft = TRUE;
    CFortschrittsAnzeige::Get().StartProgress(0.0, kVollerBereich);
}

void CGesbeLuegenBalken::SetBereich(double dVon, double dBis)
{
    CFortschrittsAnzeige& anzeige = CFortschrittsAnzeige::Get();
    // A second Start without an Ende in between closes the running range here, so no start is left
    // without its end.
    if (m_bLaeuft)
        anzeige.EndProgress();
    m_bLaeuft = TRUE;
    anzeige.StartProgress(dVon, dBis);
    m_nZaehler = 0;
}

void CGesbeLuegenBalken::ZeigeText() const
{
    CFortschrittsAnzeige::Get().SetText(m_strZeilen[0] + m_strZeilen[1] + m_strZeilen[2]);
}

void CGesbeLuegenBalken::SetText(int nZeile, const CString& strText)
{
    if (nZeile < 1 || nZeile > 3)
        return;
    m_strZeilen[nZeile - 1] = strText + " ";
    Oeffnen();
    ZeigeText();
}

void CGesbeLuegenBalken::Start(const CString& strText, int nAnzahl)
{
    for (CString& strZeile : m_strZeilen)
        strZeile.Empty();
    Oeffnen();
    SetText(1, strText);
    // SetText may just have opened the 0 to 100 range; this replaces it with one of nAnzahl steps.
    SetBereich(0.0, nAnzahl);
    m_nZaehler = 0;
}

void CGesbeLuegenBalken::StartId(UINT nTextId, int nAnzahl)
{
    Start(LoadLanguageString(nTextId), nAnzahl);
}

void CGesbeLuegenBalken::SetObjektText(const CKennungsObject* pObjekt)
{
    if (!pObjekt)
        return;
    CString strText;
    pObjekt->GetBezeichnung(strText);
    SetText(2, strText);
}

void CGesbeLuegenBalken::Schritt()
{
    Oeffnen();
    ++m_nZaehler;
    CFortschrittsAnzeige::Get().SetProgress(m_nZaehler);
}

void CGesbeLuegenBalken::Ende()
{
    // Without an open range one is opened just to be closed, giving EndProgress its counterpart.
    if (!m_bLaeuft)
        SetBereich(0.0, kVollerBereich);
    for (CString& strZeile : m_strZeilen)
        strZeile.Empty();
    ZeigeText();
    CFortschrittsAnzeige::Get().EndProgress();
    m_bLaeuft = FALSE;
    m_nZaehler = 0;
}
