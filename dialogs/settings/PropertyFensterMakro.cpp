/*
 * Edits three sets of trimmer values, one per opening kind, through a single set of controls. The
 * constructor copies the sets from the settings; SelectKind writes the controls back into the set
 * of the old tab and then loads the set of the new one. Lookup tables translate each edit, per
 * tab, and each radio group into an item number of CAuswechslungsWerte. The settings themselves
 * change only in OnKillActive, which stores all three sets together.
 */
#include "dialogs/settings/PropertyFensterMakro.h"

#include "model/groundplan/Bauvorhaben.h"
#include "model/settings/GlobalSettings.h"
#include "platform/ui/Controls.h"
#include "sprache/common/ids/SettingsIds.h"
#include "values/text/LanguageStrings.h"

namespace
{
// The position in this list is the edit number used throughout: 0 to 5 depend on the kind, 6 to 8
// belong to the shims and 9 to 11 to the additional stud. kArtEdits, kErsterStielEdit and the item
// tables rely on this order.
constexpr int kEditIds[CPropertyFensterMakro::kEdits] = {
    IDC_FM_WERT_1,          IDC_FM_WERT_2,         IDC_FM_WERT_3,          IDC_FM_WERT_4,
    IDC_FM_WERT_5,          IDC_FM_WERT_6,         IDC_FM_FUTTER_BREITE,   IDC_FM_FUTTER_STAERKE,
    IDC_FM_FUTTER_VERSATZ,  IDC_FM_STIEL_BREITE,   IDC_FM_STIEL_STAERKE,   IDC_FM_STIEL_ABSTAND};
// The edits whose meaning changes with the tab, and the first of them the door tab hides.
constexpr int kArtEdits = 6;
// Edits 3 to 5 are the ones with item -1 in the door row of kArtItems and text 0 in the door row
// of kTexte; the three places must agree.
constexpr int kErsteVerborgene = 3;
// Items (from 0) of the six kind-dependent edits per tab; -1: hidden.
constexpr int kArtItems[CPropertyFensterMakro::kArten][kArtEdits] = {
    {4, 5, 6, -1, -1, -1}, {4, 5, 6, 0, 1, 2}, {4, 5, 6, 2, 7, 3}};
// Items of the edits common to all tabs, from edit kArtEdits on.
constexpr int kGemeinsameItems[] = {10, 11, 12, 15, 16, 17};

// The labels of the kind-dependent edits per tab (0: hidden) and the texts of the tabs, of the
// additional stud's group and of the first shim type.
constexpr int kTextIds[kArtEdits] = {IDC_FM_TEXT_1, IDC_FM_TEXT_2, IDC_FM_TEXT_3,
                                     IDC_FM_TEXT_4, IDC_FM_TEXT_5, IDC_FM_TEXT_6};
constexpr UINT kTexte[CPropertyFensterMakro::kArten][kArtEdits] = {
    {IDS_FM_TUER_STURZ_BREITE, IDS_FM_TUER_STURZ_STAERKE, IDS_FM_TUER_STURZ_ABSTAND, 0, 0, 0},
    {IDS_FM_FENSTER_STURZ_BREITE, IDS_FM_FENSTER_STURZ_STAERKE, IDS_FM_FENSTER_STURZ_ABSTAND,
     IDS_FM_BRUESTUNG_BREITE, IDS_FM_BRUESTUNG_STAERKE, IDS_FM_BRUESTUNG_ABSTAND},
    {IDS_FM_WECHSEL_BREITE, IDS_FM_WECHSEL_STAERKE, IDS_FM_WECHSEL_ABSTAND_OBEN, IDS_FM_WECHSEL_ABSTAND_UNTEN,
     IDS_FM_ZUSATZWECHSEL_ABSTAND_OBEN, IDS_FM_ZUSATZWECHSEL_ABSTAND_UNTEN}};
constexpr UINT kTabTexte[CPropertyFensterMakro::kArten] = {IDS_FM_TAB_TUEREN, IDS_FM_TAB_FENSTER,
                                                           IDS_FM_TAB_DACHFENSTER};
constexpr UINT kStielGruppe[CPropertyFensterMakro::kArten] = {IDS_FM_ZUSATZSTIEL, IDS_FM_ZUSATZSTIEL,
                                                              IDS_FM_FESTE_SPARRENLAGE};
constexpr UINT kErsteFutterArt[CPropertyFensterMakro::kArten] = {
    IDS_FM_FUTTER_TUER_STURZ, IDS_FM_FUTTER_BRUESTUNG_STURZ, IDS_FM_FUTTER_BRUESTUNG_STURZ};

// A radio group: its buttons in the order of their codes and its item; none checked is -1.
struct SRadios
{
    // The position of a button is the code stored in the item, so reordering the ids would change
    // the meaning of values already stored.
    std::vector<int> nIds;
    int nItem;
};
const SRadios kFutterLage{{IDC_FM_FUTTER_KEINE, IDC_FM_FUTTER_BEIDE, IDC_FM_FUTTER_LINKS, IDC_FM_FUTTER_RECHTS}, 9};
const SRadios kFutterArt{{IDC_FM_FUTTER_ART_1, IDC_FM_FUTTER_ART_2, IDC_FM_FUTTER_ART_3, IDC_FM_FUTTER_ART_4}, 8};
const SRadios kStielArt{{IDC_FM_STIEL_PFOSTEN, IDC_FM_STIEL_FEST}, 13};
const SRadios kStielLage{{IDC_FM_STIEL_KEINE, IDC_FM_STIEL_BEIDE, IDC_FM_STIEL_LINKS, IDC_FM_STIEL_RECHTS}, 14};
const SRadios kAnschluss{{IDC_FM_ANSCHLUSS_STUMPF, IDC_FM_ANSCHLUSS_ANRISS, IDC_FM_ANSCHLUSS_ZAPFEN,
                          IDC_FM_ANSCHLUSS_SCHWALBE, IDC_FM_ANSCHLUSS_KAMM},
                         18};
const SRadios* const kRadios[] = {&kFutterLage, &kFutterArt, &kStielArt, &kStielLage, &kAnschluss};
// The additional stud's controls, which the roof window has not.
constexpr int kStielIds[] = {IDC_FM_STIEL_BREITE_TEXT, IDC_FM_STIEL_STAERKE_TEXT, IDC_FM_STIEL_ABSTAND_TEXT,
                             IDC_FM_STIEL_PFOSTEN, IDC_FM_STIEL_FEST};
constexpr int kErsterStielEdit = 9;

bool IstArt(int nArt)
{
    return nArt >= 0 && nArt < CPropertyFensterMakro::kArten;
}
} // namespace

BEGIN_MESSAGE_MAP(CPropertyFensterMakro, CPropTamrol)
ON_NOTIFY(TCN_SELCHANGE, IDC_FM_ARTEN, &CPropertyFensterMakro::OnArtGewechselt)
END_MESSAGE_MAP()

CPropertyFensterMakro::CPropertyFensterMakro(CGlobalSettings& settings)
    : CPropTamrol(IDD_PROP_FENSTERMAKRO), m_Settings(settings)
{
    settings.GetTuermakro(m_Werte[kTuer]);
    settings.GetWandfenstermakro(m_Werte[kWandfenster]);
    settings.GetDachfenstermakro(m_Werte[kDachfenster]);
}

int CPropertyFensterMakro::EditItem(int nEdit, int nArt)
{
    // For example, edit 4 is item 1 for a wall window, item 7 for a roof window and -1 for a door,
    // while edit 9 is kGemeinsameItems[3], item 15, on every tab.
    return nEdit < kArtEdits ? kArtItems[nArt][nEdit] : kGemeinsameItems[nEdit - kArtEdits];
}

BOOL CPropertyFensterMakro::OnInitDialog()
{
    CPropTamrol::OnInitDialog();
    m_Arten.SubclassDlgItem(IDC_FM_ARTEN, this);
    for (int nArt = 0; nArt < kArten; ++nArt)
        m_Arten.InsertItem(nArt, LoadLanguageString(kTabTexte[nArt]));
    // Attaches all twelve edits once, including those the door tab does not use: ValuesToControls
    // skips edits with item -1, yet SelectKind shows and hides them.
    for (int i = 0; i < kEdits; ++i)
        BindNumberEdit(kEditIds[i], m_Edits[static_cast<std::size_t>(i)], 0.0);
    // The edits hold only the zeros bound above. Without this flag the first SelectKind would
    // store them over the door values taken from the settings.
    m_bErstesMal = true;
    m_Arten.SetCurSel(kTuer);
    // Called directly because setting the selection from code sends no TCN_SELCHANGE.
    SelectKind(kTuer);
    return TRUE;
}

void CPropertyFensterMakro::OnArtGewechselt(NMHDR*, LRESULT* pResult)
{
    // The notification arrives after the change, so GetCurSel already names the new tab while
    // m_nArt still names the one whose values are in the controls.
    SelectKind(m_Arten.GetCurSel());
    *pResult = 0;
}

void CPropertyFensterMakro::SelectKind(int nArt)
{
    if (IstArt(nArt))
    {
        for (int i = 0; i < kArtEdits; ++i)
            if (kTexte[nArt][i] != 0)
                SetItemTextFromString(kTextIds[i], kTexte[nArt][i]);
        SetItemTextFromString(IDC_FM_STIEL_GRUPPE, kStielGruppe[nArt]);
        SetItemTextFromString(IDC_FM_FUTTER_ART_1, kErsteFutterArt[nArt]);
    }
    const int nShow = nArt == kTuer ? SW_HIDE : SW_SHOW;
    for (int i = kErsteVerborgene; i < kArtEdits; ++i)
    {
        if (CWnd* pText = GetDlgItem(kTextIds[i]))
            pText->ShowWindow(nShow);
        m_Edits[static_cast<std::size_t>(i)].ShowEdit(nShow);
    }
    // Has to run before ValuesToControls, which overwrites the same controls, and with the old
    // m_nArt, since that decides which item each edit stands for.
    if (!m_bErstesMal)
        ControlsToValues(m_Werte[static_cast<std::size_t>(m_nArt)], m_nArt);
    m_bErstesMal = false;
    if (IstArt(nArt))
        ValuesToControls(m_Werte[static_cast<std::size_t>(nArt)], nArt);
    else
        for (int nId : kFutterArt.nIds)
            EnableItem(nId, FALSE);
    m_nArt = nArt;
}

void CPropertyFensterMakro::ValuesToControls(const CAuswechslungsWerte& werte, int nArt)
{
    for (int i = 0; i < kEdits; ++i)
        if (const int nItem = EditItem(i, nArt); nItem >= 0)
            BindNumberEdit(kEditIds[i], m_Edits[static_cast<std::size_t>(i)], werte.GetWert(nItem));
    for (const SRadios* pRadios : kRadios)
    {
        // A code without a button, such as -1, leaves the whole group unchecked.
        const int nCode = static_cast<int>(werte.GetWert(pRadios->nItem));
        for (std::size_t i = 0; i < pRadios->nIds.size(); ++i)
            SetCheck(pRadios->nIds[i], nCode == static_cast<int>(i) ? BST_CHECKED : BST_UNCHECKED);
    }
    // The stud's position buttons are not in kStielIds and stay usable for the roof window, where
    // SelectKind gives their group another title.
    const BOOL bStiel = nArt != kDachfenster;
    for (int nId : kStielIds)
        EnableItem(nId, bStiel);
    // Disabling an edit does not drop its number: ControlsToValues reads these edits on the roof
    // window tab too and puts back what was loaded.
    for (int i = kErsterStielEdit; i < kEdits; ++i)
        m_Edits[static_cast<std::size_t>(i)].EnableEdit(bStiel);
    const BOOL bFutterArt = bStiel && IstBauvorhabenArt2();
    for (int nId : kFutterArt.nIds)
        EnableItem(nId, bFutterArt);
}

void CPropertyFensterMakro::ControlsToValues(CAuswechslungsWerte& werte, int nArt)
{
    if (!IstArt(nArt))
        return;
    // Items the tab does not show are left as they are in the set; for a door, items 0 to 3 and 7
    // are never written here.
    for (int i = 0; i < kEdits; ++i)
        if (const int nItem = EditItem(i, nArt); nItem >= 0)
            werte.SetWert(nItem, GetNumberFromEdit(m_Edits[static_cast<std::size_t>(i)]));
    for (const SRadios* pRadios : kRadios)
    {
        // The first checked button wins. With none checked, -1 is stored, which ValuesToControls
        // turns back into an unchecked group.
        int nCode = -1;
        for (std::size_t i = 0; i < pRadios->nIds.size() && nCode < 0; ++i)
            if (IsChecked(pRadios->nIds[i]))
                nCode = static_cast<int>(i);
        werte.SetWert(pRadios->nItem, nCode);
    }
}

BOOL CPropertyFensterMakro::OnKillActive()
{
    // Only the tab on screen needs collecting, since SelectKind stored the others when they were
    // left. This fills the page's own sets, so a refusal by the base class leaves the settings
    // untouched.
    ControlsToValues(m_Werte[static_cast<std::size_t>(m_nArt)], m_nArt);
    if (!CPropTamrol::OnKillActive())
        return FALSE;
    m_Settings.SetTuermakro(m_Werte[kTuer]);
    m_Settings.SetWandfenstermakro(m_Werte[kWandfenster]);
    m_Settings.SetDachfenstermakro(m_Werte[kDachfenster]);
    m_Settings.WriteFenstermakros();
    return TRUE;
}
