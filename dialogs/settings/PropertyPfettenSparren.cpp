#include "dialogs/settings/PropertyPfettenSparren.h"

#include "dialogs/general/DialogFrame.h"
#include "dialogs/settings/DataChangedParam.h"
#include "model/settings/GlobalSettings.h"
#include "platform/ui/DataExchange.h"
#include "sprache/common/ids/SettingsIds.h"

const std::array<CPropertyPfettenSparren::SWert, 8> CPropertyPfettenSparren::kWerte = {{
    {IDC_PS_AW_AUSSEN, &CGlobalSettings::m_FSWAND_AWaussen, 0x1},
    {IDC_PS_AW_INNEN, &CGlobalSettings::m_FSWAND_AWinnen, 0x4},
    {IDC_PS_IW_LINKS, &CGlobalSettings::m_FSWAND_IWlinks, 0x10},
    {IDC_PS_IW_RECHTS, &CGlobalSettings::m_FSWAND_IWrechts, 0x40},
    {IDC_PS_ORTGANG, &CGlobalSettings::m_FSWAND_AbstandOrtgangsparren, 0x100},
    {IDC_PS_GRATE, &CGlobalSettings::m_PfettenAnGraten, 0x400},
    {IDC_PS_KEHLEN, &CGlobalSettings::m_PfettenAnKehlen, 0x1000},
    {IDC_PS_GIEBEL, &CGlobalSettings::m_PfettenAnGiebeln, 0x4000},
}};

const std::array<CPropertyPfettenSparren::SSchalter, 7> CPropertyPfettenSparren::kSchalter = {{
    {IDC_PS_AW_AUSSEN_EIN, CGlobalSettings::kFSWAND_AWaussen_einbauen, nullptr, 0x2},
    {IDC_PS_AW_INNEN_EIN, CGlobalSettings::kFSWAND_AWinnen_einbauen, nullptr, 0x8},
    {IDC_PS_IW_LINKS_EIN, CGlobalSettings::kFSWAND_IWlinks_einbauen, nullptr, 0x20},
    {IDC_PS_IW_RECHTS_EIN, CGlobalSettings::kFSWAND_IWrechts_einbauen, nullptr, 0x80},
    {IDC_PS_ORTGANG_EIN, 0, &CGlobalSettings::m_OrtgangSparrenSchalter, 0x200},
    {IDC_PS_GRATE_EIN, 0, &CGlobalSettings::m_PfettenAnGrateVerlaengern, 0x800},
    {IDC_PS_KEHLEN_EIN, 0, &CGlobalSettings::m_PfettenAnKehlenVerlaengern, 0x2000},
}};

BEGIN_MESSAGE_MAP(CPropertyPfettenSparren, CPropTamrol)
ON_COMMAND_RANGE(IDC_PS_BEZUG_UEBERSTAND, IDC_PS_BEZUG_KEINE, &CPropertyPfettenSparren::OnBezug)
END_MESSAGE_MAP()

CPropertyPfettenSparren::CPropertyPfettenSparren(CGlobalSettings& settings)
    : CPropTamrol(IDD_PROP_PFETTEN_SPARREN), m_Settings(settings),
      m_nBezug(settings.m_PfettenAnGiebelSchalter)
{
    for (std::size_t i = 0; i < kWerte.size(); ++i)
        m_Werte[i] = settings.*kWerte[i].pMember;
    for (std::size_t i = 0; i < kSchalter.size(); ++i)
        m_Schalter[i] = SchalterIn(kSchalter[i]) ? 1 : 0;
}

bool CPropertyPfettenSparren::SchalterIn(const SSchalter& schalter) const
{
    return schalter.pFlag ? m_Settings.*schalter.pFlag != 0 : m_Settings.IsFSWANDFlag(schalter.nApplyBit);
}

void CPropertyPfettenSparren::DoDataExchange(CDataExchange* pDX)
{
    CPropTamrol::DoDataExchange(pDX);
    for (std::size_t i = 0; i < kSchalter.size(); ++i)
        DDX_Check(pDX, kSchalter[i].nId, m_Schalter[i]);
    if (!pDX->m_bSaveAndValidate)
    {
        if (m_nBezug >= 0 && m_nBezug <= kKeineAnpassung)
            CheckRadioButton(IDC_PS_BEZUG_UEBERSTAND, IDC_PS_BEZUG_KEINE, IDC_PS_BEZUG_UEBERSTAND + m_nBezug);
        return;
    }
    // Read back from the first three buttons; with none of them checked there is no adjustment.
    m_nBezug = kKeineAnpassung;
    for (int i = 0; i < kKeineAnpassung; ++i)
        if (IsDlgButtonChecked(IDC_PS_BEZUG_UEBERSTAND + i))
        {
            m_nBezug = i;
            break;
        }
}

BOOL CPropertyPfettenSparren::OnInitDialog()
{
    CPropTamrol::OnInitDialog();
    for (std::size_t i = 0; i < kWerte.size(); ++i)
        BindNumberEdit(kWerte[i].nId, m_Edits[i], m_Werte[i]);
    return TRUE;
}

void CPropertyPfettenSparren::OnBezug(UINT nId)
{
    m_nBezug = static_cast<int>(nId) - IDC_PS_BEZUG_UEBERSTAND;
}

BOOL CPropertyPfettenSparren::OnKillActive()
{
    for (std::size_t i = 0; i < kWerte.size(); ++i)
        m_Werte[i] = GetNumberFromEdit(m_Edits[i]);
    if (!CPropTamrol::OnKillActive())
        return FALSE;
    int nMask = CDataChangedParam::IfChanged(m_nBezug, m_Settings.m_PfettenAnGiebelSchalter, kMaskBezug);
    for (std::size_t i = 0; i < kWerte.size(); ++i)
    {
        nMask |= CDataChangedParam::IfChanged(m_Werte[i], m_Settings.*kWerte[i].pMember, kWerte[i].nMask);
        m_Settings.*kWerte[i].pMember = m_Werte[i];
    }
    for (std::size_t i = 0; i < kSchalter.size(); ++i)
    {
        const SSchalter& schalter = kSchalter[i];
        nMask |= CDataChangedParam::IfChanged(m_Schalter[i] != 0, SchalterIn(schalter), schalter.nMask);
        if (schalter.pFlag)
            m_Settings.*schalter.pFlag = m_Schalter[i];
        else
            m_Settings.SetFSWANDFlag(schalter.nApplyBit, m_Schalter[i] != 0);
    }
    m_Settings.m_PfettenAnGiebelSchalter = m_nBezug;
    m_Settings.WriteFSWAND();
    if (nMask != 0)
    {
        CDataChangedParam param(nMask);
        CDialogFrame::Get().UpdateAktivesBlatt(kHint, &param);
    }
    return TRUE;
}
