#include "dialogs/settings/PropertyPfade.h"

#include "dialogs/general/DialogFrame.h"
#include "dialogs/handmade/DlgTree.h"
#include "platform/base/MessageBox.h"
#include "platform/base/Path.h"
#include "platform/base/Profile.h"
#include "platform/ui/Controls.h"
#include "sprache/common/ids/SettingsIds.h"
#include "values/text/LanguageStrings.h"
#include "values/text/TextUtils.h"

namespace
{
constexpr int kProgramFolder = 0;
constexpr int kDataFolder = 1;

// Two folders are the same when their full, resolved paths are, whatever the spelling.
bool SameFolder(const CString& a, const CString& b)
{
    return !a.IsEmpty() && !b.IsEmpty() &&
           AfxFullPath(AfxResolvePath(a + "\\")) == AfxFullPath(AfxResolvePath(b + "\\"));
}

void Tell(UINT nTextId, const CString& folder)
{
    CString text;
    text.Format(LoadLanguageString(nTextId), static_cast<LPCTSTR>(folder));
    AfxMessageBox(text, MB_OK | MB_ICONINFORMATION);
}
} // namespace

const std::array<CPropertyPfade::SZeile, 13> CPropertyPfade::kZeilen = {{
    {IDS_PFAD_USER_DATEN, 10, "UserDaten"},
    {IDS_PFAD_GAUPEN, 6, "Gaupen"},
    {IDS_PFAD_PROFILIERUNGEN, 3, "Profilierungen"},
    {IDS_PFAD_FENSTERMAKROS, 4, "Fenstermakros"},
    {IDS_PFAD_TUERMAKROS, 5, "Türmakros"},
    {IDS_PFAD_ECKMAKROS, 2, "Eckmakros"},
    {IDS_PFAD_SYMBOLE, 8, "Symbole"},
    {IDS_PFAD_GRAFIK_DATEN, 12, "GrafikDaten"},
    {IDS_PFAD_HWS_DATEN, 13, "HWSDaten"},
    {IDS_PFAD_QORVIN_DATEN, 14, "QorvinDaten"},
    {IDS_PFAD_DB_DATA, 7, "DB_DATA"},
    {IDS_PFAD_OPEN_IN, 15, "OpenIn"},
    {IDS_PFAD_TEXTUREN, 16, "Texturen"},
}};

BEGIN_MESSAGE_MAP(CPropertyPfade, CPropTamrol)
ON_BN_CLICKED(IDC_PFADE_SUCHEN, &CPropertyPfade::OnBrowse)
END_MESSAGE_MAP()

CPropertyPfade::CPropertyPfade()
    : CPropTamrol(IDD_PROP_PFADE),
      m_ProgramFolder(WithoutClosingBackslash(CDialogFrame::Get().GetPfad(kProgramFolder, FALSE))),
      m_DataFolder(WithoutClosingBackslash(CDialogFrame::Get().GetPfad(kDataFolder, FALSE)))
{
}

BOOL CPropertyPfade::OnInitDialog()
{
    CPropTamrol::OnInitDialog();
    auto* pNamen = dynamic_cast<CListBox*>(GetDlgItem(IDC_PFADE_NAMEN));
    auto* pOrdner = dynamic_cast<CListBox*>(GetDlgItem(IDC_PFADE_ORDNER));
    if (!pNamen || !pOrdner)
        return TRUE;
    for (const SZeile& zeile : kZeilen)
    {
        pNamen->AddString(LoadLanguageString(zeile.nNameId));
        pOrdner->AddString(WithoutClosingBackslash(CDialogFrame::Get().GetPfad(zeile.nKind, FALSE)));
    }
    pOrdner->SetCurSel(0);
    return TRUE;
}

CString CPropertyPfade::ChooseFolder()
{
    CDlgTree tree(this, IDS_PFADE_WAEHLEN, CDlgTree::IDD, CDlgTree::kChooseFolder | CDlgTree::kChooseItem);
    tree.AddFolder("\\", "*.*", CDlgTree::kReadOnOpen, TRUE, TRUE, TRUE);
    return tree.DoModal() == IDOK ? tree.GetPfad() : CString();
}

void CPropertyPfade::OnBrowse()
{
    const auto* pOrdner = dynamic_cast<CListBox*>(GetDlgItem(IDC_PFADE_ORDNER));
    if (!pOrdner || pOrdner->GetCurSel() < 0)
        return;
    const CString folder = ChooseFolder();
    if (!folder.IsEmpty())
        TakeFolder(folder);
}

void CPropertyPfade::TakeFolder(CString folder)
{
    auto* pOrdner = dynamic_cast<CListBox*>(GetDlgItem(IDC_PFADE_ORDNER));
    const int nRow = pOrdner ? pOrdner->GetCurSel() : -1;
    if (nRow < 0 || nRow >= static_cast<int>(kZeilen.size()))
        return;
    // The folder keeps its spelling: this file system tells letter cases apart.
    folder = WithoutClosingBackslash(folder);
    if (!FolderExists(AfxResolvePath(folder + "\\")))
    {
        Tell(IDS_PFAD_NICHT_GEFUNDEN, folder);
        return;
    }
    if (SameFolder(folder, m_ProgramFolder) || SameFolder(folder, m_DataFolder))
    {
        Tell(IDS_PFAD_UNZULAESSIG, folder);
        return;
    }
    WritePrivateProfileString("Pfade", kZeilen[static_cast<std::size_t>(nRow)].pszKey, folder,
                              CDialogFrame::Get().GetPfad(kDataFolder, TRUE) + "Pfade.ini");
    pOrdner->DeleteString(static_cast<UINT>(nRow));
    pOrdner->InsertString(nRow, folder);
    pOrdner->SetCurSel(nRow);
}
