/*
 * Stores the values and the outline of a decorative member end and reads them back from a macro
 * file. SaveMakro and LoadMakro both run through Serialize, which branches on the archive's
 * direction and the record's version. LadeZierkopfMakro has LeseMakroDatei read the file, then
 * turns away a macro whose numbers could not be used for scaling. The outline gathered by
 * AddKontur or by a load is what BuildGOArray draws.
 */
#include "model/macros/ZierkopfMakro.h"

#include "core/GraphObjArray.h"
#include "core/ReadObjectOf.h"
#include "core/VersionWord.h"
#include "platform/base/Exceptions.h"
#include "sprache/common/ids/FileDialogIds.h"
#include "values/ValueArchive.h"

#include <array>
#include <cmath>

IMPLEMENT_SERIAL(CZierkopfMakro, CMakro, VERSIONABLE_SCHEMA | CZierkopfMakro::kVersion)

namespace
{
constexpr WORD kZierkopfStift = 19;
constexpr WORD kZierkopfLinienArt = 1;
// Bounds both the shape type accepted by a load and the table of file kinds, so a new shape needs
// a larger number here and a table entry.
constexpr int kZierkopfFormen = 5;

// The argument goes unused because LadeZierkopfMakro asks for a single kind of macro.
CMakro* NeuesZierkopfMakro(int)
{
    return new CZierkopfMakro;
}

// Every length and angle a load takes over is a number.
bool ZierkopfWerteEndlich(const CZierkopfMakro& m)
{
    const double werte[] = {m.m_Hoehe.m_Value,     m.m_Radius.m_Value,    m.m_Stufe.m_Value,
                            m.m_Fuss.m_Value,      m.m_Winkel.m_Value,    m.m_HoeheEnde.m_Value,
                            m.m_HoeheTief.m_Value, m.m_HoeheHoch.m_Value, m.m_HoeheKurvenende.m_Value,
                            m.m_Laenge.m_Value,    m.m_Sehne.m_Value,     m.m_Stich.m_Value,
                            m.m_Abstand.m_Value,   m.m_Tiefe1.m_Value,    m.m_Winkel1.m_Value,
                            m.m_Tiefe2.m_Value,    m.m_Winkel2.m_Value};
    for (const double d : werte)
        if (!std::isfinite(d))
            return false;
    return true;
}
} // namespace

CZierkopfMakro::CZierkopfMakro(int nFormTyp, BOOL bInDataBase) : CMakro(bInDataBase), m_nFormTyp(nFormTyp) {}

void CZierkopfMakro::SaveMakro(CArchive& ar)
{
    Serialize(ar);
}

void CZierkopfMakro::LoadMakro(CArchive& ar)
{
    Serialize(ar);
}

void CZierkopfMakro::Serialize(CArchive& ar)
{
    CMakro::Serialize(ar);
    const WORD wVersion = SerializeVersion(ar, kVersion, 1);
    // Lives until Serialize returns, so it covers the typed values read below; it must therefore
    // stand before the first SerializeItems.
    const CMakroLeseVersion lesen(ar.IsLoading(), wVersion >= 3 ? kObjektWerte : kAlteWerte);
    // A version 1 record lacks the straight sections, whose values then stay as they were.
    if (wVersion >= 2)
        SerializeItems(ar, m_Tiefe1, m_Winkel1, m_Tiefe2, m_Winkel2);
    if (ar.IsStoring())
        ar << static_cast<LONG>(m_nFormTyp) << static_cast<LONG>(m_nReserve);
    else
    {
        // Read into locals and tested first, so a refused type such as 5 does not reach
        // m_nFormTyp.
        LONG nFormTyp = 0, nReserve = 0;
        ar >> nFormTyp >> nReserve;
        if (nFormTyp < 0 || nFormTyp >= kZierkopfFormen)
            AfxThrowArchiveException(CArchiveException::badSchema);
        m_nFormTyp = nFormTyp;
        m_nReserve = nReserve;
    }
    SerializeItems(ar, m_Reserve, m_Radius, m_Stufe, m_Fuss, m_Winkel, m_HoeheEnde, m_HoeheTief, m_HoeheHoch,
                   m_HoeheKurvenende, m_Laenge, m_Sehne, m_Stich, m_Abstand, m_Hoehe);
    // The outline as the framework's object array: its count, then each edge.
    if (ar.IsStoring())
    {
        ar.WriteCount(m_Kontur.GetSize());
        for (int i = m_Kontur.m_nBase; i <= m_Kontur.GetUpperBound(); ++i)
            ar.WriteObject(m_Kontur.GetAt(i));
        return;
    }
    const DWORD_PTR nAnzahl = ar.ReadCount();
    // An edge takes at least the two bytes of a WORD tag, so a count of 1000 needs 2000 bytes
    // still to come.
    ar.CheckCountFits(nAnzahl, sizeof(WORD));
    // A load replaces the present outline instead of adding to it.
    m_Kontur.RemoveAll();
    for (DWORD_PTR i = 0; i < nAnzahl; ++i)
    {
        CObjKante* pKante = ReadObjectOf<CObjKante>(ar);
        // Only plain edges: a file from anywhere brings no class of its own choosing.
        if (!pKante || pKante->GetRuntimeClass() != RUNTIME_CLASS(CObjKante))
            AfxThrowArchiveException(CArchiveException::badClass);
        m_Kontur.Add(pKante);
    }
}

BOOL CZierkopfMakro::BuildGOArray(const CZeichenBereich*, CGraphObjArray* pArray) const
{
    // Without an array there is nothing to add to, and the result is 1 all the same.
    if (!pArray)
        return 1;
    for (int i = m_Kontur.m_nBase; i <= m_Kontur.GetUpperBound(); ++i)
        if (const CObjKante* pKante = m_Kontur.GetAt(i); pKante && pKante->GetAnfangsPunkt())
            pArray->AddLinie(kZierkopfStift, kZierkopfLinienArt, *pKante->GetAnfangsPunkt(),
                             *pKante->GetEndPunkt());
    return 1;
}

// The array gets its own copy, so the caller's edge may go out of scope. The comparison
// dereferences the stored edges without a test, which relies on null edges being refused on load.
void CZierkopfMakro::AddKontur(const CObjKante& kante)
{
    for (int i = m_Kontur.m_nBase; i <= m_Kontur.GetUpperBound(); ++i)
        if (*m_Kontur.GetAt(i) == kante)
            return;
    m_Kontur.Add(new CObjKante(kante));
}

CRefPointer<CZierkopfMakro> LadeZierkopfMakro(const CString& strPfad)
{
    const int typen[] = {CMakro::kZierkopfMakro};
    const CRefPointer<CMakro> pGelesen = LeseMakroDatei(strPfad, typen, &NeuesZierkopfMakro);
    // The cast gives null for a failed read as well as for a macro of another class.
    CRefPointer<CZierkopfMakro> pMakro(dynamic_cast<CZierkopfMakro*>(static_cast<CMakro*>(pGelesen)));
    // A height that gives no factor makes no macro: the profile keeps its values.
    if (pMakro && (!(pMakro->m_Hoehe.m_Value > 0.0) || !ZierkopfWerteEndlich(*pMakro)))
        return nullptr;
    return pMakro;
}

SZierkopfMakroDatei ZierkopfMakroDatei(int nFormTyp)
{
    // Indexed by the shape type, so the order of the entries is fixed; a type outside 0 to 4 gets
    // the first entry, "zkk".
    static constexpr std::array<SZierkopfMakroDatei, kZierkopfFormen> kDateien{{
        {"zkk", IDS_TYPE_ZIERKOPF_KONKAV},
        {"zkv", IDS_TYPE_ZIERKOPF_KONVEX},
        {"zkg", IDS_TYPE_ZIERKOPF_GESCHWUNGEN},
        {"zkb", IDS_TYPE_ZIERKOPF_RUNDBOGEN},
        {"zka", IDS_TYPE_GERADER_ABSCHNITT},
    }};
    return kDateien[nFormTyp >= 0 && nFormTyp < kZierkopfFormen ? nFormTyp : 0];
}
