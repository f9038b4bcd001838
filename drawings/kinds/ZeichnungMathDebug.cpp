/*
 * Lets a user page through recorded face-cut attempts and see one of them together with the 3D
 * drawing. OnSchnittBefehl changes the selection and the start of the page, turns the view onto
 * the chosen attempt and refreshes the sheet; BuildGOArray reads that selection when it draws. The
 * attempts belong to the debug recorder, which may be absent, and a selection of -1 means that
 * none is chosen.
 */
#include "drawings/kinds/ZeichnungMathDebug.h"

#include "core/VersionWord.h"
#include "drawings/area/ArbeitsBereich.h"
#include "drawings/area/BereichsBlatt.h"
#include "geometry/bodybooleans/DebugKopien.h"
#include "graphics/objects/GOFlaeche.h"
#include "sprache/common/ids/CommandIds.h"

IMPLEMENT_SERIAL(CZeichnungMathDebug, CZeichnung3D, VERSIONABLE_SCHEMA | 1)

void CZeichnungMathDebug::Serialize(CArchive& ar)
{
    CZeichnung3D::Serialize(ar);
    SerializeVersion(ar, 1, 1);
}

CArbeitsZeichnung* CZeichnungMathDebug::Clone() const
{
    return KopieMitBezuegen<CZeichnungMathDebug>();
}

BOOL CZeichnungMathDebug::BuildGOArray(const CArbeitsBereich* pBereich)
{
    m_nBuildStatus = 0;
    const CDebugMathMain* pDebug = CDebugMathMain::Finde();
    // The selection outlives a single build while the attempts are held elsewhere, so the index is
    // checked against the current count; if it does not fit, only the 3D drawing appears.
    if (pDebug && m_nGewaehlt >= 0 && m_nGewaehlt < static_cast<int>(pDebug->GetVersuche().size()))
    {
        const CDebugFlaechenSchnitt& versuch = *pDebug->GetVersuche()[static_cast<std::size_t>(m_nGewaehlt)];
        // Input faces come first and result faces second, each group with its own pen.
        for (const auto& [pListe, wStift] :
             {std::pair{&versuch.eingaben, kEingabeStift}, std::pair{&versuch.ergebnisse, kErgebnisStift}})
            for (int i = pListe->m_nBase; i <= pListe->GetUpperBound(); ++i)
                if (CFlaeche* pFlaeche = pListe->GetAt(i))
                    AddGO(pBereich, new CGOFlaeche(wStift, 1, pFlaeche));
    }
    return CZeichnung3D::BuildGOArray(pBereich);
}

void CZeichnungMathDebug::OnSchnittBefehl(UINT nID, CArbeitsBereich* pBereich)
{
    const CDebugMathMain* pDebug = CDebugMathMain::Finde();
    if (!pDebug)
        return;
    const int n = static_cast<int>(pDebug->GetVersuche().size());
    // Entry commands form a consecutive range that ends just before the next-page command. Paging
    // moves only the page start, and only if the new page would hold at least one attempt; the
    // selection stays.
    if (nID >= ID_3D_SCHNITT_1 && nID < ID_3D_SCHNITT_WEITER)
    {
        const int k = m_nSeitenAnfang + static_cast<int>(nID - ID_3D_SCHNITT_1);
        // An entry beyond the last attempt clears the selection: with the page at 0 the third
        // entry gives k = 2, which needs n to be at least 3.
        m_nGewaehlt = k + 1 <= n ? k : -1;
    }
    else if (nID == ID_3D_SCHNITT_WEITER && m_nSeitenAnfang + kSeite < n)
        m_nSeitenAnfang += kSeite;
    else if (nID == ID_3D_SCHNITT_ZURUECK && m_nSeitenAnfang > 0)
        m_nSeitenAnfang -= kSeite;
    // Without an area the new selection is kept, but no view is turned or refreshed.
    if (!pBereich)
        return;

    const CFlaeche* pFlaeche = nullptr;
    if (m_nGewaehlt >= 0)
    {
        const CDebugFlaechenSchnitt& versuch = *pDebug->GetVersuche()[static_cast<std::size_t>(m_nGewaehlt)];
        // The first input face sets the view; a result face serves only when there are no inputs.
        // If both lists are empty the view falls back to zero angles.
        const auto& liste = versuch.eingaben.GetSize() > 0 ? versuch.eingaben : versuch.ergebnisse;
        pFlaeche = liste.GetSize() > 0 ? liste.GetAt(liste.m_nBase) : nullptr;
    }
    if (pFlaeche)
        pBereich->SetAnsichtWinkel(pFlaeche->GetHorizontalWinkel(), 0.0, pFlaeche->GetNeigungswinkel(), TRUE);
    else
        pBereich->SetAnsichtWinkel(0.0, 0.0, 0.0, TRUE);
    // The refresh comes last, after both the selection and the view angles are set.
    if (CBereichsBlatt* pBlatt = pBereich->GetBereichsBlatt())
        pBlatt->Aktualisiere(0);
}
