// The dialog of a sprocket plane: its values on one page with the obholz and purlin on a second,
// the solver run on each entry, OK handing the values to the sides edited together, Cancel deleting
// a plane never confirmed through the ground-plan input; and its information lines.
#include "model/roof/Aufschiebling.h"
#include "sprache/common/ids/MemberKindIds.h"

#include "model/groundplan/GrundrissUmgebung.h"
#include "model/groundplan/HausGrund.h"
#include "model/roof/KonstruktionsDachflaechenDialogTyp.h"
#include "sprache/common/ids/DialogIds.h"
#include "sprache/common/ids/GroundPlanIds.h"
#include "sprache/common/ids/HelpIds.h"
#include "sprache/common/ids/RoofIds.h"
#include "values/target/DialogPage.h"
#include "values/target/ValueMap.h"
#include "values/text/LanguageStrings.h"

namespace
{
constexpr UINT kStandardSeite = IDD_STANDARD_PAGE;

// One value of the dialog and of the information lines: its input id, its page, the number of its
// input item, its label text, and its short code as a text id or a literal.
struct SEingabe
{
    UINT nWert;
    int nSeite;
    UINT nNummer;
    UINT nLabel;
    UINT nKurzText;
    const char* pszKurz;
};

// In the order of the information lines.
constexpr SEingabe kEingaben[] = {
    {IDS_KIND_PURLIN, 0, IDH_AUFSCHIEBLING_UEBERSTAND, IDS_PROFIL_HORIZONTAL_ROOF_OVERHANG, 0, "UE"},
    {IDS_WERT_PFETTE_ABSTAND, 0, IDH_AUFSCHIEBLING_PFETTE_ABSTAND, IDS_PROFIL_WALL_PLATE_DISTANCE, 0, "G1"},
    {IDS_WERT_PFETTE_HOEHE, 0, IDH_AUFSCHIEBLING_PFETTE_HOEHE, IDS_PROFIL_HEIGHT_TOP_EDGE_WALL_PLATE, 0,
     "H1"},
    {IDS_WERT_TRAUFHOEHE, 0, IDH_AUFSCHIEBLING_TRAUFHOEHE, IDS_PROFIL_EAVES_HEIGHT, 0, "HUE"},
    {IDS_WERT_NEIGUNG, 0, IDH_AUFSCHIEBLING_NEIGUNG, IDS_NEIGUNG, 0, "N1"},
    {IDS_WERT_KNICK_MASS, 0, IDH_AUFSCHIEBLING_KNICK_MASS, IDS_PROFIL_GROUND_MEASURE_ROOF_ARRIS,
     IDS_PROFIL_KURZ_GFF, nullptr},
    {IDS_WERT_KNICK_HOEHE, 0, IDH_AUFSCHIEBLING_KNICK_HOEHE, IDS_PROFIL_HEIGHT_TILTING_FILLET,
     IDS_PROFIL_KURZ_TAF, nullptr},
    {IDS_OBHOLZ_RECHTWINKLIG, 1, IDH_AUFSCHIEBLING_OBHOLZ, IDS_OBHOLZ_RECHTWINKLIG, 0, "DTH"},
    {IDS_WERT_PFETTENBREITE, 1, IDH_AUFSCHIEBLING_PFETTENBREITE, IDS_PROFIL_PURLIN_WIDTH, 0, "PFB"},
    {IDS_WERT_PFETTENSTAERKE, 1, IDH_AUFSCHIEBLING_PFETTENSTAERKE, IDS_PROFIL_PURLIN_STRENGTH, 0, "PFS"},
};
// The dialog's order of page 0 and its two groups: one of pitch and kink given, two of wall plate
// and eaves.
constexpr UINT kSeite0[] = {IDS_KIND_PURLIN,     IDS_WERT_PFETTE_ABSTAND, IDS_WERT_PFETTE_HOEHE,
                            IDS_WERT_TRAUFHOEHE, IDS_WERT_NEIGUNG,        IDS_WERT_KNICK_MASS,
                            IDS_WERT_KNICK_HOEHE};
constexpr UINT kSeite1[] = {IDS_OBHOLZ_RECHTWINKLIG, IDS_WERT_PFETTENBREITE, IDS_WERT_PFETTENSTAERKE};
constexpr UINT kGruppeNeigung[] = {IDS_WERT_NEIGUNG, IDS_WERT_KNICK_MASS, IDS_WERT_KNICK_HOEHE};
constexpr UINT kGruppePfette[] = {IDS_WERT_PFETTE_ABSTAND, IDS_WERT_PFETTE_HOEHE, IDS_WERT_TRAUFHOEHE};

CString Kurzcode(const SEingabe& eingabe)
{
    return eingabe.pszKurz ? CString(eingabe.pszKurz) : LoadLanguageString(eingabe.nKurzText);
}
} // namespace

void CAufschiebling::ZeigeAufschieblingDialog()
{
    CKonstruktionsDachflaechenDialogTyp* pHaupt = GetHauptflaeche();
    CString auswahl = LoadLanguageString(IDS_MEHRFACHAUSWAHL);
    const std::vector<CKonstruktionsDachflaechenDialogTyp*> mitSeiten =
        pHaupt ? pHaupt->GetMitSeiten() : std::vector<CKonstruktionsDachflaechenDialogTyp*>();
    for (const CKonstruktionsDachflaechenDialogTyp* pSeite : mitSeiten)
        auswahl += pSeite->GetKurzname() + " ";

    CreateMapper(1, IDS_AUFSCHIEBLING);
    if (m_Bezeichnung.m_Text.IsEmpty())
        m_Bezeichnung = GetLangname();
    const UINT nSeite0 = AddPage(0, IDS_AUFSCHIEBLING, kStandardSeite);
    for (UINT nWert : kSeite0)
        AddEingabe(nWert, 0);
    const auto gruppe = [&](int nGruppe, int nArt, const UINT (&ids)[3])
    {
        const UINT nGruppenKey = AddGroupTab(nSeite0, 3, nArt, nGruppe);
        for (UINT nWert : ids)
            AddToGroup(nGruppenKey, GetItemKey(nWert, nSeite0), 0);
    };
    gruppe(0, 1, kGruppeNeigung);
    gruppe(1, 2, kGruppePfette);
    UpdatePage(0);
    AddPage(1, IDS_AUFSCHIEBLING, kStandardSeite);
    for (UINT nWert : kSeite1)
        AddEingabe(nWert, 1);
    UpdatePage(1);
    // Every input is labelled as its information line: the kink's two by the texts that name
    // them for a sprocket, the others by their own, so that no input depends on the item table
    // for its label.
    for (const SEingabe& eingabe : kEingaben)
    {
        SetItemNumber(eingabe.nWert, eingabe.nSeite, eingabe.nNummer);
        SetItemLabel(eingabe.nWert, eingabe.nSeite, eingabe.nLabel);
    }

    ShowDialog(0, 0, nullptr);
    SetPageParam(0, IDH_AUFSCHIEBLING_SEITE_PROFIL);
    SetPageParam(1, IDH_AUFSCHIEBLING_SEITE_HOLZ);
    if (!mitSeiten.empty())
        PrepareDialog(LoadLanguageString(IDS_AUFSCHIEBLING) + ":" + auswahl);
}

std::vector<CString> CAufschiebling::GetInfoZeilen()
{
    CreateValueMap();
    const CValueMap& werte = *GetValueMap();
    std::vector<CString> zeilen{GetLangname()};
    for (const SEingabe& eingabe : kEingaben)
        if (const int nIndex = werte.FindId(static_cast<int>(eingabe.nWert)); nIndex >= 0)
            zeilen.push_back(LoadLanguageString(eingabe.nLabel) + "\t" + Kurzcode(eingabe) + "\t" +
                             InfoWertText(*werte.GetValue(nIndex)));
    return zeilen;
}

int CAufschiebling::OnUpdateDataItem(UINT nValueId, int /*nArgument*/)
{
    // The overhang is the first item of the page: with the eaves height entered it gives the pitch
    // or the kink before the rest is completed.
    if (nValueId == IDS_KIND_PURLIN)
        BerechneNeigungOderKnick();
    LoeseAufschiebling();
    return 0;
}

int CAufschiebling::EndData(UINT nCBID, void* uData)
{
    SetNewObject(FALSE);
    IsGeaendert();
    LoeseAufschiebling();
    CKonstruktionsDachflaechenDialogTyp* pHaupt = GetHauptflaeche();
    if (pHaupt)
        for (CKonstruktionsDachflaechenDialogTyp* pSeite : pHaupt->GetMitSeiten())
        {
            if (pSeite->GetAufschieblingAnzahl() == 0)
                pSeite->NeuerAufschiebling();
            CAufschiebling* pEbene = pSeite->GetAufschiebling(1);
            pEbene->UebernimmWerte(*this);
            pEbene->EndData(nCBID, uData);
        }
    if (pHaupt && IsDachflaechenGeaendert())
    {
        pHaupt->SetDachflaechenGeaendert(TRUE);
        if (CHausGrund* pHausGrund = pHaupt->GetHausGrund())
            pHausGrund->m_bDachBerechnen = TRUE;
        pHaupt->EndData(CKonstruktionsDachflaechenDialogTyp::kAnwendenOhnePruefung, nullptr);
    }
    m_bBestaetigt = TRUE;
    return CDachflaechenDialogTyp::EndData(nCBID, uData);
}

BOOL CAufschiebling::DOnRollBack(UINT nCBID, void* uData)
{
    CGrundrissUmgebung& umgebung = CGrundrissUmgebung::Get();
    if (!umgebung.IstGrundeingabeOffen())
        return TRUE;
    if (IsNewObject())
        umgebung.GrundeingabeBefehl(kBefehlLoeschen);
    else
        EndData(nCBID, uData);
    return TRUE;
}
