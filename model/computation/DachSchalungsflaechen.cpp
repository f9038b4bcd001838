// The roof boarding areas of a carrier plane: built from the roof layers' evaluation and the storey's
// walls, their bodies from the rafter division's eaves boarding, their drops marking the division
// and the hip and valley rafters that cut themselves by the bodies.
#include "model/carriers/DachSchalungsflaechen.h"

#include "core/ReadObjectOf.h"
#include "core/SerialLog.h"
#include "core/VersionWord.h"
#include "core/iter/SimpleIter.h"
#include "geometry/Ebene.h"
#include "geometry/TGeoSet.h"
#include "geometry/booleans/FlaechenOperation.h"
#include "geometry/booleans/KantenFlaeche.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/computation/Teilung.h"
#include "model/computation/object/GesamtBerechnung.h"
#include "model/groundplan/Geschoss.h"
#include "model/groundplan/HausGrund.h"
#include "model/positions/KantenPosition.h"
#include "model/rooflayers/DachflaechenInfo.h"
#include "model/rooflayers/SchalungsFlaeche.h"
#include "model/roofmembers/GratSparren.h"

#include <algorithm>
#include <vector>

IMPLEMENT_SERIAL(CDachSchalungsflaechen, CRefObject, VERSIONABLE_SCHEMA | 1)

namespace
{
using CFlaechenFeld = CRefObjectArray<CFlaeche>;

// Moves every edge of the face whose boarding-edge kind is one of the two by the distance the
// function gives it; edges are fetched anew after each move, which replaces the moved edge and
// its neighbours.
template <class Abstand> void VerschiebeKanten(CFlaeche& flaeche, int nArt1, int nArt2, Abstand&& abstand)
{
    // The counts and the curve are read again at each step, so the loops follow the face as it is
    // after a move; a curve that is missing ends its inner loop.
    for (int k = 1; k <= flaeche.GetAnzahlKurven(); ++k)
        for (int e = 1; flaeche.GetKurve(k) && e <= flaeche.GetKurve(k)->GetAnzahlKanten(); ++e)
        {
            auto* pKante = KindCast<CSchalungskante>(flaeche.GetKurve(k)->GetKante(e));
            // Kind 0 stands here for an edge that is no boarding edge or has no kind. It is
            // excluded by itself, so such an edge stays in place even if a caller passes 0 as one
            // of the kinds.
            const int nArt = pKante ? pKante->GetKantenArt() : 0;
            if (nArt != 0 && (nArt == nArt1 || nArt == nArt2))
                flaeche.VerschiebeKante(pKante, abstand(*pKante));
        }
}

// A copy of the boarding face whose edges keep what the source's edges were made from: the
// kernel's copy makes its edges from their geometry alone.
CRefPointer<CFlaeche> KopieMitQuellen(const CFlaeche& quelle)
{
    CRefPointer<CFlaeche> pKopie(new CSchalungs_Flaeche);
    if (!pKopie->Kopiere(quelle) || pKopie->GetAnzahlKurven() != quelle.GetAnzahlKurven())
        return nullptr;
    for (int k = 1; k <= quelle.GetAnzahlKurven(); ++k)
    {
        const CKurve* pVon = quelle.GetKurve(k);
        const CKurve* pAuf = pKopie->GetKurve(k);
        // Attributes are handed over by index, so curve and edge counts have to agree. A mismatch
        // gives up the whole copy, as edge 3 of the copy could otherwise receive the kind of
        // another edge.
        if (!pVon || !pAuf || pVon->GetAnzahlKanten() != pAuf->GetAnzahlKanten())
            return nullptr;
        for (int e = 1; e <= pVon->GetAnzahlKanten(); ++e)
            if (auto* pKante = KindCast<CSchalungskante>(pVon->GetKante(e, TRUE)))
                pKante->GibAttributeWeiter(pAuf->GetKante(e, TRUE));
    }
    return pKopie;
}

// The corners of a curve read along it.
std::vector<CPunkt> Ecken(const CKurve& kurve)
{
    // Only the start points are taken, as each edge of a closed curve ends where the next begins:
    // four edges give four corners. An edge without a start point is left out, which Platte
    // notices by comparing the corner counts.
    std::vector<CPunkt> ecken;
    for (int e = 1; e <= kurve.GetAnzahlKanten(); ++e)
        if (const CObjKante* pKante = kurve.GetKante(e); pKante && pKante->GetAnfangsPunkt())
            ecken.push_back(*pKante->GetAnfangsPunkt());
    return ecken;
}

void FuegeFlaecheHinzu(CMultiPlane& koerper, const std::vector<CPunkt>& ecken)
{
    CRefObjectArray<CObjPunkt> punkte;
    for (const CPunkt& p : ecken)
        punkte.Add(new CObjPunkt(p));
    // Fewer than three points span no face, so nothing is added to the body.
    if (punkte.GetSize() >= 3)
        koerper.AddFlaecheAusPunkten(punkte, TRUE);
}

// The slab between the two faces: a side face per pair of edges at the same place of the same
// curve, then the upper face turned round and the lower face. Null when the faces' curves do not
// pair up or the body is not valid.
CRefPointer<CMultiPlane> Platte(const CFlaeche& unten, const CFlaeche& oben)
{
    if (unten.GetAnzahlKurven() != oben.GetAnzahlKurven())
        return nullptr;
    CRefPointer<CMultiPlane> pKoerper(new CMultiPlane(new CTGeoSet<CObjKante>));
    for (int k = 1; k <= unten.GetAnzahlKurven(); ++k)
    {
        const CKurve* pUnten = unten.GetKurve(k);
        const CKurve* pOben = oben.GetKurve(k);
        if (!pUnten || !pOben)
            return nullptr;
        const std::vector<CPunkt> p = Ecken(*pUnten);
        std::vector<CPunkt> q = Ecken(*pOben);
        // Corners are paired by index. Both faces come from the same source face, so equal counts
        // are taken to mean that corner i of one belongs to corner i of the other.
        if (p.size() != q.size() || p.size() < 3)
            return nullptr;
        for (std::size_t i = 0; i < p.size(); ++i)
        {
            // The modulo closes the ring: with four corners, i = 3 gives j = 0 and the last side
            // is q3, q0, p0, p3. Such a curve yields four sides and two covers, six faces in all.
            const std::size_t j = (i + 1) % p.size();
            FuegeFlaecheHinzu(*pKoerper, {q[i], q[j], p[j], p[i]});
        }
        // The sides above need both corner lists in the same order, so the upper one is reversed
        // only now. Each side runs from q[i] to q[j] and from p[j] to p[i]; the reversed upper
        // face and the unreversed lower face run along these edges the opposite way, which gives
        // all faces of the slab a consistent orientation.
        std::reverse(q.begin(), q.end());
        FuegeFlaecheHinzu(*pKoerper, q);
        FuegeFlaecheHinzu(*pKoerper, p);
    }
    if (pKoerper->IsLeer() || !pKoerper->IsGueltig())
        return nullptr;
    return pKoerper;
}

// A face over the corners, on a set of its own.
CRefPointer<CFlaeche> Umrissflaeche(const std::vector<CPunkt>& ecken)
{
    CRefObjectArray<CObjPunkt> punkte;
    for (const CPunkt& p : ecken)
        punkte.Add(new CObjPunkt(p));
    CRefPointer<CFlaeche> pFlaeche(new CFlaeche);
    // An outline of fewer than four points, or one the face does not accept, gives null, and
    // ZangenUmriss leaves that house ground out.
    if (punkte.GetSize() < 4 || !pFlaeche->SetPunkte(punkte))
        return nullptr;
    return pFlaeche;
}
} // namespace

// Nothing is evaluated here. Each list and the bodies stay null until their getter is first
// called, and without a carrier plane they are not built at all.
CDachSchalungsflaechen::CDachSchalungsflaechen(CTraegerFlaeche* pTraeger) : m_pTraeger(pTraeger) {}

// The carrier plane is dereferenced without a test, so callers check m_pTraeger first. The
// evaluation fills a local array, and its faces are passed on without the null entries.
CRefPointer<CRefObjectArray<CFlaeche>> CDachSchalungsflaechen::Auswerten(BOOL bOhneSchalung,
                                                                         BOOL bUmriss) const
{
    CRefPointer<CFlaechenFeld> pListe(new CFlaechenFeld(1));
    CFlaechenFeld flaechen;
    CDachflaechenInfo(flaechen, *m_pTraeger, nullptr, bOhneSchalung, bUmriss);
    for (int i = flaechen.m_nBase; i <= flaechen.GetUpperBound(); ++i)
        if (CFlaeche* pFlaeche = flaechen.GetAt(i))
            pListe->Add(pFlaeche);
    return pListe;
}

CRefObjectArray<CFlaeche>* CDachSchalungsflaechen::GetSchalungsFlaechen()
{
    // Null means not yet evaluated, while an empty list is a valid result and is kept. The list
    // belongs to this object; the discarding methods release it, so a caller should fetch it again
    // after them and not hold on to the bare pointer.
    if (!m_pSchalungsFlaechen && m_pTraeger)
        m_pSchalungsFlaechen = Auswerten(FALSE, FALSE);
    return m_pSchalungsFlaechen;
}

CRefObjectArray<CFlaeche>* CDachSchalungsflaechen::GetSchichtFlaechen()
{
    if (!m_pSchichtFlaechen && m_pTraeger)
        m_pSchichtFlaechen = Auswerten(TRUE, FALSE);
    return m_pSchichtFlaechen;
}

CRefObjectArray<CFlaeche>* CDachSchalungsflaechen::GetUmrissFlaechen(BOOL bZangen)
{
    // With bZangen the outline is cut from the inner outlines of the storey's walls, otherwise it
    // comes from the evaluation of the roof layers.
    if (!m_pUmrissFlaechen && m_pTraeger)
        m_pUmrissFlaechen = bZangen ? ZangenUmriss() : Auswerten(TRUE, TRUE);
    return m_pUmrissFlaechen;
}

CRefPointer<CRefObjectArray<CFlaeche>> CDachSchalungsflaechen::ZangenUmriss() const
{
    CRefPointer<CFlaechenFeld> pListe(new CFlaechenFeld(1));
    const CGeschoss* pGeschoss = CBerechnungsPhasen::Get().GetAktuellesGeschoss();
    CFlaechenFeld umrisse;
    for (int i = 1; pGeschoss && i <= pGeschoss->GetAnzahlHausGruende(); ++i)
        if (const CHausGrund* pGrund = pGeschoss->GetHausGrund(i))
            if (CRefPointer<CFlaeche> pUmriss = Umrissflaeche(pGrund->GetWandInnenUmriss()))
                umrisse.Add(pUmriss);
    // Without a current storey or a usable wall outline the result is an empty list and not null,
    // so the getter keeps it and does not try again on each call.
    if (umrisse.GetSize() == 0)
        return pListe;
    CFlaechenFeld traeger;
    traeger.Add(m_pTraeger.operator CTraegerFlaeche*());
    CEbene ebene;
    m_pTraeger->GetEbene(ebene);
    const CPunkt senkrecht(0.0, 0.0, 1.0);
    KantenFlaechenArray stuecke;
    // The wall outlines need not lie in the sloping carrier plane, so the cut is given that plane
    // and the vertical as direction.
    if (!FlaechenSchnitt(stuecke, &traeger, nullptr, &umrisse, nullptr, &ebene, &senkrecht))
        return pListe;
    // This array is counted from 0, unlike the face lists, which are walked from m_nBase. A piece
    // that cannot be made into a face is skipped.
    for (int i = 0; i < stuecke.GetSize(); ++i)
        if (const KantenFlaeche* pStueck = stuecke.GetAt(i))
            if (CRefPointer<CFlaeche> pFlaeche(new CFlaeche); pFlaeche->SetAusFlaeche(*pStueck, 0))
                pListe->Add(pFlaeche);
    return pListe;
}

// The two faces are valid for the caller only on TRUE; a late failure can leave the lower one set
// and the upper one null. The given face is not changed, as all moves are made on copies.
BOOL CDachSchalungsflaechen::BildeSchalungsKoerperFlaechen(CRefPointer<CFlaeche>& unten,
                                                           CRefPointer<CFlaeche>& oben,
                                                           const CFlaeche& flaeche, double dStaerke)
{
    if (!KindCast<const CSchalungs_Flaeche>(&flaeche))
        return FALSE;
    try
    {
        unten = KopieMitQuellen(flaeche);
        if (!unten)
            return FALSE;
        VerschiebeKanten(*unten, CTraegerKante::kFrei, CTraegerKante::kTraufe,
                         [](const CSchalungskante&) { return -1.0; });
        // The upper face is copied after the free and eaves edges have moved, so both faces share
        // that move and their edges still pair up there.
        oben = KopieMitQuellen(*unten);
        if (!oben)
            return FALSE;
        // The negative sign moves the face against its normal: a thickness of 24 shifts it by -24.
        oben->VerschiebeNormal(-dStaerke);
        // Ridge edges are moved on the upper face alone, each by its own offset, so the side of
        // the slab there can be slanted and not square to the boarding.
        VerschiebeKanten(*oben, CTraegerKante::kFirstSteigend, CTraegerKante::kFirstFallend,
                         [](const CSchalungskante& kante) { return kante.GetKantenVersatz(); });
        return TRUE;
    }
    catch (CException* e)
    {
        // A face that cannot be built gives no body; the others are built all the same, and the
        // computation tells the failure after its run.
        e->Delete();
        VermerkeBerechnungsFehler(_T("CDachSchalungsflaechen::BildeSchalungsKoerperFlaechen"));
        return FALSE;
    }
}

CRefObjectArray<CMultiPlane>* CDachSchalungsflaechen::GetSchalungsKoerper()
{
    // BildeKoerper returns null while the rafter division, its pattern or a sufficient thickness
    // is lacking. Null is not kept as a result, so the next call tries again once they are there.
    if (!m_pKoerper && m_pTraeger)
        m_pKoerper = BildeKoerper();
    return m_pKoerper;
}

CRefPointer<CRefObjectArray<CMultiPlane>> CDachSchalungsflaechen::BildeKoerper()
{
    const CTeilung* pTeilung = m_pTraeger->GetTeilung();
    if (!pTeilung || !pTeilung->GetSparrenMuster())
        return nullptr;
    const double dStaerke = pTeilung->GetSparrenWert();
    // Written as a negated comparison so that a thickness that is not a number is refused too; a
    // thickness equal to the minimum is also refused.
    if (!(dStaerke > kMindestStaerke))
        return nullptr;
    CRefPointer<CRefObjectArray<CMultiPlane>> pKoerper(new CRefObjectArray<CMultiPlane>(1));
    const CFlaechenFeld* pFlaechen = GetSchalungsFlaechen();
    for (int i = pFlaechen ? pFlaechen->m_nBase : 0; pFlaechen && i <= pFlaechen->GetUpperBound(); ++i)
    {
        const CFlaeche* pFlaeche = pFlaechen->GetAt(i);
        CRefPointer<CFlaeche> pUnten, pOben;
        if (!pFlaeche || !BildeSchalungsKoerperFlaechen(pUnten, pOben, *pFlaeche, dStaerke))
            continue;
        // Edges are united only after all moves, because the moves are chosen by the kind of the
        // single edges. Should the two faces then differ in their corner counts, Platte returns
        // null and this face gets no body.
        pUnten->VereinigeKanten();
        pOben->VereinigeKanten();
        if (CRefPointer<CMultiPlane> pPlatte = Platte(*pUnten, *pOben))
        {
            pPlatte->SetStift(kKoerperStift);
            pPlatte->GetGraphObjDaten()->m_Extra = kKoerperDarstellung;
            pKoerper->Add(pPlatte);
        }
    }
    return pKoerper;
}

void CDachSchalungsflaechen::Invalidieren()
{
    // The bodies go first, so they are dropped even when there is no carrier plane or no building
    // computation to tell about it.
    m_pKoerper = nullptr;
    if (!m_pTraeger)
        return;
    CGesamtBerechnung* pBerechnung = GetGesamtBerechnung();
    if (!pBerechnung)
        return;
    if (CTeilung* pTeilung = m_pTraeger->GetTeilung())
        pBerechnung->SetBerechnen(pTeilung, 1);
    CTypIter<CKantenPosition> iter(FALSE);
    for (CKantenPosition* pPosition = iter.GetNext(); pPosition; pPosition = iter.GetNext())
    {
        // The class is compared exactly, so positions of derived classes are passed over, whereas
        // the cast also accepts patterns derived from CGratSparren.
        if (pPosition->GetRuntimeClass() != RUNTIME_CLASS(CKantenPosition) ||
            !dynamic_cast<const CGratSparren*>(pPosition->GetMuster()))
            continue;
        CTraegerFlaeche* pErste = nullptr;
        CTraegerFlaeche* pZweite = nullptr;
        pPosition->GetTraegerFlaechen(pErste, pZweite);
        // A hip or valley rafter lies between two planes, so it is marked when either of them is
        // this carrier plane.
        if (pErste == m_pTraeger || pZweite == m_pTraeger)
            pBerechnung->SetGeaendert(pPosition, 0);
    }
}

void CDachSchalungsflaechen::AllesVerwerfen()
{
    m_pSchichtFlaechen = nullptr;
    m_pUmrissFlaechen = nullptr;
    m_pSchalungsFlaechen = nullptr;
    Invalidieren();
}

// The boarding faces stay, but the bodies are dropped with the rest; the next request builds them
// again from the kept faces and the division's current thickness.
void CDachSchalungsflaechen::VerwerfenAusserSchalung()
{
    Invalidieren();
    m_pSchichtFlaechen = nullptr;
    m_pUmrissFlaechen = nullptr;
}

// Outline faces and bodies are not stored, since their getters can derive them again. The order of
// the fields is the file format: both branches have to keep it, and a change needs a new version.
void CDachSchalungsflaechen::Serialize(CArchive& ar)
{
    const CSerialTrace trace(this, "CDachSchalungsflaechen", ar);
    trace.Version(SerializeVersion(ar, 1, 1));
    CGraphObjDaten& daten = *GetGraphObjDaten();
    if (ar.IsStoring())
    {
        // The casts lead from the reference pointer to the plain object pointer, so that the
        // archive writes the object itself; a list not yet evaluated is written as null.
        ar << static_cast<const CObject*>(static_cast<CFlaechenFeld*>(m_pSchichtFlaechen))
           << static_cast<const CObject*>(static_cast<CFlaechenFeld*>(m_pSchalungsFlaechen))
           << static_cast<LONG>(daten.m_Stift) << static_cast<LONG>(daten.m_Extra)
           << static_cast<const CObject*>(static_cast<CTraegerFlaeche*>(m_pTraeger));
        return;
    }
    m_pSchichtFlaechen = ReadObjectOf<CFlaechenFeld>(ar);
    m_pSchalungsFlaechen = ReadObjectOf<CFlaechenFeld>(ar);
    // Pen and display value are stored as LONG whatever their types in memory, so they are read
    // into LONG variables and narrowed only afterwards.
    LONG lStift = 0, lDarstellung = 0;
    ar >> lStift >> lDarstellung;
    m_pTraeger = ReadObjectOf<CTraegerFlaeche>(ar);
    SetStift(static_cast<WORD>(lStift));
    daten.m_Extra = static_cast<DWORD>(lDarstellung);
}
