/*
 * Turns a wall's layer build-up into text lines and shows them in a modal list, all from within
 * the constructor. The work runs inside SwallowExceptions, and DoModal returns only once the list
 * is closed, so no state has to outlive the call.
 */
#include "dialogs/handmade/WandInfo.h"

#include "core/SwallowExceptions.h"
#include "dialogs/handmade/DlgListBoxHolzInfo.h"
#include "model/groundplan/Wand.h"
#include "model/layers/Schichten.h"
#include "values/numbers/NumberText.h"

namespace
{
constexpr const char* kTitel = " Wandinfo ";
constexpr int kSchichtNachkomma = 4;
} // namespace

std::vector<CString> CWand_Info::Zeilen(CSchichten& schichten)
{
    std::vector<CString> zeilen;
    zeilen.push_back(" " + schichten.m_Name.m_Text);
    zeilen.emplace_back("---------------------------");
    for (int n = schichten.GetErsteNr(); n <= schichten.GetLetzteNr(); ++n)
    {
        const CSchicht* pSchicht = schichten.GetSchicht(n);
        // The extra blank stands where a negative number has its minus sign: 3 becomes "   3" and
        // -3 becomes "  -3", both four characters wide.
        CString zeile = n >= 0 ? "  " : " ";
        zeile +=
            " " + DezimalText(n) + "  :  " + DoubleToText(schichten.GetStaerke(n), kSchichtNachkomma) + "   ";
        // A number without a layer still gets its line with the thickness, only the name stays
        // out.
        if (pSchicht)
            zeile += pSchicht->GetName();
        zeilen.push_back(zeile);
    }
    zeilen.emplace_back("         ---------------");
    zeilen.push_back("          " + DoubleToText(schichten.GetGesamtStaerke(), kSchichtNachkomma));
    return zeilen;
}

CWand_Info::CWand_Info(CWand* pWand, CWnd* pParent, BOOL bEntwickler)
{
    SwallowExceptions(
        [&]
        {
            CSchichten* pSchichten = pWand ? pWand->GetVorhandeneSchichten() : nullptr;
            if (!pSchichten || !pParent)
                return;
            CDlgListBox_Holz_Info dialog(CDlgListBox_Holz_Info::IDD, pParent, kTitel,
                                         pSchichten->m_Name.m_Text);
            dialog.m_Modus = Int(1);
            dialog.m_bEntwickler = bEntwickler;
            for (const CString& zeile : Zeilen(*pSchichten))
                dialog.AddEntry(zeile, FALSE);
            dialog.DoModal();
        },
        "Fehler in CWand_Info::CWand_Info ");
}
