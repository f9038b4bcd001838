/*
 * Runs the cut of members along a drawn polyline as a chain of up to three picks, each step
 * building the next and handing over what was gathered. The member step fills an array that the
 * polyline step and the side step keep in turn. A closed polyline goes straight to
 * SchneideAnLinienzug; an open one needs the side step first, which calls the same function from
 * its end callback. An empty pick ends the chain with nothing cut. The member arrays are created
 * with base 1, and the cutting loop relies on that.
 */
#include "sheets/ogl/WZAbschneidenLinienzug.h"

#include "core/iter/SimpleIter.h"
#include "drawings/area/ArbeitsBereich.h"
#include "drawings/drawing/ArbeitsZeichnung.h"
#include "model/machining/AbschneidenLinienzug.h"
#include "model/members/Holz.h"
#include "sheets/ArbeitsBlatt.h"
#include "sheets/BefehlsFehler.h"
#include "sheets/ogl/HolzAuswahl.h"
#include "sheets/ogl/HolzeditBefehle.h"
#include "sheets/ogl/WZBearbeitungsWahl.h"
#include "sprache/common/ids/SheetIds.h"
#include "sprache/common/ids/ViewIds.h"

namespace
{
// The selection sets a groove pick leaves; the polyline's pick clears them.
constexpr UINT kNutAuswahl = IDS_HE_NUT_WAHL;

// Constructing this constant during static initialisation registers the first step under its class
// name, so no other code here has to call it. The registry must therefore be usable before main
// starts. The two later steps are not registered, because they need the members and the polyline
// of the step before.
const struct CLinienzugAnmeldung
{
    CLinienzugAnmeldung()
    {
        RegistriereHolzeditWerkzeug("CWZ_Abschneiden_an_Linienzug_HolzWahl",
                                    &CWZ_Abschneiden_an_Linienzug_HolzWahl::Starte);
    }
} s_linienzugAnmeldung;

// The cut of every member along the polyline, cutting off the side, each member computed anew.
void SchneideAnLinienzug(const CRefObjectArray<CHolz>& hoelzer, CGOCadPolyline& linienzug, int nSeite,
                         CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich)
{
    // The index starts at 1 because the arrays handed in are created with base 1. An array with
    // another base would lose members or be read outside its range here.
    for (int i = 1; i <= hoelzer.GetUpperBound(); ++i)
    {
        CHolz& holz = *hoelzer.GetAt(i);
        if (pBlatt)
            pBlatt->RemoveSelektion(0);
        // The project store holds the cut from here on.
        const CRefPointer<CAbschneiden_an_Linienzug> pSchnitt(
            new CAbschneiden_an_Linienzug(holz, &linienzug, nSeite, TRUE, GetBlickrichtung(pBereich)));
        // The member is computed only after the cut has been constructed, so that the cut can take
        // part. pSchnitt keeps its reference until the end of this pass.
        AktualisiereMitBearbeitungen(holz);
    }
    // Closing once after the loop, rather than per member, leaves a single end of the command for
    // all cuts.
    SchliesseBearbeitungAb(pBlatt, {}, 0);
}
} // namespace

// ---- CWZ_Abschneiden_an_Linienzug_HolzWahl

CWZ_Abschneiden_an_Linienzug_HolzWahl::CWZ_Abschneiden_an_Linienzug_HolzWahl(UINT nToolId,
                                                                             CArbeitsBlatt* pBlatt,
                                                                             CArbeitsBereich* pBereich)
    : CWZHolzeditSchritt("Fehler in CWZ_Abschneiden_an_Linienzug_HolzWahl", nToolId, pBlatt, pBereich, this,
                         0, 0, nullptr, nullptr, 0, BearbeitungsWahlOptionen())
{
    // A virtual call in a constructor reaches this class's own version, so a class derived from
    // this one would not get its override called here.
    BildeKandidaten();
}

// The signature is the one the registration takes. The preselection and the start value are
// ignored, so this command begins with a fresh member pick.
CWZBase* CWZ_Abschneiden_an_Linienzug_HolzWahl::Starte(UINT nToolId, CArbeitsBlatt* pBlatt,
                                                       CArbeitsBereich* pBereich,
                                                       CRefPointer<CGraphObjArray>&, int)
{
    return StarteBearbeitungsWahl(
        [&] { return new CWZ_Abschneiden_an_Linienzug_HolzWahl(nToolId, pBlatt, pBereich); },
        "Fehler in CWZ_Abschneiden_an_Linienzug_HolzWahl");
}

void CWZ_Abschneiden_an_Linienzug_HolzWahl::BildeKandidaten()
{
    const CArbeitsZeichnung* pZeichnung = GetBereich() ? GetBereich()->GetZeichnung() : nullptr;
    if (pZeichnung)
        LadeHoelzerMitAuswahl(*this, pZeichnung->GetGOListe());
}

void CWZ_Abschneiden_an_Linienzug_HolzWahl::BeendeSchritt()
{
    CArbeitsBlatt* pBlatt = GetBlatt();
    // The pick is noted before the test for an empty one, so ending without members still passes
    // through here.
    MerkeAuswahl(*pBlatt, GetToolID());
    CRefObjectArray<CHolz> hoelzer(1);
    for (CHolz* pHolz : GetAuswahlObjekte())
        hoelzer.Add(pHolz);
    if (hoelzer.GetSize() == 0)
        return;
    CArbeitsBereich* pBereich = GetBereich();
    // The lambda captures locals by reference, hoelzer among them, so it must run before this call
    // returns. The new step keeps the members in an array of its own.
    StarteBearbeitungsWahl(
        [&] {
            return new CWZ_Abschneiden_an_Linienzug_Linienzugwahl(IDS_POLYGON_WAHL, pBlatt, pBereich,
                                                                  hoelzer);
        },
        "Fehler in CWZ_Abschneiden_an_Linienzug_Linienzugwahl");
}

// ---- CWZ_Abschneiden_an_Linienzug_Linienzugwahl

CWZ_Abschneiden_an_Linienzug_Linienzugwahl::CWZ_Abschneiden_an_Linienzug_Linienzugwahl(
    UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich, const CRefObjectArray<CHolz>& hoelzer)
    : CWZHolzeditSchritt("Fehler in CWZ_Abschneiden_an_Linienzug_Linienzugwahl", nToolId, pBlatt, pBereich,
                         this, CWZGOAuswahlBase::kKeinEinzelStart, 1, nullptr, nullptr, 0,
                         BearbeitungsWahlOptionen())
{
    m_Hoelzer = hoelzer;
    BildeKandidaten();
}

void CWZ_Abschneiden_an_Linienzug_Linienzugwahl::BildeKandidaten()
{
    // The list is emptied first so that building the candidates again does not add the same
    // polylines a second time.
    RemoveAllObjekte();
    const CArbeitsZeichnung* pZeichnung = GetBereich() ? GetBereich()->GetZeichnung() : nullptr;
    if (pZeichnung)
    {
        const CGraphObjArray& objekte = pZeichnung->GetGOListe();
        // The type is tested on the root object of each entry, not on the entry itself, and the
        // root is what becomes the candidate. Entries with another kind of root are passed over.
        for (int i = 0; i < objekte.GetSize(); ++i)
            if (auto* pLinienzug = dynamic_cast<CGOCadPolyline*>(objekte.GetAt(i)->GetRootObjekt()))
                AddObjekt(pLinienzug, pLinienzug, FALSE, FALSE);
    }
    // This fallback also covers a missing area or drawing. It offers at most one polyline, which
    // need not belong to the area's drawing.
    if (GetGraphObjAnzahl() == 0)
        if (CGOCadPolyline* pErster = CTypIter<CGOCadPolyline>().GetNext())
            AddObjekt(pErster, pErster, FALSE, FALSE);
}

void CWZ_Abschneiden_an_Linienzug_Linienzugwahl::BeendeSchritt()
{
    CArbeitsBlatt* pBlatt = GetBlatt();
    pBlatt->RemoveSelektion(kNutAuswahl);
    MerkeAuswahl(*pBlatt, GetToolID());
    const std::vector<CGOCadPolyline*> gewaehlt = GetAuswahlObjekte();
    if (gewaehlt.empty())
        return;
    // Only the first picked polyline is used, even if the selection holds more.
    CGOCadPolyline& linienzug = *gewaehlt.front();
    CArbeitsBereich* pBereich = GetBereich();
    // A closed polyline needs no side from the user; it is cut with side 0 and the chain ends
    // here.
    if (linienzug.IstGeschlossen())
    {
        SchneideAnLinienzug(m_Hoelzer, linienzug, 0, pBlatt, pBereich);
        return;
    }
    const CRefObjectArray<CObjKante>& kanten = linienzug.GetKanten();
    if (kanten.GetSize() == 0)
        return;
    // The first edge is read at the array's own base, which need not be 0.
    const CObjKante& erste = *kanten.GetAt(kanten.m_nBase);
    // The edge points are first mapped by the polyline's own transformation and then projected to
    // the sheet. Without the first mapping, the line offered for the side pick would not match a
    // polyline that has been moved or turned.
    const CAffineAbbildung& abbildung = *linienzug.GetAbbildung();
    const CPunkt anfang = abbildung.GetBild(*erste.GetAnfangsPunkt());
    const CPunkt ende = abbildung.GetBild(*erste.GetEndPunkt());
    CPunkt2D a, b;
    pBereich->ModellZuBlatt(a, &anfang);
    pBereich->ModellZuBlatt(b, &ende);
    StarteBearbeitungsWahl(
        [&]
        {
            return new CWZ_Abschneiden_an_Linienzug_SeiteWaehlen(IDS_HE_ABSCHNEIDEN_LINIENZUG_SEITE, pBlatt,
                                                                 pBereich, m_Hoelzer, &linienzug, a, b);
        },
        "Fehler in CWZ_Abschneiden_an_Linienzug_SeiteWaehlen");
}

// ---- CWZ_Abschneiden_an_Linienzug_SeiteWaehlen

CWZ_Abschneiden_an_Linienzug_SeiteWaehlen::CWZ_Abschneiden_an_Linienzug_SeiteWaehlen(
    UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich, const CRefObjectArray<CHolz>& hoelzer,
    CGOCadPolyline* pLinienzug, const CPunkt2D& a, const CPunkt2D& b)
    : CWZSeiteWaehlen(nToolId, pBlatt, pBereich, this, a, b, FALSE), m_pLinienzug(pLinienzug)
{
    m_Hoelzer = hoelzer;
}

void CWZ_Abschneiden_an_Linienzug_SeiteWaehlen::TCB_OnEnd(const CWZBase&)
{
    try
    {
        // The picked side is reduced to the two values the cut is given: 1 stays 1, and every
        // other result, 2 for example, becomes 0.
        if (m_pLinienzug)
            SchneideAnLinienzug(m_Hoelzer, *m_pLinienzug, GetSeite() == 1 ? 1 : 0, GetBlatt(), GetBereich());
    }
    catch (...)
    {
        // The cuts made so far stay; the failure is told, with its place under /CATCH.
        MeldeBefehlsFehler("Fehler in CWZ_Abschneiden_an_Linienzug_SeiteWaehlen::TCB_OnEnd ");
    }
}
