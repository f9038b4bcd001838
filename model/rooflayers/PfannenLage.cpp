// The tile course: construction, the data in force, the stretch factors, invalidation, taking
// over edited data and the stored form.
#include "model/rooflayers/PfannenLage.h"

#include "core/VersionWord.h"
#include "model/carriers/TraegerKennung.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/layers/Lattenschichten.h"
#include "model/rooflayers/LagenTeilung.h"
#include "model/rooflayers/PFDataLage.h"
#include "model/rooflayers/PfannenSchicht.h"
#include "model/rooflayers/TeilungFolge.h"
#include "values/ValueArchive.h"

#include <cmath>

// Sets up a tile course, answers which data and stretch factors apply to it, and decides what has
// to be recomputed when something changes. Data is either the layer's shared global object or the
// course's own copy. New data is compared with the old, the resulting level picks a row of the
// flag table, and SetzeFlags stores the new flags and tells the layer. Nothing is rebuilt here:
// cleared flags only mark the stages for a later update. The overhang computations turn true
// lengths into plan lengths and may consult the neighbour course.
IMPLEMENT_SERIAL(CPfannenLage, CPfannenLagenBasis, VERSIONABLE_SCHEMA | 5)

namespace
{
// The flags each invalidation level clears and sets.
struct SStufe
{
    int nLoeschen;
    int nSetzen;
};
// The index is the level given to Invalidiere. For example, flags 0x0FA at level 4 lose 0x020,
// 0x040 and 0x080 and become 0x01A: faces, division and tile grid stay, while parts, laths and
// tiles are done again. Levels 0 and 1 also set RasterPruefen, so the grid and the upper overhang
// are looked at again.
constexpr SStufe kStufen[] = {
    {CPfannenLage::FlaechenGesammelt | CPfannenLage::TeileGebaut | CPfannenLage::TeilungGebaut |
         CPfannenLage::RasterGesetzt | CPfannenLage::LattenGelegt | CPfannenLage::PfannenGelegt,
     CPfannenLage::RasterPruefen},
    {CPfannenLage::TeileGebaut | CPfannenLage::TeilungGebaut | CPfannenLage::RasterGesetzt |
         CPfannenLage::LattenGelegt | CPfannenLage::PfannenGelegt,
     CPfannenLage::RasterPruefen},
    {CPfannenLage::TeilungGebaut | CPfannenLage::RasterGesetzt | CPfannenLage::LattenGelegt |
         CPfannenLage::PfannenGelegt,
     0},
    {CPfannenLage::RasterGesetzt | CPfannenLage::PfannenGelegt, CPfannenLage::TeilungGebaut},
    {CPfannenLage::TeileGebaut | CPfannenLage::LattenGelegt | CPfannenLage::PfannenGelegt, 0},
};

// Returns the stored number whatever its status; the callers supply 0.0 when there is no data
// object at all.
double WertOderNull(const Double& wert)
{
    return wert.m_Value;
}

// Two identifications group the same identity objects.
bool GleicheIdentitaet(const CTraegerKennung& a, const CTraegerKennung& b)
{
    if (&a == &b)
        return true;
    // Two different empty identifications do not match, although their counts agree; an empty one
    // equals only itself, through the address test above.
    if (a.GetCount() != b.GetCount() || a.GetCount() == 0)
        return false;
    for (int i = 0; i < a.GetCount(); ++i)
        if (a.GetAt(i) != b.GetAt(i))
            return false;
    return true;
}
} // namespace

CPfannenLage::CPfannenLage() = default;

CPfannenLage::CPfannenLage(CTraegerKennung* pKennung) : m_pKennung(pKennung)
{
    BestimmeEbene();
    m_nFlags = RasterPruefen;
    // The global data object is shared, not copied, so a course without data of its own sees
    // changes made to the layer's object.
    if (CPfannenSchicht* pSchicht = GetSchicht())
        m_pDaten = pSchicht->GetGlobaleDaten();
}

CPfannenLage::~CPfannenLage()
{
    // The layout goes first, while the division and the data still exist.
    m_pFolge.reset();
    m_pTeilung = nullptr;
    m_pDaten = nullptr;
    m_Flaechen.RemoveAll();
    m_Lueftungsziegel.RemoveAll();
}

// The result lives inside the layout, so the pointer is valid only until the layout is replaced or
// released.
CLagenResult* CPfannenLage::GetErgebnis() const
{
    return m_pFolge ? &m_pFolge->GetErgebnis() : nullptr;
}

CPfannenSchicht* CPfannenLage::GetSchicht() const
{
    const CTraegerKennung* pKennung = m_pKennung;
    return pKennung ? dynamic_cast<CPfannenSchicht*>(pKennung->GetBesitzer()) : nullptr;
}

const PFDataLage* CPfannenLage::GetGlobaleDaten() const
{
    const CPfannenSchicht* pSchicht = GetSchicht();
    return pSchicht ? pSchicht->GetGlobaleDaten() : nullptr;
}

BOOL CPfannenLage::GetTraegerFlaechen(CObArray& a) const
{
    // The list is emptied before the checks, so a caller gets an empty list on FALSE and never old
    // entries.
    a.RemoveAll();
    const CTraegerKennung* pEigene = m_pKennung;
    const CTraegerMultiPlane* pKoerper = GetTraegerMultiPlane();
    if (!pEigene || !pKoerper)
        return FALSE;
    for (const CTraegerKennung* pKennung = pKoerper->GetErsteKennung(); pKennung;
         pKennung = pKennung->GetNaechste())
        if (GleicheIdentitaet(*pKennung, *pEigene))
            for (int i = 0; i < pKennung->GetAnzahlFlaechen(); ++i)
                if (CTraegerFlaeche* pFlaeche = pKennung->GetFlaeche(i))
                    a.Add(pFlaeche);
    return a.GetSize() > 0;
}

CPunkt CPfannenLage::GetQuerRichtung() const
{
    // Without a valid plane the fallback is the direction at right angles to the default row
    // direction (1, 0, 0).
    return m_Ebene.IsValid() ? m_Ebene.GetNormale().Kreuzprodukt(m_ZeilenRichtung) : CPunkt(0.0, 1.0, 0.0);
}

// ---- the data in force

double CPfannenLage::GetUeberstandUnten() const
{
    return m_pDaten ? WertOderNull(m_pDaten->GetLatten().Ueberstand_Unten) : 0.0;
}

double CPfannenLage::GetTeilungsabstand() const
{
    return m_pDaten ? WertOderNull(m_pDaten->GetLatten().Teilungsabstand) : 0.0;
}

double CPfannenLage::GetTeilungsabstandMin() const
{
    return m_pDaten ? WertOderNull(m_pDaten->GetLatten().TeilungsAbstand_min) : 0.0;
}

double CPfannenLage::GetPfannenBreite() const
{
    return m_pDaten ? WertOderNull(m_pDaten->GetEindeckung().Breite) : 0.0;
}

double CPfannenLage::GetRandBreiteRechts() const
{
    return m_pDaten ? WertOderNull(m_pDaten->GetEindeckung().PfanneBreiteRechts) : 0.0;
}

double CPfannenLage::GetRandBreiteLinks() const
{
    return m_pDaten ? WertOderNull(m_pDaten->GetEindeckung().PfanneBreiteLinks) : 0.0;
}

BOOL CPfannenLage::HatHalbePfannen() const
{
    return m_pDaten && m_pDaten->GetEindeckung().PfanneBreiteHalbe.m_Value != 0.0;
}

BOOL CPfannenLage::HatTeilungsart() const
{
    return m_pDaten && m_pDaten->GetLatten().Teilungsart.m_Value != 0;
}

// This and the next three read the layer's data even when the course holds its own copy; differing
// values in that copy have no effect here.
double CPfannenLage::GetAnpassungsmass() const
{
    const PFDataLage* pGlobal = GetGlobaleDaten();
    return pGlobal ? WertOderNull(pGlobal->GetLatten().AnpassungsmassGaupen) : 0.0;
}

double CPfannenLage::GetKeilbohlenStaerkeUnten() const
{
    const PFDataLage* pGlobal = GetGlobaleDaten();
    return pGlobal ? WertOderNull(pGlobal->GetLatten().Keilbohlenstaerke_unten) : 0.0;
}

double CPfannenLage::GetLattenStaerke() const
{
    const PFDataLage* pGlobal = GetGlobaleDaten();
    return pGlobal ? WertOderNull(pGlobal->GetLatten().Staerke) : 0.0;
}

double CPfannenLage::GetLattenBreite() const
{
    const PFDataLage* pGlobal = GetGlobaleDaten();
    return pGlobal ? WertOderNull(pGlobal->GetLatten().Breite) : 0.0;
}

// ---- stretch factors

double CPfannenLage::GetStreckfaktor(double dWinkel) const
{
    if (!m_Ebene.IsValid())
        return 1.0;
    const double dTan = std::tan(m_Ebene.GetNeigungswinkel());
    const double dSin = std::sin(dWinkel - m_Ebene.GetHorizontalWinkel());
    return std::sqrt(dTan * dTan * dSin * dSin + 1.0);
}

double CPfannenLage::GetLaengenfaktorLatten() const
{
    return GetStreckfaktor(m_ZeilenRichtung.GetWinkelXY());
}

double CPfannenLage::GetLaengenfaktorQuer() const
{
    return GetStreckfaktor(GetQuerRichtung().GetWinkelXY());
}

// ---- invalidation and data

BOOL CPfannenLage::SetzeFlags(int nFlags)
{
    if (nFlags == m_nFlags)
        return FALSE;
    m_nFlags = nFlags;
    // The layer is told only after the new flags are stored, and not at all when nothing changed.
    if (CPfannenSchicht* pSchicht = GetSchicht())
        pSchicht->LageGeaendert(this, FALSE);
    return TRUE;
}

BOOL CPfannenLage::Invalidiere(int nStufe)
{
    if (nStufe < 0 || nStufe >= static_cast<int>(std::size(kStufen)))
        return FALSE;
    const SStufe& stufe = kStufen[nStufe];
    return SetzeFlags((m_nFlags & ~stufe.nLoeschen) | stufe.nSetzen);
}

BOOL CPfannenLage::UebernimmDaten(PFDataLage* pDaten)
{
    if (!pDaten)
        return FALSE;
    // The level must be taken before m_pDaten is replaced, since it measures the new data against
    // the old. It is then used directly as an index into the invalidation table.
    const int nStufe = pDaten->Vergleiche(m_pDaten);
    if (pDaten == GetGlobaleDaten())
    {
        // Done even when the values are equal, so that a course with its own copy goes back to
        // sharing the layer's object.
        m_pDaten = pDaten;
        m_nFlags &= ~UeberstandEingegeben;
    }
    else
    {
        if (nStufe == PFDataLage::kGleich)
            return FALSE;
        m_pDaten = new PFDataLage(pDaten);
        if (m_pDaten->GetLatten().Ueberstand_Oben.m_Status == CBasisWert::kEntered)
            m_nFlags |= UeberstandEingegeben;
    }
    if (nStufe != PFDataLage::kGleich)
        Invalidiere(nStufe);
    return nStufe != PFDataLage::kGleich;
}

// Only the references are dropped; the edges keep their marks, from which the references can be
// set again.
void CPfannenLage::LoescheReferenzen()
{
    m_pFirstKante = nullptr;
    m_pTraufKante = nullptr;
    m_pOrtgangKante = nullptr;
    m_pAnschlussKante = nullptr;
}

void CPfannenLage::ZurueckAufGlobal()
{
    // Without global data the course keeps the data it has. The adjoining edge is tested here
    // because LoescheReferenzen clears it below.
    if (const PFDataLage* pGlobal = GetGlobaleDaten())
    {
        m_pDaten = const_cast<PFDataLage*>(pGlobal);
        m_nFlags &= ~UeberstandEingegeben;
    }
    else if (m_pAnschlussKante)
        m_nFlags &= ~UeberstandEingegeben;
    LoescheReferenzen();
    m_Flaechen.RemoveAll();
    SetzeGesetzt(m_UeberstandOben, 0.0);
    // 0x0FA covers the six stage flags from the faces to the tiles. The mark of a typed overhang
    // and the visited mark are outside it.
    SetzeFlags((m_nFlags & ~0x0FA) | RasterPruefen);
}

double CPfannenLage::GetUeberstandUntenGrund() const
{
    const double dBeta = GetQuerRichtung().GetNeigungswinkel();
    // The overhang is a true length and becomes a plan length. With a 30° cross slope F⊥ ≈ 1.1547,
    // so 0.06 gives about 0.052; for cut kind 0 a thickness of 0.04 adds 0.04 · sin 30° = 0.02,
    // together about 0.072.
    double u = GetUeberstandUnten() / GetLaengenfaktorQuer();
    if (m_nSchnittArt == 0)
    {
        const double dSin = std::sin(dBeta);
        u += GetKeilbohlenStaerkeUnten() * (std::cos(dBeta) >= 0.0 ? dSin : -dSin);
    }
    return u;
}

double CPfannenLage::BerechneUeberstandOben()
{
    // A typed overhang, or a course without an adjoining edge, takes the value from the data; only
    // otherwise is it derived from the neighbour.
    if (!m_pAnschlussKante || (m_nFlags & UeberstandEingegeben))
        return m_pDaten ? WertOderNull(m_pDaten->GetLatten().Ueberstand_Oben) : 0.0;
    CPfannenLage* pNachbar = GetNachbarLage(FALSE);
    if (!pNachbar)
        return 0.0;
    const CPunkt* pPunkt = m_pAnschlussKante->GetAnfangsPunkt();
    if (!pPunkt)
        return 0.0;
    // GetAbstandOben gives a plan length, so it is stretched by the neighbour's own factor, not by
    // this course's.
    const double q = pNachbar->GetAbstandOben(*pPunkt) * pNachbar->GetLaengenfaktorQuer();
    const double c = GetAnpassungsmass();
    // Also keeps the division and the arcsine below valid: c is greater than 0 and q / c is below
    // 1. A neighbour without a usable row yields q = 0 and ends here.
    if (!(GeoEps() < q && q < c))
        return 0.0;
    const double dGamma =
        pNachbar->GetQuerRichtung().GetNeigungswinkel() - GetQuerRichtung().GetNeigungswinkel();
    // The sine rule gives the angle opposite q, the cosine rule then the third side of the
    // triangle with sides c and q. With equal slopes both angles are 0 and the result is c − q: c
    // = 0.30 and q = 0.10 give √(0.30 · 0.10 + 0.01) = 0.20.
    const double dDelta = std::asin(std::sin(dGamma) * q / c);
    return std::sqrt(c * (c - 2.0 * q * std::cos(dGamma - dDelta)) + q * q);
}

// ---- stored form

void CPfannenLage::Serialize(CArchive& ar)
{
    CRefObject::Serialize(ar);
    const WORD wVersion = SerializeVersion(ar, kVersion, 1);
    if (ar.IsStoring())
    {
        // The read branch must follow this order exactly. Newer fields stand at the front, so an
        // older version begins further down the same list.
        m_Lueftungsziegel.Serialize(ar);
        m_ZeilenRichtung.Serialize(ar);
        ar << m_dTraufWinkel;
        m_Ebene.Serialize(ar);
        m_Flaechen.Serialize(ar);
        ar << static_cast<LONG>(m_nFlags) << static_cast<LONG>(m_nSchnittArt);
        ar << m_pFirstKante << m_pTraufKante << m_pOrtgangKante << m_pAnschlussKante;
        ar << m_pKennung;
        ar << m_UeberstandOben.m_Value;
        ar << m_pDaten << m_pTeilung << static_cast<CObject*>(m_pFolge.get());
        return;
    }
    if (wVersion >= 5)
        m_Lueftungsziegel.Serialize(ar);
    if (wVersion >= 4)
        m_ZeilenRichtung.Serialize(ar);
    if (wVersion >= 3)
        ar >> m_dTraufWinkel;
    if (wVersion >= 2)
    {
        m_Ebene.Serialize(ar);
        m_Flaechen.Serialize(ar);
        LONG nFlags = 0, nSchnittArt = 0;
        ar >> nFlags >> nSchnittArt;
        m_nFlags = nFlags;
        m_nSchnittArt = nSchnittArt;
        ar >> m_pFirstKante >> m_pTraufKante >> m_pOrtgangKante >> m_pAnschlussKante;
        ar >> m_pKennung;
        double dUeberstand = 0.0;
        ar >> dUeberstand;
        SetzeGesetzt(m_UeberstandOben, dUeberstand);
        ar >> m_pDaten >> m_pTeilung;
        m_pFolge.reset(LeseEigenes<CTeilungFolge>(ar));
    }
    // The angle has to be derived before the row direction, which is built from it for versions
    // below 4.
    if (wVersion < 3)
        m_dTraufWinkel = m_Ebene.IsValid() ? m_Ebene.GetHorizontalWinkel() : 0.0;
    if (wVersion < 4)
        m_ZeilenRichtung = CPunkt(1.0, m_dTraufWinkel, 0.0, TRUE, FALSE);
}
