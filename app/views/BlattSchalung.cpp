/*
 * Shows the roof boarding and lets the user move its edges or reset them. An edge pick starts with
 * the sheet; VerschiebeKante asks for the distance, moves the edge, records the move on the
 * carrier plane and posts the command for the next pick. The resets delete those records and
 * discard the boarding, for one picked plane or for all roof planes. The drawing is shared by
 * areas and tools and leads from a boarding face back to its carrier plane. Changes become visible
 * through OnUpdate with the rebuild hint.
 */
#include "app/views/BlattSchalung.h"

#include "app/shell/BlattFrame.h"
#include "app/views/WZSchalung.h"
#include "dialogs/handmade/DlgValue.h"
#include "drawings/area/ZusatzBereiche.h"
#include "drawings/kinds/Zeichnung3DDraufIcon.h"
#include "drawings/kinds/ZeichnungSchalung.h"
#include "drawings/legend/ZeichnungLegende.h"
#include "geometry/Ebene.h"
#include "geometry/NumberFunctions.h"
#include "geometry/areas/FlaecheAusdehnung.h"
#include "geometry/curves/Kurve.h"
#include "model/carriers/DachSchalungsflaechen.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/rooflayers/SchalungsKantenBearbeitung.h"
#include "model/settings/MassenEinstellungen.h"
#include "model/settings/SettingFunctions.h"
#include "platform/ui/Messages.h"
#include "sheets/BefehlsFehler.h"
#include "sprache/common/ids/GraphicsIds.h"
#include "sprache/common/ids/SchalungIds.h"
#include "sprache/common/ids/UnitIds.h"
#include "values/Double.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

IMPLEMENT_DYNCREATE(CBlattSchalung, CArbeitsBlatt)

BEGIN_MESSAGE_MAP(CBlattSchalung, CArbeitsBlatt)
ON_COMMAND(ID_SCHALUNG_KANTE_VERSCHIEBEN, &CBlattSchalung::OnKanteVerschieben)
ON_COMMAND(ID_SCHALUNG_FLAECHE_ZURUECKSETZEN, &CBlattSchalung::OnFlaecheZuruecksetzen)
ON_COMMAND(ID_BOARDING_NEW, &CBlattSchalung::OnAlleZuruecksetzen)
END_MESSAGE_MAP()

namespace
{
// The boarding area's place on the page and its flags.
constexpr double kSchalungLinks = 0.025;
constexpr double kSchalungUnten = 0.025;
constexpr double kSchalungRechts = -0.099;
constexpr double kSchalungOben = -0.025;
constexpr DWORD kSchalungFlags = 1138;
// Index of the area that the constructor adds first; a new area placed before it would shift this
// index.
constexpr int kIndexSchalung = 0;
// The roof kinds the reset offers, in the order offered.
constexpr int kSchalungDachArten[] = {CTraegerFlaeche::kArtFolgeflaeche, CTraegerFlaeche::kArtAufschiebling,
                                      CTraegerFlaeche::kArtDachArt3, CTraegerFlaeche::kArtDach};

// The edge of the face that runs between the ends of k, either way; null for none.
CObjKante* KanteDerFlaeche(const CFlaeche& flaeche, const CKante& k)
{
    // Edges count from 1 and are compared by the coordinates of their ends, not by identity, so an
    // edge from A to B is also found when k runs from B to A. Edges lacking an end point are
    // passed over.
    for (int n = 1; n <= flaeche.GetAnzahlKanten(); ++n)
        if (CObjKante* pKante = flaeche.GetKante(n, FALSE);
            pKante && pKante->GetAnfangsPunkt() && pKante->GetEndPunkt() &&
            ((*pKante->GetAnfangsPunkt() == *k.GetAnfangsPunkt() &&
              *pKante->GetEndPunkt() == *k.GetEndPunkt()) ||
             (*pKante->GetAnfangsPunkt() == *k.GetEndPunkt() &&
              *pKante->GetEndPunkt() == *k.GetAnfangsPunkt())))
            return pKante;
    return nullptr;
}

// The offset of the face's edge: with the eaves boards switched on in the settings, the face's lower
// level edge (at the height of its lowest corner) is moved so that whole boards of their width
// reach up to it.
double TraufVersatz(const CTraegerFlaeche& traeger, const CFlaeche& flaeche, const CKante& kante,
                    double dVersatz)
{
    const CMassenEinstellungen* pEinstellungen = GetEinstellungen<CMassenEinstellungen>();
    const CKurve* pKurve = flaeche.GetAussenKurve();
    // An edge whose direction has a z part climbs the slope and cannot be the level lower edge, so
    // its offset comes back unchanged, as it does without settings, with the boards switched off
    // or without an outline.
    if (!pEinstellungen || pEinstellungen->m_Schalbrett_1 == 0 || !pKurve || !IsZero(kante.GetRichtung().z))
        return dVersatz;
    // Starts at the largest double so that the first corner replaces it. With corners at heights
    // 2.5, 2.5, 6.0 and 6.0 the result is 2.5: the level edge at 6.0 then fails the next test and
    // keeps its offset.
    double dUnten = DBL_MAX;
    FuerJedeEcke(*pKurve, [&](const CPunkt& p) { dUnten = std::min(dUnten, p.z); });
    if (!IsZero(kante.GetAnfangsPunkt()->z - dUnten))
        return dVersatz;
    return RasteSchalungsKantenVersatz(traeger, flaeche, kante, pEinstellungen->m_Schalbrett_2, dVersatz);
}
} // namespace

CBlattSchalung::CBlattSchalung()
    : m_pZeichnung(new CZeichnungSchalung), m_pLegende(new CZeichnungLegende),
      m_pIcon(new CZeichnung3DDraufIcon)
{
    // The base class's areas are removed before the sheet adds its own, with the boarding area
    // first to match kIndexSchalung.
    RemoveAlleBereiche();
    auto pSchalung =
        std::make_unique<CArbeitsBereich>(kBereichSchalung, this, kSchalungLinks, kSchalungUnten,
                                          kSchalungRechts, kSchalungOben, 0.0, 0.0, 0, kSchalungFlags);
    pSchalung->SetZeichnung(m_pZeichnung);
    AddBereich(std::move(pSchalung));
    auto pLegende = std::make_unique<CBereichLegende>(kBereichLegende, this, TRUE);
    pLegende->SetZeichnung(m_pLegende);
    AddBereich(std::move(pLegende));
    auto pIcon = std::make_unique<CBereichIcon>(kBereichIcon, this);
    pIcon->SetZeichnung(m_pIcon);
    AddBereich(std::move(pIcon));
    AddBereich(std::make_unique<CBereichZeichnungsbeschriftung>(kBereichBeschriftung, this));
}

CBlattSchalung::~CBlattSchalung()
{
    // The tools and the areas point at the drawings; they go first.
    KillAlleWerkzeuge();
    RemoveAlleBereiche();
}

void CBlattSchalung::OnInitialUpdate()
{
    // The edge pick starts last, once the boarding area is active and the drawing has been
    // rebuilt, because it works on both.
    CArbeitsBlatt::OnInitialUpdate();
    if (auto* pRahmen = dynamic_cast<CBlattFrame*>(GetParentFrame()))
        pRahmen->CreateDynaMenu(IDR_SCHALUNG_MENU);
    GetBereich(kIndexSchalung)->SetAktiv(TRUE);
    OnUpdate(nullptr, kHinweisNeuAufbau, nullptr);
    StarteKantenwahl();
}

void CBlattSchalung::SetAnsicht(int nAnsicht)
{
    CArbeitsBlatt::SetAnsicht(nAnsicht);
    if (nAnsicht == 0)
        GetBereich(kIndexSchalung)->SetAktiv(TRUE);
    OnUpdate(nullptr, kHinweisNeuAufbau, nullptr);
}

CArbeitsBereich* CBlattSchalung::GetAktiverBereich() const
{
    // The boarding area is the active one whatever view is set.
    return GetBereich(kIndexSchalung);
}

CZeichnungSchalung& CBlattSchalung::GetZeichnung() const
{
    return *m_pZeichnung;
}

void CBlattSchalung::StarteKantenwahl()
{
    const CRefPointer<CWZKantenAuswahl_Schalung> pWahl(
        new CWZKantenAuswahl_Schalung(*this, GetBereich(kIndexSchalung), m_pZeichnung));
    // The prompt is set only if the tool really started.
    if (pWahl->Start())
        pWahl->SetStatusText(ID_WZ_SCHALUNG_KANTE);
}

// Drops the picked point vertically onto the face's plane and takes its distance from the edge as
// the proposed value. Nothing is moved if the plane, the foot point or the carrier is missing or
// the dialog is cancelled, but the next pick is posted in every case.
void CBlattSchalung::VerschiebeKante(CFlaeche& flaeche, const CKante& kante, const CPunkt& punkt)
{
    const CEbene* pEbene = flaeche.GetEbene();
    const CPunkt senkrecht(0.0, 0.0, 1.0);
    CPunkt q, fuss;
    double g = 0.0;
    if (pEbene && pEbene->Durchstosspunkt(punkt, q, &senkrecht) && kante.GetAnfangsPunkt() &&
        kante.GetLotfusspunkt(q, fuss, g))
    {
        // The distance is entered in plan and applied in the plane: the slope's ratio between them.
        double t = std::hypot(q.x - fuss.x, q.y - fuss.y);
        // On a 45 degree roof a plan distance t of 2.0 goes with g of about 2.83 in the plane, so
        // v is about 1.41 and an entry of 1.5 moves the edge by about 2.12. With t at zero the
        // ratio cannot be formed, and 1 avoids the division.
        const double v = IsZero(t) ? 1.0 : g / t;
        // The vertical crossed with the edge's direction gives the side counted as positive. For
        // an edge along +x that is +y, so a point at y = 2 proposes a positive distance and one at
        // y = -2 a negative one.
        const CPunkt seite = senkrecht.Kreuzprodukt(kante.GetRichtung());
        if ((q - *kante.GetAnfangsPunkt()).Skalarprodukt(seite) < 0.0)
            t = -t;
        Double abstand(t);
        CDlgValue dialog(this, IDS_SCHALUNG_ABSTAND_TITEL, IDS_CADOBJ_LEER, IDS_SCHALUNG_ABSTAND,
                         IDS_UNIT_FIELD_METRE, &abstand);
        CTraegerFlaeche* pTraeger = m_pZeichnung->GetTraegerFlaeche(&flaeche);
        // Without a carrier plane the entered value is dropped, since the move could not be
        // recorded.
        if (dialog.DoModal() == IDOK && pTraeger)
        {
            if (CDachSchalungsflaechen* pSchalung = pTraeger->GetDachSchalungsflaechen())
                pSchalung->Invalidieren();
            // The entry is turned into a distance in the plane before TraufVersatz fits it to
            // whole boards, so the fitting works on the final length.
            const double dVersatz = TraufVersatz(*pTraeger, flaeche, kante, abstand.m_Value * v);
            if (CObjKante* pKante = KanteDerFlaeche(flaeche, kante))
            {
                // The face and the recorded edge processing get the same offset, so the shown
                // shape and the stored one agree. If the edge is not found on the face, neither is
                // changed.
                flaeche.VerschiebeKante(pKante, dVersatz);
                ErzeugeSchalungsKantenBearbeitung(pTraeger, kante, dVersatz,
                                                  CFlBearbeitungKante_Schalung::kTraegerFlaeche);
                OnUpdate(nullptr, kHinweisNeuAufbau, nullptr);
            }
        }
    }
    // The tools of this move are still on the stack: the pick starts anew once they are gone.
    PostMessage(WM_COMMAND, ID_SCHALUNG_KANTE_VERSCHIEBEN);
}

void CBlattSchalung::NeuAufbauen()
{
    m_pZeichnung->SetNeuAufbauen();
    // The edge pick was built on this drawing, so the tools go before the rebuild. No new pick is
    // started here.
    KillAlleWerkzeuge();
    OnUpdate(nullptr, kHinweisNeuAufbau, nullptr);
}

void CBlattSchalung::OnKanteVerschieben()
{
    KillAlleWerkzeuge();
    StarteKantenwahl();
}

void CBlattSchalung::OnFlaecheZuruecksetzen()
{
    KillAlleWerkzeuge();
    const CTraegerMultiPlane* pKoerper = GetTraegerMultiPlane();
    if (!pKoerper)
        return;
    // The command doubles as the tool's ID, by which DTCB_OnEnd recognises this pick.
    CRefPointer<CWZFlaechenAuswahl<CTraegerFlaeche>> pWahl(new CWZFlaechenAuswahl<CTraegerFlaeche>(
        ID_SCHALUNG_FLAECHE_ZURUECKSETZEN, this, GetBereich(kIndexSchalung), this, 1, 1, nullptr, nullptr, 0,
        2, FALSE));
    // The outer loop runs over the kinds, so planes are offered by kind first and by number
    // second: if plane 1 is kArtDach and plane 2 kArtFolgeflaeche, plane 2 is added first. Planes
    // of other kinds cannot be picked.
    for (const int nArt : kSchalungDachArten)
        for (int i = 1; i <= pKoerper->GetAnzahlFlaechen(); ++i)
            if (CTraegerFlaeche* pFlaeche = pKoerper->GetFlaeche(i); pFlaeche && pFlaeche->GetArt() == nArt)
                pWahl->AddFlaecheMitStift(pFlaeche, pFlaeche, kWahlStift, FALSE, FALSE);
    if (pWahl->Start(0))
        pWahl->SetStatusText(ID_SCHALUNG_FLAECHE_ZURUECKSETZEN);
}

// Handles only the pick that resets a plane; the end of any other tool passes without effect.
void CBlattSchalung::DTCB_OnEnd(const CWZBase& tool)
{
    if (tool.GetToolID() != ID_SCHALUNG_FLAECHE_ZURUECKSETZEN)
        return;
    try
    {
        // The tool arrives const, but its picks are read through a non-const pointer. A tool of
        // another type gives null and so an empty list, which ends the reset.
        auto* pWahl = dynamic_cast<CWZFlaechenAuswahl<CTraegerFlaeche>*>(const_cast<CWZBase*>(&tool));
        const std::vector<CTraegerFlaeche*> gewaehlt =
            pWahl ? pWahl->GetAuswahlObjekte() : std::vector<CTraegerFlaeche*>{};
        if (gewaehlt.empty())
            return;
        CTraegerFlaeche* pFlaeche = gewaehlt.back();
        // The recorded edge moves and the boarding are both dropped before the rebuild, so that
        // the plane is not drawn again from either.
        LoescheSchalungsKantenBearbeitungen(pFlaeche);
        if (CDachSchalungsflaechen* pSchalung = pFlaeche->GetDachSchalungsflaechen())
            pSchalung->AllesVerwerfen();
        RemoveSelektion(ID_SCHALUNG_FLAECHE_ZURUECKSETZEN);
        // These are the steps of NeuAufbauen without killing the tools: the tool that ends here is
        // still referred to by this call.
        m_pZeichnung->SetNeuAufbauen();
        OnUpdate(nullptr, kHinweisNeuAufbau, nullptr);
    }
    catch (...)
    {
        MeldeBefehlsFehler("CBlattSchalung::DTCB_OnEnd");
    }
}

void CBlattSchalung::OnAlleZuruecksetzen()
{
    // Planes that are not roof planes or have no boarding are skipped. Without a body the loop
    // falls away, yet the edge processings are still handled and the sheet is rebuilt.
    if (const CTraegerMultiPlane* pKoerper = GetTraegerMultiPlane())
        for (int i = 1; i <= pKoerper->GetAnzahlFlaechen(); ++i)
            if (CTraegerFlaeche* pFlaeche = pKoerper->GetFlaeche(i); pFlaeche && pFlaeche->IsDachflaeche())
                if (CDachSchalungsflaechen* pSchalung = pFlaeche->GetDachSchalungsflaechen())
                    pSchalung->AllesVerwerfen();
    LoescheSchalungsKantenBearbeitungen(nullptr);
    NeuAufbauen();
}
