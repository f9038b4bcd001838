/*
 * Runs a dormer's two dialogs, one for its shape and walls, one for its timbers, both built from
 * tables of pages and input ids. RegisterWerte ties the ids to the dormer's own values, so input
 * works on the dormer itself. Each input passes through OnUpdateDataItemEx, which adapts the pages
 * to the kind, fills dependent values and rebuilds the preview once enough is entered. EndData and
 * DOnRollBack then settle whether the dormer is reported to m_Folge as confirmed or as discarded.
 * The tables depend on page numbers and on consecutive ids, so entries cannot be reordered freely.
 */
#include "dialogs/openings/GaupenEingabe.h"

#include "core/SwallowExceptions.h"
#include "geometry/Parameter.h"
#include "model/computation/object/GesamtBerechnung.h"
#include "model/crosssections/Querschnitt.h"
#include "model/crosssections/QuerschnittsAuswahl.h"
#include "model/groundplan/Bauvorhaben.h"
#include "model/groundplan/Wand.h"
#include "model/groundplan/Wandhoehe.h"
#include "model/openings/Gaupe.h"
#include "model/roof/DachflaechenDialogTyp.h"
#include "platform/base/MessageBox.h"
#include "sprache/common/ids/ComputationIds.h"
#include "sprache/common/ids/DialogIds.h"
#include "sprache/common/ids/RoofIds.h"
#include "values/target/DialogMapper5.h"
#include "values/target/DialogUmgebung.h"
#include "values/target/ValueMap.h"
#include "values/text/LanguageStrings.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

namespace
{
constexpr UINT kStandardSeite = IDD_STANDARD_PAGE;
using Seite = CGaupenEingabe::Seite;

// The plane's two measures and the roof thickness.
constexpr UINT kMass1 = IDS_WERT_PFETTENBREITE;
constexpr UINT kMass2 = IDS_WERT_PFETTENSTAERKE;
constexpr UINT kDachstaerke = IDS_OBHOLZ_RECHTWINKLIG;

// The label text of an input: the language text of its id, but for the plane's two measures,
// whose ids name values and so have their texts under the roof plane's purlin.
UINT LabelText(UINT nWert)
{
    return nWert == kMass1 ? IDS_PROFIL_PURLIN_WIDTH : nWert == kMass2 ? IDS_PROFIL_PURLIN_STRENGTH : nWert;
}

// Shared by the three ridge pages. It must stay defined before kEingaben, which copies it while
// the file's constants are being initialised in their order.
const std::vector<UINT> kFirstSeite = {IDV_GAUPE_FRONTHOEHE,  IDV_GAUPE_SCHWELLE_LAGE,    IDV_GAUPE_PROFILPOSITION,
                                       IDV_GAUPE_FRONTVERSATZ, IDV_GAUPE_UEBERSTAND,      IDV_GAUPE_UEBERSTAND_LINKS,
                                       IDV_GAUPE_UEBERSTAND_RECHTS};

// The inputs of each page in their order.
const std::map<int, std::vector<UINT>> kEingaben = {
    {Seite::kSeiteGaupe, {IDV_GAUPE_ART, IDV_GAUPE_LAENGSPOSITION, IDV_GAUPE_BREITE, IDV_GAUPE_BREITE2}},
    {Seite::kSeiteEbeneSchlepp,
     {IDV_GAUPE_NEIGUNG, IDV_GAUPE_HOEHE, IDV_GAUPE_OBERKANTE_PFETTE, kMass1, kMass2, kDachstaerke}},
    {Seite::kSeiteEbeneGiebel,
     {IDV_GAUPE_NEIGUNG, IDV_GAUPE_HOEHE, IDV_GAUPE_OBERKANTE_PFETTE, kMass2, kMass1, kDachstaerke}},
    {Seite::kSeiteEbeneRund, {IDV_GAUPE_HOEHE, IDV_GAUPE_OBERKANTE_PFETTE, kMass2, kMass1}},
    {Seite::kSeiteEbeneOchsenauge,
     {IDV_GAUPE_NEIGUNG, IDV_GAUPE_STICH, IDV_GAUPE_PROFILABSTAND, IDV_GAUPE_PROFILHOEHE}},
    {Seite::kSeiteEbeneDreieck,
     {IDV_GAUPE_NEIGUNG, IDV_GAUPE_HOEHE, IDV_GAUPE_PROFILABSTAND, IDV_GAUPE_PROFILHOEHE, IDV_GAUPE_UEBERSTAND}},
    {Seite::kSeiteFirstSchlepp, kFirstSeite},
    {Seite::kSeiteFirstGiebel, kFirstSeite},
    {Seite::kSeiteFirstRund, kFirstSeite},
    {Seite::kSeiteWalm,
     {IDV_GAUPE_WALM_FUSSHOEHE, IDV_GAUPE_WALM_FUSSHOEHE_BERECHNEN, IDV_GAUPE_WALMNEIGUNG, IDV_GAUPE_WALMLAENGE}},
    {Seite::kSeiteOeffnung, {IDV_GAUPE_FIRST_ABSTAND, IDV_GAUPE_FIRST_VERSATZ, IDV_GAUPE_FIRST_HOEHE}},
    {Seite::kSeiteFluegelTrapez, {IDV_GAUPE_TRAPEZLAENGE, IDV_GAUPE_SEITENNEIGUNG}},
    {Seite::kSeiteFluegelBogen,
     {IDV_MASS1, IDV_MASS2, IDV_GAUPE_FLUEGEL_GRUPPE3, IDV_GAUPE_FLUEGEL_GRUPPE4, IDV_GAUPE_FLUEGEL_GRUPPE5,
      IDV_GAUPE_FLUEGEL_SCHALTER}},
    {Seite::kSeiteFluegelFledermaus, {IDV_GAUPE_TRAPEZLAENGE, IDV_GAUPE_SEITENNEIGUNG, IDV_MASS1, IDV_MASS2}},
    {Seite::kSeiteFluegelGruppe,
     {IDV_GAUPE_FLUEGEL_GRUPPE1, IDV_GAUPE_FLUEGEL_GRUPPE2, IDV_GAUPE_FLUEGEL_GRUPPE3, IDV_GAUPE_FLUEGEL_GRUPPE4,
      IDV_GAUPE_FLUEGEL_GRUPPE5}},
    {Seite::kSeiteFluegelSeite, {IDV_GAUPE_TRAPEZLAENGE, IDV_GAUPE_SEITENNEIGUNG}},
    {Seite::kSeiteFestSparren,
     {IDV_GAUPE_FESTSPARREN, IDV_GAUPE_FESTSPARREN2, IDV_GAUPE_FESTSPARREN_ABSTAND, IDV_GAUPE_FLANKENHOELZER}},
    {Seite::kSeiteDds, {IDV_GAUPE_DDS_VERSATZ1, IDV_GAUPE_DDS_VERSATZ2, IDV_GAUPE_DDS_VERSATZ3}},
    {Seite::kSeiteWandAbstand,
     {IDV_GAUPE_WANDABSTAND_VORNE, IDV_GAUPE_WANDABSTAND_LINKS, IDV_GAUPE_WANDABSTAND_RECHTS}},
    {Seite::kSeiteWaende,
     {IDV_GAUPE_HRB, IDV_GAUPE_WAND_VORNE, IDV_GAUPE_WAND_LINKS, IDV_GAUPE_WAND_RECHTS, IDV_GAUPE_WAND_BACKE,
      IDV_GAUPE_WAND_FENSTER, IDV_GAUPE_AUFBAU_VORNE, IDV_GAUPE_AUFBAU_LINKS, IDV_GAUPE_AUFBAU_RECHTS}},
};

// The pairs that stand in one row, where a page holds both.
constexpr std::array<std::array<UINT, 2>, 6> kPaare = {{{IDV_GAUPE_NEIGUNG, IDV_GAUPE_HOEHE},
                                                        {IDV_GAUPE_PROFILPOSITION, IDV_GAUPE_FRONTVERSATZ},
                                                        {IDV_GAUPE_PROFILABSTAND, IDV_GAUPE_PROFILHOEHE},
                                                        {IDV_GAUPE_WALMNEIGUNG, IDV_GAUPE_WALMLAENGE},
                                                        {IDV_GAUPE_FIRST_VERSATZ, IDV_GAUPE_FIRST_HOEHE},
                                                        {IDV_GAUPE_TRAPEZLAENGE, IDV_GAUPE_SEITENNEIGUNG}}};
// Pages 4, 5, 11, 13 and 15 hold their pair in a row; page 15 holds it in two.
constexpr int kOhnePaar = Seite::kSeiteFluegelSeite;

// Each kind's pages besides those always shown, and its help ids, which run on from the first in
// the order of the pages it names.
struct SArtSeiten
{
    // Page numbers shown for this kind in addition to kImmerSichtbar.
    std::vector<int> sichtbar;
    UINT nErsteHilfe;
    // The position in this list is the offset from nErsteHilfe, so inserting a page shifts the
    // help id of every page behind it.
    std::vector<int> hilfeSeiten;
};
const std::map<int, SArtSeiten> kArtSeiten = {
    {CGaupe::kSchlepp, {{1, 6}, IDH_GAUPE_SCHLEPP, {0, 1, 6, 10, 16}}},
    {CGaupe::kGiebel, {{2, 7}, IDH_GAUPE_GIEBEL, {0, 2, 7, 10, 16}}},
    {CGaupe::kWalm, {{2, 7, 9}, IDH_GAUPE_WALM, {0, 2, 7, 9, 10, 16}}},
    {CGaupe::kDreieck, {{5}, IDH_GAUPE_DREIECK, {0, 5, 10, 16}}},
    {CGaupe::kTrapez, {{1, 6, 11}, IDH_GAUPE_TRAPEZ, {0, 1, 6, 10, 11, 16}}},
    {CGaupe::kFledermaus, {{1, 6, 13, 14}, IDH_GAUPE_FLEDERMAUS, {0, 1, 6, 10, 13, 14, 15, 16}}},
    {CGaupe::kRund, {{3, 8, 12}, IDH_GAUPE_RUND, {0, 3, 8, 10, 12, 16}}},
    {CGaupe::kOchsenauge, {{4, 12}, IDH_GAUPE_OCHSENAUGE, {0, 4, 10, 16}}},
};
// Page 0 must stay in this list: OnUpdateGaupenArt switches pages from 1 on and never touches it.
constexpr std::array<int, 6> kImmerSichtbar = {0, 10, 16, 17, 18, 19};

// The values on which the dormer's roof depends: a change rebuilds the preview.
const std::vector<UINT> kNeuaufbauIds = {
    kMass1, kMass2, kDachstaerke, IDV_GAUPE_NEIGUNG, IDV_GAUPE_ART, IDV_GAUPE_LAENGSPOSITION, IDV_GAUPE_FRONTVERSATZ,
    IDV_GAUPE_FRONTHOEHE, IDV_GAUPE_PROFILPOSITION, IDV_GAUPE_OBERKANTE_PFETTE, IDV_GAUPE_BREITE, IDV_GAUPE_HOEHE,
    IDV_GAUPE_BREITE2, IDV_GAUPE_TRAPEZLAENGE, IDV_GAUPE_SEITENNEIGUNG, IDV_GAUPE_WALM_FUSSHOEHE,
    IDV_GAUPE_WALMNEIGUNG, IDV_GAUPE_WALMLAENGE, IDV_GAUPE_PROFILABSTAND, IDV_GAUPE_PROFILHOEHE, IDV_GAUPE_STICH,
    IDV_GAUPE_UEBERSTAND, IDV_GAUPE_UEBERSTAND_LINKS, IDV_GAUPE_UEBERSTAND_RECHTS};

// The dormer's values by their input ids.
std::vector<std::pair<UINT, CBasisWert*>> WerteDer(CGaupe& g)
{
    // The pointers lead into the dormer, so the list must not outlive it. The indices do not
    // always follow the ids: IDV_GAUPE_DDS_VERSATZ1 belongs to m_DdsVersatz[2],
    // IDV_GAUPE_DDS_VERSATZ2 to [0] and IDV_GAUPE_DDS_VERSATZ3 to [1]. IsGeaendert goes through
    // this same list, so a value left out here is neither registered nor noticed as changed.
    std::vector<std::pair<UINT, CBasisWert*>> werte = {
        {IDV_GAUPE_LAENGSPOSITION, &g.m_Abstand},
        {IDV_GAUPE_BREITE, &g.m_Breite},
        {IDV_GAUPE_BREITE2, &g.m_Breite2},
        {IDV_GAUPE_NEIGUNG, &g.m_Neigung},
        {IDV_GAUPE_HOEHE, &g.m_Hoehe},
        {IDV_GAUPE_OBERKANTE_PFETTE, &g.m_Hoehenversatz},
        {kMass1, &g.m_EbenenMass[0]},
        {kMass2, &g.m_EbenenMass[1]},
        {kDachstaerke, &g.m_Dachstaerke},
        {IDV_GAUPE_FRONTHOEHE, &g.m_FrontHoehe},
        {IDV_GAUPE_PROFILPOSITION, &g.m_Versatz},
        {IDV_GAUPE_FRONTVERSATZ, &g.m_FrontVersatz},
        {IDV_GAUPE_UEBERSTAND, &g.m_SeitenMass[0]},
        {IDV_GAUPE_UEBERSTAND_LINKS, &g.m_SeitenMass[1]},
        {IDV_GAUPE_UEBERSTAND_RECHTS, &g.m_SeitenMass[2]},
        {IDV_GAUPE_WALM_FUSSHOEHE, &g.m_WalmFussHoehe},
        {IDV_GAUPE_WALM_FUSSHOEHE_BERECHNEN, &g.m_WalmFussHoeheBerechnen},
        {IDV_GAUPE_WALMNEIGUNG, &g.m_Walmwinkel},
        {IDV_GAUPE_WALMLAENGE, &g.m_WalmLaenge},
        {IDV_GAUPE_STICH, &g.m_Stich},
        {IDV_GAUPE_PROFILABSTAND, &g.m_DreieckAbstand},
        {IDV_GAUPE_PROFILHOEHE, &g.m_DreieckVersatz},
        {IDV_GAUPE_FIRST_ABSTAND, &g.m_FirstAbstand},
        {IDV_GAUPE_FIRST_VERSATZ, &g.m_FirstVersatz},
        {IDV_GAUPE_FIRST_HOEHE, &g.m_FirstHoehe},
        {IDV_MASS1, &g.m_FluegelMass[0]},
        {IDV_MASS2, &g.m_FluegelMass[1]},
        {IDV_GAUPE_FLUEGEL_GRUPPE1, &g.m_FluegelGruppe[0]},
        {IDV_GAUPE_FLUEGEL_GRUPPE2, &g.m_FluegelGruppe[1]},
        {IDV_GAUPE_FLUEGEL_GRUPPE3, &g.m_FluegelGruppe[2]},
        {IDV_GAUPE_FLUEGEL_GRUPPE4, &g.m_FluegelGruppe[3]},
        {IDV_GAUPE_FLUEGEL_GRUPPE5, &g.m_FluegelGruppe[4]},
        {IDV_GAUPE_FLUEGEL_SCHALTER, &g.m_FluegelSchalter},
        {IDV_GAUPE_TRAPEZLAENGE, &g.m_TrapezLaenge},
        {IDV_GAUPE_SEITENNEIGUNG, &g.m_Trapezwinkel},
        {IDV_GAUPE_SEITENWINKEL, &g.m_Seitenwinkel},
        {IDV_GAUPE_FESTSPARREN, &g.m_FestSparren[0]},
        {IDV_GAUPE_FESTSPARREN2, &g.m_FestSparren[1]},
        {IDV_GAUPE_FESTSPARREN_ABSTAND, &g.m_SeitenAbstand},
        {IDV_GAUPE_FLANKENHOELZER, &g.m_Flankenhoelzer},
        {IDV_GAUPE_DDS_VERSATZ1, &g.m_DdsVersatz[2]},
        {IDV_GAUPE_DDS_VERSATZ2, &g.m_DdsVersatz[0]},
        {IDV_GAUPE_DDS_VERSATZ3, &g.m_DdsVersatz[1]},
        {IDV_GAUPE_WANDABSTAND_VORNE, &g.m_WandAbstandVorne},
        {IDV_GAUPE_WANDABSTAND_LINKS, &g.m_WandAbstandLinks},
        {IDV_GAUPE_WANDABSTAND_RECHTS, &g.m_WandAbstandRechts},
        {IDV_GAUPE_HRB, &g.m_Holzrahmen},
        {IDV_GAUPE_WAND_VORNE, &g.m_WandVorne},
        {IDV_GAUPE_WAND_LINKS, &g.m_WandLinks},
        {IDV_GAUPE_WAND_RECHTS, &g.m_WandRechts},
        {IDV_GAUPE_WAND_BACKE, &g.m_WandBacke},
        {IDV_GAUPE_WAND_FENSTER, &g.m_WandFenster},
        {IDV_GAUPE_AUFBAU_VORNE, &g.m_Aufbau[0]},
        {IDV_GAUPE_AUFBAU_LINKS, &g.m_Aufbau[1]},
        {IDV_GAUPE_AUFBAU_RECHTS, &g.m_Aufbau[2]},
        {IDV_GAUPE_PFOSTEN_SCHALTER, &g.m_HolzSchalter[0]},
        {IDV_GAUPE_FENSTER_SCHALTER, &g.m_HolzSchalter[1]},
        {IDV_GAUPE_BACKENRIEGEL_SCHALTER, &g.m_HolzSchalter[2]},
        {IDV_GAUPE_ORTGANGRIEGEL_SCHALTER, &g.m_HolzSchalter[3]},
        {IDV_GAUPE_RAEHM_SCHALTER, &g.m_HolzSchalter[4]},
        {IDV_GAUPE_FESTSPARREN3, &g.m_FestSparren[2]}};
    // The member values' ids run on from the stud's width; the seventh, the bottom plate's placement,
    // stands on the ridge pages too.
    for (UINT i = 0; i < std::size(g.m_Holzwerte); ++i)
        werte.emplace_back(IDV_GAUPE_PFOSTEN_BREITE + i, &g.m_Holzwerte[i]);
    return werte;
}

// Clears value and status together, since a zero with its old status would still count as given.
// m_Changed is left alone, so a reset by itself does not make IsGeaendert answer true.
void Zuruecksetzen(Double& wert)
{
    wert.m_Value = 0.0;
    wert.m_Status = CBasisWert::kUnset;
}

UINT SeitenTitel(int nSeite)
{
    switch (nSeite)
    {
    case Seite::kSeiteGaupe:
        return IDS_GAUPE;
    case Seite::kSeiteFirstSchlepp:
    case Seite::kSeiteFirstGiebel:
    case Seite::kSeiteFirstRund:
        return IDS_GAUPE_FIRST;
    case Seite::kSeiteWalm:
        return IDS_GAUPE_WALMSEITE;
    case Seite::kSeiteOeffnung:
        return IDS_GAUPE_OEFFNUNGSMASS;
    case Seite::kSeiteFestSparren:
        return IDS_GAUPE_FESTSPARREN;
    case Seite::kSeiteDds:
        return IDS_GAUPE_DDS_VERSATZ;
    case Seite::kSeiteWandAbstand:
        return IDS_GAUPE_WANDABSTAND;
    case Seite::kSeiteWaende:
        return IDS_GAUPE_WANDAUFBAU;
    default:
        // Rests on the page order: of the pages without a case, those from kSeiteFluegelTrapez on
        // are wing pages and those below it plane pages. A new page of another sort needs its own
        // case.
        return nSeite >= Seite::kSeiteFluegelTrapez ? IDS_GAUPE_FLUEGEL : IDS_GAUPE_EBENE;
    }
}

// Both dialogs ask this to decide whether an input gets SetItemSchalter. A new on/off value has to
// be added here besides its page's table.
bool IsSchalter(UINT nId)
{
    switch (nId)
    {
    case IDV_GAUPE_WALM_FUSSHOEHE_BERECHNEN:
    case IDV_GAUPE_FLUEGEL_SCHALTER:
    case IDV_GAUPE_FESTSPARREN:
    case IDV_GAUPE_FESTSPARREN2:
    case IDV_GAUPE_HRB:
    case IDV_GAUPE_WAND_VORNE:
    case IDV_GAUPE_WAND_LINKS:
    case IDV_GAUPE_WAND_RECHTS:
    case IDV_GAUPE_WAND_BACKE:
    case IDV_GAUPE_WAND_FENSTER:
    case IDV_GAUPE_PFOSTEN_SCHALTER:
    case IDV_GAUPE_FENSTER_SCHALTER:
    case IDV_GAUPE_BACKENRIEGEL_SCHALTER:
    case IDV_GAUPE_ORTGANGRIEGEL_SCHALTER:
    case IDV_GAUPE_RAEHM_SCHALTER:
    case IDV_GAUPE_FESTSPARREN3:
        return true;
    default:
        return false;
    }
}

// The timber pages: title, help, the record's item and button, the member's width and height, the
// further inputs in their order.
struct SHolzSeite
{
    // nQuerschnitt is also the label's text id, and nKnopf is the command by which OnDialogButton
    // finds the page again.
    UINT nTitel, nHilfe, nQuerschnitt, nKnopf;
    // A pointer to member, so the one static table serves whichever dormer is being edited.
    CRefPointer<Datensatz_Querschnitt> CGaupe::*pQuerschnitt;
    // Indices into m_Holzwerte. Added to IDV_GAUPE_PFOSTEN_BREITE they also give the input ids of
    // the two sizes, so both numberings must run alike.
    int nBreite, nHoehe;
    std::vector<UINT> eingaben;
};
// An entry's position is its page number in the timber dialog; the order must therefore match the
// page constants such as kHolzBruestung and kHolzRaehm.
const std::array<SHolzSeite, 6>& HolzSeiten()
{
    static const std::array<SHolzSeite, 6> seiten = {{
        {IDS_GAUPE_HOLZ_PFOSTEN, IDH_GAUPE_HOLZ_PFOSTEN, IDV_GAUPE_QUERSCHNITT_PFOSTEN, ID_GAUPE_QUERSCHNITT_PFOSTEN,
         &CGaupe::m_pQuerschnittPfosten, CGaupe::kPfostenBreite, CGaupe::kPfostenHoehe,
         {IDV_GAUPE_PFOSTEN_HOEHE, IDV_GAUPE_PFOSTEN_BREITE, IDV_GAUPE_PFOSTEN_SCHALTER}},
        {IDS_GAUPE_HOLZ_SCHWELLE, IDH_GAUPE_HOLZ_SCHWELLE, IDV_GAUPE_QUERSCHNITT_SCHWELLE,
         ID_GAUPE_QUERSCHNITT_SCHWELLE, &CGaupe::m_pQuerschnittSchwelle, CGaupe::kSchwelleBreite,
         CGaupe::kSchwelleHoehe, {IDV_GAUPE_SCHWELLE_HOEHE, IDV_GAUPE_SCHWELLE_BREITE}},
        {IDS_GAUPE_HOLZ_BRUESTUNG, IDH_GAUPE_HOLZ_BRUESTUNG, IDV_GAUPE_QUERSCHNITT_BRUESTUNG,
         ID_GAUPE_QUERSCHNITT_BRUESTUNG, &CGaupe::m_pQuerschnittBruestung, CGaupe::kBruestungBreite,
         CGaupe::kBruestungHoehe,
         {IDV_GAUPE_BRUESTUNG_HOEHE, IDV_GAUPE_BRUESTUNG_BREITE, IDV_GAUPE_STURZ_HOEHE, IDV_GAUPE_STURZ_BREITE,
          IDV_GAUPE_FENSTER_HOEHE, IDV_GAUPE_FENSTER_SCHALTER}},
        {IDS_GAUPE_HOLZ_RAEHM, IDH_GAUPE_HOLZ_RAEHM, IDV_GAUPE_QUERSCHNITT_RAEHM, ID_GAUPE_QUERSCHNITT_RAEHM,
         &CGaupe::m_pQuerschnittRaehm, CGaupe::kRaehmBreite, CGaupe::kRaehmHoehe,
         {IDV_GAUPE_RAEHM_HOEHE, IDV_GAUPE_RAEHM_BREITE, IDV_GAUPE_BACKENRIEGEL_SCHALTER, IDV_GAUPE_RAEHM_SCHALTER,
          IDV_GAUPE_FESTSPARREN3}},
        {IDS_GAUPE_HOLZ_ORTGANGRIEGEL, IDH_GAUPE_HOLZ_ORTGANGRIEGEL, IDV_GAUPE_QUERSCHNITT_ORTGANGRIEGEL,
         ID_GAUPE_QUERSCHNITT_ORTGANGRIEGEL, &CGaupe::m_pQuerschnittOrtgangriegel, CGaupe::kOrtgangBreite,
         CGaupe::kOrtgangHoehe,
         {IDV_GAUPE_ORTGANGRIEGEL_HOEHE, IDV_GAUPE_ORTGANGRIEGEL_BREITE, IDV_GAUPE_ORTGANGRIEGEL_WERT,
          IDV_GAUPE_ORTGANGRIEGEL_SCHALTER}},
        {IDS_GAUPE_HOLZ_PFETTE, IDH_GAUPE_HOLZ_PFETTE, IDV_GAUPE_QUERSCHNITT_PFETTE, ID_GAUPE_QUERSCHNITT_PFETTE,
         &CGaupe::m_pQuerschnittPfette, CGaupe::kPfetteBreite, CGaupe::kPfetteHoehe,
         {IDV_GAUPE_PFETTE_HOEHE, IDV_GAUPE_PFETTE_BREITE, IDV_GAUPE_PFETTE_WERT}},
    }};
    return seiten;
}

// The last entries of the walls: key, value, default outside and inside a timber-frame project.
struct SLetzteEingabe
{
    const char* pszSchluessel;
    Int CGaupe::*pWert;
    // The default outside a timber-frame project. Inside one, Lies uses 1 for "HRB" and keeps the
    // other defaults.
    int nStandard;
};
constexpr std::array<SLetzteEingabe, 6> kLetzteEingaben = {{{"HRB", &CGaupe::m_Holzrahmen, 0},
                                                           {"Wand_vorne", &CGaupe::m_WandVorne, 1},
                                                           {"Wand_links", &CGaupe::m_WandLinks, 1},
                                                           {"Wand_rechts", &CGaupe::m_WandRechts, 1},
                                                           {"Wand_Backe", &CGaupe::m_WandBacke, 1},
                                                           {"Wand_Fenster", &CGaupe::m_WandFenster, 0}}};
} // namespace

// Fills the six wall switches from the last-entry file, or from their defaults where the file has
// no entry. Values the dormer held in these switches before are replaced.
void GaupenLetzteEingaben::Lies(CGaupe& gaupe, BOOL bHolzrahmenProjekt)
{
    for (const SLetzteEingabe& eingabe : kLetzteEingaben)
    {
        Int& wert = gaupe.*eingabe.pWert;
        const bool bHrb = eingabe.pWert == &CGaupe::m_Holzrahmen;
        // In a timber-frame project "HRB" defaults to 1, while "Wand_vorne" keeps its 1 and
        // "Wand_Fenster" its 0; outside one, "HRB" defaults to 0.
        const Int standard(bHrb && bHolzrahmenProjekt ? 1 : eingabe.nStandard);
        // The file's entry, or the default, fills the switch afresh each time the dialog opens.
        wert.m_Status = CBasisWert::kUnset;
        if (!wert.ReadIni(kSektion, eingabe.pszSchluessel, &standard, kLastEntryFile))
            wert = standard;
    }
    // The file is shared between projects, so a 1 stored from a timber-frame project may have been
    // read above. Outside such a project the switch is forced back to 0, and EingabeDialog locks
    // its input.
    if (!bHolzrahmenProjekt)
    {
        gaupe.m_Holzrahmen.m_Value = 0;
        gaupe.m_Holzrahmen.m_Status = CBasisWert::kSet;
    }
}

// Writes under the same section and keys that Lies reads. EndData calls it when the shape dialog
// is confirmed, even if the dormer turns out unchanged or invalid.
void GaupenLetzteEingaben::Schreibe(const CGaupe& gaupe)
{
    for (const SLetzteEingabe& eingabe : kLetzteEingaben)
        (gaupe.*eingabe.pWert).WriteIni(kSektion, eingabe.pszSchluessel, kLastEntryFile);
}

const std::vector<int>& CGaupenEingabe::GetSeiten()
{
    static const std::vector<int> seiten = []
    {
        std::vector<int> alle;
        // The map is sorted by its key, so the pages come out in ascending number, whatever order
        // the table is written in.
        for (const auto& [nSeite, eingaben] : kEingaben)
            alle.push_back(nSeite);
        return alle;
    }();
    return seiten;
}

const std::vector<UINT>& CGaupenEingabe::GetEingaben(int nSeite)
{
    // An unknown page gets this empty list; being static, it stays valid for the returned
    // reference.
    static const std::vector<UINT> keine;
    const auto it = kEingaben.find(nSeite);
    return it == kEingaben.end() ? keine : it->second;
}

// For a kind missing from kArtSeiten only the pages of kImmerSichtbar count as visible.
bool CGaupenEingabe::IsSeiteSichtbar(int nSeite, int nArt)
{
    if (std::count(kImmerSichtbar.begin(), kImmerSichtbar.end(), nSeite) > 0)
        return true;
    const auto it = kArtSeiten.find(nArt);
    return it != kArtSeiten.end() && std::count(it->second.sichtbar.begin(), it->second.sichtbar.end(), nSeite) > 0;
}

// Counts from the kind's first help id. For a hipped dormer the list is 0, 2, 7, 9, 10, 16, so
// page 9 stands at position 3 and gets IDH_GAUPE_WALM + 3. An unknown kind or a page not in the
// list gives 0, which callers take as no help id.
UINT CGaupenEingabe::GetSeitenHilfe(int nSeite, int nArt)
{
    const auto it = kArtSeiten.find(nArt);
    if (it == kArtSeiten.end())
        return 0;
    const auto& seiten = it->second.hilfeSeiten;
    const auto pos = std::find(seiten.begin(), seiten.end(), nSeite);
    return pos == seiten.end() ? 0 : it->second.nErsteHilfe + static_cast<UINT>(pos - seiten.begin());
}

// Starts at the upper edge, adds the roof thickness measured vertically and goes down the slope by
// the right overhang. With an upper edge of 2.0, a thickness of 0.2, a slope of 60 degrees and an
// overhang of 0.5 this gives 2.0 + 0.2 / 0.5 - 1.732 * 0.5, about 1.534. The slope is passed in
// radians.
bool CGaupenEingabe::BerechneWalmFussHoehe(double dOberkante, double dDachstaerke, double dNeigung,
                                           double dUeberstandRechts, double& dHoehe)
{
    // Near a vertical slope the cosine goes to zero and both the division and the tangent lose
    // their meaning; dHoehe then stays as the caller set it.
    const double c = std::cos(dNeigung);
    if (std::fabs(c) <= GeoEps())
        return false;
    // The hip's eaves at the height of the cheeks' eaves.
    dHoehe = dOberkante + dDachstaerke / c - std::tan(dNeigung) * dUeberstandRechts;
    return true;
}

CGaupenEingabe::CGaupenEingabe(CGaupe& gaupe, bool bNeu, IGaupenEingabeFolge& folge)
    : m_pGaupe(&gaupe), m_bNeu(bNeu), m_Folge(folge)
{
}

void CGaupenEingabe::CreateValueMap()
{
    CDialogTarget::CreateValueMap();
    RegisterWerte();
}

void CGaupenEingabe::RegisterWerte()
{
    CGaupe* pGaupe = m_pGaupe;
    if (!pGaupe)
        return;
    // The kind is edited through the dialog's own list value, not through the dormer's m_Art;
    // OnUpdateDataItemEx carries the choice over.
    AddWerte<Listptr, 1>({{IDV_GAUPE_ART, &m_Art}});
    // The map is given the addresses of the dormer's members, so these must stay in place while
    // the dialog uses them. A value's owner is set to this target as well.
    for (const auto& [nId, pWert] : WerteDer(*pGaupe))
    {
        AddWert(nId, pWert);
        pWert->m_Owner = this;
    }
    // The cross-section records by their designations, which the timber pages show.
    for (const SHolzSeite& seite : HolzSeiten())
        if (Datensatz_Querschnitt* pQuerschnitt = pGaupe->*seite.pQuerschnitt)
            AddWert(seite.nQuerschnitt, &pQuerschnitt->m_BEZ);
}

// Frees or locks an input on every page that lists it, as one id can stand on several:
// IDV_GAUPE_UEBERSTAND is on the ridge pages and on the triangular dormer's. Only kEingaben is
// searched, so ids found solely on the timber pages are not affected.
void CGaupenEingabe::SetzeFrei(UINT nId, bool bFrei)
{
    CDialogMapper5* pMapper = GetMapper();
    if (!pMapper)
        return;
    for (const auto& [nSeite, eingaben] : kEingaben)
        if (std::count(eingaben.begin(), eingaben.end(), nId) > 0)
        {
            if (bFrei)
                pMapper->EnableItem(nId, nSeite);
            else
                pMapper->DisableItem(nId, nSeite);
        }
}

void CGaupenEingabe::BeschrifteLaengsmass(int nArt)
{
    // A triangular dormer is placed by its middle, the others by their start.
    const bool bMitte = nArt == CGaupe::kDreieck;
    SetItemLabel(IDV_GAUPE_LAENGSPOSITION, kSeiteGaupe,
                 bMitte ? IDS_GAUPE_LAENGSMASS_MITTE : IDS_GAUPE_LAENGSMASS);
    // For the other kinds the value's own id doubles as its help id.
    SetItemHelp(IDV_GAUPE_LAENGSPOSITION, kSeiteGaupe,
                bMitte ? IDH_GAUPE_LAENGSMASS_MITTE : IDV_GAUPE_LAENGSPOSITION);
}

// Builds all pages whatever the kind, shows the dialog and only then hides the pages the kind does
// not use. Answers false without a dormer or when no dialog came up.
bool CGaupenEingabe::EingabeDialog(BOOL bModal)
{
    CGaupe* pGaupe = m_pGaupe;
    if (!pGaupe)
        return false;
    // Cleared at the start so that EndData can tell whether this session changed anything;
    // IsGeaendert sets it again at the first change it sees.
    pGaupe->m_bNeuBerechnen = FALSE;
    const BOOL bHolzrahmen = IsProjektArt2();
    GaupenLetzteEingaben::Lies(*pGaupe, bHolzrahmen);
    // The kind is chosen by its name.
    m_Art.m_Entries.RemoveAll();
    // Relies on the kinds being numbered without gaps from kSchlepp to kOchsenauge, each with a
    // name from GetArtTextId. The list is emptied first, as otherwise a second opening would add
    // every kind again.
    for (int nArt = CGaupe::kSchlepp; nArt <= CGaupe::kOchsenauge; ++nArt)
        m_Art.AddEntry(LoadLanguageString(CGaupe::GetArtTextId(nArt)), nArt);
    // The cast assigns just the Int part, that is the chosen number, and leaves the entries added
    // above in the list.
    static_cast<Int&>(m_Art) = pGaupe->m_Art;
    CreateMapper(kLetzteSeite, IDS_GAUPE);
    for (int nSeite : GetSeiten())
    {
        AddPage(nSeite, SeitenTitel(nSeite), kStandardSeite);
        for (UINT nWert : GetEingaben(nSeite))
        {
            AddEingabe(nWert, nSeite);
            SetItemLabel(nWert, nSeite, LabelText(nWert));
            if (IsSchalter(nWert))
                SetItemSchalter(nWert, nSeite);
        }
        // A pair is linked only where the page has both inputs: slope and height share a row on
        // the shed dormer's plane page, but not on the round dormer's, which has no slope.
        if (nSeite != kOhnePaar)
            for (const auto& [nErster, nZweiter] : kPaare)
                if (GetItemKey(nErster, GetPageKey(nSeite)) && GetItemKey(nZweiter, GetPageKey(nSeite)))
                    LinkItems(nErster, nZweiter, nSeite);
        UpdatePage(nSeite);
    }
    BeschrifteLaengsmass(pGaupe->m_Art.m_Value);
    // The plane's two measures swap their labels on the ridge and round dormers' pages.
    for (const int nSeite : {kSeiteEbeneGiebel, kSeiteEbeneRund})
    {
        TauscheEingabeTexte(kMass1, nSeite, kMass2, nSeite);
        SetItemHelp(kMass1, nSeite, IDH_GAUPE_GIEBEL_MASS1);
        SetItemHelp(kMass2, nSeite, IDH_GAUPE_GIEBEL_MASS2);
    }
    SetItemHelp(kMass1, kSeiteEbeneSchlepp, IDH_GAUPE_EBENE_MASS1);
    SetItemHelp(kMass2, kSeiteEbeneSchlepp, IDH_GAUPE_EBENE_MASS2);
    SetItemHelp(kDachstaerke, kSeiteEbeneSchlepp, IDH_GAUPE_EBENE_DACHSTAERKE);
    // What follows needs the dialog to exist: locking inputs, setting the title, hiding pages and
    // choosing the buttons.
    ShowDialog(bModal, 0, nullptr);
    if (!GetDialog())
        return false;
    // Outside a timber-frame project neither the timber-frame switch nor the three build-ups can
    // be chosen.
    if (!bHolzrahmen)
        for (const UINT nId : {IDV_GAUPE_HRB, IDV_GAUPE_AUFBAU_VORNE, IDV_GAUPE_AUFBAU_LINKS, IDV_GAUPE_AUFBAU_RECHTS})
            SetzeFrei(nId, false);
    CString titel = pGaupe->GetBezeichnung();
    if (const CDachflaechenDialogTyp* pDach = pGaupe->GetDachflaechenPtr())
        titel += ":" + pDach->GetLangname();
    PrepareDialog(titel);
    // Brings the pages into line with the kind the dormer already has. The answer is ignored here;
    // it counts only when the user picks another kind.
    OnUpdateGaupenArt();
    ZeigeKnoepfe();
    return true;
}

// Builds one page per entry of HolzSeiten, with the cross-section's designation first and the
// sizes below it. nBefehl and pDaten are passed on to ShowDialog; EndData and DOnRollBack
// recognise the timber dialog by the commands kHolzFuerAlle and kHolzFuerGewaehlte.
bool CGaupenEingabe::HoelzerDialog(UINT nBefehl, void* pDaten)
{
    CGaupe* pGaupe = m_pGaupe;
    if (!pGaupe)
        return false;
    // Must be set before the buttons are chosen, since page numbers from 0 up occur in both
    // dialogs and only this flag tells them apart.
    m_bHolzDialog = true;
    pGaupe->UebernehmeHolzwerte();
    CreateMapper(kLetzteHolzSeite, IDS_GAUPE_HOLZ);
    for (int nSeite = 0; nSeite <= kLetzteHolzSeite; ++nSeite)
    {
        const SHolzSeite& seite = HolzSeiten()[static_cast<std::size_t>(nSeite)];
        AddPage(nSeite, seite.nTitel, kStandardSeite);
        AddEingabe(seite.nQuerschnitt, nSeite);
        SetItemLabel(seite.nQuerschnitt, nSeite, seite.nQuerschnitt);
        for (UINT nWert : seite.eingaben)
        {
            AddEingabe(nWert, nSeite);
            // The timber inputs use their own ids as text ids, so LabelText is not needed.
            SetItemLabel(nWert, nSeite, nWert);
            if (IsSchalter(nWert))
                SetItemSchalter(nWert, nSeite);
        }
        // These pages do not depend on the dormer's kind, so their help is set once here, unlike
        // that of the shape dialog.
        SetPageParam(nSeite, seite.nHilfe);
        UpdatePage(nSeite);
    }
    ShowDialog(FALSE, nBefehl, pDaten);
    if (!GetDialog())
        return false;
    // Handed on to other dormers, the plates' and nogs' sizes stay theirs.
    if (pDaten)
    {
        for (const UINT nId : {IDV_GAUPE_RAEHM_BREITE, IDV_GAUPE_RAEHM_HOEHE})
            DisableItem(nId, kHolzRaehm);
        for (const UINT nId : {IDV_GAUPE_ORTGANGRIEGEL_BREITE, IDV_GAUPE_ORTGANGRIEGEL_HOEHE, IDV_GAUPE_ORTGANGRIEGEL_WERT})
            DisableItem(nId, kHolzOrtgangriegel);
    }
    PrepareDialog(LoadLanguageString(IDS_GAUPE_HOLZ) + ":" + pGaupe->GetBezeichnung());
    ZeigeKnoepfe();
    return true;
}

// Fits the buttons to the current page: the cross-section button on a timber page, the three
// build-up buttons on the walls page, none elsewhere. Without a dialog it does nothing.
void CGaupenEingabe::ZeigeKnoepfe()
{
    const CGenericDialogLink* pDialog = GetDialog();
    if (!pDialog)
        return;
    const int nSeite = pDialog->GetCurrentPage();
    if (m_bHolzDialog && nSeite >= 0 && nSeite <= kLetzteHolzSeite)
    {
        const CString text = LoadLanguageString(IDS_GAUPE_KNOPF_QUERSCHNITT);
        // An id of 0 with a null text leaves that button place empty.
        SetButtons(HolzSeiten()[static_cast<std::size_t>(nSeite)].nKnopf, text, 0, nullptr, 0, nullptr, 0, nullptr,
                   nullptr);
    }
    else if (!m_bHolzDialog && nSeite == kSeiteWaende)
    {
        const CString vorne = LoadLanguageString(IDS_GAUPE_KNOPF_AUFBAU_VORNE),
                      links = LoadLanguageString(IDS_GAUPE_KNOPF_AUFBAU_LINKS),
                      rechts = LoadLanguageString(IDS_GAUPE_KNOPF_AUFBAU_RECHTS);
        SetButtons(ID_GAUPE_AUFBAU_VORNE, vorne, ID_GAUPE_AUFBAU_LINKS, links, ID_GAUPE_AUFBAU_RECHTS, rechts, 0,
                   nullptr, nullptr);
    }
    else
        SetButtons(0, nullptr, 0, nullptr, 0, nullptr, 0, nullptr, nullptr);
}

// Answers 1 for a command it has dealt with and 0 for one it does not know.
int CGaupenEingabe::OnDialogButton(UINT nCommandId)
{
    switch (nCommandId)
    {
    case ID_GAUPE_AUFBAU_VORNE:
    case ID_GAUPE_AUFBAU_LINKS:
    case ID_GAUPE_AUFBAU_RECHTS:
        // The wall build-ups are chosen from the material database's wall tree.
        CDialogUmgebung::Get().ReportFault(LoadLanguageString(IDS_GAUPE_KEINE_MATERIALDATENBANK));
        return 1;
    default:
        break;
    }
    // The page is found by the command, not by asking the dialog for its current page, so each
    // knob in HolzSeiten needs an id of its own.
    for (int nSeite = 0; nSeite <= kLetzteHolzSeite; ++nSeite)
        if (HolzSeiten()[static_cast<std::size_t>(nSeite)].nKnopf == nCommandId)
        {
            WaehleQuerschnitt(nSeite);
            return 1;
        }
    return 0;
}

// Replaces a timber's cross-section record by one picked from the selection and copies its sizes
// into the dormer's member values. Without a selection a message is shown and nothing changes.
void CGaupenEingabe::WaehleQuerschnitt(int nSeite)
{
    CGaupe* pGaupe = m_pGaupe;
    if (!pGaupe)
        return;
    if (!CQuerschnittsAuswahl::Get().IstVorhanden())
    {
        CDialogUmgebung::Get().ReportFault(LoadLanguageString(IDS_KEINE_MATERIALDATENBANK));
        return;
    }
    const SHolzSeite& seite = HolzSeiten()[static_cast<std::size_t>(nSeite)];
    // A reference to the dormer's own pointer: the assignment further down changes the dormer, and
    // until then it still names the old record.
    CRefPointer<Datensatz_Querschnitt>& pQuerschnitt = pGaupe->*seite.pQuerschnitt;
    // A pick that fails or is cancelled leaves every value as it was.
    CRefPointer<Datensatz_Querschnitt> pNeu;
    SwallowExceptions([&] { pNeu = CQuerschnittsAuswahl::Get().Waehle(pQuerschnitt ? pQuerschnitt->m_BEZ.m_Text : CString()); });
    if (!pNeu)
        return;
    // The map holds the address of the old record's designation, and the assignment below may
    // release that record. The entry is therefore moved to the new record first. If there was no
    // record before, RegisterWerte added no entry and there is none to replace.
    if (CValueMap* pMap = GetValueMap(); pMap && pQuerschnitt)
        pMap->ReplaceValue(&pQuerschnitt->m_BEZ, &pNeu->m_BEZ);
    pQuerschnitt = pNeu;
    // A nonzero flag lets the user go on editing the sizes; with zero they are fixed by the record
    // and their inputs are locked.
    const bool bFrei = pNeu->m_nFlag1 != 0;
    const auto nimm = [&](int nBreite, int nHoehe, UINT nBreiteId, UINT nHoeheId)
    {
        // The record's m_Staerke becomes the member's height, its m_Breite the width.
        pGaupe->m_Holzwerte[nBreite] = pNeu->m_Breite;
        pGaupe->m_Holzwerte[nHoehe] = pNeu->m_Staerke;
        for (const UINT nId : {nBreiteId, nHoeheId})
            if (CDialogMapper5* pMapper = GetMapper())
            {
                if (bFrei)
                    pMapper->EnableItem(nId, nSeite);
                else
                    pMapper->DisableItem(nId, nSeite);
            }
    };
    // The input ids follow from the indices: the size at index i of m_Holzwerte has the id
    // IDV_GAUPE_PFOSTEN_BREITE + i.
    nimm(seite.nBreite, seite.nHoehe, IDV_GAUPE_PFOSTEN_BREITE + static_cast<UINT>(seite.nBreite),
         IDV_GAUPE_PFOSTEN_BREITE + static_cast<UINT>(seite.nHoehe));
    // The railing's record sizes the lintel too.
    if (nSeite == kHolzBruestung)
        nimm(CGaupe::kSturzBreite, CGaupe::kSturzHoehe, IDV_GAUPE_STURZ_BREITE, IDV_GAUPE_STURZ_HOEHE);
    Refresh();
}

// Adapts values, inputs and pages to the dormer's kind and then has the dormer apply it. Answers 0
// when WendeGaupenArtAn succeeds and 1 otherwise, also without a dormer. It runs at the opening
// and again at inputs of the shape dialog, so it has to bear being repeated.
int CGaupenEingabe::OnUpdateGaupenArt()
{
    CGaupe* pGaupe = m_pGaupe;
    if (!pGaupe)
        return 1;
    CGaupe& g = *pGaupe;
    const int nArt = g.m_Art.m_Value;
    // The kinds without side overhangs, the ox-eye without any, drop them.
    if (nArt == CGaupe::kDreieck || nArt == CGaupe::kTrapez || nArt == CGaupe::kFledermaus ||
        nArt == CGaupe::kOchsenauge)
    {
        Zuruecksetzen(g.m_SeitenMass[2]);
        Zuruecksetzen(g.m_SeitenMass[1]);
    }
    if (nArt == CGaupe::kOchsenauge)
        Zuruecksetzen(g.m_SeitenMass[0]);
    // The second width can be entered for shed and trapezoid dormers only; for a bat dormer
    // OnUpdateDataItemEx copies it from the first.
    SetzeFrei(IDV_GAUPE_BREITE2, nArt == CGaupe::kSchlepp || nArt == CGaupe::kTrapez);
    SetzeFrei(IDV_GAUPE_UEBERSTAND_LINKS, nArt == CGaupe::kSchlepp);
    SetzeFrei(IDV_GAUPE_UEBERSTAND_RECHTS, nArt == CGaupe::kSchlepp);
    const bool bDdsSeiten = nArt == CGaupe::kSchlepp || nArt == CGaupe::kGiebel || nArt == CGaupe::kWalm ||
                            nArt == CGaupe::kRund;
    SetzeFrei(IDV_GAUPE_DDS_VERSATZ2, bDdsSeiten);
    SetzeFrei(IDV_GAUPE_DDS_VERSATZ3, bDdsSeiten);
    if (kArtSeiten.count(nArt))
    {
        // Every page is either enabled or disabled, so pages of the kind chosen before disappear.
        // Page 0 holds the choice of the kind itself and is left out.
        for (int nSeite = 1; nSeite <= kLetzteSeite; ++nSeite)
            if (IsSeiteSichtbar(nSeite, nArt))
                EnablePage(nSeite);
            else
                DisablePage(nSeite);
        // Pages without a help id for this kind are skipped and keep the parameter they had.
        for (int nSeite : GetSeiten())
            if (const UINT nHilfe = GetSeitenHilfe(nSeite, nArt))
                SetPageParam(nSeite, nHilfe);
    }
    else if (IsCatchMode())
        AfxMessageBox("Gaupenart nicht behandelt CGaupe::OnUpdateGaupenArt");
    return g.WendeGaupenArtAn() ? 0 : 1;
}

// Handles one input of the shape dialog: takes over the kind, refuses measures that contradict
// each other, fills values still unset, and rebuilds the preview if the input bears on the roof.
// True with nResult 0 means taken; -1 in nResult marks a refusal, after which neither the refresh
// nor the rebuild below is reached.
bool CGaupenEingabe::OnUpdateDataItemEx(UINT nValueId, int nContext1, int, int& nResult)
{
    CGaupe* pGaupe = m_pGaupe;
    if (!pGaupe)
        return false;
    CGaupe& g = *pGaupe;
    nResult = 0;
    // In the timber dialog opened for other dormers the sizes have no such dependencies, so the
    // roof logic is passed over.
    if (static_cast<UINT>(nContext1) == kHolzFuerAlle || static_cast<UINT>(nContext1) == kHolzFuerGewaehlte)
        return true;
    if (nValueId == IDV_GAUPE_ART)
    {
        g.m_Art.m_Value = m_Art.m_Value;
        g.m_Art.m_Status = m_Art.m_Status;
        // Combined with the old flag, so that an earlier change of the kind is not forgotten when
        // the list value reports none.
        g.m_Art.m_Changed = g.m_Art.m_Changed || m_Art.m_Changed;
    }
    const int nArtErgebnis = OnUpdateGaupenArt();
    // With nothing changed there is nothing to derive. The switch for computing the hip's eaves
    // height is let through all the same, because it also locks or frees that input below.
    if (!IsGeaendert() && nValueId != IDV_GAUPE_WALM_FUSSHOEHE_BERECHNEN)
        return true;
    const int nArt = g.m_Art.m_Value;
    BeschrifteLaengsmass(nArt);
    const double dTol = GeoEps();
    // Half the width must reach at least from the upper edge to the full height. With a height of
    // 3.0 and an upper edge of 1.5 a width of 2.0 is refused, as 1.0 is less than 1.5, while 3.0
    // passes. The test waits until all three measures are above the tolerance, so a half-filled
    // page is not refused.
    if (nArt == CGaupe::kRund &&
        (nValueId == IDV_GAUPE_OBERKANTE_PFETTE || nValueId == IDV_GAUPE_BREITE || nValueId == IDV_GAUPE_HOEHE) &&
        g.m_Hoehe > dTol && g.m_Breite > dTol && g.m_Hoehenversatz > dTol &&
        g.m_Breite / 2.0 < g.m_Hoehe - g.m_Hoehenversatz)
    {
        AfxMessageBox(LoadLanguageString(IDS_GAUPE_RUND_BREITE), MB_OK | MB_ICONEXCLAMATION);
        nResult = -1;
        return true;
    }
    // A bat dormer has one width, so the second follows at each entry, not only while it is unset
    // as for the other kinds.
    if (nArt == CGaupe::kFledermaus && nValueId == IDV_GAUPE_BREITE)
        g.m_Breite2 = g.m_Breite;
    switch (nValueId)
    {
    case IDV_GAUPE_ART:
        nResult = nArtErgebnis;
        break;
    case IDV_GAUPE_PROFILPOSITION:
        // The profile position is merely a first proposal for the ridge distance; once that has a
        // value, later changes leave it alone.
        if (g.m_FirstAbstand.IsUnset())
            g.m_FirstAbstand = g.m_Versatz;
        break;
    case IDV_GAUPE_BREITE:
    case IDV_GAUPE_STICH:
        // Both inputs lead here, since the ox-eye's limit below ties the two together and must
        // hold whichever is changed.
        if (g.m_Breite2.IsUnset())
            g.m_Breite2 = g.m_Breite;
        // An ox-eye may rise by half its width at most: with a width of 2.0 a rise of 1.0 passes
        // and 1.2 is refused. The tolerance keeps rounding from refusing the exact half.
        if (nArt == CGaupe::kOchsenauge && g.m_Stich > g.m_Breite / 2.0 + dTol)
        {
            AfxMessageBox(LoadLanguageString(IDS_GAUPE_OCHSENAUGE_HOEHE), MB_OK | MB_ICONEXCLAMATION);
            nResult = -1;
            return true;
        }
        break;
    case IDV_GAUPE_PROFILABSTAND:
        // Only a typed distance is passed on, not one that was merely set by the program.
        if (g.m_DreieckAbstand.m_Status == CBasisWert::kEntered && g.m_FirstAbstand.IsUnset())
            g.m_FirstAbstand = g.m_DreieckAbstand;
        break;
    // The side overhangs mirror each other until both are given.
    case IDV_GAUPE_UEBERSTAND_LINKS:
        if (g.m_SeitenMass[2].IsUnset())
            g.m_SeitenMass[2] = g.m_SeitenMass[1];
        break;
    case IDV_GAUPE_UEBERSTAND_RECHTS:
        if (g.m_SeitenMass[1].IsUnset())
            g.m_SeitenMass[1] = g.m_SeitenMass[2];
        break;
    default:
        break;
    }
    double dHoehe = 0.0;
    // With the switch on but no slope yet, or one too close to vertical, neither this branch nor
    // the next runs, and the input keeps its present state.
    if (g.m_WalmFussHoeheBerechnen.m_Value != 0 && !g.m_Neigung.IsUnset() &&
        BerechneWalmFussHoehe(g.m_Hoehenversatz, g.m_Dachstaerke, g.m_Neigung, g.m_SeitenMass[2], dHoehe))
    {
        g.m_WalmFussHoehe.m_Value = dHoehe;
        // Marked as set, not as entered: the height is derived, and elsewhere only kEntered counts
        // as the user's own input. The change flag is raised by hand because the value is written
        // directly.
        g.m_WalmFussHoehe.m_Status = CBasisWert::kSet;
        g.m_WalmFussHoehe.m_Changed = true;
        SetzeFrei(IDV_GAUPE_WALM_FUSSHOEHE, false);
    }
    else if (g.m_WalmFussHoeheBerechnen.m_Value == 0)
        SetzeFrei(IDV_GAUPE_WALM_FUSSHOEHE, true);
    // Timber-frame walls take their build-ups; other walls may get the window.
    const bool bHrb = g.m_Holzrahmen.m_Value != 0;
    for (const UINT nId : {IDV_GAUPE_AUFBAU_VORNE, IDV_GAUPE_AUFBAU_LINKS, IDV_GAUPE_AUFBAU_RECHTS})
        SetzeFrei(nId, bHrb);
    SetzeFrei(IDV_GAUPE_WAND_FENSTER, !bHrb);
    // The ox-eye has no height input; its rise takes that part.
    const bool bHoeheGegeben = nArt == CGaupe::kOchsenauge ? g.m_Stich.m_Status == CBasisWert::kEntered
                                                           : g.m_Hoehe.m_Status == CBasisWert::kEntered;
    // Triangular and ox-eye dormers have no upper purlin edge on their plane pages; for them
    // either of the two profile measures will do.
    const bool bOberkanteGegeben =
        nArt == CGaupe::kDreieck || nArt == CGaupe::kOchsenauge
            ? g.m_DreieckAbstand.m_Status == CBasisWert::kEntered || g.m_DreieckVersatz.m_Status == CBasisWert::kEntered
            : g.m_Hoehenversatz.m_Status == CBasisWert::kEntered;
    // Three things must come together: the input affects the roof, the slope or the height was
    // typed, and the upper edge or its substitute was typed. A shed dormer with slope and height
    // but no upper purlin edge is therefore not rebuilt yet.
    if (std::count(kNeuaufbauIds.begin(), kNeuaufbauIds.end(), nValueId) > 0 &&
        (g.m_Neigung.m_Status == CBasisWert::kEntered || bHoeheGegeben) && bOberkanteGegeben)
        Neuaufbau(TRUE);
    Refresh();
    return true;
}

// Answers whether the kind or one of the listed values was changed. Despite being const it has an
// effect: a change sets m_bNeuBerechnen in the dormer, which stays set until EingabeDialog clears
// it. m_Art is tested separately because WerteDer does not list it.
bool CGaupenEingabe::IsGeaendert() const
{
    CGaupe* pGaupe = m_pGaupe;
    if (!pGaupe)
        return false;
    const auto werte = WerteDer(*pGaupe);
    const bool bGeaendert = pGaupe->m_Art.m_Changed || std::any_of(werte.begin(), werte.end(), [](const auto& wert)
                                                                   { return wert.second->m_Changed; });
    if (bGeaendert)
        pGaupe->m_bNeuBerechnen = TRUE;
    return bGeaendert;
}

bool CGaupenEingabe::IsGueltig() const
{
    const CGaupe* pGaupe = m_pGaupe;
    // The dormer's own test is asked only when it has a roof plane.
    return pGaupe && pGaupe->GetDachflaechenPtr() && pGaupe->IsGueltig();
}

// Rebuilds the dormer's roof and answers whether the result is valid. The preview asks for it with
// TRUE, confirming and rolling back with FALSE. Without a roof plane nothing is attempted.
bool CGaupenEingabe::Neuaufbau(BOOL bAnsichten)
{
    CGaupe* pGaupe = m_pGaupe;
    if (!pGaupe || !pGaupe->GetDachflaechenPtr())
        return false;
    // A roof the dormer's values cannot give leaves the dormer invalid: the test below tells.
    SwallowExceptions([&] { pGaupe->Neuaufbau(bAnsichten); });
    return IsGueltig();
}

// Takes a confirmed dialog. The wall distances are passed on in either dialog; after that a timber
// dialog opened for other dormers only reports to m_Folge, while the shape dialog stores the last
// entries and rebuilds the dormer. The return value is 0 on every path, so the outcome is told
// through m_Folge and not through it.
int CGaupenEingabe::EndData(UINT nCBID, void*)
{
    CGaupe* pGaupe = m_pGaupe;
    if (!pGaupe)
        return 0;
    CGaupe& g = *pGaupe;
    // The first numbers are the sides asked of GetHausseite: 1 for the front, 4 for the left, 2
    // for the right. They are not in counting order.
    const std::array<std::pair<int, const Double*>, 3> abstaende = {
        {{1, &g.m_WandAbstandVorne}, {4, &g.m_WandAbstandLinks}, {2, &g.m_WandAbstandRechts}}};
    // Only distances typed by the user reach the walls, and only where the side has a wall with a
    // wall height.
    for (const auto& [nSeite, pAbstand] : abstaende)
        if (pAbstand->m_Status == CBasisWert::kEntered)
            if (CWand* pWand = g.GetHausseite(nSeite); pWand && pWand->GetWandhoehe())
                pWand->GetWandhoehe()->SetDachWandangleich(*pAbstand);
    if (nCBID == kHolzFuerAlle || nCBID == kHolzFuerGewaehlte)
    {
        m_Folge.HoelzerBestaetigt(g, nCBID);
        return 0;
    }
    GaupenLetzteEingaben::Schreibe(g);
    // A dormer that was there before and keeps its values needs nothing more.
    if (!m_bNeu && !g.m_bNeuBerechnen && !g.m_Neigung.IsUnset() && !IsGeaendert())
        return 0;
    // Comes before the rebuild, so that the rebuilt dormer works with renewed wall references.
    g.ErneuereWandBezuege();
    // The validity test reads the body, which only the rebuilt dormer has; a dormer loaded from a
    // macro is kept however it comes out, its placing tells.
    if (Neuaufbau(FALSE) || nCBID == ID_GAUPE_ANWENDEN)
    {
        // From here on the dormer counts as existing, so confirming again without a change takes
        // the short way out above.
        m_bNeu = false;
        // The computation builds walls and members for the dormers entered with it.
        if (CGesamtBerechnung* pBerechnung = GetGesamtBerechnung())
            pBerechnung->SetHausGrundGeaendert(&g, 1);
        m_Folge.GaupeBestaetigt(g);
        return 0;
    }
    // The dormer could not be built from its values; the user is told and m_Folge gets it as
    // discarded.
    AfxMessageBox(LoadLanguageString(IDS_GAUPE_FALSCHER_WINKEL), MB_OK | MB_ICONEXCLAMATION);
    m_Folge.GaupeVerworfen(g);
    return 0;
}

// Settles a cancelled dialog. An existing, valid dormer stays as it is; a new or invalid one gets
// one more rebuild from its present values. TRUE means that the dormer remains or that there was
// none to settle, FALSE that it was discarded.
BOOL CGaupenEingabe::DOnRollBack(UINT nCBID, void*)
{
    CGaupe* pGaupe = m_pGaupe;
    if (!pGaupe)
        return TRUE;
    if (nCBID == kHolzFuerAlle || nCBID == kHolzFuerGewaehlte)
    {
        // The members go back to the values they were built with.
        pGaupe->Update_Hoelzer();
        return TRUE;
    }
    if (!m_bNeu && IsGueltig())
        return TRUE;
    // Even after a cancel a new dormer that can be built is reported as confirmed; only a failed
    // rebuild discards it.
    if (Neuaufbau(FALSE))
    {
        m_Folge.GaupeBestaetigt(*pGaupe);
        return TRUE;
    }
    m_Folge.GaupeVerworfen(*pGaupe);
    return FALSE;
}
