// The dialog of a sprocket plane: its values on one page with the obholz and purlin on a second,
// the solver run on each entry, OK handing the values to the sides edited together, Cancel deleting
// a plane never confirmed through the ground-plan input; and its information lines.
#include "model/roof/Aufschiebling.h"

#include "model/groundplan/GrundrissUmgebung.h"
#include "model/groundplan/HausGrund.h"
#include "model/roof/KonstruktionsDachflaechenDialogTyp.h"
#include "sprache/common/ids/DialogIds.h"
#include "sprache/common/ids/GroundPlanIds.h"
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
    {40006, 0, 48030, 1054, 0, "UE"},       {40031, 0, 48032, 1013, 0, "G1"},
    {40032, 0, 48033, 1009, 0, "H1"},       {40004, 0, 48034, 1052, 0, "HUE"},
    {40030, 0, 48035, 1017, 0, "N1"},       {40044, 0, 48036, 7036, 7007, nullptr},
    {40045, 0, 48037, 4064, 7005, nullptr}, {40035, 1, 48031, IDS_OBHOLZ_RECHTWINKLIG, 0, "DTH"},
    {40033, 1, 48038, 1034, 0, "PFB"},      {40034, 1, 48039, 1036, 0, "PFS"},
};
// The dialog's order of page 0 and its two groups: one of pitch and kink given, two of wall plate
// and eaves.
constexpr UINT kSeite0[] = {40006, 40031, 40032, 40004, 40030, 40044, 40045};
constexpr UINT kSeite1[] = {40035, 40033, 40034};
constexpr UINT kGruppeNeigung[] = {40030, 40044, 40045};
constexpr UINT kGruppePfette[] = {40031, 40032, 40004};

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
    SetPageParam(0, 48028);
    SetPageParam(1, 48029);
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
    if (nValueId == 40006)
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
