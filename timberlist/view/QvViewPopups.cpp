// The pop-up lists of the class and planing columns and the context menus.
#include "timberlist/view/QvView.h"

#include "platform/ui/Menu.h"
#include "sprache/common/ids/TimberListIds.h"
#include "timberlist/frame/QvMainFrame.h"
#include "timberlist/listbox/DlgPopupListbox.h"
#include "timberlist/masterdata/Stammdaten.h"
#include "timberlist/program/QorvinApp.h"
#include "timberlist/rows/RowHolz.h"

#include <algorithm>
#include <iterator>

// Offers the cut classes that are valid by themselves, a null quality class leaving that side
// open, in the master data's order.
std::vector<CString> CQvView::SchnittKlassenAuswahl() const
{
    std::vector<CString> klassen;
    if (const CQvStammdaten* pStamm = Stammdaten())
        for (const CString& klasse : pStamm->m_SchnittKlassen)
            if (pStamm->IsKombinationGueltig(&klasse, nullptr))
                klassen.push_back(klasse);
    return klassen;
}

// Offers the quality classes valid with every cut class among the selected timber. With rows of
// classes A and B selected, a quality valid only with A is left out.
std::vector<CString> CQvView::QualitaetsKlassenAuswahl() const
{
    std::vector<CString> klassen;
    const CQvStammdaten* pStamm = Stammdaten();
    if (!pStamm)
        return klassen;
    std::vector<CString> schnittKlassen;
    // Collects each cut class once. One that the master data does not list, such as an empty one,
    // sets no limit; if none is left, all_of is true for an empty range and the whole list is
    // offered.
    for (const CRowHolz* pHolz : CollectSelectedTimber())
        for (const CString& klasse : pStamm->m_SchnittKlassen)
            if (klasse == pHolz->m_strSchnittKlasse &&
                std::find(schnittKlassen.begin(), schnittKlassen.end(), klasse) == schnittKlassen.end())
                schnittKlassen.push_back(klasse);
    for (const CString& qualitaet : pStamm->m_QualitaetsKlassen)
        if (std::all_of(schnittKlassen.begin(), schnittKlassen.end(),
                        [&](const CString& schnitt)
                        { return pStamm->IsKombinationGueltig(&schnitt, &qualitaet); }))
            klassen.push_back(qualitaet);
    return klassen;
}

std::vector<CString> CQvView::HobelSeitenAuswahl() const
{
    std::vector<CString> texte;
    if (const CQvStammdaten* pStamm = Stammdaten())
        for (const CHobelseite& seite : pStamm->m_HobelSeiten)
            texte.push_back(seite.GetText());
    return texte;
}

// A quality class that does not go with the new cut class is cleared before that class is set, so
// the row does not pass through an invalid pair. Without master data nothing can be checked and
// the quality class stays.
void CQvView::WaehleSchnittKlasse(const CString& strKlasse)
{
    const CQvStammdaten* pStamm = Stammdaten();
    for (CRowHolz* pHolz : CollectSelectedTimber())
    {
        if (pStamm && !pStamm->IsKombinationGueltig(&strKlasse, &pHolz->m_strQualitaetsKlasse))
            pHolz->SetQualityClass(kKeineKlasse, nullptr);
        pHolz->SetCutClass(strKlasse, &m_Spalten);
    }
    OnUpdate(nullptr, kNeuBerechnen, nullptr);
}

// Needs no check of the combination: QualitaetsKlassenAuswahl has offered only what suits the
// selected rows' listed cut classes.
void CQvView::WaehleQualitaetsKlasse(const CString& strKlasse)
{
    for (CRowHolz* pHolz : CollectSelectedTimber())
        pHolz->SetQualityClass(strKlasse, &m_Spalten);
    OnUpdate(nullptr, kNeuBerechnen, nullptr);
}

void CQvView::WaehleHobelSeiten(const CString& strText)
{
    for (CRowHolz* pHolz : CollectSelectedTimber())
        pHolz->SetPlaningSidesText(strText, &m_Spalten);
    OnUpdate(nullptr, kNeuBerechnen, nullptr);
}

// Row 0 is the header; its column is stored before the menu opens, as the menu's commands come
// without one. Elsewhere a selection of just one list column opens that column's list, and any
// other selection the row menu.
void CQvView::RechtsKlick(int nZeile, int nSpalte, CPoint bildschirm)
{
    if (nZeile == 0)
    {
        m_nKopfSpalte = nSpalte;
        ShowContextMenu(IDR_QV_HEADER_MENU, bildschirm);
        return;
    }
    struct SAuswahl
    {
        // Ties a column type to the method that fills its list and the one that applies the
        // choice. A further list column needs just one more entry.
        int nTyp;
        std::vector<CString> (CQvView::*pTexte)() const;
        void (CQvView::*pWaehle)(const CString&);
    };
    static constexpr SAuswahl kAuswahlen[] = {
        {10, &CQvView::SchnittKlassenAuswahl, &CQvView::WaehleSchnittKlasse},
        {11, &CQvView::QualitaetsKlassenAuswahl, &CQvView::WaehleQualitaetsKlasse},
        {13, &CQvView::HobelSeitenAuswahl, &CQvView::WaehleHobelSeiten},
    };
    for (const SAuswahl& auswahl : kAuswahlen)
        if (IsOnlyColumnSelected(auswahl.nTyp))
        {
            // The texts are gathered at the click, so they fit the current selection.
            CDlgPopupListbox dialog(this, bildschirm, (this->*auswahl.pTexte)());
            if (dialog.DoModal() == CDlgPopupListbox::kGewaehlt)
                (this->*auswahl.pWaehle)(dialog.GetAuswahl());
            // Leaves after a cancelled list too, or the row menu would open on top of the refusal.
            return;
        }
    ShowContextMenu(IDR_QV_ROW_MENU, bildschirm);
}

void CQvView::ShowContextMenu(UINT nMenu, CPoint bildschirm)
{
    // The menu is loaded afresh at each call, so the printer entries added below do not pile up.
    // It owns the submenus and must live until TrackPopupMenu returns.
    CMenu menue;
    if (!menue.LoadMenu(nMenu))
        return;
    CMenu* pPopup = menue.GetSubMenu(0);
    if (!pPopup)
        return;
    CQorvinApp* pApp = GetQorvinApp();
    CQvMainFrame* pFrame = pApp ? pApp->GetMainFrame() : nullptr;
    if (nMenu == IDR_QV_ROW_MENU && pFrame)
    {
        // Positions 6 to 8: the printers of the timber list, the floor battens and the saw mills.
        constexpr int kErstePosition = 6;
        const CPrinterProfileList& profile = pFrame->GetDrucker().GetProfile();
        for (int nWahl = 0; nWahl < static_cast<int>(std::size(CQvDrucker::kErsterBefehl)); ++nWahl)
        {
            CMenu* pDrucker = pPopup->GetSubMenu(kErstePosition + nWahl);
            if (!pDrucker)
                continue;
            // Each choice has kBefehleJeWahl command ids; further profiles are left out, as their
            // ids would run beyond that range. The profile at index 2 gets the choice's first
            // command plus 2.
            const int nProfile = std::min(static_cast<int>(profile.GetSize()), CQvDrucker::kBefehleJeWahl);
            for (int i = 0; i < nProfile; ++i)
            {
                const CPrinterSettings* pProfil = profile.GetAt(i);
                // A profile carries one mark per choice, so the same printer can be checked in one
                // submenu and not in another.
                const UINT nHaken = pProfil->m_nFurther[static_cast<std::size_t>(nWahl)] ? MF_CHECKED : 0;
                pDrucker->AppendMenu(MF_STRING | nHaken,
                                     CQvDrucker::kErsterBefehl[nWahl] + static_cast<UINT>(i),
                                     pProfil->GetName());
            }
            // The resource's own first entry goes only after printer entries have been added; with
            // no profiles it stays and the submenu is not empty.
            if (nProfile > 0)
                pDrucker->DeleteMenu(0, MF_BYPOSITION);
        }
    }
    // The frame routes the choice to this view, the document and itself.
    pPopup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, bildschirm.x, bildschirm.y,
                           pFrame ? static_cast<CWnd*>(pFrame) : this);
}
