/*
 * Gives each tile edge its role in the roof and keeps the user's switches beside it in one flag
 * word, m_dwFlags. Klassifiziere derives the role from a carrier edge through
 * SetzeAusTraegerKante, or copies it from another tile edge. UebernimmDaten is the common way to
 * pass role, switches and carrier edge on when edges are merged, moved, split or copied. The
 * setters check the role first, so an edge must be classified before switches are set, and
 * classifying again clears them.
 */
#include "model/rooflayers/PfannenKante.h"

#include "core/VersionWord.h"
#include "geometry/Parameter.h"
#include "geometry/areas/Flaeche.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerKante.h"
#include "model/openings/Gaupe.h"
#include "model/roof/KonstruktionsDachflaechenDialogTyp.h"

#include <cmath>

IMPLEMENT_SERIAL(CPfannenKante, CObjKante, VERSIONABLE_SCHEMA | 1)

namespace
{
// A tile face lies in plan: a point above or below it is taken at z = 0.
CPunktRef InDerEbene(const CPunktRef& p)
{
    // A point already at z = 0 is returned as the same object, so edges that share it stay joined;
    // otherwise a new point is made. The reference must not be null.
    if (p->z == 0.0)
        return p;
    return CPunktRef(new CObjPunkt(CPunkt(p->x, p->y, 0.0)));
}

bool IstWaagerecht(const CKante& kante)
{
    const CPunkt r = kante.GetRichtung();
    const double dLaenge = r.Betrag();
    // The rise is compared relative to the length: 0.5 on a length of 10 gives 0.05. A zero-length
    // edge is not level, which also avoids the division by zero.
    return dLaenge > 0.0 && std::abs(r.z) / dLaenge < GeoEps();
}

// The dormer roof plane of a shed-like dormer's first house side, where it meets the main roof. A
// framing plane names the side through its framing identity, a layer's plane by the side's
// definition itself.
bool IstGaupenAnschluss(const CTraegerFlaeche& flaeche)
{
    if (flaeche.GetArt() != CTraegerFlaeche::kArtDachArt3)
        return false;
    CGaupe* pGaupe = nullptr;
    int nSeite = 0;
    if (!flaeche.GetGaupenSeite(pGaupe, nSeite))
    {
        const auto* pDefinition =
            dynamic_cast<const CKonstruktionsDachflaechenDialogTyp*>(flaeche.GetKennungsObjekt());
        pGaupe = pDefinition ? dynamic_cast<CGaupe*>(pDefinition->GetHausGrund()) : nullptr;
        nSeite = pGaupe && pGaupe->GetDachflaechenTyp(1) == pDefinition ? 1 : 0;
    }
    // Whichever way the dormer was found, only side 1 counts, and only for a dormer of the shed
    // family.
    return pGaupe && nSeite == 1 && CGaupe::IsSchleppFamilie(pGaupe->m_Art.m_Value);
}

// The carrier face the edge bounds with its outer curve on its forward side; null for none.
CTraegerFlaeche* AussenFlaecheVorwaerts(const CTraegerKante& kante)
{
    // A face that meets the edge with one of its holes does not count: the forward curve must be
    // the face's curve 1.
    auto* pFlaeche = KindCast<CTraegerFlaeche>(kante.GetFlaecheVorwaerts(FALSE));
    if (pFlaeche == nullptr || pFlaeche->GetKurve(1) == nullptr ||
        static_cast<CRefObject*>(pFlaeche->GetKurve(1)) != kante.GetKurveVorwaerts())
        return nullptr;
    return pFlaeche;
}
} // namespace

CPfannenKante::CPfannenKante(const CPfannenKante& andere)
    : CObjKante(andere), m_dwFlags(andere.m_dwFlags), m_pTraegerKante(andere.m_pTraegerKante)
{
}

CPfannenKante::CPfannenKante(const CPunktRef& a, const CPunktRef& b, int nTyp)
{
    if (a == nullptr || b == nullptr)
    {
        // The error is reported and the edge is left without geometry.
        CParameter::SetFehler(CParameter::FehlerUngueltigeKonstruktion, this);
        return;
    }
    const CPunktRef start = InDerEbene(a);
    const CPunktRef ende = InDerEbene(b);
    // Coinciding ends make a point edge on a single point object, whatever nTyp asks for. The
    // distance test is also needed when a and b are the same point off z = 0, because InDerEbene
    // then makes two separate objects.
    const bool bPunkt = start == ende || (ende->IsPosition() && (*ende - *start).BetragQuadrat() < GeoEps2());
    if (bPunkt)
        Setze(CKante::Punkt, start, start);
    else
        Setze(nTyp, start, ende);
    start->SetKantenEnde(TRUE);
    ende->SetKantenEnde(TRUE);
}

CPfannenKante::~CPfannenKante() = default;

CTraegerKante* CPfannenKante::GetTraegerKante() const
{
    return m_pTraegerKante;
}

// Overwrites the whole flag word, so the role changes along with the switches.
void CPfannenKante::UebernimmDaten(const CPfannenKante& andere)
{
    m_dwFlags = andere.m_dwFlags;
    m_pTraegerKante = andere.m_pTraegerKante;
}

BOOL CPfannenKante::SetAusrichtungsKante(BOOL bSetzen)
{
    // Clearing always succeeds; setting needs an edge with a role.
    if (!bSetzen)
    {
        m_dwFlags &= ~AusrichtungsKante;
        return TRUE;
    }
    if (GetTyp() == kKeine)
        return FALSE;
    m_dwFlags |= AusrichtungsKante;
    return TRUE;
}

BOOL CPfannenKante::SetAusrichten(BOOL bAusrichten)
{
    if (bAusrichten)
    {
        // The switch is stored inverted: a freshly classified edge carries no NichtAusrichten bit
        // and so counts as aligned.
        m_dwFlags &= ~NichtAusrichten;
        return TRUE;
    }
    if (GetTyp() != kTraufseite && GetTyp() != kFirstseite)
        return FALSE;
    m_dwFlags |= NichtAusrichten;
    return TRUE;
}

BOOL CPfannenKante::SetRandpfannen(BOOL bSetzen)
{
    if (!bSetzen)
    {
        m_dwFlags &= ~Randpfannen;
        return TRUE;
    }
    // Only a verge edge, left or right, can carry this switch.
    if (GetOrtgangSeite() == 0)
        return FALSE;
    m_dwFlags |= Randpfannen;
    return TRUE;
}

// Results of the setters are not looked at: a switch that the edge's role does not admit is
// refused and its bit stays as it was.
void CPfannenKante::SetSchalter(BOOL bAusrichtungsKante, BOOL bAusrichten, BOOL bRandpfannen)
{
    SetRandpfannen(bRandpfannen);
    SetAusrichten(bAusrichten);
    SetAusrichtungsKante(bAusrichtungsKante);
}

int CPfannenKante::GetOrtgangSeite() const
{
    switch (GetTyp())
    {
    case kOrtgangLinks:
        return -1;
    case kOrtgangRechts:
        return 1;
    default:
        return 0;
    }
}

BOOL CPfannenKante::IstAusrichtbar() const
{
    return (GetTyp() == kTraufseite || GetTyp() == kFirstseite) && (m_dwFlags & NichtAusrichten) == 0;
}

BOOL CPfannenKante::IstVerstellbar(BOOL bTeilungsart) const
{
    if ((m_dwFlags & Rand) == 0)
        return FALSE;
    // A ridge-side edge marked as alignment edge is held fixed unless bTeilungsart is set; other
    // boundary edges can be adjusted.
    return !(GetTyp() == kFirstseite && (m_dwFlags & AusrichtungsKante) != 0 && !bTeilungsart);
}

// Tries the sources from last to first and stops at the first usable one. Without one the edge
// keeps flags 0 and no carrier edge, and the result is still TRUE.
BOOL CPfannenKante::Klassifiziere(CRefObjectArray<CObjKante>& kanten)
{
    m_dwFlags = 0;
    m_pTraegerKante = nullptr;
    const CPunkt richtung = GetRichtung();
    for (int i = kanten.GetUpperBound(); i >= kanten.m_nBase; --i)
    {
        CObjKante* pKante = kanten.GetAt(i);
        if (auto* pTraeger = KindCast<CTraegerKante>(pKante))
        {
            // Turns the carrier edge itself so that it runs the way this edge does. Its forward
            // side is then the side of this face, and its start and end heights can be read in
            // this edge's sense.
            if (pTraeger->GetRichtung().Skalarprodukt(richtung) < 0.0)
                pTraeger->Umdrehen();
            if (AussenFlaecheVorwaerts(*pTraeger) == nullptr)
                continue;
            SetzeAusTraegerKante(*pTraeger);
            return TRUE;
        }
        // This edge may be among its own sources; its data has just been cleared, so it is
        // skipped.
        if (auto* pPfanne = KindCast<CPfannenKante>(pKante); pPfanne && pPfanne != this)
        {
            UebernimmDaten(*pPfanne);
            return TRUE;
        }
    }
    return TRUE;
}

void CPfannenKante::SetzeAusTraegerKante(CTraegerKante& traeger)
{
    // The caller must have made sure that the forward face exists, as it is dereferenced
    // unchecked.
    CTraegerFlaeche& flaeche = *AussenFlaecheVorwaerts(traeger);
    const bool bDrueben = traeger.GetFlaecheRueckwaerts(FALSE) != nullptr;
    int nArt = traeger.GetArt();
    // A bend is an eaves or a ridge side depending on the face. If this edge runs with the face's
    // direction vector, say both along (1, 0, 0), it is treated as an eaves; against it, as a
    // neighbour edge and so as a ridge side.
    if (nArt == CTraegerKante::kKnick)
        nArt = GetRichtung().Skalarprodukt(flaeche.GetRichtungsvektor()) > 0.0 ? CTraegerKante::kTraufe
                                                                               : CTraegerKante::kNachbar;
    DWORD dwFlags = kKeine;
    switch (nArt)
    {
    case CTraegerKante::kNachbar:
    case CTraegerKante::kFrei:
        // A sloping edge of this kind gets no role: flags and carrier edge stay as Klassifiziere
        // cleared them.
        if (!IstWaagerecht(traeger))
            return;
        dwFlags = kFirstseite;
        // Asks the carrier edge again because nArt no longer tells a bend from a neighbour edge.
        if (!bDrueben && traeger.GetArt() != CTraegerKante::kKnick)
            dwFlags |= Rand;
        if (bDrueben && IstGaupenAnschluss(flaeche))
            dwFlags |= GaupenAnschluss;
        break;
    case CTraegerKante::kOrtgang:
        // The carrier edge already runs the way this edge does: from z = 3 to z = 7 it rises and
        // is the right verge, from 7 to 3 the left one.
        dwFlags = traeger.GetAnfangsPunkt()->z < traeger.GetEndPunkt()->z ? kOrtgangRechts : kOrtgangLinks;
        dwFlags |= Rand;
        break;
    case CTraegerKante::kTraufe:
        if (!IstWaagerecht(traeger))
            return;
        dwFlags = kTraufseite | (bDrueben ? DWORD{0} : DWORD{Rand});
        break;
    default:
        return;
    }
    m_dwFlags = dwFlags;
    m_pTraegerKante = &traeger;
}

// Role and switches must match as well as the geometry; the carrier edge is not compared.
BOOL CPfannenKante::IsEqual(const CRefObject* pAndere) const
{
    const auto* pPfanne = KindCast<const CPfannenKante>(pAndere);
    return pPfanne && CObjKante::IsEqual(pAndere) && pPfanne->m_dwFlags == m_dwFlags;
}

// If the sources are all tile edges, the first one's data is taken. A single other source sends
// the whole array to Klassifiziere. An empty array changes nothing.
void CPfannenKante::UebernimmAttribute(CRefObjectArray<CObjKante>& kanten)
{
    CPfannenKante* pErste = nullptr;
    for (int i = kanten.m_nBase; i <= kanten.GetUpperBound(); ++i)
    {
        auto* pPfanne = KindCast<CPfannenKante>(kanten.GetAt(i));
        if (pPfanne == nullptr)
        {
            // A source that is no tile edge: the edge is made from a carrier face.
            Klassifiziere(kanten);
            return;
        }
        if (pErste == nullptr)
            pErste = pPfanne;
    }
    if (pErste && pErste != this)
        UebernimmDaten(*pErste);
}

void CPfannenKante::GibAttributeWeiter(CObjKante* pAndere)
{
    // The kernel hands on to the edges that replace this one when a boundary edge is moved: its
    // neighbours stay on their lines, the moved edge itself runs parallel beside its old line, and
    // keeps its role so that it can be moved again.
    auto* pPfanne = KindCast<CPfannenKante>(pAndere);
    // The same sense is required too, so an opposite parallel edge does not inherit the role.
    if (pPfanne && pPfanne != this && pPfanne->IsParallel(*this) &&
        pPfanne->GetRichtung().Skalarprodukt(GetRichtung()) > 0.0)
        pPfanne->UebernimmDaten(*this);
}

BOOL CPfannenKante::Teile(int n, CSchnittpunkt* pErster, const CPunkt& P, const CPunkt& Y,
                          CRefPointer<CObjKante>& rest)
{
    // Each piece handed to the callback gets this edge's role, switches and carrier edge; this
    // edge may be one of the pieces and is then left alone.
    return TeileUndReicheWeiter(n, pErster, P, Y, rest,
                                [this](CObjKante& teil)
                                {
                                    if (auto* pPfanne = KindCast<CPfannenKante>(&teil);
                                        pPfanne && pPfanne != this)
                                        pPfanne->UebernimmDaten(*this);
                                });
}

CObjKante* CPfannenKante::CreateKopie() const
{
    // The copy starts where the edge starts as it runs now, on the same point objects.
    auto* pKopie = new CPfannenKante(CPunktRef(CKante::GetAnfangsPunkt()), CPunktRef(GetZweitesObjekt()),
                                     CKante::GetArt());
    // The constructor sets only geometry, so role, switches and carrier edge have to follow
    // separately.
    pKopie->UebernimmDaten(*this);
    return pKopie;
}

void CPfannenKante::Serialize(CArchive& ar)
{
    CObjKante::Serialize(ar);
    SerializeVersion(ar, 1, 1);
    if (ar.IsStoring())
    {
        // Written at a fixed width of 32 bits and read back through a variable of the same type,
        // so the stored size does not depend on DWORD.
        ar << static_cast<std::uint32_t>(m_dwFlags);
        ar << m_pTraegerKante;
    }
    else
    {
        std::uint32_t nFlags = 0;
        ar >> nFlags;
        m_dwFlags = nFlags;
        ar >> m_pTraegerKante;
    }
}
