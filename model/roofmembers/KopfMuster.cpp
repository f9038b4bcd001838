/*
 * Keeps an ordered list of cuts, copies and compares it cut by cut, and moves it to and from
 * archives. Callers reach a cut by its place through GetElement, whose reference lets them change
 * the cut even in a const pattern. Loading splits by the stored version: plain records below 4,
 * the list's own form from 4 on. During static initialisation a maker is also installed, through
 * which the geometry code obtains a pattern for a free angle.
 */
#include "model/carriers/KopfMuster.h"

#include "core/ProgramExceptions.h"
#include "core/VersionWord.h"
#include "geometry/NumberFunctions.h"
#include "geometry/Parameter.h"
#include "geometry/areas/KopfMusterHersteller.h"

#include <cmath>

IMPLEMENT_SERIAL(CKopfMuster, CRefObject, VERSIONABLE_SCHEMA | 4)

namespace
{
// The bytes of one cut in the plain forms of versions 1, 2 and 3.
constexpr UINT kAlteSchnittBytes[] = {0, 18, 22, 30};
} // namespace

// The type of the first argument picks the constructor: (0, 0.0) gives a cut of kind 0, kLotrecht,
// while (0.0, 0.0) gives one of free angle zero.
CKopfMuster::CKopfMuster(int nArt, double dVersatz)
{
    AddAbschnitt(nArt, dVersatz);
}

CKopfMuster::CKopfMuster(double dWinkel, double dVersatz)
{
    m_abschnitte.Add(new CAbschnittMuster(dWinkel, dVersatz));
}

CKopfMuster::CKopfMuster(const CKopfMuster& andere) : CRefObject()
{
    Kopiere(andere);
}

void CKopfMuster::AddAbschnitt(int nArt, double dVersatz)
{
    m_abschnitte.Add(new CAbschnittMuster(nArt, dVersatz));
}

void CKopfMuster::AddAbschnitt(double dWinkel, double dVersatz)
{
    m_abschnitte.Add(new CAbschnittMuster(dWinkel, dVersatz));
}

CAbschnittMuster& CKopfMuster::GetElement(int i) const
{
    CAbschnittMuster* pAbschnitt = m_abschnitte.GetAt(i);
    if (!pAbschnitt)
        ThrowNullPointer();
    return *pAbschnitt;
}

void CKopfMuster::RemoveAbschnitt(int i)
{
    m_abschnitte.RemoveAt(i);
}

void CKopfMuster::Kopiere(const CKopfMuster& andere)
{
    // Without this check a pattern copied onto itself would be emptied before it was read.
    if (&andere == this)
        return;
    m_abschnitte.RemoveAll();
    for (int i = 0; i < andere.GetAnzahl(); ++i)
        m_abschnitte.Add(new CAbschnittMuster(andere.GetElement(i)));
}

CPunkt CKopfMuster::GetSchnittNormale(int i, const CTraegerKante* pKante, const CTraegerFlaeche* pFlaeche,
                                      const CBasePosition* pPosition) const
{
    // A place outside the list yields the null vector instead of reaching GetElement.
    if (i < 0 || i >= GetAnzahl())
        return CPunkt(0.0, 0.0, 0.0);
    return GetElement(i).GetSchnittNormale(pKante, pFlaeche, pPosition);
}

void CKopfMuster::SetAktiv(int nAktiv)
{
    for (int i = 0; i < GetAnzahl(); ++i)
        GetElement(i).SetAktiv(nAktiv);
}

BOOL CKopfMuster::IstGleich(const CKopfMuster& andere) const
{
    if (GetAnzahl() != andere.GetAnzahl())
        return FALSE;
    for (int i = 0; i < GetAnzahl(); ++i)
        if (!GetElement(i).IstGleich(andere.GetElement(i)))
            return FALSE;
    return TRUE;
}

void CKopfMuster::Wende(const CTraegerFlaeche* pFlaeche)
{
    for (int i = 0; i < GetAnzahl(); ++i)
    {
        CAbschnittMuster& abschnitt = GetElement(i);
        int nArt = 0;
        double dWinkel = 0.0;
        double dVersatz = 0.0;
        abschnitt.Klassifiziere(nArt, dWinkel, dVersatz, pFlaeche);
        // Only free angles with a positive sine are turned back by a half turn, so 90 degrees
        // becomes -90; the offset is passed on as it was classified.
        if (nArt == CAbschnittMuster::kFreierWinkel && std::sin(dWinkel) > GeoEps())
            abschnitt.SetzeWinkelSchnitt(dWinkel - kPi, dVersatz);
    }
}

void CKopfMuster::Serialize(CArchive& ar)
{
    const WORD wVersion = SerializeVersion(ar, 4, 1);
    if (wVersion < 4)
        return LiesAlteFassung(ar, wVersion);
    if (ar.IsStoring())
        return m_abschnitte.Serialize(ar);
    m_abschnitte.RemoveAll();
    m_abschnitte.Serialize(ar);
    // The cuts are taken by their place from 0 on: another base or an empty entry is damage.
    if (m_abschnitte.m_nBase != 0 || m_abschnitte.Find(nullptr) != -1)
        AfxThrowArchiveException(CArchiveException::badIndex);
}

void CKopfMuster::LiesAlteFassung(CArchive& ar, WORD wVersion)
{
    // Has to come before the byte table is indexed, as that ends at version 3. Ten cuts of version
    // 2, for example, are checked as 10 * 22 = 220 bytes.
    if (wVersion < 1 || wVersion > 3)
        AfxThrowArchiveException(CArchiveException::badSchema);
    WORD wAnzahl = 0;
    ar >> wAnzahl;
    // A damaged count is refused before any cut is made for it.
    ar.CheckCountFits(wAnzahl, kAlteSchnittBytes[wVersion]);
    for (int i = 0; i < wAnzahl; ++i)
    {
        if (i >= GetAnzahl())
            m_abschnitte.Add(new CAbschnittMuster(CAbschnittMuster::kLotrecht, 0.0));
        GetElement(i).LiesAlteFassung(ar, wVersion);
    }
}

namespace
{
// What the geometry kernel's faces make of the angle they find at an edge.
class CFreierWinkelHersteller : public CKopfMusterHersteller
{
public:
    CRefPointer<CKopfMuster> FreierWinkel(double dWinkel) const override
    {
        return new CKopfMuster(dWinkel, 0.0);
    }
};

// Defined before the installer below, because objects of one source file are constructed in order
// of definition and the installer hands out this one's address.
CFreierWinkelHersteller s_hersteller;
const struct CHerstellerAmStart
{
    CHerstellerAmStart() { CKopfMusterHersteller::Install(&s_hersteller); }
} s_herstellerAmStart;
} // namespace
