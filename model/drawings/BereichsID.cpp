/*
 * Identifies what a drawing area shows, by a kind, three angles, a section number, a storey and
 * lists of selected objects, and stores, compares and attaches that identity. Serialize writes the
 * newest layout only, while ReadVersion follows the field order of each older one. Both operator==
 * and PasstZuBereich end in GleicheAuswahl for the selection; they differ in how strictly they
 * treat the angles. CGraphObj keeps one such identity in a holder of its data object.
 */
#include "model/drawings/BereichsID.h"

#include "core/GraphObjDaten.h"
#include "core/ReadObjectOf.h"
#include "core/VersionWord.h"
#include "geometry/AffineAbbildung.h"
#include "geometry/NumberFunctions.h"
#include "model/services/BereichsAnsicht.h"

#include <algorithm>
#include <functional>
#include <vector>

IMPLEMENT_DYNCREATE(CBereichsID, CObject)

namespace
{
// Raising this number needs a matching branch in ReadVersion, which otherwise reads the new layout
// as version 7.
constexpr WORD kBereichsIDVersion = 7;

// The two unit vectors spanning a projection of the kind; zero vectors for an unknown kind.
void ProjektionsAchsen(int nArt, CPunkt& p, CPunkt& q)
{
    const CPunkt x(1.0, 0.0, 0.0), y(0.0, 1.0, 0.0), z(0.0, 0.0, 1.0), null(0.0, 0.0, 0.0);
    // p x q is the direction PasstZuBereich compares: z for kind 0, x for 1, y for 2 and -y for 3.
    // Kinds 2 and 3 thus look along the same axis in opposite senses.
    switch (nArt)
    {
    case 0:
        p = x, q = y;
        break;
    case 1:
        p = y, q = z;
        break;
    case 2:
        p = z, q = x;
        break;
    case 3:
        p = x, q = z;
        break;
    default:
        p = null, q = null;
        break;
    }
}

// The same objects in both lists, each as often: counted as multisets, so that the answer does
// not depend on which side holds a repeated entry.
template <class T> bool GleicheObjekte(const Feld_Ptr<T>& a, const Feld_Ptr<T>& b)
{
    if (a.GetSize() != b.GetSize())
        return false;
    std::vector<const T*> links, rechts;
    // The lists are walked from their own m_nBase, so two lists with different lower bounds can
    // still be equal.
    for (int i = a.m_nBase; i <= a.GetUpperBound(); ++i)
        links.push_back(a.GetAt(i));
    for (int j = b.m_nBase; j <= b.GetUpperBound(); ++j)
        rechts.push_back(b.GetAt(j));
    // Objects are compared by address, not content. std::less gives a total order even for
    // unrelated pointers, which a plain < does not promise. After sorting, {p, p, q} and {p, q, q}
    // differ although both have three entries.
    std::sort(links.begin(), links.end(), std::less<const T*>());
    std::sort(rechts.begin(), rechts.end(), std::less<const T*>());
    return links == rechts;
}

// Each plane of the one selection matched with a plane of the other that no earlier plane took
// (equal planes by geometry); an empty entry matches nothing.
bool GleicheEbenen(const Feld_Ptr<CObjEbene>& a, const Feld_Ptr<CObjEbene>& b)
{
    if (a.GetSize() != b.GetSize())
        return false;
    // Marks the planes of b already used, counted from 0 whatever m_nBase is. Without it two equal
    // planes in a could both match a single one in b.
    std::vector<bool> vergeben(static_cast<std::size_t>(b.GetSize()), false);
    for (int i = a.m_nBase; i <= a.GetUpperBound(); ++i)
    {
        const CObjEbene* pEbene = a.GetAt(i);
        bool bGefunden = false;
        for (int j = b.m_nBase; j <= b.GetUpperBound() && !bGefunden; ++j)
        {
            const CObjEbene* pAndere = b.GetAt(j);
            const auto nIndex = static_cast<std::size_t>(j - b.m_nBase);
            bGefunden =
                !vergeben[nIndex] && pEbene && pAndere && static_cast<const CEbene&>(*pEbene) == *pAndere;
            if (bGefunden)
                vergeben[nIndex] = true;
        }
        // A null plane ends here as well, so a list holding one is not equal even to itself.
        if (!bGefunden)
            return false;
    }
    return true;
}
} // namespace

CBereichsID::CBereichsID(int nArt, const double& dWinkel1, const double& dWinkel2, const double& dWinkel3,
                         CGeschoss* pGeschoss)
    : m_nArt(nArt), m_dWinkel1(dWinkel1), m_dWinkel2(dWinkel2), m_dWinkel3(dWinkel3), m_pGeschoss(pGeschoss)
{
}

CBereichsID& CBereichsID::operator=(const CBereichsID& other)
{
    if (&other == this)
        return *this;
    m_pGeschoss = static_cast<CGeschoss*>(other.m_pGeschoss);
    m_dWinkel1 = other.m_dWinkel1;
    m_dWinkel2 = other.m_dWinkel2;
    m_dWinkel3 = other.m_dWinkel3;
    m_nSchnitt = other.m_nSchnitt;
    m_nArt = other.m_nArt;
    CBezugsListen::operator=(other);
    return *this;
}

void CBereichsID::Serialize(CArchive& ar)
{
    // The version word leads the stream. The writing order below has to match what ReadVersion
    // reads for version 7, and the LONG casts fix the stored width of the integers.
    const WORD wVersion = SerializeVersion(ar, kBereichsIDVersion, 1);
    if (ar.IsStoring())
    {
        ar << static_cast<LONG>(m_nSchnitt);
        ar.WriteObject(static_cast<CGeschoss*>(m_pGeschoss));
        m_Ebenen.Serialize(ar);
        m_Geschosse.Serialize(ar);
        ar << static_cast<LONG>(m_nArt) << m_dWinkel1 << m_dWinkel2 << m_dWinkel3;
        SerializeHolzListen(ar);
        return;
    }
    ReadVersion(ar, wVersion);
}

void CBereichsID::ReadVersion(CArchive& ar, WORD wVersion)
{
    // Shared by all versions; only its position in the stream differs. Version 1 consists of
    // nothing else.
    auto LeseArtUndWinkel = [&]
    {
        LONG nArt = 0;
        ar >> nArt >> m_dWinkel1 >> m_dWinkel2 >> m_dWinkel3;
        m_nArt = nArt;
    };
    if (wVersion == 1)
    {
        LeseArtUndWinkel();
        return;
    }
    // The newer fields were added at the front, newest first: version 7 starts with the section
    // number, 6 with the storey, 5 with the planes and 4 with planes in their old form. Fields a
    // version lacks keep the value they had before reading.
    if (wVersion >= 4)
    {
        if (wVersion >= 7)
        {
            LONG nSchnitt = 0;
            ar >> nSchnitt;
            m_nSchnitt = nSchnitt;
        }
        if (wVersion >= 6)
            m_pGeschoss = ReadObjectOf<CGeschoss>(ar);
        if (wVersion >= 5)
            m_Ebenen.Serialize(ar);
        else
            CObjEbene::LeseAlteEbenen(ar, m_AlteEbenen, m_Ebenen);
    }
    // Version 1 has returned already, so this means version 3 and later.
    if (wVersion != 2)
        m_Geschosse.Serialize(ar);
    LeseArtUndWinkel();
    SerializeHolzListen(ar);
    if (wVersion <= 3)
    {
        // The list is dropped, but it must be read so that the archive stands at the start of
        // whatever follows.
        Feld_Ptr<CObjPunkt> punkte; // no longer used
        punkte.Serialize(ar);
    }
}

bool CBereichsID::operator==(const CBereichsID& other) const
{
    // Angles are compared as plain numbers within the tolerance, so 0 and a full turn count as
    // different.
    return IsZero(m_dWinkel1 - other.m_dWinkel1) && IsZero(m_dWinkel2 - other.m_dWinkel2) &&
           IsZero(m_dWinkel3 - other.m_dWinkel3) && m_nArt == other.m_nArt && GleicheAuswahl(other);
}

bool CBereichsID::GleicheAuswahl(const CBereichsID& other) const
{
    // A missing storey matches any storey. Equality is therefore not transitive: an identity
    // without a storey equals two others whose storeys differ, so it is unsuited as a sorting or
    // hashing key.
    const CGeschoss* pGeschoss = m_pGeschoss;
    const CGeschoss* pAnderes = other.m_pGeschoss;
    return GleicheObjekte(m_Hoelzer, other.m_Hoelzer) && GleicheObjekte(m_Gaupen, other.m_Gaupen) &&
           GleicheObjekte(m_StrebenBoecke, other.m_StrebenBoecke) &&
           GleicheObjekte(m_TraegerFlaechen, other.m_TraegerFlaechen) &&
           GleicheObjekte(m_Geschosse, other.m_Geschosse) && GleicheEbenen(m_Ebenen, other.m_Ebenen) &&
           (pGeschoss == pAnderes || !pGeschoss || !pAnderes) && m_nSchnitt == other.m_nSchnitt;
}

BOOL CBereichsID::PasstZuBereich(const CBereichsID& other, const CBereichsAnsicht& bereich) const
{
    if (m_nArt != other.m_nArt)
        return FALSE;
    const bool bGleicheWinkel = IsZero(m_dWinkel1 - other.m_dWinkel1) && IsZero(m_dWinkel2 - other.m_dWinkel2) &&
                                IsZero(m_dWinkel3 - other.m_dWinkel3);
    if (!bGleicheWinkel)
    {
        // Different angles can still give the same view. The projection axes of the area are
        // mapped with this object's angles, and their cross product must equal the area's x axis;
        // a turn about the viewing direction leaves that product unchanged.
        const CAffineAbbildung ansicht(m_dWinkel1, m_dWinkel2, m_dWinkel3, nullptr, FALSE);
        CPunkt x, y, z;
        if (!bereich.GetAchsen(&x, &y, &z))
            return FALSE;
        CPunkt p, q;
        // An unknown projection kind yields zero vectors, whose product cannot equal an x axis of
        // non-zero length.
        ProjektionsAchsen(bereich.GetProjektionsArt(), p, q);
        ansicht.Abbilden(p);
        ansicht.Abbilden(q);
        if (!(p.Kreuzprodukt(q) == x))
            return FALSE;
    }
    return GleicheAuswahl(other);
}

CBereichsID* CGraphObj::GetBereichsID() const
{
    return KindCast<CBereichsID>(GetGraphObjDaten()->GetBereichsIDHalter().GetObject());
}

void CGraphObj::SetBereichsID(const CBereichsID& id)
{
    CRefPointer<CObject>& halter = GetGraphObjDaten()->GetBereichsIDHalter();
    // An existing identity is overwritten in place, so pointers obtained earlier from
    // GetBereichsID stay valid and see the new values. Passing the object's own identity is
    // harmless, as operator= returns at once on self-assignment.
    if (CBereichsID* pEigene = GetBereichsID())
        *pEigene = id;
    else
        halter = new CBereichsID(id);
}
