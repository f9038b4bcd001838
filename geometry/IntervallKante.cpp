/*
 * Keeps the parts of a straight line as a sorted list of heap-allocated ranges and edits that
 * list. Setze fixes the line and its first range; after that Teile, Ausblenden, Beschneide,
 * Hinzufuegen and Schneide change only the ranges, never the line. Several of them rely on the
 * ascending order to stop early or to advance, so an insertion must keep it. Ranges are stored on
 * the absolute scale, and relative parameters are shifted by the offset on entry.
 */
#include "geometry/IntervallKante.h"

#include "core/ProgramExceptions.h"
#include "geometry/ObjKante.h"
#include "platform/base/Archive.h"
#include "platform/base/Exceptions.h"

#include <cmath>
#include <vector>

IMPLEMENT_SERIAL(CIntervallKante, CRefObject, VERSIONABLE_SCHEMA | 2)

namespace
{
// Shorter pieces of a hidden range do not survive.
constexpr double dKuerzesterRest = 0.001;
} // namespace

CIntervalListe& CIntervalListe::operator=(const CIntervalListe& andere)
{
    if (this != &andere)
    {
        RemoveAll();
        for (POSITION pos = andere.GetHeadPosition(); pos != nullptr;)
            AddTail(new CIntervall(*andere.GetNext(pos)));
    }
    return *this;
}

CIntervallKante::CIntervallKante(const CPunkt& a, const CPunkt& b)
{
    Setze(a, b);
}

CIntervallKante::CIntervallKante(const CKante& k, WORD nKennung)
{
    const CPunkt* pAnfang = k.GetAnfangsPunkt();
    const CPunkt* pEnde = k.GetEndPunkt();
    if (pAnfang == nullptr || pEnde == nullptr)
        ThrowNullPointer();
    Setze(*pAnfang, *pEnde);
    // Setze clears tag and source, so both are set after it.
    m_nKennung = nKennung;
    m_pQuellkante = const_cast<CObjKante*>(dynamic_cast<const CObjKante*>(&k));
}

CIntervallKante::CIntervallKante(const CIntervallKante& andere) : CRefObject(), CUserInfo()
{
    *this = andere;
}

CIntervallKante& CIntervallKante::operator=(const CIntervallKante& andere)
{
    if (this != &andere)
    {
        m_anfangspunkt = andere.m_anfangspunkt;
        m_richtung = andere.m_richtung;
        m_dLaenge = andere.m_dLaenge;
        m_dOffset = andere.m_dOffset;
        m_bSichtbar = andere.m_bSichtbar;
        // The list assignment only forgets its ranges, so they are freed first. The target keeps
        // its own tag and source.
        LoescheIntervalle();
        m_intervalle = andere.m_intervalle;
    }
    return *this;
}

CIntervallKante::~CIntervallKante()
{
    LoescheIntervalle();
}

// From (3, 4, 0) to (8, 4, 0): direction (1, 0, 0), length 5, offset 3, and the start moves back
// to the origin's foot point (0, 4, 0); the one range is [3, 8]. The offset must be taken before
// the start moves, as it is the start's own parameter.
void CIntervallKante::Setze(const CPunkt& a, const CPunkt& b)
{
    m_anfangspunkt = a;
    m_richtung = b - a;
    m_richtung.Normiere();
    m_richtung.SetPosition(FALSE);
    m_dLaenge = a.Abstand(b);
    // Summed from z to x, so that equal lines give bit-equal offsets however they were built.
    m_dOffset =
        m_richtung.z * m_anfangspunkt.z + m_richtung.y * m_anfangspunkt.y + m_richtung.x * m_anfangspunkt.x;
    m_anfangspunkt -= m_dOffset * m_richtung;
    LoescheIntervalle();
    m_intervalle.AddTail(new CIntervall(m_dOffset, m_dOffset + m_dLaenge));
    m_nKennung = 0;
    m_pQuellkante = nullptr;
}

void CIntervallKante::Zuruecksetzen()
{
    LoescheIntervalle();
    m_dLaenge = 0.0;
    m_nKennung = 0;
    m_pQuellkante = nullptr;
}

void CIntervallKante::LoescheIntervalle()
{
    while (!m_intervalle.IsEmpty())
        delete m_intervalle.RemoveHead();
}

void CIntervallKante::Entferne(POSITION pos)
{
    delete m_intervalle.GetAt(pos);
    m_intervalle.RemoveAt(pos);
}

CObjKante* CIntervallKante::GetQuellkante() const
{
    return m_pQuellkante;
}

void CIntervallKante::GetDaten(CPunkt& anfang, CPunkt& richtung, double& dLaenge) const
{
    anfang = m_anfangspunkt;
    richtung = m_richtung;
    dLaenge = m_dLaenge;
}

double CIntervallKante::Abstand(const CPunkt* p) const
{
    const CPunkt v = p ? *p - m_anfangspunkt : -m_anfangspunkt;
    const double m = v.Skalarprodukt(m_richtung);
    // Pythagoras: the squared length of v less its squared part along the unit direction. Rounding
    // can push the difference just below 0, hence the max before the root.
    return std::sqrt(std::max(0.0, v.BetragQuadrat() - m * m));
}

CIntervall CIntervallKante::Absolut(const CIntervall& k, BOOL bAbsolut) const
{
    return bAbsolut ? k : CIntervall(k.m_anfang + m_dOffset, k.m_ende + m_dOffset);
}

BOOL CIntervallKante::IsSichtbar(double t, BOOL bAbsolut, double dToleranz) const
{
    if (!bAbsolut)
        t += m_dOffset;
    // The first start and the last end bound all ranges, so a parameter outside them is settled
    // without the walk; a gap between ranges is found only by the walk.
    if (m_intervalle.IsEmpty() || t < m_intervalle.GetHead()->m_anfang - dToleranz ||
        t > m_intervalle.GetTail()->m_ende + dToleranz)
        return FALSE;
    for (POSITION pos = m_intervalle.GetHeadPosition(); pos != nullptr;)
    {
        const CIntervall* i = m_intervalle.GetNext(pos);
        if (i->m_anfang - dToleranz <= t && t <= i->m_ende + dToleranz)
            return TRUE;
    }
    return FALSE;
}

BOOL CIntervallKante::Teile(double s)
{
    if (s < 0.0 || s > m_dLaenge)
        return FALSE;
    const double t = s + m_dOffset;
    for (POSITION pos = m_intervalle.GetHeadPosition(); pos != nullptr; m_intervalle.GetNext(pos))
    {
        CIntervall* i = m_intervalle.GetAt(pos);
        // Strictly inside, so that no piece of length 0 arises. On [3, 8] with offset 3, s = 2
        // gives t = 5 and the pieces [3, 5] and [5, 8]; the upper piece takes the old end before i
        // is shortened.
        if (i->m_anfang < t && t < i->m_ende)
        {
            m_intervalle.InsertAfter(pos, new CIntervall(t, i->m_ende));
            i->m_ende = t;
            return TRUE;
        }
    }
    return FALSE;
}

void CIntervallKante::Ausblenden(const CIntervall& j, BOOL bAbsolut)
{
    const CIntervall k = Absolut(j, bAbsolut);
    if (k.m_anfang - GeoEps() > k.m_ende)
        return;
    for (POSITION pos = m_intervalle.GetHeadPosition(); pos != nullptr;)
    {
        // pos moves on before the entry at posI may be freed.
        const POSITION posI = pos;
        CIntervall* i = m_intervalle.GetNext(pos);
        if (k.m_anfang < i->m_ende && k.m_ende > i->m_anfang)
        {
            CIntervall rest(0.0, -1.0);
            // With k inside i, i keeps the upper part and rest the lower: [3, 8] less [5, 6]
            // leaves i = [6, 8] and puts [3, 5] before it.
            if (i->Abziehen(k, rest) == 2 && rest.m_anfang + dKuerzesterRest < rest.m_ende)
            {
                if (rest.m_ende > i->m_ende)
                    m_intervalle.InsertAfter(posI, new CIntervall(rest));
                else
                    m_intervalle.InsertBefore(posI, new CIntervall(rest));
            }
            // A range that k covers comes back as [0, −1]; its length −1 is below the limit too,
            // so it is removed here.
            if (i->m_ende - i->m_anfang < dKuerzesterRest)
                Entferne(posI);
        }
        else if (i->m_ende > k.m_ende)
            return; // every later range lies beyond k
    }
}

void CIntervallKante::Beschneide(const CIntervall& j, BOOL bAbsolut)
{
    if (m_intervalle.IsEmpty())
        return;
    const CIntervall k = Absolut(j, bAbsolut);
    if (k.m_anfang - GeoEps() > k.m_ende)
    {
        LoescheIntervalle();
        return;
    }
    for (POSITION pos = m_intervalle.GetHeadPosition(); pos != nullptr;)
    {
        const POSITION posI = pos;
        CIntervall* i = m_intervalle.GetNext(pos);
        // A range beyond k turns backwards and is then removed: [7, 8] cut to [3, 5] becomes [7,
        // 5].
        i->m_anfang = std::max(i->m_anfang, k.m_anfang);
        i->m_ende = std::min(i->m_ende, k.m_ende);
        if (i->IsLeer())
            Entferne(posI);
    }
}

void CIntervallKante::Hinzufuegen(const CIntervall& j, BOOL bAbsolut)
{
    const CIntervall k = Absolut(j, bAbsolut);
    CIntervall* pVereint = nullptr;
    for (POSITION pos = m_intervalle.GetHeadPosition(); pos != nullptr;)
    {
        const POSITION posI = pos;
        CIntervall* i = m_intervalle.GetNext(pos);
        // Once k has been joined, the following ranges are absorbed until one stands apart: adding
        // [1, 4] to [0, 2], [3, 5], [8, 9] grows the first to [0, 4], then to [0, 5], and leaves
        // [8, 9].
        if (pVereint != nullptr)
        {
            if (!pVereint->Vereinige(*i))
                return;
            Entferne(posI);
        }
        else if (i->m_ende < k.m_anfang)
            continue;
        else if (k.m_anfang < i->m_ende && k.m_ende > i->m_anfang)
        {
            i->Vereinige(k);
            pVereint = i;
        }
        else if (k.m_ende <= i->m_anfang)
        {
            m_intervalle.InsertBefore(posI, new CIntervall(k));
            return;
        }
        // Otherwise k starts exactly where i ends: it goes after i, apart from it.
    }
    // Without a join, k lies at or beyond the end of the last range, or the list is empty.
    if (pVereint == nullptr)
        m_intervalle.AddTail(new CIntervall(k));
}

void CIntervallKante::Schneide(const CIntervallKante& andere)
{
    // Collected apart, since the own ranges are read until the walk ends; this also lets andere be
    // this edge.
    std::vector<CIntervall> ergebnis;
    POSITION posA = m_intervalle.GetHeadPosition();
    POSITION posB = andere.m_intervalle.GetHeadPosition();
    while (posA != nullptr && posB != nullptr)
    {
        const CIntervall* i = m_intervalle.GetAt(posA);
        const CIntervall* j = andere.m_intervalle.GetAt(posB);
        if (i->m_anfang < j->m_ende && i->m_ende > j->m_anfang)
            ergebnis.emplace_back(std::max(i->m_anfang, j->m_anfang), std::min(i->m_ende, j->m_ende));
        // The range that ends first can meet nothing further in the other list, so it is left
        // behind: [0, 4], [6, 9] with [3, 7] give [3, 4] and [6, 7].
        if (i->m_ende < j->m_ende)
            m_intervalle.GetNext(posA);
        else
            andere.m_intervalle.GetNext(posB);
    }
    LoescheIntervalle();
    for (const CIntervall& i : ergebnis)
        m_intervalle.AddTail(new CIntervall(i));
}

void CIntervallKante::VereinigeMit(const CIntervallKante& andere)
{
    for (POSITION pos = andere.m_intervalle.GetHeadPosition(); pos != nullptr && !m_intervalle.IsEmpty();)
        Hinzufuegen(*andere.m_intervalle.GetNext(pos), TRUE);
}

void CIntervallKante::Serialize(CArchive& ar)
{
    CRefObject::Serialize(ar);
    if (ar.IsStoring())
    {
        ar << WORD{2} << m_dOffset;
        m_anfangspunkt.Serialize(ar);
        m_richtung.Serialize(ar);
        ar << m_dLaenge << m_nKennung << static_cast<DWORD>(m_intervalle.GetCount());
        for (POSITION pos = m_intervalle.GetHeadPosition(); pos != nullptr;)
        {
            const CIntervall* i = m_intervalle.GetNext(pos);
            ar << i->m_anfang << i->m_ende;
        }
        return;
    }
    WORD nVersion = 0;
    ar >> nVersion;
    if (nVersion != 1 && nVersion != 2)
        AfxThrowArchiveException(CArchiveException::badSchema);
    // For version 1 m_dOffset stays as it was, 0 in a new edge.
    if (nVersion == 2)
        ar >> m_dOffset;
    m_anfangspunkt.Serialize(ar);
    m_richtung.Serialize(ar);
    DWORD nAnzahl = 0;
    ar >> m_dLaenge >> m_nKennung >> nAnzahl;
    LoescheIntervalle();
    // The ranges arrive one by one, so a damaged count ends at the end of the stream.
    for (DWORD n = 0; n < nAnzahl; ++n)
    {
        double dAnfang = 0.0, dEnde = 0.0;
        ar >> dAnfang >> dEnde;
        m_intervalle.AddTail(new CIntervall(dAnfang, dEnde));
    }
}
