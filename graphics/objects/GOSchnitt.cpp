/*
 * Draws, picks and stores a section mark: at both ends of a line a stroke along the line, an arrow
 * in the viewing direction and a letter. The ends and the direction are kept as model points and
 * converted to the sheet at each use, while the strokes have fixed lengths on paper. Painting and
 * picking share the same conversion, so the ends are picked where they are drawn.
 */
#include "graphics/objects/GOSchnitt.h"

#include "core/VersionWord.h"
#include "geometry/NumberFunctions.h"
#include "geometry/ZeichenBereich.h"
#include "graphics/objects/BlattZeichnen.h"
#include "graphics/objects/ZeichneMitStift.h"
#include "platform/gdi/DC.h"

#include <limits>
#include <utility>

IMPLEMENT_SERIAL(CGOSchnitt, CDataBaseObject, VERSIONABLE_SCHEMA | 1)

namespace
{
constexpr WORD kGOSchnittVersion = 1;
// On paper, in metres.
constexpr double kStrich = 0.008;
constexpr double kSpitze = 0.0015;
// 22.5° to each side of the arrow's shaft, so the two barbs open by 45°.
constexpr double kSpitzenWinkel = kPi / 8;

// The vector from one point towards another, brought to the given length: from (0, 0) to (3, 4)
// with 0.008 it is (0.0048, 0.0064). A negative length turns it round. Coinciding points give a
// zero vector instead of a division by zero.
CPunkt2D Einheit(const CPunkt2D& von, const CPunkt2D& nach, double dLaenge)
{
    CPunkt2D d(nach.x - von.x, nach.y - von.y);
    const double dBetrag = d.Betrag();
    if (dBetrag > 0.0)
        d = CPunkt2D(d.x / dBetrag * dLaenge, d.y / dBetrag * dLaenge);
    return d;
}
} // namespace

// The direction is relative to the start, not a point of its own: Paint adds it to the start.
CGOSchnitt::CGOSchnitt(int nTag, WORD wStift, WORD wLayer, const CPunkt& start, const CPunkt& ende,
                       const CPunkt& richtung, char cBuchstabe)
    : m_Start(start), m_Ende(ende), m_Richtung(richtung), m_cBuchstabe(cBuchstabe)
{
    GetGraphObjDaten()->m_Tag = nTag;
    SetStift(wStift);
    SetLayer(wLayer);
}

CPunkt2D CGOSchnitt::ZuBlatt(const CZeichenBereich* pBereich, const CPunkt& p) const
{
    CPunkt2D out;
    GetBlattPunkt(&out, pBereich, p, p.x, p.y, nullptr);
    return out;
}

CPunkt2D CGOSchnitt::ZuWelt(const CZeichenBereich* pBereich, const CPunkt& p) const
{
    CPunkt2D out;
    GetBereichsPunkt(&out, pBereich, p.x, p.y, nullptr);
    return out;
}

CPunkt2D CGOSchnitt::GetStartWelt(const CZeichenBereich* pBereich) const
{
    return ZuWelt(pBereich, m_Start);
}

CPunkt2D CGOSchnitt::GetEndeWelt(const CZeichenBereich* pBereich) const
{
    return ZuWelt(pBereich, m_Ende);
}

CPunkt2D CGOSchnitt::GetRichtungWelt(const CZeichenBereich* pBereich) const
{
    return ZuWelt(pBereich, m_Richtung);
}

int CGOSchnitt::Paint(const CZeichenBereich* pBereich, CDC* pDC, BOOL bStift) const
{
    if (!pBereich)
        return FALSE;
    return ZeichneMitStift(
        *this, pDC, bStift,
        "BOOL CGOSchnitt::Paint(const CArbeitsBereich* _pBereich, CDC* _pDC, BOOL _bStift) const",
        [&]
        {
            const CPunkt2D a = ZuBlatt(pBereich, m_Start);
            const CPunkt2D b = ZuBlatt(pBereich, m_Ende);
            const CPunkt2D o = Einheit(a, b, kStrich);
            // Both points are converted before the difference is taken, so any shift in the
            // conversion to the sheet cancels out and only the direction remains.
            const CPunkt2D t = Einheit(a, ZuBlatt(pBereich, m_Start + m_Richtung), kStrich);
            // The negative length makes the barb point back from the tip: for t = (0, 0.008) it is
            // (0, -0.0015). The two copies are then turned in opposite senses about the origin.
            CPunkt2D u = Einheit(CPunkt2D(), t, -kSpitze);
            CPunkt2D v = u;
            u.Drehe(CPunkt2D(), kSpitzenWinkel);
            v.Drehe(CPunkt2D(), -kSpitzenWinkel);
            const CString buchstabe(m_cBuchstabe, 1);
            // The start's stroke runs on along the line, the end's back along it.
            for (const auto& [ende, richtung] : {std::pair{a, 1.0}, std::pair{b, -1.0}})
            {
                const CPunkt2D strich(ende.x + richtung * o.x, ende.y + richtung * o.y);
                const CPunkt2D spitze = ende + t;
                ZeichneLinieBlatt(*pBereich, pDC, strich, ende);
                ZeichneLinieBlatt(*pBereich, pDC, ende, spitze);
                ZeichneLinieBlatt(*pBereich, pDC, spitze, spitze + u);
                ZeichneLinieBlatt(*pBereich, pDC, spitze, spitze + v);
                // The lines are drawn without a device context too; only the text needs one.
                if (pDC)
                {
                    // Half a stroke outwards from the tip, away from the other end. For a line
                    // from (0, 0) to (0.1, 0) the letters stand at x = -0.004 and x = 0.104.
                    const POINT text = BlattZuGeraet(
                        *pBereich, CPunkt2D(spitze.x - richtung * o.x / 2, spitze.y - richtung * o.y / 2));
                    const UINT nVorher = pDC->SetTextAlign(TA_BOTTOM);
                    pDC->TextOut(text.x, text.y, buchstabe);
                    pDC->SetTextAlign(nVorher);
                }
            }
        });
}

BOOL CGOSchnitt::GetAbstand(const CZeichenBereich* pBereich, const CPunkt2D* pPunkt, double* pAbstand)
{
    *pAbstand = std::numeric_limits<double>::max();
    if (!pBereich)
        return FALSE;
    // The start is tried first and wins when both ends are within reach. After a miss the distance
    // left behind is the one to the end point, so it counts only together with TRUE.
    for (const CPunkt* pEnde : {&m_Start, &m_Ende})
    {
        *pAbstand = ZuBlatt(pBereich, *pEnde).Abstand(*pPunkt);
        if (pBereich->IsInPickAbstand(*pAbstand, kEndePixel))
            return TRUE;
    }
    return FALSE;
}

void CGOSchnitt::Serialize(CArchive& ar)
{
    // The order of base part, version word, display data and own fields is the stored format;
    // reading and writing share these three calls.
    CDataBaseObject::Serialize(ar);
    SerializeVersion(ar, kGOSchnittVersion, kGOSchnittVersion);
    CGraphObj::Serialize(ar);
    if (ar.IsStoring())
    {
        m_Start.Serialize(ar);
        m_Ende.Serialize(ar);
        m_Richtung.Serialize(ar);
        // Written as exactly one byte, which the reading branch takes back into a BYTE; the two
        // types must stay the same size.
        ar << static_cast<BYTE>(m_cBuchstabe);
        return;
    }
    // Read whole before anything is taken, so that a damaged record leaves the mark as it was.
    CPunkt start, ende, richtung;
    BYTE nBuchstabe = 0;
    start.Serialize(ar);
    ende.Serialize(ar);
    richtung.Serialize(ar);
    ar >> nBuchstabe;
    // Reached only when all four values were read, as CArchive throws on a premature end of the
    // data.
    m_Start = start;
    m_Ende = ende;
    m_Richtung = richtung;
    m_cBuchstabe = static_cast<char>(nBuchstabe);
}
