/*
 * SetzeDachSchicht links a layer to its division: it takes the layer over, picks the carrier plane
 * from the layer's outer faces and sets the lath options. Verteilen then replaces the positions,
 * the battens' from the courses of the tile layout, the counter-battens' from the rafter division
 * of the reference plane, so that source has to be up to date first. A position is a distance from
 * the division's origin along its direction, so origin and positions are valid together or not at
 * all. The pattern's Init_Berechnung turns one such distance into the axes and the origin of a
 * member.
 */
#include "model/computation/DachLatten.h"

#include "core/ProgramExceptions.h"
#include "core/VersionWord.h"
#include "geometry/Ebene.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/computation/TeilungsPosition.h"
#include "model/computation/object/GesamtBerechnung.h"
#include "model/computation/sets/GesbeFlaArten.h"
#include "model/layers/Lattenschichten.h"
#include "model/layers/SchichtTraegerFlaeche.h"
#include "model/rooflayers/PfannenLage.h"
#include "model/rooflayers/PfannenSchicht.h"
#include "values/ValueArchive.h"

IMPLEMENT_SERIAL(CDachlatten_Teilung, CLattenTeilung, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_SERIAL(CKonterlatten_Teilung, CLattenTeilung, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_SERIAL(CDachlatten_HolzMuster, CHolzMuster, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_SERIAL(CKonterlatten_HolzMuster, CWandLatten, VERSIONABLE_SCHEMA | 1)

namespace
{
// The layer's lath record's width and the layer's thickness become the pattern's cross-section;
// a layer without a record leaves it unset. The kind is the program's.
void UebernimmQuerschnitt(CHolzMuster& muster, CLattungschicht& schicht, UINT nArt)
{
    SetzeGesetzt(muster.m_Variante, static_cast<int>(nArt));
    // The layer holds its record under the base type Datensatz_Schicht, so the cast decides at run
    // time; a record of another type is treated like a missing one and the cross-section stays as
    // it was.
    if (const auto* pDatensatz = dynamic_cast<const Datensatz_Lattenschicht*>(
            static_cast<Datensatz_Schicht*>(schicht.m_pDatensatz)))
        muster.SetQuerschnitt(pDatensatz->Breite.m_Value, pDatensatz->Staerke.m_Value);
}

// The position's carrier plane and its division position, for a lath's frame; FALSE without
// either or the position's division.
BOOL LattenRahmenQuelle(const CBasePosition& position, const CTraegerFlaeche*& pTraeger,
                        const CTeilungsPosition*& pPosition)
{
    // Both outputs are written before the test, so on FALSE one of them may be null or unusable;
    // the callers read them only after TRUE.
    pTraeger = position.GetTraegerFlaeche();
    pPosition = const_cast<CBasePosition&>(position).AlsTeilungsPosition();
    return pTraeger && pPosition && pPosition->GetTeilung();
}

// The layer's serialised link: the layer as an object reference of its own class.
template <class Schicht> void SerializeSchicht(CArchive& ar, CPtr<Schicht>& pSchicht)
{
    // One function serves both directions, so the two divisions write and read their link at the
    // same place, after the version word.
    if (ar.IsStoring())
        ar << pSchicht;
    else
        ar >> pSchicht;
}
} // namespace

// ---- battens

CDachlatten_Teilung::CDachlatten_Teilung(CWand* pSeite, CTraglattungschicht* pSchicht, BOOL bSpeichern)
{
    // During construction the virtual call runs this class's version, also when a derived class is
    // being built. The layer, pattern and carrier plane are set before the division enters the
    // store.
    SetzeDachSchicht(pSeite, pSchicht);
    if (bSpeichern)
        AddToDataBase(FALSE);
}

void CDachlatten_Teilung::Serialize(CArchive& ar)
{
    CLattenTeilung::Serialize(ar);
    SerializeVersion(ar, 1, 1);
    SerializeSchicht(ar, m_pSchicht);
}

void CDachlatten_Teilung::SetzeDachSchicht(CWand* pSeite, CSchicht* pSchicht)
{
    CTraglattungschicht& latten = NimmSchicht<CDachlatten_HolzMuster, CTraglattungschicht>(pSeite, pSchicht);
    m_pSchicht = &latten;
    // Without an outer face the division keeps the carrier plane it had.
    if (const CRefObjectArray<CSchichtTraegerFlaeche> flaechen = BildeAussenFlaechen(latten, pSeite);
        flaechen.GetSize() > 0)
        SetTraegerFlaeche(flaechen.GetAt(flaechen.m_nBase));
    SetzeGesetzt(GetModusWert(), 2);
    SetzeLattenOptionen();
}

CSchicht* CDachlatten_Teilung::GetTeilungsSchicht() const
{
    return m_pSchicht;
}

void CDachlatten_Teilung::SetzeAchseAusTraegerFlaeche()
{
    SetzeAchseUnterBezug(&CTraegerFlaeche::GetSteigungsvektor);
}

BOOL CDachlatten_Teilung::Verteilen(CGesbeFla&)
{
    // The positions are cleared before the sources are looked up, so every FALSE below leaves an
    // empty division and no battens from an earlier layout.
    GetPositionen().LoescheAlle();
    const CTraegerFlaeche* pTraeger = GetTraegerFlaeche();
    CPfannenLage* pLage = pTraeger ? GetAktuellePfannenLage(pTraeger->GetBezugsObjekt()) : nullptr;
    const CLagenTeilung* pLagen = pLage ? pLage->GetTeilung() : nullptr;
    if (!pLagen)
        return FALSE;
    // The axis comes first because it sets the origin from which the distances below are measured.
    SetzeAchseAusTraegerFlaeche();
    // The plane through the origin has the slope vector as its normal, so a point's distance from
    // it is its way up the slope, however far along the eaves the point lies. A course point 340
    // up the slope and 2000 sideways gives the position 340.
    const CEbene quer(GetUrsprung(), pTraeger->GetBezugsObjekt()->GetSteigungsvektor());
    for (int i = 1; i <= pLagen->GetZeilenAnzahl(); ++i)
        FuegeTeilungsPunktEin(quer.Abstand(pLage->GetZeilenPunkt(i)), TRUE);
    return pLagen->GetZeilenAnzahl() > 0;
}

void CDachlatten_Teilung::Berechnen(CGesbeFla& set)
{
    // The base class makes the members first. The cast then picks out the lath set; with another
    // kind of set no eaves boards are made.
    CLattenTeilung::Berechnen(set);
    if (auto* pLattung = dynamic_cast<CGesbeFla_Dach_Lattung*>(&set))
        pLattung->ErzeugeTraufbohlen();
}

// ---- counter-battens

CKonterlatten_Teilung::CKonterlatten_Teilung(CWand* pSeite, CKonterlattungschicht* pSchicht, BOOL bSpeichern)
{
    SetzeDachSchicht(pSeite, pSchicht);
    if (bSpeichern)
        AddToDataBase(FALSE);
}

void CKonterlatten_Teilung::Serialize(CArchive& ar)
{
    CLattenTeilung::Serialize(ar);
    SerializeVersion(ar, 1, 1);
    SerializeSchicht(ar, m_pSchicht);
}

void CKonterlatten_Teilung::SetzeDachSchicht(CWand* pSeite, CSchicht* pSchicht)
{
    CKonterlattungschicht& latten =
        NimmSchicht<CKonterlatten_HolzMuster, CKonterlattungschicht>(pSeite, pSchicht);
    m_pSchicht = &latten;
    const CRefObjectArray<CSchichtTraegerFlaeche> flaechen = BildeAussenFlaechen(latten, pSeite);
    for (int i = flaechen.m_nBase; i <= flaechen.GetUpperBound(); ++i)
        SetTraegerFlaeche(flaechen.GetAt(i));
    SetzeLattenOptionen();
}

CSchicht* CKonterlatten_Teilung::GetTeilungsSchicht() const
{
    return m_pSchicht;
}

void CKonterlatten_Teilung::SetzeAchseAusTraegerFlaeche()
{
    SetzeAchseUnterBezug(&CTraegerFlaeche::GetRichtungsvektor);
}

BOOL CKonterlatten_Teilung::Verteilen(CGesbeFla&)
{
    const CTraegerFlaeche* pTraeger = GetTraegerFlaeche();
    const CTraegerFlaeche* pBezug = pTraeger ? pTraeger->GetBezugsObjekt() : nullptr;
    if (!pBezug)
        return FALSE;
    GetPositionen().LoescheAlle();
    const CTeilung* pSparren = CTeilung::FindeTeilung(pBezug);
    if (!pSparren)
        return FALSE;
    // The rafter positions are distances from the rafter division's origin. Taking that origin
    // over lets the values be used unchanged: a rafter at 800 gives a counter-batten at 800.
    SetUrsprung(pSparren->GetUrsprung());
    const CTeilungsListe& sparren = pSparren->GetPositionen();
    for (POSITION pos = sparren.GetHeadPosition(); pos;)
        if (const CTeilungsPosition* pPosition = sparren.GetNext(pos); pPosition->IstBerechenbar())
            FuegeTeilungsPunktEin(pPosition->GetPosition(), TRUE);
    // TRUE means that a rafter division was found, even if none of its positions was active and
    // the list stayed empty.
    return TRUE;
}

// ---- patterns

CDachlatten_HolzMuster::CDachlatten_HolzMuster(CWand*, CTraglattungschicht* pSchicht, BOOL bSpeichern)
{
    if (pSchicht)
        UebernimmQuerschnitt(*this, *pSchicht, IDS_KIND_BATTEN);
    // The width runs up the slope from the frame's origin at the batten's lower edge.
    GetBreite()->m_Bezug = 0;
    if (bSpeichern)
        AddToDataBase(FALSE);
}

void CDachlatten_HolzMuster::Serialize(CArchive& ar)
{
    CHolzMuster::Serialize(ar);
    SerializeVersion(ar, 1, 1);
}

BOOL CDachlatten_HolzMuster::Init_Berechnung(CPunkt& x, CPunkt& y, CPunkt& z, CPunkt& bezug,
                                             const CBasePosition& position)
{
    const CTraegerFlaeche* pTraeger = nullptr;
    const CTeilungsPosition* pPosition = nullptr;
    if (!LattenRahmenQuelle(position, pTraeger, pPosition))
        return FALSE;
    const CTeilung* pTeilung = pPosition->GetTeilung();
    x = pTraeger->GetRichtungsvektor();
    y = pTraeger->GetSteigungsvektor();
    z = *pTraeger->GetNormale();
    // The course line is the middle of the batten. With a position of 340 and a width of 60 the
    // origin lies at 340 - 30 = 310 up the slope, and the batten covers 310 to 370.
    bezug = pTeilung->GetUrsprung() + (pPosition->GetPosition() - GetBreiteMass() / 2) * y;
    return TRUE;
}

CKonterlatten_HolzMuster::CKonterlatten_HolzMuster(CWand*, CKonterlattungschicht* pSchicht, BOOL bSpeichern)
{
    if (pSchicht)
        UebernimmQuerschnitt(*this, *pSchicht, IDS_KIND_COUNTER_BATTEN);
    if (bSpeichern)
        AddToDataBase(FALSE);
}

void CKonterlatten_HolzMuster::Serialize(CArchive& ar)
{
    CWandLatten::Serialize(ar);
    SerializeVersion(ar, 1, 1);
}

BOOL CKonterlatten_HolzMuster::Init_Berechnung(CPunkt& x, CPunkt& y, CPunkt& z, CPunkt& bezug,
                                               const CBasePosition& position)
{
    const CTraegerFlaeche* pTraeger = nullptr;
    const CTeilungsPosition* pPosition = nullptr;
    if (!LattenRahmenQuelle(position, pTraeger, pPosition))
        return FALSE;
    const CTeilung* pTeilung = pPosition->GetTeilung();
    y = pTeilung->GetRichtung();
    z = *pTraeger->GetNormale();
    // The cross product is square to both the division's direction and the normal, so the member
    // lies in the carrier plane. Swapping the operands would turn its length axis round.
    x = z.Kreuzprodukt(y);
    // The reference point is copied, so dropping it onto the plane leaves the carrier's own point
    // where it is.
    CPunkt fuss = pTraeger->GetBezugspunkt();
    pTraeger->ProjiziereSenkrecht(fuss);
    bezug = fuss + pPosition->GetPosition() * y;
    return TRUE;
}
