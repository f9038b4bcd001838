// The dialog of a following plane (mansard roof): entered by its roof arris or by its mansard
// purlin, with the pitch, overhang, obholz and purlin on four pages; each entry reconciles the
// chain, OK confirms the plane and the planes above it and hands the values to the sides edited
// together, Cancel deletes a plane never confirmed through the ground-plan input; and its
// information lines. Only a following plane answers here; every other kind keeps the dialog
// target's answers.
#include "model/roof/DachflaechenDialogTyp.h"
#include "sprache/common/ids/MemberKindIds.h"

#include "geometry/NumberFunctions.h"
#include "model/groundplan/GrundrissUmgebung.h"
#include "model/groundplan/HausGrund.h"
#include "model/roof/KonstruktionsDachflaechenDialogTyp.h"
#include "model/services/AenderungsVermerk.h"
#include "sprache/common/ids/CommandIds.h"
#include "sprache/common/ids/DialogIds.h"
#include "sprache/common/ids/GroundPlanIds.h"
#include "sprache/common/ids/HelpIds.h"
#include "sprache/common/ids/RoofIds.h"
#include "values/ValueSettings.h"
#include "values/numbers/NumberText.h"
#include "values/numbers/UnitText.h"
#include "values/numbers/Units.h"
#include "values/target/DialogPage.h"
#include "values/target/Eingabe.h"
#include "values/target/ValueMap.h"
#include "values/text/LanguageStrings.h"

#include <algorithm>
#include <iterator>

namespace
{
constexpr UINT kSeitenParameter[] = {IDH_FOLGEFLAECHE_NACH_KNICK, IDH_FOLGEFLAECHE_SEITE_MANSARD,
                                     IDH_FOLGEFLAECHE_SEITE_KNICK, IDH_FOLGEFLAECHE_SEITE_BALKEN};
constexpr int kSeiteName = 0, kSeitePfette = 1, kSeiteKnick = 2, kSeiteBalken = 3;

constexpr UINT kSeiten[4][4] = {
    {IDS_WERT_BEZEICHNUNG, IDS_WERT_EINGABE_ART},
    {IDS_WERT_PFETTE_HOEHE, IDS_WERT_PFETTE_ABSTAND, IDS_WERT_NEIGUNG, IDS_KIND_PURLIN},
    {IDS_WERT_KNICK_HOEHE, IDS_WERT_KNICK_MASS, IDS_WERT_NEIGUNG, IDS_KIND_PURLIN},
    {IDS_OBHOLZ_RECHTWINKLIG, IDS_WERT_OBHOLZ_VORPROFIL, IDS_WERT_PFETTENBREITE, IDS_WERT_PFETTENSTAERKE}};
constexpr UINT kSeitenTitel[] = {IDS_FOLGEFLAECHE, IDS_MANSARDPFETTE, IDS_DACHKNICK, IDS_FOLGEFLAECHE};

struct SNummer
{
    UINT nWert;
    int nSeite;
    UINT nNummer;
};
constexpr SNummer kNummern[] = {{IDS_KIND_PURLIN, 1, IDH_FOLGEFLAECHE_MANSARD_PFETTE},
                                {IDS_WERT_NEIGUNG, 1, IDH_FOLGEFLAECHE_MANSARD_NEIGUNG},
                                {IDS_WERT_PFETTE_HOEHE, 1, IDH_FOLGEFLAECHE_MANSARD_PFETTE_HOEHE},
                                {IDS_WERT_PFETTE_ABSTAND, 1, IDH_FOLGEFLAECHE_MANSARD_PFETTE_ABSTAND},
                                {IDS_KIND_PURLIN, 2, IDH_FOLGEFLAECHE_KNICK_PFETTE},
                                {IDS_WERT_NEIGUNG, 2, IDH_FOLGEFLAECHE_KNICK_NEIGUNG},
                                {IDS_OBHOLZ_RECHTWINKLIG, 3, IDH_FOLGEFLAECHE_OBHOLZ},
                                {IDS_WERT_PFETTENBREITE, 3, IDH_FOLGEFLAECHE_PFETTENBREITE},
                                {IDS_WERT_PFETTENSTAERKE, 3, IDH_FOLGEFLAECHE_PFETTENSTAERKE}};

// A line of the information: its label, its short code and its value.
struct SZeile
{
    UINT nLabel;
    UINT nKurz;
    UINT nWert;
};
constexpr SZeile kZeilenKnick[] = {
    {IDS_PROFIL_EAVES_HEIGHT_ROOF_ARRIS, IDS_PROFIL_KURZ_TAF, IDS_WERT_KNICK_HOEHE},
    {IDS_PROFIL_EAVES_MEASURE_ROOF_ARRIS, IDS_PROFIL_KURZ_GFF, IDS_WERT_KNICK_MASS}};
constexpr SZeile kZeilenPfette[] = {
    {IDS_PROFIL_HEIGHT_TOP_EDGE_WALL_PLATE, IDS_PROFIL_KURZ_H1, IDS_WERT_PFETTE_HOEHE},
    {IDS_PROFIL_WALL_PLATE_DISTANCE, IDS_PROFIL_KURZ_G1, IDS_WERT_PFETTE_ABSTAND}};
// "Perpendicular obholz" under the input's own id: the language string 1038 is the hand-made
// dialogs' "no tooltip" mark.
constexpr SZeile kZeilen[] = {
    {IDS_NEIGUNG, IDS_PROFIL_KURZ_N1, IDS_WERT_NEIGUNG},
    {IDS_PROFIL_HORIZONTAL_ROOF_OVERHANG, IDS_PROFIL_KURZ_UE, IDS_KIND_PURLIN},
    {IDS_OBHOLZ_RECHTWINKLIG, IDS_PROFIL_KURZ_DTH, IDS_OBHOLZ_RECHTWINKLIG},
    {IDS_PROFIL_OBHOLZ_PREVIOUS_PROFILE, IDS_PROFIL_KURZ_DT2, IDS_WERT_OBHOLZ_VORPROFIL},
    {IDS_PROFIL_PURLIN_WIDTH, IDS_PROFIL_KURZ_PFB, IDS_WERT_PFETTENBREITE},
    {IDS_PROFIL_PURLIN_STRENGTH, IDS_PROFIL_KURZ_PFS, IDS_WERT_PFETTENSTAERKE}};

constexpr double kEinGrad = kPi / 180.0;

// The label text of an input: its information line's, or its own id for the name and the mode.
UINT Label(UINT nWert)
{
    for (const auto* pZeilen : {&kZeilenKnick, &kZeilenPfette})
        for (const SZeile& zeile : *pZeilen)
            if (zeile.nWert == nWert)
                return zeile.nLabel;
    for (const SZeile& zeile : kZeilen)
        if (zeile.nWert == nWert)
            return zeile.nLabel;
    return nWert;
}

// A plane below this steep or this flat leaves the purlin input no arris to meet.
bool IstSteilOderFlach(double dNeigung)
{
    const double dSteil = 89.0 * kEinGrad;
    return (dNeigung < kEinGrad && !IsZero(dNeigung - kEinGrad)) ||
           (dNeigung > dSteil && !IsZero(dNeigung - dSteil));
}

void Schalte(CEingabe* pEingabe, bool bEin)
{
    if (!pEingabe)
        return;
    if (bEin)
        pEingabe->Enable();
    else
        pEingabe->Disable();
}
} // namespace

CString CDachflaechenDialogTyp::InfoWertText(const CBasisWert& wert)
{
    if (wert.IsWinkel())
        return DoubleToText(RadToDeg(static_cast<const Winkel&>(wert).m_Value), GetWinkelNachkomma()) +
               LoadLanguageString(IDS_NEIGUNG_GRAD);
    CString text;
    DoubleWertToDisplayText(text, wert, kFormatCurrent);
    return text + " " + GetEingabeEinheitText();
}

CDachflaechenDialogTyp* CDachflaechenDialogTyp::GetNaechsteFolgeflaeche() const
{
    const CKonstruktionsDachflaechenDialogTyp* pHaupt = GetFremdeHauptflaeche();
    return pHaupt && m_nIndex < pHaupt->GetFolgeflaechenAnzahl() ? pHaupt->GetFolgeflaeche(m_nIndex + 1)
                                                                 : nullptr;
}

void CDachflaechenDialogTyp::LiesPfettenwerte()
{
    if (!HatSparrenUndPfette())
        return;
    AktualisiereKette();
    ErzeugeTraegerFlaeche();
    CFlaechenPosition* pPosition = GetPfettenPosition();
    if (!pPosition)
        ThrowNullPointer();
    UebernimmPfettenwerte();
}

void CDachflaechenDialogTyp::ZeigeDialog()
{
    m_bEingabeFertig = FALSE;
    LiesPfettenwerte();
    BerechneObholzVorprofil();
    if (!m_bBestaetigt)
        AktualisiereKette();
    Refresh();

    CKonstruktionsDachflaechenDialogTyp* pHaupt = GetHauptflaeche();
    const std::vector<CKonstruktionsDachflaechenDialogTyp*> mitSeiten =
        pHaupt ? pHaupt->GetMitSeiten() : std::vector<CKonstruktionsDachflaechenDialogTyp*>();
    CString auswahl = LoadLanguageString(IDS_MEHRFACHAUSWAHL);
    for (const CKonstruktionsDachflaechenDialogTyp* pSeite : mitSeiten)
        auswahl += pSeite->GetKurzname() + " ";

    CreateMapper(kSeiteBalken, IDS_FOLGEFLAECHE);
    if (m_Bezeichnung.m_Text.IsEmpty())
        m_Bezeichnung = GetLangname();
    m_Bezeichnung.m_Changed = false;

    const CDachflaechenDialogTyp* pUnten = GetVorgaenger();
    const double dUnten = pUnten ? pUnten->GetNeigung() : 0.0;
    const bool bKnickGruppe = m_EingabeArt.m_Value != 0 || (!IstSteilOderFlach(dUnten) && dUnten != kPi / 2);
    for (int nSeite = kSeiteName; nSeite <= kSeiteBalken; ++nSeite)
    {
        const UINT nSeitenKey = AddPage(nSeite, kSeitenTitel[nSeite], IDD_STANDARD_PAGE);
        for (UINT nWert : kSeiten[nSeite])
            if (nWert)
                AddEingabe(nWert, nSeite);
        const auto gruppe = [&](int nGruppe, UINT nErster, UINT nZweiter)
        {
            const UINT nGruppenKey = AddGroupTab(nSeitenKey, 2, 1, nGruppe);
            for (UINT nWert : {nErster, nZweiter})
                AddToGroup(nGruppenKey, GetItemKey(nWert, nSeitenKey), 0);
        };
        if (nSeite == kSeitePfette)
            gruppe(0, IDS_WERT_PFETTE_HOEHE, IDS_WERT_PFETTE_ABSTAND);
        else if (nSeite == kSeiteKnick && bKnickGruppe)
            gruppe(1, IDS_WERT_KNICK_HOEHE, IDS_WERT_KNICK_MASS);
        UpdatePage(nSeite);
    }
    for (const SNummer& nummer : kNummern)
        SetItemNumber(nummer.nWert, nummer.nSeite, nummer.nNummer);
    // Every input is labelled by a language text, so that none depends on the item table for it.
    for (int nSeite = kSeiteName; nSeite <= kSeiteBalken; ++nSeite)
        for (UINT nWert : kSeiten[nSeite])
            if (nWert)
                SetItemLabel(nWert, nSeite, Label(nWert));
    SetItemLabel(IDS_WERT_PFETTE_HOEHE, kSeitePfette, IDS_PROFIL_UPPER_PURLIN_HEIGHT);
    SetItemLabel(IDS_WERT_PFETTE_ABSTAND, kSeitePfette, IDS_PROFIL_MEASURE_TO_PURLIN);

    ShowDialog(0, 0, nullptr);
    for (int nSeite = kSeiteName; nSeite <= kSeiteBalken; ++nSeite)
        SetPageParam(nSeite, kSeitenParameter[nSeite]);
    DisableItem(IDS_WERT_NEIGUNG, kSeitePfette);
    DisableItem(IDS_WERT_NEIGUNG, kSeiteKnick);
    SchalteBalkenSeite();
    if (!mitSeiten.empty())
        PrepareDialog(LoadLanguageString(IDS_FOLGEFLAECHE) + ":" + auswahl);
    if (IstSteilOderFlach(dUnten))
    {
        DisableItem(IDS_WERT_EINGABE_ART, kSeiteName);
        SetzeGesetzt(m_EingabeArt, 0);
    }
    else
        Schalte(GetItem(IDS_WERT_EINGABE_ART, kSeiteName), true);
    if (m_EingabeArt.m_Value != 1 && pUnten)
    {
        // Over a level plane below the arris lies at its height, over an upright one at its
        // measure.
        const bool bHoeheFest = dUnten == 0.0 || dUnten == kPi;
        const bool bMassFest = dUnten == kPi / 2;
        if (bHoeheFest)
            m_KnickHoehe = pUnten->m_KnickHoehe;
        if (bMassFest)
            m_KnickMass = pUnten->m_KnickMass;
        Schalte(GetItem(IDS_WERT_KNICK_HOEHE, kSeiteKnick), !bHoeheFest);
        Schalte(GetItem(IDS_WERT_KNICK_MASS, kSeiteKnick), !bMassFest);
    }
    SchalteEingabeSeiten();
}

void CDachflaechenDialogTyp::SchalteBalkenSeite()
{
    if (m_Neigung.m_Value >= kPi / 2)
    {
        for (Double* pWert : {&m_Pfettenbreite, &m_Pfettenstaerke, &m_Obholz, &m_ObholzVorprofil})
        {
            pWert->m_Value = 0.0;
            pWert->m_Status = CBasisWert::kUnset;
        }
        DisablePage(kSeiteBalken);
    }
    else
        EnablePage(kSeiteBalken);
}

void CDachflaechenDialogTyp::SchalteEingabeSeiten()
{
    const bool bPfette = m_EingabeArt.m_Value == 1;
    if (bPfette)
        EnablePage(kSeitePfette);
    else
        DisablePage(kSeitePfette);
    if (bPfette)
        DisablePage(kSeiteKnick);
    else
        EnablePage(kSeiteKnick);
}

UINT CDachflaechenDialogTyp::PruefeNeigung() const
{
    if (m_EingabeArt.m_Value != 1)
        return 0;
    const CDachflaechenDialogTyp* pUnten = GetVorgaenger();
    if (pUnten && m_Neigung == pUnten->m_Neigung)
        return IDS_NEIGUNG_GLEICH;
    if (IstSteilOderFlach(m_Neigung.m_Value))
        return IDS_NEIGUNG_BEREICH;
    return 0;
}

int CDachflaechenDialogTyp::OnUpdateDataItem(UINT nValueId, int nArgument)
{
    if (m_nArt != kFolgeflaeche)
        return CWand::OnUpdateDataItem(nValueId, nArgument);
    CGrundrissUmgebung& umgebung = CGrundrissUmgebung::Get();
    if (nValueId == IDS_WERT_NEIGUNG)
    {
        SchalteBalkenSeite();
        if (const UINT nFehler = PruefeNeigung())
        {
            umgebung.ZeigeText(LoadLanguageString(nFehler));
            return -1;
        }
    }
    else if (nValueId == IDS_WERT_EINGABE_ART)
    {
        SchalteEingabeSeiten();
        SetPageParam(kSeiteName,
                     m_EingabeArt.m_Value == 0 ? IDH_FOLGEFLAECHE_NACH_KNICK : IDH_FOLGEFLAECHE_NACH_PFETTE);
    }
    GleicheEingabenAb();
    m_Traufhoehe = m_KnickHoehe;
    AktualisiereKette();
    // The arris checked where it is entered: first on the purlin page, second on the arris page.
    const int nSeite = nValueId == IDS_WERT_PFETTE_HOEHE ? kSeitePfette
                       : nValueId == IDS_WERT_KNICK_MASS ? kSeiteKnick
                                                         : -1;
    if (nSeite >= 0 && !BerechneAbhaengige(GetItemKey(nValueId, GetPageKey(nSeite))))
    {
        umgebung.ZeigeText(LoadLanguageString(IDS_KNICK_TIEFER));
        return -1;
    }
    const auto eingegeben = [](const CBasisWert& wert) { return wert.m_Status == CBasisWert::kEntered; };
    const bool bKette =
        eingegeben(m_Neigung) &&
        (m_EingabeArt.m_Value == 0 ? eingegeben(m_KnickHoehe) || eingegeben(m_KnickMass)
                                   : eingegeben(m_PfetteHoehe) || eingegeben(m_PfetteAbstand));
    if (CDachflaechenDialogTyp* pNaechste = bKette ? GetNaechsteFolgeflaeche() : nullptr)
        pNaechste->EndData(0, nullptr);
    Refresh();
    return 0;
}

int CDachflaechenDialogTyp::BerechneAbhaengige(UINT nItemKey)
{
    if (m_nArt != kFolgeflaeche || !GetMapper())
        return 1;
    if (nItemKey != GetItemKey(IDS_WERT_PFETTE_HOEHE, GetPageKey(kSeitePfette)) &&
        nItemKey != GetItemKey(IDS_WERT_KNICK_MASS, GetPageKey(kSeiteKnick)))
        return 1;
    const CDachflaechenDialogTyp* pUnten = GetVorgaenger();
    if (!pUnten)
        return 1;
    const double dDifferenz = pUnten->m_KnickHoehe.m_Value - m_KnickHoehe.m_Value;
    return dDifferenz > 0.0 && !IsZero(dDifferenz) ? 0 : 1;
}

namespace
{
// Set while the OK of a following plane's dialog runs, which confirms further planes of the chain
// and of the sides edited together. Outside it, as when a roof macro ends its edit, a plane keeps
// the values it was given.
int s_nDialogEnde = 0;
} // namespace

int CDachflaechenDialogTyp::EndData(UINT nCBID, void* uData)
{
    if (m_nArt != kFolgeflaeche || (!GetMapper() && s_nDialogEnde == 0))
        return CWand::EndData(nCBID, uData);
    struct SImDialogEnde
    {
        SImDialogEnde() { ++s_nDialogEnde; }
        ~SImDialogEnde() { --s_nDialogEnde; }
    } imDialogEnde;
    SetNewObject(FALSE);
    IsGeaendert();
    AktualisiereKette();
    m_Traufhoehe = m_KnickHoehe;
    m_bBestaetigt = TRUE;
    CKonstruktionsDachflaechenDialogTyp* pHaupt = GetFremdeHauptflaeche();
    CDachflaechenDialogTyp* pUnten = !pHaupt || m_nIndex <= 1 ? static_cast<CDachflaechenDialogTyp*>(pHaupt)
                                                              : pHaupt->GetFolgeflaeche(m_nIndex - 1);
    if (pUnten)
        pUnten->BerechnePunkt4();
    VermerkeAenderung(SAenderungsVermerk::kGrundriss, GetHausGrund());
    if (CDachflaechenDialogTyp* pNaechste = GetNaechsteFolgeflaeche())
        pNaechste->EndData(nCBID, uData);
    m_bEingabeFertig = TRUE;
    if (!pHaupt)
        return CWand::EndData(nCBID, uData);
    for (CKonstruktionsDachflaechenDialogTyp* pSeite : pHaupt->GetMitSeiten())
        for (int j = 1; j <= pHaupt->GetFolgeflaechenAnzahl(); ++j)
        {
            while (pSeite->GetFolgeflaechenAnzahl() < j)
                pSeite->NeueFolgeflaeche();
            CDachflaechenDialogTyp* pEbene = pSeite->GetFolgeflaeche(j);
            pEbene->UebernimmWerte(*pHaupt->GetFolgeflaeche(j));
            pEbene->EndData(nCBID, uData);
        }
    if (m_bGeaendert)
    {
        pHaupt->SetDachflaechenGeaendert(TRUE);
        if (CHausGrund* pHausGrund = pHaupt->GetHausGrund())
            pHausGrund->m_bDachBerechnen = TRUE;
        pHaupt->EndData(CKonstruktionsDachflaechenDialogTyp::kAnwendenOhnePruefung, nullptr);
    }
    return CWand::EndData(nCBID, uData);
}

BOOL CDachflaechenDialogTyp::DOnRollBack(UINT nCBID, void* uData)
{
    if (m_nArt != kFolgeflaeche)
        return CWand::DOnRollBack(nCBID, uData);
    Abgefangen("CDachflaechenDialogTyp::RollBack()",
               [&]
               {
                   CGrundrissUmgebung& umgebung = CGrundrissUmgebung::Get();
                   if (!umgebung.IstGrundeingabeOffen())
                       return;
                   if (IsNewObject())
                       umgebung.GrundeingabeBefehl(ID_FOLGE_LOESCHEN);
                   else
                       EndData(nCBID, uData);
               });
    return TRUE;
}

void CDachflaechenDialogTyp::Refresh()
{
    if (m_nArt == kFolgeflaeche)
        Abgefangen("CDachflaechenDialogTyp::Refresh()",
                   [this]
                   {
                       if (CGrundrissUmgebung::Get().IstGrundeingabeOffen())
                           VermerkeAenderung(SAenderungsVermerk::kGrundriss, GetHausGrund());
                   });
    CWand::Refresh();
}

std::vector<CString> CDachflaechenDialogTyp::GetInfoZeilen()
{
    LiesPfettenwerte();
    BerechneObholzVorprofil();
    CreateValueMap();
    const CValueMap& werte = *GetValueMap();
    std::vector<CString> zeilen(9);
    zeilen[0] = GetLangname();
    std::vector<SZeile> folge;
    if (m_EingabeArt.m_Value == 0)
        folge.assign(std::begin(kZeilenKnick), std::end(kZeilenKnick));
    else if (m_EingabeArt.m_Value == 1)
        folge.assign(std::begin(kZeilenPfette), std::end(kZeilenPfette));
    else
        folge.resize(2);
    folge.insert(folge.end(), std::begin(kZeilen), std::end(kZeilen));
    for (std::size_t i = 0; i < folge.size(); ++i)
        if (const int nIndex = folge[i].nWert ? werte.FindId(static_cast<int>(folge[i].nWert)) : -1;
            nIndex >= 0)
            zeilen[i + 1] = LoadLanguageString(folge[i].nLabel) + "\t" + LoadLanguageString(folge[i].nKurz) +
                            "\t" + InfoWertText(*werte.GetValue(nIndex));
    return zeilen;
}
