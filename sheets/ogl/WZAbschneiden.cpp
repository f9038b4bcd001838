/*
 * Runs the cut-off commands as chains of two selection tools. The first step picks members or
 * their ends and passes them on in a reference-counted array; the second picks what cuts them, an
 * edge, a circle or other members, then creates the cut-offs and recomputes the members. The tool
 * id carries both the variant and the step, so CWZAbschneidenHolzWahl serves as first step for all
 * three commands and also as second step when members cut members. A step confirmed with nothing
 * picked ends without cutting.
 */
#include "sheets/ogl/WZAbschneiden.h"

#include "drawings/area/ArbeitsBereich.h"
#include "drawings/drawing/ArbeitsZeichnung.h"
#include "geometry/Ebene.h"
#include "geometry/Parameter.h"
#include "model/machining/Abschneiden.h"
#include "model/members/Holz.h"
#include "sheets/ArbeitsBlatt.h"
#include "sheets/ogl/HolzeditBefehle.h"
#include "sheets/ogl/WZBearbeitungsWahl.h"
#include "sprache/common/ids/CommandIds.h"
#include "sprache/common/ids/SheetIds.h"

#include <cmath>

namespace
{
// The first three are the tool ids that kBefehle lists for this class and must stay equal to them,
// or a command would fall into the wrong branch of BildeKandidaten and BeendeSchritt.
constexpr UINT kKoepfe = IDS_HE_ABSCHNEIDEN_KANTE_WAHL;
constexpr UINT kKreisHoelzer = ID_ZEICH_KOPFPLATTE;
constexpr UINT kWeicheHoelzer = IDS_HE_ABSCHNEIDEN_HOLZ_WAHL;
// Not in the command table: only the first step of the member variant starts a tool with this id.
constexpr UINT kHartesHolz = IDS_HE_ABSCHNEIDEN_HOLZ_HART;

// The commands start their first step as soon as the sheets are there.
const struct CAbschneidenAnmeldung
{
    CAbschneidenAnmeldung()
    {
        // Starte has the form B signature, matching form B in the rows of this class.
        RegistriereHolzeditWerkzeug("CWZAbschneidenHolzWahl", &CWZAbschneidenHolzWahl::Starte);
    }
} s_abschneidenAnmeldung;
} // namespace

// ---- CWZAbschneidenHolzWahl

CWZAbschneidenHolzWahl::CWZAbschneidenHolzWahl(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich,
                                               const CRefPointer<CGraphObjArray>& vorwahl)
    : CWZHolzeditSchritt("Fehler in CWZAbschneidenHolzWahl", nToolId, pBlatt, pBereich, this,
                         nToolId == kHartesHolz ? 0 : CWZGOAuswahlBase::kKeinEinzelStart, 0, nullptr, nullptr,
                         0, BearbeitungsWahlOptionen()),
      m_pVorwahl(vorwahl)
{
    // The base has been given the tool id by now, and the id decides what is offered.
    BildeKandidaten();
}

// The unnamed int is the start argument that form B makers have to accept; it isn't used. The
// preset reaches m_pVorwahl, where only the step with kHartesHolz reads it.
CWZBase* CWZAbschneidenHolzWahl::Starte(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich,
                                        CRefPointer<CGraphObjArray>& vorwahl, int)
{
    return StarteBearbeitungsWahl([&]
                                  { return new CWZAbschneidenHolzWahl(nToolId, pBlatt, pBereich, vorwahl); },
                                  "Fehler in CWZAbschneidenHolzWahl");
}

// For the cut at an edge the start and end of a member are offered separately, because the picked
// part tells the cut-off which end goes. The other variants, including the hard members, offer the
// member as a whole.
void CWZAbschneidenHolzWahl::BildeKandidaten()
{
    if (GetToolID() == kKoepfe)
        BieteHolzTeileAn(*this, {CGOWahlMultiPlane::kAnfang, CGOWahlMultiPlane::kEnde});
    else
        BieteHolzTeileAn(*this, {CGOWahlMultiPlane::kGanzesHolz});
}

// Either finishes the command, when this is the second step, or starts the tool for the second
// step with the picks of this one.
void CWZAbschneidenHolzWahl::BeendeSchritt()
{
    const std::vector<CGOWahlMultiPlane*> gewaehlt = GetAuswahlObjekte();
    if (gewaehlt.empty())
        return;
    if (GetToolID() == kHartesHolz)
    {
        SchneideAnHoelzern(gewaehlt);
        return;
    }
    CArbeitsBlatt* pBlatt = GetBlatt();
    // Stored under this step's tool id; the final step names the same id when it clears up, for
    // example kKoepfe in CWZAbschneidenKantenWahl.
    MerkeAuswahl(*pBlatt, GetToolID());
    // The next tool keeps this array as a member, so the picks don't depend on this tool staying
    // alive.
    const CRefPointer<CGraphObjArray> weiter = RueckwaertsGesammelt(gewaehlt);
    CArbeitsBereich* pBereich = GetBereich();
    switch (GetToolID())
    {
    case kKoepfe:
        StarteBearbeitungsWahl(
            [&] {
                return new CWZAbschneidenKantenWahl(IDS_HE_ABSCHNEIDEN_KANTE_SCHRITT, pBlatt, pBereich,
                                                    weiter);
            },
            "Fehler in CWZAbschneidenKantenWahl");
        break;
    case kKreisHoelzer:
        StarteBearbeitungsWahl(
            [&] {
                return new CWZAbschneidenKreisWahl(IDS_HE_ABSCHNEIDEN_KREIS_SCHRITT, pBlatt, pBereich,
                                                   weiter);
            },
            "Fehler in CWZAbschneidenKreisWahl");
        break;
    // Reached with kWeicheHoelzer. The same class starts again as kHartesHolz, and that id returns
    // further up, so the chain ends after the second step.
    default:
        StarteBearbeitungsWahl([&]
                               { return new CWZAbschneidenHolzWahl(kHartesHolz, pBlatt, pBereich, weiter); },
                               "Fehler in CWZAbschneidenHolzWahl");
        break;
    }
}

// Makes one cut-off for each soft member, with all hard members in it. With soft w1 and w2 and
// hard h1 and h2 that gives two cut-offs: w1 against h1 and h2, and w2 against h1 and h2. The list
// must not be empty, which BeendeSchritt has checked.
void CWZAbschneidenHolzWahl::SchneideAnHoelzern(const std::vector<CGOWahlMultiPlane*>& harte)
{
    CHolz* pHart = harte.front()->GetHolz();
    for (CGOWahlMultiPlane* pWeich : GewaehlteKoepfe(m_pVorwahl))
    {
        CHolz& weich = *pWeich->GetHolz();
        // A member picked in both steps would otherwise be cut by itself.
        if (&weich == pHart)
            continue;
        // The project store holds the cut-off from here on.
        const CRefPointer<CAbschneiden> pSchnitt(new CAbschneiden(*pHart, weich, pWeich->GetTeil(), 1));
        // Starts at 1 because the first hard member already went in through the constructor.
        for (std::size_t i = 1; i < harte.size(); ++i)
            pSchnitt->AddHolz(harte[i]->GetHolz());
        // Comes after the loop so that the recomputation sees every hard member.
        AktualisiereVonHandBearbeitet(weich);
    }
    SchliesseBearbeitungAb(GetBlatt(), {kWeicheHoelzer, kHartesHolz}, ID_HE_ABSCHNEIDEN_HOLZ);
}

// ---- CWZAbschneidenKantenWahl

CWZAbschneidenKantenWahl::CWZAbschneidenKantenWahl(UINT nToolId, CArbeitsBlatt* pBlatt,
                                                   CArbeitsBereich* pBereich,
                                                   const CRefPointer<CGraphObjArray>& koepfe)
    : CWZHolzeditSchritt("Fehler in CWZAbschneidenKantenWahl", nToolId, pBlatt, pBereich, this, 0, 1, nullptr,
                         nullptr, 0, BearbeitungsWahlOptionen()),
      m_pKoepfe(koepfe)
{
    BildeKandidaten();
}

void CWZAbschneidenKantenWahl::BildeKandidaten()
{
    LadeZeichnungsKanten(*this);
}

// Cuts each picked end at a plane through the first edge picked. If either selection is empty it
// returns before anything is changed.
void CWZAbschneidenKantenWahl::BeendeSchritt()
{
    const std::vector<CKante*> kanten = GetAuswahlObjekte();
    const std::vector<CGOWahlMultiPlane*> koepfe = GewaehlteKoepfe(m_pKoepfe);
    CArbeitsBlatt* pBlatt = GetBlatt();
    if (kanten.empty() || koepfe.empty())
        return;
    const CKante& kante = *kanten.front();
    // The plane goes through the edge's start point and is built from the view direction and the
    // edge's direction, so the cut follows the edge as seen in the drawing. Looking straight along
    // the edge gives no usable plane, which IsValid catches below.
    const CEbene ebene(*kante.GetAnfangsPunkt(), GetBlickrichtung(GetBereich()), kante.GetRichtung());
    pBlatt->RemoveSelektion(kKoepfe);
    // The first member decides for all: if it runs parallel to the plane, nothing is cut. If only
    // a later one does, that one is skipped and the rest are cut. The command is closed in either
    // case.
    if (ebene.IsValid() && !LaeuftParallel(*koepfe.front()->GetHolz(), ebene))
        for (CGOWahlMultiPlane* pKopf : koepfe)
        {
            CHolz& holz = *pKopf->GetHolz();
            if (LaeuftParallel(holz, ebene))
                continue;
            // The project store holds the cut-off from here on.
            const CRefPointer<CAbschneiden> pSchnitt(new CAbschneiden(holz, ebene, pKopf->GetTeil(), 1));
            AktualisiereVonHandBearbeitet(holz);
        }
    SchliesseBearbeitungAb(pBlatt, {}, ID_HE_ABSCHNEIDEN_KANTE);
}

// ---- CWZAbschneidenKreisWahl

CWZAbschneidenKreisWahl::CWZAbschneidenKreisWahl(UINT nToolId, CArbeitsBlatt* pBlatt,
                                                 CArbeitsBereich* pBereich,
                                                 const CRefPointer<CGraphObjArray>& hoelzer)
    : CWZHolzeditSchritt("Fehler in CWZAbschneidenKreisWahl", nToolId, pBlatt, pBereich, this, 0, 1, nullptr,
                         nullptr, 0, BearbeitungsWahlOptionen()),
      m_pHoelzer(hoelzer)
{
    BildeKandidaten();
}

void CWZAbschneidenKreisWahl::BildeKandidaten()
{
    // Emptied first so that a second call doesn't offer the same circle twice.
    RemoveAllObjekte();
    const CArbeitsBereich* pBereich = GetBereich();
    if (!BietetZeichnungsObjekteAn(pBereich) || !pBereich->GetZeichnung())
        return;
    const CGraphObjArray& objekte = pBereich->GetZeichnung()->GetGOListe();
    // The test is made on the root object, since that is what has to be a CAD circle; other
    // objects in the drawing are passed over.
    for (int i = 0; i < objekte.GetSize(); ++i)
        if (auto* pKreis = dynamic_cast<CGOCadCircle*>(objekte.GetAt(i)->GetRootObjekt()))
            AddObjekt(pKreis, pKreis, FALSE, FALSE);
}

void CWZAbschneidenKreisWahl::BeendeSchritt()
{
    const std::vector<CGOCadCircle*> kreise = GetAuswahlObjekte();
    CRefPointer<CKreis> pKreis;
    // pKreis is filled by GetKreis and may be used only after it has reported success.
    if (kreise.empty() || !kreise.front()->GetKreis(pKreis))
        return;
    // Lies at the circle's centre and takes its direction from the view. The cut-off gets the
    // drawn circle object along with this plane, not the pKreis read from it.
    const CEbene ebene(pKreis->GetMittelpunkt(), GetBlickrichtung(GetBereich()));
    for (CGOWahlMultiPlane* pHolz : GewaehlteKoepfe(m_pHoelzer))
    {
        // The project store holds the cut-off from here on.
        const CRefPointer<CAbschneiden_an_Kreis> pSchnitt(
            new CAbschneiden_an_Kreis(*pHolz->GetHolz(), kreise.front(), ebene, 1));
        AktualisiereMitBearbeitungen(*pHolz->GetHolz());
    }
    SchliesseBearbeitungAb(GetBlatt(), {kKreisHoelzer}, 0);
}
