/*
 * Gives roof planes a named build-up or takes it away, and keeps the layered roof bodies in step
 * with the layers. ZeigeDachaufbauDialog presets the dialog from an existing body; EndData hands
 * name, planes and cut kind to SetzeDachaufbau, which branches into GibDachaufbau or
 * EntferneDachaufbau and then has the batten divisions recomputed. Giving loads the build-up onto
 * the planes first and then walks a first set's layers to level and observe their bodies. Removing
 * collects the bodies while the layers can still be reached, and empties the sets after that.
 */
#include "model/rooflayers/Dachaufbau.h"

#include "geometry/Parameter.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/layers/Dachschichten.h"
#include "model/layers/Lattenschichten.h"
#include "model/roof/DachflaechenDialogTyp.h"
#include "model/rooflayers/LevelMap.h"
#include "model/rooflayers/PFDataLage.h"
#include "model/rooflayers/PfannenLage.h"
#include "model/rooflayers/PfannenSchicht.h"
#include "model/rooflayers/SchichtDachKette.h"
#include "model/rooflayers/SchichtEditAuswahl.h"
#include "model/rooflayers/SchichtEditBase.h"
#include "model/services/GesamtBerechnungsDienste.h"
#include "sprache/common/ids/DachaufbauIds.h"
#include "sprache/common/ids/DialogIds.h"
#include "values/target/DialogUmgebung.h"
#include "values/text/LanguageStrings.h"

#include <cmath>
#include <set>

namespace
{
// The cut kinds the dialog offers, from IDS_DACHAUFBAU_SCHNITT_LOTRECHT on.
constexpr int kSchnittarten = 3;

// The planes of the building's carrier body that are roof carrier planes, in its order.
CRefPointer<CTraegerArray> AlleDachflaechen()
{
    // The list itself is never null, just empty without a carrier body, and it holds no null
    // planes, so callers may use its entries unchecked.
    CRefPointer<CTraegerArray> pListe(new CTraegerArray);
    if (const CTraegerMultiPlane* pKoerper = GetTraegerMultiPlane())
        for (int i = 1; i <= pKoerper->GetAnzahlFlaechen(); ++i)
            if (CTraegerFlaeche* pFlaeche = pKoerper->GetFlaeche(i); pFlaeche && pFlaeche->IsDachflaeche())
                pListe->Add(pFlaeche);
    return pListe;
}

BOOL UeberNull(const CLevelData& level)
{
    // The magnitude decides, so a level of -0.05 counts like one of 0.05; a level within the
    // geometric tolerance counts as none.
    return std::fabs(level.GetLevel()) > GeoEps();
}

// The body of a build-up layer: the tile layer for the batten layer, else the layer's own.
CSchichtDach* KoerperDerSchicht(CSchicht& schicht, BOOL bErzeugen)
{
    // With bErzeugen FALSE the body is merely looked up, so the result can be null and callers
    // have to check it.
    return schicht.IsTraglattungschicht() ? GetPfannenSchicht(bErzeugen, &schicht)
                                          : GetSchichtDach(bErzeugen, &schicht);
}

// Calls fn for every layer of the first build-up set of every roof plane's definition that lies
// above level 0, with that plane.
template <class Fn> void FuerSchichtenUeberNull(Fn fn)
{
    // Walks the definitions as they stand at the time of the call, so planes whose sets were
    // emptied before it no longer contribute.
    const CRefPointer<CTraegerArray> pAlle = AlleDachflaechen();
    for (int i = pAlle->m_nBase; i <= pAlle->GetUpperBound(); ++i)
    {
        const CDachflaechenDialogTyp* pDefinition = pAlle->GetAt(i)->GetDachflaechenDialogTyp();
        const CDachschichten* pDach = pDefinition ? pDefinition->GetDachschichten() : nullptr;
        CDachaufbauschichten* pSet = pDach ? pDach->GetAufbau(1) : nullptr;
        for (int n = pSet ? pSet->GetErsteNr() : 0; pSet && n <= pSet->GetLetzteNr(); ++n)
            if (CSchicht* pSchicht = pSet->GetAt(n); pSchicht && pSchicht->GetAbstand() > GeoEps())
                fn(*pSchicht);
    }
}

// The tile layer's course over the plane takes the build-up's batten and covering records: the
// layer's own and the first covering layer above it in its set, over the layer's global data.
void UebergibLattenDaten(CSchichtDach& koerper, CTraegerFlaeche& flaeche)
{
    auto* pPfannen = static_cast<CPfannenSchicht*>(koerper.AlsPfannenSchicht());
    const CSchicht* pLatten = pPfannen ? pPfannen->GetSchicht() : nullptr;
    CSchichten* pSet = pLatten ? pLatten->m_pSchichten : nullptr;
    // A body that is no tile layer, or one without a layer, a set or global data, has nothing to
    // hand over.
    if (!pSet || !pPfannen->GetGlobaleDaten())
        return;
    // The records go into a separate object built from the body's global data, so that the values
    // of this plane's build-up do not overwrite the data the body itself holds.
    const CRefPointer<PFDataGlobal> pKopie(new PFDataGlobal(pPfannen->GetGlobaleDaten()));
    if (const auto* pRecord = dynamic_cast<const Datensatz_Traglattung*>(
            static_cast<Datensatz_Schicht*>(pLatten->m_pDatensatz)))
        pKopie->GetLatten().KopiereWerte(*pRecord);
    // The search starts one above the batten layer, so with the battens at 3 it looks at 4, 5 and
    // so on. It ends at the first covering layer even when that layer has no record; a second
    // covering further up is not consulted.
    for (int n = pLatten->GetIndex() + 1; n <= pSet->GetLetzteNr(); ++n)
        if (const CSchicht* pSchicht = pSet->GetAt(n); pSchicht && pSchicht->IsEindeckungschicht())
        {
            if (const Datensatz_Eindeckung* pRecord =
                    static_cast<const CEindeckungschicht*>(pSchicht)->GetEindeckungDatensatz())
                pKopie->GetEindeckung().KopiereWerte(*pRecord);
            break;
        }
    if (CPfannenLage* pLage = GetAktuellePfannenLage(&flaeche))
    {
        const CRefPointer<PFDataLage> pDaten(new PFDataLage(pKopie));
        pLage->UebernimmDaten(pDaten);
    }
}

BOOL GibDachaufbau(CSchichtEditBase* pBlatt, const CString& name, CTraegerArray* pFlaechen,
                   const CLevelData& vorlage)
{
    const bool bAlle = pFlaechen == nullptr;
    // Holds the list made here for the whole function, since flaechen below is just a reference
    // into it.
    const CRefPointer<CTraegerArray> pAlle = bAlle ? AlleDachflaechen() : nullptr;
    CTraegerArray& flaechen = bAlle ? *pAlle : *pFlaechen;
    CDachaufbauschichten* pErster = nullptr;
    for (int i = flaechen.m_nBase; i <= flaechen.GetUpperBound(); ++i)
    {
        CTraegerFlaeche* pFlaeche = flaechen.GetAt(i);
        CDachflaechenDialogTyp* pDefinition = pFlaeche ? pFlaeche->GetDachflaechenDialogTyp() : nullptr;
        if (!pDefinition)
            continue;
        CDachschichten& dach = pDefinition->ErzeugeDachschichten();
        dach.LadeDachaufbau(name);
        // Keeps the set of the last plane that has a definition. The planes have all loaded the
        // same named build-up, so one set stands for them in the layer walk below.
        pErster = dach.GetAufbau(1);
        // The closing layer goes one number past the last: a set that ends at 4 gets it at 5. It
        // has to be in place before the layers are walked, because the walk runs to the new last
        // number.
        if (pErster)
            pErster->SetStaerke(pErster->GetLetzteNr() + 1, CDachschichten::kAbschlussStaerke);
    }
    BOOL bBeobachtet = FALSE;
    for (int n = pErster ? pErster->GetErsteNr() : 0; pErster && n <= pErster->GetLetzteNr(); ++n)
    {
        CSchicht* pSchicht = pErster->GetAt(n);
        if (!pSchicht)
            continue;
        // The level joins the layer with the template, which brings the cut kind chosen in the
        // dialog.
        const CLevelData level(*pSchicht, vorlage);
        const BOOL bUeberNull = UeberNull(level);
        // A body is made just for a layer off level 0. For a layer at level 0 an existing body is
        // still fetched, so that a level left from an earlier build-up can be withdrawn from it.
        CSchichtDach* pKoerper = KoerperDerSchicht(*pSchicht, bUeberNull);
        if (!pKoerper)
            continue;
        if (pBlatt)
            pBlatt->Beobachte(pKoerper);
        bBeobachtet = pBlatt != nullptr;
        CTraegerMap& karte = pKoerper->GetEbenen();
        if (bAlle)
        {
            // With all planes meant, the records of single planes are cleared first; they would
            // otherwise stand beside the new common default.
            if (karte.Leeren(TRUE))
                pKoerper->Zuruecksetzen(FALSE);
            // The old default is dropped in any case, so a layer at level 0 ends without one.
            pKoerper->SetStandardEbene(nullptr);
            if (bUeberNull)
                pKoerper->SetStandardEbene(&level);
        }
        else
            for (int i = flaechen.GetUpperBound(); i >= flaechen.m_nBase; --i)
            {
                CTraegerFlaeche* pFlaeche = flaechen.GetAt(i);
                if (!pFlaeche)
                    continue;
                // A null level takes the place of the record when the layer lies at level 0.
                if (karte.SetLevelDataFuer(pFlaeche, bUeberNull ? &level : nullptr))
                    pKoerper->Zuruecksetzen(FALSE);
                UebergibLattenDaten(*pKoerper, *pFlaeche);
            }
        // The closing reset runs once all planes have their new levels, whether or not a single
        // change has reset the body before.
        pKoerper->Zuruecksetzen(FALSE);
    }
    return bBeobachtet;
}

void EntferneDachaufbau(CSchichtEditBase* pBlatt, CTraegerArray& flaechen)
{
    // A set, because several planes and layers can lead to the same body, which must be handled
    // once.
    std::set<CSchichtDach*> entfallen;
    for (int i = flaechen.m_nBase; i <= flaechen.GetUpperBound(); ++i)
    {
        CTraegerFlaeche* pFlaeche = flaechen.GetAt(i);
        CDachflaechenDialogTyp* pDefinition = pFlaeche ? pFlaeche->GetDachflaechenDialogTyp() : nullptr;
        CDachschichten* pDach = pDefinition ? pDefinition->GetDachschichten() : nullptr;
        if (!pDach)
            continue;
        // All sets of the plane count here, not just the first, since emptying the build-ups below
        // drops them all.
        for (int s = 1; s <= pDach->GetAufbauAnzahl(); ++s)
            if (CDachaufbauschichten* pSet = pDach->GetAufbau(s))
                for (int n = pSet->GetErsteNr(); n <= pSet->GetLetzteNr(); ++n)
                    if (CSchicht* pSchicht = pSet->GetAt(n))
                        if (CSchichtDach* pKoerper = KoerperDerSchicht(*pSchicht, FALSE))
                            entfallen.insert(pKoerper);
        // Must follow the collecting loop: once the sets are emptied, their layers no longer lead
        // to the bodies.
        pDach->LeereAufbauten();
    }
    // A body that another plane's build-up still lays a layer on stays, and stays observed.
    std::set<CSchichtDach*> bleiben;
    // Runs after the listed planes were emptied, so it finds just the layers that other planes
    // keep.
    FuerSchichtenUeberNull(
        [&](CSchicht& schicht)
        {
            if (CSchichtDach* pKoerper = KoerperDerSchicht(schicht, FALSE))
                bleiben.insert(pKoerper);
        });
    CSchichtDach* pPfannen = GetPfannenSchicht(FALSE, nullptr);
    // Observation ends before the tile layer is removed below, while the collected pointers still
    // refer to existing bodies.
    for (CSchichtDach* pKoerper : entfallen)
        if (pBlatt && !bleiben.count(pKoerper))
            pBlatt->BeobachtungBeenden(pKoerper);
    // The tile layer is the one body removed here; plain bodies merely lose their observer.
    if (pPfannen && !bleiben.count(pPfannen))
        EntferneSchichtDach(pPfannen);
}
} // namespace

BOOL SetzeDachaufbau(CSchichtEditBase* pBlatt, const CString& name, CTraegerArray* pFlaechen,
                     const CLevelData* pVorlage)
{
    BOOL bBeobachtet = FALSE;
    // An empty name without a plane list changes no build-up; just the divisions are recomputed.
    if (!name.IsEmpty())
        bBeobachtet = GibDachaufbau(pBlatt, name, pFlaechen, pVorlage ? *pVorlage : CLevelData());
    else if (pFlaechen)
        EntferneDachaufbau(pBlatt, *pFlaechen);
    CGesamtBerechnungsDienste::Get().BerechneLattenTeilungen();
    return bBeobachtet;
}

void ZeigeDachaufbauDialog(CTraegerArray* pFlaechen)
{
    // An empty list differs from a null one: null means all roof planes, empty means there is
    // nothing to ask about.
    if (pFlaechen && pFlaechen->GetSize() == 0)
        return;
    const CRefPointer<CDialog_Dachschichten> pDialog(new CDialog_Dachschichten(pFlaechen));
    CSchichtDach* pKoerper = GetPfannenSchicht(FALSE, nullptr);
    if (!pKoerper)
        pKoerper = GetSchichtDach(FALSE, nullptr);
    const CLevelData* pLevel = nullptr;
    // For all planes the body's default level is the preset; for listed planes the loop below
    // takes the first record it finds.
    if (pKoerper && !pFlaechen)
        pLevel = pKoerper->GetEbenen().GetStandard();
    for (int i = pFlaechen ? pFlaechen->m_nBase : 0;
         pKoerper && pFlaechen && !pLevel && i <= pFlaechen->GetUpperBound(); ++i)
        pLevel = pKoerper->GetEbenen().GetLevelDataFuer(pFlaechen->GetAt(i));
    if (pLevel)
    {
        // The cut kind sits above bit 0 of the word, in 15 bits: a word of 5 is shifted to 2, the
        // cut square to the plane.
        SetzeGesetzt(pDialog->m_Schnittart, static_cast<int>((pLevel->GetArtWort() >> 1) & 0x7FFF));
        if (const CSchicht* pSchicht = pKoerper->GetSchicht(); pSchicht && pSchicht->m_pSchichten)
            pDialog->m_Name = pSchicht->m_pSchichten->m_Name;
    }
    pDialog->Zeige();
}

CDialog_Dachschichten::CDialog_Dachschichten(CTraegerArray* pFlaechen)
    : m_Schnittart(0), m_pFlaechen(pFlaechen)
{
    AddToDataBase(FALSE);
}

void CDialog_Dachschichten::CreateValueMap()
{
    CDialogTarget::CreateValueMap();
    RegisterWerte();
}

void CDialog_Dachschichten::RegisterWerte()
{
    const std::pair<UINT, CBasisWert*> werte[] = {{IDV_DACHAUFBAU_NAME, &m_Name},
                                                  {IDV_DACHAUFBAU_SCHNITTART, &m_Schnittart}};
    AddWerte(werte);
}

void CDialog_Dachschichten::Zeige()
{
    // The name on the first plane's definition replaces the one preset from the body. Without a
    // list or a definition the preset stays.
    if (m_pFlaechen && m_pFlaechen->GetSize() > 0)
        if (const CDachflaechenDialogTyp* pDefinition =
                m_pFlaechen->GetAt(m_pFlaechen->m_nBase)->GetDachflaechenDialogTyp())
        {
            {
                m_Name = String(pDefinition->GetDachaufbauName());
                m_Name.m_Status = CBasisWert::kSet;
            }
        }
    // Checked before the mapper is created, so no half-built dialog is left behind when the
    // catalogue is missing.
    if (!CDachaufbauKatalog::Get().IstVorhanden())
    {
        CDialogUmgebung::Get().ReportFault(LoadLanguageString(IDS_DACHAUFBAU_KEINE_DATENBANK));
        return;
    }
    CreateMapper(0, IDS_DACHAUFBAU_TITEL);
    AddPage(0, IDS_DACHAUFBAU_TITEL, IDD_STANDARD_PAGE);
    AddEingabe(IDV_DACHAUFBAU_NAME, 0);
    SetItemLabel(IDV_DACHAUFBAU_NAME, 0, IDS_DACHAUFBAU_NAME_TEXT);
    AddEingabe(IDV_DACHAUFBAU_SCHNITTART, 0);
    SetItemLabel(IDV_DACHAUFBAU_SCHNITTART, 0, IDS_DACHAUFBAU_SCHNITTART_TEXT);
    // The choices are consecutive string ids from the plumb cut on, so their order must match the
    // cut values 0 to 2 that EndData passes on.
    SetItemAuswahl(IDV_DACHAUFBAU_SCHNITTART, 0, IDS_DACHAUFBAU_SCHNITT_LOTRECHT, kSchnittarten);
    UpdatePage(0);
    ShowDialog(FALSE, 0, nullptr);
}

int CDialog_Dachschichten::EndData(UINT /*nCBID*/, void* /*uData*/)
{
    // The template's level is 0 because it serves for its cut kind; each layer brings its own
    // height in GibDachaufbau.
    const CLevelData vorlage(CAbschnitt(m_Schnittart.m_Value), 0.0);
    SetzeDachaufbau(CSchichtEditAuswahl::Get().GetAktivesBlatt(), m_Name.m_Text, m_pFlaechen, &vorlage);
    return 0;
}
