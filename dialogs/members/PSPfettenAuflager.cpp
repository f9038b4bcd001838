/*
 * Edits a CPfettenAuflager in a property sheet of four pages. DoModal copies the values into the
 * pages, runs the sheet and copies them back only after OK. In between, radio choices travel
 * through DoDataExchange, while the number fields are read and checked when their page is left.
 * The mode, fixed at construction, selects titles, pictures and help ids for purlin or beam.
 */
#include "dialogs/members/PSPfettenAuflager.h"

#include "dialogs/general/MessageBoxes.h"
#include "model/computation/PfettenAuflager.h"
#include "platform/ui/DataExchange.h"
#include "sprache/common/ids/MemberKindIds.h"
#include "sprache/common/ids/PfettenAuflagerIds.h"

namespace
{
// The three tables run in parallel: entry i is the control and the picture of type i + 1. A
// further type needs an entry in each, as OnInitDialog walks them by the size of m_Bilder.
constexpr int kBilder[] = {IDC_AUFLAGER_BILD1, IDC_AUFLAGER_BILD2, IDC_AUFLAGER_BILD3,
                           IDC_AUFLAGER_BILD4, IDC_AUFLAGER_BILD5, IDC_AUFLAGER_BILD6};
constexpr UINT kPfettenBilder[] = {IDB_PFETTENAUFLAGER_TYP1, IDB_PFETTENAUFLAGER_TYP2,
                                   IDB_PFETTENAUFLAGER_TYP3, IDB_PFETTENAUFLAGER_TYP4,
                                   IDB_PFETTENAUFLAGER_TYP5, IDB_PFETTENAUFLAGER_TYP6};
constexpr UINT kBalkenBilder[] = {IDB_BALKENAUFLAGER_TYP1, IDB_BALKENAUFLAGER_TYP2, IDB_BALKENAUFLAGER_TYP3,
                                  IDB_BALKENAUFLAGER_TYP4, IDB_BALKENAUFLAGER_TYP5, IDB_BALKENAUFLAGER_TYP6};

bool IstBalken(int nModus)
{
    // Every mode other than kPfette is treated as a beam.
    return nModus != CPfettenAuflager::kPfette;
}

// A length edit's value keeps its state and unit; a field left empty is 0.
Double GelesenerWert(CDblEdit& edit)
{
    Double wert;
    edit.GetWert(&wert);
    return wert;
}

Int GelesenerWert(CIntEdit& edit)
{
    Int wert;
    edit.GetWert(&wert);
    return wert;
}

// A page with a negative number is kept, the user told.
BOOL VerlasseSeite(bool bGueltig)
{
    if (!bGueltig)
        TamrolMessageBoxId(IDS_AUFLAGER_NEGATIV, MB_OK | MB_ICONEXCLAMATION, 0);
    return bGueltig ? TRUE : FALSE;
}
} // namespace

// Zero is allowed, so an empty field passes: 0, 0.0, 0.0 is valid, while a count of -1 is refused.
bool AuflagerWerteGueltig(const Int& anzahl, const Double& staerke, const Double& breite)
{
    return anzahl.m_Value >= 0 && staerke.m_Value >= 0.0 && breite.m_Value >= 0.0;
}

// ---- the type page

CPPPfettenAuflagerArt::CPPPfettenAuflagerArt(int nModus)
    : CPropTamrol(IDD_AUFLAGER_ART, IDS_AUFLAGER_TYP), m_nModus(nModus)
{
    // For a purlin the help id stays as the base class set it.
    if (IstBalken(nModus))
        m_nIDHelp = IDH_BALKENAUFLAGER_ART;
}

BOOL CPPPfettenAuflagerArt::OnInitDialog()
{
    CPropTamrol::OnInitDialog();
    const UINT* pBilder = IstBalken(m_nModus) ? kBalkenBilder : kPfettenBilder;
    for (std::size_t i = 0; i < m_Bilder.size(); ++i)
    {
        // Subclassing needs the page's controls, which exist only once the page window has been
        // created; that is why this is not done in the constructor.
        m_Bilder[i].SubclassDlgItem(kBilder[i], this);
        m_Bilder[i].SetBild(pBilder[i]);
    }
    return TRUE;
}

void CPPPfettenAuflagerArt::DoDataExchange(CDataExchange* pDX)
{
    CPropTamrol::DoDataExchange(pDX);
    // The number is the zero-based place in the radio group: 2 means the third button, and -1
    // means none is chosen.
    DDX_Radio(pDX, IDC_AUFLAGER_TYP1, m_nTyp);
}

// ---- the studs page

CPPPfettenAuflagerPfosten::CPPPfettenAuflagerPfosten(int nModus)
    : CPropTamrol(IDD_AUFLAGER_PFOSTEN, IDS_KIND_STUD), m_Anzahl(1), m_Breite(0.0), m_Ueberstand(0.0)
{
    if (IstBalken(nModus))
        m_nIDHelp = IDH_BALKENAUFLAGER_PFOSTEN;
}

BOOL CPPPfettenAuflagerPfosten::OnInitDialog()
{
    CPropTamrol::OnInitDialog();
    m_AnzahlEdit.BindIntEdit(IDC_AUFLAGER_ANZAHL, this, m_Anzahl, nullptr);
    m_BreiteEdit.AttachToDlgItem(IDC_AUFLAGER_STAERKE, this, m_Breite, nullptr);
    m_UeberstandEdit.AttachToDlgItem(IDC_AUFLAGER_BREITE, this, m_Ueberstand, nullptr);
    return TRUE;
}

void CPPPfettenAuflagerPfosten::DoDataExchange(CDataExchange* pDX)
{
    CPropTamrol::DoDataExchange(pDX);
    DDX_Radio(pDX, IDC_AUFLAGER_MITTIG, m_nLage);
}

// Called when the user changes page and also on OK, so the active page cannot skip the check. A
// page never opened keeps what Uebernimm gave it.
BOOL CPPPfettenAuflagerPfosten::OnKillActive()
{
    if (!CPropTamrol::OnKillActive())
        return FALSE;
    // Read into locals first: the members change only when all three are valid, so a refused page
    // leaves them untouched.
    const Int anzahl = GelesenerWert(m_AnzahlEdit);
    const Double breite = GelesenerWert(m_BreiteEdit);
    const Double ueberstand = GelesenerWert(m_UeberstandEdit);
    if (!VerlasseSeite(AuflagerWerteGueltig(anzahl, breite, ueberstand)))
        return FALSE;
    m_Anzahl = anzahl;
    m_Breite = breite;
    m_Ueberstand = ueberstand;
    return TRUE;
}

// ---- the nogs page

CPPPfettenAuflagerRiegel::CPPPfettenAuflagerRiegel(int nModus)
    : CPropTamrol(IDD_AUFLAGER_RIEGEL, IDS_KIND_NOG), m_Anzahl(1), m_Staerke(0.06)
{
    if (IstBalken(nModus))
        m_nIDHelp = IDH_BALKENAUFLAGER_RIEGEL;
}

BOOL CPPPfettenAuflagerRiegel::OnInitDialog()
{
    CPropTamrol::OnInitDialog();
    m_AnzahlEdit.BindIntEdit(IDC_AUFLAGER_ANZAHL, this, m_Anzahl, nullptr);
    m_StaerkeEdit.AttachToDlgItem(IDC_AUFLAGER_STAERKE, this, m_Staerke, nullptr);
    return TRUE;
}

BOOL CPPPfettenAuflagerRiegel::OnKillActive()
{
    if (!CPropTamrol::OnKillActive())
        return FALSE;
    const Int anzahl = GelesenerWert(m_AnzahlEdit);
    const Double staerke = GelesenerWert(m_StaerkeEdit);
    // The nogs have no third number; the constant 0.0 fills its place and passes the test.
    if (!VerlasseSeite(AuflagerWerteGueltig(anzahl, staerke, Double(0.0))))
        return FALSE;
    m_Anzahl = anzahl;
    m_Staerke = staerke;
    return TRUE;
}

// ---- the head-plate page

CPPPfettenAuflagerRaehm::CPPPfettenAuflagerRaehm(int nModus)
    : CPropTamrol(IDD_AUFLAGER_RAEHM, IstBalken(nModus) ? IDS_AUFLAGER_RAEHM : IDS_AUFLAGER_SCHRAEGES_RAEHM)
{
    if (IstBalken(nModus))
        m_nIDHelp = IDH_BALKENAUFLAGER_RAEHM;
}

void CPPPfettenAuflagerRaehm::DoDataExchange(CDataExchange* pDX)
{
    CPropTamrol::DoDataExchange(pDX);
    // Here 0 means the first button of the group, IDC_AUFLAGER_SCHNITT_JA, not a "no".
    DDX_Radio(pDX, IDC_AUFLAGER_SCHNITT_JA, m_nSchnitt);
}

// ---- the sheet

CPSPfettenAuflager::CPSPfettenAuflager(CPfettenAuflager& auflager, CWnd* pParent)
    : CPropertySheet(IstBalken(auflager.m_Modus.m_Value) ? IDS_BALKENAUFLAGER_TITEL
                                                         : IDS_PFETTENAUFLAGER_TITEL,
                     pParent),
      m_Auflager(auflager), m_Art(auflager.m_Modus.m_Value), m_Pfosten(auflager.m_Modus.m_Value),
      m_Riegel(auflager.m_Modus.m_Value), m_Raehm(auflager.m_Modus.m_Value)
{
    // No Apply button, because values return only after the sheet has closed with OK.
    m_psh.dwFlags |= PSH_NOAPPLYNOW;
    // The sheet keeps pointers to the pages, which are its own members and so live as long as it
    // does.
    AddPage(&m_Art);
    AddPage(&m_Pfosten);
    AddPage(&m_Riegel);
    AddPage(&m_Raehm);
}

INT_PTR CPSPfettenAuflager::DoModal()
{
    Uebernimm();
    const INT_PTR nErgebnis = CPropertySheet::DoModal();
    // Any other result leaves m_Auflager as it was; the pages' changed values are overwritten by
    // Uebernimm at the next DoModal.
    if (nErgebnis == IDOK)
        GibZurueck();
    return nErgebnis;
}

void CPSPfettenAuflager::Uebernimm()
{
    m_Art.m_nTyp = m_Auflager.m_Typ.m_Value;
    m_Pfosten.m_nLage = m_Auflager.m_PfostenLage.m_Value;
    m_Pfosten.m_Anzahl = m_Auflager.m_PfostenAnzahl;
    m_Pfosten.m_Breite = m_Auflager.m_PfostenBreite;
    m_Pfosten.m_Ueberstand = m_Auflager.m_Ueberstand;
    m_Riegel.m_Anzahl = m_Auflager.m_RiegelAnzahl;
    m_Riegel.m_Staerke = m_Auflager.m_RiegelStaerke;
    m_Raehm.m_nSchnitt = m_Auflager.m_Kopfschnitt.m_Value;
}

// The mirror of Uebernimm: a new value needs a line in both, or its edit is lost on OK. The mode
// is not written back, as no page changes it.
void CPSPfettenAuflager::GibZurueck()
{
    m_Auflager.m_Typ = Int(m_Art.m_nTyp);
    m_Auflager.m_PfostenLage.m_Value = m_Pfosten.m_nLage;
    m_Auflager.m_PfostenAnzahl = m_Pfosten.m_Anzahl;
    m_Auflager.m_PfostenBreite = m_Pfosten.m_Breite;
    m_Auflager.m_Ueberstand = m_Pfosten.m_Ueberstand;
    m_Auflager.m_RiegelAnzahl = m_Riegel.m_Anzahl;
    m_Auflager.m_RiegelStaerke = m_Riegel.m_Staerke;
    m_Auflager.m_Kopfschnitt = Int(m_Raehm.m_nSchnitt);
}
