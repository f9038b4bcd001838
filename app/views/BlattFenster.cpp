#include "app/views/BlattFenster.h"

#include "app/shell/BlattFrame.h"
#include "dialogs/openings/AuswechslungsPositionDialog.h"
#include "dialogs/openings/FensterMakroDialog.h"
#include "dialogs/openings/FensterMakroWahl.h"
#include "drawings/area/ArbeitsBereich.h"
#include "drawings/kinds/Zeichnung3D.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/computation/Teilung.h"
#include "model/computation/ZangenDienste.h"
#include "model/computation/object/GesamtBerechnung.h"
#include "model/openings/Auswechslung.h"
#include "model/openings/FensterMakro.h"
#include "model/openings/Stoerung.h"
#include "model/services/AenderungsVermerk.h"
#include "model/settings/GlobalSettings.h"
#include "model/settings/SettingFunctions.h"
#include "platform/ui/Messages.h"
#include "sheets/BefehlsFehler.h"
#include "sheets/tools/WZAuswahl.h"
#include "shell/start/ProgramFolders.h"
#include "sprache/common/ids/CommandIds.h"
#include "sprache/common/ids/OpeningIds.h"
#include "sprache/common/ids/ViewIds.h"
#include "sprache/common/ids/WindowSheetIds.h"
#include "values/target/ValueMap.h"

#include <cmath>
#include <memory>
#include <utility>

IMPLEMENT_DYNCREATE(CBlattFenster, CArbeitsBlatt)

BEGIN_MESSAGE_MAP(CBlattFenster, CArbeitsBlatt)
ON_COMMAND(ID_DACHFENSTERMAKRO_NEU, &CBlattFenster::OnDachfensterMakroNeu)
ON_COMMAND(ID_DACHFENSTERMAKRO_BEARBEITEN, &CBlattFenster::OnDachfensterMakroBearbeiten)
ON_COMMAND(ID_DACHFENSTERMAKRO_POSITIONIEREN, &CBlattFenster::OnDachfensterMakroPositionieren)
ON_COMMAND(ID_DACHFENSTERMAKRO_PUNKT, &CBlattFenster::OnDachfensterMakroPunkt)
END_MESSAGE_MAP()

namespace
{
// The building lies on the page 25 mm in from its edges, the right one leaving room for the legend.
constexpr double kLinks = 0.025;
constexpr double kUnten = 0.025;
constexpr double kRechts = -0.099;
constexpr double kOben = -0.025;
constexpr int kBereichsId = 211;
constexpr DWORD kBereichsFlags = 0xC0402;
// The layers of roof planes, walls and openings that the area shows pickable.
constexpr int kWahlLayer[] = {12, 38, 39, 33, 10};
constexpr DWORD kWahlLayerBits = 0x10001;
constexpr int kDachflaechenLayer = 12;
// A skylight goes where the user clicks on its plane until the user chooses to snap.
constexpr int kFangFrei = 1;

// The kinds of roof planes a skylight goes on, in the order the pick offers them.
constexpr int kDachfensterArten[] = {CTraegerFlaeche::kArtDachArt3, CTraegerFlaeche::kArtDach,
                                     CTraegerFlaeche::kArtAufschiebling, CTraegerFlaeche::kArtFolgeflaeche};

// The obstruction's height measured along the slope.
constexpr int kHoeheAufDerSchraege = 0;

// The roof windows' default values an opening takes over beside the sizes of its trimmers and
// fillers, by the items that edit them and their places in the record.
constexpr std::pair<UINT, int> kDachfensterWerte[] = {{IDV_WECHSEL_ABSTAND_UNTEN, 2},
                                                      {IDV_WECHSEL_ABSTAND_OBEN, 6},
                                                      {IDV_FUELLHOLZ_WAHL, 9},
                                                      {IDV_FUELLHOLZ_ABSTAND_LINKS, 12}};
constexpr int kWechselBreite = 4, kWechselStaerke = 5, kFuellholzBreite = 10, kFuellholzStaerke = 11,
              kFuellholzAbstand = 12;

// A roof window's trimmers take both their sizes from the upper trimmer's fields, its fillers from
// the fillers'.
void UebernimmDachfensterWerte(CAuswechslung& oeffnung, const CAuswechslungsWerte& werte)
{
    oeffnung.SetzeHolzmasse(werte.GetWert(kWechselBreite), werte.GetWert(kWechselStaerke),
                            werte.GetWert(kWechselBreite), werte.GetWert(kWechselStaerke),
                            werte.GetWert(kFuellholzBreite), werte.GetWert(kFuellholzStaerke),
                            werte.GetWert(kFuellholzBreite), werte.GetWert(kFuellholzStaerke));
    oeffnung.SetFuellholzAbstandRechts(werte.GetWert(kFuellholzAbstand));
    oeffnung.CreateValueMap();
    if (const CValueMap* pWerte = oeffnung.GetValueMap())
        for (const auto& [nId, nFeld] : kDachfensterWerte)
            if (const int i = pWerte->FindId(static_cast<int>(nId)); i >= 0)
            {
                CBasisWert* pWert = pWerte->GetValue(i);
                if (auto* pLaenge = dynamic_cast<Double*>(pWert))
                    *pLaenge = Double(werte.GetWert(nFeld));
                else if (auto* pZahl = dynamic_cast<Int*>(pWert))
                    *pZahl = Int(static_cast<int>(werte.GetWert(nFeld)));
            }
    oeffnung.DeleteValueMap();
}

bool HatWandflaechen()
{
    const CTraegerMultiPlane* pTraeger = GetTraegerMultiPlane();
    if (!pTraeger)
        return false;
    for (int i = 0; i < pTraeger->GetAnzahlFlaechen(); ++i)
        if (const CTraegerFlaeche* pFlaeche = pTraeger->GetFlaeche(i);
            pFlaeche && pFlaeche->GetArt() == CTraegerFlaeche::kArtWand)
            return true;
    return false;
}
} // namespace

CBlattFenster::CBlattFenster() : m_pGebaeude(new CZeichnung3D)
{
    RemoveAlleBereiche();
    auto pBereich = std::make_unique<CArbeitsBereich>(kBereichsId, this, kLinks, kUnten, kRechts, kOben, 0.0,
                                                      0.0, 0, kBereichsFlags);
    pBereich->SetZeichnung(m_pGebaeude);
    for (const int nLayer : kWahlLayer)
        pBereich->SetLayerFlag(nLayer, kWahlLayerBits);
    pBereich->SetFangModus(kFangFrei);
    AddBereich(std::move(pBereich));
}

CBlattFenster::~CBlattFenster()
{
    // The area points at the drawing: it goes first.
    RemoveAlleBereiche();
}

void CBlattFenster::OnInitialUpdate()
{
    CArbeitsBlatt::OnInitialUpdate();
    // The building follows the storeys shown in the bar.
    FuelleGeschossBar(1, nullptr);
    SetAnsicht(kAnsichtGebaeude);
}

void CBlattFenster::SetAnsicht(int nAnsicht)
{
    CArbeitsBlatt::SetAnsicht(nAnsicht);
    if (CArbeitsBereich* pBereich = GetBereich(kBereichGebaeude))
        pBereich->SetAktiv(TRUE);
    if (auto* pRahmen = dynamic_cast<CBlattFrame*>(GetParentFrame()))
        pRahmen->CreateDynaMenu(HatWandflaechen() ? IDR_FENSTER_MENU : IDR_FENSTER_DACH_MENU);
    OnUpdate(nullptr, kHinweisNeuAufbau, nullptr);
}

BOOL CBlattFenster::IstFensterBereich(const CZeichenBereich* pBereich) const
{
    if (!pBereich)
        return FALSE;
    for (int i = 0; i < GetBereichAnzahl(); ++i)
        if (static_cast<const CZeichenBereich*>(GetBereich(i)) == pBereich)
            return TRUE;
    return FALSE;
}

std::vector<CTraegerFlaeche*> CBlattFenster::DachfensterFlaechen()
{
    std::vector<CTraegerFlaeche*> flaechen;
    const CTraegerMultiPlane* pTraeger = GetTraegerMultiPlane();
    if (!pTraeger)
        return flaechen;
    for (const int nArt : kDachfensterArten)
        for (int i = 0; i < pTraeger->GetAnzahlFlaechen(); ++i)
            if (CTraegerFlaeche* pFlaeche = pTraeger->GetFlaeche(i);
                pFlaeche && pFlaeche->GetArt() == nArt && !pFlaeche->IsGaupenSonderflaeche())
                flaechen.push_back(pFlaeche);
    return flaechen;
}

double CBlattFenster::BerechneMakroPosition(const CTraegerFlaeche& flaeche, const CPunkt2D& punkt,
                                            double dBreite, double dAbstand, int nBezug)
{
    const double dAnfang = flaeche.GetLaengsKoordinate(CPunkt(punkt.x, punkt.y, 0.0)) + dAbstand;
    switch (nBezug)
    {
    case CDlgAuswechsPos::kMitte:
        return dAnfang - dBreite * 0.5;
    case CDlgAuswechsPos::kRechts:
        return dAnfang - dBreite;
    default:
        return dAnfang;
    }
}

// ---- the commands

void CBlattFenster::ResetAuswahl()
{
    // A pick ended by the reset ran to no end: its step does not run.
    const BOOL bWiederholen = m_bWiederholen;
    m_bWiederholen = FALSE;
    KillAlleWerkzeuge();
    m_bWiederholen = bWiederholen;
    m_GewaehlteFlaechen.clear();
}

void CBlattFenster::OnDachfensterMakroNeu()
{
    try
    {
        m_bWiederholen = FALSE;
        ResetAuswahl();
        m_pFensterMakro = new CFensterMakro(Double(0.0), Double(0.0), Double(0.0), 0.0, 0);
        BearbeiteDachfensterMakro(TRUE);
    }
    catch (...)
    {
        MeldeBefehlsFehler("Fehler in CBlattFenster::OnDachfensterMakroNeu");
    }
}

void CBlattFenster::OnDachfensterMakroBearbeiten()
{
    try
    {
        m_bWiederholen = FALSE;
        ResetAuswahl();
        WaehleDachfensterMakro();
        BearbeiteDachfensterMakro(FALSE);
    }
    catch (...)
    {
        MeldeBefehlsFehler("Fehler in CBlattFenster::OnDachfensterMakroBearbeiten");
    }
}

void CBlattFenster::OnDachfensterMakroPositionieren()
{
    try
    {
        m_bWiederholen = FALSE;
        ResetAuswahl();
        m_pFlaeche = nullptr;
        if (!WaehleDachfensterMakro())
            return;
        SetAnsicht(kAnsichtGebaeude);
        CArbeitsBereich* pBereich = GetBereich(kBereichGebaeude);
        pBereich->SetLayerFlag(kDachflaechenLayer, kWahlLayerBits);
        const WORD prompt = ID_WECHSEL_DACHFLAECHE;
        const WORD cursor = IDC_AUSWAHL_FLAECHE;
        CRefPointer<CWZFlaechenAuswahl<CTraegerFlaeche>> pWahl(new CWZFlaechenAuswahl<CTraegerFlaeche>(
            ID_DACHFENSTERMAKRO_POSITIONIEREN, this, pBereich, this, 1, 1, &prompt, &cursor, 1, 2, TRUE));
        for (CTraegerFlaeche* pFlaeche : DachfensterFlaechen())
            pWahl->AddFlaecheMitStift(pFlaeche, pFlaeche, kWahlStift, FALSE, FALSE);
        pWahl->Start();
    }
    catch (...)
    {
        MeldeBefehlsFehler("Fehler in CBlattFenster::OnDachfensterMakroPositionieren");
    }
}

void CBlattFenster::OnDachfensterMakroPunkt()
{
    try
    {
        ResetAuswahl();
        if (m_pFensterMakro && m_pFlaeche)
            // Anywhere on the plane, or where the area's catch mode snaps.
            StartPunktWahl(ID_DACHFENSTERMAKRO_PUNKT, 1,
                           CWZGOAuswahlBase::kPunktModus | CWZGOAuswahlBase::kFreierPunkt, nullptr);
    }
    catch (...)
    {
        MeldeBefehlsFehler("Fehler in CBlattFenster::OnDachfensterMakroPunkt");
    }
}

// ---- the picks

void CBlattFenster::DTCB_OnEnd(const CWZBase& tool)
{
    m_bWiederholen = TRUE;
    switch (tool.GetToolID())
    {
    case ID_DACHFENSTERMAKRO_PUNKT:
        // Without a point no opening is placed.
        if (const CRefPointer<CObjPunkt> pPunkt = tool.GetPunkt())
            m_Punkt = CPunkt2D(pPunkt->x, pPunkt->y);
        else
            m_bWiederholen = FALSE;
        break;
    case ID_DACHFENSTERMAKRO_POSITIONIEREN:
        m_GewaehlteFlaechen.clear();
        if (auto* pWahl = dynamic_cast<const CWZFlaechenAuswahl<CTraegerFlaeche>*>(&tool))
            for (CTraegerFlaeche* pFlaeche :
                 const_cast<CWZFlaechenAuswahl<CTraegerFlaeche>*>(pWahl)->GetAuswahlObjekte())
                m_GewaehlteFlaechen.emplace_back(pFlaeche);
        break;
    default:
        break;
    }
}

int CBlattFenster::DTCB_OnCancel(const CWZBase& tool)
{
    m_bWiederholen = FALSE;
    m_GewaehlteFlaechen.clear();
    return CArbeitsBlatt::DTCB_OnCancel(tool);
}

void CBlattFenster::DTCB_OnKill(UINT nToolId, int /*nErgebnis*/)
{
    if (!m_bWiederholen)
        return;
    try
    {
        switch (nToolId)
        {
        case ID_DACHFENSTERMAKRO_POSITIONIEREN:
            if (m_pFensterMakro && !m_GewaehlteFlaechen.empty() && m_GewaehlteFlaechen.front())
            {
                m_pFlaeche = static_cast<CTraegerFlaeche*>(m_GewaehlteFlaechen.front());
                WiederholeBefehl(ID_DACHFENSTERMAKRO_PUNKT);
            }
            break;
        case ID_DACHFENSTERMAKRO_PUNKT:
            if (double dPosition = 0.0; FrageMakroPosition(dPosition))
            {
                SetzeFensterAusMakro(dPosition);
                AlleAnsichtenNeu();
                m_bWiederholen = TRUE;
                WiederholeBefehl(ID_DACHFENSTERMAKRO_PUNKT);
            }
            break;
        default:
            break;
        }
    }
    catch (...)
    {
        MeldeBefehlsFehler("Fehler in CBlattFenster::DTCB_OnKill");
    }
}

void CBlattFenster::WiederholeBefehl(UINT nBefehl)
{
    if (m_bWiederholen && GetSafeHwnd())
        PostMessage(WM_COMMAND, nBefehl, 0);
}

// ---- the macros

CFensterMakro* CBlattFenster::WaehleDachfensterMakro()
{
    CFensterMakroVorschauDialog dialog(0, this);
    m_pFensterMakro = dialog.DoModal() == IDOK ? dialog.GetFensterMakro() : nullptr;
    return m_pFensterMakro;
}

void CBlattFenster::BearbeiteDachfensterMakro(BOOL bNeu)
{
    const CRefPointer<CFensterMakro> pMakro = m_pFensterMakro;
    m_pFensterMakro = nullptr;
    if (!pMakro)
        return;
    CDachFensterMakroDialog dialog(*pMakro, bNeu, this);
    if (dialog.DoModal() != IDOK)
        return;
    CString strPfad;
    pMakro->SpeichernUnter(strPfad, IDS_DACHFENSTERMAKRO_SPEICHERN, IDS_FENSTERMAKRO_NICHT_GESPEICHERT,
                           CMakro::kFilterFenster, GetPfad(PFAD_FENSTER, TRUE));
}

bool CBlattFenster::FrageMakroPosition(double& dPosition)
{
    if (!m_pFensterMakro || !m_pFlaeche)
        return false;
    CFensterMakro& makro = *m_pFensterMakro;
    CDlgAuswechsPos dialog(FALSE, TRUE, this);
    dialog.m_nBezug = m_nBezug;
    dialog.m_Abstand = Double(m_dAbstand);
    dialog.m_Hoehe = makro.m_Hoehe;
    if (dialog.DoModal() != IDOK)
        return false;
    makro.SetMasse(makro.m_Breite, makro.m_Laenge, dialog.m_Hoehe);
    m_nBezug = dialog.m_nBezug;
    m_dAbstand = dialog.m_Abstand.m_Value;
    dPosition = BerechneMakroPosition(*m_pFlaeche, m_Punkt, makro.m_Breite.m_Value, m_dAbstand, m_nBezug);
    return true;
}

// ---- the opening

void CBlattFenster::SetzeFensterAusMakro(double dPosition)
{
    const CFensterMakro& makro = *m_pFensterMakro;
    CTraegerFlaeche& flaeche = *m_pFlaeche;
    // The hole's lower edge lies the macro's length down the slope from its upper edge, which
    // stands the macro's height above the storey; its plan distance up the slope from the plane's
    // reference point follows from that height.
    const double dLaenge = makro.m_Laenge.m_Value;
    const double dNeigung = flaeche.GetNeigung();
    const double z = CZangenDienste::Get().GetAktivesGeschossHoehe() + makro.m_Hoehe.m_Value -
                     dLaenge * std::sin(dNeigung);
    const double dTangens = std::tan(dNeigung);
    const double y = std::fabs(dTangens) > GeoEps() ? (z - flaeche.GetBezugspunkt().z) / dTangens : 0.0;

    const CRefPointer<CAuswechslung> pOeffnung(new CAuswechslung(&flaeche, TRUE));
    pOeffnung->GetStoerung()->SetMasse(CPunkt(dPosition, y, z), makro.m_Breite.m_Value, dLaenge,
                                       kHoeheAufDerSchraege, &flaeche);
    CAuswechslungsWerte werte;
    if (const CGlobalSettings* pEinstellungen = GetGlobalSettings())
        pEinstellungen->GetDachfenstermakro(werte);
    UebernimmDachfensterWerte(*pOeffnung, werte);

    if (CGesamtBerechnung* pBerechnung = GetGesamtBerechnung())
        pBerechnung->SetBerechnen(CTeilung::FindeTeilung(&flaeche), 1);
    BerechneProjekt();
    VermerkeAenderung(SAenderungsVermerk::kHoelzer);
}
