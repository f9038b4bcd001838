/*
 * Drills the holes that join a first member to the members crossing it, as a grid of rows and
 * columns at each crossing, with counterbores where a depth was entered. ModifyKoerper works for
 * one member per call: it finds the partners and hands pairs of near body pieces to BohreKreuzung,
 * which makes only the stretch of hole inside that member. Bodies of the first member are kept in
 * m_Bohrkoerper, those of the others in m_Gegenkoerper, so adding and removing must choose the
 * list by the same test. A first member without a partner gets its grid from the reference point
 * instead.
 */
#include "model/machining/BohrungsVerbindung.h"

#include "core/SwallowExceptions.h"
#include "core/VersionWord.h"
#include "geometry/solids/KoerperAusdehnung.h"
#include "model/machining/BearbeitetesHolz.h"
#include "model/machining/TypedBearbeitungsList.h"
#include "model/services/LoeschDienste.h"
#include "sprache/common/ids/DialogIds.h"
#include "sprache/common/ids/MemberIds.h"
#include "sprache/common/ids/SheetIds.h"
#include "values/ValueArchive.h"
#include "values/target/DialogUmgebung.h"
#include "values/text/LanguageStrings.h"

#include <cmath>

IMPLEMENT_SERIAL(CBohrungsVerbindung, CBohrung, VERSIONABLE_SCHEMA | 3)

namespace
{
constexpr LPCTSTR kKonstruktorFehler =
    "Fehler in CBohrungsVerbindung::CBohrungsVerbindung(CHolz & Holz1 , CHolz & Holz1 , int Art = 0 , bool "
    "bConnect/*= true*/)";

// The least and greatest projection of the body onto the direction.
std::pair<double, double> Projektionen(const CMultiPlane& koerper, const CPunkt& richtung)
{
    double dMin = 0.0, dMax = 0.0;
    GetKoerperAusdehnung(koerper, richtung, dMin, dMax);
    return {dMin, dMax};
}

CPunkt LaengsRichtung(const CBearbeitetesHolz& holz)
{
    CPunkt x;
    holz.GetRichtungX(x);
    return x;
}
} // namespace

CBohrungsVerbindung::CBohrungsVerbindung()
{
    // One row and one column put a single hole in the centre of the crossing.
    SetzeGesetzt(m_Reihen, 1);
    SetzeGesetzt(m_Spalten, 1);
}

CBohrungsVerbindung::CBohrungsVerbindung(CBearbeitetesHolz& holz1, CBearbeitetesHolz& holz2, int nArt,
                                         bool bConnect)
    : CBohrungsVerbindung()
{
    // Dropped: a connection built only in part is handed back; its applications cope.
    SwallowExceptions(
        [&]
        {
            Beginne(nArt, bConnect);
            AddHolz(&holz1);
            AddHolz(&holz2);
            Vervollstaendige(nArt);
        },
        kKonstruktorFehler);
}

CBohrungsVerbindung::CBohrungsVerbindung(CBearbeitetesHolz& holz, int nArt, bool bConnect)
{
    // Dropped: a connection built only in part is handed back; its applications cope.
    SwallowExceptions(
        [&]
        {
            Beginne(nArt, bConnect);
            AddHolz(&holz);
            if (nArt == 0)
                DoDialog(FALSE, 0, nullptr);
        },
        kKonstruktorFehler);
}

CBohrungsVerbindung::CBohrungsVerbindung(CBearbeitetesHolz& holz1,
                                         const std::vector<CBearbeitetesHolz*>& weitere, int nArt,
                                         bool bConnect)
    : CBohrungsVerbindung()
{
    // Dropped: a connection built only in part is handed back; its applications cope.
    SwallowExceptions(
        [&]
        {
            // A new connection of the same members replaces the older one.
            std::vector<CRefPointer<CBohrungsVerbindung>> aeltere;
            // The matches are collected first and deleted afterwards, because deleting a machining
            // while walking the member's list could change that list under the loop. The reference
            // pointers keep each match alive until its turn.
            for (const CRefPointer<CBaseBearbeitung>& pBearbeitung : holz1.GetBearbeitungen().GetFolge())
                if (auto* pAeltere =
                        dynamic_cast<CBohrungsVerbindung*>(pBearbeitung.operator CBaseBearbeitung*());
                    pAeltere && VerbindetHoelzer(*pAeltere, &holz1, weitere))
                    aeltere.emplace_back(pAeltere);
            for (const CRefPointer<CBohrungsVerbindung>& pAeltere : aeltere)
            {
                // The members named in the call leave the older connection before it is deleted. A
                // match needs only one common further member, so an older connection of A, B and C
                // also goes when A is now joined to C and D.
                pAeltere->EntferneHolz(&holz1);
                for (CBearbeitetesHolz* pWeiteres : weitere)
                    pAeltere->EntferneHolz(pWeiteres);
                CLoeschDienste::Get().LoescheBearbeitung(pAeltere);
            }
            Beginne(nArt, bConnect);
            AddHolz(&holz1);
            for (CBearbeitetesHolz* pWeiteres : weitere)
                AddHolz(pWeiteres);
            Vervollstaendige(nArt);
        },
        kKonstruktorFehler);
}

// Kind 0 marks the connection as the user's. Aufloesen reads that mark later to decide whether the
// user is told that the connection has gone.
void CBohrungsVerbindung::Beginne(int nArt, bool bConnect)
{
    if (bConnect)
        AddToDataBase(FALSE);
    SetzeGesetzt(m_Art, nArt);
    SetUserBearbeitung(nArt == 0 ? 1 : 0);
    SetzeGesetzt(m_Richtung, 0);
}

// A connection made by another machining gets the settings' diameter and one hole and is ready
// without a dialog. For the user's kind 0 the dialog opens and supplies the values, so the members
// must have been added before this call.
void CBohrungsVerbindung::Vervollstaendige(int nArt)
{
    if (nArt != 0)
    {
        SetzeGesetzt(m_Durchmesser, StandardDurchmesser());
        SetzeGesetzt(m_Anzahl, 1);
        return;
    }
    DoDialog(FALSE, 0, nullptr);
}

void CBohrungsVerbindung::Serialize(CArchive& ar)
{
    CBohrung::Serialize(ar);
    // The version decides which values precede the counter bodies in the archive. The order within
    // each case is the stored format and must stay as it is, or existing projects are read out of
    // step.
    switch (SerializeVersion(ar, 3, 4, 1))
    {
    case 4:
        SerializeItems(ar, m_OhneErstesHolz, m_OhneWeitereHoelzer, m_Reihen, m_Spalten);
        m_Gegenkoerper.Serialize(ar);
        break;
    case 3:
        SerializeItems(ar, m_Reihen, m_Spalten);
        m_Gegenkoerper.Serialize(ar);
        break;
    // Archives of this age hold no grid, so they get one row and one column, which is a single
    // hole per crossing.
    default:
        m_Gegenkoerper.Serialize(ar);
        SetzeGesetzt(m_Reihen, 1);
        SetzeGesetzt(m_Spalten, 1);
        break;
    }
    // The two member pointers are not stored. They are taken anew from the member list, which the
    // base class has to have read by then.
    m_pErstesHolz = GetErstesHolz();
    m_pZweitesHolz = GetZweitesHolz();
}

// ---- the dialog

void CBohrungsVerbindung::RegisterWerte()
{
    CBohrung::RegisterWerte();
    const std::pair<UINT, CBasisWert*> werte[] = {{IDS_BOHRVERBINDUNG_REIHEN, &m_Reihen},
                                                  {IDS_BOHRVERBINDUNG_SPALTEN, &m_Spalten}};
    AddWerte(werte);
}

// One page replaces the two of the base class. It offers the diameter, the counterbore values, the
// rows and the columns; each value's id also serves as the id of its label.
void CBohrungsVerbindung::DoDialog(BOOL bModal, UINT nCBID, void* uData)
{
    // Dropped: a dialog that cannot be described stays closed; the connection keeps its values.
    SwallowExceptions(
        [&]
        {
            CreateMapper(0, IDS_BOHRUNG);
            AddPage(0, IDS_BOHRUNG, IDD_STANDARD_PAGE);
            for (const UINT nWert :
                 {IDS_BOHRUNG_DURCHMESSER, IDS_BOHRUNG_SENK_DURCHMESSER_OBEN, IDS_BOHRUNG_SENK_TIEFE_OBEN,
                  IDS_BOHRUNG_SENK_DURCHMESSER_UNTEN, IDS_BOHRUNG_SENK_TIEFE_UNTEN, IDS_BOHRVERBINDUNG_REIHEN,
                  IDS_BOHRVERBINDUNG_SPALTEN})
            {
                AddEingabe(nWert, 0);
                SetItemLabel(nWert, 0, nWert);
            }
            UpdatePage(0);
            ShowDialog(bModal, nCBID, uData);
        },
        "Fehler in CBohrungsVerbindung::DoDialog(BOOL bModal , UINT nCBID , void *uData)");
}

int CBohrungsVerbindung::EndData(UINT, void*)
{
    // An unusable value is reported and 1 keeps the dialog open, before any member is drilled.
    if (!MeldeUngueltigenWert(PruefeWerte()))
        return 1;
    // Dropped: a dialog handler; the members drilled so far keep their holes and the dialog closes.
    SwallowExceptions([&] { BeendeDialog({0}, ID_HE_BOHRVERBINDUNG); },
                      "Fehler in CBohrungsVerbindung::EndData(UINT /*nCBID*/ , void* /*uData*/)");
    return 0;
}

SUngueltigerWert CBohrungsVerbindung::PruefeWerte() const
{
    // The checks stop at the first bad value, so the user gets one notice at a time. A result
    // whose nWert is 0 means that nothing was found.
    if (const SUngueltigerWert fehler = PruefeDurchmesserUndSenkungen(); fehler.nWert != 0)
        return fehler;
    // Rows and columns must be at least 1: with 0 the grid loops would make no hole, and
    // BohreEinzelnesHolz divides by both counts.
    if (m_Reihen.m_Value < 1)
        return {IDS_BOHRVERBINDUNG_REIHEN, IDS_WERT_MINDESTENS_EINS};
    if (m_Spalten.m_Value < 1)
        return {IDS_BOHRVERBINDUNG_SPALTEN, IDS_WERT_MINDESTENS_EINS};
    return {};
}

BOOL CBohrungsVerbindung::DOnRollBack(UINT, void*)
{
    // Dropped: the cancel must close the dialog whatever its clean-up meets.
    SwallowExceptions(
        [&]
        {
            // The holes must leave the members before the array below is emptied.
            // EntferneKoerperAus finds the bodies of the further members through m_Gegenkoerper,
            // so with an empty array they would stay in the members' lists.
            VerwirfDialog({IDS_HE_BOHRVERBINDUNG_WAHL, IDS_HE_BOHRVERBINDUNG_ZWEITES_WAHL});
            m_Gegenkoerper.RemoveAll();
        },
        "Fehler in CBohrungsVerbindung::DOnRollBack ");
    // A cancelled connection is no part of the project: it is not saved with it.
    RemoveFromDataBase();
    return FALSE;
}

// ---- what the member and its lists ask

BOOL CBohrungsVerbindung::GetText(CString& text, const CBearbeitetesHolz*) const
{
    // The diameter shown is that of the first body actually drilled in the first member, not the
    // value in the dialog. While that member has no holes, the text is the name alone.
    text = LoadLanguageString(IDS_BEARB_BOHRVERBINDUNG);
    if (const CBohrMultiPlane* pErster = m_Bohrkoerper.GetSize() > 0 ? m_Bohrkoerper.GetAt(1) : nullptr)
        text += DurchmesserText(pErster->GetDurchmesser());
    return TRUE;
}

CHolzMultiPlane* CBohrungsVerbindung::GetWahlkoerper(const CBearbeitetesHolz* pHolz) const
{
    // The base class copies the faces of the first member's bodies and keeps hold of the result;
    // the bodies of the further members are then added to that same pick body. The arrays here
    // count from 1, hence the loop up to and including the upper bound.
    CHolzMultiPlane* pKoerper = CBohrung::GetWahlkoerper(pHolz);
    for (int i = 1; i <= m_Gegenkoerper.GetUpperBound(); ++i)
        if (const CBohrMultiPlane* pTeil = m_Gegenkoerper.GetAt(i))
            pKoerper->UebernehmeKopien(pTeil);
    return pKoerper;
}

BOOL CBohrungsVerbindung::OnHolzMessage(int nNachricht, CBearbeitetesHolz* pHolz)
{
    if (nNachricht != kHolzEntfernt)
        return FALSE;
    // The drill bodies are taken out before the base class handles the removal, while the
    // connection can still tell whether the member is its first and so which array holds them.
    if (pHolz && EnthaeltHolz(pHolz))
        EntferneKoerperAus(*pHolz);
    return CBaseBearbeitung::OnHolzMessage(nNachricht, pHolz);
}

// Every new body goes through here, apart from those of BohreEinzelnesHolz, which always belong to
// the first member. The array chosen must match the one EntferneKoerperAus searches.
void CBohrungsVerbindung::UebernimmTeil(CBearbeitetesHolz& holz, CBohrMultiPlane* pKoerper)
{
    if (IstErstesHolz(&holz))
    {
        Uebernimm(holz, pKoerper);
        return;
    }
    // Holds the new body before either list does, so that it is released if adding it throws.
    const CRefPointer<CBohrMultiPlane> halter(pKoerper);
    m_Gegenkoerper.Add(pKoerper);
    holz.AddBohrung(pKoerper);
}

void CBohrungsVerbindung::EntferneKoerperAus(CBearbeitetesHolz& holz)
{
    if (IstErstesHolz(&holz))
    {
        CBohrung::EntferneKoerperAus(holz);
        return;
    }
    // The array mixes the bodies of all further members. Only those the member's own list gives up
    // are dropped, so the holes of the other members stay. The loop runs from the end because
    // RemoveAt moves the later entries down.
    for (int i = m_Gegenkoerper.GetUpperBound(); i >= 1; --i)
        if (holz.EntferneBohrung(m_Gegenkoerper.GetAt(i)))
            m_Gegenkoerper.RemoveAt(i);
}

// ---- the holes

BOOL CBohrungsVerbindung::ModifyKoerper(CBearbeitetesHolz* pHolz)
{
    if (!pHolz)
        return FALSE;
    CBearbeitetesHolz* pErstes = GetErstesHolz();
    CBearbeitetesHolz* pZweites = GetZweitesHolz();
    // A first member without a second is a valid state and is drilled from the reference point. It
    // must be sorted out here, since the check further down dissolves a connection that lacks
    // either member.
    if (pHolz == pErstes && !pZweites)
        return BohreEinzelnesHolz(*pHolz);
    m_pErstesHolz = pErstes;
    m_pZweitesHolz = pZweites;
    // The old bodies go first, so calling this again replaces the holes instead of doubling them.
    EntferneKoerperAus(*pHolz);
    if (!pErstes || !pZweites)
    {
        Aufloesen();
        return TRUE;
    }
    // Keeps the connection alive to the end of the method, even if members leaving it or Aufloesen
    // give up the other references.
    const CRefPointer<CBohrungsVerbindung> halter(this);
    bool bFehler = false;
    bool bGebohrt = false;
    const bool bErstes = pHolz == pErstes;
    if (!SwallowExceptions(
            [&]
            {
                std::vector<CBearbeitetesHolz*> partner;
                if (bErstes)
                {
                    // Works on a vector of its own, so that members can leave the connection
                    // during the loop. The partners are then fetched again and hold only those
                    // that stayed.
                    std::vector<CBearbeitetesHolz*> weiche;
                    GetWeichHoelzer(weiche);
                    // A partner that does not come near the first member leaves the connection.
                    for (auto it = weiche.rbegin(); it != weiche.rend(); ++it)
                        if (!KoerperUeberschneidenSich(pErstes->GetKoerper(), (*it)->GetKoerper(), kNaehe))
                            EntferneHolz(*it);
                    GetWeichHoelzer(partner);
                }
                else
                    partner.push_back(pErstes);
                // The first member and the further members can each be left undrilled. The old
                // bodies are already gone by now, and since no failure is recorded the method
                // returns TRUE and the connection stays.
                if (bErstes ? m_OhneErstesHolz.m_Value != 0 : m_OhneWeitereHoelzer.m_Value != 0)
                    return;
                for (CBearbeitetesHolz* pPartner : partner)
                {
                    CBearbeitetesHolz& erstes = bErstes ? *pHolz : *pPartner;
                    CBearbeitetesHolz& kreuzendes = bErstes ? *pPartner : *pHolz;
                    const CHolzMultiPlane* pKoerperF = erstes.GetKoerper();
                    const CHolzMultiPlane* pKoerperW = kreuzendes.GetKoerper();
                    // Parallel axes have no crossing: their cross product is null and
                    // BohreKreuzung would divide by zero. The pair counts as a failure, but the
                    // other partners are still tried.
                    if (!pKoerperF || !pKoerperW ||
                        LaengsRichtung(erstes).IsParallel(LaengsRichtung(kreuzendes)))
                    {
                        bFehler = true;
                        continue;
                    }
                    // A body may consist of several pieces, and each pair of pieces is a possible
                    // crossing of its own. Two pieces against one give two candidates.
                    CRefObjectArray<CHolzMultiPlane> teileF{1}, teileW{1};
                    pKoerperF->GetKoerper(LaengsRichtung(erstes), teileF);
                    pKoerperW->GetKoerper(LaengsRichtung(kreuzendes), teileW);
                    for (int f = 1; f <= teileF.GetUpperBound(); ++f)
                        for (int w = 1; w <= teileW.GetUpperBound(); ++w)
                        {
                            const CHolzMultiPlane* pTeilF = teileF.GetAt(f);
                            const CHolzMultiPlane* pTeilW = teileW.GetAt(w);
                            // Pieces that are not near each other are passed over without counting
                            // as a failure.
                            if (!KoerperUeberschneidenSich(pTeilF, pTeilW, kNaehe))
                                continue;
                            if (BohreKreuzung(*pHolz, erstes, kreuzendes, *pTeilF, *pTeilW))
                                bGebohrt = true;
                            else
                                bFehler = true;
                        }
                }
            },
            "Fehler in CBohrungsVerbindung::ModifyKoerper "))
        return FALSE;
    // Only a connection of which no crossing could be drilled goes.
    if (bFehler && !bGebohrt)
    {
        Aufloesen();
        return FALSE;
    }
    return TRUE;
}

// Drills the grid of one crossing into holz, which is either of the two members. Both calls
// compute the same plane and grid spacing from the two pieces, so the holes in the two members
// line up. FALSE means that the pieces do not yield a crossing.
BOOL CBohrungsVerbindung::BohreKreuzung(CBearbeitetesHolz& holz, CBearbeitetesHolz& erstes,
                                        CBearbeitetesHolz& kreuzendes, const CHolzMultiPlane& erstesTeil,
                                        const CHolzMultiPlane& kreuzendesTeil)
{
    const CPunkt xF = LaengsRichtung(erstes);
    const CPunkt xW = LaengsRichtung(kreuzendes);
    const CPunkt n = Einheit(xF.Kreuzprodukt(xW));
    CPunkt x, y, zF;
    erstes.GetRichtungen(x, y, zF);
    SetzeGesetzt(m_Richtung, n.IsParallel(zF) ? 1 : 0);
    // Each member's breadth within the common plane, across its length, measured along the other.
    const CPunkt cF = Einheit(n.Kreuzprodukt(xF));
    const CPunkt cW = Einheit(n.Kreuzprodukt(xW));
    const auto [dMinF, dMaxF] = Projektionen(erstesTeil, cF);
    const auto [dMinW, dMaxW] = Projektionen(kreuzendesTeil, cW);
    // Dividing by the cosine between the other axis and the breadth direction turns a breadth into
    // the length the other member needs to cross it. A first member 0.1 wide, crossed at 30
    // degrees, has a cosine of 0.5 and gives 0.2; at a right angle it stays 0.1.
    const double dLaengeW = std::fabs((dMaxF - dMinF) / xW.Skalarprodukt(cF));
    const double dLaengeF = std::fabs((dMaxW - dMinW) / xF.Skalarprodukt(cW));
    // The crossing's centre: where the two centre lines meet in the common plane through a corner
    // of the member's piece.
    const CHolzMultiPlane& eigenesTeil = &holz == &erstes ? erstesTeil : kreuzendesTeil;
    CRefObjectArray<CObjPunkt> punkte{1};
    eigenesTeil.GetPunkte(punkte);
    if (punkte.GetSize() == 0)
        return FALSE;
    // Any corner will do, because the shift along n below replaces its height.
    const CPunkt o(*punkte.GetAt(1));
    // cF is perpendicular to xF, so only the step along xW changes the distance to the first
    // member's centre line; for cW and xF it is the other way round. The two steps can therefore
    // be solved one by one. With the centre line at 0, the corner at -0.05 and a right angle, beta
    // is 0.05.
    const double beta = ((dMinF + dMaxF) / 2.0 - o.Skalarprodukt(cF)) / xW.Skalarprodukt(cF);
    const double alpha = ((dMinW + dMaxW) / 2.0 - o.Skalarprodukt(cW)) / xF.Skalarprodukt(cW);
    const CPunkt m = o + alpha * xF + beta * xW;
    // The hole runs from the lowest to the highest face of the member's own piece along n. The
    // other member gets its stretch when ModifyKoerper is called for it.
    const auto [dMinN, dMaxN] = Projektionen(eigenesTeil, n);
    const CPunkt s = m + (dMinN - m.Skalarprodukt(n)) * n;
    const CPunkt t = m + (dMaxN - m.Skalarprodukt(n)) * n;
    // A crossing beyond either member's length is none.
    for (const CBearbeitetesHolz* pHolz : {&erstes, &kreuzendes})
    {
        const CPunkt achse = LaengsRichtung(*pHolz);
        const auto [dMin, dMax] = Projektionen(*pHolz->GetKoerper(), achse);
        const double dS = s.Skalarprodukt(achse);
        // The product is negative only when the point lies strictly between the ends. For a member
        // from 0 to 4, a point at 1 gives -1 * 3 = -3 and passes, while one at 4 gives 0 and is
        // refused. Testing s is enough, as t differs from it only along n, which is perpendicular
        // to both axes.
        if ((dMin - dS) * (dMax - dS) >= 0.0)
            return FALSE;
    }
    BOOL bStart = FALSE, bEnde = FALSE;
    // Asked once for the whole grid: the holes are shifted only at right angles to n, so they all
    // start and end at the same heights.
    PruefeBuendig(holz, s, t, bStart, bEnde);
    for (int r = 1; r <= m_Reihen.m_Value; ++r)
        for (int c = 1; c <= m_Spalten.m_Value; ++c)
        {
            // The grid divides the length into one more part than it has holes and is centred on
            // the crossing. One row gives 0.5 * L - 0.5 * L = 0, the centre; two rows over 0.12
            // give -0.02 and +0.02. The 1.0 also keeps the division from being done in whole
            // numbers.
            const double a = r / (m_Reihen.m_Value + 1.0) * dLaengeF - dLaengeF / 2.0;
            const double b = c / (m_Spalten.m_Value + 1.0) * dLaengeW - dLaengeW / 2.0;
            const CPunkt anfang = s + a * xF + b * xW;
            const CPunkt ende = t + a * xF + b * xW;
            UebernimmTeil(holz, new CBohrMultiPlane(anfang, ende, m_Durchmesser.m_Value, &eigenesTeil, 0));
            ErzeugeSenkungen(holz, anfang, ende, bStart, bEnde);
        }
    return TRUE;
}

// Tells whether another member touches the plane of the hole's entry or exit. Positions are
// measured along the hole from s, so a corner at 0 lies at the start and one at the hole's length
// at the end.
void CBohrungsVerbindung::PruefeBuendig(const CBearbeitetesHolz& holz, const CPunkt& s, const CPunkt& t,
                                        BOOL& bStart, BOOL& bEnde) const
{
    bStart = FALSE;
    bEnde = FALSE;
    const CPunkt u = Einheit(t - s);
    const double dEnde = (t - s).Skalarprodukt(u);
    for (CBearbeitetesHolz* pAnderes : GetHoelzer())
    {
        if (pAnderes == &holz)
            continue;
        CPunkt minimum, maximum;
        pAnderes->HuellKoerper(minimum, maximum);
        // The two opposite corners of the bounding box stand for the member. For a hole 0.1 long,
        // a box reaching from 0.1 to 0.2 along it sets bEnde and leaves bStart alone.
        for (const CPunkt& ecke : {minimum, maximum})
        {
            const double d = (ecke - s).Skalarprodukt(u);
            bStart = bStart || std::fabs(d) < GeoEps();
            bEnde = bEnde || std::fabs(d - dEnde) < GeoEps();
        }
        // Once both ends are known to be covered, further members cannot change the result.
        if (bStart && bEnde)
            return;
    }
}

void CBohrungsVerbindung::ErzeugeSenkungen(CBearbeitetesHolz& holz, const CPunkt& s, const CPunkt& t,
                                           BOOL bStart, BOOL bEnde)
{
    const CPunkt d = Einheit(t - s);
    const auto senke = [&](const Double& tiefe, const Double& durchmesser, bool bAnStart, bool bAnEnde)
    {
        // The depth decides whether a counterbore is made; one that was not entered leaves out the
        // whole pair.
        if (tiefe.m_Status != CBasisWert::kEntered)
            return;
        // Both counterbores run from the face into the member: from s forwards and from t
        // backwards. A depth of 0.02 at t ends 0.02 before the exit.
        if (bAnStart)
            UebernimmTeil(holz, new CBohrMultiPlane(s, s + tiefe.m_Value * d, durchmesser.m_Value, 0));
        if (bAnEnde)
            UebernimmTeil(holz, new CBohrMultiPlane(t, t - tiefe.m_Value * d, durchmesser.m_Value, 0));
    };
    // The first pair at the free faces, the second at the faces against another member.
    senke(m_SenkTiefeOben, m_SenkDurchmesserOben, !bStart, !bEnde);
    // The flags are passed on unnegated here, so each end gets at most one counterbore. With the
    // start against a member and the end free, the second pair is made at s and the first at t.
    senke(m_SenkTiefeUnten, m_SenkDurchmesserUnten, bStart, bEnde);
}

BOOL CBohrungsVerbindung::BohreEinzelnesHolz(CBearbeitetesHolz& holz)
{
    // Clears the old holes before the reference point is checked, so a drilling without one ends
    // up with no holes and still reports success.
    EntferneKoerperAus(holz);
    if (!m_pReferenzpunkt)
        return TRUE;
    return SwallowExceptions(
               [&]
               {
                   CPunkt rx, y, z;
                   holz.GetRichtungen(rx, y, z);
                   CPunkt q = m_Richtung.m_Value == 0 ? y : z;
                   // Turning both directions round mirrors the grid about the reference point,
                   // while the hole's direction n, their cross product, stays the same.
                   if (GetFlaechenArt() == 6)
                   {
                       rx = -rx;
                       q = -q;
                   }
                   const CPunkt n = (-rx).Kreuzprodukt(q);
                   CPunkt minimum, maximum;
                   holz.HuellKoerper(minimum, maximum);
                   const CPunkt& p = *m_pReferenzpunkt;
                   // The holes are as long as the member's bounding box is thick along n, starting
                   // at the reference point.
                   const CPunkt p2 = p + std::fabs((maximum - minimum).Skalarprodukt(n)) * n;
                   for (int r = 1; r <= m_Reihen.m_Value; ++r)
                       for (int c = 1; c <= m_Spalten.m_Value; ++c)
                       {
                           // Here the side distance and the start are the extents of the whole
                           // grid, and each hole sits in the middle of its cell. A side distance
                           // of 0.2 with two rows gives 0.05 and 0.15 from the reference point,
                           // unlike the centred grid of BohreKreuzung.
                           const CPunkt versatz = m_Seitenabstand.m_Value / m_Reihen.m_Value * (r - 0.5) * q +
                                                  m_Anfang.m_Value / m_Spalten.m_Value * (c - 0.5) * rx;
                           Uebernimm(holz, new CBohrMultiPlane(p + versatz, p2 + versatz,
                                                               m_Durchmesser.m_Value, holz.GetKoerper(), 0));
                       }
               },
               "Fehler in CBohrungsVerbindung::ModifyKoerper ")
               ? TRUE
               : FALSE;
}

void CBohrungsVerbindung::Aufloesen()
{
    // Deleting may release the last other reference, and this method still has to finish.
    const CRefPointer<CBohrungsVerbindung> halter(this);
    // Read before the deletion, which may take the connection out of the project store. A
    // connection made by another machining, or one not in the store, goes without a notice.
    const bool bVomBenutzer = IstUserBearbeitung() != 0 && IsInDataBase();
    CLoeschDienste::Get().LoescheBearbeitung(this);
    if (bVomBenutzer)
        CDialogUmgebung::Get().ReportFault(LoadLanguageString(IDS_BOHRVERBINDUNG_AUFGELOEST));
}

// The given member and at least one of the further ones must belong to the connection. With an
// empty list of further members there is never a match.
BOOL CBohrungsVerbindung::VerbindetHoelzer(const CBohrungsVerbindung& verbindung,
                                           const CBearbeitetesHolz* pHolz,
                                           const std::vector<CBearbeitetesHolz*>& weitere)
{
    if (!verbindung.EnthaeltHolz(pHolz))
        return FALSE;
    for (const CBearbeitetesHolz* pWeiteres : weitere)
        if (verbindung.EnthaeltHolz(pWeiteres))
            return TRUE;
    return FALSE;
}

// Returns the first connection that already joins the members, or makes one. The kind is used only
// for a new connection; an existing one keeps its own, as well as its rows, columns and
// counterbores.
CBohrungsVerbindung*
CBohrungsVerbindung::SucheOderErzeugeVerbindung(CBearbeitetesHolz& holz1,
                                                const std::vector<CBearbeitetesHolz*>& weitere, int nArt,
                                                const Double& durchmesser, int nOhneWeitere, int nOhneErstes)
{
    CBohrungsVerbindung* pVerbindung = nullptr;
    for (const CRefPointer<CBaseBearbeitung>& pBearbeitung : holz1.GetBearbeitungen().GetFolge())
        if (auto* pKandidat = dynamic_cast<CBohrungsVerbindung*>(pBearbeitung.operator CBaseBearbeitung*());
            pKandidat && VerbindetHoelzer(*pKandidat, &holz1, weitere))
        {
            pVerbindung = pKandidat;
            break;
        }
    // The project store holds a new connection once it is made.
    if (!pVerbindung)
        pVerbindung = new CBohrungsVerbindung(holz1, weitere, nArt, true);
    // The diameter and the two flags are set on a found connection as well as on a new one,
    // replacing what the constructor took from the settings. Nothing is drilled here: the values
    // take effect the next time ModifyKoerper runs for the members.
    pVerbindung->m_Durchmesser = durchmesser;
    SetzeGesetzt(pVerbindung->m_OhneWeitereHoelzer, nOhneWeitere);
    SetzeGesetzt(pVerbindung->m_OhneErstesHolz, nOhneErstes);
    return pVerbindung;
}
