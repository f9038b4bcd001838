// A house side and its profile input: the values handed to the profile plane and back, the dialog
// of the profile's lathing, and the side's lines in the ground-plan list.
#include "model/roof/KonstruktionsDachflaechenDialogTyp.h"

#include "model/roof/Lattung.h"
#include "model/roof/ProfilflaechenDialogTyp.h"
#include "sprache/common/ids/DialogIds.h"
#include "sprache/common/ids/GroundPlanIds.h"
#include "sprache/common/ids/RoofIds.h"
#include "values/ValueSettings.h"
#include "values/numbers/NumberText.h"
#include "values/numbers/UnitText.h"
#include "values/numbers/Units.h"
#include "values/target/DialogPage.h"
#include "values/target/Eingabe.h"
#include "values/text/LanguageStrings.h"

namespace
{
// The titles of roof types 0 to 4, and of the ascending eaves.
constexpr UINT kDachartTitel[] = {1099, 1100, 1101, 1102, 1103, 40017};

// The lath dialog's pages and their help topics.
constexpr UINT kLattenSeite0[] = {40148, 40149, 40150, 40151, 40152, 40153, 40154};
constexpr UINT kLattenSeite1[] = {40156, 40155};
constexpr UINT kLattenHilfe[] = {48113, 48114};

CString Zeile(UINT nLabel, UINT nKurz, const CString& wert, const CString& einheit)
{
    return LoadLanguageString(nLabel) + "\t" + LoadLanguageString(nKurz) + "\t" + wert + "\t" + einheit;
}

CString Laengenzeile(UINT nLabel, UINT nKurz, const Double& wert)
{
    CString text;
    DoubleWertToDisplayText(text, wert, kFormatCurrent);
    return Zeile(nLabel, nKurz, text, GetEingabeEinheitText());
}

CString Winkelzeile(UINT nLabel, UINT nKurz, const Winkel& wert)
{
    return Zeile(nLabel, nKurz, DoubleToText(wert.m_Value * 180.0 / kPi, GetWinkelNachkomma()),
                 LoadLanguageString(IDS_NEIGUNG_GRAD));
}

void Aktiviere(CLattung& lattung, UINT nWert, bool bAn)
{
    if (CEingabe* pEingabe = lattung.GetItem(nWert, 0))
        bAn ? pEingabe->Enable() : pEingabe->Disable();
}
} // namespace

CProfilflaechenDialogTyp* CKonstruktionsDachflaechenDialogTyp::GetProfilflaeche()
{
    if (!m_pProfilflaeche)
        m_pProfilflaeche = new CProfilflaechenDialogTyp(TRUE);
    return m_pProfilflaeche;
}

void CKonstruktionsDachflaechenDialogTyp::KopiereProfilwerte(const CKonstruktionsDachflaechenDialogTyp& von,
                                                             CKonstruktionsDachflaechenDialogTyp& nach)
{
    using Seite = CKonstruktionsDachflaechenDialogTyp;
    static constexpr Double Seite::*kWerte[] = {
        &Seite::m_Grundmass,      &Seite::m_Hoehe,          &Seite::m_Ueberstand,
        &Seite::m_Traufhoehe,     &Seite::m_Wert40055,      &Seite::m_MauerhoeheSparren,
        &Seite::m_Obholz,         &Seite::m_Wert40114,      &Seite::m_Pfettenbreite,
        &Seite::m_Pfettenstaerke, &Seite::m_SchwelleAussen, &Seite::m_Wert40119,
        &Seite::m_MassSchwelle,   &Seite::m_Wert40065,      &Seite::m_Wert40115,
        &Seite::m_Wert40069};
    nach.m_Dachart = von.m_Dachart;
    nach.m_Neigung = von.m_Neigung;
    for (Double Seite::*pWert : kWerte)
        nach.*pWert = von.*pWert;
    *nach.m_pSchwellenbreite = *von.m_pSchwellenbreite;
}

void CKonstruktionsDachflaechenDialogTyp::ProfilUebernehmen(int nRichtung)
{
    CProfilflaechenDialogTyp& profil = *GetProfilflaeche();
    if (nRichtung == kProfilHin)
    {
        profil.SetHauptflaeche(this);
        KopiereProfilwerte(*this, profil);
        profil.m_PfetteHoehe = m_PfetteHoehe;
        profil.m_PfetteAbstand = m_PfetteAbstand;
        profil.m_SchwelleOben = m_PfetteHoehe;
        profil.SetWandstaerke(GetWandstaerke());
        return;
    }
    KopiereProfilwerte(profil, *this);
    m_SchwelleOben = profil.m_SchwelleOben;
    // A rafter roof rests on the transom, a purlin roof on its wall plate.
    switch (GetDachart())
    {
    case kSparrenDachMitUeberstand:
    case kSparrenDachOhneUeberstand:
        m_PfetteHoehe = profil.m_SchwelleOben;
        m_PfetteAbstand = profil.m_MassSchwelle;
        break;
    case kPfettenDachMitUeberstand:
    case kPfettenDachTraufeNull:
        m_PfetteHoehe = profil.m_PfetteHoehe;
        m_PfetteAbstand = profil.m_PfetteAbstand;
        break;
    default:
        break;
    }
    AktualisiereKette();
}

BOOL CKonstruktionsDachflaechenDialogTyp::ProfilBefehl(UINT nBefehl)
{
    CProfilflaechenDialogTyp& profil = *GetProfilflaeche();
    switch (nBefehl)
    {
    case CProfilflaechenDialogTyp::kBefehlProfileingabe:
        ProfilUebernehmen(kProfilHin);
        profil.ShowProfilDialog();
        return TRUE;
    case CProfilflaechenDialogTyp::kBefehlProfil:
        profil.ShowProfilDialog();
        return TRUE;
    case CProfilflaechenDialogTyp::kBefehlLattendialog:
        if (CLattung* pLattung = profil.GetLattung())
            ZeigeProfillattenDialog(*pLattung);
        return TRUE;
    default:
        return FALSE;
    }
}

void CKonstruktionsDachflaechenDialogTyp::ZeigeProfillattenDialog(CLattung& lattung)
{
    for (Double* pWert : {&lattung.m_AbstandMax, &lattung.m_AbstandMin, &lattung.m_Unterkonstruktion})
        if (pWert->m_Status != CBasisWert::kEntered)
            SetzeGesetzt(*pWert, 0.0);

    lattung.CreateMapper(1, IDS_PROFILEINGABE);
    const auto seite = [&lattung](int nSeite, const auto& werte)
    {
        lattung.AddPage(nSeite, IDS_PROFILEINGABE, IDD_STANDARD_PAGE);
        for (UINT nWert : werte)
            lattung.AddEingabe(nWert, nSeite);
        lattung.UpdatePage(nSeite);
        // Each input is labelled by the language text under its own id.
        for (UINT nWert : werte)
            lattung.SetItemLabel(nWert, nSeite, nWert);
    };
    seite(0, kLattenSeite0);
    seite(1, kLattenSeite1);
    lattung.ShowDialog(0, 0, nullptr);
    for (int nSeite : {0, 1})
        lattung.SetPageParam(nSeite, kLattenHilfe[nSeite]);
    lattung.PrepareDialog(LoadLanguageString(IDS_PROFILEINGABE) + ":" +
                          LoadLanguageString(IDS_LATTENEINGABE));

    const CKonstruktionsDachflaechenDialogTyp* pEbene = lattung.GetEigner();
    const int nDachart = pEbene ? pEbene->GetDachart() : GetDachart();
    switch (nDachart)
    {
    case kPfettenDachMitUeberstand:
    case kSparrenDachMitUeberstand:
        Aktiviere(lattung, IDS_TRAUFSCHNITT_LATTUNG, true);
        Aktiviere(lattung, IDS_UEBERSTAND_ANPASSEN, true);
        break;
    case kPfettenDachTraufeNull:
    case kSparrenDachOhneUeberstand:
        // Without an overhang there is nothing to adjust, and no eaves cut to choose but square.
        SetzeGesetzt(lattung.m_UeberstandAnpassen, 0);
        lattung.m_TraufSchnitt = lattung.m_UeberstandAnpassen;
        Aktiviere(lattung, IDS_TRAUFSCHNITT_LATTUNG, nDachart == kPfettenDachTraufeNull);
        Aktiviere(lattung, IDS_UEBERSTAND_ANPASSEN, false);
        lattung.Refresh();
        break;
    default:
        break;
    }
}

std::vector<CString> CKonstruktionsDachflaechenDialogTyp::GetInfoZeilen() const
{
    const int nDachart = GetDachart();
    if (nDachart < kPfettenDachMitUeberstand || nDachart > kSteigendeTraufe)
        return {};
    std::vector<CString> zeilen{LoadLanguageString(kDachartTitel[nDachart]),
                                Laengenzeile(1060, 1061, m_Laenge)};
    zeilen.push_back(GetSeitenIndex() == 1 ? Zeile(1062, 1063, "", LoadLanguageString(IDS_NEIGUNG_GRAD))
                                           : Winkelzeile(1062, 1063, m_Winkel));
    zeilen.push_back(Zeile(1005, 1006, DoubleToText(m_VMT.m_Value, 0), LoadLanguageString(IDS_ZEIGER)));
    zeilen.push_back(Laengenzeile(1019, 1020, *m_pSchwellenbreite));
    const bool bVerbund = m_VMT.m_Value != 0;
    switch (nDachart)
    {
    case kPfettenDachMitUeberstand:
        zeilen.push_back(Laengenzeile(1054, 1055, m_Ueberstand));
        if (bVerbund)
            break;
        zeilen.push_back(Laengenzeile(1013, 1014, m_PfetteAbstand));
        zeilen.push_back(Laengenzeile(IDS_OBHOLZ_RECHTWINKLIG, 1039, m_Obholz));
        zeilen.push_back(Laengenzeile(1009, 1010, m_PfetteHoehe));
        zeilen.push_back(Laengenzeile(1052, 1053, m_Traufhoehe));
        zeilen.push_back(Laengenzeile(1105, 1106, m_MauerhoeheSparren));
        zeilen.push_back(Winkelzeile(1017, 1018, m_Neigung));
        break;
    case kPfettenDachTraufeNull:
        if (bVerbund)
            break;
        zeilen.push_back(Laengenzeile(1013, 1014, m_PfetteAbstand));
        zeilen.push_back(Laengenzeile(1009, 1010, m_PfetteHoehe));
        zeilen.push_back(Laengenzeile(IDS_OBHOLZ_RECHTWINKLIG, 1039, m_Obholz));
        zeilen.push_back(Winkelzeile(1017, 1018, m_Neigung));
        break;
    case kSparrenDachMitUeberstand:
        zeilen.push_back(Laengenzeile(1054, 1055, m_Ueberstand));
        if (bVerbund)
            break;
        zeilen.push_back(Laengenzeile(1052, 1053, m_Traufhoehe));
        zeilen.push_back(Laengenzeile(4062, 1010, m_SchwelleOben));
        zeilen.push_back(Laengenzeile(1107, 1108, m_SchwelleAussen));
        zeilen.push_back(Laengenzeile(4063, 1014, m_MassSchwelle));
        zeilen.push_back(Laengenzeile(IDS_OBHOLZ_RECHTWINKLIG, 1039, m_Obholz));
        zeilen.push_back(Winkelzeile(1017, 1018, m_Neigung));
        break;
    case kSparrenDachOhneUeberstand:
        if (bVerbund)
            break;
        zeilen.push_back(Laengenzeile(4062, 1010, m_SchwelleOben));
        zeilen.push_back(Laengenzeile(1107, 1108, m_SchwelleAussen));
        zeilen.push_back(Laengenzeile(4063, 1014, m_MassSchwelle));
        zeilen.push_back(Winkelzeile(1017, 1018, m_Neigung));
        break;
    case kGiebel:
        zeilen.push_back(Laengenzeile(1054, 1055, m_Ueberstand));
        break;
    default:
        break;
    }
    if (!bVerbund && nDachart <= kSparrenDachOhneUeberstand)
    {
        zeilen.push_back(Laengenzeile(1034, 1035, m_Pfettenbreite));
        zeilen.push_back(Laengenzeile(1036, 1037, m_Pfettenstaerke));
    }
    return zeilen;
}
