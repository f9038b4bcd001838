/*
 * Turns a carrier edge into a member frame with its reference point, and stores the patterns that
 * do so. Init_Berechnung first settles which way the edge runs, then takes x from it, z from the
 * plane's normal or the edge's slope, and y as their cross product. GetAnschlussPunkt works from
 * the frame held by the position, so that frame must be set before.
 */
#include "model/positions/KantenHolz.h"

#include "core/VersionWord.h"
#include "geometry/Ebene.h"
#include "geometry/NumberFunctions.h"
#include "geometry/ObjPunkt.h"
#include "geometry/areas/FlaechenAbstaende.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerKante.h"
#include "model/positions/BasePosition.h"
#include "values/ValueArchive.h"

// VERSIONABLE_SCHEMA lets MFC read objects of another schema number instead of throwing; each
// Serialize tells its layout by its own version word.
IMPLEMENT_SERIAL(CKantenHolz, CHolzMuster, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_SERIAL(C1KantenHolz, CKantenHolz, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_SERIAL(C2KantenHolz, CKantenHolz, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_SERIAL(CKantenSchwelle, C1KantenHolz, VERSIONABLE_SCHEMA | 3)

namespace
{
// Whether the plane is the area the edge runs along, the first of its two.
bool IstErsteFlaeche(const CTraegerKante& kante, const CTraegerFlaeche& flaeche)
{
    // Compares addresses, not geometry: an equal plane held as another object does not count.
    return kante.GetFlaecheVorwaerts(TRUE) == &flaeche;
}
} // namespace

CPunkt CKantenHolz::Anfang(const CTraegerKante& kante)
{
    const CPunkt* pAnfang = kante.GetAnfangsPunkt();
    return pAnfang ? CPunkt(pAnfang->x, pAnfang->y, pAnfang->z) : CPunkt();
}

void CKantenHolz::Serialize(CArchive& ar)
{
    CHolzMuster::Serialize(ar);
    SerializeVersion(ar, 1, 2, 1);
    SerializeItems(ar, m_LaengeZuPfette1, m_Gesamtlaenge);
}

CPunkt CKantenHolz::GetInnenRichtung(const CBasePosition& position) const
{
    CPunkt y = position.GetRahmen()[1];
    DreheNachInnen(y, position);
    return y;
}

BOOL CKantenHolz::DreheNachInnen(CPunkt& y, const CBasePosition& position)
{
    const CTraegerKante* pKante = position.GetTraegerKante();
    const CTraegerFlaeche* pFlaeche = position.GetTraegerFlaeche();
    if (!pKante || !pFlaeche)
        return FALSE;
    const CPunkt normale = *pFlaeche->GetNormale();
    const CPunkt richtung = pKante->GetRichtung();
    // The factors swap for the second plane because the edge runs the other way round it: edge
    // (1,0,0) and normal (0,0,1) give v = (0,1,0) for the first plane, (0,-1,0) for the second.
    CPunkt v =
        IstErsteFlaeche(*pKante, *pFlaeche) ? normale.Kreuzprodukt(richtung) : richtung.Kreuzprodukt(normale);
    if (!v.Normiere())
        return FALSE;
    const CPunkt anfang = Anfang(*pKante);
    const CEbene grenze(anfang, v);
    // With v = (0,1,0), a y of (0,-1,0) lies at -1 from the boundary and is reversed.
    if (grenze.Abstand(anfang + y) < GeoEps())
        y = -y;
    return TRUE;
}

void C1KantenHolz::Serialize(CArchive& ar)
{
    CKantenHolz::Serialize(ar);
    SerializeVersion(ar, 1, 2, 1);
    SerializeItems(ar, m_Abstand);
}

BOOL C1KantenHolz::Init_Berechnung(CPunkt& x, CPunkt& y, CPunkt& z, CPunkt& bezug,
                                   const CBasePosition& position)
{
    CTraegerKante* pKante = position.GetTraegerKante();
    const CTraegerFlaeche* pFlaeche = position.GetTraegerFlaeche();
    if (!pKante || !pFlaeche)
        return TRUE;
    // Reverses the carrier edge itself, not a copy, so later readers get the turned direction and
    // start; x and the start must be read after this step.
    if (!IstErsteFlaeche(*pKante, *pFlaeche))
        pKante->Umdrehen();
    x = pKante->GetRichtung();
    z = *pFlaeche->GetNormale();
    y = z.Kreuzprodukt(x);
    y.Normiere();
    bezug = Anfang(*pKante) + GetAbstand() * y;
    return TRUE;
}

BOOL C1KantenHolz::GetAnschlussPunkt(CPunkt& punkt, const CBasePosition& position) const
{
    const CTraegerKante* pKante = position.GetTraegerKante();
    const CTraegerFlaeche* pFlaeche = position.GetTraegerFlaeche();
    if (!pKante || !pFlaeche)
        return FALSE;
    const CPunkt innen = GetInnenRichtung(position);
    // Negative when the member is wider than its distance: 50 - 80 = -30 puts s outside the edge,
    // 100 - 80 = 20 inside.
    const double d = GetAbstand() - GetBreitenWert().m_Value;
    const CPunkt s = Anfang(*pKante) + d * innen;
    CEbene ebene;
    pFlaeche->GetEbene(ebene);
    const CPunkt z = position.GetRahmen()[2];
    return ebene.Durchstosspunkt(s, punkt, &z);
}

void C2KantenHolz::Serialize(CArchive& ar)
{
    CKantenHolz::Serialize(ar);
    SerializeVersion(ar, 1, 2, 1);
    SerializeItems(ar, m_Obholz);
}

BOOL C2KantenHolz::Init_Berechnung(CPunkt& x, CPunkt& y, CPunkt& z, CPunkt& bezug,
                                   const CBasePosition& position)
{
    CTraegerKante* pKante = position.GetTraegerKante();
    if (!pKante)
        return TRUE;
    pKante->Ausrichten();
    x = pKante->GetRichtung();
    // A unit vector with x's plan direction, a quarter turn steeper: x rising at 30 degrees gives
    // z at 120. Both lie in one vertical plane, so y comes out horizontal.
    z = CPunkt(1.0, x.GetWinkelXY(), x.GetNeigungswinkel() + kPi / 2, TRUE);
    y = z.Kreuzprodukt(x);
    y.Normiere();
    bezug = Anfang(*pKante);
    return TRUE;
}

void C2KantenHolz::GetAnschlussFlaechen(CFlaeche*& pErste, CFlaeche*& pZweite, CTraegerKante& kante)
{
    kante.Ausrichten();
    GetNachbarFlaechen(pErste, pZweite, kante);
}

void CKantenSchwelle::Serialize(CArchive& ar)
{
    C1KantenHolz::Serialize(ar);
    const WORD wVersion = SerializeVersion(ar, 3, 1);
    if (wVersion >= 2)
        SerializeItems(ar, m_Ende);
    // Loaded from the member first, so reading a version below 3 keeps the current id.
    LONG nArtText = static_cast<LONG>(m_nArtText);
    if (wVersion >= 3)
        SerializeItems(ar, nArtText);
    m_nArtText = static_cast<UINT>(nArtText);
}

int CKantenSchwelle::GetBenutzerBezeichnungId() const
{
    return m_nArtText ? static_cast<int>(m_nArtText) : C1KantenHolz::GetBenutzerBezeichnungId();
}

IMPLEMENT_DYNAMIC(CKantenSchwelleHRB, CKantenSchwelle)
