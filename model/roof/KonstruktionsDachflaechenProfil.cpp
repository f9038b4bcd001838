// A house side and its profile input: the values handed to the profile plane and back, the dialog
// of the profile's lathing, and the side's lines in the ground-plan list.
#include "model/roof/KonstruktionsDachflaechenDialogTyp.h"
#include "sprache/common/ids/ComputationIds.h"

#include "model/roof/Lattung.h"
#include "model/roof/ProfilflaechenDialogTyp.h"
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
#include "values/text/LanguageStrings.h"

namespace
{
// The titles of roof types 0 to 4, and of the ascending eaves.
constexpr UINT kDachartTitel[] = {IDS_PROFIL_PURLIN_ROOF_WITH_OVERHANG,
                                  IDS_PROFIL_PURLIN_ROOF_WITH_EAVES_0,
                                  IDS_PROFIL_RAFTER_ROOF_WITH_OVERHANG,
                                  IDS_PROFIL_RAFTER_ROOF_WITHOUT_OVERHANG,
                                  IDS_PROFIL_GABLE,
                                  IDS_STEIGENDE_TRAUFE};

// The lath dialog's pages and their help topics.
constexpr UINT kLattenSeite0[] = {IDS_WERT_LATH_DISTANCE_AT_RIDGE, IDS_WERT_LATH_DISTANCE_AT_EAVES,
                                  IDS_WERT_MAXIMUM_LATH_DISTANCE,  IDS_WERT_MINIMUM_LATH_DISTANCE,
                                  IDS_WERT_ROOF_LATH_SUBSTRUCTURE, IDS_TRAUFSCHNITT_LATTUNG,
                                  IDS_UEBERSTAND_ANPASSEN};
constexpr UINT kLattenSeite1[] = {IDS_WERT_LATH_WIDTH, IDS_WERT_LATH_STRENGTH};
// Indexed by page number in ZeigeProfillattenDialog, so the order must follow the page tables:
// entry 0 belongs to kLattenSeite0, entry 1 to kLattenSeite1.
constexpr UINT kLattenHilfe[] = {IDH_LATTUNG_ABSTAENDE, IDH_LATTUNG_QUERSCHNITT};

// Joins four tab-separated columns: label, short label, value and unit. An empty value still keeps
// its tabs, so the unit stays in the fourth column.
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

// The angle is held in radians and turned into degrees for the row: 0.7854 is shown as 45, with as
// many decimals as GetWinkelNachkomma gives.
CString Winkelzeile(UINT nLabel, UINT nKurz, const Winkel& wert)
{
    return Zeile(nLabel, nKurz, DoubleToText(wert.m_Value * 180.0 / kPi, GetWinkelNachkomma()),
                 LoadLanguageString(IDS_NEIGUNG_GRAD));
}

// Looks the input up on page 0, so inputs of the second page are out of reach here. An id without
// an input on that page is skipped.
void Aktiviere(CLattung& lattung, UINT nWert, bool bAn)
{
    if (CEingabe* pEingabe = lattung.GetItem(nWert, 0))
        bAn ? pEingabe->Enable() : pEingabe->Disable();
}
} // namespace

// Creates the profile plane on first use and hands out the same object from then on, so values put
// into it by one command are still there for the next.
CProfilflaechenDialogTyp* CKonstruktionsDachflaechenDialogTyp::GetProfilflaeche()
{
    if (!m_pProfilflaeche)
        m_pProfilflaeche = new CProfilflaechenDialogTyp(TRUE);
    return m_pProfilflaeche;
}

// Copies the values that mean the same on both planes, in either direction. Purlin height, purlin
// distance and transom top are left out on purpose: they are assigned differently each way, and
// ProfilUebernehmen handles them itself.
void CKonstruktionsDachflaechenDialogTyp::KopiereProfilwerte(const CKonstruktionsDachflaechenDialogTyp& von,
                                                             CKonstruktionsDachflaechenDialogTyp& nach)
{
    using Seite = CKonstruktionsDachflaechenDialogTyp;
    // Pointers to members, so one loop serves both directions. A further shared length needs just
    // an entry here; the roof type and the pitch have types of their own and are copied
    // separately. The plate width is reached through a pointer, so its pointee is assigned and
    // both planes must have one.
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

// With kProfilHin the side fills the profile and the call ends there; with any other direction the
// profile's values come back and the side's dependent values are brought into line with them.
void CKonstruktionsDachflaechenDialogTyp::ProfilUebernehmen(int nRichtung)
{
    CProfilflaechenDialogTyp& profil = *GetProfilflaeche();
    if (nRichtung == kProfilHin)
    {
        profil.SetHauptflaeche(this);
        KopiereProfilwerte(*this, profil);
        profil.m_PfetteHoehe = m_PfetteHoehe;
        profil.m_PfetteAbstand = m_PfetteAbstand;
        // The side keeps the height of its bearing in m_PfetteHoehe whatever the roof type, so the
        // profile receives it as transom top too. For a rafter roof the way back reads it from
        // there, and an unchanged profile returns the same height.
        profil.m_SchwelleOben = m_PfetteHoehe;
        profil.SetWandstaerke(GetWandstaerke());
        return;
    }
    // A profile whose values fix no pitch leaves the side its own: a pitch of 0 would leave the
    // ground plan without a roof that can be computed.
    const Winkel neigung = m_Neigung;
    // This overwrites m_Neigung along with the rest, which is why the side's own pitch had to be
    // saved beforehand.
    KopiereProfilwerte(profil, *this);
    // Both an unset pitch and one of exactly 0 count as no pitch, since the profile may hold
    // either.
    const bool bOhneNeigung = profil.m_Neigung.IsUnset() || profil.m_Neigung.m_Value == 0.0;
    if (bOhneNeigung)
        m_Neigung = neigung;
    // Taken back for every roof type, as the shared copy does not include it.
    m_SchwelleOben = profil.m_SchwelleOben;
    // A rafter roof rests on the transom, a purlin roof on its wall plate.
    switch (GetDachart())
    {
    case kSparrenDachMitUeberstand:
    case kSparrenDachOhneUeberstand:
        // For rafter roofs the side's purlin height and distance are filled from the transom
        // values: a transom top of 2.40 at a measure of 0.05 becomes m_PfetteHoehe 2.40 and
        // m_PfetteAbstand 0.05.
        m_PfetteHoehe = profil.m_SchwelleOben;
        m_PfetteAbstand = profil.m_MassSchwelle;
        break;
    case kPfettenDachMitUeberstand:
    case kPfettenDachTraufeNull:
        m_PfetteHoehe = profil.m_PfetteHoehe;
        m_PfetteAbstand = profil.m_PfetteAbstand;
        break;
    // Gables and ascending eaves keep the purlin height and distance the side had before.
    default:
        break;
    }
    // Without a pitch the profile derives no eaves height either: it follows from the purlin with
    // the side's own pitch (an overhang left empty is none), never an eaves at the storey's floor.
    if (bOhneNeigung && profil.m_Traufhoehe.IsUnset())
    {
        if (m_Ueberstand.IsUnset())
            SetzeGesetzt(m_Ueberstand, 0.0);
        // Marked as set rather than entered, so that the relation does not take the eaves height
        // as its starting value. In a purlin roof with an entered purlin height of 2.50, distance
        // 0.20, no overhang, 0.10 above the purlin and 45 degrees, the eaves height comes out as
        // 2.44.
        m_Traufhoehe.m_Status = CBasisWert::kSet;
        BerechneAbhaengige(0);
    }
    // The profile plane belongs to no ground plan, so its own changes ask for no roof: the values
    // it hands back do.
    if (IsGeaendert())
        SetDachBerechnen(TRUE);
    // Runs last and whether or not anything changed, after the pitch, the bearing and the eaves
    // height have their final values.
    AktualisiereKette();
}

// Returns TRUE for the profile's own commands, even if there was nothing to show, and FALSE for
// others so that the caller can handle them. The profile plane is created before the command is
// looked at.
BOOL CKonstruktionsDachflaechenDialogTyp::ProfilBefehl(UINT nBefehl)
{
    CProfilflaechenDialogTyp& profil = *GetProfilflaeche();
    switch (nBefehl)
    {
    // Profile input starts from the side's present values, so the profile is filled before its
    // dialog opens.
    case CProfilflaechenDialogTyp::kBefehlProfileingabe:
        ProfilUebernehmen(kProfilHin);
        profil.ShowProfilDialog();
        return TRUE;
    // Opens the dialog on what the profile already holds. Filling it here as well would overwrite
    // profile values not yet handed back.
    case CProfilflaechenDialogTyp::kBefehlProfil:
        profil.ShowProfilDialog();
        return TRUE;
    case CProfilflaechenDialogTyp::kBefehlLattendialog:
        // A profile without lathing shows nothing, yet the command still counts as handled.
        if (CLattung* pLattung = profil.GetLattung())
            ZeigeProfillattenDialog(*pLattung);
        return TRUE;
    default:
        return FALSE;
    }
}

// Builds the lathing's dialog in a fixed order: default values, mapper, pages with their inputs,
// help topics and title, and last the state of the two eaves inputs, which can be looked up only
// once page 0 has them.
void CKonstruktionsDachflaechenDialogTyp::ZeigeProfillattenDialog(CLattung& lattung)
{
    // Values the user did not enter start at 0 and are marked as set; entered ones stay as they
    // are.
    for (Double* pWert : {&lattung.m_AbstandMax, &lattung.m_AbstandMin, &lattung.m_Unterkonstruktion})
        if (pWert->m_Status != CBasisWert::kEntered)
            SetzeGesetzt(*pWert, 0.0);

    lattung.CreateMapper(1, IDS_PROFILEINGABE);
    // Fills one page from its id table. Labels are given in a second pass, after all inputs of the
    // page exist and the page was updated.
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

    // The roof type of the plane that owns the lathing decides; this side's own type is used when
    // the lathing has no owner.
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
        // Takes over the 0 just assigned to the overhang adjustment, so both values are changed
        // before Refresh runs.
        lattung.m_TraufSchnitt = lattung.m_UeberstandAnpassen;
        // The eaves cut stays open for kPfettenDachTraufeNull and is locked for
        // kSparrenDachOhneUeberstand.
        Aktiviere(lattung, IDS_TRAUFSCHNITT_LATTUNG, nDachart == kPfettenDachTraufeNull);
        Aktiviere(lattung, IDS_UEBERSTAND_ANPASSEN, false);
        lattung.Refresh();
        break;
    default:
        break;
    }
}

// Every listed side starts with a title and four common rows; the roof type adds its own, and
// unjoined purlin and rafter roofs end with the purlin's cross-section. An unjoined purlin roof
// with overhang thus gives 5 + 7 + 2 = 14 lines, a joined one 6.
std::vector<CString> CKonstruktionsDachflaechenDialogTyp::GetInfoZeilen() const
{
    const int nDachart = GetDachart();
    // Keeps the index within kDachartTitel; a side of any other type yields an empty list.
    if (nDachart < kPfettenDachMitUeberstand || nDachart > kSteigendeTraufe)
        return {};
    std::vector<CString> zeilen{LoadLanguageString(kDachartTitel[nDachart]),
                                Laengenzeile(IDS_SEITENLAENGE, IDS_PROFIL_KURZ_HSL, m_Laenge)};
    // The side with index 1 shows its base angle as an empty column with the unit kept, instead of
    // a number.
    zeilen.push_back(GetSeitenIndex() == 1 ? Zeile(IDS_GRUNDWINKEL, IDS_PROFIL_KURZ_GW, "",
                                                   LoadLanguageString(IDS_NEIGUNG_GRAD))
                                           : Winkelzeile(IDS_GRUNDWINKEL, IDS_PROFIL_KURZ_GW, m_Winkel));
    zeilen.push_back(Zeile(IDS_PROFIL_CONNECT_TO, IDS_PROFIL_KURZ_VMT, DoubleToText(m_VMT.m_Value, 0),
                           LoadLanguageString(IDS_ZEIGER)));
    zeilen.push_back(Laengenzeile(IDS_MAUERBREITE, IDS_PROFIL_KURZ_MBR, *m_pSchwellenbreite));
    // 0 stands for a side that joins no other. A joined side leaves out the rows on bearing,
    // heights and pitch.
    const bool bVerbund = m_VMT.m_Value != 0;
    switch (nDachart)
    {
    case kPfettenDachMitUeberstand:
        zeilen.push_back(Laengenzeile(IDS_PROFIL_HORIZONTAL_ROOF_OVERHANG, IDS_PROFIL_KURZ_UE, m_Ueberstand));
        // Leaves the switch, not the method; the purlin rows below it are held back by their own
        // test of bVerbund.
        if (bVerbund)
            break;
        zeilen.push_back(Laengenzeile(IDS_PROFIL_WALL_PLATE_DISTANCE, IDS_PROFIL_KURZ_G1, m_PfetteAbstand));
        zeilen.push_back(Laengenzeile(IDS_OBHOLZ_RECHTWINKLIG, IDS_PROFIL_KURZ_DTH, m_Obholz));
        zeilen.push_back(
            Laengenzeile(IDS_PROFIL_HEIGHT_TOP_EDGE_WALL_PLATE, IDS_PROFIL_KURZ_H1, m_PfetteHoehe));
        zeilen.push_back(Laengenzeile(IDS_PROFIL_EAVES_HEIGHT, IDS_PROFIL_KURZ_HUE, m_Traufhoehe));
        zeilen.push_back(
            Laengenzeile(IDS_PROFIL_WALL_HEIGHT_RAFTERS, IDS_PROFIL_KURZ_MSP, m_MauerhoeheSparren));
        zeilen.push_back(Winkelzeile(IDS_NEIGUNG, IDS_PROFIL_KURZ_N1, m_Neigung));
        break;
    case kPfettenDachTraufeNull:
        if (bVerbund)
            break;
        zeilen.push_back(Laengenzeile(IDS_PROFIL_WALL_PLATE_DISTANCE, IDS_PROFIL_KURZ_G1, m_PfetteAbstand));
        zeilen.push_back(
            Laengenzeile(IDS_PROFIL_HEIGHT_TOP_EDGE_WALL_PLATE, IDS_PROFIL_KURZ_H1, m_PfetteHoehe));
        zeilen.push_back(Laengenzeile(IDS_OBHOLZ_RECHTWINKLIG, IDS_PROFIL_KURZ_DTH, m_Obholz));
        zeilen.push_back(Winkelzeile(IDS_NEIGUNG, IDS_PROFIL_KURZ_N1, m_Neigung));
        break;
    case kSparrenDachMitUeberstand:
        zeilen.push_back(Laengenzeile(IDS_PROFIL_HORIZONTAL_ROOF_OVERHANG, IDS_PROFIL_KURZ_UE, m_Ueberstand));
        if (bVerbund)
            break;
        zeilen.push_back(Laengenzeile(IDS_PROFIL_EAVES_HEIGHT, IDS_PROFIL_KURZ_HUE, m_Traufhoehe));
        // Rafter roofs show the transom's top and measure under the same short labels, H1 and G1,
        // that purlin roofs use for the wall plate.
        zeilen.push_back(Laengenzeile(IDS_SCHWELLE_OBEN, IDS_PROFIL_KURZ_H1, m_SchwelleOben));
        zeilen.push_back(
            Laengenzeile(IDS_PROFIL_HEIGHT_OUTER_EDGE_TRANSOM, IDS_PROFIL_KURZ_HS, m_SchwelleAussen));
        zeilen.push_back(Laengenzeile(IDS_PROFIL_MEASURE_TO_TRANSOM_TOP, IDS_PROFIL_KURZ_G1, m_MassSchwelle));
        zeilen.push_back(Laengenzeile(IDS_OBHOLZ_RECHTWINKLIG, IDS_PROFIL_KURZ_DTH, m_Obholz));
        zeilen.push_back(Winkelzeile(IDS_NEIGUNG, IDS_PROFIL_KURZ_N1, m_Neigung));
        break;
    case kSparrenDachOhneUeberstand:
        if (bVerbund)
            break;
        // No rows for overhang, eaves height or m_Obholz: RelationSparrenDachOhneUeberstand sets
        // the eaves equal to the transom's outer edge and m_Obholz to 0.
        zeilen.push_back(Laengenzeile(IDS_SCHWELLE_OBEN, IDS_PROFIL_KURZ_H1, m_SchwelleOben));
        zeilen.push_back(
            Laengenzeile(IDS_PROFIL_HEIGHT_OUTER_EDGE_TRANSOM, IDS_PROFIL_KURZ_HS, m_SchwelleAussen));
        zeilen.push_back(Laengenzeile(IDS_PROFIL_MEASURE_TO_TRANSOM_TOP, IDS_PROFIL_KURZ_G1, m_MassSchwelle));
        zeilen.push_back(Winkelzeile(IDS_NEIGUNG, IDS_PROFIL_KURZ_N1, m_Neigung));
        break;
    // The overhang is the gable's one extra row and appears for joined sides as well.
    case kGiebel:
        zeilen.push_back(Laengenzeile(IDS_PROFIL_HORIZONTAL_ROOF_OVERHANG, IDS_PROFIL_KURZ_UE, m_Ueberstand));
        break;
    default:
        break;
    }
    // Relies on the numbering of the roof types: the purlin and rafter roofs come before the gable
    // and the ascending eaves.
    if (!bVerbund && nDachart <= kSparrenDachOhneUeberstand)
    {
        zeilen.push_back(Laengenzeile(IDS_PROFIL_PURLIN_WIDTH, IDS_PROFIL_KURZ_PFB, m_Pfettenbreite));
        zeilen.push_back(Laengenzeile(IDS_PROFIL_PURLIN_STRENGTH, IDS_PROFIL_KURZ_PFS, m_Pfettenstaerke));
    }
    return zeilen;
}
