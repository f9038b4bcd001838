/*
 * Runs two picks over the faces that carry coupled-purlin layers: one opens a common dialog for
 * the divisions of the picked faces, the other takes their purlins away. Each tool gathers its
 * candidates in its constructor, so what it offers is settled before Start() is called, and its
 * TCB_OnEnd leads from the picked faces through their layers to the divisions. The dialog pick
 * searches the storey's roof planes and so also reaches layers without a division, while the
 * delete pick searches the stored divisions. After a delete the building is computed and the sheet
 * rebuilt here; the dialog pick does neither itself.
 */
#include "app/views/WZKoppelpfette.h"

#include "core/iter/SimpleIter.h"
#include "model/computation/Koppelpfette.h"
#include "model/computation/LattenTeilung.h"
#include "model/computation/object/GesamtBerechnung.h"
#include "model/groundplan/Bauvorhaben.h"
#include "model/groundplan/Geschoss.h"
#include "model/layers/Dachschichten.h"
#include "model/layers/Lattenschichten.h"
#include "model/members/Holz.h"
#include "model/roof/DachflaechenDialogTyp.h"
#include "sheets/ArbeitsBlatt.h"
#include "sheets/BefehlsFehler.h"
#include "sprache/common/ids/MemberKindIds.h"

#include <algorithm>
#include <vector>

namespace
{
// The pen of the offered faces.
constexpr WORD kStiftFlaeche = 5;
constexpr UINT kWerkzeug = IDS_KIND_LAP_JOINTED_PURLIN;

// Null both for a face without a layer and for a layer of another kind; the caller cannot tell the
// two apart.
CKoppelpfetteschicht* KoppelpfettenSchicht(const CSchichtTraegerFlaeche& flaeche)
{
    return dynamic_cast<CKoppelpfetteschicht*>(static_cast<CSchicht*>(flaeche.m_pSchicht));
}

void BerechneGebaeude()
{
    // Without a computation object this does nothing, and the caller still rebuilds the sheet.
    if (CGesamtBerechnung* pBerechnung = GetGesamtBerechnung())
    {
        pBerechnung->BerechneLattenTeilungen();
        pBerechnung->Berechnen(FALSE, TRUE, TRUE);
    }
}

template <class Werkzeug> bool Starte(CArbeitsBlatt& blatt)
{
    // This reference ends with the function: a tool that did not start goes with it, and a started
    // one must be held elsewhere to live on.
    const CRefPointer<Werkzeug> pWahl(new Werkzeug(blatt));
    if (!pWahl->Start())
        return false;
    pWahl->SetStatusText(kWerkzeug);
    return true;
}
} // namespace

// ---- for selected roof planes

CWZ_Koppelpfette_FlaechenWahl::CWZ_Koppelpfette_FlaechenWahl(CArbeitsBlatt& blatt)
    : CWZFlaechenAuswahl<CSchichtTraegerFlaeche>(kWerkzeug, &blatt, blatt.GetAktiverBereich(), nullptr,
                                                 kKeinEinzelStart, 0, nullptr, nullptr, 0, 2, FALSE),
      m_Blatt(blatt)
{
    // The base was given a null callback, so the tool enters itself here; otherwise the end of the
    // pick would not reach TCB_OnEnd.
    m_pCallback = this;
    // The storey the sheets show.
    const CGeschoss* pGeschoss = GetDachgrundGeschoss();
    CRefObjectArray<CWand> seiten(1);
    // Without a storey the array stays empty, the loop does not run and the tool has no
    // candidates.
    if (pGeschoss)
        pGeschoss->GetHausseiten(seiten, TRUE, FALSE);
    for (int i = seiten.m_nBase; i <= seiten.GetUpperBound(); ++i)
    {
        // Sides that define no roof plane hold no roof build-up.
        const auto* pDefinition = dynamic_cast<const CDachflaechenDialogTyp*>(seiten.GetAt(i));
        CDachschichten* pSchichten = pDefinition ? pDefinition->GetDachschichten() : nullptr;
        CKoppelpfetteschicht* pSchicht = pSchichten ? pSchichten->GetKoppelpfetteschicht() : nullptr;
        if (!pSchicht)
            continue;
        // One layer may give several faces. Each is a candidate of its own and is both the object
        // shown and the result of the pick.
        const CRefObjectArray<CSchichtTraegerFlaeche> flaechen =
            CLattenTeilung::BildeAussenFlaechen(*pSchicht, seiten.GetAt(i));
        for (int f = flaechen.m_nBase; f <= flaechen.GetUpperBound(); ++f)
            AddFlaecheMitStift(flaechen.GetAt(f), flaechen.GetAt(f), kStiftFlaeche, FALSE, FALSE);
    }
}

void CWZ_Koppelpfette_FlaechenWahl::TCB_OnEnd(const CWZBase&)
{
    try
    {
        const std::vector<CSchichtTraegerFlaeche*> gewaehlt = GetAuswahlObjekte();
        if (gewaehlt.empty())
            return;
        m_Blatt.AddSelektion(kWerkzeug, TRUE);
        // Faces of one layer lead to the same division, so each division is entered once, in pick
        // order: two faces of layer A and one of layer B give the list A, B, and the dialog opens
        // on A.
        std::vector<CKoppelpfetteTeilung*> teilungen;
        for (CSchichtTraegerFlaeche* pFlaeche : gewaehlt)
            if (CKoppelpfetteTeilung* pTeilung =
                    CKoppelpfetteTeilung::FindeOderErzeugeTeilung(KoppelpfettenSchicht(*pFlaeche));
                pTeilung && std::find(teilungen.begin(), teilungen.end(), pTeilung) == teilungen.end())
                teilungen.push_back(pTeilung);
        if (!teilungen.empty())
            teilungen.front()->ZeigeDialog(teilungen);
    }
    catch (...)
    {
        MeldeBefehlsFehler("Fehler in CWZ_Koppelpfette_FlaechenWahl::TCB_OnEnd");
    }
}

// ---- delete

CWZ_Koppelpfette_loeschen_FlaechenWahl::CWZ_Koppelpfette_loeschen_FlaechenWahl(CArbeitsBlatt& blatt)
    : CWZFlaechenAuswahl<CSchichtTraegerFlaeche>(kWerkzeug, &blatt, blatt.GetAktiverBereich(), nullptr,
                                                 kKeinEinzelStart, 0, nullptr, nullptr, 0, 2, FALSE),
      m_Blatt(blatt)
{
    m_pCallback = this;
    CTypIter<CKoppelpfetteTeilung> iter(TRUE);
    for (CKoppelpfetteTeilung* pTeilung = iter.GetNext(); pTeilung; pTeilung = iter.GetNext())
    {
        // Filled only for the count: a division left without purlins by an earlier delete is not
        // offered again.
        Feld_Ptr<CHolz> pfetten;
        auto* pFlaeche = dynamic_cast<CSchichtTraegerFlaeche*>(pTeilung->GetTraegerFlaeche());
        if (pFlaeche && pTeilung->GetHoelzer(pfetten) > 0)
            AddFlaecheMitStift(pFlaeche, pFlaeche, kStiftFlaeche, FALSE, FALSE);
    }
}

void CWZ_Koppelpfette_loeschen_FlaechenWahl::TCB_OnEnd(const CWZBase&)
{
    try
    {
        const std::vector<CSchichtTraegerFlaeche*> gewaehlt = GetAuswahlObjekte();
        if (gewaehlt.empty())
            return;
        for (CSchichtTraegerFlaeche* pFlaeche : gewaehlt)
            if (const CKoppelpfetteschicht* pSchicht = KoppelpfettenSchicht(*pFlaeche))
                if (auto* pTeilung = pSchicht->GetTeilung() ? dynamic_cast<CKoppelpfetteTeilung*>(
                                                                  &pSchicht->GetTeilung()->AlsTeilung())
                                                            : nullptr)
                    pTeilung->EntfernePfetten();
        // Once after all the faces, and before the rebuild, so that the sheet shows the computed
        // state. An exception in the loop skips both steps.
        BerechneGebaeude();
        m_Blatt.OnUpdate(nullptr, CArbeitsBlatt::kHinweisNeuAufbau, nullptr);
    }
    catch (...)
    {
        MeldeBefehlsFehler("Fehler in CWZ_Koppelpfette_loeschen_FlaechenWahl::TCB_OnEnd");
    }
}

bool StarteKoppelpfettenFlaechenWahl(CArbeitsBlatt& blatt)
{
    return Starte<CWZ_Koppelpfette_FlaechenWahl>(blatt);
}

bool StarteKoppelpfettenLoeschWahl(CArbeitsBlatt& blatt)
{
    return Starte<CWZ_Koppelpfette_loeschen_FlaechenWahl>(blatt);
}
