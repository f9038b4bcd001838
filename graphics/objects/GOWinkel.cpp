/*
 * Turns two edges into an angle dimension and collects its leg lines, text and arc afresh for
 * painting, picking and extent instead of keeping them. The angle, the arc and the text rest on
 * one step that projects both legs into the asking area, so one dimension can show different
 * angles in different areas. The vertex and legs stay where they were built; the displacement is
 * added only to the collected parts. The arc size is kept as a sheet length and scaled to drawing
 * units at collection. New dimensions pass a twin search before they enter the store.
 */
#include "graphics/objects/GOWinkel.h"

#include "core/GraphObjArray.h"
#include "core/VersionWord.h"
#include "core/iter/SimpleIter.h"
#include "geometry/NumberFunctions.h"
#include "geometry/ObjKante.h"
#include "geometry/Parameter.h"
#include "geometry/Punkt2D.h"
#include "geometry/Rect2D.h"
#include "geometry/ZeichenBereich.h"
#include "graphics/objects/GOKreis.h"
#include "graphics/objects/GOText.h"
#include "values/ValueSettings.h"

#include <cmath>
#include <limits>
#include <memory>

IMPLEMENT_SERIAL(CGOWinkel, CDataBaseObject, VERSIONABLE_SCHEMA | 5)

namespace
{
constexpr WORD kGOWinkelVersion = 5;
// The leg lines reach beyond the arc.
constexpr double kSchenkelFaktor = 1.2;
// Anchor codes of the text: along the first leg, across the bisector.
constexpr int kAnkerAmSchenkel = 18;
// Both codes are TextFlags bits: 12 is kMitteH (0x08) with kOben (0x04), 18 is kLinks (0x10) with
// kUnten (0x02).
constexpr int kAnkerAufWinkelhalbierender = 12;

// The unit segment from the vertex along the leg's direction.
CKante Einheitsschenkel(const CPunkt& scheitel, const CKante& schenkel)
{
    CPunkt richtung = schenkel.GetRichtung();
    const double dLaenge = std::sqrt(richtung.x * richtung.x + richtung.y * richtung.y + richtung.z * richtung.z);
    // A direction (3, 4, 0) has length 5 and becomes (0.6, 0.8, 0). A zero direction stays as it
    // is, which avoids the division and gives a leg whose ends coincide; Schenkel2D rejects such a
    // leg.
    if (dLaenge > 0.0)
        richtung = CPunkt(richtung.x / dLaenge, richtung.y / dLaenge, richtung.z / dLaenge);
    return CKante(scheitel, CPunkt(scheitel.x + richtung.x, scheitel.y + richtung.y, scheitel.z + richtung.z));
}

CPunkt Plus(const CPunkt& p, const CPunkt& v)
{
    return CPunkt(p.x + v.x, p.y + v.y, p.z + v.z);
}
} // namespace

// The members first take the edges as given and are replaced only when the crossing is a single
// point. Without one, the vertex keeps its default value and the legs their full length.
CGOWinkel::CGOWinkel(int nTag, WORD wStift, WORD wLayer, const CKante& erste, const CKante& zweite,
                     BOOL bTextAmErstenSchenkel, int nReserviert, BOOL bImmerZeichnen, int,
                     BOOL bRechteWinkelVerbergen, int nKoordinatenArt)
    : m_Schenkel1(erste), m_Schenkel2(zweite), m_nTextAmErstenSchenkel(bTextAmErstenSchenkel),
      m_nReserviert(nReserviert), m_nImmerZeichnen(bImmerZeichnen), m_nRechteWinkelVerbergen(bRechteWinkelVerbergen)
{
    CGraphObjDaten* pDaten = GetGraphObjDaten();
    pDaten->m_Tag = nTag;
    pDaten->m_Layer = wLayer;
    pDaten->m_KoordinatenArt = nKoordinatenArt;
    SetStift(wStift);
    SetStatus(0);

    CMathSet* pSchnitt = nullptr;
    if (m_Schenkel1.SchneideKante(pSchnitt, m_Schenkel2, FALSE))
    {
        // The intersection result is owned here and freed at the end of the block, so the
        // coordinates are copied out of it. The cast lets only a point through; any other kind of
        // set leaves the legs unchanged.
        std::unique_ptr<CMathSet> pBesitz(pSchnitt);
        if (const auto* pPunkt = dynamic_cast<const CPunkt*>(pSchnitt))
        {
            m_Scheitel = CPunkt(pPunkt->x, pPunkt->y, pPunkt->z);
            m_Schenkel1 = Einheitsschenkel(m_Scheitel, erste);
            m_Schenkel2 = Einheitsschenkel(m_Scheitel, zweite);
        }
    }
}

// Writing uses the newest layout only, while reading takes each group of fields from the version
// that introduced it. The order of the fields is the file format, so both branches must keep the
// same sequence.
void CGOWinkel::Serialize(CArchive& ar)
{
    CDataBaseObject::Serialize(ar);
    const WORD wVersion = SerializeVersion(ar, kGOWinkelVersion, 1);
    CGraphObj::Serialize(ar);
    // The two points carry no data, but they take up room in the stream; without them, every later
    // field would be read from the wrong place.
    CPunkt2D unbenutzt1, unbenutzt2;
    unbenutzt1.Serialize(ar);
    unbenutzt2.Serialize(ar);
    if (ar.IsStoring())
    {
        m_Verschiebung.Serialize(ar);
        ar << static_cast<WORD>(m_nRechteWinkelVerbergen);
        m_Scheitel.Serialize(ar);
        m_Schenkel1.Serialize(ar);
        m_Schenkel2.Serialize(ar);
        ar << m_dGroesse << static_cast<WORD>(m_nTextAmErstenSchenkel) << static_cast<WORD>(m_nReserviert)
           << static_cast<WORD>(m_nImmerZeichnen);
        return;
    }
    // Fields that an old version lacks need a defined value. The hiding flag starts at 0, so
    // dimensions of versions 1 and 2 are never hidden for being right angles.
    m_nRechteWinkelVerbergen = 0;
    if (wVersion >= 5)
        m_Verschiebung.Serialize(ar);
    WORD w = 0;
    if (wVersion >= 3)
    {
        ar >> w;
        m_nRechteWinkelVerbergen = w;
    }
    if (wVersion >= 2)
    {
        m_Scheitel.Serialize(ar);
        m_Schenkel1.Serialize(ar);
        m_Schenkel2.Serialize(ar);
        ar >> m_dGroesse >> w;
        m_nTextAmErstenSchenkel = w;
        ar >> w;
        m_nReserviert = w;
        ar >> w;
        m_nImmerZeichnen = w;
    }
    // Versions 2 and 3 do hold a size, and it has to be read to keep the stream in step, but it is
    // then replaced by the old fixed size. Version 1 has none and gets the same value.
    if (wVersion < 4)
        m_dGroesse = kGroesseAlt;
}

void CGOWinkel::SetVerschiebung(const CPunkt& verschiebung)
{
    m_Verschiebung = verschiebung;
    SetModified(TRUE);
}

// Gives each leg's unit direction and its angle in the area's plane. The outputs are valid only on
// TRUE: a failure at the first leg leaves those of the second unwritten.
BOOL CGOWinkel::Schenkel2D(const CZeichenBereich* pBereich, CPunkt2D& u1, CPunkt2D& u2, double& dWinkel1,
                           double& dWinkel2) const
{
    if (!pBereich)
        return FALSE;
    const auto projiziert = [&](const CKante& schenkel, CPunkt2D& u, double& dWinkel)
    {
        const CPunkt* pAnfang = schenkel.GetAnfangsPunkt();
        const CPunkt* pEnde = schenkel.GetEndPunkt();
        if (!pAnfang || !pEnde)
            return false;
        CPunkt2D a, b;
        pBereich->Projiziere(a, pAnfang);
        pBereich->Projiziere(b, pEnde);
        const CPunkt2D d(b.x - a.x, b.y - a.y);
        const double dLaenge = d.Betrag();
        // A leg seen end-on projects to a point and has no direction; the test also keeps the
        // division below from a zero length.
        if (dLaenge < GeoEps())
            return false;
        u.Set(d.x / dLaenge, d.y / dLaenge);
        dWinkel = d.GetWinkel();
        return true;
    };
    return projiziert(m_Schenkel1, u1, dWinkel1) && projiziert(m_Schenkel2, u2, dWinkel2);
}

// The difference is normalised so that it also holds across the zero direction: legs at 350° and
// 20° give -330°, which becomes 30°. On failure the output is left alone.
BOOL CGOWinkel::GetWinkel2D(const CZeichenBereich* pBereich, double* pWinkel) const
{
    CPunkt2D u1, u2;
    double dWinkel1 = 0.0, dWinkel2 = 0.0;
    if (!Schenkel2D(pBereich, u1, u2, dWinkel1, dWinkel2))
        return FALSE;
    *pWinkel = NormalizeAngle(dWinkel2 - dWinkel1);
    return TRUE;
}

// The setting and the two flags are tested first, so the legs are projected only when hiding is
// possible at all. An angle that cannot be measured in the area then counts as hidden.
BOOL CGOWinkel::IstVerborgen(const CZeichenBereich* pBereich) const
{
    if (CWinkelEinstellungen::Get().Zeige90GradWinkel() || !m_nRechteWinkelVerbergen || m_nImmerZeichnen)
        return FALSE;
    double dWinkel = 0.0;
    if (!GetWinkel2D(pBereich, &dWinkel))
        return TRUE;
    // The sine vanishes at 0° and 180°, the cosine at 90° and 270°. The angle tested is the
    // projected one, so a skew angle that merely looks right in this area is hidden too.
    return std::fabs(std::sin(dWinkel)) < GeoEps() || std::fabs(std::cos(dWinkel)) < GeoEps();
}

CString CGOWinkel::WinkelText(double dWinkel)
{
    CString text;
    text.Format("%.*f", GetWinkelNachkomma(), RadToDeg(dWinkel));
    text.Replace('.', ',');
    return text;
}

WORD CGOWinkel::SammleKanten(const CZeichenBereich* pBereich, CGraphObjArray* pArray)
{
    if (!pBereich)
        return 0;
    // The legs are unit segments, so this factor is directly the length of the lines: a size of
    // 0.006 gives lines of 0.0072 on the sheet, a fifth longer than the arc's radius.
    const double d = kSchenkelFaktor * pBereich->BlattZuWeltLaenge(m_dGroesse);
    for (const CKante* pSchenkel : {&m_Schenkel1, &m_Schenkel2})
    {
        const CPunkt* pS = pSchenkel->GetAnfangsPunkt();
        const CPunkt* pE = pSchenkel->GetEndPunkt();
        if (!pS || !pE)
            continue;
        const CPunkt ende(pS->x + d * (pE->x - pS->x), pS->y + d * (pE->y - pS->y), pS->z + d * (pE->z - pS->z));
        CObjKante* pLinie = new CObjKante(Plus(*pS, m_Verschiebung), Plus(ende, m_Verschiebung), this);
        pLinie->ClearStatusBit(CGraphObjDaten::GO_SICHTBAR);
        pArray->Add(pLinie);
    }
    return 2;
}

WORD CGOWinkel::SammleKreise(const CZeichenBereich* pBereich, CGraphObjArray* pArray)
{
    CPunkt2D u1, u2;
    double dWinkel1 = 0.0, dWinkel2 = 0.0;
    if (!Schenkel2D(pBereich, u1, u2, dWinkel1, dWinkel2))
        return 0;
    // The arc takes a start angle and a sweep, not an end angle; the normalised sweep makes it run
    // counter-clockwise from the first leg, also for reflex angles.
    auto* pBogen = new CGOKreis(GetGraphObjDaten()->m_Tag, this, Plus(m_Scheitel, m_Verschiebung), dWinkel1,
                                NormalizeAngle(dWinkel2 - dWinkel1), pBereich->BlattZuWeltLaenge(m_dGroesse));
    pBogen->ClearStatusBit(CGraphObjDaten::GO_SICHTBAR);
    pArray->Add(pBogen);
    return 1;
}

WORD CGOWinkel::SammleTexte(const CZeichenBereich* pBereich, CGraphObjArray* pArray)
{
    CPunkt2D u1, u2;
    double dWinkel1 = 0.0, dWinkel2 = 0.0;
    if (!Schenkel2D(pBereich, u1, u2, dWinkel1, dWinkel2))
        return 0;
    const double a = NormalizeAngle(dWinkel2 - dWinkel1);
    const double d = pBereich->BlattZuWeltLaenge(m_dGroesse);
    CPunkt2D v;
    const CPunkt scheitel = Plus(m_Scheitel, m_Verschiebung);
    pBereich->Projiziere(v, &scheitel);
    CPunkt2D position;
    double dTextWinkel = 0.0;
    int nAnker = kAnkerAmSchenkel;
    // Both placements put the text at the arc's radius from the displaced vertex, either on the
    // first leg and turned along it or on the bisector and turned across it.
    if (m_nTextAmErstenSchenkel)
    {
        position.Set(v.x + d * u1.x, v.y + d * u1.y);
        dTextWinkel = dWinkel1;
    }
    else
    {
        // The bisector points into the measured angle, outward for a reflex one.
        CPunkt2D b(u1.x + u2.x, u1.y + u2.y);
        // For legs at 0° and 90° the sum points to 45°. For 0° and 270° it points to 315°, the
        // wrong side, and the negative divisor flips it to 135°, half of the measured angle.
        // Opposite legs add up to zero, and the first direction turned by 90° takes over.
        const double dLaenge = b.Betrag();
        const double dTeiler = a < kPi ? dLaenge : -dLaenge;
        if (dLaenge > 0.0)
            b.Set(b.x / dTeiler, b.y / dTeiler);
        else
            b.Set(-u1.y, u1.x);
        position.Set(v.x + d * b.x, v.y + d * b.y);
        dTextWinkel = NormalizeAngle(a / 2 + dWinkel1 + kPi / 2);
        nAnker = kAnkerAufWinkelhalbierender;
    }
    auto* pText = new CGOText(this, WinkelText(a), pBereich->RueckProjektion(position, 0.0), dTextWinkel,
                              CWinkelEinstellungen::Get().GetMassSchrift(), nAnker);
    pText->ClearStatusBit(CGraphObjDaten::GO_SICHTBAR);
    pArray->Add(pText);
    return 1;
}

void CGOWinkel::SammleTeile(const CZeichenBereich* pBereich, CGraphObjArray& teile) const
{
    // The collectors are non-const overrides, yet none of them changes a member of the dimension,
    // so the cast leaves the object as it was.
    auto* pDies = const_cast<CGOWinkel*>(this);
    pDies->SammleKanten(pBereich, &teile);
    pDies->SammleTexte(pBereich, &teile);
    pDies->SammleKreise(pBereich, &teile);
}

int CGOWinkel::Paint(const CZeichenBereich* pBereich, CDC* pDC, BOOL bStift) const
{
    if (IstVerborgen(pBereich))
        return 0;
    // The pen is selected once for all parts, which are then painted with FALSE; it is reset only
    // if this call selected it.
    const BOOL bGewaehlt = SelectStift(pDC, bStift);
    CGraphObjArray teile;
    SammleTeile(pBereich, teile);
    int nErgebnis = 0;
    for (int i = 0; i < teile.GetSize(); ++i)
        if (teile.GetAt(i)->Paint(pBereich, pDC, FALSE))
            nErgebnis = 1;
    if (bGewaehlt)
        ResetStift(pDC);
    return nErgebnis;
}

// Arc and legs can be picked, the text cannot. The first part that reports a hit decides, with the
// arc ahead of the legs.
BOOL CGOWinkel::GetAbstand(const CZeichenBereich* pBereich, const CPunkt2D* pPunkt, double* pAbstand)
{
    *pAbstand = std::numeric_limits<double>::max();
    CGraphObjArray teile;
    SammleKreise(pBereich, &teile);
    SammleKanten(pBereich, &teile);
    for (int i = 0; i < teile.GetSize(); ++i)
    {
        double dTeil = std::numeric_limits<double>::max();
        if (teile.GetAt(i)->GetAbstand(pBereich, pPunkt, &dTeil))
        {
            *pAbstand = dTeil;
            return TRUE;
        }
    }
    return 0;
}

BOOL CGOWinkel::GetRect(const CZeichenBereich* pBereich, CRect2D* pRect)
{
    CGraphObjArray teile;
    SammleTeile(pBereich, teile);
    BOOL bGefunden = FALSE;
    for (int i = 0; i < teile.GetSize(); ++i)
    {
        CRect2D teil;
        if (!teile.GetAt(i)->GetRect(pBereich, &teil))
            continue;
        // The first rectangle is assigned and only later ones are united with it, so whatever the
        // caller's rectangle held before does not count. With no part it stays untouched.
        if (bGefunden)
            pRect->Vereinige(*pRect, teil);
        else
            *pRect = teil;
        bGefunden = TRUE;
    }
    return bGefunden;
}

void CGOWinkel::SpeichereWinkel(const CZeichenBereich* pBereich, CRefPointer<CGOWinkel> pNeu)
{
    if (!pBereich)
        return;
    if (!pNeu)
        ThrowNullPointer();
    const int nTag = pNeu->GetGraphObjDaten()->m_Tag;
    CGOWinkel* pZwilling = nullptr;
    CTypIter<CGOWinkel> iter;
    // The search stops at the first match. Tag 0 never matches, so untagged dimensions are added
    // without regard to others.
    for (CGOWinkel* pAlt = iter.GetNext(); pAlt && !pZwilling; pAlt = iter.GetNext())
        if (pAlt != pNeu && nTag != 0 && pAlt->GetGraphObjDaten()->m_Tag == nTag && pBereich->IstFuer(*pAlt) &&
            pBereich->IstFuer(*pNeu) && pAlt->GetBezugsObjekte() == pNeu->GetBezugsObjekte())
            pZwilling = pAlt;
    if (pZwilling)
    {
        double dAlt = 0.0, dNeu = 0.0;
        pZwilling->GetWinkel2D(pBereich, &dAlt);
        pNeu->GetWinkel2D(pBereich, &dNeu);
        // Angles are compared as this area shows them. The old twin leaves the store only once the
        // new dimension is known to differ, for example 30° against 45°.
        if (std::fabs(dAlt - dNeu) < GeoEps())
            return;
        pZwilling->RemoveFromDataBase();
    }
    if (!pNeu->IsInDataBase())
        pNeu->AddToDataBase(FALSE);
}

void CGOWinkel::SpeichereWinkelListe(const CZeichenBereich* pBereich, CRefObjectArray<CGOWinkel>& winkel)
{
    for (int i = winkel.m_nBase; i <= winkel.GetUpperBound(); ++i)
        SpeichereWinkel(pBereich, winkel.GetAt(i));
}
