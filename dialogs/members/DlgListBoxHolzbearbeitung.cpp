#include "dialogs/members/DlgListBoxHolzbearbeitung.h"

#include "core/SwallowExceptions.h"
#include "dialogs/members/HolzInfoUmgebung.h"
#include "geometry/solids/HolzMultiPlane.h"
#include "model/machining/BaseBearbeitung.h"
#include "model/members/Holz.h"
#include "platform/ui/Controls.h"
#include "values/text/LanguageStrings.h"

#include <algorithm>
#include <cstring>

namespace
{
// The display bit of a preview body.
constexpr DWORD kVorschau = 0x04;

// The member the question names; a question that fails counts as none.
template <class Frage> CHolz* FrageHolz(Frage&& frage)
{
    CHolz* pHolz = nullptr;
    SwallowExceptions([&] { pHolz = KindCast<CHolz>(frage()); });
    return pHolz;
}
} // namespace

CBearbeitung_Entry::CBearbeitung_Entry(CBaseBearbeitung* pBearbeitung, int nIndex) : m_nIndex(nIndex)
{
    m_Nummer.Format("%4ld", static_cast<long>(nIndex) + 1);
    m_Nummer += "- ";
    if (!pBearbeitung)
        return;
    CHolz* pErstes = FrageHolz([pBearbeitung] { return pBearbeitung->GetErstesHolz(); });
    pBearbeitung->GetMerkmalsText(m_Merkmale);
    if (!pErstes)
        return;
    m_ErsteArt = LoadLanguageString(pErstes->GetBenutzerBezeichnung());
    m_ErsterName = pErstes->GetBezeichnung();
    pBearbeitung->GetText(m_Text, pErstes);
    if (!pBearbeitung->IstHolzHolz())
        return;
    if (CHolz* pZweites = FrageHolz([pBearbeitung] { return pBearbeitung->GetZweitesHolz(); }))
    {
        m_ZweiteArt = LoadLanguageString(pZweites->GetBenutzerBezeichnung());
        m_ZweiterName = pZweites->GetBezeichnung();
    }
}

CString CBearbeitung_Entry::GetZeile() const
{
    return m_Nummer + m_ErsteArt + " " + m_ErsterName + " " + m_Merkmale + " " + m_Text + " " + m_ZweiteArt +
           " " + m_ZweiterName;
}

BEGIN_MESSAGE_MAP(CDlgListBoxHolzbearbeitung, CDlgListBox)
ON_LBN_SELCHANGE(CDlgListBox::kSingleList, &CDlgListBoxHolzbearbeitung::OnAuswahl)
ON_BN_CLICKED(CDlgListBoxHolzbearbeitung::kBearbeiten, &CDlgListBoxHolzbearbeitung::OnBearbeiten)
ON_BN_CLICKED(CDlgListBoxHolzbearbeitung::kLoeschen, &CDlgListBoxHolzbearbeitung::OnLoeschen)
ON_BN_CLICKED(CDlgListBoxHolzbearbeitung::kOrdnung, &CDlgListBoxHolzbearbeitung::OnOrdnung)
ON_BN_CLICKED(CDlgListBoxHolzbearbeitung::kHolznummer, &CDlgListBoxHolzbearbeitung::OnHolznummer)
END_MESSAGE_MAP()

CDlgListBoxHolzbearbeitung::CDlgListBoxHolzbearbeitung(
    CWnd* pParent, const CString& title, const CString& label,
    const std::vector<CPtr<CBaseBearbeitung>>& bearbeitungen)
    : CDlgListBox(IDD, pParent, title, label), m_Bearbeitungen(bearbeitungen)
{
    SetMultiSelect(TRUE);
}

CDlgListBoxHolzbearbeitung::~CDlgListBoxHolzbearbeitung() = default;

void CDlgListBoxHolzbearbeitung::Sortiere(std::vector<std::unique_ptr<CBearbeitung_Entry>>& zeilen,
                                          int nModus)
{
    if (nModus == kNachName)
        std::stable_sort(zeilen.begin(), zeilen.end(),
                         [](const auto& a, const auto& b)
                         {
                             const int nVergleich = std::strcoll(a->m_ErsterName, b->m_ErsterName);
                             return nVergleich != 0 ? nVergleich < 0 : a->m_nIndex < b->m_nIndex;
                         });
    else
        std::stable_sort(zeilen.begin(), zeilen.end(),
                         [](const auto& a, const auto& b) { return a->m_nIndex > b->m_nIndex; });
}

void CDlgListBoxHolzbearbeitung::FuelleListe()
{
    m_Zeilen.clear();
    for (int i = static_cast<int>(m_Bearbeitungen.size()) - 1; i >= 0; --i)
        m_Zeilen.push_back(
            std::make_unique<CBearbeitung_Entry>(m_Bearbeitungen[static_cast<std::size_t>(i)], i));
    Sortiere(m_Zeilen, m_nSortierung);
    Clear();
    for (const auto& pZeile : m_Zeilen)
        AddEntry(pZeile->GetZeile(), FALSE, static_cast<DWORD>(pZeile->m_nIndex));
}

BOOL CDlgListBoxHolzbearbeitung::OnInitDialog()
{
    FuelleListe();
    CDlgListBox::OnInitDialog();
    SetCheck(m_nSortierung == kNachName ? kHolznummer : kOrdnung, BST_CHECKED);
    ShowItem(kHilfe, SW_HIDE);
    EnableItem(kBearbeiten, FALSE);
    return TRUE;
}

void CDlgListBoxHolzbearbeitung::SetSortierung(int nModus)
{
    m_nSortierung = nModus;
    if (!m_hWnd)
        return;
    FuelleListe();
    ZeigeEintraege();
    SetCheck(kOrdnung, nModus == kNachNummer ? BST_CHECKED : BST_UNCHECKED);
    SetCheck(kHolznummer, nModus == kNachName ? BST_CHECKED : BST_UNCHECKED);
    EnableItem(kBearbeiten, FALSE);
}

std::vector<CBaseBearbeitung*> CDlgListBoxHolzbearbeitung::GetGewaehlteBearbeitungen() const
{
    std::vector<CBaseBearbeitung*> gewaehlt;
    for (DWORD dwIndex : GetChosenData())
        gewaehlt.push_back(dwIndex < m_Bearbeitungen.size()
                               ? static_cast<CBaseBearbeitung*>(m_Bearbeitungen[dwIndex])
                               : nullptr);
    return gewaehlt;
}

void CDlgListBoxHolzbearbeitung::OnAuswahl()
{
    CHolzInfoUmgebung& umgebung = CHolzInfoUmgebung::Get();
    SwallowExceptions(
        [&]
        {
            umgebung.AktualisiereBlatt(CHolzInfoUmgebung::kHinweisNeuAufbau);
            SammleAuswahl();
            // Edit and the preview only on the 3D member-machining drawing.
            if (!umgebung.IstBearbeitungsZeichnung())
                return;
            const std::vector<CBaseBearbeitung*> gewaehlt = GetGewaehlteBearbeitungen();
            for (CBaseBearbeitung* pBearbeitung : gewaehlt)
            {
                if (!pBearbeitung)
                    continue;
                EnableItem(kBearbeiten, gewaehlt.size() == 1 && pBearbeitung->IstAusListeBearbeitbar());
                const CHolzMultiPlane* pKoerper = pBearbeitung->GetWahlkoerper();
                if (!pKoerper)
                    continue;
                CRefPointer<CHolzMultiPlane> pKopie(new CHolzMultiPlane);
                pKopie->AnhaengenKopien(pKoerper);
                pKopie->SetStatusBit(kVorschau);
                if (CHolz* pHolz = FrageHolz([pBearbeitung] { return pBearbeitung->GetErstesHolz(); }))
                    pKopie->SetOwner(pHolz);
                umgebung.ZeigeKoerper(*pKopie);
            }
            umgebung.AktualisiereBlatt(CHolzInfoUmgebung::kHinweisNeuZeichnen);
        });
}

void CDlgListBoxHolzbearbeitung::OnBearbeiten()
{
    SammleAuswahl();
    for (CBaseBearbeitung* pBearbeitung : GetGewaehlteBearbeitungen())
        if (pBearbeitung && pBearbeitung->IstAusListeBearbeitbar())
            pBearbeitung->DoDialog(FALSE, 0, nullptr);
    EndDialog(kBearbeiten);
}

void CDlgListBoxHolzbearbeitung::OnLoeschen()
{
    SammleAuswahl();
    EndDialog(kLoeschen);
}
