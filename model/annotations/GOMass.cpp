/*
 * Keeps a dimension chain as a base point, a direction and a list of points given by their
 * distance along it, and merges freshly generated chains into the store. AddMassItem keeps the
 * distances ascending and moves the reference index along with them. ReplaceInDataBase looks up
 * each new chain with FindInDataBase, which compares through IstGleich; a chain found again stays
 * as stored, stale generated ones leave, and the rest are added. The nesting depth and the switch
 * against recognition are shared by all chains.
 */
#include "model/annotations/GOMass.h"

#include "core/ScopedDepth.h"
#include "core/SwallowExceptions.h"
#include "core/VersionWord.h"
#include "core/store/DataBase.h"
#include "core/store/SetIter.h"
#include "geometry/Abbildung.h"
#include "geometry/Ebene.h"
#include "geometry/NumberFunctions.h"
#include "geometry/ZeichenBereich.h"
#include "graphics/objects/GOWinkel.h"
#include "model/drawings/BereichsID.h"
#include "model/services/BereichsAnsicht.h"
#include "values/Double.h"
#include "values/numbers/UnitText.h"
#include "values/numbers/Units.h"

#include <cmath>

IMPLEMENT_SERIAL(CGOMass, CDataBaseObject, VERSIONABLE_SCHEMA | CGOMass::kVersion)

namespace
{
// Points closer than this are one point.
constexpr double kDuplikat = 1e-7;
// A direction shorter than this is no direction to find a chain by.
constexpr double kMindestRichtung = 0.9;

// How often ReplaceInDataBase runs inside itself.
int s_nErsetzenTiefe = 0;
// While this is set, FindInDataBase finds nothing, so ReplaceInDataBase replaces all generated
// chains of the view instead of keeping known ones.
bool s_bOhneWiedererkennung = false;
} // namespace

bool MassOhneWiedererkennung::IsAn()
{
    return s_bOhneWiedererkennung;
}

// A plain switch, not a counter: after two calls with true, one call with false turns it off.
void MassOhneWiedererkennung::Setze(bool bAn)
{
    s_bOhneWiedererkennung = bAn;
}

// Dimension texts share their font pen with the angle settings.
int CMassDienste::GetMassTextStift() const
{
    return CWinkelEinstellungen::Get().GetMassSchrift();
}

CString CMassDienste::FormatLaenge(double dMeter) const
{
    CString text;
    DoubleToDisplayText(text, Double(dMeter), kFormatCurrent);
    return text;
}

// The zero direction marks a chain not yet filled: GetMassWert gives 0 for it and FindInDataBase
// does not search.
CGOMass::CGOMass() : m_Basis(0.0, 0.0, 0.0), m_Richtung(0.0, 0.0, 0.0) {}

// The second point gives just the direction, and neither point becomes an item. From (1,0,0) to
// (4,0,0) the direction is (1,0,0), and the second point would measure 3.
CGOMass::CGOMass(const CBereichsID& id, int nArt, WORD wStift, WORD wLayer, const CPunkt& p1,
                 const CPunkt& p2, double dLinienAbstand, double dTextSeite, WORD wMassArt, WORD wMarkenArt,
                 WORD wReserve, int nGeneriert)
    : m_Basis(p1), m_Richtung(p2 - p1), m_dLinienAbstand(dLinienAbstand), m_dTextSeite(dTextSeite),
      m_wMassArt(wMassArt), m_wMarkenArt(wMarkenArt), m_wReserve(wReserve), m_nGeneriert(nGeneriert)
{
    m_Richtung.Normiere();
    Initialisiere(id, nArt, wStift, wLayer);
}

// The direction is made from two angles with length 1.0, so it needs no normalising here.
CGOMass::CGOMass(const CBereichsID& id, int nArt, WORD wStift, WORD wLayer, const CPunkt& basis,
                 double dWinkel1, double dWinkel2, double dLinienAbstand, double dTextSeite, WORD wMassArt,
                 WORD wMarkenArt, WORD wReserve, int nGeneriert)
    : m_Basis(basis), m_Richtung(1.0, dWinkel1, dWinkel2, TRUE), m_dLinienAbstand(dLinienAbstand),
      m_dTextSeite(dTextSeite), m_wMassArt(wMassArt), m_wMarkenArt(wMarkenArt), m_wReserve(wReserve),
      m_nGeneriert(nGeneriert)
{
    Initialisiere(id, nArt, wStift, wLayer);
}

// The base class starts fresh, so whatever is not copied by hand is not carried over: the kind
// number, the status bits and the linked objects keep their initial values. The points are cloned,
// because each chain owns its own.
CGOMass::CGOMass(const CGOMass& andere)
    : CDataBaseObject(), m_Basis(andere.m_Basis), m_Richtung(andere.m_Richtung),
      m_dLinienAbstand(andere.m_dLinienAbstand), m_dTextSeite(andere.m_dTextSeite),
      m_wMassArt(andere.m_wMassArt), m_wMarkenArt(andere.m_wMarkenArt), m_wReserve(andere.m_wReserve),
      m_nReferenz(andere.m_nReferenz), m_nGewaehlt(andere.m_nGewaehlt), m_nGeneriert(andere.m_nGeneriert),
      m_nSammelModus(andere.m_nSammelModus)
{
    if (const CBereichsID* pID = andere.GetBereichsID())
        SetBereichsID(*pID);
    SetStift(andere.GetGraphObjDaten()->m_Stift);
    SetLayer(andere.GetGraphObjDaten()->m_Layer);
    for (const auto& pPunkt : andere.m_Punkte)
        m_Punkte.push_back(std::make_unique<CMassItem>(*pPunkt));
}

CGOMass::~CGOMass() = default;

void CGOMass::Initialisiere(const CBereichsID& id, int nArt, WORD wStift, WORD wLayer)
{
    SetBereichsID(id);
    GetGraphObjDaten()->m_Tag = static_cast<WORD>(nArt);
    SetStift(wStift);
    SetLayer(wLayer);
    SetStatusBit(kMassStatus);
}

// Writes the newest form and reads versions from 1 on. The order and widths of the fields are the
// format, so both branches must change together.
void CGOMass::Serialize(CArchive& ar)
{
    CDataBaseObject::Serialize(ar);
    if (!ar.IsStoring())
    {
        // A refused version leaves a chain without points at the origin.
        m_Punkte.clear();
        m_Basis = CPunkt(0.0, 0.0, 0.0);
        m_Richtung = CPunkt(0.0, 0.0, 0.0);
    }
    const WORD wVersion = SerializeVersion(ar, kVersion, 1);
    CGraphObj::Serialize(ar);
    CPunkt2D altVersatz;
    // This point is written and read in each version but its value is not used. It must stay, or
    // the fields after it would shift.
    altVersatz.Serialize(ar);
    CGraphObjDaten* pDaten = GetGraphObjDaten();
    if (ar.IsStoring())
    {
        m_Verknuepfungen.Serialize(ar);
        m_Basis.Serialize(ar);
        m_Richtung.Serialize(ar);
        // The literal 0.0 fills a reserved slot that is read back as a double; an integer 0 would
        // have another width and shift the rest. The number of points comes last, right before the
        // points it counts.
        ar << static_cast<DWORD>(m_nGeneriert) << 0.0 << m_dLinienAbstand << m_dTextSeite << pDaten->m_Stift
           << m_wMassArt << m_wMarkenArt << m_wReserve << static_cast<LONG>(m_nReferenz)
           << static_cast<WORD>(m_Punkte.size());
        for (const auto& pPunkt : m_Punkte)
            pPunkt->Serialize(ar);
        return;
    }
    if (wVersion >= 3)
        m_Verknuepfungen.Serialize(ar);
    // A version 1 chain has no base or direction, so both keep the zeros set above and the chain
    // cannot look for an equal one.
    if (wVersion >= 2)
    {
        m_Basis.Serialize(ar);
        m_Richtung.Serialize(ar);
    }
    DWORD dwGeneriert = 0;
    double dReserviert = 0.0;
    LONG lReferenz = -1;
    WORD wAnzahl = 0;
    ar >> dwGeneriert >> dReserviert >> m_dLinienAbstand >> m_dTextSeite >> pDaten->m_Stift >> m_wMassArt >>
        m_wMarkenArt >> m_wReserve >> lReferenz >> wAnzahl;
    m_nGeneriert = static_cast<int>(dwGeneriert);
    m_nReferenz = lReferenz;
    for (WORD i = 0; i < wAnzahl; ++i)
    {
        // The item joins the chain after it has been read completely, so an error in the middle
        // frees it and leaves the finished ones. The stored order is taken as it is, and
        // AddMassItem relies on it being ascending.
        auto pPunkt = std::make_unique<CMassItem>();
        pPunkt->Serialize(ar);
        m_Punkte.push_back(std::move(pPunkt));
    }
}

// Inserts a point at its sorted place or merges it into one that is already there. The result is
// TRUE in both cases, so it does not tell whether the number of points grew.
BOOL CGOMass::AddMassItem(double dAbstand, WORD wLayer, BOOL bVergleich, BOOL bReferenz, WORD wStift,
                          const CGraphObj* pAnker1, const CGraphObj* pAnker2, BOOL bUeberschreiben)
{
    // The anchors leave just a flag in the item; the objects themselves are not remembered.
    const DWORD dwArt = (bVergleich ? CMassItem::kVergleich : 0) | (pAnker1 ? CMassItem::kAnker1 : 0) |
                        (pAnker2 ? CMassItem::kAnker2 : 0);
    auto pNeu = std::make_unique<CMassItem>(dwArt, dAbstand, wStift, wLayer);
    const int n = static_cast<int>(m_Punkte.size());
    if (n == 0)
    {
        m_Punkte.push_back(std::move(pNeu));
        if (bReferenz)
            m_nReferenz = 0;
        SetModified(TRUE);
        return TRUE;
    }
    int i = 0;
    // Stops at the first point that is not clearly below the new distance, which is the insertion
    // place. At the end of the list i equals n.
    while (i < n && m_Punkte[i]->m_dAbstand < dAbstand && !IsZero(m_Punkte[i]->m_dAbstand - dAbstand))
        ++i;
    // Both neighbours are tested, since a point just below the new distance can already have been
    // passed. The bounds test covers i - 1 = -1 and i = n.
    const auto istDuplikat = [&](int k)
    { return k >= 0 && k < n && std::fabs(m_Punkte[k]->m_dAbstand - dAbstand) <= kDuplikat; };
    if (!istDuplikat(i - 1) && !istDuplikat(i))
    {
        m_Punkte.insert(m_Punkte.begin() + i, std::move(pNeu));
        // Keeps the reference on the same point. With points at 0, 2 and 5 and reference 2,
        // inserting 3 at index 2 moves the reference to 3, which is still the point at 5.
        if (bReferenz)
            m_nReferenz = i;
        else if (m_nReferenz >= i)
            ++m_nReferenz;
    }
    else if (istDuplikat(i))
    {
        // The new item is discarded and the existing one shows again, even after LoescheMass had
        // hidden it. Its layer is filled in if it was 0; otherwise layer and pen change just with
        // bUeberschreiben.
        CMassItem& punkt = *m_Punkte[i];
        punkt.m_nSichtbar = 1;
        if (punkt.m_wLayer == 0)
            punkt.m_wLayer = wLayer;
        if (bUeberschreiben)
        {
            punkt.m_wLayer = wLayer;
            punkt.m_wStift = wStift;
        }
        if (bReferenz)
            m_nReferenz = i;
    }
    SetModified(TRUE);
    return TRUE;
}

BOOL CGOMass::AddMassItemVonPunkt(const CPunkt& punkt, WORD wLayer, BOOL bVergleich, BOOL bReferenz,
                                  WORD wStift, const CGraphObj* pAnker1, const CGraphObj* pAnker2,
                                  BOOL bUeberschreiben)
{
    return AddMassItem(GetMassWert(punkt), wLayer, bVergleich, bReferenz, wStift, pAnker1, pAnker2,
                       bUeberschreiben);
}

// Projects the point onto the direction, measured from the base. Dividing by the length makes the
// result right for a direction of any length: base (1,0,0), direction (2,0,0) and point (4,5,0)
// give 6 / 2 = 3. A zero direction gives 0 instead of a division by zero.
double CGOMass::GetMassWert(const CPunkt& punkt) const
{
    const double dLaenge = m_Richtung.Betrag();
    return dLaenge > 0.0 ? (punkt - m_Basis).Skalarprodukt(m_Richtung) / dLaenge : 0.0;
}

// Counts by m_nGezeigt, which is separate from the m_nSichtbar that LoescheMass switches.
int CGOMass::GetAnzahl(BOOL bGezeigt) const
{
    if (!bGezeigt)
        return static_cast<int>(m_Punkte.size());
    int n = 0;
    for (const auto& pPunkt : m_Punkte)
        n += pPunkt->m_nGezeigt != 0;
    return n;
}

// An empty chain keeps its reference index, since there is no point 0 to refer to.
void CGOMass::ResetReferenz()
{
    if (!m_Punkte.empty())
        m_nReferenz = 0;
}

// Acts on the chosen point and does nothing if the choice is out of range.
void CGOMass::LoescheMass()
{
    if (m_nGewaehlt < 0 || m_nGewaehlt >= static_cast<int>(m_Punkte.size()))
        return;
    // A point of a generated chain is hidden, not erased, and a second call shows it again.
    // IstGleich ignores visibility, so the chain is still recognised at the next merge and the
    // point stays hidden.
    if (m_nGeneriert)
        m_Punkte[m_nGewaehlt]->m_nSichtbar = !m_Punkte[m_nGewaehlt]->m_nSichtbar;
    else
    {
        m_Punkte.erase(m_Punkte.begin() + m_nGewaehlt);
        // Erasing index 1 moves a reference of 3 to 2; erasing the reference point itself leaves
        // -1.
        if (m_nReferenz > m_nGewaehlt)
            --m_nReferenz;
        else if (m_nReferenz == m_nGewaehlt)
            m_nReferenz = -1;
    }
    SetModified(TRUE);
    // After an erase the old index would name the next point, so the choice is cleared.
    m_nGewaehlt = -1;
}

// The points are distances from the base along the direction, so mapping these two carries the
// whole chain along.
void CGOMass::Transformiere(const CAbbildung& abbildung)
{
    m_Basis.Abbilden(abbildung);
    // A direction is never moved, only turned.
    m_Richtung.SetPosition(FALSE);
    m_Richtung.Abbilden(abbildung);
}

int CGOMass::AnzahlVerglichen() const
{
    int n = 0;
    for (const auto& pPunkt : m_Punkte)
        n += (pPunkt->m_dwArt & CMassItem::kVergleich) != 0;
    return n;
}

namespace
{
// Two absent ids are equal. A view that is a CBereichsAnsicht decides by its own matching whether
// the ids belong together; otherwise they must be identical.
BOOL GleicheAnsicht(const CGraphObj& a, const CGraphObj& b, const CZeichenBereich* pBereich)
{
    const CBereichsID* pA = a.GetBereichsID();
    const CBereichsID* pB = b.GetBereichsID();
    if (!pA || !pB)
        return pA == pB;
    if (const auto* pAnsicht = dynamic_cast<const CBereichsAnsicht*>(pBereich))
        return pA->PasstZuBereich(*pB, *pAnsicht);
    return *pA == *pB;
}
} // namespace

// Two chains are equal if view, linked objects, plane, layer and compared distances agree. Points
// without kVergleich, the reference and visibility play no part, so changes to them do not keep a
// chain from being recognised.
BOOL CGOMass::IstGleich(const CGOMass& kandidat, const CZeichenBereich* pBereich) const
{
    if (!GleicheAnsicht(kandidat, *this, pBereich) || !(kandidat.m_Verknuepfungen == m_Verknuepfungen))
        return FALSE;
    if (!(CEbene(kandidat.m_Basis, kandidat.m_Richtung) == CEbene(m_Basis, m_Richtung)))
        return FALSE;
    // Equal counts are what allow the loop below to search in one direction: stored 0 and 3 would
    // all be found in new 0, 3 and 5, but 2 against 3 already ends here.
    if (kandidat.AnzahlVerglichen() != AnzahlVerglichen() || kandidat.GetLayer() != GetLayer())
        return FALSE;
    for (const auto& pGespeichert : kandidat.m_Punkte)
    {
        if (!(pGespeichert->m_dwArt & CMassItem::kVergleich))
            continue;
        bool bGefunden = false;
        for (const auto& pNeu : m_Punkte)
            bGefunden = bGefunden || ((pNeu->m_dwArt & CMassItem::kVergleich) &&
                                      IsZero(pNeu->m_dAbstand - pGespeichert->m_dAbstand));
        if (!bGefunden)
            return FALSE;
    }
    return TRUE;
}

// Goes through the whole store without stopping at a match, so of several equal chains the last
// one visited is returned.
CGOMass* CGOMass::FindInDataBase(const CZeichenBereich* pBereich) const
{
    // A normalised direction has length 1 and passes; the zero direction of an unfilled chain does
    // not.
    if (m_Richtung.Betrag() < kMindestRichtung || MassOhneWiedererkennung::IsAn())
        return nullptr;
    CGOMass* pTreffer = nullptr;
    CHashSetIter iter(GetDataBase());
    while (CRefObject* pObjekt = iter.GetNext())
    {
        auto* pKandidat = dynamic_cast<CGOMass*>(pObjekt);
        if (!pKandidat || pKandidat == this)
            continue;
        try
        {
            if (IstGleich(*pKandidat, pBereich))
                pTreffer = pKandidat;
        }
        // Dropped: a stored chain that cannot be compared is not the one looked for; the search goes on.
        catch (...)
        {
            DropCaughtException("Fehler in CGOMass::FindInDataBase");
        }
    }
    return pTreffer;
}

// Merges the new chains into the store and changes the caller's array: afterwards it holds just
// the chains that remained to be added.
int CGOMass::ReplaceInDataBase(const CZeichenBereich* pBereich, CGraphObjArray& neue)
{
    // A call made while a merge is running changes nothing and returns the current depth, which is
    // not 0.
    if (s_nErsetzenTiefe > 0)
        return s_nErsetzenTiefe;
    // An empty array ends here, so stale chains of the view are not removed in that case.
    if (neue.GetSize() == 0)
        return 0;
    const CScopedDepth verschachtelung(s_nErsetzenTiefe);
    try
    {
        // Entries that are no chains leave the array; a failure with one entry drops it.
        for (int i = static_cast<int>(neue.GetSize()) - 1; i >= 0; --i)
            if (!dynamic_cast<CGOMass*>(neue.GetAt(i)))
                neue.RemoveAt(i);
        // These stored chains were found again and must not be counted as stale further down.
        std::vector<CGOMass*> behalten;
        for (int i = static_cast<int>(neue.GetSize()) - 1; i >= 0; --i)
        {
            // Dropped: an entry that cannot be looked up is left out of the merge, the others are merged.
            const bool bErledigt = SwallowExceptions(
                [&]
                {
                    // The cast holds because entries of other types were removed above. A match
                    // drops the new chain and keeps the stored one together with its hidden
                    // points.
                    if (CGOMass* pGespeichert =
                            static_cast<CGOMass*>(neue.GetAt(i))->FindInDataBase(pBereich))
                    {
                        behalten.push_back(pGespeichert);
                        neue.RemoveAt(i);
                    }
                });
            if (!bErledigt)
                neue.RemoveAt(i);
        }
        // Generated chains of the area's view that were not found again are stale.
        std::vector<CRefPointer<CGOMass>> veraltet;
        // Stale chains are first collected and then removed, because a removal during the walk
        // would change the set under the iterator. The references keep them alive until the
        // removal is done.
        CHashSetIter iter(GetDataBase());
        while (CRefObject* pObjekt = iter.GetNext())
        {
            auto* pGespeichert = dynamic_cast<CGOMass*>(pObjekt);
            // Just chains with m_nGeneriert equal to 1 can become stale, and without a view none
            // do.
            if (pGespeichert && pGespeichert->m_nGeneriert == 1 && pBereich &&
                pBereich->IstFuer(*pGespeichert) &&
                std::find(behalten.begin(), behalten.end(), pGespeichert) == behalten.end())
                veraltet.emplace_back(pGespeichert);
        }
        for (CGOMass* pAlt : veraltet)
            // Dropped: a stale chain that cannot leave the store stays drawn until the next merge.
            SwallowExceptions([&] { pAlt->RemoveFromDataBase(); });
        // The new chains enter the store after the search for stale ones; earlier, they would be
        // generated chains missing from behalten and would be removed at once.
        for (int i = 0; i < static_cast<int>(neue.GetSize()); ++i)
        {
            auto* pNeu = static_cast<CGOMass*>(neue.GetAt(i));
            // Numbers the remaining chains from 1 without gaps: if the second of three was
            // recognised, the others get 1 and 2.
            pNeu->GetGraphObjDaten()->m_Tag = i + 1;
            pNeu->AddToDataBase(FALSE);
        }
    }
    // Dropped: the merge of generated chains is a view's refresh; it must not stop the drawing.
    catch (...)
    {
        // The store stays merged as far as it got.
        DropCaughtException("Fehler in CGOMass::ReplaceInDataBase");
    }
    // The value is formed while the depth guard still exists, so a completed outer call counts 1
    // and returns 0.
    return s_nErsetzenTiefe - 1;
}
